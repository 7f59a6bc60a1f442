#include <QtTest>

#include "battery/battestimator.h"

// The estimator driven directly, pass by pass as the battery thread drives it.

namespace {

constexpr quint16 kQ12_10V5 = 3584;   // 10.5 V per battery
constexpr quint16 kQ12_11V = 3754;    // 11 V per battery
constexpr quint16 kQ12_13V5 = 4608;   // 13.5 V per battery
constexpr int kPassesPerCalc = 105;   // 5 passes per periodic call, 21 calls per calculation

// The default user table of the settings file.
void setDefaultUserRows(BattEstimatorInputs &in)
{
    const quint16 minutes[] = {5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 300, 360, 600, 1200};
    const quint16 power[] = {106, 78, 61, 52, 40, 29, 23, 15, 12, 9, 7, 6, 5, 3, 2};
    in.tableMinutes.fill(0);
    in.tablePower.fill(0);
    for (size_t i = 0; i < 15; ++i) {
        in.tableMinutes[i] = minutes[i];
        in.tablePower[i] = power[i];
    }
}

// 1 kVA, four 12 V batteries of 7 Ah in one string, ends at 10.5 V, half load.
BattEstimatorInputs exampleInputs()
{
    BattEstimatorInputs in;
    in.va = 1000;
    in.batteries = 4;
    in.groups = 1;
    in.capacity = 7;
    in.uiVoltEOD_Q = kQ12_10V5;
    in.uiVoltCharge_Q = kQ12_13V5;
    in.boostTime = 30;
    in.floatTime = 3;
    in.constPowerSelectFlag = 0;
    in.paramEffectiveNum = 2;
    setDefaultUserRows(in);
    in.saveSoc = 100;
    in.saveSoh = 100;
    in.savePt = 0;
    in.uiVoltRms_Q = 4000;
    in.loadPercent = 50;
    in.discharging = true;
    return in;
}

// Steps the estimator as the thread does: a tick every pass, the periodic call every
// fifth pass, the published values taken right after it.
struct Drive {
    BattEstimator est;
    BattEstimatorInputs in;
    long pass = 0;
    int publishedSoc = 0;
    int publishedRemain = 0;

    explicit Drive(const BattEstimatorInputs &start) : in(start) { est.battEstimatorInit(in); }

    void passes(long n)
    {
        for (long i = 0; i < n; ++i) {
            est.battEstimatorTick(in);
            if (++pass % 5 == 0) {
                est.battEstimatorPeriodic();
                publishedSoc = est.battGetSoc();
                publishedRemain = est.battGetRemainTime();
            }
        }
    }
    void calcs(int n) { passes(long(n) * kPassesPerCalc); }
    // Calculations alone, for inputs that stay as the last tick left them.
    void calcsWithoutTicks(long n)
    {
        for (long i = 0; i < n * 21; ++i)
            est.battEstimatorPeriodic();
    }
};

// The example with a user table of two rows, minutes and power by row.
BattEstimatorInputs twoUserRows(quint16 minutes0, quint16 power0, quint16 minutes1, quint16 power1)
{
    BattEstimatorInputs in = exampleInputs();
    in.constPowerSelectFlag = 1;
    in.paramEffectiveNum = 2;
    in.tableMinutes.fill(0);
    in.tablePower.fill(0);
    in.tableMinutes[0] = minutes0;
    in.tablePower[0] = power0;
    in.tableMinutes[1] = minutes1;
    in.tablePower[1] = power1;
    return in;
}

// Two rows whose minutes are both 65535: 22 W per cell lies between them, so the table
// time is 65535 minutes.
BattEstimatorInputs longTableInputs()
{
    return twoUserRows(65535, 200, 65535, 0);
}

// A health measurement from the start: the battery charges full in the first calculation
// (no boost or float time) and then discharges. False when it did not charge full.
bool chargeFullThenDischarge(Drive &d)
{
    d.calcs(1);
    if (!d.est.runningBlock().unFlagManage.bChargeFull)
        return false;
    d.in.discharging = true;
    d.in.uiVoltRms_Q = 4000;
    return true;
}

// The inputs of such a measurement: on charge, with the stored health given.
BattEstimatorInputs onCharge(BattEstimatorInputs in, quint16 saveSoh)
{
    in.saveSoh = saveSoh;
    in.boostTime = 0;
    in.floatTime = 0;
    in.discharging = false;
    in.uiVoltRms_Q = kQ12_13V5;
    return in;
}

struct Phase {
    const char *name;
    bool discharging;
    bool eod;
    quint16 voltQ;
    quint16 load;
    int calcs;
    int soc;      // published values after the phase
    int remain;
    int soh;
};

} // namespace

Q_DECLARE_METATYPE(QVector<Phase>)

class BattEstimatorTest : public QObject {
    Q_OBJECT
private slots:
    void workedNumbers_data();
    void workedNumbers();
    void builtinRowByCapacity_data();
    void builtinRowByCapacity();
    void endVoltageScalesTable();
    void dischargeSlope_data();
    void dischargeSlope();
    void sequences_data();
    void sequences();
    void chargeStateTiming();
    void endOfDischargeHold();
    void counterSetOnFirstDischarge();
    void rowsRebuiltOnTableChange_data();
    void rowsRebuiltOnTableChange();
    void rowCountClampedToTable_data();
    void rowCountClampedToTable();
    void zeroDivisorsAtStart_data();
    void zeroDivisorsAtStart();
    void zeroHealthReferenceKeepsHealth();
    void longDischarge_data();
    void longDischarge();
    void longHealthMeasurement_data();
    void longHealthMeasurement();
};

void BattEstimatorTest::workedNumbers_data()
{
    QTest::addColumn<int>("va");
    QTest::addColumn<int>("batteries");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("eodQ");
    QTest::addColumn<bool>("userTable");
    QTest::addColumn<int>("load");
    QTest::addColumn<int>("saveSoc");
    QTest::addColumn<int>("saveSoh");
    QTest::addColumn<int>("ratePower");
    QTest::addColumn<int>("realPowerQ");
    QTest::addColumn<int>("realPower");
    QTest::addColumn<int>("tableTime");
    QTest::addColumn<bool>("noLoad");
    QTest::addColumn<int>("soc");
    QTest::addColumn<int>("remain");

    // (60 x 7 + 90 x 1) / 8 = 63 minutes on the 17 Ah row.
    QTest::newRow("1 kVA 7 Ah half load") << 1000 << 4 << 1 << 7 << int(kQ12_10V5) << false << 50
                                          << 100 << 100 << 41 << 2275 << 22 << 63 << false << 100 << 63;
    QTest::newRow("same at 80 %") << 1000 << 4 << 1 << 7 << int(kQ12_10V5) << false << 50
                                  << 80 << 100 << 41 << 2275 << 22 << 63 << false << 80 << 50;
    QTest::newRow("health 50 %") << 1000 << 4 << 1 << 7 << int(kQ12_10V5) << false << 50
                                 << 100 << 50 << 41 << 2275 << 22 << 63 << false << 100 << 31;
    QTest::newRow("health 0 gives no minutes") << 1000 << 4 << 1 << 7 << int(kQ12_10V5) << false << 50
                                               << 100 << 0 << 41 << 2275 << 22 << 63 << false << 100 << 0;
    QTest::newRow("saved values above 99") << 1000 << 4 << 1 << 7 << int(kQ12_10V5) << false << 50
                                           << 150 << 65535 << 41 << 2275 << 22 << 63 << false << 100 << 63;
    QTest::newRow("power above the first row") << 10000 << 4 << 1 << 7 << int(kQ12_10V5) << false << 100
                                               << 100 << 100 << 416 << 4551 << 462 << 5 << false << 100 << 5;
    QTest::newRow("power below the last row") << 1000 << 4 << 1 << 7 << int(kQ12_10V5) << false << 1
                                              << 100 << 100 << 41 << 45 << 0 << 1200 << true << 100 << 1200;
    // 44 W per cell: exactly the 60-minute value of the 38 Ah row.
    QTest::newRow("31 Ah uses the 38 Ah row") << 1056 << 4 << 1 << 31 << int(kQ12_10V5) << false << 90
                                              << 100 << 100 << 44 << 4096 << 44 << 60 << false << 100 << 60;
    // (30 x 6 + 45 x 7) / 13 = 38 on the 24 Ah row.
    QTest::newRow("30 Ah uses the 24 Ah row") << 1056 << 4 << 1 << 30 << int(kQ12_10V5) << false << 90
                                              << 100 << 100 << 44 << 4096 << 44 << 38 << false << 100 << 38;
    QTest::newRow("two strings share the rating") << 2000 << 4 << 2 << 7 << int(kQ12_10V5) << false << 50
                                                  << 100 << 100 << 41 << 2275 << 22 << 63 << false << 100 << 63;
    // Default user table (2 rows: 5 min at 106 W, 10 min at 78 W): (5 x 19 + 10 x 9) / 28 = 6.
    QTest::newRow("default user table inside") << 3000 << 4 << 1 << 7 << int(kQ12_10V5) << true << 70
                                               << 100 << 100 << 125 << 3185 << 97 << 6 << false << 100 << 6;
    QTest::newRow("default user table below") << 1000 << 4 << 1 << 7 << int(kQ12_10V5) << true << 50
                                              << 100 << 100 << 41 << 2275 << 22 << 10 << true << 100 << 10;
    QTest::newRow("default user table above") << 3000 << 4 << 1 << 7 << int(kQ12_10V5) << true << 90
                                              << 100 << 100 << 125 << 4096 << 125 << 5 << false << 100 << 5;
    // 11 V per battery: factor 3910 lowers the row to 101, 74, 58, 50, 38, 28, 22, 14 ...
    QTest::newRow("11 V end of discharge") << 1000 << 4 << 1 << 7 << int(kQ12_11V) << false << 50
                                           << 100 << 100 << 41 << 2275 << 22 << 60 << false << 100 << 60;
}

void BattEstimatorTest::workedNumbers()
{
    QFETCH(int, va);
    QFETCH(int, batteries);
    QFETCH(int, groups);
    QFETCH(int, capacity);
    QFETCH(int, eodQ);
    QFETCH(bool, userTable);
    QFETCH(int, load);
    QFETCH(int, saveSoc);
    QFETCH(int, saveSoh);

    BattEstimatorInputs in = exampleInputs();
    in.va = quint32(va);
    in.batteries = quint16(batteries);
    in.groups = quint16(groups);
    in.capacity = quint16(capacity);
    in.uiVoltEOD_Q = quint16(eodQ);
    in.constPowerSelectFlag = userTable ? 1 : 0;
    in.loadPercent = quint16(load);
    in.saveSoc = quint16(saveSoc);
    in.saveSoh = quint16(saveSoh);

    Drive d(in);
    QFETCH(int, ratePower);
    QCOMPARE(int(d.est.runningBlock().strCellPower.ulRatePower), ratePower);
    QCOMPARE(d.est.battGetSoc(), quint16(saveSoc > 99 ? 100 : saveSoc));

    d.calcs(1);
    QFETCH(int, realPowerQ);
    QFETCH(int, realPower);
    QFETCH(int, tableTime);
    QFETCH(bool, noLoad);
    QFETCH(int, soc);
    QFETCH(int, remain);
    QCOMPARE(int(d.est.runningBlock().strCellPower.uiRealPower_Q), realPowerQ);
    QCOMPARE(int(d.est.runningBlock().strCellPower.uiRealPower), realPower);
    QCOMPARE(int(d.est.runningBlock().tableTime), tableTime);
    QCOMPARE(bool(d.est.runningBlock().unFlagManage.bSystemNoLoad), noLoad);
    QCOMPARE(d.publishedSoc, soc);
    QCOMPARE(d.publishedRemain, remain);
}

void BattEstimatorTest::builtinRowByCapacity_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("firstPower");

    QTest::newRow("0 Ah") << 0 << 17 << 106;
    QTest::newRow("7 Ah") << 7 << 17 << 106;
    QTest::newRow("17 Ah") << 17 << 17 << 106;
    QTest::newRow("20 Ah") << 20 << 17 << 106;
    QTest::newRow("21 Ah") << 21 << 24 << 130;
    QTest::newRow("24 Ah") << 24 << 24 << 130;
    QTest::newRow("30 Ah") << 30 << 24 << 130;
    QTest::newRow("31 Ah tie goes up") << 31 << 38 << 188;
    QTest::newRow("51 Ah") << 51 << 38 << 188;
    QTest::newRow("52 Ah") << 52 << 65 << 259;
    QTest::newRow("82 Ah") << 82 << 65 << 259;
    QTest::newRow("83 Ah") << 83 << 100 << 359;
    QTest::newRow("100 Ah") << 100 << 100 << 359;
    QTest::newRow("101 Ah") << 101 << 100 << 359;
    QTest::newRow("65535 Ah") << 65535 << 100 << 359;
}

void BattEstimatorTest::builtinRowByCapacity()
{
    QFETCH(int, capacity);
    QFETCH(int, row);
    QFETCH(int, firstPower);
    QCOMPARE(BattEstimator::builtinTableCapacity(capacity), row);

    // The row reaches the table at the next step.
    BattEstimatorInputs in = exampleInputs();
    in.capacity = quint16(capacity);
    Drive d(in);
    d.passes(1);
    QCOMPARE(int(d.est.rowCount()), 15);
    QCOMPARE(int(d.est.settingsBlock().strWT_Table.uiPowerByWatt[size_t(0)]), firstPower);
    QCOMPARE(int(d.est.settingsBlock().strWT_Table.minutes[size_t(0)]), 5);
    QCOMPARE(int(d.est.settingsBlock().strWT_Table.minutes[size_t(14)]), 1200);
}

void BattEstimatorTest::endVoltageScalesTable()
{
    const int at10v5[] = {106, 78, 61, 52, 40, 29, 23, 15, 12, 9, 7, 6, 5, 3, 2};
    const int at11v[] = {101, 74, 58, 50, 38, 28, 22, 14, 11, 9, 7, 6, 5, 3, 2};
    BattEstimatorInputs in = exampleInputs();
    Drive d(in);
    d.passes(1);
    for (int i = 0; i < 15; ++i)
        QCOMPARE(int(d.est.settingsBlock().strWT_Table.uiPowerByWatt[size_t(i)]), at10v5[i]);
    // The end voltage is taken every step: a new one rebuilds the rows.
    d.in.uiVoltEOD_Q = kQ12_11V;
    d.passes(1);
    for (int i = 0; i < 15; ++i)
        QCOMPARE(int(d.est.settingsBlock().strWT_Table.uiPowerByWatt[size_t(i)]), at11v[i]);
}

void BattEstimatorTest::dischargeSlope_data()
{
    QTest::addColumn<int>("calcs");
    QTest::addColumn<int>("soc");
    QTest::addColumn<int>("remain");

    // 63 minutes at full health: used = calcs x 20000 / 378000.
    QTest::newRow("first") << 1 << 100 << 63;
    QTest::newRow("18") << 18 << 100 << 63;
    QTest::newRow("19") << 19 << 99 << 62;
    QTest::newRow("100 loses 5 %") << 100 << 95 << 60;
    QTest::newRow("1000") << 1000 << 48 << 30;
    QTest::newRow("1889") << 1889 << 1 << 0;
    QTest::newRow("1890 reaches 0") << 1890 << 0 << 0;
    QTest::newRow("2500 stays 0") << 2500 << 0 << 0;
}

void BattEstimatorTest::dischargeSlope()
{
    QFETCH(int, calcs);
    QFETCH(int, soc);
    QFETCH(int, remain);
    Drive d(exampleInputs());
    d.calcs(calcs);
    QCOMPARE(d.publishedSoc, soc);
    QCOMPARE(d.publishedRemain, remain);
    QCOMPARE(int(d.est.battGetSoh()), 100);
}

void BattEstimatorTest::sequences_data()
{
    QTest::addColumn<int>("saveSoc");
    QTest::addColumn<int>("boostTime");
    QTest::addColumn<int>("floatTime");
    QTest::addColumn<QVector<Phase>>("phases");

    // Discharge, end of discharge, charge back through boost and float, then a measured
    // discharge from the full battery: 42 minutes against 63 gives 66 % health.
    QTest::newRow("full cycle and health") << 100 << 30 << 3 << QVector<Phase>{
        {"discharge 100 calcs", true, false, 4000, 50, 100, 95, 60, 100},
        {"discharge to 1000", true, false, 4000, 50, 900, 48, 30, 100},
        {"end of discharge", true, true, 3500, 50, 1, 0, 0, 100},
        {"charging at 10.5 V", false, false, 3584, 50, 1, 1, 0, 100},
        {"still 10.5 V", false, false, 3584, 50, 1, 1, 0, 100},
        {"12 V: halfway to 90", false, false, 4096, 50, 1, 45, 28, 100},
        {"12.75 V", false, false, 4352, 50, 1, 67, 42, 100},
        {"boost voltage", false, false, 4608, 50, 1, 90, 57, 100},
        {"boosting 90 calcs", false, false, 4608, 50, 90, 90, 57, 100},
        {"first boost step", false, false, 4608, 50, 1, 91, 57, 100},
        {"boost reaches 99", false, false, 4608, 50, 764, 99, 62, 100},
        {"float, not yet full", false, false, 4608, 50, 95, 99, 62, 100},
        {"float charge done", false, false, 4608, 50, 1, 100, 63, 100},
        {"measured discharge", true, false, 4000, 50, 1260, 34, 21, 100},
        {"end of measurement", true, true, 3500, 50, 1, 0, 0, 66},
        {"charging again", false, false, 3584, 50, 2, 1, 0, 66},
        {"12 V with 66 % health", false, false, 4096, 50, 1, 45, 18, 66},
        {"steeper discharge", true, false, 4000, 50, 100, 37, 15, 66},
    };

    // A boost of an hour outlasts the 855 calculations from 90 to 99 %: the charge holds
    // at 99 for the rest of the boost (float from the 1729th calculation) and through
    // the float charge, and reads 100 only once that is done (at the 1816th).
    QTest::newRow("long boost holds 99") << 50 << 60 << 3 << QVector<Phase>{
        {"boost voltage", false, false, 4608, 50, 1, 90, 57, 100},
        {"boost reaches 99", false, false, 4608, 50, 855, 99, 62, 100},
        {"rest of the boost", false, false, 4608, 50, 872, 99, 62, 100},
        {"float, not yet full", false, false, 4608, 50, 87, 99, 62, 100},
        {"float charge done", false, false, 4608, 50, 1, 100, 63, 100},
    };

    // A table-time jump during the measurement breaks it off: health stays.
    QTest::newRow("measurement broken off") << 100 << 0 << 0 << QVector<Phase>{
        {"quick full charge", false, false, 4608, 50, 1, 100, 63, 100},
        {"steady discharge", true, false, 4000, 50, 40, 98, 62, 100},
        {"load jump", true, false, 4000, 90, 1, 98, 28, 100},
        {"end of discharge", true, true, 3500, 90, 1, 0, 0, 100},
    };

    // Below the table the charge does not fall; the slope stays that of the table time
    // taken when the discharge began.
    QTest::newRow("no load holds the charge") << 80 << 30 << 3 << QVector<Phase>{
        {"below the table", true, false, 4000, 1, 100, 80, 960, 100},
        {"load enters the table", true, false, 4000, 50, 100, 80, 50, 100},
        {"slope fixed at 1200 minutes", true, false, 4000, 50, 260, 79, 50, 100},
    };
}

void BattEstimatorTest::sequences()
{
    QFETCH(int, saveSoc);
    QFETCH(int, boostTime);
    QFETCH(int, floatTime);
    QFETCH(QVector<Phase>, phases);

    BattEstimatorInputs in = exampleInputs();
    in.saveSoc = quint16(saveSoc);
    in.boostTime = quint16(boostTime);
    in.floatTime = quint16(floatTime);
    Drive d(in);
    for (const Phase &p : phases) {
        d.in.discharging = p.discharging;
        d.in.eod = p.eod;
        d.in.uiVoltRms_Q = p.voltQ;
        d.in.loadPercent = p.load;
        d.calcs(p.calcs);
        const QByteArray got = QByteArray(p.name) + ": soc " + QByteArray::number(d.publishedSoc)
            + " remain " + QByteArray::number(d.publishedRemain) + " soh "
            + QByteArray::number(d.est.battGetSoh());
        QVERIFY2(d.publishedSoc == p.soc, got.constData());
        QVERIFY2(d.publishedRemain == p.remain, got.constData());
        QVERIFY2(d.est.battGetSoh() == p.soh, got.constData());
    }
}

void BattEstimatorTest::chargeStateTiming()
{
    // 30 minutes of boost: (ticks x 1300) >> 16 > 1800 first at 90793 ticks in state 2,
    // which is entered on the first charging tick and counted from the second.
    BattEstimatorInputs in = exampleInputs();
    in.discharging = false;
    in.uiVoltRms_Q = kQ12_13V5;
    Drive d(in);
    d.passes(1);
    QCOMPARE(int(d.est.localFlags().localChargeState), 2);
    d.passes(90792);
    QCOMPARE(int(d.est.localFlags().localChargeState), 2);
    d.passes(1);
    QCOMPARE(int(d.est.localFlags().localChargeState), 3);
    QVERIFY(!d.est.runningBlock().unFlagManage.bChargeFull);
    // 3 minutes of float: 9125 ticks counted from the tick after the change.
    d.passes(9124);
    d.passes(1);
    QVERIFY(!d.est.runningBlock().unFlagManage.bChargeFull);   // set in the state machine, copied on the next tick
    d.passes(1);
    QVERIFY(d.est.runningBlock().unFlagManage.bChargeFull);
    QCOMPARE(int(d.est.localFlags().localChargeState), 3);

    // Discharging drops the machine to idle at once; the full flag stays for the
    // health measurement.
    d.in.discharging = true;
    d.passes(1);
    QCOMPARE(int(d.est.localFlags().localChargeState), 0);
    QVERIFY(d.est.runningBlock().unFlagManage.bChargeFull);
    // Charging again clears it.
    d.in.discharging = false;
    d.in.uiVoltRms_Q = 4000;
    d.passes(2);
    QCOMPARE(int(d.est.localFlags().localChargeState), 1);
    QVERIFY(!d.est.runningBlock().unFlagManage.bChargeFull);
}

void BattEstimatorTest::endOfDischargeHold()
{
    Drive d(exampleInputs());
    d.in.eod = true;
    d.passes(1);
    QVERIFY(d.est.runningBlock().unFlagManage.bEOD);
    d.in.eod = false;
    d.passes(200);
    QVERIFY(d.est.runningBlock().unFlagManage.bEOD);
    d.passes(1);
    QVERIFY(!d.est.runningBlock().unFlagManage.bEOD);
}

void BattEstimatorTest::counterSetOnFirstDischarge()
{
    BattEstimatorInputs in = exampleInputs();
    in.savePt = 7;
    in.discharging = false;
    Drive d(in);
    d.calcs(3);
    QCOMPARE(d.est.battGetCounter(), quint32(0));
    d.in.discharging = true;
    d.calcs(1);
    QCOMPARE(d.est.battGetCounter(), quint32(7));
}

void BattEstimatorTest::rowsRebuiltOnTableChange_data()
{
    QTest::addColumn<int>("fromSelect");
    QTest::addColumn<int>("fromRows");
    QTest::addColumn<int>("toSelect");
    QTest::addColumn<int>("toRows");
    QTest::addColumn<int>("timeBefore");
    QTest::addColumn<int>("timeAfter");

    // 31 Ah: the built-in 38 Ah row gives 165 minutes at 22 W; the default user rows
    // give 63 with 15 rows and 10 (below the table) with 2.
    QTest::newRow("user 2 rows to 15") << 1 << 2 << 1 << 15 << 10 << 63;
    QTest::newRow("user 15 rows to 2") << 1 << 15 << 1 << 2 << 63 << 10;
    QTest::newRow("built-in to user") << 0 << 2 << 1 << 15 << 165 << 63;
    QTest::newRow("user to built-in") << 1 << 15 << 0 << 15 << 63 << 165;
}

void BattEstimatorTest::rowsRebuiltOnTableChange()
{
    QFETCH(int, fromSelect);
    QFETCH(int, fromRows);
    QFETCH(int, toSelect);
    QFETCH(int, toRows);
    QFETCH(int, timeBefore);
    QFETCH(int, timeAfter);

    BattEstimatorInputs in = exampleInputs();
    in.capacity = 31;
    in.constPowerSelectFlag = quint16(fromSelect);
    in.paramEffectiveNum = quint16(fromRows);
    Drive d(in);
    d.calcs(1);
    QCOMPARE(int(d.est.runningBlock().tableTime), timeBefore);

    d.in.constPowerSelectFlag = quint16(toSelect);
    d.in.paramEffectiveNum = quint16(toRows);
    d.calcs(1);
    QCOMPARE(int(d.est.runningBlock().tableTime), timeAfter);
}

void BattEstimatorTest::rowCountClampedToTable_data()
{
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("effectiveNum");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("tableTime");

    QTest::newRow("built-in ignores the count") << 0 << 0 << 15 << 63;
    QTest::newRow("user 0 rows") << 1 << 0 << 1 << 5;        // below the one row left
    QTest::newRow("user 1 row") << 1 << 1 << 1 << 5;
    QTest::newRow("user 20 rows") << 1 << 20 << 20 << 63;
    QTest::newRow("user 21 rows") << 1 << 21 << 20 << 63;
    QTest::newRow("user 65535 rows") << 1 << 65535 << 20 << 63;
}

void BattEstimatorTest::rowCountClampedToTable()
{
    QFETCH(int, select);
    QFETCH(int, effectiveNum);
    QFETCH(int, rows);
    QFETCH(int, tableTime);

    BattEstimatorInputs in = exampleInputs();
    in.constPowerSelectFlag = quint16(select);
    in.paramEffectiveNum = quint16(effectiveNum);
    Drive d(in);
    d.calcs(2);
    QCOMPARE(int(d.est.rowCount()), rows);
    QCOMPARE(int(d.est.runningBlock().tableTime), tableTime);
}

void BattEstimatorTest::zeroDivisorsAtStart_data()
{
    QTest::addColumn<int>("batteries");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("eodQ");
    QTest::addColumn<int>("ratePower");
    QTest::addColumn<int>("tableTime");
    QTest::addColumn<int>("soc");

    QTest::newRow("no batteries") << 0 << 1 << int(kQ12_10V5) << 0 << 1200 << 100;
    QTest::newRow("no strings") << 4 << 0 << int(kQ12_10V5) << 0 << 1200 << 100;
    // 4 x 8192 x 6 is 3 x 65536: zero as 16 bits.
    QTest::newRow("cell product wraps to 0") << 4 << 8192 << int(kQ12_10V5) << 0 << 1200 << 100;
    // No end voltage: every power row scales to 0, any load is above the table
    // (5 minutes: 3 calculations use 2 %).
    QTest::newRow("end voltage 0") << 4 << 1 << 0 << 41 << 5 << 98;
}

void BattEstimatorTest::zeroDivisorsAtStart()
{
    QFETCH(int, batteries);
    QFETCH(int, groups);
    QFETCH(int, eodQ);
    QFETCH(int, ratePower);
    QFETCH(int, tableTime);
    QFETCH(int, soc);

    BattEstimatorInputs in = exampleInputs();
    in.batteries = quint16(batteries);
    in.groups = quint16(groups);
    in.uiVoltEOD_Q = quint16(eodQ);
    Drive d(in);
    QCOMPARE(int(d.est.runningBlock().strCellPower.ulRatePower), ratePower);
    d.calcs(3);
    QCOMPARE(int(d.est.runningBlock().tableTime), tableTime);
    QCOMPARE(d.publishedSoc, soc);
}

void BattEstimatorTest::zeroHealthReferenceKeepsHealth()
{
    // A user row of 0 minutes: the measured discharge has no reference to divide by.
    Drive d(onCharge(twoUserRows(0, 50, 0, 10), 90));
    QVERIFY(chargeFullThenDischarge(d));
    d.calcs(40);
    QCOMPARE(int(d.est.runningBlock().unFlagManage.bSohCaculateStatus), int(BattEstimator::SohMeasuring));
    QCOMPARE(int(d.est.runningBlock().tableTime), 0);
    d.in.eod = true;
    d.calcs(1);
    QCOMPARE(int(d.est.runningBlock().unFlagManage.bSohCaculateStatus), int(BattEstimator::SohDone));
    QCOMPARE(int(d.est.battGetSoh()), 90);
    QCOMPARE(d.publishedSoc, 0);
}

void BattEstimatorTest::longDischarge_data()
{
    QTest::addColumn<long>("calcs");
    QTest::addColumn<int>("soc");

    // used = calcs x 20000 / (65535 x 100 x 60 = 393210000)
    QTest::newRow("first") << 1L << 100;
    QTest::newRow("first percent") << 19661L << 99;
    QTest::newRow("past 16 bits of calculations") << 65536L << 97;
    QTest::newRow("product past 32 bits") << 214749L << 90;
    QTest::newRow("400000") << 400000L << 80;
}

void BattEstimatorTest::longDischarge()
{
    QFETCH(long, calcs);
    QFETCH(int, soc);
    Drive d(longTableInputs());
    d.passes(1);
    d.calcsWithoutTicks(calcs);
    QCOMPARE(int(d.est.runningBlock().tableTime), 65535);
    QCOMPARE(int(d.est.battGetSoc()), soc);
}

void BattEstimatorTest::longHealthMeasurement_data()
{
    QTest::addColumn<long>("calcs");
    QTest::addColumn<int>("soh");

    // minutes = (calcs x 2 x 1093) >> 16, health = minutes x 100 / 65535
    QTest::newRow("36 hours: 2334 minutes") << 70000L << 3;
    QTest::newRow("product past 32 bits: 66711 minutes") << 2000000L << 100;
}

void BattEstimatorTest::longHealthMeasurement()
{
    QFETCH(long, calcs);
    QFETCH(int, soh);
    Drive d(onCharge(longTableInputs(), 50));
    QVERIFY(chargeFullThenDischarge(d));
    d.passes(1);
    d.calcsWithoutTicks(calcs);
    QCOMPARE(int(d.est.runningBlock().unFlagManage.bSohCaculateStatus), int(BattEstimator::SohMeasuring));
    d.in.eod = true;
    d.passes(1);
    d.calcsWithoutTicks(1);
    QCOMPARE(int(d.est.runningBlock().unFlagManage.bSohCaculateStatus), int(BattEstimator::SohDone));
    QCOMPARE(int(d.est.battGetSoh()), soh);
}

QTEST_GUILESS_MAIN(BattEstimatorTest)
#include "tst_battestimator.moc"
