#include "notify/sms_thread.h"

sms_thread::sms_thread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("sms"));
}

sms_thread::~sms_thread() = default;

void sms_thread::stopThread()
{
    m_stop = true;
}

void sms_thread::run()
{
    // The flag is not reset here: a stop asked before the loop began still counts.
    while (!m_stop) {
        for (int i = 0; i < 1000 && !m_stop; i += 10)
            msleep(10);
    }
}
