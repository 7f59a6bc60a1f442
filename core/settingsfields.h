#pragma once

#include <array>
#include <cstddef>
#include <variant>

#include <QString>

#include "core/paramkeys.h"
#include "core/settingsrecords.h"
#include "core/uilanguage.h"
#include "core/upsrecords.h"

// The param.ini keys of each settings group, one table per group: the key, the field it
// lands in, its default and range. The start-up load, the settings dialog's load into its
// edit copy, the commit back and the writer of param.ini all run over these tables; a
// field with a rule of its own is left out of the pass concerned and handled by hand
// beside the loop.

// The passes a field takes part in.
namespace ParamPass {
constexpr unsigned Load = 1;       // param.ini -> live group, at start
constexpr unsigned EditLoad = 2;   // live group -> edit copy, when the dialog opens
constexpr unsigned Commit = 4;     // edit copy -> live group, on OK
constexpr unsigned Write = 8;      // edit copy -> param.ini, on OK
constexpr unsigned All = Load | EditLoad | Commit | Write;
} // namespace ParamPass

// An int outside min..max loads as its default. asText: written as decimal text.
template <class R>
struct IntField {
    int R::*member;
    int def;
    int min;
    int max;
    bool asText;
};

// checkState: 2, the state of a checked box (the SMS and e-mail test buttons write it),
// also reads as true.
template <class R>
struct BoolField {
    bool R::*member;
    bool def;
    bool checkState;
};

// Written with six significant digits.
template <class R>
struct RealField {
    float R::*member;
    float def;
};

// A null def gives a null text.
template <class R>
struct TextField {
    QString R::*member;
    const char *def;
};

// The discharge table: one real per row under the key prefix + row number.
struct RealRowsField {
    std::array<float, BatteryParam::kTableRows> BatteryParam::*member;
    const float *defaults;
};

// The kinds of field in a group's table; only the battery group has a discharge table.
template <class R>
struct ParamSpec {
    using type = std::variant<IntField<R>, BoolField<R>, RealField<R>, TextField<R>>;
};

template <>
struct ParamSpec<BatteryParam> {
    using R = BatteryParam;
    using type = std::variant<IntField<R>, BoolField<R>, RealField<R>, TextField<R>, RealRowsField>;
};

template <class R>
struct ParamField {
    const char *key;
    typename ParamSpec<R>::type spec;
    unsigned passes;
};

template <class R>
constexpr ParamField<R> intKey(const char *key, int R::*member, int def, int min, int max,
                               unsigned passes = ParamPass::All)
{
    return {key, IntField<R>{member, def, min, max, false}, passes};
}

template <class R>
constexpr ParamField<R> intTextKey(const char *key, int R::*member, int def, int min, int max,
                                   unsigned passes = ParamPass::All)
{
    return {key, IntField<R>{member, def, min, max, true}, passes};
}

template <class R>
constexpr ParamField<R> boolKey(const char *key, bool R::*member, bool def, unsigned passes = ParamPass::All)
{
    return {key, BoolField<R>{member, def, false}, passes};
}

template <class R>
constexpr ParamField<R> checkBoxKey(const char *key, bool R::*member, bool def, unsigned passes = ParamPass::All)
{
    return {key, BoolField<R>{member, def, true}, passes};
}

template <class R>
constexpr ParamField<R> realKey(const char *key, float R::*member, float def, unsigned passes = ParamPass::All)
{
    return {key, RealField<R>{member, def}, passes};
}

template <class R>
constexpr ParamField<R> textKey(const char *key, QString R::*member, const char *def = nullptr,
                                unsigned passes = ParamPass::All)
{
    return {key, TextField<R>{member, def}, passes};
}

constexpr ParamField<BatteryParam> realRowsKey(const char *prefix,
                                               std::array<float, BatteryParam::kTableRows> BatteryParam::*member,
                                               const float *defaults, unsigned passes = ParamPass::All)
{
    return {prefix, RealRowsField{member, defaults}, passes};
}

// Copies the fields of a table that take part in pass. When from or to is the live group
// itself (not a snapshot of it), the caller holds its lock around it.
template <class R, std::size_t N>
void copyFields(const ParamField<R> (&table)[N], unsigned pass, const R &from, R &to)
{
    for (const ParamField<R> &field : table) {
        if (field.passes & pass)
            std::visit([&](const auto &spec) { to.*spec.member = from.*spec.member; }, field.spec);
    }
}

// Second settings: up to a day.
constexpr int maxSettingSeconds = 86400;
// An event mask has a bit for each status item that posts events: at most the
// three-phase items before OperatingMode.
constexpr int maxEventMask = (1 << TphStatus::OperatingMode) - 1;

inline constexpr ParamField<CommConfig> commConfigFields[] = {
    textKey(ParamKey::ComName, &CommConfig::ComName, "None"),
    intKey(ParamKey::DeviceComMode, &CommConfig::DeviceComMode, 5, 1, 5),
};

inline constexpr float dischargeTimeDefaults[BatteryParam::kTableRows] = {
    5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 300, 360, 600, 1200, 0, 0, 0, 0, 0};
inline constexpr float dischargePowerDefaults[BatteryParam::kTableRows] = {
    106, 78, 61, 52, 40, 29, 23, 15, 12, 9, 7, 6, 5, 3, 2, 0, 0, 0, 0, 0};

// BatCapacity follows CellCapacity in the edit copy, the commit and the file: by hand.
// SaveSoc, SaveSoh and SavePt are the battery thread's: loaded here, written by it.
inline constexpr ParamField<BatteryParam> batteryParamFields[] = {
    boolKey(ParamKey::Battflag, &BatteryParam::Battflag, false),
    intKey(ParamKey::CellCount, &BatteryParam::CellCount, 4, 1, 99),
    intKey(ParamKey::CellGroup, &BatteryParam::CellGroup, 1, 1, 99),
    intKey(ParamKey::CellSingle, &BatteryParam::CellSingle, 6, 1, 99),
    realKey(ParamKey::UPSPower, &BatteryParam::UPSPower, 1),
    intKey(ParamKey::CellCapacity, &BatteryParam::CellCapacity, 7, 1, 65535),
    realKey(ParamKey::FullVoltage, &BatteryParam::FullVoltage, 13.5f),
    realKey(ParamKey::EodVoltage, &BatteryParam::EodVoltage, 10.5f),
    realKey(ParamKey::HighVoltage, &BatteryParam::HighVoltage, 1.8f),
    realKey(ParamKey::TerminateVoltage, &BatteryParam::TerminateVoltage, 1.75f),
    intTextKey(ParamKey::BoostTime, &BatteryParam::BoostTime, 30, 0, 65535),
    intTextKey(ParamKey::FloatTime, &BatteryParam::FloatTime, 3, 0, 65535),
    textKey(ParamKey::ReplaceBatTime, &BatteryParam::ReplaceBatTime),
    intKey(ParamKey::ConstPowerSelectFlag, &BatteryParam::ConstPowerSelectFlag, 1, 0, 1),
    intKey(ParamKey::ParamEffectiveNum, &BatteryParam::ParamEffectiveNum, 2, 2, BatteryParam::kTableRows),
    realRowsKey(ParamKey::TimeRow, &BatteryParam::dischargetable_time, dischargeTimeDefaults),
    realRowsKey(ParamKey::PowerRow, &BatteryParam::dischargetable_power, dischargePowerDefaults),
    intKey(ParamKey::CellQuality, &BatteryParam::CellQuality, 100, 0, 100),
    realKey(ParamKey::BatCapacity, &BatteryParam::BatCapacity, 100, ParamPass::Load),
    intKey(ParamKey::SaveSoc, &BatteryParam::SaveSoc, 100, 0, 100, ParamPass::Load),
    intKey(ParamKey::SaveSoh, &BatteryParam::SaveSoh, 100, 0, 100, ParamPass::Load),
    intKey(ParamKey::SavePt, &BatteryParam::SavePt, 0, 0, 65535, ParamPass::Load),
};

// SavedfileDir's default is the program folder's and its backslashes are turned round:
// loaded by hand. firststart is cleared by the start-up alone, never by the dialog.
inline constexpr ParamField<SysConfig> sysConfigFields[] = {
    intKey(ParamKey::BatLowTime, &SysConfig::BatLowTime, defaultBatLowTime, 0, maxSettingMinutes),
    intKey(ParamKey::DelayOFFTime, &SysConfig::DelayOFFTime, 1, 1, 10),
    boolKey(ParamKey::ExternalFlag, &SysConfig::ExternalFlag, false),
    textKey(ParamKey::ExternalParam, &SysConfig::ExternalParam),
    intKey(ParamKey::ExternalTime, &SysConfig::ExternalTime, defaultExternalTime, 0, maxSettingMinutes),
    intKey(ParamKey::MainFaileTime, &SysConfig::MainFaileTime, defaultMainFaileTime, 0, maxSettingMinutes),
    boolKey(ParamKey::OFFOutputFlag, &SysConfig::OFFOutputFlag, false),
    intKey(ParamKey::PInterval, &SysConfig::PInterval, 10, 0, maxSettingSeconds),
    boolKey(ParamKey::PopupAlarmFlag, &SysConfig::PopupAlarmFlag, false),
    intKey(ParamKey::RInterval, &SysConfig::RInterval, 30, 0, maxSettingSeconds),
    boolKey(ParamKey::SaveFlag, &SysConfig::SaveFlag, false),
    boolKey(ParamKey::ShutDownFlag, &SysConfig::ShutDownFlag, false),
    intKey(ParamKey::AlarmTime, &SysConfig::AlarmTime, 1, 0, maxSettingMinutes),
    textKey(ParamKey::SavedfileDir, &SysConfig::SavedfileDir, nullptr,
            ParamPass::EditLoad | ParamPass::Commit | ParamPass::Write),
    boolKey(ParamKey::AutoStart, &SysConfig::AutoStart, false),
    boolKey(ParamKey::trayAuto, &SysConfig::trayAuto, false),
    intKey(ParamKey::Language, &SysConfig::Language, 0, 0, uiLanguageCount - 1),
    boolKey(ParamKey::LangFlag, &SysConfig::LangFlag, false),
    boolKey(ParamKey::firststart, &SysConfig::firststart, true, ParamPass::Load),
};

// The start flag's edit copy is a field of its own, and it is written only when it
// changed: both by hand.
inline constexpr ParamField<SnmpSettings> snmpSettingsFields[] = {
    boolKey(ParamKey::snmpStartupFlag, &SnmpSettings::snmpStartupFlag, false, ParamPass::Load),
};

// A modem port the UPS link uses shows as free in the edit copy: loaded into it by hand.
inline constexpr ParamField<SmsConfig> smsConfigFields[] = {
    textKey<SmsConfig>(ParamKey::SMScomName, &SmsConfig::port, "None",
                       ParamPass::Load | ParamPass::Commit | ParamPass::Write),
    checkBoxKey<SmsConfig>(ParamKey::SMSflag, &SmsConfig::enabled, false),
    intKey<SmsConfig>(ParamKey::SMSlog_choose, &SmsConfig::eventMask, 0, 0, maxEventMask),
    intKey<SmsConfig>(ParamKey::smsType, &SmsConfig::modemType, 0, 0, 2),
};

// The password is stored scrambled: loaded and written by hand. The test address is
// loaded but written only by the test button.
inline constexpr ParamField<EmailConfig> emailConfigFields[] = {
    intKey(ParamKey::EventFlag, &EmailConfig::EventFlag, 0, 0, maxEventMask),
    checkBoxKey(ParamKey::Emailflag, &EmailConfig::Emailflag, false),
    boolKey(ParamKey::Emailauthflag, &EmailConfig::Emailauthflag, false),
    boolKey(ParamKey::Emailsecureflag, &EmailConfig::Emailsecureflag, false),
    textKey(ParamKey::SenderUsername, &EmailConfig::SenderUsername),
    textKey(ParamKey::SenderAdr, &EmailConfig::SenderAdr),
    textKey(ParamKey::SenderName, &EmailConfig::SenderName),
    textKey(ParamKey::ServerHostaddr, &EmailConfig::ServerHostaddr),
    intKey(ParamKey::ServerHostPort, &EmailConfig::ServerHostPort, 25, 1, 65535),
    textKey(ParamKey::SenderPassword, &EmailConfig::SenderPassword, nullptr,
            ParamPass::EditLoad | ParamPass::Commit),
    textKey(ParamKey::TestAddr, &EmailConfig::TestAddr, nullptr,
            ParamPass::Load | ParamPass::EditLoad | ParamPass::Commit),
    textKey(ParamKey::DataTime, &EmailConfig::DataTime),
    intKey(ParamKey::ReportDay, &EmailConfig::ReportDay, 20, 1, 31),
};
