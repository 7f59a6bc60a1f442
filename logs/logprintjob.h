#pragma once

#include <memory>

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "logs/logpageio.h"

class QFontMetrics;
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
    // After start: each column's width, its header's lines and the width they take, padded.
    QVector<int> columnWidths() const { return m_widths; }
    QVector<QStringList> headerLines() const { return m_headerLines; }
    QVector<int> headerNeeds() const { return m_headerNeeds; }

signals:
    // After the last sheet, a cancel or a failure; the job deletes itself right after.
    void finished(bool complete);

private:
    void layOut();
    void printNextSheet();
    void paintSheet(int first);
    void finish(bool complete);
    void dropOutput();

    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    QPointer<QProgressDialog> m_progress;
    QString m_caption;
    QVector<PrintColumn> m_columns;
    LogRows m_rows;
    QVector<int> m_widths;
    QVector<QStringList> m_headerLines;
    QVector<int> m_headerNeeds;
    int m_rowHeight = 0;
    int m_headerHeight = 0;
    int m_captionHeight = 0;
    int m_rowsPerSheet = 1;
    int m_sheets = 0;
    int m_printed = 0;
    bool m_done = false;
    bool m_begun = false;
};

// A column header cut into the pieces a line may break between: at spaces, after a slash
// or hyphen, where a lower-case letter meets an upper-case one ("Battery|Volt(V)"), and
// between ideographs. A unit in brackets stays with the word before it. Each piece keeps
// the spaces that follow it.
QStringList headerWords(const QString &header);
// The header in lines of at most width, broken between its words only; a word wider than
// width has a line of its own.
QStringList wrapHeader(const QString &header, const QFontMetrics &fm, int width);
// The width of the widest word of the header.
int widestHeaderWord(const QString &header, const QFontMetrics &fm);

// The print dialog of the log pages, a window of its own with only a close button. True
// when the user chose to print.
bool choosePrinter(QWidget *parent, QPrinter *printer);
