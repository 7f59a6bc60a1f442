#include "recording/recordingthread.h"

#include <array>
#include <cmath>
#include <functional>

#include <QLocale>
#include <QReadLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QWriteLocker>

#include "core/countdownstate.h"
#include "core/dbscope.h"
#include "core/events.h"
#include "core/logging.h"
#include "core/logkind.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "power/schedulerunner.h"

namespace {
// A locked log file must not stall the tick (and with it the schedule runner) for
// the driver's default of five seconds per statement.
const QString connectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=250");

// Opens the file under the connection name, runs work, closes and removes the
// connection. False when the file cannot be opened or work fails.
bool withLogDb(const QString &file, const QString &connection,
               const std::function<bool(QSqlDatabase &)> &work)
{
    QString openError;
    const bool ok = withDb(file, connection, connectOptions, work, &openError);
    if (!openError.isEmpty())
        qCWarning(lcRecording) << "cannot open" << file << openError;
    return ok;
}

bool execInsert(QSqlQuery &query, const LogInsert &insert)
{
    // A run of inserts of one statement is prepared once.
    if (query.lastQuery() != insert.sql && !query.prepare(insert.sql)) {
        qCWarning(lcRecording) << "cannot prepare" << insert.sql << query.lastError().text();
        return false;
    }
    for (const QVariant &v : insert.values)
        query.addBindValue(v);
    if (!query.exec()) {
        qCWarning(lcRecording) << "insert failed:" << query.lastError().text();
        return false;
    }
    return true;
}

QString timeText(const QDateTime &time)
{
    return QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString valueText(float value)
{
    QString text = QString::asprintf("%.1f", double(value));
    // Qt's formatter drops the sign of a negative zero; C printf keeps it ("-0.0").
    if (std::signbit(value) && std::isfinite(value) && !text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char('-'));
    return text;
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
    std::array<float, Record::kAnalogCount> values;
    {
        QReadLocker lock(&record.lock);
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = record.analog[i].value();
    }
    return analogInsert(now, values);
}
} // namespace

RecordingThread::RecordingThread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("recording"));
    batteryDischargeTime = QTime(0, 0, 0, 0);
    shutdownCountdownTime = QTime(0, 0, 0, 0);
}

RecordingThread::~RecordingThread() = default;

void RecordingThread::stopAndWait()
{
    exit(0);
    wait();
}

void RecordingThread::run()
{
    ensureLogDirs();
    QTimer timer;
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, &RecordingThread::threadTimer, Qt::DirectConnection);
    QTimer::singleShot(0, &timer, qOverload<>(&QTimer::start));

    // A posted event is written at once, not at the next tick. The waker lives on this
    // thread, so the flush runs here and this stays the one writer; the signal is
    // queued even when the schedule runner posts from inside a tick.
    QObject waker;
    const auto flushNow = [this] { flushAlarmEvents(QDateTime::currentDateTime()); };
    connect(&alarmQueueNotifier(), &AlarmQueueNotifier::eventsPosted, &waker, flushNow,
            Qt::QueuedConnection);
    // Events posted before the start may have left the wake pending with nobody to
    // hear it: look once as the loop starts.
    QMetaObject::invokeMethod(&waker, flushNow, Qt::QueuedConnection);
    exec();
}

void RecordingThread::threadTimer()
{
    // In UTC, which takes no lock: most ticks have nothing to write, and the steps that
    // do take their local time themselves.
    tick(QDateTime::currentDateTimeUtc());
}

void RecordingThread::tick(const QDateTime &now)
{
    int interval;
    {
        QReadLocker lock(&sysConfig.lock);
        interval = sysConfig.RInterval;
    }
    ++m_tickCounter;
    if (m_tickCounter >= interval) {
        recordAnalog(now);
        m_tickCounter = 0;
    }
    flushAlarmEvents(now);
    reportDroppedEvents();
    checkSchedule(now);
}

void RecordingThread::recordAnalog(const QDateTime &now)
{
    const int kind = analogLogKind();
    if (isLogKindOnline(kind))
        writeAnalogRecord(kind, logKindName(kind), now);
}

bool RecordingThread::writeAnalogRecord(int kind, const QString &connection, const QDateTime &time)
{
    const QDateTime now = time.toLocalTime();
    QString path;
    buildLogDbPath(kind, path, now.date());
    const LogInsert insert = buildInsertSql(kind, now);
    if (path.isEmpty() || insert.sql.isEmpty())
        return false;
    return withLogDb(path, connection, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.exec(buildCreateTableSql(kind));   // fails harmlessly once the table exists
        return execInsert(query, insert);
    });
}

void RecordingThread::flushAlarmEvents(const QDateTime &now)
{
    // Before the look at the queue: a post after it raises a new wake.
    clearAlarmWake();
    {
        QReadLocker lock(&AlarmEventQueue.lock);
        if (AlarmEventQueue.items.isEmpty())
            return;
    }
    const int kind = alarmLogKind();
    // Without a UPS type there is no file: the events wait for one.
    if (kind != LogSphAlarm && kind != LogTphAlarm)
        return;
    writeAlarmEvents(kind, logKindName(LogSphAlarm), now);
}

bool RecordingThread::writeAlarmEvents(int kind, const QString &connection, const QDateTime &time)
{
    const QDateTime now = time.toLocalTime();
    QString path;
    buildLogDbPath(kind, path, now.date());
    if (path.isEmpty())
        return false;

    qint64 next = 0;   // position of the next record to write
    bool committed = false;
    bool drained = false;
    withLogDb(path, connection, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.exec(buildCreateTableSql(kind));   // fails harmlessly once the table exists
        if (!db.transaction()) {
            qCWarning(lcRecording) << "cannot begin:" << db.lastError().text();
            return false;
        }
        // Copy one record at a time, never holding the lock during a statement; the
        // records stay queued until the commit has succeeded. Records are tracked by
        // their position among all queued events, since the bound may drop the oldest
        // ones meanwhile.
        int inserted = 0;
        for (;;) {
            EventRecord record;
            {
                QReadLocker lock(&AlarmEventQueue.lock);
                next = qMax(next, AlarmEventQueue.removed);
                const qint64 index = next - AlarmEventQueue.removed;
                if (index >= AlarmEventQueue.items.size()) {
                    drained = true;
                    break;
                }
                record = AlarmEventQueue.items.at(int(index));
            }
            if (!execInsert(query, buildAlarmInsertSql(record.code, record.time)))
                break;
            ++next;
            ++inserted;
        }
        query.clear();
        if (inserted == 0) {
            db.rollback();
            return drained;
        }
        if (!db.commit()) {
            qCWarning(lcRecording) << "commit failed:" << db.lastError().text();
            db.rollback();
            drained = false;
            return false;
        }
        committed = true;
        return true;
    });

    if (committed) {
        // The committed records are those before position next that the bound has not
        // dropped yet; they are still the first ones.
        QWriteLocker lock(&AlarmEventQueue.lock);
        QList<EventRecord> &items = AlarmEventQueue.items;
        const int n = int(qBound<qint64>(0, next - AlarmEventQueue.removed, items.size()));
        items.erase(items.begin(), items.begin() + n);
        AlarmEventQueue.removed += n;
    }
    return drained;
}

void RecordingThread::reportDroppedEvents()
{
    int dropped;
    {
        QWriteLocker lock(&AlarmEventQueue.lock);
        dropped = AlarmEventQueue.unreportedDrops;
        AlarmEventQueue.unreportedDrops = 0;
    }
    if (dropped > 0)
        serialLog(QStringLiteral("alarm log queue full: %1 oldest events dropped").arg(dropped));
}

void RecordingThread::writeLeftoverEvents(const QDateTime &now)
{
    // The alarm connection belongs to the running thread.
    if (isRunning())
        return;
    flushAlarmEvents(now);
    reportDroppedEvents();
}

void RecordingThread::checkSchedule(const QDateTime &now)
{
    runScheduleCheck(now);
}

LogInsert RecordingThread::buildInsertSql(int kind, const QDateTime &now)
{
    switch (kind) {
    case LogSphAnalog: return buildSphAnalogInsertSql(now);
    case LogTphAnalog: return buildTphAnalogInsertSql(now);
    default: return LogInsert();
    }
}

LogInsert RecordingThread::buildSphAnalogInsertSql(const QDateTime &now)
{
    return recordAnalogInsert(sphUpsData, now);
}

LogInsert RecordingThread::buildTphAnalogInsertSql(const QDateTime &now)
{
    return recordAnalogInsert(tphUpsData, now);
}

LogInsert RecordingThread::buildAlarmInsertSql(int code, const QDateTime &time)
{
    LogInsert insert;
    insert.sql = QStringLiteral("insert into data values(?,?)");
    insert.values << timeText(time) << code;
    return insert;
}
