#include "notify/sms_thread.h"

sms_thread::sms_thread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("sms"));
}

sms_thread::~sms_thread() = default;

void sms_thread::stopThread()
{
    m_stop.stop();
}

void sms_thread::run()
{
    // The flag is not reset here: a stop asked before the loop began still counts.
    while (!m_stop.wait(PauseMs)) {
    }
}
