#pragma once

#include <functional>
#include <memory>

#include <QDateTimeEdit>
#include <QDialog>
#include <QPointer>
#include <QPushButton>

#include "logs/logpageio.h"

class QLabel;
class QPrinter;
class LogFileReader;
class LogPrintJob;
class QTimer;
class TableWidget;

// The shape shared by the event, data and SMS log pages: a date field naming one log file,
// the file loaded newest first into a paged table, a refresh timer, Clear, Print, Save As
// and OK. Each page fills a DatedLogPageSetup with its own names and texts. The file is
// read when the page is first shown, and the timer runs only while it is shown; a refresh
// reads only what changed in the file. Embedded as a tab, Escape closes the window
// instead of hiding the page. GUI thread.
struct DatedLogPageSetup {
    int folderSlot = 0;              // index into appPaths
    QString filePrefix;              // "SphUPSAlarm"
    QString fileDateFormat;          // "yyyyMM" or "yyyyMMdd"
    QString table;                   // every record, newest first by timeColumn
    QString timeColumn;
    int columns = 0;
    int eventColumn = -1;
    QStringList headers;
    QVector<int> columnWidths;       // per column, from column 0
    QString captionDateFormat;
    QVector<PrintColumn> printColumns; // the printout's and the CSV's column names
    QString csvName;                 // "%1" stands for the date
    bool savedRowsToDebug = false;   // Save As also writes each row to the debug output
    bool emptyBeforeClear = false;
    bool refreshFromSettings = false; // PInterval seconds, else 1000 ms
};

class DatedLogPage : public QDialog {
    Q_OBJECT
public:
    ~DatedLogPage() override;

    TableWidget *table() const { return m_table; }
    QTimer *refreshTimer() const { return m_timer; }
    // What the page has read of its files.
    const LogFileReader &fileReader() const { return *m_reader; }

    // Asks where to print; the print dialog unless a test sets another.
    using PrinterChooser = std::function<bool(QWidget *parent, QPrinter *printer)>;
    void setPrinterChooser(PrinterChooser chooser) { m_choosePrinter = std::move(chooser); }
    // Lets go of the loaded rows (the window closes); the next showing loads them again.
    void releaseRows();

signals:
    void closeLog();

protected:
    // Builds the page with the captions every log page shares.
    DatedLogPage(QWidget *parent, bool monthField);
    // Object names of the date field and the Clear, Print and Save As buttons.
    void nameControls(const char *date, const char *clear, const char *print, const char *save);
    // Connects the date field and the Clear, Print, Save As and OK buttons to the page's
    // own slots, which hand on to dateChanged, clearLogs, printLogs, saveLogs and closeLog.
    // Called before setup, which sets the date.
    template <class Page>
    void connectControls(void (Page::*date)(QDate), void (Page::*clear)(), void (Page::*print)(),
                         void (Page::*save)(), void (Page::*ok)())
    {
        auto *page = static_cast<Page *>(this);
        connect(m_date, &QDateTimeEdit::dateChanged, page, date);
        connect(m_clear, &QPushButton::clicked, page, clear);
        connect(m_print, &QPushButton::clicked, page, print);
        connect(m_save, &QPushButton::clicked, page, save);
        connect(m_ok, &QPushButton::clicked, page, ok);
    }
    // Finishes construction once the page's setup and widget names are set.
    void setup(const DatedLogPageSetup &s);

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void reject() override;

    void initTable();
    void clearTable();
    void loadLogFile(const QString &file);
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
    PrinterChooser m_choosePrinter;
    QPointer<LogPrintJob> m_printJob;
    std::unique_ptr<LogFileReader> m_reader;
    // Nothing loaded since the page was made, released or hidden: load when shown.
    bool m_stale = true;
    // The table stands empty for a date without a file.
    bool m_noFileShown = false;
    // Texts the page translates in its own context.
    QString m_saveCaption;   // "Save As"
    QString m_openFailed;    // "file open failed"
    QString m_okText;        // "OK"
};
