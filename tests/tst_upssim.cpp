// The UPS simulator itself: its replies, faults and frame record, in-process on a
// pseudo-terminal and as the upssim program.

#include "upssimulator.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

// Qt Test passes column values through the meta-type system, so a struct used in addColumn and
// QFETCH has to be declared to it.
Q_DECLARE_METATYPE(SinglePhaseState)
Q_DECLARE_METATYPE(SimFault)

namespace {

// The program side of the cable, with plain file descriptors.
class Client {
public:
    explicit Client(const QString &path)
    {
        // O_NOCTTY keeps the terminal from becoming the controlling one of the test, and
        // O_NONBLOCK keeps read and write from hanging. A failed open leaves -1, which isOpen()
        // reports.
        m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios tio;
        // Without raw mode the terminal layer could turn carriage returns into newlines, echo
        // bytes and hold input back until a line ends, and the exact comparisons would fail.
        if (m_fd >= 0 && ::tcgetattr(m_fd, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(m_fd, TCSANOW, &tio);
        }
    }
    ~Client()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    bool send(const QByteArray &bytes)
    {
        // A partial write counts as failure, as does an error; nothing is retried.
        return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    // Reads until count bytes came or timeoutMs passed; arrival times in ms.
    QByteArray read(int count, int timeoutMs, QList<qint64> *arrivals = nullptr)
    {
        QByteArray out;
        QElapsedTimer t;
        t.start();
        // The time limit covers the whole read, not each chunk. On timeout or a poll error the
        // bytes received so far are returned, so callers must check the size.
        while (out.size() < count && t.elapsed() < timeoutMs) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, int(timeoutMs - t.elapsed())) <= 0)
                break;
            // A chunk can hold more than was still wanted, so the result may be longer than count;
            // surplus bytes then show up in the caller's comparison.
            char buf[256];
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n > 0) {
                out.append(buf, int(n));
                // One time is noted per chunk, not per byte, which lets a caller count the pieces
                // of a split reply.
                if (arrivals)
                    arrivals->append(t.elapsed());
            }
        }
        return out;
    }

private:
    // Owned by this object and closed in its destructor, so a Client should not be copied.
    int m_fd = -1;
};

} // namespace

class UpsSimTest : public QObject {
    Q_OBJECT
private slots:
    void replyFormats_data();
    void replyFormats();
    void applyFault_data();
    void applyFault();
    void statusBitSetter();
    void servesAndRecordsFrames();
    void faultsOnTheWire();
    void replySourcesInOrder();
    void commandLineProgram();
};

void UpsSimTest::replyFormats_data()
{
    QTest::addColumn<SinglePhaseState>("state");
    QTest::addColumn<QByteArray>("q1");
    QTest::addColumn<QByteArray>("f");
    QTest::addColumn<QByteArray>("i");
    QTest::addColumn<QByteArray>("bl");

    SinglePhaseState d;
    QTest::newRow("defaults") << d << QByteArray("(230.0 230.0 230.0 023 50.0 27.2 25.0 00000000\r")
                              << QByteArray("#230.0 005 24.00 50.0\r")
                              << QByteArray("#Corvane Sim     SIM-1000   V1.0      \r") << QByteArray("BL100\r");
    SinglePhaseState e;
    // Values are padded with zeros and clamped to their field: 5.5 becomes 005.5, 1234.5 becomes
    // 999.9 and -3 becomes 000.0.
    e.inputVolt = 5.5;
    e.inputFaultVolt = 1234.5;
    e.outputVolt = -3;
    e.load = 7;
    e.inputFreq = 60.04;
    // The battery field keeps four characters by shifting the point: 27.2 has one decimal, 2.27
    // has two, and 240 in the last row becomes 0240.
    e.batteryVolt = 2.27;
    e.temperature = 9.96;
    // Short status texts are filled with zeros on the right, giving 10010000.
    e.statusBits = "1001";
    e.ratedCurrent = 12;
    // Above the range of the F field, so 99.99 is sent.
    e.ratedBatteryVolt = 240;
    // Cut to the 15 characters of its field, "A very long man", so the fields behind it stay in
    // place.
    e.manufacturer = "A very long manufacturer name";
    e.batteryLevel = 5;
    QTest::newRow("padding and clamping") << e << QByteArray("(005.5 999.9 000.0 007 60.0 2.27 10.0 10010000\r")
                                          << QByteArray("#230.0 012 99.99 50.0\r")
                                          << QByteArray("#A very long man SIM-1000   V1.0      \r")
                                          << QByteArray("BL005\r");
    SinglePhaseState big;
    big.batteryVolt = 240;
    // Only the Q1 text is a real expectation in this row. The other columns are produced by the
    // functions under test, so for them just the length check counts.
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
    // The lengths are fixed whatever the values, because the receiving side tells replies apart
    // from damaged ones by their size.
    QCOMPARE(q1.size(), 47);
    QCOMPARE(f.size(), 22);
    QCOMPARE(i.size(), 39);
    QCOMPARE(bl.size(), 6);
}

void UpsSimTest::applyFault_data()
{
    QTest::addColumn<SimFault>("fault");
    QTest::addColumn<QByteArray>("result");
    SimFault none;
    QTest::newRow("none") << none << QByteArray("BL100\r");
    SimFault shorter;
    // Length changes happen in front of the carriage return, which stays last: -2 drops the two
    // zeros, +3 adds three spaces, and -50 stops once only the carriage return is left.
    shorter.lengthDelta = -2;
    QTest::newRow("two shorter") << shorter << QByteArray("BL1\r");
    SimFault longer;
    longer.lengthDelta = 3;
    QTest::newRow("three longer") << longer << QByteArray("BL100   \r");
    SimFault gone;
    gone.lengthDelta = -50;
    QTest::newRow("all but the carriage return") << gone << QByteArray("\r");
    SimFault damaged;
    // Columns count from 0, so column 3 is the first zero after the 1.
    damaged.damageColumn = 3;
    damaged.damageByte = '\0';
    // The explicit size keeps the NUL from ending the text, and the split literal keeps the
    // following 0 from being read as part of the octal escape.
    QTest::newRow("NUL at column 3") << damaged << QByteArray("BL1\0" "0\r", 6);
    SimFault outside;
    // A column past the end changes nothing.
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
    // The simulator is not started: its state and replyFor() work without a pseudo-terminal.
    UpsSimulator sim;
    // Bit 7 is the leftmost character and bit 0 the rightmost. Bit 8 is ignored, so the text keeps
    // its eight characters.
    sim.setStatusBit(7, true);
    sim.setStatusBit(0, true);
    sim.setStatusBit(8, true); // no such bit
    QCOMPARE(sim.singlePhase().statusBits, QByteArray("10000001"));
    sim.setStatusBit(7, false);
    // Bytes 38 to 45 of the Q1 reply hold the status bits.
    QCOMPARE(sim.replyFor("Q1").mid(38, 8), QByteArray("00000001"));
}

void UpsSimTest::servesAndRecordsFrames()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    QVERIFY(sim.slavePath().startsWith(QLatin1String("/dev/pts/")));
    Client c(sim.slavePath());
    QVERIFY(c.isOpen());
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(c.send("Q1\rF\rI"));
    const QByteArray replies = c.read(47 + 22, 2000);
    QCOMPARE(replies, UpsSimulator::q1Reply(sim.singlePhase()) + UpsSimulator::fReply(sim.singlePhase()));
    QVERIFY(sim.waitForFrames(2, 1000));
    // Gives the simulator time to act on the unfinished command, so that its absence from the
    // record means something.
    QTest::qWait(50);
    QCOMPARE(sim.commands(), (QList<QByteArray>{"Q1", "F"})); // "I" has no carriage return yet

    QVERIFY(c.send("\rXYZ\rBL\r"));
    QCOMPARE(c.read(39 + 6, 2000), UpsSimulator::iReply(sim.singlePhase()) + UpsSimulator::blReply(sim.singlePhase()));
    QVERIFY(sim.waitForFrames(5, 1000));
    const QList<SimFrame> frames = sim.frames();
    QCOMPARE(sim.commands(), (QList<QByteArray>{"Q1", "F", "I", "XYZ", "BL"}));
    for (int i = 0; i < frames.size(); ++i) {
        QVERIFY(frames.at(i).wallMs >= before);
        QVERIFY(frames.at(i).wallMs <= QDateTime::currentMSecsSinceEpoch());
        // Elapsed times may be equal but must not go back; the wall-clock times are checked
        // against the test's own clock instead.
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
    // A fault can be tied to one command; F must still be answered in full.
    sim.setFault("Q1", silent);
    QVERIFY(c.send("Q1\r"));
    QVERIFY(c.read(1, 200).isEmpty());
    QVERIFY(c.send("F\r")); // the fault is for Q1 only
    QCOMPARE(c.read(22, 1000).size(), 22);

    SimFault late;
    late.delayMs = 300;
    // Without a command name the fault covers other commands too, here BL.
    sim.setFault(late);
    sim.setFault("Q1", late);
    QElapsedTimer t;
    t.start();
    QVERIFY(c.send("BL\r"));
    QCOMPARE(c.read(6, 2000), QByteArray("BL100\r"));
    // Twenty milliseconds of slack for a delay of 300.
    QVERIFY2(t.elapsed() >= 280, qPrintable(QString::number(t.elapsed())));

    sim.clearFaults();
    SimFault split;
    // Three pieces have two gaps of 150 ms between them, so first and last should lie about 300 ms
    // apart; the check accepts 250.
    split.pieces = 3;
    split.pieceGapMs = 150;
    sim.setFault(split);
    QList<qint64> arrivals;
    QVERIFY(c.send("Q1\r"));
    QCOMPARE(c.read(47, 2000, &arrivals), UpsSimulator::q1Reply(sim.singlePhase()));
    // The gaps are long enough for each piece to be read as a chunk of its own, so the number of
    // arrivals equals the number of pieces.
    QCOMPARE(arrivals.size(), 3);
    QVERIFY(arrivals.last() - arrivals.first() >= 250);

    sim.clearFaults();
    SimFault bad;
    // Both kinds of damage act on one reply: 47 bytes become 48, and column 1 gets the default
    // damage byte, X.
    bad.lengthDelta = 1;
    bad.damageColumn = 1;
    sim.setFault(bad);
    QVERIFY(c.send("Q1\r"));
    const QByteArray r = c.read(48, 1000);
    QCOMPARE(r.size(), 48);
    QCOMPARE(r.at(1), 'X');
}

void UpsSimTest::replySourcesInOrder()
{
    UpsSimulator sim;
    // A responder returns true when it has filled in the reply; false passes the command on to the
    // built-in answers.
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
    // Q1 has a built-in answer as well, so this shows that the responder comes first.
    QCOMPARE(sim.replyFor("Q1"), QByteArray("responder Q1\r"));
    QCOMPARE(sim.replyFor("ZTON1"), QByteArray("ACK\r"));
    QCOMPARE(sim.replyFor("F"), UpsSimulator::fReply(sim.singlePhase()));
    // Neither the responder nor the simulator knows T, and an empty result stands for no answer.
    QVERIFY(sim.replyFor("T").isEmpty());
    // A fixed reply outranks the responder, and clearing the fixed replies brings the responder
    // back, not the built-in text.
    sim.setReply("Q1", "fixed\r");
    QCOMPARE(sim.replyFor("Q1"), QByteArray("fixed\r"));
    sim.clearReplies();
    QCOMPARE(sim.replyFor("Q1"), QByteArray("responder Q1\r"));
}

void UpsSimTest::commandLineProgram()
{
    const QString program = qEnvironmentVariable("CORVANE_BUILD_DIR") + QStringLiteral("/upssim");
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QProcess p;
    // The silence applies to F alone, as the fault command says, so Q1 and BL below are still
    // answered.
    p.start(program, {QStringLiteral("--status"), QStringLiteral("10000000"), QStringLiteral("--input-volt"),
                      QStringLiteral("215.5"), QStringLiteral("--battery-level"), QStringLiteral("42"),
                      QStringLiteral("--fault-command"), QStringLiteral("F"), QStringLiteral("--silent"),
                      QStringLiteral("--trace")});
    QVERIFY(p.waitForStarted(3000));
    QVERIFY(p.waitForReadyRead(3000));
    // The program prints the path of its terminal as the first line, and the client cannot connect
    // before it has read that.
    const QString path = QString::fromLocal8Bit(p.readLine()).trimmed();
    QVERIFY2(path.startsWith(QLatin1String("/dev/pts/")), qPrintable(path));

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
    QByteArray trace;
    // Trace lines may arrive in several pieces, so output is gathered until three newlines are
    // there or two seconds have passed.
    while (trace.count('\n') < 3 && t.elapsed() < 2000) {
        p.waitForReadyRead(100);
        trace += p.readAll();
    }
    static const QRegularExpression line(QStringLiteral("^\\d+ (\\S+)$"));
    QStringList commands;
    for (const QByteArray &l : trace.split('\n')) {
        if (l.isEmpty())
            continue;
        const QRegularExpressionMatch m = line.match(QString::fromLatin1(l));
        QVERIFY2(m.hasMatch(), l.constData());
        commands << m.captured(1);
    }
    // F appears as well: a silent fault suppresses the answer, not the record.
    QCOMPARE(commands, (QStringList{"Q1", "F", "BL"}));

    // terminate() sends SIGTERM, so the normal exit with code 0 shows that the program handles the
    // signal and is not killed by it.
    p.terminate();
    QVERIFY(p.waitForFinished(3000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);

    QProcess bad;
    // A status of 12 is not a valid bit text; the program must end by itself with code 2 instead
    // of starting to serve.
    bad.start(program, {QStringLiteral("--status"), QStringLiteral("12")});
    QVERIFY(bad.waitForFinished(3000));
    QCOMPARE(bad.exitCode(), 2);
}

QTEST_GUILESS_MAIN(UpsSimTest)
#include "tst_upssim.moc"
