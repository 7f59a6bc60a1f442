#pragma once

// The battery settings the estimator tests start from, and setting them as the
// settings dialog does.

#include <QWriteLocker>

#include "core/settingsrecords.h"

namespace batterytest {

// Four batteries of six cells, 7 Ah, on a 1 kVA UPS; full charge and health, no
// discharge table.
inline BatteryParam batterySettings()
{
    BatteryParam p;
    p.Battflag = true;
    p.CellCount = 4;
    p.CellGroup = 1;
    p.CellSingle = 6;
    p.UPSPower = 1.0f;
    p.CellCapacity = 7;
    p.FullVoltage = 13.5f;
    p.EodVoltage = 10.5f;
    p.BoostTime = 30;
    p.FloatTime = 3;
    p.ConstPowerSelectFlag = 0;
    p.ParamEffectiveNum = 2;
    p.SaveSoc = 100;
    p.SaveSoh = 100;
    return p;
}

inline void setSettings(const BatteryParam &p)
{
    QWriteLocker lock(&batteryParamLock);
    batteryParam = p;
}

} // namespace batterytest
