// The monitor's side of the shutdown guard against a fake channel, a fake power-off and a
// fake clock: who asks, when a guard is started, told, replaced or taken over.

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "core/seriallog.h"
#include "platform/fakeguardchannel.h"
#include "platform/fakeplatform.h"
#include "power/shutdownguard.h"

using guardprotocol::Message;
using guardprotocol::Word;

// QTest::addColumn and QFETCH carry these enums through QVariant, so both need to be known to the
// meta-type system. The macro has to stand at global scope, ahead of the first table that uses
// them.
Q_DECLARE_METATYPE(ShutdownGuard::Deadline)
Q_DECLARE_METATYPE(ShutdownGuard::ExitStep)

namespace {

constexpr qint64 kStart = 1000000;

// Sets the word and the reason and leaves the other fields at the defaults of Message, which is
// enough for each word the tests put in a guard's mouth except Hello.
Message said(Word w, const std::string &reason = std::string())
{
    Message m;
    m.word = w;
    m.reason = reason;
    return m;
}

// The state a running guard reports to a monitor that connects. due and cut are spans from now,
// not clock times, and nothing is checked here, so takeOver_data can build states that must be
// refused.
Message hello(int pid, qint64 due, qint64 cut, bool cancel)
{
    Message m;
    m.word = Word::Hello;
    m.pid = pid;
    m.dueMs = due;
    m.cutMs = cut;
    m.cancelPending = cancel;
    return m;
}

// One guard under test with its fakes; the clock moves only when told or when a wait would.
struct Rig {
    FakeGuardChannel channel;
    FakePowerOff powerOff;
    qint64 now = kStart;
    QString folder;
    // Declared last so that it is destroyed first: the guard holds the channel, the power-off and
    // lambdas that point into this Rig. For the same reason a Rig must stay where it was built.
    std::unique_ptr<ShutdownGuard> guard;
    // How a live guard answers: pong to ping, and this to ask (Ping: nothing).
    Word onAsk = Word::Asked;
    bool pongs = true;

    explicit Rig(const QString &dataFolder)
        : folder(dataFolder)
    {
        // A wait on the channel takes no real time but moves the clock by its full length, so an
        // unanswered message runs into its timeout at once.
        channel.waited = [this](int ms) { now += ms; };
        // Replies as the guard's end would. With pongs off a ping stays unanswered, which is how
        // the tests play a guard that hangs while its channel is still open.
        channel.answer = [this](FakeGuardPeer &peer, const Message &m) {
            if (m.word == Word::Ping && pongs)
                peer.say(said(Word::Pong));
            // The reason given with Failed reappears in the log line that
            // askNowLeavesTheAskToTheGuard_data expects, so the two texts must change together.
            if (m.word == Word::Ask && onAsk != Word::Ping)
                peer.say(said(onAsk, onAsk == Word::Failed ? "refused by the test" : ""));
        };
        // The last two arguments are the clock and the sleep. Sleeping adds to the same counter
        // the clock reads, so a retry loop sees its 10 s pass and reaches the cut without delay.
        guard = std::make_unique<ShutdownGuard>(
            channel, &powerOff, folder + QStringLiteral("/corvaneguard"), folder, [this] { return now; },
            [this](qint64 ms) { now += ms; });
    }
    // Peers are numbered in the order they were spawned: 0 is the first guard, 1 its replacement.
    // at() throws if that guard was never started, instead of reading past the end.
    std::vector<Word> words(int peer = 0) const { return channel.peers.at(size_t(peer))->words(); }
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test of
// the same name, which then runs once for each row, with init() before every run.
class MonitorGuardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void armSpawnsWithDueAndCut_data();
    void armSpawnsWithDueAndCut();
    void liveGuardTakesADeadline_data();
    void liveGuardTakesADeadline();
    void askNowLeavesTheAskToTheGuard_data();
    void askNowLeavesTheAskToTheGuard();
    void withoutAGuardTheMonitorAsksUntilTheCut_data();
    void withoutAGuardTheMonitorAsksUntilTheCut();
    void unansweredPingReplacesTheGuard_data();
    void unansweredPingReplacesTheGuard();
    void stoppedGuardAtTheAskIsReplacedAndAsksAtOnce();
    void guardThatEndsIsArmedAnew_data();
    void guardThatEndsIsArmedAnew();
    void failedAskOfTheGuardIsTold();
    void cancelWordsAndPending();
    void cancelTakenVerdict_data();
    void cancelTakenVerdict();
    void takeOver_data();
    void takeOver();
    void busyGuardIsLeftAlone();
    void exitStep_data();
    void exitStep();

private:
    QString log() const;
    // Folder of the current run, used as data folder, as place of the guard program and for the
    // log. Each Rig is local to a test, so it is gone before init() replaces and thereby deletes
    // the folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Gives every row its own folder and an empty log. Several tests count how often a line was
// logged, so lines left over from the row before would break them.
void MonitorGuardTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    setSerialLogPath(m_dir->filePath(QStringLiteral("serial.log")));
    resetSerialLog();
}

// A log that cannot be opened reads as empty, so a check for a missing line then fails with empty
// text rather than with a file error.
QString MonitorGuardTest::log() const
{
    QFile f(m_dir->filePath(QStringLiteral("serial.log")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void MonitorGuardTest::armSpawnsWithDueAndCut_data()
{
    QTest::addColumn<qint64>("due");
    QTest::addColumn<qint64>("cut");
    QTest::addColumn<qint64>("spawnDue");
    QTest::addColumn<qint64>("spawnCut");
    QTest::newRow("frame of 3 minutes") << qint64(150000) << qint64(180000) << qint64(150000) << qint64(180000);
    QTest::newRow("no frame") << qint64(110000) << qint64(710000) << qint64(110000) << qint64(710000);
    // A deadline already past is raised to 0, which means ask at once, while the cut keeps its
    // value.
    QTest::newRow("due already") << qint64(-5) << qint64(30000) << qint64(0) << qint64(30000);
    // The cut may not lie before the deadline: a cut of 1000 with a due of 60000 is raised to
    // 60000.
    QTest::newRow("cut before due") << qint64(60000) << qint64(1000) << qint64(60000) << qint64(60000);
    // Both spans are capped at kMaxMs. The due of twice that and the cut of three times that end
    // up equal, so the cut is still not before the deadline.
    QTest::newRow("beyond a day") << guardprotocol::kMaxMs * 2 << guardprotocol::kMaxMs * 3 << guardprotocol::kMaxMs
                                  << guardprotocol::kMaxMs;
}

void MonitorGuardTest::armSpawnsWithDueAndCut()
{
    QFETCH(qint64, due);
    QFETCH(qint64, cut);
    QFETCH(qint64, spawnDue);
    QFETCH(qint64, spawnCut);
    Rig rig(m_dir->path());
    QVERIFY(!rig.guard->isArmed());
    QVERIFY(rig.guard->arm(due, cut, ShutdownGuard::Deadline::Replace));
    QVERIFY(rig.guard->isArmed());
    QCOMPARE(rig.channel.spawns.size(), size_t(1));
    const FakeGuardChannel::Spawn &s = rig.channel.spawns.front();
    QCOMPARE(s.dueMs, spawnDue);
    QCOMPARE(s.cutMs, spawnCut);
    QCOMPARE(QString::fromStdString(s.program), m_dir->filePath(QStringLiteral("corvaneguard")));
    // The guard is handed the monitor's own log file, so what both write about one shutdown is
    // found in one place.
    QCOMPARE(QString::fromStdString(s.logFile), serialLogPath());
    // The same folder string names the socket the guard listens on.
    const QString canonical = QDir(m_dir->path()).canonicalPath();
    QCOMPARE(QString::fromStdString(s.dataFolder), canonical);
    // The name is built from the user id and the folder string, so a later monitor finds the guard
    // only if both sides spell the folder alike. The canonical path ensures that when the
    // temporary folder is reached through a symbolic link.
    QCOMPARE(rig.guard->socketName(), guardprotocol::socketName(unsigned(::geteuid()), canonical.toStdString()));
    QCOMPARE(rig.powerOff.calls, 0);
}

void MonitorGuardTest::liveGuardTakesADeadline_data()
{
    QTest::addColumn<ShutdownGuard::Deadline>("mode");
    QTest::addColumn<qint64>("secondDue");
    QTest::addColumn<qint64>("secondCut");
    QTest::addColumn<bool>("told");
    QTest::addColumn<qint64>("toldDue");
    QTest::addColumn<qint64>("toldCut");
    // The first guard: due 150 s, cut 180 s; the second shutdown comes 20 s later.
    QTest::newRow("frame replaces a later deadline") << ShutdownGuard::Deadline::Replace << qint64(270000)
                                                     << qint64(300000) << true << qint64(270000) << qint64(300000);
    QTest::newRow("frame replaces a sooner deadline") << ShutdownGuard::Deadline::Replace << qint64(30000)
                                                      << qint64(60000) << true << qint64(30000) << qint64(60000);
    // After 20 s the first guard has 150000 - 20000 = 130000 ms left. A due of 200000 is later
    // than that, so nothing is sent and the two zeros after false are not looked at.
    QTest::newRow("no frame keeps an earlier deadline") << ShutdownGuard::Deadline::Sooner << qint64(200000)
                                                        << qint64(800000) << false << qint64(0) << qint64(0);
    // 50000 is sooner than the 130000 ms left, so the deadline moves. The cut does not follow to
    // 650000: it stays where the first call put it, now 180000 - 20000 = 160000 ms away.
    QTest::newRow("no frame brings it forward, the cut stays") << ShutdownGuard::Deadline::Sooner << qint64(50000)
                                                               << qint64(650000) << true << qint64(50000)
                                                               << qint64(160000);
}

void MonitorGuardTest::liveGuardTakesADeadline()
{
    QFETCH(ShutdownGuard::Deadline, mode);
    QFETCH(qint64, secondDue);
    QFETCH(qint64, secondCut);
    QFETCH(bool, told);
    QFETCH(qint64, toldDue);
    QFETCH(qint64, toldCut);
    Rig rig(m_dir->path());
    QVERIFY(rig.guard->arm(150000, 180000, ShutdownGuard::Deadline::Replace));
    rig.now += 20000;
    QVERIFY(rig.guard->arm(secondDue, secondCut, mode));
    // A live guard is told of the new deadline over its channel. A second spawn would leave two
    // guards that could both ask for the power-off.
    QCOMPARE(rig.channel.spawns.size(), size_t(1));
    const std::vector<Message> &sent = rig.channel.peers.front()->sent;
    QCOMPARE(sent.size(), size_t(told ? 1 : 0));
    if (told) {
        QCOMPARE(sent.front().word, Word::Deadline);
        QCOMPARE(sent.front().dueMs, toldDue);
        QCOMPARE(sent.front().cutMs, toldCut);
    }
    QVERIFY(rig.guard->isArmed());
    QCOMPARE(rig.powerOff.calls, 0);
}

void MonitorGuardTest::askNowLeavesTheAskToTheGuard_data()
{
    // Word is not declared as a meta-type here, so the table carries it as an int and the test
    // casts it back.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("line");
    QTest::newRow("asked") << int(Word::Asked) << true << QString();
    QTest::newRow("failed") << int(Word::Failed) << false
                            << QStringLiteral("power-off failed: refused by the test; the shutdown guard asks again in "
                                              "10 s");
}

void MonitorGuardTest::askNowLeavesTheAskToTheGuard()
{
    QFETCH(int, answer);
    QFETCH(bool, accepted);
    QFETCH(QString, line);
    Rig rig(m_dir->path());
    rig.onAsk = Word(answer);
    QSignalSpy failed(rig.guard.get(), &ShutdownGuard::powerOffFailed);
    QVERIFY(rig.guard->arm(150000, 180000, ShutdownGuard::Deadline::Replace));
    QCOMPARE(rig.guard->askNow(), accepted);
    // The ping comes first to learn whether the guard still answers; the ask is sent only after
    // its pong. stoppedGuardAtTheAskIsReplacedAndAsksAtOnce covers the case where no pong comes.
    QCOMPARE(rig.words(), (std::vector<Word>{Word::Ping, Word::Ask}));
    // One asker: the monitor's own power-off is never run beside an armed guard.
    QCOMPARE(rig.powerOff.calls, 0);
    // Once the power-off is accepted the guard's work is done, so it is let go and its channel
    // closed. After a refusal it stays armed with the channel open, because it is the one that
    // asks again.
    QCOMPARE(rig.guard->isArmed(), !accepted);
    QCOMPARE(rig.channel.peers.front()->ownerClosed, accepted);
    QCOMPARE(failed.count(), accepted ? 0 : 1);
    if (!line.isEmpty())
        QVERIFY2(log().contains(line), qPrintable(log()));
    QCOMPARE(rig.channel.spawns.size(), size_t(1));
}

void MonitorGuardTest::withoutAGuardTheMonitorAsksUntilTheCut_data()
{
    QTest::addColumn<bool>("powerOffWorks");
    QTest::addColumn<qint64>("cut");
    QTest::addColumn<int>("calls");
    QTest::newRow("accepted at once") << true << qint64(180000) << 1;
    QTest::newRow("cut now: one try") << false << qint64(0) << 1;
    QTest::newRow("25 s to the cut: tries at 0, 10, 20 s") << false << qint64(25000) << 3;
    // Tries are 10 s apart and the cut itself still counts: 0, 10, 20 and 30 s make four. With 25
    // s to the cut the fourth would fall at 30 s, past it, so that row ends at three.
    QTest::newRow("30 s to the cut: the last try at the cut") << false << qint64(30000) << 4;
}

void MonitorGuardTest::withoutAGuardTheMonitorAsksUntilTheCut()
{
    QFETCH(bool, powerOffWorks);
    QFETCH(qint64, cut);
    QFETCH(int, calls);
    Rig rig(m_dir->path());
    rig.channel.spawnFails = true;
    rig.powerOff.result = powerOffWorks;
    QSignalSpy unavailable(rig.guard.get(), &ShutdownGuard::guardUnavailable);
    QSignalSpy failed(rig.guard.get(), &ShutdownGuard::powerOffFailed);
    // The spawn fails and arm() returns false, yet the cut is still remembered: askNow() below
    // takes its limit from it.
    QVERIFY(!rig.guard->arm(0, cut, ShutdownGuard::Deadline::Replace));
    QVERIFY(!rig.guard->isArmed());
    QCOMPARE(unavailable.count(), 1);
    QVERIFY2(log().contains("shutdown guard not armed: the guard could not start; only the monitor itself can ask "
                            "for the power-off"),
             qPrintable(log()));
    QCOMPARE(rig.guard->askNow(), powerOffWorks);
    QCOMPARE(rig.powerOff.calls, calls);
    // Every refused try is reported, not just the last one, so the signal count equals the number
    // of calls.
    QCOMPARE(failed.count(), powerOffWorks ? 0 : calls);
    // The waits between tries move the fake clock, so this shows that the loop did not sleep past
    // the cut. With a single try the clock is not judged.
    QVERIFY(rig.now <= kStart + cut || calls == 1);
    // The first try is logged with other words than the repeats, hence one less than the calls.
    // With one try no such line may appear.
    QCOMPARE(log().count("no shutdown guard is armed: the monitor asks for the power-off again"), calls - 1);
    // Its ask and how it went.
    QCOMPARE(log().count("no shutdown guard is armed: the monitor asks for the power-off itself"), 1);
    QCOMPARE(log().count("the monitor's power-off was accepted"), powerOffWorks ? 1 : 0);
    QCOMPARE(log().count("power-off failed: "), powerOffWorks ? 0 : calls);
    // The tries are over: a later tick asks no more.
    rig.guard->watch();
    QCOMPARE(rig.powerOff.calls, calls);
}

void MonitorGuardTest::unansweredPingReplacesTheGuard_data()
{
    QTest::addColumn<bool>("askFailedBefore");
    QTest::addColumn<bool>("killWorks");
    QTest::addColumn<qint64>("newDue");
    // The test lets kAnswerMs and one more second pass, 6000 ms in all. The replacement gets what
    // is left of the old deadline, 144000 ms, not a fresh 150000.
    QTest::newRow("before the ask") << false << true << qint64(150000 - 6000);
    // The old guard had already begun to ask and was refused, so its successor must not wait for
    // the rest of the deadline: it is started with a due of 0.
    QTest::newRow("after a failed ask") << true << true << qint64(0);
    QTest::newRow("cannot be signalled") << false << false << qint64(150000 - 6000);
}

void MonitorGuardTest::unansweredPingReplacesTheGuard()
{
    QFETCH(bool, askFailedBefore);
    QFETCH(bool, killWorks);
    QFETCH(qint64, newDue);
    Rig rig(m_dir->path());
    rig.pongs = false;
    rig.channel.killResult = killWorks;
    QSignalSpy unavailable(rig.guard.get(), &ShutdownGuard::guardUnavailable);
    QVERIFY(rig.guard->arm(150000, 180000, ShutdownGuard::Deadline::Replace));
    // Queued before the first watch(), which therefore reads the refusal and sends its ping in the
    // same pass.
    if (askFailedBefore)
        rig.channel.peers.front()->say(said(Word::Failed, "no"));
    rig.guard->watch();   // hello read, ping sent
    QCOMPARE(rig.words(), std::vector<Word>{Word::Ping});
    rig.now += guardprotocol::kAnswerMs;
    // The limit itself is still in time: at exactly kAnswerMs nothing happens, and only a tick
    // after it counts the guard as lost.
    rig.guard->watch();   // not late yet
    QCOMPARE(rig.channel.spawns.size(), size_t(1));
    rig.now += 1000;
    rig.guard->watch();
    QCOMPARE(rig.channel.kills, std::vector<int>{4000});
    QCOMPARE(rig.channel.spawns.size(), size_t(2));
    QCOMPARE(rig.channel.spawns.back().dueMs, newDue);
    // The cut shrinks with the time gone by to 174000 ms in all rows, also where the new due is 0,
    // so a replacement never gains time beyond the first cut.
    QCOMPARE(rig.channel.spawns.back().cutMs, 180000 - 6000);
    // One that could not be signalled keeps its channel: a close would make it ask.
    QCOMPARE(rig.channel.peers.front()->ownerClosed, killWorks);
    QVERIFY(rig.guard->isArmed());
    // The signal tells that a guard was lost, even though a new one is armed by the time the check
    // runs.
    QCOMPARE(unavailable.count(), 1);
    QVERIFY2(log().contains("the shutdown guard did not answer within 5 s; it is ended and a new one armed"),
             qPrintable(log()));
    QCOMPARE(rig.powerOff.calls, 0);
}

void MonitorGuardTest::stoppedGuardAtTheAskIsReplacedAndAsksAtOnce()
{
    Rig rig(m_dir->path());
    rig.pongs = false;
    // The replacement asks at once (due 0) and says how it went.
    rig.channel.spawned = [](FakeGuardPeer &peer, const FakeGuardChannel::Spawn &s) {
        if (s.dueMs == 0)
            peer.say(said(Word::Asked));
    };
    QVERIFY(rig.guard->arm(150000, 180000, ShutdownGuard::Deadline::Replace));
    rig.now += 100000;
    // This one call does the whole replacement: it pings, waits out the answer time on the fake
    // clock, ends the silent guard, starts another and reads its Asked.
    QVERIFY(rig.guard->askNow());
    // The silent guard was never sent the ask. Otherwise it might act on it later, beside its
    // replacement.
    QCOMPARE(rig.words(0), std::vector<Word>{Word::Ping});
    QCOMPARE(rig.channel.kills, std::vector<int>{4000});
    QCOMPARE(rig.channel.spawns.size(), size_t(2));
    QCOMPARE(rig.channel.spawns.back().dueMs, qint64(0));
    // The new guard was told nothing: it asks by itself, once.
    QVERIFY(rig.words(1).empty());
    QCOMPARE(rig.powerOff.calls, 0);
    QVERIFY(!rig.guard->isArmed());
}

void MonitorGuardTest::guardThatEndsIsArmedAnew_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<bool>("armedAnew");
    QTest::newRow("well before the cut") << qint64(20000) << true;
    // At 175 s only 5 s are left to the cut. A guard that ends then is let go: no new one is
    // started and guardUnavailable is not emitted.
    QTest::newRow("at its last try before the cut") << qint64(175000) << false;
}

void MonitorGuardTest::guardThatEndsIsArmedAnew()
{
    QFETCH(qint64, elapsed);
    QFETCH(bool, armedAnew);
    Rig rig(m_dir->path());
    QSignalSpy unavailable(rig.guard.get(), &ShutdownGuard::guardUnavailable);
    QVERIFY(rig.guard->arm(150000, 180000, ShutdownGuard::Deadline::Replace));
    rig.now += elapsed;
    // The guard's end of the channel closes without a word, as when its process is gone. The next
    // watch() notices it without waiting for a ping to go unanswered.
    rig.channel.peers.front()->guardClosed = true;
    rig.guard->watch();
    QCOMPARE(rig.channel.spawns.size(), size_t(armedAnew ? 2 : 1));
    QCOMPARE(rig.guard->isArmed(), armedAnew);
    QCOMPARE(unavailable.count(), armedAnew ? 1 : 0);
    if (armedAnew) {
        // With 20000 ms gone the new guard gets a due of 130000 and a cut of 160000, so both
        // moments stay where the first arm() put them.
        QCOMPARE(rig.channel.spawns.back().dueMs, 150000 - elapsed);
        QCOMPARE(rig.channel.spawns.back().cutMs, 180000 - elapsed);
        QVERIFY(log().contains("the shutdown guard ended before a power-off was accepted; a new one is armed for the "
                               "same deadline"));
    }
    // Unlike a guard that merely stops answering, one whose channel has closed is not signalled.
    QVERIFY(rig.channel.kills.empty());
    QCOMPARE(rig.powerOff.calls, 0);
}

// What the guard says between asks reaches the monitor through watch(). A refusal is passed on
// with its reason and the guard stays armed; a later Asked ends the matter, and the monitor closes
// the channel.
void MonitorGuardTest::failedAskOfTheGuardIsTold()
{
    Rig rig(m_dir->path());
    QSignalSpy failed(rig.guard.get(), &ShutdownGuard::powerOffFailed);
    QVERIFY(rig.guard->arm(0, 180000, ShutdownGuard::Deadline::Replace));
    rig.channel.peers.front()->say(said(Word::Failed, "Access denied"));
    rig.guard->watch();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("Access denied"));
    QVERIFY(log().contains("power-off failed: Access denied; the shutdown guard asks again in 10 s"));
    QVERIFY(rig.guard->isArmed());
    rig.channel.peers.front()->say(said(Word::Asked));
    rig.guard->watch();
    QVERIFY(!rig.guard->isArmed());
    QVERIFY(rig.channel.peers.front()->ownerClosed);
    QCOMPARE(rig.powerOff.calls, 0);
}

void MonitorGuardTest::cancelWordsAndPending()
{
    Rig rig(m_dir->path());
    // Without a guard nothing awaits a verdict.
    rig.guard->cancelSent();
    QVERIFY(!rig.guard->cancelPending());
    rig.guard->cancelUnsent();
    QVERIFY(rig.guard->arm(150000, 180000, ShutdownGuard::Deadline::Replace));
    rig.guard->cancelSent();
    QVERIFY(rig.guard->cancelPending());
    rig.guard->cancelUnsent();
    QVERIFY(!rig.guard->cancelPending());
    rig.guard->cancelSent();
    // Each change is sent to the guard as it happens, so a cancel that was not sent after all is
    // taken back and a later one can be announced again. The calls made before arm() left no
    // trace.
    QCOMPARE(rig.words(), (std::vector<Word>{Word::CancelSent, Word::CancelUnsent, Word::CancelSent}));
    QVERIFY(log().contains("the shutdown guard waits for the cancel's verdict"));
    // Past the cut no verdict helps any more.
    rig.now += 180000;
    // The clock stands exactly at the cut, 180000 ms after arming, and that already counts as past
    // it. The answer is worked out from the clock on each call and clears nothing, so after the
    // step back the cancel is pending again.
    QVERIFY(!rig.guard->cancelPending());
    rig.now -= 180000;
    // A replacement hears of the cancel that awaits its verdict.
    rig.channel.peers.front()->guardClosed = true;
    rig.guard->watch();
    QCOMPARE(rig.channel.spawns.size(), size_t(2));
    // The new guard knows nothing of what the old one was told. Without this word it would ask at
    // its deadline while the verdict is still open.
    QCOMPARE(rig.words(1), std::vector<Word>{Word::CancelSent});
    QVERIFY(rig.guard->cancelPending());
}

void MonitorGuardTest::cancelTakenVerdict_data()
{
    QTest::addColumn<int>("answer");   // Ping: none; Hello: the guard's end closes
    QTest::addColumn<QString>("line");
    QTest::newRow("down") << int(Word::Down) << QStringLiteral("shutdown guard disarmed: the UPS took the cancel");
    QTest::newRow("asking") << int(Word::Asking)
                            << QStringLiteral("the UPS took the cancel, but the shutdown guard had already asked for "
                                              "the power-off");
    QTest::newRow("asked") << int(Word::Asked)
                           << QStringLiteral("the UPS took the cancel, but the shutdown guard had already asked for "
                                             "the power-off");
    QTest::newRow("ended") << int(Word::Hello)
                           << QStringLiteral("the UPS took the cancel; the shutdown guard had already ended");
    // cancelTaken() waits for an answer, here until the 5 s run out on the fake clock, and then
    // lets the guard go although it never confirmed.
    QTest::newRow("no answer") << int(Word::Ping)
                               << QStringLiteral("shutdown guard told of the cancel; it did not answer within 5 s and "
                                                 "stands down when it reads it");
}

void MonitorGuardTest::cancelTakenVerdict()
{
    QFETCH(int, answer);
    QFETCH(QString, line);
    Rig rig(m_dir->path());
    // Replaces the answers set up by Rig, so nothing but CancelTaken gets a reply here.
    rig.channel.answer = [answer](FakeGuardPeer &peer, const Message &m) {
        if (m.word != Word::CancelTaken)
            return;
        if (Word(answer) == Word::Hello)
            peer.guardClosed = true;
        else if (Word(answer) != Word::Ping)
            peer.say(said(Word(answer)));
    };
    QSignalSpy pending(rig.guard.get(), &ShutdownGuard::previousPowerOffPending);
    QVERIFY(rig.guard->arm(150000, 180000, ShutdownGuard::Deadline::Replace));
    rig.guard->cancelSent();
    rig.guard->cancelTaken();
    QCOMPARE(rig.words(), (std::vector<Word>{Word::CancelSent, Word::CancelTaken}));
    QVERIFY2(log().contains(line), qPrintable(log()));
    QVERIFY(!rig.guard->cancelPending());
    QVERIFY(!rig.guard->isArmed());
    QCOMPARE(pending.count(), 1);
    // Whatever the guard answered, the signal comes once with an invalid time: there is no moment
    // left to announce. takeOver() sends the same signal with a valid one.
    QVERIFY(!pending.at(0).at(0).toDateTime().isValid());
    // Stood down: nothing more is pinged, started or asked.
    rig.now += 600000;
    rig.guard->watch();
    QCOMPARE(rig.channel.spawns.size(), size_t(1));
    QCOMPARE(rig.powerOff.calls, 0);
}

void MonitorGuardTest::takeOver_data()
{
    QTest::addColumn<int>("pid");
    QTest::addColumn<qint64>("due");
    QTest::addColumn<qint64>("cut");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("owned");
    QTest::addColumn<QString>("line");
    QTest::newRow("hello") << 4321 << qint64(60000) << qint64(90000) << false << true
                           << QStringLiteral("a shutdown guard of an earlier run (pid 4321) is taken over: it asks for "
                                             "the power-off at ");
    QTest::newRow("hello with a cancel") << 4321 << qint64(60000) << qint64(90000) << true << true
                                         << QStringLiteral("unless the UPS takes a cancel; a cancel it was told of "
                                                           "awaits its verdict");
    // From here on the rows hold a state that is refused whole. arm() corrects its caller's
    // numbers, raising -5 to 0 for instance, but a due of -1 from a connected guard makes the
    // monitor drop it.
    QTest::newRow("pid 1") << 1 << qint64(60000) << qint64(90000) << false << false
                           << QStringLiteral("answered what is no state");
    QTest::newRow("the monitor's own pid") << int(::getpid()) << qint64(60000) << qint64(90000) << false << false
                                           << QStringLiteral("answered what is no state");
    QTest::newRow("negative deadline") << 4321 << qint64(-1) << qint64(90000) << false << false
                                       << QStringLiteral("answered what is no state");
    QTest::newRow("cut before deadline") << 4321 << qint64(60000) << qint64(10) << false << false
                                         << QStringLiteral("answered what is no state");
    QTest::newRow("beyond a day") << 4321 << qint64(60000) << guardprotocol::kMaxMs + 1 << false << false
                                  << QStringLiteral("answered what is no state");
}

void MonitorGuardTest::takeOver()
{
    QFETCH(int, pid);
    QFETCH(qint64, due);
    QFETCH(qint64, cut);
    QFETCH(bool, cancel);
    QFETCH(bool, owned);
    QFETCH(QString, line);
    Rig rig(m_dir->path());
    QSignalSpy pending(rig.guard.get(), &ShutdownGuard::previousPowerOffPending);
    // Nothing listens: nothing happens.
    rig.guard->takeOver();
    QCOMPARE(rig.channel.connects.size(), size_t(1));
    // The monitor looks for an earlier guard under the same name it gives its own, so it finds the
    // guards of this user and folder.
    QCOMPARE(rig.channel.connects.front(), rig.guard->socketName());
    QVERIFY(!rig.guard->isArmed());

    rig.channel.listener = std::make_shared<FakeGuardPeer>();
    rig.channel.listener->say(hello(pid, due, cut, cancel));
    rig.guard->takeOver();
    QVERIFY2(log().contains(line), qPrintable(log()));
    QCOMPARE(rig.guard->isArmed(), owned);
    // The pending cancel comes over with the hello, so the new monitor still owes that guard a
    // verdict it never announced itself.
    QCOMPARE(rig.guard->cancelPending(), owned && cancel);
    QCOMPARE(pending.count(), owned ? 1 : 0);
    QCOMPARE(rig.channel.listener->ownerClosed, !owned);
    if (owned) {
        const QDateTime at = pending.at(0).at(0).toDateTime();
        // The signal carries wall-clock time, while the rig's clock is fake, so the real clock is
        // used with a wide margin. A time equal to now still fails: 0 - 60000 is not within 60000.
        QVERIFY(qAbs(QDateTime::currentDateTime().msecsTo(at) - due) < 60000);
        // Owned once: a later open of the port connects no more.
        rig.guard->takeOver();
        QCOMPARE(rig.channel.connects.size(), size_t(2));
        // The taken guard is watched, and a lost one armed anew for its times.
        rig.guard->watch();
        QCOMPARE(rig.channel.listener->words(), std::vector<Word>{Word::Ping});
        rig.channel.listener->guardClosed = true;
        rig.guard->watch();
        // This is the first spawn of the test, since the guard taken over was started by someone
        // else. The clock has not moved, so the new guard gets exactly the due and cut from the
        // hello.
        QCOMPARE(rig.channel.spawns.size(), size_t(1));
        QCOMPARE(rig.channel.spawns.front().dueMs, due);
        QCOMPARE(rig.channel.spawns.front().cutMs, cut);
    } else {
        QVERIFY(rig.channel.listener->sent.empty());
        // Two ticks ten minutes apart: the first could send a ping, the second would find it
        // unanswered and replace the guard. A refused guard must get neither.
        rig.guard->watch();
        rig.now += 600000;
        rig.guard->watch();
        QVERIFY(rig.channel.kills.empty());
        QVERIFY(rig.channel.spawns.empty());
        QVERIFY(rig.channel.listener->sent.empty());
    }
    QCOMPARE(rig.powerOff.calls, 0);
}

void MonitorGuardTest::busyGuardIsLeftAlone()
{
    Rig rig(m_dir->path());
    rig.channel.listener = std::make_shared<FakeGuardPeer>();
    rig.channel.listener->say(said(Word::Busy));
    QSignalSpy pending(rig.guard.get(), &ShutdownGuard::previousPowerOffPending);
    rig.guard->takeOver();
    QVERIFY(!rig.guard->isArmed());
    // The monitor closes its end at once, as it does not own this guard. A second monitor must
    // neither ping it nor replace it when it stays silent.
    QVERIFY(rig.channel.listener->ownerClosed);
    QCOMPARE(pending.count(), 0);
    rig.channel.listener->say(said(Word::Busy));
    rig.guard->takeOver();
    // Said once, however often the port opens.
    QCOMPARE(log().count("a shutdown guard of this folder is owned by another monitor; it is left alone"), 1);
    rig.guard->watch();
    QVERIFY(rig.channel.listener->sent.empty());
    QVERIFY(rig.channel.kills.empty());
    QVERIFY(!rig.guard->cancelPending());
}

void MonitorGuardTest::exitStep_data()
{
    QTest::addColumn<bool>("verdictPending");
    QTest::addColumn<bool>("passRunning");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<ShutdownGuard::ExitStep>("step");
    using S = ShutdownGuard::ExitStep;
    // An open verdict is looked at first. The remaining rows show that the monitor asks by itself
    // in one case only: a pass is running, no guard is armed and no power-off has been accepted.
    QTest::newRow("verdict pending") << true << false << true << false << S::AwaitVerdict;
    QTest::newRow("pass, no guard") << false << true << false << false << S::AskItself;
    QTest::newRow("pass, no guard, accepted") << false << true << false << true << S::JustEnd;
    QTest::newRow("pass, guard armed") << false << true << true << false << S::JustEnd;
    QTest::newRow("guard armed, no pass") << false << false << true << false << S::JustEnd;
    QTest::newRow("nothing") << false << false << false << false << S::JustEnd;
}

void MonitorGuardTest::exitStep()
{
    QFETCH(bool, verdictPending);
    QFETCH(bool, passRunning);
    QFETCH(bool, armed);
    QFETCH(bool, accepted);
    QFETCH(ShutdownGuard::ExitStep, step);
    // The bare decision from four flags comes first; the rest brings a guard into the same state
    // through its public calls and expects the same step.
    QCOMPARE(ShutdownGuard::decideExit(verdictPending, passRunning, armed, accepted), step);

    // The same through a guard's own state.
    Rig rig(m_dir->path());
    rig.channel.spawnFails = !armed;
    // Rows without a guard and without a verdict never call arm(), so their later steps start from
    // a guard that has no deadline at all.
    if (armed || verdictPending)
        rig.guard->arm(150000, 180000, ShutdownGuard::Deadline::Replace);
    if (verdictPending)
        rig.guard->cancelSent();
    if (passRunning)
        rig.guard->passBegins(QDateTime::currentDateTime());
    if (accepted && !armed) {
        // Must come before exitStep(), which turns from AskItself to JustEnd once this ask is
        // accepted. An empty string means success, and there is one try, without the repeats of
        // askNow().
        QCOMPARE(rig.guard->askOnceAtExit(), QString());
        QCOMPARE(rig.powerOff.calls, 1);
    }
    QCOMPARE(rig.guard->exitStep(), step);
    rig.guard->passEnds();
    QVERIFY(!rig.guard->passRunning());
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output has to be
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(MonitorGuardTest)
#include "tst_monitorguard.moc"
