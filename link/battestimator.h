#pragma once

#include <QtGlobal>

#include <array>

// One step's inputs, already in the estimator's units: voltages per 12 V battery in
// Q12 (4096 = 12 V), table rows truncated to whole minutes and watts per cell.
struct BattEstimatorInputs {
    static constexpr int TableRows = 20;

    // Settings.
    quint32 va = 0;
    quint16 capacity = 0;
    quint16 groups = 0;
    quint16 batteries = 0;
    quint16 voltEodQ = 0;
    quint16 voltChargeQ = 0;
    quint16 boostTime = 0;
    quint16 floatTime = 0;
    quint16 constPowerSelect = 0;
    quint16 effectiveNum = 0;
    std::array<quint16, TableRows> tableMinutes{};
    std::array<quint16, TableRows> tablePower{};
    quint16 saveSoc = 0;
    quint16 saveSoh = 0;
    quint16 savePt = 0;

    // Live values.
    quint16 voltRmsQ = 0;
    quint16 loadPercent = 0;
    bool discharging = false;
    bool eod = false;
};

// Fixed-point battery estimator: state of charge, remaining minutes and state of
// health from a constant-power discharge table. Plain state machine with no locks and
// no threads; the battery thread owns one and steps it every 20 ms.
class BattEstimator final {
public:
    static constexpr int TableRows = BattEstimatorInputs::TableRows;
    static constexpr int BuiltinRows = 15;

    // Main states and health-measurement states as the flag word holds them.
    enum MainState : quint8 { MainNone = 0, MainCharge = 1, MainDischarge = 2 };
    enum SohStatus : quint8 { SohIdle = 0, SohMeasuring = 1, SohBrokenOff = 2, SohDone = 3 };

    // Starts from the saved state and the settings taken once per run.
    void init(const BattEstimatorInputs &in);
    // Every 20 ms: samples the inputs and steps the charge state machine.
    void tick(const BattEstimatorInputs &in);
    // Every 100 ms; the calculation runs on every 21st call (2 s of battery time).
    void periodic();

    quint16 soc() const { return m_soc; }
    quint16 soh() const { return m_soh; }
    quint16 remainTime() const { return m_remainMinutes; }
    quint32 counter() const { return m_energyCounter; }

    // Intermediate values, for diagnostics and tests.
    quint32 ratePower() const { return m_ratePower; }
    quint16 realPowerQ() const { return m_realPowerQ; }
    quint16 realPower() const { return m_realPower; }
    quint16 tableTime() const { return m_tableTime; }
    quint16 rowCount() const { return m_wtNumber; }
    quint16 rowMinutes(int row) const;
    quint16 rowPower(int row) const;
    int mainState() const { return m_mainState; }
    int chargeState() const { return m_localChargeState; }
    bool endOfDischarge() const { return m_eod; }
    bool chargeFull() const { return m_chargeFull; }
    bool noLoad() const { return m_systemNoLoad; }
    int sohStatus() const { return m_sohStatus; }

    // Capacity (Ah) of the built-in table row used for a battery of this capacity.
    static int builtinTableCapacity(int capacity);

private:
    void sampleInputs(const BattEstimatorInputs &in);
    void buildTable(const BattEstimatorInputs &in);
    void chargeStateStep();
    void calculate();
    void calcPower();
    void lookupTime();
    void socDischarge();
    void socCharge();
    void calcSoh();
    void calcRemainTime();

    // Settings block.
    quint32 m_va = 0;
    quint16 m_capacity = 0;
    quint16 m_groups = 0;
    quint16 m_batteries = 0;
    quint16 m_cellsPerBattery = 6;
    quint16 m_voltEodQ = 0;
    quint16 m_voltChargeQ = 0;
    quint16 m_boostTime = 0;
    quint16 m_floatTime = 0;
    quint16 m_loadReference = 90;
    std::array<quint16, TableRows> m_minutes{};
    std::array<quint16, TableRows> m_powerByWatt{};
    quint16 m_wtNumber = 0;
    bool m_userTable = false;

    // Running block.
    quint16 m_voltRmsQ = 0;
    quint16 m_soc = 0;
    quint16 m_soh = 0;
    quint16 m_remainMinutes = 0;
    quint32 m_energyCounter = 0;
    quint8 m_mainState = MainNone;
    quint8 m_chargeState = 0;
    bool m_eod = false;
    bool m_chargeFull = false;
    quint8 m_sohStatus = SohIdle;
    bool m_systemNoLoad = false;
    quint16 m_load = 0;
    quint16 m_tableTime = 0;
    quint16 m_wtConstTimer = 0;
    quint32 m_ratePower = 0;
    quint16 m_realPowerQ = 0;
    quint16 m_realPower = 0;

    // Local flag word.
    bool m_fromChargeToDischarge = false;
    bool m_fromDischargeToCharge = false;
    quint8 m_localChargeState = 0;
    bool m_localChargeFull = false;

    // Module counters.
    quint32 m_boostTicks = 0;
    quint32 m_floatTicks = 0;
    quint32 m_eodClearTicks = 0;
    quint32 m_calcDivider = 0;
    bool m_tableBuilt = false;
    quint16 m_builtCapacity = 0;
    quint16 m_builtVoltEodQ = 0;
    quint16 m_builtRows = 0;
    bool m_builtUserTable = false;
    quint32 m_constPowerTimeCnt = 0;
    quint16 m_dischargeStartSoc = 0;
    quint16 m_chargeStartVolt = 0;
    quint16 m_chargeStartSoc = 0;
    quint16 m_boostStepCount = 0;
    quint32 m_sohTimer = 0;
    quint16 m_sohRefTime = 0;
    quint16 m_wtTimeChange = 0;
    quint16 m_savedCounter = 0;
};
