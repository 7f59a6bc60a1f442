/*
 * Builds the path table from one program folder. The database files and param.ini go into
 * Corvane/db below it, while the two log folders sit beside Corvane.
 */
#include "core/apppaths.h"

std::array<QString, AppPathCount> appPaths;
const QString appVersion = QStringLiteral("V2.0(20181030)");

void derivePaths(const QString &programDir)
{
    QString dir = programDir;
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Slot numbers have gaps, such as 2, 3 and 6 to 9; those entries stay empty strings.
    appPaths.fill(QString());
    appPaths[appDir] = dir;
    appPaths[dataRoot] = dir + QStringLiteral("/Corvane");
    appPaths[analogLogDir] = dir + QStringLiteral("/analogLogdb");
    appPaths[alarmLogDir] = dir + QStringLiteral("/alarmLogdb");
    // With D:\Mon as program folder this is D:/Mon/Corvane/db, so the settings file becomes
    // D:/Mon/Corvane/db/param.ini.
    const QString folder = appPaths[dataRoot] + QStringLiteral("/db");
    appPaths[dataFolder] = folder;
    appPaths[paramIniPath] = folder + QStringLiteral("/param.ini");
    appPaths[scheduleDbPath] = folder + QStringLiteral("/schedule.db");
    appPaths[controlDbPath] = folder + QStringLiteral("/control.db");
    appPaths[smsDbPath] = folder + QStringLiteral("/sms.db");
    appPaths[smtpDbPath] = folder + QStringLiteral("/smtp.db");
    appPaths[paramDbPath] = folder + QStringLiteral("/param.db");
    appPaths[closeFileDbPath] = folder + QStringLiteral("/close_file.db");
    appPaths[snmpDbPath] = folder + QStringLiteral("/snmp.db");
}
