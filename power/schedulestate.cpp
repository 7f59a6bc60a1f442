#include "power/schedulestate.h"

#include <QLocale>
#include <QReadLocker>

#include "core/upscommand.h"

ScheduleState scheduleState;

namespace {
const QString minuteFormat = QStringLiteral("yyyy-MM-dd hh:mm");

// Keeps the earliest readable time; an equal one does not replace it.
void keepEarliest(QString &kept, const QString &candidate)
{
    if (scheduleMinuteKey(candidate).isEmpty())
        return;
    if (kept.isEmpty() || scheduleTimeEarlier(candidate, kept))
        kept = candidate;
}

// The earlier of the task list's and the weekly list's time, ties to the task list.
void pickNext(const QString &task, const QString &weekly, QString &next, int &flag)
{
    if (!task.isEmpty() && !weekly.isEmpty()) {
        const bool weeklyFirst = scheduleTimeEarlier(weekly, task);
        next = weeklyFirst ? weekly : task;
        flag = weeklyFirst ? 1 : 0;
    } else if (!task.isEmpty()) {
        next = task;
        flag = 0;
    } else if (!weekly.isEmpty()) {
        next = weekly;
        flag = 1;
    } else {
        next.clear();
        flag = -1;
    }
}
} // namespace

bool operator==(const ScheduleEntry &a, const ScheduleEntry &b)
{
    return a.nowtime == b.nowtime && a.nextShutdownTime == b.nextShutdownTime
        && a.nextStartupTime == b.nextStartupTime && a.nextSelftestTime == b.nextSelftestTime
        && a.Frequency == b.Frequency && a.SchelTast == b.SchelTast
        && a.testTime == b.testTime && a.weekday == b.weekday;
}

QString nextScheduledShutdownText()
{
    QReadLocker lock(&scheduleState.lock);
    return scheduleState.NextSD_Time;
}

bool splitScheduleTime(const QString &text, QDate *date, QTime *time)
{
    if (text.size() < minuteFormat.size())
        return false;
    // Anything after the minute must be a separate word (the day name).
    if (text.size() > minuteFormat.size() && text.at(minuteFormat.size()) != QLatin1Char(' '))
        return false;
    // Read as a calendar date and a clock time: a time the clocks skip is still a time.
    // Digit by digit: the format parser looks up the time zone on every call, which
    // makes a catch-up of thousands of rows take seconds.
    static const char layout[] = "dddd-dd-dd dd:dd";
    for (int i = 0; i < minuteFormat.size(); ++i) {
        const QChar c = text.at(i);
        if (layout[i] == 'd' ? (c < QLatin1Char('0') || c > QLatin1Char('9')) : c != QLatin1Char(layout[i]))
            return false;
    }
    const auto number = [&text](int from, int digits) {
        int n = 0;
        for (int i = from; i < from + digits; ++i)
            n = n * 10 + text.at(i).digitValue();
        return n;
    };
    const QDate d(number(0, 4), number(5, 2), number(8, 2));
    const QTime t(number(11, 2), number(14, 2));
    if (!d.isValid() || !t.isValid())
        return false;
    *date = d;
    *time = t;
    return true;
}

QDateTime parseScheduleTime(const QString &text)
{
    QDate date;
    QTime time;
    if (!splitScheduleTime(text, &date, &time))
        return QDateTime();
    const QDateTime local(date, time);
    if (local.isValid())
        return local;
    // A time inside a spring-forward gap runs at the first minute after the gap, that day.
    const QDateTime wall(date, time, Qt::UTC);
    for (int minutes = 1; minutes <= 24 * 60; ++minutes) {
        const QDateTime next = wall.addSecs(60 * minutes);
        const QDateTime after(next.date(), next.time());
        if (after.isValid())
            return after;
    }
    return QDateTime();
}

QString scheduleTimeText(const QDate &date, const QTime &time)
{
    if (!date.isValid() || !time.isValid())
        return QString();
    // The C locale keeps the digits ASCII whatever the system language; the day name is
    // the system's, not the UI language's (Qt's default locale).
    return QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
        + QLocale::c().toString(time, QStringLiteral("hh:mm")) + QLatin1Char(' ')
        + QLocale::system().dayName(date.dayOfWeek(), QLocale::LongFormat);
}

QString formatScheduleTime(const QDateTime &time)
{
    if (!time.isValid())
        return QString();
    return scheduleTimeText(time.date(), time.time());
}

QString scheduleMinuteKey(const QString &text)
{
    const QDateTime time = parseScheduleTime(text);
    if (!time.isValid())
        return QString();
    // The written minute, or for a time in a gap the minute it runs at.
    return QLocale::c().toString(time, minuteFormat);
}

bool sameScheduleMinute(const QString &a, const QString &b)
{
    const QString key = scheduleMinuteKey(a);
    return !key.isEmpty() && key == scheduleMinuteKey(b);
}

bool scheduleTimeEarlier(const QString &a, const QString &b)
{
    const QString keyA = scheduleMinuteKey(a);
    const QString keyB = scheduleMinuteKey(b);
    return !keyA.isEmpty() && !keyB.isEmpty() && keyA < keyB;
}

QString rollScheduleTime(const QString &text, int frequency)
{
    if (frequency == 0)
        return QString();
    if (frequency < 1 || frequency > 3)
        return text;
    QDate date;
    QTime time;
    if (!splitScheduleTime(text, &date, &time))
        return QString();
    // The date moves on; the time of day stays the entry's own, also past a clock change.
    switch (frequency) {
    case 1: return scheduleTimeText(date.addDays(1), time);
    case 2: return scheduleTimeText(date.addDays(7), time);
    default: return scheduleTimeText(date.addMonths(1), time);
    }
}

int selfTestCommandType(int schelTast)
{
    switch (schelTast) {
    case 2: return int(UpsCommandType::TestUntilLow);
    case 3: return int(UpsCommandType::Test10s);
    case 4: return int(UpsCommandType::TimedTest);
    default: return -1;
    }
}

void computeNextScheduleTimes(ScheduleState &state)
{
    QString taskShutdown, taskStartup, taskSelftest;
    for (const ScheduleEntry &e : qAsConst(state.taskList)) {
        keepEarliest(taskShutdown, e.nextShutdownTime);
        keepEarliest(taskStartup, e.nextStartupTime);
        keepEarliest(taskSelftest, e.nextSelftestTime);
    }
    state.NextTType = -1;
    state.TestTime = 0;
    for (const ScheduleEntry &e : qAsConst(state.taskList)) {
        if (e.nextSelftestTime == taskSelftest && !taskSelftest.isEmpty()) {
            state.NextTType = selfTestCommandType(e.SchelTast);
            state.TestTime = e.testTime;
            break;
        }
    }
    // Weekly entries supply no self-tests.
    QString weeklyShutdown, weeklyStartup;
    for (const ScheduleEntry &e : qAsConst(state.weeklyList)) {
        keepEarliest(weeklyShutdown, e.nextShutdownTime);
        keepEarliest(weeklyStartup, e.nextStartupTime);
    }
    pickNext(taskShutdown, weeklyShutdown, state.NextSD_Time, state.listorlist1ShutdownFlag);
    pickNext(taskStartup, weeklyStartup, state.NextSU_Time, state.listorlist1StartupFlag);
    state.NextST_Time = taskSelftest;
}
