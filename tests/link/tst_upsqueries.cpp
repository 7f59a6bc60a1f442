// The query operations over a pseudo-terminal with the simulator: exact reply
// lengths, bad replies of every kind, the battery-level effects of BL, and the
// "serial.log" lines they write.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "link/linkthread.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/replywindow.h"
#include "tools/upssim/upssimulator.h"

using namespace linktest;

// Drives the query operations of a LinkThread against a running simulator and checks the returned
// bool together with what reached the shared records and the serial log. A typical test starts the
// simulator, gives it a state, reply or fault, points the link at its terminal with setLink,
// constructs a LinkThread, then runs the query. Records and log outlive a single test, so init()
// clears both before each data row. SimFault is declared as a metatype because it serves as a
// column type in the data tables.
Q_DECLARE_METATYPE(SimFault)

class UpsQueriesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void q1FailureLines_data();
    void q1FailureLines();
    void q1SendFailureLine();
    void fLines_data();
    void fLines();
    void iStoresWithoutLines();
    void blEffects_data();
    void blEffects();
    void unknownTransportSendsNothing();
    void badRepliesThenCleanFrame_data();
    void badRepliesThenCleanFrame();
    void lateReplyThenGoodOne();

private:
    QTemporaryDir m_dir;
    QString m_log;
};

void UpsQueriesTest::initTestCase()
{
    // When this fails, Qt Test runs none of the test functions, so no test can start without a
    // place for its log.
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("serial.log"));
    setSerialLogPath(m_log);
}

// Qt Test calls this before each data row, not just once per function. The comparisons of
// serialLogTexts() are exact lists, so a line left by the row before would fail the next one.
void UpsQueriesTest::init()
{
    resetRecords();
    clearEventQueues();
    resetSerialLog();
    QFile::remove(m_log);
}

void UpsQueriesTest::q1FailureLines_data()
{
    QTest::addColumn<SimFault>("fault");
    QTest::addColumn<QByteArray>("received");

    // The expected bytes come from the same default state that an unconfigured simulator answers
    // with, passed through the same applyFault(). A simulator given another state would need
    // another base here.
    const QByteArray good = UpsSimulator::q1Reply(SinglePhaseState());
    SimFault shorter;
    shorter.lengthDelta = -1;
    // Too short never completes: the wait ends with nothing received.
    QTest::newRow("46 bytes") << shorter << QByteArray();
    SimFault longer;
    longer.lengthDelta = 1;
    QTest::newRow("48 bytes") << longer << UpsSimulator::applyFault(good, longer);
    SimFault damaged;
    // Columns 38 to 45 of a Q1 reply are the eight status bits, so column 40 is the third of them.
    // The length stays 47 and the refusal comes from the column check.
    damaged.damageColumn = 40;
    QTest::newRow("damaged bit") << damaged << UpsSimulator::applyFault(good, damaged);
    SimFault silent;
    silent.silent = true;
    QTest::newRow("silent") << silent << QByteArray();
}

void UpsQueriesTest::q1FailureLines()
{
    QFETCH(SimFault, fault);
    QFETCH(QByteArray, received);
    UpsSimulator sim;
    QVERIFY(sim.start());
    sim.setFault(fault);
    setLink(sim.slavePath(), 1);
    LinkThread s;
    fitReplyWindow(s.exchange(), sim, "Q1", 150);
    // Sentinels make an unwanted store visible: a refused reply has to leave the record equal to
    // the copy taken just before the query.
    fillSphSentinels();
    const SphCopy before = copySph();
    // The query opens the port by itself, which is why "open ok" heads the expected log although
    // the test makes no open call.
    QVERIFY(!s.queries().GetQ1CommandData(ComTypeCom));
    QVERIFY(copySph() == before);
    QCOMPARE(serialLogTexts(m_log), (QList<QByteArray>{"open ok", "SendData:Q1\r",
                                                       "Q1RecDataFrame  failure:" + received}));
}

// No simulator is needed, since the port cannot be opened. The open writes two lines and the query
// adds its own; there is no "SendData:" line because no command went out.
void UpsQueriesTest::q1SendFailureLine()
{
    setLink(missingDevice(), 1);
    LinkThread s;
    QVERIFY(!s.queries().GetQ1CommandData(ComTypeCom));
    QCOMPARE(serialLogTexts(m_log),
             (QList<QByteArray>{"open failure",
                                QFile::encodeName(missingDevice())
                                    + ": the port does not exist; the device is unplugged or the name is wrong",
                                "GetQ1CommandData SendData  failure"}));
}

void UpsQueriesTest::fLines_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<float>>("ratings");
    // These are the values fillSphSentinels() leaves in the four ratings, so a refused reply must
    // still show them.
    const QList<float> untouched{-200.0f, -201.0f, -202.0f, -203.0f};
    QTest::newRow("accepted") << QByteArray("#220.0 010 48.00 60.0\r") << true
                              << QList<float>{220.0f, 10.0f, 48.0f, 60.0f};
    QTest::newRow("no #") << QByteArray("(220.0 010 48.00 60.0\r") << false << untouched;
    QTest::newRow("21 bytes") << QByteArray("#220.0 010 48.00 60.\r") << false << untouched;
    QTest::newRow("leading spaces") << QByteArray("# 220.  10  48.0   60\r") << true
                                    << QList<float>{220.0f, 10.0f, 48.0f, 60.0f};
    // The second field is "N/A", the third is five spaces and the fourth has a letter O for a
    // zero. Each reads 0 without spoiling 220.0 in the first.
    QTest::newRow("letters and spaces read 0") << QByteArray("#220.0 N/A       6O.0\r") << true
                                               << QList<float>{220.0f, 0.0f, 0.0f, 0.0f};
}

void UpsQueriesTest::fLines()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    QFETCH(QList<float>, ratings);
    UpsSimulator sim;
    QVERIFY(sim.start());
    sim.setReply("F", reply);
    setLink(sim.slavePath(), 1);
    LinkThread s;
    fitReplyWindow(s.exchange(), sim, "F", 150);
    fillSphSentinels();
    QCOMPARE(s.queries().GetFCommandData(ComTypeCom), accepted);
    // Unlike Q1, a refused F reply adds no failure line: the log then ends with the command sent.
    // An accepted one adds a single line with the whole reply, carriage return included.
    QList<QByteArray> lines{"open ok", "SendData:F\r"};
    if (accepted)
        lines << "GetFCommandData:" + reply;
    QCOMPARE(serialLogTexts(m_log), lines);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(sphRating(i), ratings.at(i));
}

// The texts are stored at their full column widths of 15, 10 and 10 characters, with the padding
// kept. The log shows the command but nothing about the reply.
void UpsQueriesTest::iStoresWithoutLines()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    SinglePhaseState st;
    st.manufacturer = "Maker";
    st.model = "M-2";
    st.version = "9.9";
    sim.setSinglePhase(st);
    setLink(sim.slavePath(), 1);
    LinkThread s;
    QVERIFY(s.queries().GetICommandData(ComTypeCom, 0));
    QCOMPARE(sphInfo(0), QStringLiteral("Maker          "));
    QCOMPARE(sphInfo(1), QStringLiteral("M-2       "));
    QCOMPARE(sphInfo(2), QStringLiteral("9.9       "));
    QCOMPARE(serialLogTexts(m_log), (QList<QByteArray>{"open ok", "SendData:I\r"}));
}

void UpsQueriesTest::blEffects_data()
{
    QTest::addColumn<QString>("case_");
    QTest::addColumn<QByteArray>("reply");   // the UPS's own level when empty
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("valid");

    const QByteArray own;
    QTest::newRow("accepted") << "answers" << own << true << 87 << true;
    // A failed send sets the level to 0 but leaves the flag at the true that blEffects() set,
    // whereas a time-out or a wrong length leaves both alone.
    QTest::newRow("send fails: level 0, validity kept") << "nosend" << own << false << 0 << true;
    QTest::newRow("other length: nothing changes") << "long" << own << false << 55 << true;
    QTest::newRow("time-out: nothing changes") << "silent" << own << false << 55 << true;
    // The size is passed because the literal starts with a NUL and would otherwise give an empty
    // array. Columns 2-4 hold 087, yet the reply is refused for its first byte.
    QTest::newRow("6 bytes that fail: both cleared") << "answers" << QByteArray("\0L087\r", 6) << false << 0 << false;
    // Only the level at columns 2-4 is read.
    QTest::newRow("no BL before the level") << "answers" << QByteArray("(X064\r") << true << 64 << true;
    QTest::newRow("no carriage return after it") << "answers" << QByteArray("BL0420") << true << 42 << true;
    QTest::newRow("a level above 100: both cleared") << "answers" << QByteArray("XY101\r") << false << 0 << false;
    QTest::newRow("a letter in the level: both cleared") << "answers" << QByteArray("BL0x5\r") << false << 0 << false;
}

void UpsQueriesTest::blEffects()
{
    QFETCH(QString, case_);
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    QFETCH(int, level);
    QFETCH(bool, valid);
    UpsSimulator sim;
    QVERIFY(sim.start());
    SinglePhaseState st;
    st.batteryLevel = 87;
    sim.setSinglePhase(st);
    SimFault fault;
    if (case_ == "long")
        fault.lengthDelta = 2;
    if (case_ == "silent")
        fault.silent = true;
    sim.setFault(fault);
    if (!reply.isEmpty())
        sim.setReply("BL", reply);
    setLink(case_ == "nosend" ? missingDevice() : sim.slavePath(), 1);
    LinkThread s;
    fitReplyWindow(s.exchange(), sim, "BL", 150);
    // Set after the LinkThread is constructed, because the constructor resets the level. 55
    // differs from the levels a row can store, so "unchanged" cannot be mistaken for "stored".
    BattEstimatorIo.blLevel = 55;
    BattEstimatorIo.blValid = true;
    QCOMPARE(s.queries().GetBLCommandData(ComTypeCom), accepted);
    QCOMPARE(BattEstimatorIo.blLevel.load(), level);
    QCOMPARE(BattEstimatorIo.blValid.load(), valid);
}

void UpsQueriesTest::unknownTransportSendsNothing()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    LinkThread s;
    // Opening the port first rules out a closed port as the reason that nothing is sent; only the
    // transport value is left.
    QVERIFY(s.exchange().openComPort());
    BattEstimatorIo.blLevel = 55;
    QVERIFY(!s.queries().GetQ1CommandData(ComType(2)));
    QVERIFY(!s.queries().GetBLCommandData(ComType(-1)));
    QVERIFY(!s.queries().GetFCommandData(ComType(7)));
    // Gives stray bytes time to cross the terminal; checked at once, an empty frame list would
    // prove little.
    QTest::qWait(50);
    QVERIFY(sim.frames().isEmpty());
    QCOMPARE(BattEstimatorIo.blLevel.load(), 55);
    QCOMPARE(serialLogTexts(m_log), QList<QByteArray>{"open ok"});
}

void UpsQueriesTest::badRepliesThenCleanFrame_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<SimFault>("fault");
    QTest::addColumn<bool>("accepted");

    const QByteArray good = UpsSimulator::q1Reply(SinglePhaseState());
    const SimFault none;
    for (int length : {1, 2, 10, 45, 46, 48, 49, 60, 100, 200}) {
        // Keeps the good front part, pads with '0' and ends with a carriage return. Length 10
        // gives nine good bytes and the return; length 49 gives 46 good bytes, two zeros and the
        // return. 47 is left out of the list because it would rebuild the good reply.
        QByteArray r = good.left(qMin(length - 1, 46));
        while (r.size() < length - 1)
            r.append('0');
        r.append('\r');
        QTest::addRow("%d bytes", length) << r << none << false;
    }
    // 94 bytes are refused as a whole; the first 47 are not taken as a reply.
    QTest::newRow("two replies at once") << good + good << none << false;
    QByteArray high = good;
    high[14] = char(0xB9);
    QTest::newRow("byte above 127 in a value") << high << none << false;
    QByteArray highFirst = good;
    highFirst[0] = char(0xFF);
    QTest::newRow("byte above 127 in column 0") << highFirst << none << true;
    QByteArray nul = good;
    nul[21] = '\0';
    QTest::newRow("NUL in load") << nul << none << false;
    QByteArray nulFirst = good;
    nulFirst[0] = '\0';
    QTest::newRow("NUL in column 0") << nulFirst << none << true;
    QTest::newRow("all NUL") << QByteArray(47, '\0') << none << false;
    SimFault split;
    split.pieces = 5;
    split.pieceGapMs = 30;
    QTest::newRow("split over five reads") << good << split << true;
    SimFault bytewise;
    // One byte per piece, with 46 gaps of 2 ms between them, so the reply has to be gathered over
    // many reads before its length is judged.
    bytewise.pieces = 47;
    bytewise.pieceGapMs = 2;
    QTest::newRow("one byte per read") << good << bytewise << true;
}

void UpsQueriesTest::badRepliesThenCleanFrame()
{
    QFETCH(QByteArray, reply);
    QFETCH(SimFault, fault);
    QFETCH(bool, accepted);
    UpsSimulator sim;
    QVERIFY(sim.start());
    sim.setReply("Q1", reply);
    sim.setFault(fault);
    setLink(sim.slavePath(), 1);
    LinkThread s;
    fitReplyWindow(s.exchange(), sim, "Q1", 200);
    fillSphSentinels();
    const SphCopy before = copySph();
    QCOMPARE(s.queries().GetQ1CommandData(ComTypeCom), accepted);
    if (!accepted)
        QVERIFY(copySph() == before);

    // The next frame reads cleanly.
    sim.clearReplies();
    // Both have to go: a reply left in place would hide the new state, and a fault left in place
    // would still distort the answer.
    sim.clearFaults();
    SinglePhaseState next;
    next.inputVolt = 199.9;
    next.statusBits = "10000000";
    sim.setSinglePhase(next);
    fitReplyWindow(s.exchange(), sim, "Q1", 200);
    QVERIFY(s.queries().GetQ1CommandData(ComTypeCom));
    QCOMPARE(sphAnalog(SphInputVolt), 199.9f);
    // The first status character is item 7, so "10000000" sets that item.
    QCOMPARE(sphStatus(7), short(1));
    // Exactly one command per query: a bad reply is not asked for again within the same call.
    QCOMPARE(sim.commands(), (QList<QByteArray>{"Q1", "Q1"}));
}

void UpsQueriesTest::lateReplyThenGoodOne()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    SinglePhaseState old;
    old.inputVolt = 100.0;
    sim.setSinglePhase(old);
    SimFault late;
    late.held = true;
    sim.setFault(late);
    setLink(sim.slavePath(), 1);
    LinkThread s;
    // The window is set directly, since a held reply has to miss it whatever its length.
    s.exchange().setReplyWindow(200);
    QVERIFY(!s.queries().GetQ1CommandData(ComTypeCom));
    // The late reply arrives between two ticks.
    QVERIFY(sim.waitForFrames(1, 10000));
    // The old reply, with 100.0 volts, now reaches the terminal while no query is waiting. The
    // next query must discard it: taken alone it would store 100.0, and joined to the new one it
    // would make 94 bytes.
    sim.releaseHeld();
    QVERIFY(sim.waitForRepliesSent(10000));
    QTest::qWait(100);   // through the terminal
    SinglePhaseState fresh;
    fresh.inputVolt = 240.0;
    sim.setSinglePhase(fresh);
    sim.clearFaults();
    fitReplyWindow(s.exchange(), sim, "Q1", 200);
    QVERIFY(s.queries().GetQ1CommandData(ComTypeCom));
    QCOMPARE(sphAnalog(SphInputVolt), 240.0f);
}

QTEST_GUILESS_MAIN(UpsQueriesTest)
#include "tst_upsqueries.moc"
