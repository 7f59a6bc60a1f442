/*
 * Keeps the schedule in two places: the derived next times as keys of an ini file, the entries
 * themselves as rows of an SQLite table. Saving replaces the whole table inside one transaction;
 * reading passes each row through scheduleEntryFromRow and returns only those that hold together.
 * The column order links the create statement, the order of the bound values and the row indexes
 * in scheduleEntryFromRow, so a change to one needs the other two. The functions take no lock on
 * the state and do not recompute the next times, so both must be done before a save.
 */
#include "power/schedulestore.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "core/apppaths.h"
#include "core/dbscope.h"
#include "core/logging.h"
#include "core/paramkeys.h"
#include "core/seriallog.h"
#include "core/settingswrite.h"

namespace {
// The least a row must have; further columns are ignored.
constexpr int scheduleColumns = 8;

// Runs work on the opened database and logs a failure to open; work logs its own SQL errors.
bool withScheduleDb(const QString &file, const QString &connection, const QString &options,
                    const std::function<bool(QSqlDatabase &)> &work)
{
    QString openError;
    const bool ok = withDb(file, connection, options, work, &openError);
    if (!openError.isEmpty())
        qCWarning(lcPower) << "cannot open" << file << openError;
    return ok;
}

// A null QString binds as NULL; the table holds empty texts for no time.
QVariant textValue(const QString &text)
{
    // Null texts are ordinary here: rollScheduleTime returns one for an entry that has run out,
    // and cellText makes one from a NULL cell.
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

// A whole number within min..max: an integer cell or the decimal text of one.
bool wholeNumber(const QVariant &cell, int min, int max, int *out)
{
    // Stays false for other cell types, so NULL or a real such as 3.0 is refused. The text " 7 "
    // gives 7, while "7.5" fails.
    bool ok = false;
    qlonglong n = 0;
    switch (cell.userType()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        n = cell.toLongLong(&ok);
        break;
    case QMetaType::QString:
        n = cell.toString().trimmed().toLongLong(&ok);
        break;
    default:
        break;
    }
    // The range is checked on the 64-bit value, before the narrowing: 4294967297 is refused here
    // instead of turning into 1.
    if (!ok || n < min || n > max)
        return false;
    *out = int(n);
    return true;
}

QString cellText(const QVariant &cell)
{
    return cell.isNull() ? QString() : cell.toString();
}
} // namespace

const QString scheduleCreateSql = QStringLiteral(
    "create table schedule(nowtime varchar,nextStartupTime varcar,nextShutdownTime varchar, "
    "nextSelftestTime varchar,Frequency int,SchelTast int,testTime varchr,weekday int)");

bool writeScheduleKeys(const ScheduleState &state, const QString &iniPath)
{
    const SettingsFileWrite writing;
    if (!writing.allowed("param.ini"))
        return false;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.setValue(QLatin1String(ParamKey::NextSD_Time), state.NextSD_Time);
    ini.setValue(QLatin1String(ParamKey::NextSU_Time), state.NextSU_Time);
    ini.setValue(QLatin1String(ParamKey::NextST_Time), state.NextST_Time);
    ini.setValue(QLatin1String(ParamKey::NextTType), state.NextTType);
    ini.setValue(QLatin1String(ParamKey::TestTime), state.TestTime);
    ini.setValue(QLatin1String(ParamKey::listorlist1ShutdownFlag), state.listorlist1ShutdownFlag);
    ini.setValue(QLatin1String(ParamKey::listorlist1StartupFlag), state.listorlist1StartupFlag);
    // Without this, QSettings would write at a later time and status() could not yet tell of a
    // failed write.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

bool rewriteScheduleTable(const ScheduleState &state, const QString &dbPath,
                          const QString &connection)
{
    const SettingsFileWrite writing;
    if (!writing.allowed("schedule.db"))
        return false;
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(dbPath).absolutePath());
    return withScheduleDb(dbPath, connection, QString(), [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        // One transaction: a reader never finds the table half written or gone.
        db.transaction();
        query.exec(QStringLiteral("drop table schedule"));   // none yet: harmless
        // SQLite keeps the drop and the create inside the transaction as well, so a later rollback
        // brings back the former table with its rows.
        bool ok = query.exec(scheduleCreateSql);
        if (ok)
            ok = query.prepare(QStringLiteral("insert into schedule values(?,?,?,?,?,?,?,?)"));
        // List order is kept on purpose: it is the order the rows are read back in, and
        // computeNextScheduleTimes lets the earlier of two entries with the same time win. The
        // weekday column tells the two kinds apart again.
        const QList<ScheduleEntry> rows = state.taskList + state.weeklyList;
        for (const ScheduleEntry &e : rows) {
            if (!ok)
                break;
            query.addBindValue(textValue(e.nowtime));
            // Start-up goes before shutdown here, the reverse of the field order in ScheduleEntry.
            // Swapped, the two would be stored in each other's column.
            query.addBindValue(textValue(e.nextStartupTime));
            query.addBindValue(textValue(e.nextShutdownTime));
            query.addBindValue(textValue(e.nextSelftestTime));
            query.addBindValue(e.Frequency);
            query.addBindValue(e.SchelTast);
            query.addBindValue(e.testTime);
            query.addBindValue(e.weekday);
            ok = query.exec();
        }
        if (!ok)
            qCWarning(lcPower) << "schedule table not written:" << query.lastError().text();
        // Finishes the statement so that it cannot stand in the way of the commit or rollback. The
        // error text is logged before this, because clearing the query drops it.
        query.clear();
        if (ok)
            ok = db.commit();
        // Also reached when the commit itself failed.
        if (!ok)
            db.rollback();
        return ok;
    });
}

bool saveSchedule(const ScheduleState &state, const QString &iniPath, const QString &dbPath,
                  const QString &connection)
{
    // Both stores are tried before the results are joined, so a failed ini write does not keep the
    // table from being written.
    const bool keys = writeScheduleKeys(state, iniPath);
    const bool table = rewriteScheduleTable(state, dbPath, connection);
    return keys && table;
}

void saveScheduleSnapshot()
{
    saveSchedule(scheduleState, appPaths[paramIniPath], appPaths[scheduleDbPath],
                 QStringLiteral("schedule_data"));
}

bool scheduleEntryFromRow(const QList<QVariant> &row, ScheduleEntry *entry, QString *why)
{
    if (row.size() < scheduleColumns) {
        *why = QStringLiteral("%1 columns instead of %2").arg(row.size()).arg(scheduleColumns);
        return false;
    }
    // Filled locally and copied out only at the end, so *entry is untouched when the row is
    // refused.
    ScheduleEntry e;
    e.nowtime = cellText(row.at(0));
    e.nextStartupTime = cellText(row.at(1));
    e.nextShutdownTime = cellText(row.at(2));
    e.nextSelftestTime = cellText(row.at(3));
    struct Number {
        const char *name;
        int column;
        int min;
        int max;
        int *field;
    };
    // The lower bound 0 refuses a Frequency of -1, the default of a fresh ScheduleEntry. SchelTast
    // -1 passes here and is refused further down with a reason of its own.
    const Number numbers[] = {
        {"Frequency", 4, 0, 3, &e.Frequency},
        {"SchelTast", 5, -1, 4, &e.SchelTast},
        {"testTime", 6, 0, 99, &e.testTime},
        {"weekday", 7, -1, 6, &e.weekday},
    };
    for (const Number &n : numbers) {
        if (!wholeNumber(row.at(n.column), n.min, n.max, n.field)) {
            *why = QStringLiteral("%1 %2 is not a whole number from %3 to %4")
                       .arg(QLatin1String(n.name), row.at(n.column).toString())
                       .arg(n.min)
                       .arg(n.max);
            return false;
        }
    }
    // The weekly table makes only start-ups and shutdowns; another task would run unseen,
    // since the table has no cell to show it in.
    if (e.weekday != -1 && e.SchelTast != 0 && e.SchelTast != 1) {
        *why = QStringLiteral("a weekly entry of task %1").arg(e.SchelTast);
        return false;
    }
    // An entry carries its one time in the field of its task, nothing elsewhere.
    if (e.SchelTast < 0) {
        *why = QStringLiteral("a task without a task (SchelTast -1)");
        return false;
    }
    const bool startup = e.SchelTast == 0;
    const bool shutdown = e.SchelTast == 1;
    const bool test = e.SchelTast >= 2;
    // computeNextScheduleTimes looks at all three time fields without asking for the task, so a
    // start-up time left in a shutdown entry would count as a real one. An entry with no time at
    // all passes: that is what a one-time task looks like once it has run.
    if ((!startup && !e.nextStartupTime.isEmpty()) || (!shutdown && !e.nextShutdownTime.isEmpty())
        || (!test && !e.nextSelftestTime.isEmpty())) {
        *why = QStringLiteral("a time outside the field of task %1").arg(e.SchelTast);
        return false;
    }
    // Zero minutes is in range for the other tasks, which have no use for testTime; a timed test
    // needs 1 to 99, the same limits the runner applies.
    if (e.SchelTast == 4 && e.testTime < 1) {
        *why = QStringLiteral("a timed test of %1 minutes").arg(e.testTime);
        return false;
    }
    *entry = e;
    return true;
}

namespace {
// Copies the file to "<file>.rejected" (or ".rejected.2" and on when that is taken);
// the copy's path, empty when none could be made.
QString keepAside(const QString &dbPath)
{
    for (int n = 1; n <= 99; ++n) {
        const QString aside = dbPath + QStringLiteral(".rejected") + (n == 1 ? QString() : QStringLiteral(".%1").arg(n));
        if (QFileInfo::exists(aside))
            continue;
        // Only the first free name is tried; a failed copy ends the search. Earlier copies are
        // never overwritten.
        return QFile::copy(dbPath, aside) ? aside : QString();
    }
    return QString();
}

} // namespace

ScheduleReadResult readScheduleTable(const QString &dbPath, const QString &connection,
                                     QList<ScheduleEntry> *entries)
{
    if (!QFileInfo(dbPath).isFile()) {
        // Tells nothing stored from something in the way, such as a folder of that name.
        if (!QFileInfo::exists(dbPath))
            return ScheduleReadResult::Missing;
        serialLog(QStringLiteral("%1 could not be read (not a file): the stored schedules are kept as they are")
                      .arg(dbPath));
        return ScheduleReadResult::Unreadable;
    }
    // Collected apart from *entries, so a read that breaks off leaves the caller's list as it was.
    QList<ScheduleEntry> read;
    QStringList skipped;
    const bool ok = withScheduleDb(dbPath, connection, QStringLiteral("QSQLITE_OPEN_READONLY"),
                                   [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("select * from schedule"))) {
            qCWarning(lcPower) << "cannot read schedule:" << query.lastError().text();
            return false;
        }
        int number = 0;
        while (query.next()) {
            // Counts refused rows too, so the number in the log is the row's place in the table,
            // starting at 1.
            ++number;
            QList<QVariant> row;
            // Taken from the result, not from scheduleColumns: a table with fewer columns then has
            // its rows refused with a reason.
            const int columns = query.record().count();
            for (int i = 0; i < columns; ++i)
                row << query.value(i);
            ScheduleEntry e;
            QString why;
            if (scheduleEntryFromRow(row, &e, &why))
                read << e;
            else
                skipped << QStringLiteral("row %1: %2").arg(number).arg(why);
        }
        // next() also ends on an error: a table read half is not read.
        const bool complete = !query.lastError().isValid();
        // The error has to be read first, since clearing the query resets it.
        query.clear();
        return complete;
    });
    if (!ok) {
        serialLog(QStringLiteral("%1 could not be read: the stored schedules are kept as they are")
                      .arg(dbPath));
        return ScheduleReadResult::Unreadable;
    }
    for (const QString &line : qAsConst(skipped))
        serialLog(QStringLiteral("schedule.db: %1; the row is left out").arg(line));
    *entries = read;
    if (skipped.isEmpty())
        return ScheduleReadResult::Read;
    // The rewrite after the catch-up drops the rows left out: the file as it was is kept
    // aside first, or, when that fails, not rewritten at all.
    const QString aside = keepAside(dbPath);
    if (aside.isEmpty()) {
        serialLog(QStringLiteral("%1: no copy of the %2 rows left out could be made; the file is kept as it is")
                      .arg(dbPath)
                      .arg(skipped.size()));
        // Unlike the returns above, *entries is already filled here: the usable rows can run
        // although the file must not be rewritten.
        return ScheduleReadResult::Unreadable;
    }
    serialLog(QStringLiteral("schedule.db: the file with the %1 rows left out is kept as %2")
                  .arg(skipped.size())
                  .arg(aside));
    return ScheduleReadResult::Read;
}
