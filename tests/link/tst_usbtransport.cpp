// The USB HID and Reza(VUD) transports against a UPS played at the report and
// string-descriptor level: the query reports byte for byte, reading a reply from input
// reports, closing and reopening the device, the string requests, the reply dispatch
// by length, the trace rows and the "serial.log" lines; and the program's own backend
// on a machine without the UPS.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/debugmemory.h"
#include "link/linkthread.h"
#include "link/usbhid.h"
#include "link/usbhidapibackend.h"
#include "tests/support/fakeusbups.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/markingtranslator.h"

using namespace linktest;

namespace {

enum class Op { Q1, F, I, BL, G1, G2, ThQ1, G3, GF };

bool runQuery(LinkThread &s, Op op)
{
    switch (op) {
    case Op::Q1: return s.queries().GetQ1CommandData(ComTypeUsb);
    case Op::F: return s.queries().GetFCommandData(ComTypeUsb);
    case Op::I: return s.queries().GetICommandData(ComTypeUsb, 0);
    case Op::BL: return s.queries().GetBLCommandData(ComTypeUsb);
    case Op::G1: return s.queries().GetG1CommandData(ComTypeUsb);
    case Op::G2: return s.queries().GetG2CommandData(ComTypeUsb);
    case Op::ThQ1: return s.queries().ThGetQ1CommandData(ComTypeUsb);
    case Op::G3: return s.queries().GetG3CommandData(ComTypeUsb);
    case Op::GF: return s.queries().GetGFCommandData(ComTypeUsb);
    }
    return false;
}

// The record that count reads leave in the fake's call list. A reply of n bytes takes one read per
// 8 bytes, rounded up, plus one that finds nothing, unless the 128-byte buffer fills first.
QStringList reads(int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("read 8 500");
    return out;
}

} // namespace

// Lets Op travel through the QVariant behind addColumn and QFETCH. It has to stand outside the
// unnamed namespace and before the first data function that uses it.
Q_DECLARE_METATYPE(Op)

class UsbTransportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void queryReports_data();
    void queryReports();
    void replyFromSeveralReports_data();
    void replyFromSeveralReports();
    void nulPaddedReplies_data();
    void nulPaddedReplies();
    void fullBufferEndsTheReply();
    void readErrorEndsTheReply();
    void shortWriteClosesAndNextSendReopens_data();
    void shortWriteClosesAndNextSendReopens();
    void missingDeviceRetriedAtEverySend();
    void openClosesAnOpenDeviceFirst();
    void stringRequestTraceAndSize_data();
    void stringRequestTraceAndSize();
    void failedStringRequestClosesTheDevice();
    void megaDispatchByLength_data();
    void megaDispatchByLength();
    void programBackendWithoutDevice();

private:
    // Each call consumes what it returns, so a test calls it once per step and keeps the list.
    QList<TraceRow> newUsbRows();
    QList<QByteArray> logTexts() { return serialLogTexts(m_log); }

    QTemporaryDir m_dir;
    QString m_log;
    // How many "usb" trace rows are already accounted for. The trace memory is created once for
    // the whole run, so rows of earlier tests may still be in it.
    int m_rowsSeen = 0;
};

void UsbTransportTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("serial.log"));
    // Sends the log into the temporary directory, which is removed together with the test object.
    setSerialLogPath(m_log);
    QVERIFY(DebugMemory::create());
}

void UsbTransportTest::cleanupTestCase()
{
    DebugMemory::destroy();
}

// Qt Test calls this before each test function and again before each row of its data, so the
// counts of log lines and trace rows below start afresh for every row.
void UsbTransportTest::init()
{
    resetRecords();
    clearEventQueues();
    resetSerialLog();
    QFile::remove(m_log);
    // The trace is not emptied here; the present row count becomes the mark from which
    // newUsbRows() reads.
    m_rowsSeen = DebugMemory::rows(QStringLiteral("usb")).size();
}

// Returns the rows past the mark and moves the mark to the end. With 5 rows seen and 7 present it
// gives the last 2, and a second call straight after gives an empty list.
QList<TraceRow> UsbTransportTest::newUsbRows()
{
    const QList<TraceRow> rows = DebugMemory::rows(QStringLiteral("usb"));
    const QList<TraceRow> fresh = rows.mid(m_rowsSeen);
    m_rowsSeen = rows.size();
    return fresh;
}

// The report and its trace are written out separately, so a mistake in either the bytes or their
// formatting shows. The trace has two lower-case hex digits and a space per byte, the last byte
// included. Both Q1 queries must send the same report.
void UsbTransportTest::queryReports_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<QByteArray>("report");
    QTest::addColumn<QString>("trace");
    QTest::newRow("Q1") << Op::Q1 << QByteArray::fromHex("00800603035131002f") << "00 80 06 03 03 51 31 00 2f ";
    QTest::newRow("F") << Op::F << QByteArray::fromHex("008006020346000016") << "00 80 06 02 03 46 00 00 16 ";
    QTest::newRow("I") << Op::I << QByteArray::fromHex("008006020349000027") << "00 80 06 02 03 49 00 00 27 ";
    QTest::newRow("BL") << Op::BL << QByteArray::fromHex("0080060303424c0006") << "00 80 06 03 03 42 4c 00 06 ";
    QTest::newRow("G1") << Op::G1 << QByteArray::fromHex("008006030347310029") << "00 80 06 03 03 47 31 00 29 ";
    QTest::newRow("G2") << Op::G2 << QByteArray::fromHex("00800603034732001c") << "00 80 06 03 03 47 32 00 1c ";
    QTest::newRow("three-phase Q1") << Op::ThQ1 << QByteArray::fromHex("00800603035131002f") << "00 80 06 03 03 51 31 00 2f ";
    QTest::newRow("G3") << Op::G3 << QByteArray::fromHex("008006030347330049") << "00 80 06 03 03 47 33 00 49 ";
    QTest::newRow("GF") << Op::GF << QByteArray::fromHex("008006030347460049") << "00 80 06 03 03 47 46 00 49 ";
}

void UsbTransportTest::queryReports()
{
    QFETCH(Op, op);
    QFETCH(QByteArray, report);
    QFETCH(QString, trace);
    // Checks the table itself: fromHex skips characters that are no hex digits, so a typing error
    // would otherwise pass as a shorter report.
    QCOMPARE(report.size(), 9);
    FakeUsbUps ups;
    // The order of these three matters. Locals die in reverse, so the LinkThread, which closes its
    // device at its end, goes while the backend is still in place and the fake still exists.
    ScopedUsbBackend use(ups);
    LinkThread s;
    QVERIFY(s.exchange().openUsbHid());
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its arguments.
    QCOMPARE(ups.calls(), (QStringList{"open", "nonblocking 1"}));
    ups.clearRecord();

    // The result is left alone on purpose: only the report sent and its trace row are judged here,
    // not whether a reply was understood.
    runQuery(s, op);
    QCOMPARE(ups.reports(), QList<QByteArray>{report});
    const QList<TraceRow> rows = newUsbRows();
    // At least one row, as a reply may add a second one after the "Send" row.
    QVERIFY(rows.size() >= 1);
    QCOMPARE(rows.at(0).type, QStringLiteral("Send"));
    QCOMPARE(rows.at(0).string, trace);
    // A USB query must leave no row in the serial port's trace.
    QVERIFY(DebugMemory::rows(QStringLiteral("uart")).isEmpty());
}

// The count is the reply's length divided by 8, rounded up: 47 bytes are five full reports and one
// of 7 bytes, so 6; 22 give 3, 39 give 5 and 6 give 1.
void UsbTransportTest::replyFromSeveralReports_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("reports");
    QTest::newRow("Q1, 47 bytes") << Op::Q1 << QByteArray("Q1") << 6;
    QTest::newRow("F, 22 bytes") << Op::F << QByteArray("F") << 3;
    QTest::newRow("I, 39 bytes") << Op::I << QByteArray("I") << 5;
    QTest::newRow("BL, 6 bytes") << Op::BL << QByteArray("BL") << 1;
}

void UsbTransportTest::replyFromSeveralReports()
{
    QFETCH(Op, op);
    QFETCH(QByteArray, command);
    QFETCH(int, reports);
    FakeUsbUps ups;
    SinglePhaseState st;
    st.inputVolt = 228.4;
    st.ratedVolt = 120.0;
    st.manufacturer = "USB Maker";
    st.batteryLevel = 87;
    ups.simulator().setSinglePhase(st);
    // The expected text comes from the same simulator state the fake answers from, so the trace
    // and the log can be compared with the exact reply.
    const QByteArray reply = ups.simulator().replyFor(command);
    ScopedUsbBackend use(ups);
    LinkThread s;
    QVERIFY(s.exchange().openUsbHid());
    ups.clearRecord();
    // Drops any rows made so far, so that the two counted below belong to the query alone.
    newUsbRows();

    QVERIFY(runQuery(s, op));
    // One report per 8 bytes, then the read that times out ends the reply.
    QCOMPARE(ups.calls(), QStringList{"write"} + reads(reports + 1));
    // Looks for the value where each parser stores it. Text fields keep their padding: "USB Maker"
    // is held as 15 characters. The default branch stands for BL, the one other query in the
    // table.
    switch (op) {
    case Op::Q1: QCOMPARE(sphAnalog(SphInputVolt), 228.4f); break;
    case Op::F: QCOMPARE(sphRating(0), 120.0f); break;
    case Op::I: QCOMPARE(sphInfo(0), QStringLiteral("USB Maker      ")); break;
    default: QCOMPARE(BattEstimatorIo.blLevel.load(), 87); break;
    }
    const QList<TraceRow> rows = newUsbRows();
    // One row for the request and one for the whole reply, however many input reports carried it.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).type, QStringLiteral("Receive"));
    QCOMPARE(rows.at(1).string, QString::fromLatin1(reply));
    QVERIFY(logTexts().contains(reply));
}

// 48 bytes are 6 reports plus the read that finds nothing, so 7 reads; 64 are 8 plus 1. At 128
// bytes the buffer is full after 16 reads and no further one is made.
void UsbTransportTest::nulPaddedReplies_data()
{
    QTest::addColumn<int>("padTo");
    QTest::addColumn<int>("reads");
    QTest::newRow("48-byte pad") << 48 << 7;
    QTest::newRow("64-byte pad") << 64 << 9;
    QTest::newRow("128-byte pad fills the buffer") << 128 << 16;
}

void UsbTransportTest::nulPaddedReplies()
{
    QFETCH(int, padTo);
    // Within this function the name hides the helper reads(), so the calls are counted instead of
    // compared with a built list.
    QFETCH(int, reads);
    FakeUsbUps ups;
    ups.setPadTo(padTo);
    ScopedUsbBackend use(ups);
    LinkThread s;
    QVERIFY(s.exchange().openUsbHid());
    ups.clearRecord();

    // Writing and reading are called directly, without a query around them, so the reply can be
    // seen before a parser takes it.
    QVERIFY(s.exchange().hidWriteReport({0x00, 0x80, 0x06, 0x03, 0x03, 0x51, 0x31, 0x00, 0x2F}));
    const QByteArray reply = s.exchange().hidReadReply();
    // The padding is cut at the first NUL: the 47 bytes of the reply are left.
    QCOMPARE(reply, UpsSimulator::q1Reply(SinglePhaseState()));
    QCOMPARE(ups.calls().count(QStringLiteral("read 8 500")), reads);
    // The single extra call is the write: padding causes no close or reopening.
    QCOMPARE(ups.calls().size(), 1 + reads);
    QVERIFY(s.queries().parseQ1Reply(reply));
}

// The 20 queued reports hold 160 bytes, 32 more than the reply buffer. The last letter of each
// report tells which one it was: 'a' is the first and 'p' the sixteenth, where the reply has to
// stop.
void UsbTransportTest::fullBufferEndsTheReply()
{
    FakeUsbUps ups;
    ScopedUsbBackend use(ups);
    LinkThread s;
    QVERIFY(s.exchange().openUsbHid());
    QList<QByteArray> flood;
    for (int i = 0; i < 20; ++i)
        flood << QByteArray("ABCDEFG").append(char('a' + i));
    ups.queueReports(flood);
    ups.clearRecord();

    const QByteArray reply = s.exchange().hidReadReply();
    QCOMPARE(reply.size(), 128);
    QCOMPARE(reply.left(8), QByteArray("ABCDEFGa"));
    QCOMPARE(reply.right(8), QByteArray("ABCDEFGp"));
    QCOMPARE(ups.calls(), reads(16)); // no read past the 128 bytes
}

void UsbTransportTest::readErrorEndsTheReply()
{
    FakeUsbUps ups;
    // Two reads succeed and the third fails, hence three reads in the call list and 16 bytes of
    // reply.
    ups.setReadErrorAfter(2);
    ScopedUsbBackend use(ups);
    LinkThread s;
    QVERIFY(s.exchange().openUsbHid());
    ups.clearRecord();

    QVERIFY(!s.queries().GetQ1CommandData(ComTypeUsb));
    QCOMPARE(ups.calls(), QStringList{"write"} + reads(3));
    const QByteArray first16 = UpsSimulator::q1Reply(SinglePhaseState()).left(16);
    // The bytes received before the error are not thrown away: they reach the parser, which
    // refuses them, and they end up in the failure line.
    QVERIFY(logTexts().contains("Q1RecDataFrame  failure:" + first16));
    // A failed read is no reason to give up the device.
    QVERIFY(ups.isOpen());
    // The next query works on the device that is still open; an open count of 1 shows that it was
    // not opened again.
    QVERIFY(s.queries().GetQ1CommandData(ComTypeUsb));
    QCOMPARE(ups.openCount(), 1);
}

// Success is exactly 9 bytes written. A count above 9 is refused just like a short one, a zero or
// an error.
void UsbTransportTest::shortWriteClosesAndNextSendReopens_data()
{
    QTest::addColumn<int>("written");
    QTest::newRow("8 of 9") << 8;
    QTest::newRow("nothing") << 0;
    QTest::newRow("error") << -1;
    QTest::newRow("more than 9") << 10;
}

void UsbTransportTest::shortWriteClosesAndNextSendReopens()
{
    QFETCH(int, written);
    FakeUsbUps ups;
    ScopedUsbBackend use(ups);
    LinkThread s;
    QVERIFY(s.exchange().openUsbHid());
    ups.clearRecord();
    ups.setWriteResult(written);

    QVERIFY(!s.queries().GetQ1CommandData(ComTypeUsb));
    // After a failed write no reply is read. The device is closed at once, unlike after a failed
    // read, which leaves it open.
    QCOMPARE(ups.calls(), (QStringList{"write", "close", "exit"}));
    QVERIFY(!ups.isOpen());
    QVERIFY(!logTexts().contains("GetQ1CommandData SendData  failure")); // a COM line only
    ups.clearRecord();

    QVERIFY(s.queries().GetQ1CommandData(ComTypeUsb));
    // The send finds no open device and opens one itself before writing. The seven reads are the
    // 47-byte reply's six and the one that ends it.
    QCOMPARE(ups.calls(), QStringList({"open", "nonblocking 1", "write"}) + reads(7));
    QCOMPARE(ups.openCount(), 2);
}

void UsbTransportTest::missingDeviceRetriedAtEverySend()
{
    FakeUsbUps ups;
    ups.setPresent(false);
    ScopedUsbBackend use(ups);
    // serial.log is English whatever the window's language.
    MarkingTranslator marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    // Takes the translator out again even when a failed check returns early, so later tests do not
    // run with marked texts.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
    LinkThread s;
    // Told only when this process holds the UPS (a guard of an earlier run may then be
    // taken over).
    int held = 0;
    s.exchange().setUpsOpenedHandler([&held] { ++held; });
    QVERIFY(!s.exchange().openUsbHid());
    QVERIFY(!s.queries().GetQ1CommandData(ComTypeUsb));
    QVERIFY(!s.queries().GetBLCommandData(ComTypeUsb));
    QVERIFY(s.exchange().megaGetString(3, 102).isEmpty());
    // Every send tries to open it; nothing is written, nothing closed.
    QCOMPARE(ups.calls(), (QStringList{"open-none", "open-none", "open-none", "open-none"}));
    const QList<TraceRow> rows = newUsbRows();
    // Four attempts were made but three rows are expected: the plain openUsbHid() sends nothing
    // and so leaves no row.
    QCOMPARE(rows.size(), 3); // the sends are traced all the same, in the window's language
    for (const TraceRow &r : rows)
        QCOMPARE(r.type, QStringLiteral("<<Send>>"));
    // Said once, not at every try.
    const QByteArray missing = "USB: no UPS with vendor/product id 0001/0000 was found (none plugged in, or "
                               "this user may not open it)";
    // The whole list is compared, so four failed attempts may leave this one line and no other.
    QCOMPARE(logTexts(), QList<QByteArray>{missing});
    QCOMPARE(held, 0);

    ups.setPresent(true); // plugged in: the next send opens it, and that is said once
    ups.clearRecord();
    QVERIFY(s.queries().GetQ1CommandData(ComTypeUsb));
    QCOMPARE(ups.calls().mid(0, 3), (QStringList{"open", "nonblocking 1", "write"}));
    QCOMPARE(held, 1);
    const QByteArray found = "USB: the UPS with vendor/product id 0001/0000 was found";
    QCOMPARE(logTexts().count(found), 1);
    // The device is open by now, so this query neither opens it nor reports it as found a second
    // time.
    QVERIFY(s.queries().GetQ1CommandData(ComTypeUsb));
    QCOMPARE(logTexts().count(found), 1);

    // Gone again: said again.
    ups.setPresent(false);
    // Of these two failing queries just one adds a line, which brings the count from 1 to 2.
    // Finding the device in between is what allowed the message to be given again.
    QVERIFY(!s.queries().GetQ1CommandData(ComTypeUsb));
    QVERIFY(!s.queries().GetQ1CommandData(ComTypeUsb));
    QCOMPARE(logTexts().count(missing), 2);
}

void UsbTransportTest::openClosesAnOpenDeviceFirst()
{
    FakeUsbUps ups;
    ScopedUsbBackend use(ups);
    {
        // The inner block ends the LinkThread while the fake is still there to record what its
        // destructor does.
        LinkThread s;
        s.exchange().closeUsbHid(); // nothing open: nothing to do
        QVERIFY(ups.calls().isEmpty());
        QVERIFY(s.exchange().openUsbHid());
        QVERIFY(s.exchange().openUsbHid());
        // The second open first gives back the device of the first, as close and then exit, so two
        // devices are never held at once.
        QCOMPARE(ups.calls(), (QStringList{"open", "nonblocking 1", "close", "exit", "open", "nonblocking 1"}));
        ups.clearRecord();
        s.exchange().closeUsbHid();
        // Closing twice must leave a single close and exit in the record.
        s.exchange().closeUsbHid();
        QCOMPARE(ups.calls(), (QStringList{"close", "exit"}));
        // Opened once more so that the destructor has a device to close.
        QVERIFY(s.exchange().openUsbHid());
        ups.clearRecord();
    }
    // The object's end closes the device.
    QCOMPARE(ups.calls(), (QStringList{"close", "exit"}));
}

// The third byte is the index: 243 is f3 and 96 is 60. The language 0x0409 follows low byte first,
// the length high byte first: 2003 is 07 d3, and 169 fits in the second byte as 00 a9.
void UsbTransportTest::stringRequestTraceAndSize_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("trace");
    QTest::newRow("Q1 index") << 3 << 102 << "80 06 03 03 09 04 00 66 ";
    QTest::newRow("BL index, lower-case digits") << 243 << 102 << "80 06 f3 03 09 04 00 66 ";
    QTest::newRow("timed test") << 6 << 169 << "80 06 06 03 09 04 00 a9 ";
    QTest::newRow("restore minutes, two length bytes") << 96 << 2003 << "80 06 60 03 09 04 07 d3 ";
}

void UsbTransportTest::stringRequestTraceAndSize()
{
    QFETCH(int, index);
    QFETCH(int, length);
    QFETCH(QString, trace);
    FakeUsbUps ups;
    ups.setStringReply(index, QStringLiteral("(ok\r"));
    ScopedUsbBackend use(ups);
    LinkThread s;

    // Nothing was opened beforehand; the string request opens the device itself, as a report write
    // does.
    QCOMPARE(s.exchange().megaGetString(uchar(index), length), QStringLiteral("(ok\r"));
    // The backend is asked for two less than the length given, 100 for 102 and 2001 for 2003,
    // while the trace shows the length as given.
    QCOMPARE(ups.calls(), (QStringList{"open", "nonblocking 1", QStringLiteral("string %1 %2").arg(index).arg(length - 2)}));
    QCOMPARE(ups.stringRequests().at(0).languageId, 0x0409);
    const QList<TraceRow> rows = newUsbRows();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).type, QStringLiteral("Send"));
    QCOMPARE(rows.at(0).string, trace);
    QCOMPARE(rows.at(1).type, QStringLiteral("Receive"));
    QCOMPARE(rows.at(1).string, QStringLiteral("(ok\r"));
}

void UsbTransportTest::failedStringRequestClosesTheDevice()
{
    FakeUsbUps ups;
    ScopedUsbBackend use(ups);
    LinkThread s;
    QVERIFY(s.exchange().openUsbHid());
    ups.clearRecord();
    ups.setStringError(QStringLiteral("Pipe error\r\ndetail"));

    QVERIFY(s.exchange().megaGetString(3, 102).isEmpty());
    // An error in a string request closes the device, as a failed write does.
    QCOMPARE(ups.calls(), (QStringList{"string 3 100", "close", "exit"}));
    QVERIFY(!ups.isOpen());
    QCOMPARE(newUsbRows().size(), 1); // the request, no reply
    // The error is still set, so this call fails as well and leaves the device closed again; that
    // is why the next success starts with an open.
    QVERIFY(!s.queries().MegaUsbGetDataParsing(3));

    ups.setStringError(QString());
    ups.clearRecord();
    QVERIFY(s.queries().MegaUsbGetDataParsing(3));
    QCOMPARE(ups.calls(), (QStringList{"open", "nonblocking 1", "string 3 100"}));
}

void UsbTransportTest::megaDispatchByLength_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    SinglePhaseState st;
    st.inputVolt = 219.9;
    st.ratedVolt = 240.0;
    st.model = "REZA-2K";
    st.batteryLevel = 64;
    const QByteArray q1 = UpsSimulator::q1Reply(st);
    QTest::newRow("Q1 at its index") << 3 << q1 << true << "q1";
    QTest::newRow("F at its index") << 13 << UpsSimulator::fReply(st) << true << "f";
    QTest::newRow("BL at its index") << 243 << UpsSimulator::blReply(st) << true << "bl";
    QTest::newRow("I at its index") << 12 << UpsSimulator::iReply(st) << true << "i";
    QTest::newRow("6 characters at the Q1 index are BL") << 3 << UpsSimulator::blReply(st) << true << "bl";
    QTest::newRow("Q1 text at the I index") << 12 << q1 << true << "q1";
    QTest::newRow("empty") << 3 << QByteArray() << false << "";
    QTest::newRow("46 characters") << 3 << q1.mid(1) << false << "";
    QTest::newRow("48 characters") << 3 << q1 + ' ' << false << "";
    QByteArray broken = q1;
    // The length stays 47, so the reply does reach the Q1 parser, which refuses it for a status
    // character that is neither 0 nor 1.
    broken[40] = '7';
    QTest::newRow("Q1 with a bad bit") << 3 << broken << false << "log";
    // Only the 20 characters before the NUL count, a length that no parser takes, so this is
    // refused without the failure line of a bad Q1.
    QTest::newRow("NUL cuts the reply") << 3 << q1.left(20) + '\0' + q1.mid(21) << false << "";
}

void UsbTransportTest::megaDispatchByLength()
{
    QFETCH(int, index);
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    FakeUsbUps ups;
    ups.setStringReply(index, QString::fromLatin1(reply));
    ScopedUsbBackend use(ups);
    LinkThread s;
    // Fills the stored values with known marks before the copy is taken, so that a write by a
    // refused reply shows as a difference.
    fillSphSentinels();
    const SphCopy before = copySph();

    QCOMPARE(s.queries().MegaUsbGetDataParsing(uchar(index)), accepted);
    QCOMPARE(ups.stringRequests().size(), 1);
    QCOMPARE(ups.stringRequests().at(0).index, index);
    QCOMPARE(ups.stringRequests().at(0).length, 100);
    if (stored == QLatin1String("q1")) {
        QCOMPARE(sphAnalog(SphInputVolt), 219.9f);
    } else if (stored == QLatin1String("f")) {
        QCOMPARE(sphRating(0), 240.0f);
    } else if (stored == QLatin1String("bl")) {
        QCOMPARE(BattEstimatorIo.blLevel.load(), 64);
        QVERIFY(BattEstimatorIo.blValid.load());
        // A battery level goes to the estimator alone and must leave the single-phase values as
        // they were.
        QVERIFY(copySph() == before);
    } else if (stored == QLatin1String("i")) {
        QCOMPARE(sphInfo(1), QStringLiteral("REZA-2K   "));
    } else {
        QVERIFY(copySph() == before);
    }
    // Built for every row but expected for "log" alone: a reply of the wrong length is refused
    // without this line.
    const QByteArray failureLine = "bool serial::MegaUsbGetDataParsing(unsigned char):" + reply + " q1 read file failure";
    QCOMPARE(logTexts().contains(failureLine), stored == QLatin1String("log"));
}

void UsbTransportTest::programBackendWithoutDevice()
{
    hid_device_info *found = hid_enumerate(0x0001, 0x0000);
    // Noted before the list is freed, as the pointer may not be used afterwards.
    const bool upsPresent = found != nullptr;
    hid_free_enumeration(found);
    if (upsPresent)
        QSKIP("a device with the UPS's IDs is attached");
    // With no fake set, the calls below go to the program's own backend, and each must fail
    // cleanly when there is no device.
    setUsbBackend(nullptr);
    LinkThread s;
    QVERIFY(!s.exchange().openUsbHid());
    QVERIFY(!s.exchange().hidWriteReport({0x00, 0x80, 0x06, 0x03, 0x03, 0x51, 0x31, 0x00, 0x2F}));
    QVERIFY(s.exchange().megaGetString(3, 102).isEmpty());
    QVERIFY(!s.queries().GetQ1CommandData(ComTypeUsb));
    QVERIFY(!s.queries().MegaUsbGetDataParsing(3));
    s.exchange().closeUsbHid();
    wchar_t buffer[64] = {};
    QCOMPARE(hid_get_megatec_string(nullptr, 3, buffer, 102), -1);

    // A string request for a device this backend never opened asks no USB device.
    UsbHidapiBackend backend;
    unsigned char raw[100];
    QString error;
    // An address that never came from hidapi. The backend has to refuse it by comparing the
    // pointer, since reading through it as a device would be undefined.
    hid_device *stranger = reinterpret_cast<hid_device *>(raw);
    QCOMPARE(backend.getStringDescriptor(stranger, 3, 0x0409, raw, 100, &error), -1);
    QVERIFY(!error.isEmpty());
    // Closing no device and leaving without ever having opened one must both be harmless.
    backend.close(nullptr);
    backend.exit();
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(UsbTransportTest)
#include "tst_usbtransport.moc"
