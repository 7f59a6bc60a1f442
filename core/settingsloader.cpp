#include "core/settingsloader.h"

#include "core/apppaths.h"
#include "core/helpers.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QWriteLocker>

#include <functional>

namespace {
Q_LOGGING_CATEGORY(lcSettingsLoad, "ups.settings")

constexpr float kTimeDefaults[BatteryParam::TableRows] = {
    5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 300, 360, 600, 1200, 0, 0, 0, 0, 0};
constexpr float kPowerDefaults[BatteryParam::TableRows] = {
    106, 78, 61, 52, 40, 29, 23, 15, 12, 9, 7, 6, 5, 3, 2, 0, 0, 0, 0, 0};

// Reads one top-level key with its default.
class IniReader {
public:
    explicit IniReader(const QString &path) : m_ini(path, QSettings::IniFormat) {}

    int toInt(const char *key, int def) { return value(key, def).toInt(); }
    bool toBool(const char *key, bool def) { return value(key, def).toBool(); }
    float toFloat(const char *key, float def) { return value(key, def).toFloat(); }
    QString toText(const char *key, const QString &def) { return value(key, def).toString(); }
    QSettings::Status status() const { return m_ini.status(); }

private:
    QVariant value(const char *key, const QVariant &def) { return m_ini.value(QLatin1String(key), def); }
    QSettings m_ini;
};

// Runs one select on a side file and hands every row to onRow. A missing file is not
// created; a file that is locked, not a database or without the table gives no row.
// The file is opened for writing as well: a write that was cut off (a crash or a power
// cut mid-save) leaves a journal that only a writable connection rolls back, and a
// read-only one would find no rows at all.
void selectRows(const QString &path, const QString &connection, const QString &statement,
                const std::function<void(const QSqlQuery &)> &onRow)
{
    if (!QFileInfo::exists(path))
        return;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (q.exec(statement)) {
                while (q.next())
                    onRow(q);
            } else {
                qCWarning(lcSettingsLoad) << path << q.lastError().text();
            }
            q.clear();
            db.close();
        } else {
            qCWarning(lcSettingsLoad) << path << db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

QStringList readTextColumn(const QString &path, const QString &connection, const QString &statement)
{
    QStringList list;
    selectRows(path, connection, statement, [&](const QSqlQuery &q) { list.append(q.value(0).toString()); });
    return list;
}

void loadCommConfig(IniReader &ini)
{
    const QString comName = ini.toText("ComName", QStringLiteral("None"));
    const int mode = ini.toInt("DeviceComMode", 5);
    QWriteLocker lock(&commConfig.lock);
    commConfig.ComName = comName;
    commConfig.DeviceComMode = mode;
}

void loadBatteryParam(IniReader &ini)
{
    BatteryParam p;
    p.Battflag = ini.toBool("Battflag", false);
    p.CellCount = ini.toInt("CellCount", 4);
    p.CellGroup = ini.toInt("CellGroup", 1);
    p.CellSingle = ini.toInt("CellSingle", 6);
    p.UPSPower = ini.toFloat("UPSPower", 1);
    p.CellCapacity = ini.toInt("CellCapacity", 7);
    p.FullVoltage = ini.toFloat("FullVoltage", 13.5f);
    p.EodVoltage = ini.toFloat("EodVoltage", 10.5f);
    p.HighVoltage = ini.toFloat("HighVoltage", 1.8f);
    p.TerminateVoltage = ini.toFloat("TerminateVoltage", 1.75f);
    p.BoostTime = ini.toInt("BoostTime", 30);
    p.FloatTime = ini.toInt("FloatTime", 3);
    p.ReplaceBatTime = ini.toText("ReplaceBatTime", QString());
    p.ConstPowerSelectFlag = ini.toInt("ConstPowerSelectFlag", 1);
    p.ParamEffectiveNum = ini.toInt("ParamEffectiveNum", 2);
    for (int n = 0; n < BatteryParam::TableRows; ++n) {
        const QByteArray key = "Time" + QByteArray::number(n);
        p.dischargetable_time[size_t(n)] = ini.toFloat(key.constData(), kTimeDefaults[n]);
    }
    for (int n = 0; n < BatteryParam::TableRows; ++n) {
        const QByteArray key = "Power" + QByteArray::number(n);
        p.dischargetable_power[size_t(n)] = ini.toFloat(key.constData(), kPowerDefaults[n]);
    }
    p.CellQuality = ini.toInt("CellQuality", 100);
    p.BatCapacity = ini.toFloat("BatCapacity", 100);
    p.SaveSoc = ini.toInt("SaveSoc", 100);
    p.SaveSoh = ini.toInt("SaveSoh", 100);
    p.SavePt = ini.toInt("SavePt", 0);
    QWriteLocker lock(&batteryParamLock);
    batteryParam = p;
}

void loadControlTime(IniReader &ini)
{
    const int minutes = ini.toInt("controlTime", 1);
    QWriteLocker lock(&controlTimeLock);
    controlTime = minutes;
}

void loadSysConfig(IniReader &ini)
{
    SysConfig s;
    s.BatLowTime = ini.toInt("BatLowTime", 5);
    s.DelayOFFTime = ini.toInt("DelayOFFTime", 1);
    s.ExternalFlag = ini.toBool("ExternalFlag", false);
    s.ExternalParam = ini.toText("ExternalParam", QString());
    s.ExternalTime = ini.toInt("ExternalTime", 1);
    s.MainFaileTime = ini.toInt("MainFaileTime", 5);
    s.OFFOutputFlag = ini.toBool("OFFOutputFlag", false);
    s.PInterval = ini.toInt("PInterval", 10);
    s.PopupAlarmFlag = ini.toBool("PopupAlarmFlag", false);
    s.RInterval = ini.toInt("RInterval", 30);
    s.SaveFlag = ini.toBool("SaveFlag", false);
    s.ShutDownFlag = ini.toBool("ShutDownFlag", false);
    s.AlarmTime = ini.toInt("AlarmTime", 1);
    const bool snmpStartup = ini.toBool("snmpStartupFlag", false);
    // The folder always ends up with the platform's own separator.
    const QString savedDefault = appPaths[appDir] + QStringLiteral("/Corvane/Temp");
    s.SavedfileDir = ini.toText("SavedfileDir", savedDefault).replace(QLatin1Char('\\'), QLatin1Char('/'));
    s.AutoStart = ini.toBool("AutoStart", false);
    s.trayAuto = ini.toBool("trayAuto", false);
    s.Language = ini.toInt("Language", 0);
    s.LangFlag = ini.toBool("LangFlag", false);
    s.firststart = ini.toBool("firststart", true);
    {
        QWriteLocker lock(&sysConfig.lock);
        sysConfig = s;
    }
    QWriteLocker lock(&snmpSettings.lock);
    snmpSettings.snmpStartupFlag = snmpStartup;
}

void loadSmsConfig(IniReader &ini)
{
    const QString port = ini.toText("SMScomName", QStringLiteral("None"));
    const bool enabled = ini.toBool("SMSflag", false);
    const int eventMask = ini.toInt("SMSlog_choose", 0);
    const int modemType = ini.toInt("smsType", 0);
    const QStringList phones = readTextColumn(appPaths[smsDbPath], QStringLiteral("sms"),
                                              QStringLiteral("select * from smsuser"));
    QWriteLocker lock(&smsConfig.lock);
    smsConfig.port = port;
    smsConfig.enabled = enabled;
    smsConfig.eventMask = eventMask;
    smsConfig.modemType = modemType;
    smsConfig.phones = phones;
}

void loadEmailConfig(IniReader &ini)
{
    EmailConfig e;
    e.EventFlag = ini.toInt("EventFlag", 0);
    e.Emailflag = ini.toBool("Emailflag", false);
    e.Emailauthflag = ini.toBool("Emailauthflag", false);
    e.Emailsecureflag = ini.toBool("Emailsecureflag", false);
    e.SenderUsername = ini.toText("SenderUsername", QString());
    e.SenderAdr = ini.toText("SenderAdr", QString());
    e.SenderName = ini.toText("SenderName", QString());
    e.ServerHostaddr = ini.toText("ServerHostaddr", QString());
    e.ServerHostPort = ini.toInt("ServerHostPort", 25);
    e.SenderPassword = scrambleString(ini.toText("SenderPassword", QString()), 1);
    e.TestAddr = ini.toText("TestAddr", QString());
    e.DataTime = ini.toText("DataTime", QString());
    e.ReportDay = ini.toInt("ReportDay", 20);
    e.recipients = readTextColumn(appPaths[smtpDbPath], QStringLiteral("email"),
                                  QStringLiteral("select * from emailuser"));
    QWriteLocker lock(&emailConfig.lock);
    emailConfig = e;
}
}

void loadSettings()
{
    IniReader ini(appPaths[paramIniPath]);
    if (ini.status() != QSettings::NoError)
        qCWarning(lcSettingsLoad) << appPaths[paramIniPath] << "could not be read completely; missing keys take their defaults";
    loadCommConfig(ini);
    loadBatteryParam(ini);
    loadControlTime(ini);
    loadSysConfig(ini);
    loadSmsConfig(ini);
    loadEmailConfig(ini);
}

void loadStartupCommands()
{
    {
        QWriteLocker lock(&UpsCommandQueue.lock);
        UpsCommandQueue.items.clear();
    }
    selectRows(appPaths[controlDbPath], QStringLiteral("control"), QStringLiteral("select * from control"),
               [](const QSqlQuery &q) {
                   UpsCommand command;
                   command.type = q.value(0).toInt();
                   command.minutes = q.value(1).toInt();
                   // A row names no auto setting: an auto-setting row must change none
                   // (subtype 0 with enable 0 would switch auto start-up off).
                   command.subtype = -1;
                   queueUpsCommand(command);
               });
}

void loadSnmpTraps()
{
    QList<SnmpTrapEntry> traps;
    selectRows(appPaths[snmpDbPath], QStringLiteral("snmp"), QStringLiteral("select * from snmp"),
               [&](const QSqlQuery &q) {
                   SnmpTrapEntry entry;
                   entry.row = q.value(0).toString().toShort(nullptr, 10);
                   entry.ip = q.value(1).toString();
                   entry.community = q.value(2).toString();
                   traps.append(entry);
               });
    QWriteLocker lock(&snmpSettings.lock);
    snmpSettings.traps.append(traps);
}
