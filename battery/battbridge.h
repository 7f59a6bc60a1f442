#pragma once

#include <atomic>

#include <QByteArray>

#include "battery/battestimator.h"

struct BatteryParam;

// Values shared by the communication thread, the battery thread and the single-phase
// data view without a lock: each is one machine word.
struct BattEstimatorIoRecord {
    std::atomic<bool> blValid{false};
    std::atomic<int> blLevel{0};
    std::atomic<int> phaseFamily{0};   // a PhaseFamily number
    std::atomic<float> batteryVoltage{0.0f};
    std::atomic<bool> estimateEnabled{false};
    std::atomic<int> voltageX10{0};
    std::atomic<int> socEstimate{0};
    std::atomic<int> remainEstimate{0};
    std::atomic<int> onBattery{0};
};

extern BattEstimatorIoRecord BattEstimatorIo;

// The single-phase Q1 battery-voltage field (4 characters) as volts; also the
// estimator's voltage input. Takes only the battery settings read lock, so the parser
// may call it before or after its own record lock, never while holding it for writing
// (keep to the one lock order: live record, then battery settings).
float battUpdateVoltage(const QByteArray &field);
// Once a second, before the poll step: snapshot of mode and voltage for the estimator.
void battUpdateInputs();
int battLoadPercent();
bool battIsDischarging();
// Once per estimator step, with the step's settings: end of discharge, held about 3 s
// after the last indication.
bool battIsEod(const BatteryParam &settings);

// The settings converted to the estimator's units (what its initialisation takes).
BattEstimatorInputs battSettingsInputs(const BatteryParam &settings);
// One estimator step's inputs: the settings plus the bridge's live values. Calls
// battLoadPercent, battIsDischarging and, once, battIsEod.
BattEstimatorInputs battCollectInputs(const BatteryParam &settings);
