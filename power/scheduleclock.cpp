/*
 * Holds one replaceable clock function, empty until set; while it is empty, scheduleNow() reads
 * the system's local time.
 */
#include "power/scheduleclock.h"

namespace {
std::function<QDateTime()> &clockFunction()
{
    static std::function<QDateTime()> clock;
    return clock;
}
} // namespace

QDateTime scheduleNow()
{
    const auto &clock = clockFunction();
    return clock ? clock() : QDateTime::currentDateTime();
}

void setScheduleClock(std::function<QDateTime()> clock)
{
    clockFunction() = std::move(clock);
}
