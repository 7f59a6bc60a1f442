// Column checks and stored values of the three-phase replies G1, G2, G3, GF and the
// three-phase reading of Q1; the estimator's figures in G1; the low-battery item
// that G2 and Q1 share.

#include <cmath>

#include <QReadLocker>
#include <QWriteLocker>
#include <QtTest>

#include "link/linkthread.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/tphtestsupport.h"

using namespace linktest;
using namespace tphtest;

namespace {

// The G1 slots in store order, with the columns they come from.
const int kG1Slots[] = {TphBatteryVolt, TphBatteryCapacity, TphBatRemainTime, TphBatDisChargeCur,
                        TphTemperature, TphInputFreq,       TphBypassFreq,    TphOutputFreq};

// The status item each G2 column carries, -1 for none, read off the reply layout.
int expectedG2Item(int column)
{
    // Item numbers run backwards within each group: item is 8 - column for columns 2 to 8, 24 -
    // column for 13 to 17 and 38 - column for 20 to 26. Column 13, for example, gives 24 - 13 =
    // 11. The separators at 9 and 18 are left out on purpose.
    static const QMap<int, int> items = {
        {1, -1}, {2, 6},   {3, 5},   {4, 4},   {5, 3},   {6, 2},   {7, 1},   {8, 0},
        {10, -1}, {11, -1}, {12, -1}, {13, 11}, {14, 10}, {15, 9},  {16, 8},  {17, 7},
        {19, -1}, {20, 18}, {21, 17}, {22, 16}, {23, 15}, {24, 14}, {25, 13}, {26, 12},
    };
    // -2 marks a column missing from the table, kept apart from -1 (a checked bit that is stored
    // nowhere), so that a test asking for a wrong column fails instead of passing as "no item".
    return items.value(column, -2);
}

// A text of Latin-1 bytes given in hex.
QString latin1Hex(const char *hex)
{
    // Latin-1 maps each byte to the code point of the same number, so "b5" becomes U+00B5 and
    // bytes above 127 can be compared one for one.
    return QString::fromLatin1(QByteArray::fromHex(hex));
}

// The reply is taken by value, so one good reply can serve as the base for many rows without the
// changes adding up.
QByteArray withByte(QByteArray r, int column, char byte)
{
    r[column] = byte;
    return r;
}

} // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. A test and its data function must therefore be renamed together.
class ThreePhaseRepliesTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each data row, not just once per test function. The parsers write
    // to global records, and some tests read a value before setting it, such as item 4 after a
    // lone Q1, so they rely on this reset.
    void init();
    void g1Values_data();
    void g1Values();
    void g1EveryColumn_data();
    void g1EveryColumn();
    void g1EstimatorFigures_data();
    void g1EstimatorFigures();
    void g2EachColumnCarriesItsItem_data();
    void g2EachColumnCarriesItsItem();
    void g2Rejected_data();
    void g2Rejected();
    void lowBatteryFromG2OrQ1_data();
    void lowBatteryFromG2OrQ1();
    void g3Columns_data();
    void g3Columns();
    void gfFields_data();
    void gfFields();
    void threePhaseQ1Columns_data();
    void threePhaseQ1Columns();
    void wrongLengthNeverStores_data();
    void wrongLengthNeverStores();
};

void ThreePhaseRepliesTest::init()
{
    resetRecords();
    clearEventQueues();
}

void ThreePhaseRepliesTest::g1Values_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QList<float>>("values");

    // The values follow the order of kG1Slots: voltage, capacity, remaining time, discharge
    // current, temperature, then the input, bypass and output frequencies.
    QTest::newRow("typical") << g1() << QList<float>{384, 87, 123, 12.5f, 25.5f, 50.0f, 49.9f, 50.1f};
    QTest::newRow("minus temperature") << g1("384", "087", "0123", "012.5", "-05.5")
                                       << QList<float>{384, 87, 123, 12.5f, -5.5f, 50.0f, 49.9f, 50.1f};
    // The minus sign has to survive a zero magnitude: "-00.0" is stored as -0.0f, while the next
    // row expects a positive zero from "+00.0".
    QTest::newRow("minus zero keeps its sign") << g1("000", "000", "0000", "000.0", "-00.0", "00.0 00.0 00.0")
                                               << QList<float>{0, 0, 0, 0, -0.0f, 0, 0, 0};
    QTest::newRow("plus zero") << g1("000", "000", "0000", "000.0", "+00.0", "00.0 00.0 00.0")
                               << QList<float>{0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("largest") << g1("999", "999", "9999", "999.9", "+99.9", "99.9 99.9 99.9")
                             << QList<float>{999, 999, 9999, 999.9f, 99.9f, 99.9f, 99.9f, 99.9f};
}

void ThreePhaseRepliesTest::g1Values()
{
    QFETCH(QByteArray, reply);
    QFETCH(QList<float>, values);
    QCOMPARE(reply.size(), 41);
    // The sentinels go in before the copy is taken and before the parse, so that a slot the parser
    // leaves alone can be told from one it wrote.
    fillTphSentinels();
    const TphCopy before = copyTph();
    LinkThread s;
    QVERIFY(s.queries().parseG1Reply(reply));
    const TphCopy after = copyTph();
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(after.analog.at(size_t(kG1Slots[i])), values.at(i));
        // QCOMPARE takes -0.0 for 0.0: the sign is compared on its own.
        QCOMPARE(std::signbit(after.analog.at(size_t(kG1Slots[i]))), std::signbit(values.at(i)));
    }
    // G1 writes nothing but its eight slots.
    for (int slot = TphInputVoltR; slot <= TphLoadT; ++slot)
        QCOMPARE(after.analog.at(size_t(slot)), before.analog.at(size_t(slot)));
    QCOMPARE(after.status, before.status);
    QCOMPARE(after.rating, before.rating);
    QCOMPARE(after.info, before.info);
}

void ThreePhaseRepliesTest::g1EveryColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<char>("byte");
    QTest::addColumn<bool>("accepted");
    // The layout is 1-3 voltage, 5-7 capacity, 9-12 remaining time, 14-18 current, 20-24 signed
    // temperature, then frequencies at 26-29, 31-34 and 36-39, with a closing byte at 40.
    const QByteArray good = g1();
    // Every column of G1 is checked: a letter anywhere rejects it.
    for (int c = 0; c < good.size(); ++c)
        QTest::addRow("column %d letter", c) << c << 'X' << false;
    // These columns hold digits, among them the first and last digit of each number. A point is
    // legal elsewhere in a number, so this shows that each column is checked for its own kind of
    // character.
    for (int c : {1, 5, 9, 12, 14, 16, 18, 21, 22, 24, 26, 29, 31, 34, 36, 39})
        QTest::addRow("column %d point", c) << c << '.' << false;
    // The reverse case: a digit is refused where a space, a decimal point or the closing byte
    // belongs. Columns 17, 23, 28, 33 and 38 are the decimal points.
    for (int c : {4, 8, 13, 17, 19, 23, 25, 28, 30, 33, 35, 38, 40})
        QTest::addRow("column %d digit", c) << c << '5' << false;
    QTest::newRow("column 0 open bracket") << 0 << '(' << false;
    // Column 20 is the temperature's sign. It must be a plus or a minus; a space or a digit is not
    // read as an implied plus.
    QTest::newRow("column 20 minus") << 20 << '-' << true;
    QTest::newRow("column 20 space") << 20 << ' ' << false;
    QTest::newRow("column 20 digit") << 20 << '1' << false;
    QTest::newRow("column 40 line feed") << 40 << '\n' << false;
    // A NUL inside the reply is an ordinary wrong byte: QByteArray keeps its length, so the reply
    // still has 41 bytes and fails on its content.
    QTest::newRow("column 2 NUL") << 2 << '\0' << false;
    QTest::newRow("column 27 byte above 127") << 27 << char(0xB5) << false;
}

void ThreePhaseRepliesTest::g1EveryColumn()
{
    QFETCH(int, column);
    QFETCH(char, byte);
    QFETCH(bool, accepted);
    fillTphSentinels();
    const TphCopy before = copyTph();
    LinkThread s;
    QCOMPARE(s.queries().parseG1Reply(withByte(g1(), column, byte)), accepted);
    // The only accepted row is the minus at column 20, which turns the default +25.5 into -25.5.
    // Another accepted row would need its own expected value here.
    if (accepted)
        QCOMPARE(tphAnalog(TphTemperature), -25.5f);
    else
        QVERIFY(copyTph() == before);
}

void ThreePhaseRepliesTest::g1EstimatorFigures_data()
{
    QTest::addColumn<bool>("estimate");
    QTest::addColumn<QByteArray>("capacity");
    QTest::addColumn<QByteArray>("remain");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("storedCapacity");
    QTest::addColumn<float>("storedRemain");

    QTest::newRow("off: the UPS's figures") << false << QByteArray("087") << QByteArray("0123") << true << 87.0f
                                            << 123.0f;
    // 64 and 41 are the estimator figures set in the test body. With the estimate on they replace
    // the reply's 87 and 123, while the voltage still comes from the reply.
    QTest::newRow("on: the estimate's") << true << QByteArray("087") << QByteArray("0123") << true << 64.0f
                                        << 41.0f;
    QTest::newRow("on: other digits still the estimate's") << true << QByteArray("999") << QByteArray("0000")
                                                           << true << 64.0f << 41.0f;
    // The capacity and time columns are checked even when their numbers are not used. The A lands
    // in column 6, the middle digit of the capacity.
    QTest::newRow("on: a letter in capacity rejects") << true << QByteArray("0A7") << QByteArray("0123") << false
                                                      << 0.0f << 0.0f;
    // The bad byte here is a space in column 11, inside the four digits of the time, so padding
    // with blanks is refused as well.
    QTest::newRow("on: a letter in the time rejects") << true << QByteArray("087") << QByteArray("01 3") << false
                                                      << 0.0f << 0.0f;
    QTest::newRow("off: a letter rejects") << false << QByteArray("087") << QByteArray("x123") << false << 0.0f
                                           << 0.0f;
}

void ThreePhaseRepliesTest::g1EstimatorFigures()
{
    QFETCH(bool, estimate);
    QFETCH(QByteArray, capacity);
    QFETCH(QByteArray, remain);
    QFETCH(bool, accepted);
    QFETCH(float, storedCapacity);
    QFETCH(float, storedRemain);
    LinkThread s;
    BattEstimatorIo.estimateEnabled = estimate;
    BattEstimatorIo.socEstimate = 64;
    BattEstimatorIo.remainEstimate = 41;
    fillTphSentinels();
    const TphCopy before = copyTph();
    QCOMPARE(s.queries().parseG1Reply(g1("384", capacity, remain)), accepted);
    // A rejected reply stores nothing at all: the voltage before the bad field is valid, yet its
    // slot must still hold the sentinel.
    if (!accepted) {
        QVERIFY(copyTph() == before);
        return;
    }
    QCOMPARE(tphAnalog(TphBatteryCapacity), storedCapacity);
    QCOMPARE(tphAnalog(TphBatRemainTime), storedRemain);
    QCOMPARE(tphAnalog(TphBatteryVolt), 384.0f);
    // The three-phase battery voltage never reaches the single-phase estimator input.
    QCOMPARE(BattEstimatorIo.batteryVoltage.load(), 0.0f);
}

void ThreePhaseRepliesTest::g2EachColumnCarriesItsItem_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<char>("bit");
    // Columns 9 and 18 are separators and refuse a bit, so they have no row here. The other 24
    // columns are each tried both ways, which catches an item stuck at either value as well as one
    // read from the wrong column.
    for (int column = 1; column <= 26; ++column) {
        if (column == 9 || column == 18)
            continue;
        QTest::addRow("column %d set", column) << column << '1';
        QTest::addRow("column %d clear", column) << column << '0';
    }
}

// One column differs from all the others: exactly its item (if any) differs from
// the rest afterwards.
void ThreePhaseRepliesTest::g2EachColumnCarriesItsItem()
{
    QFETCH(int, column);
    QFETCH(char, bit);
    // For column 13 set, the reply is all zeros but for that column, so item 11 must read 1 and
    // the other eighteen items 0. The clear row is the same with the bits swapped.
    const char rest = bit == '1' ? '0' : '1';
    QByteArray reply = g2(QByteArray(8, rest), QByteArray(8, rest), QByteArray(8, rest));
    reply[column] = bit;
    fillTphSentinels();
    const TphCopy before = copyTph();
    LinkThread s;
    QVERIFY(s.queries().parseG2Reply(reply));
    const TphCopy after = copyTph();
    const int item = expectedG2Item(column);
    // Catches the -2 of a column the table does not know; without this it would be treated like a
    // column without an item.
    QVERIFY(item >= -1);
    for (int i = 0; i <= 18; ++i) {
        // With item at -1 no index matches, so all nineteen items must equal the rest: the odd
        // column was accepted but stored nowhere.
        const short want = short((i == item ? bit : rest) - '0');
        QVERIFY2(after.status.at(size_t(i)) == want, qPrintable(QStringLiteral("item %1").arg(i)));
    }
    // Items 19 to 22 come from Q1; nothing else changes either.
    for (int i = 19; i <= 22; ++i)
        QCOMPARE(after.status.at(size_t(i)), short(7));
    QCOMPARE(after.previous, before.previous);
    QCOMPARE(after.analog, before.analog);
    QCOMPARE(after.rating, before.rating);
}

void ThreePhaseRepliesTest::g2Rejected_data()
{
    QTest::addColumn<QByteArray>("reply");
    // Column 4, the low-battery bit, is set in this base reply, so a parser that kept the bit of a
    // rejected reply would show it in the test's last check.
    const QByteArray good = g2("00010011", "00001111", "00000001");
    for (int c = 0; c < good.size(); ++c)
        QTest::addRow("column %d letter", c) << withByte(good, c, 'X');
    // A 2 is a digit but not a bit. The columns are the two ends of each group of eight, plus the
    // low-battery column.
    for (int c : {1, 4, 8, 10, 17, 19, 26})
        QTest::addRow("column %d two", c) << withByte(good, c, '2');
    QTest::newRow("open bracket for !") << withByte(good, 0, '(');
    QTest::newRow("bit at 9") << withByte(good, 9, '0');
    QTest::newRow("bit at 18") << withByte(good, 18, '1');
    QTest::newRow("line feed at 27") << withByte(good, 27, '\n');
    QTest::newRow("NUL at 5") << withByte(good, 5, '\0');
}

void ThreePhaseRepliesTest::g2Rejected()
{
    QFETCH(QByteArray, reply);
    QCOMPARE(reply.size(), 28);
    LinkThread s;
    // The low-battery column of a rejected reply must not linger either.
    QVERIFY(s.queries().parseG2Reply(g2("00000011", "00001111", "00000000")));
    // The accepted G2 just before has written the items, so the sentinels are filled only now;
    // otherwise the comparison would run against its values.
    fillTphSentinels();
    const TphCopy before = copyTph();
    QVERIFY(!s.queries().parseG2Reply(reply));
    QVERIFY(copyTph() == before);
    // This reply has column 4 clear. If the rejected reply had left its bit behind, item 4 would
    // come out as 1 instead of 0.
    QVERIFY(s.queries().parseG2Reply(g2("00000011", "00001111", "00000000")));
    QCOMPARE(tphStatus(4), short(0));
}

void ThreePhaseRepliesTest::lowBatteryFromG2OrQ1_data()
{
    // Each step feeds one reply; item 4 is read after it. "G2 n" and "Q1 n" are
    // accepted replies whose low-battery column holds n; "bad ..." ones are rejected.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("item4");

    QTest::newRow("G2 alone") << QStringList{"G2 1", "G2 0", "G2 1"} << QList<int>{1, 0, 1};
    // An accepted Q1 only remembers its bit; item 4 is worked out when a G2 is stored. So Q1 1
    // leaves it at 0, G2 0 gives 0 or 1 = 1, Q1 0 leaves that 1 standing, and the next G2 0 clears
    // it.
    QTest::newRow("Q1 joins at the next G2") << QStringList{"Q1 1", "G2 0", "Q1 0", "G2 0"}
                                             << QList<int>{0, 1, 1, 0};
    QTest::newRow("either keeps it set") << QStringList{"G2 1", "Q1 1", "G2 0", "G2 1", "Q1 0", "G2 1", "G2 0"}
                                         << QList<int>{1, 1, 1, 1, 1, 1, 0};
    // The rejected Q1 must not replace the remembered 1 with its 0, so the following G2 0 still
    // stores 1.
    QTest::newRow("rejected Q1 keeps the last bit") << QStringList{"Q1 1", "bad Q1 0", "G2 0"} << QList<int>{0, 0, 1};
    QTest::newRow("rejected Q1 adds nothing") << QStringList{"bad Q1 1", "G2 0"} << QList<int>{0, 0};
    QTest::newRow("rejected G2 keeps the item") << QStringList{"G2 1", "bad G2 0", "G2 0"} << QList<int>{1, 1, 0};
    // The reset drops the remembered bits but leaves item 4 as it was, hence the 1 after that
    // step. The next G2 0 then stores 0, which shows that the bit from Q1 is gone.
    QTest::newRow("reset forgets both") << QStringList{"Q1 1", "G2 1", "reset", "G2 0"} << QList<int>{0, 1, 1, 0};
}

void ThreePhaseRepliesTest::lowBatteryFromG2OrQ1()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, item4);
    QCOMPARE(steps.size(), item4.size());
    // One LinkThread serves all steps of a row, because the bit of one reply has to reach the
    // next.
    LinkThread s;
    for (int i = 0; i < steps.size(); ++i) {
        const QString &step = steps.at(i);
        // For "reset" this yields '0', which the last branch does not use.
        const char bit = step.endsWith(QLatin1Char('1')) ? '1' : '0';
        bool ok = true;
        if (step.startsWith(QLatin1String("G2"))) {
            ok = s.queries().parseG2Reply(withByte(g2(), 4, bit));
        } else if (step.startsWith(QLatin1String("Q1"))) {
            ok = s.queries().parseThreePhaseQ1Reply(withByte(tphQ1(), 39, bit));
        } else if (step.startsWith(QLatin1String("bad G2"))) {
            // The low-battery column is valid here; only the bit in separator column 18 spoils the
            // reply. The result is negated so that ok means "behaved as the step says".
            ok = !s.queries().parseG2Reply(withByte(withByte(g2(), 4, bit), 18, '0'));
        } else if (step.startsWith(QLatin1String("bad Q1"))) {
            // Column 39 is the low-battery flag of Q1. The 7 in column 43 is what gets the reply
            // rejected.
            ok = !s.queries().parseThreePhaseQ1Reply(withByte(withByte(tphQ1(), 39, bit), 43, '7'));
        } else {
            s.state().resetThreePhaseData();
        }
        QVERIFY2(ok, qPrintable(step));
        QVERIFY2(tphStatus(4) == item4.at(i), qPrintable(QStringLiteral("after step %1: %2").arg(i).arg(step)));
    }
}

void ThreePhaseRepliesTest::g3Columns_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    const QByteArray good = g3();
    QTest::newRow("typical") << good << true;
    // Value i fills columns 6i + 1 to 6i + 5 in the form ddd.d, with its point at 6i + 4 and a
    // separator at 6i + 6. Value 2 thus sits in 13 to 17 with the point at 16.
    for (int i = 0; i < 12; ++i) {
        for (int k = 0; k < 5; ++k)
            QTest::addRow("value %d column %d letter", i, 6 * i + 1 + k) << withByte(good, 6 * i + 1 + k, 'X') << false;
        QTest::addRow("value %d point for digit", i) << withByte(good, 6 * i + 1, '.') << false;
        QTest::addRow("value %d digit for point", i) << withByte(good, 6 * i + 4, '7') << false;
    }
    // The twelve values form four groups of three. Separators within a group may hold anything,
    // and the values around them must still be stored correctly; those between groups, at 18, 36
    // and 54, are checked.
    for (int c : {6, 12, 24, 30, 42, 48, 60, 66})
        QTest::addRow("separator %d inside a group is not checked", c) << withByte(good, c, 'X') << true;
    for (int c : {18, 36, 54})
        QTest::addRow("separator %d between groups letter", c) << withByte(good, c, 'X') << false;
    QTest::newRow("open bracket for !") << withByte(good, 0, '(') << false;
    QTest::newRow("space for carriage return") << withByte(good, 72, ' ') << false;
}

void ThreePhaseRepliesTest::g3Columns()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    QCOMPARE(reply.size(), 73);
    fillTphSentinels();
    {
        // The flag starts false so that a true afterwards can only come from the parser. The
        // braces end the write lock before the copy and the parse run.
        QWriteLocker lock(&tphUpsData.lock);
        tphUpsData.phasesCurrent = false;
    }
    const TphCopy before = copyTph();
    LinkThread s;
    QCOMPARE(s.queries().parseG3Reply(reply), accepted);
    const TphCopy after = copyTph();
    // Only an accepted reply makes the phase readings the UPS's.
    {
        QReadLocker lock(&tphUpsData.lock);
        QCOMPARE(tphUpsData.phasesCurrent, accepted);
    }
    if (!accepted) {
        QVERIFY(after == before);
        return;
    }
    // This relies on the twelve phase slots following TphInputVoltR without a gap, in the order of
    // the reply. Reordering that enum breaks the mapping.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(after.analog.at(size_t(TphInputVoltR + i)), g3Value(i));
    for (int slot = TphBatteryVolt; slot <= TphOutputFreq; ++slot)
        QCOMPARE(after.analog.at(size_t(slot)), before.analog.at(size_t(slot)));
    QCOMPARE(after.status, before.status);
    QCOMPARE(after.rating, before.rating);
    // A lost link makes them stale again.
    s.state().resetThreePhaseData();
    // The lock is taken after the reset, so that the reset does not run while this thread holds
    // it.
    QReadLocker lock(&tphUpsData.lock);
    QVERIFY(!tphUpsData.phasesCurrent);
}

void ThreePhaseRepliesTest::gfFields_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("ratings");

    // Fields at columns 1-14, 16-18, 20-33, 35-37, 39-52, 54-56, 58-60 and 62-71.
    const QByteArray typical = QByteArray("!") + "220/380V      " + " " + "50 " + " "
                               + "230/400V      " + " " + "60 " + " " + "240/415V      " + " "
                               + "50 " + " " + "384" + " " + "20KVA     " + "\r";
    // The padding belongs to the stored text: "50 " keeps its trailing blank, so code that shows
    // or converts a rating has to expect it.
    QTest::newRow("spaces kept") << typical
                                 << QStringList{"220/380V      ", "50 ", "230/400V      ", "60 ", "240/415V      ",
                                                "50 ", "384", "20KVA     "};
    // The unread columns hold letters that must not show up in any field.
    QByteArray marked(73, '.');
    // The reply is accepted with a Z at both ends and in every gap, so GF does not check its first
    // byte, its separators or its closing byte.
    for (int c : {0, 15, 19, 34, 38, 53, 57, 61, 72})
        marked[c] = 'Z';
    QTest::newRow("unread columns") << marked
                                    << QStringList{QString(14, '.'), "...", QString(14, '.'), "...",
                                                   QString(14, '.'), "...", "...", QString(10, '.')};
    QByteArray nul = typical;
    // The first field starts at column 1, so a NUL at 3 leaves "22". The NUL at 58 is the first
    // byte of its field and leaves an empty text. The fields after each one keep their fixed
    // columns.
    nul[3] = '\0';
    nul[58] = '\0';
    QTest::newRow("NUL cuts its own field") << nul
                                            << QStringList{"22", "50 ", "230/400V      ", "60 ", "240/415V      ",
                                                           "50 ", "", "20KVA     "};
    // Column c holds the byte 0x80 + c.
    QByteArray bytes(73, '\0');
    // The bytes run from 0x80 to 0xC8. They must come out as Latin-1, one character per byte; read
    // as UTF-8 they would not give these texts.
    for (int i = 0; i < 73; ++i)
        bytes[i] = char(0x80 + i);
    QTest::newRow("bytes above 127")
        << bytes
        << QStringList{latin1Hex("8182838485868788898a8b8c8d8e"), latin1Hex("909192"),
                       latin1Hex("9495969798999a9b9c9d9e9fa0a1"), latin1Hex("a3a4a5"),
                       latin1Hex("a7a8a9aaabacadaeafb0b1b2b3b4"), latin1Hex("b6b7b8"),
                       latin1Hex("babbbc"), latin1Hex("bebfc0c1c2c3c4c5c6c7")};
}

void ThreePhaseRepliesTest::gfFields()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, ratings);
    QCOMPARE(reply.size(), 73);
    fillTphSentinels();
    const TphCopy before = copyTph();
    LinkThread s;
    QVERIFY(s.queries().parseGFReply(reply));
    const TphCopy after = copyTph();
    QCOMPARE(after.rating, ratings);
    QCOMPARE(after.analog, before.analog);
    QCOMPARE(after.status, before.status);
    QCOMPARE(after.info, before.info);
}

void ThreePhaseRepliesTest::threePhaseQ1Columns_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("accepted");
    // The flags b7 to b0 sit in columns 38 to 45. Item 19 comes from b7, 20 from b2, 21 from b1
    // and 22 from b5, so the list does not follow the order of the bits.
    QTest::addColumn<QList<short>>("items"); // 19, 20, 21, 22

    QTest::newRow("all clear") << tphQ1("00000000") << true << QList<short>{0, 0, 0, 0};
    QTest::newRow("b7 utility fail") << tphQ1("10000000") << true << QList<short>{1, 0, 0, 0};
    QTest::newRow("b5 bypass") << tphQ1("00100000") << true << QList<short>{0, 0, 0, 1};
    QTest::newRow("b2 test") << tphQ1("00000100") << true << QList<short>{0, 1, 0, 0};
    QTest::newRow("b1 shutdown") << tphQ1("00000010") << true << QList<short>{0, 0, 1, 0};
    QTest::newRow("b4 b3 b0 store nothing") << tphQ1("00011001") << true << QList<short>{0, 0, 0, 0};
    // Column 42 is b3. b6, the low-battery flag, is set here too, yet item 4 must keep its
    // sentinel, since Q1 alone does not write it.
    QTest::newRow("column 42 unchecked") << tphQ1("1111X111") << true << QList<short>{1, 1, 1, 1};
    QTest::newRow("column 45 unchecked") << tphQ1("1000000X") << true << QList<short>{1, 0, 0, 0};
    // Columns 1 to 37 and the closing byte at 46 are junk, and the reply still passes: only the
    // start byte and the flag columns 38 to 41, 43 and 44 decide.
    QByteArray garbage = tphQ1("10000110");
    for (int c = 1; c <= 37; ++c)
        garbage[c] = 'q';
    garbage[46] = 'q';
    QTest::newRow("analog columns are never read") << garbage << true << QList<short>{1, 1, 1, 0};
    QTest::newRow("# at column 0") << tphQ1("10000000", '#') << false << QList<short>{};
    QTest::newRow("! at column 0") << tphQ1("10000000", '!') << false << QList<short>{};
    // Column 41 (b4) is in this list although its bit is stored nowhere: it must still be 0 or 1.
    // The empty item lists are not read, because the test returns early for a rejected reply.
    for (int c : {38, 39, 40, 41, 43, 44}) {
        QTest::addRow("column %d letter", c) << withByte(tphQ1("11111111"), c, 'X') << false << QList<short>{};
        QTest::addRow("column %d two", c) << withByte(tphQ1("00000000"), c, '2') << false << QList<short>{};
    }
}

void ThreePhaseRepliesTest::threePhaseQ1Columns()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, accepted);
    QFETCH(QList<short>, items);
    QCOMPARE(reply.size(), 47);
    fillTphSentinels();
    // The single-phase record gets sentinels as well, so that a stray write to it from this parser
    // would show.
    fillSphSentinels();
    const SphCopy sphBefore = copySph();
    const TphCopy before = copyTph();
    LinkThread s;
    QCOMPARE(s.queries().parseThreePhaseQ1Reply(reply), accepted);
    const TphCopy after = copyTph();
    // The single-phase record is never touched.
    QVERIFY(copySph() == sphBefore);
    if (!accepted) {
        QVERIFY(after == before);
        return;
    }
    QCOMPARE(after.status.at(19), items.at(0));
    QCOMPARE(after.status.at(20), items.at(1));
    QCOMPARE(after.status.at(21), items.at(2));
    QCOMPARE(after.status.at(22), items.at(3));
    for (int i = 0; i <= 18; ++i)
        QCOMPARE(after.status.at(size_t(i)), short(7));
    QCOMPARE(after.analog, before.analog);
    QCOMPARE(after.previous, before.previous);
}

void ThreePhaseRepliesTest::wrongLengthNeverStores_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("kind");
    // Each kind is tried one byte short and one byte long, so that a loose check on either side is
    // caught.
    QTest::newRow("G1 40") << g1().left(40) << QByteArray("G1");
    QTest::newRow("G1 42") << g1() + "\r" << QByteArray("G1");
    QTest::newRow("G2 27") << g2().left(27) << QByteArray("G2");
    QTest::newRow("G2 29") << QByteArray("!") + g2() << QByteArray("G2");
    QTest::newRow("G3 72") << g3().left(72) << QByteArray("G3");
    QTest::newRow("G3 74") << g3() + " " << QByteArray("G3");
    // Filler is enough for GF, as its content is not checked: only the length can reject these
    // replies.
    QTest::newRow("GF 72") << QByteArray(72, 'a') << QByteArray("GF");
    QTest::newRow("GF 74") << QByteArray(74, 'a') << QByteArray("GF");
    QTest::newRow("GF empty") << QByteArray() << QByteArray("GF");
    // The byte cut off is column 46, which is not checked, and all the flags are present and set.
    // The length alone must reject the reply, and a leaked low-battery bit would be a 1.
    QTest::newRow("Q1 46") << tphQ1("11111111").left(46) << QByteArray("Q1");
    QTest::newRow("Q1 48") << tphQ1("11111111") + "\r" << QByteArray("Q1");
}

void ThreePhaseRepliesTest::wrongLengthNeverStores()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, kind);
    LinkThread s;
    fillTphSentinels();
    const TphCopy before = copyTph();
    // Starting from true means that the parser itself has to return false for the check below to
    // pass.
    bool ok = true;
    if (kind == "G1")
        ok = s.queries().parseG1Reply(reply);
    else if (kind == "G2")
        ok = s.queries().parseG2Reply(reply);
    else if (kind == "G3")
        ok = s.queries().parseG3Reply(reply);
    else if (kind == "GF")
        ok = s.queries().parseGFReply(reply);
    else
        ok = s.queries().parseThreePhaseQ1Reply(reply);
    QVERIFY(!ok);
    QVERIFY(copyTph() == before);
    // A rejected Q1 leaves no low-battery bit behind.
    QVERIFY(s.queries().parseG2Reply(g2()));
    QCOMPARE(tphStatus(4), short(0));
}

// The guiless main runs without a display. The .moc include after it is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ThreePhaseRepliesTest)
#include "tst_threephasereplies.moc"
