/*
 * Takes monotonic time, sleeping and local time from Qt, with elapsed time counted from the
 * clock's construction and one instance shared by all callers of systemShutdownClock, built on its
 * first call.
 */
#include "power/shutdownclock.h"

#include <QDeadlineTimer>
#include <QThread>

SystemShutdownClock::SystemShutdownClock()
    : m_start(QDeadlineTimer::current().deadline())
{
}

qint64 SystemShutdownClock::elapsedMs()
{
    return QDeadlineTimer::current().deadline() - m_start;
}

void SystemShutdownClock::sleepMs(qint64 ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

QDateTime SystemShutdownClock::localNow()
{
    return QDateTime::currentDateTime();
}

ShutdownClock &systemShutdownClock()
{
    static ShutdownClock *clock = new SystemShutdownClock;
    return *clock;
}
