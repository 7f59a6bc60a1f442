/*
 * Estimates charge, health and remaining time by integer arithmetic on a table of watts per cell
 * against minutes. After init, each tick samples the inputs, rebuilds the table when its basis
 * changed and moves the charge state machine on. Each calculation started by periodic then turns
 * load into watts per cell, watts into table minutes, and those into charge, health and remaining
 * time. The two paths share only member fields, so a tick must come before the first calculation:
 * until then the table has no rows.
 */
#include "link/battestimator.h"

#include <algorithm>

namespace {

constexpr quint32 TickMs = 20;
constexpr quint32 PeriodicMs = 100;
constexpr quint32 CalcPeriodMs = 2000;
constexpr quint32 CalcPeriodSeconds = 2;
constexpr int FixedShift = 12;
// 4095 × 3584 (10.5 V in Q12) plus the rounding margin: the table factor that leaves
// the built-in powers as they are at 10.5 V per battery.
constexpr quint32 EodFactorBase = 14680050;

// Constant-power tables to 10.5 V per battery: watts per cell on one minutes column.
constexpr std::array<quint16, BattEstimator::BuiltinRows> BuiltinMinutes = {
    5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 300, 360, 600, 1200};
constexpr int BuiltinTableCount = 5;
constexpr std::array<int, BuiltinTableCount> BuiltinCapacity = {17, 24, 38, 65, 100};
constexpr quint16 BuiltinPower[BuiltinTableCount][BattEstimator::BuiltinRows] = {
    {106, 78, 61, 52, 40, 29, 23, 15, 12, 9, 7, 6, 5, 3, 2},
    {130, 109, 79, 68, 51, 38, 29, 19, 16, 12, 10, 8, 7, 4, 2},
    {188, 159, 125, 110, 80, 58, 44, 31, 28, 20, 16, 12, 11, 7, 4},
    {259, 214, 170, 148, 118, 85, 79, 50, 45, 32, 26, 21, 19, 12, 6},
    {359, 311, 266, 232, 184, 134, 105, 77, 64, 44, 34, 27, 23, 15, 8},
};

// Picks the row nearest in capacity, clamped to the first and last: 30 lies 6 from 24 and 8 from
// 38 and takes 24, while 31 lies 7 from both and takes 38.
int builtinTableIndex(int capacity)
{
    if (capacity <= BuiltinCapacity.front())
        return 0;
    if (capacity > BuiltinCapacity.back())
        return BuiltinTableCount - 1;
    for (int i = 1; i < BuiltinTableCount; ++i) {
        const int lo = BuiltinCapacity[size_t(i - 1)];
        const int hi = BuiltinCapacity[size_t(i)];
        if (capacity <= hi)
            return (capacity - lo < hi - capacity) ? i - 1 : i;   // tie: the larger
    }
    return BuiltinTableCount - 1;
}

// Seconds spent in a charge state, about one per 50.4 ticks.
quint32 stateSeconds(quint32 ticks)
{
    // 20 × 65 / 65536 is about 1/50.4, slightly slower than the true 50 ticks a second. The
    // product is formed in 64 bits because 32 would overflow after about 18 hours in one state.
    return quint32((quint64(ticks) * TickMs * 65) >> 16);
}

} // namespace

int BattEstimator::builtinTableCapacity(int capacity)
{
    return BuiltinCapacity[size_t(builtinTableIndex(capacity))];
}

quint16 BattEstimator::rowMinutes(int row) const
{
    return (row >= 0 && row < TableRows) ? m_minutes[size_t(row)] : 0;
}

// Gives the power already scaled for the end voltage, not the raw table value. Rows at or past
// rowCount() may still hold values of an earlier, longer table.
quint16 BattEstimator::rowPower(int row) const
{
    return (row >= 0 && row < TableRows) ? m_powerByWatt[size_t(row)] : 0;
}

// Starting from a fresh object also forgets what the table was built for, so the first tick with a
// capacity or end voltage other than 0 builds it.
void BattEstimator::init(const BattEstimatorInputs &in)
{
    *this = BattEstimator();

    m_va = in.va;
    m_groups = in.groups;
    m_batteries = in.batteries;
    m_cellsPerBattery = 6;
    m_voltEodQ = in.voltEodQ;
    m_voltChargeQ = in.voltChargeQ;
    m_boostTime = in.boostTime;
    m_floatTime = in.floatTime;
    m_loadReference = 90;

    m_soc = in.saveSoc > 99 ? 100 : in.saveSoc;
    m_soh = in.saveSoh > 99 ? 100 : in.saveSoh;
    m_savedCounter = in.savePt;

    // Spreads the rating over all cells: 12000 VA on 20 batteries in one group is 120 cells, so
    // 100 per cell. No cells gives 0 rather than a division by zero.
    const quint16 cells = quint16(m_batteries * m_groups * m_cellsPerBattery);
    m_ratePower = cells ? m_va / cells : 0;
}

void BattEstimator::tick(const BattEstimatorInputs &in)
{
    sampleInputs(in);
    chargeStateStep();
}

void BattEstimator::sampleInputs(const BattEstimatorInputs &in)
{
    m_voltRmsQ = in.voltRmsQ;
    m_voltEodQ = in.voltEodQ;

    m_mainState = in.discharging ? MainDischarge : MainCharge;
    // Copied before chargeStateStep runs, so the calculation sees the state the previous tick
    // ended in.
    m_chargeState = m_localChargeState;
    // Not copied while discharging: the flag must outlive the change to battery, because calcSoh
    // needs it to start a measurement and clears it then.
    if (m_mainState == MainCharge)
        m_chargeFull = m_localChargeFull;

    m_capacity = in.capacity;
    m_load = in.loadPercent;

    m_userTable = in.constPowerSelect != 0;
    m_wtNumber = m_userTable ? std::clamp<quint16>(in.effectiveNum, 1, TableRows) : BuiltinRows;

    // Holds the end of discharge until 201 ticks in a row (4.02 s) come without it. That is longer
    // than the 2.1 s between calculations, so even a one-tick signal is seen by calculate.
    if (in.eod) {
        m_eod = true;
        m_eodClearTicks = 0;
    } else {
        ++m_eodClearTicks;
        if (m_eodClearTicks * TickMs > CalcPeriodMs + 2000) {
            m_eod = false;
            m_eodClearTicks = 0;
        }
    }

    buildTable(in);
}

void BattEstimator::buildTable(const BattEstimatorInputs &in)
{
    // The table is keyed on capacity, end voltage, row count and table choice; the row values
    // themselves are not compared.
    bool rebuild = m_capacity != m_builtCapacity || m_voltEodQ != m_builtVoltEodQ;
    // A new table choice or row count must not leave rows unbuilt until a restart.
    if (m_tableBuilt && (m_wtNumber != m_builtRows || m_userTable != m_builtUserTable))
        rebuild = true;
    if (!rebuild)
        return;

    m_tableBuilt = true;
    m_builtCapacity = m_capacity;
    m_builtVoltEodQ = m_voltEodQ;
    m_builtRows = m_wtNumber;
    m_builtUserTable = m_userTable;

    // A higher end voltage leaves less usable power: at 3686 (10.8 V) the factor is 3982, and 106
    // W becomes 103 W. An end voltage of 0 makes every power 0.
    const quint32 factor = m_voltEodQ ? EodFactorBase / m_voltEodQ : 0;
    const quint32 half = 1u << (FixedShift - 1);
    if (m_userTable) {
        for (int i = 0; i < m_wtNumber; ++i) {
            const size_t r = size_t(i);
            m_minutes[r] = in.tableMinutes[r];
            m_powerByWatt[r] = quint16((quint32(in.tablePower[r]) * factor + half) >> FixedShift);
        }
    } else {
        const quint16 *row = BuiltinPower[builtinTableIndex(m_capacity)];
        const int n = std::min<int>(m_wtNumber, BuiltinRows);
        for (int i = 0; i < n; ++i) {
            const size_t r = size_t(i);
            m_minutes[r] = BuiltinMinutes[r];
            m_powerByWatt[r] = quint16((quint32(row[i]) * factor + half) >> FixedShift);
        }
    }
}

void BattEstimator::chargeStateStep()
{
    quint32 seconds = 0;
    // Ticks are credited to the state held on entry. The tests below run in sequence, so one tick
    // can go from 0 through 1 to 2 when the voltage is already high enough.
    const quint8 counted = m_localChargeState;
    if (counted == 2) {
        ++m_boostTicks;
        m_floatTicks = 0;
        seconds = stateSeconds(m_boostTicks);
    } else if (counted == 3) {
        ++m_floatTicks;
        m_boostTicks = 0;
        seconds = stateSeconds(m_floatTicks);
    } else {
        m_boostTicks = 0;
        m_floatTicks = 0;
    }
    // A state entered on this tick is judged with 0 seconds.
    auto secondsIn = [&](quint8 state) { return counted == state ? seconds : 0u; };
    const bool discharging = m_mainState == MainDischarge;

    // Only a new charge clears the full mark; going to battery leaves it set.
    if (m_localChargeState == 0 && !discharging) {
        m_localChargeState = 1;
        m_localChargeFull = false;
    }
    if (m_localChargeState == 1) {
        if (discharging)
            m_localChargeState = 0;
        else if (m_voltRmsQ >= m_voltChargeQ)
            m_localChargeState = 2;
    }
    if (m_localChargeState == 2) {
        if (discharging)
            m_localChargeState = 0;
        else if (secondsIn(2) > quint32(m_boostTime) * 60)
            m_localChargeState = 3;
    }
    // Full is a mark within state 3, not a state of its own: the machine stays here until the
    // battery discharges.
    if (m_localChargeState == 3) {
        if (discharging)
            m_localChargeState = 0;
        else if (secondsIn(3) > quint32(m_floatTime) * 60 && !m_localChargeFull)
            m_localChargeFull = true;
    }
}

void BattEstimator::periodic()
{
    ++m_calcDivider;
    if (m_calcDivider * PeriodicMs > CalcPeriodMs) {
        m_calcDivider = 0;
        calculate();
    }
}

void BattEstimator::calculate()
{
    // The order matters: the lookup needs the power, the charge needs the table minutes, and the
    // remaining time needs the charge and health of this same step. The charge step must also see
    // m_chargeFull before calcSoh clears it.
    calcPower();
    lookupTime();
    if (m_mainState == MainCharge)
        socCharge();
    else
        socDischarge();
    calcSoh();
    calcRemainTime();
}

void BattEstimator::calcPower()
{
    // A load of 90 % counts as the full rating, 4096. A load of 45 % gives 2048, so a rating of
    // 100 per cell becomes 50.
    m_realPowerQ = quint16((quint32(m_load) << FixedShift) / m_loadReference);
    m_realPower = quint16((quint32(m_realPowerQ) * m_ratePower) >> FixedShift);
}

void BattEstimator::lookupTime()
{
    const int n = m_wtNumber;
    if (n < 1)
        return;
    const auto &W = m_powerByWatt;
    const auto &M = m_minutes;
    const quint16 P = m_realPower;

    // Above the first row the shortest time holds; below the last, the longest, and the load
    // counts as none. Nothing is extrapolated.
    if (P > W[0]) {
        m_tableTime = M[0];
        m_systemNoLoad = false;
        return;
    }
    if (P < W[size_t(n - 1)]) {
        m_tableTime = M[size_t(n - 1)];
        m_systemNoLoad = true;
        return;
    }
    m_systemNoLoad = false;
    for (int k = 1; k < n; ++k) {
        const size_t i = size_t(k);
        if (P > W[i]) {
            // The rows must fall in watts. This is the first row below P, so P is at most the row
            // before it and the span is above 0.
            const qint64 span = qint64(W[i - 1]) - W[i];
            if (span > 0) {
                // Linear between the two rows: 50 W between 64 W (120 min) and 44 W (180 min)
                // gives (120 × 6 + 180 × 14) / 20 = 162 min.
                const qint64 t = (qint64(M[i - 1]) * (P - W[i]) + qint64(M[i]) * (W[i - 1] - P)) / span;
                m_tableTime = quint16(t);
            }
            return;
        }
    }
}

void BattEstimator::socDischarge()
{
    m_fromDischargeToCharge = false;
    // The first step on battery freezes the starting charge and table minutes; later load changes
    // do not alter the rate of this discharge.
    if (!m_fromChargeToDischarge) {
        m_fromChargeToDischarge = true;
        m_constPowerTimeCnt = 0;
        m_dischargeStartSoc = m_soc;
        m_wtConstTimer = m_tableTime;
    }

    if (!m_systemNoLoad) {
        ++m_constPowerTimeCnt;
        // The full run in seconds, times health in percent. With 162 min and health 100 it is
        // 972000, so 2430 steps of 2 s use 48600000 / 972000 = 50 %. A zero time or health uses
        // nothing.
        const quint32 divisor = quint32(m_wtConstTimer) * m_soh * 60;
        const quint32 used = divisor ? (m_constPowerTimeCnt * CalcPeriodSeconds * 10000) / divisor : 0;
        // Limited to the starting charge, since the unsigned result would otherwise wrap below 0.
        m_soc = quint16(m_dischargeStartSoc - std::min<quint32>(used, m_dischargeStartSoc));
    }

    m_energyCounter = m_savedCounter;

    // The later test wins: with both flags set the charge is 100.
    if (m_eod)
        m_soc = 0;
    if (m_chargeFull)
        m_soc = 100;
}

void BattEstimator::socCharge()
{
    m_fromChargeToDischarge = false;
    if (!m_fromDischargeToCharge) {
        m_fromDischargeToCharge = true;
        m_chargeStartVolt = m_voltRmsQ;
        m_chargeStartSoc = m_soc;
    }

    switch (m_chargeState) {
    case 1:
        m_boostStepCount = 0;
        if (m_chargeStartVolt >= m_voltRmsQ) {
            m_soc = m_chargeStartSoc;
        } else if (m_soc <= 89 && m_chargeStartVolt < m_voltChargeQ) {
            const qint64 rise = (qint64(90) - m_chargeStartSoc) * (qint64(m_voltRmsQ) - m_chargeStartVolt)
                / (qint64(m_voltChargeQ) - m_chargeStartVolt);
            m_soc = quint16(m_chargeStartSoc + rise);
        }
        break;
    case 2:
        // Each further percent takes one step more than the present charge, so 90 to 91 needs 91
        // calculations. The cap of 99 leaves 100 to state 3.
        if (m_soc < 90) {
            m_soc = 90;
        } else if (m_boostStepCount < m_soc) {
            ++m_boostStepCount;
        } else {
            m_soc = std::min<quint16>(m_soc + 1, 99);
            m_boostStepCount = 0;
        }
        break;
    case 3:
        if (m_chargeFull)
            m_soc = 100;
        break;
    default:
        break;
    }

    if (m_soc > 99)
        m_soc = 100;
    else if (m_soc < 2)
        m_soc = 1;
}

void BattEstimator::calcSoh()
{
    // Charging rearms the measurement, so each discharge can give at most one result.
    if (m_mainState == MainCharge && !m_eod) {
        m_sohStatus = SohIdle;
        m_sohTimer = 0;
        m_wtTimeChange = 0;
        m_sohRefTime = m_tableTime;
    } else if (m_sohTimer <= 30) {
        // During the first 30 counted steps the reference follows the load; after that it is held
        // for comparison.
        m_sohRefTime = m_tableTime;
    } else {
        const qint64 jump = qAbs(qint64(m_tableTime) - m_sohRefTime);
        // A change above 5 % counts as a new load: against 162 min, 8 min passes and 9 does not.
        if (jump * 100 > qint64(m_sohRefTime) * 5) {
            m_wtTimeChange = 1;
            if (!m_eod)
                m_sohRefTime = m_tableTime;
        } else {
            m_wtTimeChange = 0;
        }
    }

    // Only a discharge that begins from a full battery under a steady, real load is measured.
    // Clearing the flag also lets socDischarge lower the charge from the next step on.
    if (m_chargeFull && m_sohStatus == SohIdle && !m_systemNoLoad && m_wtTimeChange == 0
        && m_mainState == MainDischarge) {
        m_chargeFull = false;
        m_sohStatus = SohMeasuring;
    }

    if (m_sohStatus == SohMeasuring && !m_eod) {
        ++m_sohTimer;
        // A broken-off measurement is not resumed; the status stays until the battery charges
        // again.
        if (m_wtTimeChange == 1 || m_systemNoLoad) {
            m_sohTimer = 0;
            m_sohStatus = SohBrokenOff;
        }
    }

    if (m_sohStatus == SohMeasuring && m_eod) {
        // 1093 / 65536 is about 1/60: 2430 steps are 4860 s or 81 min, which against a reference
        // of 162 min is a health of 50.
        const quint32 minutes = (m_sohTimer * CalcPeriodSeconds * 1093) >> 16;
        // A zero reference (a user row of 0 minutes) measures nothing.
        if (m_sohRefTime != 0) {
            const quint32 health = minutes * 100 / m_sohRefTime;
            m_soh = health > 99 ? 100 : quint16(health);
        }
        m_sohStatus = SohDone;
        m_sohTimer = 0;
    }
}

void BattEstimator::calcRemainTime()
{
    // 656 / 65536 and 655 / 65536 both stand for 1/100. With 162 min, health 100 and charge 50,
    // the first step keeps 162 and the second gives 81; the 328 offsets truncation by up to about
    // half a minute.
    const quint32 scaled = (quint32(m_tableTime) * (quint32(m_soh) * 656)) >> 16;
    m_remainMinutes = quint16(((scaled * 655 + 328) * m_soc) >> 16);
}
