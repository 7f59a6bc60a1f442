// The poll cycles of the USB types driven tick by tick against a UPS played at the
// report and string-descriptor level: single-phase over HID reports (type 3),
// three-phase over HID reports (type 4) and Reza(VUD) (type 5), with the device
// unplugged and plugged in again, and the device following the link settings.

#include <QTemporaryDir>
#include <QtTest>

#include "link/linkthread.h"
#include "tests/support/fakeusbups.h"
#include "tests/support/linktestsupport.h"

using namespace linktest;

namespace {

int tphCommState()
{
    QReadLocker l(&tphUpsData.lock);
    return tphUpsData.commState;
}

float tphAnalog(int slot)
{
    QReadLocker l(&tphUpsData.lock);
    return tphUpsData.analog[size_t(slot)].value();
}

// What the UPS was asked, in order: the commands of the reports, or the queries of
// the string indices.
QList<QByteArray> asked(const FakeUsbUps &ups, int type)
{
    QList<QByteArray> out;
    if (type == 5) {
        for (const StringRequest &r : ups.stringRequests())
            out << FakeUsbUps::queryOfIndex(r.index);
        return out;
    }
    return ups.commands();
}

// Three-phase replies with the lengths and fixed columns of a three-phase UPS.
QByteArray g1Reply()
{
    return "!054 100 0120 012.5 +25.5 50.0 50.1 49.9\r";
}

QByteArray g2Reply()
{
    return "!00000011 00000111 00000000\r";
}

QByteArray g3Reply()
{
    QList<QByteArray> values;
    for (int i = 0; i < 12; ++i)
        values << QByteArray::number(200 + i) + ".5";
    return "!" + values.join(' ') + "\r";
}

QByteArray gfReply()
{
    return "!" + QByteArray(71, 'R') + "\r";
}

} // namespace

class UsbPollCycleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void singlePhaseCycleOverReports();
    void rezaCycleOverStringRequests();
    void unpluggedLinkIsLostAndReturns_data();
    void unpluggedLinkIsLostAndReturns();
    void threePhaseFrameOrderAndLossOnSilence();
    void threePhaseCycleWithReplies();
    void typeChangesCloseAndOpenTheDevice();
    void silentDeviceCountsLikeAMissingOne_data();
    void silentDeviceCountsLikeAMissingOne();

private:
    QTemporaryDir m_dir;
};

void UsbPollCycleTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    setSerialLogPath(m_dir.filePath(QStringLiteral("serial.log")));
}

void UsbPollCycleTest::init()
{
    resetRecords();
    clearEventQueues();
    clearCommandQueue();
    resetSerialLog();
}

void UsbPollCycleTest::singlePhaseCycleOverReports()
{
    FakeUsbUps ups;
    SinglePhaseState st;
    st.inputVolt = 231.7;
    st.load = 38;
    st.ratedFreq = 60.0;
    st.version = "U2.1";
    st.batteryLevel = 71;
    ups.simulator().setSinglePhase(st);
    ScopedUsbBackend use(ups);
    setLink(QStringLiteral("None"), 3);
    LinkThread s;
    s.startLink();
    QCOMPARE(ups.calls(), (QStringList{"open", "nonblocking 1"}));
    QCOMPARE(BattEstimatorIo.phaseFamily.load(), 1);

    for (int i = 0; i < 7; ++i)
        s.threadTimer();
    QCOMPARE(ups.commands(), (QList<QByteArray>{"Q1", "F", "BL", "I", "Q1", "Q1", "Q1"}));
    QCOMPARE(ups.openCount(), 1);
    QCOMPARE(s.nextStep(), 1);
    QCOMPARE(sphCommState(), 2);
    QCOMPARE(alarmCodes(), QList<int>{73});
    QCOMPARE(sphAnalog(SphInputVolt), 231.7f);
    QCOMPARE(sphAnalog(SphLoad), 38.0f);
    QCOMPARE(sphAnalog(SphBatteryCapacity), 71.0f);
    QCOMPARE(sphRating(3), 60.0f);
    QCOMPARE(sphInfo(2), QStringLiteral("U2.1      "));
}

void UsbPollCycleTest::rezaCycleOverStringRequests()
{
    FakeUsbUps ups;
    SinglePhaseState st;
    st.outputVolt = 119.8;
    st.ratedCurrent = 12;
    st.model = "VUD-1500";
    st.batteryLevel = 55;
    st.statusBits = "10000000"; // utility fail
    ups.simulator().setSinglePhase(st);
    ScopedUsbBackend use(ups);
    setLink(QStringLiteral("None"), 5);
    LinkThread s;
    s.startLink();

    for (int i = 0; i < 7; ++i)
        s.threadTimer();
    QList<int> indices;
    for (const StringRequest &r : ups.stringRequests()) {
        indices << r.index;
        QCOMPARE(r.length, 100); // every query asks with 102
    }
    QCOMPARE(indices, (QList<int>{3, 13, 243, 12, 3, 3, 3}));
    QVERIFY(ups.reports().isEmpty());
    QCOMPARE(sphCommState(), 2);
    QCOMPARE(alarmCodes(), (QList<int>{15, 73}));
    QCOMPARE(sphAnalog(SphOutputVolt), 119.8f);
    QCOMPARE(sphRating(1), 12.0f);
    QCOMPARE(sphInfo(1), QStringLiteral("VUD-1500  "));
    QCOMPARE(BattEstimatorIo.blLevel.load(), 55);
    QCOMPARE(sphStatus(7), short(1));
}

void UsbPollCycleTest::unpluggedLinkIsLostAndReturns_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("HID reports") << 3;
    QTest::newRow("Reza(VUD)") << 5;
}

void UsbPollCycleTest::unpluggedLinkIsLostAndReturns()
{
    QFETCH(int, type);
    FakeUsbUps ups;
    ScopedUsbBackend use(ups);
    setLink(QStringLiteral("None"), type);
    LinkThread s;
    s.startLink();
    s.threadTimer(); // Q1: the link is up
    QCOMPARE(sphCommState(), 2);
    QVERIFY(sphAnalog(SphInputVolt) > 0.0f);

    ups.setPresent(false);
    ups.clearRecord();
    s.threadTimer(); // F: the device is gone, closed; does not count
    QVERIFY(!ups.isOpen());
    QCOMPARE(ups.calls().mid(1), (QStringList{"close", "exit"}));
    s.threadTimer(); // BL: cannot open: first counted failure
    QCOMPARE(s.failedSteps(), 1);
    s.threadTimer(); // I
    QCOMPARE(sphCommState(), 2);
    s.threadTimer(); // Q1: second counted failure: lost
    QCOMPARE(sphCommState(), 3);
    QCOMPARE(s.nextStep(), 0);
    QCOMPARE(alarmCodes(), (QList<int>{73, 74}));
    QCOMPARE(sphAnalog(SphInputVolt), 0.0f);
    QCOMPARE(ups.calls().count(QStringLiteral("open-none")), 3);

    ups.setPresent(true); // plugged in again: the next step opens it
    ups.clearRecord();
    s.threadTimer();
    QCOMPARE(ups.calls().mid(0, 2), (QStringList{"open", "nonblocking 1"}));
    QCOMPARE(asked(ups, type), QList<QByteArray>{"Q1"});
    QCOMPARE(sphCommState(), 2);
    QCOMPARE(alarmCodes(), (QList<int>{73, 74, 73}));
    QVERIFY(sphAnalog(SphInputVolt) > 0.0f);
}

void UsbPollCycleTest::threePhaseFrameOrderAndLossOnSilence()
{
    FakeUsbUps ups; // answers no three-phase query
    ScopedUsbBackend use(ups);
    setLink(QStringLiteral("None"), 4);
    LinkThread s;
    s.startLink();
    QCOMPARE(BattEstimatorIo.phaseFamily.load(), 2);
    QCOMPARE(tphCommState(), 1);

    s.threadTimer(); // G1 fails
    QCOMPARE(s.failedSteps(), 1);
    s.threadTimer(); // G2 fails: lost
    QCOMPARE(tphCommState(), 3);
    QCOMPARE(alarmCodes(), QList<int>{74});
    QCOMPARE(s.nextStep(), 0);
    s.threadTimer();
    QCOMPARE(ups.commands(), (QList<QByteArray>{"G1", "G2", "G1"}));
    QCOMPARE(ups.reports().at(0), QByteArray::fromHex("008006030347310029"));
    QCOMPARE(ups.reports().at(1), QByteArray::fromHex("00800603034732001c"));
    // Each reply read ended with one timed-out read; the device stayed open.
    QCOMPARE(ups.calls().count(QStringLiteral("read 8 500")), 3);
    QCOMPARE(ups.openCount(), 1);
    QCOMPARE(sphCommState(), 1); // the single-phase record is not touched
}

void UsbPollCycleTest::threePhaseCycleWithReplies()
{
    FakeUsbUps ups;
    ups.simulator().addResponder([](const QByteArray &command, QByteArray *reply) {
        if (command == "G1") *reply = g1Reply();
        else if (command == "G2") *reply = g2Reply();
        else if (command == "G3") *reply = g3Reply();
        else if (command == "GF") *reply = gfReply();
        else return false;
        return true;
    });
    ScopedUsbBackend use(ups);
    setLink(QStringLiteral("None"), 4);
    LinkThread s;
    QCOMPARE(g1Reply().size(), 41);
    QCOMPARE(g2Reply().size(), 28);
    QCOMPARE(g3Reply().size(), 73);
    QCOMPARE(gfReply().size(), 73);
    // A parser that rejects these replies is a fault, not a reason to skip.
    QVERIFY2(s.queries().parseG1Reply(g1Reply()), "the three-phase G1 reply was rejected");
    resetRecords();
    s.startLink();

    for (int i = 0; i < 7; ++i)
        s.threadTimer();
    QCOMPARE(ups.commands(), (QList<QByteArray>{"G1", "G2", "Q1", "G3", "GF", "I", "G1"}));
    QCOMPARE(tphCommState(), 2);
    QCOMPARE(s.failedSteps(), 0);
    QCOMPARE(tphAnalog(TphBatteryVolt), 54.0f);
    QCOMPARE(tphAnalog(TphTemperature), 25.5f);
    QCOMPARE(tphAnalog(TphInputVoltR), 200.5f);
    QCOMPARE(tphAnalog(TphLoadT), 211.5f);
    QVERIFY(alarmCodes().contains(73));
}

void UsbPollCycleTest::typeChangesCloseAndOpenTheDevice()
{
    FakeUsbUps ups;
    ScopedUsbBackend use(ups);
    setLink(QStringLiteral("/dev/corvane-none"), 3);
    LinkThread s;
    s.exchange().setReplyWindow(20);
    s.startLink();
    s.threadTimer();
    QVERIFY(ups.isOpen());
    ups.clearRecord();

    setLink(QStringLiteral("/dev/corvane-none"), 1); // to COM: the device is closed
    s.threadTimer();
    QCOMPARE(ups.calls(), (QStringList{"close", "exit"}));

    setLink(QStringLiteral("/dev/corvane-none"), 5); // to Reza(VUD): opened again
    ups.clearRecord();
    s.threadTimer();
    QCOMPARE(ups.calls(), (QStringList{"open", "nonblocking 1", "string 3 100"}));
    QCOMPARE(s.nextStep(), 1);

    setLink(QStringLiteral("/dev/corvane-none"), 4); // USB to USB: reopened
    ups.clearRecord();
    s.threadTimer();
    QCOMPARE(ups.calls().mid(0, 5), (QStringList{"close", "exit", "open", "nonblocking 1", "write"}));
    QCOMPARE(ups.commands(), QList<QByteArray>{"G1"});
}

void UsbPollCycleTest::silentDeviceCountsLikeAMissingOne_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("HID reports") << 3;
    QTest::newRow("Reza(VUD)") << 5;
}

// A device that is there but gives wrong or no answers: the counted steps fail, the
// device stays open, the link is lost after two and comes back with the answers.
void UsbPollCycleTest::silentDeviceCountsLikeAMissingOne()
{
    QFETCH(int, type);
    FakeUsbUps ups;
    SimFault silent;
    silent.silent = true;
    SimFault shorter;
    shorter.lengthDelta = -1;
    ups.setFault("Q1", silent);
    ups.setFault("BL", shorter);
    ScopedUsbBackend use(ups);
    setLink(QStringLiteral("None"), type);
    LinkThread s;
    s.startLink();
    fillSphSentinels();

    s.threadTimer(); // Q1: no answer
    s.threadTimer(); // F
    s.threadTimer(); // BL: one byte short
    QCOMPARE(sphCommState(), 3);
    QCOMPARE(alarmCodes(), QList<int>{74});
    QCOMPARE(sphRating(0), 0.0f);
    QCOMPARE(ups.openCount(), 1);
    QVERIFY(ups.isOpen());
    QCOMPARE(asked(ups, type), (QList<QByteArray>{"Q1", "F", "BL"}));

    ups.clearFaults();
    s.threadTimer();
    QCOMPARE(sphCommState(), 2);
    QCOMPARE(alarmCodes(), (QList<int>{74, 73}));
}

QTEST_GUILESS_MAIN(UsbPollCycleTest)
#include "tst_usbpollcycle.moc"
