#include "core/wakesignal.h"

#include <QMutexLocker>

void WakeSignal::wake()
{
    QMutexLocker lock(&m_mutex);
    ++m_count;
    m_condition.wakeAll();
}

void WakeSignal::rouse()
{
    QMutexLocker lock(&m_mutex);
    m_condition.wakeAll();
}

quint64 WakeSignal::count() const
{
    QMutexLocker lock(&m_mutex);
    return m_count;
}

void WakeSignal::sleep(quint64 seen, const StopFlag &stop, QDeadlineTimer deadline)
{
    QMutexLocker lock(&m_mutex);
    // A stop sets its flag before it rouses under this mutex: none is missed.
    while (m_count == seen && !stop.stopped() && !deadline.hasExpired())
        m_condition.wait(&m_mutex, deadline);
}
