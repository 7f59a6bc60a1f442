#include "core/parameditbuffers.h"

#include <QReadLocker>

#include "core/devicemode.h"
#include "core/settingsfields.h"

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
    copyFields(commConfigFields, ParamPass::EditLoad, commConfig.snapshot(), editBuffers.comm);
}

void SysParamLoad()
{
    copyFields(sysConfigFields, ParamPass::EditLoad, sysConfig.snapshot(), editBuffers.sys);
}

void SmsParamLoad()
{
    const CommConfig comm = commConfig.snapshot();
    const SmsConfig live = smsConfig.snapshot();
    SmsConfig &copy = editBuffers.sms;
    copyFields(smsConfigFields, ParamPass::EditLoad, live, copy);
    // A modem port that the UPS already uses on a COM link shows as free.
    const bool taken = comm.ComName == live.port && usesComPort(comm.DeviceComMode);
    copy.port = taken ? QStringLiteral("None") : live.port;
    copy.testNumber = live.testNumber;
    copy.phones.clear();
    for (const QString &phone : live.phones)
        copy.phones.append(phone);
    // The country code is not loaded: the copy keeps what the SMS page last set.
}

void EmailParamLoad()
{
    const EmailConfig live = emailConfig.snapshot();
    EmailConfig &copy = editBuffers.email;
    copyFields(emailConfigFields, ParamPass::EditLoad, live, copy);
    copy.recipients.clear();
    for (const QString &address : live.recipients)
        copy.recipients.append(address);
}

void BatteryParamLoad()
{
    const BatteryParam live = batteryParamSnapshot();
    BatteryParam &copy = editBuffers.battery;
    copyFields(batteryParamFields, ParamPass::EditLoad, live, copy);
    // Follows the cell capacity, not the live value.
    copy.BatCapacity = float(live.CellCapacity);
}

void SnmpParamLoad()
{
    QReadLocker lock(&snmpSettings.lock);
    snmpSettings.snmpStartupFlagEdit = snmpSettings.snmpStartupFlag;
    snmpSettings.trapsEdit = snmpSettings.traps;
}
