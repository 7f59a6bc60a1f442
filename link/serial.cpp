/*
 * Runs a one-second timer in the worker's event loop; the direct connection keeps each tick in
 * that thread.
 */
#include "link/serial.h"

#include <QTimer>

serial::serial(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("link"));
}

serial::~serial() = default;

void serial::run()
{
    QTimer timer;
    connect(&timer, SIGNAL(timeout()), this, SLOT(threadTimer()), Qt::DirectConnection);
    timer.start(1000);
    exec();
}

void serial::threadTimer()
{
}
