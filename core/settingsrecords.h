#pragma once

#include <array>

#include <QList>
#include <QString>
#include <QStringList>

#include "core/eventrecord.h"
#include "core/recordlock.h"

// The settings groups: one process-wide instance each, filled at start from param.ini,
// changed by the settings dialogs' commit. Copies (the dialogs' edit copies) are plain
// values with a lock of their own.

// Every minute setting is held to 0..maxSettingMinutes before a reader computes with it,
// so that minutes × 60 always fits; a negative one counts as its default.
constexpr int maxSettingMinutes = 99999;
constexpr int defaultMainFaileTime = 5;
constexpr int defaultBatLowTime = 5;
constexpr int defaultExternalTime = 1;

struct CommConfig {
    mutable RecordLock lock;
    QString ComName;
    int DeviceComMode = 0;

    CommConfig snapshot() const { return lockedCopy(*this, lock); }
};

struct SysConfig {
    mutable RecordLock lock;
    int RInterval = 0;
    bool PopupAlarmFlag = false;
    int PInterval = 0;
    bool ShutDownFlag = false;
    bool ExternalFlag = false;
    int ExternalTime = 0;
    bool SaveFlag = false;
    bool OFFOutputFlag = false;
    int MainFaileTime = 0;
    int BatLowTime = 0;
    int DelayOFFTime = 0;
    int AlarmTime = 0;
    QString SavedfileDir;
    QString ExternalParam;
    bool AutoStart = false;
    bool trayAuto = false;
    bool firststart = false;
    int Language = 0;
    bool LangFlag = false;

    SysConfig snapshot() const { return lockedCopy(*this, lock); }
};

// Battery settings and the estimator's saved state. The live instance is guarded by
// batteryParamLock, which stands beside it.
struct BatteryParam {
    static constexpr int kTableRows = 20;

    bool Battflag = false;
    int CellCount = 0;
    int CellGroup = 0;
    int CellSingle = 0;
    float FullVoltage = 0;
    float EodVoltage = 0;
    float HighVoltage = 0;
    float TerminateVoltage = 0;
    int BoostTime = 0;
    int FloatTime = 0;
    QString ReplaceBatTime;
    int CellCapacity = 0;
    float UPSPower = 0;
    int CellQuality = 0;
    float BatCapacity = 0;
    std::array<float, kTableRows> dischargetable_time{};
    std::array<float, kTableRows> dischargetable_power{};
    int ParamEffectiveNum = 0;
    int ConstPowerSelectFlag = 0;
    int SaveSoc = 0;
    int SaveSoh = 0;
    int SavePt = 0;
};

struct EmailConfig {
    bool Emailflag = false;
    bool Emailauthflag = false;
    bool Emailsecureflag = false;
    QString SenderUsername;
    QString SenderPassword;
    QString ServerHostaddr;
    QString SenderAdr;
    QString SenderName;
    int ServerHostPort = 0;
    int EventFlag = 0;
    QStringList recipients;
    QString TestAddr;
    mutable RecordLock lock;
    QString DataTime;
    int ReportDay = 0;

    EmailConfig snapshot() const { return lockedCopy(*this, lock); }
};

struct SnmpTrapEntry {
    qint16 row = 0;
    QString ip;
    QString community;
};

struct SnmpSettings {
    bool snmpStartupFlag = false;
    bool trapListChanged = false;
    QList<SnmpTrapEntry> traps;
    QList<SnmpTrapEntry> trapsEdit;
    bool snmpStartupFlagEdit = false;
    mutable RecordLock lock;
};

// The SMS settings, as the user sets them.
struct SmsSettings {
    bool enabled = false;
    QString port;
    int modemType = 0;
    int eventMask = 0;
    QStringList phones;
    QString testNumber;
    QString countryCode;
};

// SMS settings with the modem's state and the SMS event queue.
struct SmsConfig : SmsSettings {
    mutable RecordLock lock;
    int modemState = 0;
    int simState = 0;
    QList<EventRecord> SmsEventQueue;
    // Events dropped from the queue while SMS was off have been reported.
    bool offDropsLogged = false;
    // The modem's information and signal quality (0 to 100, 0 without a reading), as
    // the SMS thread last read them.
    QString maker;
    QString model;
    QString revision;
    QString operatorName;
    QString smsCentre;
    int signalQuality = 0;

    SmsConfig snapshot() const { return lockedCopy(*this, lock); }
    // The settings alone, without the queue and the modem's state.
    SmsSettings settingsSnapshot() const { return lockedCopy<SmsSettings>(*this, lock); }
};

extern CommConfig commConfig;
extern SysConfig sysConfig;
extern BatteryParam batteryParam;
extern RecordLock batteryParamLock;
// A copy of batteryParam, taken under batteryParamLock.
BatteryParam batteryParamSnapshot();
extern int controlTime;
extern RecordLock controlTimeLock;
extern EmailConfig emailConfig;
extern SnmpSettings snmpSettings;
extern SmsConfig smsConfig;
