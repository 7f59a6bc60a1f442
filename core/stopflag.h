#pragma once

#include <atomic>

#include <QMutex>
#include <QWaitCondition>

// A worker thread's stop request, which the thread can also sleep on: wait returns at its
// time-out, or at once when stop is asked. stop may be called from any thread, also
// before the worker starts.
class StopFlag final {
public:
    void stop();
    bool stopped() const { return m_stop.load(); }
    // Sleeps up to ms unless a stop was asked; true when a stop was asked.
    bool wait(int ms);

private:
    std::atomic<bool> m_stop{false};
    QMutex m_mutex;
    QWaitCondition m_wake;
};
