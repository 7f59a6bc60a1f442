// Random and mutated replies fed to the single-phase parsers and, fewer of them,
// through the pseudo-terminal: nothing crashes, a reply is accepted exactly when an
// independent reading of its format says so, and a rejected reply stores nothing.

#include "link/serial.h"
#include "tests/linktestsupport.h"
#include "upssimulator.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace linktest;

namespace {

// Valid replies that serve as raw material. Each ends in a carriage return, and their lengths are
// 47, 22, 39 and 6 bytes, the sizes that the checks below rely on.
const QByteArray kQ1 = "(230.0 229.0 231.0 023 50.1 27.2 25.0 10000001\r";
const QByteArray kF = "#230.0 005 24.00 50.0\r";
const QByteArray kI = "#Corvane Sim     SIM-1000   V1.0      \r";
const QByteArray kBL = "BL098\r";

// The sequence depends on the seed and on the order of draws, so a failing case can be repeated.
// Adding or moving a draw changes every reply after it.
class Fuzzer {
public:
    explicit Fuzzer(quint32 seed) : m_rng(seed) {}

    char interestingByte()
    {
        // One byte in three is drawn from all 256 values, the rest from characters that matter to
        // number and frame parsing, such as signs, the exponent letter, the carriage return and
        // NUL.
        static const char pool[] = {'0', '5', '9', '.', ' ', '\r', '\n', '\0', '(', '#', '-', '+', 'e', 'X'};
        if (m_rng.bounded(3) == 0)
            return char(m_rng.bounded(256));
        return pool[m_rng.bounded(int(sizeof pool))];
    }

    QByteArray next()
    {
        const QByteArray bases[] = {kQ1, kF, kI, kBL};
        // A quarter of the replies are 0 to 120 random bytes, a quarter are valid, and half are
        // valid ones with one to four mutations.
        switch (m_rng.bounded(4)) {
        case 0: { // random bytes
            QByteArray r(int(m_rng.bounded(121)), '\0');
            for (char &c : r)
                c = char(m_rng.bounded(256));
            return r;
        }
        case 1: // a valid reply
            return bases[m_rng.bounded(4)];
        default: { // a valid reply with a few mutations
            QByteArray r = bases[m_rng.bounded(4)];
            const int n = 1 + int(m_rng.bounded(4));
            for (int i = 0; i < n; ++i) {
                // Values 0 to 7 overwrite a byte, 8 inserts and 9 removes. Overwriting dominates
                // because it keeps the length, so the checks behind the length test are reached
                // too. The shortest base has 6 bytes and at most 4 are removed, so the reply does
                // not run empty here.
                const int op = int(m_rng.bounded(10));
                const int pos = r.isEmpty() ? 0 : int(m_rng.bounded(r.size()));
                if (op < 8 && !r.isEmpty())
                    r[pos] = interestingByte();
                else if (op == 8)
                    r.insert(pos, interestingByte());
                else if (!r.isEmpty())
                    r.remove(pos, 1);
            }
            return r;
        }
        }
    }

    QRandomGenerator m_rng;
};

// The Q1 format read independently of the parser.
bool q1FormatHolds(const QByteArray &r)
{
    // The first byte may be anything. The battery field needs a digit only at each end, so 27.2,
    // 2.27 and 0240 all fit. \z, unlike $, does not let a trailing newline pass.
    static const QRegularExpression format(QStringLiteral(
        "\\A[\\s\\S][0-9]{3}\\.[0-9] [0-9]{3}\\.[0-9] [0-9]{3}\\.[0-9] [0-9]{3} [0-9]{2}\\.[0-9] "
        "[0-9][0-9.][0-9.][0-9] [0-9]{2}\\.[0-9] [01]{8}\\r\\z"));
    // Latin-1 turns each byte into one character, so NUL and high bytes reach the pattern
    // unchanged.
    return r.size() == 47 && format.match(QString::fromLatin1(r)).hasMatch();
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

class ReplyFuzzTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void parsersAgainstRandomReplies();
    void randomRepliesThroughThePort();
};

// Qt Test calls this before each test function; the records and queues are global and would
// otherwise carry values over.
void ReplyFuzzTest::init()
{
    resetRecords();
    clearEventQueues();
    setSerialLogPath(QDir::temp().filePath(QStringLiteral("corvane-fuzz-serial.log")));
}

void ReplyFuzzTest::parsersAgainstRandomReplies()
{
    serial s;
    // A fixed seed gives the same replies in every run, and a failure prints the reply in hex.
    Fuzzer fuzz(20240611);
    QElapsedTimer t;
    t.start();
    int acceptedQ1 = 0, rejectedQ1 = 0;
    const int cases = 40000;
    for (int i = 0; i < cases; ++i) {
        const QByteArray r = fuzz.next();
        const QByteArray shown = r.toHex();

        // Known values go in before each parse, so a store by a rejected reply shows up. The
        // battery voltage is not part of the copied record and needs its own marker.
        fillSphSentinels();
        BattEstimatorIo.batteryVoltage = 12.5f;
        SphCopy before = copySph();
        const bool q1 = s.parseQ1Reply(r);
        QVERIFY2(q1 == q1FormatHolds(r), shown.constData());
        if (q1) {
            ++acceptedQ1;
            const SphCopy after = copySph();
            QVERIFY2(allFinite(after.analog), shown.constData());
            // Status items count from the right: item 0 is byte 45, just before the carriage
            // return, and item 7 is byte 38. A field of 10000000 therefore sets item 7 alone.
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

        fillSphSentinels();
        before = copySph();
        const bool f = s.parseFReply(r);
        // Length and first byte alone decide here, so damaged digits are accepted; the stored
        // ratings must still be finite numbers.
        QVERIFY2(f == (r.size() == 22 && r.at(0) == '#'), shown.constData());
        if (f)
            QVERIFY2(allFinite(copySph().rating), shown.constData());
        else
            QVERIFY2(copySph() == before, shown.constData());

        // The second argument alternates between 0 and 1, and only for 0 are the stored texts
        // checked against their field widths of 15, 10 and 10.
        const bool iReply = s.parseIReply(r, int(i & 1));
        QVERIFY2(iReply == (r.size() == 39), shown.constData());
        if (iReply && (i & 1) == 0) {
            const SphCopy after = copySph();
            QVERIFY(after.info.at(0).size() <= 15);
            QVERIFY(after.info.at(1).size() <= 10 && after.info.at(2).size() <= 10);
        }

        BattEstimatorIo.blLevel = 55;
        BattEstimatorIo.blValid = false;
        const bool bl = s.parseBLReply(r);
        QVERIFY2(bl == (r.size() == 6 && r.at(0) != '\0'), shown.constData());
        // Rejection has two outcomes: six bytes starting with NUL set the level to 0, while any
        // other length leaves the 55. The valid flag stays false in both.
        if (bl)
            QVERIFY(BattEstimatorIo.blValid.load());
        else
            QCOMPARE(BattEstimatorIo.blLevel.load(), r.size() == 6 ? 0 : 55);
        if (!bl)
            QVERIFY(!BattEstimatorIo.blValid.load());
    }
    // The generator must reach both sides of the Q1 check.
    QVERIFY(acceptedQ1 > 1000);
    // Untouched Q1 replies alone make up about one case in 16, some 2500 of the 40000, so 1000 on
    // either side leaves ample room.
    QVERIFY(rejectedQ1 > 1000);
    QVERIFY2(t.elapsed() < 60000, qPrintable(QString::number(t.elapsed())));
}

void ReplyFuzzTest::randomRepliesThroughThePort()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    serial s;
    s.setReplyWindow(40);
    Fuzzer fuzz(7);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 150; ++i) {
        QByteArray r = fuzz.next();
        // Mostly replies long enough to come back at once, so the run stays short.
        while (r.size() < 47)
            r.append(fuzz.interestingByte());
        sim.setReply("Q1", r);
        fillSphSentinels();
        const SphCopy before = copySph();
        const bool accepted = s.GetQ1CommandData(ComTypeCom);
        QVERIFY2(accepted == q1FormatHolds(r), r.toHex().constData());
        if (!accepted)
            QVERIFY(copySph() == before);

        // With the fixed reply gone the simulator answers normally again. This proves that
        // leftovers of a long or damaged reply do not spoil the next exchange.
        sim.clearReplies();
        QVERIFY2(s.GetQ1CommandData(ComTypeCom), r.toHex().constData());
        QCOMPARE(sphAnalog(SphInputVolt), 230.0f);
    }
    // Two requests in each of 150 rounds: a rejected reply must not make the program ask again.
    QCOMPARE(sim.frames().size(), 300);
    QVERIFY2(t.elapsed() < 30000, qPrintable(QString::number(t.elapsed())));
}

QTEST_GUILESS_MAIN(ReplyFuzzTest)
#include "tst_replyfuzz.moc"
