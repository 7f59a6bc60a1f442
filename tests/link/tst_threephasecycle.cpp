// The three-phase poll cycle driven tick by tick against the simulator on a
// pseudo-terminal: frame order, the record filled with what the UPS sent, failure
// counting and link loss, and every status item's events through the whole path.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/apppaths.h"
#include "link/linkthread.h"
#include "recording/logfiles.h"
#include "recording/recordingthread.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/replywindow.h"
#include "tests/support/tphtestsupport.h"
#include "tools/upssim/upssimulator.h"

using namespace linktest;
using namespace tphtest;

class ThreePhaseCycleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void frameOrderAndRecord();
    void linkLostWithOnlyGfAndIBetween_data();
    void linkLostWithOnlyGfAndIBetween();
    void failureGoodFailureKeepsTheLink();
    void restingUpsPostsOnlyTheLinkEvent();
    void statusItemEvents_data();
    void statusItemEvents();
    void lowBatteryFromQ1ReachesTheItemAtTheNextG2();
    void q1LogLines();
    void usbTypeWithoutDeviceIsLost();
    void statusCountsAgainOnceG2AndQ1AreRead();
    void onlyG1RaisesTheLink_data();
    void onlyG1RaisesTheLink();

private:
    void tick(LinkThread &s, int n = 1);
    // Ticks with the reply window fitted to what the simulator does: a query it leaves
    // unanswered is given up after 80 ms.
    void tick(LinkThread &s, const UpsSimulator &sim, int n = 1);
    // A simulator playing a three-phase UPS and a link of the given type on it.
    void startThreePhase(UpsSimulator &sim, LinkThread &s, int type = 2);

    QTemporaryDir m_dir;
    QString m_log;
};

void ThreePhaseCycleTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("serial.log"));
    setSerialLogPath(m_log);
    appPaths[analogLogDir] = m_dir.filePath(QStringLiteral("analogLogdb"));
    appPaths[alarmLogDir] = m_dir.filePath(QStringLiteral("alarmLogdb"));
}

void ThreePhaseCycleTest::init()
{
    resetRecords();
    clearEventQueues();
    clearCommandQueue();
    resetSerialLog();
    QFile::remove(m_log);
}

void ThreePhaseCycleTest::tick(LinkThread &s, int n)
{
    for (int i = 0; i < n; ++i)
        s.threadTimer();
}

void ThreePhaseCycleTest::tick(LinkThread &s, const UpsSimulator &sim, int n)
{
    tickFitted(s, sim, 80, n);
}

void ThreePhaseCycleTest::startThreePhase(UpsSimulator &sim, LinkThread &s, int type)
{
    sim.setProfile(UpsSimulator::Profile::ThreePhase);
    QVERIFY(sim.start());
    setLink(sim.slavePath(), type);
    s.exchange().setReplyWindow(80);
    s.startLink();
}

void ThreePhaseCycleTest::frameOrderAndRecord()
{
    UpsSimulator sim;
    ThreePhaseState t;
    t.batteryVolt = 384;
    t.batteryCapacity = 87;
    t.remainTime = 123;
    t.batteryCurrent = 12.5;
    t.temperature = -7.5;
    t.inputFreq = 49.8;
    t.bypassFreq = 50.2;
    t.outputFreq = 50.1;
    t.inputVolt = {{221.1, 222.2, 223.3}};
    t.bypassVolt = {{224.4, 225.5, 226.6}};
    t.outputVolt = {{227.7, 228.8, 229.9}};
    t.load = {{31.0, 42.5, 53.0}};
    t.ratings = {{"380V", "50", "381V", "60", "382V", "51", "384", "20KVA"}};
    t.manufacturer = "Three Maker";
    t.model = "T-20";
    t.version = "V3.1";
    sim.setThreePhase(t);
    LinkThread s;
    startThreePhase(sim, s);
    QCOMPARE(BattEstimatorIo.phaseFamily.load(), 2);
    QCOMPARE(tphCommState(), 1);

    tick(s, sim, 7);
    QCOMPARE(sim.commands(), (QList<QByteArray>{"G1", "G2", "Q1", "G3", "GF", "I", "G1"}));
    QCOMPARE(s.nextStep(), 1);
    QCOMPARE(s.failedSteps(), 0);
    QCOMPARE(tphCommState(), 2);
    QCOMPARE(alarmCodes(), QList<int>{73});
    QCOMPARE(sphCommState(), 1); // the other family is not touched

    const TphCopy r = copyTph();
    const QList<float> analog = {221.1f, 222.2f, 223.3f, 224.4f, 225.5f, 226.6f, 227.7f, 228.8f, 229.9f, 31.0f,
                                 42.5f,  53.0f,  384.0f, 87.0f,  123.0f, 12.5f,  -7.5f,  49.8f,  50.2f,  50.1f};
    for (int slot = 0; slot < TphUpsData::kAnalogCount; ++slot)
        QVERIFY2(r.analog.at(size_t(slot)) == analog.at(slot), qPrintable(QStringLiteral("slot %1").arg(slot)));
    QCOMPARE(r.rating, (QStringList{"380V          ", "50 ", "381V          ", "60 ", "382V          ", "51 ",
                                    "384", "20KVA     "}));
    QCOMPARE(r.info, (QStringList{"Three Maker    ", "T-20      ", "V3.1      "}));
}

void ThreePhaseCycleTest::linkLostWithOnlyGfAndIBetween_data()
{
    QTest::addColumn<bool>("gfAndIAnswer");
    QTest::newRow("GF and I answer") << true;
    QTest::newRow("GF and I silent") << false;
}

void ThreePhaseCycleTest::linkLostWithOnlyGfAndIBetween()
{
    QFETCH(bool, gfAndIAnswer);
    UpsSimulator sim;
    LinkThread s;
    startThreePhase(sim, s);
    tick(s, sim, 3); // G1, G2, Q1: the link is up
    QCOMPARE(tphCommState(), 2);
    fillTphSentinels();

    SimFault silent;
    silent.silent = true;
    sim.setFault("G3", silent);
    sim.setFault("G1", silent);
    if (!gfAndIAnswer) {
        sim.setFault("GF", silent);
        sim.setFault("I", silent);
    }
    tick(s, sim); // G3 fails
    QCOMPARE(s.failedSteps(), 1);
    tick(s, sim, 2); // GF and I count neither way
    QCOMPARE(s.failedSteps(), 1);
    QCOMPARE(tphCommState(), 2);
    QCOMPARE(copyTph().rating.at(0), gfAndIAnswer ? QStringLiteral("220/380V      ") : QStringLiteral("oldR0"));
    tick(s, sim); // G1 fails: the second failure in a row
    QCOMPARE(s.failedSteps(), 0);
    QCOMPARE(s.nextStep(), 0);
    QCOMPARE(tphCommState(), 3);
    QCOMPARE(alarmCodes(), (QList<int>{73, 74}));

    const TphCopy lost = copyTph();
    for (float v : lost.analog)
        QCOMPARE(v, 0.0f);
    for (const QString &text : lost.rating + lost.info)
        QVERIFY(text.isEmpty() && !text.isNull());
    QCOMPARE(lost.status.at(0), short(7)); // status items are kept

    sim.clearFaults();
    tick(s, sim); // the cycle restarts at G1, which brings the link back
    QCOMPARE(sim.commands(), (QList<QByteArray>{"G1", "G2", "Q1", "G3", "GF", "I", "G1", "G1"}));
    QCOMPARE(tphCommState(), 2);
    QCOMPARE(alarmCodes(), (QList<int>{73, 74, 73}));
}

void ThreePhaseCycleTest::failureGoodFailureKeepsTheLink()
{
    UpsSimulator sim;
    LinkThread s;
    startThreePhase(sim, s);
    SimFault damaged;
    damaged.damageColumn = 5;
    // G2 and G3 fail every time; Q1 and G1 are good between them.
    sim.setFault("G2", damaged);
    sim.setFault("G3", damaged);
    QList<int> failures;
    for (int i = 0; i < 12; ++i) {
        tick(s, sim);
        failures << s.failedSteps();
    }
    QCOMPARE(failures, (QList<int>{0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1}));
    QCOMPARE(tphCommState(), 2);
    QCOMPARE(alarmCodes(), QList<int>{73});
}

void ThreePhaseCycleTest::restingUpsPostsOnlyTheLinkEvent()
{
    UpsSimulator sim;
    LinkThread s;
    startThreePhase(sim, s);
    tick(s, sim, 18);
    QCOMPARE(alarmCodes(), QList<int>{73});
    // The resting pattern: rectifier, boost charge, inverter, static switch on the
    // inverter, bypass AC normal, bypass breaker on.
    const TphCopy r = copyTph();
    for (int item = 0; item < TphUpsData::kStatusCount; ++item) {
        const short want = (item <= 1 || (item >= 7 && item <= 10)) ? 1 : 0;
        QVERIFY2(r.status.at(size_t(item)) == want, qPrintable(QStringLiteral("item %1").arg(item)));
    }
}

void ThreePhaseCycleTest::statusItemEvents_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("movedCode");
    QTest::addColumn<int>("backCode");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("hasActive");
    QTest::addColumn<int>("reportStep"); // the step whose scan reports it: 1 G2, 2 Q1

    // Items resting at 1 move to 0 and report the even code first.
    QTest::newRow("0 rectifier") << 0 << 20 << 21 << 1 << false << 1;
    QTest::newRow("1 boost charge") << 1 << 22 << 23 << 1 << false << 1;
    QTest::newRow("2 on backup") << 2 << 25 << 24 << 1 << false << 1;
    QTest::newRow("3 three in one out") << 3 << 27 << 26 << 1 << false << 1;
    QTest::newRow("4 low battery") << 4 << 29 << 28 << 5 << true << 1;
    QTest::newRow("5 low battery shutdown") << 5 << 31 << 30 << 5 << true << 1;
    QTest::newRow("6 rotation error") << 6 << 33 << 32 << 4 << true << 1;
    QTest::newRow("7 inverter") << 7 << 34 << 35 << 1 << false << 1;
    QTest::newRow("8 static switch") << 8 << 36 << 37 << 1 << false << 1;
    QTest::newRow("9 bypass AC") << 9 << 38 << 39 << 1 << false << 1;
    QTest::newRow("10 bypass breaker") << 10 << 40 << 41 << 1 << false << 1;
    QTest::newRow("11 bypass frequency") << 11 << 43 << 42 << 1 << false << 1;
    QTest::newRow("12 short circuit") << 12 << 45 << 44 << 6 << true << 1;
    QTest::newRow("13 over temperature") << 13 << 47 << 46 << 6 << true << 1;
    QTest::newRow("14 fail shutdown") << 14 << 49 << 48 << 6 << true << 1;
    QTest::newRow("15 overload") << 15 << 51 << 50 << 6 << true << 1;
    QTest::newRow("16 bypass breaker on shutdown") << 16 << 53 << 52 << 6 << true << 1;
    QTest::newRow("17 high DC") << 17 << 55 << 54 << 6 << true << 1;
    QTest::newRow("18 EPO") << 18 << 57 << 56 << 6 << true << 1;
    QTest::newRow("19 utility fail") << 19 << 59 << 58 << 4 << true << 2;
    QTest::newRow("20 test") << 20 << 61 << 60 << 1 << false << 2;
    QTest::newRow("21 shutdown active") << 21 << 63 << 62 << 1 << false << 2;
    QTest::newRow("22 bypass mode: none") << 22 << -1 << -1 << 0 << false << 2;
}

// The UPS moves one item away from its resting value and back; each change posts
// one event, at the scan of the step that read it.
void ThreePhaseCycleTest::statusItemEvents()
{
    QFETCH(int, item);
    QFETCH(int, movedCode);
    QFETCH(int, backCode);
    QFETCH(int, category);
    QFETCH(bool, hasActive);
    QFETCH(int, reportStep);
    UpsSimulator sim;
    LinkThread s;
    startThreePhase(sim, s);
    tick(s, sim, 6);
    QCOMPARE(alarmCodes(), QList<int>{73});
    clearEventQueues();

    const short resting = TphUpsData::restingValue(item);
    const short moved = short(1 - resting);
    sim.setThreePhaseItem(item, moved == 1);
    tick(s, sim, reportStep);            // G1, and G2 for the G2 items
    QVERIFY(alarmEvents().isEmpty());
    tick(s, sim);                        // the step that reads and reports it
    QCOMPARE(tphStatus(item), moved);
    tick(s, sim, 6 - reportStep - 1 + 6); // the rest of this cycle and one more: no repeat
    const QList<EventRecord> movedEvents = alarmEvents();
    clearEventQueues();
    sim.setThreePhaseItem(item, resting == 1);
    tick(s, sim, 6);
    QCOMPARE(tphStatus(item), resting);
    const QList<EventRecord> backEvents = alarmEvents();

    if (movedCode < 0) {
        QVERIFY(movedEvents.isEmpty());
        QVERIFY(backEvents.isEmpty());
        return;
    }
    QCOMPARE(movedEvents.size(), 1);
    QCOMPARE(movedEvents.at(0).code, movedCode);
    QCOMPARE(movedEvents.at(0).category, category);
    QCOMPARE(movedEvents.at(0).active, hasActive ? int(moved) : -1);
    QCOMPARE(backEvents.size(), 1);
    QCOMPARE(backEvents.at(0).code, backCode);
    QCOMPARE(backEvents.at(0).category, category);
    QCOMPARE(backEvents.at(0).active, hasActive ? int(resting) : -1);
    QCOMPARE(tphCommState(), 2);
}

void ThreePhaseCycleTest::lowBatteryFromQ1ReachesTheItemAtTheNextG2()
{
    UpsSimulator sim;
    LinkThread s;
    startThreePhase(sim, s);
    tick(s, sim, 6);
    clearEventQueues();

    sim.setThreePhaseQ1Bit(6, true); // the Q1 low-battery bit
    tick(s, sim, 3);                      // G1, G2, Q1: read, but not combined yet
    QCOMPARE(tphStatus(4), short(0));
    QVERIFY(alarmEvents().isEmpty());
    tick(s, sim, 4);                      // G3, GF, I, G1 ... then G2 combines it
    QCOMPARE(tphStatus(4), short(0));
    tick(s, sim);
    QCOMPARE(tphStatus(4), short(1));
    QCOMPARE(alarmCodes(), QList<int>{29});

    // G2 says low battery too; then Q1 stops saying it: still low while G2 does.
    sim.setThreePhaseItem(4, true);
    sim.setThreePhaseQ1Bit(6, false);
    tick(s, sim, 12);
    QCOMPARE(tphStatus(4), short(1));
    QCOMPARE(alarmCodes(), QList<int>{29});
    sim.setThreePhaseItem(4, false);
    tick(s, sim, 6);
    QCOMPARE(tphStatus(4), short(0));
    QCOMPARE(alarmCodes(), (QList<int>{29, 28}));
    const EventRecord last = alarmEvents().last();
    QCOMPARE(last.category, 5);
    QCOMPARE(last.active, 0);
}

void ThreePhaseCycleTest::q1LogLines()
{
    UpsSimulator sim;
    LinkThread s;
    startThreePhase(sim, s);
    sim.setThreePhaseQ1Bit(7, true);
    tick(s, sim, 3);
    const QByteArray good = UpsSimulator::q1Reply(sim.threePhase());
    QVERIFY(serialLogTexts(m_log).contains("ThGetQ1CommandData:" + good));

    // A rejected Q1 is logged in hexadecimal, and the step fails.
    tick(s, sim, 3);
    SimFault damaged;
    damaged.damageColumn = 41;
    sim.setFault("Q1", damaged);
    tick(s, sim, 3);
    QCOMPARE(s.failedSteps(), 1);
    const QByteArray bad = UpsSimulator::applyFault(good, damaged);
    QVERIFY(serialLogTexts(m_log).contains("bool serial::ThGetQ1CommandData(ComType):" + bad.toHex()));
    QCOMPARE(tphStatus(19), short(1));
}

// Type 4 runs the three-phase cycle over USB: without a device every counted step
// fails and the three-phase link is lost at the second.
void ThreePhaseCycleTest::usbTypeWithoutDeviceIsLost()
{
    setLink(QStringLiteral("unused"), 4);
    LinkThread s;
    s.startLink();
    QCOMPARE(BattEstimatorIo.phaseFamily.load(), 2);
    tick(s);
    QCOMPARE(s.failedSteps(), 1);
    tick(s);
    QCOMPARE(tphCommState(), 3);
    QCOMPARE(sphCommState(), 1);
    QCOMPARE(alarmCodes(), QList<int>{74});
}

void ThreePhaseCycleTest::statusCountsAgainOnceG2AndQ1AreRead()
{
    const auto current = [] {
        QReadLocker l(&tphUpsData.lock);
        return tphUpsData.statusCurrent;
    };
    UpsSimulator sim;
    LinkThread s;
    startThreePhase(sim, s);
    QVERIFY(!current());
    const QList<bool> start{false, false, true}; // after G1, G2, Q1
    for (bool want : start) {
        tick(s, sim);
        QCOMPARE(tphCommState(), 2);
        QCOMPARE(current(), want);
    }

    SimFault silent;
    silent.silent = true;
    sim.setFault(silent);
    tick(s, sim, 4); // G3 fails, GF, I, G1 fails: lost
    QCOMPARE(tphCommState(), 3);
    QVERIFY(!current());

    sim.clearFaults();
    for (bool want : start) {
        tick(s, sim);
        QCOMPARE(tphCommState(), 2);
        QCOMPARE(current(), want);
    }
}

void ThreePhaseCycleTest::onlyG1RaisesTheLink_data()
{
    QTest::addColumn<bool>("lostFirst");
    QTest::newRow("from the start") << false;
    QTest::newRow("after a lost link") << true;
}

// G2, Q1 and G3 answer but G1 never does: the good steps keep the link from being
// lost, yet it never comes up, no status event goes out and no row of cleared
// readings reaches the analog log. The first G1 brings it up.
void ThreePhaseCycleTest::onlyG1RaisesTheLink()
{
    QFETCH(bool, lostFirst);
    QDir(appPaths[analogLogDir]).removeRecursively();
    ensureLogDirs();
    const auto analogFiles = [] { return QDir(appPaths[analogLogDir]).entryList(QDir::Files); };
    UpsSimulator sim;
    LinkThread s;
    startThreePhase(sim, s);
    RecordingThread recorder;
    SimFault silent;
    silent.silent = true;
    QList<int> codes;
    if (lostFirst) {
        tick(s, sim); // G1: up
        sim.setFault(silent);
        tick(s, sim, 2); // G2 fails, Q1 fails: lost
        QCOMPARE(tphCommState(), 3);
        codes = alarmCodes();
        QCOMPARE(codes.last(), 74);
        sim.clearFaults();
        while (s.nextStep() != 0)
            tick(s, sim);
    }
    sim.setFault("G1", silent);
    sim.setThreePhaseItem(19, true); // utility fail: an edge waiting to be posted
    const int framesBefore = sim.commands().size();
    for (int i = 0; i < 12; ++i) {
        tick(s, sim);
        recorder.recordAnalog(QDateTime::currentDateTime());
        QCOMPARE(tphCommState(), lostFirst ? 3 : 1);
    }
    const QList<QByteArray> asked = sim.commands().mid(framesBefore);
    QCOMPARE(asked.count("G2"), 2);
    QCOMPARE(asked.count("G3"), 2);
    QCOMPARE(tphStatus(19), short(1)); // Q1 was read
    QCOMPARE(alarmCodes(), codes);
    QCOMPARE(analogFiles(), QStringList());

    sim.clearFaults();
    tick(s, sim); // G1
    recorder.recordAnalog(QDateTime::currentDateTime());
    QCOMPARE(tphCommState(), 2);
    QCOMPARE(alarmCodes(), codes + QList<int>{73});
    QCOMPARE(analogFiles().size(), 1);
    tick(s, sim); // G2: the waiting edge goes out now
    QCOMPARE(alarmCodes(), codes + QList<int>({73, 59}));
}

QTEST_GUILESS_MAIN(ThreePhaseCycleTest)
#include "tst_threephasecycle.moc"
