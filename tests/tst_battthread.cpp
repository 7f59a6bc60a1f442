/*
 * Runs the battery thread's pass a counted number of times and checks the estimates put into
 * BattEstimatorIo and the values stored in the ini file. A test writes its settings, calls
 * battThreadBegin on a fresh state, sets the UPS readings with singlePhase or threePhase and then
 * makes its passes. Settings, UPS records, BattEstimatorIo and the ini path are shared by the
 * whole process, so init puts them back before each test. The last two tests start the real
 * thread, to check that it runs and stops.
 */
#include "core/apppaths.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "link/batt_thread.h"
#include "link/battbridge.h"
#include "tests/batterytestsupport.h"

#include <QReadLocker>
#include <QSettings>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include <memory>

// The battery thread's pass: stepping, publishing, storing; driven pass by pass.

using namespace batterytest;

namespace {

// One calculation falls on every 105th pass, so the tests measure time in passes: 3000 passes hold
// 28 calculations, as 28 x 105 = 2940.
constexpr int PassesPerCalc = 105;

BatteryParam defaultSettings()
{
    const float minutes[] = {5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 300, 360, 600, 1200};
    const float power[] = {106, 78, 61, 52, 40, 29, 23, 15, 12, 9, 7, 6, 5, 3, 2};
    BatteryParam p = batterySettings();
    for (size_t i = 0; i < 15; ++i) {
        p.dischargetable_time[i] = minutes[i];
        p.dischargetable_power[i] = power[i];
    }
    p.SavePt = 0;
    return p;
}

BatteryParam liveSettings()
{
    QReadLocker lock(&batteryParamLock);
    return batteryParam;
}

// Changes the flag alone. Writing a whole BatteryParam back instead would undo a charge that a
// pass has stored in the meantime.
void setBattflag(bool on)
{
    QWriteLocker lock(&batteryParamLock);
    batteryParam.Battflag = on;
}

// A single-phase UPS as the communication thread leaves it after a Q1 reply.
void singlePhase(bool utilityFault, float volts, float load)
{
    {
        // The inner braces release the write lock before battUpdateInputs runs. QReadWriteLock is
        // not recursive by default, so code that locks the record must not be called while it is
        // held.
        QWriteLocker lock(&sphUpsData.lock);
        sphUpsData.status[7].setValue(utilityFault ? 1 : 0);
        sphUpsData.analog[SphBatteryVolt].setValue(volts);
        sphUpsData.analog[SphLoad].setValue(load);
    }
    BattEstimatorIo.phaseFamily = 1;
    BattEstimatorIo.batteryVoltage = volts;
    battUpdateInputs();
}

void threePhase(bool onBattery, float volts, float load)
{
    {
        QWriteLocker lock(&tphUpsData.lock);
        tphUpsData.status[2].setValue(onBattery ? 1 : 0);
        tphUpsData.status[8].setValue(1);
        tphUpsData.analog[TphBatteryVolt].setValue(volts);
        for (int slot : {TphLoadR, TphLoadS, TphLoadT})
            tphUpsData.analog[size_t(slot)].setValue(load);
    }
    BattEstimatorIo.phaseFamily = 2;
    battUpdateInputs();
}

void passes(BattThreadState &state, int n)
{
    for (int i = 0; i < n; ++i)
        battThreadPass(state);
}

bool iniHasKey(const QString &key)
{
    QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
    return ini.contains(key);
}

} // namespace

using Segments = QVector<QPair<bool, int>>;

class BattThreadTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void storeOnLongPeriod_data();
    void storeOnLongPeriod();
    void firstPublication();
    void estimationOffPublishesNothing();
    void hostileSettings_data();
    void hostileSettings();
    void zeroHealthReference();
    void threePhaseDischarge();
    void threadRunsAndStops();
    void stopBeforeStart();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls init before each test function and each data row. The new directory replaces the
// old one and its files, so no row sees what another has stored.
void BattThreadTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    appPaths[paramIniPath] = m_dir->filePath(QStringLiteral("param.ini"));
    setSettings(defaultSettings());
    BattEstimatorIo.socEstimate = -1;
    BattEstimatorIo.remainEstimate = -1;
    BattEstimatorIo.batteryVoltage = 0.0f;
    BattEstimatorIo.voltageX10 = 0;
    BattEstimatorIo.onBattery = 0;
    singlePhase(false, 0.0f, 0.0f);
    threePhase(false, 0.0f, 0.0f);
    BattEstimatorIo.phaseFamily = 1;
    // Let an end-of-discharge indication of an earlier test run out.
    for (int i = 0; i < 200; ++i)
        battIsEod();
}

void BattThreadTest::storeOnLongPeriod_data()
{
    QTest::addColumn<Segments>("segments");
    QTest::addColumn<bool>("stored");

    QTest::newRow("3000 passes on") << Segments{{true, 3000}} << true;
    // One pass short of the store: the 1000 passes with the flag off must not supply the missing
    // one.
    QTest::newRow("2999 passes on") << Segments{{true, 2999}, {false, 1000}} << false;
    QTest::newRow("estimation off") << Segments{{false, 6000}} << false;
    // 1500 + 1500 = 3000: the pause of 4000 passes neither advances the count nor resets it.
    QTest::newRow("passes off do not count") << Segments{{true, 1500}, {false, 4000}, {true, 1500}} << true;
}

void BattThreadTest::storeOnLongPeriod()
{
    QFETCH(Segments, segments);
    QFETCH(bool, stored);

    {
        QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
        ini.setValue(QStringLiteral("ComName"), QStringLiteral("COM7"));
        ini.setValue(QStringLiteral("CellCount"), 4);
    }
    BatteryParam p = defaultSettings();
    p.Battflag = segments.first().first;
    p.SaveSoc = 80;
    p.SaveSoh = 90;
    p.SavePt = 12;
    setSettings(p);

    BattThreadState state;
    battThreadBegin(state);
    BattEstimatorIo.estimateEnabled = false;
    setBattflag(true);
    singlePhase(true, 48.0f, 50.0f);   // on battery, half load

    int last = 0;
    for (int i = 0; i < segments.size(); ++i) {
        setBattflag(segments.at(i).first);
        const bool lastSegment = i == segments.size() - 1;
        last = segments.at(i).second;
        // The last segment is run one pass short, so the store can be tied to a single pass: after
        // 2999 nothing is saved, and the next one writes the file.
        passes(state, lastSegment ? last - 1 : last);
    }
    QVERIFY(!iniHasKey(QStringLiteral("SaveSoc")));
    QCOMPARE(liveSettings().SaveSoc, 80);
    battThreadPass(state);

    QCOMPARE(iniHasKey(QStringLiteral("SaveSoc")), stored);
    QCOMPARE(BattEstimatorIo.estimateEnabled.load(), segments.last().first);
    const BatteryParam live = liveSettings();
    QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
    if (stored) {
        // 28 calculations at 63 minutes and 90 % health use 1 %; the counter is the
        // saved one from the first discharge calculation on.
        QCOMPARE(live.SaveSoc, 79);
        QCOMPARE(live.SaveSoh, 90);
        QCOMPARE(live.SavePt, 12);
        QCOMPARE(ini.value(QStringLiteral("SaveSoc")).toInt(), 79);
        QCOMPARE(ini.value(QStringLiteral("SaveSoh")).toInt(), 90);
        QCOMPARE(ini.value(QStringLiteral("SavePt")).toInt(), 12);
        QCOMPARE(BattEstimatorIo.socEstimate.load(), 79);
    } else {
        QCOMPARE(live.SaveSoc, 80);
        QVERIFY(!ini.contains(QStringLiteral("SaveSoh")));
        QVERIFY(!ini.contains(QStringLiteral("SavePt")));
    }
    // The other writers' keys stay.
    QCOMPARE(ini.value(QStringLiteral("ComName")).toString(), QStringLiteral("COM7"));
    QCOMPARE(ini.value(QStringLiteral("CellCount")).toInt(), 4);
    // Two keys were there before and a store adds SaveSoc, SaveSoh and SavePt, giving 5; a further
    // key would mean that the pass also writes settings it should leave alone.
    QCOMPARE(ini.allKeys().size(), stored ? 5 : 2);
}

void BattThreadTest::firstPublication()
{
    BatteryParam p = defaultSettings();
    // 150 % is out of range and has to come out as 100 in the first publication.
    p.SaveSoc = 150;
    setSettings(p);
    BattThreadState state;
    battThreadBegin(state);
    QVERIFY(BattEstimatorIo.estimateEnabled);
    QCOMPARE(BattEstimatorIo.onBattery.load(), 0);
    singlePhase(true, 48.0f, 50.0f);

    // The charge appears on the fifth pass, ahead of the first calculation, with 0 as the
    // remaining time; -1 until then means that nothing has been published.
    passes(state, 4);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), -1);
    QCOMPARE(BattEstimatorIo.remainEstimate.load(), -1);
    passes(state, 1);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), 100);
    QCOMPARE(BattEstimatorIo.remainEstimate.load(), 0);
    // 5 + 99 = 104 passes leave the time at 0; the next is the 105th, which brings the first
    // calculation and 63 minutes.
    passes(state, PassesPerCalc - 6);
    QCOMPARE(BattEstimatorIo.remainEstimate.load(), 0);
    passes(state, 1);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), 100);
    QCOMPARE(BattEstimatorIo.remainEstimate.load(), 63);
}

void BattThreadTest::estimationOffPublishesNothing()
{
    BatteryParam p = defaultSettings();
    p.Battflag = false;
    setSettings(p);
    BattThreadState state;
    battThreadBegin(state);
    singlePhase(true, 48.0f, 50.0f);
    // 6000 passes are twice the store period, yet with the flag off battThreadPass returns false
    // each time and the ini file is not even created.
    for (int i = 0; i < 6000; ++i)
        QVERIFY(!battThreadPass(state));
    QVERIFY(!BattEstimatorIo.estimateEnabled);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), -1);
    QCOMPARE(BattEstimatorIo.remainEstimate.load(), -1);
    QVERIFY(!QFile::exists(appPaths[paramIniPath]));
    QCOMPARE(liveSettings().SaveSoc, 100);
}

void BattThreadTest::hostileSettings_data()
{
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<int>("cellGroup");
    QTest::addColumn<float>("eodVoltage");
    QTest::addColumn<float>("upsPower");
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("soc");
    QTest::addColumn<int>("remain");

    // The baseline. The rows below change one or two of its settings, and remain shows where the
    // load fell in the table: at the long end with 1200 minutes, at the short end with 5, or at
    // the usual 63.
    QTest::newRow("sane") << 4 << 1 << 10.5f << 1.0f << 0 << 2 << 100 << 63;
    // No cells to share the rating: no power per cell, below every table row.
    QTest::newRow("no batteries") << 0 << 1 << 10.5f << 1.0f << 0 << 2 << 100 << 1200;
    QTest::newRow("no strings") << 4 << 0 << 10.5f << 1.0f << 0 << 2 << 100 << 1200;
    // 4 x 8192 = 32768, and an even multiple of that is 0 in 16 bits: 6 x 32768 = 196608 = 3 x
    // 65536. The result must be the same as with no batteries.
    QTest::newRow("cell product wraps to 0") << 4 << 8192 << 10.5f << 1.0f << 0 << 2 << 100 << 1200;
    QTest::newRow("rating not a number") << 4 << 1 << 10.5f << float(qQNaN()) << 0 << 2 << 100 << 1200;
    // No end voltage: the rows scale to 0 and any load is above them.
    QTest::newRow("end voltage quantises to 0") << 4 << 1 << 0.001f << 1.0f << 0 << 2 << 100 << 5;
    QTest::newRow("end voltage 0") << 4 << 1 << 0.0f << 1.0f << 0 << 2 << 100 << 5;
    QTest::newRow("user table of 0 rows") << 4 << 1 << 10.5f << 1.0f << 1 << 0 << 100 << 5;
    // 21, like -3 and 1000 below, does not fit the 15 rows that defaultSettings fills; the time
    // expected is still the 63 minutes of the baseline.
    QTest::newRow("user table of 21 rows") << 4 << 1 << 10.5f << 1.0f << 1 << 21 << 100 << 63;
    QTest::newRow("user table of -3 rows") << 4 << 1 << 10.5f << 1.0f << 1 << -3 << 100 << 63;
    QTest::newRow("user table of 1000 rows") << 4 << 1 << 10.5f << 1.0f << 1 << 1000 << 100 << 63;
}

void BattThreadTest::hostileSettings()
{
    QFETCH(int, cellCount);
    QFETCH(int, cellGroup);
    QFETCH(float, eodVoltage);
    QFETCH(float, upsPower);
    QFETCH(int, select);
    QFETCH(int, rows);
    QFETCH(int, soc);
    QFETCH(int, remain);

    BatteryParam p = defaultSettings();
    p.CellCount = cellCount;
    p.CellGroup = cellGroup;
    p.EodVoltage = eodVoltage;
    p.UPSPower = upsPower;
    p.ConstPowerSelectFlag = select;
    p.ParamEffectiveNum = rows;
    setSettings(p);

    BattThreadState state;
    battThreadBegin(state);
    singlePhase(true, 48.0f, 50.0f);
    passes(state, PassesPerCalc);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), soc);
    QCOMPARE(BattEstimatorIo.remainEstimate.load(), remain);

    // The whole cycle runs on these settings: end of discharge, charge, store.
    singlePhase(true, 30.0f, 50.0f);
    passes(state, PassesPerCalc);
    singlePhase(false, 54.0f, 50.0f);
    // 105 + 105 + 3000 passes go past the 3000th, so at least one store has happened by the time
    // the file is checked.
    passes(state, 3000);
    QVERIFY(iniHasKey(QStringLiteral("SaveSoc")));
    const int saved = liveSettings().SaveSoc;
    QVERIFY2(saved >= 0 && saved <= 100, qPrintable(QString::number(saved)));
}

void BattThreadTest::zeroHealthReference()
{
    // User rows of 0 minutes: a measured discharge has no reference time.
    BatteryParam p = defaultSettings();
    p.ConstPowerSelectFlag = 1;
    p.ParamEffectiveNum = 2;
    p.dischargetable_time[0] = 0;
    p.dischargetable_time[1] = 0;
    p.dischargetable_power[0] = 50;
    p.dischargetable_power[1] = 10;
    // With both charge times at 0 a single calculation period is enough to reach bChargeFull,
    // which the test wants before the discharge.
    p.BoostTime = 0;
    p.FloatTime = 0;
    p.SaveSoh = 90;
    setSettings(p);

    BattThreadState state;
    battThreadBegin(state);
    singlePhase(false, 54.0f, 50.0f);   // 13.5 V per battery: boost, then float
    passes(state, PassesPerCalc);
    QVERIFY(state.estimator.runningBlock().unFlagManage.bChargeFull);
    singlePhase(true, 48.0f, 50.0f);
    passes(state, 40 * PassesPerCalc);
    QCOMPARE(int(state.estimator.runningBlock().unFlagManage.bSohCaculateStatus), int(BattEstimator::SohMeasuring));
    singlePhase(true, 40.0f, 50.0f);    // at or below 42 V: end of discharge
    passes(state, PassesPerCalc);
    QCOMPARE(int(state.estimator.runningBlock().unFlagManage.bSohCaculateStatus), int(BattEstimator::SohDone));
    // Health taken from a measured time over a reference of 0 minutes would be a division by zero,
    // so the saved 90 has to stand.
    QCOMPARE(int(state.estimator.battGetSoh()), 90);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), 0);
}

void BattThreadTest::threePhaseDischarge()
{
    // 10 kVA, 16 batteries: 57 W per cell at half load, 17 minutes on the 7 Ah row.
    BatteryParam p = defaultSettings();
    p.CellCount = 16;
    p.UPSPower = 10.0f;
    setSettings(p);
    BattThreadState state;
    battThreadBegin(state);
    threePhase(true, 192.0f, 50.0f);
    QVERIFY(battIsDischarging());

    passes(state, 3000);   // 28 calculations, then the store
    QCOMPARE(liveSettings().SaveSoc, 95);
    // 7500 more passes make 10500 in all, exactly 100 calculations. 81 % of 17 minutes is 13.8, in
    // line with the 14 expected.
    passes(state, 100 * PassesPerCalc - 3000);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), 81);
    QCOMPARE(BattEstimatorIo.remainEstimate.load(), 14);

    // 168 V (10.5 V x 16) is the end of discharge.
    threePhase(true, 160.0f, 50.0f);
    passes(state, PassesPerCalc);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), 0);
}

void BattThreadTest::threadRunsAndStops()
{
    BatteryParam p = defaultSettings();
    p.SaveSoc = 77;
    setSettings(p);
    batt_thread t;
    t.start();
    // The thread keeps its own pace, so the value is polled for rather than counted in passes.
    // init left -1 here, and 77 is the saved charge.
    QTRY_COMPARE_WITH_TIMEOUT(BattEstimatorIo.socEstimate.load(), 77, 5000);
    QVERIFY(BattEstimatorIo.estimateEnabled);
    t.stop();
    t.exit(0);
    // The wait has to succeed before t goes out of scope, since destroying a QThread that is still
    // running aborts the program.
    QVERIFY(t.wait(2000));
    QVERIFY(!t.isRunning());
}

void BattThreadTest::stopBeforeStart()
{
    BattEstimatorIo.onBattery = 1;
    batt_thread t;
    // A stop that comes before start must not be lost: the thread still makes its preparations,
    // seen in onBattery going from 1 to 0, but ends before an estimate is published.
    t.stop();
    t.start();
    QVERIFY(t.wait(2000));
    QCOMPARE(BattEstimatorIo.onBattery.load(), 0);
    QVERIFY(BattEstimatorIo.estimateEnabled);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), -1);
}

QTEST_GUILESS_MAIN(BattThreadTest)
#include "tst_battthread.moc"
