#pragma once

#include <QDateTime>

#include "power/schedulestate.h"

// Brings the stored schedules up to date at start: repeating times in the past move on
// to their first occurrence after the current minute, one-time times in the past and
// unreadable times are dropped; the keys and the table are written back. When
// schedule.db exists but cannot be read, the lists stay empty and nothing is written,
// so the stored table survives. Runs on the GUI thread before the window and the
// worker threads exist.
void catchUpSchedules();
void catchUpSchedules(const QDateTime &now);

// One entry's times brought up to date against the current minute.
void catchUpEntry(ScheduleEntry &entry, const QDateTime &now);
