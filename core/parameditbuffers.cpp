#include "core/parameditbuffers.h"

#include "core/devicemode.h"

#include <QReadLocker>

ParamEditBuffers editBuffers;
int currentSettingsTab = -1;
bool settingsTabVisited[settingsTabCount] = {};
bool settingsImportedFlag = false;

void AllParamLoad()
{
    settingsImportedFlag = false;
    ComParamLoad();
    SysParamLoad();
    SmsParamLoad();
    EmailParamLoad();
    BatteryParamLoad();
    SnmpParamLoad();
}

void ComParamLoad()
{
    QReadLocker lock(&commConfig.lock);
    editBuffers.comm.ComName = commConfig.ComName;
    editBuffers.comm.DeviceComMode = commConfig.DeviceComMode;
}

void SysParamLoad()
{
    QReadLocker lock(&sysConfig.lock);
    SysConfig &copy = editBuffers.sys;
    copy.BatLowTime = sysConfig.BatLowTime;
    copy.DelayOFFTime = sysConfig.DelayOFFTime;
    copy.ExternalFlag = sysConfig.ExternalFlag;
    copy.ExternalParam = sysConfig.ExternalParam;
    copy.ExternalTime = sysConfig.ExternalTime;
    copy.MainFaileTime = sysConfig.MainFaileTime;
    copy.OFFOutputFlag = sysConfig.OFFOutputFlag;
    copy.PInterval = sysConfig.PInterval;
    copy.PopupAlarmFlag = sysConfig.PopupAlarmFlag;
    copy.RInterval = sysConfig.RInterval;
    copy.SaveFlag = sysConfig.SaveFlag;
    copy.ShutDownFlag = sysConfig.ShutDownFlag;
    copy.AlarmTime = sysConfig.AlarmTime;
    copy.AutoStart = sysConfig.AutoStart;
    copy.trayAuto = sysConfig.trayAuto;
    copy.SavedfileDir = sysConfig.SavedfileDir;
    copy.Language = sysConfig.Language;
    copy.LangFlag = sysConfig.LangFlag;
}

void SmsParamLoad()
{
    QString upsPort;
    int mode = 0;
    {
        QReadLocker lock(&commConfig.lock);
        upsPort = commConfig.ComName;
        mode = commConfig.DeviceComMode;
    }
    QReadLocker lock(&smsConfig.lock);
    SmsConfig &copy = editBuffers.sms;
    // A modem port that the UPS already uses on a COM link shows as free.
    const bool taken = upsPort == smsConfig.port && usesComPort(mode);
    copy.port = taken ? QStringLiteral("None") : smsConfig.port;
    copy.enabled = smsConfig.enabled;
    copy.modemType = smsConfig.modemType;
    copy.eventMask = smsConfig.eventMask;
    copy.testNumber = smsConfig.testNumber;
    copy.phones.clear();
    for (const QString &phone : smsConfig.phones)
        copy.phones.append(phone);
    // The country code is not loaded: the copy keeps what the SMS page last set.
}

void EmailParamLoad()
{
    QReadLocker lock(&emailConfig.lock);
    EmailConfig &copy = editBuffers.email;
    copy.Emailflag = emailConfig.Emailflag;
    copy.Emailauthflag = emailConfig.Emailauthflag;
    copy.Emailsecureflag = emailConfig.Emailsecureflag;
    copy.SenderUsername = emailConfig.SenderUsername;
    copy.SenderPassword = emailConfig.SenderPassword;
    copy.ServerHostaddr = emailConfig.ServerHostaddr;
    copy.SenderAdr = emailConfig.SenderAdr;
    copy.SenderName = emailConfig.SenderName;
    copy.ServerHostPort = emailConfig.ServerHostPort;
    copy.EventFlag = emailConfig.EventFlag;
    copy.recipients.clear();
    for (const QString &address : emailConfig.recipients)
        copy.recipients.append(address);
    copy.TestAddr = emailConfig.TestAddr;
    copy.DataTime = emailConfig.DataTime;
    copy.ReportDay = emailConfig.ReportDay;
}

void BatteryParamLoad()
{
    QReadLocker lock(&batteryParamLock);
    BatteryParam &copy = editBuffers.battery;
    const BatteryParam &live = batteryParam;
    copy.Battflag = live.Battflag;
    copy.CellCount = live.CellCount;
    copy.CellGroup = live.CellGroup;
    copy.CellSingle = live.CellSingle;
    copy.FullVoltage = live.FullVoltage;
    copy.EodVoltage = live.EodVoltage;
    copy.HighVoltage = live.HighVoltage;
    copy.TerminateVoltage = live.TerminateVoltage;
    copy.BoostTime = live.BoostTime;
    copy.FloatTime = live.FloatTime;
    copy.ReplaceBatTime = live.ReplaceBatTime;
    copy.CellCapacity = live.CellCapacity;
    copy.UPSPower = live.UPSPower;
    copy.CellQuality = live.CellQuality;
    copy.BatCapacity = float(live.CellCapacity);
    copy.dischargetable_time = live.dischargetable_time;
    copy.dischargetable_power = live.dischargetable_power;
    copy.ParamEffectiveNum = live.ParamEffectiveNum;
    copy.ConstPowerSelectFlag = live.ConstPowerSelectFlag;
}

void SnmpParamLoad()
{
    QReadLocker lock(&snmpSettings.lock);
    snmpSettings.snmpStartupFlagEdit = snmpSettings.snmpStartupFlag;
    snmpSettings.trapsEdit = snmpSettings.traps;
}
