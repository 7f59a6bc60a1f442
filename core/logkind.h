#pragma once

#include <QString>

// Log kinds of the recording thread and their connection names.
enum LogKind {
    LogNone = 0,
    LogSphAnalog = 1,
    LogSphAlarm = 2,
    LogTphAnalog = 3,
    LogTphAlarm = 4,
    LogSchedule = 5
};
QString logKindName(int kind);
