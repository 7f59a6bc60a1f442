// The simulator's control commands: which frames it takes for commands, what it
// answers to them on the pseudo-terminal, and the upssim program's switch for the
// answer to the auto settings.

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include "tests/support/ptyclient.h"
#include "tools/upssim/upssimulator.h"

using ptytest::Client;

class UpsSimCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void answersOnTheWire_data();
    void answersOnTheWire();
    void programOutletSwitch();
};

void UpsSimCommandsTest::parse_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("delay");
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
    QTest::newRow("S:0") << QByteArray("S:0") << int(K::Unknown) << 0 << 0 << -1 << 0;
    QTest::newRow("T?0") << QByteArray("T?0") << int(K::Unknown) << 0 << 0 << -1 << 0;
    QTest::newRow("T100") << QByteArray("T100") << int(K::Unknown) << 0 << 0 << -1 << 0;
    QTest::newRow("S02R003") << QByteArray("S02R003") << int(K::Unknown) << 0 << 0 << -1 << 0;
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
    QTest::newRow("test, no reply") << ack << QByteArray("T") << QByteArray();
    QTest::newRow("restore, no reply") << ack << QByteArray("S02R0030") << QByteArray();
    QTest::newRow("setting acknowledged") << ack << QByteArray("ZLON<45>") << QByteArray("ACK\r");
    QTest::newRow("setting refused") << int(SimOutletAnswer::Refuse) << QByteArray("ZTOFF1") << QByteArray("NAK\r");
    QTest::newRow("setting unanswered") << int(SimOutletAnswer::Silent) << QByteArray("ZLTOFFT<05>")
                                        << QByteArray();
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
    QCOMPARE(c.read(reply.isEmpty() ? 1 : reply.size(), reply.isEmpty() ? 300 : 2000), reply);
    // Queries are still answered after a command.
    QVERIFY(c.send("BL\r"));
    QCOMPARE(c.read(6, 2000), UpsSimulator::blReply(sim.singlePhase()));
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
    p.terminate();
    QVERIFY(p.waitForFinished(3000));
    QCOMPARE(p.exitCode(), 0);

    QProcess bad;
    bad.start(program, {QStringLiteral("--outlet-answer"), QStringLiteral("maybe")});
    QVERIFY(bad.waitForFinished(3000));
    QCOMPARE(bad.exitCode(), 2);
}

QTEST_GUILESS_MAIN(UpsSimCommandsTest)
#include "tst_upssimcommands.moc"
