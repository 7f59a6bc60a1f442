#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class QPrinter;
class QWidget;

// The loading, CSV and printout work shared by the log pages; plain functions, GUI thread.

using LogRows = QVector<QVector<QString>>;

// Reads every record of sql from file (opened read-only and closed again here) into rows:
// columns texts per record, positions past the file's last column empty. With eventColumn >= 0 that column's code becomes its event text.
// False (and no rows) when the file does not open or the query fails.
bool loadLogRows(const QString &file, const QString &sql, int columns,
                 int eventColumn, LogRows *rows);

// The event text of a code; empty for a code outside the table.
QString eventTextFor(int code);

// The header line and one line per row, each ending in "\n".
QByteArray csvBytes(const QStringList &headers, const LogRows &rows);
// Writes csvBytes to path (truncating); false with the file's error text when it fails.
bool writeCsvFile(const QString &path, const QStringList &headers, const LogRows &rows,
                  QString *error);

struct PrintColumn {
    QString name;
    int widthPercent;
};
// The printout of a log page: an optional bold caption line, then a bordered table with
// the column names and every row. Every text is HTML-escaped.
QString logTableHtml(const QString &caption, const QVector<PrintColumn> &columns,
                     const LogRows &rows);
// The debug page's printout: bold and borderless, no caption.
QString traceTableHtml(const QVector<PrintColumn> &columns, const LogRows &rows);
// Prints html on printer through a text document.
void printHtmlOn(QPrinter *printer, const QString &html);
// The print dialog of the log pages; prints html when it is accepted.
void printHtmlWithDialog(QWidget *parent, const QString &html);

// The age choices of the clear dialog.
enum ClearRange { OneMonthAgo = 0, ThreeMonthAgo = 1, SixMonthAgo = 2, OneYearAgo = 3, ClearAll = 4 };
// "yyyyMM" of the oldest month kept by range (empty for All and unknown ranges).
QString clearThresholdMonth(int range, const QDate &today);
// Deletes the log files of folder named prefix + "yyyyMM" or "yyyyMMdd" + ".db" whose month
// is before the threshold of range (every such file for All). Other files stay. Returns the
// names removed.
QStringList clearLogsByAge(const QString &folder, const QString &prefix, int range,
                           const QDate &today);
