/*
 * Checks how the battery estimation counts its passes, publishes charge and remaining minutes, and
 * stores them in param.ini. Several tests call battThreadPass or battThreadCatchUp on a local
 * BattThreadState, so time is just a number of passes; the others start a real BatteryThread and
 * look at how it sleeps, wakes and stops. Inputs go in through the shared UPS records and
 * batteryParam, each under its lock, and results come out through the global BattEstimatorIo,
 * batteryParam and the file. Because that state is global, init() resets it before each test, and
 * battThreadBegin must come before the first pass.
 */
#include <memory>

#include <QElapsedTimer>
#include <QReadLocker>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "battery/battbridge.h"
#include "battery/batterythread.h"
#include "core/apppaths.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "tests/support/batterytestsupport.h"
#include "tests/support/threadwakesupport.h"
#include "tests/support/waitfor.h"

// The battery thread's pass: stepping, publishing, storing; driven pass by pass.

using namespace batterytest;

namespace {

// One calculation comes every 105 passes. At 20 ms a pass that is 2.1 s, so the 3000 passes of a
// store period hold 28 calculations (28 x 105 = 2940).
constexpr int kPassesPerCalc = 105;

BatteryParam defaultSettings()
{
    // Row i pairs a run time with the power that gives it: 60 minutes with 23, 90 minutes with 15.
    // The power must fall as the time rises. The 63 minutes expected in several tests lie between
    // these two rows.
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

// Returns a copy made under the read lock, so a caller can compare its fields afterwards without
// holding the lock. The copy does not follow later stores; call again after more passes.
BatteryParam liveSettings()
{
    QReadLocker lock(&batteryParamLock);
    return batteryParam;
}

// Changes the switch in the shared settings only. It does not wake a sleeping thread, so a test
// with a real thread has to call BatteryThread::wake() afterwards.
void setBattflag(bool on)
{
    QWriteLocker lock(&batteryParamLock);
    batteryParam.Battflag = on;
}

// A single-phase UPS as the communication thread leaves it after a Q1 reply.
void singlePhase(bool utilityFault, float volts, float load)
{
    {
        // The inner block releases the write lock before battUpdateInputs() is called, so the lock
        // covers just the three writes.
        QWriteLocker lock(&sphUpsData.lock);
        sphUpsData.status[SphStatus::UtilityFail].setValue(utilityFault ? 1 : 0);
        sphUpsData.analog[SphBatteryVolt].setValue(volts);
        sphUpsData.analog[SphLoad].setValue(load);
    }
    BattEstimatorIo.phaseFamily = 1;
    BattEstimatorIo.batteryVoltage = volts;
    battUpdateInputs();
}

// The three-phase counterpart of singlePhase: it fills the other record, gives all three phases
// the same load and switches phaseFamily to 2. A test must not mix the two without setting
// phaseFamily again, as freshBridge does.
void threePhase(bool onBattery, float volts, float load)
{
    {
        QWriteLocker lock(&tphUpsData.lock);
        tphUpsData.status[TphStatus::OnBattery].setValue(onBattery ? 1 : 0);
        tphUpsData.status[TphStatus::StaticSwitch].setValue(1);
        tphUpsData.analog[TphBatteryVolt].setValue(volts);
        for (int slot : {TphLoadR, TphLoadS, TphLoadT})
            tphUpsData.analog[size_t(slot)].setValue(load);
    }
    BattEstimatorIo.phaseFamily = 2;
    battUpdateInputs();
}

// Runs passes back to back without any clock: 50 of them stand for one second, 3000 for one
// minute.
void passes(BattThreadState &state, int n)
{
    for (int i = 0; i < n; ++i)
        battThreadPass(state);
}

// One stretch of what the UPS shows, in whole seconds.
struct Stretch {
    int seconds;
    bool battflag;
    bool utilityFault;
    float volts;
    float load;
};

// Sets up one stretch without running a pass; the inputs hold until the next call. The times are
// counted by the caller.
void show(const Stretch &s)
{
    setBattflag(s.battflag);
    singlePhase(s.utilityFault, s.volts, s.load);
}

// Publications and stores, each with the pass that made it. Both are reset to -1 once
// seen, so a repeat of the same value still shows.
void noteOutcome(QStringList &log, qint64 pass)
{
    // The exchange reads and resets in one step, so no value can slip in between the two. One of
    // the pair differing from -1 is enough for a log line.
    const int soc = BattEstimatorIo.socEstimate.exchange(-1);
    const int remain = BattEstimatorIo.remainEstimate.exchange(-1);
    if (soc != -1 || remain != -1)
        log << QStringLiteral("pass %1: published %2 % %3 min").arg(pass).arg(soc).arg(remain);
    // A write lock even for the comparison, because the fields are reset in the same section.
    QWriteLocker lock(&batteryParamLock);
    if (batteryParam.SaveSoc != -1 || batteryParam.SaveSoh != -1 || batteryParam.SavePt != -1) {
        log << QStringLiteral("pass %1: stored %2 % %3 % %4").arg(pass).arg(batteryParam.SaveSoc)
                   .arg(batteryParam.SaveSoh).arg(batteryParam.SavePt);
        batteryParam.SaveSoc = batteryParam.SaveSoh = batteryParam.SavePt = -1;
    }
}

// Needed before logging starts: defaultSettings() leaves SavePt at 0, which is not -1, so
// noteOutcome would otherwise log a store at pass 1 that no pass had made.
void forgetSavedState()
{
    QWriteLocker lock(&batteryParamLock);
    batteryParam.SaveSoc = batteryParam.SaveSoh = batteryParam.SavePt = -1;
}

// Tells whether a store reached param.ini in the current temporary folder. liveSettings shows just
// the record in memory, so a store test looks at both.
bool iniHasKey(const QString &key)
{
    QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
    return ini.contains(key);
}

} // namespace

using Segments = QVector<QPair<bool, int>>;

// Qt Test calls init() before each test function and again before each row of a _data function, so
// rows do not inherit settings, bridge values or param.ini from one another.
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
    void stopAndWaitOnlyWhileRunning();
    void catchUpSchedule_data();
    void catchUpSchedule();
    void catchUpMatchesSingleSteps();
    void threadBlocksBetweenWakes_data();
    void threadBlocksBetweenWakes();
    void stopWhileBlocked();
    void estimationOffSleepsUntilWoken();

private:
    void freshBridge();

    // Owns the folder of the current test. Assigning a new one in init() deletes the previous
    // folder with its param.ini.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void BattThreadTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The path has to point into the new folder before any pass runs, or a store would go to the
    // param.ini of an earlier test.
    appPaths[paramIniPath] = m_dir->filePath(QStringLiteral("param.ini"));
    setSettings(defaultSettings());
    freshBridge();
}

// Puts the bridge and both UPS records back to idle. catchUpMatchesSingleSteps also calls it
// between its two runs, since both have to start alike.
void BattThreadTest::freshBridge()
{
    BattEstimatorIo.socEstimate = -1;
    BattEstimatorIo.remainEstimate = -1;
    BattEstimatorIo.batteryVoltage = 0.0f;
    BattEstimatorIo.voltageX10 = 0;
    BattEstimatorIo.onBattery = 0;
    singlePhase(false, 0.0f, 0.0f);
    threePhase(false, 0.0f, 0.0f);
    // threePhase() has just left phaseFamily at 2, so this must follow it; the tests start out as
    // single-phase.
    BattEstimatorIo.phaseFamily = 1;
    // Let an end-of-discharge indication of an earlier test run out.
    for (int i = 0; i < 200; ++i)
        battIsEod(BatteryParam());
}

// Each segment is a switch position and a number of passes. The rows stand on both sides of the
// limit of 3000 passes with estimation on: 2999 followed by 1000 off stores nothing, while 1500 +
// 1500 on with 4000 off between them does store.
void BattThreadTest::storeOnLongPeriod_data()
{
    QTest::addColumn<Segments>("segments");
    QTest::addColumn<bool>("stored");

    QTest::newRow("3000 passes on") << Segments{{true, 3000}} << true;
    QTest::newRow("2999 passes on") << Segments{{true, 2999}, {false, 1000}} << false;
    QTest::newRow("estimation off") << Segments{{false, 6000}} << false;
    QTest::newRow("passes off do not count") << Segments{{true, 1500}, {false, 4000}, {true, 1500}} << true;
}

void BattThreadTest::storeOnLongPeriod()
{
    QFETCH(Segments, segments);
    QFETCH(bool, stored);

    {
        // The block destroys the QSettings object, which writes its two keys to disk before the
        // first pass runs.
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
    // Cleared by hand after battThreadBegin, so that the value checked at the end must come from
    // the passes themselves.
    BattEstimatorIo.estimateEnabled = false;
    setBattflag(true);
    singlePhase(true, 48.0f, 50.0f);   // on battery, half load

    int last = 0;
    for (int i = 0; i < segments.size(); ++i) {
        setBattflag(segments.at(i).first);
        const bool lastSegment = i == segments.size() - 1;
        last = segments.at(i).second;
        // The last segment stops one pass short. The checks that follow prove nothing is stored
        // yet, and the single pass after them must then make the store: 2999 + 1 in the first row,
        // 1499 + 1 in the last.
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
    // The two keys written at the start, plus SaveSoc, SaveSoh and SavePt if a store took place. A
    // further key would show that the store writes more than its own.
    QCOMPARE(ini.allKeys().size(), stored ? 5 : 2);
}

// Follows the first calculation period pass by pass. Passes 1 to 4 publish nothing, and the fifth
// publishes the charge with 0 minutes, as no calculation has been made. After 5 + 99 = 104 passes
// the minutes are still 0, and pass 105 brings the calculated 63.
void BattThreadTest::firstPublication()
{
    BatteryParam p = defaultSettings();
    // Out of range on purpose: a saved charge above 100 must be published as 100.
    p.SaveSoc = 150;
    setSettings(p);
    BattThreadState state;
    battThreadBegin(state);
    QVERIFY(BattEstimatorIo.estimateEnabled);
    QCOMPARE(BattEstimatorIo.onBattery.load(), 0);
    singlePhase(true, 48.0f, 50.0f);

    passes(state, 4);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), -1);
    QCOMPARE(BattEstimatorIo.remainEstimate.load(), -1);
    passes(state, 1);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), 100);
    QCOMPARE(BattEstimatorIo.remainEstimate.load(), 0);
    passes(state, kPassesPerCalc - 6);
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
    // 6000 passes would be two store periods with estimation on. With it off each pass returns
    // false, nothing is published, and param.ini is not even created.
    for (int i = 0; i < 6000; ++i)
        QVERIFY(!battThreadPass(state));
    QVERIFY(!BattEstimatorIo.estimateEnabled);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), -1);
    QCOMPARE(BattEstimatorIo.remainEstimate.load(), -1);
    QVERIFY(!QFile::exists(appPaths[paramIniPath]));
    QCOMPARE(liveSettings().SaveSoc, 100);
}

// Each row changes one or two settings of the sane row to values a damaged param.ini could hold.
// The expected minutes show where the estimate ends up: 1200 is the last table row, 5 the first,
// and 63 the same result as with sane settings.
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

    QTest::newRow("sane") << 4 << 1 << 10.5f << 1.0f << 0 << 2 << 100 << 63;
    // No cells to share the rating: no power per cell, below every table row.
    QTest::newRow("no batteries") << 0 << 1 << 10.5f << 1.0f << 0 << 2 << 100 << 1200;
    QTest::newRow("no strings") << 4 << 0 << 10.5f << 1.0f << 0 << 2 << 100 << 1200;
    QTest::newRow("cell product wraps to 0") << 4 << 8192 << 10.5f << 1.0f << 0 << 2 << 100 << 1200;
    QTest::newRow("rating not a number") << 4 << 1 << 10.5f << float(qQNaN()) << 0 << 2 << 100 << 1200;
    // No end voltage: the rows scale to 0 and any load is above them.
    QTest::newRow("end voltage quantises to 0") << 4 << 1 << 0.001f << 1.0f << 0 << 2 << 100 << 5;
    QTest::newRow("end voltage 0") << 4 << 1 << 0.0f << 1.0f << 0 << 2 << 100 << 5;
    QTest::newRow("user table of 0 rows") << 4 << 1 << 10.5f << 1.0f << 1 << 0 << 100 << 5;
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
    // One full calculation period, since the minutes are published as 0 before the first
    // calculation.
    passes(state, kPassesPerCalc);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), soc);
    QCOMPARE(BattEstimatorIo.remainEstimate.load(), remain);

    // The whole cycle runs on these settings: end of discharge, charge, store.
    singlePhase(true, 30.0f, 50.0f);
    passes(state, kPassesPerCalc);
    singlePhase(false, 54.0f, 50.0f);
    // 2 x 105 passes have already run with estimation on, so the store at pass 3000 falls inside
    // this stretch.
    passes(state, 3000);
    QVERIFY(iniHasKey(QStringLiteral("SaveSoc")));
    const int saved = liveSettings().SaveSoc;
    // The exact charge depends on the row. The rule for all of them is that a stored charge stays
    // within 0 to 100.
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
    // No boost or float time, so the battery counts as full within the first 105 passes. The
    // health measurement checked below starts from that full charge.
    p.BoostTime = 0;
    p.FloatTime = 0;
    p.SaveSoh = 90;
    setSettings(p);

    BattThreadState state;
    battThreadBegin(state);
    singlePhase(false, 54.0f, 50.0f);   // 13.5 V per battery: boost, then float
    passes(state, kPassesPerCalc);
    QVERIFY(state.estimator.runningBlock().unFlagManage.bChargeFull);
    singlePhase(true, 48.0f, 50.0f);
    // 40 calculations, or 84 seconds of discharge, before the voltage drops.
    passes(state, 40 * kPassesPerCalc);
    QCOMPARE(int(state.estimator.runningBlock().unFlagManage.bSohCaculateStatus), int(BattEstimator::SohMeasuring));
    singlePhase(true, 40.0f, 50.0f);    // at or below 42 V: end of discharge
    passes(state, kPassesPerCalc);
    QCOMPARE(int(state.estimator.runningBlock().unFlagManage.bSohCaculateStatus), int(BattEstimator::SohDone));
    // The measurement ends as done, yet a health cannot be worked out against 0 minutes, so the
    // saved 90 must survive.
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
    // 192 V is 12 V for each of the 16 batteries, above the 168 V end of discharge.
    threePhase(true, 192.0f, 50.0f);
    QVERIFY(battIsDischarging());

    passes(state, 3000);   // 28 calculations, then the store
    QCOMPARE(liveSettings().SaveSoc, 95);
    // Brings the total to 10500 passes, which is 100 calculations counted from the start and not
    // from the store.
    passes(state, 100 * kPassesPerCalc - 3000);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), 81);
    QCOMPARE(BattEstimatorIo.remainEstimate.load(), 14);

    // 168 V (10.5 V x 16) is the end of discharge.
    threePhase(true, 160.0f, 50.0f);
    passes(state, kPassesPerCalc);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), 0);
}

// The saved charge of 77 can only be published by a pass, so seeing it proves that the thread is
// running. The waits have limits, so a thread that hangs fails the test instead of blocking it,
// and it has ended before t is destroyed.
void BattThreadTest::threadRunsAndStops()
{
    BatteryParam p = defaultSettings();
    p.SaveSoc = 77;
    setSettings(p);
    BatteryThread t;
    t.start();
    WAIT_COMPARE(BattEstimatorIo.socEstimate.load(), 77, 5000);
    QVERIFY(BattEstimatorIo.estimateEnabled);
    t.stop();
    t.exit(0);
    QVERIFY(t.wait(2000));
    QVERIFY(!t.isRunning());
}

// A stop() given before start() is kept: the thread runs its start-up part, which resets onBattery
// from 1 to 0, and then ends without publishing. stopAndWait() differs, as the next test shows.
void BattThreadTest::stopBeforeStart()
{
    BattEstimatorIo.onBattery = 1;
    BatteryThread t;
    t.stop();
    t.start();
    QVERIFY(t.wait(2000));
    QCOMPARE(BattEstimatorIo.onBattery.load(), 0);
    QVERIFY(BattEstimatorIo.estimateEnabled);
    QCOMPARE(BattEstimatorIo.socEstimate.load(), -1);
}

// stopAndWait() on a thread that is not running does nothing, while on a running one it returns
// after the thread has finished.
void BattThreadTest::stopAndWaitOnlyWhileRunning()
{
    BatteryParam p = defaultSettings();
    p.SaveSoc = 77;
    setSettings(p);
    BatteryThread t;
    // Not running yet: no stop is left over to end the start that follows.
    t.stopAndWait();
    t.start();
    WAIT_COMPARE(BattEstimatorIo.socEstimate.load(), 77, 5000);
    QVERIFY(t.isRunning());
    t.stopAndWait();
    QVERIFY(t.isFinished());
}

// Pass n is due at (n - 1) x 20 ms, so floor(t / 20) + 1 passes are due by time t, and a wake runs
// those not yet run.
void BattThreadTest::catchUpSchedule_data()
{
    QTest::addColumn<bool>("battflag");
    QTest::addColumn<QList<qint64>>("wakes");   // ms on the thread's clock
    QTest::addColumn<QList<int>>("runs");

    QTest::newRow("on time") << true << QList<qint64>{0, 1000, 2000} << QList<int>{1, 50, 50};
    // By 1013 ms 51 passes are due and 1 has run, which leaves 50. By 2025 ms 102 are due, so 51
    // run, and by 3000 ms 151, so 49. Lateness does not add up.
    QTest::newRow("late, then on time") << true << QList<qint64>{0, 1013, 2025, 3000} << QList<int>{1, 50, 51, 49};
    QTest::newRow("woken early") << true << QList<qint64>{0, 500, 510, 1000} << QList<int>{1, 25, 0, 25};
    QTest::newRow("a second slept through") << true << QList<qint64>{0, 1000, 3000} << QList<int>{1, 50, 100};
    // At 61000 ms 3000 passes are outstanding, but one wake runs at most 150. The others are
    // dropped and not carried over, so the next second runs its usual 50.
    QTest::newRow("a stall drops the rest") << true << QList<qint64>{0, 1000, 61000, 62000}
                                            << QList<int>{1, 50, 150, 50};
    // With estimation off a wake runs a single pass, however long the gap was.
    QTest::newRow("estimation off") << false << QList<qint64>{0, 1000, 3000} << QList<int>{1, 1, 1};
}

void BattThreadTest::catchUpSchedule()
{
    QFETCH(bool, battflag);
    QFETCH(QList<qint64>, wakes);
    QFETCH(QList<int>, runs);

    BatteryParam p = defaultSettings();
    p.Battflag = battflag;
    setSettings(p);
    BattThreadState state;
    battThreadBegin(state);
    QList<int> seen;
    qint64 lastPass = 0;
    for (qint64 wake : wakes) {
        int calls = 0;
        seen << battThreadCatchUp(state, wake, [&](qint64 pass) {
            // Pass numbers must rise across wakes but may jump, as they do after a stall. A failed
            // check leaves just the lambda, before the count goes up, so the comparison of calls
            // below fails as well.
            QVERIFY2(pass > lastPass, qPrintable(QString::number(pass)));
            lastPass = pass;
            ++calls;
        });
        QCOMPARE(calls, seen.last());
    }
    QCOMPARE(seen, runs);
    QCOMPARE(BattEstimatorIo.estimateEnabled.load(), battflag);
}

// Runs the same 125 seconds twice, once pass by pass and once in batches through
// battThreadCatchUp, and compares the logs line by line. The pass number is part of each line, so
// a publication or store that comes even one pass early or late shows up.
void BattThreadTest::catchUpMatchesSingleSteps()
{
    const Stretch stretches[] = {
        {3, true, false, 54.0f, 30.0f},    // on mains, charging
        {45, true, true, 48.0f, 50.0f},    // on battery
        {2, false, true, 48.0f, 50.0f},    // estimation switched off a while
        {20, true, true, 44.0f, 80.0f},
        {5, true, true, 40.0f, 80.0f},     // end of discharge
        {50, true, false, 54.0f, 20.0f},   // charging again
    };
    // Whole seconds, each on one stretch's inputs; every ninth a wake comes a second late.
    struct Wake {
        int seconds;
        // Points into the stretches array, which outlives the list of wakes.
        const Stretch *inputs;
    };
    QVector<Wake> wakes;
    for (const Stretch &s : stretches) {
        for (int i = 0; i < s.seconds;) {
            // In the stretch of 20 seconds the wakes at i = 8 and i = 17 last two seconds and the
            // others one. The second condition keeps a long wake from running past the end of its
            // stretch.
            const int len = i % 9 == 8 && i + 2 <= s.seconds ? 2 : 1;
            wakes.append({len, &s});
            i += len;
        }
    }

    // The loop that woke for every pass.
    QStringList single;
    {
        BattThreadState state;
        battThreadBegin(state);
        forgetSavedState();
        qint64 pass = 0;
        show(stretches[0]);
        // The pass due at time 0, before the first second. The batched run makes the same one with
        // its catch-up at 0 ms.
        battThreadPass(state);
        noteOutcome(single, ++pass);
        for (const Wake &w : wakes) {
            show(*w.inputs);
            for (int i = 0; i < w.seconds * 50; ++i) {
                battThreadPass(state);
                noteOutcome(single, ++pass);
            }
        }
    }

    // The first run has changed the settings and the bridge, so both are reset to give the second
    // run the same start.
    setSettings(defaultSettings());
    freshBridge();
    QStringList batched;
    {
        BattThreadState state;
        battThreadBegin(state);
        forgetSavedState();
        const auto note = [&batched](qint64 pass) { noteOutcome(batched, pass); };
        show(stretches[0]);
        QCOMPARE(battThreadCatchUp(state, 0, note), 1);
        int second = 0;
        for (const Wake &w : wakes) {
            show(*w.inputs);
            second += w.seconds;
            // A few ms late, as a timed wait returns.
            const int ran = battThreadCatchUp(state, second * 1000 + second * 7 % 20, note);
            // While estimation is off one pass runs per wake instead of 50, but the pass numbers
            // still have to follow the clock, or the log lines after that stretch would not match.
            QCOMPARE(ran, w.inputs->battflag ? w.seconds * 50 : 1);
        }
    }

    QCOMPARE(batched, single);
    // What the run went through: about 6150 passes on, so two stores, and the end of
    // discharge.
    QCOMPARE(single.filter(QStringLiteral("stored")).size(), 2);
    QVERIFY(!single.filter(QStringLiteral("published 0 %")).isEmpty());
    QVERIFY(single.filter(QStringLiteral("published")).size() > 1200);
}

void BattThreadTest::threadBlocksBetweenWakes_data()
{
    QTest::addColumn<bool>("battflag");
    QTest::newRow("estimation on") << true;
    QTest::newRow("estimation off") << false;
}

// Counts how often the thread gives up the processor by itself during two seconds. A low count
// shows that it blocks for long waits and does its passes in batches.
void BattThreadTest::threadBlocksBetweenWakes()
{
    QFETCH(bool, battflag);
    BatteryParam p = defaultSettings();
    p.Battflag = battflag;
    setSettings(p);
    BatteryThread t;
    t.start();
    // A negative count means there is no reading yet, so the starting value is taken only once the
    // thread can be measured.
    WAIT_VERIFY(threadtest::voluntarySwitches(QStringLiteral("battery")) >= 0, 5000);
    const qint64 before = threadtest::voluntarySwitches(QStringLiteral("battery"));
    QTest::qWait(2000);
    const qint64 sleeps = threadtest::voluntarySwitches(QStringLiteral("battery")) - before;
    // With estimation on the thread must also have published, so that a low count cannot come from
    // a thread that does no work.
    if (battflag)
        WAIT_COMPARE(BattEstimatorIo.socEstimate.load(), 100, 5000);
    t.stop();
    QVERIFY(t.wait(5000));
    // Two one-second waits and a spare; a thread sleeping for each 20 ms pass shows
    // about a hundred.
    QVERIFY2(sleeps <= 4, qPrintable(QString::number(sleeps)));
}

void BattThreadTest::stopWhileBlocked()
{
    // Between wakes a minute apart: only the stop can end its wait within half of it.
    constexpr int wakeMs = 60000;
    BatteryThread t;
    // Set before start(), so that already the first wait is a minute long.
    t.setWakeMs(wakeMs);
    t.start();
    QVERIFY(threadtest::waitUntilAsleep(QStringLiteral("battery"), 300));
    t.stop();
    QVERIFY2(t.wait(wakeMs / 2), "the stop did not wake the thread from its wait");
}

void BattThreadTest::estimationOffSleepsUntilWoken()
{
    BatteryParam p = defaultSettings();
    p.Battflag = false;
    p.SaveSoc = 77;
    setSettings(p);
    BatteryThread t;
    t.start();
    // Declared after t, so it runs before t is destroyed, also when a failed check returns early.
    const auto stop = qScopeGuard([&t] { t.stopAndWait(); });
    // Past its first pass, which finds estimation off.
    QVERIFY(threadtest::waitUntilAsleep(QStringLiteral("battery"), 1000));
    const qint64 before = threadtest::voluntarySwitches(QStringLiteral("battery"));
    // Past the kMaxCatchUpPasses passes' worth: a wake must not run them in a burst.
    QTest::qWait(3500);
    const qint64 sleeps = threadtest::voluntarySwitches(QStringLiteral("battery")) - before;
    QVERIFY2(sleeps == 0, qPrintable(QString::number(sleeps)));
    QVERIFY(!BattEstimatorIo.estimateEnabled);

    // The switch has to be on before wake(), or the thread could still find it off and go back to
    // sleep.
    setBattflag(true);
    QElapsedTimer clock;
    clock.start();
    BatteryThread::wake();
    // One pass at the wake and the rest a second later: the fifth pass publishes, not
    // before the second is out.
    WAIT_COMPARE(BattEstimatorIo.socEstimate.load(), 77, 5000);
    // If the time slept were made up at the wake, the fifth pass would run at once and 77 would
    // appear within milliseconds. The limit of 900 ms leaves some room below the full second.
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(BattEstimatorIo.estimateEnabled);
}

QTEST_GUILESS_MAIN(BattThreadTest)
#include "tst_battthread.moc"
