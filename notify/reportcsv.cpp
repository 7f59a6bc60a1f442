/*
 * Turns a recorded log database into a CSV file next to it and hands back the path of that file.
 * The data report chooses between two column sets by device mode, the event report always has a
 * time and a text; both pass a header and a function that formats one row to writeReport, which
 * runs the query and writes the result. The output path is emptied first and set only on success,
 * so a caller never sees a path left from an earlier call.
 */
#include "notify/reportcsv.h"

#include <functional>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "core/apppaths.h"
#include "core/csvfield.h"
#include "core/dbscope.h"
#include "core/logkind.h"
#include "core/vocabulary.h"
#include "recording/logfiles.h"

namespace {
// The names must stand in the column order of the log table, because the rows are read by position
// and not by name. They are only marked for translation here; headerLine looks them up.
const char *const sphHeader[] = {
    QT_TRANSLATE_NOOP("Smtp", "Date/Time"), QT_TRANSLATE_NOOP("Smtp", "InputVolt"),
    QT_TRANSLATE_NOOP("Smtp", "InputUnnormalVolt"), QT_TRANSLATE_NOOP("Smtp", "OutputVolt"),
    QT_TRANSLATE_NOOP("Smtp", "Load"), QT_TRANSLATE_NOOP("Smtp", "InputFreq"),
    QT_TRANSLATE_NOOP("Smtp", "BatteryVolt"), QT_TRANSLATE_NOOP("Smtp", "Temperature"),
    QT_TRANSLATE_NOOP("Smtp", "BatteryCapacity"), QT_TRANSLATE_NOOP("Smtp", "BatRemainingtime")};

const char *const tphHeader[] = {
    QT_TRANSLATE_NOOP("Smtp", "Date/Time"), QT_TRANSLATE_NOOP("Smtp", "InputVoltR"),
    QT_TRANSLATE_NOOP("Smtp", "InputVoltS"), QT_TRANSLATE_NOOP("Smtp", "InputVoltT"),
    QT_TRANSLATE_NOOP("Smtp", "BypassVoltR"), QT_TRANSLATE_NOOP("Smtp", "BypassVoltS"),
    QT_TRANSLATE_NOOP("Smtp", "BypassVoltT"), QT_TRANSLATE_NOOP("Smtp", "OutputVoltR"),
    QT_TRANSLATE_NOOP("Smtp", "OutputVoltS"), QT_TRANSLATE_NOOP("Smtp", "OutputVoltT"),
    QT_TRANSLATE_NOOP("Smtp", "LoadR"), QT_TRANSLATE_NOOP("Smtp", "LoadS"),
    QT_TRANSLATE_NOOP("Smtp", "LoadT"), QT_TRANSLATE_NOOP("Smtp", "BatteryVolt"),
    QT_TRANSLATE_NOOP("Smtp", "BatteryCapacity"), QT_TRANSLATE_NOOP("Smtp", "BatRemainTime"),
    QT_TRANSLATE_NOOP("Smtp", "BatDisChargeCur"), QT_TRANSLATE_NOOP("Smtp", "Temperature"),
    QT_TRANSLATE_NOOP("Smtp", "InputFreq"), QT_TRANSLATE_NOOP("Smtp", "BypassFreq"),
    QT_TRANSLATE_NOOP("Smtp", "OutputFreq")};

const char *const eventHeader[] = {QT_TRANSLATE_NOOP("Smtp", "Date/Time"),
                                   QT_TRANSLATE_NOOP("Smtp", "Event")};

// Taking the array by reference lets the compiler supply its length, so a header can grow without
// a count being passed. The translation happens at each call and so follows the language in use at
// that moment.
template <size_t N>
QString headerLine(const char *const (&names)[N])
{
    QStringList fields;
    for (const char *name : names)
        fields << csvField(QCoreApplication::translate("Smtp", name));
    return fields.join(QLatin1Char(','));
}

// Reads the log's rows newest first (rows of one second in the order written, reversed)
// and writes the CSV. A log that does not exist yet is opened all the same: no table, the
// header alone, and an empty database file left behind. Writable, so that SQLite rolls
// back a cut-off write of the recording thread instead of failing the read.
bool writeReport(const QString &logPath, const QString &connection, const QString &csvPath,
                 const QString &header,
                 const std::function<QString(const QSqlQuery &)> &line)
{
    // The header is in place before the query runs, so a log without rows still gives a CSV with
    // its column names.
    QStringList lines{header};
    const bool opened = withDb(logPath, connection, QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"),
                               [&](QSqlDatabase &db) {
        // The query lives inside the lambda and is gone when the lambda returns, so it does not
        // hold on to the connection afterwards.
        QSqlQuery query(db);
        // A log without the table (or a damaged one) simply has no rows.
        if (query.exec(QStringLiteral("select * from data order by Time desc, rowid desc"))) {
            while (query.next())
                lines << line(query);
        }
        return true;
    });
    if (!opened)
        return false;
    QFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    // Lines are gathered as UTF-8 and written in one go, each ended by CR LF, the last one
    // included.
    QByteArray bytes;
    for (const QString &l : qAsConst(lines))
        bytes += l.toUtf8() + "\r\n";
    file.write(bytes);
    file.close();
    return true;
}
} // namespace

// A stored code becomes its text only if it is a number from 0 to 94 that the table also covers;
// blanks around it do not matter. Anything else is returned as stored: "95" stays "95" even if the
// table is longer, and a word stays that word.
QString ReportCsv::eventText(const QVariant &code)
{
    bool ok = false;
    const int n = code.toString().trimmed().toInt(&ok);
    if (ok && n >= 0 && n < eventTexts.size() && n <= 94)
        return eventTexts.at(n);
    return code.toString();
}

bool ReportCsv::writeDataReport(int deviceComMode, const QDate &day, QString *path)
{
    path->clear();
    // Only the two analog log kinds have a column set here; any other kind ends the call with
    // false and an empty path.
    const int kind = analogLogKindFor(deviceComMode);
    if (kind != LogSphAnalog && kind != LogTphAnalog)
        return false;
    QString logPath;
    buildLogDbPath(kind, logPath, day);
    // Three characters are cut, the length of ".db": a path ending in "a.db" becomes one ending in
    // "a.csv".
    const QString csvPath = logPath.left(logPath.size() - 3) + QStringLiteral(".csv");
    const bool single = kind == LogSphAnalog;
    // These counts must equal the number of names in sphHeader and tphHeader, or the values would
    // no longer line up with the header.
    const int columns = single ? 10 : 21;
    const QString header = single ? headerLine(sphHeader) : headerLine(tphHeader);
    const bool ok = writeReport(
        logPath, single ? QStringLiteral("Report_S") : QStringLiteral("Report_T"), csvPath,
        header, [columns](const QSqlQuery &q) {
            // Fields go through csvField one by one before the join, so the commas added here are
            // separators only.
            QStringList fields;
            for (int i = 0; i < columns; ++i)
                fields << csvField(q.value(i).toString());
            return fields.join(QLatin1Char(','));
        });
    if (ok)
        *path = csvPath;
    return ok;
}

// No device mode is asked for: events are read from the one alarm log kind, whatever the device.
bool ReportCsv::writeEventReport(const QDate &month, QString *path)
{
    path->clear();
    QString logPath;
    buildLogDbPath(LogSphAlarm, logPath, month);
    const QString csvPath = logPath.left(logPath.size() - 3) + QStringLiteral(".csv");
    const bool ok = writeReport(logPath, QStringLiteral("Report_E"), csvPath,
                                headerLine(eventHeader), [](const QSqlQuery &q) {
                                    // Column 0 is the time and column 1 the event code; further
                                    // columns, if the table has them, are left out.
                                    return csvField(q.value(0).toString()) + QLatin1Char(',')
                                           + csvField(eventText(q.value(1)));
                                });
    if (ok)
        *path = csvPath;
    return ok;
}
