#pragma once

// Shared by the schedule tests: a fixed time zone and locale, entries made in one line,
// the live schedule block set and cleared, and the sqlite3 tool to look at schedule.db.

#include <ctime>

#include <QLocale>
#include <QProcess>
#include <QReadLocker>
#include <QWriteLocker>
#include <QtTest>

#include "core/events.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"
#include "power/schedulestate.h"

namespace scheduletest {

// Berlin, so that a daylight-saving change can be crossed; English day names.
inline void fixZoneAndLocale()
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

inline QDateTime at(const QString &text)
{
    const QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    Q_ASSERT(t.isValid());
    return t;
}

// A task entry whose one time lies in the field of its task.
inline ScheduleEntry task(int schelTast, int frequency, const QString &time, int testTime = 0)
{
    ScheduleEntry e;
    e.nowtime = time;
    e.Frequency = frequency;
    e.SchelTast = schelTast;
    e.testTime = testTime;
    if (schelTast == 0)
        e.nextStartupTime = time;
    else if (schelTast == 1)
        e.nextShutdownTime = time;
    else
        e.nextSelftestTime = time;
    return e;
}

inline ScheduleEntry weekly(int weekday, const QString &shutdown, const QString &startup)
{
    ScheduleEntry e;
    e.nowtime = (shutdown.isEmpty() ? startup : shutdown).mid(11, 5);
    e.nextShutdownTime = shutdown;
    e.nextStartupTime = startup;
    e.Frequency = 2;
    e.SchelTast = shutdown.isEmpty() ? 0 : 1;
    e.weekday = weekday;
    return e;
}

inline void setLiveSchedule(const QList<ScheduleEntry> &tasks, const QList<ScheduleEntry> &weeks = {})
{
    QWriteLocker lock(&scheduleState.lock);
    scheduleState = ScheduleState();
    scheduleState.taskList = tasks;
    scheduleState.weeklyList = weeks;
    computeNextScheduleTimes(scheduleState);
}

inline ScheduleState liveSchedule()
{
    return scheduleState.snapshot();
}

inline void clearQueues()
{
    { QWriteLocker l(&AlarmEventQueue.lock); AlarmEventQueue.items.clear(); }
    { QWriteLocker l(&EmailEventQueue.lock); EmailEventQueue.items.clear(); }
    { QWriteLocker l(&smsConfig.lock); smsConfig.SmsEventQueue.clear(); }
    { QWriteLocker l(&UpsCommandQueue.lock); UpsCommandQueue.items.clear(); }
}

inline QList<int> alarmCodes()
{
    QList<int> codes;
    QReadLocker l(&AlarmEventQueue.lock);
    for (const EventRecord &r : AlarmEventQueue.items)
        codes << r.code;
    return codes;
}

// "type/minutes" of every queued command, in order.
inline QStringList queuedCommands()
{
    QStringList out;
    QReadLocker l(&UpsCommandQueue.lock);
    for (const UpsCommand &c : UpsCommandQueue.items)
        out << QStringLiteral("%1/%2").arg(c.type).arg(c.minutes);
    return out;
}

// Runs the sqlite3 tool on the file; its output, or a text starting "FAILED".
inline QString sqlite(const QString &file, const QString &sql)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file, sql});
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("FAILED ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace scheduletest
