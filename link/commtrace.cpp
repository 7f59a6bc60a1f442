/*
 * Stores one frame with its translated direction and the current time in seconds; any table but 0
 * is usb, any direction but 0 is Receive.
 */
#include "link/commtrace.h"

#include <QCoreApplication>
#include <QDateTime>

#include "core/debugmemory.h"

void logCommTrace(int table, int direction, const QString &text)
{
    const QString name = table == 0 ? QStringLiteral("uart") : QStringLiteral("usb");
    const QString type = direction == 0 ? QCoreApplication::translate("LinkThread", "Send")
                                        : QCoreApplication::translate("LinkThread", "Receive");
    DebugMemory::insert(name, type, text, QDateTime::currentSecsSinceEpoch());
}
