/*
 * Defines the one instance of each settings group; batteryParam is copied whole under the separate
 * lock beside it.
 */
#include "core/settingsrecords.h"

CommConfig commConfig;
SysConfig sysConfig;
BatteryParam batteryParam;
RecordLock batteryParamLock;
int controlTime = 0;
RecordLock controlTimeLock;
EmailConfig emailConfig;
SnmpSettings snmpSettings;
SmsConfig smsConfig;

BatteryParam batteryParamSnapshot()
{
    return lockedCopy(batteryParam, batteryParamLock);
}
