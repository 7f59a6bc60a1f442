#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include "core/stopflag.h"

// What a worker asleep while its feature is off waits on: wake() counts and rouses it,
// rouse() only rouses it (after its stop flag was set). Any thread may call either.
class WakeSignal final {
public:
    void wake();
    void rouse();
    quint64 count() const;
    // Blocks until a wake() after the count seen, until stop is set, or until deadline.
    void sleep(quint64 seen, const StopFlag &stop,
               QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

private:
    mutable QMutex m_mutex;
    QWaitCondition m_condition;
    quint64 m_count = 0;   // guarded by m_mutex
};
