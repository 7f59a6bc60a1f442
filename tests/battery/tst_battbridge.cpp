/*
 * Checks how battery readings, UPS status records and battery settings become the estimator's
 * inputs. A typical case fills the live records or the shared BattEstimatorIo values, calls one
 * bridge function, then compares what it returned or left in BattEstimatorIo. Those records,
 * settings and values are process-wide, so init() puts them back to a known start before each
 * case. The end-of-discharge hold outlives a case as well and is run down separately by
 * drainEodHold(). The last two tests are about locking: one calls the bridge while a record is
 * write-locked, the other runs five threads against the same data.
 */
#include <atomic>
#include <memory>
#include <vector>

#include <QDeadlineTimer>
#include <QReadLocker>
#include <QTemporaryDir>
#include <QThread>
#include <QWriteLocker>
#include <QtTest>

#include "battery/battbridge.h"
#include "battery/batterythread.h"
#include "core/apppaths.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "tests/support/batterytestsupport.h"

// The bridge between the live records, the battery settings and the estimator.

using namespace batterytest;

namespace {

// Fills the single-phase record under one write lock, so a reader can't see a half-reset state.
// Every status item is zeroed first, which keeps a flag from an earlier case from leaking in;
// analog items other than the two set here keep their old values. The lock is released on return,
// so callers can go straight on to bridge functions that read the record.
void setSinglePhase(short test, short bypass, short utility, float batteryVolt, float load)
{
    QWriteLocker lock(&sphUpsData.lock);
    for (auto &s : sphUpsData.status)
        s.setValue(0);
    sphUpsData.status[SphStatus::TestInProgress].setValue(test);
    sphUpsData.status[SphStatus::OperatingMode].setValue(bypass);
    sphUpsData.status[SphStatus::UtilityFail].setValue(utility);
    sphUpsData.analog[SphBatteryVolt].setValue(batteryVolt);
    sphUpsData.analog[SphLoad].setValue(load);
}

// Three-phase counterpart of setSinglePhase(). Status items go back to their own resting value
// rather than to a blanket zero, and only then are the two items under test overwritten; the
// reverse order would wipe them out.
void setThreePhase(short onBattery, short inverter, float batteryVolt, float r, float s, float t)
{
    QWriteLocker lock(&tphUpsData.lock);
    for (int i = 0; i < TphUpsData::kStatusCount; ++i)
        tphUpsData.status[size_t(i)].setValue(TphUpsData::restingValue(i));
    tphUpsData.status[TphStatus::OnBattery].setValue(onBattery);
    tphUpsData.status[TphStatus::StaticSwitch].setValue(inverter);
    tphUpsData.analog[TphBatteryVolt].setValue(batteryVolt);
    tphUpsData.analog[TphLoadR].setValue(r);
    tphUpsData.analog[TphLoadS].setValue(s);
    tphUpsData.analog[TphLoadT].setValue(t);
}

// Lets a held end-of-discharge indication run out.
void drainEodHold()
{
    // Off battery, the calls below can't start a new hold, so they only use up the old one. This
    // also leaves onBattery at 0, so a test has to set its own value after draining, not before.
    BattEstimatorIo.onBattery = 0;
    // The hold is counted in calls, not in time. endOfDischargeHold() shows it lasting 149 calls
    // after the one that raised it, so 200 is enough to clear it from any point.
    for (int i = 0; i < 200; ++i)
        battIsEod(batterySettings());
}

// Runs work on its own thread and reports whether it finished in time.
bool finishesWithin(int ms, const std::function<void()> &work)
{
    // The function returns only once the thread has stopped, on both paths. That matters because
    // work may capture the caller's locals by reference, and because destroying a QThread that is
    // still running aborts the program.
    std::unique_ptr<QThread> t(QThread::create(work));
    t->start();
    if (t->wait(ms))
        return true;
    // Last resort for work blocked on a lock, which would never return by itself. The wait() that
    // follows is needed because terminate() may take effect only later.
    t->terminate();
    t->wait();
    return false;
}

} // namespace

// Qt Test runs the private slots as test functions in declaration order. A slot named with the
// suffix _data supplies the rows for the slot of the same name, so the two names must be kept in
// step.
class BattBridgeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void voltageField_data();
    void voltageField();
    void singlePhaseSnapshot_data();
    void singlePhaseSnapshot();
    void threePhaseSnapshot_data();
    void threePhaseSnapshot();
    void estimationOffLeavesSnapshot();
    void loadPercent_data();
    void loadPercent();
    void discharging_data();
    void discharging();
    void endOfDischarge_data();
    void endOfDischarge();
    void endOfDischargeHold();
    void settingsConversion_data();
    void settingsConversion();
    void voltageInQ12_data();
    void voltageInQ12();
    void voltageFieldWithRecordWriteLocked();
    void lockOrderUnderContention();
};

// Called by Qt Test before every test function and again before every data row. Tests that clear
// Battflag, change the cell counts or switch phaseFamily therefore needn't restore anything. The
// start state is single-phase, on mains, with no voltage and estimation off.
void BattBridgeTest::init()
{
    setSettings(batterySettings());
    setSinglePhase(0, 0, 0, 0.0f, 0.0f);
    setThreePhase(0, 1, 0.0f, 0.0f, 0.0f, 0.0f);
    BattEstimatorIo.phaseFamily = 1;
    BattEstimatorIo.batteryVoltage = 0.0f;
    BattEstimatorIo.voltageX10 = 0;
    BattEstimatorIo.onBattery = 0;
    BattEstimatorIo.estimateEnabled = false;
}

// A field above 0 and below 6 counts as volts per cell and is multiplied by cells per battery and
// by batteries: 2.27 x 6 x 4 = 54.48. From 6 upwards it is already the string voltage. Negative
// numbers pass through unchanged, while unreadable text, an empty field and nan give 0.
void BattBridgeTest::voltageField_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("cellSingle");
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<float>("volts");

    QTest::newRow("cell voltage") << QByteArray("2.27") << 6 << 4 << 54.48f;
    QTest::newRow("string voltage") << QByteArray("54.4") << 6 << 4 << 54.4f;
    QTest::newRow("6.50 is not a cell") << QByteArray("6.50") << 6 << 4 << 6.5f;
    QTest::newRow("6 exactly is not a cell") << QByteArray("6.00") << 6 << 4 << 6.0f;
    QTest::newRow("just below 6") << QByteArray("5.50") << 6 << 2 << 66.0f;
    QTest::newRow("three batteries") << QByteArray("2.25") << 6 << 3 << 40.5f;
    QTest::newRow("zero") << QByteArray("0.00") << 6 << 4 << 0.0f;
    QTest::newRow("negative stays") << QByteArray("-1.5") << 6 << 4 << -1.5f;
    QTest::newRow("not a number") << QByteArray("ab.c") << 6 << 4 << 0.0f;
    QTest::newRow("empty") << QByteArray() << 6 << 4 << 0.0f;
    // The explicit length 5 keeps the NUL and the x inside the byte array. Parsing has to stop at
    // the NUL and read 2.2, giving 2.2 x 24 = 52.8.
    QTest::newRow("ends at NUL") << QByteArray("2.2\0x", 5) << 6 << 4 << 52.8f;
    QTest::newRow("nan is no voltage") << QByteArray("nan") << 6 << 4 << 0.0f;
}

void BattBridgeTest::voltageField()
{
    QFETCH(QByteArray, field);
    QFETCH(int, cellSingle);
    QFETCH(int, cellCount);
    QFETCH(float, volts);
    {
        QWriteLocker lock(&batteryParamLock);
        batteryParam.CellSingle = cellSingle;
        batteryParam.CellCount = cellCount;
    }
    // A value no row expects, so a call that returns the right number but doesn't store it fails,
    // even in the rows that expect 0.
    BattEstimatorIo.batteryVoltage = 99.0f;
    const float got = battUpdateVoltage(field);
    // QCOMPARE on floats allows a small relative error, which products such as 2.27 x 24 need.
    QCOMPARE(got, volts);
    QCOMPARE(BattEstimatorIo.batteryVoltage.load(), volts);
}

// On battery means a utility fault or a running battery test while the operating mode item is 0;
// with a fault present, modes 1 and 2 both give 0. The short() casts are required because Qt Test
// checks each value against the exact column type. The per-cell limit is 8 V here, not the 6 V
// used for the text field, so 6.5 V is a cell reading in this table and a string voltage in
// voltageField_data().
void BattBridgeTest::singlePhaseSnapshot_data()
{
    QTest::addColumn<short>("test");
    QTest::addColumn<short>("bypass");
    QTest::addColumn<short>("utility");
    QTest::addColumn<float>("batteryVolt");
    QTest::addColumn<int>("onBattery");
    QTest::addColumn<int>("voltageX10");

    QTest::newRow("mains") << short(0) << short(0) << short(0) << 54.5f << 0 << 545;
    QTest::newRow("utility fault") << short(0) << short(0) << short(1) << 54.5f << 1 << 545;
    QTest::newRow("battery test") << short(1) << short(0) << short(0) << 54.5f << 1 << 545;
    QTest::newRow("fault on bypass") << short(0) << short(1) << short(1) << 54.5f << 0 << 545;
    QTest::newRow("fault, buck active") << short(0) << short(2) << short(1) << 54.5f << 0 << 545;
    // Below 8 V the reading is per cell: x 10 x 4 batteries x 6 cells.
    QTest::newRow("6.5 V cell reading") << short(0) << short(0) << short(1) << 6.5f << 1 << 1560;
    QTest::newRow("7.5 V cell reading") << short(0) << short(0) << short(1) << 7.5f << 1 << 1800;
    QTest::newRow("8 V is a string reading") << short(0) << short(0) << short(1) << 8.0f << 1 << 80;
    QTest::newRow("no reading") << short(0) << short(0) << short(1) << 0.0f << 1 << 0;
}

void BattBridgeTest::singlePhaseSnapshot()
{
    QFETCH(short, test);
    QFETCH(short, bypass);
    QFETCH(short, utility);
    QFETCH(float, batteryVolt);
    QFETCH(int, onBattery);
    QFETCH(int, voltageX10);
    setSinglePhase(test, bypass, utility, batteryVolt, 40.0f);
    // Differs from every batteryVolt in the table, so the last check notices if the snapshot
    // overwrites it.
    BattEstimatorIo.batteryVoltage = 12.5f;
    battUpdateInputs();
    QVERIFY(BattEstimatorIo.estimateEnabled);
    QCOMPARE(BattEstimatorIo.onBattery.load(), onBattery);
    QCOMPARE(BattEstimatorIo.voltageX10.load(), voltageX10);
    // The single-phase voltage comes from the Q1 field, not from the snapshot.
    QCOMPARE(BattEstimatorIo.batteryVoltage.load(), 12.5f);
}

// On battery needs both items set: the battery item alone, with the static switch item at 0, gives
// 0. Family 0 is read from the three-phase record just like family 2, whereas battLoadPercent()
// returns 0 for it.
void BattBridgeTest::threePhaseSnapshot_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<short>("onBatteryItem");
    QTest::addColumn<short>("inverterItem");
    QTest::addColumn<int>("onBattery");

    QTest::newRow("on battery through the inverter") << 2 << short(1) << short(1) << 1;
    QTest::newRow("on battery, switch on bypass") << 2 << short(1) << short(0) << 0;
    QTest::newRow("mains") << 2 << short(0) << short(1) << 0;
    QTest::newRow("family not yet known") << 0 << short(1) << short(1) << 1;
}

void BattBridgeTest::threePhaseSnapshot()
{
    QFETCH(int, family);
    QFETCH(short, onBatteryItem);
    QFETCH(short, inverterItem);
    QFETCH(int, onBattery);
    BattEstimatorIo.phaseFamily = family;
    setThreePhase(onBatteryItem, inverterItem, 192.5f, 30.0f, 40.0f, 50.0f);
    battUpdateInputs();
    QCOMPARE(BattEstimatorIo.onBattery.load(), onBattery);
    QCOMPARE(BattEstimatorIo.voltageX10.load(), 1925);
    // Without this the end-of-discharge test compares against 0 V.
    QCOMPARE(BattEstimatorIo.batteryVoltage.load(), 192.5f);
}

// With Battflag off, battUpdateInputs() clears estimateEnabled and leaves the rest alone. The
// record holds 54.5 V on mains, which would otherwise give 545 and 0, so finding 7 and 1
// afterwards proves that nothing was copied.
void BattBridgeTest::estimationOffLeavesSnapshot()
{
    {
        QWriteLocker lock(&batteryParamLock);
        batteryParam.Battflag = false;
    }
    BattEstimatorIo.estimateEnabled = true;
    BattEstimatorIo.voltageX10 = 7;
    BattEstimatorIo.onBattery = 1;
    setSinglePhase(0, 0, 0, 54.5f, 40.0f);
    battUpdateInputs();
    QVERIFY(!BattEstimatorIo.estimateEnabled);
    QCOMPARE(BattEstimatorIo.voltageX10.load(), 7);
    QCOMPARE(BattEstimatorIo.onBattery.load(), 1);
}

void BattBridgeTest::loadPercent_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<float>("single");
    QTest::addColumn<float>("r");
    QTest::addColumn<float>("s");
    QTest::addColumn<float>("t");
    QTest::addColumn<int>("percent");

    QTest::newRow("single-phase truncates") << 1 << 57.9f << 0.0f << 0.0f << 0.0f << 57;
    QTest::newRow("three-phase mean") << 2 << 99.0f << 10.0f << 20.0f << 31.0f << 20;
    QTest::newRow("three-phase even") << 2 << 99.0f << 30.0f << 30.0f << 30.0f << 30;
    QTest::newRow("family not known") << 0 << 57.9f << 30.0f << 30.0f << 30.0f << 0;
}

void BattBridgeTest::loadPercent()
{
    QFETCH(int, family);
    QFETCH(float, single);
    QFETCH(float, r);
    QFETCH(float, s);
    QFETCH(float, t);
    QFETCH(int, percent);
    BattEstimatorIo.phaseFamily = family;
    setSinglePhase(0, 0, 0, 54.0f, single);
    setThreePhase(0, 1, 0.0f, r, s, t);
    QCOMPARE(battLoadPercent(), percent);
}

void BattBridgeTest::discharging_data()
{
    QTest::addColumn<int>("voltageX10");
    QTest::addColumn<int>("onBattery");
    QTest::addColumn<bool>("expected");

    QTest::newRow("on battery") << 480 << 1 << true;
    QTest::newRow("1.1 V") << 11 << 1 << true;
    QTest::newRow("1.0 V is no battery") << 10 << 1 << false;
    QTest::newRow("mains") << 480 << 0 << false;
}

void BattBridgeTest::discharging()
{
    QFETCH(int, voltageX10);
    QFETCH(int, onBattery);
    QFETCH(bool, expected);
    BattEstimatorIo.voltageX10 = voltageX10;
    BattEstimatorIo.onBattery = onBattery;
    QCOMPARE(battIsDischarging(), expected);
}

// End of discharge is reached when batteryVoltage is at or below EodVoltage x CellCount, cut to
// whole volts. The voltageX10 column doesn't take part in that comparison; it decides whether the
// battery counts as discharging at all, which is why the row without a reading uses 10. With no
// batteries the threshold is 0, so 40 V stays above it.
void BattBridgeTest::endOfDischarge_data()
{
    QTest::addColumn<float>("eodVoltage");
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<float>("batteryVoltage");
    QTest::addColumn<int>("voltageX10");
    QTest::addColumn<int>("onBattery");
    QTest::addColumn<bool>("eod");

    // 10.5 V x 3 = 31.5, truncated to 31.
    QTest::newRow("at the threshold") << 10.5f << 3 << 31.0f << 310 << 1 << true;
    QTest::newRow("just above") << 10.5f << 3 << 31.5f << 315 << 1 << false;
    QTest::newRow("four batteries") << 10.5f << 4 << 42.0f << 420 << 1 << true;
    QTest::newRow("well above") << 10.5f << 4 << 48.0f << 480 << 1 << false;
    QTest::newRow("on mains") << 10.5f << 4 << 40.0f << 400 << 0 << false;
    QTest::newRow("no voltage reading") << 10.5f << 4 << 0.0f << 10 << 1 << false;
    QTest::newRow("no batteries") << 10.5f << 0 << 40.0f << 400 << 1 << false;
}

void BattBridgeTest::endOfDischarge()
{
    QFETCH(float, eodVoltage);
    QFETCH(int, cellCount);
    QFETCH(float, batteryVoltage);
    QFETCH(int, voltageX10);
    QFETCH(int, onBattery);
    QFETCH(bool, eod);
    // Rows run one after another in the same process, so a row that expects true would otherwise
    // leave its hold active and turn the next false row into a failure.
    drainEodHold();
    BatteryParam settings = batterySettings();
    settings.EodVoltage = eodVoltage;
    settings.CellCount = cellCount;
    BattEstimatorIo.batteryVoltage = batteryVoltage;
    BattEstimatorIo.voltageX10 = voltageX10;
    BattEstimatorIo.onBattery = onBattery;
    QCOMPARE(battCollectInputs(settings).eod, eod);
}

// Once raised, the indication survives a voltage recovery for a fixed number of calls. The call at
// 40 V raises it; at 48 V, above the 42 V threshold of four 10.5 V batteries, the next 149 calls
// still report it, making 150 in all. The two calls after that check that it ends and doesn't come
// back.
void BattBridgeTest::endOfDischargeHold()
{
    drainEodHold();
    const BatteryParam settings = batterySettings();
    BattEstimatorIo.batteryVoltage = 40.0f;
    BattEstimatorIo.voltageX10 = 400;
    BattEstimatorIo.onBattery = 1;
    QVERIFY(battIsEod(settings));
    BattEstimatorIo.batteryVoltage = 48.0f;
    BattEstimatorIo.voltageX10 = 480;
    for (int i = 1; i <= 149; ++i)
        QVERIFY2(battIsEod(settings), qPrintable(QString::number(i)));
    QVERIFY(!battIsEod(settings));
    QVERIFY(!battIsEod(settings));
}

void BattBridgeTest::settingsConversion_data()
{
    QTest::addColumn<float>("eodVoltage");
    QTest::addColumn<float>("fullVoltage");
    QTest::addColumn<float>("upsPower");
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<int>("saveSoc");
    QTest::addColumn<int>("savePt");
    QTest::addColumn<float>("time0");
    QTest::addColumn<float>("power0");
    QTest::addColumn<int>("eodQ");
    QTest::addColumn<int>("chargeQ");
    QTest::addColumn<int>("va");
    QTest::addColumn<int>("batteries");
    QTest::addColumn<int>("soc16");
    QTest::addColumn<int>("pt16");
    QTest::addColumn<int>("minutes0");
    QTest::addColumn<int>("watts0");

    QTest::newRow("defaults") << 10.5f << 13.5f << 1.0f << 4 << 100 << 0 << 5.0f << 106.0f
                              << 3584 << 4608 << 1000 << 4 << 100 << 0 << 5 << 106;
    QTest::newRow("fractions truncate") << 11.0f << 13.8f << 1.5f << 16 << 55 << 12 << 5.9f << 106.7f
                                        << 3754 << 4710 << 1500 << 16 << 55 << 12 << 5 << 106;
    QTest::newRow("16-bit values") << 10.5f << 13.5f << 3.0f << -1 << -1 << 70000 << 0.0f << 0.0f
                                   << 3584 << 4608 << 3000 << 65535 << 65535 << 4464 << 0 << 0;
    QTest::newRow("end voltage quantises to 0") << 0.001f << 13.5f << 1.0f << 4 << 100 << 0 << 5.0f << 106.0f
                                                << 0 << 4608 << 1000 << 4 << 100 << 0 << 5 << 106;
    QTest::newRow("rating not a number") << 10.5f << 13.5f << float(qQNaN()) << 4 << 100 << 0 << 5.0f << 106.0f
                                         << 3584 << 4608 << 0 << 4 << 100 << 0 << 5 << 106;
}

void BattBridgeTest::settingsConversion()
{
    BatteryParam p;
    QFETCH(float, eodVoltage);
    QFETCH(float, fullVoltage);
    QFETCH(float, upsPower);
    QFETCH(int, cellCount);
    QFETCH(int, saveSoc);
    QFETCH(int, savePt);
    QFETCH(float, time0);
    QFETCH(float, power0);
    p.EodVoltage = eodVoltage;
    p.FullVoltage = fullVoltage;
    p.UPSPower = upsPower;
    p.CellCount = cellCount;
    p.SaveSoc = saveSoc;
    p.SavePt = savePt;
    p.dischargetable_time[0] = time0;
    p.dischargetable_power[0] = power0;

    const BattEstimatorInputs in = battSettingsInputs(p);
    QFETCH(int, eodQ);
    QFETCH(int, chargeQ);
    QFETCH(int, va);
    QFETCH(int, batteries);
    QFETCH(int, soc16);
    QFETCH(int, pt16);
    QFETCH(int, minutes0);
    QFETCH(int, watts0);
    // The casts give both sides the same type, which QCOMPARE requires.
    QCOMPARE(int(in.uiVoltEOD_Q), eodQ);
    QCOMPARE(int(in.uiVoltCharge_Q), chargeQ);
    QCOMPARE(int(in.va), va);
    QCOMPARE(int(in.batteries), batteries);
    QCOMPARE(int(in.saveSoc), soc16);
    QCOMPARE(int(in.savePt), pt16);
    QCOMPARE(int(in.tableMinutes[0]), minutes0);
    QCOMPARE(int(in.tablePower[0]), watts0);
}

void BattBridgeTest::voltageInQ12_data()
{
    QTest::addColumn<float>("batteryVoltage");
    QTest::addColumn<int>("cellCount");
    QTest::addColumn<int>("q12");

    QTest::newRow("13.5 V per battery") << 54.0f << 4 << 4608;
    QTest::newRow("12 V per battery") << 48.0f << 4 << 4096;
    QTest::newRow("10.5 V per battery") << 126.0f << 12 << 3584;
    QTest::newRow("no batteries") << 54.0f << 0 << 0;
}

void BattBridgeTest::voltageInQ12()
{
    QFETCH(float, batteryVoltage);
    QFETCH(int, cellCount);
    QFETCH(int, q12);
    BatteryParam p;
    p.CellCount = cellCount;
    p.EodVoltage = 10.5f;
    BattEstimatorIo.batteryVoltage = batteryVoltage;
    QCOMPARE(int(battCollectInputs(p).uiVoltRms_Q), q12);
}

void BattBridgeTest::voltageFieldWithRecordWriteLocked()
{
    // The Q1 parser may hold the live record while it hands over the field.
    float got = -1.0f;
    // The caller already holds the write lock, and a QReadWriteLock isn't recursive by default. If
    // either call below locked the single-phase record, the thread would block on itself; the
    // helper thread turns that hang into a failed check after 5 seconds.
    const bool done = finishesWithin(5000, [&got] {
        QWriteLocker live(&sphUpsData.lock);
        got = battUpdateVoltage("2.25");
        battIsDischarging();
    });
    QVERIFY(done);
    QCOMPARE(got, 54.0f);
}

// The threads share no start signal or fixed schedule; they loop until stop is set, so lock
// requests overlap in varying orders. Apart from the ini file check at the end, the pass condition
// is simply that every thread finishes.
void BattBridgeTest::lockOrderUnderContention()
{
    // Communication, battery, display and settings threads hammer the records at once;
    // a second lock taken in the wrong order would hang one of them.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Redirected before any thread starts, so the battery thread reads and writes its state in the
    // temporary directory and the path doesn't change while in use.
    appPaths[paramIniPath] = dir.filePath(QStringLiteral("param.ini"));

    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<QThread>> threads;
    threads.emplace_back(QThread::create([&stop] {   // communication thread
        int n = 0;
        while (!stop) {
            // Every third round selects the three-phase family, so battUpdateInputs() keeps
            // switching between the two records.
            BattEstimatorIo.phaseFamily = (++n % 3 == 0) ? 2 : 1;
            // Alternates between a cell voltage, which needs the cell counts from the settings,
            // and a string voltage. The 7.0 and 54.0 written below do the same for the snapshot,
            // whose limit is 8 V.
            battUpdateVoltage(n % 2 ? "2.25" : "54.0");
            battUpdateInputs();
            {
                QWriteLocker live(&sphUpsData.lock);
                sphUpsData.analog[SphBatteryVolt].setValue(n % 2 ? 7.0f : 54.0f);
                sphUpsData.status[SphStatus::UtilityFail].setValue(short(n % 2));
            }
            {
                QWriteLocker live(&tphUpsData.lock);
                tphUpsData.analog[TphBatteryVolt].setValue(190.0f);
            }
        }
    }));
    threads.emplace_back(QThread::create([&stop] {   // battery thread
        BattThreadState state;
        battThreadBegin(state);
        int n = 0;
        while (!stop) {
            battThreadPass(state);
            // Storing is rare compared with the passes, but it mixes file output into the
            // contention.
            if (++n % 500 == 0)
                battStoreState(state.estimator.battGetSoc(), state.estimator.battGetSoh(), 0);
        }
    }));
    threads.emplace_back(QThread::create([&stop] {   // display refresh and link restart
        SphDisplaySnapshot sph;
        TphDisplaySnapshot tph;
        while (!stop) {
            copyToSnapshot(sphUpsData, sph);
            copyToSnapshot(tphUpsData, tph);
            // Taken after both copies and released at the end of each round. Holding it across
            // copyToSnapshot() would block this thread on itself if the copy locks the same
            // record.
            QWriteLocker live(&sphUpsData.lock);
            sphUpsData.previousCommState = sphUpsData.commState;
        }
    }));
    threads.emplace_back(QThread::create([&stop] {   // battery settings commit
        int n = 0;
        while (!stop) {
            QWriteLocker lock(&batteryParamLock);
            // Switches between 5 and 4, never 0, while Battflag stays true so that
            // battUpdateInputs() keeps doing its full work.
            batteryParam.CellCount = 4 + (++n % 2);
            batteryParam.Battflag = true;
        }
    }));
    threads.emplace_back(QThread::create([&stop] {   // single-phase view
        while (!stop) {
            battLoadPercent();
            (void)BattEstimatorIo.remainEstimate.load();
        }
    }));
    for (auto &t : threads)
        t->start();
    QThread::msleep(400);
    stop = true;
    // One deadline for all the threads together: time spent waiting for the first is no longer
    // available to the others.
    QDeadlineTimer deadline(10000);
    for (auto &t : threads) {
        // A hung thread keeps its locks: nothing after this could run.
        if (!t->wait(deadline))
            qFatal("a thread hung on the records' locks");
    }
    // The directory starts empty, so the file can exist only if state was really written during
    // the run.
    QVERIFY(QFile::exists(appPaths[paramIniPath]));
}

QTEST_GUILESS_MAIN(BattBridgeTest)
#include "tst_battbridge.moc"
