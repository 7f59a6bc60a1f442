/*
 * Checks scrambleString(), which turns a password into its stored form and back, and the UTF-8
 * helpers next to it. The fixed vectors pin the stored form: the byte at position j is XORed with
 * 2 x j + 2 and the result is written back to front. The round trips then cover other lengths and
 * scripts, first in memory and then through an INI file. Changing the stored form would leave
 * passwords saved earlier unreadable, even if the round trips still passed.
 */
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "core/scramble.h"

// Password scrambling and the UTF-8 conversions.
class ScrambleTest : public QObject {
    Q_OBJECT
private slots:
    void scrambleVectors_data();
    void scrambleVectors();
    void roundTrip_data();
    void roundTrip();
    void roundTripThroughSettingsFile();
    void utf8Conversions();
};

namespace {
QString printableAscii()
{
    QString s;
    // Runs from 0x20 to 0x7e, 95 characters. The counter stops at 127, which still fits a signed
    // char.
    for (char c = ' '; c <= '~'; ++c)
        s.append(QLatin1Char(c));
    return s;
}
}

void ScrambleTest::scrambleVectors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decode");
    QTest::addColumn<QByteArray>("expected");   // Latin-1 bytes of the result

    QTest::newRow("empty scramble") << QString() << 0 << QByteArray();
    QTest::newRow("empty restore") << QString() << 1 << QByteArray();
    // 0x61^2 = 0x63 'c', 0x62^4 = 0x66 'f' and 0x63^6 = 0x65 'e', reversed to "efc".
    QTest::newRow("abc") << "abc" << 0 << QByteArray("efc");
    // XOR undoes itself, so restoring reverses the text and applies the same masks.
    QTest::newRow("efc restored") << "efc" << 1 << QByteArray("abc");
    QTest::newRow("a") << "a" << 0 << QByteArray("c");
    QTest::newRow("ab") << "ab" << 0 << QByteArray("fc");
    QTest::newRow("fc restored") << "fc" << 1 << QByteArray("ab");
    // Any non-zero decode restores.
    QTest::newRow("decode -1") << "efc" << -1 << QByteArray("abc");
    QTest::newRow("decode 7") << "efc" << 7 << QByteArray("abc");
    // "pw12": 0x70^2, 0x77^4, 0x31^6, 0x32^8 = "rs7:", stored back to front.
    QTest::newRow("pw12") << "pw12" << 0 << QByteArray(":7sr");
    QTest::newRow(":7sr restored") << ":7sr" << 1 << QByteArray("pw12");
    // '2' (0x32) at position 24 meets its own mask (50), and ' ' (0x20) at position 15
    // its mask 32: those bytes become 0. The others are 0x20 ^ (2 x j + 2).
    QTest::newRow("zero byte") << QString(24, QLatin1Char(' ')) + "2" << 0
                               << QByteArray::fromHex("00100e0c0a08060402"   // j = 24 .. 16
                                                      "00"                   // j = 15
                                                      "3e3c3a3836343230"     // j = 14 .. 7
                                                      "2e2c2a28262422");     // j = 6 .. 0
    // 64 times 'a' (0x61): position 63 has mask 128, so the first stored byte lies
    // above ASCII; the masks then fall by 2 down to 2 at position 0.
    QTest::newRow("mask 128") << QString(64, QLatin1Char('a')) << 0
                              << QByteArray::fromHex("e1"                                 // masks 0x80
                                                     "1f1d1b19171513110f0d0b0907050301"   // 0x7e .. 0x60
                                                     "3f3d3b39373533312f2d2b2927252321"   // 0x5e .. 0x40
                                                     "5f5d5b59575553514f4d4b4947454341"   // 0x3e .. 0x20
                                                     "7f7d7b79777573716f6d6b69676563");   // 0x1e .. 0x02
}

void ScrambleTest::scrambleVectors()
{
    QFETCH(QString, text);
    QFETCH(int, decode);
    QFETCH(QByteArray, expected);
    const QString result = scrambleString(text, decode);
    // The result holds one character per byte, so Latin-1 returns the bytes unchanged. UTF-8 would
    // turn the 0xe1 of the last row into two bytes.
    QCOMPARE(result.toLatin1(), expected);
    QCOMPARE(result.size(), expected.size());
}

void ScrambleTest::roundTrip_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("one char") << "x";
    QTest::newRow("typical") << "S3cret!pw";
    QTest::newRow("quotes and separators") << "a'b\"c,d;e=f\\g h";
    QTest::newRow("all printable ASCII (95)") << printableAscii();
    // 63 and 64 characters lie on either side of the first mask of 128, at position 63.
    QTest::newRow("63 chars") << printableAscii().left(63);
    QTest::newRow("64 chars") << printableAscii().left(64);
    // Long enough for 2 x j + 2 to pass 255, from position 127 on. Both directions must treat
    // those positions alike.
    QTest::newRow("300 chars") << QString(300, QLatin1Char('k'));
    QTest::newRow("accented") << QStringLiteral("p\u00e4ssw\u00f6rd");
    QTest::newRow("chinese") << QStringLiteral("\u5bc6\u7801123");
    // Scrambling puts zero bytes at positions 15 and 24, with text after them; the result must not
    // end at a zero.
    QTest::newRow("zero byte inside") << QString(24, QLatin1Char(' ')) + "2tail";
}

void ScrambleTest::roundTrip()
{
    QFETCH(QString, password);
    const QString stored = scrambleString(password, 0);
    QVERIFY(stored != password);
    // The stored length counts UTF-8 bytes, not characters: the accented row has 8 characters and
    // 10 bytes.
    QCOMPARE(stored.size(), toUtf8Bytes(password).size());
    QCOMPARE(scrambleString(stored, 1), password);
}

void ScrambleTest::roundTripThroughSettingsFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("param.ini");
    // Chosen for what an INI file has to escape: quotes and separators, zero bytes, and bytes
    // above ASCII.
    const QStringList passwords{QStringLiteral("abc"), printableAscii(), QString(24, QLatin1Char(' ')) + "2",
                                QStringLiteral("p\u00e4ss\u5bc6")};
    {
        // The block ends this object, and its destructor writes pending changes to the file before
        // the second QSettings opens the same path.
        QSettings ini(path, QSettings::IniFormat);
        for (int i = 0; i < passwords.size(); ++i)
            ini.setValue(QStringLiteral("P%1").arg(i), scrambleString(passwords.at(i), 0));
    }
    QSettings ini(path, QSettings::IniFormat);
    for (int i = 0; i < passwords.size(); ++i)
        QCOMPARE(scrambleString(ini.value(QStringLiteral("P%1").arg(i), QString()).toString(), 1), passwords.at(i));
}

void ScrambleTest::utf8Conversions()
{
    QCOMPARE(toUtf8Bytes(QString()), QByteArray());
    QCOMPARE(fromUtf8Bytes(QByteArray()), QString());
    // One character becomes two bytes here, and three bytes become one character in the next
    // check.
    QCOMPARE(toUtf8Bytes(QStringLiteral("\u00e4")), QByteArray("\xc3\xa4"));
    QCOMPARE(fromUtf8Bytes(QByteArray("\xe5\xaf\x86")), QStringLiteral("\u5bc6"));
}

QTEST_GUILESS_MAIN(ScrambleTest)
#include "tst_scramble.moc"
