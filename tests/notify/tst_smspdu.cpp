/*
 * Checks the text of outgoing SMS messages and the reading of modem answers, row by row, without a
 * modem attached. Each test function takes its rows from the _data function of the same name. The
 * PDU tests compare SmsPdu's hex with fixed strings or pass it to gammu, an independent decoder,
 * and compare the fields that come back. The reply tests feed literal byte arrays to ModemReply.
 * The global languageIndex is the state shared between tests: SmsPdu::buildPdus takes its coding
 * from it, so it has to be set before that call.
 */
#include <QJsonObject>
#include <QtTest>

#include "core/uilanguage.h"
#include "core/vocabulary.h"
#include "notify/modemreply.h"
#include "notify/smspdu.h"
#include "tests/support/gammudecode.h"

// SMS-SUBMIT PDUs, checked against the worked examples and decoded by gammu; the modem
// replies: when one is whole, its tests and fields.
class SmsPduTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest finds these slots by name through the meta-object. initTestCase runs once before the
    // tests, and init runs before each data row. A test and its _data partner are paired by name
    // alone, so they must be renamed together.
    void initTestCase();
    void init();
    void workedExamples_data();
    void workedExamples();
    void decodedByGammu_data();
    void decodedByGammu();
    void concatenatedJoinedByGammu_data();
    void concatenatedJoinedByGammu();
    void announcedLength_data();
    void announcedLength();
    void registration_data();
    void registration();
    void parts_data();
    void parts();
    void numbers_data();
    void numbers();
    void replies_data();
    void replies();
    void splitting_data();
    void splitting();
    void complete_data();
    void complete();
    void sendConfirmed_data();
    void sendConfirmed();
};

// A failed check here stops the whole run, since QtTest skips the remaining tests when
// initTestCase fails. The comparison is strict, so index 75 of eventTexts has to exist.
void SmsPduTest::initTestCase()
{
    languageIndex = 0;
    initEventTexts();
    QVERIFY(eventTexts.size() > 75);
}

// Tests that change languageIndex do not put it back, so without this reset the last row's
// language would carry over. announcedLength relies on it: it calls buildPdus without choosing a
// language and expects 7-bit parts.
void SmsPduTest::init()
{
    // English unless a row says otherwise.
    languageIndex = 0;
}

void SmsPduTest::workedExamples_data()
{
    // language: the interface language, which picks the coding (UCS2 in all but English).
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("ucs2");
    QTest::addColumn<QString>("pdu");
    // Read by octets: 00 no service centre given, 11 submit with a relative validity, 00
    // reference, 0b eleven digits, 91 international number, then the digits swapped in pairs with
    // F filling the odd one. After that come 00 protocol, 00 coding, 01 validity, 02 septets and
    // the packed text. "H" is 48 and "i" is 69 in hex; the low bit of "i" moves into the top of
    // the first octet, which gives c8 and then 34.
    QTest::newRow("11 digits 7-bit") << "12345678901" << 0 << false << "0011000b912143658709F100000102c834";
    // UCS2 changes the coding octet to 08 and counts the length in octets, not characters: "Hi" is
    // 04, then 0048 and 0069.
    QTest::newRow("11 digits UCS2") << "12345678901" << 1 << true << "0011000b912143658709F10008010400480069";
    // An even count of digits needs no F filler, so 12 digits take the same six octets as 11 and
    // only the length octet tells them apart.
    QTest::newRow("12 digits 7-bit") << "123456789012" << 0 << false << "0011000c9121436587092100000102c834";
    QTest::newRow("12 digits UCS2") << "123456789012" << 4 << true << "0011000c912143658709210008010400480069";
}

void SmsPduTest::workedExamples()
{
    QFETCH(QString, number);
    QFETCH(int, language);
    QFETCH(bool, ucs2);
    QFETCH(QString, pdu);
    // These two calls are given the coding as an argument and do not depend on languageIndex. The
    // buildPdus call further down has no such argument, so the language must be set between the
    // two comparisons.
    QCOMPARE(SmsPdu::buildPduHeader(number, ucs2) + SmsPdu::buildUserData(QStringLiteral("Hi"), ucs2), pdu);
    languageIndex = language;
    QCOMPARE(SmsPdu::buildPdus(number, QStringLiteral("Hi"), 0), QStringList{pdu});
    const QJsonObject d = gammuDecode(pdu);
    // The number goes in as bare digits. The 91 type octet marks it as international, and the
    // decoder shows that as a leading plus.
    QCOMPARE(d.value("number").toString(), "+" + number);
    QCOMPARE(d.value("text").toString(), QStringLiteral("Hi"));
    // The validity octet 01 stands for (1 + 1) x 5 = 10 minutes under the relative format.
    QCOMPARE(d.value("validity").toString(), QStringLiteral("10M"));
}

// Rows that fit in a single message. The text and decoded columns differ only where the 7-bit
// alphabet lacks a character and "?" is sent for it.
void SmsPduTest::decodedByGammu_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<QString>("coding");
    const QString gsm = QStringLiteral("Default_No_Compression");
    const QString ucs2 = QStringLiteral("Unicode_No_Compression");
    const QString fault = QStringLiteral("2018-10-30 14:05:09,Utility supply fault");
    QTest::newRow("event 7-bit") << 0 << "8613912345678" << fault << fault << gsm;
    // One digit is the shortest number and also an odd count, so its single octet holds the digit
    // and the filler. The next row takes the longest number that isValidNumber accepts, 15 digits.
    QTest::newRow("one digit") << 0 << "7" << "A" << "A" << gsm;
    QTest::newRow("15 digits") << 0 << "123456789012345" << "hellohello" << "hellohello" << gsm;
    QTest::newRow("Chinese") << 1 << "12345678901" << QString::fromUtf8("市电异常") << QString::fromUtf8("市电异常")
                             << ucs2;
    QTest::newRow("@ and _ in the GSM alphabet") << 0 << "12345678901" << "a@b_c" << "a@b_c" << gsm;
    QTest::newRow("accents of the GSM alphabet")
        << 0 << "12345678901" << QString::fromUtf8("Falha é à ñ ü Ø") << QString::fromUtf8("Falha é à ñ ü Ø") << gsm;
    // These nine characters lie in the extension table, so each is sent as an escape septet and a
    // second one, 18 septets in all. The decoder must give back nine characters with no trace of
    // the escapes.
    QTest::newRow("extension table") << 0 << "12345678901" << QString::fromUtf8("{[~]}|^\\€")
                                     << QString::fromUtf8("{[~]}|^\\€") << gsm;
    QTest::newRow("Polish interface: Polish letters in UCS2")
        << 7 << "12345678901" << QString::fromUtf8("Zasilanie ustąpiło") << QString::fromUtf8("Zasilanie ustąpiło")
        << ucs2;
    // Any interface but English sends UCS2, whatever the text holds.
    QTest::newRow("Chinese interface: an English text in UCS2") << 1 << "8613912345678" << fault << fault << ucs2;
    QTest::newRow("Italian interface: GSM accents in UCS2")
        << 4 << "12345678901" << QString::fromUtf8("Falha é à") << QString::fromUtf8("Falha é à") << ucs2;
    // English sends 7-bit, whatever the text holds: a character the alphabet lacks is "?".
    QTest::newRow("English interface: Polish letters as ?")
        << 0 << "12345678901" << QString::fromUtf8("Zasilanie ustąpiło") << QString::fromUtf8("Zasilanie ust?pi?o")
        << gsm;
    QTest::newRow("English interface: Chinese as ?")
        << 0 << "12345678901" << QString::fromUtf8("UPS 市电异常") << QStringLiteral("UPS ????") << gsm;
    QTest::newRow("English interface: a surrogate pair as one ?")
        << 0 << "12345678901" << QString::fromUtf8("ok 😀!") << QStringLiteral("ok ?!") << gsm;
    // The largest 7-bit message: 160 x 7 = 1120 bits fill 140 octets exactly. The UCS2 rows below
    // reach the same 140 octets with 70 units of two octets each.
    QTest::newRow("160 septets in one") << 0 << "12345678901" << QString(160, QLatin1Char('x'))
                                        << QString(160, QLatin1Char('x')) << gsm;
    QTest::newRow("70 UCS2 units in one") << 1 << "12345678901" << QString(70, QChar(0x4e2d))
                                          << QString(70, QChar(0x4e2d)) << ucs2;
    QTest::newRow("70 letters in UCS2 in one") << 3 << "12345678901" << QString(70, QLatin1Char('x'))
                                               << QString(70, QLatin1Char('x')) << ucs2;
}

void SmsPduTest::decodedByGammu()
{
    QFETCH(int, language);
    QFETCH(QString, number);
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QFETCH(QString, coding);
    languageIndex = language;
    // The last argument is the reference that ties the parts of a long message together. A single
    // message carries no concatenation header, so 0 serves here.
    const QStringList pdus = SmsPdu::buildPdus(number, text, 0);
    // This must come before first(), which needs a list that is not empty. It also proves that the
    // rows at the limit, 160 septets and 70 units, are not split.
    QCOMPARE(pdus.size(), 1);
    const QString pdu = pdus.first();
    const QJsonObject d = gammuDecode(pdu);
    // An empty object means there is nothing to compare, so the PDU itself is printed for decoding
    // by hand.
    QVERIFY2(!d.isEmpty(), qPrintable(pdu));
    QCOMPARE(d.value("type").toString(), QStringLiteral("Submit"));
    QCOMPARE(d.value("number").toString(), "+" + number);
    QCOMPARE(d.value("text").toString(), decoded);
    QCOMPARE(d.value("coding").toString(), coding);
    QCOMPARE(d.value("validity").toString(), QStringLiteral("10M"));
}

// Rows that need more than one message. Each part gives up 6 of its 140 octets to the
// concatenation header. In UCS2 that leaves 134 octets, or 67 units; in 7-bit the header and one
// fill bit take the room of 7 septets, which leaves 153.
void SmsPduTest::concatenatedJoinedByGammu_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QString>("coding");
    const QString gsm = QStringLiteral("Default_No_Compression");
    const QString ucs2 = QStringLiteral("Unicode_No_Compression");
    // 71 UCS2 units: one too many for a single message.
    const QString polish = QString::fromUtf8("2018-10-30 14:05:09,Przeciążenie UPS ustąpiło, zasilanie wróciło: ok ok");
    // Guards the row below: if the text is edited and its length changes, it no longer tests the
    // first length past the single-message limit.
    QCOMPARE(polish.size(), 71);
    QTest::newRow("71 UCS2 units in two") << 7 << polish << 2 << polish << ucs2;
    // In any interface but English: 71 letters are 67 and 4 UCS2 units.
    QTest::newRow("71 letters in two UCS2 parts")
        << 6 << QString(71, QLatin1Char('a')) << 2 << QString(71, QLatin1Char('a')) << ucs2;
    // 161 septets: 153 and 8.
    QTest::newRow("161 septets in two") << 0 << QString(161, QLatin1Char('a')) << 2
                                        << QString(161, QLatin1Char('a')) << gsm;
    // In English, one septet ("?") for each character the alphabet lacks.
    QTest::newRow("161 letters the alphabet lacks in two 7-bit parts")
        << 0 << QString(161, QChar(0x105)) << 2 << QString(161, QLatin1Char('?')) << gsm;
    const QString italian = QString::fromUtf8(
        "2018-10-30 14:05:09,Spegnimento del sistema operativo non riuscita ");
    QString three;
    for (int i = 0; i < 6; ++i)
        three += italian;
    // 411 characters with four escaped ones: 153, 153 and 109 septets.
    three += QStringLiteral("{ok} [L1]");
    // Six times 67 characters and the nine at the end make 411. The two braces and two brackets
    // cost one septet more each, so 415 septets are sent. All four fall in the third part: 96 + 9
    // + 4 = 109.
    QCOMPARE(three.size(), 411);
    QTest::newRow("three parts 7-bit with escapes") << 0 << three << 3 << three << gsm;
    // Past three parts the rest is cut: 3 x 67 UCS2 units.
    const QString long16 = QString(250, QChar(0x4e2d));
    QTest::newRow("cut after three UCS2 parts") << 1 << long16 << 3 << QString(201, QChar(0x4e2d)) << ucs2;
}

void SmsPduTest::concatenatedJoinedByGammu()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(int, parts);
    QFETCH(QString, joined);
    QFETCH(QString, coding);
    languageIndex = language;
    // 0x2a is the reference written into each part's header; a receiver joins parts that share it,
    // the number and the total.
    const QStringList pdus = SmsPdu::buildPdus(QStringLiteral("8613912345678"), text, 0x2a);
    QCOMPARE(pdus.size(), parts);
    const QJsonObject d = gammuJoin(pdus);
    QVERIFY2(!d.isEmpty(), qPrintable(pdus.join(' ')));
    // One message made of the expected number of parts shows that the headers agree. Headers that
    // did not match would leave gammu with separate messages.
    QCOMPARE(d.value("messages").toInt(), 1);
    QCOMPARE(d.value("parts").toInt(), parts);
    QCOMPARE(d.value("number").toString(), QStringLiteral("+8613912345678"));
    QCOMPARE(d.value("coding").toString(), coding);
    QCOMPARE(d.value("text").toString(), joined);
}

// The number in AT+CMGS counts the octets after the service centre field, padded to three digits.
// The first PDU has 17 octets, and taking off the leading 00 leaves 16.
void SmsPduTest::announcedLength_data()
{
    QTest::addColumn<QString>("pdu");
    QTest::addColumn<QString>("command");
    QTest::newRow("11 digits 7-bit") << "0011000b912143658709F100000102c834" << "AT+CMGS=016\r";
    QTest::newRow("11 digits UCS2") << "0011000b912143658709F10008010400480069" << "AT+CMGS=018\r";
    QTest::newRow("12 digits 7-bit") << "0011000c9121436587092100000102c834" << "AT+CMGS=016\r";
    QTest::newRow("12 digits UCS2") << "0011000c912143658709210008010400480069" << "AT+CMGS=018\r";
    // Here the centre field is not empty: 07 says that seven octets follow, so eight are left out
    // of the count and the same 16 remain. Dropping a fixed single octet would announce 23.
    QTest::newRow("stored centre counted out") << "07911326040000F0" "11000b912143658709F100000102c834"
                                               << "AT+CMGS=016\r";
    // The parts of 161 "a": 13 octets of header fields, the length octet, then 140 octets
    // (6 of concatenation header, a fill bit and 153 septets) and 14 octets (7 + 8 septets).
    QTest::newRow("first of two parts") << "0051000b912143658709F1000001a0050003070201c2e170381c0e87"
        "c3e170381c0e87c3e170381c0e87c3e170381c0e87c3e170381c0e87c3e170381c0e87c3e170381c0e87c3e170381c0e87"
        "c3e170381c0e87c3e170381c0e87c3e170381c0e87c3e170381c0e87c3e170381c0e87c3e170381c0e87c3e170381c0e87"
        "c3e170381c0e87c3e170381c0e87c3e170381c0e87c3e170381c0e87c3" << "AT+CMGS=154\r";
    QTest::newRow("second of two parts") << "0051000b912143658709F10000010f050003070202c2e170381c0e8701"
                                         << "AT+CMGS=028\r";
}

void SmsPduTest::announcedLength()
{
    QFETCH(QString, pdu);
    QFETCH(QString, command);
    QCOMPARE(SmsPdu::cmgsCommand(pdu), command);
    // First octet 51 is 11 with the header flag 40 added, so it picks out the rows that are parts
    // of a long message. Those are also compared with what buildPdus makes for reference 7, seen
    // as 07 in 050003070201. The match is by letter case too: the filler F is upper case, the
    // other hex digits are lower case.
    if (pdu.startsWith(QLatin1String("0051"))) {
        const QStringList parts = SmsPdu::buildPdus(QStringLiteral("12345678901"), QString(161, QLatin1Char('a')), 7);
        QVERIFY(parts.contains(pdu));
    }
}

// The second field of +CREG decides: exactly 1 (home) or 5 (roaming) counts as registered. The
// rows from "garbage after stat" on guard against loose matching, such as finding the 1 in 15 or
// the 5 in 51. Cell details may follow, but only as a quoted pair, with or without a number after
// it.
void SmsPduTest::registration_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("registered");
    QTest::newRow("home") << QByteArray("\r\n+CREG: 0,1\r\n\r\nOK\r\n") << true;
    QTest::newRow("roaming") << QByteArray("\r\n+CREG: 0,5\r\n\r\nOK\r\n") << true;
    QTest::newRow("cell quoted") << QByteArray("\r\n+CREG: 2,1,\"1A2B\",\"0C15\"\r\n\r\nOK\r\n") << true;
    QTest::newRow("cell and act") << QByteArray("\r\n+CREG: 2,5,\"1A2B\",\"01C2F0A1\",7\r\n\r\nOK\r\n")
                                  << true;
    QTest::newRow("garbage after stat") << QByteArray("\r\n+CREG: 0,5x\r\n\r\nOK\r\n") << false;
    QTest::newRow("stat 15") << QByteArray("\r\n+CREG: 0,15\r\n\r\nOK\r\n") << false;
    QTest::newRow("stat 51") << QByteArray("\r\n+CREG: 0,51\r\n\r\nOK\r\n") << false;
    QTest::newRow("words after") << QByteArray("\r\n+CREG: 0,1 roaming\r\n\r\nOK\r\n") << false;
    QTest::newRow("lac without ci") << QByteArray("\r\n+CREG: 2,1,\"1A2B\"\r\n\r\nOK\r\n") << false;
    QTest::newRow("junk field") << QByteArray("\r\n+CREG: 0,1,junk\r\n\r\nOK\r\n") << false;
    // With one field there is no status to read, so its 1 must not be taken for "home".
    QTest::newRow("stat only") << QByteArray("\r\n+CREG: 1\r\n\r\nOK\r\n") << false;
    QTest::newRow("letter n") << QByteArray("\r\n+CREG: x,1\r\n\r\nOK\r\n") << false;
    QTest::newRow("text before") << QByteArray("\r\nxx+CREG: 0,1\r\n\r\nOK\r\n") << false;
    QTest::newRow("searching") << QByteArray("\r\n+CREG: 0,2\r\n\r\nOK\r\n") << false;
    QTest::newRow("denied") << QByteArray("\r\n+CREG: 1,3\r\n\r\nOK\r\n") << false;
    QTest::newRow("error") << QByteArray("\r\n+CME ERROR: 15\r\n") << false;
}

void SmsPduTest::registration()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, registered);
    QCOMPARE(ModemReply::isRegistered(reply), registered);
}

// The encoders run here, while the table is built, and the test function only compares the
// results. The calls get their coding as an argument where they need one, so the current language
// plays no part.
void SmsPduTest::parts_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hellohello") << SmsPdu::encode7Bit("hellohello") << "e8329bfd4697d9ec37";
    // Eight characters pack into seven octets, while the length octet in front still says 08,
    // because it counts septets.
    QTest::newRow("8 chars 7-bit") << SmsPdu::buildUserData("abcdefgh", false) << "0861f1985c369fd1";
    QTest::newRow("1 char 7-bit") << SmsPdu::buildUserData("a", false) << "0161";
    QTest::newRow("8 chars UCS2") << SmsPdu::buildUserData("abcdefgh", true).left(2) << "10";
    QTest::newRow("UCS2 digits") << SmsPdu::encodeUcs2(QString::fromUtf8("A中")) << "00414e2d";
    QTest::newRow("13 digits") << SmsPdu::buildPduHeader("1234567890123", false)
                               << "0011000d91214365870921F3000001";
    // The third argument asks for the header of one part of a long message, which turns first
    // octet 11 into 51.
    QTest::newRow("part header") << SmsPdu::buildPduHeader("1234567890123", true, true)
                                 << "0051000d91214365870921F3000801";
    // The escape 1b and the bracket's code 3c are packed as two septets: the low bit of 3c is 0,
    // so the first octet stays 1b, and the other six bits give 1e.
    QTest::newRow("escape before bracket") << SmsPdu::encode7Bit("[") << "1b1e";
    // "@" has code 0 in the GSM alphabet, so it must not be treated as the end of the text. The
    // length octet 02 is what shows that two characters are there.
    QTest::newRow("GSM @ is zero") << SmsPdu::buildUserData("@@", false) << "020000";
    QTest::newRow("a letter the alphabet lacks is ?") << SmsPdu::encode7Bit(QString::fromUtf8("ą")) << "3f";
    QTest::newRow("a surrogate pair is one ?") << SmsPdu::buildUserData(QString::fromUtf8("😀"), false) << "013f";
}

void SmsPduTest::parts()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

// A leading plus or 00 is taken off the country code. An empty code is allowed and stays empty,
// while a code with anything but digits left gives a null string. A number has 1 to 15 digits and
// no plus.
void SmsPduTest::numbers_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plus") << "+86" << "86" << "13912345678" << true;
    QTest::newRow("double zero") << "0044" << "44" << "7700900123" << true;
    QTest::newRow("none") << "" << "" << "12345" << true;
    QTest::newRow("letters") << "86a" << QString() << "1" << true;
    QTest::newRow("space inside") << "8 6" << QString() << "1" << true;
    QTest::newRow("16 digits") << "1" << "1" << "1234567890123456" << false;
    QTest::newRow("empty") << "1" << "1" << "" << false;
    QTest::newRow("plus in number") << "1" << "1" << "+123" << false;
}

void SmsPduTest::numbers()
{
    QFETCH(QString, code);
    QFETCH(QString, normalised);
    QFETCH(QString, number);
    QFETCH(bool, valid);
    const QString got = SmsPdu::normaliseCountryCode(code);
    // QString compares null and empty as equal, so the comparison after this one cannot tell a
    // rejected code from one left blank.
    QCOMPARE(got.isNull(), normalised.isNull());
    QCOMPARE(got, normalised);
    QCOMPARE(SmsPdu::isValidNumber(number), valid);
}

// Each reply goes through all five readers, so a row also shows what the readers it was not
// written for make of it. The expected line keeps its carriage return, and the two replies without
// OK give an empty line and an empty quoted field.
void SmsPduTest::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("simPresent");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<int>("quality");
    QTest::newRow("sim ready") << QByteArray("\r\n+CPIN: READY\r\n\r\nOK\r\n") << true << false << "+CPIN: READY\r"
                               << "" << 0;
    // "OK" anywhere counts a SIM as there; one that waits for its PIN answers so too.
    QTest::newRow("sim asks pin") << QByteArray("\r\n+CPIN: SIM PIN\r\n\r\nOK\r\n") << true << false
                                  << "+CPIN: SIM PIN\r" << "" << 0;
    QTest::newRow("no sim") << QByteArray("\r\n+CME ERROR: 10\r\n") << false << false << "" << "" << 0;
    QTest::newRow("home") << QByteArray("\r\n+CREG: 0,1\r\n\r\nOK\r\n") << true << true << "+CREG: 0,1\r" << ""
                          << 0;
    QTest::newRow("roaming") << QByteArray("\r\n+CREG: 0,5\r\n\r\nOK\r\n") << true << true << "+CREG: 0,5\r"
                             << "" << 0;
    QTest::newRow("searching") << QByteArray("\r\n+CREG: 0,2\r\n\r\nOK\r\n") << true << false
                               << "+CREG: 0,2\r" << "" << 0;
    QTest::newRow("n 1 denied") << QByteArray("\r\n+CREG: 1,3\r\n\r\nOK\r\n") << true << false
                                << "+CREG: 1,3\r" << "" << 0;
    // Two quoted fields are present and the first one is the result.
    QTest::newRow("with cell") << QByteArray("\r\n+CREG: 2,1,\"1A2B\",\"0C15\"\r\n\r\nOK\r\n") << true << true
                               << "+CREG: 2,1,\"1A2B\",\"0C15\"\r" << "1A2B" << 0;
    QTest::newRow("maker") << QByteArray("\r\nACME\r\n\r\nOK\r\n") << true << false << "ACME\r" << "" << 0;
    QTest::newRow("operator") << QByteArray("\r\n+COPS: 0,0,\"TestNet\"\r\n\r\nOK\r\n") << true << false
                              << "+COPS: 0,0,\"TestNet\"\r" << "TestNet" << 0;
    QTest::newRow("not well formed") << QByteArray("+COPS: 0,0,\"TestNet\"\r\n") << false << false << ""
                                     << "" << 0;
    // Signal strength 0 to 31 is scaled to a percentage in whole numbers: 31 gives 100, and 15
    // gives 1500 / 31 = 48, rounded down. Unknown (99), out of range and unreadable values give 0,
    // the same as no signal.
    QTest::newRow("rssi 31") << QByteArray("\r\n+CSQ: 31,99\r\n\r\nOK\r\n") << true << false
                             << "+CSQ: 31,99\r" << "" << 100;
    QTest::newRow("rssi 15") << QByteArray("\r\n+CSQ: 15,0\r\n\r\nOK\r\n") << true << false << "+CSQ: 15,0\r"
                             << "" << 48;
    QTest::newRow("rssi 0") << QByteArray("\r\n+CSQ: 0,0\r\n\r\nOK\r\n") << true << false << "+CSQ: 0,0\r" << ""
                            << 0;
    QTest::newRow("rssi 99 unknown") << QByteArray("\r\n+CSQ: 99,99\r\n\r\nOK\r\n") << true << false
                                     << "+CSQ: 99,99\r" << "" << 0;
    QTest::newRow("rssi garbage") << QByteArray("\r\n+CSQ: x,99\r\n\r\nOK\r\n") << true << false
                                  << "+CSQ: x,99\r" << "" << 0;
    // The size is passed because QByteArray would otherwise stop copying at the zero byte. The
    // line ends at that byte, so unlike the others it has no carriage return.
    QTest::newRow("zero byte ends the line") << QByteArray("\r\nAC\0ME\r\n\r\nOK\r\n", 15) << true << false
                                             << "AC" << "" << 0;
    QTest::newRow("rssi 32 out of range") << QByteArray("\r\n+CSQ: 32,99\r\n\r\nOK\r\n") << true << false
                                          << "+CSQ: 32,99\r" << "" << 0;
    QTest::newRow("signal of another command") << QByteArray("\r\n+CSQX: 20,99\r\n\r\nOK\r\n") << true
                                               << false << "+CSQX: 20,99\r" << "" << 0;
}

void SmsPduTest::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, simPresent);
    QFETCH(bool, registered);
    QFETCH(QString, line);
    QFETCH(QString, quoted);
    QFETCH(int, quality);
    QCOMPARE(ModemReply::simPresent(reply), simPresent);
    QCOMPARE(ModemReply::isRegistered(reply), registered);
    QCOMPARE(ModemReply::lineField(reply), line);
    QCOMPARE(ModemReply::quotedField(reply), quoted);
    QCOMPARE(ModemReply::signalQuality(reply), quality);
}

// Sizes are in UTF-16 units, as QString counts them, not in septets: "5 €" is 3 here though it
// takes 4 septets. An empty text still gives one part, of size 0.
void SmsPduTest::splitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ucs2");
    QTest::addColumn<QList<int>>("partSizes");
    QTest::newRow("empty") << QString() << false << QList<int>{0};
    QTest::newRow("euro sign by escape") << QString::fromUtf8("5 €") << false << QList<int>{3};
    QTest::newRow("ogonek in UCS2") << QString::fromUtf8("ą") << true << QList<int>{1};
    // Two septets each: 160 in one message, 162 in parts of 76 (152 septets) and 5.
    QTest::newRow("80 braces in one") << QString(80, QLatin1Char('{')) << false << QList<int>{80};
    // The 77th brace would need septets 153 and 154, so the first part stops at 152 and leaves one
    // unused. Filling it would put the escape in one part and its character in the next.
    QTest::newRow("81 braces in two") << QString(81, QLatin1Char('{')) << false << QList<int>{76, 5};
    // 78 UCS2 units; the pair at units 67 and 68 goes whole into the second part.
    QTest::newRow("surrogate pair kept whole")
        << QString(66, QLatin1Char('a')) + QString::fromUtf8("😀") + QString(10, QLatin1Char('b')) << true
        << QList<int>{66, 12};
    // Three parts carry 3 x 153 = 459 characters, and the last 41 are dropped.
    QTest::newRow("four parts cut to three") << QString(500, QLatin1Char('x')) << false
                                             << QList<int>{153, 153, 153};
    // In 7-bit a character the alphabet lacks is one septet ("?").
    QTest::newRow("161 letters the alphabet lacks in two") << QString(161, QChar(0x105)) << false
                                                           << QList<int>{153, 8};
    // 161 septets; the first pair is the 153rd septet and ends the first part whole.
    QTest::newRow("7-bit: a surrogate pair is one septet, kept whole")
        << QString(152, QLatin1Char('a')) + QString::fromUtf8("😀😀") + QString(7, QLatin1Char('b')) << false
        << QList<int>{154, 9};
}

void SmsPduTest::splitting()
{
    QFETCH(QString, text);
    QFETCH(bool, ucs2);
    QFETCH(QList<int>, partSizes);
    QList<int> sizes;
    for (const QString &part : SmsPdu::splitText(text, ucs2))
        sizes << part.size();
    QCOMPARE(sizes, partSizes);
}

// A reply is whole once a final result stands on a line of its own and that line has ended. A
// field line alone is not enough, since its OK is still to come, and the letters OK within a word
// or a quoted name do not count.
void SmsPduTest::complete_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("complete");
    QTest::newRow("nothing yet") << QByteArray() << false;
    QTest::newRow("OK") << QByteArray("\r\nOK\r\n") << true;
    QTest::newRow("OK without its line end") << QByteArray("\r\nOK") << false;
    QTest::newRow("field before OK") << QByteArray("\r\n+CSQ: 20,99\r\n") << false;
    QTest::newRow("field and OK") << QByteArray("\r\n+CSQ: 20,99\r\n\r\nOK\r\n") << true;
    QTest::newRow("ERROR") << QByteArray("\r\nERROR\r\n") << true;
    QTest::newRow("CMS error") << QByteArray("\r\n+CMS ERROR: 500\r\n") << true;
    QTest::newRow("CME error") << QByteArray("\r\n+CME ERROR: 10\r\n") << true;
    QTest::newRow("receipt before its OK") << QByteArray("\r\n+CMGS: 7\r\n") << false;
    // The prompt counts as whole without a line end, because the modem sends nothing more until it
    // is given the PDU. Waiting for OK at this point would never finish.
    QTest::newRow("send prompt") << QByteArray("\r\n> ") << true;
    QTest::newRow("send prompt without blank") << QByteArray("\r\n>") << true;
    QTest::newRow("start-up notice") << QByteArray("\r\n^SYSSTART\r\n") << true;
    QTest::newRow("OK inside a word") << QByteArray("\r\nOKAY\r\n") << false;
    QTest::newRow("operator named OK") << QByteArray("\r\n+COPS: 0,0,\"OK\"\r\n") << false;
}

void SmsPduTest::complete()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, complete);
    QCOMPARE(ModemReply::isComplete(reply), complete);
}

// The receipt, +CMGS: followed by a number, is what proves that the message was taken. It counts
// without an OK and even before an ERROR, while an OK alone proves nothing. A lone receipt is
// therefore confirmed here though isComplete does not yet call that reply whole.
void SmsPduTest::sendConfirmed_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("receipt and OK") << QByteArray("\r\n+CMGS: 7\r\n\r\nOK\r\n") << true;
    QTest::newRow("receipt alone") << QByteArray("\r\n+CMGS: 255\r\n") << true;
    QTest::newRow("receipt then an error") << QByteArray("\r\n+CMGS: 7\r\n\r\nERROR\r\n") << true;
    QTest::newRow("OK alone") << QByteArray("\r\nOK\r\n") << false;
    QTest::newRow("refused") << QByteArray("\r\n+CMS ERROR: 304\r\n") << false;
    QTest::newRow("receipt without number") << QByteArray("\r\n+CMGS: \r\n\r\nOK\r\n") << false;
    QTest::newRow("receipt with letters") << QByteArray("\r\n+CMGS: x7\r\n\r\nOK\r\n") << false;
    QTest::newRow("nothing") << QByteArray() << false;
}

void SmsPduTest::sendConfirmed()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, confirmed);
    QCOMPARE(ModemReply::isSendConfirmed(reply), confirmed);
}

// Runs the tests under QCoreApplication, so no display is needed. The .moc include after it is
// required because a class with Q_OBJECT is defined in a source file, not a header.
QTEST_GUILESS_MAIN(SmsPduTest)
#include "tst_smspdu.moc"
