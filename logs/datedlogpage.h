#pragma once

#include "logs/logpageio.h"

#include <QDialog>

class QDateTimeEdit;
class QLabel;
class QPushButton;
class QTimer;
class TableWidget;

// The shape shared by the event, data and SMS log pages: a date field naming one log file,
// the file loaded newest first into a paged table, a refresh timer, Clear, Print, Save As
// and OK. Each page fills a DatedLogPageSetup with its own names and texts. The timer
// runs only while the page is shown. GUI thread.
struct DatedLogPageSetup {
    int folderSlot = 0;              // index into appPaths
    QString filePrefix;              // "SphUPSAlarm"
    QString fileDateFormat;          // "yyyyMM" or "yyyyMMdd"
    QString query;
    int columns = 0;
    int eventColumn = -1;
    QStringList headers;
    QVector<int> columnWidths;       // per column, from column 0
    QString captionDateFormat;
    QVector<PrintColumn> printColumns;
    QString csvName;                 // "%1" stands for the date
    bool emptyBeforeClear = false;
    bool refreshFromSettings = false; // PInterval seconds, else 1000 ms
};

class DatedLogPage : public QDialog {
    Q_OBJECT
public:
    ~DatedLogPage() override;

    // The file the date field names.
    QString currentFile() const;
    TableWidget *table() const { return m_table; }
    QTimer *refreshTimer() const { return m_timer; }

signals:
    void closeLog();

protected:
    DatedLogPage(QWidget *parent, bool monthField);
    // Finishes construction once the page's setup and widget names are set.
    void setup(const DatedLogPageSetup &s);

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    void initTable();
    void clearTable();
    void loadLogFile(const QString &date);
    void printHtml(const QString &html);
    void dateChanged(const QDate &date);
    void refresh();
    void clearLogs();
    void printLogs();
    void saveLogs();
    void setButtonsEnabled(bool on);
    // Starts the refresh timer when the page is on screen.
    void startTimer();

    DatedLogPageSetup m_setup;
    QLabel *m_label = nullptr;
    QDateTimeEdit *m_date = nullptr;
    TableWidget *m_table = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_ok = nullptr;
    QTimer *m_timer = nullptr;
    bool m_stale = false;
    // Texts the page translates in its own context.
    QString m_captionText;   // "Date/Time"
    QString m_saveCaption;   // "Save As"
    QString m_openFailed;    // "file open failed"
    QString m_okText;        // "OK"
};
