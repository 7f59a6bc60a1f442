/*
 * Drives the real settings dialog by clicking its buttons and checks what each click leaves
 * behind. The values start in global live structures, the dialog's constructor copies them into
 * edit copies, and a case changes those through widgets or by writing to editBuffers directly. A
 * click on OK should then carry the edits into the live structures, param.ini and the SQLite
 * files, while Cancel or a failed check should leave all of them alone. Files and live values are
 * reset before each case, but the visited-tab flags and the memory of an import are process-wide
 * and carry over from one case to the next.
 */
#include <pty.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/parameditbuffers.h"
#include "core/settingsrecords.h"
#include "platform/linuxplatform.h"
#include "platform/platform.h"
#include "power/shutdownsettingspage.h"
#include "settings/paramsetdialog.h"
#include "settings/snmpdialog.h"
#include "settings/syssetdialog.h"
#include "tests/support/commandrun.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/settingstestsupport.h"

// The settings dialog offscreen: its pages and edit copies, the checks of OK with their
// boxes, what OK commits and writes, Cancel, and OK after a refused and after a good
// import. The visited tabs are remembered for the whole run, so the cases run in the
// order that the run builds up.
class ParamSetDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before each data row as well as before each plain case, so every row of
    // checks() starts from the same files and live values.
    void init();
    void opensWithLiveValues();
    void okSavesSystemLinkAndBattery();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void visitedTabsSaveTheirGroups();
    void checks_data();
    void checks();
    void unwritableSettingsAreReported();
    void refusedImportLeavesOkSaving();
    // Last: an import is remembered until the program ends.
    void afterImportOkSavesNothing();

private:
    // Lies under m_config because initTestCase points XDG_CONFIG_HOME there; the path is valid for
    // the run's private folder and leaves the user's own autostart folder alone.
    QString autoStartEntry() const { return m_config.path() + "/autostart/Corvane.desktop"; }
    QTemporaryDir m_dir;
    QTemporaryDir m_config;
    // The platform object is given this member's address, so it has to live as long as any case
    // that can press OK.
    LinuxAutoStart m_autoStart;
};

namespace {

// Puts known values into every live structure, since a case that ends with OK changes them for the
// cases after it. Each block releases its lock before the next one is taken, so two locks are not
// held together here. Many assertions rely on these numbers, for example mains 5, battery low 2
// and modem port COM4; changing one here means changing the expected values too.
void setLive()
{
    {
        QWriteLocker lock(&commConfig.lock);
        commConfig.ComName = "COM3";
        commConfig.DeviceComMode = 1;
    }
    {
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.MainFaileTime = 5;
        sysConfig.BatLowTime = 2;
        sysConfig.DelayOFFTime = 3;
        sysConfig.ExternalTime = 4;
        sysConfig.ExternalFlag = true;
        sysConfig.ExternalParam = "/usr/bin/true";
        sysConfig.ShutDownFlag = true;
        sysConfig.OFFOutputFlag = false;
        sysConfig.SaveFlag = false;
        sysConfig.SavedfileDir = QString();
        sysConfig.RInterval = 30;
        sysConfig.PInterval = 10;
        sysConfig.AutoStart = false;
        sysConfig.firststart = false;
    }
    {
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.enabled = false;
        smsConfig.port = "COM4";
        smsConfig.modemType = 1;
        smsConfig.eventMask = 5;
        smsConfig.phones = QStringList{"13800000001"};
    }
    {
        QWriteLocker lock(&emailConfig.lock);
        emailConfig.Emailflag = false;
        emailConfig.Emailauthflag = false;
        emailConfig.SenderUsername = "ups";
        emailConfig.SenderPassword = "pw";
        emailConfig.ServerHostaddr = "127.0.0.1";
        emailConfig.ServerHostPort = 2525;
        emailConfig.recipients = QStringList{"ops@example.org"};
    }
    {
        QWriteLocker lock(&batteryParamLock);
        // Starting from a default object clears the fields not set below, so nothing from an
        // earlier case's battery edits survives.
        batteryParam = BatteryParam();
        batteryParam.CellCount = 4;
        batteryParam.CellCapacity = 7;
        // Disagrees with CellCapacity 7, which lets opensWithLiveValues see that the edit copy's
        // BatCapacity is worked out anew: it expects 7, not 100.
        batteryParam.BatCapacity = 100;
        batteryParam.FullVoltage = 13.5f;
        batteryParam.ParamEffectiveNum = 2;
    }
    {
        QWriteLocker lock(&snmpSettings.lock);
        snmpSettings.snmpStartupFlag = true;
        snmpSettings.traps = {{1, "10.0.0.1", "public"}};
    }
    snmpSettings.trapListChanged = false;
}

// Leaves out "Other", the foreign key that init() seeds, so that the remaining keys are those the
// dialog wrote.
QStringList keysOf(const QMap<QString, QString> &ini)
{
    QStringList keys = ini.keys();
    keys.removeAll("Other");
    return keys;
}

// Finds a button by object name and returns null if there is none; callers click the result
// without a check, so a renamed button crashes the test instead of failing it.
QPushButton *button(ParamSetDialog &dlg, const char *name)
{
    return dlg.findChild<QPushButton *>(QLatin1String(name));
}

// A well-formed zip with param.ini as its one entry, written with QuaZip.
void writeSettingsZip(const QString &path, const QByteArray &paramIni)
{
    QuaZip zip(path);
    QuaZipFile file(&zip);
    // The conditions run from left to right: the archive must be open before an entry can be
    // opened in it, and the entry before it can be written. A short write counts as a failure too.
    if (!zip.open(QuaZip::mdCreate) || !file.open(QIODevice::WriteOnly, QuaZipNewInfo("param.ini"))
        || file.write(paramIni) != paramIni.size())
        qFatal("cannot write %s", qPrintable(path));
    // The entry has to be finished before the archive, because closing the archive writes the
    // directory that lists its entries.
    file.close();
    zip.close();
}

// Imports zip with the settings page's Browse button, answering its boxes with OK.
QStringList importWithPage(ParamSetDialog &dlg, const QString &zip)
{
    auto *page = dlg.findChild<SysSetDialog *>();
    // Takes the place of the file dialog by handing back the path at once. The path is captured by
    // value, so the function stays valid if the page calls it after this helper has returned.
    const auto ask = [zip](QWidget *, const QString &, const QString &, const QString &) { return zip; };
    page->setFileNameAskers(ask, ask);
    // Must exist before the click, because the page's boxes open and are answered while click() is
    // still running. The returned texts are in the order the boxes appeared, so at(1) is the
    // second box.
    BoxAnswerer boxes(QStringLiteral("OK"));
    page->findChild<QPushButton *>("bt_browse")->click();
    return boxes.texts();
}

// Expected word for word by afterImportOkSavesNothing, both in the dialog that did the import and
// in one opened later.
const QString droppedText = QStringLiteral(
    "The settings were imported or restored and take effect when the program starts again. Until then "
    "nothing set in this dialog can be saved: OK closes it without saving, Cancel returns to it.");
} // namespace

void ParamSetDialogTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_config.isValid());
    // Has to be set before a case presses OK, since committing the settings can write the
    // auto-start entry.
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    platform().autoStart = &m_autoStart;
    derivePaths(m_dir.path());
    // Tabs 2 and 3 are Email and SMS. okSavesSystemLinkAndBattery needs them unvisited; if this
    // fails, Qt Test runs none of the cases.
    QVERIFY(!settingsTabVisited[2] && !settingsTabVisited[3]);
}

void ParamSetDialogTest::init()
{
    // Removes the whole folder and not just param.ini, because unwritableSettingsAreReported
    // leaves a directory under that file's name.
    QDir(appPaths[dataFolder]).removeRecursively();
    QVERIFY(QDir().mkpath(appPaths[dataFolder]));
    // Seeds one key that is not the dialog's own, so a save that rewrites the file from scratch
    // shows up as a lost "Other".
    writeIni({{"Other", "1"}});
    // Removed separately because it lives in the other temporary folder; a leftover entry would
    // make the check in okSavesSystemLinkAndBattery pass without anything being written.
    QFile::remove(autoStartEntry());
    setLive();
}

void ParamSetDialogTest::opensWithLiveValues()
{
    // A stale edit value from an earlier opening. The constructor must replace it with the live 5,
    // which is checked further down.
    editBuffers.sys.MainFaileTime = 99;
    ParamSetDialog dlg(nullptr);
    // A fixed width: 590, or wider where the font makes the tabs or a page need it.
    QCOMPARE(dlg.minimumWidth(), dlg.maximumWidth());
    QVERIFY(dlg.minimumWidth() >= 590);
    // The tab widget must fit inside the fixed width, as the user cannot widen the dialog to reach
    // a tab that is cut off.
    QVERIFY(dlg.findChild<QTabWidget *>("SetTab")->minimumSizeHint().width() < dlg.minimumWidth());

    auto *tabs = dlg.findChild<QTabWidget *>("SetTab");
    QVERIFY(tabs);
    QStringList texts;
    for (int n = 0; n < tabs->count(); ++n)
        texts << tabs->tabText(n);
    // The order matters beyond the looks: settingsTabVisited and currentSettingsTab use these
    // positions, so Email is 2 and SMS is 3 throughout the cases.
    QCOMPARE(texts, (QStringList{"Public Param", "Shutdown", "Email", "SMS", "Battery Remain Time Estimate"}));
    QCOMPARE(tabs->widget(1)->metaObject()->className(), "ShutdownSettingsPage");
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(currentSettingsTab, 0);
    QVERIFY(settingsTabVisited[0]);
    // Creating a page must not count as visiting it. This holds only while no earlier case has
    // opened the Shutdown tab.
    QVERIFY(!settingsTabVisited[1]);
    // The SNMP page exists but is no tab and never shown.
    auto *snmp = dlg.findChild<SnmpDialog *>();
    QVERIFY(snmp);
    QCOMPARE(tabs->indexOf(snmp), -1);
    dlg.show();
    QVERIFY(!snmp->isVisible());

    // Every edit copy holds the live values.
    QCOMPARE(editBuffers.comm.ComName, QString("COM3"));
    QCOMPARE(editBuffers.comm.DeviceComMode, 1);
    QCOMPARE(editBuffers.sys.MainFaileTime, 5);
    QCOMPARE(editBuffers.sys.BatLowTime, 2);
    QCOMPARE(editBuffers.sys.DelayOFFTime, 3);
    QCOMPARE(editBuffers.sys.ExternalParam, QString("/usr/bin/true"));
    QCOMPARE(editBuffers.sys.RInterval, 30);
    QCOMPARE(editBuffers.sms.port, QString("COM4"));
    QCOMPARE(editBuffers.sms.eventMask, 5);
    QCOMPARE(editBuffers.sms.phones, QStringList{"13800000001"});
    QCOMPARE(editBuffers.email.ServerHostPort, 2525);
    QCOMPARE(editBuffers.email.recipients, QStringList{"ops@example.org"});
    QCOMPARE(editBuffers.battery.CellCapacity, 7);
    // The live value was 100; the edit copy takes its value from the cell data, here 7.
    QCOMPARE(editBuffers.battery.BatCapacity, 7.0f);
    QCOMPARE(snmpSettings.snmpStartupFlagEdit, true);
    QCOMPARE(snmpSettings.trapsEdit.size(), 1);
    // The shutdown page shows them.
    auto *off = dlg.findChild<ShutdownSettingsPage *>();
    QCOMPARE(off->findChild<QSpinBox *>("SST_Mains")->value(), 5);
    QCOMPARE(off->findChild<QSpinBox *>("SST_BatLow")->value(), 2);
    QCOMPARE(off->findChild<QSpinBox *>("SS_External_Time")->value(), 4);
    QCOMPARE(off->findChild<QComboBox *>("comboBox_Delay")->currentText(), QString("3"));

    tabs->setCurrentIndex(1);
    QCOMPARE(currentSettingsTab, 1);
    QVERIFY(settingsTabVisited[1]);
}

void ParamSetDialogTest::okSavesSystemLinkAndBattery()
{
    ParamSetDialog dlg(nullptr);
    dlg.show();
    dlg.findChild<QSpinBox *>("SST_Mains")->setValue(12);
    // Differs from the modem's COM4. On a COM link, sharing the port with an enabled modem is
    // refused with a box, as checks() shows.
    editBuffers.comm.ComName = "COM5";
    editBuffers.sys.AutoStart = true;
    editBuffers.battery.CellCapacity = 9;
    // This edit and the e-mail one below are made behind the dialog's back, with their tabs still
    // unvisited, so OK has to drop both.
    editBuffers.sms.enabled = true;
    editBuffers.email.Emailflag = true;
    button(dlg, "SettingOK")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());

    // The exact set of keys, so both a missing and an extra one fail: 18 for the system, 2 for the
    // link and 57 for the battery. The battery's 57 are the 17 named ones plus 20 pairs of Time
    // and Power.
    QStringList expected{"BatLowTime", "DelayOFFTime", "ExternalFlag", "ExternalParam", "ExternalTime",
                         "MainFaileTime", "OFFOutputFlag", "PInterval", "PopupAlarmFlag", "RInterval", "SaveFlag",
                         "ShutDownFlag", "AlarmTime", "AutoStart", "trayAuto", "SavedfileDir", "Language",
                         "LangFlag", "ComName", "DeviceComMode", "Battflag", "CellCount", "CellGroup",
                         "CellSingle", "FullVoltage", "EodVoltage", "HighVoltage", "TerminateVoltage", "BoostTime",
                         "FloatTime", "ReplaceBatTime", "CellCapacity", "UPSPower", "CellQuality", "BatCapacity",
                         "ParamEffectiveNum", "ConstPowerSelectFlag"};
    for (int n = 0; n < 20; ++n)
        expected << QString("Time%1").arg(n) << QString("Power%1").arg(n);
    const QMap<QString, QString> ini = iniLines();
    QStringList written = keysOf(ini);
    written.sort();
    expected.sort();
    QCOMPARE(written, expected);
    QCOMPARE(ini.value("Other"), QString("1"));
    QCOMPARE(ini.value("MainFaileTime"), QString("12"));
    QCOMPARE(ini.value("ComName"), QString("COM5"));
    // CellCapacity was set to 9 and BatCapacity was not touched, so OK must bring the derived
    // value up to date before it writes and commits.
    QCOMPARE(ini.value("BatCapacity"), QString("9"));
    {
        QReadLocker lock(&sysConfig.lock);
        QCOMPARE(sysConfig.MainFaileTime, 12);
    }
    {
        QReadLocker lock(&commConfig.lock);
        QCOMPARE(commConfig.ComName, QString("COM5"));
    }
    {
        QReadLocker lock(&batteryParamLock);
        QCOMPARE(batteryParam.BatCapacity, 9.0f);
    }
    // The e-mail and SMS tabs were never shown: their groups stay as they were.
    {
        QReadLocker lock(&smsConfig.lock);
        QCOMPARE(smsConfig.enabled, false);
    }
    {
        QReadLocker lock(&emailConfig.lock);
        QCOMPARE(emailConfig.Emailflag, false);
    }
    // Saving the SMS or e-mail group would create its recipient database, so the absence of the
    // files confirms that those groups were skipped.
    QVERIFY(!QFileInfo::exists(appPaths[smsDbPath]));
    QVERIFY(!QFileInfo::exists(appPaths[smtpDbPath]));
    QVERIFY(!QFileInfo::exists(appPaths[snmpDbPath]));
    // The auto-start entry follows the committed flag.
    QVERIFY(QFileInfo::exists(autoStartEntry()));
}

void ParamSetDialogTest::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("byCloseButton");
    QTest::newRow("Cancel") << false;
    QTest::newRow("window's close button") << true;
}

void ParamSetDialogTest::cancelChangesNothing()
{
    QFETCH(bool, byCloseButton);
    const QMap<QString, QString> before = iniLines();
    {
        ParamSetDialog dlg(nullptr);
        dlg.show();
        auto *tabs = dlg.findChild<QTabWidget *>("SetTab");
        // Showing Email and then SMS marks both as visited even though the dialog is cancelled.
        // visitedTabsSaveTheirGroups and checks() build on these marks.
        tabs->setCurrentIndex(2);
        tabs->setCurrentIndex(3);
        dlg.findChild<QSpinBox *>("SST_Mains")->setValue(40);
        editBuffers.sms.enabled = true;
        editBuffers.email.SenderName = "changed";
        editBuffers.battery.CellCapacity = 20;
        if (byCloseButton)
            QVERIFY(dlg.close());
        else
            button(dlg, "Cancel")->click();
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
    // Compared after the dialog has been destroyed, so a write from its destructor would be caught
    // as well.
    QCOMPARE(iniLines(), before);
    QVERIFY(!QFileInfo::exists(appPaths[smsDbPath]));
    {
        QReadLocker lock(&sysConfig.lock);
        QCOMPARE(sysConfig.MainFaileTime, 5);
    }
    {
        QReadLocker lock(&smsConfig.lock);
        QCOMPARE(smsConfig.enabled, false);
    }
    {
        QReadLocker lock(&batteryParamLock);
        QCOMPARE(batteryParam.CellCapacity, 7);
    }
    // The tabs shown count as visited for the rest of the run.
    QVERIFY(settingsTabVisited[2]);
    QVERIFY(settingsTabVisited[3]);
}

void ParamSetDialogTest::visitedTabsSaveTheirGroups()
{
    // No tab is switched here: the groups are saved because cancelChangesNothing visited their
    // tabs earlier. Run alone, this case fails for lack of the SMS and e-mail keys.
    ParamSetDialog dlg(nullptr);
    dlg.show();
    editBuffers.sms.enabled = true;
    editBuffers.sms.phones = QStringList{"111", "222"};
    editBuffers.email.Emailflag = true;
    editBuffers.email.recipients = QStringList{"a@example.org", "b@example.org"};
    button(dlg, "SettingOK")->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    const QStringList keys = keysOf(iniLines());
    for (const char *key : {"SMScomName", "SMSflag", "SMSlog_choose", "smsType", "EventFlag", "Emailflag",
                            "SenderPassword", "ReportDay", "MainFaileTime", "ComName", "CellCapacity"})
        QVERIFY2(keys.contains(key), key);
    QVERIFY(!keys.contains("snmpStartupFlag"));
    // The 77 keys of the unvisited case plus 16 for SMS and e-mail, 93 in all. The list above is
    // just a sample, so this total is what catches an unexpected key.
    QCOMPARE(keys.size(), 18 + 2 + 57 + 4 + 12);
    QCOMPARE(sqliteRows(appPaths[smsDbPath], "select * from smsuser"), (QStringList{"111", "222"}));
    QCOMPARE(sqliteRows(appPaths[smtpDbPath], "select * from emailuser"),
             (QStringList{"a@example.org", "b@example.org"}));
    // Declared after dlg, so the lock is released before the dialog is destroyed at the end of the
    // case.
    QReadLocker lock(&smsConfig.lock);
    QCOMPARE(smsConfig.enabled, true);
}

namespace {
// Tells checks() which edits to make. It travels through the data table as an int and is cast back
// in the switch.
enum class Case {
    CountdownOver,
    CountdownEqual,
    PortClash,
    PortClashUsb,
    BothNone,
    SmsOff,
    PortClashOtherName,
    PortClashOtherNameUsb,
    OtherDevice,
    MailNoPassword,
    MailNoAuth
};
}

void ParamSetDialogTest::checks_data()
{
    QTest::addColumn<int>("setup");
    // An empty title means that no box may appear and OK must succeed; the text, button and icon
    // columns are then ignored.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("information");
    const QString port = "The SMS communication port and the UPS communication port can't be same !";
    // The limit in the text is the live mains countdown of 5. A battery-low value of 6 is refused,
    // while 5 in the next row is allowed, so the check is "greater than".
    QTest::newRow("battery-low countdown longer than mains")
        << int(Case::CountdownOver) << "Tip" << "The value of battery low voltage countdown not more than 5" << "OK"
        << true;
    QTest::newRow("countdowns equal") << int(Case::CountdownEqual) << "" << "" << "" << false;
    QTest::newRow("COM link on the modem's port") << int(Case::PortClash) << "Tip" << port << "OK" << false;
    QTest::newRow("USB link, same port name") << int(Case::PortClashUsb) << "" << "" << "" << false;
    // Equal names alone are not a clash: "None" on both sides means that no port is shared.
    QTest::newRow("both ports None") << int(Case::BothNone) << "" << "" << "" << false;
    QTest::newRow("same port, SMS off") << int(Case::SmsOff) << "" << "" << "" << false;
    // Terminals: the modem's port a link to the UPS's, or another terminal.
    QTest::newRow("COM link on another name of the modem's device")
        << int(Case::PortClashOtherName) << "Tip" << port << "OK" << false;
    QTest::newRow("USB link, another name of the modem's device")
        << int(Case::PortClashOtherNameUsb) << "" << "" << "" << false;
    QTest::newRow("COM link on another device") << int(Case::OtherDevice) << "" << "" << "" << false;
    // The ampersand belongs to the expected button text, which is compared with its keyboard
    // mnemonic included.
    QTest::newRow("mail account without password")
        << int(Case::MailNoPassword) << "Settings" << "The account and password of mail can not be empty!" << "&Yes"
        << false;
    QTest::newRow("mail without authentication") << int(Case::MailNoAuth) << "" << "" << "" << false;
}

void ParamSetDialogTest::checks()
{
    QFETCH(int, setup);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // This local string hides the helper function button(), which is why this case looks up its
    // buttons with findChild.
    QFETCH(QString, button);
    QFETCH(bool, information);
    // Left behind by cancelChangesNothing. Without that case before it, this one stops here
    // instead of testing the mail rows with an unvisited Email tab.
    QVERIFY(settingsTabVisited[2]);
    const QMap<QString, QString> before = iniLines();
    int fds[4] = {-1, -1, -1, -1};
    char first[256] = {};
    char second[256] = {};
    // Two pseudo-terminal pairs provide two real device paths without any serial hardware. The
    // descriptors stay open until the case ends, so that the paths keep existing while OK checks
    // them.
    QCOMPARE(::openpty(&fds[0], &fds[1], first, nullptr, nullptr), 0);
    QCOMPARE(::openpty(&fds[2], &fds[3], second, nullptr, nullptr), 0);
    const QString alias = m_dir.path() + "/ttyAlias";
    // Runs on every way out, including a failed check that returns early. The link has to go
    // because the next row creates it again under the same name, and linking over an existing file
    // fails.
    const auto closePtys = qScopeGuard([&fds, alias] {
        for (int fd : fds)
            ::close(fd);
        QFile::remove(alias);
    });
    // The alias is a symbolic link to the first terminal, so the two names differ as text but lead
    // to one device; comparing strings would miss the clash.
    QVERIFY(QFile::link(QString::fromLocal8Bit(first), alias));
    ParamSetDialog dlg(nullptr);
    dlg.show();
    switch (Case(setup)) {
    case Case::CountdownOver:
        dlg.findChild<QSpinBox *>("SST_BatLow")->setValue(6);
        break;
    case Case::CountdownEqual:
        dlg.findChild<QSpinBox *>("SST_BatLow")->setValue(5);
        break;
    case Case::PortClash:
    case Case::PortClashUsb:
    case Case::SmsOff:
        // Mode 3 is the USB row and 1 the COM rows. The link's port is still the live COM3, so
        // setting the modem to COM3 makes the names equal, and just the mode or the SMS switch
        // decides the outcome.
        editBuffers.comm.DeviceComMode = Case(setup) == Case::PortClashUsb ? 3 : 1;
        editBuffers.sms.port = "COM3";
        editBuffers.sms.enabled = Case(setup) != Case::SmsOff;
        break;
    case Case::PortClashOtherName:
    case Case::PortClashOtherNameUsb:
    case Case::OtherDevice:
        editBuffers.comm.DeviceComMode = Case(setup) == Case::PortClashOtherNameUsb ? 3 : 1;
        editBuffers.comm.ComName = QString::fromLocal8Bit(first);
        // The other-device row takes the second terminal, a real device too, so it shows that the
        // check compares devices and does not refuse terminals as such.
        editBuffers.sms.port = Case(setup) == Case::OtherDevice ? QString::fromLocal8Bit(second) : alias;
        editBuffers.sms.enabled = true;
        break;
    case Case::BothNone:
        editBuffers.comm.ComName = "None";
        editBuffers.sms.port = "None";
        editBuffers.sms.enabled = true;
        break;
    case Case::MailNoPassword:
    case Case::MailNoAuth:
        editBuffers.email.Emailflag = true;
        // Both mail rows have an empty password; with authentication off it is not needed, so the
        // second row passes.
        editBuffers.email.Emailauthflag = Case(setup) == Case::MailNoPassword;
        editBuffers.email.SenderUsername = "ups";
        editBuffers.email.SenderPassword.clear();
        break;
    }
    BoxAnswerer boxes(button);
    dlg.findChild<QPushButton *>("SettingOK")->click();
    if (title.isEmpty()) {
        QVERIFY(boxes.seen.isEmpty());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
        // init() wrote just "Other", so this key can come only from the save.
        QVERIFY(iniLines().contains("MainFaileTime"));
        return;
    }
    QCOMPARE(boxes.seen.size(), 1);
    const SeenBox &seen = boxes.seen.first();
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.buttons, QStringList{button});
    QCOMPARE(seen.icon, information ? QMessageBox::Information : QMessageBox::Warning);
    QVERIFY(dlg.isVisible());
    // Rejected is also a dialog's initial result, so this shows that OK did not accept; the
    // visibility check above shows that it did not close either.
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(iniLines(), before);
    QReadLocker lock(&sysConfig.lock);
    // In the countdown row the spin box held 6, so the live 2 shows that the check runs before
    // anything is committed.
    QCOMPARE(sysConfig.BatLowTime, 2);
}

void ParamSetDialogTest::unwritableSettingsAreReported()
{
    QVERIFY(QFile::remove(appPaths[paramIniPath]));
    // A directory in the file's place makes the write fail whatever the user's permissions are, so
    // the case also works when run as root.
    QVERIFY(QDir().mkpath(appPaths[paramIniPath]));
    ParamSetDialog dlg(nullptr);
    dlg.show();
    dlg.findChild<QSpinBox *>("SST_Mains")->setValue(30);
    BoxAnswerer boxes(QStringLiteral("OK"));
    dlg.findChild<QPushButton *>("SettingOK")->click();
    QCOMPARE(boxes.seen.size(), 1);
    const SeenBox &seen = boxes.seen.first();
    QCOMPARE(seen.title, QString("Settings"));
    QVERIFY2(seen.text.contains(appPaths[dataFolder]), qPrintable(seen.text));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    // A failed write is reported but does not undo the commit: the dialog closes as accepted and
    // the live value is 30 for the rest of the run.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QReadLocker lock(&sysConfig.lock);
    QCOMPARE(sysConfig.MainFaileTime, 30);
}

// An archive that is not settings is refused and latches nothing: the edits made in the
// same dialog are saved by OK as always.
void ParamSetDialogTest::refusedImportLeavesOkSaving()
{
    const QString zip = m_dir.path() + "/junk.zip";
    // The length is given because the data begins with a zero byte; without it the array would end
    // there and be empty. The two control bytes and 23 characters make 25.
    writeSettingsZip(zip, QByteArray("\0\1binary junk, not an ini", 25));
    ParamSetDialog dlg(nullptr);
    dlg.show();
    dlg.findChild<QSpinBox *>("SST_Mains")->setValue(30);
    const QStringList texts = importWithPage(dlg, zip);
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.at(1), QStringLiteral("%1 is not a settings archive: its param.ini does not hold this "
                                         "program's settings. Nothing was imported.").arg(zip));
    QVERIFY(!settingsImportedFlag);
    // Created anew after the import, so that it records just the boxes raised by OK; an empty list
    // means the edits were saved without a warning.
    BoxAnswerer boxes(QStringLiteral("OK"));
    button(dlg, "SettingOK")->click();
    QVERIFY(boxes.seen.isEmpty());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(iniLines().value("MainFaileTime"), QString("30"));
    QReadLocker lock(&sysConfig.lock);
    QCOMPARE(sysConfig.MainFaileTime, 30);
}

void ParamSetDialogTest::afterImportOkSavesNothing()
{
    const QString zip = m_dir.path() + "/settings.zip";
    // Three different numbers tell the sources apart: 9 comes from the archive, 44 is the edit in
    // the dialog and 5 is the live value.
    writeSettingsZip(zip, "[General]\nMainFaileTime=9\nOther=2\n");
    QMap<QString, QString> imported;
    {
        ParamSetDialog dlg(nullptr);
        dlg.show();
        dlg.findChild<QSpinBox *>("SST_Mains")->setValue(44);
        // The import runs while the dialog is open.
        const QStringList texts = importWithPage(dlg, zip);
        QCOMPARE(texts.size(), 2);
        QVERIFY2(texts.at(1).contains("were imported"), qPrintable(texts.at(1)));
        QVERIFY(settingsImportedFlag);
        // An edit outside the system group, to check that OK drops the SNMP settings as well; the
        // live flag must still be true at the end.
        snmpSettings.snmpStartupFlagEdit = false;
        // Taken right after the import, this is the state that every later OK in the case must
        // leave untouched.
        imported = iniLines();
        QCOMPARE(imported.value("MainFaileTime"), QString("9"));
        {
            // Told before the edits go; Cancel returns to them, with nothing written.
            BoxAnswerer boxes(QStringLiteral("Cancel"));
            button(dlg, "SettingOK")->click();
            QCOMPARE(boxes.seen.size(), 1);
            QCOMPARE(boxes.seen.first().title, QString("Settings"));
            QCOMPARE(boxes.seen.first().text, droppedText);
            QCOMPARE(boxes.seen.first().buttons, (QStringList{"OK", "Cancel"}));
            QCOMPARE(boxes.seen.first().icon, QMessageBox::Warning);
            QVERIFY(dlg.isVisible());
            QCOMPARE(dlg.findChild<QSpinBox *>("SST_Mains")->value(), 44);
            QCOMPARE(iniLines(), imported);
            QVERIFY(settingsImportedFlag);
        }
        // The answerer that chose Cancel went out of scope with the block above, so the second
        // click is answered by this one alone.
        BoxAnswerer boxes(QStringLiteral("OK"));
        button(dlg, "SettingOK")->click();
        QCOMPARE(boxes.texts(), QStringList{droppedText});
        QVERIFY(!dlg.isVisible());
        // OK was pressed, yet the result is Rejected because nothing was saved. The flag is
        // cleared here too, but the later dialog still refuses to save, so that refusal cannot
        // rest on this flag.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(settingsImportedFlag, false);
        QCOMPARE(iniLines(), imported);
    }
    QCOMPARE(iniLines(), imported);
    {
        QReadLocker lock(&sysConfig.lock);
        QCOMPARE(sysConfig.MainFaileTime, 5);
    }
    {
        QReadLocker lock(&snmpSettings.lock);
        QCOMPARE(snmpSettings.snmpStartupFlag, true);
    }
    // An import followed by Cancel: the next opening clears the flag.
    {
        ParamSetDialog dlg(nullptr);
        // Set by hand, after construction because opening a dialog clears it. Cancel leaves it
        // set, which gives the next opening something to clear.
        settingsImportedFlag = true;
        dlg.findChild<QPushButton *>("Cancel")->click();
        QCOMPARE(settingsImportedFlag, true);
    }
    // A later opening in the same run would write the old live settings over the imported
    // files: it closes without saving too.
    ParamSetDialog again(nullptr);
    // With the flag down, the warning that follows must come from what the program remembers about
    // the import itself.
    QCOMPARE(settingsImportedFlag, false);
    again.show();
    again.findChild<QSpinBox *>("SST_Mains")->setValue(45);
    BoxAnswerer boxes(QStringLiteral("OK"));
    again.findChild<QPushButton *>("SettingOK")->click();
    QCOMPARE(boxes.texts(), QStringList{droppedText});
    QVERIFY(!again.isVisible());
    QCOMPARE(again.result(), int(QDialog::Rejected));
    QCOMPARE(iniLines(), imported);
    // Neither the edits 44 and 45 nor the imported 9 reached the live value; imported settings
    // wait for the next start of the program.
    QReadLocker lock(&sysConfig.lock);
    QCOMPARE(sysConfig.MainFaileTime, 5);
}

// Creates the QApplication that the widgets need and runs the private slots in the order they are
// declared, which the carried-over state depends on.
QTEST_MAIN(ParamSetDialogTest)
#include "tst_paramsetdialog.moc"
