#include "recording/logfiles.h"

#include <QDir>
#include <QLocale>
#include <QReadLocker>

#include "core/apppaths.h"
#include "core/devicemode.h"
#include "core/logkind.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"

const QString logTypeVarchar = QStringLiteral("varchar");
const QString logTypeInteger = QStringLiteral("INTEGER");

namespace {
const QString timeColumn = QStringLiteral("Time");

const QStringList sphAnalogColumns = {
    timeColumn,
    QStringLiteral("InputVolt"), QStringLiteral("InputUnnormalVolt"),
    QStringLiteral("OutputVolt"), QStringLiteral("Load"), QStringLiteral("InputFreq"),
    QStringLiteral("BatteryVolt"), QStringLiteral("Temperature"),
    QStringLiteral("BatteryCapacity"), QStringLiteral("BatteryRemainingtime")};

const QStringList tphAnalogColumns = {
    timeColumn,
    QStringLiteral("InputVoltR"), QStringLiteral("InputVoltS"), QStringLiteral("InputVoltT"),
    QStringLiteral("BypassVoltR"), QStringLiteral("BypassVoltS"), QStringLiteral("BypassVoltT"),
    QStringLiteral("OutputVoltR"), QStringLiteral("OutputVoltS"), QStringLiteral("OutputVoltT"),
    QStringLiteral("LoadR"), QStringLiteral("LoadS"), QStringLiteral("LoadT"),
    QStringLiteral("BatteryVolt"), QStringLiteral("BatteryCapacity"),
    QStringLiteral("BatRemainTime"), QStringLiteral("BatDisChargeCur"),
    QStringLiteral("Temperature"), QStringLiteral("InputFreq"), QStringLiteral("BypassFreq"),
    QStringLiteral("OutputFreq")};

const QStringList alarmColumns = {timeColumn, QStringLiteral("AlarmString")};

int deviceComMode()
{
    QReadLocker lock(&commConfig.lock);
    return commConfig.DeviceComMode;
}

// "name type" for each column; the alarm code is the one INTEGER column.
QString columnDefinitions(const QStringList &columns, bool lastIsInteger)
{
    QStringList defs;
    for (int i = 0; i < columns.size(); ++i) {
        const bool integer = lastIsInteger && i == columns.size() - 1;
        defs << columns.at(i) + QLatin1Char(' ') + (integer ? logTypeInteger : logTypeVarchar);
    }
    return defs.join(QLatin1Char(','));
}
} // namespace

QStringList logColumnNames(int kind)
{
    switch (kind) {
    case LogSphAnalog: return sphAnalogColumns;
    case LogTphAnalog: return tphAnalogColumns;
    case LogSphAlarm:
    case LogTphAlarm: return alarmColumns;
    default: return {};
    }
}

void ensureLogDirs()
{
    QDir().mkpath(appPaths[analogLogDir]);
    QDir().mkpath(appPaths[alarmLogDir]);
}

int analogLogKindFor(int mode)
{
    switch (phaseFamilyOf(mode)) {
    case PhaseFamily::Single: return LogSphAnalog;
    case PhaseFamily::Three: return LogTphAnalog;
    case PhaseFamily::None: break;
    }
    return LogNone;
}

int alarmLogKindFor(int mode)
{
    switch (phaseFamilyOf(mode)) {
    case PhaseFamily::Single: return LogSphAlarm;
    case PhaseFamily::Three: return LogTphAlarm;
    case PhaseFamily::None: break;
    }
    return LogNone;
}

int analogLogKind()
{
    return analogLogKindFor(deviceComMode());
}

int alarmLogKind()
{
    return alarmLogKindFor(deviceComMode());
}

bool isLogKindOnline(int kind)
{
    if (kind == LogSphAnalog || kind == LogSphAlarm) {
        const SphUpsData live = sphUpsData.snapshot();
        return live.commState == CommOk && live.readingsCurrent;
    }
    if (kind == LogTphAnalog || kind == LogTphAlarm) {
        const TphUpsData live = tphUpsData.snapshot();
        return live.commState == CommOk && live.readingsCurrent;
    }
    return false;
}

void buildLogDbPath(int kind, QString &path, const QDate &date)
{
    const QLocale c = QLocale::c();
    switch (kind) {
    case LogSphAnalog:
        path = QStringLiteral("%1/SphUPSAnalog%2.db")
                   .arg(appPaths[analogLogDir], c.toString(date, QStringLiteral("yyyyMMdd")));
        break;
    case LogTphAnalog:
        path = QStringLiteral("%1/TphUPSAnalog%2.db")
                   .arg(appPaths[analogLogDir], c.toString(date, QStringLiteral("yyyyMMdd")));
        break;
    case LogSphAlarm:
    case LogTphAlarm:
        path = QStringLiteral("%1/SphUPSAlarm%2.db")
                   .arg(appPaths[alarmLogDir], c.toString(date, QStringLiteral("yyyyMM")));
        break;
    default:
        break;
    }
}

QString buildCreateTableSql(int kind)
{
    const QStringList columns = logColumnNames(kind);
    if (columns.isEmpty())
        return QString();
    const bool alarm = kind == LogSphAlarm || kind == LogTphAlarm;
    return QStringLiteral("create table data(%1)").arg(columnDefinitions(columns, alarm));
}
