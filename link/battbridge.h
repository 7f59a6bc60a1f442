#pragma once

#include <QByteArray>

#include <atomic>

// Values shared by the communication thread, the battery thread and the single-phase
// data view without a lock: each is one machine word.
struct BattEstimatorIoRecord {
    std::atomic<bool> blValid{false};
    std::atomic<int> blLevel{0};
    std::atomic<int> phaseFamily{0};
    std::atomic<float> batteryVoltage{0.0f};
    std::atomic<bool> estimateEnabled{false};
    std::atomic<int> voltageX10{0};
    std::atomic<int> socEstimate{0};
    std::atomic<int> remainEstimate{0};
    std::atomic<int> onBattery{0};
};

extern BattEstimatorIoRecord BattEstimatorIo;

// The single-phase Q1 battery-voltage field (4 characters) as volts; also the
// estimator's voltage input.
float battUpdateVoltage(const QByteArray &field);
// Once a second, before the poll step: snapshot of mode and voltage for the estimator.
void battUpdateInputs();
int battLoadPercent();
bool battIsDischarging();
bool battIsEod();
