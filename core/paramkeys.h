#pragma once

#include <QByteArray>

// The key names of param.ini as stored, byte for byte. The settings loader and every
// writer take them from here, so a misspelt key fails to compile instead of losing a
// setting. Writers pass them as QLatin1String(ParamKey::X).
namespace ParamKey {
// Link
inline constexpr char ComName[] = "ComName";
inline constexpr char DeviceComMode[] = "DeviceComMode";
// Battery
inline constexpr char Battflag[] = "Battflag";
inline constexpr char CellCount[] = "CellCount";
inline constexpr char CellGroup[] = "CellGroup";
inline constexpr char CellSingle[] = "CellSingle";
inline constexpr char UPSPower[] = "UPSPower";
inline constexpr char CellCapacity[] = "CellCapacity";
inline constexpr char FullVoltage[] = "FullVoltage";
inline constexpr char EodVoltage[] = "EodVoltage";
inline constexpr char HighVoltage[] = "HighVoltage";
inline constexpr char TerminateVoltage[] = "TerminateVoltage";
inline constexpr char BoostTime[] = "BoostTime";
inline constexpr char FloatTime[] = "FloatTime";
inline constexpr char ReplaceBatTime[] = "ReplaceBatTime";
inline constexpr char ConstPowerSelectFlag[] = "ConstPowerSelectFlag";
inline constexpr char ParamEffectiveNum[] = "ParamEffectiveNum";
inline constexpr char CellQuality[] = "CellQuality";
inline constexpr char BatCapacity[] = "BatCapacity";
// Battery state kept by the estimator
inline constexpr char SaveSoc[] = "SaveSoc";
inline constexpr char SaveSoh[] = "SaveSoh";
inline constexpr char SavePt[] = "SavePt";
// Control dialog
inline constexpr char controlTime[] = "controlTime";
// System
inline constexpr char BatLowTime[] = "BatLowTime";
inline constexpr char DelayOFFTime[] = "DelayOFFTime";
inline constexpr char ExternalFlag[] = "ExternalFlag";
inline constexpr char ExternalParam[] = "ExternalParam";
inline constexpr char ExternalTime[] = "ExternalTime";
inline constexpr char MainFaileTime[] = "MainFaileTime";
inline constexpr char OFFOutputFlag[] = "OFFOutputFlag";
inline constexpr char PInterval[] = "PInterval";
inline constexpr char PopupAlarmFlag[] = "PopupAlarmFlag";
inline constexpr char RInterval[] = "RInterval";
inline constexpr char SaveFlag[] = "SaveFlag";
inline constexpr char ShutDownFlag[] = "ShutDownFlag";
inline constexpr char AlarmTime[] = "AlarmTime";
inline constexpr char snmpStartupFlag[] = "snmpStartupFlag";
inline constexpr char SavedfileDir[] = "SavedfileDir";
inline constexpr char AutoStart[] = "AutoStart";
inline constexpr char trayAuto[] = "trayAuto";
inline constexpr char Language[] = "Language";
inline constexpr char LangFlag[] = "LangFlag";
inline constexpr char firststart[] = "firststart";
// SMS
inline constexpr char SMScomName[] = "SMScomName";
inline constexpr char SMSflag[] = "SMSflag";
inline constexpr char SMSlog_choose[] = "SMSlog_choose";
inline constexpr char smsType[] = "smsType";
// E-mail
inline constexpr char EventFlag[] = "EventFlag";
inline constexpr char Emailflag[] = "Emailflag";
inline constexpr char Emailauthflag[] = "Emailauthflag";
inline constexpr char Emailsecureflag[] = "Emailsecureflag";
inline constexpr char SenderUsername[] = "SenderUsername";
inline constexpr char SenderAdr[] = "SenderAdr";
inline constexpr char SenderName[] = "SenderName";
inline constexpr char ServerHostaddr[] = "ServerHostaddr";
inline constexpr char ServerHostPort[] = "ServerHostPort";
inline constexpr char SenderPassword[] = "SenderPassword";
inline constexpr char TestAddr[] = "TestAddr";
inline constexpr char DataTime[] = "DataTime";
inline constexpr char ReportDay[] = "ReportDay";
// Schedule
inline constexpr char NextSD_Time[] = "NextSD_Time";
inline constexpr char NextSU_Time[] = "NextSU_Time";
inline constexpr char NextST_Time[] = "NextST_Time";
inline constexpr char NextTType[] = "NextTType";
inline constexpr char TestTime[] = "TestTime";
inline constexpr char listorlist1ShutdownFlag[] = "listorlist1ShutdownFlag";
inline constexpr char listorlist1StartupFlag[] = "listorlist1StartupFlag";
// The discharge table's rows: the prefix and the row number, "Time0" to "Power19".
inline constexpr char TimeRow[] = "Time";
inline constexpr char PowerRow[] = "Power";
} // namespace ParamKey

// One discharge table key: the row prefix followed by the row number.
inline QByteArray paramRowKey(const char *prefix, int row)
{
    return QByteArray(prefix) + QByteArray::number(row);
}
