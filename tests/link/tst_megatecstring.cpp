// The indexed string request: what reaches the device, how the descriptor is turned
// into text, the device's error text, and the function's export from the program.

#include <vector>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "link/usbhid.h"
#include "tests/support/fakeusbups.h"

namespace {

// A fill value that is neither zero nor a character used in these tests, so an element still
// holding it was not written.
constexpr wchar_t kUntouched = 0x7777;

// Builds a USB string descriptor: total length in bytes, type 3, then UTF-16 units low byte first.
// "AB" gives 06 03 41 00 42 00. The length must fit one byte, so text may have at most 126 units.
QByteArray utf16Descriptor(const QString &text)
{
    QByteArray d;
    d.append(char(2 + 2 * text.size()));
    d.append(char(0x03));
    for (const QChar c : text) {
        d.append(char(c.unicode() & 0xFF));
        // The high byte goes second: U+03A9 is stored as A9 03.
        d.append(char(c.unicode() >> 8));
    }
    return d;
}

} // namespace

// Qt Test runs the private slots in order and calls each one once per row of its _data partner.
// openWithError is not a slot, so it is not run as a test.
class MegatecStringTest : public QObject {
    Q_OBJECT
private slots:
    void shortLengthFailsWithoutRequest_data();
    void shortLengthFailsWithoutRequest();
    void bufferSizeReachesTheDevice_data();
    void bufferSizeReachesTheDevice();
    void descriptorToText_data();
    void descriptorToText();
    void failureKeepsTheErrorText();
    void unpluggedDeviceFails();
    void exportedFromTheProgram();

private:
    // An open fake device whose last error text is already set.
    hid_device *openWithError(FakeUsbUps &ups, const QString &error);
};

hid_device *MegatecStringTest::openWithError(FakeUsbUps &ups, const QString &error)
{
    hid_device *device = ups.open(0x0001, 0x0000);
    ups.setStringError(error);
    wchar_t buffer[8];
    hid_get_megatec_string(device, 1, buffer, 8);
    // With the fake's own error cleared, a text found later can only be the one kept from the call
    // above.
    ups.setStringError(QString());
    // Drops the open and the failed request from the record, so a caller can take an empty call
    // list as proof that nothing was sent.
    ups.clearRecord();
    return device;
}

void MegatecStringTest::shortLengthFailsWithoutRequest_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("3") << 3;
}

void MegatecStringTest::shortLengthFailsWithoutRequest()
{
    QFETCH(int, length);
    FakeUsbUps ups;
    // Declared after ups and so destroyed before it; the backend never outlives the fake it uses.
    ScopedUsbBackend use(ups);
    hid_device *device = openWithError(ups, QStringLiteral("earlier failure"));
    wchar_t buffer[4] = {kUntouched, kUntouched, kUntouched, kUntouched};

    // A length below 4 leaves less than the two header bytes once 2 is taken off, and for 0 and 1
    // an unsigned subtraction would wrap to a huge size.
    QCOMPARE(hid_get_megatec_string(device, 3, buffer, size_t(length)), -1);
    QVERIFY(ups.calls().isEmpty());
    QCOMPARE(megatecErrorText(device), QStringLiteral("earlier failure"));
    QCOMPARE(buffer[0], kUntouched);
    forgetMegatecError(device);
}

void MegatecStringTest::bufferSizeReachesTheDevice_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("requested");
    // 4 - 2 = 2 bytes, room for the descriptor header alone, and the call still has to return 0.
    QTest::newRow("4, the least") << 3 << 4 << 2;
    // The request is length - 2 without rounding to whole UTF-16 units, so 5 asks for 3 bytes.
    QTest::newRow("odd 5") << 13 << 5 << 3;
    QTest::newRow("102, a query") << 3 << 102 << 100;
    QTest::newRow("121, odd") << 243 << 121 << 119;
    QTest::newRow("4003, restore minutes") << 80 << 4003 << 4001;
}

void MegatecStringTest::bufferSizeReachesTheDevice()
{
    QFETCH(int, index);
    QFETCH(int, length);
    QFETCH(int, requested);
    FakeUsbUps ups;
    ups.setStringReply(index, QStringLiteral("("));
    ScopedUsbBackend use(ups);
    hid_device *device = ups.open(0x0001, 0x0000);
    ups.clearRecord();
    std::vector<wchar_t> buffer(size_t(length), kUntouched);

    QCOMPARE(hid_get_megatec_string(device, index, buffer.data(), size_t(length)), 0);
    QCOMPARE(ups.stringRequests().size(), 1);
    const StringRequest r = ups.stringRequests().at(0);
    QCOMPARE(r.index, index);
    QCOMPARE(r.length, requested);
    // 0x0409 is the USB language identifier for US English.
    QCOMPARE(r.languageId, 0x0409);
}

void MegatecStringTest::descriptorToText_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("text");
    const QString q1 = QStringLiteral("(230.0 230.0 230.0 023 50.0 27.2 25.0 00000000\r");
    QTest::newRow("a Q1 reply") << utf16Descriptor(q1) << 102 << 0 << q1;
    QTest::newRow("empty string") << utf16Descriptor(QString()) << 102 << 0 << QString();
    QTest::newRow("beyond Latin-1") << utf16Descriptor(QStringLiteral("\u03a9 \u00e9")) << 102 << 0
                                    << QStringLiteral("\u03a9 \u00e9");
    const QString pair = QString::fromUtf8("\xF0\x9F\x94\x8B"); // one character, two code units
    QTest::newRow("surrogate pair kept as two units") << utf16Descriptor(pair) << 102 << 0 << pair;
    // A length of 12 requests 10 bytes: 2 of header and 8 of text, which is four units.
    QTest::newRow("cut by the request size")
        << utf16Descriptor(QStringLiteral("ABCDEFGH")) << 12 << 0 << QStringLiteral("ABCD");
    // 13 requests 11 bytes, so 9 follow the header: four units and one stray byte that must not
    // become a character.
    QTest::newRow("odd request size drops the half unit")
        << utf16Descriptor(QStringLiteral("ABCDEFGH")) << 13 << 0 << QStringLiteral("ABCD");
    // The length byte says 6, so C and D are ignored although they arrive within the 100 bytes
    // requested.
    QTest::newRow("bytes past the descriptor's own length")
        << utf16Descriptor(QStringLiteral("AB")) + QByteArray("C\0D\0", 4) << 102 << 0 << QStringLiteral("AB");
    // The header claims 64 bytes but 6 arrive, so the received count sets the limit. The literal
    // is split because "\x03A" would be read as one hex escape.
    QTest::newRow("fewer bytes than the descriptor claims")
        << QByteArray("\x40\x03" "A\0B\0", 6) << 102 << 0 << QStringLiteral("AB");
    // The type byte is 2 where a string descriptor has 3.
    QTest::newRow("not a string descriptor") << QByteArray("\x06\x02" "A\0B\0", 6) << 102 << -1 << QString();
    QTest::newRow("one byte") << QByteArray("\x02", 1) << 102 << -1 << QString();
    QTest::newRow("nothing") << QByteArray() << 102 << -1 << QString();
}

void MegatecStringTest::descriptorToText()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(int, length);
    QFETCH(int, result);
    QFETCH(QString, text);
    FakeUsbUps ups;
    ups.setRawDescriptor(7, descriptor);
    ScopedUsbBackend use(ups);
    hid_device *device = ups.open(0x0001, 0x0000);
    // Exactly the wide characters the function may use, then a guard.
    const size_t room = size_t(length - 2) / 2;
    std::vector<wchar_t> buffer(room + 4, kUntouched);

    QCOMPARE(hid_get_megatec_string(device, 7, buffer.data(), size_t(length)), result);
    // Checked before the result is looked at, so failing rows must respect the limit too. For
    // length 102, room is 50 and elements 50 to 53 stay untouched.
    for (size_t i = room; i < buffer.size(); ++i)
        QCOMPARE(buffer[i], kUntouched);
    // A failing row needs some error text, whatever its wording; its text column is not compared.
    if (result != 0) {
        QVERIFY(!megatecErrorText(device).isEmpty());
        forgetMegatecError(device);
        return;
    }
    QString got;
    size_t i = 0;
    for (; i < room && buffer[i] != 0; ++i)
        got += QChar(ushort(buffer[i]));
    // Without a terminator the loop would run through the fill values and stop at room.
    QVERIFY2(i < room, "the text is ended by a zero");
    QCOMPARE(got, text);
}

void MegatecStringTest::failureKeepsTheErrorText()
{
    FakeUsbUps ups;
    ScopedUsbBackend use(ups);
    hid_device *device = ups.open(0x0001, 0x0000);
    wchar_t buffer[64];

    ups.setStringError(QStringLiteral("Pipe error\r\nthe endpoint stalled"));
    // 102 is larger than the array, but the function may use only (102 - 2) / 2 = 50 wide
    // characters, so 64 are enough.
    QCOMPARE(hid_get_megatec_string(device, 3, buffer, 102), -1);
    // Only the first line of the device's message is kept, cut before the carriage return.
    QCOMPARE(megatecErrorText(device), QStringLiteral("Pipe error"));

    // The next failure replaces the text.
    ups.setStringError(QStringLiteral("Operation timed out"));
    QCOMPARE(hid_get_megatec_string(device, 3, buffer, 102), -1);
    QCOMPARE(megatecErrorText(device), QStringLiteral("Operation timed out"));

    forgetMegatecError(device);
    QVERIFY(megatecErrorText(device).isEmpty());
}

void MegatecStringTest::unpluggedDeviceFails()
{
    FakeUsbUps ups;
    ScopedUsbBackend use(ups);
    hid_device *device = ups.open(0x0001, 0x0000);
    ups.setPresent(false);
    wchar_t buffer[64];
    QCOMPARE(hid_get_megatec_string(device, 3, buffer, 102), -1);
    QCOMPARE(megatecErrorText(device), QStringLiteral("No such device (it may have been disconnected)"));
    forgetMegatecError(device);
    // A null device must give -1 rather than a crash.
    QCOMPARE(hid_get_megatec_string(nullptr, 3, buffer, 102), -1);
}

void MegatecStringTest::exportedFromTheProgram()
{
    const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR");
    QVERIFY2(!dir.isEmpty(), "CORVANE_BUILD_DIR is not set");
    const QString program = dir + QStringLiteral("/CorvaneUi");
    QVERIFY2(QFileInfo::exists(program), qPrintable(program));
    QProcess nm;
    // -D reads the dynamic symbol table, the one a library loaded at run time resolves against; a
    // function that is merely linked in need not appear there.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), program});
    // False if nm cannot be started or takes over 30 seconds, so a missing tool fails the test.
    QVERIFY(nm.waitForFinished(30000));
    QCOMPARE(nm.exitCode(), 0);
    const QString symbols = QString::fromLatin1(nm.readAllStandardOutput());
    // Defined in the program's text, by its plain (C) name.
    static const QRegularExpression exported(QStringLiteral("^[0-9a-f]+ T hid_get_megatec_string$"),
                                             QRegularExpression::MultilineOption);
    QVERIFY2(exported.match(symbols).hasMatch(), "hid_get_megatec_string is not exported");
}

QTEST_GUILESS_MAIN(MegatecStringTest)
#include "tst_megatecstring.moc"
