#pragma once

#include <array>

#include <QString>

// Folder and file paths derived once at start; read without a lock afterwards.
enum AppPathSlot {
    dataRoot = 0,
    paramIniPath = 1,
    smtpDbPath = 4,
    smsDbPath = 5,
    dataFolder = 10,
    scheduleDbPath = 11,
    controlDbPath = 13,
    paramDbPath = 14,
    analogLogDir = 15,
    alarmLogDir = 16,
    appDir = 17,
    closeFileDbPath = 18,
    snmpDbPath = 19,
    AppPathCount = 20
};

extern std::array<QString, AppPathCount> appPaths;
extern const QString appVersion;

// Fills appPaths from the program folder (backslashes become "/").
void derivePaths(const QString &programDir);
