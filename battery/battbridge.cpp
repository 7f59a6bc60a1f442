/*
 * Gathers battery readings and settings and converts them to the units the estimator takes.
 * battUpdateVoltage and battUpdateInputs write readings into the shared atomic record;
 * battCollectInputs later combines that record with the load and the settings for one estimator
 * step. The end-of-discharge hold counts calls of battIsEod, so its duration depends on one call
 * per step.
 */
#include "battery/battbridge.h"

#include <climits>
#include <cmath>

#include <QReadLocker>
#include <QString>

#include "core/devicemode.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"

BattEstimatorIoRecord BattEstimatorIo;

namespace {

// Counted in calls of battIsEod: 150 steps of 20 ms are 3 s.
constexpr int kEodHoldTicks = 150;

// End-of-discharge hold; touched only by the battery thread.
int eodHoldTicks = kEodHoldTicks;
int eodHeld = 0;

// Truncation toward zero; values no integer can hold (NaN, infinities, beyond 64
// bits) count as 0.
qint64 truncToInt64(double v)
{
    // Converting a double outside the integer's range is undefined in C++, so the limit lies just
    // under 2^63.
    if (!std::isfinite(v) || v >= 9.0e18 || v <= -9.0e18)
        return 0;
    return qint64(v);
}

int truncToInt(double v)
{
    // Out-of-range values saturate here instead of wrapping: 3e9 gives INT_MAX.
    return int(qBound<qint64>(INT_MIN, truncToInt64(v), INT_MAX));
}

// As the estimator's 16- and 32-bit fields keep a value: its low bits.
quint16 toU16(double v)
{
    // Passing through 64 bits makes the wrap well defined: 65541 gives 5 and -1 gives 65535.
    return quint16(quint64(truncToInt64(v)));
}

quint32 toU32(double v)
{
    return quint32(quint64(truncToInt64(v)));
}

// Fixed point with 12 fraction bits, where 4096 stands for 12 V: 10.5 V gives 3584.
quint16 toQ12PerBattery(float volts)
{
    return toU16(volts / 12 * 4096);
}

} // namespace

float battUpdateVoltage(const QByteArray &field)
{
    const BatteryParam settings = batteryParamSnapshot();
    // The text ends at the first NUL, if there is one. Text that is no finite number then counts
    // as 0 V.
    const int nul = field.indexOf('\0');
    const QString text = QString::fromLatin1(nul < 0 ? field : field.left(nul));
    bool ok = false;
    float v = text.toFloat(&ok);
    if (!ok || !std::isfinite(v))
        v = 0.0f;
    // A reading below 6 V is a cell voltage.
    if (v > 0.0f && v < 6.0f)
        v = v * settings.CellSingle * settings.CellCount;

    BattEstimatorIo.batteryVoltage = v;
    return v;
}

void battUpdateInputs()
{
    const BatteryParam settings = batteryParamSnapshot();
    BattEstimatorIo.estimateEnabled = settings.Battflag;
    // While estimation is off the remaining fields keep their last values.
    if (!settings.Battflag)
        return;

    if (BattEstimatorIo.phaseFamily == int(PhaseFamily::Single)) {
        const SphUpsData live = sphUpsData.snapshot();
        const bool onBattery = (live.status[SphStatus::TestInProgress].value() == 1
                                || live.status[SphStatus::UtilityFail].value() == 1)
            && live.status[SphStatus::OperatingMode].value() == 0;
        const float volts = live.analog[SphBatteryVolt].value();
        // A single-phase value below 8 V is scaled up from one cell: 2.25 V with 16 batteries of 6
        // cells gives 2160, which is 216 V in tenths. batteryVoltage is left to battUpdateVoltage
        // in this branch.
        const int voltageX10 = volts < 8.0f
            ? truncToInt(volts * 10 * settings.CellCount * settings.CellSingle)
            : truncToInt(volts * 10);
        BattEstimatorIo.onBattery = onBattery ? 1 : 0;
        BattEstimatorIo.voltageX10 = voltageX10;
        return;
    }

    const TphUpsData live = tphUpsData.snapshot();
    const bool onBattery = live.status[TphStatus::OnBattery].value() == 1
        && live.status[TphStatus::StaticSwitch].value() == 1;
    const float volts = live.analog[TphBatteryVolt].value();
    BattEstimatorIo.onBattery = onBattery ? 1 : 0;
    BattEstimatorIo.voltageX10 = truncToInt(volts * 10);
    // Three-phase replies never pass the Q1 voltage field: the reading comes from here.
    BattEstimatorIo.batteryVoltage = volts;
}

int battLoadPercent()
{
    switch (PhaseFamily(BattEstimatorIo.phaseFamily.load())) {
    case PhaseFamily::Single: {
        float load = 0.0f;
        {
            // The read lock covers only the copying of the value, not the conversion.
            QReadLocker live(&sphUpsData.lock);
            load = sphUpsData.analog[SphLoad].value();
        }
        return truncToInt(load);
    }
    case PhaseFamily::Three: {
        float sum = 0.0f;
        {
            QReadLocker live(&tphUpsData.lock);
            sum = tphUpsData.analog[TphLoadR].value() + tphUpsData.analog[TphLoadS].value()
                + tphUpsData.analog[TphLoadT].value();
        }
        // The mean of the three phases, truncated: 40, 50 and 61 give 50.
        return truncToInt(sum / 3);
    }
    default:
        return 0;
    }
}

bool battIsDischarging()
{
    // The voltage is in tenths, so a reading of 1 V or less does not count as discharging.
    return BattEstimatorIo.voltageX10 > 10 && BattEstimatorIo.onBattery == 1;
}

bool battIsEod(const BatteryParam &s)
{
    // The limit for the whole string is cut to whole volts: 10.5 V times 15 batteries is 157.5 and
    // becomes 157.
    const float threshold = float(truncToInt(s.EodVoltage * s.CellCount));
    if (BattEstimatorIo.voltageX10 > 10 && BattEstimatorIo.onBattery == 1
        && threshold >= BattEstimatorIo.batteryVoltage) {
        eodHoldTicks = kEodHoldTicks;
        eodHeld = 1;
        return true;
    }
    // Without a new indication, the next 149 calls still return the held result and the 150th
    // clears it. A second call within one step would shorten the hold.
    --eodHoldTicks;
    if (eodHoldTicks > 0)
        return eodHeld != 0;
    eodHoldTicks = 0;
    eodHeld = 0;
    return false;
}

BattEstimatorInputs battSettingsInputs(const BatteryParam &s)
{
    BattEstimatorInputs in;
    // The setting is multiplied by 1000, so 3 becomes 3000.
    in.va = toU32(double(s.UPSPower * 1000));
    in.capacity = quint16(s.CellCapacity);
    in.groups = quint16(s.CellGroup);
    in.batteries = quint16(s.CellCount);
    in.uiVoltEOD_Q = toQ12PerBattery(s.EodVoltage);
    in.uiVoltCharge_Q = toQ12PerBattery(s.FullVoltage);
    in.boostTime = quint16(s.BoostTime);
    in.floatTime = quint16(s.FloatTime);
    in.constPowerSelectFlag = quint16(s.ConstPowerSelectFlag);
    in.paramEffectiveNum = quint16(s.ParamEffectiveNum);
    for (size_t i = 0; i < in.tableMinutes.size(); ++i) {
        in.tableMinutes[i] = toU16(s.dischargetable_time[i]);
        in.tablePower[i] = toU16(s.dischargetable_power[i]);
    }
    in.saveSoc = quint16(s.SaveSoc);
    in.saveSoh = quint16(s.SaveSoh);
    in.savePt = quint16(s.SavePt);
    return in;
}

BattEstimatorInputs battCollectInputs(const BatteryParam &s)
{
    BattEstimatorInputs in = battSettingsInputs(s);
    const float volts = BattEstimatorIo.batteryVoltage;
    // The string voltage is divided down to one battery; a count of 0 gives 0 instead of a
    // division by zero.
    in.uiVoltRms_Q = s.CellCount != 0 ? toQ12PerBattery(volts / s.CellCount) : 0;
    in.loadPercent = quint16(battLoadPercent());
    in.discharging = battIsDischarging();
    in.eod = battIsEod(s);
    return in;
}
