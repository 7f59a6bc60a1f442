#include "core/parameditbuffers.h"

#include "core/devicemode.h"
#include "core/settingsfields.h"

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
    copyFields(commConfigFields, ParamPass::EditLoad, commConfig, editBuffers.comm);
}

void SysParamLoad()
{
    QReadLocker lock(&sysConfig.lock);
    copyFields(sysConfigFields, ParamPass::EditLoad, sysConfig, editBuffers.sys);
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
    copyFields(smsConfigFields, ParamPass::EditLoad, smsConfig, copy);
    // A modem port that the UPS already uses on a COM link shows as free.
    const bool taken = upsPort == smsConfig.port && usesComPort(mode);
    copy.port = taken ? QStringLiteral("None") : smsConfig.port;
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
    copyFields(emailConfigFields, ParamPass::EditLoad, emailConfig, copy);
    copy.recipients.clear();
    for (const QString &address : emailConfig.recipients)
        copy.recipients.append(address);
}

void BatteryParamLoad()
{
    QReadLocker lock(&batteryParamLock);
    BatteryParam &copy = editBuffers.battery;
    copyFields(batteryParamFields, ParamPass::EditLoad, batteryParam, copy);
    // Follows the cell capacity, not the live value.
    copy.BatCapacity = float(batteryParam.CellCapacity);
}

void SnmpParamLoad()
{
    QReadLocker lock(&snmpSettings.lock);
    snmpSettings.snmpStartupFlagEdit = snmpSettings.snmpStartupFlag;
    snmpSettings.trapsEdit = snmpSettings.traps;
}
