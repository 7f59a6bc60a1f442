// The communication thread's tick driven directly against the simulator on a
// pseudo-terminal: frame order, failure counting and link loss, following the link
// settings, queued commands, status edges through the whole path; and one run of
// the real thread.

#include <chrono>
#include <thread>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "core/apppaths.h"
#include "link/linkthread.h"
#include "recording/logfiles.h"
#include "recording/recordingthread.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/replywindow.h"
#include "tools/upssim/upssimulator.h"

using namespace linktest;

namespace {
// How long a tick waits for a query the simulator leaves unanswered.
constexpr int kSilenceMs = 60;
} // namespace

class PollCycleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void frameOrderAndStoredValues();
    void silentUpsIsLostAfterTwoCountedFailures();
    void failureGoodFailureNeverLosesTheLink_data();
    void failureGoodFailureNeverLosesTheLink();
    void statusBitsThroughTheCycle_data();
    void statusBitsThroughTheCycle();
    void comNameChangeReopensTheNewPort();
    void comNameChangeUnderUsbTypeOpensNoPort();
    void typeChangeClosesAndReopens();
    void nameAndTypeChangeInOneTick();
    void queuedCommandTakesTheTick();
    void typeOutsideRangePollsNothing_data();
    void typeOutsideRangePollsNothing();
    void startLinkAndRestart();
    void statusCountsAgainOnlyOnceRead();
    void sideRepliesAloneNeverRaiseTheLink_data();
    void sideRepliesAloneNeverRaiseTheLink();
    void garbageNeverRestoresALostLink_data();
    void garbageNeverRestoresALostLink();
    void realThreadPollsAtOnceThenOnceASecond();

private:
    void tick(LinkThread &s, int n = 1);
    // Ticks with the reply window fitted to what the simulator does: a query it leaves
    // unanswered is given up after kSilenceMs.
    void tick(LinkThread &s, const UpsSimulator &sim, int n = 1);
    // One tick of the link, then the analog row the recording thread would write.
    void tickAndRecord(LinkThread &s, const UpsSimulator &sim, RecordingThread &recorder);
    QStringList analogFiles() const;

    QTemporaryDir m_dir;
    QString m_log;
};

void PollCycleTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("serial.log"));
    setSerialLogPath(m_log);
    appPaths[analogLogDir] = m_dir.filePath(QStringLiteral("analogLogdb"));
    appPaths[alarmLogDir] = m_dir.filePath(QStringLiteral("alarmLogdb"));
}

void PollCycleTest::init()
{
    resetRecords();
    clearEventQueues();
    clearCommandQueue();
    resetSerialLog();
    QFile::remove(m_log);
}

void PollCycleTest::cleanup()
{
    clearCommandQueue();
}

void PollCycleTest::tick(LinkThread &s, int n)
{
    for (int i = 0; i < n; ++i)
        s.threadTimer();
}

void PollCycleTest::tick(LinkThread &s, const UpsSimulator &sim, int n)
{
    tickFitted(s, sim, kSilenceMs, n);
}

void PollCycleTest::tickAndRecord(LinkThread &s, const UpsSimulator &sim, RecordingThread &recorder)
{
    tick(s, sim);
    recorder.recordAnalog(QDateTime::currentDateTime());
}

QStringList PollCycleTest::analogFiles() const
{
    return QDir(appPaths[analogLogDir]).entryList(QDir::Files);
}

void PollCycleTest::frameOrderAndStoredValues()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    SinglePhaseState st;
    st.inputVolt = 221.5;
    st.load = 42;
    st.batteryVolt = 54.4;
    st.ratedVolt = 220.0;
    st.manufacturer = "Maker";
    st.batteryLevel = 93;
    sim.setSinglePhase(st);
    setLink(sim.slavePath(), 1);
    LinkThread s;
    s.startLink();
    QCOMPARE(BattEstimatorIo.phaseFamily.load(), 1);

    tick(s, 7);
    QCOMPARE(sim.commands(), (QList<QByteArray>{"Q1", "F", "BL", "I", "Q1", "Q1", "Q1"}));
    QCOMPARE(s.nextStep(), 1);
    QCOMPARE(s.failedSteps(), 0);
    QCOMPARE(sphCommState(), 2);
    QCOMPARE(alarmCodes(), QList<int>{73});
    QCOMPARE(sphAnalog(SphInputVolt), 221.5f);
    QCOMPARE(sphAnalog(SphLoad), 42.0f);
    QCOMPARE(sphAnalog(SphBatteryVolt), 54.4f);
    QCOMPARE(sphAnalog(SphBatteryCapacity), 93.0f); // estimation off: the UPS's level
    QCOMPARE(sphRating(0), 220.0f);
    QCOMPARE(sphInfo(0), QStringLiteral("Maker          "));
    QCOMPARE(BattEstimatorIo.blLevel.load(), 93);
    QVERIFY(BattEstimatorIo.blValid.load());

    // One frame per tick, about a tick apart in real life; here as fast as replies come.
    const QList<SimFrame> frames = sim.frames();
    for (int i = 1; i < frames.size(); ++i)
        QVERIFY(frames.at(i).elapsedMs >= frames.at(i - 1).elapsedMs);
}

void PollCycleTest::silentUpsIsLostAfterTwoCountedFailures()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    SimFault silent;
    silent.silent = true;
    sim.setFault(silent);
    setLink(sim.slavePath(), 1);
    LinkThread s;
    s.startLink();
    fillSphSentinels();

    tick(s, sim); // Q1 fails
    QCOMPARE(s.failedSteps(), 1);
    QCOMPARE(sphCommState(), 1);
    tick(s, sim); // F does not count
    QCOMPARE(s.failedSteps(), 1);
    QVERIFY(alarmCodes().isEmpty());
    tick(s, sim); // BL fails: the link is lost
    QCOMPARE(s.failedSteps(), 0);
    QCOMPARE(s.nextStep(), 0);
    QCOMPARE(sphCommState(), 3);
    QCOMPARE(alarmCodes(), QList<int>{74});
    const SphCopy lost = copySph();
    for (float v : lost.analog)
        QCOMPARE(v, 0.0f);
    for (float v : lost.rating)
        QCOMPARE(v, 0.0f);
    QVERIFY(lost.info.join(QString()).isEmpty());
    QCOMPARE(lost.status.at(0), short(7)); // status items are kept

    tick(s, sim); // the cycle restarts at Q1
    QCOMPARE(sim.commands(), (QList<QByteArray>{"Q1", "F", "BL", "Q1"}));

    // Further failure pairs while lost post nothing.
    tick(s, sim, 2);
    QCOMPARE(s.nextStep(), 0);
    QCOMPARE(alarmCodes(), QList<int>{74});

    const QList<QByteArray> lines = serialLogTexts(m_log);
    QCOMPARE(lines.count("GetAndSaveSphUPSAlarm battery failure"), 2);
    QCOMPARE(lines.count("GetBLCommandData battery failure"), 2);
    QCOMPARE(lines.count("Q1RecDataFrame  failure:"), 2);

    // The UPS answers again: back to 2 with 73.
    sim.clearFaults();
    tick(s, sim);
    QCOMPARE(sphCommState(), 2);
    QCOMPARE(alarmCodes(), (QList<int>{74, 73}));
}

Q_DECLARE_METATYPE(SimFault)

void PollCycleTest::failureGoodFailureNeverLosesTheLink_data()
{
    QTest::addColumn<SimFault>("fault");
    SimFault silent;
    silent.silent = true;
    QTest::newRow("silent") << silent;
    SimFault damaged;
    damaged.damageColumn = 10;
    QTest::newRow("damaged column") << damaged;
    SimFault shorter;
    shorter.lengthDelta = -3;
    QTest::newRow("too short") << shorter;
    SimFault longer;
    longer.lengthDelta = 5;
    QTest::newRow("too long") << longer;
    SimFault nul;
    nul.damageColumn = 30;
    nul.damageByte = '\0';
    QTest::newRow("NUL byte") << nul;
}

void PollCycleTest::failureGoodFailureNeverLosesTheLink()
{
    QFETCH(SimFault, fault);
    UpsSimulator sim;
    QVERIFY(sim.start());
    // As on a busy machine: the simulator's thread stalls on each Q1, past a short window.
    sim.setFrameObserver([](const SimFrame &f) {
        if (f.command == "Q1")
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
    });
    setLink(sim.slavePath(), 1);
    LinkThread s;
    s.startLink();

    // Q1 (step 0) fails, BL (step 2) is good, Q1 (step 4) fails, Q1 (step 5) is
    // good, and again from step 0: never two counted failures in a row.
    for (int round = 0; round < 2; ++round) {
        sim.setFault("Q1", fault);
        tick(s, sim);              // step 0: fail
        QCOMPARE(s.failedSteps(), 1);
        tick(s, sim);              // step 1: F
        tick(s, sim);              // step 2: BL good
        QCOMPARE(s.failedSteps(), 0);
        tick(s, sim);              // step 3: I
        tick(s, sim);              // step 4: Q1 fails
        QCOMPARE(s.failedSteps(), 1);
        sim.clearFaults();
        tick(s, sim);              // step 5: Q1 good
        QCOMPARE(s.failedSteps(), 0);
    }
    QCOMPARE(sphCommState(), 2);
    QCOMPARE(alarmCodes(), QList<int>{73});
    // The last Q1 may be answered by the reply to the one before (the fault cleared while
    // the simulator stalled on it) before the simulator has read it.
    QVERIFY(sim.waitForFrames(12, kAnsweredWindowMs));
    QCOMPARE(sim.commands().size(), 12);
}

void PollCycleTest::statusBitsThroughTheCycle_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("onCode");
    QTest::addColumn<int>("offCode");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("hasActive");
    QTest::newRow("b0 beeper") << 0 << -1 << -1 << 0 << false;
    QTest::newRow("b1 shutdown active") << 1 << 3 << 2 << 1 << false;
    QTest::newRow("b2 test in progress") << 2 << 5 << 4 << 1 << false;
    QTest::newRow("b3 backup UPS") << 3 << -1 << -1 << 0 << false;
    QTest::newRow("b4 UPS fault") << 4 << 9 << 8 << 6 << true;
    QTest::newRow("b5 bypass") << 5 << 11 << 10 << 1 << false;
    QTest::newRow("b6 battery low") << 6 << 13 << 12 << 3 << true;
    QTest::newRow("b7 utility fail") << 7 << 15 << 14 << 2 << true;
}

void PollCycleTest::statusBitsThroughTheCycle()
{
    QFETCH(int, bit);
    QFETCH(int, onCode);
    QFETCH(int, offCode);
    QFETCH(int, category);
    QFETCH(bool, hasActive);
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    LinkThread s;
    s.startLink();
    tick(s); // link up
    clearEventQueues();

    sim.setStatusBit(bit, true);
    tick(s, 3); // F, BL, I: no Q1, no edge
    QVERIFY(alarmEvents().isEmpty());
    tick(s); // step 4: Q1 sees the bit
    QCOMPARE(sphStatus(bit), short(1));
    tick(s); // step 5: Q1 again, no change
    QList<EventRecord> on = alarmEvents();
    clearEventQueues();
    sim.setStatusBit(bit, false);
    tick(s); // step 0: Q1 sees it go
    tick(s, 5);
    const QList<EventRecord> off = alarmEvents();

    if (onCode < 0) {
        QVERIFY(on.isEmpty());
        QVERIFY(off.isEmpty());
        return;
    }
    compareEdgeEvents(on, off, onCode, offCode, category, hasActive);
}

void PollCycleTest::comNameChangeReopensTheNewPort()
{
    UpsSimulator a;
    UpsSimulator b;
    QVERIFY(a.start());
    QVERIFY(b.start());
    SinglePhaseState bs;
    bs.inputVolt = 117.0;
    b.setSinglePhase(bs);
    setLink(a.slavePath(), 1);
    LinkThread s;
    s.startLink();
    tick(s, 3); // Q1, F, BL at a
    QCOMPARE(s.nextStep(), 3);

    setLink(b.slavePath(), 1);
    fillSphSentinels();
    tick(s);
    QCOMPARE(a.commands(), (QList<QByteArray>{"Q1", "F", "BL"}));
    QCOMPARE(b.commands(), QList<QByteArray>{"Q1"}); // the cycle starts again at Q1
    QCOMPARE(sphAnalog(SphInputVolt), 117.0f);
    QCOMPARE(sphRating(0), 0.0f); // the old UPS's values were cleared
    QCOMPARE(serialLogTexts(m_log).count("open ok"), 2);
    tick(s, 2);
    QCOMPARE(a.commands().size(), 3);
    QCOMPARE(b.commands(), (QList<QByteArray>{"Q1", "F", "BL"}));
}

void PollCycleTest::comNameChangeUnderUsbTypeOpensNoPort()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 3);
    LinkThread s;
    s.startLink();
    tick(s, 2);
    QCOMPARE(s.nextStep(), 2);
    fillSphSentinels();
    setLink(QStringLiteral("/dev/corvane-other"), 3);
    tick(s);
    QCOMPARE(sphAnalog(SphInputVolt), 0.0f);
    QCOMPARE(s.nextStep(), 1);
    const QList<QByteArray> lines = serialLogTexts(m_log);
    QVERIFY(!lines.contains("open ok"));
    QVERIFY(!lines.contains("open failure"));
    QVERIFY(sim.frames().isEmpty());
}

void PollCycleTest::typeChangeClosesAndReopens()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    LinkThread s;
    s.startLink();
    tick(s, sim, 2);
    setLink(sim.slavePath(), 3); // to USB: the COM port is closed
    tick(s, sim, 3);
    QCOMPARE(sim.commands(), (QList<QByteArray>{"Q1", "F"}));
    QCOMPARE(BattEstimatorIo.phaseFamily.load(), 1);

    setLink(sim.slavePath(), 2); // three-phase over COM
    tick(s, sim);
    QCOMPARE(BattEstimatorIo.phaseFamily.load(), 2);
    QCOMPARE(sim.commands().last(), QByteArray("G1"));

    setLink(sim.slavePath(), 1); // back: reopened, cycle from Q1
    tick(s, sim);
    QCOMPARE(sim.commands().last(), QByteArray("Q1"));
    QCOMPARE(BattEstimatorIo.phaseFamily.load(), 1);
    QCOMPARE(serialLogTexts(m_log).count("open ok"), 3);
}

void PollCycleTest::nameAndTypeChangeInOneTick()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(QStringLiteral("/dev/corvane-usb-name"), 3);
    LinkThread s;
    s.startLink();
    tick(s, 2);
    fillSphSentinels();

    // From USB to COM on a new port: the name opens the port, the type opens it again
    // and both restart the cycle, in the same tick.
    setLink(sim.slavePath(), 1);
    tick(s);
    QCOMPARE(sim.commands(), QList<QByteArray>{"Q1"});
    QCOMPARE(BattEstimatorIo.phaseFamily.load(), 1);
    QCOMPARE(serialLogTexts(m_log).count("open ok"), 2);
    QCOMPARE(sphRating(0), 0.0f);
    tick(s);
    QCOMPARE(sim.commands(), (QList<QByteArray>{"Q1", "F"}));
}

void PollCycleTest::queuedCommandTakesTheTick()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    LinkThread s;
    s.startLink();
    tick(s, 2);
    queueUpsCommand(UpsCommand());
    const QList<QByteArray> before = sim.commands();
    tick(s);
    QCOMPARE(s.nextStep(), 2);
    tick(s); // the cycle resumes at the same step
    QCOMPARE(sim.commands(), before + QList<QByteArray>({"T", "BL"}));
}

void PollCycleTest::typeOutsideRangePollsNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0") << 0;
    QTest::newRow("6") << 6;
    QTest::newRow("-1") << -1;
}

void PollCycleTest::typeOutsideRangePollsNothing()
{
    QFETCH(int, mode);
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), mode);
    LinkThread s;
    s.startLink();
    QList<int> steps;
    for (int i = 0; i < 7; ++i) {
        tick(s);
        steps << s.nextStep();
    }
    QCOMPARE(steps, (QList<int>{1, 2, 3, 4, 5, 0, 1}));
    QVERIFY(sim.frames().isEmpty());
    QVERIFY(alarmEvents().isEmpty());
    QCOMPARE(BattEstimatorIo.phaseFamily.load(), 0);
}

void PollCycleTest::startLinkAndRestart()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    {
        QWriteLocker l(&sphUpsData.lock);
        sphUpsData.commState = 3;
        sphUpsData.previousCommState = 3;
    }
    LinkThread s;
    s.startLink();
    {
        QReadLocker l(&sphUpsData.lock);
        QCOMPARE(sphUpsData.commState, 1);
        QCOMPARE(sphUpsData.previousCommState, 3); // only the state itself is set
    }
    tick(s, 3);
    s.closeTransports();
    s.startLink(); // a restart keeps the step and sees no setting change
    tick(s);
    QCOMPARE(sim.commands(), (QList<QByteArray>{"Q1", "F", "BL", "I"}));
    QCOMPARE(serialLogTexts(m_log).count("open ok"), 2);
}

void PollCycleTest::statusCountsAgainOnlyOnceRead()
{
    const auto current = [] {
        QReadLocker l(&sphUpsData.lock);
        return sphUpsData.statusCurrent;
    };
    UpsSimulator sim;
    QVERIFY(sim.start());
    sim.setStatusBit(7, true);
    setLink(sim.slavePath(), 1);
    LinkThread s;
    s.startLink();
    QVERIFY(!current());
    tick(s, sim); // Q1
    QCOMPARE(sphCommState(), 2);
    QVERIFY(current());

    SimFault silent;
    silent.silent = true;
    sim.setFault(silent);
    tick(s, sim, 4); // F, BL fails, I, Q1 fails: lost
    QCOMPARE(sphCommState(), 3);
    QVERIFY(!current());

    // The mains comes back while the link is down; BL answers while Q1 still goes
    // unanswered: the link stays down and the utility bit is the one from before.
    sim.setStatusBit(7, false);
    sim.clearFaults();
    sim.setFault("Q1", silent);
    tick(s, sim, 3); // Q1 fails, F, BL
    QCOMPARE(sphCommState(), 3);
    QCOMPARE(sphStatus(7), short(1));
    QVERIFY(!current());

    sim.clearFaults();
    tick(s, sim, 2); // I, Q1
    QCOMPARE(sphCommState(), 2);
    QCOMPARE(sphStatus(7), short(0));
    QVERIFY(current());
}

void PollCycleTest::sideRepliesAloneNeverRaiseTheLink_data()
{
    QTest::addColumn<bool>("lostFirst");
    QTest::newRow("from the start") << false;
    QTest::newRow("after a lost link") << true;
}

// A UPS that answers F, BL and I but never Q1: the good BL steps keep the failures
// from piling up, but the link neither comes up nor returns, and no row of cleared
// readings reaches the analog log.
void PollCycleTest::sideRepliesAloneNeverRaiseTheLink()
{
    QFETCH(bool, lostFirst);
    QDir(appPaths[analogLogDir]).removeRecursively();
    ensureLogDirs();
    QVERIFY(QDir(appPaths[analogLogDir]).exists());
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    LinkThread s;
    s.startLink();
    RecordingThread recorder;
    SimFault silent;
    silent.silent = true;
    QList<int> codes;
    if (lostFirst) {
        tick(s, sim); // Q1: up
        sim.setFault(silent);
        tick(s, sim, 4); // F, BL fails, I, Q1 fails: lost
        QCOMPARE(sphCommState(), 3);
        codes = {73, 74};
        sim.clearFaults();
    }
    sim.setFault("Q1", silent);
    const int framesBefore = sim.commands().size();
    for (int i = 0; i < 12; ++i) {
        tickAndRecord(s, sim, recorder);
        QVERIFY2(sphCommState() != CommOk, qPrintable(QString::number(i)));
    }
    const QList<QByteArray> asked = sim.commands().mid(framesBefore);
    QCOMPARE(asked.count("BL"), 2);
    QCOMPARE(asked.count("F"), 2);
    QCOMPARE(asked.count("I"), 2);
    QCOMPARE(BattEstimatorIo.blLevel.load(), 100); // BL itself was read
    QVERIFY(BattEstimatorIo.blValid.load());
    QCOMPARE(sphCommState(), 3); // Q1 fails at steps 4 and 5: lost
    if (!lostFirst)
        codes = {74};
    QCOMPARE(alarmCodes(), codes);
    QCOMPARE(analogFiles(), QStringList());

    // Q1 answers: the link is up and the readings are logged.
    sim.clearFaults();
    tickAndRecord(s, sim, recorder);
    QCOMPARE(sphCommState(), 2);
    QCOMPARE(alarmCodes(), codes + QList<int>{73});
    QCOMPARE(analogFiles().size(), 1);
}

void PollCycleTest::garbageNeverRestoresALostLink_data()
{
    QTest::addColumn<QByteArray>("garbage");
    QTest::addColumn<int>("level");   // the battery level taken from it, -1 for none
    QTest::newRow("negative level") << QByteArray("BL-99\r") << -1;
    QTest::newRow("level above 100") << QByteArray("BL999\r") << -1;
    QTest::newRow("level with a space") << QByteArray("BL 50\r") << -1;
    // A level is read from columns 2-4 alone, but BL never raises the link.
    QTest::newRow("no carriage return") << QByteArray("BL0500") << 50;
    QTest::newRow("no BL") << QByteArray("\xff\xfe""100\x01") << 100;
    QRandomGenerator random(20240305);
    for (int n = 0; n < 4; ++n) {
        QByteArray bytes(6, '\0');
        for (char &b : bytes)
            b = char(random.bounded(1, 256));
        QTest::addRow("random %d", n) << bytes << -1;
    }
}

// Six bytes of anything answer the BL query while Q1 stays silent: the lost link
// stays lost.
void PollCycleTest::garbageNeverRestoresALostLink()
{
    QFETCH(QByteArray, garbage);
    QFETCH(int, level);
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    LinkThread s;
    s.startLink();
    tick(s, sim); // Q1: up
    SimFault silent;
    silent.silent = true;
    sim.setFault(silent);
    tick(s, sim, 4); // F, BL fails, I, Q1 fails: lost
    QCOMPARE(sphCommState(), 3);

    sim.clearFaults();
    sim.setFault("Q1", silent);
    sim.setFault("F", silent);
    sim.setFault("I", silent);
    sim.setReply("BL", garbage);
    const int framesBefore = sim.commands().size();
    // A taken level clears the failure count, so the cycle then runs whole: 18 ticks
    // ask BL three times at least either way.
    for (int i = 0; i < 18; ++i) {
        tick(s, sim);
        QCOMPARE(sphCommState(), 3);
    }
    QVERIFY(sim.commands().mid(framesBefore).count("BL") >= 3);
    QCOMPARE(BattEstimatorIo.blValid.load(), level >= 0);
    QCOMPARE(BattEstimatorIo.blLevel.load(), qMax(level, 0));
    QCOMPARE(alarmCodes(), (QList<int>{73, 74}));
}

void PollCycleTest::realThreadPollsAtOnceThenOnceASecond()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    LinkThread s;
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    s.start();
    const bool gotTwo = sim.waitForFrames(2, 4000);
    s.exit(0);
    QVERIFY(s.wait(3000));
    QVERIFY(gotTwo);
    const QList<SimFrame> frames = sim.frames();
    QCOMPARE(frames.at(0).command, QByteArray("Q1"));
    QCOMPARE(frames.at(1).command, QByteArray("F"));
    const qint64 gap = frames.at(1).elapsedMs - frames.at(0).elapsedMs;
    // Once a second: neither every half second nor every two.
    QVERIFY2(gap >= 800 && gap < 1900, qPrintable(QString::number(gap)));
    // The first query does not wait for the timer: it comes before a tick's interval.
    const qint64 firstAfter = frames.at(0).wallMs - started;
    QVERIFY2(firstAfter < gap, qPrintable(QStringLiteral("%1 ms, gap %2 ms").arg(firstAfter).arg(gap)));
    QCOMPARE(sphCommState(), 2);
    QCOMPARE(alarmCodes(), QList<int>{73});
}

QTEST_GUILESS_MAIN(PollCycleTest)
#include "tst_pollcycle.moc"
