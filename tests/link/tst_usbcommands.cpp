// The control commands over USB HID reports and as Reza(VUD) string requests: the
// report of every command byte for byte, the index and length of every command across
// the ranges of its minutes and delay, the output-off setting, and the events.

#include <QTemporaryDir>
#include <QtTest>

#include "core/debugmemory.h"
#include "core/events.h"
#include "link/linkthread.h"
#include "tests/support/fakeusbups.h"
#include "tests/support/linktestsupport.h"

using namespace linktest;

namespace {

// Sets the switch and the delay under one write lock, so a reader taking the same lock never sees
// a new flag with an old delay. The delay is stored as given, even when negative or too large,
// because the rows need the commands themselves to deal with such values.
void setOutputOff(bool enabled, int delay)
{
    QWriteLocker l(&sysConfig.lock);
    sysConfig.OFFOutputFlag = enabled;
    sysConfig.DelayOFFTime = delay;
}

} // namespace

// Two table-driven tests send one command per row through the HID path and the string-request
// path, then compare what the fake device recorded and which event codes were queued. Separate
// tests cover the trace, a round trip of every restore minute, and failing devices. The output-off
// setting is global, so each test that needs it sets it before sending.
class UsbCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void usbReports_data();
    void usbReports();
    void usbEventPostedWhenTheDeviceIsMissing();
    void megaRequests_data();
    void megaRequests();
    void megaRequestTrace();
    void megaRestoreMinutesReadBack_data();
    void megaRestoreMinutesReadBack();
    void megaEventPostedWhenTheRequestFails();

private:
    // Adds the four input columns both tables share. It has to run before a table's own columns
    // and rows, since a row's values are matched to columns in the order they were added.
    void addCommandColumns();
    QTemporaryDir m_dir;
};

void UsbCommandsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    setSerialLogPath(m_dir.filePath(QStringLiteral("serial.log")));
}

// init() runs before a row and not after it, so the setting left by the last row is put back here.
void UsbCommandsTest::cleanupTestCase()
{
    setOutputOff(false, 0);
}

// Qt Test calls this before every data row as well as every plain test. Without it, event codes
// queued by one row would show up in the next row's comparison, and an enabled output-off setting
// would carry over.
void UsbCommandsTest::init()
{
    resetRecords();
    clearEventQueues();
    setOutputOff(false, 0);
}

void UsbCommandsTest::addCommandColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("outputOff");
    QTest::addColumn<int>("delay");
}

void UsbCommandsTest::usbReports_data()
{
    addCommandColumns();
    QTest::addColumn<QByteArray>("report"); // empty: nothing sent
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("event");         // -1: none

    // The fourth byte is the command length plus one: T gives 02, TL gives 03 and T45 gives 04.
    // The command text starts at the sixth byte and zeros fill the report up to nine bytes.
    QTest::newRow("0 test 10 s") << 0 << 0 << false << 0 << QByteArray::fromHex("008006020354000000") << QByteArray("T") << BatteryTestEventCode;
    QTest::newRow("1 test to low battery") << 1 << 0 << false << 0 << QByteArray::fromHex("0080060303544c0000") << QByteArray("TL") << BatteryTestEventCode;
    QTest::newRow("2 buzzer") << 2 << 0 << false << 0 << QByteArray::fromHex("008006020351000000") << QByteArray("Q") << BuzzerEventCode;
    QTest::newRow("3 cancel test") << 3 << 0 << false << 0 << QByteArray::fromHex("008006030343540000") << QByteArray("CT") << CancelTestEventCode;
    QTest::newRow("4 cancel shutdown") << 4 << 0 << false << 0 << QByteArray::fromHex("008006020343000000") << QByteArray("C") << CancelShutdownEventCode;
    QTest::newRow("5 test 45 min") << 5 << 45 << false << 0 << QByteArray::fromHex("008006040354343500") << QByteArray("T45") << BatteryTestEventCode;
    // Minutes are sent as two digits, so 1 becomes 01, and values above 99 are cut to 99 to keep
    // that width. Zero and negative minutes send nothing and post no event, rather than being
    // raised to 1.
    QTest::newRow("5 test 1 min") << 5 << 1 << false << 0 << QByteArray::fromHex("008006040354303100") << QByteArray("T01") << BatteryTestEventCode;
    QTest::newRow("5 test 99 min") << 5 << 99 << false << 0 << QByteArray::fromHex("008006040354393900") << QByteArray("T99") << BatteryTestEventCode;
    QTest::newRow("5 test 100 min kept to 99") << 5 << 100 << false << 0 << QByteArray::fromHex("008006040354393900") << QByteArray("T99") << BatteryTestEventCode;
    QTest::newRow("5 test 0 min not sent") << 5 << 0 << false << 0 << QByteArray() << QByteArray() << -1;
    QTest::newRow("5 test -7 min not sent") << 5 << -7 << false << 0 << QByteArray() << QByteArray() << -1;
    QTest::newRow("6 off after 2") << 6 << 0 << true << 2 << QByteArray::fromHex("008006040353303200") << QByteArray("S02") << OutputOffEventCode;
    QTest::newRow("6 off after 10") << 6 << 0 << true << 10 << QByteArray::fromHex("008006040353313000") << QByteArray("S10") << OutputOffEventCode;
    // A delay outside 1 to 10 does not stop the command and is not cut to the nearest limit. It
    // becomes 1 minute, so 99 gives S01 and not S10.
    QTest::newRow("6 off at once is the default minute") << 6 << 0 << true << 0 << QByteArray::fromHex("008006040353303100") << QByteArray("S01") << OutputOffEventCode;
    QTest::newRow("6 delay 99 is the default minute") << 6 << 0 << true << 99 << QByteArray::fromHex("008006040353303100") << QByteArray("S01") << OutputOffEventCode;
    QTest::newRow("6 delay -4 is the default minute") << 6 << 0 << true << -4 << QByteArray::fromHex("008006040353303100") << QByteArray("S01") << OutputOffEventCode;
    // The delay of 2 is a valid one, so only the disabled setting can be what holds the command
    // back. No event is posted either.
    QTest::newRow("6 output off not allowed") << 6 << 0 << false << 2 << QByteArray() << QByteArray() << -1;
    // Off with restore fills the report differently: there is no length byte, and the R is left
    // out so the text fits. After 00 80 come seven characters, S, 02 and 0030, which make nine
    // bytes in all, while the fake device reports the command as S02R0030.
    QTest::newRow("7 off 2, on after 30") << 7 << 30 << true << 2 << QByteArray::fromHex("008053303230303330") << QByteArray("S02R0030") << OutputOffRestoreEventCode;
    QTest::newRow("7 on after 9999") << 7 << 9999 << true << 9 << QByteArray::fromHex("008053303939393939") << QByteArray("S09R9999") << OutputOffRestoreEventCode;
    QTest::newRow("7 delay 45 is the default minute") << 7 << 30 << true << 45 << QByteArray::fromHex("008053303130303330") << QByteArray("S01R0030") << OutputOffRestoreEventCode;
    // The two numbers are limited in different ways: restore minutes are held to the nearest end
    // of 0 to 9999, so 12000 gives 9999 and -1 gives 0000, while a bad delay falls back to 1.
    QTest::newRow("7 on after 12000 kept to 9999") << 7 << 12000 << true << 10 << QByteArray::fromHex("008053313039393939") << QByteArray("S10R9999") << OutputOffRestoreEventCode;
    QTest::newRow("7 on after -1 kept to 0") << 7 << -1 << true << 3 << QByteArray::fromHex("008053303330303030") << QByteArray("S03R0000") << OutputOffRestoreEventCode;
    QTest::newRow("7 output off not allowed") << 7 << 30 << false << 2 << QByteArray() << QByteArray() << -1;
    // Output off is enabled in this row and the unknown ones, so the silence comes from the
    // command type and not from the setting.
    QTest::newRow("8 outlet setting") << 8 << 0 << true << 0 << QByteArray() << QByteArray() << -1;
    QTest::newRow("9 unknown") << 9 << 0 << true << 0 << QByteArray() << QByteArray() << -1;
    QTest::newRow("-1 unknown") << -1 << 0 << true << 0 << QByteArray() << QByteArray() << -1;
}

void UsbCommandsTest::usbReports()
{
    QFETCH(int, type);
    QFETCH(int, minutes);
    QFETCH(bool, outputOff);
    QFETCH(int, delay);
    QFETCH(QByteArray, report);
    QFETCH(QByteArray, command);
    QFETCH(int, event);
    setOutputOff(outputOff, delay);
    FakeUsbUps ups;
    // The fake is put in place before the LinkThread is built. Locals are destroyed in reverse
    // order, so the LinkThread goes first, while the fake it talks to still exists.
    ScopedUsbBackend use(ups);
    LinkThread s;
    QVERIFY(s.exchange().openUsbHid());

    s.commands().sendUsbControlCommand(type, minutes, 0, 0, 0, 0);
    if (report.isEmpty()) {
        QVERIFY(ups.reports().isEmpty());
    } else {
        QCOMPARE(ups.reports(), QList<QByteArray>{report});
        QCOMPARE(ups.commands(), QList<QByteArray>{command});
    }
    // A command reads no reply.
    QVERIFY(!ups.calls().join(' ').contains(QStringLiteral("read")));
    QCOMPARE(alarmCodes(), event < 0 ? QList<int>() : QList<int>{event});
}

// The event follows the request to send and not its success: it is posted when the device cannot
// be opened and when the write falls short. Output off must be enabled before command 6, because a
// disabled setting would suppress the event too.
void UsbCommandsTest::usbEventPostedWhenTheDeviceIsMissing()
{
    FakeUsbUps ups;
    ups.setPresent(false);
    ScopedUsbBackend use(ups);
    LinkThread s;
    s.commands().sendUsbControlCommand(0, 0, 0, 0, 0, 0);
    setOutputOff(true, 1);
    s.commands().sendUsbControlCommand(6, 0, 0, 0, 0, 0);
    QVERIFY(ups.reports().isEmpty());
    QCOMPARE(alarmCodes(), (QList<int>{BatteryTestEventCode, OutputOffEventCode}));

    // A write the device cuts short: the device is closed, the event stands.
    ups.setPresent(true);
    ups.setWriteResult(4);
    // Drops the two codes queued while the device was missing, so the last comparison sees the
    // buzzer event alone.
    clearEventQueues();
    s.commands().sendUsbControlCommand(2, 0, 0, 0, 0, 0);
    QCOMPARE(ups.reports().size(), 1);
    QVERIFY(!ups.isOpen());
    QCOMPARE(alarmCodes(), QList<int>{BuzzerEventCode});
}

void UsbCommandsTest::megaRequests_data()
{
    addCommandColumns();
    QTest::addColumn<int>("index");  // -1: nothing sent
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("event");

    QTest::newRow("0 test 10 s") << 0 << 0 << false << 0 << 4 << 102 << BatteryTestEventCode;
    QTest::newRow("1 test to low battery") << 1 << 0 << false << 0 << 5 << 102 << BatteryTestEventCode;
    QTest::newRow("2 buzzer") << 2 << 0 << false << 0 << 7 << 102 << BuzzerEventCode;
    QTest::newRow("3 cancel test") << 3 << 0 << false << 0 << 11 << 102 << CancelTestEventCode;
    // Cancel shutdown has no string request, so nothing is sent and no event is posted, although
    // the same command type does send a report over HID.
    QTest::newRow("4 cancel shutdown not sent") << 4 << 0 << false << 0 << -1 << 0 << -1;
    QTest::newRow("8 outlet setting not sent") << 8 << 0 << true << 0 << -1 << 0 << -1;
    QTest::newRow("9 unknown") << 9 << 0 << true << 0 << -1 << 0 << -1;

    // Timed test: the minutes' decimal digits read as hexadecimal, plus 100.
    QTest::newRow("5 test 1") << 5 << 1 << false << 0 << 6 << 0x01 + 100 << BatteryTestEventCode;
    QTest::newRow("5 test 9") << 5 << 9 << false << 0 << 6 << 0x09 + 100 << BatteryTestEventCode;
    QTest::newRow("5 test 10") << 5 << 10 << false << 0 << 6 << 0x10 + 100 << BatteryTestEventCode;
    // 45 is read as hexadecimal 45, which is 69, and 69 + 100 = 169. The largest value, 99, is 153
    // in hexadecimal and gives 253.
    QTest::newRow("5 test 45") << 5 << 45 << false << 0 << 6 << 169 << BatteryTestEventCode;
    QTest::newRow("5 test 99") << 5 << 99 << false << 0 << 6 << 0x99 + 100 << BatteryTestEventCode;
    QTest::newRow("5 test 150 kept to 99") << 5 << 150 << false << 0 << 6 << 253 << BatteryTestEventCode;
    QTest::newRow("5 test 0 not sent") << 5 << 0 << false << 0 << -1 << 0 << -1;
    QTest::newRow("5 test -3 not sent") << 5 << -3 << false << 0 << -1 << 0 << -1;

    // Output off: 16 x delay + 88, modulo 256.
    // The delay is 1 to 10 minutes; any other is the default minute.
    QTest::newRow("6 delay 0 is the default minute") << 6 << 0 << true << 0 << 104 << 102 << OutputOffEventCode;
    QTest::newRow("6 delay 1") << 6 << 0 << true << 1 << 104 << 102 << OutputOffEventCode;
    // 16 x 10 + 88 = 248, the highest index for this command, so no accepted delay wraps past 255.
    // A delay of 11 would come to 264 and wrap to 8, but it is replaced by 1 first and gives 104.
    QTest::newRow("6 delay 10") << 6 << 0 << true << 10 << 248 << 102 << OutputOffEventCode;
    QTest::newRow("6 delay 11 is the default minute") << 6 << 0 << true << 11 << 104 << 102 << OutputOffEventCode;
    QTest::newRow("6 delay 15 is the default minute") << 6 << 0 << true << 15 << 104 << 102 << OutputOffEventCode;
    QTest::newRow("6 delay 99 is the default minute") << 6 << 0 << true << 99 << 104 << 102 << OutputOffEventCode;
    QTest::newRow("6 delay 200 is the default minute") << 6 << 0 << true << 200 << 104 << 102 << OutputOffEventCode;
    QTest::newRow("6 delay -2 is the default minute") << 6 << 0 << true << -2 << 104 << 102 << OutputOffEventCode;
    QTest::newRow("6 output off not allowed") << 6 << 0 << false << 1 << -1 << 0 << -1;

    // Output off and restore: the thousands of minutes ride in the index.
    QTest::newRow("7 d1 m0") << 7 << 0 << true << 1 << 96 << 4 << OutputOffRestoreEventCode;
    QTest::newRow("7 d1 m1") << 7 << 1 << true << 1 << 96 << 5 << OutputOffRestoreEventCode;
    QTest::newRow("7 d1 m3999") << 7 << 3999 << true << 1 << 96 << 4003 << OutputOffRestoreEventCode;
    QTest::newRow("7 d1 m4000") << 7 << 4000 << true << 1 << 97 << 4 << OutputOffRestoreEventCode;
    QTest::newRow("7 d1 m7999") << 7 << 7999 << true << 1 << 97 << 4003 << OutputOffRestoreEventCode;
    QTest::newRow("7 d1 m8000") << 7 << 8000 << true << 1 << 98 << 4 << OutputOffRestoreEventCode;
    QTest::newRow("7 d1 m9999") << 7 << 9999 << true << 1 << 98 << 2003 << OutputOffRestoreEventCode;
    QTest::newRow("7 d1 m10000 kept to 9999") << 7 << 10000 << true << 1 << 98 << 2003 << OutputOffRestoreEventCode;
    QTest::newRow("7 d1 m-5 kept to 0") << 7 << -5 << true << 1 << 96 << 4 << OutputOffRestoreEventCode;
    QTest::newRow("7 d2 m30") << 7 << 30 << true << 2 << 112 << 34 << OutputOffRestoreEventCode;
    QTest::newRow("7 d10 m5000") << 7 << 5000 << true << 10 << 241 << 1004 << OutputOffRestoreEventCode;
    QTest::newRow("7 d0 m30 is the default minute") << 7 << 30 << true << 0 << 96 << 34 << OutputOffRestoreEventCode;
    QTest::newRow("7 d99 m9999 is the default minute") << 7 << 9999 << true << 99 << 98 << 2003 << OutputOffRestoreEventCode;
    QTest::newRow("7 output off not allowed") << 7 << 30 << false << 2 << -1 << 0 << -1;
}

void UsbCommandsTest::megaRequests()
{
    QFETCH(int, type);
    QFETCH(int, minutes);
    QFETCH(bool, outputOff);
    QFETCH(int, delay);
    QFETCH(int, index);
    QFETCH(int, length);
    QFETCH(int, event);
    setOutputOff(outputOff, delay);
    FakeUsbUps ups;
    ScopedUsbBackend use(ups);
    LinkThread s;

    s.commands().sendMegaControlCommand(type, minutes, 0, 0, 0, 0);
    if (index < 0) {
        QVERIFY(ups.stringRequests().isEmpty());
    } else {
        QCOMPARE(ups.stringRequests().size(), 1);
        QCOMPARE(ups.stringRequests().at(0).index, index);
        // The table holds the length as the request trace shows it, and the fake device records
        // two less: 102 is recorded as 100.
        QCOMPARE(ups.stringRequests().at(0).length, length - 2);
        QVERIFY(ups.reports().isEmpty());
    }
    QCOMPARE(alarmCodes(), event < 0 ? QList<int>() : QList<int>{event});
}

void UsbCommandsTest::megaRequestTrace()
{
    QVERIFY(DebugMemory::create());
    // Rows already in the trace are counted first and skipped below, so only those of the two
    // commands are compared.
    const int seen = DebugMemory::rows(QStringLiteral("usb")).size();
    setOutputOff(true, 10);
    FakeUsbUps ups;
    ScopedUsbBackend use(ups);
    LinkThread s;
    s.commands().sendMegaControlCommand(7, 5000, 0, 0, 0, 0);
    s.commands().sendMegaControlCommand(5, 45, 0, 0, 0, 0);
    const QList<TraceRow> rows = DebugMemory::rows(QStringLiteral("usb")).mid(seen);
    // The rows are already copied, and a failed comparison returns from the test at once, so the
    // trace memory is released before the first one.
    DebugMemory::destroy();
    QCOMPARE(rows.size(), 4);
    // The trace carries the values of the table: f1 is index 241, and the last two bytes, high
    // byte first, are 03 ec, or 1004. In the second command 00 a9 is 169. Each command adds two
    // rows, which puts the second request at row 2.
    QCOMPARE(rows.at(0).string, QStringLiteral("80 06 f1 03 09 04 03 ec "));
    QCOMPARE(rows.at(2).string, QStringLiteral("80 06 06 03 09 04 00 a9 "));
}

void UsbCommandsTest::megaRestoreMinutesReadBack_data()
{
    QTest::addColumn<int>("delay");
    QTest::newRow("delay 1") << 1;
    QTest::newRow("delay 7") << 7;
    QTest::newRow("delay 10") << 10;
}

// Every restore minute from 0 to 9999 gives an index and length the UPS can read the
// minutes back from: index - (16 x delay + 80) is the thousands group, length - 4 the rest.
void UsbCommandsTest::megaRestoreMinutesReadBack()
{
    QFETCH(int, delay);
    setOutputOff(true, delay);
    FakeUsbUps ups;
    ScopedUsbBackend use(ups);
    LinkThread s;
    const int base = (16 * delay + 80) % 256;
    int mismatches = 0;
    for (int m = 0; m <= 9999; ++m) {
        // Emptying the record on each pass makes the size check mean exactly one request for this
        // minute, and keeps at(0) from returning an earlier one.
        ups.clearRecord();
        s.commands().sendMegaControlCommand(7, m, 0, 0, 0, 0);
        if (ups.stringRequests().size() != 1) {
            ++mismatches;
            continue;
        }
        const StringRequest r = ups.stringRequests().at(0);
        // Adding 256 keeps the difference from going negative. An index just below the base then
        // gives a group near 255, which the check below rejects.
        const int group = (r.index - base + 256) % 256;
        const int back = group * 4000 + (r.length + 2) - 4;
        // For delay 10 and minute 5000, index 241 gives group 1, and the recorded 1002 gives 4000
        // + 1004 - 4 = 5000. The length limits matter as well: group 0 with length 4004 would read
        // back as 4000 but be split wrongly. Mismatches are counted so that one bad minute does
        // not end the run.
        if (group > 2 || back != m || r.length + 2 < 4 || r.length + 2 > 4003)
            ++mismatches;
        // Every command posts an event, so the queues are emptied now and then to stop ten
        // thousand of them piling up.
        if (m % 1000 == 0)
            clearEventQueues();
    }
    QCOMPARE(mismatches, 0);
}

// A failed string request closes the device, and the event is posted all the same. The second
// command finds no device and still adds its code after the first, since reading the codes does
// not remove them.
void UsbCommandsTest::megaEventPostedWhenTheRequestFails()
{
    FakeUsbUps ups;
    ups.setStringError(QStringLiteral("Pipe error"));
    ScopedUsbBackend use(ups);
    LinkThread s;
    s.commands().sendMegaControlCommand(3, 0, 0, 0, 0, 0);
    QCOMPARE(ups.calls(), (QStringList{"open", "nonblocking 1", "string 11 100", "close", "exit"}));
    QCOMPARE(alarmCodes(), QList<int>{CancelTestEventCode});
    ups.setPresent(false);
    s.commands().sendMegaControlCommand(0, 0, 0, 0, 0, 0);
    QCOMPARE(alarmCodes(), (QList<int>{CancelTestEventCode, BatteryTestEventCode}));
}

// Builds a main() without a GUI application, so the test needs no display. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(UsbCommandsTest)
#include "tst_usbcommands.moc"
