// The shutdown guard's decisions on a fake clock: a sequence of events at given times
// runs through a loop that does what next() says (starting the command, giving it up,
// ending), as the program does, and the trace of what it did is compared.

#include <limits>
#include <string>
#include <vector>

#include <QStringList>
#include <QtTest>

#include "guard/guarddecisions.h"

using guardprotocol::Message;
using guardprotocol::Word;

namespace {

// One step of a script. The time is absolute on the fake clock, in ms, while the two numbers after
// the word are read for "deadline" alone and count from the event's own time: "6000
// deadline:20000:60000" puts the ask at 26000.
struct Event {
    long long at = 0;
    QString word;
    long long a = 0;
    long long b = 0;
};

// "T word[:A:B], ..." in time order.
std::vector<Event> events(const QString &script)
{
    std::vector<Event> list;
    // An empty script must give an empty list. Without SkipEmptyParts it would give one part with
    // no text, and so an event at 0 with no word.
    for (const QString &part : script.split(',', Qt::SkipEmptyParts)) {
        // The blank after each comma has to go first: left in, it would make the first field empty
        // and the time 0.
        const QStringList fields = part.trimmed().split(' ');
        Event e;
        // value() returns an empty string past the end of the list and toLongLong() turns that
        // into 0, so words without numbers need no special case here or below.
        e.at = fields.value(0).toLongLong();
        const QStringList word = fields.value(1).split(':');
        e.word = word.value(0);
        e.a = word.value(1).toLongLong();
        e.b = word.value(2).toLongLong();
        list.push_back(e);
    }
    return list;
}

// Names the answers the decisions give to the end of a command and to a cancel taken, as the
// expected traces spell them.
QString wordText(Word word)
{
    switch (word) {
    case Word::Asked:
        return QStringLiteral("asked");
    case Word::Failed:
        return QStringLiteral("failed");
    case Word::Down:
        return QStringLiteral("down");
    case Word::Asking:
        return QStringLiteral("asking");
    // No expected trace holds a "?", so an answer outside the four above shows up as a mismatch in
    // the comparison.
    default:
        return QStringLiteral("?");
    }
}

// What one run leaves behind. The trace holds what was done and answered, each entry led by its
// time in ms; the log holds the decisions' own lines, which carry no time.
struct Run {
    QStringList trace;
    QStringList log;
    // Set when next() asked for a wait that was already over, which would keep a real loop busy
    // without end.
    bool spun = false;
};

// Armed at 0 with dueMs and cutMs; the events in order, the decisions' own actions in
// between, until the decisions end it.
Run run(long long dueMs, long long cutMs, const QString &script)
{
    Run result;
    GuardDecisions decisions(dueMs, cutMs, 0);
    const std::vector<Event> list = events(script);
    std::size_t i = 0;
    long long now = 0;
    // The clock is captured by reference, so an entry bears the time at which it is noted, not the
    // time the lambda was made.
    const auto note = [&](const QString &text) { result.trace << QString::number(now) + ' ' + text; };
    // The limit keeps decisions that never end from hanging the test. A run stopped by it has no
    // "end" entry, which the expected traces all have, so the comparison fails.
    for (int steps = 0; steps < 1000; ++steps) {
        // next() is asked again after each action, clock jump and event, because any of them can
        // change what is due.
        const GuardDecisions::Action action = decisions.next(now);
        if (action.kind == GuardDecisions::Action::Kind::End) {
            note(QStringLiteral("end %1").arg(action.exitCode));
            break;
        }
        if (action.kind == GuardDecisions::Action::Kind::Start) {
            note(QStringLiteral("start"));
            // The decisions must hear of the start before next() is asked again. The pretended
            // command then runs until an "ok" or "fail" event, or an Abandon, ends it.
            decisions.commandStarted(now, "systemctl poweroff");
            continue;
        }
        if (action.kind == GuardDecisions::Action::Kind::Abandon) {
            note(QStringLiteral("abandon"));
            // Giving up goes through the same call as a failed command, so the usual rules for a
            // retry follow. Both entries bear the same time, as in "60000 abandon", "60000
            // failed".
            note(wordText(decisions.commandEnded(false, "sh did not finish within 60 s", now).word));
            continue;
        }
        // What is left here is a wait. It has to end later than now, since otherwise neither
        // branch below would be sure to move the clock on.
        if (action.until <= now) {
            result.spun = true;
            break;
        }
        // Once the script is used up, the next event lies infinitely far off and only the
        // decisions' own times move the clock.
        const long long eventAt = i < list.size() ? list[i].at : std::numeric_limits<long long>::max();
        // The earlier of the two comes first. At a tie the event wins: it is delivered before the
        // decisions get to act on that moment.
        if (action.until < eventAt) {
            now = action.until;
            continue;
        }
        now = eventAt;
        const Event &e = list[i++];
        // A new script word needs a branch in this chain; a word without one moves the clock and
        // does nothing else.
        if (e.word == "deadline")
            decisions.deadline(e.a, e.b, now);
        else if (e.word == "ask")
            decisions.askNow(now);
        else if (e.word == "gone")
            decisions.ownerGone(now);
        else if (e.word == "back")
            decisions.ownerBack(now);
        else if (e.word == "term")
            decisions.terminated(now);
        else if (e.word == "sent")
            decisions.cancelSent(now);
        else if (e.word == "unsent")
            decisions.cancelUnsent(now);
        else if (e.word == "taken")
            note(wordText(decisions.cancelTaken(now)));
        else if (e.word == "ok" || e.word == "fail")
            note(wordText(decisions.commandEnded(e.word == "ok", "sh exited with 1", now).word));
        else if (e.word == "hello") {
            const Message m = decisions.hello(4242, now);
            // The times in a hello are what remains, not points on the clock: at 3000, with a
            // retry due at 10100 and the cut at 60000, the entry reads "3000 hello 7100 57000 0".
            // The last figure is 1 while a cancel awaits its verdict.
            note(QStringLiteral("hello %1 %2 %3").arg(m.dueMs).arg(m.cutMs).arg(m.cancelPending ? 1 : 0));
        }
    }
    for (const std::string &line : decisions.takeLog())
        result.log << QString::fromStdString(line);
    return result;
}

} // namespace

// Both tests feed scripts through run(): one compares the trace, the other the log. Qt Test finds
// the rows of a test by its name with _data added, so the two must be renamed together.
class GuardDecisionsTest : public QObject {
    Q_OBJECT
private slots:
    void sequences_data();
    void sequences();
    void logTexts_data();
    void logTexts();
};

void GuardDecisionsTest::sequences_data()
{
    // The column names and types must match the QFETCH calls in sequences(), and each row must
    // stream its values in this order and with these types. Times are int here and widen to long
    // long when run() is called.
    QTest::addColumn<int>("due");
    QTest::addColumn<int>("cut");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("trace");

    // The clock jumps from 0 to 30000, the command starts, and the event at 30100 ends it. An
    // accepted ask ends the guard with 0.
    QTest::newRow("asks at the deadline") << 30000 << 60000 << "30100 ok"
                                          << QStringList{"30000 start", "30100 asked", "30100 end 0"};
    QTest::newRow("owner gone asks now") << 30000 << 60000 << "5000 gone, 5200 ok"
                                         << QStringList{"5000 start", "5200 asked", "5200 end 0"};
    QTest::newRow("SIGTERM asks now") << 30000 << 60000 << "5000 term, 5200 ok"
                                      << QStringList{"5000 start", "5200 asked", "5200 end 0"};
    // The verdict limit: max(deadline 30 s, cut 60 s - 15 s) = 45 s.
    QTest::newRow("owner gone after cancel-sent waits for the verdict limit")
        << 30000 << 60000 << "1000 sent, 2000 gone, 45100 ok"
        << QStringList{"45000 start", "45100 asked", "45100 end 0"};
    QTest::newRow("SIGTERM after cancel-sent waits for the verdict limit")
        << 30000 << 60000 << "1000 sent, 2000 term, 45100 ok"
        << QStringList{"45000 start", "45100 asked", "45100 end 0"};
    // The cut less 15 s is 25 s here, earlier than the deadline, so the larger value, 30 s, holds
    // and the cancel brings no delay.
    QTest::newRow("verdict limit at the deadline when the cut is near")
        << 30000 << 40000 << "1000 sent, 2000 gone, 30100 ok"
        << QStringList{"30000 start", "30100 asked", "30100 end 0"};
    // The cancel at 29500 moves the ask from 30000 to 45000, which leaves room for the verdict at
    // 40000. No "start" may appear.
    QTest::newRow("cancel-sent just before the deadline, then taken: no ask")
        << 30000 << 60000 << "29500 sent, 40000 taken" << QStringList{"40000 down", "40000 end 0"};
    QTest::newRow("cancel-sent with the owner staying: asks at the verdict limit")
        << 30000 << 60000 << "29500 sent, 45100 ok" << QStringList{"45000 start", "45100 asked", "45100 end 0"};
    // The answer to the cancel is "asking" because the command already runs. Its failure then ends
    // the guard with 0, not 1, as the UPS will not cut.
    QTest::newRow("cancel taken while asking: the failure is not retried")
        << 30000 << 60000 << "30500 taken, 31000 fail"
        << QStringList{"30000 start", "30500 asking", "31000 failed", "31000 end 0"};
    QTest::newRow("cancel taken while asking, the ask goes through")
        << 30000 << 60000 << "30500 taken, 31000 ok"
        << QStringList{"30000 start", "30500 asking", "31000 asked", "31000 end 0"};
    // The 10 s count from the failure, not from the start: failing at 100 gives 10100, at 10200
    // gives 20200. After the failure at 30400 the next try would fall at 40400, past the cut at
    // 35000, so the guard ends with 1.
    QTest::newRow("retries every 10 s until the cut, then no further try")
        << 0 << 35000 << "100 fail, 10200 fail, 20300 fail, 30400 fail"
        << QStringList{"0 start",     "100 failed",   "10100 start",  "10200 failed", "20200 start",
                       "20300 failed", "30300 start", "30400 failed", "30400 end 1"};
    QTest::newRow("a retry goes through") << 0 << 35000 << "100 fail, 10200 ok"
                                          << QStringList{"0 start", "100 failed", "10100 start", "10200 asked",
                                                         "10200 end 0"};
    // A retry would be due at 30100, but the cut comes at 25000.
    QTest::newRow("deadline at the cut: no room for a retry")
        << 20000 << 25000 << "20100 fail" << QStringList{"20000 start", "20100 failed", "20100 end 1"};
    // The start at 26000 also proves the cancel is forgotten: still pending, it would hold the ask
    // until the new cut at 66000 less 15 s, that is 51000.
    QTest::newRow("a new deadline ends the retries and clears a pending cancel")
        << 0 << 60000 << "100 fail, 5000 sent, 6000 deadline:20000:60000, 26100 ok"
        << QStringList{"0 start", "100 failed", "26000 start", "26100 asked", "26100 end 0"};
    // The deadline set at 500 falls at 20500. The failure at 1000 would otherwise bring a retry at
    // 11000; the new deadline takes its place.
    QTest::newRow("a new deadline during the ask: a failure waits for it")
        << 0 << 60000 << "500 deadline:20000:60000, 1000 fail, 20600 ok"
        << QStringList{"0 start", "1000 failed", "20500 start", "20600 asked", "20600 end 0"};
    QTest::newRow("a new deadline moves the ask") << 30000 << 60000 << "1000 deadline:5000:60000, 6100 ok"
                                                  << QStringList{"6000 start", "6100 asked", "6100 end 0"};
    // After a failed ask at 0 the retry is due at 10.1 s; the new owner's cancel moves it
    // to the verdict limit (45 s), and neither owner's end brings it forward.
    QTest::newRow("taken over in the retry phase, then the new owner's cancel-sent")
        << 0 << 60000 << "100 fail, 2000 gone, 3000 back, 3000 hello, 4000 sent, 4000 hello, 5000 gone, "
                         "6000 back, 6000 hello, 44000 taken"
        << QStringList{"0 start",          "100 failed",          "3000 hello 7100 57000 0",
                       "4000 hello 41000 56000 1", "6000 hello 39000 54000 1", "44000 down", "44000 end 0"};
    // The hello at 3000 shows 42000 left, up to the verdict limit at 45000. With the cancel
    // unsent, the ask returns to 30000; it does not happen at once, since a new owner is there.
    QTest::newRow("taken over, the cancel unsent: the deadline holds")
        << 30000 << 60000 << "1000 sent, 2000 gone, 3000 back, 3000 hello, 4000 unsent, 30100 ok"
        << QStringList{"3000 hello 42000 57000 1", "30000 start", "30100 asked", "30100 end 0"};
    QTest::newRow("cancel-unsent restores the deadline") << 30000 << 60000 << "1000 sent, 2000 unsent, 30100 ok"
                                                         << QStringList{"30000 start", "30100 asked", "30100 end 0"};
    // The first two ends fall while the cancel is pending and start nothing. Once it is unsent,
    // the end at 7000 is again an owner lost before the deadline and asks at once.
    QTest::newRow("owner gone again after cancel-unsent: asks now")
        << 30000 << 60000 << "1000 sent, 2000 gone, 3000 back, 4000 gone, 5000 back, 6000 unsent, 7000 gone, 7100 ok"
        << QStringList{"7000 start", "7100 asked", "7100 end 0"};
    QTest::newRow("ask asks now, a cancel pending or not") << 30000 << 60000 << "1000 sent, 2000 ask, 2100 ok"
                                                           << QStringList{"2000 start", "2100 asked", "2100 end 0"};
    // An owner's end asks at once only before the first try. Here the retry stays at 10100 rather
    // than moving up to 3000.
    QTest::newRow("owner gone in the retry phase keeps its schedule")
        << 0 << 60000 << "100 fail, 3000 gone, 10200 ok"
        << QStringList{"0 start", "100 failed", "10100 start", "10200 asked", "10200 end 0"};
    QTest::newRow("a retry with a cancel pending waits for the verdict limit")
        << 0 << 60000 << "100 fail, 200 sent, 45100 ok"
        << QStringList{"0 start", "100 failed", "45000 start", "45100 asked", "45100 end 0"};
    // The command started at 0 is given up after 60 s and counts as failed then, so the retry is
    // due 10 s later, at 70000.
    QTest::newRow("a command past its wait counts as failed")
        << 0 << 100000 << "70100 ok"
        << QStringList{"0 start", "60000 abandon", "60000 failed", "70000 start", "70100 asked", "70100 end 0"};
    // With no events at all, the decisions' own times carry the run. The retry would be due at
    // 70000, after the cut at 65000.
    QTest::newRow("a command past its wait near the cut: no further try")
        << 0 << 65000 << "" << QStringList{"0 start", "60000 abandon", "60000 failed", "60000 end 1"};
    QTest::newRow("cancel taken before anything: down") << 30000 << 60000 << "100 taken"
                                                        << QStringList{"100 down", "100 end 0"};
    // While the command runs nothing is awaited, so the time to the ask is 0; the time to the cut
    // still counts down, 30000 - 100 = 29900.
    QTest::newRow("hello while asking: nothing due") << 0 << 30000 << "100 hello, 200 ok"
                                                     << QStringList{"0 start", "100 hello 0 29900 0", "200 asked",
                                                                    "200 end 0"};
}

void GuardDecisionsTest::sequences()
{
    QFETCH(int, due);
    QFETCH(int, cut);
    QFETCH(QString, script);
    QFETCH(QStringList, trace);
    const Run result = run(due, cut, script);
    // Checked before the comparison, so that a busy loop is reported as such, with the trace up to
    // that point.
    QVERIFY2(!result.spun, qPrintable(result.trace.join(" | ")));
    QCOMPARE(result.trace, trace);
}

void GuardDecisionsTest::logTexts_data()
{
    QTest::addColumn<int>("due");
    QTest::addColumn<int>("cut");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("log");

    // Fits rows armed with 30000 and 60000 only; a row with other times has to change the text or
    // spell out its own.
    const QString armed = QStringLiteral("armed: the power-off is asked in 30 s unless the UPS takes a cancel first; "
                                         "no try after 60 s");
    // The ask is logged as the command starts, with the command and why; how the command
    // ended is the program's line, a failure adds what follows.
    const QString atDeadline = QStringLiteral("power-off asked: systemctl poweroff (the deadline was reached)");
    QTest::newRow("asked at the deadline") << 30000 << 60000 << "30100 ok" << QStringList{armed, atDeadline};
    // The last four characters, "60 s", are replaced to suit the cut at 45000. The second try
    // starts at 40100 and fails at 40200, 4.8 s before the cut, which the log gives as 5 s.
    QTest::newRow("failed, retried, given up")
        << 30000 << 45000 << "30100 fail, 40200 fail"
        << QStringList{armed.left(armed.size() - 4) + "45 s", atDeadline,
                       "power-off failed: sh exited with 1 (asked: the deadline was reached); asked again in 10 s",
                       "power-off asked: systemctl poweroff (the deadline was reached (try 2))",
                       "power-off failed: sh exited with 1 (asked: the deadline was reached (try 2)); no further try: "
                       "the UPS cuts in 5 s, before a try in 10 s"};
    // Both events bear the time 1000, yet next() is asked between them. The command has therefore
    // started when SIGTERM arrives, and the signal is only logged.
    QTest::newRow("owner gone, SIGTERM")
        << 30000 << 60000 << "1000 gone, 1000 term, 1100 ok"
        << QStringList{armed, "the monitor ended before the deadline: the power-off is asked now",
                       "power-off asked: systemctl poweroff (the monitor ended before the deadline)",
                       "SIGTERM arrived while the power-off is asked"};
    // The seconds are what remains until the verdict limit at 45000: 44 when the cancel goes out
    // at 1000, 43 when the owner ends at 2000.
    QTest::newRow("cancel sent, owner gone, no verdict")
        << 30000 << 60000 << "1000 sent, 2000 gone, 45100 ok"
        << QStringList{armed,
                       "the monitor sent a cancel to the UPS; waiting for its verdict: the power-off is asked in 44 s "
                       "unless the UPS takes it",
                       "the monitor ended after its cancel went out: the power-off waits for the cancel's verdict "
                       "for 43 s",
                       "power-off asked: systemctl poweroff (no verdict on the cancel sent came in time)"};
    QTest::newRow("cancel taken") << 30000 << 60000 << "1000 sent, 2000 taken"
                                  << QStringList{armed,
                                                 "the monitor sent a cancel to the UPS; waiting for its verdict: the "
                                                 "power-off is asked in 44 s unless the UPS takes it",
                                                 "disarmed: the UPS took a cancel"};
    // The reason for no further try is the cancel, not the cut, although a retry at 41000 would
    // still have fitted before 60000.
    QTest::newRow("cancel taken while asking")
        << 30000 << 60000 << "30500 taken, 31000 fail"
        << QStringList{armed, atDeadline, "the UPS took a cancel, but the power-off was already asked",
                       "power-off failed: sh exited with 1 (asked: the deadline was reached); no further try: the UPS "
                       "took a cancel"};
    // The new deadline has already dropped the cancel, so the "unsent" after it at the same time
    // adds no line. The tries count afresh too: the second ask is logged without "(try 2)".
    QTest::newRow("deadline moved in the retry phase")
        << 0 << 60000 << "100 fail, 200 sent, 300 deadline:20000:50000, 300 unsent, 20400 ok"
        << QStringList{"armed: the power-off is asked in 0 s unless the UPS takes a cancel first; no try after 60 s",
                       atDeadline,
                       "power-off failed: sh exited with 1 (asked: the deadline was reached); asked again in 10 s",
                       "the monitor sent a cancel to the UPS; waiting for its verdict: the power-off is asked in 45 s "
                       "unless the UPS takes it",
                       "deadline moved: the power-off is asked in 20 s; no try after 50 s; the retries end; the "
                       "cancel sent before no longer counts",
                       atDeadline};
    // The takeover at 3000 leaves 42 s to the verdict limit. Unsending at 4000 brings back the
    // deadline at 30000, hence 26 s, and the ask at 5000 overrides that.
    QTest::newRow("ask, taken over, cancel unsent")
        << 30000 << 60000 << "1000 sent, 2000 gone, 3000 back, 4000 unsent, 5000 ask, 5100 ok"
        << QStringList{armed,
                       "the monitor sent a cancel to the UPS; waiting for its verdict: the power-off is asked in 44 s "
                       "unless the UPS takes it",
                       "the monitor ended after its cancel went out: the power-off waits for the cancel's verdict "
                       "for 43 s",
                       "the power-off is asked in 42 s unless the verdict on the cancel sent comes first",
                       "the monitor could not send its cancel: the power-off is asked in 26 s",
                       "the monitor's closing pass is over: the power-off is asked now",
                       "power-off asked: systemctl poweroff (the monitor's closing pass is over)"};
}

void GuardDecisionsTest::logTexts()
{
    QFETCH(int, due);
    QFETCH(int, cut);
    QFETCH(QString, script);
    QFETCH(QStringList, log);
    // The whole list is compared, so a line added, dropped or reworded in the decisions' log has
    // to be changed in the rows as well.
    QCOMPARE(run(due, cut, script).log, log);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(GuardDecisionsTest)

#include "tst_guarddecisions.moc"
