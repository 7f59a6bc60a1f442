/*
 * Compares the ParamKey constants with the same texts written out a second time, so that an
 * accidental change to a constant fails here instead of silently missing entries already stored
 * under the old key. The table function supplies one row per fixed key and keyTexts() compares its
 * two columns. Keys that carry a row number are built by paramRowKey and checked separately.
 */
#include "core/paramkeys.h"

#include <QtTest>

// The param.ini key names as the files on disk hold them.
class ParamKeysTest : public QObject {
    Q_OBJECT
private slots:
    void keyTexts_data();
    void keyTexts();
    void tableRowKeys();
};

// The table is written by hand: a constant added to ParamKey is covered only once it has a row
// here. The row name merely labels the report; the comparison is between the constant and the
// literal in the last column.
void ParamKeysTest::keyTexts_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("stored");
    // Both values are wrapped in QByteArray to match the column type. A bare literal would be
    // streamed as a QString, and Qt Test stops on a type that differs from its column.
    QTest::newRow("ComName") << QByteArray(ParamKey::ComName) << QByteArray("ComName");
    QTest::newRow("DeviceComMode") << QByteArray(ParamKey::DeviceComMode) << QByteArray("DeviceComMode");
    // The comparison is case-sensitive, so the small f in Battflag matters; SaveFlag and
    // ShutDownFlag further down have a capital one.
    QTest::newRow("Battflag") << QByteArray(ParamKey::Battflag) << QByteArray("Battflag");
    QTest::newRow("CellCount") << QByteArray(ParamKey::CellCount) << QByteArray("CellCount");
    QTest::newRow("CellGroup") << QByteArray(ParamKey::CellGroup) << QByteArray("CellGroup");
    QTest::newRow("CellSingle") << QByteArray(ParamKey::CellSingle) << QByteArray("CellSingle");
    QTest::newRow("UPSPower") << QByteArray(ParamKey::UPSPower) << QByteArray("UPSPower");
    // CellCapacity and BatCapacity are two separate keys, as are CellCount and CellGroup; a
    // constant pointing at its neighbour's text would fail its own row.
    QTest::newRow("CellCapacity") << QByteArray(ParamKey::CellCapacity) << QByteArray("CellCapacity");
    QTest::newRow("FullVoltage") << QByteArray(ParamKey::FullVoltage) << QByteArray("FullVoltage");
    QTest::newRow("EodVoltage") << QByteArray(ParamKey::EodVoltage) << QByteArray("EodVoltage");
    QTest::newRow("HighVoltage") << QByteArray(ParamKey::HighVoltage) << QByteArray("HighVoltage");
    QTest::newRow("TerminateVoltage") << QByteArray(ParamKey::TerminateVoltage) << QByteArray("TerminateVoltage");
    QTest::newRow("BoostTime") << QByteArray(ParamKey::BoostTime) << QByteArray("BoostTime");
    QTest::newRow("FloatTime") << QByteArray(ParamKey::FloatTime) << QByteArray("FloatTime");
    QTest::newRow("ReplaceBatTime") << QByteArray(ParamKey::ReplaceBatTime) << QByteArray("ReplaceBatTime");
    QTest::newRow("ConstPowerSelectFlag") << QByteArray(ParamKey::ConstPowerSelectFlag) << QByteArray("ConstPowerSelectFlag");
    QTest::newRow("ParamEffectiveNum") << QByteArray(ParamKey::ParamEffectiveNum) << QByteArray("ParamEffectiveNum");
    QTest::newRow("CellQuality") << QByteArray(ParamKey::CellQuality) << QByteArray("CellQuality");
    QTest::newRow("BatCapacity") << QByteArray(ParamKey::BatCapacity) << QByteArray("BatCapacity");
    // SaveSoc and SaveSoh differ in the last letter alone, so swapped constants would be hard to
    // notice without these two rows.
    QTest::newRow("SaveSoc") << QByteArray(ParamKey::SaveSoc) << QByteArray("SaveSoc");
    QTest::newRow("SaveSoh") << QByteArray(ParamKey::SaveSoh) << QByteArray("SaveSoh");
    QTest::newRow("SavePt") << QByteArray(ParamKey::SavePt) << QByteArray("SavePt");
    // Starts with a small letter, unlike the keys around it, and has to stay that way.
    QTest::newRow("controlTime") << QByteArray(ParamKey::controlTime) << QByteArray("controlTime");
    QTest::newRow("BatLowTime") << QByteArray(ParamKey::BatLowTime) << QByteArray("BatLowTime");
    QTest::newRow("DelayOFFTime") << QByteArray(ParamKey::DelayOFFTime) << QByteArray("DelayOFFTime");
    QTest::newRow("ExternalFlag") << QByteArray(ParamKey::ExternalFlag) << QByteArray("ExternalFlag");
    QTest::newRow("ExternalParam") << QByteArray(ParamKey::ExternalParam) << QByteArray("ExternalParam");
    QTest::newRow("ExternalTime") << QByteArray(ParamKey::ExternalTime) << QByteArray("ExternalTime");
    // This spelling is the stored key. Changing it in both the constant and the literal would keep
    // the test passing, yet entries written under it would no longer be found.
    QTest::newRow("MainFaileTime") << QByteArray(ParamKey::MainFaileTime) << QByteArray("MainFaileTime");
    QTest::newRow("OFFOutputFlag") << QByteArray(ParamKey::OFFOutputFlag) << QByteArray("OFFOutputFlag");
    // PInterval and RInterval differ by their first letter and are easily exchanged.
    QTest::newRow("PInterval") << QByteArray(ParamKey::PInterval) << QByteArray("PInterval");
    QTest::newRow("PopupAlarmFlag") << QByteArray(ParamKey::PopupAlarmFlag) << QByteArray("PopupAlarmFlag");
    QTest::newRow("RInterval") << QByteArray(ParamKey::RInterval) << QByteArray("RInterval");
    QTest::newRow("SaveFlag") << QByteArray(ParamKey::SaveFlag) << QByteArray("SaveFlag");
    QTest::newRow("ShutDownFlag") << QByteArray(ParamKey::ShutDownFlag) << QByteArray("ShutDownFlag");
    QTest::newRow("AlarmTime") << QByteArray(ParamKey::AlarmTime) << QByteArray("AlarmTime");
    // The first letters are small here, while the SMS keys below begin with capitals, except
    // smsType.
    QTest::newRow("snmpStartupFlag") << QByteArray(ParamKey::snmpStartupFlag) << QByteArray("snmpStartupFlag");
    QTest::newRow("SavedfileDir") << QByteArray(ParamKey::SavedfileDir) << QByteArray("SavedfileDir");
    // AutoStart and trayAuto are independent keys with different capitalisation.
    QTest::newRow("AutoStart") << QByteArray(ParamKey::AutoStart) << QByteArray("AutoStart");
    QTest::newRow("trayAuto") << QByteArray(ParamKey::trayAuto) << QByteArray("trayAuto");
    QTest::newRow("Language") << QByteArray(ParamKey::Language) << QByteArray("Language");
    QTest::newRow("LangFlag") << QByteArray(ParamKey::LangFlag) << QByteArray("LangFlag");
    // Written entirely in small letters.
    QTest::newRow("firststart") << QByteArray(ParamKey::firststart) << QByteArray("firststart");
    QTest::newRow("SMScomName") << QByteArray(ParamKey::SMScomName) << QByteArray("SMScomName");
    QTest::newRow("SMSflag") << QByteArray(ParamKey::SMSflag) << QByteArray("SMSflag");
    // The underscore and the small letters after it are part of the key.
    QTest::newRow("SMSlog_choose") << QByteArray(ParamKey::SMSlog_choose) << QByteArray("SMSlog_choose");
    QTest::newRow("smsType") << QByteArray(ParamKey::smsType) << QByteArray("smsType");
    QTest::newRow("EventFlag") << QByteArray(ParamKey::EventFlag) << QByteArray("EventFlag");
    // Emailflag has a small f, where EventFlag in the row above has a capital one. The same holds
    // for Emailauthflag and Emailsecureflag.
    QTest::newRow("Emailflag") << QByteArray(ParamKey::Emailflag) << QByteArray("Emailflag");
    QTest::newRow("Emailauthflag") << QByteArray(ParamKey::Emailauthflag) << QByteArray("Emailauthflag");
    QTest::newRow("Emailsecureflag") << QByteArray(ParamKey::Emailsecureflag) << QByteArray("Emailsecureflag");
    QTest::newRow("SenderUsername") << QByteArray(ParamKey::SenderUsername) << QByteArray("SenderUsername");
    QTest::newRow("SenderAdr") << QByteArray(ParamKey::SenderAdr) << QByteArray("SenderAdr");
    QTest::newRow("SenderName") << QByteArray(ParamKey::SenderName) << QByteArray("SenderName");
    QTest::newRow("ServerHostaddr") << QByteArray(ParamKey::ServerHostaddr) << QByteArray("ServerHostaddr");
    QTest::newRow("ServerHostPort") << QByteArray(ParamKey::ServerHostPort) << QByteArray("ServerHostPort");
    QTest::newRow("SenderPassword") << QByteArray(ParamKey::SenderPassword) << QByteArray("SenderPassword");
    QTest::newRow("TestAddr") << QByteArray(ParamKey::TestAddr) << QByteArray("TestAddr");
    QTest::newRow("DataTime") << QByteArray(ParamKey::DataTime) << QByteArray("DataTime");
    QTest::newRow("ReportDay") << QByteArray(ParamKey::ReportDay) << QByteArray("ReportDay");
    // The three Next..._Time keys differ in a single letter, D, U or T, so a copied line with one
    // letter left unchanged shows up here.
    QTest::newRow("NextSD_Time") << QByteArray(ParamKey::NextSD_Time) << QByteArray("NextSD_Time");
    QTest::newRow("NextSU_Time") << QByteArray(ParamKey::NextSU_Time) << QByteArray("NextSU_Time");
    QTest::newRow("NextST_Time") << QByteArray(ParamKey::NextST_Time) << QByteArray("NextST_Time");
    QTest::newRow("NextTType") << QByteArray(ParamKey::NextTType) << QByteArray("NextTType");
    QTest::newRow("TestTime") << QByteArray(ParamKey::TestTime) << QByteArray("TestTime");
    // A long shared prefix, with just Shutdown or Startup telling the two keys apart.
    QTest::newRow("listorlist1ShutdownFlag") << QByteArray(ParamKey::listorlist1ShutdownFlag) << QByteArray("listorlist1ShutdownFlag");
    QTest::newRow("listorlist1StartupFlag") << QByteArray(ParamKey::listorlist1StartupFlag) << QByteArray("listorlist1StartupFlag");
}

void ParamKeysTest::keyTexts()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, stored);
    // Compares length and every byte. Each row runs on its own, so one wrong key does not hide the
    // others.
    QCOMPARE(key, stored);
}

// paramRowKey appends the row number in decimal to the prefix, counting from 0 and without
// padding: TimeRow with 0 gives Time0 and with 19 gives Time19. One-digit and two-digit rows are
// both checked, since padding or cutting the number would change keys already on disk.
void ParamKeysTest::tableRowKeys()
{
    QCOMPARE(paramRowKey(ParamKey::TimeRow, 0), QByteArray("Time0"));
    QCOMPARE(paramRowKey(ParamKey::TimeRow, 19), QByteArray("Time19"));
    // The same rule with the other prefix, so the prefix has to come from the argument.
    QCOMPARE(paramRowKey(ParamKey::PowerRow, 0), QByteArray("Power0"));
    QCOMPARE(paramRowKey(ParamKey::PowerRow, 19), QByteArray("Power19"));
}

QTEST_GUILESS_MAIN(ParamKeysTest)
#include "tst_paramkeys.moc"
