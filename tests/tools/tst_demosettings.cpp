/*
 * Runs a copy of tools/run in a temporary tree, then opens the settings it wrote in the real
 * dialog. The data rows give the script's options; the test builds the tree, waits for the script
 * to end, points the application's paths at the demo folder and loads the settings from there.
 * Only then is the dialog made. One value is changed and OK clicked, and the test passes if no box
 * appeared, the dialog was accepted and the shared configuration holds the new value.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QReadLocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/apppaths.h"
#include "core/settingsloader.h"
#include "core/settingsrecords.h"
#include "platform/fakeplatform.h"
#include "settings/paramsetdialog.h"
#include "tests/support/dialoganswer.h"

// The param.ini that tools/run --simulator writes for its demo, as the demo's own settings
// dialog checks it: OK with a change saves, with no box in between. The script runs in a
// tree of its own with the real simulator and a monitor that ends at once.
class DemoSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void settingsDialogAcceptsThem_data();
    void settingsDialogAcceptsThem();

private:
    QString m_buildDir;
    QString m_sourceDir;
};

namespace {
bool writeFile(const QString &path, const QByteArray &data, bool executable = false)
{
    QFile f(path);
    // A short write counts as a failure too. The owner's execute bit is added to the permissions
    // the file got on creation.
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return false;
    f.close();
    return !executable || f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}
} // namespace

void DemoSettingsTest::initTestCase()
{
    m_buildDir = qEnvironmentVariable("CORVANE_BUILD_DIR");
    m_sourceDir = qEnvironmentVariable("CORVANE_SOURCE_DIR");
    QVERIFY(QFile::exists(m_buildDir + "/upssim"));
    QVERIFY(QFile::exists(m_sourceDir + "/tools/run"));
}

void DemoSettingsTest::settingsDialogAcceptsThem_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("single-phase") << QStringList{"--simulator"};
    QTest::newRow("three-phase") << QStringList{"--simulator", "--three-phase"};
}

void DemoSettingsTest::settingsDialogAcceptsThem()
{
    QFETCH(QStringList, options);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QString build = root + "/build";
    QVERIFY(QDir().mkpath(root + "/tools"));
    QVERIFY(QDir().mkpath(build));
    QVERIFY(QDir().mkpath(root + "/run"));
    QVERIFY(QFile::copy(m_sourceDir + "/tools/run", root + "/tools/run"));
    QVERIFY(writeFile(root + "/tools/setup", "#!/bin/sh\nexit 1\n", true));
    QVERIFY(QFile::link(m_buildDir + "/upssim", build + "/upssim"));
    // A monitor that ends at once: the settings are written before it starts.
    QVERIFY(writeFile(build + "/CorvaneUi", "#!/bin/sh\nexit 0\n", true));
    QVERIFY(writeFile(build + "/corvaneguard", "#!/bin/sh\nexit 0\n", true));

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_RUN_NO_BUILD", "1");
    env.insert("XDG_RUNTIME_DIR", root + "/run");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("CORVANE_SHUTDOWN_COMMAND", "true");
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(root + "/tools/run", options);
    QVERIFY2(run.waitForFinished(60000), "tools/run did not end within a minute");
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, run.readAll().constData());

    const QString demo = build + "/demo";
    QVERIFY(QFile::exists(demo + "/Corvane/db/param.ini"));
    // The paths come first: loadSettings() is to read the demo's param.ini, which the compare
    // confirms is the one now named.
    derivePaths(demo);
    QCOMPARE(appPaths[paramIniPath], demo + "/Corvane/db/param.ini");
    loadSettings();

    FakePlatform fakes;
    ParamSetDialog dlg(nullptr);
    dlg.show();
    // The system page visited, so that OK saves it.
    auto *tabs = dlg.findChild<QTabWidget *>("SetTab");
    QVERIFY(tabs);
    // Away and back, because a tab widget signals a change only when the index differs; setting 0
    // on a dialog already at 0 would visit nothing.
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    auto *record = dlg.findChild<QSpinBox *>("SP_Record_Time");
    QVERIFY(record);
    // The value must really change. A spin box clamps to its range, so one more than the maximum
    // would leave it as it was; at the maximum the step goes down instead.
    record->setValue(record->value() == record->maximum() ? record->value() - 1 : record->value() + 1);
    const int interval = record->value();
    // Made before the click, which runs the OK handler before it returns.
    BoxAnswerer boxes(QStringLiteral("OK"));
    dlg.findChild<QPushButton *>("SettingOK")->click();
    QVERIFY2(boxes.seen.isEmpty(), qPrintable(boxes.texts().join(" | ")));
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Held to the end of the function, over the read of the shared record.
    QReadLocker lock(&sysConfig.lock);
    QCOMPARE(sysConfig.RInterval, interval);
}

QTEST_MAIN(DemoSettingsTest)
#include "tst_demosettings.moc"
