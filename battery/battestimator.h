#pragma once

#include <array>

#include <QtGlobal>

// One step's inputs, already in the estimator's units: voltages per 12 V battery in
// Q12 (4096 = 12 V), table rows truncated to whole minutes and watts per cell.
struct BattEstimatorInputs {
    static constexpr int kTableRows = 20;

    // Settings.
    quint32 va = 0;
    quint16 capacity = 0;
    quint16 groups = 0;
    quint16 batteries = 0;
    quint16 uiVoltEOD_Q = 0;
    quint16 uiVoltCharge_Q = 0;
    quint16 boostTime = 0;
    quint16 floatTime = 0;
    quint16 constPowerSelectFlag = 0;
    quint16 paramEffectiveNum = 0;
    std::array<quint16, kTableRows> tableMinutes{};
    std::array<quint16, kTableRows> tablePower{};
    quint16 saveSoc = 0;
    quint16 saveSoh = 0;
    quint16 savePt = 0;

    // Live values.
    quint16 uiVoltRms_Q = 0;
    quint16 loadPercent = 0;
    bool discharging = false;
    bool eod = false;
};

// The discharge table in use: minutes to end of discharge against watts per cell.
struct BattWtTable {
    std::array<quint16, BattEstimatorInputs::kTableRows> minutes{};
    std::array<quint16, BattEstimatorInputs::kTableRows> uiPowerByWatt{};
};

// Settings block.
struct BattSetBag {
    quint32 VA = 0;
    quint16 capacity = 0;
    quint16 groups = 0;
    quint16 batteries = 0;
    quint16 cellsPerBattery = 6;
    quint16 uiVoltEOD_Q = 0;
    quint16 uiVoltCharge_Q = 0;
    quint16 boostTime = 0;
    quint16 floatTime = 0;
    quint16 loadReference = 90;
    BattWtTable strWT_Table;
};

struct BattManageFlags {
    quint16 bMainState : 2;          // 1 charge, 2 discharge
    quint16 bChargeState : 3;
    quint16 bEOD : 1;
    quint16 bChargeFull : 1;
    quint16 bSohCaculateStatus : 2;  // 0 idle, 1 measuring, 2 broken off, 3 done
    quint16 bSystemNoLoad : 1;
};

struct BattCellPower {
    quint32 ulRatePower = 0;   // rated VA per cell
    quint16 uiRealPower_Q = 0;
    quint16 uiRealPower = 0;   // real watts per cell
};

// Running block.
struct BattRunBag {
    quint16 uiVoltRms_Q = 0;
    quint16 uiSOC = 0;
    quint16 uiSOH = 0;
    quint16 remainMinutes = 0;
    quint32 energyCounter = 0;
    BattManageFlags unFlagManage{};
    quint16 load = 0;
    quint16 tableTime = 0;
    quint16 uiWT_ConstTimer = 0;
    BattCellPower strCellPower;
};

struct BattLocalFlags {
    quint16 bStateFromChargeToDischarge : 1;   // a discharge segment is open
    quint16 bStateFromDischargeToCharge : 1;   // a charge segment is open
    quint16 localChargeState : 3;              // 0 idle, 1 charging, 2 boost, 3 float
    quint16 localChargeFull : 1;
};

// Fixed-point battery estimator: state of charge, remaining minutes and state of
// health from a constant-power discharge table. A plain state machine without locks
// or threads; the battery thread owns one and steps it every 20 ms.
class BattEstimator final {
public:
    static constexpr int kTableRows = BattEstimatorInputs::kTableRows;
    static constexpr int kBuiltinRows = 15;

    enum MainState { MainCharge = 1, MainDischarge = 2 };
    enum SohStatus { SohIdle = 0, SohMeasuring = 1, SohBrokenOff = 2, SohDone = 3 };

    BattEstimator() = default;

    // Starts from the saved state and the settings that are taken once per run.
    void battEstimatorInit(const BattEstimatorInputs &in);
    // Every 20 ms: samples the inputs and steps the charge state machine.
    void battEstimatorTick(const BattEstimatorInputs &in);
    // Every 100 ms; the calculation runs on every 21st call (2 s of battery time).
    void battEstimatorPeriodic();

    quint16 battGetSoc() const { return m_runBag.uiSOC; }
    quint16 battGetSoh() const { return m_runBag.uiSOH; }
    quint16 battGetRemainTime() const { return m_runBag.remainMinutes; }
    quint32 battGetCounter() const { return m_runBag.energyCounter; }

    // The blocks themselves, for diagnostics and tests.
    const BattSetBag &settingsBlock() const { return m_setBag; }
    const BattRunBag &runningBlock() const { return m_runBag; }
    const BattLocalFlags &localFlags() const { return unFlagBatManageLocal; }
    quint16 rowCount() const { return uiWtNumber; }

    // Capacity (Ah) of the built-in table row used for a battery of this capacity.
    static int builtinTableCapacity(int capacity);

private:
    void battLoadSetBag(const BattEstimatorInputs &in);
    void battInitRunBag(const BattEstimatorInputs &in);
    void battSampleInputs(const BattEstimatorInputs &in);
    void battBuildTable(const BattEstimatorInputs &in);
    void battChargeStateStep();
    void battEstimatorCalc();
    void battCalcPower();
    void battLookupTime();
    void battUpdateSoc();
    void battSocDischarge();
    void battSocCharge();
    void battCalcSoh();
    void battCalcRemainTime();

    BattSetBag m_setBag;
    BattRunBag m_runBag;
    BattLocalFlags unFlagBatManageLocal{};
    quint16 uiWtNumber = 0;
    bool m_userTable = false;

    // Module counters. The tick and calculation counters are 32 bits: 16 bits of
    // 20 ms ticks end at 1299 s, short of the default 30-minute boost, and 16 bits of
    // calculations restart a discharge or a health measurement after 36 hours.
    quint32 boostTicks = 0;
    quint32 floatTicks = 0;
    quint32 eodClearTicks = 0;
    quint32 calcDivider = 0;
    bool m_tableBuilt = false;
    quint16 m_builtCapacity = 0;
    quint16 m_builtVoltEOD_Q = 0;
    quint16 m_builtRows = 0;
    bool m_builtUserTable = false;
    quint32 ulConstPowerTimeCnt = 0;
    quint16 dischargeStartSoc = 0;
    quint16 chargeStartVolt = 0;
    quint16 chargeStartSoc = 0;
    quint16 boostStepCount = 0;
    quint32 sohTimer = 0;
    quint16 sohRefTime = 0;
    quint16 uiWTTimeChange = 0;
    quint16 m_savedCounter = 0;   // SavePt as taken at initialisation
};
