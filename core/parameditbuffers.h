#pragma once

#include "core/settingsrecords.h"

// The settings pages' edit copies: one per settings group, filled from the live groups
// when the settings dialog opens, edited only by the pages (and the setup wizard), and
// committed to the live groups on OK. GUI thread only; the functions here never take a
// copy's lock. The SNMP copies stand beside the live list in snmpSettings.
struct ParamEditBuffers {
    CommConfig comm;
    SysConfig sys;
    SmsConfig sms;
    EmailConfig email;
    BatteryParam battery;
};

extern ParamEditBuffers editBuffers;

// The settings dialog's bookkeeping; kept for the whole run.
constexpr int settingsTabCount = 5;
extern int currentSettingsTab;                       // -1 while the tab widget is empty
extern bool settingsTabVisited[settingsTabCount];    // never cleared while the program runs
extern bool settingsImportedFlag;                    // set by an import or restore

// Live group -> edit copy, each from a snapshot of the live group.
void AllParamLoad(); // clears settingsImportedFlag, then the six below in this order
void ComParamLoad();
void SysParamLoad();
void SmsParamLoad();
void EmailParamLoad();
void BatteryParamLoad();
void SnmpParamLoad();
