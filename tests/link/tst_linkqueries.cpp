// The query families on their own, over an exchange without the thread: the shutdown-active
// bit that every accepted Q1 reply of either family reports (over the COM port to the
// simulator on a pseudo-terminal, or over USB to a UPS played at the report and string
// level), told before the reply is stored and with the record's lock free, and never by
// a rejected reply or another query.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "link/linkexchange.h"
#include "link/linkqueries.h"
#include "tests/support/fakeusbups.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/replywindow.h"
#include "tools/upssim/upssimulator.h"

using namespace linktest;

namespace {

// A value no reply stores: the item as it was before the reply.
constexpr short kBefore = 7;

void setShutdownItems(short value)
{
    {
        QWriteLocker l(&sphUpsData.lock);
        sphUpsData.status[SphStatus::ShutdownActive].setValue(value);
    }
    QWriteLocker l(&tphUpsData.lock);
    tphUpsData.status[TphStatus::ShutdownActive].setValue(value);
}

} // namespace

class LinkQueriesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void shutdownActiveReported_data();
    void shutdownActiveReported();

private:
    QTemporaryDir m_dir;
};

void LinkQueriesTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    setSerialLogPath(m_dir.filePath(QStringLiteral("serial.log")));
}

void LinkQueriesTest::init()
{
    resetRecords();
    clearEventQueues();
}

void LinkQueriesTest::shutdownActiveReported_data()
{
    // query: "Q1" (single-phase), "ThQ1" (three-phase), "Mega" (the Reza(VUD) status
    // string), "BL", "G2"; usb: over HID instead of the COM port.
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<int>>("reported");

    using L = QList<int>;
    for (int bit : {0, 1}) {
        const QByteArray b = " " + QByteArray::number(bit);
        QTest::newRow("single-phase Q1, COM," + b) << QByteArray("Q1") << false << bit << false << true << L{bit};
        QTest::newRow("single-phase Q1, USB," + b) << QByteArray("Q1") << true << bit << false << true << L{bit};
        QTest::newRow("three-phase Q1, COM," + b) << QByteArray("ThQ1") << false << bit << false << true << L{bit};
        QTest::newRow("three-phase Q1, USB," + b) << QByteArray("ThQ1") << true << bit << false << true << L{bit};
        QTest::newRow("Reza(VUD) status," + b) << QByteArray("Mega") << true << bit << false << true << L{bit};
    }
    QTest::newRow("single-phase Q1 rejected") << QByteArray("Q1") << false << 1 << true << false << L{};
    QTest::newRow("three-phase Q1 rejected") << QByteArray("ThQ1") << false << 1 << true << false << L{};
    QTest::newRow("Reza(VUD) status rejected") << QByteArray("Mega") << true << 1 << true << false << L{};
    QTest::newRow("BL tells nothing") << QByteArray("BL") << false << 1 << false << true << L{};
    QTest::newRow("G2 tells nothing") << QByteArray("G2") << false << 1 << false << true << L{};
}

void LinkQueriesTest::shutdownActiveReported()
{
    QFETCH(QByteArray, query);
    QFETCH(bool, usb);
    QFETCH(int, bit);
    QFETCH(bool, damaged);
    QFETCH(bool, accepted);
    QFETCH(QList<int>, reported);
    const bool threePhase = query == "ThQ1" || query == "G2";
    const QByteArray command = query == "ThQ1" || query == "Mega" ? QByteArray("Q1") : query;

    // The same UPS at the far end of either transport.
    UpsSimulator sim;
    FakeUsbUps ups;
    for (UpsSimulator *u : {&sim, &ups.simulator()}) {
        if (threePhase) {
            u->setProfile(UpsSimulator::Profile::ThreePhase);
            u->setThreePhaseItem(TphStatus::ShutdownActive, bit == 1);
        } else {
            u->setStatusBit(SphStatus::ShutdownActive, bit == 1);
        }
    }
    if (damaged) {
        // A bit column that no longer holds a bit.
        SimFault fault;
        fault.damageColumn = threePhase ? 43 : 40;
        sim.setFault(command, fault);
        ups.setFault(command, fault);
    }
    QVERIFY(sim.start());
    setLink(sim.slavePath(), threePhase ? 2 : 1);
    ScopedUsbBackend use(ups);
    LinkExchange exchange;
    exchange.setReplyWindow(kAnsweredWindowMs);
    LinkQueries queries(exchange);

    setShutdownItems(kBefore);
    RecordLock &lock = threePhase ? tphUpsData.lock : sphUpsData.lock;
    const int item = threePhase ? TphStatus::ShutdownActive : SphStatus::ShutdownActive;
    QList<int> told;
    QVector<short> storedWhenTold;
    bool lockHeld = false;
    queries.setShutdownActiveHandler([&](int value) {
        told << value;
        if (!lock.tryLockForRead()) {
            lockHeld = true;
            return;
        }
        storedWhenTold << (threePhase ? tphUpsData.status[size_t(item)] : sphUpsData.status[size_t(item)]).value();
        lock.unlock();
    });

    const ComType transport = usb ? ComTypeUsb : ComTypeCom;
    bool ok = false;
    if (query == "Q1")
        ok = queries.GetQ1CommandData(transport);
    else if (query == "ThQ1")
        ok = queries.ThGetQ1CommandData(transport);
    else if (query == "Mega")
        ok = queries.MegaUsbGetDataParsing(3);
    else if (query == "BL")
        ok = queries.GetBLCommandData(transport);
    else
        ok = queries.GetG2CommandData(transport);
    QCOMPARE(ok, accepted);
    QCOMPARE(told, reported);
    QVERIFY(!lockHeld);
    // Told before the reply is stored; stored after.
    QCOMPARE(storedWhenTold, QVector<short>(reported.size(), kBefore));
    const short stored = threePhase ? slotValue(tphUpsData, &TphUpsData::status, item)
                                    : slotValue(sphUpsData, &SphUpsData::status, item);
    QCOMPARE(stored, reported.isEmpty() ? kBefore : short(bit));
    // Each query went out once, over its transport alone.
    if (usb) {
        QCOMPARE(sim.commands(), QList<QByteArray>());
        if (query == "Mega") {
            QCOMPARE(ups.stringRequests().size(), 1);
            QCOMPARE(ups.stringRequests().at(0).index, 3);
        } else {
            QCOMPARE(ups.commands(), QList<QByteArray>{command});
        }
    } else {
        QCOMPARE(sim.commands(), QList<QByteArray>{command});
        QVERIFY(ups.calls().isEmpty());
    }
}

QTEST_GUILESS_MAIN(LinkQueriesTest)
#include "tst_linkqueries.moc"
