// The exchange of one query on its own, without the thread: each query goes out as the
// same command over the COM port (a pseudo-terminal with the simulator) and as a USB HID
// report (a UPS played at the report level), and the outcome tells a send that failed
// from a UPS that kept silent and from a transport that does not exist.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "link/linkexchange.h"
#include "tests/support/fakeusbups.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/replywindow.h"
#include "tools/upssim/upssimulator.h"

using namespace linktest;

Q_DECLARE_METATYPE(LinkExchange::Query)
Q_DECLARE_METATYPE(LinkExchange::Outcome)

namespace {

// A reply no UPS sends: what the exchange leaves in place when it reads nothing.
const QByteArray kUntouched("untouched");

} // namespace

class LinkExchangeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void eachQueryOnBothTransports_data();
    void eachQueryOnBothTransports();
    void outcomes_data();
    void outcomes();

private:
    QTemporaryDir m_dir;
    QString m_log;
};

void LinkExchangeTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("serial.log"));
    setSerialLogPath(m_log);
}

void LinkExchangeTest::init()
{
    resetRecords();
    resetSerialLog();
    QFile::remove(m_log);
}

void LinkExchangeTest::eachQueryOnBothTransports_data()
{
    QTest::addColumn<LinkExchange::Query>("query");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<bool>("threePhase");
    QTest::addColumn<int>("length");
    using Q = LinkExchange::Query;
    QTest::newRow("Q1") << Q::Q1 << QByteArray("Q1") << false << 47;
    QTest::newRow("F") << Q::F << QByteArray("F") << false << 22;
    QTest::newRow("I") << Q::I << QByteArray("I") << false << 39;
    QTest::newRow("G1") << Q::G1 << QByteArray("G1") << true << 41;
    QTest::newRow("G2") << Q::G2 << QByteArray("G2") << true << 28;
    QTest::newRow("G3") << Q::G3 << QByteArray("G3") << true << 73;
    QTest::newRow("GF") << Q::GF << QByteArray("GF") << true << 73;
    QTest::newRow("BL") << Q::BL << QByteArray("BL") << false << 6;
}

// The frame table and the report table name the same query at every place, and either
// transport hands back the UPS's whole reply.
void LinkExchangeTest::eachQueryOnBothTransports()
{
    QFETCH(LinkExchange::Query, query);
    QFETCH(QByteArray, command);
    QFETCH(bool, threePhase);
    QFETCH(int, length);
    const auto profile = threePhase ? UpsSimulator::Profile::ThreePhase : UpsSimulator::Profile::SinglePhase;

    UpsSimulator sim;
    sim.setProfile(profile);
    QVERIFY(sim.start());
    const QByteArray expected = sim.replyFor(command);
    QCOMPARE(expected.size(), length);
    setLink(sim.slavePath(), threePhase ? 2 : 1);
    {
        LinkExchange com;
        com.setReplyWindow(kAnsweredWindowMs);
        QByteArray reply;
        QCOMPARE(com.exchange(ComTypeCom, query, length, &reply), LinkExchange::Outcome::Replied);
        QCOMPARE(reply, expected);
        QCOMPARE(sim.commands(), QList<QByteArray>{command});
    }

    FakeUsbUps ups;
    ups.simulator().setProfile(profile);
    ScopedUsbBackend use(ups);
    LinkExchange usb;
    QByteArray reply;
    QCOMPARE(usb.exchange(ComTypeUsb, query, length, &reply), LinkExchange::Outcome::Replied);
    QCOMPARE(reply, expected);
    QCOMPARE(ups.commands(), QList<QByteArray>{command});
    QCOMPARE(ups.reports().size(), 1);
    QCOMPARE(ups.reports().at(0).size(), 9);
}

void LinkExchangeTest::outcomes_data()
{
    QTest::addColumn<int>("comType");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<LinkExchange::Outcome>("outcome");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<QByteArray>>("comWire");
    QTest::addColumn<QList<QByteArray>>("usbWire");
    QTest::addColumn<bool>("usbOpenAfter");

    using O = LinkExchange::Outcome;
    using W = QList<QByteArray>;
    const QByteArray bl = UpsSimulator::blReply(SinglePhaseState());
    QTest::newRow("COM, answered") << 0 << "" << O::Replied << bl << W{"BL"} << W{} << false;
    // Sent, but nothing came within the window: a reply, empty, not a failed send.
    QTest::newRow("COM, silent UPS") << 0 << "silent" << O::Replied << QByteArray() << W{"BL"} << W{} << false;
    QTest::newRow("COM, short reply") << 0 << "short" << O::Replied << QByteArray() << W{"BL"} << W{} << false;
    QTest::newRow("COM, no such port") << 0 << "no port" << O::SendFailed << kUntouched << W{} << W{} << false;
    QTest::newRow("USB, answered") << 1 << "" << O::Replied << bl << W{} << W{"BL"} << true;
    QTest::newRow("USB, silent UPS") << 1 << "silent" << O::Replied << QByteArray() << W{} << W{"BL"} << true;
    QTest::newRow("USB, unplugged") << 1 << "unplugged" << O::SendFailed << kUntouched << W{} << W{} << false;
    QTest::newRow("USB, write cut short") << 1 << "cut" << O::SendFailed << kUntouched << W{} << W{"BL"} << false;
    // Both transports open and ready: neither is used.
    QTest::newRow("transport 2") << 2 << "" << O::NoTransport << kUntouched << W{} << W{} << true;
    QTest::newRow("transport -1") << -1 << "" << O::NoTransport << kUntouched << W{} << W{} << true;
}

void LinkExchangeTest::outcomes()
{
    QFETCH(int, comType);
    QFETCH(QString, setup);
    QFETCH(LinkExchange::Outcome, outcome);
    QFETCH(QByteArray, reply);
    QFETCH(QList<QByteArray>, comWire);
    QFETCH(QList<QByteArray>, usbWire);
    QFETCH(bool, usbOpenAfter);

    UpsSimulator sim;
    QVERIFY(sim.start());
    FakeUsbUps ups;
    SimFault fault;
    fault.silent = setup == QLatin1String("silent");
    if (setup == QLatin1String("short"))
        fault.lengthDelta = -1;
    sim.setFault(fault);
    ups.setFault("BL", fault);
    setLink(setup == QLatin1String("no port") ? missingDevice() : sim.slavePath(), 1);
    ScopedUsbBackend use(ups);
    LinkExchange ex;
    ex.setReplyWindow(sim.answersInFull("BL") ? kAnsweredWindowMs : 150);
    if (comType != 0 && comType != 1) {
        QVERIFY(ex.openComPort());
        QVERIFY(ex.openUsbHid());
    }
    if (setup == QLatin1String("unplugged"))
        ups.setPresent(false);
    if (setup == QLatin1String("cut"))
        ups.setWriteResult(4);
    ups.clearRecord();

    QByteArray got = kUntouched;
    QCOMPARE(ex.exchange(ComType(comType), LinkExchange::Query::BL, 6, &got), outcome);
    QCOMPARE(got, reply);
    QVERIFY(sim.waitForFrames(int(comWire.size()), 10000));
    QCOMPARE(sim.commands(), comWire);
    QCOMPARE(ups.commands(), usbWire);
    QCOMPARE(ups.isOpen(), usbOpenAfter);
}

QTEST_GUILESS_MAIN(LinkExchangeTest)
#include "tst_linkexchange.moc"
