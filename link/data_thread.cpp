/*
 * Runs a thread whose one-second timer writes UPS readings and alarm events as rows into SQLite
 * log files. Each tick first records the analog readings if the configured interval has elapsed,
 * then moves queued alarm events to their file, and finally calls the schedule check. Both writers
 * build a path and an insert, then go through one helper that opens a short-lived connection and
 * closes it again. The settings, UPS records and alarm queue are shared with other code, so their
 * locks are held only while copying or trimming, not during SQL.
 */
#include "link/data_thread.h"

#include "core/countdownstate.h"
#include "core/events.h"
#include "core/helpers.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QReadLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QWriteLocker>

#include <array>
#include <functional>

namespace {
Q_LOGGING_CATEGORY(lcRecording, "ups.link")

// A locked log file must not stall the tick (and with it the schedule runner) for
// the driver's default of five seconds per statement.
const QString connectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=250");

// Opens the file under the connection name, runs work, closes and removes the
// connection. False when the file cannot be opened or work fails.
bool withLogDb(const QString &file, const QString &connection,
               const std::function<bool(QSqlDatabase &)> &work)
{
    // The inner block ends the life of db before removeDatabase runs; Qt warns and leaves queries
    // unusable if a connection is removed while a handle to it still exists.
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        db.setConnectOptions(connectOptions);
        if (db.open())
            ok = work(db);
        else
            qCDebug(lcRecording) << "cannot open" << file << db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool execInsert(QSqlQuery &query, const LogInsert &insert)
{
    if (!query.prepare(insert.sql)) {
        qCDebug(lcRecording) << "cannot prepare" << insert.sql << query.lastError().text();
        return false;
    }
    // Values are bound by position, so their order must match the question marks in the SQL.
    for (const QVariant &v : insert.values)
        query.addBindValue(v);
    if (!query.exec()) {
        qCDebug(lcRecording) << "insert failed:" << query.lastError().text();
        return false;
    }
    return true;
}

QString timeText(const QDateTime &time)
{
    // The C locale keeps the digits and separators the same whatever the user's language is.
    return QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString valueText(float value)
{
    // One decimal with a point in every locale: 229.96 becomes "230.0".
    return QString::asprintf("%.1f", double(value));
}

QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("insert into data values(%1)").arg(marks.join(QLatin1Char(',')));
}

template <std::size_t N>
LogInsert analogInsert(const QDateTime &now, const std::array<float, N> &values)
{
    LogInsert insert;
    // One mark more than the readings, for the leading time: three values give "values(?,?,?,?)".
    // No columns are named, so the count must equal that of the table.
    insert.sql = placeholders(int(N) + 1);
    insert.values << timeText(now);
    for (float v : values)
        insert.values << valueText(v);
    return insert;
}

// The record's readings, copied under its read lock; the row is built from the copy.
template <typename Record>
LogInsert recordAnalogInsert(Record &record, const QDateTime &now)
{
    std::array<float, Record::AnalogCount> values;
    {
        QReadLocker lock(&record.lock);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = record.analog[i].value();
    }
    return analogInsert(now, values);
}
} // namespace

data_thread::data_thread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("recording"));
    // Midnight is a valid QTime, whereas a default-constructed one is null.
    batteryDischargeTime = QTime(0, 0, 0, 0);
    shutdownCountdownTime = QTime(0, 0, 0, 0);
}

data_thread::~data_thread() = default;

void data_thread::run()
{
    ensureLogDirs();
    QTimer timer;
    timer.setInterval(1000);
    // This object belongs to the thread that created it, not to the one it runs. A direct
    // connection makes the slot run here, where the timer fires; an automatic one would queue it
    // to the creating thread.
    connect(&timer, SIGNAL(timeout()), this, SLOT(threadTimer()), Qt::DirectConnection);
    QTimer::singleShot(0, &timer, SLOT(start()));
    exec();
}

void data_thread::threadTimer()
{
    tick(QDateTime::currentDateTime());
}

void data_thread::tick(const QDateTime &now)
{
    int interval;
    {
        QReadLocker lock(&sysConfig.lock);
        interval = sysConfig.RInterval;
    }
    // With an interval of 5 the counter reaches 5 on the fifth tick, a row is due and counting
    // restarts from 0. An interval of 1 or less records on every tick.
    ++m_tickCounter;
    if (m_tickCounter >= interval) {
        recordAnalog(now);
        m_tickCounter = 0;
    }
    flushAlarmEvents(now);
    checkSchedule();
}

void data_thread::recordAnalog(const QDateTime &now)
{
    const int kind = analogLogKind();
    if (hasCurrentReadings(kind))
        writeAnalogRecord(kind, logKindName(kind), now);
}

bool data_thread::writeAnalogRecord(int kind, const QString &connection, const QDateTime &now)
{
    QString path;
    buildLogDbPath(kind, path, now.date());
    // A kind without analog readings yields an empty statement, which ends the call before any
    // file is opened.
    const LogInsert insert = buildInsertSql(kind, now);
    if (path.isEmpty() || insert.sql.isEmpty())
        return false;
    return withLogDb(path, connection, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.exec(buildCreateTableSql(kind));   // fails harmlessly once the table exists
        return execInsert(query, insert);
    });
}

void data_thread::flushAlarmEvents(const QDateTime &now)
{
    {
        // An empty queue is the usual case and returns here, before a database is opened.
        QReadLocker lock(&AlarmEventQueue.lock);
        if (AlarmEventQueue.items.isEmpty())
            return;
    }
    const int kind = alarmLogKind();
    // Without a UPS type there is no file: the events wait for one.
    if (kind != LogSphAlarm && kind != LogTphAlarm)
        return;
    // Both alarm kinds can share one connection name because the connection is removed after each
    // call; the file still follows kind.
    writeAlarmEvents(kind, logKindName(LogSphAlarm), now);
}

bool data_thread::writeAlarmEvents(int kind, const QString &connection, const QDateTime &now)
{
    QString path;
    // The path gets the date of the flush, while each row keeps the time of its own event.
    buildLogDbPath(kind, path, now.date());
    if (path.isEmpty())
        return false;

    // The lambda reports through these two. If the file cannot be opened they stay 0 and false,
    // and the queue is left untouched.
    int committed = 0;
    bool drained = false;
    withLogDb(path, connection, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.exec(buildCreateTableSql(kind));   // fails harmlessly once the table exists
        if (!db.transaction()) {
            qCDebug(lcRecording) << "cannot begin:" << db.lastError().text();
            return false;
        }
        // Copy one record at a time, never holding the lock during a statement; the
        // records stay queued until the commit has succeeded.
        int inserted = 0;
        for (;;) {
            EventRecord record;
            {
                QReadLocker lock(&AlarmEventQueue.lock);
                // The size is read anew on each pass, so events appended during the loop join the
                // same transaction.
                if (inserted >= AlarmEventQueue.items.size()) {
                    drained = true;
                    break;
                }
                record = AlarmEventQueue.items.at(inserted);
            }
            // A failed insert ends the loop but keeps the earlier rows: with five queued and the
            // third failing, two are committed and three wait for the next flush.
            if (!execInsert(query, buildAlarmInsertSql(record.code, record.time)))
                break;
            ++inserted;
        }
        // Releases the prepared statement so that none is open when the transaction ends.
        query.clear();
        if (inserted == 0) {
            db.rollback();
            return drained;
        }
        if (!db.commit()) {
            qCDebug(lcRecording) << "commit failed:" << db.lastError().text();
            db.rollback();
            // The loop may have reached the end of the queue, but nothing was stored, so the
            // caller must not be told it is drained.
            drained = false;
            return false;
        }
        committed = inserted;
        return true;
    });

    if (committed > 0) {
        // Producers only append, so the committed records are still the first ones.
        QWriteLocker lock(&AlarmEventQueue.lock);
        // The bound keeps the erase within the list should it be shorter than the committed count.
        const int n = qMin(committed, AlarmEventQueue.items.size());
        AlarmEventQueue.items.erase(AlarmEventQueue.items.begin(),
                                    AlarmEventQueue.items.begin() + n);
    }
    return drained;
}

void data_thread::checkSchedule()
{
}

LogInsert data_thread::buildInsertSql(int kind, const QDateTime &now)
{
    switch (kind) {
    case LogSphAnalog: return buildSphAnalogInsertSql(now);
    case LogTphAnalog: return buildTphAnalogInsertSql(now);
    default: return LogInsert();
    }
}

LogInsert data_thread::buildSphAnalogInsertSql(const QDateTime &now)
{
    return recordAnalogInsert(sphUpsData, now);
}

LogInsert data_thread::buildTphAnalogInsertSql(const QDateTime &now)
{
    return recordAnalogInsert(tphUpsData, now);
}

LogInsert data_thread::buildAlarmInsertSql(int code, const QDateTime &time)
{
    LogInsert insert;
    insert.sql = QStringLiteral("insert into data values(?,?)");
    insert.values << timeText(time) << code;
    return insert;
}
