#include "link/data_thread.h"

#include <QTimer>

data_thread::data_thread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("recording"));
}

data_thread::~data_thread() = default;

void data_thread::run()
{
    QTimer timer;
    connect(&timer, SIGNAL(timeout()), this, SLOT(threadTimer()), Qt::DirectConnection);
    timer.start(1000);
    exec();
}

void data_thread::threadTimer()
{
    checkSchedule();
}

void data_thread::checkSchedule()
{
}
