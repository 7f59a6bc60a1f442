// The simulator's control commands: which frames it takes for commands, what it
// answers to them on the pseudo-terminal, the shutdown-active bit they set and clear,
// frames lost on the wire, and the upssim program's switches for these.

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include "tests/support/ptyclient.h"
#include "tools/upssim/upssimulator.h"

using ptytest::Client;

// Qt Test calls a slot once for each row of its matching _data slot. The tests on the wire build
// an UpsSimulator in this process and can also ask it what arrived; the program tests start the
// upssim executable and see only its output, its pseudo-terminal and its exit code.
class UpsSimCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void answersOnTheWire_data();
    void answersOnTheWire();
    void programOutletSwitch();
    void shutdownBitOnTheWire_data();
    void shutdownBitOnTheWire();
    void programShutdownBit_data();
    void programShutdownBit();
};

namespace {

// The eight Q1 status bits of a reply, as sent.
QByteArray q1Bits(Client &c)
{
    if (!c.send("Q1\r"))
        return QByteArray();
    // All 47 bytes are read, not just the bits, so that nothing of this reply is left over for the
    // next read. Bytes 38 to 45 hold b7 down to b0 and byte 46 is the carriage return. A reply cut
    // short by the 2000 ms limit yields fewer than eight bits and fails the caller's comparison.
    return c.read(47, 2000).mid(38, 8);
}

// Reads whole lines of the program's output until count came or timeoutMs passed.
QList<QByteArray> readLines(QProcess &p, int count, int timeoutMs)
{
    QList<QByteArray> lines;
    QElapsedTimer t;
    t.start();
    while (lines.size() < count && t.elapsed() < timeoutMs) {
        // Waiting in steps of 100 ms lets the loop look at the deadline again. Waiting while a
        // whole line is already buffered could stall although nothing more is coming.
        if (!p.canReadLine())
            p.waitForReadyRead(100);
        // Stopping at count leaves further lines in the process buffer for the next call.
        // programShutdownBit depends on this: it takes the path line first and the trace lines
        // later.
        while (p.canReadLine() && lines.size() < count)
            lines.append(p.readLine().trimmed());
    }
    return lines;
}

} // namespace

void UpsSimCommandsTest::parse_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("delay");
    // The index of an outlet setting, 0 to 5 in the order of the Z rows below, or -1 for a frame
    // that is not one.
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("value");

    using K = SimCommand::Kind;
    QTest::newRow("T") << QByteArray("T") << int(K::Test10s) << 0 << 0 << -1 << 0;
    QTest::newRow("TL") << QByteArray("TL") << int(K::TestUntilLow) << 0 << 0 << -1 << 0;
    QTest::newRow("Q") << QByteArray("Q") << int(K::BuzzerToggle) << 0 << 0 << -1 << 0;
    QTest::newRow("CT") << QByteArray("CT") << int(K::CancelTest) << 0 << 0 << -1 << 0;
    QTest::newRow("C") << QByteArray("C") << int(K::CancelShutdown) << 0 << 0 << -1 << 0;
    QTest::newRow("T07") << QByteArray("T07") << int(K::TimedTest) << 7 << 0 << -1 << 0;
    QTest::newRow("S45") << QByteArray("S45") << int(K::ShutDown) << 0 << 45 << -1 << 0;
    // The digits before R go to delay and the four after it to minutes, so 02 and 0030 give 2 and
    // 30.
    QTest::newRow("S02R0030") << QByteArray("S02R0030") << int(K::ShutDownRestore) << 30 << 2 << -1 << 0;
    QTest::newRow("ZTON1") << QByteArray("ZTON1") << int(K::OutletSetting) << 0 << 0 << 0 << 1;
    QTest::newRow("ZLON<45>") << QByteArray("ZLON<45>") << int(K::OutletSetting) << 0 << 0 << 1 << 45;
    QTest::newRow("ZLTONT<07>") << QByteArray("ZLTONT<07>") << int(K::OutletSetting) << 0 << 0 << 2 << 7;
    QTest::newRow("ZTOFF0") << QByteArray("ZTOFF0") << int(K::OutletSetting) << 0 << 0 << 3 << 0;
    QTest::newRow("ZLOFF<99>") << QByteArray("ZLOFF<99>") << int(K::OutletSetting) << 0 << 0 << 4 << 99;
    QTest::newRow("ZLTOFFT<02>") << QByteArray("ZLTOFFT<02>") << int(K::OutletSetting) << 0 << 0 << 5 << 2;
    // Queries and malformed frames are no commands.
    QTest::newRow("Q1 query") << QByteArray("Q1") << int(K::Unknown) << 0 << 0 << -1 << 0;
    QTest::newRow("BL query") << QByteArray("BL") << int(K::Unknown) << 0 << 0 << -1 << 0;
    // A colon follows '9' in ASCII. Subtracting '0' from each character without a range check
    // would read ":0" as 10 x 10 + 0 = 100, and "?0" in the next row as 150; both must be refused.
    QTest::newRow("S:0") << QByteArray("S:0") << int(K::Unknown) << 0 << 0 << -1 << 0;
    QTest::newRow("T?0") << QByteArray("T?0") << int(K::Unknown) << 0 << 0 << -1 << 0;
    QTest::newRow("T100") << QByteArray("T100") << int(K::Unknown) << 0 << 0 << -1 << 0;
    QTest::newRow("S02R003") << QByteArray("S02R003") << int(K::Unknown) << 0 << 0 << -1 << 0;
    // Four characters follow R, as the form asks, so the length alone does not rule this frame
    // out; the minus sign must.
    QTest::newRow("S02R00-5") << QByteArray("S02R00-5") << int(K::Unknown) << 0 << 0 << -1 << 0;
    QTest::newRow("ZTON12") << QByteArray("ZTON12") << int(K::Unknown) << 0 << 0 << -1 << 0;
    QTest::newRow("ZLON45") << QByteArray("ZLON45") << int(K::Unknown) << 0 << 0 << -1 << 0;
    QTest::newRow("ZLON<4>") << QByteArray("ZLON<4>") << int(K::Unknown) << 0 << 0 << -1 << 0;
    QTest::newRow("ZLON<:0>") << QByteArray("ZLON<:0>") << int(K::Unknown) << 0 << 0 << -1 << 0;
    QTest::newRow("empty") << QByteArray() << int(K::Unknown) << 0 << 0 << -1 << 0;
}

void UpsSimCommandsTest::parse()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, kind);
    QFETCH(int, minutes);
    QFETCH(int, delay);
    QFETCH(int, setting);
    QFETCH(int, value);
    // The five fields are compared for refused frames too, so a parser that gives Unknown but
    // leaves half-read numbers behind fails.
    const SimCommand c = parseSimCommand(frame);
    QCOMPARE(int(c.kind), kind);
    QCOMPARE(c.minutes, minutes);
    QCOMPARE(c.delay, delay);
    QCOMPARE(c.setting, setting);
    QCOMPARE(c.value, value);
}

void UpsSimCommandsTest::answersOnTheWire_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("reply");

    const int ack = int(SimOutletAnswer::Ack);
    // The answer mode is Ack here, yet nothing is expected: the mode governs outlet settings, not
    // tests or shutdowns.
    QTest::newRow("test, no reply") << ack << QByteArray("T") << QByteArray();
    QTest::newRow("restore, no reply") << ack << QByteArray("S02R0030") << QByteArray();
    QTest::newRow("setting acknowledged") << ack << QByteArray("ZLON<45>") << QByteArray("ACK\r");
    QTest::newRow("setting refused") << int(SimOutletAnswer::Refuse) << QByteArray("ZTOFF1") << QByteArray("NAK\r");
    QTest::newRow("setting unanswered") << int(SimOutletAnswer::Silent) << QByteArray("ZLTOFFT<05>")
                                        << QByteArray();
    // Three digits make this frame no command, so even in Ack mode it gets neither ACK nor NAK.
    QTest::newRow("malformed setting") << ack << QByteArray("ZLON<450>") << QByteArray();
}

void UpsSimCommandsTest::answersOnTheWire()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, reply);
    UpsSimulator sim;
    sim.setOutletAnswer(SimOutletAnswer(answer));
    QVERIFY(sim.start());
    Client c(sim.slavePath());
    QVERIFY(c.isOpen());
    QVERIFY(c.send(frame + "\r"));
    // For an expected silence one byte is asked for within 300 ms: a byte that came would make the
    // result non-empty and fail. Otherwise the read waits up to 2000 ms for the exact length, 4
    // bytes for ACK with its carriage return.
    QCOMPARE(c.read(reply.isEmpty() ? 1 : reply.size(), reply.isEmpty() ? 300 : 2000), reply);
    // Queries are still answered after a command.
    QVERIFY(c.send("BL\r"));
    // Surplus bytes from the earlier answer would stand in front of this reply and spoil the
    // comparison, so it also shows that the answer was no longer than expected.
    QCOMPARE(c.read(6, 2000), UpsSimulator::blReply(sim.singlePhase()));
    // commands() keeps the frames as received, without the carriage return, queries and malformed
    // ones included. controlCommands() below holds just those the parser knows, so BL adds nothing
    // there.
    QCOMPARE(sim.commands(), (QList<QByteArray>{frame, "BL"}));
    const QList<SimCommand> commands = sim.controlCommands();
    const bool known = parseSimCommand(frame).kind != SimCommand::Kind::Unknown;
    QCOMPARE(commands.size(), known ? 1 : 0);
}

void UpsSimCommandsTest::programOutletSwitch()
{
    const QString program = qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/upssim");
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QProcess p;
    p.start(program, {QStringLiteral("--outlet-answer"), QStringLiteral("refuse")});
    QVERIFY(p.waitForStarted(3000));
    QVERIFY(p.waitForReadyRead(3000));
    const QString path = QString::fromLocal8Bit(p.readLine()).trimmed();
    Client c(path);
    QVERIFY(c.isOpen());
    QVERIFY(c.send("ZTON1\r"));
    QCOMPARE(c.read(4, 2000), QByteArray("NAK\r"));
    // terminate() only asks the program to end; exit code 0 shows that it took the request and
    // closed down in its own way. The code is valid only once the process has finished.
    p.terminate();
    QVERIFY(p.waitForFinished(3000));
    QCOMPARE(p.exitCode(), 0);

    QProcess bad;
    bad.start(program, {QStringLiteral("--outlet-answer"), QStringLiteral("maybe")});
    QVERIFY(bad.waitForFinished(3000));
    QCOMPARE(bad.exitCode(), 2);
}

void UpsSimCommandsTest::shutdownBitOnTheWire_data()
{
    QTest::addColumn<bool>("threePhase");
    QTest::addColumn<bool>("shutdownBit");
    QTest::addColumn<QList<QByteArray>>("dropped");
    QTest::addColumn<QList<QByteArray>>("frames");
    // Q1 bit b1 after each frame, one character per frame.
    QTest::addColumn<QByteArray>("b1After");

    const QList<QByteArray> none;
    for (const bool three : {false, true}) {
        const QByteArray profile = three ? "three-phase: " : "single-phase: ";
        QTest::newRow(profile + "S01 sets") << three << true << none << QList<QByteArray>{"S01"} << QByteArray("1");
        QTest::newRow(profile + "restore sets") << three << true << none << QList<QByteArray>{"S02R0030"}
                                                << QByteArray("1");
        QTest::newRow(profile + "C clears") << three << true << none << QList<QByteArray>{"S01", "C", "S05"}
                                            << QByteArray("101");
        // C is sent twice to show that dropping applies to each arrival and not just to the first:
        // the bit stays 1 throughout.
        QTest::newRow(profile + "C dropped") << three << true << QList<QByteArray>{"C"}
                                             << QList<QByteArray>{"S01", "C", "C"} << QByteArray("111");
        // Dropping goes by the whole frame: S01 has no effect, S02 is not on the list and sets the
        // bit, and C clears it, hence 0, 1, 0.
        QTest::newRow(profile + "S01 dropped") << three << true << QList<QByteArray>{"S01"}
                                               << QList<QByteArray>{"S01", "S02", "C"} << QByteArray("010");
        // CT starts with the same letter as C but cancels a test, so it must leave the bit set.
        QTest::newRow(profile + "other commands") << three << true << none
                                                  << QList<QByteArray>{"S01", "CT", "T", "Q"}
                                                  << QByteArray("1111");
        QTest::newRow(profile + "option off") << three << false << none << QList<QByteArray>{"S01", "C", "S01"}
                                              << QByteArray("000");
    }
}

void UpsSimCommandsTest::shutdownBitOnTheWire()
{
    QFETCH(bool, threePhase);
    QFETCH(bool, shutdownBit);
    QFETCH(QList<QByteArray>, dropped);
    QFETCH(QList<QByteArray>, frames);
    QFETCH(QByteArray, b1After);
    UpsSimulator sim;
    // Utility fail and beeper on, so that a change to any other bit shows.
    if (threePhase) {
        ThreePhaseState t;
        t.q1Bits = "10000001";
        sim.setThreePhase(t);
        sim.setProfile(UpsSimulator::Profile::ThreePhase);
    } else {
        SinglePhaseState s;
        s.statusBits = "10000001";
        sim.setSinglePhase(s);
    }
    sim.setShutdownBit(shutdownBit);
    sim.setDroppedCommands(dropped);
    QVERIFY(sim.start());
    Client c(sim.slavePath());
    QVERIFY(c.isOpen());
    QCOMPARE(q1Bits(c), QByteArray("10000001"));
    QList<QByteArray> sent{"Q1"};
    for (int i = 0; i < frames.size(); ++i) {
        // These frames get no answer of their own. The Q1 sent next on the same line is handled
        // after the frame, so its reply shows the result without a delay in the test.
        QVERIFY(c.send(frames.at(i) + "\r"));
        QByteArray expected("10000001");
        // The bits are sent from b7 to b0, so b1 is at index 6: with '1' the expected text is
        // 10000011, with '0' it stays 10000001.
        expected[6] = b1After.at(i);
        QCOMPARE(q1Bits(c), expected);
        sent << frames.at(i) << "Q1";
    }
    // Dropped frames arrived all the same.
    QCOMPARE(sim.commands(), sent);
    QCOMPARE(sim.controlCommands().size(), frames.size());
}

void UpsSimCommandsTest::programShutdownBit_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("bitsAfterS01");
    QTest::addColumn<QByteArray>("bitsAfterC");
    // Trace lines after the S01 frame's, in order: a frame line as "<command>".
    QTest::addColumn<QList<QByteArray>>("trace");

    const QStringList on{QStringLiteral("--shutdown-bit"), QStringLiteral("--trace")};
    const QStringList dropC{QStringLiteral("--drop"), QStringLiteral("C")};
    for (const bool three : {false, true}) {
        const QByteArray profile = three ? "three-phase: " : "single-phase: ";
        const QStringList base = three ? QStringList{QStringLiteral("--three-phase")} : QStringList();
        // A status line follows the command that changed the bits. The S01 line itself is checked
        // apart and is not listed, so the list opens with its status line.
        QTest::newRow(profile + "C taken")
            << base + on << QByteArray("00000010") << QByteArray("00000000")
            << QList<QByteArray>{"status 00000010", "Q1", "C", "status 00000000", "Q1"};
        // A dropped C still shows as a frame, but with no change to the bits there is no second
        // status line.
        QTest::newRow(profile + "C dropped")
            << base + on + dropC << QByteArray("00000010") << QByteArray("00000010") << QList<QByteArray>{"status 00000010", "Q1", "C", "Q1"};
        QTest::newRow(profile + "option off")
            << base + QStringList{QStringLiteral("--trace")} << QByteArray("00000000") << QByteArray("00000000")
            << QList<QByteArray>{"Q1", "C", "Q1"};
    }
}

void UpsSimCommandsTest::programShutdownBit()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, bitsAfterS01);
    QFETCH(QByteArray, bitsAfterC);
    QFETCH(QList<QByteArray>, trace);
    const QString program = qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/upssim");
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QProcess p;
    p.start(program, args);
    QVERIFY(p.waitForStarted(3000));
    const QList<QByteArray> first = readLines(p, 1, 3000);
    QCOMPARE(first.size(), 1);
    Client c(QString::fromLocal8Bit(first.first()));
    QVERIFY(c.isOpen());

    QVERIFY(c.send("S01\r"));
    QCOMPARE(q1Bits(c), bitsAfterS01);
    QVERIFY(c.send("C\r"));
    QCOMPARE(q1Bits(c), bitsAfterC);

    // The frame lines keep their form "<ms> <command>"; status lines stand between them.
    static const QRegularExpression frameLine(QStringLiteral("^\\d+ (\\S+)$"));
    // One more than the table lists, for the S01 line: in the first row 4 frames and 2 status
    // lines make 6.
    QList<QByteArray> lines = readLines(p, trace.size() + 1, 3000);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(frameLine.match(QString::fromLatin1(lines.takeFirst())).captured(1), QStringLiteral("S01"));
    // The milliseconds differ from run to run, so frame lines are cut to the command. Status lines
    // start with a letter, do not match and are compared as they are.
    for (QByteArray &l : lines) {
        const QRegularExpressionMatch m = frameLine.match(QString::fromLatin1(l));
        if (m.hasMatch())
            l = m.captured(1).toLatin1();
    }
    QCOMPARE(lines, trace);

    p.terminate();
    QVERIFY(p.waitForFinished(3000));
    QCOMPARE(p.exitCode(), 0);
}

QTEST_GUILESS_MAIN(UpsSimCommandsTest)
#include "tst_upssimcommands.moc"
