#include "core/languageindex.h"
#include "core/vocabulary.h"
#include "notify/sms_thread.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

// SMS-SUBMIT PDUs, checked against the worked examples and decoded by gammu; the modem
// reply tests and fields.
class SmsPduTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void workedExamples_data();
    void workedExamples();
    void decodedByGammu_data();
    void decodedByGammu();
    void parts_data();
    void parts();
    void numbers_data();
    void numbers();
    void replies_data();
    void replies();
};

namespace {

// Number, text, coding and validity as gammu reads the PDU (with its centre octet).
QJsonObject gammuDecode(const QString &pdu)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import gammu,json,sys\n"
                            "d=gammu.DecodePDU(bytes.fromhex(sys.argv[1]),SMSC=True)\n"
                            "print(json.dumps({'number':d['Number'],'text':d['Text'],"
                            "'coding':d['Coding'],'validity':d['SMSC']['Validity'],"
                            "'type':d['Type']}))"),
             pdu});
    if (!p.waitForFinished(30000))
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

} // namespace

void SmsPduTest::initTestCase()
{
    languageIndex = 0;
    initEventTexts();
    QVERIFY(eventTexts.size() > 75);
}

void SmsPduTest::workedExamples_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("pdu");
    QTest::newRow("11 digits 7-bit") << "12345678901" << 0 << "0011000b912143658709F100000102c834";
    QTest::newRow("11 digits UCS2") << "12345678901" << 3 << "0011000b912143658709F10008010400480069";
    QTest::newRow("12 digits 7-bit") << "123456789012" << 0 << "0011000c9121436587092100000102c834";
    QTest::newRow("12 digits UCS2") << "123456789012" << 1 << "0011000c912143658709210008010400480069";
}

void SmsPduTest::workedExamples()
{
    QFETCH(QString, number);
    QFETCH(int, language);
    QFETCH(QString, pdu);
    QCOMPARE(sms_thread::buildPdu(number, QStringLiteral("Hi"), language), pdu);
    const QJsonObject d = gammuDecode(pdu);
    QCOMPARE(d.value("number").toString(), "+" + number);
    QCOMPARE(d.value("text").toString(), QStringLiteral("Hi"));
    QCOMPARE(d.value("validity").toString(), QStringLiteral("10M"));
}

void SmsPduTest::decodedByGammu_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<QString>("coding");
    const QString gsm = QStringLiteral("Default_No_Compression");
    const QString ucs2 = QStringLiteral("Unicode_No_Compression");
    const QString fault = QStringLiteral("2018-10-30 14:05:09,Utility supply fault");
    QTest::newRow("event 7-bit") << "8613912345678" << 0 << fault << fault << gsm;
    QTest::newRow("event UCS2") << "8613912345678" << 1 << fault << fault << ucs2;
    QTest::newRow("one digit") << "7" << 0 << "A" << "A" << gsm;
    QTest::newRow("15 digits") << "123456789012345" << 0 << "hellohello" << "hellohello" << gsm;
    QTest::newRow("Chinese in English run") << "12345678901" << 0 << QString::fromUtf8("市电异常")
                                            << QString::fromUtf8("市电异常") << ucs2;
    QTest::newRow("@ is not ASCII in GSM") << "12345678901" << 0 << "a@b_c" << "a@b_c" << ucs2;
    QTest::newRow("accents") << "12345678901" << 0 << QString::fromUtf8("Falha é") << QString::fromUtf8("Falha é")
                             << ucs2;
    QTest::newRow("long 7-bit cut") << "12345678901" << 0 << QString(200, QLatin1Char('x'))
                                    << QString(160, QLatin1Char('x')) << gsm;
    QTest::newRow("long UCS2 cut") << "12345678901" << 2 << QString(100, QLatin1Char('y'))
                                   << QString(70, QLatin1Char('y')) << ucs2;
    QTest::newRow("surrogate pair kept whole")
        << "12345678901" << 1 << QString(69, QLatin1Char('z')) + QString::fromUtf8("😀")
        << QString(69, QLatin1Char('z')) << ucs2;
}

void SmsPduTest::decodedByGammu()
{
    QFETCH(QString, number);
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QFETCH(QString, coding);
    const QString pdu = sms_thread::buildPdu(number, text, language);
    const QJsonObject d = gammuDecode(pdu);
    QVERIFY2(!d.isEmpty(), qPrintable(pdu));
    QCOMPARE(d.value("type").toString(), QStringLiteral("Submit"));
    QCOMPARE(d.value("number").toString(), "+" + number);
    QCOMPARE(d.value("text").toString(), decoded);
    QCOMPARE(d.value("coding").toString(), coding);
    QCOMPARE(d.value("validity").toString(), QStringLiteral("10M"));
}

void SmsPduTest::parts_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hellohello") << sms_thread::encode7Bit("hellohello") << "e8329bfd4697d9ec37";
    QTest::newRow("8 chars 7-bit") << sms_thread::buildUserData("abcdefgh", false) << "0861f1985c369fd1";
    QTest::newRow("1 char 7-bit") << sms_thread::buildUserData("a", false) << "0161";
    QTest::newRow("8 chars UCS2") << sms_thread::buildUserData("abcdefgh", true).left(2) << "10";
    QTest::newRow("UCS2 digits") << sms_thread::encodeUcs2(QString::fromUtf8("A中")) << "00414e2d";
    QTest::newRow("13 digits") << sms_thread::buildPduHeader("1234567890123", false)
                               << "0011000d91214365870921F3000001";
}

void SmsPduTest::parts()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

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
    const QString got = sms_thread::normaliseCountryCode(code);
    QCOMPARE(got.isNull(), normalised.isNull());
    QCOMPARE(got, normalised);
    QCOMPARE(sms_thread::isValidNumber(number), valid);
}

void SmsPduTest::replies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("simReady");
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("quoted");
    QTest::addColumn<int>("quality");
    QTest::newRow("sim ready") << QByteArray("\r\n+CPIN: READY\r\n\r\nOK\r\n") << true << false << "+CPIN: READY\r"
                               << "" << 0;
    QTest::newRow("sim asks pin") << QByteArray("\r\n+CPIN: SIM PIN\r\n\r\nOK\r\n") << false << false
                                  << "+CPIN: SIM PIN\r" << "" << 0;
    QTest::newRow("home") << QByteArray("\r\n+CREG: 0,1\r\n\r\nOK\r\n") << false << true << "+CREG: 0,1\r" << ""
                          << 0;
    QTest::newRow("roaming") << QByteArray("\r\n+CREG: 0,5\r\n\r\nOK\r\n") << false << true << "+CREG: 0,5\r"
                             << "" << 0;
    QTest::newRow("searching") << QByteArray("\r\n+CREG: 0,2\r\n\r\nOK\r\n") << false << false
                               << "+CREG: 0,2\r" << "" << 0;
    QTest::newRow("n 1 denied") << QByteArray("\r\n+CREG: 1,3\r\n\r\nOK\r\n") << false << false
                                << "+CREG: 1,3\r" << "" << 0;
    QTest::newRow("with cell") << QByteArray("\r\n+CREG: 2,1,\"1A2B\",\"0C15\"\r\n\r\nOK\r\n") << false << true
                               << "+CREG: 2,1,\"1A2B\",\"0C15\"\r" << "1A2B" << 0;
    QTest::newRow("maker") << QByteArray("\r\nACME\r\n\r\nOK\r\n") << false << false << "ACME\r" << "" << 0;
    QTest::newRow("operator") << QByteArray("\r\n+COPS: 0,0,\"TestNet\"\r\n\r\nOK\r\n") << false << false
                              << "+COPS: 0,0,\"TestNet\"\r" << "TestNet" << 0;
    QTest::newRow("not well formed") << QByteArray("+COPS: 0,0,\"TestNet\"\r\n") << false << false << ""
                                     << "" << 0;
    QTest::newRow("rssi 31") << QByteArray("\r\n+CSQ: 31,99\r\n\r\nOK\r\n") << false << false
                             << "+CSQ: 31,99\r" << "" << 100;
    QTest::newRow("rssi 15") << QByteArray("\r\n+CSQ: 15,0\r\n\r\nOK\r\n") << false << false << "+CSQ: 15,0\r"
                             << "" << 48;
    QTest::newRow("rssi 0") << QByteArray("\r\n+CSQ: 0,0\r\n\r\nOK\r\n") << false << false << "+CSQ: 0,0\r" << ""
                            << 0;
    QTest::newRow("rssi 99 unknown") << QByteArray("\r\n+CSQ: 99,99\r\n\r\nOK\r\n") << false << false
                                     << "+CSQ: 99,99\r" << "" << 0;
    QTest::newRow("rssi garbage") << QByteArray("\r\n+CSQ: x,99\r\n\r\nOK\r\n") << false << false
                                  << "+CSQ: x,99\r" << "" << 0;
}

void SmsPduTest::replies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, simReady);
    QFETCH(bool, registered);
    QFETCH(QString, line);
    QFETCH(QString, quoted);
    QFETCH(int, quality);
    QCOMPARE(sms_thread::simReady(reply), simReady);
    QCOMPARE(sms_thread::isRegistered(reply), registered);
    QCOMPARE(sms_thread::lineField(reply), line);
    QCOMPARE(sms_thread::quotedField(reply), quoted);
    QCOMPARE(sms_thread::signalQuality(reply), quality);
}

QTEST_GUILESS_MAIN(SmsPduTest)
#include "tst_smspdu.moc"
