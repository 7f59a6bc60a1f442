#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// Asks how old the log files to delete must be, then asks once more. The chosen range
// (a ClearRange) is read by the page after exec returned Accepted. GUI thread.
class ClearDialog final : public QDialog {
    Q_OBJECT
public:
    explicit ClearDialog(QWidget *parent = nullptr);
    ~ClearDialog() override;

    int range = 0;

public slots:
    void on_clearComboBox_currentIndexChanged(int index);
    void on_cancelButton_clicked();
    void on_pushButton_clicked();

private:
    QLabel *m_label = nullptr;
    QComboBox *m_combo = nullptr;
    QLabel *m_label2 = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
