/*
 * Loads log records as rows of text, turns such rows into CSV or HTML for saving and printing, and
 * deletes old log files. LogRows is the common form: loadLogRows fills it, and the CSV and HTML
 * builders only read it. The finished HTML goes to the print functions, which know nothing of
 * rows. Clearing stands apart: it judges files by the month in their names and opens none of them.
 * The functions keep no state between calls.
 */
#include "logs/logpageio.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextDocument>
#include <QVariant>

#include "core/csvfield.h"
#include "core/vocabulary.h"
#include "logs/logprintjob.h"
#include "logs/logrowreader.h"
#include "logs/sqlitehandles.h"

bool loadLogRows(const QString &file, const QString &sql, int columns, int eventColumn, LogRows *rows)
{
    // SQLite directly: a day of one-second readings is 86,400 rows, which the Qt driver's
    // per-value variants make several times slower to read. Opened and closed per load.
    rows->clear();
    // Declared in this order so that the statement is finalized before the connection
    // closes.
    const SqliteConnection db = openLogFileReadOnly(file);
    if (!db)
        return false;
    const SqliteStatement st = prepareStatement(db.get(), sql);
    if (st && LogRowReader(columns, eventColumn).readAll(st.get(), rows))
        return true;
    // A read that failed part-way may have left rows behind; the caller gets the whole result or
    // none.
    rows->clear();
    return false;
}

QString eventTextFor(int code)
{
    // at() needs an index in range, so both ends are tested first: with 10 texts, codes 0 to 9
    // find one, -1 and 10 give an empty string.
    return code >= 0 && code < eventTexts.size() ? eventTexts.at(code) : QString();
}

namespace {
void appendCsvLine(QString *out, const QVector<QString> &fields)
{
    for (int i = 0; i < fields.size(); ++i) {
        // The comma goes before each field but the first, so a line never ends in one.
        if (i)
            out->append(QLatin1Char(','));
        out->append(csvField(fields.at(i)));
    }
    out->append(QLatin1Char('\n'));
}
}

QByteArray csvBytes(const QStringList &headers, const LogRows &rows)
{
    QString text;
    // 64 characters a line, header included, is only an estimate to save reallocations; longer
    // lines still fit.
    text.reserve((rows.size() + 1) * 64);
    appendCsvLine(&text, headers.toVector());
    for (const QVector<QString> &row : rows)
        appendCsvLine(&text, row);
    return text.toUtf8();
}

bool writeCsvFile(const QString &path, const QStringList &headers, const LogRows &rows,
                  QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = csvBytes(headers, rows);
    // Catches a short write as well as an error, which returns -1. The caller may pass a null
    // error when it needs no text.
    if (file.write(bytes) != bytes.size()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    file.close();
    return true;
}

namespace {
void appendRowsHtml(QString *html, const LogRows &rows)
{
    for (const QVector<QString> &row : rows) {
        html->append(QLatin1String("<tr>"));
        for (const QString &cell : row) {
            html->append(QLatin1String("<td>"));
            html->append(cell.toHtmlEscaped());
            html->append(QLatin1String("</td>"));
        }
        html->append(QLatin1String("</tr>"));
    }
}

void appendHeaderCells(QString *html, const QVector<PrintColumn> &columns)
{
    // arg() acts on the width alone, since the name is joined on afterwards: a name containing
    // "%1" stays as it is. A width of 40 gives width="40%".
    for (const PrintColumn &c : columns)
        html->append(QStringLiteral("<td width=\"%1%\">").arg(c.widthPercent)
                     + c.name.toHtmlEscaped() + QLatin1String("</td>"));
}
}

QString logTableHtml(const QString &caption, const QVector<PrintColumn> &columns,
                     const LogRows &rows)
{
    QString html;
    html.reserve((rows.size() + 2) * 96);
    html += QLatin1String("<table width=\"100%\" style=\"font-weight:bolder; border:0px\">"
                          "<tr><td width=\"30%\">");
    // An empty caption still leaves its one-cell table and the line break above the rows.
    html += caption.toHtmlEscaped();
    html += QLatin1String("</td></tr></table><br><table width=\"100%\" border=1 cellspacing=0>"
                          "<tr style=\"font-weight:bolder\">");
    appendHeaderCells(&html, columns);
    html += QLatin1String("</tr>");
    appendRowsHtml(&html, rows);
    html += QLatin1String("</table>");
    return html;
}

QString traceTableHtml(const QVector<PrintColumn> &columns, const LogRows &rows)
{
    QString html = QStringLiteral(
        "<table width=\"100%\" style=\"font-weight:bolder; border:0px\"><tr>");
    appendHeaderCells(&html, columns);
    html += QLatin1String("</tr>");
    appendRowsHtml(&html, rows);
    html += QLatin1String("</table>");
    return html;
}

void printHtmlOn(QPrinter *printer, const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    document.print(printer);
}

void printHtmlWithDialog(QWidget *parent, const QString &html)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString());
    // The dialog stores the user's choices in this printer object, so the same one must go on to
    // printHtmlOn.
    if (choosePrinter(parent, &printer))
        printHtmlOn(&printer, html);
}

QString clearThresholdMonth(int range, const QDate &today)
{
    // Indexed by ClearRange, so the order must follow the enum. The current month counts as the
    // first one kept: in May 2024, OneMonthAgo gives 202405 and OneYearAgo, 11 months back, gives
    // 202306.
    static const int monthsBack[] = {0, 2, 5, 11};
    if (range < OneMonthAgo || range > OneYearAgo)
        return QString();
    // addMonths moves a day the target month lacks to that month's last day, so the month is right
    // even from the 31st: 31 July 2024 less 5 months is 29 February, 202402.
    return today.addMonths(-monthsBack[range]).toString(QStringLiteral("yyyyMM"));
}

QStringList clearLogsByAge(const QString &folder, const QString &prefix, int range,
                           const QDate &today)
{
    QStringList removed;
    if (range < OneMonthAgo || range > ClearAll)
        return removed;
    // Empty for ClearAll, which passes the range check above but skips the comparison in the loop.
    const QString threshold = clearThresholdMonth(range, today);
    // Only our own log files: the prefix at the start, a month or a day, ".db". Reports
    // and copies that share the folder and the name stem stay.
    const QRegularExpression logName(QLatin1Char('^') + QRegularExpression::escape(prefix)
                                     + QStringLiteral("(\\d{6})(\\d\\d)?\\.db$"));
    const QDir dir(folder);
    // The names are listed in full before the first deletion, so removing files does not disturb
    // the loop. Symbolic links are left out.
    const QStringList names = dir.entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden,
                                            QDir::Name);
    for (const QString &name : names) {
        const QRegularExpressionMatch m = logName.match(name);
        if (!m.hasMatch())
            continue;
        // Six-digit months sort as text the way they do as dates: "202312" is before "202401". The
        // threshold month itself is kept, and a day in the name plays no part.
        if (range != ClearAll && !(m.captured(1) < threshold))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        // A file that cannot be deleted is left out of the result, and the loop goes on with the
        // others.
        if (QFile::exists(path) && QFile::remove(path))
            removed << name;
    }
    return removed;
}
