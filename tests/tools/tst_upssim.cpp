// The UPS simulator itself: its replies, faults and frame record, in-process on a
// pseudo-terminal and as the upssim program.

#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include "tests/support/ptyclient.h"
#include "tests/support/waitfor.h"
#include "tools/upssim/upssimulator.h"

// Checks the simulator at three levels: the static reply builders against literal byte strings, an
// UpsSimulator object in this process through a pseudo-terminal client, and the built upssim
// program through QProcess. The format tests fix column positions and frame lengths, and the wire
// tests then reuse the builders as their expected values, so a layout change shows first in the
// format tests. Wire tests start the simulator before opening its slave path, and frame counts run
// on from the start of a test. The metatype declarations let states and faults travel through
// QTest data tables.
Q_DECLARE_METATYPE(SinglePhaseState)
Q_DECLARE_METATYPE(ThreePhaseState)
Q_DECLARE_METATYPE(SimFault)

using ptytest::Client;

// QtTest runs the private slots in declaration order and pairs a slot with the one of the same
// name plus _data, calling it once per row. A renamed test therefore needs its data slot renamed
// with it.
class UpsSimTest : public QObject {
    Q_OBJECT
private slots:
    void replyFormats_data();
    void replyFormats();
    void applyFault_data();
    void applyFault();
    void statusBitSetter();
    void nameVanishesOnStop();
    void exclusiveModeEndsWithItsClient();
    void servesAndRecordsFrames();
    void faultsOnTheWire();
    void replySourcesInOrder();
    void answersInFull_data();
    void answersInFull();
    void commandLineProgram();
    void utilityFailBySignal_data();
    void utilityFailBySignal();
    void threePhaseReplyFormats_data();
    void threePhaseReplyFormats();
    void threePhaseItemSetter_data();
    void threePhaseItemSetter();
    void threePhaseProfileAnswers();
    void threePhaseCommandLine();
};

void UpsSimTest::replyFormats_data()
{
    // The column names and types must match the QFETCH calls in replyFormats(), which looks the
    // values up by name at run time.
    QTest::addColumn<SinglePhaseState>("state");
    QTest::addColumn<QByteArray>("q1");
    QTest::addColumn<QByteArray>("f");
    QTest::addColumn<QByteArray>("i");
    QTest::addColumn<QByteArray>("bl");

    SinglePhaseState d;
    QTest::newRow("defaults") << d << QByteArray("(230.0 230.0 230.0 023 50.0 27.2 25.0 00000000\r")
                              << QByteArray("#230.0 005 24.00 50.0\r")
                              << QByteArray("#Corvane Sim     SIM-1000   V1.0      \r") << QByteArray("BL100\r");
    // Shows that a value never widens its field: 1234.5 is capped at 999.9, -3 is raised to 000.0,
    // 9.96 rounds up to 10.0, and a rated battery voltage of 240 becomes 99.99. The short status
    // "1001" is filled with zeros on the right, and the manufacturer is cut to 15 characters.
    SinglePhaseState e;
    e.inputVolt = 5.5;
    e.inputFaultVolt = 1234.5;
    e.outputVolt = -3;
    e.load = 7;
    e.inputFreq = 60.04;
    e.batteryVolt = 2.27;
    e.temperature = 9.96;
    e.statusBits = "1001";
    e.ratedCurrent = 12;
    e.ratedBatteryVolt = 240;
    e.manufacturer = "A very long manufacturer name";
    e.batteryLevel = 5;
    QTest::newRow("padding and clamping") << e << QByteArray("(005.5 999.9 000.0 007 60.0 2.27 10.0 10010000\r")
                                          << QByteArray("#230.0 012 99.99 50.0\r")
                                          << QByteArray("#A very long man SIM-1000   V1.0      \r")
                                          << QByteArray("BL005\r");
    // The battery field is four characters whatever the size of the voltage: 2.27, 27.2 and here
    // 0240. The other three expected values come from the builders themselves, so for them this
    // row checks only the length.
    SinglePhaseState big;
    big.batteryVolt = 240;
    QTest::newRow("battery of four digits") << big
                                            << QByteArray("(230.0 230.0 230.0 023 50.0 0240 25.0 00000000\r")
                                            << UpsSimulator::fReply(big) << UpsSimulator::iReply(big)
                                            << UpsSimulator::blReply(big);
}

void UpsSimTest::replyFormats()
{
    QFETCH(SinglePhaseState, state);
    QFETCH(QByteArray, q1);
    QFETCH(QByteArray, f);
    QFETCH(QByteArray, i);
    QFETCH(QByteArray, bl);
    QCOMPARE(UpsSimulator::q1Reply(state), q1);
    QCOMPARE(UpsSimulator::fReply(state), f);
    QCOMPARE(UpsSimulator::iReply(state), i);
    QCOMPARE(UpsSimulator::blReply(state), bl);
    // The expected strings were just found equal to the replies, so these sizes hold for the
    // replies too. They are the lengths the wire tests ask Client::read for.
    QCOMPARE(q1.size(), 47);
    QCOMPARE(f.size(), 22);
    QCOMPARE(i.size(), 39);
    QCOMPARE(bl.size(), 6);
}

void UpsSimTest::applyFault_data()
{
    // Every row damages the same six bytes, BL100 and a carriage return. A length change is made
    // in front of the carriage return, which stays last: -2 leaves BL1 plus the return, +3 inserts
    // three spaces.
    QTest::addColumn<SimFault>("fault");
    QTest::addColumn<QByteArray>("result");
    SimFault none;
    QTest::newRow("none") << none << QByteArray("BL100\r");
    SimFault shorter;
    shorter.lengthDelta = -2;
    QTest::newRow("two shorter") << shorter << QByteArray("BL1\r");
    SimFault longer;
    longer.lengthDelta = 3;
    QTest::newRow("three longer") << longer << QByteArray("BL100   \r");
    // A cut larger than the reply stops at the carriage return instead of giving an empty or
    // negative length.
    SimFault gone;
    gone.lengthDelta = -50;
    QTest::newRow("all but the carriage return") << gone << QByteArray("\r");
    SimFault damaged;
    damaged.damageColumn = 3;
    damaged.damageByte = '\0';
    // The explicit length of 6 keeps the bytes after the NUL, where a plain C string would end.
    // The literal is in two parts because "\00" would be read as a single octal escape and lose
    // the digit.
    QTest::newRow("NUL at column 3") << damaged << QByteArray("BL1\0" "0\r", 6);
    // Column 40 lies beyond the six bytes, so the damage is dropped and the reply is not extended
    // to reach it.
    SimFault outside;
    outside.damageColumn = 40;
    QTest::newRow("column outside") << outside << QByteArray("BL100\r");
}

void UpsSimTest::applyFault()
{
    QFETCH(SimFault, fault);
    QFETCH(QByteArray, result);
    QCOMPARE(UpsSimulator::applyFault("BL100\r", fault), result);
}

void UpsSimTest::statusBitSetter()
{
    UpsSimulator sim;
    // Bits count from the right of the text: bit 7 is the first character and bit 0 the last, so
    // setting both gives 10000001.
    sim.setStatusBit(7, true);
    sim.setStatusBit(0, true);
    sim.setStatusBit(8, true); // no such bit
    QCOMPARE(sim.singlePhase().statusBits, QByteArray("10000001"));
    sim.setStatusBit(7, false);
    // The status starts at column 38 of the Q1 reply, after the opening bracket and seven fields
    // with their spaces. Bit b is therefore at column 38 + 7 - b.
    QCOMPARE(sim.replyFor("Q1").mid(38, 8), QByteArray("00000001"));
}

void UpsSimTest::nameVanishesOnStop()
{
    UpsSimulator first;
    QVERIFY(first.start());
    const QString name = first.slavePath();
    QVERIFY(QFileInfo::exists(name));
    // The check after this looks for a symbolic link as well, because exists() follows links and
    // also returns false for one left dangling.
    first.stop();
    // A client retrying the old name finds nothing, not another simulator's terminal.
    QVERIFY(!QFileInfo::exists(name) && !QFileInfo(name).isSymLink());
    // Started after the first has stopped, when the system may hand out the same terminal number
    // again. The public name must still differ.
    UpsSimulator second;
    QVERIFY(second.start());
    QVERIFY(second.slavePath() != name);
}

// The terminal's exclusive mode as a new opener finds it: 1 set, 0 clear, -1 not opened.
static int exclusiveMode(const QString &path)
{
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal. On an exclusive
    // terminal the open fails for an ordinary user but succeeds for a privileged one, so a port
    // still locked shows as -1 or as 1 depending on who runs the test.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // Preset to -1 so that a failed query cannot be taken for a clear mode.
    int mode = -1;
    if (::ioctl(fd, TIOCGEXCL, &mode) != 0)
        mode = -1;
    ::close(fd);
    return mode;
}

void UpsSimTest::exclusiveModeEndsWithItsClient()
{
    // A client that set exclusive mode (as QSerialPort does) and ended without clearing
    // it, killed say, must not lock out the next one: a real port's last close frees it.
    UpsSimulator sim;
    QVERIFY(sim.start());
    const QByteArray path = QFile::encodeName(sim.slavePath());
    const int client = ::open(path.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(client >= 0);
    // The descriptor stays open from here to the close below, standing for a client that never
    // issues TIOCNXCL.
    QCOMPARE(::ioctl(client, TIOCEXCL), 0);
    int mode = 0;
    QCOMPARE(::ioctl(client, TIOCGEXCL, &mode), 0);
    QCOMPARE(mode, 1);
    // While the client holds the port it stays exclusive.
    QTest::qWait(300);
    // Asked through the client's own descriptor, since a second open could be refused. After the
    // 300 ms pause the mode must still be 1, which rules out a simulator that clears it while the
    // port is in use.
    QCOMPARE(::ioctl(client, TIOCGEXCL, &mode), 0);
    QCOMPARE(mode, 1);
    ::close(client);
    // The mode may take up to five seconds to clear after the close, so it is not expected at
    // once. Both 1 and -1 count as not yet free.
    WAIT_COMPARE(exclusiveMode(sim.slavePath()), 0, 5000);
}

void UpsSimTest::servesAndRecordsFrames()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    // A name of the simulator's own, linked to the terminal.
    QVERIFY(QFileInfo(sim.slavePath()).canonicalFilePath().startsWith(QLatin1String("/dev/pts/")));
    Client c(sim.slavePath());
    QVERIFY(c.isOpen());
    // Taken before anything is sent, as the lower bound for the wall-clock times of the frames
    // checked further down.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // One write carries two whole commands and the start of a third. The two replies come back to
    // back, 47 and 22 bytes, with no separator but their own carriage returns.
    QVERIFY(c.send("Q1\rF\rI"));
    const QByteArray replies = c.read(47 + 22, 2000);
    QCOMPARE(replies, UpsSimulator::q1Reply(sim.singlePhase()) + UpsSimulator::fReply(sim.singlePhase()));
    QVERIFY(sim.waitForFrames(2, 1000));
    QTest::qWait(50);
    QCOMPARE(sim.commands(), (QList<QByteArray>{"Q1", "F"})); // "I" has no carriage return yet

    QVERIFY(c.send("\rXYZ\rBL\r"));
    QCOMPARE(c.read(39 + 6, 2000), UpsSimulator::iReply(sim.singlePhase()) + UpsSimulator::blReply(sim.singlePhase()));
    // The count includes the two earlier frames: Q1, F, I, XYZ and BL make five.
    QVERIFY(sim.waitForFrames(5, 1000));
    const QList<SimFrame> frames = sim.frames();
    QCOMPARE(sim.commands(), (QList<QByteArray>{"Q1", "F", "I", "XYZ", "BL"}));
    for (int i = 0; i < frames.size(); ++i) {
        QVERIFY(frames.at(i).wallMs >= before);
        QVERIFY(frames.at(i).wallMs <= QDateTime::currentMSecsSinceEpoch());
        // Elapsed times may be equal, since several frames can arrive within one millisecond, but
        // must not go backwards.
        if (i > 0)
            QVERIFY(frames.at(i).elapsedMs >= frames.at(i - 1).elapsedMs);
    }
    sim.clearFrames();
    QVERIFY(sim.frames().isEmpty());
}

void UpsSimTest::faultsOnTheWire()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    Client c(sim.slavePath());

    SimFault silent;
    silent.silent = true;
    sim.setFault("Q1", silent);
    // A silent command is still received and counted as a frame, which is why the counts awaited
    // below include it.
    QVERIFY(c.send("Q1\r"));
    QVERIFY(c.read(1, 200).isEmpty());
    QVERIFY(c.send("F\r")); // the fault is for Q1 only
    QCOMPARE(c.read(22, 1000).size(), 22);

    SimFault late;
    late.delayMs = 300;
    // Without a command the fault is the general one. BL has no fault of its own, so this is the
    // one that delays it; the next call replaces the silent fault of Q1.
    sim.setFault(late);
    sim.setFault("Q1", late);
    QElapsedTimer t;
    // Started before the send, so the measured time cannot come out shorter than the delay itself.
    t.start();
    QVERIFY(c.send("BL\r"));
    // Waiting for the reply to be written ends when it is due, not before.
    QVERIFY(sim.waitForFrames(3, 5000));
    QVERIFY(sim.waitForRepliesSent(10000));
    // The limit is 20 ms below the set delay to allow for timer inaccuracy.
    QVERIFY2(t.elapsed() >= 280, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(c.read(6, 2000), QByteArray("BL100\r"));

    // Needed because Q1 still has its own delay, which would otherwise stand in the way of the
    // general fault set next.
    sim.clearFaults();
    SimFault split;
    split.pieces = 3;
    split.pieceGapMs = 150;
    sim.setFault(split);
    QList<qint64> arrivals;
    QVERIFY(c.send("Q1\r"));
    QCOMPARE(c.read(47, 2000, &arrivals), UpsSimulator::q1Reply(sim.singlePhase()));
    // One arrival time per piece. Three pieces have two gaps of 150 ms, so first and last should
    // be about 300 ms apart; the limit of 250 leaves room for jitter.
    QCOMPARE(arrivals.size(), 3);
    QVERIFY(arrivals.last() - arrivals.first() >= 250);

    // Held replies wait for their release, which lets out only those to frames already
    // received, in order.
    sim.clearFaults();
    SimFault held;
    held.held = true;
    sim.setFault(held);
    QVERIFY(c.send("BL\r"));
    // Frame five, counting the split Q1 as the fourth. Only once it has been received can a
    // release apply to its reply.
    QVERIFY(sim.waitForFrames(5, 5000));
    // A held reply counts as unsent, so the wait runs out and returns false.
    QVERIFY(!sim.waitForRepliesSent(300));
    QVERIFY(c.read(1, 200).isEmpty());
    // Read on the simulator's own clock, the one lastReplyWrittenMs() uses, so the two can be
    // compared below.
    const qint64 released = sim.nowMs();
    sim.releaseHeld();
    // The held fault is still set and this frame comes after the release, so its reply is held in
    // turn and only the BL reply gets out.
    QVERIFY(c.send("F\r"));
    QCOMPARE(c.read(6, 2000), QByteArray("BL100\r"));
    QVERIFY(sim.lastReplyWrittenMs() >= released);
    // Without this wait the empty read below could merely mean that F had not arrived yet, and the
    // second release could come too early to cover it.
    QVERIFY(sim.waitForFrames(6, 5000));
    QVERIFY(c.read(1, 300).isEmpty());
    sim.releaseHeld();
    QCOMPARE(c.read(22, 2000), UpsSimulator::fReply(sim.singlePhase()));
    QVERIFY(sim.waitForRepliesSent(2000));

    sim.clearFaults();
    SimFault bad;
    bad.lengthDelta = 1;
    bad.damageColumn = 1;
    sim.setFault(bad);
    QVERIFY(c.send("Q1\r"));
    // One byte more than the normal 47. Column 1 is overwritten with the default damage byte, an
    // X, while the added byte goes in near the end.
    const QByteArray r = c.read(48, 1000);
    QCOMPARE(r.size(), 48);
    QCOMPARE(r.at(1), 'X');
}

void UpsSimTest::answersInFull_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<SimFault>("fault");
    QTest::addColumn<QByteArray>("reply");   // set as the fixed reply when not empty
    // The two flags are not opposites. In full means at least the normal length and without delay;
    // in part means that something is sent, but short or late. Silent, held and unknown commands
    // give false for both.
    QTest::addColumn<bool>("inFull");
    QTest::addColumn<bool>("inPart");
    const SimFault none;
    SimFault silent;
    silent.silent = true;
    SimFault late;
    late.delayMs = 300;
    SimFault held;
    held.held = true;
    SimFault shorter;
    shorter.lengthDelta = -1;
    SimFault longer;
    longer.lengthDelta = 1;
    SimFault damaged;
    damaged.damageColumn = 3;
    SimFault split;
    split.pieces = 3;
    split.pieceGapMs = 20;
    QTest::newRow("plain") << QByteArray("Q1") << none << QByteArray() << true << false;
    QTest::newRow("silent") << QByteArray("Q1") << silent << QByteArray() << false << false;
    QTest::newRow("late") << QByteArray("Q1") << late << QByteArray() << false << true;
    QTest::newRow("held") << QByteArray("Q1") << held << QByteArray() << false << false;
    QTest::newRow("a byte short") << QByteArray("Q1") << shorter << QByteArray() << false << true;
    QTest::newRow("a byte long") << QByteArray("Q1") << longer << QByteArray() << true << false;
    // Only length and timing count, not content, so a damaged reply is still in full.
    QTest::newRow("damaged") << QByteArray("Q1") << damaged << QByteArray() << true << false;
    QTest::newRow("split") << QByteArray("Q1") << split << QByteArray() << true << false;
    // A fixed reply is measured against the normal BL length of six: BL1 with its return is four
    // bytes, hence in part, while BL0500 is six and in full although it has no carriage return.
    QTest::newRow("fixed, shorter") << QByteArray("BL") << none << QByteArray("BL1\r") << false << true;
    QTest::newRow("fixed, as long") << QByteArray("BL") << none << QByteArray("BL0500") << true << false;
    QTest::newRow("unknown command") << QByteArray("XYZ") << none << QByteArray() << false << false;
}

void UpsSimTest::answersInFull()
{
    QFETCH(QByteArray, command);
    QFETCH(SimFault, fault);
    QFETCH(QByteArray, reply);
    QFETCH(bool, inFull);
    QFETCH(bool, inPart);
    // Never started: both answers come from the settings alone, without a terminal or any traffic.
    UpsSimulator sim;
    sim.setFault(command, fault);
    // An empty reply column leaves the built-in reply in place.
    if (!reply.isEmpty())
        sim.setReply(command, reply);
    QCOMPARE(sim.answersInFull(command), inFull);
    QCOMPARE(sim.answersInPart(command), inPart);
    // The fault is for that command alone, and a flood answers nothing.
    QVERIFY(sim.answersInFull("F"));
    sim.setFlood(true);
    QVERIFY(!sim.answersInFull("F"));
    QVERIFY(!sim.answersInPart(command));
}

void UpsSimTest::replySourcesInOrder()
{
    UpsSimulator sim;
    // A responder returns true when it has filled in the reply, and false to let the search go on.
    // This one claims G1, which the default profile does not know, and Q1, which it does, to show
    // that a responder comes before the built-in replies.
    sim.addResponder([](const QByteArray &cmd, QByteArray *reply) {
        if (cmd == "G1" || cmd == "Q1") {
            *reply = "responder " + cmd + "\r";
            return true;
        }
        if (cmd.startsWith("ZTON")) {
            *reply = "ACK\r";
            return true;
        }
        return false;
    });
    QCOMPARE(sim.replyFor("G1"), QByteArray("responder G1\r"));
    QCOMPARE(sim.replyFor("Q1"), QByteArray("responder Q1\r"));
    QCOMPARE(sim.replyFor("ZTON1"), QByteArray("ACK\r"));
    // The responder declines F, so the built-in reply is used. T is known to neither and gives an
    // empty reply.
    QCOMPARE(sim.replyFor("F"), UpsSimulator::fReply(sim.singlePhase()));
    QVERIFY(sim.replyFor("T").isEmpty());
    // A fixed reply comes before the responder. Clearing the replies removes only the fixed one:
    // the responder stays and answers Q1 again.
    sim.setReply("Q1", "fixed\r");
    QCOMPARE(sim.replyFor("Q1"), QByteArray("fixed\r"));
    sim.clearReplies();
    QCOMPARE(sim.replyFor("Q1"), QByteArray("responder Q1\r"));
}

void UpsSimTest::commandLineProgram()
{
    // CORVANE_BUILD_DIR must name the directory holding the program. If it is unset the path
    // becomes /upssim, and the check below fails with that path in its message.
    const QString program = qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/upssim");
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QProcess p;
    p.start(program, {QStringLiteral("--status"), QStringLiteral("10000000"), QStringLiteral("--input-volt"),
                      QStringLiteral("215.5"), QStringLiteral("--battery-level"), QStringLiteral("42"),
                      QStringLiteral("--fault-command"), QStringLiteral("F"), QStringLiteral("--silent"),
                      QStringLiteral("--trace")});
    QVERIFY(p.waitForStarted(3000));
    QVERIFY(p.waitForReadyRead(3000));
    // The first line on standard output is the terminal's path. It has to be read off before the
    // trace lines are collected.
    const QString path = QString::fromLocal8Bit(p.readLine()).trimmed();
    QVERIFY2(QFileInfo(path).canonicalFilePath().startsWith(QLatin1String("/dev/pts/")), qPrintable(path));

    Client c(path);
    QVERIFY(c.isOpen());
    QVERIFY(c.send("Q1\r"));
    const QByteArray q1 = c.read(47, 2000);
    QCOMPARE(q1.mid(1, 5), QByteArray("215.5"));
    QCOMPARE(q1.mid(38, 8), QByteArray("10000000"));
    QVERIFY(c.send("F\r"));
    QVERIFY(c.read(1, 200).isEmpty());
    QVERIFY(c.send("BL\r"));
    QCOMPARE(c.read(6, 2000), QByteArray("BL042\r"));

    // --trace: one line per frame, elapsed ms and the command.
    QElapsedTimer t;
    t.start();
    // Output arrives in arbitrary chunks, perhaps in the middle of a line, so it is gathered until
    // three newlines are in or two seconds have passed.
    QByteArray trace;
    while (trace.count('\n') < 3 && t.elapsed() < 2000) {
        p.waitForReadyRead(100);
        trace += p.readAll();
    }
    static const QRegularExpression line(QStringLiteral("^\\d+ (\\S+)$"));
    QStringList commands;
    for (const QByteArray &l : trace.split('\n')) {
        // The text ends in a newline, so the split yields an empty last element.
        if (l.isEmpty())
            continue;
        const QRegularExpressionMatch m = line.match(QString::fromLatin1(l));
        QVERIFY2(m.hasMatch(), l.constData());
        commands << m.captured(1);
    }
    // F is traced although it was silenced: the trace shows what was received, not what was
    // answered.
    QCOMPARE(commands, (QStringList{"Q1", "F", "BL"}));

    // Sends SIGTERM on Unix. A process killed by the signal would be reported as CrashExit, so
    // NormalExit with code 0 shows that the program catches it and ends by itself.
    p.terminate();
    QVERIFY(p.waitForFinished(3000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);

    QProcess bad;
    // Two digits are not a full status of eight bits. The program must end with code 2 instead of
    // starting to serve.
    bad.start(program, {QStringLiteral("--status"), QStringLiteral("12")});
    QVERIFY(bad.waitForFinished(3000));
    QCOMPARE(bad.exitCode(), 2);
}

void UpsSimTest::utilityFailBySignal_data()
{
    QTest::addColumn<QStringList>("profile");
    // The part of the Q1 reply before the status, 38 characters and the same in both profiles. The
    // test appends the status bits and the carriage return.
    QTest::addColumn<QByteArray>("q1Head");
    QTest::newRow("single-phase") << QStringList() << QByteArray("(230.0 230.0 230.0 023 50.0 27.2 25.0 ");
    QTest::newRow("three-phase") << QStringList{QStringLiteral("--three-phase")}
                                 << QByteArray("(230.0 230.0 230.0 023 50.0 27.2 25.0 ");
}

void UpsSimTest::utilityFailBySignal()
{
    QFETCH(QStringList, profile);
    QFETCH(QByteArray, q1Head);
    const QString program = qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/upssim");
    QProcess p;
    // Bit 0 is set from the start so that the steps can show it surviving each change of bit 7.
    p.start(program, profile + QStringList{QStringLiteral("--status"), QStringLiteral("00000001"),
                                           QStringLiteral("--trace")});
    QVERIFY(p.waitForStarted(3000));
    QVERIFY(p.waitForReadyRead(3000));
    const QString path = QString::fromLocal8Bit(p.readLine()).trimmed();
    Client c(path);
    QVERIFY(c.isOpen());

    // Each signal changes only bit 7 and is reported before it takes effect on the wire.
    const QList<QPair<int, QByteArray>> steps = {
        {SIGUSR1, "10000001"}, {SIGUSR1, "10000001"}, {SIGUSR2, "00000001"}, {SIGUSR1, "10000001"}};
    // SIGUSR1 sets bit 7 and SIGUSR2 clears it. The repeated SIGUSR1 shows that it sets and does
    // not toggle, and that a signal without effect on the bits is reported all the same.
    for (const auto &step : steps) {
        QVERIFY(::kill(pid_t(p.processId()), step.first) == 0);
        QElapsedTimer t;
        t.start();
        // canReadLine() is asked first because the line may already be buffered, in which case
        // waiting for new data would only use up time.
        while (!p.canReadLine() && t.elapsed() < 3000)
            p.waitForReadyRead(100);
        // Reading the report before sending Q1 fixes the order: the reply must then carry the new
        // status.
        QCOMPARE(p.readLine().trimmed(), QByteArray("status ") + step.second);
        QVERIFY(c.send("Q1\r"));
        QCOMPARE(c.read(47, 2000), q1Head + step.second + '\r');
        // The Q1 frame's own trace line.
        t.restart();
        while (!p.canReadLine() && t.elapsed() < 3000)
            p.waitForReadyRead(100);
        // This line must be consumed here, or the next step would read it in place of its status
        // report.
        QVERIFY(p.readLine().trimmed().endsWith(" Q1"));
    }

    p.terminate();
    QVERIFY(p.waitForFinished(3000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
}

void UpsSimTest::threePhaseReplyFormats_data()
{
    QTest::addColumn<ThreePhaseState>("state");
    QTest::addColumn<QByteArray>("g1");
    QTest::addColumn<QByteArray>("g2");
    QTest::addColumn<QByteArray>("g3");
    QTest::addColumn<QByteArray>("gf");
    QTest::addColumn<QByteArray>("q1");

    ThreePhaseState d;
    QTest::newRow("defaults")
        << d << QByteArray("!220 100 0060 000.0 +25.0 50.0 50.0 50.0\r")
        << QByteArray("!00000011 00001111 00000000\r")
        << QByteArray("!220.0 220.0 220.0 220.0 220.0 220.0 220.0 220.0 220.0 030.0 030.0 030.0\r")
        << QByteArray("!220/380V       50  220/380V       50  220/380V       50  220 10KVA     \r")
        << QByteArray("(230.0 230.0 230.0 023 50.0 27.2 25.0 00000000\r");
    // The limits of the three-phase fields: battery voltage 1234 becomes 999, frequency 100.0
    // becomes 99.9 to stay at four characters, and input voltage -3.0 becomes 000.0, while the
    // temperature keeps its sign as -05.5. Short bit strings are filled with zeros on the right.
    ThreePhaseState e;
    e.batteryVolt = 1234;
    e.batteryCapacity = 7;
    e.remainTime = 5;
    e.batteryCurrent = 3.24;
    e.temperature = -5.5;
    e.inputFreq = 100.0;
    e.inputVolt = {{1.5, 2000.0, -3.0}};
    e.load = {{10.0, 20.0, 30.5}};
    e.g2Bits = "1";
    e.q1Bits = "101";
    // The eight ratings have fixed widths of 14, 3, 14, 3, 14, 3, 3 and 10. Longer text is cut, so
    // 6000 becomes 600, and an empty rating leaves blanks so that later columns do not move.
    e.ratings = {{"A rating longer than fourteen", "6000", "", "x", "y", "z", "1", "20KVA"}};
    QTest::newRow("padding and clamping")
        << e << QByteArray("!999 007 0005 003.2 -05.5 99.9 50.0 50.0\r")
        << QByteArray("!10000000 00000000 00000000\r")
        << QByteArray("!001.5 999.9 000.0 220.0 220.0 220.0 220.0 220.0 220.0 010.0 020.0 030.5\r")
        << QByteArray("!A rating longe 600                x   y              z   1   20KVA     \r")
        << QByteArray("(230.0 230.0 230.0 023 50.0 27.2 25.0 10100000\r");
}

void UpsSimTest::threePhaseReplyFormats()
{
    QFETCH(ThreePhaseState, state);
    QFETCH(QByteArray, g1);
    QFETCH(QByteArray, g2);
    QFETCH(QByteArray, g3);
    QFETCH(QByteArray, gf);
    QFETCH(QByteArray, q1);
    QCOMPARE(UpsSimulator::g1Reply(state), g1);
    QCOMPARE(UpsSimulator::g2Reply(state), g2);
    QCOMPARE(UpsSimulator::g3Reply(state), g3);
    QCOMPARE(UpsSimulator::gfReply(state), gf);
    // The three-phase overload of q1Reply(), which must give the same 47-byte layout as the
    // single-phase one.
    QCOMPARE(UpsSimulator::q1Reply(state), q1);
    QCOMPARE(g1.size(), 41);
    QCOMPARE(g2.size(), 28);
    QCOMPARE(g3.size(), 73);
    QCOMPARE(gf.size(), 73);
    QCOMPARE(q1.size(), 47);
}

void UpsSimTest::threePhaseItemSetter_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("column");
    // Read off the reply layouts: each group of eight G2 bits counts its items up
    // from its last column.
    const int g2Columns[19] = {8, 7, 6, 5, 4, 3, 2, 17, 16, 15, 14, 13, 26, 25, 24, 23, 22, 21, 20};
    for (int item = 0; item <= 18; ++item)
        QTest::addRow("item %d", item) << item << QByteArray("G2") << g2Columns[item];
    // The last four items are in the Q1 status, which starts at column 38: columns 38, 43, 44 and
    // 40 are bits 7, 2, 1 and 5.
    QTest::newRow("item 19") << 19 << QByteArray("Q1") << 38;
    QTest::newRow("item 20") << 20 << QByteArray("Q1") << 43;
    QTest::newRow("item 21") << 21 << QByteArray("Q1") << 44;
    QTest::newRow("item 22") << 22 << QByteArray("Q1") << 40;
}

void UpsSimTest::threePhaseItemSetter()
{
    QFETCH(int, item);
    QFETCH(QByteArray, command);
    QFETCH(int, column);
    UpsSimulator sim;
    sim.setProfile(UpsSimulator::Profile::ThreePhase);
    // All bits clear, then all set: exactly the one column follows the item.
    ThreePhaseState clear;
    // Cleared explicitly because the default G2 bits are not all zero. The Q1 bits are zero by
    // default.
    clear.g2Bits = QByteArray(24, '0');
    sim.setThreePhase(clear);
    const QByteArray before = sim.replyFor(command);
    sim.setThreePhaseItem(item, true);
    QByteArray want = before;
    want[column] = '1';
    // Comparing the whole reply, not just the one column, shows that no neighbouring bit changed.
    QCOMPARE(sim.replyFor(command), want);
    ThreePhaseState set;
    // The opposite start, since clearing an item among zeros could not reveal a neighbour cleared
    // by mistake.
    set.g2Bits = QByteArray(24, '1');
    set.q1Bits = "11111111";
    sim.setThreePhase(set);
    const QByteArray full = sim.replyFor(command);
    sim.setThreePhaseItem(item, false);
    want = full;
    want[column] = '0';
    QCOMPARE(sim.replyFor(command), want);
}

void UpsSimTest::threePhaseProfileAnswers()
{
    UpsSimulator sim;
    ThreePhaseState t;
    t.manufacturer = "Three";
    // Storing a three-phase state does not switch the profile; G1 stays unanswered until
    // setProfile() is called, and the stored state is then used.
    sim.setThreePhase(t);
    QCOMPARE(sim.replyFor("G1"), QByteArray()); // the single-phase UPS knows no G1
    sim.setProfile(UpsSimulator::Profile::ThreePhase);
    QCOMPARE(sim.replyFor("G1"), UpsSimulator::g1Reply(t));
    QCOMPARE(sim.replyFor("G2"), UpsSimulator::g2Reply(t));
    QCOMPARE(sim.replyFor("G3"), UpsSimulator::g3Reply(t));
    QCOMPARE(sim.replyFor("GF"), UpsSimulator::gfReply(t));
    QCOMPARE(sim.replyFor("Q1"), UpsSimulator::q1Reply(t));
    QCOMPARE(sim.replyFor("I"), QByteArray("#Three           SIM-3310   V2.0      \r"));
    // F and BL belong to the single-phase profile only and get no answer here.
    QCOMPARE(sim.replyFor("F"), QByteArray());
    QCOMPARE(sim.replyFor("BL"), QByteArray());
    sim.setThreePhaseQ1Bit(6, true);
    // Bit 9 is ignored, so only bit 6 shows, as the second character from the left.
    sim.setThreePhaseQ1Bit(9, true); // no such bit
    QCOMPARE(sim.threePhase().q1Bits, QByteArray("01000000"));
    // Items end at 22, so 23 must leave the G2 reply as it was.
    sim.setThreePhaseItem(23, true); // no such item
    QCOMPARE(sim.replyFor("G2"), UpsSimulator::g2Reply(t));
}

void UpsSimTest::threePhaseCommandLine()
{
    const QString program = qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/upssim");
    QProcess p;
    // The value -5.5 begins with a dash and must still be taken as the temperature, not as an
    // option. The ratings 7 and 0 are the last and first of the eight GF fields, given out of
    // order, and the bypass frequency is the second of the three in G1.
    p.start(program, {"--three-phase", "--temperature", "-5.5", "--battery-volt", "384", "--remain-time", "42",
                      "--g2-status", "00010011 00001111 00000001", "--status", "10000110", "--rating", "7=20KVA",
                      "--rating", "0=380V", "--phase-load", "10,20,30.5", "--bypass-freq", "60", "--model", "T-20"});
    QVERIFY(p.waitForStarted(3000));
    QVERIFY(p.waitForReadyRead(3000));
    const QString path = QString::fromLocal8Bit(p.readLine()).trimmed();
    QVERIFY2(QFileInfo(path).canonicalFilePath().startsWith(QLatin1String("/dev/pts/")), qPrintable(path));
    Client c(path);
    QVERIFY(c.isOpen());
    const QList<QPair<QByteArray, QByteArray>> exchanges = {
        {"G1", "!384 100 0042 000.0 -05.5 50.0 60.0 50.0\r"},
        {"G2", "!00010011 00001111 00000001\r"},
        {"Q1", "(230.0 230.0 230.0 023 50.0 27.2 25.0 10000110\r"},
        {"G3", "!220.0 220.0 220.0 220.0 220.0 220.0 220.0 220.0 220.0 010.0 020.0 030.5\r"},
        {"GF", "!380V           50  220/380V       50  220/380V       50  220 20KVA     \r"},
        {"I", "#Corvane Sim     T-20       V2.0      \r"},
    };
    for (const auto &x : exchanges) {
        QVERIFY(c.send(x.first + "\r"));
        // Reads exactly the expected length, so the next exchange starts with an empty line as
        // long as the reply has no extra bytes.
        QCOMPARE(c.read(x.second.size(), 2000), x.second);
    }
    p.terminate();
    QVERIFY(p.waitForFinished(3000));
    QCOMPARE(p.exitCode(), 0);

    // Each set breaks one rule: G2 bits too few, a character other than 0 or 1, a rating index
    // past 7, a rating without an equals sign, two loads in place of three, and a status of one
    // digit.
    const QList<QStringList> badOptions = {
        {"--three-phase", "--g2-status", "0001"},
        {"--three-phase", "--g2-status", "00010011 00001111 0000000x"},
        {"--three-phase", "--rating", "8=x"},
        {"--three-phase", "--rating", "nothing"},
        {"--three-phase", "--phase-load", "10,20"},
        {"--three-phase", "--status", "1"},
    };
    for (const QStringList &args : badOptions) {
        QProcess bad;
        bad.start(program, args);
        QVERIFY(bad.waitForFinished(3000));
        // Names the options in the message, since all sets share this one check.
        QVERIFY2(bad.exitCode() == 2, qPrintable(args.join(QLatin1Char(' '))));
    }
}

// Creates a QCoreApplication, so the tests need no display. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(UpsSimTest)
#include "tst_upssim.moc"
