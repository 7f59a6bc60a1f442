/*
 * Estimates charge, health and remaining minutes of a battery from its voltage, load and discharge
 * state. Each tick samples the inputs, rebuilds the power table when needed and advances the
 * charge state. The slower periodic call runs the calculation chain: power per cell, table time,
 * charge, health, remaining time. The two paths share the set bag, the run bag and the flags, so
 * initialisation must come first and ticks must precede the calculations that read their samples.
 */
#include "battery/battestimator.h"

#include <algorithm>

namespace {

constexpr quint32 kTickMs = 20;
constexpr quint32 kPeriodicMs = 100;
constexpr quint32 kCalcPeriodMs = 2000;
// The seconds that each calculation adds to the discharge and health timers.
constexpr quint32 kCalcPeriodSeconds = 2;
constexpr int kFixedShift = 12;
// 4095 x 3584 (10.5 V in Q12) plus a margin: the table factor that leaves the
// tabulated powers as they are at 10.5 V per battery.
constexpr quint32 kEodFactorBase = 14680050;

// Constant-power tables to 10.5 V per battery: watts per cell on one minutes column.
constexpr std::array<quint16, BattEstimator::kBuiltinRows> constantPowerMinutes = {
    5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 300, 360, 600, 1200};
constexpr int kBuiltinTableCount = 5;
constexpr std::array<int, kBuiltinTableCount> constantPowerCapacity = {17, 24, 38, 65, 100};
// Powers fall along a row while the minutes rise; battLookupTime relies on this order.
constexpr quint16 constantPowerTables[kBuiltinTableCount][BattEstimator::kBuiltinRows] = {
    {106, 78, 61, 52, 40, 29, 23, 15, 12, 9, 7, 6, 5, 3, 2},
    {130, 109, 79, 68, 51, 38, 29, 19, 16, 12, 10, 8, 7, 4, 2},
    {188, 159, 125, 110, 80, 58, 44, 31, 28, 20, 16, 12, 11, 7, 4},
    {259, 214, 170, 148, 118, 85, 79, 50, 45, 32, 26, 21, 19, 12, 6},
    {359, 311, 266, 232, 184, 134, 105, 77, 64, 44, 34, 27, 23, 15, 8},
};

// The nearer of the two rows around the capacity, the larger on a tie.
int builtinTableIndex(int capacity)
{
    if (capacity <= constantPowerCapacity.front())
        return 0;
    for (int i = 1; i < kBuiltinTableCount; ++i) {
        const int lo = constantPowerCapacity[size_t(i - 1)];
        const int hi = constantPowerCapacity[size_t(i)];
        // Between 24 and 38, a capacity of 30 is 6 and 8 away and takes 24; 31 is 7 away from both
        // and takes 38.
        if (capacity <= hi)
            return (capacity - lo < hi - capacity) ? i - 1 : i;
    }
    return kBuiltinTableCount - 1;
}

// Seconds spent in a charge state, about one per 50.4 ticks.
quint32 stateSeconds(quint32 ticks)
{
    // 65/65536 stands in for 1/1000: 50 ticks give 0 and 51 give 1. The 64-bit product keeps long
    // charges from wrapping.
    return quint32((quint64(ticks) * kTickMs * 65) >> 16);
}

} // namespace

int BattEstimator::builtinTableCapacity(int capacity)
{
    return constantPowerCapacity[size_t(builtinTableIndex(capacity))];
}

void BattEstimator::battEstimatorInit(const BattEstimatorInputs &in)
{
    *this = BattEstimator();
    // The settings go first, because battInitRunBag computes the cell count and the rated power
    // from them.
    battLoadSetBag(in);
    battInitRunBag(in);
}

void BattEstimator::battLoadSetBag(const BattEstimatorInputs &in)
{
    unFlagBatManageLocal = BattLocalFlags{};
    m_setBag.VA = in.va;
    m_setBag.groups = in.groups;
    m_setBag.batteries = in.batteries;
    m_setBag.cellsPerBattery = 6;
    m_setBag.uiVoltEOD_Q = in.uiVoltEOD_Q;
    m_setBag.uiVoltCharge_Q = in.uiVoltCharge_Q;
    m_setBag.boostTime = in.boostTime;
    m_setBag.floatTime = in.floatTime;
    // The load percentage that counts as full rated power; battCalcPower divides by it.
    m_setBag.loadReference = 90;
}

void BattEstimator::battInitRunBag(const BattEstimatorInputs &in)
{
    // Saved values above 99 are taken as 100, so a stored number out of range cannot exceed full.
    m_runBag.uiSOC = in.saveSoc > 99 ? 100 : in.saveSoc;
    m_runBag.uiSOH = in.saveSoh > 99 ? 100 : in.saveSoh;
    m_savedCounter = in.savePt;

    // The product as 16 bits; no cells leave no rated power per cell.
    const quint16 cells = quint16(quint32(m_setBag.batteries) * m_setBag.groups * m_setBag.cellsPerBattery);
    // With 3000 VA and 16 batteries in one group there are 96 cells, each rated at 31 after
    // truncation.
    m_runBag.strCellPower.ulRatePower = cells ? m_setBag.VA / cells : 0;
}

void BattEstimator::battEstimatorTick(const BattEstimatorInputs &in)
{
    battSampleInputs(in);
    battChargeStateStep();
}

void BattEstimator::battSampleInputs(const BattEstimatorInputs &in)
{
    BattManageFlags &flags = m_runBag.unFlagManage;
    m_runBag.uiVoltRms_Q = in.uiVoltRms_Q;
    m_setBag.uiVoltEOD_Q = in.uiVoltEOD_Q;

    flags.bMainState = in.discharging ? MainDischarge : MainCharge;
    // Copied before battChargeStateStep runs, so the flags show the state that the previous tick
    // left.
    flags.bChargeState = unFlagBatManageLocal.localChargeState;
    // Not copied during discharge: the flag from the last charge must survive until battCalcSoh
    // uses it to start a measurement.
    if (flags.bMainState == MainCharge)
        flags.bChargeFull = unFlagBatManageLocal.localChargeFull;

    m_setBag.capacity = in.capacity;
    m_runBag.load = in.loadPercent;

    // A row count outside the table would read past it.
    m_userTable = in.constPowerSelectFlag != 0;
    uiWtNumber = m_userTable ? std::clamp<quint16>(in.paramEffectiveNum, 1, kTableRows) : kBuiltinRows;

    if (in.eod) {
        flags.bEOD = 1;
        eodClearTicks = 0;
    } else {
        ++eodClearTicks;
        // The flag clears on the 201st tick in a row without an indication, a little over 4 s.
        // That is longer than the calculation period, so a short indication still reaches a
        // calculation.
        if (eodClearTicks * kTickMs > kCalcPeriodMs + 2000) {
            flags.bEOD = 0;
            eodClearTicks = 0;
        }
    }

    // Comes last because it needs the capacity, cut-off voltage, table choice and row count set
    // above.
    battBuildTable(in);
}

void BattEstimator::battBuildTable(const BattEstimatorInputs &in)
{
    // Ticks come every 20 ms, so the table is built again only when one of the values it was built
    // from differs.
    bool rebuild = m_setBag.capacity != m_builtCapacity || m_setBag.uiVoltEOD_Q != m_builtVoltEOD_Q;
    // A new table choice or row count must not wait for a restart either.
    if (m_tableBuilt && (uiWtNumber != m_builtRows || m_userTable != m_builtUserTable))
        rebuild = true;
    if (!rebuild)
        return;

    m_tableBuilt = true;
    m_builtCapacity = m_setBag.capacity;
    m_builtVoltEOD_Q = m_setBag.uiVoltEOD_Q;
    m_builtRows = uiWtNumber;
    m_builtUserTable = m_userTable;

    // A lower cut-off voltage raises the powers. At 9.6 V (3276) the factor is 4481, so 359
    // becomes 393; at 10.5 V it is 4095 and rounding leaves 359. A cut-off of 0 gives a factor of
    // 0 and a table of zeros.
    const quint32 factor = m_setBag.uiVoltEOD_Q ? kEodFactorBase / m_setBag.uiVoltEOD_Q : 0;
    const quint32 half = 1u << (kFixedShift - 1);
    BattWtTable &table = m_setBag.strWT_Table;
    if (m_userTable) {
        for (size_t i = 0; i < uiWtNumber; ++i) {
            table.minutes[i] = in.tableMinutes[i];
            table.uiPowerByWatt[i] = quint16((quint32(in.tablePower[i]) * factor + half) >> kFixedShift);
        }
    } else {
        const quint16 *row = constantPowerTables[builtinTableIndex(m_setBag.capacity)];
        const size_t n = std::min<size_t>(uiWtNumber, kBuiltinRows);
        for (size_t i = 0; i < n; ++i) {
            table.minutes[i] = constantPowerMinutes[i];
            table.uiPowerByWatt[i] = quint16((quint32(row[i]) * factor + half) >> kFixedShift);
        }
    }
}

// Moves through the charge states: 0 while discharging, 1 until the charge voltage is reached, 2
// for the boost time, 3 for the float time, after which the battery counts as full. Discharging
// leads back to 0 from any state. The checks are separate ifs in rising order, so one tick may
// pass through several states, such as 0 to 2 when the voltage is already high.
void BattEstimator::battChargeStateStep()
{
    BattLocalFlags &local = unFlagBatManageLocal;
    quint32 seconds = 0;
    // The state at the start of the tick. The timers count for this one, even if the checks below
    // move on.
    const unsigned counted = local.localChargeState;
    if (counted == 2) {
        ++boostTicks;
        floatTicks = 0;
        seconds = stateSeconds(boostTicks);
    } else if (counted == 3) {
        ++floatTicks;
        boostTicks = 0;
        seconds = stateSeconds(floatTicks);
    } else {
        boostTicks = 0;
        floatTicks = 0;
    }
    // A state entered on this tick is judged with 0 seconds.
    auto secondsIn = [&](unsigned state) { return counted == state ? seconds : 0u; };
    const bool discharging = m_runBag.unFlagManage.bMainState == MainDischarge;

    if (local.localChargeState == 0 && !discharging) {
        local.localChargeState = 1;
        local.localChargeFull = 0;
    }
    if (local.localChargeState == 1) {
        if (discharging)
            local.localChargeState = 0;
        else if (m_runBag.uiVoltRms_Q >= m_setBag.uiVoltCharge_Q)
            local.localChargeState = 2;
    }
    if (local.localChargeState == 2) {
        // The setting is in minutes and the comparison is strict: a boost time of 10 is over once
        // 601 seconds are counted.
        if (discharging)
            local.localChargeState = 0;
        else if (secondsIn(2) > quint32(m_setBag.boostTime) * 60)
            local.localChargeState = 3;
    }
    if (local.localChargeState == 3) {
        // The full mark stays set after this, until a new charge clears it on leaving state 0.
        if (discharging)
            local.localChargeState = 0;
        else if (secondsIn(3) > quint32(m_setBag.floatTime) * 60 && !local.localChargeFull)
            local.localChargeFull = 1;
    }
}

void BattEstimator::battEstimatorPeriodic()
{
    ++calcDivider;
    // The comparison is strict, so every 21st call calculates: 21 x 100 exceeds 2000.
    if (calcDivider * kPeriodicMs > kCalcPeriodMs) {
        calcDivider = 0;
        battEstimatorCalc();
    }
}

// The order matters: the table time needs the power, the charge needs the table time and the
// no-load flag, and the remaining time uses the health and charge just updated.
void BattEstimator::battEstimatorCalc()
{
    battCalcPower();
    battLookupTime();
    battUpdateSoc();
    battCalcSoh();
    battCalcRemainTime();
}

void BattEstimator::battCalcPower()
{
    BattCellPower &cell = m_runBag.strCellPower;
    // A load of 45 against the reference of 90 gives 2048, one half; with a rated power of 31 the
    // real power is then 15.
    cell.uiRealPower_Q = quint16((quint32(m_runBag.load) << kFixedShift) / m_setBag.loadReference);
    cell.uiRealPower = quint16((quint32(cell.uiRealPower_Q) * cell.ulRatePower) >> kFixedShift);
}

void BattEstimator::battLookupTime()
{
    const size_t n = uiWtNumber;
    if (n < 1)
        return;
    const auto &W = m_setBag.strWT_Table.uiPowerByWatt;
    const auto &M = m_setBag.strWT_Table.minutes;
    const quint16 P = m_runBag.strCellPower.uiRealPower;
    BattManageFlags &flags = m_runBag.unFlagManage;

    // More than the table's largest power gets its shortest time.
    if (P > W[0]) {
        m_runBag.tableTime = M[0];
        flags.bSystemNoLoad = 0;
        return;
    }
    // Less than the smallest power gets the longest time and counts as no load, which pauses the
    // discharge count and prevents a health measurement.
    if (P < W[n - 1]) {
        m_runBag.tableTime = M[n - 1];
        flags.bSystemNoLoad = 1;
        return;
    }
    flags.bSystemNoLoad = 0;
    for (size_t k = 1; k < n; ++k) {
        if (P > W[k]) {
            // W[k-1] >= P > W[k]: the span is positive.
            const qint64 span = qint64(W[k - 1]) - W[k];
            // Linear between two rows: 250 between 266 (15 minutes) and 232 (20 minutes) gives (15
            // x 18 + 20 x 16) / 34, which is 17.
            const qint64 t = (qint64(M[k - 1]) * (P - W[k]) + qint64(M[k]) * (W[k - 1] - P)) / span;
            m_runBag.tableTime = quint16(t);
            return;
        }
    }
}

void BattEstimator::battUpdateSoc()
{
    if (m_runBag.unFlagManage.bMainState == MainCharge)
        battSocCharge();
    else
        battSocDischarge();
}

void BattEstimator::battSocDischarge()
{
    BattManageFlags &flags = m_runBag.unFlagManage;
    unFlagBatManageLocal.bStateFromDischargeToCharge = 0;
    // The first calculation of a discharge fixes the starting charge and the table time. Later
    // ones work from these, so rounding does not add up and a changed load does not alter the
    // rate.
    if (!unFlagBatManageLocal.bStateFromChargeToDischarge) {
        unFlagBatManageLocal.bStateFromChargeToDischarge = 1;
        ulConstPowerTimeCnt = 0;
        dischargeStartSoc = m_runBag.uiSOC;
        m_runBag.uiWT_ConstTimer = m_runBag.tableTime;
    }

    if (!flags.bSystemNoLoad) {
        ++ulConstPowerTimeCnt;
        // The expected run time in seconds, scaled by health in percent. With 60 minutes and
        // health 100 it is 360000; 900 calculations, 1800 s, then use 50 percent.
        const quint32 divisor = quint32(m_runBag.uiWT_ConstTimer) * m_runBag.uiSOH * 60;
        // In 64 bits: the 32-bit product would wrap after about five days on battery.
        const quint64 used = divisor ? (quint64(ulConstPowerTimeCnt) * kCalcPeriodSeconds * 10000) / divisor : 0;
        // The subtraction is capped at the starting charge, since the unsigned result would wrap
        // below 0.
        m_runBag.uiSOC = quint16(dischargeStartSoc - std::min<quint64>(used, dischargeStartSoc));
    }

    m_runBag.energyCounter = m_savedCounter;

    if (flags.bEOD)
        m_runBag.uiSOC = 0;
    // The flag stays set from the last charge until battCalcSoh starts a measurement, so the
    // charge is held at 100 up to then.
    if (flags.bChargeFull)
        m_runBag.uiSOC = 100;
}

void BattEstimator::battSocCharge()
{
    quint16 &soc = m_runBag.uiSOC;
    unFlagBatManageLocal.bStateFromChargeToDischarge = 0;
    // Voltage and charge at the start of charging are the base point for the rise in state 1.
    if (!unFlagBatManageLocal.bStateFromDischargeToCharge) {
        unFlagBatManageLocal.bStateFromDischargeToCharge = 1;
        chargeStartVolt = m_runBag.uiVoltRms_Q;
        chargeStartSoc = soc;
    }

    switch (m_runBag.unFlagManage.bChargeState) {
    case 1:
        // Rises with the voltage, reaching 90 at the boost voltage.
        boostStepCount = 0;
        // Until the voltage exceeds its starting value there is no rise to measure.
        if (chargeStartVolt >= m_runBag.uiVoltRms_Q) {
            soc = chargeStartSoc;
        } else if (soc <= 89 && chargeStartVolt < m_setBag.uiVoltCharge_Q) {
            // Starting at 40 percent and 4096, with a charge voltage of 4608, a reading of 4352 is
            // halfway and adds 25, giving 65. The condition above keeps the divisor positive.
            const qint64 rise = (qint64(90) - chargeStartSoc)
                * (qint64(m_runBag.uiVoltRms_Q) - chargeStartVolt)
                / (qint64(m_setBag.uiVoltCharge_Q) - chargeStartVolt);
            soc = quint16(chargeStartSoc + rise);
        }
        break;
    case 2:
        // Each further percent takes soc + 1 calculations.
        if (soc < 90) {
            // Boost begins at 90 even if the voltage reached its target too quickly for state 1 to
            // get there.
            soc = 90;
        } else if (boostStepCount < soc) {
            ++boostStepCount;
        } else {
            // Boost stops at 99; the last percent waits for the full flag in state 3.
            soc = std::min<quint16>(soc + 1, 99);
            boostStepCount = 0;
        }
        break;
    case 3:
        if (m_runBag.unFlagManage.bChargeFull)
            soc = 100;
        break;
    default:
        break;
    }

    // While charging, the result stays between 1 and 100, so a battery emptied to 0 shows 1.
    if (soc > 99)
        soc = 100;
    else if (soc < 2)
        soc = 1;
}

// Measures health by timing a discharge from full down to end of discharge and comparing it with
// the table's time. A load change of more than 5 percent in table time, or no load, breaks the
// measurement off, and only a new charge returns the status to idle.
void BattEstimator::battCalcSoh()
{
    BattManageFlags &flags = m_runBag.unFlagManage;
    const quint16 tableTime = m_runBag.tableTime;

    if (flags.bMainState == MainCharge && !flags.bEOD) {
        flags.bSohCaculateStatus = SohIdle;
        sohTimer = 0;
        uiWTTimeChange = 0;
        sohRefTime = tableTime;
    } else if (sohTimer <= 30) {
        // The reference follows the table time in the first minute of a measurement.
        sohRefTime = tableTime;
    } else {
        const qint64 jump = qAbs(qint64(tableTime) - sohRefTime);
        // With a reference of 60 minutes, 63 is still accepted and 64 counts as a change.
        if (jump * 100 > qint64(sohRefTime) * 5) {
            uiWTTimeChange = 1;
            if (!flags.bEOD)
                sohRefTime = tableTime;
        } else {
            uiWTTimeChange = 0;
        }
    }

    if (flags.bChargeFull && flags.bSohCaculateStatus == SohIdle && !flags.bSystemNoLoad
        && uiWTTimeChange == 0 && flags.bMainState == MainDischarge) {
        // Clearing the flag uses up this full charge: another measurement needs the battery
        // charged full again.
        flags.bChargeFull = 0;
        flags.bSohCaculateStatus = SohMeasuring;
    }

    if (flags.bSohCaculateStatus == SohMeasuring && !flags.bEOD) {
        ++sohTimer;
        if (uiWTTimeChange == 1 || flags.bSystemNoLoad) {
            sohTimer = 0;
            flags.bSohCaculateStatus = SohBrokenOff;
        }
    }

    if (flags.bSohCaculateStatus == SohMeasuring && flags.bEOD) {
        // 1093/65536 is close to 1/60: a timer of 900 makes 1800 s and gives 30 minutes. Against a
        // reference of 40 the health is 75.
        const quint64 minutes = (quint64(sohTimer) * kCalcPeriodSeconds * 1093) >> 16;
        // A reference of 0 minutes (a user row of 0) measures nothing.
        if (sohRefTime != 0) {
            const quint64 health = minutes * 100 / sohRefTime;
            m_runBag.uiSOH = health > 99 ? 100 : quint16(health);
        }
        // Done keeps later calculations in the same discharge from measuring again.
        flags.bSohCaculateStatus = SohDone;
        sohTimer = 0;
    }
}

void BattEstimator::battCalcRemainTime()
{
    // About tableTime x SOH/100 x SOC/100.
    const quint32 scaled = (quint32(m_runBag.tableTime) * (quint32(m_runBag.uiSOH) * 656)) >> 16;
    // 656 and 655 over 65536 each stand for 1/100, and 328 adds about half a minute for rounding.
    // A table time of 60 at health 100 and charge 50 gives 30.
    m_runBag.remainMinutes = quint16(((scaled * 655 + 328) * m_runBag.uiSOC) >> 16);
}
