// Random and mutated replies fed to the single- and three-phase parsers and, fewer
// of them, through the pseudo-terminal: nothing crashes, a reply is accepted exactly
// when an independent reading of its format says so, and a rejected reply stores
// nothing.

#include <cmath>

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "link/linkthread.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/replywindow.h"
#include "tests/support/tphtestsupport.h"
#include "tools/upssim/upssimulator.h"

using namespace linktest;
using namespace tphtest;

namespace {

// The 47 bytes are a lead byte, seven number fields at columns 1, 7, 13, 19, 23, 28 and 33, eight
// status bits at 38 to 45 and the carriage return. The column numbers in the checks below count
// from this layout.
const QByteArray kQ1 = "(230.0 229.0 231.0 023 50.1 27.2 25.0 10000001\r";
const QByteArray kF = "#230.0 005 24.00 50.0\r";
// The padding matters: 1 lead byte, 15, 10 and 10 bytes of text, two separators and the carriage
// return make the 39 bytes that parseIReply is expected to demand.
const QByteArray kI = "#Corvane Sim     SIM-1000   V1.0      \r";
const QByteArray kBL = "BL098\r";

// The seed is fixed, so a run draws the same replies every time and a failure can be repeated. The
// bases decide which formats the valid and the mutated replies come from.
class Fuzzer {
public:
    explicit Fuzzer(quint32 seed, const QList<QByteArray> &bases = {kQ1, kF, kI, kBL})
        : m_rng(seed), m_bases(bases)
    {
    }

    char interestingByte()
    {
        // The pool favours bytes that number readers trip over: points, signs, an exponent letter,
        // line ends and a NUL. It is a plain char list with no terminator, so sizeof counts its 14
        // entries and the NUL among them is a deliberate one.
        static const char pool[] = {'0', '5', '9', '.', ' ', '\r', '\n', '\0', '(', '#', '-', '+', 'e', 'X'};
        if (m_rng.bounded(3) == 0)
            return char(m_rng.bounded(256));
        return pool[m_rng.bounded(int(sizeof pool))];
    }

    QByteArray next()
    {
        // One draw in four is random bytes, one in four an untouched base and two in four a
        // mutated base. A random string hardly ever has a valid format, so the accepted side is
        // fed by the other two kinds.
        const int bases = m_bases.size();
        switch (m_rng.bounded(4)) {
        case 0: { // random bytes
            // The length runs from 0 to 120, so empty replies and replies longer than the 73 bytes
            // of the longest format both occur.
            QByteArray r(int(m_rng.bounded(121)), '\0');
            for (char &c : r)
                c = char(m_rng.bounded(256));
            return r;
        }
        case 1: // a valid reply
            return m_bases.at(int(m_rng.bounded(bases)));
        default: { // a valid reply with a few mutations
            QByteArray r = m_bases.at(int(m_rng.bounded(bases)));
            const int n = 1 + int(m_rng.bounded(4));
            for (int i = 0; i < n; ++i) {
                // Operations 0 to 7 overwrite a byte, 8 inserts one and 9 removes one. Overwriting
                // keeps the length, so most mutated replies get past a size check and reach the
                // column checks.
                const int op = int(m_rng.bounded(10));
                // An emptied reply uses position 0, where an insertion is still valid; overwriting
                // and removing are skipped for it. An insertion goes before an existing byte, so
                // it does not extend a non-empty reply at its end.
                const int pos = r.isEmpty() ? 0 : int(m_rng.bounded(r.size()));
                if (op < 8 && !r.isEmpty())
                    r[pos] = interestingByte();
                else if (op == 8)
                    r.insert(pos, interestingByte());
                else if (!r.isEmpty())
                    r.remove(pos, 1);
            }
            // The result may still be valid: a mutation can hit an unchecked column or write
            // another digit. The expected verdict therefore comes from the format functions and
            // not from how the reply was made.
            return r;
        }
        }
    }

    QRandomGenerator m_rng;
    QList<QByteArray> m_bases;
};

const QList<QByteArray> kThreePhaseBases = {
    g1(), g2("00010011", "00001111", "00000001"), g3(),
    "!220/380V       50  220/380V       50  220/380V       50  220 10KVA     \r", tphQ1("10100110"),
};

// Latin-1 turns each byte into one character, so columns in the pattern are byte columns of the
// reply.
bool matches(const QByteArray &r, int size, const QString &pattern)
{
    const QRegularExpression format(pattern);
    // Every byte, a NUL included: the unchecked columns may hold anything.
    return r.size() == size && format.match(QString::fromLatin1(r.constData(), r.size())).hasMatch();
}

// The three-phase formats, read independently of the parsers.
bool g1FormatHolds(const QByteArray &r)
{
    return matches(r, 41, QStringLiteral("\\A![0-9]{3} [0-9]{3} [0-9]{4} [0-9]{3}\\.[0-9] [+-][0-9]{2}\\.[0-9] "
                                         "[0-9]{2}\\.[0-9] [0-9]{2}\\.[0-9] [0-9]{2}\\.[0-9]\\r\\z"));
}

bool g2FormatHolds(const QByteArray &r)
{
    // Three groups of eight bits at columns 1 to 8, 10 to 17 and 19 to 26, with the carriage
    // return at 27.
    return matches(r, 28, QStringLiteral("\\A![01]{8} [01]{8} [01]{8}\\r\\z"));
}

bool g3FormatHolds(const QByteArray &r)
{
    const QString v = QStringLiteral("[0-9]{3}\\.[0-9]");
    // Between the three values of a group any byte passes, a line feed included, which a plain dot
    // would not match. The space after each of the first three groups is checked.
    const QString group = v + QStringLiteral("[\\s\\S]") + v + QStringLiteral("[\\s\\S]") + v;
    return matches(r, 73, QStringLiteral("\\A!(?:%1 ){3}%1\\r\\z").arg(group));
}

bool tphQ1FormatHolds(const QByteArray &r)
{
    // Checked are the opening parenthesis, the bits at columns 38 to 41 and those at 43 and 44.
    // Column 42 and the last two bytes, where the carriage return stands, may hold anything.
    return matches(r, 47, QStringLiteral("\\A\\([\\s\\S]{37}[01]{4}[\\s\\S][01]{2}[\\s\\S]{2}\\z"));
}

// The item each G2 column carries, -1 for none.
int g2ItemAt(int column)
{
    // Bits run from high to low within a group: columns 2 to 8 carry items 6 to 0, columns 13 to
    // 17 items 11 to 7 and columns 20 to 26 items 18 to 12.
    static const int items[27] = {-1, -1, 6, 5, 4, 3, 2, 1, 0, -1, -1, -1, -1, 11, 10, 9, 8, 7,
                                  -1, -1, 18, 17, 16, 15, 14, 13, 12};
    return items[column];
}

QString textUpToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
}

// The Q1 format read independently of the parser.
bool q1FormatHolds(const QByteArray &r)
{
    // The battery field at columns 28 to 31 may read d.dd, dd.d or dddd, such as 2.27, 27.2 or
    // 2722. Its first and last columns must be digits, and two points side by side fail.
    static const QRegularExpression format(QStringLiteral(
        "\\A[\\s\\S][0-9]{3}\\.[0-9] [0-9]{3}\\.[0-9] [0-9]{3}\\.[0-9] [0-9]{3} [0-9]{2}\\.[0-9] "
        "[0-9](?:\\.[0-9]|[0-9]\\.|[0-9]{2})[0-9] [0-9]{2}\\.[0-9] [01]{8}\\r\\z"));
    return r.size() == 47 && format.match(QString::fromLatin1(r)).hasMatch();
}

// F: "#" and 22 bytes; the ratings are not checked.
bool fFormatHolds(const QByteArray &r)
{
    return r.size() == 22 && r.at(0) == '#';
}

// A rating as it should read: the field up to its first NUL, surrounding spaces
// ignored, a finite decimal number or else 0.
float ratingOf(const QByteArray &r, int pos, int len)
{
    bool ok = false;
    const float v = textUpToNul(r.mid(pos, len)).trimmed().toFloat(&ok);
    // toFloat takes the texts "inf" and "nan" as successful conversions, so the success flag alone
    // would let them through; hence the separate finite test.
    return ok && std::isfinite(v) ? v : 0.0f;
}

// BL: a first byte that is no NUL and a level of 000 to 100 at columns 2-4.
bool blFormatHolds(const QByteArray &r)
{
    return matches(r, 6, QStringLiteral("\\A[^\\x{0}][\\s\\S](?:0[0-9]{2}|100)[\\s\\S]\\z"));
}

bool allFinite(const std::vector<float> &values)
{
    for (float v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

} // namespace

// QtTest runs the private slots as test functions, with init before each of them and before each
// data row. A slot ending in _data supplies the rows for the slot of the same name.
class ReplyFuzzTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void parsersAgainstRandomReplies();
    void randomRepliesThroughThePort();
    void threePhaseParsersAgainstRandomReplies();
    void threePhaseRandomRepliesThroughThePort();
    void nearMissesAtEveryCheckedColumn_data();
    void nearMissesAtEveryCheckedColumn();

private:
    // Lives as long as the test object, so the serial log has a valid place during every test and
    // is removed with the directory afterwards.
    QTemporaryDir m_dir;
};

void ReplyFuzzTest::init()
{
    resetRecords();
    clearEventQueues();
    QVERIFY(m_dir.isValid());
    setSerialLogPath(m_dir.filePath(QStringLiteral("serial.log")));
}

void ReplyFuzzTest::parsersAgainstRandomReplies()
{
    LinkThread s;
    Fuzzer fuzz(20240611);
    QElapsedTimer t;
    t.start();
    int acceptedQ1 = 0, rejectedQ1 = 0;
    // An untouched kQ1 comes up in about one case of sixteen (one in four valid, one base in
    // four), some 2500 of 40000, which leaves a wide margin over the bound of 1000 at the end.
    const int cases = 40000;
    for (int i = 0; i < cases; ++i) {
        const QByteArray r = fuzz.next();
        const QByteArray shown = r.toHex();

        // The sentinels are values a parser would not leave by chance, so a partial write by a
        // rejected reply shows up in the comparison with the copy taken before.
        fillSphSentinels();
        // The battery voltage is kept outside the record that copySph covers, so it gets its own
        // sentinel and its own check on rejection.
        BattEstimatorIo.batteryVoltage = 12.5f;
        SphCopy before = copySph();
        const bool q1 = s.queries().parseQ1Reply(r);
        QVERIFY2(q1 == q1FormatHolds(r), shown.constData());
        if (q1) {
            ++acceptedQ1;
            const SphCopy after = copySph();
            QVERIFY2(allFinite(after.analog), shown.constData());
            // The bits are read from the right: item 0 is column 45 and item 7 is column 38. With
            // 10000001 items 0 and 7 are 1 and the rest 0.
            for (int item = 0; item < 8; ++item)
                QCOMPARE(after.status.at(size_t(item)), short(r.at(45 - item) - '0'));
            QCOMPARE(after.analog.at(SphInputVolt), r.mid(1, 5).toFloat());
            QCOMPARE(after.analog.at(SphTemperature), r.mid(33, 4).toFloat());
            QCOMPARE(after.info, before.info);
        } else {
            ++rejectedQ1;
            QVERIFY2(copySph() == before, shown.constData());
            QVERIFY2(BattEstimatorIo.batteryVoltage.load() == 12.5f, shown.constData());
        }

        // The same bytes go to each parser in turn. The record is filled again because an accepted
        // Q1 reply has just overwritten part of it.
        fillSphSentinels();
        before = copySph();
        const bool f = s.queries().parseFReply(r);
        QVERIFY2(f == fFormatHolds(r), shown.constData());
        if (f) {
            const SphCopy after = copySph();
            QVERIFY2(allFinite(after.rating), shown.constData());
            QCOMPARE(after.rating.at(0), ratingOf(r, 1, 5));
            QCOMPARE(after.rating.at(1), ratingOf(r, 7, 3));
            QCOMPARE(after.rating.at(2), ratingOf(r, 11, 5));
            QCOMPARE(after.rating.at(3), ratingOf(r, 17, 4));
        } else
            QVERIFY2(copySph() == before, shown.constData());

        // The second argument alternates between 0 and 1 from case to case. The verdict depends on
        // the length alone for both; the stored texts are looked at for 0.
        const bool iReply = s.queries().parseIReply(r, int(i & 1));
        QVERIFY2(iReply == (r.size() == 39), shown.constData());
        if (iReply && (i & 1) == 0) {
            const SphCopy after = copySph();
            QVERIFY(after.info.at(0).size() <= 15);
            QVERIFY(after.info.at(1).size() <= 10 && after.info.at(2).size() <= 10);
        }

        // A level of 55 with the valid flag down lets the checks below tell a stored level, a
        // level set to 0 and an untouched level apart.
        BattEstimatorIo.blLevel = 55;
        BattEstimatorIo.blValid = false;
        const bool bl = s.queries().parseBLReply(r);
        QVERIFY2(bl == blFormatHolds(r), shown.constData());
        if (bl) {
            QVERIFY(BattEstimatorIo.blValid.load());
            // The reading is decimal in spite of the leading zero: 098 gives 98.
            QCOMPARE(BattEstimatorIo.blLevel.load(), r.mid(2, 3).toInt());
        } else
            QCOMPARE(BattEstimatorIo.blLevel.load(), r.size() == 6 ? 0 : 55);
        if (!bl)
            QVERIFY(!BattEstimatorIo.blValid.load());
    }
    // The generator must reach both sides of the Q1 check.
    QVERIFY(acceptedQ1 > 1000);
    QVERIFY(rejectedQ1 > 1000);
    // The time is checked after the loop, so this catches parsers that have become slow but does
    // not interrupt one that hangs.
    QVERIFY2(t.elapsed() < 60000, qPrintable(QString::number(t.elapsed())));
}

void ReplyFuzzTest::randomRepliesThroughThePort()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    LinkThread s;
    // Every reply comes whole: the window is never waited out.
    s.exchange().setReplyWindow(kAnsweredWindowMs);
    Fuzzer fuzz(7);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 150; ++i) {
        // Replies under 47 bytes are filled up with further fuzz bytes. Longer ones stay as they
        // are and must be rejected, since the format demands exactly 47.
        QByteArray r = fuzz.next();
        // Mostly replies long enough to come back at once, so the run stays short.
        while (r.size() < 47)
            r.append(fuzz.interestingByte());
        sim.setReply("Q1", r);
        fillSphSentinels();
        const SphCopy before = copySph();
        const bool accepted = s.queries().GetQ1CommandData(ComTypeCom);
        QVERIFY2(accepted == q1FormatHolds(r), r.toHex().constData());
        if (!accepted)
            QVERIFY(copySph() == before);

        // The simulator goes back to its own reply, and the next query must succeed. Bytes left
        // over from an overlong or damaged reply must therefore not leak into the following
        // exchange.
        sim.clearReplies();
        QVERIFY2(s.queries().GetQ1CommandData(ComTypeCom), r.toHex().constData());
        QCOMPARE(sphAnalog(SphInputVolt), 230.0f);
    }
    // Two queries in each of 150 rounds: a rejected reply must not make the link send its command
    // again.
    QCOMPARE(sim.frames().size(), 300);
    QVERIFY2(t.elapsed() < 30000, qPrintable(QString::number(t.elapsed())));
}

void ReplyFuzzTest::threePhaseParsersAgainstRandomReplies()
{
    LinkThread s;
    Fuzzer fuzz(20240612, kThreePhaseBases);
    QElapsedTimer t;
    t.start();
    int accepted[4] = {0, 0, 0, 0}; // G1, G2, G3, Q1
    int rejected[4] = {0, 0, 0, 0};
    const int cases = 30000;
    for (int i = 0; i < cases; ++i) {
        const QByteArray r = fuzz.next();
        const QByteArray shown = r.toHex();
        // Odd cases run with the estimate switched on, so both sources of capacity and remaining
        // time are tested. The values 61 and 17 are what the G1 check expects in place of the
        // reply's own fields.
        BattEstimatorIo.estimateEnabled = (i & 1) != 0;
        BattEstimatorIo.socEstimate = 61;
        BattEstimatorIo.remainEstimate = 17;

        fillTphSentinels();
        TphCopy before = copyTph();
        const bool g1ok = s.queries().parseG1Reply(r);
        QVERIFY2(g1ok == g1FormatHolds(r), shown.constData());
        if (g1ok) {
            ++accepted[0];
            const TphCopy after = copyTph();
            // The sign at column 20 is read apart from the four magnitude columns, so -05.5 is
            // expected as minus 5.5.
            const float magnitude = r.mid(21, 4).toFloat();
            QCOMPARE(after.analog.at(TphTemperature), r.at(20) == '-' ? -magnitude : magnitude);
            QCOMPARE(after.analog.at(TphBatteryVolt), r.mid(1, 3).toFloat());
            QCOMPARE(after.analog.at(TphBatteryCapacity), (i & 1) ? 61.0f : r.mid(5, 3).toFloat());
            QCOMPARE(after.analog.at(TphBatRemainTime), (i & 1) ? 17.0f : r.mid(9, 4).toFloat());
            QCOMPARE(after.analog.at(TphOutputFreq), r.mid(36, 4).toFloat());
            // The input voltages come from G3, so an accepted G1 must leave their sentinels alone.
            // The checks after G2, G3, GF and Q1 hold each parser to its own share of the record
            // in the same way.
            QCOMPARE(after.analog.at(TphInputVoltR), before.analog.at(TphInputVoltR));
        } else {
            ++rejected[0];
            QVERIFY2(copyTph() == before, shown.constData());
        }

        fillTphSentinels();
        before = copyTph();
        const bool g2ok = s.queries().parseG2Reply(r);
        QVERIFY2(g2ok == g2FormatHolds(r), shown.constData());
        if (g2ok) {
            ++accepted[1];
            const TphCopy after = copyTph();
            for (int column = 1; column <= 26; ++column) {
                // Item 4 is left out because it also takes in the low-battery bit of the last Q1
                // read, which here comes from an earlier case. It can be 1 although the G2 column
                // says 0.
                const int item = column == 9 || column == 18 ? -1 : g2ItemAt(column);
                if (item >= 0 && item != 4)
                    QCOMPARE(after.status.at(size_t(item)), short(r.at(column) - '0'));
            }
            // The sentinel is 7, so a 0 or 1 proves that the item was written even though its
            // exact value is not predicted here.
            QVERIFY(after.status.at(4) == 0 || after.status.at(4) == 1);
            // Item 19 is fed by the three-phase Q1, so G2 must leave the sentinel in place.
            QCOMPARE(after.status.at(19), short(7));
        } else {
            ++rejected[1];
            QVERIFY2(copyTph() == before, shown.constData());
        }

        fillTphSentinels();
        before = copyTph();
        const bool g3ok = s.queries().parseG3Reply(r);
        QVERIFY2(g3ok == g3FormatHolds(r), shown.constData());
        if (g3ok) {
            ++accepted[2];
            const TphCopy after = copyTph();
            // Each value takes five columns and one separator, also across group borders, so value
            // k starts at column 6k + 1. Value 5, for example, is at columns 31 to 35.
            for (int k = 0; k < 12; ++k)
                QCOMPARE(after.analog.at(size_t(k)), r.mid(6 * k + 1, 5).toFloat());
            QCOMPARE(after.analog.at(TphBatteryVolt), before.analog.at(TphBatteryVolt));
        } else {
            ++rejected[2];
            QVERIFY2(copyTph() == before, shown.constData());
        }

        fillTphSentinels();
        before = copyTph();
        const bool gfok = s.queries().parseGFReply(r);
        // The length is the whole test, and G3 replies have the same 73 bytes, so a valid G3 reply
        // is accepted here as well. GF has no entry in the accepted and rejected counters.
        QVERIFY2(gfok == (r.size() == 73), shown.constData());
        if (gfok) {
            const TphCopy after = copyTph();
            QCOMPARE(after.rating.at(0), textUpToNul(r.mid(1, 14)));
            QCOMPARE(after.rating.at(3), textUpToNul(r.mid(35, 3)));
            QCOMPARE(after.rating.at(7), textUpToNul(r.mid(62, 10)));
            QCOMPARE(after.analog, before.analog);
        } else {
            QVERIFY2(copyTph() == before, shown.constData());
        }

        fillTphSentinels();
        before = copyTph();
        const bool q1ok = s.queries().parseThreePhaseQ1Reply(r);
        QVERIFY2(q1ok == tphQ1FormatHolds(r), shown.constData());
        if (q1ok) {
            ++accepted[3];
            const TphCopy after = copyTph();
            // Column 39, the low-battery bit, is not compared here: its value reaches item 4 when
            // the next G2 is parsed.
            QCOMPARE(after.status.at(19), short(r.at(38) - '0'));
            QCOMPARE(after.status.at(22), short(r.at(40) - '0'));
            QCOMPARE(after.status.at(20), short(r.at(43) - '0'));
            QCOMPARE(after.status.at(21), short(r.at(44) - '0'));
            QCOMPARE(after.analog, before.analog);
        } else {
            ++rejected[3];
            QVERIFY2(copyTph() == before, shown.constData());
        }
    }
    // The generator must reach both sides of every check.
    for (int k = 0; k < 4; ++k) {
        QVERIFY2(accepted[k] > 300, qPrintable(QStringLiteral("%1 accepted of kind %2").arg(accepted[k]).arg(k)));
        QVERIFY2(rejected[k] > 300, qPrintable(QStringLiteral("%1 rejected of kind %2").arg(rejected[k]).arg(k)));
    }
    QVERIFY2(t.elapsed() < 60000, qPrintable(QString::number(t.elapsed())));
}

void ReplyFuzzTest::threePhaseRandomRepliesThroughThePort()
{
    UpsSimulator sim;
    sim.setProfile(UpsSimulator::Profile::ThreePhase);
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 2);
    LinkThread s;
    // Every reply comes whole: the window is never waited out.
    s.exchange().setReplyWindow(kAnsweredWindowMs);
    Fuzzer fuzz(11, kThreePhaseBases);
    QElapsedTimer t;
    t.start();
    // Ties each command to its reply length, the query method that sends it and the format
    // function that judges the answer, so one loop can serve all four.
    struct Query {
        QByteArray command;
        int length;
        bool (LinkQueries::*op)(ComType);
        bool (*holds)(const QByteArray &);
    };
    const Query queries[] = {
        {"G1", 41, &LinkQueries::GetG1CommandData, g1FormatHolds},
        {"G2", 28, &LinkQueries::GetG2CommandData, g2FormatHolds},
        {"G3", 73, &LinkQueries::GetG3CommandData, g3FormatHolds},
        {"Q1", 47, &LinkQueries::ThGetQ1CommandData, tphQ1FormatHolds},
    };
    for (int i = 0; i < 120; ++i) {
        // Each command gets 30 of the 120 rounds. The reply is drawn from all five bases whatever
        // the command, so a valid reply to another command is among the wrong answers tried.
        const Query &q = queries[i % 4];
        QByteArray r = fuzz.next();
        // Long enough to come back at once, so the run stays short.
        while (r.size() < q.length)
            r.append(fuzz.interestingByte());
        sim.setReply(q.command, r);
        fillTphSentinels();
        const TphCopy before = copyTph();
        // The query is called through a member pointer; the outer parentheses are needed because a
        // call binds more tightly than the .* operator.
        const bool accepted = (s.queries().*q.op)(ComTypeCom);
        QVERIFY2(accepted == q.holds(r), r.toHex().constData());
        if (!accepted)
            QVERIFY(copyTph() == before);

        sim.clearReplies();
        QVERIFY2((s.queries().*q.op)(ComTypeCom), q.command.constData());
    }
    QCOMPARE(sim.frames().size(), 240);
    QVERIFY2(t.elapsed() < 30000, qPrintable(QString::number(t.elapsed())));
}

namespace {
// The kinds travel through the test table as int, a type QtTest can store in a column without
// registration.
enum NearMissKind { NearQ1, NearBL, NearG1, NearG3 };
} // namespace

void ReplyFuzzTest::nearMissesAtEveryCheckedColumn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("base");
    // The two battery notations put the point at column 30 (27.2) and at column 29 (2.27), so
    // either place is tested as a point and as a digit.
    QTest::newRow("Q1, battery dd.d") << int(NearQ1) << kQ1;
    QTest::newRow("Q1, battery d.dd")
        << int(NearQ1) << QByteArray("(230.0 229.0 231.0 023 50.1 2.27 25.0 10000001\r");
    // The two levels take different branches of the format. In 098 the last digit may become 7,
    // giving 97, while 107 made from 100 is out of range.
    QTest::newRow("BL") << int(NearBL) << kBL;
    QTest::newRow("BL 100") << int(NearBL) << QByteArray("BL100\r");
    QTest::newRow("G1") << int(NearG1) << g1();
    QTest::newRow("G1, negative temperature") << int(NearG1) << g1("384", "087", "0123", "012.5", "-05.5");
    QTest::newRow("G3") << int(NearG3) << g3();
}

// Every digit and every point of a reply's numbers, replaced in turn by a point, a sign,
// a space or a digit: a point where a digit belongs, a sign or a space is always
// rejected; the rest as the format says.
void ReplyFuzzTest::nearMissesAtEveryCheckedColumn()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, base);
    LinkThread s;
    const auto parse = [&s, kind](const QByteArray &r) {
        switch (kind) {
        case NearQ1: return s.queries().parseQ1Reply(r);
        case NearBL: return s.queries().parseBLReply(r);
        case NearG1: return s.queries().parseG1Reply(r);
        default: return s.queries().parseG3Reply(r);
        }
    };
    const auto holds = [kind](const QByteArray &r) {
        switch (kind) {
        case NearQ1: return q1FormatHolds(r);
        case NearBL: return blFormatHolds(r);
        case NearG1: return g1FormatHolds(r);
        default: return g3FormatHolds(r);
        }
    };
    // The unchanged base must be accepted first; otherwise the rejections below would prove
    // nothing about the changed column.
    QVERIFY(parse(base));
    int rejected = 0;
    for (int column = 0; column < base.size(); ++column) {
        const char was = base.at(column);
        // Separators, status letters and the sign column of G1 are passed over. Status bits are
        // digits too and are tested like the rest.
        const bool digit = was >= '0' && was <= '9';
        if (!digit && was != '.')
            continue;
        // The 7 is the replacement whose verdict depends on the column: it is fine in most digit
        // columns, fails in a status bit, and in place of the battery point gives 2772, which the
        // format allows.
        for (char by : {'.', '-', '+', ' ', '7'}) {
            if (by == was)
                continue;
            QByteArray r = base;
            r[column] = by;
            const QByteArray shown = QByteArray::number(column) + ": " + r.toHex();
            // Both records are filled and compared whatever the kind, so a parser that wrote to
            // the other family's record would be caught too.
            fillSphSentinels();
            fillTphSentinels();
            const SphCopy sph = copySph();
            const TphCopy tph = copyTph();
            const bool accepted = parse(r);
            QVERIFY2(accepted == holds(r), shown.constData());
            const bool mustFail = by == '-' || by == '+' || by == ' ' || by == '.';
            if (mustFail)
                QVERIFY2(!accepted, shown.constData());
            if (!accepted) {
                ++rejected;
                QVERIFY2(copySph() == sph && copyTph() == tph, shown.constData());
            }
        }
    }
    // Guards against a loop that tested nothing. The BL rows are the smallest, with three digit
    // columns; a point, two signs and a space in each already make 12 rejections.
    QVERIFY(rejected >= 3 * 3);
}

// The test needs no display. The moc output is included after this line because the class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(ReplyFuzzTest)
#include "tst_replyfuzz.moc"
