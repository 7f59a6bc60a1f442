// The COM transport on a pseudo-terminal with the UPS simulator at the far end:
// open, send and receive discipline, reply timing, the "serial.log" lines and the
// traffic trace.

#include <algorithm>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include "core/debugmemory.h"
#include "link/comport.h"
#include "link/linkthread.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/replywindow.h"
#include "tools/upssim/upssimulator.h"

using namespace linktest;

class ComTransportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void openLines_data();
    void openLines();
    void sendLinesAndTrace();
    void missingPortRetriedEverySecondSend();
    void replyTiming_data();
    void replyTiming();
    void aWholeReplyEndsTheWait();
    void lateReplyDrainedByNextSend();
    void splitReplyAndTrailingBytes();
    void replyInPieces_data();
    void replyInPieces();
    void writeTakenInPiecesArrivesWhole();
    void vanishedPortIsReopened();
    void floodStaysBoundedAndTheLinkReturns_data();
    void floodStaysBoundedAndTheLinkReturns();

private:
    QList<QByteArray> logTexts();
    QList<TraceRow> newTraceRows();

    QTemporaryDir m_dir;
    QString m_log;
    int m_traceSeen = 0;
};

void ComTransportTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("serial.log"));
    setSerialLogPath(m_log);
    QVERIFY(DebugMemory::create());
}

void ComTransportTest::cleanupTestCase()
{
    DebugMemory::destroy();
}

void ComTransportTest::init()
{
    resetRecords();
    clearEventQueues();
    resetSerialLog();
    QFile::remove(m_log);
    m_traceSeen = DebugMemory::rows(QStringLiteral("uart")).size();
}

QList<QByteArray> ComTransportTest::logTexts()
{
    bool wellFormed = false;
    const QList<QByteArray> texts = serialLogTexts(m_log, &wellFormed);
    if (!texts.isEmpty() && !wellFormed)
        qWarning("serial.log has a line without its time stamp");
    return wellFormed || texts.isEmpty() ? texts : QList<QByteArray>{"<malformed>"};
}

QList<TraceRow> ComTransportTest::newTraceRows()
{
    const QList<TraceRow> rows = DebugMemory::rows(QStringLiteral("uart"));
    const QList<TraceRow> fresh = rows.mid(m_traceSeen);
    m_traceSeen = rows.size();
    return fresh;
}

void ComTransportTest::openLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QList<QByteArray>>("lines");
    // "%1" stands for the port's name; the reason line names the port and the cause.
    QTest::newRow("simulator") << QString() << "" << true << QList<QByteArray>{"open ok"};
    QTest::newRow("None") << QStringLiteral("None") << "" << false << QList<QByteArray>{"open failure"};
    QTest::newRow("empty name") << QStringLiteral("") << "" << false << QList<QByteArray>{"open failure"};
    QTest::newRow("missing device")
        << missingDevice() << "" << false
        << QList<QByteArray>{"open failure",
                             "%1: the port does not exist; the device is unplugged or the name is wrong"};
    // Another program opened it first and took its lock file, which names it ("%2").
    QTest::newRow("held by another program")
        << QString() << "lock" << false
        << QList<QByteArray>{"open failure", "%1: the port is busy; %2 holds it"};
    // Root passes an exclusive open and every file mode: only an ordinary user sees these.
    // Another program opened it for itself alone (TIOCEXCL): the open says EBUSY.
    if (::geteuid() != 0)
        QTest::newRow("opened exclusively elsewhere")
            << QString() << "exclusive" << false
            << QList<QByteArray>{"open failure", "%1: the port is busy; another program holds it"};
    // No rights on the device.
    if (::geteuid() != 0)
        QTest::newRow("no rights")
            << QString() << "mode" << false
            << QList<QByteArray>{"open failure", "%1: permission denied; this user has no right to open it"};
}

void ComTransportTest::openLines()
{
    QFETCH(QString, name);
    QFETCH(QString, held);
    QFETCH(bool, opens);
    QFETCH(QList<QByteArray>, lines);
    UpsSimulator sim;
    QVERIFY(sim.start());
    const QString port = name.isNull() ? sim.slavePath() : name;
    setLink(port, 1);
    QSerialPort other;
    int exclusive = -1;
    const auto release = qScopeGuard([&] {
        if (exclusive >= 0)
            ::close(exclusive);
    });
    if (held == QLatin1String("lock")) {
        other.setPortName(port);
        QVERIFY(other.open(QIODevice::ReadWrite));
    } else if (held == QLatin1String("exclusive")) {
        exclusive = ::open(QFile::encodeName(port).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(exclusive >= 0);
        QCOMPARE(::ioctl(exclusive, TIOCEXCL), 0);
    } else if (held == QLatin1String("mode")) {
        QVERIFY(QFile::setPermissions(port, QFileDevice::Permissions()));
    }
    QFile comm(QStringLiteral("/proc/self/comm"));
    QVERIFY(comm.open(QIODevice::ReadOnly));
    const QByteArray holder = comm.readAll().trimmed() + " (process "
        + QByteArray::number(QCoreApplication::applicationPid()) + ")";
    LinkThread s;
    QCOMPARE(s.exchange().openComPort(), opens);
    QList<QByteArray> expected;
    for (const QByteArray &line : lines)
        expected << QByteArray(line)
                        .replace("%1", QFile::encodeName(port))
                        .replace("%2", holder);
    QCOMPARE(logTexts(), expected);
    // The same cause again: "open failure" only, the reason said once.
    if (!opens) {
        QVERIFY(!s.exchange().openComPort());
        QCOMPARE(logTexts(), expected + QList<QByteArray>{"open failure"});
    }
}

void ComTransportTest::sendLinesAndTrace()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    LinkThread s;
    QVERIFY(s.exchange().comSend("Q1\r"));
    const QByteArray reply = s.exchange().comReceive(47);
    QCOMPARE(reply, UpsSimulator::q1Reply(sim.singlePhase()));
    QCOMPARE(sim.commands(), QList<QByteArray>{"Q1"});
    QCOMPARE(logTexts(), (QList<QByteArray>{"open ok", "SendData:Q1\r"}));

    const QList<TraceRow> rows = newTraceRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).type, QStringLiteral("Send"));
    QCOMPARE(rows.at(0).string, QStringLiteral("Q1\r"));
    QCOMPARE(rows.at(1).type, QStringLiteral("Receive"));
    QCOMPARE(rows.at(1).string, QString::fromLatin1(reply));
    QVERIFY(qAbs(rows.at(0).id - QDateTime::currentSecsSinceEpoch()) <= 2);

    // A frame with a NUL is traced up to the NUL but sent whole.
    QVERIFY(s.exchange().comSend(QByteArray("BL\0X\r", 5)));
    QVERIFY(sim.waitForFrames(2, 2000));
    QCOMPARE(sim.commands().last(), QByteArray("BL\0X", 4));
    QCOMPARE(newTraceRows().at(0).string, QStringLiteral("BL"));
}

void ComTransportTest::missingPortRetriedEverySecondSend()
{
    setLink(missingDevice(), 1);
    LinkThread s;
    QVERIFY(!s.exchange().comSend("Q1\r")); // no port object: open, fails
    QVERIFY(!s.exchange().comSend("Q1\r")); // closed object: deleted
    QVERIFY(!s.exchange().comSend("Q1\r")); // none again: open, fails
    QCOMPARE(logTexts(), (QList<QByteArray>{"open failure",
                                            QFile::encodeName(missingDevice())
                                                + ": the port does not exist; the device is unplugged or the name is wrong",
                                            "open failure"}));
    // Every send is traced before anything else.
    const QList<TraceRow> rows = newTraceRows();
    QCOMPARE(rows.size(), 3);
    for (const TraceRow &r : rows) {
        QCOMPARE(r.type, QStringLiteral("Send"));
        QCOMPARE(r.string, QStringLiteral("Q1\r"));
    }
}

void ComTransportTest::replyTiming_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::newRow("at once") << 0;
    QTest::newRow("250 ms") << 250;
    QTest::newRow("400 ms") << 400;
}

// A reply within the 550 ms window is taken. A busy machine may hold the simulator back
// past the window, and then the reply is rightly missed and the try made again; a reply
// written well inside the window must never be missed.
void ComTransportTest::replyTiming()
{
    QFETCH(int, delayMs);
    UpsSimulator sim;
    QVERIFY(sim.start());
    SimFault late;
    late.delayMs = delayMs;
    sim.setFault(late);
    setLink(sim.slavePath(), 1);
    LinkThread s;
    QStringList missed;
    for (int attempt = 0; attempt < 10; ++attempt) {
        QVERIFY(s.exchange().comSend("Q1\r"));
        newTraceRows();
        const qint64 start = sim.nowMs();
        const QByteArray reply = s.exchange().comReceive(47);
        if (!reply.isEmpty()) {
            QCOMPARE(reply, UpsSimulator::q1Reply(sim.singlePhase()));
            const QList<TraceRow> rows = newTraceRows();
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.at(0).string, QString::fromLatin1(reply));
            return;
        }
        QVERIFY(sim.waitForRepliesSent(10000));
        // 100 ms of the window left for the terminal to pass the bytes on.
        const qint64 writtenAt = sim.lastReplyWrittenMs() - start;
        QVERIFY2(writtenAt > 450,
                 qPrintable(QStringLiteral("a reply written %1 ms into the window was not taken").arg(writtenAt)));
        missed << QString::number(writtenAt);
    }
    QFAIL(qPrintable("the machine held every reply back past the window; written at (ms): " + missed.join(", ")));
}

// The wait ends as soon as the reply is whole, not at the end of the window.
void ComTransportTest::aWholeReplyEndsTheWait()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    LinkThread s;
    s.exchange().setReplyWindow(120000);
    QVERIFY(s.exchange().comSend("Q1\r"));
    QElapsedTimer t;
    t.start();
    QCOMPARE(s.exchange().comReceive(47), UpsSimulator::q1Reply(sim.singlePhase()));
    QVERIFY2(t.elapsed() < 60000, qPrintable(QString::number(t.elapsed())));
}

// A reply that has not come when the window closes is not taken, and is not waited for past
// the window; when it comes later, the next send drains it.
void ComTransportTest::lateReplyDrainedByNextSend()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    SinglePhaseState first;
    first.inputVolt = 111.1;
    sim.setSinglePhase(first);
    SimFault held;
    held.held = true;
    sim.setFault(held);
    setLink(sim.slavePath(), 1);
    LinkThread s;
    QVERIFY(s.exchange().comSend("Q1\r"));
    newTraceRows();
    QElapsedTimer t;
    t.start();
    QVERIFY(s.exchange().comReceive(47).isEmpty());
    QVERIFY2(t.elapsed() >= 540, qPrintable(QString::number(t.elapsed())));
    const QList<TraceRow> rows = newTraceRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).type, QStringLiteral("Receive"));
    QCOMPARE(rows.at(0).string, QString(""));

    // The late reply lands in the driver before the next tick's send.
    QVERIFY(sim.waitForFrames(1, 10000));
    sim.releaseHeld();
    QVERIFY(sim.waitForRepliesSent(10000));
    QTest::qWait(100);   // through the terminal
    SinglePhaseState second;
    second.inputVolt = 222.2;
    sim.setSinglePhase(second);
    sim.clearFaults();
    QVERIFY(s.exchange().comSend("Q1\r"));
    QCOMPARE(s.exchange().comReceive(47), UpsSimulator::q1Reply(second));
}

void ComTransportTest::splitReplyAndTrailingBytes()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    LinkThread s;
    s.exchange().setReplyWindow(kAnsweredWindowMs);

    SimFault pieces;
    pieces.pieces = 6;
    pieces.pieceGapMs = 40;
    sim.setFault(pieces);
    QVERIFY(s.exchange().comSend("Q1\r"));
    QCOMPARE(s.exchange().comReceive(47), UpsSimulator::q1Reply(sim.singlePhase()));

    // The expected length arrives first; the rest comes later and is drained.
    const QByteArray reply = UpsSimulator::q1Reply(sim.singlePhase());
    sim.setReply("Q1", reply + "garbage\r");
    SimFault tail;
    tail.pieces = 2;
    tail.pieceGapMs = 200;
    sim.setFault(tail);
    sim.setReply("F", "#230.0 005 24.00 50.0\r");
    QVERIFY(s.exchange().comSend("Q1\r"));
    const QByteArray head = s.exchange().comReceive(27);
    QCOMPARE(head, reply.left(27));
    QVERIFY(sim.waitForRepliesSent(10000));
    QTest::qWait(100);   // through the terminal
    sim.clearFaults();
    QVERIFY(s.exchange().comSend("F\r"));
    QCOMPARE(s.exchange().comReceive(22), QByteArray("#230.0 005 24.00 50.0\r"));
}

void ComTransportTest::replyInPieces_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("gapMs");
    QTest::newRow("6 pieces 40 ms apart") << 6 << 40;
    // Each pause is a wait of its own, longer than any one poll of a slicing wait.
    QTest::newRow("3 pieces 150 ms apart") << 3 << 150;
    QTest::newRow("a byte at a time") << 47 << 2;
}

// A reply that comes in several reads is put together within the reply window.
void ComTransportTest::replyInPieces()
{
    QFETCH(int, pieces);
    QFETCH(int, gapMs);
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    LinkThread s;
    // Pieces that a busy machine may hold back still come, all of them.
    s.exchange().setReplyWindow(kAnsweredWindowMs);
    SimFault split;
    split.pieces = pieces;
    split.pieceGapMs = gapMs;
    sim.setFault(split);
    QVERIFY(s.exchange().comSend("Q1\r"));
    const QByteArray reply = s.exchange().comReceive(47);
    QCOMPARE(reply, UpsSimulator::q1Reply(sim.singlePhase()));
    const QList<TraceRow> rows = newTraceRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).string, QString::fromLatin1(reply));
    // The next frame is answered as usual.
    sim.clearFaults();
    QVERIFY(s.exchange().comSend("F\r"));
    QCOMPARE(s.exchange().comReceive(22), UpsSimulator::fReply(sim.singlePhase()));
}

// The port's driver takes a write only as far as the line has room: with the far end not
// reading, a block larger than the terminal holds goes out in pieces, and arrives whole and
// in order once it reads again. A line that never takes it gives up at the deadline.
void ComTransportTest::writeTakenInPiecesArrivesWhole()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    ComPort port(sim.slavePath());
    QVERIFY(port.open());
    QByteArray block;
    QList<QByteArray> frames;
    for (int i = 0; i < 40000; ++i) {
        frames << QByteArray::number(i).rightJustified(6, '0');
        block += frames.last() + '\r';
    }

    sim.setReading(false);
    {
        std::thread reader([&sim] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            sim.setReading(true);
        });
        const bool written = port.write(block, 60000);
        reader.join();
        QVERIFY(written);
    }
    QVERIFY(port.isOpen());
    QVERIFY(sim.waitForFrames(int(frames.size()), 30000));
    QCOMPARE(sim.commands(), frames);

    sim.clearFrames();
    sim.setReading(false);
    QElapsedTimer t;
    t.start();
    QVERIFY(!port.write(block, 200));
    QVERIFY2(t.elapsed() >= 190, qPrintable(QString::number(t.elapsed())));
    sim.setReading(true);
}

void ComTransportTest::vanishedPortIsReopened()
{
    const QString link = m_dir.filePath(QStringLiteral("ttyUPS"));
    auto plug = [&link](UpsSimulator &sim) {
        QFile::remove(link);
        return sim.start() && QFile::link(sim.slavePath(), link);
    };
    auto first = std::make_unique<UpsSimulator>();
    QVERIFY(plug(*first));
    setLink(link, 1);
    LinkThread s;
    QVERIFY(s.exchange().comSend("Q1\r"));
    QCOMPARE(s.exchange().comReceive(47).size(), 47);

    first->stop(); // the cable is pulled
    // Its device name goes with it: a freed pseudo-terminal number may be reused at once
    // by another test process.
    QFile::remove(link);
    // The kernel may still take the first write after the far end vanished; a later one
    // fails, and from then on every send fails until a device is back.
    int sent = 0;
    while (sent < 3 && s.exchange().comSend("Q1\r"))
        ++sent;
    QVERIFY2(sent < 3, "sends kept succeeding after the port vanished");
    for (int i = 0; i < 2; ++i)
        QVERIFY(!s.exchange().comSend("Q1\r"));

    UpsSimulator second;
    QVERIFY(plug(second));
    QVERIFY(s.exchange().comSend("Q1\r")); // opened on the new device
    QCOMPARE(s.exchange().comReceive(47).size(), 47);
    QCOMPARE(second.commands(), QList<QByteArray>{"Q1"});

    const QList<QByteArray> log = logTexts();
    QVERIFY(log.size() >= 5);
    QCOMPARE(log.mid(0, 2), (QList<QByteArray>{"open ok", "SendData:Q1\r"}));
    QVERIFY(log.contains("open failure"));
    QCOMPARE(log.mid(log.size() - 2), (QList<QByteArray>{"open ok", "SendData:Q1\r"}));
    // Nothing was reported as sent between the vanished port and the new device but the
    // writes the kernel took.
    QCOMPARE(log.count("SendData:Q1\r"), 2 + sent);
}

void ComTransportTest::floodStaysBoundedAndTheLinkReturns_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("single-phase") << 1;
    QTest::newRow("three-phase") << 2;
}

// The far end streams without a carriage return: the bytes held on our side stay
// within the port's bound however much goes through, the link is lost, and it is
// back once the UPS answers again.
void ComTransportTest::floodStaysBoundedAndTheLinkReturns()
{
    QFETCH(int, mode);
    const auto commState = [mode] {
        return mode == 1 ? commStateOf(sphUpsData) : commStateOf(tphUpsData);
    };
    UpsSimulator sim;
    if (mode == 2)
        sim.setProfile(UpsSimulator::Profile::ThreePhase);
    QVERIFY(sim.start());
    setLink(sim.slavePath(), mode);
    LinkThread s;
    s.startLink();
    tickFitted(s, sim, 100); // Q1 or G1: up
    QCOMPARE(commState(), int(CommOk));

    sim.setFlood(true);
    s.exchange().setReplyWindow(100);
    constexpr qint64 pushed = 4 * 1024 * 1024;
    qint64 peak = 0;
    int ticks = 0;
    QElapsedTimer clock;
    clock.start();
    while ((sim.floodedBytes() < pushed || ticks < 6) && clock.elapsed() < 60000) {
        s.threadTimer();
        ++ticks;
        peak = qMax(peak, s.exchange().comBuffered());
        // Between ticks the port's notifier takes in what arrives, as in the thread's
        // event loop.
        QTest::qWait(10);
        peak = qMax(peak, s.exchange().comBuffered());
    }
    QVERIFY2(sim.floodedBytes() >= pushed, qPrintable(QString::number(sim.floodedBytes())));
    QVERIFY2(peak > 0 && peak <= ComPort::kReadLimit, qPrintable(QString::number(peak)));
    QCOMPARE(commState(), int(CommLost));

    sim.setFlood(false);
    // The flood bytes still on the line spoil the replies until it is clean: a
    // pseudo-terminal holds up to 64 KiB behind its line discipline, which a drain does
    // not reach, and replies queued behind them come late. From the first tick that sees
    // no flood bytes, the link is back within four cycles of six steps.
    newTraceRows();
    int ticksSinceFlood = 0;
    int lastFloodTick = -1;
    QList<TraceRow> seen;
    for (int i = 0; i < 400 && commState() != CommOk && ticksSinceFlood < 24; ++i) {
        tickFitted(s, sim, 100);
        const QList<TraceRow> rows = newTraceRows();
        seen += rows;
        const bool flooded = std::any_of(rows.begin(), rows.end(), [](const TraceRow &row) {
            return row.string.contains(QLatin1String("#2..2 -99"));
        });
        ticksSinceFlood = flooded ? 0 : ticksSinceFlood + 1;
        if (flooded)
            lastFloodTick = i;
    }
    if (commState() != CommOk) {
        for (const TraceRow &row : seen.mid(qMax(0, seen.size() - 40)))
            qWarning("%s: %s", qPrintable(row.type), qPrintable(row.string.left(100)));
    }
    QVERIFY2(commState() == CommOk,
             qPrintable(QStringLiteral("the link was not back %1 ticks after the last flood bytes (tick %2)")
                            .arg(ticksSinceFlood)
                            .arg(lastFloodTick)));
    QCOMPARE(alarmCodes(), (QList<int>{73, 74, 73}));
}

QTEST_GUILESS_MAIN(ComTransportTest)
#include "tst_comtransport.moc"
