/*
 * Each pass works on copies: runScheduleCheck takes the next times and the settings, then compares
 * them with the current minute as schedule time texts. A due or past time is handed by its text to
 * rollDueScheduleTime, which takes the write lock itself, finds the entry holding that text, moves
 * it on, recomputes the next times and saves. The following pass reads the recomputed times.
 * Between passes, the two warning flags remember whether a pre-warning is out.
 */
#include "power/schedulerunner.h"

#include <QWriteLocker>

#include "core/events.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"
#include "power/schedulestate.h"
#include "power/schedulestore.h"

std::atomic<bool> shutdownWarningSent{false};
std::atomic<bool> selfTestWarningSent{false};

namespace {

constexpr int eventScheduleShutdownWarning = 71;
constexpr int eventScheduleTestWarning = 72;

// Returns a reference, so assigning to it changes the entry inside its list. SelfTest takes the
// default branch.
QString &timeOf(ScheduleEntry &e, ScheduleTimeKind kind)
{
    switch (kind) {
    case ScheduleTimeKind::Shutdown: return e.nextShutdownTime;
    case ScheduleTimeKind::Startup: return e.nextStartupTime;
    default: return e.nextSelftestTime;
    }
}

// Posts the warning once while the lead minute is the time's minute.
void preWarn(const QString &leadText, const QString &time, std::atomic<bool> &sent, int code)
{
    if (sameScheduleMinute(leadText, time)) {
        // With a lead of 5 minutes and a time of 12:00, the first pass in 11:55 posts; later
        // passes in that minute find the flag set. At 11:56 the lead is 12:01 and the flag is
        // cleared.
        if (!sent.exchange(true, std::memory_order_relaxed))
            PostEvent(code);
    } else {
        sent.store(false, std::memory_order_relaxed);
    }
}

} // namespace

int scheduleRestoreMinutes(const QString &shutdown, const QString &startup, int delayOff)
{
    const QDateTime off = parseScheduleTime(shutdown);
    const QDateTime on = parseScheduleTime(startup);
    if (!off.isValid() || !on.isValid())
        return 1;
    // From 22:00 to 06:00 the next day with delayOff 2: 28800 s / 60 - 2 = 478. A start-up before
    // the shutdown gives a negative number, held to 1.
    const qint64 minutes = off.secsTo(on) / 60 - delayOff;
    return int(qBound<qint64>(1, minutes, 9999));
}

void rollDueScheduleTime(ScheduleTimeKind kind, const QString &dueTime)
{
    QWriteLocker lock(&scheduleState.lock);
    ScheduleState &s = scheduleState;
    int flag = 0;   // the self-test comes from the task list only
    if (kind == ScheduleTimeKind::Shutdown)
        flag = s.listorlist1ShutdownFlag;
    else if (kind == ScheduleTimeKind::Startup)
        flag = s.listorlist1StartupFlag;
    // Flag -1 means that neither list supplied the time: no entry is moved, but the recompute and
    // the save still run.
    QList<ScheduleEntry> *list = flag == 0 ? &s.taskList : flag == 1 ? &s.weeklyList : nullptr;
    if (list) {
        for (ScheduleEntry &e : *list) {
            QString &time = timeOf(e, kind);
            if (time != dueTime)
                continue;
            // A weekly entry moves seven days whatever its Frequency; a task with Frequency 0 gets
            // an empty time and so is done.
            time = flag == 1 ? rollScheduleTime(dueTime, 2) : rollScheduleTime(dueTime, e.Frequency);
            break;
        }
    }
    // Must come before the save, which writes the next times as they stand in the state.
    computeNextScheduleTimes(s);
    // The lock is held so that the dialog's save cannot come between.
    saveScheduleSnapshot();
}

void runScheduleCheck(const QDateTime &time)
{
    const ScheduleNextTimes next = scheduleState.nextTimesSnapshot();
    const QString &sd = next.NextSD_Time;
    QString su = next.NextSU_Time;
    const QString &st = next.NextST_Time;
    const int testType = next.NextTType;
    const int testMinutes = next.TestTime;
    // No time to compare with: nothing to format either.
    if (sd.isEmpty() && su.isEmpty() && st.isEmpty())
        return;
    const QDateTime now = time.toLocalTime();

    const QString nowText = formatScheduleTime(now);
    const SysConfig sys = sysConfig.snapshot();
    int alarmTime = sys.AlarmTime;
    int delayOff = sys.DelayOFFTime;
    // Settings come checked from the loader; still, a lead must stay a date.
    alarmTime = qBound(0, alarmTime, maxSettingMinutes);
    // Out of range falls back to 1, not to the nearer bound: 15 becomes 1, not 10.
    if (delayOff < 1 || delayOff > 10)
        delayOff = 1;
    const QString leadText = formatScheduleTime(now.addSecs(qint64(alarmTime) * 60));

    // An unreadable time is no time.
    if (scheduleMinuteKey(su).isEmpty())
        su.clear();

    if (!scheduleMinuteKey(sd).isEmpty()) {
        preWarn(leadText, sd, shutdownWarningSent, eventScheduleShutdownWarning);
        if (sameScheduleMinute(nowText, sd)) {
            UpsCommand command;
            if (su.isEmpty()) {
                command.type = int(UpsCommandType::OutputOff);
            } else {
                command.type = int(UpsCommandType::OutputOffRestore);
                command.minutes = scheduleRestoreMinutes(sd, su, delayOff);
            }
            // The command is already built from the copies sd and su, so moving the entry on
            // cannot change its minutes.
            rollDueScheduleTime(ScheduleTimeKind::Shutdown, sd);
            queueUpsCommand(command);
        } else if (scheduleTimeEarlier(sd, nowText)) {
            serialLog(QStringLiteral("scheduled shutdown %1 passed unseen; moved on without a command").arg(sd));
            rollDueScheduleTime(ScheduleTimeKind::Shutdown, sd);
        }
    }

    // Not later than now, so both due and past. A start-up queues nothing itself; its time only
    // sets the restore delay above.
    if (!su.isEmpty() && !scheduleTimeEarlier(nowText, su))
        rollDueScheduleTime(ScheduleTimeKind::Startup, su);

    if (!scheduleMinuteKey(st).isEmpty()) {
        preWarn(leadText, st, selfTestWarningSent, eventScheduleTestWarning);
        if (sameScheduleMinute(nowText, st)) {
            // Only the three test commands; a task of another kind tests nothing.
            const bool test = testType == int(UpsCommandType::Test10s)
                || testType == int(UpsCommandType::TestUntilLow)
                || (testType == int(UpsCommandType::TimedTest) && testMinutes >= 1 && testMinutes <= 99);
            if (test) {
                UpsCommand command;
                command.type = testType;
                command.minutes = testMinutes;
                queueUpsCommand(command);
            }
            // Moved on even when no command was queued, or the entry would remain the next
            // self-test and hold back later ones.
            rollDueScheduleTime(ScheduleTimeKind::SelfTest, st);
        } else if (scheduleTimeEarlier(st, nowText)) {
            rollDueScheduleTime(ScheduleTimeKind::SelfTest, st);
        }
    }
}
