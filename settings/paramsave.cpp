#include "settings/paramsave.h"

#include "battery/batterythread.h"
#include "notify/email.h"
#include "notify/sms_thread.h"

#include "core/apppaths.h"
#include "core/countdownstate.h"
#include "core/helpers.h"
#include "core/logging.h"
#include "core/parameditbuffers.h"
#include "core/paramkeys.h"
#include "core/settingsrecords.h"
#include "settings/sidetable.h"

#include <QSettings>
#include <QVariant>
#include <QWriteLocker>

#include <utility>
#include <vector>

namespace {
using Keys = std::vector<std::pair<QString, QVariant>>;

// Six significant digits: 1.8f is written as 1.8, not as its longer expansion.
QVariant g6(float value)
{
    return QString::number(double(value), 'g', 6);
}

// Writes the keys at the top level of param.ini in the given order.
bool writeKeys(const Keys &keys)
{
    QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
    for (const auto &key : keys)
        ini.setValue(key.first, key.second);
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        qCWarning(lcSettings) << appPaths[paramIniPath] << "not written, status" << ini.status();
        return false;
    }
    return true;
}

QList<QVariantList> textRows(const QStringList &values)
{
    QList<QVariantList> rows;
    for (const QString &value : values)
        rows.append(QVariantList{value});
    return rows;
}
} // namespace

bool ComParamSave()
{
    const CommConfig &copy = editBuffers.comm;
    // The GUI thread is the only writer of these two fields, so reading them unlocked is safe.
    if (copy.ComName != commConfig.ComName)
        resetAlarmState();
    if (copy.DeviceComMode != commConfig.DeviceComMode)
        resetAlarmState();
    {
        QWriteLocker lock(&commConfig.lock);
        commConfig.ComName = copy.ComName;
        commConfig.DeviceComMode = copy.DeviceComMode;
    }
    return writeKeys({{QLatin1String(ParamKey::ComName), copy.ComName},
                      {QLatin1String(ParamKey::DeviceComMode), copy.DeviceComMode}});
}

bool SysParamSave()
{
    const SysConfig &copy = editBuffers.sys;
    {
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.BatLowTime = copy.BatLowTime;
        sysConfig.DelayOFFTime = copy.DelayOFFTime;
        sysConfig.ExternalFlag = copy.ExternalFlag;
        sysConfig.ExternalParam = copy.ExternalParam;
        sysConfig.ExternalTime = copy.ExternalTime;
        sysConfig.MainFaileTime = copy.MainFaileTime;
        sysConfig.OFFOutputFlag = copy.OFFOutputFlag;
        sysConfig.PInterval = copy.PInterval;
        sysConfig.PopupAlarmFlag = copy.PopupAlarmFlag;
        sysConfig.RInterval = copy.RInterval;
        sysConfig.SaveFlag = copy.SaveFlag;
        sysConfig.ShutDownFlag = copy.ShutDownFlag;
        sysConfig.AlarmTime = copy.AlarmTime;
        sysConfig.AutoStart = copy.AutoStart;
        sysConfig.trayAuto = copy.trayAuto;
        sysConfig.SavedfileDir = copy.SavedfileDir;
        sysConfig.Language = copy.Language;
        sysConfig.LangFlag = copy.LangFlag;
    }
    qCDebug(lcSettings) << "SysParamSave:" << appPaths[paramIniPath];
    return writeKeys({
        {QLatin1String(ParamKey::BatLowTime), copy.BatLowTime},
        {QLatin1String(ParamKey::DelayOFFTime), copy.DelayOFFTime},
        {QLatin1String(ParamKey::ExternalFlag), copy.ExternalFlag},
        {QLatin1String(ParamKey::ExternalParam), copy.ExternalParam},
        {QLatin1String(ParamKey::ExternalTime), copy.ExternalTime},
        {QLatin1String(ParamKey::MainFaileTime), copy.MainFaileTime},
        {QLatin1String(ParamKey::OFFOutputFlag), copy.OFFOutputFlag},
        {QLatin1String(ParamKey::PInterval), copy.PInterval},
        {QLatin1String(ParamKey::PopupAlarmFlag), copy.PopupAlarmFlag},
        {QLatin1String(ParamKey::RInterval), copy.RInterval},
        {QLatin1String(ParamKey::SaveFlag), copy.SaveFlag},
        {QLatin1String(ParamKey::ShutDownFlag), copy.ShutDownFlag},
        {QLatin1String(ParamKey::AlarmTime), copy.AlarmTime},
        {QLatin1String(ParamKey::AutoStart), copy.AutoStart},
        {QLatin1String(ParamKey::trayAuto), copy.trayAuto},
        {QLatin1String(ParamKey::SavedfileDir), copy.SavedfileDir},
        {QLatin1String(ParamKey::Language), copy.Language},
        {QLatin1String(ParamKey::LangFlag), copy.LangFlag},
    });
}

bool SmsParamSave()
{
    const SmsConfig &copy = editBuffers.sms;
    {
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.port = copy.port;
        smsConfig.enabled = copy.enabled;
        smsConfig.eventMask = copy.eventMask;
        smsConfig.modemType = copy.modemType;
        smsConfig.testNumber = copy.testNumber;
        smsConfig.countryCode = copy.countryCode;
        smsConfig.phones.clear();
        for (const QString &phone : copy.phones)
            smsConfig.phones.append(phone);
    }
    // An SMS thread asleep while SMS was off looks again.
    sms_thread::wake();
    const bool keys = writeKeys({{QLatin1String(ParamKey::SMScomName), copy.port},
                                 {QLatin1String(ParamKey::SMSflag), copy.enabled},
                                 {QLatin1String(ParamKey::SMSlog_choose), copy.eventMask},
                                 {QLatin1String(ParamKey::smsType), copy.modemType}});
    const bool table = rewriteSideTable(appPaths[smsDbPath], QStringLiteral("sms"), QStringLiteral("smsuser"),
                                        QStringLiteral("create table smsuser(user varchar)"), textRows(copy.phones));
    return keys && table;
}

bool EmailParamSave()
{
    const EmailConfig &copy = editBuffers.email;
    {
        QWriteLocker lock(&emailConfig.lock);
        emailConfig.DataTime = copy.DataTime;
        emailConfig.ReportDay = copy.ReportDay;
        emailConfig.EventFlag = copy.EventFlag;
        emailConfig.Emailflag = copy.Emailflag;
        emailConfig.Emailauthflag = copy.Emailauthflag;
        emailConfig.Emailsecureflag = copy.Emailsecureflag;
        emailConfig.SenderUsername = copy.SenderUsername;
        emailConfig.SenderAdr = copy.SenderAdr;
        emailConfig.SenderName = copy.SenderName;
        emailConfig.ServerHostaddr = copy.ServerHostaddr;
        emailConfig.ServerHostPort = copy.ServerHostPort;
        emailConfig.SenderPassword = copy.SenderPassword;
        emailConfig.TestAddr = copy.TestAddr;
        emailConfig.recipients.clear();
        for (const QString &address : copy.recipients)
            emailConfig.recipients.append(address);
    }
    // An e-mail thread asleep while e-mail was off ticks again.
    email::wake();
    const bool keys = writeKeys({
        {QLatin1String(ParamKey::EventFlag), copy.EventFlag},
        {QLatin1String(ParamKey::Emailflag), copy.Emailflag},
        {QLatin1String(ParamKey::Emailauthflag), copy.Emailauthflag},
        {QLatin1String(ParamKey::Emailsecureflag), copy.Emailsecureflag},
        {QLatin1String(ParamKey::SenderUsername), copy.SenderUsername},
        {QLatin1String(ParamKey::SenderAdr), copy.SenderAdr},
        {QLatin1String(ParamKey::SenderName), copy.SenderName},
        {QLatin1String(ParamKey::ServerHostaddr), copy.ServerHostaddr},
        {QLatin1String(ParamKey::ServerHostPort), copy.ServerHostPort},
        {QLatin1String(ParamKey::SenderPassword), scrambleString(copy.SenderPassword, 0)},
        {QLatin1String(ParamKey::DataTime), copy.DataTime},
        {QLatin1String(ParamKey::ReportDay), copy.ReportDay},
    });
    const bool table = rewriteSideTable(appPaths[smtpDbPath], QStringLiteral("email"), QStringLiteral("emailuser"),
                                        QStringLiteral("create table emailuser(user varchar)"),
                                        textRows(copy.recipients));
    return keys && table;
}

bool BatteryParamSave()
{
    const BatteryParam &copy = editBuffers.battery;
    const float capacity = float(copy.CellCapacity);
    {
        QWriteLocker lock(&batteryParamLock);
        BatteryParam &live = batteryParam;
        live.Battflag = copy.Battflag;
        live.CellCount = copy.CellCount;
        live.CellGroup = copy.CellGroup;
        live.CellSingle = copy.CellSingle;
        live.FullVoltage = copy.FullVoltage;
        live.EodVoltage = copy.EodVoltage;
        live.HighVoltage = copy.HighVoltage;
        live.TerminateVoltage = copy.TerminateVoltage;
        live.BoostTime = copy.BoostTime;
        live.FloatTime = copy.FloatTime;
        live.ReplaceBatTime = copy.ReplaceBatTime;
        live.CellCapacity = copy.CellCapacity;
        live.UPSPower = copy.UPSPower;
        live.CellQuality = copy.CellQuality;
        live.BatCapacity = capacity;
        live.dischargetable_time = copy.dischargetable_time;
        live.dischargetable_power = copy.dischargetable_power;
        live.ParamEffectiveNum = copy.ParamEffectiveNum;
        live.ConstPowerSelectFlag = copy.ConstPowerSelectFlag;
    }
    // A battery thread asleep while estimation was off looks again.
    BatteryThread::wake();
    Keys keys = {
        {QLatin1String(ParamKey::Battflag), copy.Battflag},
        {QLatin1String(ParamKey::CellCount), copy.CellCount},
        {QLatin1String(ParamKey::CellGroup), copy.CellGroup},
        {QLatin1String(ParamKey::CellSingle), copy.CellSingle},
        {QLatin1String(ParamKey::FullVoltage), g6(copy.FullVoltage)},
        {QLatin1String(ParamKey::EodVoltage), g6(copy.EodVoltage)},
        {QLatin1String(ParamKey::HighVoltage), g6(copy.HighVoltage)},
        {QLatin1String(ParamKey::TerminateVoltage), g6(copy.TerminateVoltage)},
        {QLatin1String(ParamKey::BoostTime), QString::number(copy.BoostTime)},
        {QLatin1String(ParamKey::FloatTime), QString::number(copy.FloatTime)},
        {QLatin1String(ParamKey::ReplaceBatTime), copy.ReplaceBatTime},
        {QLatin1String(ParamKey::CellCapacity), copy.CellCapacity},
        {QLatin1String(ParamKey::UPSPower), g6(copy.UPSPower)},
        {QLatin1String(ParamKey::CellQuality), copy.CellQuality},
        {QLatin1String(ParamKey::BatCapacity), g6(capacity)},
        {QLatin1String(ParamKey::ParamEffectiveNum), copy.ParamEffectiveNum},
        {QLatin1String(ParamKey::ConstPowerSelectFlag), copy.ConstPowerSelectFlag},
    };
    for (int n = 0; n < BatteryParam::TableRows; ++n)
        keys.emplace_back(QString::fromLatin1(paramRowKey(ParamKey::TimeRow, n)), g6(copy.dischargetable_time[size_t(n)]));
    for (int n = 0; n < BatteryParam::TableRows; ++n)
        keys.emplace_back(QString::fromLatin1(paramRowKey(ParamKey::PowerRow, n)), g6(copy.dischargetable_power[size_t(n)]));
    return writeKeys(keys);
}

bool SnmpParamSave()
{
    bool ok = true;
    const bool flag = snmpSettings.snmpStartupFlagEdit;
    bool changed = false;
    {
        QWriteLocker lock(&snmpSettings.lock);
        changed = snmpSettings.snmpStartupFlag != flag;
        snmpSettings.snmpStartupFlag = flag;
    }
    if (changed)
        ok = writeKeys({{QLatin1String(ParamKey::snmpStartupFlag), flag}});
    // Only the GUI thread writes the live flag: the value just committed is the live one.
    const bool agentOn = flag;
    if (!agentOn || !snmpSettings.trapListChanged)
        return ok;
    snmpSettings.trapListChanged = false;
    const QList<SnmpTrapEntry> edited = snmpSettings.trapsEdit;
    {
        QWriteLocker lock(&snmpSettings.lock);
        snmpSettings.traps = edited;
    }
    QList<QVariantList> rows;
    for (const SnmpTrapEntry &entry : edited)
        rows.append(QVariantList{int(entry.row), entry.ip, entry.community});
    const bool table = rewriteSideTable(
        appPaths[snmpDbPath], QStringLiteral("snmp"), QStringLiteral("snmp"),
        QStringLiteral("create table snmp(row int,snmpTrapIp varchar(20),SnmpTrapCommunity varcar(20))"), rows);
    return ok && table;
}
