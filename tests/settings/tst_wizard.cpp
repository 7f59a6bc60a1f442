/*
 * Drives the setup wizard through its real widgets and checks what lands in three places: the edit
 * buffers, the live records and param.ini. Opening the wizard copies live values into the edit
 * buffers, widget changes alter only those buffers, and Finish moves them to the live records,
 * emits quickset and then writes the file. QtTest calls init() before each test function and each
 * data row, so a case starts from known live values, deliberately wrong edit buffers, a fixed port
 * list and an empty directory. Widgets are looked up by object name, which makes those names part
 * of what is tested.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "core/apppaths.h"
#include "core/parameditbuffers.h"
#include "core/settingsrecords.h"
#include "platform/fakeplatform.h"
#include "settings/wizard.h"
#include "tests/support/waitfor.h"
#include "tests/support/widgettestsupport.h"

class WizardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void pages();
    void newWizardStartsOnLiveValues_data();
    void newWizardStartsOnLiveValues();
    void noSerialPorts();
    void modeEnablesPortList_data();
    void modeEnablesPortList();
    void batteryCount_data();
    void batteryCount();
    void finishCommitsAndSavesThreeKeys();
    void returnOnLastPageChecksThenFinishes();
    void closeCommitsNothing();
    void noneIsStoredUntranslated_data();
    void noneIsStoredUntranslated();

private:
    // Owns the directory that holds param.ini; replacing it deletes the old directory with its
    // contents. Members are destroyed in reverse order, so the fakes go before it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePlatform> m_fakes;
};

namespace {
// Writes the live records directly and leaves the edit buffers alone, so a test can tell whether
// the wizard did the copying. The inner scope releases the comm lock before the battery lock is
// taken; the two are not held together.
void setLive(const QString &port, int mode, int cells)
{
    {
        QWriteLocker lock(&commConfig.lock);
        commConfig.ComName = port;
        commConfig.DeviceComMode = mode;
    }
    QWriteLocker lock(&batteryParamLock);
    batteryParam.CellCount = cells;
}
}

void WizardTest::init()
{
    // With a new directory param.ini does not exist yet, which lets closeCommitsNothing() check
    // for its absence and the Finish tests know that the values they read were written by the
    // wizard.
    m_dir.reset(new QTemporaryDir);
    appPaths[paramIniPath] = m_dir->path() + "/param.ini";
    m_fakes.reset();  // the old set restores its predecessor: drop it before the new one installs
    m_fakes.reset(new FakePlatform);
    // The order matters: the wizard puts None at index 0, then these two at 1 and 2, and the tests
    // select and compare ports by those indexes.
    m_fakes->serialPorts.list = {{"\\Device\\Serial0", "/dev/ttyS0"}, {"\\Device\\USBSER000", "/dev/ttyUSB0"}};
    setLive("None", 1, 4);
    // These three values differ from the live ones set above, so a comparison with the edit
    // buffers passes only if the wizard has loaded them.
    editBuffers.comm.ComName = "stale";
    editBuffers.comm.DeviceComMode = 0;
    editBuffers.battery.CellCount = 0;
}

void WizardTest::pages()
{
    // The wizard made at every start holds no pages until it is first shown.
    Wizard w;
    QVERIFY(w.pageIds().isEmpty());
    QVERIFY(!w.findChild<QComboBox *>());
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Setup Wizard"));
    QCOMPARE(w.pageIds().size(), 3);
    QCOMPARE(w.page(w.pageIds().at(0))->objectName(), QStringLiteral("wizardPage"));
    QCOMPARE(w.page(w.pageIds().at(1))->objectName(), QStringLiteral("wizardPage1"));
    QCOMPARE(w.page(w.pageIds().at(2))->objectName(), QStringLiteral("wizardPage2"));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));

    auto *modes = child<QComboBox>(w, "ModeCombox");
    const QStringList modeTexts{"Single-phase UPS(COM)", "Three-Phase UPS(COM)", "Single-phase UPS(USB)",
                                "Three-phase UPS(USB)", "Reza(VUD)"};
    QCOMPARE(modes->count(), modeTexts.size());
    for (int i = 0; i < modeTexts.size(); ++i)
        QCOMPARE(modes->itemText(i), modeTexts.at(i));
    auto *ports = child<QComboBox>(w, "ComCombox");
    QCOMPARE(ports->count(), 3);
    QCOMPARE(ports->itemText(0), QStringLiteral("None"));
    QCOMPARE(ports->itemText(1), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(ports->itemText(2), QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(!ports->isEditable());
    QCOMPARE(ports->maxVisibleItems(), 12);
    // Two characters are what keep the count at 99 or below; batteryCount() relies on this when it
    // types three digits.
    QCOMPARE(child<QLineEdit>(w, "BNlineEdit")->maxLength(), 2);
    QCOMPARE(child<QLabel>(w, "label_desc")->text(), QStringLiteral("(Input Range:1~99)"));

    // Back, Next and Finish only, with the texts of each page.
    w.show();
    QVERIFY(!w.button(QWizard::CancelButton)->isVisible());
    QVERIFY(!w.button(QWizard::HelpButton)->isVisible());
    // The empty third text is not read: the last page takes the Finish branch below.
    const QStringList next{"Next >", "Next >", ""};
    for (int page = 0; page < 3; ++page) {
        // The first pass checks the page the wizard opens on; later passes step forward once
        // before checking.
        if (page > 0)
            w.next();
        // The first page's name has no number, while the others carry their index: page 2 is
        // wizardPage2.
        QCOMPARE(w.currentPage()->objectName(), page == 0 ? QStringLiteral("wizardPage")
                                                           : QStringLiteral("wizardPage%1").arg(page));
        QCOMPARE(w.button(QWizard::BackButton)->text(), QStringLiteral("< Back"));
        if (page < 2) {
            QVERIFY(w.button(QWizard::NextButton)->isVisible());
            QCOMPARE(w.button(QWizard::NextButton)->text(), next.at(page));
        } else {
            QVERIFY(w.button(QWizard::FinishButton)->isVisible());
            QCOMPARE(w.button(QWizard::FinishButton)->text(), QStringLiteral("Finish >"));
        }
    }
}

// A wizard opened on a working setup starts on it, so that clicking through keeps it.
void WizardTest::newWizardStartsOnLiveValues_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("portIndex");
    QTest::addColumn<QString>("shownCells");
    QTest::newRow("listed port, three-phase COM") << "/dev/ttyUSB0" << 2 << 16 << 2 << "16";
    QTest::newRow("USB mode") << "None" << 4 << 1 << 0 << "1";
    // A live port missing from the system's list is added after it: None, ttyS0 and ttyUSB0 take 0
    // to 2, so this one is at 3.
    QTest::newRow("unlisted port") << "/tmp/ttyUPS" << 1 << 99 << 3 << "99";
    // Only the mode falls back: 9 is outside 1 to 5 and becomes 1, while the port and the count of
    // 4 are kept.
    QTest::newRow("mode out of range") << "/dev/ttyS0" << 9 << 4 << 1 << "4";
}

void WizardTest::newWizardStartsOnLiveValues()
{
    QFETCH(QString, port);
    QFETCH(int, mode);
    QFETCH(int, cells);
    QFETCH(int, portIndex);
    QFETCH(QString, shownCells);
    setLive(port, mode, cells);
    Wizard w;
    w.show();
    // Stored modes run from 1 to 5 and combo box indexes from 0 to 4, hence the subtraction below:
    // mode 4 is shown at index 3.
    const int expectedMode = mode >= 1 && mode <= 5 ? mode : 1;
    QCOMPARE(child<QComboBox>(w, "ModeCombox")->currentIndex(), expectedMode - 1);
    QCOMPARE(child<QComboBox>(w, "ComCombox")->currentIndex(), portIndex);
    QCOMPARE(child<QComboBox>(w, "ComCombox")->currentText(), port);
    QCOMPARE(child<QLineEdit>(w, "BNlineEdit")->text(), shownCells);
    QCOMPARE(editBuffers.comm.ComName, port);
    QCOMPARE(editBuffers.comm.DeviceComMode, expectedMode);
    QCOMPARE(editBuffers.battery.CellCount, cells);

    // Straight through to Finish: the setup stays as it was.
    w.show();
    w.next();
    w.next();
    w.button(QWizard::FinishButton)->click();
    // For the row with mode 9 the file receives the corrected 1, not the value the wizard was
    // opened on.
    QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
    QCOMPARE(ini.value("ComName").toString(), port);
    QCOMPARE(ini.value("DeviceComMode").toInt(), expectedMode);
    QCOMPARE(ini.value("CellCount").toInt(), cells);
}

void WizardTest::noSerialPorts()
{
    // Emptied before the wizard exists, so its list is built with no ports and None is all that
    // remains to select.
    m_fakes->serialPorts.list.clear();
    Wizard w;
    w.show();
    auto *ports = child<QComboBox>(w, "ComCombox");
    QCOMPARE(ports->count(), 1);
    QCOMPARE(ports->currentText(), QStringLiteral("None"));
    QCOMPARE(editBuffers.comm.ComName, QStringLiteral("None"));
}

void WizardTest::modeEnablesPortList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("labelStyle");
    // The first column is the combo box index, one less than the stored mode. Index 0 has no row
    // because the test returns to it at the end of each run.
    QTest::newRow("three-phase COM") << 1 << true << "color:#000000;";
    QTest::newRow("single-phase USB") << 2 << false << "color:#666666;";
    QTest::newRow("three-phase USB") << 3 << false << "color:#666666;";
    QTest::newRow("Reza") << 4 << false << "color:#666666;";
}

void WizardTest::modeEnablesPortList()
{
    QFETCH(int, index);
    QFETCH(bool, enabled);
    QFETCH(QString, labelStyle);
    Wizard w;
    w.show();
    auto *modes = child<QComboBox>(w, "ModeCombox");
    auto *ports = child<QComboBox>(w, "ComCombox");
    // The port is chosen before the mode changes, so the later check shows that disabling the list
    // does not reset the pending port.
    ports->setCurrentIndex(1);
    modes->setCurrentIndex(index);
    QCOMPARE(ports->isEnabled(), enabled);
    QCOMPARE(child<QLabel>(w, "ComLabel")->styleSheet(), labelStyle);
    QCOMPARE(editBuffers.comm.DeviceComMode, index + 1);
    // The chosen port stays chosen, for a USB mode too.
    QCOMPARE(editBuffers.comm.ComName, QStringLiteral("/dev/ttyS0"));
    modes->setCurrentIndex(0);
    QVERIFY(ports->isEnabled());
    QCOMPARE(child<QLabel>(w, "ComLabel")->styleSheet(), QStringLiteral("color:#000000;"));
}

void WizardTest::batteryCount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("pending");
    QTest::addColumn<QString>("hintStyle");
    QTest::newRow("1") << "1" << "1" << 1 << "color: #666666;";
    QTest::newRow("99") << "99" << "99" << 99 << "color: #666666;";
    // The field drops the third key, so 123 becomes 12, which is in range and accepted.
    QTest::newRow("three digits keep two") << "123" << "12" << 12 << "color: #666666;";
    // Rejected input blanks the field and turns the hint red, but the pending count stays at 4,
    // the live value loaded when the wizard opened.
    QTest::newRow("0") << "0" << "" << 4 << "color: red;";
    QTest::newRow("negative") << "-5" << "" << 4 << "color: red;";
    QTest::newRow("letters") << "ab" << "" << 4 << "color: red;";
    QTest::newRow("empty") << "" << "" << 4 << "color: red;";
}

void WizardTest::batteryCount()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(int, pending);
    QFETCH(QString, hintStyle);
    Wizard w;
    w.show();
    auto *edit = child<QLineEdit>(w, "BNlineEdit");
    // The field opens showing 4, so without this the typed keys would be added to that digit.
    edit->clear();
    QTest::keyClicks(edit, typed);
    // Leaving the field runs the check, as the page's focus change does.
    QMetaObject::invokeMethod(edit, "editingFinished");
    QCOMPARE(edit->text(), field);
    QCOMPARE(editBuffers.battery.CellCount, pending);
    QCOMPARE(child<QLabel>(w, "label_desc")->styleSheet(), hintStyle);
}

void WizardTest::finishCommitsAndSavesThreeKeys()
{
    {
        // The scope ends before the wizard is made, so the destructor has written these keys to
        // disk. They stand for settings the wizard does not own and must survive its save.
        QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
        ini.setValue("Language", 3);
        ini.setValue("firststart", true);
        ini.setValue("Battflag", true);
    }
    Wizard w;
    w.show();
    int signals_ = 0;
    // The receiver lives in the same thread, so this runs inside the emit. Taking the read lock
    // here also requires the wizard to have released its write lock before emitting, or the test
    // would block.
    connect(&w, &Wizard::quickset, &w, [&] {
        ++signals_;
        // The receivers see the new live values before the file is written.
        QReadLocker lock(&commConfig.lock);
        QCOMPARE(commConfig.ComName, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(commConfig.DeviceComMode, 2);
        // QSettings objects on one file share their data within a process, so this would also
        // notice a value set but not yet flushed.
        QVERIFY(!QSettings(appPaths[paramIniPath], QSettings::IniFormat).contains("ComName"));
    });
    w.show();
    w.next();
    // Index 1 is stored as mode 2, and port index 2 below is /dev/ttyUSB0; both differ from the
    // live values, so the commit is visible.
    child<QComboBox>(w, "ModeCombox")->setCurrentIndex(1);
    child<QComboBox>(w, "ComCombox")->setCurrentIndex(2);
    w.next();
    auto *edit = child<QLineEdit>(w, "BNlineEdit");
    edit->clear();
    QTest::keyClicks(edit, "20");
    QMetaObject::invokeMethod(edit, "editingFinished");
    w.button(QWizard::FinishButton)->click();

    QCOMPARE(signals_, 1);
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(!w.isVisible());
    {
        QReadLocker lock(&batteryParamLock);
        QCOMPARE(batteryParam.CellCount, 20);
    }
    QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
    // The whole key list is compared, so an extra key written by Finish fails the test as surely
    // as a lost one. Capitals sort before small letters, which puts firststart last.
    QCOMPARE(ini.allKeys(), (QStringList{"Battflag", "CellCount", "ComName", "DeviceComMode", "Language",
                                         "firststart"}));
    QCOMPARE(ini.value("ComName").toString(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(ini.value("DeviceComMode").toInt(), 2);
    QCOMPARE(ini.value("CellCount").toInt(), 20);
    QCOMPARE(ini.value("Language").toInt(), 3);
    QCOMPARE(ini.value("firststart").toString(), QStringLiteral("true"));
    QCOMPARE(ini.value("Battflag").toString(), QStringLiteral("true"));
}

void WizardTest::returnOnLastPageChecksThenFinishes()
{
    Wizard w;
    w.show();
    // A widget has keyboard focus only in the active window, and this test depends on real key
    // handling.
    QApplication::setActiveWindow(&w);
    w.next();
    w.next();
    auto *edit = child<QLineEdit>(w, "BNlineEdit");
    edit->clear();
    QTest::keyClicks(edit, "7");
    // No editingFinished is invoked by hand here: the one key press must both take over the 7 and
    // finish the wizard.
    QTest::keyClick(edit, Qt::Key_Return);
    // Polls because the window may close only after the key call has returned.
    WAIT_VERIFY(!w.isVisible(), 5000);
    QCOMPARE(QSettings(appPaths[paramIniPath], QSettings::IniFormat).value("CellCount").toInt(), 7);
}

void WizardTest::closeCommitsNothing()
{
    Wizard w;
    w.show();
    // Index 3 makes the pending mode 4 while the live mode stays at the 1 set by init().
    child<QComboBox>(w, "ModeCombox")->setCurrentIndex(3);
    w.close();
    QCOMPARE(commConfig.DeviceComMode, 1);
    QVERIFY(!QFile::exists(appPaths[paramIniPath]));
    // The edit copy keeps the pending value for the settings dialog to see.
    QCOMPARE(editBuffers.comm.DeviceComMode, 4);
}

void WizardTest::noneIsStoredUntranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    // An empty name installs no translator, so this row runs with the source texts.
    QTest::newRow("en") << QString();
    for (const char *name : {"zh", "zh_tw", "pt", "it", "ru", "sp", "pl"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The list shows "None" in the UI language; the setup stores the untranslated name.
void WizardTest::noneIsStoredUntranslated()
{
    QFETCH(QString, catalogue);
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(":/language/" + catalogue + ".qm"));
        // Installed before the wizard is created, so its texts are looked up in this language as
        // the pages are built.
        QCoreApplication::installTranslator(&translator);
    }
    // Starting on a listed port makes the later choice of index 0 a real change; a combo box emits
    // no index change when the index stays the same.
    setLive("/dev/ttyS0", 1, 4);
    {
        // This scope destroys the wizard before the translator is removed, so no open page
        // receives the language change.
        Wizard w;
        w.show();
        auto *ports = child<QComboBox>(w, "ComCombox");
        QCOMPARE(ports->currentIndex(), 1);
        ports->setCurrentIndex(0);
        QCOMPARE(editBuffers.comm.ComName, QStringLiteral("None"));
        if (!catalogue.isEmpty())
            QVERIFY2(ports->currentText() != QLatin1String("None"), qPrintable(ports->currentText()));
        w.next();
        w.next();
        w.button(QWizard::FinishButton)->click();
    }
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(QSettings(appPaths[paramIniPath], QSettings::IniFormat).value("ComName").toString(),
             QStringLiteral("None"));
    QReadLocker lock(&commConfig.lock);
    QCOMPARE(commConfig.ComName, QStringLiteral("None"));
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(WizardTest)
#include "tst_wizard.moc"
