#pragma once

#include "core/recordlock.h"

#include <QDateTime>
#include <QList>
#include <QString>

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

// The schedule block: the two lists and the next times derived from them. The live
// instance is shared by the GUI thread and the recording thread's schedule runner; every
// access to it goes through its lock.
struct ScheduleState {
    QString NextSD_Time;
    QString NextSU_Time;
    QString NextST_Time;
    int NextTType = -1;
    int TestTime = 0;
    QList<ScheduleEntry> weeklyList;
    QList<ScheduleEntry> taskList;
    int listorlist1StartupFlag = -1;
    int listorlist1ShutdownFlag = -1;
    RecordLock lock;
};

extern ScheduleState scheduleState;

// The live next shutdown time, copied under the read lock.
QString nextScheduledShutdownText();

// Reads the date and time of a schedule time text from its first 16 characters
// ("yyyy-MM-dd hh:mm", local time), so the day name, written in whatever language the
// system used at the time, never matters. Invalid for empty or unreadable text.
QDateTime parseScheduleTime(const QString &text);
