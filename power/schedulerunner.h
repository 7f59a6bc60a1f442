#pragma once

#include <atomic>

#include <QDateTime>
#include <QString>

// The schedule runner: once a second, on the recording thread, it compares the current
// minute with the live next times, posts the pre-warnings (71 shutdown, 72 self-test),
// queues the UPS command of a due shutdown or self-test and moves due and past times on
// to their next occurrence, saving after each move. A shutdown time that passed unseen
// (the machine slept, the clock jumped) is moved on without a command, as start-up and
// self-test times are, so that it never blocks a later one.

// Set once a pre-warning has been posted for the current next time; cleared when the
// lead time no longer matches it. Process-wide.
extern std::atomic<bool> shutdownWarningSent;
extern std::atomic<bool> selfTestWarningSent;

// One pass at the time now, local or UTC (compared in local time).
void runScheduleCheck(const QDateTime &now);

// The restore delay of a type 7 command: whole minutes from the shutdown to the
// start-up, less delayOff, held to 1..9999.
int scheduleRestoreMinutes(const QString &shutdown, const QString &startup, int delayOff);

enum class ScheduleTimeKind { Shutdown, Startup, SelfTest };

// Moves the first entry holding dueTime (of that kind, in the list that supplied it) on
// by one period (weekly entries by seven days), recomputes the next times and saves; all
// under the live state's write lock.
void rollDueScheduleTime(ScheduleTimeKind kind, const QString &dueTime);
