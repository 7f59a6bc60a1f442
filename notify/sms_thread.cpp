#include "notify/sms_thread.h"

#include <QMutexLocker>

sms_thread::sms_thread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("sms"));
}

sms_thread::~sms_thread() = default;

void sms_thread::stopThread()
{
    m_stop = true;
    QMutexLocker lock(&m_mutex);
    m_wake.wakeAll();
}

void sms_thread::run()
{
    // The flag is not reset here: a stop asked before the loop began still counts. It
    // is tested under the mutex that stopThread takes to wake us, so none is missed.
    QMutexLocker lock(&m_mutex);
    while (!m_stop)
        m_wake.wait(&m_mutex, PauseMs);
}
