#pragma once

#include "logs/logpageio.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QPainter;
class QPrinter;
class QProgressDialog;
class QWidget;

// Prints the rows of a log page one sheet per turn of the event loop, under a progress
// dialog with Cancel, so the window's timers (the shutdown countdown among them) keep
// running through a long print. Rows are painted directly: a day of one-second readings
// never becomes one document. Deletes itself when done. GUI thread.
class LogPrintJob final : public QObject {
    Q_OBJECT
public:
    // Takes the printer; rows are shared, not copied.
    LogPrintJob(std::unique_ptr<QPrinter> printer, const QString &caption,
                const QVector<PrintColumn> &columns, const LogRows &rows, QWidget *parent);
    ~LogPrintJob() override;

    // Shows the progress dialog and queues the first sheet.
    void start();
    void cancel();
    int sheetCount() const { return m_sheets; }
    int sheetsPrinted() const { return m_printed; }

signals:
    // After the last sheet, a cancel or a failure; the job deletes itself right after.
    void finished(bool complete);

private:
    void layOut();
    void printNextSheet();
    void paintSheet(int first);
    void finish(bool complete);

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QPointer<QProgressDialog> m_progress;
    QString m_caption;
    QVector<PrintColumn> m_columns;
    LogRows m_rows;
    QVector<int> m_widths;
    int m_rowHeight = 0;
    int m_headerHeight = 0;
    int m_captionHeight = 0;
    int m_rowsPerSheet = 1;
    int m_sheets = 0;
    int m_printed = 0;
    bool m_done = false;
};

// The print dialog of the log pages, a window of its own with only a close button. True
// when the user chose to print.
bool choosePrinter(QWidget *parent, QPrinter *printer);
