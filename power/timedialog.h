#pragma once

#include <memory>

#include <QDialog>
#include <QTime>

namespace Ui { class TimeDialog; }

// Asks for the time of day of one weekly schedule cell. OK accepts with selectedTime;
// Clear emits clearItem() and closes; what happens to the cell is the caller's business.
class TimeDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TimeDialog(QWidget *parent = nullptr);
    ~TimeDialog() override;

    QTime selectedTime;

signals:
    void clearItem();

private slots:
    void on_pushButton_clicked();
    void on_cancelButton_clicked();
    void on_clearButton_clicked();
    void handleClear();

private:
    std::unique_ptr<Ui::TimeDialog> m_ui;
};
