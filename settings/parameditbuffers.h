#pragma once

#include "core/settingsrecords.h"

#include <QList>

// The settings dialogs' edit copies, committed to the live groups on OK.
struct ParamEditBuffers {
    CommConfig comm;
    SysConfig sys;
    BatteryParam battery;
    EmailConfig email;
    QList<SnmpTrapEntry> trapsEdit;
    bool snmpStartupFlagEdit = false;
};
