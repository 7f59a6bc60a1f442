#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "core/recordlock.h"

// One schedule element. Times are text "yyyy-MM-dd hh:mm dddd"; empty means none.
struct ScheduleEntry {
    QString nowtime;
    QString nextShutdownTime;
    QString nextStartupTime;
    QString nextSelftestTime;
    int Frequency = -1;     // 0 once, 1 daily, 2 weekly, 3 monthly
    int SchelTast = -1;     // 0 start up, 1 shut down OS and UPS, 2..4 battery tests
    int testTime = 0;       // minutes of a timed test
    int weekday = -1;       // -1 task entry, 0 Sunday .. 6 Saturday for a weekly entry
};

bool operator==(const ScheduleEntry &a, const ScheduleEntry &b);
inline bool operator!=(const ScheduleEntry &a, const ScheduleEntry &b) { return !(a == b); }

// The next times of the schedule block, without its lists.
struct ScheduleNextTimes {
    QString NextSD_Time;
    QString NextSU_Time;
    QString NextST_Time;
    int NextTType = -1;
    int TestTime = 0;
};

// The schedule block: the two lists and the next times derived from them. The live
// instance is shared by the GUI thread and the recording thread's schedule runner; every
// access to it, and every save of it, goes through its lock.
struct ScheduleState : ScheduleNextTimes {
    QList<ScheduleEntry> weeklyList;
    QList<ScheduleEntry> taskList;
    int listorlist1StartupFlag = -1;
    int listorlist1ShutdownFlag = -1;
    mutable RecordLock lock;

    ScheduleState snapshot() const { return lockedCopy(*this, lock); }
    // The five next-time fields, copied together under the read lock.
    ScheduleNextTimes nextTimesSnapshot() const { return lockedCopy<ScheduleNextTimes>(*this, lock); }
};

extern ScheduleState scheduleState;

// The live next shutdown time, copied under the read lock.
QString nextScheduledShutdownText();

// Reads the date and time of a schedule time text from its first 16 characters
// ("yyyy-MM-dd hh:mm", local time), so the day name, written in whatever language the
// system used at the time, never matters. Invalid for empty or unreadable text. A time
// the clocks skip (spring forward) gives the first minute after the gap on that day.
QDateTime parseScheduleTime(const QString &text);
// The calendar date and clock time written in a schedule time text, false when unreadable.
bool splitScheduleTime(const QString &text, QDate *date, QTime *time);
// The schedule time text of a calendar date and clock time, whether or not the clock
// shows that time that day.
QString scheduleTimeText(const QDate &date, const QTime &time);

// The schedule time text of a local time: the minute with fixed-width digits and the
// day name in the language of the default locale (the system's, unless set otherwise).
QString formatScheduleTime(const QDateTime &time);

// The "yyyy-MM-dd hh:mm" part of a readable time (for a time in a spring-forward gap, the
// minute it runs at); empty for no time or an unreadable one. Schedule times are compared by it: its text order is time order, and a day name
// written in another language neither hides a minute nor splits one.
QString scheduleMinuteKey(const QString &text);
// Both readable and of the same minute.
bool sameScheduleMinute(const QString &a, const QString &b);
// Both readable and a's minute before b's.
bool scheduleTimeEarlier(const QString &a, const QString &b);

// The next occurrence of a time by a frequency: 1 a day later, 2 seven days, 3 a
// calendar month (clamped to the month's last day), 0 none (empty); any other
// frequency leaves it as it is. Unreadable text rolls to none. The time of day is kept.
QString rollScheduleTime(const QString &text, int frequency);

// The UpsCommandType of a task's self-test: 2 -> TestUntilLow, 3 -> Test10s, 4 -> TimedTest;
// -1 for any other.
int selfTestCommandType(int schelTast);

// Recomputes the five next-time fields and the two list flags from the lists. Task
// entries win ties against weekly ones and earlier entries against later ones;
// unreadable times count as none. Stores nothing.
void computeNextScheduleTimes(ScheduleState &state);
