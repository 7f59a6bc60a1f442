// Column checks and stored values of the single-phase replies Q1, F, I and BL, and
// the battery capacity chosen from the UPS's level and the estimate.

#include <QtTest>

#include "link/linkthread.h"
#include "tests/support/linktestsupport.h"

using namespace linktest;

namespace {

// A Q1 reply from its fields (the caller keeps the widths right).
QByteArray q1(const QByteArray &battery = "27.2", const QByteArray &bits = "10000001",
              char first = '(')
{
    // Starting from a QByteArray makes each "+" a concatenation. With a battery of 4 bytes and 8
    // bits the sum is 47 bytes: battery in columns 28-31, bits in 38-45, carriage return in 46.
    return QByteArray(1, first) + "230.0 229.0 231.0 023 50.1 " + battery + " 25.0 " + bits + "\r";
}

QByteArray iReply(const QByteArray &manufacturer, const QByteArray &model, const QByteArray &version)
{
    // Cuts before it fills, so a text that is too long cannot push the later fields out of their
    // columns.
    auto pad = [](QByteArray t, int n) { t = t.left(n); while (t.size() < n) t.append(' '); return t; };
    return "#" + pad(manufacturer, 15) + " " + pad(model, 10) + " " + pad(version, 10) + "\r";
}

} // namespace

class UpsRepliesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void q1Columns_data();
    void q1Columns();
    void q1EveryCheckedColumn_data();
    void q1EveryCheckedColumn();
    void q1RejectedReplyLeavesBatteryVoltage();
    void batteryCapacity_data();
    void batteryCapacity();
    void fColumns_data();
    void fColumns();
    void iColumns_data();
    void iColumns();
    void blColumns_data();
    void blColumns();
    void wrongLengthNeverStores_data();
    void wrongLengthNeverStores();
};

void UpsRepliesTest::init()
{
    resetRecords();
    clearEventQueues();
}

// Refused rows carry 0 and empty bits as fillers, because q1Columns() returns before it reads
// them.
void UpsRepliesTest::q1Columns_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("battery");
    QTest::addColumn<QByteArray>("bits");

    QTest::newRow("typical") << q1() << true << 27.2f << QByteArray("10000001");
    QTest::newRow("column 0 is not checked") << q1("27.2", "00000000", '#') << true << 27.2f
                                             << QByteArray("00000000");
    QTest::newRow("battery d.dd") << q1("2.27", "01000000") << true << 2.27f << QByteArray("01000000");
    QTest::newRow("battery dd.d") << q1("54.4", "00100000") << true << 54.4f << QByteArray("00100000");
    // The battery field may do without a point altogether: four digits are read as a whole number,
    // here 2345.
    QTest::newRow("battery dddd") << q1("2345", "11111111") << true << 2345.0f << QByteArray("11111111");
    // Written out in full, as are the other rows that break a column q1() does not let the caller
    // choose or that need the whole line in view. Columns 29 and 30 may each be a point, but not
    // both.
    QTest::newRow("battery d..d") << QByteArray("(230.0 229.0 231.0 023 50.1 2..3 25.0 10000001\r") << false
                                  << 0.0f << QByteArray();
    QTest::newRow("battery signed") << QByteArray("(230.0 229.0 231.0 023 50.1 -2.2 25.0 10000001\r") << false
                                    << 0.0f << QByteArray();
    // 23.00 is a sound number, but the point stands in column 3 instead of 4. Q1 goes by position,
    // not by whether the text converts.
    QTest::newRow("input volt point moved") << QByteArray("(23.00 229.0 231.0 023 50.1 27.2 25.0 10000001\r")
                                            << false << 0.0f << QByteArray();
    QTest::newRow("input volt negative") << QByteArray("(-30.0 229.0 231.0 023 50.1 27.2 25.0 10000001\r")
                                         << false << 0.0f << QByteArray();
    QTest::newRow("load with a point") << QByteArray("(230.0 229.0 231.0 2.3 50.1 27.2 25.0 10000001\r")
                                       << false << 0.0f << QByteArray();
    QTest::newRow("frequency two points") << QByteArray("(230.0 229.0 231.0 023 5..1 27.2 25.0 10000001\r")
                                          << false << 0.0f << QByteArray();
    QTest::newRow("temperature signed") << QByteArray("(230.0 229.0 231.0 023 50.1 27.2 -5.0 10000001\r")
                                        << false << 0.0f << QByteArray();
    // A space does not stand in for a leading zero in Q1, whereas the F ratings do accept leading
    // spaces.
    QTest::newRow("temperature space") << QByteArray("(230.0 229.0 231.0 023 50.1 27.2  5.0 10000001\r")
                                       << false << 0.0f << QByteArray();
    QTest::newRow("battery space at 29") << q1("2 27") << false << 0.0f << QByteArray();
    QTest::newRow("battery space at 30") << q1("22 7") << false << 0.0f << QByteArray();
    QTest::newRow("battery space at 28") << q1(" 2.2") << false << 0.0f << QByteArray();
    QTest::newRow("battery point at 31") << q1("222.") << false << 0.0f << QByteArray();
    QTest::newRow("bit 2") << q1("27.2", "10000002") << false << 0.0f << QByteArray();
    QTest::newRow("bit letter") << q1("27.2", "1000000X") << false << 0.0f << QByteArray();
    // The literal is split after \xb1 because a hex escape takes in all hex digits that follow,
    // and 001 would become part of it.
    QTest::newRow("bit byte above 127") << q1("27.2", "1000\xb1""001") << false << 0.0f << QByteArray();
    QByteArray nul = q1();
    nul[2] = '\0';
    QTest::newRow("NUL in input voltage") << nul << false << 0.0f << QByteArray();
    QByteArray lf = q1();
    // Column 46 is the last one checked, so everything before it is good when the reply is
    // refused.
    lf[46] = '\n';
    QTest::newRow("line feed for carriage return") << lf << false << 0.0f << QByteArray();
    QByteArray high = q1();
    high[20] = char(0xB3);
    QTest::newRow("byte above 127 in load") << high << false << 0.0f << QByteArray();
}

void UpsRepliesTest::q1Columns()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    QFETCH(float, battery);
    QFETCH(QByteArray, bits);
    // Guards the table itself: a row of another length would be refused for its length and would
    // prove nothing about its columns.
    QCOMPARE(reply.size(), 47);

    fillSphSentinels();
    const SphCopy before = copySph();
    LinkThread s;
    // The parser is called directly, so the outcome depends on the reply bytes and the preset
    // records alone.
    QCOMPARE(s.queries().parseQ1Reply(reply), accepted);
    if (!accepted) {
        QVERIFY(copySph() == before);
        return;
    }
    QCOMPARE(sphAnalog(SphInputVolt), 230.0f);
    QCOMPARE(sphAnalog(SphInputUnnormalVolt), 229.0f);
    QCOMPARE(sphAnalog(SphOutputVolt), 231.0f);
    QCOMPARE(sphAnalog(SphLoad), 23.0f);
    QCOMPARE(sphAnalog(SphInputFreq), 50.1f);
    QCOMPARE(sphAnalog(SphBatteryVolt), battery);
    QCOMPARE(sphAnalog(SphTemperature), 25.0f);
    // The bits run from item 7 down to item 0. For "01000000" the 1 is at index 1, so item 6 is 1
    // and the others are 0.
    for (int item = 0; item < 8; ++item)
        QCOMPARE(sphStatus(item), short(bits.at(7 - item) - '0'));
    // Parsing stores the items; only the edge scan moves their previous values.
    QCOMPARE(copySph().previous, before.previous);
}

void UpsRepliesTest::q1EveryCheckedColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<char>("byte");
    QTest::addColumn<bool>("accepted");
    const QByteArray good = q1();
    // 'X' is valid in no column that is checked, so the 47 rows cover the whole reply and only
    // column 0 gets through.
    for (int c = 0; c < good.size(); ++c)
        QTest::addRow("column %d letter", c) << c << 'X' << (c == 0);
    // A point where a digit belongs, and a digit where a point or space belongs.
    for (int c : {1, 3, 5, 7, 11, 13, 17, 19, 21, 23, 24, 26, 28, 31, 33, 34, 36})
        QTest::addRow("column %d point", c) << c << '.' << false;
    // Columns 4, 10, 16, 25 and 35 hold points, 6, 12, 18, 22, 27, 32 and 37 hold spaces, and 46
    // holds the carriage return. None of them may be a digit.
    for (int c : {4, 6, 10, 12, 16, 18, 22, 25, 27, 32, 35, 37, 46})
        QTest::addRow("column %d digit", c) << c << '5' << false;
    // The base battery is 27.2 with its point in column 30, so a point in column 29 makes "2..2".
    QTest::newRow("column 29 point beside the point") << 29 << '.' << false;
    // Replacing the point gives "2742", four digits, which the battery field accepts.
    QTest::newRow("column 30 digit") << 30 << '4' << true;
}

void UpsRepliesTest::q1EveryCheckedColumn()
{
    QFETCH(int, column);
    QFETCH(char, byte);
    QFETCH(bool, accepted);
    QByteArray reply = q1();
    // Just one byte differs from a good reply, so a refusal can be put down to that column.
    reply[column] = byte;
    fillSphSentinels();
    const SphCopy before = copySph();
    LinkThread s;
    QCOMPARE(s.queries().parseQ1Reply(reply), accepted);
    if (!accepted)
        QVERIFY(copySph() == before);
    else
        QCOMPARE(sphAnalog(SphInputVolt), 230.0f);
}

// The estimator's voltage must come only from a reply that passed as a whole. Both bad replies
// have a good 54.4 in the battery field and fail further on, at columns 45 and 46, so a parser
// that stored the voltage before finishing its checks would be caught here.
void UpsRepliesTest::q1RejectedReplyLeavesBatteryVoltage()
{
    LinkThread s;
    BattEstimatorIo.batteryVoltage = 12.5f;
    QVERIFY(!s.queries().parseQ1Reply(q1("54.4", "1000000X")));
    QCOMPARE(BattEstimatorIo.batteryVoltage.load(), 12.5f);
    QByteArray lf = q1("54.4");
    lf[46] = '\n';
    QVERIFY(!s.queries().parseQ1Reply(lf));
    QCOMPARE(BattEstimatorIo.batteryVoltage.load(), 12.5f);
    // Shows that the same voltage is stored once the reply is good; without this step the two
    // checks above would also pass for a parser that never wrote it.
    QVERIFY(s.queries().parseQ1Reply(q1("54.4")));
    QCOMPARE(BattEstimatorIo.batteryVoltage.load(), 54.4f);
}

// With estimation off the level is used, valid or not. With it on, the estimate is used if there
// is no valid level or if the two differ by at most 5; beyond that the level wins. Level 80 with
// estimate 75 gives 75, but with 74 it gives 80.
void UpsRepliesTest::batteryCapacity_data()
{
    QTest::addColumn<bool>("estimate");
    QTest::addColumn<bool>("blValid");
    QTest::addColumn<int>("blLevel");
    QTest::addColumn<int>("soc");
    QTest::addColumn<int>("capacity");

    QTest::newRow("estimation off: level") << false << true << 80 << 74 << 80;
    QTest::newRow("estimation off, no level: level") << false << false << 80 << 10 << 80;
    // Same numbers as the "difference 6" row; only the valid flag differs, and it turns the result
    // from 80 to 74.
    QTest::newRow("on, no level: estimate") << true << false << 80 << 74 << 74;
    QTest::newRow("on, difference 5: estimate") << true << true << 80 << 75 << 75;
    QTest::newRow("on, difference 6: level") << true << true << 80 << 74 << 80;
    QTest::newRow("on, difference -6: level") << true << true << 80 << 86 << 80;
    QTest::newRow("on, difference -5: estimate") << true << true << 80 << 85 << 85;
    QTest::newRow("on, equal: estimate") << true << true << 50 << 50 << 50;
}

void UpsRepliesTest::batteryCapacity()
{
    QFETCH(bool, estimate);
    QFETCH(bool, blValid);
    QFETCH(int, blLevel);
    QFETCH(int, soc);
    QFETCH(int, capacity);
    LinkThread s; // resets the level: construct before setting it
    BattEstimatorIo.estimateEnabled = estimate;
    BattEstimatorIo.blValid = blValid;
    BattEstimatorIo.blLevel = blLevel;
    BattEstimatorIo.socEstimate = soc;
    BattEstimatorIo.remainEstimate = 37;
    // The capacity is worked out while a Q1 reply is parsed, from the level and the estimate held
    // at that moment. The reply itself carries no capacity.
    QVERIFY(s.queries().parseQ1Reply(q1()));
    QCOMPARE(sphAnalog(SphBatteryCapacity), float(capacity));
    // The remaining time is the estimate's, also with estimation off.
    QCOMPARE(sphAnalog(SphBatteryRemainingtime), 37.0f);
}

// The ratings sit in columns 1-5, 7-9, 11-15 and 17-20 of 22 bytes. Each field is cut out by
// position before it is converted, so a bad one cannot shift its neighbours.
void UpsRepliesTest::fColumns_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<float>>("ratings");

    QTest::newRow("typical") << QByteArray("#230.0 005 24.00 50.0\r") << true
                             << QList<float>{230.0f, 5.0f, 24.0f, 50.0f};
    QTest::newRow("first byte not #") << QByteArray("(230.0 005 24.00 50.0\r") << false << QList<float>{};
    // X stands in columns 6, 10, 16 and 21, so even the closing carriage return is not looked at.
    QTest::newRow("separators unchecked") << QByteArray("#120.0X012X12.00X60.0X") << true
                                          << QList<float>{120.0f, 12.0f, 12.0f, 60.0f};
    // The point may stand at any place in a field or be missing, so "23000" is stored as 23000 and
    // "5.00" as 5.
    QTest::newRow("point anywhere once") << QByteArray("#23000 0.5 240.0 5.00\r") << true
                                         << QList<float>{23000.0f, 0.5f, 240.0f, 5.0f};
    // Only the "#" is checked: each rating converts on its own, and one that does not
    // convert reads 0 while the others are stored.
    QTest::newRow("spaces only") << QByteArray("#      005 24.00 50.0\r") << true
                                 << QList<float>{0.0f, 5.0f, 24.0f, 50.0f};
    QTest::newRow("letters") << QByteArray("#2a0.0 005 24.00 5O.0\r") << true
                             << QList<float>{0.0f, 5.0f, 24.0f, 0.0f};
    QTest::newRow("leading space") << QByteArray("#230.0 005  24.0 50.0\r") << true
                                   << QList<float>{230.0f, 5.0f, 24.0f, 50.0f};
    QTest::newRow("right-aligned with spaces") << QByteArray("#  230   5 24.00   60\r") << true
                                               << QList<float>{230.0f, 5.0f, 24.0f, 60.0f};
    QTest::newRow("trailing space") << QByteArray("#230   05  24    50.0\r") << true
                                    << QList<float>{230.0f, 5.0f, 24.0f, 50.0f};
    // A sign is part of the number here: -30 is stored as it is, while Q1 refuses a signed value.
    QTest::newRow("negative voltage") << QByteArray("#-30.0 005 24.00 50.0\r") << true
                                      << QList<float>{-30.0f, 5.0f, 24.0f, 50.0f};
    QTest::newRow("plus sign") << QByteArray("#230.0 005 +4.00 50.0\r") << true
                               << QList<float>{230.0f, 5.0f, 4.0f, 50.0f};
    // A field that does not convert as a whole gives 0, not the part before the fault: "23..0" is
    // not read as 23.
    QTest::newRow("two points") << QByteArray("#23..0 005 24.00 50.0\r") << true
                                << QList<float>{0.0f, 5.0f, 24.0f, 50.0f};
    QTest::newRow("no digit") << QByteArray("#230.0 ... 24.00 50.0\r") << true
                              << QList<float>{230.0f, 0.0f, 24.0f, 50.0f};
    // Spaces are dropped at the ends of a field only. One between the digits and the point makes
    // the field read 0.
    QTest::newRow("space inside") << QByteArray("#23 .0 005 24.00 50.0\r") << true
                                  << QList<float>{0.0f, 5.0f, 24.0f, 50.0f};
    // A NUL ends the field, so 23 is kept, unlike the space in the row above. The size 22 is
    // passed because the literal would otherwise stop at that NUL.
    QTest::newRow("NUL cuts the field") << QByteArray("#23\0.0 005 24.00 50.0\r", 22) << true
                                        << QList<float>{23.0f, 5.0f, 24.0f, 50.0f};
    // The literal is split because the 5 is a hex digit and would be taken into the \xe9 escape.
    QTest::newRow("byte above 127") << QByteArray("#230.0 0\xe9""5 24.00 50.0\r") << true
                                    << QList<float>{230.0f, 0.0f, 24.0f, 50.0f};
    // "nan" and "inf" are no rating.
    QTest::newRow("nan and inf") << QByteArray("#  nan 005 24.00  inf\r") << true
                                 << QList<float>{0.0f, 5.0f, 24.0f, 0.0f};
}

void UpsRepliesTest::fColumns()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    QFETCH(QList<float>, ratings);
    // Keeps the table honest: with 22 bytes in each row, a refusal can only be due to the content.
    QCOMPARE(reply.size(), 22);
    fillSphSentinels();
    const SphCopy before = copySph();
    LinkThread s;
    QCOMPARE(s.queries().parseFReply(reply), accepted);
    if (!accepted) {
        QVERIFY(copySph() == before);
        return;
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(sphRating(i), ratings.at(i));
    // F touches nothing but the ratings.
    QCOMPARE(copySph().analog, before.analog);
    QCOMPARE(copySph().info, before.info);
}

void UpsRepliesTest::iColumns_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("family");
    QTest::addColumn<QStringList>("info");

    QTest::newRow("spaces kept") << iReply("Corvane Sim", "SIM-1000", "V1.0") << 0
                                 << QStringList{"Corvane Sim    ", "SIM-1000  ", "V1.0      "};
    QTest::newRow("three-phase family") << iReply("Big UPS", "T-3", "2.1") << 1
                                        << QStringList{"Big UPS        ", "T-3       ", "2.1       "};
    QByteArray unchecked = iReply("ABCDEFGHIJKLMNO", "0123456789", "abcdefghij");
    // Overwrites the "#", both separators and the carriage return. The three texts fill their
    // columns completely, so a cut that was off by one would pull in X, Y, Z or "!".
    unchecked[0] = 'X';
    unchecked[16] = 'Y';
    unchecked[27] = 'Z';
    unchecked[38] = '!';
    QTest::newRow("no column checked") << unchecked << 0
                                       << QStringList{"ABCDEFGHIJKLMNO", "0123456789", "abcdefghij"};
    QByteArray nul = iReply("Maker", "Model", "Ver");
    // Column 3 is the third letter of "Maker". The text ends there as "Ma", without padding, while
    // the other two keep their full width.
    nul[3] = '\0';
    QTest::newRow("NUL cuts one field") << nul << 0 << QStringList{"Ma", "Model     ", "Ver       "};
}

void UpsRepliesTest::iColumns()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, family);
    QFETCH(QStringList, info);
    QCOMPARE(reply.size(), 39);
    fillSphSentinels();
    const SphCopy before = copySph();
    LinkThread s;
    QVERIFY(s.queries().parseIReply(reply, family));
    QStringList stored;
    // Family 1 is stored in the three-phase record, the others used here in the single-phase one.
    // The same reply layout serves both.
    if (family == 1) {
        // The lock is held while the texts are copied out and is released at the end of this
        // block.
        QReadLocker l(&tphUpsData.lock);
        for (const auto &v : tphUpsData.info)
            stored << v.value();
    } else {
        for (int i = 0; i < 3; ++i)
            stored << sphInfo(i);
    }
    QCOMPARE(stored, info);
    // The sentinels show that a three-phase reply leaves the single-phase record alone.
    if (family == 1)
        QVERIFY(copySph() == before);
}

// Refused rows expect level 0 with the valid flag as it was before, true or false. Accepted rows
// start from false, so the true they expect must come from the parser.
void UpsRepliesTest::blColumns_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("validBefore");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("validAfter");

    QTest::newRow("098") << QByteArray("BL098\r") << false << true << 98 << true;
    QTest::newRow("100") << QByteArray("BL100\r") << false << true << 100 << true;
    QTest::newRow("007") << QByteArray("BL007\r") << false << true << 7 << true;
    QTest::newRow("000") << QByteArray("BL000\r") << false << true << 0 << true;
    // Only columns 2-4 are read.
    QTest::newRow("other letters") << QByteArray("XY042\r") << false << true << 42 << true;
    QTest::newRow("lower case") << QByteArray("bl050\r") << false << true << 50 << true;
    QTest::newRow("line feed") << QByteArray("BL050\n") << false << true << 50 << true;
    // The size keeps the closing NUL in the array; without it the reply would have 5 bytes and be
    // refused for its length.
    QTest::newRow("NUL after the level") << QByteArray("BL064\0", 6) << false << true << 64 << true;
    QTest::newRow("spaces around the level") << QByteArray("  100 ") << false << true << 100 << true;
    // A level that is no number from 000 to 100: no level; the query clears the valid
    // flag (GetBLCommandData).
    QTest::newRow("negative") << QByteArray("BL-99\r") << true << false << 0 << true;
    QTest::newRow("999") << QByteArray("BL999\r") << true << false << 0 << true;
    // The nearest value above the range. It starts from false, so it also shows that a refusal
    // does not set the flag.
    QTest::newRow("101") << QByteArray("BL101\r") << false << false << 0 << false;
    QTest::newRow("plus sign") << QByteArray("BL+99\r") << true << false << 0 << true;
    QTest::newRow("space") << QByteArray("BL 99\r") << true << false << 0 << true;
    QTest::newRow("point") << QByteArray("BL9.9\r") << true << false << 0 << true;
    // Refused for its letter; it must not be read as the hexadecimal number 5.
    QTest::newRow("0x5") << QByteArray("BL0x5\r") << true << false << 0 << true;
    QTest::newRow("other letters, 101") << QByteArray("XY101\r") << true << false << 0 << true;
    QTest::newRow("other letters, a letter in the level") << QByteArray("XY04Z\r") << true << false << 0 << true;
    // Split so that the escape stops at \xff and does not take in 42, which are hex digits too.
    QTest::newRow("byte above 127") << QByteArray("BL\xff""42\r") << true << false << 0 << true;
    // Columns 2-4 hold a good 100, but the NUL in column 0 makes the reply count as empty text.
    // The size has to be passed for the same NUL.
    QTest::newRow("empty text") << QByteArray("\0L100\r", 6) << true << false << 0 << true;
    QTest::newRow("empty text, not valid") << QByteArray("\0L100\r", 6) << false << false << 0 << false;
}

void UpsRepliesTest::blColumns()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, validBefore);
    QFETCH(bool, accepted);
    QFETCH(int, level);
    QFETCH(bool, validAfter);
    QCOMPARE(reply.size(), 6);
    LinkThread s;
    // 55 appears in no row, so both outcomes, a stored level and the 0 of a refusal, show as a
    // change.
    BattEstimatorIo.blLevel = 55;
    BattEstimatorIo.blValid = validBefore;
    QCOMPARE(s.queries().parseBLReply(reply), accepted);
    QCOMPARE(BattEstimatorIo.blLevel.load(), level);
    QCOMPARE(BattEstimatorIo.blValid.load(), validAfter);
}

void UpsRepliesTest::wrongLengthNeverStores_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("kind");
    const QByteArray q = q1();
    QTest::newRow("Q1 46") << q.left(46) << 0;
    // The first 47 bytes are a complete good reply, so accepting a good beginning would show up
    // here.
    QTest::newRow("Q1 48") << q + "\r" << 0;
    QTest::newRow("F 21") << QByteArray("#230.0 005 24.00 50.0") << 1;
    QTest::newRow("I 38") << iReply("a", "b", "c").left(38) << 2;
    // The level 098 is complete in columns 2-4 and only the last byte is absent, yet nothing may
    // be stored.
    QTest::newRow("BL 5") << QByteArray("BL098") << 3;
    QTest::newRow("BL empty") << QByteArray() << 3;
}

void UpsRepliesTest::wrongLengthNeverStores()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, kind);
    LinkThread s;
    fillSphSentinels();
    BattEstimatorIo.blLevel = 55;
    BattEstimatorIo.blValid = true;
    BattEstimatorIo.batteryVoltage = 12.5f;
    const SphCopy before = copySph();
    // Starts as true so that only a parser's refusal can turn it false.
    bool ok = true;
    switch (kind) {
    case 0: ok = s.queries().parseQ1Reply(reply); break;
    case 1: ok = s.queries().parseFReply(reply); break;
    case 2: ok = s.queries().parseIReply(reply, 0); break;
    default: ok = s.queries().parseBLReply(reply); break;
    }
    QVERIFY(!ok);
    QVERIFY(copySph() == before);
    // A wrong length leaves level and flag untouched, whereas a reply of 6 bytes with a bad level
    // sets the level to 0. The checks run for each kind, so a parser that wrote to another one's
    // values would be noticed too.
    QCOMPARE(BattEstimatorIo.blLevel.load(), 55);
    QVERIFY(BattEstimatorIo.blValid.load());
    QCOMPARE(BattEstimatorIo.batteryVoltage.load(), 12.5f);
}

// Creates a main() with a QCoreApplication, so the tests need no display. The moc output is
// included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(UpsRepliesTest)
#include "tst_upsreplies.moc"
