#include "link/batt_thread.h"

batt_thread::batt_thread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("battery"));
}

batt_thread::~batt_thread() = default;

void batt_thread::stop()
{
    m_stop = true;
}

void batt_thread::run()
{
    // The flag is not reset here: a stop asked before the loop began still counts.
    while (!m_stop)
        msleep(20);
}
