// UPS control commands of the communication thread.

#include "link/serial.h"

// Not written yet: the command stays queued, and while one is queued the tick polls
// nothing.
bool serial::executeQueuedCommand(int)
{
    return true;
}
