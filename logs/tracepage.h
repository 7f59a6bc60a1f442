#pragma once

#include <QWidget>

#include "logs/logpageio.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

// The "Debug Log" page: the last 100 seconds of traffic on the UPS's COM or USB link or
// the modem's port, from the shared trace. Manual or 2 s automatic reload; the timer runs
// only while the page is shown. GUI thread.
class TracePage final : public QWidget {
    Q_OBJECT
public:
    explicit TracePage(QWidget *parent = nullptr);
    ~TracePage() override;

    const LogRows &loadedRows() const { return m_rows; }
    QTimer *refreshTimer() const { return m_timer; }

signals:
    void closeLog();

private slots:
    void forUpdateQdebug();
    void on_comboBox_currentIndexChanged(const QString &arg1);
    void on_comboBox_2_currentIndexChanged(int index);
    void on_bt_update_clicked();
    void on_QdebugPrintBtn_clicked();
    void on_QdebugSaveBtn_clicked();
    void on_pushButton_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void loadTable(const QString &table);
    void showRows();
    void setExportEnabled(bool on);
    void printHtml(const QString &html);
    QVector<PrintColumn> columns() const;

    LogRows m_rows;
    QTimer *m_timer = nullptr;
    QComboBox *m_mode = nullptr;
    QComboBox *m_type = nullptr;
    QPushButton *m_update = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_ok = nullptr;
};
