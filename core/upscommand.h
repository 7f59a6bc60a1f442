#pragma once

#include <QList>

#include "core/recordlock.h"

// What a UpsCommand asks of the UPS. The numbers are what the queue, control.db and the
// schedule state (NextTType) hold: the type travels as an int and is named only here.
enum class UpsCommandType : int {
    Test10s = 0,          // battery test of 10 s
    TestUntilLow = 1,     // test until the battery is low
    BuzzerToggle = 2,
    CancelTest = 3,
    CancelShutdown = 4,
    TimedTest = 5,        // test of minutes
    OutputOff = 6,        // output off after the configured delay
    OutputOffRestore = 7, // output off, back on after minutes
    OutletSetting = 8     // one auto start-up/shutdown setting, by subtype
};

// The range a stored type must fall in (control.db rows); a new type goes last.
constexpr int firstUpsCommandType = int(UpsCommandType::Test10s);
constexpr int lastUpsCommandType = int(UpsCommandType::OutletSetting);

// The commands that turn the UPS output off, and with it the machine.
constexpr bool isOutputOffCommand(int type)
{
    return type == int(UpsCommandType::OutputOff) || type == int(UpsCommandType::OutputOffRestore);
}

// The setting a type OutletSetting command changes, and which field carries its value.
enum class OutletSubtype : int {
    StartupSwitch = 0,  // enable
    StartupLoad = 1,    // loadpercent
    StartupDelay = 2,   // delaytime
    ShutdownSwitch = 3, // enable
    ShutdownLoad = 4,   // loadpercent
    ShutdownDelay = 5   // delaytime
};

// One UPS control request; type is a UpsCommandType.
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
