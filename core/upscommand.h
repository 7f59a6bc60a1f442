#pragma once

#include <QList>

#include "core/recordlock.h"

// One UPS control request. type: 0 battery test 10 s, 1 test until battery low,
// 2 buzzer toggle, 3 cancel test, 4 cancel shutdown, 5 timed test, 6 output off after
// the configured delay, 7 output off and restore, 8 auto start-up/shutdown setting.
struct UpsCommand {
    int type = 0;
    int minutes = 0;
    int subtype = 0;
    int loadpercent = 0;
    int delaytime = 0;
    int enable = 0;
};

struct CommandQueue {
    RecordLock lock;
    QList<UpsCommand> items;
};

// Pending commands; only the communication thread takes them out, oldest first.
extern CommandQueue UpsCommandQueue;

// Appends under the queue's write lock.
void queueUpsCommand(const UpsCommand &command);
