/*
 * Builds a real ShutdownSettingsPage, reaches its widgets by object name and compares them with
 * the global editBuffers.sys. The page loads that buffer while it is being constructed, so the
 * fields are set first and the page is built afterwards. Later edits are looked for in the same
 * buffer with no save step in between. The buffer outlives each page, so init() puts its fields
 * back before every test and data row. folderTest() also writes sysConfig, the record in force,
 * under its lock.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/parameditbuffers.h"
#include "core/settingsrecords.h"
#include "power/shutdownsettingspage.h"

// The shutdown page offscreen: what it shows of the system edit copy, the values it
// clamps on the way in, its disabled rows, and every edit reaching the copy.
class ShutdownSettingsPageTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void clampsOnLoad_data();
    void clampsOnLoad();
    void disabledRows_data();
    void disabledRows();
    void editsReachTheCopy();
    void folderTest();
};

namespace {
template <typename W>
W *child(ShutdownSettingsPage &page, const char *name)
{
    // The lookup matches type as well as name, so a renamed or retyped widget gives null. qFatal
    // then ends the whole run with the name, where a failed check could not stop the caller from
    // using the pointer.
    W *w = page.findChild<W *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}
} // namespace

void ShutdownSettingsPageTest::init()
{
    SysConfig &sys = editBuffers.sys;
    // The four times differ from one another, so a page that mixed up two fields would show it.
    sys.MainFaileTime = 5;
    sys.BatLowTime = 2;
    sys.DelayOFFTime = 3;
    sys.ExternalTime = 4;
    sys.ExternalFlag = false;
    sys.SaveFlag = false;
    sys.OFFOutputFlag = false;
    sys.ShutDownFlag = false;
    sys.ExternalParam.clear();
    sys.SavedfileDir.clear();
}

void ShutdownSettingsPageTest::clampsOnLoad_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("batLow");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("external");
    QTest::addColumn<int>("mainsShown");
    QTest::addColumn<int>("batLowShown");
    // The delay is compared as text because it is a combo box entry; the others are spin box
    // numbers.
    QTest::addColumn<QString>("delayShown");
    QTest::addColumn<int>("externalShown");
    QTest::newRow("in range") << 5 << 2 << 3 << 4 << 5 << 2 << "3" << 4;
    QTest::newRow("above the ranges") << 5000 << 700 << 11 << 45 << 2880 << 600 << "10" << 30;
    // Mains and battery times stop at 0 and the external time at 1, but a delay of 0 becomes "10",
    // the same result as for 11, not the nearest entry "1".
    QTest::newRow("below the ranges") << -3 << -1 << 0 << 0 << 0 << 0 << "10" << 1;
    // A spin box emits no valueChanged when it is set to the value it already has, so here the
    // copy must be right without that signal.
    QTest::newRow("at the widgets' start values") << 1 << 1 << 1 << 1 << 1 << 1 << "1" << 1;
}

void ShutdownSettingsPageTest::clampsOnLoad()
{
    QFETCH(int, mains);
    QFETCH(int, batLow);
    QFETCH(int, delay);
    QFETCH(int, external);
    QFETCH(int, mainsShown);
    QFETCH(int, batLowShown);
    QFETCH(QString, delayShown);
    QFETCH(int, externalShown);
    SysConfig &sys = editBuffers.sys;
    sys.MainFaileTime = mains;
    sys.BatLowTime = batLow;
    sys.DelayOFFTime = delay;
    sys.ExternalTime = external;
    ShutdownSettingsPage page(nullptr);
    QCOMPARE(child<QSpinBox>(page, "SST_Mains")->value(), mainsShown);
    QCOMPARE(child<QSpinBox>(page, "SST_BatLow")->value(), batLowShown);
    QCOMPARE(child<QComboBox>(page, "comboBox_Delay")->currentText(), delayShown);
    QCOMPARE(child<QSpinBox>(page, "SS_External_Time")->value(), externalShown);
    // The copy holds what the page shows, so that OK stores it.
    QCOMPARE(sys.MainFaileTime, mainsShown);
    QCOMPARE(sys.BatLowTime, batLowShown);
    QCOMPARE(sys.DelayOFFTime, delayShown.toInt());
    QCOMPARE(sys.ExternalTime, externalShown);
}

void ShutdownSettingsPageTest::disabledRows_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("flags off") << false;
    QTest::newRow("flags on") << true;
}

void ShutdownSettingsPageTest::disabledRows()
{
    QFETCH(bool, on);
    SysConfig &sys = editBuffers.sys;
    sys.OFFOutputFlag = on;
    sys.ExternalFlag = on;
    sys.SaveFlag = on;
    sys.ShutDownFlag = false;
    ShutdownSettingsPage page(nullptr);
    page.show();
    QCOMPARE(child<QCheckBox>(page, "SS_UPSDown")->isChecked(), on);
    QCOMPARE(child<QGroupBox>(page, "groupBox_ups")->isEnabled(), on);
    QCOMPARE(child<QLabel>(page, "label_Delay")->isEnabled(), on);
    // The countdown rows do not depend on the shutdown flag.
    QVERIFY(child<QGroupBox>(page, "groupBox_sys")->isEnabled());
    QVERIFY(child<QSpinBox>(page, "SST_Mains")->isEnabled());
    // The "off" property is expected in both rows, even where label_Delay is enabled. A property
    // that was never set reads as false and fails here.
    for (const char *name : {"label_Mains", "label_Mains1", "label_battlow", "label_battlow1", "label_Delay",
                             "label_Delay1"})
        QCOMPARE(child<QLabel>(page, name)->property("off").toBool(), true);
    for (const char *name : {"External_File", "External_Btn", "SS_External_Time", "Exeternal_txt1", "Exeternal_txt2"})
        QCOMPARE(child<QWidget>(page, name)->isEnabled(), on);
    const QString colour = on ? "color:#000000;" : "color:#666666;";
    QCOMPARE(child<QLabel>(page, "Exeternal_txt1")->styleSheet(), colour);
    QCOMPARE(child<QLabel>(page, "Exeternal_txt2")->styleSheet(), colour);
    QCOMPARE(child<QLineEdit>(page, "saveFileDirectory")->isEnabled(), on);
    QCOMPARE(child<QPushButton>(page, "saveFileBtn")->isEnabled(), on);

    // A click turns the rows the other way.
    child<QCheckBox>(page, "SS_UPSDown")->click();
    QCOMPARE(child<QGroupBox>(page, "groupBox_ups")->isEnabled(), !on);
    QCOMPARE(sys.OFFOutputFlag, !on);
    // click() does nothing on a disabled button, so the flags-off row also proves that the check
    // box stays usable while the widgets it governs are disabled.
    child<QCheckBox>(page, "SS_External")->click();
    QCOMPARE(child<QWidget>(page, "External_Btn")->isEnabled(), !on);
    QCOMPARE(child<QLabel>(page, "Exeternal_txt1")->styleSheet(), on ? "color:#666666;" : "color:#000000;");
    QCOMPARE(sys.ExternalFlag, !on);
    child<QCheckBox>(page, "SS_FileSave")->click();
    QCOMPARE(child<QPushButton>(page, "saveFileBtn")->isEnabled(), !on);
    QCOMPARE(sys.SaveFlag, !on);
    child<QCheckBox>(page, "SS_ShutDown")->click();
    // This flag starts false in both rows, so one click gives true whatever "on" is.
    QCOMPARE(sys.ShutDownFlag, true);
    QVERIFY(child<QGroupBox>(page, "groupBox_sys")->isEnabled());
}

void ShutdownSettingsPageTest::editsReachTheCopy()
{
    ShutdownSettingsPage page(nullptr);
    page.show();
    SysConfig &sys = editBuffers.sys;
    child<QSpinBox>(page, "SST_Mains")->setValue(20);
    child<QSpinBox>(page, "SST_BatLow")->setValue(8);
    child<QSpinBox>(page, "SS_External_Time")->setValue(12);
    child<QComboBox>(page, "comboBox_Delay")->setCurrentIndex(6);
    // setText() emits textChanged but not textEdited or editingFinished, so the copy has to follow
    // textChanged.
    child<QLineEdit>(page, "External_File")->setText("/opt/tools/save-all.sh");
    QCOMPARE(sys.MainFaileTime, 20);
    QCOMPARE(sys.BatLowTime, 8);
    QCOMPARE(sys.ExternalTime, 12);
    // Indexes count from 0 and the delays from 1, so index 6 is 7.
    QCOMPARE(sys.DelayOFFTime, 7);
    QCOMPARE(sys.ExternalParam, QString("/opt/tools/save-all.sh"));
}

void ShutdownSettingsPageTest::folderTest()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        // The inner scope releases the write lock before the page is built; held longer, it would
        // block any lock the page takes on sysConfig in this thread.
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.SavedfileDir = "/var/in-force";
    }
    ShutdownSettingsPage page(nullptr);
    auto *field = child<QLineEdit>(page, "saveFileDirectory");
    field->setText(folder.path());
    QCOMPARE(editBuffers.sys.SavedfileDir, QDir::toNativeSeparators(folder.path()));
    // A folder that does not exist keeps the value in force; the field keeps the text.
    field->setText(folder.path() + "/missing");
    // The fallback is sysConfig's folder, not the valid one entered just before.
    QCOMPARE(editBuffers.sys.SavedfileDir, QString("/var/in-force"));
    QCOMPARE(field->text(), folder.path() + "/missing");
}

// Widgets need the QApplication that this macro creates; the guiless variant would not do.
QTEST_MAIN(ShutdownSettingsPageTest)
#include "tst_shutdownsettingspage.moc"
