/*
 * Holds the command queue and appends at its tail, so the oldest stays first.
 */
#include "core/upscommand.h"

#include <QWriteLocker>

CommandQueue UpsCommandQueue;

void queueUpsCommand(const UpsCommand &command)
{
    QWriteLocker lock(&UpsCommandQueue.lock);
    UpsCommandQueue.items.append(command);
}
