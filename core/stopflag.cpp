#include "core/stopflag.h"

#include <QMutexLocker>

void StopFlag::stop()
{
    m_stop = true;
    QMutexLocker lock(&m_mutex);
    m_wake.wakeAll();
}

bool StopFlag::wait(int ms)
{
    QMutexLocker lock(&m_mutex);
    // Tested under the mutex that stop takes to wake us: no stop is missed.
    if (!m_stop)
        m_wake.wait(&m_mutex, ms);
    return m_stop;
}
