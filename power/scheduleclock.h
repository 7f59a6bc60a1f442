#pragma once

#include <functional>

#include <QDateTime>

// The current local time as the schedule dialogs see it. Tests put a fixed clock in
// its place; an empty function brings back the system clock. GUI thread only.
QDateTime scheduleNow();
void setScheduleClock(std::function<QDateTime()> clock);
