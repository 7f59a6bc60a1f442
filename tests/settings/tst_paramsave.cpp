/*
 * Checks the round trip of the settings: load functions copy the live records into the edit
 * buffers, save functions commit the buffers back to the live records and write param.ini and the
 * SQLite side tables. Tests set a live record under its lock, run a load or fill the buffer
 * directly, save, then read back the record, the file and the tables. Live records and buffers are
 * global and are not reset between tests, whereas the data folder is recreated each time, so a
 * test must set each value it relies on. The last test closes the loop by loading the written file
 * through the start-up path.
 */
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QWriteLocker>
#include <QtTest>

#include "battery/battbridge.h"
#include "battery/batterythread.h"
#include "core/apppaths.h"
#include "core/countdownstate.h"
#include "core/events.h"
#include "core/parameditbuffers.h"
#include "core/scramble.h"
#include "core/settingsfields.h"
#include "core/settingsloader.h"
#include "core/settingsrecords.h"
#include "notify/emailthread.h"
#include "settings/paramsave.h"
#include "settings/sidetable.h"
#include "tests/support/commandrun.h"
#include "tests/support/settingstestsupport.h"
#include "tests/support/waitfor.h"

// The load functions' rules and the commit-and-save functions: what reaches the live
// records, exactly which keys each writes to param.ini, and the side tables.
class ParamSaveTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before everything else and init() before each test function and data
    // row; the _data slots supply the rows for the test of the same name.
    void initTestCase();
    void init();
    void smsPortRule_data();
    void smsPortRule();
    void batteryLoadTakesCapacityFromCells();
    void eachSaveWritesExactlyItsKeys_data();
    void eachSaveWritesExactlyItsKeys();
    void batteryValuesAndForms();
    void systemSaveKeepsFirstStart();
    void emailPasswordScrambledOnlyInFile();
    void smsTestNumberAndCountryStayInMemory();
    void linkChangeResetsAlarmState_data();
    void linkChangeResetsAlarmState();
    void snmpListOnlyWhenAgentOnAndEdited_data();
    void snmpListOnlyWhenAgentOnAndEdited();
    void sideTablesRewritten();
    void sideTableCreatesFolderAndEmptyTable();
    void lockedSideTableKeepsOldRows();
    void unwritableIniIsReported();
    void turningOnWakesSleepingThreads();
    void everyWrittenKeyLoadsBack();

private:
    // Holds the program folder the paths are derived from. It lives as long as the test object and
    // removes itself afterwards, so no real settings are touched.
    QTemporaryDir m_dir;
};

void ParamSaveTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    derivePaths(m_dir.path());
}

// Starts each test with an empty data folder, so a file or table found later was written by that
// test.
void ParamSaveTest::init()
{
    QDir(appPaths[dataFolder]).removeRecursively();
    QVERIFY(QDir().mkpath(appPaths[dataFolder]));
    // This marker lives in memory, so removing the files does not reset it; an edit left pending
    // by one test could make the next SNMP save write its list.
    snmpSettings.trapListChanged = false;
}

// The modem port is shown as None only if it equals the UPS port and the link is a COM link, modes
// 1 and 2. In modes 3, 4 and 5 the stored UPS port name does not conflict, so the same COM3 stays.
void ParamSaveTest::smsPortRule_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("upsPort");
    QTest::addColumn<QString>("modemPort");
    QTest::addColumn<QString>("shown");
    QTest::newRow("COM link, same port") << 1 << "COM3" << "COM3" << "None";
    QTest::newRow("three-phase COM link, same port") << 2 << "COM3" << "COM3" << "None";
    QTest::newRow("USB link, same port") << 3 << "COM3" << "COM3" << "COM3";
    QTest::newRow("USB three-phase, same port") << 4 << "COM3" << "COM3" << "COM3";
    QTest::newRow("USB default, same port") << 5 << "COM3" << "COM3" << "COM3";
    QTest::newRow("COM link, other port") << 1 << "COM3" << "COM4" << "COM4";
}

void ParamSaveTest::smsPortRule()
{
    QFETCH(int, mode);
    QFETCH(QString, upsPort);
    QFETCH(QString, modemPort);
    QFETCH(QString, shown);
    {
        // The rule reads two live records, the link and the SMS settings, and each one is written
        // under its own lock.
        QWriteLocker lock(&commConfig.lock);
        commConfig.DeviceComMode = mode;
        commConfig.ComName = upsPort;
    }
    {
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.port = modemPort;
        smsConfig.enabled = true;
        smsConfig.phones = QStringList{"13800000001", "13800000002"};
        smsConfig.countryCode = "86";
    }
    // Differs from the live 86, so the check below can tell an untouched value from a loaded one.
    editBuffers.sms.countryCode = "44";
    SmsParamLoad();
    QCOMPARE(editBuffers.sms.port, shown);
    QCOMPARE(editBuffers.sms.enabled, true);
    QCOMPARE(editBuffers.sms.phones, (QStringList{"13800000001", "13800000002"}));
    // The country code is the page's own: the load leaves it.
    QCOMPARE(editBuffers.sms.countryCode, QString("44"));
    // Committed as shown: the modem port "None" goes to the live record and the file.
    SmsParamSave();
    QReadLocker lock(&smsConfig.lock);
    QCOMPARE(smsConfig.port, shown);
    QCOMPARE(iniLines().value("SMScomName"), shown);
}

// BatCapacity is derived from CellCapacity on loading: the live 100 is ignored and the copy gets 7
// in both fields, while the other values are copied as they are.
void ParamSaveTest::batteryLoadTakesCapacityFromCells()
{
    {
        QWriteLocker lock(&batteryParamLock);
        batteryParam.CellCapacity = 7;
        batteryParam.BatCapacity = 100;
        batteryParam.HighVoltage = 1.8f;
        batteryParam.dischargetable_time[3] = 20;
    }
    BatteryParamLoad();
    QCOMPARE(editBuffers.battery.BatCapacity, 7.0f);
    QCOMPARE(editBuffers.battery.CellCapacity, 7);
    QCOMPARE(editBuffers.battery.HighVoltage, 1.8f);
    QCOMPARE(editBuffers.battery.dischargetable_time[3], 20.0f);
}

namespace {
// Selects the save to run. SNMP appears twice because its save writes the flag only if the edited
// value differs from the live one. The data column holds it as an int.
enum class Save { Link, System, Sms, Email, Battery, SnmpChanged, SnmpSame };

// The keys a battery save must write: 17 single values plus Time0 to Time19 and Power0 to Power19,
// 57 in all. The numbering starts at 0, unlike the row names in the table dialog.
QStringList batteryKeys()
{
    QStringList keys{"Battflag", "CellCount", "CellGroup", "CellSingle", "FullVoltage", "EodVoltage",
                     "HighVoltage", "TerminateVoltage", "BoostTime", "FloatTime", "ReplaceBatTime",
                     "CellCapacity", "UPSPower", "CellQuality", "BatCapacity", "ParamEffectiveNum",
                     "ConstPowerSelectFlag"};
    // All twenty rows are expected, whatever ParamEffectiveNum says about how many are in use.
    for (int n = 0; n < 20; ++n)
        keys << QStringLiteral("Time%1").arg(n);
    for (int n = 0; n < 20; ++n)
        keys << QStringLiteral("Power%1").arg(n);
    return keys;
}
} // namespace

void ParamSaveTest::eachSaveWritesExactlyItsKeys_data()
{
    QTest::addColumn<int>("save");
    QTest::addColumn<QStringList>("keys");
    // These lists are exact in both directions: a key that is missing and a key too many both
    // fail, so adding a saved setting means extending its list here.
    QTest::newRow("link") << int(Save::Link) << QStringList{"ComName", "DeviceComMode"};
    QTest::newRow("system") << int(Save::System)
                            << QStringList{"BatLowTime", "DelayOFFTime", "ExternalFlag", "ExternalParam",
                                           "ExternalTime", "MainFaileTime", "OFFOutputFlag", "PInterval",
                                           "PopupAlarmFlag", "RInterval", "SaveFlag", "ShutDownFlag",
                                           "AlarmTime", "AutoStart", "trayAuto", "SavedfileDir", "Language",
                                           "LangFlag"};
    // The phone list, the test number and the country code are absent because none of them goes to
    // param.ini.
    QTest::newRow("sms") << int(Save::Sms) << QStringList{"SMScomName", "SMSflag", "SMSlog_choose", "smsType"};
    // The recipients and the test address are likewise absent, and the password is listed because
    // the file holds it in scrambled form.
    QTest::newRow("email") << int(Save::Email)
                           << QStringList{"EventFlag", "Emailflag", "Emailauthflag", "Emailsecureflag",
                                          "SenderUsername", "SenderAdr", "SenderName", "ServerHostaddr",
                                          "ServerHostPort", "SenderPassword", "DataTime", "ReportDay"};
    QTest::newRow("battery") << int(Save::Battery) << batteryKeys();
    QTest::newRow("snmp flag changed") << int(Save::SnmpChanged) << QStringList{"snmpStartupFlag"};
    QTest::newRow("snmp unchanged") << int(Save::SnmpSame) << QStringList{};
}

void ParamSaveTest::eachSaveWritesExactlyItsKeys()
{
    QFETCH(int, save);
    QFETCH(QStringList, keys);
    // A key no save knows about. It has to survive, which shows that a save updates the file
    // instead of replacing it.
    writeIni({{"Other", "1"}});
    {
        QWriteLocker lock(&snmpSettings.lock);
        snmpSettings.snmpStartupFlag = false;
    }
    // The live flag is false, so true here is a change to be written and false is none.
    snmpSettings.snmpStartupFlagEdit = Save(save) == Save::SnmpChanged;
    // Starts as false so that a value no case handles would fail the test.
    bool ok = false;
    switch (Save(save)) {
    case Save::Link: ok = ComParamSave(); break;
    case Save::System: ok = SysParamSave(); break;
    case Save::Sms: ok = SmsParamSave(); break;
    case Save::Email: ok = EmailParamSave(); break;
    case Save::Battery: ok = BatteryParamSave(); break;
    case Save::SnmpChanged:
    case Save::SnmpSame: ok = SnmpParamSave(); break;
    }
    QVERIFY(ok);
    QMap<QString, QString> after = iniLines();
    // take() also removes the key, leaving only what the save itself wrote.
    QCOMPARE(after.take("Other"), QString("1"));
    QStringList written = after.keys();
    written.sort();
    // Both lists are sorted because the order of the keys is not part of the rule.
    keys.sort();
    QCOMPARE(written, keys);
}

void ParamSaveTest::batteryValuesAndForms()
{
    {
        QWriteLocker lock(&batteryParamLock);
        // Back to defaults first, since earlier tests leave their values in the live record.
        batteryParam = BatteryParam();
        batteryParam.CellCapacity = 7;
        // SaveSoc is 55 in the live record and is set to 1 in the copy further down, so a save
        // that copied the whole struct would show up as 1.
        batteryParam.SaveSoc = 55;
    }
    BatteryParamLoad();
    // A reference, so the assignments below edit the buffer that the save reads.
    BatteryParam &copy = editBuffers.battery;
    copy.CellCapacity = 9;
    copy.HighVoltage = 1.8f;
    copy.FullVoltage = 13.5f;
    // More digits than the file keeps: reals are written with six significant digits, so this one
    // reads 1.23457.
    copy.UPSPower = 1.2345678f;
    copy.BoostTime = 30;
    copy.ReplaceBatTime = "2018/10/30";
    copy.dischargetable_time[19] = 1200;
    copy.dischargetable_power[0] = 106;
    copy.SaveSoc = 1;
    writeIni({});
    QVERIFY(BatteryParamSave());
    {
        QReadLocker lock(&batteryParamLock);
        QCOMPARE(batteryParam.CellCapacity, 9);
        // The load left 7 in the copy's BatCapacity; the 9 proves that the save derives it from
        // the edited CellCapacity.
        QCOMPARE(batteryParam.BatCapacity, 9.0f);
        QCOMPARE(batteryParam.HighVoltage, 1.8f);
        QCOMPARE(batteryParam.dischargetable_time[19], 1200.0f);
        // The estimator's own values and the current tables stay.
        QCOMPARE(batteryParam.SaveSoc, 55);
    }
    const QMap<QString, QString> ini = iniLines();
    QCOMPARE(ini.value("CellCapacity"), QString("9"));
    QCOMPARE(ini.value("BatCapacity"), QString("9"));
    QCOMPARE(ini.value("HighVoltage"), QString("1.8"));
    QCOMPARE(ini.value("FullVoltage"), QString("13.5"));
    QCOMPARE(ini.value("UPSPower"), QString("1.23457"));
    QCOMPARE(ini.value("BoostTime"), QString("30"));
    QCOMPARE(ini.value("ReplaceBatTime"), QString("2018/10/30"));
    QCOMPARE(ini.value("Time19"), QString("1200"));
    QCOMPARE(ini.value("Power0"), QString("106"));
    // A value that belongs to the estimator is kept out of the file as well as out of the commit.
    QVERIFY(!ini.contains("SaveSoc"));
}

void ParamSaveTest::systemSaveKeepsFirstStart()
{
    {
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.firststart = true;
        sysConfig.MainFaileTime = 5;
    }
    SysParamLoad();
    editBuffers.sys.MainFaileTime = 12;
    // The copy, the live record and the file are set up so that any transfer shows: the live flag
    // is true, the copy and the file say false, and after the save each of the live record and the
    // file must still hold its own value.
    editBuffers.sys.firststart = false;
    editBuffers.sys.SavedfileDir = "/tmp/keep";
    writeIni({{"firststart", "false"}});
    QVERIFY(SysParamSave());
    {
        QReadLocker lock(&sysConfig.lock);
        QCOMPARE(sysConfig.MainFaileTime, 12);
        QCOMPARE(sysConfig.SavedfileDir, QString("/tmp/keep"));
        QCOMPARE(sysConfig.firststart, true);
    }
    const QMap<QString, QString> ini = iniLines();
    QCOMPARE(ini.value("MainFaileTime"), QString("12"));
    QCOMPARE(ini.value("firststart"), QString("false"));
}

// The password is plain in the live record and scrambled in the file, the test address stays in
// memory, and the recipients go to their own table.
void ParamSaveTest::emailPasswordScrambledOnlyInFile()
{
    EmailConfig &copy = editBuffers.email;
    copy.Emailflag = true;
    copy.SenderPassword = "s3cret";
    copy.TestAddr = "test@example.org";
    // The apostrophe would end a string literal in SQL, so this address arrives intact only if the
    // values are bound or escaped.
    copy.recipients = QStringList{"a@example.org", "o'neil@example.org"};
    writeIni({});
    QVERIFY(EmailParamSave());
    {
        QReadLocker lock(&emailConfig.lock);
        QCOMPARE(emailConfig.SenderPassword, QString("s3cret"));
        QCOMPARE(emailConfig.TestAddr, QString("test@example.org"));
        QCOMPARE(emailConfig.recipients, copy.recipients);
    }
    // Read through QSettings so that any quoting or escaping of the scrambled text is undone
    // before it is compared.
    QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
    const QString stored = ini.value("SenderPassword").toString();
    QVERIFY(stored != "s3cret");
    // Scrambling the stored text with the same argument gives the password back, so the file still
    // holds all of it.
    QCOMPARE(scrambleString(stored, 1), QString("s3cret"));
    QVERIFY(!ini.contains("TestAddr"));
    QCOMPARE(sqliteRows(appPaths[smtpDbPath], "select * from emailuser"),
             (QStringList{"a@example.org", "o'neil@example.org"}));
}

// Test number and country code are committed to the live record but must not reach the file; the
// phones are kept in the SMS table.
void ParamSaveTest::smsTestNumberAndCountryStayInMemory()
{
    SmsConfig &copy = editBuffers.sms;
    copy.testNumber = "13900000000";
    copy.countryCode = "86";
    copy.phones = QStringList{"111", "222", "333"};
    writeIni({});
    QVERIFY(SmsParamSave());
    {
        QReadLocker lock(&smsConfig.lock);
        QCOMPARE(smsConfig.testNumber, QString("13900000000"));
        QCOMPARE(smsConfig.countryCode, QString("86"));
        QCOMPARE(smsConfig.phones, (QStringList{"111", "222", "333"}));
    }
    // All values are joined and searched, so neither text can hide under an unexpected key. The
    // phone numbers are chosen so that they do not contain 86.
    const QString text = iniLines().values().join(" ");
    QVERIFY(!text.contains("13900000000"));
    QVERIFY(!text.contains("86"));
    QCOMPARE(sqliteRows(appPaths[smsDbPath], "select * from smsuser"), (QStringList{"111", "222", "333"}));
}

// Either a new port or a new link type counts as a change of link; saving the same pair again does
// not.
void ParamSaveTest::linkChangeResetsAlarmState_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("reset");
    QTest::newRow("unchanged") << "COM3" << 1 << false;
    QTest::newRow("port changed") << "COM4" << 1 << true;
    QTest::newRow("type changed") << "COM3" << 3 << true;
}

void ParamSaveTest::linkChangeResetsAlarmState()
{
    QFETCH(QString, port);
    QFETCH(int, mode);
    QFETCH(bool, reset);
    {
        QWriteLocker lock(&commConfig.lock);
        commConfig.ComName = "COM3";
        commConfig.DeviceComMode = 1;
    }
    // Loading first makes the copy equal to the live link, so the overrides below are the only
    // possible difference.
    ComParamLoad();
    editBuffers.comm.ComName = port;
    editBuffers.comm.DeviceComMode = mode;
    // Non-zero values, because a reset to 0 would be invisible otherwise.
    countdownState.mainsFailElapsed = 7;
    countdownState.battLowRemaining = 3;
    QVERIFY(ComParamSave());
    // Counters that belong to the former link must not carry over to another one, but saving the
    // page without a change must not restart a countdown that is under way.
    QCOMPARE(countdownState.mainsFailElapsed, reset ? 0 : 7);
    QCOMPARE(countdownState.battLowRemaining, reset ? 0 : 3);
    QReadLocker lock(&commConfig.lock);
    QCOMPARE(commConfig.ComName, port);
    QCOMPARE(commConfig.DeviceComMode, mode);
}

// The trap list is written only if the agent is on and the list was edited; with either missing,
// the live list and the table stay as they were.
void ParamSaveTest::snmpListOnlyWhenAgentOnAndEdited_data()
{
    QTest::addColumn<bool>("agentOn");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("written");
    QTest::newRow("on, edited") << true << true << true;
    QTest::newRow("on, not edited") << true << false << false;
    QTest::newRow("off, edited") << false << true << false;
}

void ParamSaveTest::snmpListOnlyWhenAgentOnAndEdited()
{
    QFETCH(bool, agentOn);
    QFETCH(bool, edited);
    QFETCH(bool, written);
    const QList<SnmpTrapEntry> old{{1, "10.0.0.1", "public"}};
    {
        QWriteLocker lock(&snmpSettings.lock);
        snmpSettings.snmpStartupFlag = agentOn;
        snmpSettings.traps = old;
    }
    // Fills the edit flag and the edit list from the live record, so the flag is unchanged at the
    // save and only the list is under test.
    SnmpParamLoad();
    QCOMPARE(snmpSettings.snmpStartupFlagEdit, agentOn);
    QCOMPARE(snmpSettings.trapsEdit.size(), 1);
    // Rows 1 and 3 leave a gap, which shows that the row numbers are stored as given and not
    // counted anew. The apostrophe tests the SQL quoting.
    snmpSettings.trapsEdit = {{1, "192.168.1.20", "public"}, {3, "192.168.1.21", "o'private"}};
    snmpSettings.trapListChanged = edited;
    writeIni({});
    QVERIFY(SnmpParamSave());
    // The agent flag did not change, so param.ini gets no key even when the list is written.
    QVERIFY(iniLines().isEmpty());
    QCOMPARE(QFileInfo::exists(appPaths[snmpDbPath]), written);
    // The marker is cleared once the list is written. With the agent off an edited list keeps it
    // set, so the edit is still pending for a later save.
    QCOMPARE(snmpSettings.trapListChanged, edited && !written);
    QReadLocker lock(&snmpSettings.lock);
    if (written) {
        QCOMPARE(snmpSettings.traps.size(), 2);
        QCOMPARE(snmpSettings.traps.at(1).community, QString("o'private"));
        // typeof() checks that the row number is stored as an integer; the joined text alone would
        // look the same for the string 1.
        QCOMPARE(sqliteRows(appPaths[snmpDbPath], "select row, typeof(row), snmpTrapIp, SnmpTrapCommunity from snmp"),
                 (QStringList{"1|integer|192.168.1.20|public", "3|integer|192.168.1.21|o'private"}));
    } else {
        QCOMPARE(snmpSettings.traps.size(), 1);
        QCOMPARE(snmpSettings.traps.at(0).ip, QString("10.0.0.1"));
    }
}

// The second list is shorter than the first, so rows left over from 1, 2, 3 would be seen. The
// table must be emptied or replaced, not appended to.
void ParamSaveTest::sideTablesRewritten()
{
    editBuffers.sms.phones = QStringList{"1", "2", "3"};
    QVERIFY(SmsParamSave());
    editBuffers.sms.phones = QStringList{"4"};
    QVERIFY(SmsParamSave());
    QCOMPARE(sqliteRows(appPaths[smsDbPath], "select * from smsuser"), QStringList{"4"});
    // One table with the original definition must remain after two saves, with no helper table or
    // index beside it.
    QCOMPARE(sqliteRows(appPaths[smsDbPath], "select sql from sqlite_master"),
             QStringList{"CREATE TABLE smsuser(user varchar)"});
}

void ParamSaveTest::sideTableCreatesFolderAndEmptyTable()
{
    // Undoes what init() created, so the save has to make the folder itself before it can open the
    // database.
    QVERIFY(QDir(appPaths[dataFolder]).removeRecursively());
    editBuffers.sms.phones.clear();
    QVERIFY(SmsParamSave());
    QVERIFY(QFileInfo::exists(appPaths[smsDbPath]));
    // An empty list still creates the table; a count of 0 rows differs from a query that fails
    // because there is no table.
    QCOMPARE(sqliteRows(appPaths[smsDbPath], "select count(*) from smsuser"), QStringList{"0"});
}

void ParamSaveTest::lockedSideTableKeepsOldRows()
{
    editBuffers.email.recipients = QStringList{"old@example.org"};
    QVERIFY(EmailParamSave());
    // Another writer holds the file: the rewrite gives up and the old rows stay.
    {
        // A second connection with its own name plays the other writer. It is confined to this
        // block because all handles and queries must be gone before removeDatabase() below.
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(appPaths[smtpDbPath]);
        QVERIFY(holder.open());
        QSqlQuery q(holder);
        // An exclusive transaction keeps other connections from writing until the rollback.
        QVERIFY(q.exec("begin exclusive"));
        editBuffers.email.recipients = QStringList{"new1@example.org", "new2@example.org"};
        // The failure is checked twice: at the function that rewrites the table, and at the save,
        // which must pass it on to its caller.
        QVERIFY(!rewriteSideTable(appPaths[smtpDbPath], "email", "emailuser", "create table emailuser(user varchar)",
                                  {{"new1@example.org"}, {"new2@example.org"}}));
        QVERIFY(!EmailParamSave());
        QVERIFY(q.exec("rollback"));
        // An active query would keep the connection in use, so it is cleared before the close.
        q.clear();
        holder.close();
    }
    QSqlDatabase::removeDatabase("holder");
    QCOMPARE(sqliteRows(appPaths[smtpDbPath], "select * from emailuser"), QStringList{"old@example.org"});
    // The live list was committed all the same.
    QReadLocker lock(&emailConfig.lock);
    // The live record is updated even though the table could not be, so after a failed save memory
    // and disk differ.
    QCOMPARE(emailConfig.recipients, (QStringList{"new1@example.org", "new2@example.org"}));
}

void ParamSaveTest::unwritableIniIsReported()
{
    // A folder where the file should be: nothing can write it.
    QVERIFY(QDir().mkpath(appPaths[paramIniPath]));
    // A value to look for in the live record: the save reports failure for the file, but 77 is
    // committed all the same.
    editBuffers.sys.RInterval = 77;
    QVERIFY(!SysParamSave());
    QReadLocker lock(&sysConfig.lock);
    QCOMPARE(sysConfig.RInterval, 77);
}

// The e-mail and battery threads sleep while their feature is off: the save that turns
// it on must rouse them.
void ParamSaveTest::turningOnWakesSleepingThreads()
{
    // The saves commit the whole copy, so both copies are loaded first and only the switches are
    // changed afterwards.
    EmailParamLoad();
    BatteryParamLoad();
    {
        QWriteLocker lock(&emailConfig.lock);
        emailConfig.Emailflag = false;
        emailConfig.EventFlag = 0;   // no event selected: a tick drops what is queued
    }
    {
        QWriteLocker lock(&batteryParamLock);
        batteryParam.Battflag = false;
    }
    { QWriteLocker l(&EmailEventQueue.lock); EmailEventQueue.items.clear(); }
    // The queued event acts as a probe for the mail thread: it stays in the queue while the thread
    // sleeps and disappears once the thread has run a tick.
    EventRecord event;
    event.code = 2;
    postEventRecords({event});
    EmailThread mail;
    BatteryThread battery;
    mail.start();
    battery.start();
    // Also runs when a failed check returns early. It is declared after the threads and so is
    // destroyed before them, which means they are stopped while their objects still exist.
    const auto stop = qScopeGuard([&] {
        battery.stopAndWait();
        mail.stopAndWait();
    });
    QTest::qWait(1500);   // both past their first look, which finds their feature off
    {
        QReadLocker l(&EmailEventQueue.lock);
        // Still queued, so the mail thread has not handled it; without this check the empty queue
        // at the end would prove nothing about the save.
        QCOMPARE(EmailEventQueue.items.size(), 1);
    }
    QVERIFY(!BattEstimatorIo.estimateEnabled);

    editBuffers.email.Emailflag = true;
    // Stays 0 so that the woken thread drops the event instead of trying to send mail.
    editBuffers.email.EventFlag = 0;
    editBuffers.battery.Battflag = true;
    QVERIFY(EmailParamSave());
    QVERIFY(BatteryParamSave());
    WAIT_VERIFY(BattEstimatorIo.estimateEnabled, 5000);
    // The lambda takes the queue lock each time the condition is evaluated and releases it again,
    // so the mail thread can get at the queue between two looks.
    WAIT_VERIFY([] {
        QReadLocker l(&EmailEventQueue.lock);
        return EmailEventQueue.items.isEmpty();
    }(), 5000);
}

namespace {
// Sets a field to its default (other false) or to a value of its range that is not the
// default (other true). Reals stay exact in six digits; texts carry what the file must quote.
template <class R>
void setField(const char *, const IntField<R> &f, R &r, bool other)
{
    // One above the default, or one below it when the default is already the maximum: with a
    // maximum of 1, a default of 0 gives 1 and a default of 1 gives 0. Either way the value stays
    // within the range.
    r.*f.member = !other ? f.def : f.def < f.max ? f.def + 1 : f.def - 1;
}

template <class R>
void setField(const char *, const BoolField<R> &f, R &r, bool other)
{
    // Yields the default when other is false and its opposite when it is true: with a default of
    // true, false != true is true and true != true is false.
    r.*f.member = other != f.def;
}

template <class R>
void setField(const char *, const RealField<R> &f, R &r, bool other)
{
    // The fraction .25 is exact in binary and short in decimal, so the value survives being
    // written as text: a default of 1.8 becomes 3.25.
    r.*f.member = other ? float(int(f.def) + 2) + 0.25f : f.def;
}

template <class R>
void setField(const char *key, const TextField<R> &f, R &r, bool other)
{
    // The key is part of the text, so two text fields swapped by a save or a load would be
    // noticed. The comma, quotes, semicolon, equals sign, accented letter and hash each test the
    // escaping in the file.
    r.*f.member = other ? QStringLiteral("%1, \"x\"; y=\u00e9 #z").arg(QLatin1String(key)) : QString::fromLatin1(f.def);
}

void setField(const char *, const RealRowsField &f, BatteryParam &r, bool other)
{
    // Each row gets its own offset, 0.5 for row 0 and 3.5 for row 3, so that a row stored under a
    // neighbour's number is more likely to be seen.
    for (int n = 0; n < BatteryParam::kTableRows; ++n)
        (r.*f.member)[size_t(n)] = f.defaults[n] + (other ? 0.5f + n : 0.0f);
}

template <class R, std::size_t N>
void setFields(const ParamField<R> (&table)[N], R &r, bool other)
{
    // Each table entry holds one of the field kinds, and std::visit picks the setField overload
    // for it at compile time. A new kind of field needs an overload above, or this no longer
    // compiles.
    for (const ParamField<R> &field : table)
        std::visit([&](const auto &spec) { setField(field.key, spec, r, other); }, field.spec);
}

// The keys written whose live value after a load differs from the edit copy's.
template <class R, std::size_t N>
QString writtenButNotLoaded(const ParamField<R> (&table)[N], const R &copy, RecordLock &lock, const R &live)
{
    // Collects key names instead of stopping at the first mismatch; callers compare the result
    // with an empty string, so a failure prints all the keys concerned.
    QStringList wrong;
    QReadLocker locker(&lock);
    for (const ParamField<R> &field : table) {
        // A field that is not written cannot come back from the file, so its difference from the
        // copy is expected.
        if (!(field.passes & ParamPass::Write))
            continue;
        if (!std::visit([&](const auto &spec) { return live.*spec.member == copy.*spec.member; }, field.spec))
            wrong << QLatin1String(field.key);
    }
    return wrong.join(QLatin1Char(' '));
}

template <class R, std::size_t N>
void setLive(const ParamField<R> (&table)[N], RecordLock &lock, R &live)
{
    // Puts the defaults into the live record. As the copies hold non-default values, a key the
    // load fails to read stays visibly different.
    QWriteLocker locker(&lock);
    setFields(table, live, false);
}
} // namespace

// What the saves write, the start-up load reads back into the same fields, parsed afresh
// from the file's text.
void ParamSaveTest::everyWrittenKeyLoadsBack()
{
    // Every field in these tables gets a value other than its default, so none can match merely
    // because the load fell back to the default.
    setFields(commConfigFields, editBuffers.comm, true);
    setFields(sysConfigFields, editBuffers.sys, true);
    setFields(smsConfigFields, editBuffers.sms, true);
    setFields(emailConfigFields, editBuffers.email, true);
    setFields(batteryParamFields, editBuffers.battery, true);
    {
        QWriteLocker lock(&snmpSettings.lock);
        // The SNMP save writes its key only on a change, so the live flag has to be off while the
        // edited one is on.
        snmpSettings.snmpStartupFlag = false;
    }
    snmpSettings.snmpStartupFlagEdit = true;
    writeIni({});
    QVERIFY(ComParamSave());
    QVERIFY(SysParamSave());
    QVERIFY(SmsParamSave());
    QVERIFY(EmailParamSave());
    QVERIFY(BatteryParamSave());
    QVERIFY(SnmpParamSave());

    // Another program folder: QSettings keeps the parsed file of a path it wrote.
    QTemporaryDir other;
    QVERIFY(other.isValid());
    // Taken before derivePaths() below, which makes appPaths point into the other folder.
    const QString written = appPaths[paramIniPath];
    // Puts the shared paths back for later tests, also when a check fails. It is destroyed before
    // the other folder, so the paths do not outlast the folder they name.
    const auto back = qScopeGuard([this] { derivePaths(m_dir.path()); });
    derivePaths(other.path());
    QVERIFY(QDir().mkpath(appPaths[dataFolder]));
    QVERIFY(QFile::copy(written, appPaths[paramIniPath]));

    // The saves above already committed the edited values to the live records. Without this reset
    // the comparison would pass even if loadSettings() read nothing.
    setLive(commConfigFields, commConfig.lock, commConfig);
    setLive(sysConfigFields, sysConfig.lock, sysConfig);
    setLive(smsConfigFields, smsConfig.lock, smsConfig);
    setLive(emailConfigFields, emailConfig.lock, emailConfig);
    setLive(batteryParamFields, batteryParamLock, batteryParam);
    setLive(snmpSettingsFields, snmpSettings.lock, snmpSettings);
    loadSettings();

    // An empty result means that every written key came back equal. The same comparison is made
    // for each record that has an edit copy of its own type.
    QCOMPARE(writtenButNotLoaded(commConfigFields, editBuffers.comm, commConfig.lock, commConfig), QString());
    QCOMPARE(writtenButNotLoaded(sysConfigFields, editBuffers.sys, sysConfig.lock, sysConfig), QString());
    QCOMPARE(writtenButNotLoaded(smsConfigFields, editBuffers.sms, smsConfig.lock, smsConfig), QString());
    QCOMPARE(writtenButNotLoaded(emailConfigFields, editBuffers.email, emailConfig.lock, emailConfig), QString());
    QCOMPARE(writtenButNotLoaded(batteryParamFields, editBuffers.battery, batteryParamLock, batteryParam),
             QString());
    // The keys written by hand beside the tables.
    {
        QReadLocker lock(&emailConfig.lock);
        // The file holds the scrambled text, so equality here shows that the load undoes it.
        QCOMPARE(emailConfig.SenderPassword, editBuffers.email.SenderPassword);
    }
    {
        QReadLocker lock(&batteryParamLock);
        // Compared with the copy's CellCapacity and not its BatCapacity, because the save derives
        // the written value from the cells.
        QCOMPARE(batteryParam.BatCapacity, float(editBuffers.battery.CellCapacity));
    }
    QReadLocker lock(&snmpSettings.lock);
    // The edit flag is a member of the same record and not a separate copy, so it is checked
    // directly instead of through the table comparison.
    QCOMPARE(snmpSettings.snmpStartupFlag, true);
}

// No widget is used, so a core application is enough; it still provides the event loop that
// qWait() needs.
QTEST_GUILESS_MAIN(ParamSaveTest)
#include "tst_paramsave.moc"
