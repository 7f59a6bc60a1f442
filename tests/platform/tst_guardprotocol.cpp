// The words between the monitor and the shutdown guard: every message survives a format and
// a parse, hostile lines are refused, the line reader splits a byte stream whatever the
// chunks, and the socket name depends on the user and the folder only.

#include <string>
#include <sys/un.h>

#include <QtTest>

#include "platform/guardprotocol.h"

using guardprotocol::LineReader;
using guardprotocol::Message;
using guardprotocol::Word;

// Lets a Message travel in a QVariant, which the test table needs for the "sent" column. It has to
// stand at global scope and ahead of the first use.
Q_DECLARE_METATYPE(guardprotocol::Message)

namespace {

// Sets all the fields, so the expected values don't lean on Message's own defaults. The order here
// is due, cut, pid, whereas a hello line puts the pid first: 1000, 2000, 4242 becomes "hello 4242
// 1000 2000 0".
Message message(Word word, long long due = 0, long long cut = 0, int pid = 0, bool cancel = false,
                const std::string &reason = std::string())
{
    Message m;
    m.word = word;
    m.dueMs = due;
    m.cutMs = cut;
    m.pid = pid;
    m.cancelPending = cancel;
    m.reason = reason;
    return m;
}

// Passes the length along, so that NUL bytes inside the text survive the conversion and take part
// in the comparison.
QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), int(text.size()));
}

} // namespace

// The tests share no state and can run in any order. They check format and parse against literal
// lines, LineReader against whole streams, and failedReasonOnOneLine sends one message through all
// three.
class GuardProtocolTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void hostileLinesRefused_data();
    void hostileLinesRefused();
    void lineReaderSplits_data();
    void lineReaderSplits();
    void overlongLineDroppedWhole();
    void failedReasonOnOneLine_data();
    void failedReasonOnOneLine();
    void socketName();
};

void GuardProtocolTest::roundTrip_data()
{
    QTest::addColumn<Message>("sent");
    QTest::addColumn<QByteArray>("line");
    const long long max = guardprotocol::kMaxMs;
    QTest::newRow("deadline") << message(Word::Deadline, 90000, 120000) << QByteArray("deadline 90000 120000\n");
    QTest::newRow("deadline now, cut now") << message(Word::Deadline, 0, 0) << QByteArray("deadline 0 0\n");
    // The limit is written out in the expected line, so a change of kMaxMs shows up here. The row
    // also proves that the limit itself is allowed, and a cut equal to the due time.
    QTest::newRow("deadline at the limit") << message(Word::Deadline, max, max)
                                           << QByteArray("deadline 86400000 86400000\n");
    QTest::newRow("ask") << message(Word::Ask) << QByteArray("ask\n");
    QTest::newRow("cancel-sent") << message(Word::CancelSent) << QByteArray("cancel-sent\n");
    QTest::newRow("cancel-unsent") << message(Word::CancelUnsent) << QByteArray("cancel-unsent\n");
    QTest::newRow("cancel-taken") << message(Word::CancelTaken) << QByteArray("cancel-taken\n");
    QTest::newRow("ping") << message(Word::Ping) << QByteArray("ping\n");
    QTest::newRow("hello") << message(Word::Hello, 1000, 2000, 4242, false) << QByteArray("hello 4242 1000 2000 0\n");
    // The largest pid a 32-bit int can hold; the refused lines include the number one above it.
    QTest::newRow("hello, cancel pending")
        << message(Word::Hello, 5, 5, 2147483647, true) << QByteArray("hello 2147483647 5 5 1\n");
    QTest::newRow("busy") << message(Word::Busy) << QByteArray("busy\n");
    QTest::newRow("pong") << message(Word::Pong) << QByteArray("pong\n");
    QTest::newRow("asked") << message(Word::Asked) << QByteArray("asked\n");
    QTest::newRow("failed") << message(Word::Failed, 0, 0, 0, false, "/bin/false exited with 1")
                            << QByteArray("failed /bin/false exited with 1\n");
    // The space after the word stays even without a reason, and parse must accept the line in that
    // form.
    QTest::newRow("failed, no reason") << message(Word::Failed) << QByteArray("failed \n");
    QTest::newRow("down") << message(Word::Down) << QByteArray("down\n");
    QTest::newRow("asking") << message(Word::Asking) << QByteArray("asking\n");
}

void GuardProtocolTest::roundTrip()
{
    QFETCH(Message, sent);
    QFETCH(QByteArray, line);
    const std::string text = guardprotocol::format(sent);
    QCOMPARE(bytes(text), line);
    // Filled with other values beforehand, so that parse has to set the fields a line doesn't
    // carry: after "ping" the 7, 8 and 9 must be back to 0 and the reason empty.
    Message got = message(Word::Busy, 7, 8, 9, true, "stale");
    // parse takes a line without its line end, the form in which LineReader hands lines out.
    QVERIFY(guardprotocol::parse(text.substr(0, text.size() - 1), &got));
    QCOMPARE(int(got.word), int(sent.word));
    QCOMPARE(got.dueMs, sent.dueMs);
    QCOMPARE(got.cutMs, sent.cutMs);
    QCOMPARE(got.pid, sent.pid);
    QCOMPARE(got.cancelPending, sent.cancelPending);
    QCOMPARE(bytes(got.reason), bytes(sent.reason));
}

// Each row breaks a rule of the format, many of them by a single character, so a parser that
// trims, skips or converts leniently fails here.
void GuardProtocolTest::hostileLinesRefused_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("unknown word") << QByteArray("poweroff");
    QTest::newRow("word in capitals") << QByteArray("PING");
    QTest::newRow("word with a suffix") << QByteArray("pings");
    QTest::newRow("leading space") << QByteArray(" ping");
    QTest::newRow("trailing space") << QByteArray("ping ");
    QTest::newRow("carriage return") << QByteArray("ping\r");
    // The length is given because a plain literal would end at the NUL and leave a valid "ping".
    QTest::newRow("NUL inside") << QByteArray("ping\0x", 6);
    QTest::newRow("NUL in a number") << QByteArray("deadline 5\0 10", 14);
    QTest::newRow("NUL in a reason") << QByteArray("failed it\0broke", 15);
    QTest::newRow("tab in a reason") << QByteArray("failed it\tbroke");
    QTest::newRow("cut before due") << QByteArray("deadline 5 3");
    QTest::newRow("negative due") << QByteArray("deadline -5 10");
    QTest::newRow("negative cut") << QByteArray("deadline 0 -1");
    QTest::newRow("plus sign") << QByteArray("deadline +5 10");
    QTest::newRow("hex") << QByteArray("deadline 0x10 100");
    QTest::newRow("decimal point") << QByteArray("deadline 1.5 10");
    QTest::newRow("exponent") << QByteArray("deadline 1e3 10000");
    // This number, 10 to the 19th, is beyond a signed 64-bit integer. The next row is too with
    // only 19 digits, so counting digits alone is not enough to catch the overflow.
    QTest::newRow("20 digits") << QByteArray("deadline 10 10000000000000000000");
    QTest::newRow("19 digits, over the range") << QByteArray("deadline 10 9999999999999999999");
    // One above the limit that the round trip accepts.
    QTest::newRow("over kMaxMs") << QByteArray("deadline 0 86400001");
    QTest::newRow("due over kMaxMs") << QByteArray("deadline 86400001 86400001");
    QTest::newRow("deadline, field missing") << QByteArray("deadline 5");
    QTest::newRow("deadline, no fields") << QByteArray("deadline");
    QTest::newRow("deadline, extra field") << QByteArray("deadline 5 10 15");
    QTest::newRow("deadline, double space") << QByteArray("deadline 5  10");
    QTest::newRow("deadline, trailing space") << QByteArray("deadline 5 10 ");
    QTest::newRow("ask with a field") << QByteArray("ask 1");
    QTest::newRow("hello, pid 0") << QByteArray("hello 0 1000 2000 0");
    QTest::newRow("hello, negative pid") << QByteArray("hello -1 1000 2000 0");
    QTest::newRow("hello, pid over int") << QByteArray("hello 2147483648 1000 2000 0");
    QTest::newRow("hello, cancel flag 2") << QByteArray("hello 42 1000 2000 2");
    // The space after 2000 starts a fourth field with nothing in it, which is different from the
    // field missing altogether.
    QTest::newRow("hello, cancel flag empty") << QByteArray("hello 42 1000 2000 ");
    QTest::newRow("hello, cut before due") << QByteArray("hello 42 2000 1000 0");
    QTest::newRow("hello, field missing") << QByteArray("hello 42 1000 2000");
    QTest::newRow("hello, extra field") << QByteArray("hello 42 1000 2000 0 0");
    // Would be a valid failure message but for its length, 7 bytes more than kMaxLine.
    QTest::newRow("over kMaxLine") << QByteArray("failed ") + QByteArray(int(guardprotocol::kMaxLine), 'x');
}

void GuardProtocolTest::hostileLinesRefused()
{
    QFETCH(QByteArray, line);
    // The values must survive, so parse may store nothing before the whole line has proved good:
    // "deadline 5 3" has a valid due time and fails only at the cut.
    Message got = message(Word::Busy, 7, 8, 9, true, "kept");
    QVERIFY(!guardprotocol::parse(std::string(line.constData(), std::size_t(line.size())), &got));
    // A refused line leaves the message as it was.
    QCOMPARE(int(got.word), int(Word::Busy));
    QCOMPARE(got.dueMs, 7LL);
    QCOMPARE(got.cutMs, 8LL);
    QCOMPARE(got.pid, 9);
    QCOMPARE(bytes(got.reason), QByteArray("kept"));
}

void GuardProtocolTest::lineReaderSplits_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<QStringList>("lines");
    // Contains an empty line in the middle and an unfinished "par" at the end.
    const QByteArray stream("hello 1 2 3 0\npong\n\nfailed x y\nping\npar");
    // The empty line is handed out like the others, while "par" is held back because its line end
    // hasn't come.
    const QStringList lines{"hello 1 2 3 0", "pong", "", "failed x y", "ping"};
    QTest::newRow("a byte at a time") << stream << 1 << lines;
    QTest::newRow("three bytes at a time") << stream << 3 << lines;
    QTest::newRow("all in one feed") << stream << stream.size() << lines;
    QTest::newRow("nothing whole") << QByteArray("pon") << 1 << QStringList();
}

void GuardProtocolTest::lineReaderSplits()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, chunk);
    QFETCH(QStringList, lines);
    LineReader reader;
    QStringList got;
    std::string line;
    for (int at = 0; at < stream.size(); at += chunk) {
        reader.feed(stream.constData() + at, std::size_t(qMin(chunk, stream.size() - at)));
        // One feed can complete several lines; when the stream comes in one piece, all five are
        // taken from a single feed.
        while (reader.next(&line))
            got << QString::fromStdString(line);
    }
    QCOMPARE(got, lines);
    QCOMPARE(reader.dropped(), 0);
    // The unfinished tail comes once its line end does.
    reader.feed("\n", 1);
    QVERIFY(reader.next(&line));
    // The tail starts after the last line end. In "pon" there is none, so lastIndexOf gives -1 and
    // the tail is the whole text from position 0.
    QCOMPARE(QByteArray::fromStdString(line), stream.mid(stream.lastIndexOf('\n') + 1));
    QVERIFY(!reader.next(&line));
}

void GuardProtocolTest::overlongLineDroppedWhole()
{
    // Exactly at the limit, where a line must still pass; the one below is a single byte longer
    // and must go.
    const std::string longest(guardprotocol::kMaxLine, 'a');
    const std::string tooLong(guardprotocol::kMaxLine + 1, 'b');
    // The two long pieces in a row have no line end between them and so form one line, more than
    // twice the limit. What follows its line end must be read normally again.
    const std::string stream = "ping\n" + tooLong + "\n" + longest + "\n" + tooLong + tooLong + "\npong\n";
    // The chunk size decides at which point the reader notices that a line is too long: byte by
    // byte, in the middle of a chunk, or with the whole line already there.
    for (const std::size_t chunk : {std::size_t(1), std::size_t(7), stream.size()}) {
        LineReader reader;
        std::vector<std::string> got;
        std::string line;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            reader.feed(stream.data() + at, std::min(chunk, stream.size() - at));
            while (reader.next(&line))
                got.push_back(line);
        }
        QCOMPARE(got.size(), std::size_t(3));
        QCOMPARE(bytes(got[0]), QByteArray("ping"));
        QCOMPARE(bytes(got[1]), bytes(longest));
        QCOMPARE(bytes(got[2]), QByteArray("pong"));
        // Counts lines and not chunks or bytes: the single long line is one, the double one the
        // other.
        QCOMPARE(reader.dropped(), 2);
    }
}

void GuardProtocolTest::failedReasonOnOneLine_data()
{
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("line end") << QByteArray("first\nsecond") << QByteArray("failed first second\n");
    // Every control character turns into a space of its own. "\r\n" gives two spaces, and the last
    // "\n" leaves one at the end.
    QTest::newRow("line end and return") << QByteArray("a\r\nb\n") << QByteArray("failed a  b \n");
    QTest::newRow("NUL and tab") << QByteArray("a\0b\tc", 5) << QByteArray("failed a b c\n");
    // Sent as it is, the reason would reach the other side as two messages, the second a genuine
    // "cancel-taken".
    QTest::newRow("a forged second message") << QByteArray("x\ncancel-taken") << QByteArray("failed x cancel-taken\n");
    // An empty expected line means that the exact text is not compared; the general checks on
    // length and line end still apply.
    QTest::newRow("too long") << QByteArray(2000, 'r') << QByteArray();
}

void GuardProtocolTest::failedReasonOnOneLine()
{
    QFETCH(QByteArray, reason);
    QFETCH(QByteArray, line);
    const Message sent = message(Word::Failed, 0, 0, 0, false, reason.toStdString());
    const std::string text = guardprotocol::format(sent);
    // kMaxLine doesn't include the line end, hence one byte more.
    QVERIFY(text.size() <= guardprotocol::kMaxLine + 1);
    // The first line end is also the last byte, so there can be no other within the reason.
    QCOMPARE(text.find('\n'), text.size() - 1);
    if (!line.isEmpty())
        QCOMPARE(bytes(text), line);
    LineReader reader;
    reader.feed(text.data(), text.size());
    std::string got;
    QVERIFY(reader.next(&got));
    // A second line here would mean that the reason had split the message in two.
    QVERIFY(!reader.next(&got));
    Message parsed;
    QVERIFY(guardprotocol::parse(bytes(text).chopped(1).toStdString(), &parsed));
    QCOMPARE(int(parsed.word), int(Word::Failed));
    // "failed " takes 7 bytes and the line end one more; what lies between must come back from
    // parse unchanged.
    QCOMPARE(bytes(parsed.reason), bytes(text).mid(7).chopped(1));
}

void GuardProtocolTest::socketName()
{
    const std::string name = guardprotocol::socketName(1000, "/opt/corvane/Corvane");
    QVERIFY(name.size() > 1);
    // The leading NUL is what makes the name abstract on Linux. A second one is ruled out below,
    // so the rest can be shown as text.
    QCOMPARE(name[0], '\0');
    QVERIFY(name.find('\0', 1) == std::string::npos);
    QVERIFY(name.size() <= sizeof(sockaddr_un{}.sun_path));
    // The same user and folder must always lead to the same name, or two processes working it out
    // separately would not find each other.
    QCOMPARE(bytes(guardprotocol::socketName(1000, "/opt/corvane/Corvane")), bytes(name));
    QVERIFY(guardprotocol::socketName(1001, "/opt/corvane/Corvane") != name);
    QVERIFY(guardprotocol::socketName(1000, "/opt/corvane/Corvane2") != name);
    // Differs in the middle of the path, where the row before differs at its end, so the whole
    // folder has to count.
    QVERIFY(guardprotocol::socketName(1000, "/opt/corvanf/Corvane") != name);
    // The largest uid and a very long folder still fit.
    const std::string longest = guardprotocol::socketName(4294967295u, std::string(4096, 'f'));
    QVERIFY(longest.size() <= sizeof(sockaddr_un{}.sun_path));
    QCOMPARE(longest[0], '\0');
}

QTEST_GUILESS_MAIN(GuardProtocolTest)
#include "tst_guardprotocol.moc"
