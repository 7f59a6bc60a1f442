#pragma once

#include <array>

#include "core/recordlock.h"
#include "core/valueholders.h"

// Communication state of one UPS family.
enum CommStateValue { CommConnecting = 1, CommOk = 2, CommLost = 3 };

// Live single-phase record: written by the communication thread, read elsewhere,
// every access under lock.
struct SphUpsData {
    static constexpr int kAnalogCount = 9;
    static constexpr int kStatusCount = 8;
    static constexpr int kRatingCount = 4;
    static constexpr int kInfoCount = 3;

    std::array<SafeFloat, kAnalogCount> analog;
    std::array<StatusItem, kStatusCount> status;
    std::array<SafeFloat, kRatingCount> rating;
    std::array<SafeString, kInfoCount> info;
    mutable RecordLock lock;
    int commState = CommConnecting;
    int previousCommState = CommConnecting;
    // False from a loss, restart or change of the link until the status replies have
    // been read again: the items still describe the UPS as it was before.
    bool statusCurrent = true;
    // True once the main status reply (Q1) has been read on the present link: only
    // then is the link up and are the readings worth a log row.
    bool readingsCurrent = false;

    // A copy of the values, taken under the read lock.
    SphUpsData snapshot() const { return lockedCopy(*this, lock); }
    void setCommState(int s) { commState = s; }
    // Clears readings, ratings and texts; the status items keep their values.
    // The caller holds the write lock.
    void clearValues();
};

// Single-phase analog slots, in the order of the analog log columns.
enum SphAnalog {
    SphInputVolt, SphInputUnnormalVolt, SphOutputVolt, SphLoad, SphInputFreq,
    SphBatteryVolt, SphTemperature, SphBatteryCapacity, SphBatteryRemainingtime
};

// Single-phase status items: indices into status, the Q1 status bits b0 to b7. An edge's
// event code is value + 2 x item. The items are bits, but for OperatingMode 2 (buck).
namespace SphStatus {
constexpr int Beeper = 0;         // beeper on
constexpr int ShutdownActive = 1;
constexpr int TestInProgress = 2;
constexpr int UpsType = 3;        // 0 online, 1 backup
constexpr int UpsFault = 4;
constexpr int OperatingMode = 5;  // 0 inverter, 1 bypass, 2 buck active
constexpr int BatteryLow = 6;
constexpr int UtilityFail = 7;
} // namespace SphStatus

// Live three-phase record.
struct TphUpsData {
    static constexpr int kAnalogCount = 20;
    static constexpr int kStatusCount = 23;
    static constexpr int kRatingCount = 8;
    static constexpr int kInfoCount = 3;

    TphUpsData();

    std::array<SafeFloat, kAnalogCount> analog;
    std::array<StatusItem, kStatusCount> status;
    std::array<SafeString, kRatingCount> rating;
    std::array<SafeString, kInfoCount> info;
    mutable RecordLock lock;
    int commState = CommConnecting;
    int previousCommState = CommConnecting;
    // False from a loss, restart or change of the link until the status replies have
    // been read again: the items still describe the UPS as it was before.
    bool statusCurrent = true;
    // True once the main status reply (G1) has been read on the present link: only
    // then is the link up and are the readings worth a log row.
    bool readingsCurrent = false;
    // True once the phase readings reply (G3) has been read on the present link: until
    // then the R, S and T readings are not the UPS's.
    bool phasesCurrent = false;

    // A copy of the values, taken under the read lock.
    TphUpsData snapshot() const { return lockedCopy(*this, lock); }
    void setCommState(int s) { commState = s; }
    // Clears readings, ratings and texts; the caller holds the write lock.
    void clearValues();

    // Resting value of each status item at program start.
    static short restingValue(int item);
};

enum TphAnalog {
    TphInputVoltR, TphInputVoltS, TphInputVoltT,
    TphBypassVoltR, TphBypassVoltS, TphBypassVoltT,
    TphOutputVoltR, TphOutputVoltS, TphOutputVoltT,
    TphLoadR, TphLoadS, TphLoadT,
    TphBatteryVolt, TphBatteryCapacity, TphBatRemainTime, TphBatDisChargeCur,
    TphTemperature, TphInputFreq, TphBypassFreq, TphOutputFreq
};

// Three-phase status items: indices into status. An edge's event code is
// 20 + value + 2 x item for items 0 to 21; OperatingMode posts none.
namespace TphStatus {
constexpr int Rectifier = 0;            // 1 operating
constexpr int BatteryCharging = 1;      // 0 float, 1 boost
constexpr int OnBattery = 2;            // the system runs on the battery
constexpr int UpsType = 3;              // 0 three in three out, 1 three in one out
constexpr int LowBattery = 4;
constexpr int LowBatteryShutdown = 5;
constexpr int RotationError = 6;        // rectifier rotation error
constexpr int Inverter = 7;             // 1 operating
constexpr int StaticSwitch = 8;         // 0 bypass, 1 inverter
constexpr int BypassAc = 9;             // 1 normal
constexpr int BypassBreaker = 10;       // 1 on
constexpr int BypassFrequencyFail = 11;
constexpr int ShortCircuitShutdown = 12;
constexpr int OverTemperatureShutdown = 13;
constexpr int FailShutdown = 14;
constexpr int OverloadShutdown = 15;
constexpr int BypassBreakerShutdown = 16;
constexpr int HighDcShutdown = 17;
constexpr int EmergencyPowerOff = 18;
constexpr int UtilityFail = 19;
constexpr int TestInProgress = 20;
constexpr int ShutdownActive = 21;
constexpr int OperatingMode = 22;       // 0 inverter, 1 bypass; posts no events
} // namespace TphStatus

static_assert(SphStatus::UtilityFail + 1 == SphUpsData::kStatusCount, "one name per item");
static_assert(TphStatus::OperatingMode + 1 == TphUpsData::kStatusCount, "one name per item");

// The GUI thread's copies, refreshed once a second; no lock.
struct SphDisplaySnapshot {
    int commState = 0;
    std::array<SafeFloat, SphUpsData::kAnalogCount> analog;
    std::array<StatusItem, SphUpsData::kStatusCount> status;
    std::array<SafeFloat, SphUpsData::kRatingCount> rating;
    std::array<SafeString, SphUpsData::kInfoCount> info;
};

struct TphDisplaySnapshot {
    int commState = 0;
    bool phasesCurrent = false;
    std::array<SafeFloat, TphUpsData::kAnalogCount> analog;
    std::array<StatusItem, TphUpsData::kStatusCount> status;
    std::array<SafeString, TphUpsData::kRatingCount> rating;
    std::array<SafeString, TphUpsData::kInfoCount> info;
};

// Copies the live record into the snapshot under the record's read lock.
void copyToSnapshot(SphUpsData &live, SphDisplaySnapshot &snap);
void copyToSnapshot(TphUpsData &live, TphDisplaySnapshot &snap);

extern SphUpsData sphUpsData;
extern TphUpsData tphUpsData;
extern SphDisplaySnapshot sphDisplaySnapshot;
extern TphDisplaySnapshot tphDisplaySnapshot;
