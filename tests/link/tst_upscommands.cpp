// UPS control commands taken from the queue by the communication thread's tick,
// against the simulator on a pseudo-terminal: the frame of every command, its event,
// the auto settings with their acknowledgement, the output-off commands with the
// shutdown of the computer (the real power-off service, running a command that only
// records the call), the order of queued commands, and the string requests of the
// Mega USB transport.

#include <atomic>
#include <memory>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "core/apppaths.h"
#include "core/events.h"
#include "core/settingsloader.h"
#include "link/commandframes.h"
#include "link/linkthread.h"
#include "platform/fakeplatform.h"
#include "platform/linuxguardchannel.h"
#include "platform/platform.h"
#include "power/schedulerunner.h"
#include "power/shutdownclock.h"
#include "power/shutdownguard.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/replywindow.h"
#include "tests/support/scheduletestsupport.h"
#include "tests/support/waitfor.h"
#include "tools/upssim/upssimulator.h"

using namespace linktest;

// Lets a UpsCommand travel in a QVariant, which QTest::addColumn and QFETCH use to carry row
// values. It has to stand at global scope, ahead of the first table that names the type.
Q_DECLARE_METATYPE(UpsCommand)

namespace {

// All six arguments are plain ints, so a swapped pair still compiles. The order is type, minutes,
// subtype, load, delay, switch: command(8, 0, 1, 45) is setting 1 with load 45, and command(8, 0,
// 2, 0, 7) is setting 2 with delay 7.
UpsCommand command(int type, int minutes = 0, int subtype = 0, int loadpercent = 0, int delaytime = 0,
                   int enable = 0)
{
    UpsCommand c;
    c.type = type;
    c.minutes = minutes;
    c.subtype = subtype;
    c.loadpercent = loadpercent;
    c.delaytime = delaytime;
    c.enable = enable;
    return c;
}

// Writes the four fields under one write lock, so a reader that takes the lock never sees half of
// a new combination. Leaving out save turns it off; it does not keep the earlier value.
void setShutdownSettings(bool offOutput, bool shutDown, int delayOff, bool save = false)
{
    QWriteLocker l(&sysConfig.lock);
    sysConfig.OFFOutputFlag = offOutput;
    sysConfig.ShutDownFlag = shutDown;
    sysConfig.DelayOFFTime = delayOff;
    sysConfig.SaveFlag = save;
}

int queuedCommands()
{
    QReadLocker l(&UpsCommandQueue.lock);
    return UpsCommandQueue.items.size();
}

// Takes no lock itself: a caller that passes a shared queue must hold that queue's lock for the
// whole call.
QList<int> codesOf(const QList<EventRecord> &events)
{
    QList<int> codes;
    for (const EventRecord &e : events)
        codes.append(e.code);
    return codes;
}

// A power-off service that notes the thread it was called on.
class ThreadNotingPowerOff final : public PowerOff {
public:
    bool powerOff(QString *) override
    {
        // Stored before the count goes up. A test that waits for calls to reach 1 can then read
        // the thread and find it already set.
        thread = QThread::currentThread();
        ++calls;
        return true;
    }
    // Both members are atomic because the link's thread writes them while the test's thread polls.
    std::atomic<QThread *> thread{nullptr};
    std::atomic<int> calls{0};
};

// The link's shutdown clock in a test: it moves when the test moves it or a pass pauses.
class ManualClock final : public ShutdownClock {
public:
    qint64 elapsedMs() override { return now.load(); }
    // A pause returns at once and only moves the time forward, so a pass of 83 s by this clock
    // costs the test next to no real time.
    void sleepMs(qint64 ms) override { now += ms; }
    // Wall time comes from the same counter as the elapsed time, so the two cannot drift apart. At
    // the starting value of 500000 ms it reads 12:08:20.
    QDateTime localNow() override { return QDateTime(QDate(2024, 5, 6), QTime(12, 0)).addMSecs(now.load()); }
    // The tests only add to this value or take differences of it; none relies on the starting
    // number.
    std::atomic<qint64> now{500000};
};

// Keeps "S03" as well as "S02R0030", since both output-off forms begin with S. No other command
// frame in these tables does, so polls, tests, cancels and settings fall out and the order of the
// rest is kept.
QList<QByteArray> offFramesOf(const QList<QByteArray> &commands)
{
    QList<QByteArray> frames;
    for (const QByteArray &c : commands)
        if (c.startsWith('S'))
            frames << c;
    return frames;
}

// Starts the simulator, then the link on its terminal in the mode given.
bool startOnSimulator(UpsSimulator &sim, LinkThread &link, int mode = 1)
{
    // The simulator comes first because its terminal path exists only once it runs. The link
    // settings are written before startLink, so the link starts with the right port and mode.
    if (!sim.start())
        return false;
    setLink(sim.slavePath(), mode);
    link.startLink();
    return true;
}

// The program's paths in the folder, its data folder made, and the pass's saved-file
// folder there.
bool useProgramFolder(const QTemporaryDir &program)
{
    // Has to come before mkpath, which reads the data folder out of the paths derived here.
    derivePaths(program.path());
    if (!QDir().mkpath(appPaths[dataFolder]))
        return false;
    QWriteLocker l(&sysConfig.lock);
    sysConfig.SavedfileDir = program.filePath(QStringLiteral("Saved"));
    return true;
}

// Ordinary windows "Stuck 0".. that never close, keeping the closing pass busy.
void addStuckWindows(FakePlatform &fake, int count)
{
    for (int i = 0; i < count; ++i) {
        DesktopWindow w;
        // Each window gets its own id and its own process: four windows have ids 10 to 13 and pids
        // 300 to 303, so ending one process does not account for another window.
        w.id = quint64(10 + i);
        w.title = QStringLiteral("Stuck %1").arg(i);
        w.className = QStringLiteral("Doc");
        w.pid = 300 + i;
        w.kind = WindowKind::Ordinary;
        w.visible = true;
        fake.windows.add(w);
    }
}

// A link on the simulator whose shutdown runs a long closing pass: windows that never
// close, the saved-file folder in a program folder of its own, the shutdown clock in the
// test's hand. The members are made in the order the link needs, the fake platform
// before the link thread, and go in the reverse order; the paths are cleared first.
struct LongPassRun {
    QTemporaryDir program;
    FakePlatform fake;
    UpsSimulator sim;
    // The link is handed a plain pointer to this clock. Being declared before the link, the clock
    // is destroyed after it and the pointer stays good.
    ManualClock clock;
    // Held by pointer because it is built only in start(), once the windows and the shutdown
    // settings are in place.
    std::unique_ptr<LinkThread> link;

    // False when the program folder or the simulator could not be set up.
    bool start(int stuckWindows, bool offOutput, int delayOff)
    {
        if (!program.isValid() || !useProgramFolder(program))
            return false;
        addStuckWindows(fake, stuckWindows);
        // Shutdown and saving are on for every run of this struct; only the output-off flag and
        // its delay vary between tests.
        setShutdownSettings(offOutput, true, delayOff, true);
        // Built without a guard, so the power-off is asked on the link's own side and lands in the
        // fake platform's counter, which the tests read in place of the record file.
        link = std::make_unique<LinkThread>();
        // Set before the link starts, so no shutdown time is taken from another clock.
        link->commands().setShutdownClock(&clock);
        return startOnSimulator(sim, *link);
    }
    ~LongPassRun() { appPaths.fill(QString()); }
};

} // namespace

// Most tests call the thread's timer function themselves, so a command is handled on the test's
// own thread and has been dealt with when tick() returns; only
// realThreadRunsShutdownAndQueuesTheResult starts the thread. Settings, queues, paths and the
// power-off command are process-wide, so init() and cleanup() put back what a test changes and a
// new test must not count on what an earlier one left.
class UpsCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void comFrameOfEveryCommand_data();
    void comFrameOfEveryCommand();
    void outletAnswer_data();
    void outletAnswer();
    void outletWithoutPortFailsAtOnce();
    void outputOffAndShutdown_data();
    void outputOffAndShutdown();
    void startupRowsGoOutOnConsecutiveTicks();
    void twoShutdownsDueInOneMinuteGiveOnePowerOff();
    void shutdownQueuedDuringAShutdownIsDropped();
    void oneShutdownPerMinute_data();
    void oneShutdownPerMinute();
    void minuteCountsFromTheEndOfALongPass_data();
    void minuteCountsFromTheEndOfALongPass();
    void passAfterAnOutputOffEndsByTheUpsDelay_data();
    void passAfterAnOutputOffEndsByTheUpsDelay();
    void usbAndStringTransportsDropWhatTheyCannotCarry_data();
    void usbAndStringTransportsDropWhatTheyCannotCarry();
    void stringRequests_data();
    void stringRequests();
    void realThreadRunsShutdownAndQueuesTheResult();
    void cancelStandsTheGuardDownOnlyWhenTaken_data();
    void cancelStandsTheGuardDownOnlyWhenTaken();
    void guardArmedForEveryPowerOffShutdown_data();
    void guardArmedForEveryPowerOffShutdown();

private:
    int powerOffCalls() const;
    // The power-off service records its call and fails.
    void failPowerOff();
    void tick(LinkThread &s, int n = 1);

    QTemporaryDir m_dir;
    QString m_log;
    QString m_powerOffRecord;
    LinuxGuardChannel m_channel;
    // Declared last and so destroyed first, while the channel and the folder it was made with
    // still exist.
    std::unique_ptr<ShutdownGuard> m_guard;
};

void UpsCommandsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set once for all tests. The file itself is removed before each test, so the path stays and
    // the content starts afresh.
    m_log = m_dir.filePath(QStringLiteral("serial.log"));
    m_powerOffRecord = m_dir.filePath(QStringLiteral("poweroff.txt"));
    setSerialLogPath(m_log);
    // The real guard: a power-off shutdown arms it, and a failed power-off is left to it.
    QString why;
    // One guard serves every test that passes it to a link. It can still be armed when a test
    // ends, which is why cleanup() stands it down.
    m_guard = makeBuildGuard(m_channel, m_dir.path(), &why);
    QVERIFY2(m_guard, qPrintable(why));
}

// Runs before each test, and each row of a table counts as a test of its own. A test that wants a
// failing power-off or other flags must therefore set them in its body, after this has run.
void UpsCommandsTest::init()
{
    resetRecords();
    clearEventQueues();
    clearCommandQueue();
    resetSerialLog();
    // Tests search the whole file for a line, so a line left by an earlier row would satisfy the
    // wrong test.
    QFile::remove(m_log);
    // The count of power-offs is the number of lines in this file; a leftover would add to it.
    QFile::remove(m_powerOffRecord);
    // With both flags clear, the shutdown commands 6 and 7 send nothing and power nothing off
    // until a test sets them.
    setShutdownSettings(false, false, 0);
    // The real power-off service, made to record the call instead of powering off.
    qputenv("CORVANE_SHUTDOWN_COMMAND", QStringLiteral("echo call >> '%1'").arg(m_powerOffRecord).toLocal8Bit());
}

// Runs after each row, passed or failed, so a failed check that leaves the test early cannot leak
// its state into the next.
void UpsCommandsTest::cleanup()
{
    // A failed test: the link's own account of what it sent and read.
    if (QTest::currentTestFailed()) {
        QFile log(m_log);
        if (log.open(QIODevice::ReadOnly))
            qWarning("serial.log of the failed test:\n%s", log.readAll().right(3000).constData());
    }
    // A failed power-off leaves the guard armed. Without this it would still be armed in the next
    // test, where rows such as "frame only" expect it not to be.
    m_guard->cancelTaken();
    // Between tests the service gets a command that only fails and records nothing, so a late call
    // changes neither the computer nor the next count.
    qputenv("CORVANE_SHUTDOWN_COMMAND", "/bin/false");
    clearCommandQueue();
    setShutdownSettings(false, false, 0);
}

// Each call of the recording command appends one line "call", so two power-offs count as 2. No
// file means no call, because init() removed the old one.
int UpsCommandsTest::powerOffCalls() const
{
    QFile f(m_powerOffRecord);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().count("call\n");
}

// The line is written before the exit with 1, so a test can tell a power-off that was asked and
// failed from one that was never asked. Call it inside the test body: init() sets the succeeding
// command again for each row.
void UpsCommandsTest::failPowerOff()
{
    qputenv("CORVANE_SHUTDOWN_COMMAND", QStringLiteral("echo call >> '%1'; exit 1").arg(m_powerOffRecord).toLocal8Bit());
}

// Calls the timer function directly, without an event loop or a running thread. When it returns,
// the command or query of each tick has been handled; a frame that has no reply may still be on
// its way to the simulator.
void UpsCommandsTest::tick(LinkThread &s, int n)
{
    for (int i = 0; i < n; ++i)
        s.threadTimer();
}

void UpsCommandsTest::comFrameOfEveryCommand_data()
{
    QTest::addColumn<UpsCommand>("cmd");
    QTest::addColumn<bool>("offOutput");
    QTest::addColumn<int>("delayOff");
    QTest::addColumn<QByteArray>("frame"); // empty: nothing is sent
    // Codes in the order they are posted. An empty list means the command left the queue without
    // any event.
    QTest::addColumn<QList<int>>("events");
    // Ids sent by sigLogId. Among these rows only the auto settings, type 8, send one, and it
    // equals the event code.
    QTest::addColumn<QList<int>>("logIds");

    using L = QList<int>;
    // Types 0, 1 and 5 are three ways to start a battery test and share event 64; only the frame
    // tells them apart.
    QTest::newRow("battery test 10 s") << command(0) << false << 0 << QByteArray("T") << L{64} << L{};
    QTest::newRow("test until low") << command(1) << false << 0 << QByteArray("TL") << L{64} << L{};
    QTest::newRow("buzzer") << command(2) << false << 0 << QByteArray("Q") << L{65} << L{};
    QTest::newRow("cancel test") << command(3) << false << 0 << QByteArray("CT") << L{66} << L{};
    QTest::newRow("cancel shutdown") << command(4) << false << 0 << QByteArray("C") << L{67} << L{};
    QTest::newRow("timed test 10") << command(5, 10) << false << 0 << QByteArray("T10") << L{64} << L{};
    // The minutes fill two digits, so 1 goes out as 01. That width is also why 150 is held at 99
    // further down.
    QTest::newRow("timed test 1") << command(5, 1) << false << 0 << QByteArray("T01") << L{64} << L{};
    QTest::newRow("timed test 99") << command(5, 99) << false << 0 << QByteArray("T99") << L{64} << L{};
    QTest::newRow("timed test 150 is held at 99") << command(5, 150) << false << 0 << QByteArray("T99") << L{64}
                                                  << L{};
    // Zero and negative minutes are not raised to 1: there is no frame and no event either, so
    // nobody is told of a test that never started.
    QTest::newRow("timed test 0 is not sent") << command(5, 0) << false << 0 << QByteArray() << L{} << L{};
    QTest::newRow("timed test -3 is not sent") << command(5, -3) << false << 0 << QByteArray() << L{} << L{};
    // Delays from 1 to 10 are sent as they are; 5 and 10 cover the inside and the upper end of the
    // range.
    QTest::newRow("output off after 5") << command(6) << true << 5 << QByteArray("S05") << L{68} << L{};
    QTest::newRow("output off after 10") << command(6) << true << 10 << QByteArray("S10") << L{68} << L{};
    // A delay outside 1 to 10 is replaced by 1, not moved to the nearest limit: 11 and 99 give S01
    // and not S10.
    QTest::newRow("output off delay 0 is the default minute") << command(6) << true << 0 << QByteArray("S01")
                                                               << L{68} << L{};
    QTest::newRow("output off delay 99 is the default minute") << command(6) << true << 99 << QByteArray("S01")
                                                                << L{68} << L{};
    QTest::newRow("output off delay 11 is the default minute") << command(6) << true << 11 << QByteArray("S01")
                                                                << L{68} << L{};
    QTest::newRow("output off delay -4 is the default minute") << command(6) << true << -4 << QByteArray("S01")
                                                                << L{68} << L{};
    // The output-off flag decides first: with it clear, a valid delay of 5 still sends nothing and
    // posts nothing.
    QTest::newRow("output off, flag clear") << command(6) << false << 5 << QByteArray() << L{} << L{};
    // The restore time has four digits after R, so 30 becomes 0030 and the largest value is 9999.
    QTest::newRow("off and restore") << command(7, 30) << true << 2 << QByteArray("S02R0030") << L{69} << L{};
    QTest::newRow("restore 9999") << command(7, 9999) << true << 10 << QByteArray("S10R9999") << L{69} << L{};
    // Unlike the delay, the restore time is held at its nearest limit: 10000 becomes 9999, and -5
    // becomes 0.
    QTest::newRow("restore 10000 held at 9999") << command(7, 10000) << true << 2 << QByteArray("S02R9999")
                                                << L{69} << L{};
    QTest::newRow("restore -5 held at 0") << command(7, -5) << true << 2 << QByteArray("S02R0000") << L{69}
                                          << L{};
    // The two numbers are limited apart from each other: the delay of 150 falls back to 01 while
    // the 30 minutes stay.
    QTest::newRow("restore with delay 150") << command(7, 30) << true << 150 << QByteArray("S01R0030") << L{69}
                                            << L{};
    QTest::newRow("restore with delay 0") << command(7, 30) << true << 0 << QByteArray("S01R0030") << L{69}
                                          << L{};
    QTest::newRow("off and restore, flag clear") << command(7, 30) << false << 2 << QByteArray() << L{} << L{};
    // An accepted setting has code 83 + 2 * subtype: subtype 0 gives 83, subtype 2 gives 87 and
    // subtype 5 gives 93. The next number up is its failure code.
    QTest::newRow("auto start-up on") << command(8, 0, 0, 0, 0, 1) << false << 0 << QByteArray("ZTON1") << L{83}
                                      << L{83};
    QTest::newRow("auto start-up off") << command(8, 0, 0, 0, 0, 0) << false << 0 << QByteArray("ZTON0") << L{83}
                                       << L{83};
    // Each subtype reads one field only. The switches 0 and 3 use enable, 1 and 4 use the load, 2
    // and 5 use the delay; the numbers go out as two digits between angle brackets.
    QTest::newRow("start-up power") << command(8, 0, 1, 45) << false << 0 << QByteArray("ZLON<45>") << L{85}
                                    << L{85};
    QTest::newRow("start-up delay") << command(8, 0, 2, 0, 7) << false << 0 << QByteArray("ZLTONT<07>") << L{87}
                                    << L{87};
    QTest::newRow("auto shutdown on") << command(8, 0, 3, 0, 0, 1) << false << 0 << QByteArray("ZTOFF1") << L{89}
                                      << L{89};
    QTest::newRow("shutdown power") << command(8, 0, 4, 5) << false << 0 << QByteArray("ZLOFF<05>") << L{91}
                                    << L{91};
    QTest::newRow("shutdown delay") << command(8, 0, 5, 0, 99) << false << 0 << QByteArray("ZLTOFFT<99>") << L{93}
                                    << L{93};
    // A value that does not fit two digits is refused before anything is written, but the failure
    // is still reported: 83 + 2 * 1 + 1 = 86.
    QTest::newRow("setting power 100 refused") << command(8, 0, 1, 100) << false << 0 << QByteArray() << L{86}
                                               << L{86};
    QTest::newRow("setting delay -1 refused") << command(8, 0, 5, 0, -1) << false << 0 << QByteArray() << L{94}
                                              << L{94};
    // A switch must be a single digit to fit its frame, so 10 is refused with the failure code of
    // subtype 3, 83 + 6 + 1 = 90.
    QTest::newRow("setting switch 10 refused") << command(8, 0, 3, 0, 0, 10) << false << 0 << QByteArray()
                                               << L{90} << L{90};
    // Outside 0 to 5 there is no setting and so no code to report: not even a failure event
    // appears.
    QTest::newRow("setting subtype 6") << command(8, 0, 6, 10, 10, 1) << false << 0 << QByteArray() << L{} << L{};
    QTest::newRow("setting subtype -1") << command(8, 0, -1, 10, 10, 1) << false << 0 << QByteArray() << L{}
                                        << L{};
    // The output-off flag is set and the delay is valid here, so the silence comes from the
    // unknown type alone.
    QTest::newRow("type 9") << command(9, 10) << true << 2 << QByteArray() << L{} << L{};
    QTest::newRow("type -1") << command(-1, 10) << true << 2 << QByteArray() << L{} << L{};
}

void UpsCommandsTest::comFrameOfEveryCommand()
{
    QFETCH(UpsCommand, cmd);
    QFETCH(bool, offOutput);
    QFETCH(int, delayOff);
    QFETCH(QByteArray, frame);
    QFETCH(QList<int>, events);
    QFETCH(QList<int>, logIds);

    // The shutdown flag stays clear, so the output-off rows show their frame alone and the
    // power-off count must remain 0.
    setShutdownSettings(offOutput, false, delayOff);
    UpsSimulator sim;
    LinkThread s(m_guard.get());
    QVERIFY(startOnSimulator(sim, s));
    QSignalSpy spy(&s, &LinkThread::sigLogId);

    queueUpsCommand(cmd);
    tick(s);
    // A command leaves the queue even when it was refused or sent nothing; otherwise it would
    // block those behind it.
    QCOMPARE(queuedCommands(), 0);
    // A tick that takes a command runs no query, so the query cycle still stands at its first
    // step.
    QCOMPARE(s.nextStep(), 0);
    QCOMPARE(alarmCodes(), events);
    {
        // Every command event reaches all three queues.
        QReadLocker l(&EmailEventQueue.lock);
        QCOMPARE(codesOf(EmailEventQueue.items), events);
    }
    {
        // The SMS queue lives inside smsConfig and shares that structure's lock.
        QReadLocker l(&smsConfig.lock);
        QCOMPARE(codesOf(smsConfig.SmsEventQueue), events);
    }
    QList<int> ids;
    for (const QList<QVariant> &args : spy)
        ids << args.at(0).toInt();
    QCOMPARE(ids, logIds);
    QCOMPARE(powerOffCalls(), 0);

    // The next tick's query shows everything that went out before it.
    tick(s);
    QList<QByteArray> expected;
    if (!frame.isEmpty())
        expected << frame;
    expected << "Q1";
    QCOMPARE(sim.commands(), expected);
    // Equal text alone does not show that the simulator's parser knows the frame, so it is parsed
    // here as well.
    if (!frame.isEmpty())
        QVERIFY(parseSimCommand(frame).kind != SimCommand::Kind::Unknown);
    // The poll must not have added an id of its own.
    QCOMPARE(spy.size(), logIds.size());
}

void UpsCommandsTest::outletAnswer_data()
{
    QTest::addColumn<int>("subtype");
    QTest::addColumn<int>("answer");       // SimOutletAnswer
    QTest::addColumn<QByteArray>("reply"); // set instead of the answer when not empty
    QTest::addColumn<bool>("late");        // the answer held back until the window closed
    QTest::addColumn<int>("windowMs");
    QTest::addColumn<int>("code");
    // 0 marks a row where the answer ends the wait; the test then also demands that less than half
    // of the window passed.
    QTest::addColumn<int>("minElapsed");

    const int ack = int(SimOutletAnswer::Ack);
    const int refuse = int(SimOutletAnswer::Refuse);
    const int silent = int(SimOutletAnswer::Silent);
    // An answer that comes ends the wait: its window only has to outlast a busy machine.
    const int answered = 20000;
    // The rows spread over all six subtypes. The expected code is 83 + 2 * subtype with an ACK and
    // one more without: subtype 3 with a NAK gives 90.
    QTest::newRow("ACK") << 0 << ack << QByteArray() << false << answered << 83 << 0;
    // ACK counts wherever it stands in the reply, here behind a bracket and in the next row behind
    // another letter.
    QTest::newRow("ACK inside a longer reply") << 1 << ack << QByteArray("(ACK)\r") << false << answered << 85 << 0;
    QTest::newRow("ACK without carriage return") << 2 << ack << QByteArray("xACK") << false << answered << 87 << 0;
    QTest::newRow("NAK") << 3 << refuse << QByteArray() << false << answered << 90 << 0;
    // Four bytes end the wait whatever they say, so this wrong answer fails at once with 83 + 8 +
    // 1 = 92, long before the 20 s are over.
    QTest::newRow("other four bytes") << 4 << ack << QByteArray("ACX\r") << false << answered << 92 << 0;
    QTest::newRow("silence") << 5 << silent << QByteArray() << false << 150 << 94 << 150;
    QTest::newRow("silence, full wait") << 1 << silent << QByteArray() << false << 550 << 86 << 500;
    // One byte short of the row with four: three bytes do not end the wait, so the link waits on
    // for more and only then reports 88.
    QTest::newRow("three bytes only") << 2 << ack << QByteArray("AC\r") << false << 550 << 88 << 500;
    // The simulator does send its ACK here, but only after the window of 150 ms has closed, so the
    // result is the failure code 84.
    QTest::newRow("ACK too late") << 0 << ack << QByteArray() << true << 150 << 84 << 150;
}

void UpsCommandsTest::outletAnswer()
{
    QFETCH(int, subtype);
    QFETCH(int, answer);
    QFETCH(QByteArray, reply);
    QFETCH(bool, late);
    QFETCH(int, windowMs);
    QFETCH(int, code);
    QFETCH(int, minElapsed);

    UpsSimulator sim;
    QVERIFY(sim.start());
    sim.setOutletAnswer(SimOutletAnswer(answer));
    const UpsCommand cmd = command(8, 0, subtype, 20, 20, 1);
    // Built from the same values as the command, so it is the very frame the link will send. The
    // simulator's replies and faults are keyed by the command without its carriage return, hence
    // the chopped(1) below.
    const QByteArray frame = outletFrame(subtype, 20, 20, 1);
    QVERIFY(frame.endsWith('\r'));
    // A fixed reply replaces the simulator's own answer to this frame, which allows texts that the
    // three answer kinds cannot give.
    if (!reply.isEmpty())
        sim.setReply(frame.chopped(1), reply);
    if (late) {
        SimFault held;
        held.held = true;
        sim.setFault(frame.chopped(1), held);
    }
    setLink(sim.slavePath(), 1);
    LinkThread s(m_guard.get());
    s.exchange().setReplyWindow(windowMs);
    s.startLink();
    QSignalSpy spy(&s, &LinkThread::sigLogId);

    queueUpsCommand(cmd);
    // Measures the whole tick, which includes writing the frame and waiting for its answer.
    QElapsedTimer t;
    t.start();
    tick(s);
    const qint64 took = t.elapsed();
    QCOMPARE(alarmCodes(), QList<int>{code});
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), code);
    QVERIFY2(took >= minElapsed, qPrintable(QString::number(took)));
    // With a window of 20 s an answered row has 10 s, enough for a slow machine and still far from
    // a wait that ran to its end.
    if (minElapsed == 0)
        QVERIFY2(took < windowMs / 2, qPrintable(QString::number(took)));

    // Whatever came late is not taken for the next reply.
    if (late) {
        // The frame must have reached the simulator before the release, or there would be no held
        // answer to let go.
        QVERIFY(sim.waitForFrames(1, 10000));
        sim.releaseHeld();
        QVERIFY(sim.waitForRepliesSent(10000));
        QTest::qWait(100);   // through the terminal
    }
    // Gives the poll a normal window; the 150 ms of the late row could end before the status reply
    // is in.
    s.exchange().setReplyWindow(kAnsweredWindowMs);
    tick(s);
    // A late ACK left in the input would be read as the start of the status reply and spoil it.
    // State 2 and a plain Q1 behind the setting show that it was not.
    QCOMPARE(sphCommState(), 2);
    QCOMPARE(sim.commands(), (QList<QByteArray>{frame.chopped(1), "Q1"}));
}

void UpsCommandsTest::outletWithoutPortFailsAtOnce()
{
    // The folder exists but the name in it does not, so the port cannot be opened.
    setLink(m_dir.filePath(QStringLiteral("no-such-port")), 1);
    LinkThread s(m_guard.get());
    s.startLink();
    QSignalSpy spy(&s, &LinkThread::sigLogId);
    // A reply window no busy machine outlasts: with nothing to read, none of it is waited.
    constexpr int windowMs = 60000;
    s.exchange().setReplyWindow(windowMs);
    // Subtype 2 with a valid delay of 30: the value is accepted, so the failure code 88 can only
    // come from the missing port.
    queueUpsCommand(command(8, 0, 2, 0, 30));
    QElapsedTimer t;
    t.start();
    tick(s);
    QVERIFY2(t.elapsed() < windowMs / 2, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(alarmCodes(), QList<int>{88});
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 88);

    // Commands without a reply post their event even when nothing could be written.
    clearEventQueues();
    queueUpsCommand(command(2));
    tick(s);
    QCOMPARE(alarmCodes(), QList<int>{BuzzerEventCode});
    // Still the one id from the setting: the buzzer command posts an event but sends no log id.
    QCOMPARE(spy.size(), 1);
}

void UpsCommandsTest::outputOffAndShutdown_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<UpsCommand>("cmd");
    QTest::addColumn<bool>("offOutput");
    QTest::addColumn<bool>("shutDown");
    QTest::addColumn<bool>("save");
    // Only changes what the recording command returns; the call is counted either way.
    QTest::addColumn<bool>("powerOffFails");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QList<int>>("events");
    QTest::addColumn<int>("powerOffs");

    using L = QList<int>;
    // The test sets the delay to 3 minutes, so this command gives S03 and the restore below, with
    // its 45 minutes, gives S03R0045.
    const UpsCommand off = command(6);
    const UpsCommand restore = command(7, 45);
    QTest::newRow("6, neither flag") << 1 << off << false << false << false << false << QByteArray() << L{} << 0;
    QTest::newRow("6, output off only") << 1 << off << true << false << false << false << QByteArray("S03") << L{68}
                                        << 0;
    // The two flags work independently. Without output-off there is no frame and no event 68, yet
    // the computer is still shut down and 77 posted.
    QTest::newRow("6, shutdown only") << 1 << off << false << true << false << false << QByteArray() << L{77} << 1;
    // The UPS is told first and the computer goes down after it, so the events stand in the order
    // 68, 77.
    QTest::newRow("6, both") << 1 << off << true << true << false << false << QByteArray("S03") << L{68, 77} << 1;
    QTest::newRow("7, neither flag") << 1 << restore << false << false << false << false << QByteArray() << L{}
                                     << 0;
    QTest::newRow("7, output off only") << 1 << restore << true << false << false << false
                                        << QByteArray("S03R0045") << L{69} << 0;
    QTest::newRow("7, shutdown only") << 1 << restore << false << true << false << false << QByteArray() << L{77}
                                      << 1;
    QTest::newRow("7, both") << 1 << restore << true << true << false << false << QByteArray("S03R0045")
                             << L{69, 77} << 1;
    QTest::newRow("6, both, saving windows") << 1 << off << true << true << true << false << QByteArray("S03")
                                             << L{68, 77} << 1;
    // A failed power-off changes nothing in the expected events and is asked only once, not
    // repeated by the link.
    QTest::newRow("6, both, power-off fails") << 1 << off << true << true << false << true << QByteArray("S03")
                                              << L{68, 77} << 1;
    // Without a transport no output-off event is posted, as nothing could carry the command, but
    // the computer's shutdown does not depend on the link.
    QTest::newRow("7, both, no transport") << 0 << restore << true << true << false << false << QByteArray()
                                           << L{77} << 1;
    // With a USB transport chosen, the event 69 is posted even though no device took the command;
    // the frame is empty because the COM port sees nothing.
    QTest::newRow("7, both, USB without device") << 3 << restore << true << true << false << false
                                                 << QByteArray() << L{69, 77} << 1;
    QTest::newRow("6, both, string requests") << 5 << off << true << true << false << false << QByteArray()
                                              << L{68, 77} << 1;
    // The shutdown flag acts only on types 6 and 7: a cancelled battery test must not take the
    // computer down.
    QTest::newRow("other command, shutdown set") << 1 << command(3) << true << true << false << false
                                                 << QByteArray("CT") << L{66} << 0;
}

void UpsCommandsTest::outputOffAndShutdown()
{
    QFETCH(int, mode);
    QFETCH(UpsCommand, cmd);
    QFETCH(bool, offOutput);
    QFETCH(bool, shutDown);
    QFETCH(bool, save);
    QFETCH(bool, powerOffFails);
    QFETCH(QByteArray, frame);
    QFETCH(QList<int>, events);
    QFETCH(int, powerOffs);

    if (powerOffFails)
        failPowerOff();
    setShutdownSettings(offOutput, shutDown, 3, save);
    UpsSimulator sim;
    LinkThread s(m_guard.get());
    QVERIFY(startOnSimulator(sim, s, mode));
    QSignalSpy spy(&s, &LinkThread::sigLogId);

    queueUpsCommand(cmd);
    tick(s);
    QCOMPARE(queuedCommands(), 0);
    QCOMPARE(alarmCodes(), events);
    QCOMPARE(powerOffCalls(), powerOffs);
    QCOMPARE(spy.size(), 0);

    // The link carries on afterwards, whatever the power-off gave.
    setLink(sim.slavePath(), 1);
    tick(s);
    QList<QByteArray> expected;
    if (!frame.isEmpty())
        expected << frame;
    expected << "Q1";
    // Another process holding the terminal could take bytes meant for the simulator, so its name
    // is printed before the comparison fails.
    if (sim.commands() != expected)
        qWarning("processes with the terminal open: %s",
                 qPrintable(holdersOf(sim.slavePath()).join(QLatin1String("; "))));
    QCOMPARE(sim.commands(), expected);
    QCOMPARE(sphCommState(), 2);
    // Counted again after the second tick: the finished shutdown must not be repeated.
    QCOMPARE(powerOffCalls(), powerOffs);
}

void UpsCommandsTest::twoShutdownsDueInOneMinuteGiveOnePowerOff()
{
    // A daily task and a weekly cell both at 23:59 once gave two S frames, two passes and
    // two power-offs.
    scheduletest::fixZoneAndLocale();
    QTemporaryDir program;
    QVERIFY(program.isValid());
    derivePaths(program.path());
    QVERIFY(QDir().mkpath(appPaths[dataFolder]));
    setShutdownSettings(true, true, 2);
    // Both entries fall in the same minute, so the schedule can queue two shutdown commands with
    // nothing between them.
    scheduletest::setLiveSchedule({scheduletest::task(1, 1, "2024-05-06 23:59 Monday")},
                                  {scheduletest::weekly(1, "2024-05-06 23:59 Monday", QString())});
    UpsSimulator sim;
    LinkThread s(m_guard.get());
    QVERIFY(startOnSimulator(sim, s));

    // The schedule's ticks and the link's ticks take turns through the minute.
    for (int second = 1; second <= 5; ++second) {
        // Gives the times 23:59:01 to 23:59:05. One tick follows each check, so both commands are
        // taken well inside the minute.
        runScheduleCheck(scheduletest::at(QStringLiteral("2024-05-06 23:59:0%1").arg(second)));
        tick(s);
    }
    runScheduleCheck(scheduletest::at("2024-05-07 00:00:01"));
    tick(s);

    QCOMPARE(offFramesOf(sim.commands()), QList<QByteArray>{"S02"});
    QCOMPARE(powerOffCalls(), 1);
    QCOMPARE(alarmCodes().count(ShutdownOsEventCode), 1);
    QFile log(m_log);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // Shows that the second command was queued and then dropped by the link, and not merely left
    // out by the schedule.
    QVERIFY2(text.contains("shutdown command (type 6) dropped"), text.constData());
    // Both entries moved on to their next day.
    const ScheduleState st = scheduletest::liveSchedule();
    // The first 16 characters are the date and the time to the minute; the name of the weekday
    // behind them is left out of the comparison.
    QCOMPARE(st.taskList.first().nextShutdownTime.left(16), QString("2024-05-07 23:59"));
    // The weekly entry moves by seven days, from the 6th to the 13th, while the daily one moves by
    // a single day.
    QCOMPARE(st.weeklyList.first().nextShutdownTime.left(16), QString("2024-05-13 23:59"));
}

void UpsCommandsTest::shutdownQueuedDuringAShutdownIsDropped()
{
    // The link is blocked while the first one runs: the second waits in the queue.
    setShutdownSettings(true, true, 4);
    UpsSimulator sim;
    LinkThread s(m_guard.get());
    QVERIFY(startOnSimulator(sim, s));
    queueUpsCommand(command(6));
    queueUpsCommand(command(7, 30));
    // Each tick takes one command, so the first runs the shutdown, the second meets the waiting
    // command, and one is left to show that nothing follows.
    tick(s, 3);
    QCOMPARE(queuedCommands(), 0);
    // Had the second command run, S04R0030 would stand here as well.
    QCOMPARE(offFramesOf(sim.commands()), QList<QByteArray>{"S04"});
    QCOMPARE(powerOffCalls(), 1);
    QFile log(m_log);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY2(log.readAll().contains("shutdown command (type 7) dropped"), "no serial.log line");
}

void UpsCommandsTest::oneShutdownPerMinute_data()
{
    QTest::addColumn<bool>("offOutput");
    QTest::addColumn<int>("gapMs");   // from the first shutdown's power-off to the second
    QTest::addColumn<bool>("secondRuns");

    QTest::newRow("output off, 10 s later: dropped") << true << 10000 << false;
    // One millisecond short of the minute is still dropped, and the full 60000 ms runs, so these
    // two rows pin the limit exactly.
    QTest::newRow("output off, 59 s later: dropped") << true << 59999 << false;
    QTest::newRow("output off, 60 s later: runs") << true << 60000 << true;
    // The minute holds without an output-off frame too: it is tied to the shutdown and not to what
    // was sent to the UPS.
    QTest::newRow("computer only, 10 s later: dropped") << false << 10000 << false;
    QTest::newRow("computer only, 59 s later: dropped") << false << 59999 << false;
    QTest::newRow("computer only, 60 s later: runs") << false << 60000 << true;
}

void UpsCommandsTest::oneShutdownPerMinute()
{
    QFETCH(bool, offOutput);
    QFETCH(int, gapMs);
    QFETCH(bool, secondRuns);

    setShutdownSettings(offOutput, true, 3);
    ManualClock clock;
    UpsSimulator sim;
    LinkThread s(m_guard.get());
    s.commands().setShutdownClock(&clock);
    QVERIFY(startOnSimulator(sim, s));

    queueUpsCommand(command(6));
    tick(s);
    QCOMPARE(powerOffCalls(), 1);
    // Added after the first tick has returned, so time the shutdown itself spent on this clock is
    // not part of the gap.
    clock.now += gapMs;
    queueUpsCommand(command(6));
    tick(s);
    QCOMPARE(queuedCommands(), 0);
    QCOMPARE(powerOffCalls(), secondRuns ? 2 : 1);
    QCOMPARE(alarmCodes().count(ShutdownOsEventCode), secondRuns ? 2 : 1);
    tick(s);   // a poll after them: once it has arrived, so has every frame before it
    WAIT_VERIFY(sim.commands().contains("Q1"), 5000);
    QList<QByteArray> frames;
    if (offOutput)
        frames = secondRuns ? QList<QByteArray>{"S03", "S03"} : QList<QByteArray>{"S03"};
    QCOMPARE(offFramesOf(sim.commands()), frames);
    const QList<QByteArray> lines = serialLogTexts(m_log);
    // The age is given in whole seconds, rounded down: 59999 ms reads as 59 s. Rows with 60000 ms
    // look for that same text and must not find it.
    const QByteArray dropped = gapMs == 10000 ? "shutdown command (type 6) dropped: another shutdown ran 10 s ago"
                                              : "shutdown command (type 6) dropped: another shutdown ran 59 s ago";
    QCOMPARE(lines.contains(dropped), !secondRuns);
}

void UpsCommandsTest::minuteCountsFromTheEndOfALongPass_data()
{
    QTest::addColumn<bool>("offOutput");
    QTest::newRow("output off") << true;
    QTest::newRow("computer only") << false;
}

void UpsCommandsTest::minuteCountsFromTheEndOfALongPass()
{
    // Four windows that never close keep the closing pass busy for 83 s: 3 s to settle,
    // then 20 s each (a close request, three prompt answers, the termination). The minute
    // counts from the power-off at its end, not from the command.
    QFETCH(bool, offOutput);
    LongPassRun run;
    // The UPS delay of 3 minutes leaves 180 - 30 = 150 s for the pass, so its 83 s fit and it is
    // not cut short.
    QVERIFY(run.start(4, offOutput, 3));

    const qint64 commandAt = run.clock.now;
    queueUpsCommand(command(6));
    tick(*run.link);
    QCOMPARE(run.fake.powerOff.calls, 1);
    QCOMPARE(run.clock.now - commandAt, 83000);

    // 142 s after the command, 59 s after the power-off: still the same shutdown.
    run.clock.now += 59000;
    queueUpsCommand(command(7, 30));
    tick(*run.link);
    // Counted from the command, 142 s would be well past the minute; the count staying at 1 shows
    // that the start is not what the link remembers.
    QCOMPARE(run.fake.powerOff.calls, 1);
    QVERIFY(serialLogTexts(m_log).contains("shutdown command (type 7) dropped: another shutdown ran 59 s ago"));

    // Brings the gap to exactly 60 s after the power-off. The dropped command has not started a
    // new minute, or this one would be dropped too.
    run.clock.now += 1000;
    queueUpsCommand(command(6));
    tick(*run.link);
    QCOMPARE(run.fake.powerOff.calls, 2);
    QCOMPARE(alarmCodes().count(ShutdownOsEventCode), 2);
    tick(*run.link);
    WAIT_VERIFY(run.sim.commands().contains("Q1"), 5000);
    // The dropped command would have shown up as S03R0030, so two plain S03 frames also prove that
    // it never went out.
    const QList<QByteArray> frames = offOutput ? QList<QByteArray>{"S03", "S03"} : QList<QByteArray>();
    QCOMPARE(offFramesOf(run.sim.commands()), frames);
}

void UpsCommandsTest::passAfterAnOutputOffEndsByTheUpsDelay_data()
{
    QTest::addColumn<int>("delayOff");       // DelayOFFTime, minutes
    QTest::addColumn<qint64>("boundMs");     // the power-off is asked by then, 30 s before the cut
    QTest::addColumn<int>("windowsAsked");   // windows asked to close before the pass stops
    // The bound is 60 - 30 = 30 s. Settling and the first window take 3 + 20 = 23 s, and the
    // second window is not asked although 7 s remain.
    QTest::newRow("1 minute") << 1 << qint64(30000) << 1;
    // The bound is 120 - 30 = 90 s. Four windows end at 3 + 4 * 20 = 83 s; a fifth would run to
    // 103 s and is not asked.
    QTest::newRow("2 minutes") << 2 << qint64(90000) << 4;
}

void UpsCommandsTest::passAfterAnOutputOffEndsByTheUpsDelay()
{
    // Five windows that ignore their close request would keep the pass busy for 103 s;
    // after the output-off frame the UPS cuts the power when its delay runs out.
    QFETCH(int, delayOff);
    QFETCH(qint64, boundMs);
    QFETCH(int, windowsAsked);
    LongPassRun run;
    QVERIFY(run.start(5, true, delayOff));

    const qint64 commandAt = run.clock.now;
    queueUpsCommand(command(6));
    tick(*run.link);
    QCOMPARE(run.fake.powerOff.calls, 1);
    // Measured on the manual clock from the command, just before the frame that starts the delay
    // of the UPS.
    const qint64 passMs = run.clock.now - commandAt;
    QVERIFY2(passMs <= boundMs, qPrintable(QStringLiteral("the pass took %1 ms").arg(passMs)));
    // The fake records each action as text; counting those that begin with "close " gives the
    // windows that were asked, without the later steps taken on them.
    QCOMPARE(run.fake.windows.calls().filter(QRegularExpression(QStringLiteral("^close "))).size(), windowsAsked);
    bool cutShort = false;
    for (const QByteArray &text : serialLogTexts(m_log))
        cutShort = cutShort || text.startsWith("closing pass cut short");
    QVERIFY(cutShort);
    tick(*run.link);
    WAIT_VERIFY(run.sim.commands().contains("Q1"), 5000);
    // The single zero in front is enough because the rows use only delays of 1 and 2.
    QCOMPARE(offFramesOf(run.sim.commands()), QList<QByteArray>{"S0" + QByteArray::number(delayOff)});
}

void UpsCommandsTest::startupRowsGoOutOnConsecutiveTicks()
{
    // The rows of control.db, as the start-up loads them.
    QTemporaryDir program;
    QVERIFY(program.isValid());
    derivePaths(program.path());
    QVERIFY(QDir().mkpath(appPaths[dataFolder]));
    {
        // A connection with a name of its own leaves the default connection alone. It lives in
        // this block with its query, because Qt wants both gone before removeDatabase() is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make_control"));
        db.setDatabaseName(appPaths[controlDbPath]);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // The table has only a type and minutes, so a row of type 8 cannot say which setting it
        // means.
        QVERIFY(q.exec(QStringLiteral("create table control(type int, minutes int)")));
        // In order: T10, T, a restore held at 9999, a zero-minute test, a setting without a
        // subtype, and the buzzer. Two of the six send nothing, and their places among the others
        // show that they hold nobody up.
        const QList<QPair<int, int>> rows = {{5, 10}, {0, 0}, {7, 20000}, {5, 0}, {8, 1}, {2, 0}};
        for (const auto &row : rows) {
            q.prepare(QStringLiteral("insert into control values(?, ?)"));
            q.addBindValue(row.first);
            q.addBindValue(row.second);
            QVERIFY(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make_control"));

    // Output-off is on with 4 minutes, which gives S04R9999. Shutdown is off, so the restore row
    // does not power the computer off.
    setShutdownSettings(true, false, 4);
    UpsSimulator sim;
    LinkThread s(m_guard.get());
    QVERIFY(startOnSimulator(sim, s));
    QSignalSpy spy(&s, &LinkThread::sigLogId);
    tick(s, 2); // Q1, F: the cycle stands at BL
    QCOMPARE(s.nextStep(), 2);
    clearEventQueues();

    loadStartupCommands();
    // All six rows are queued, the useless ones too: values are judged when the link takes a
    // command and not when it is loaded.
    QCOMPARE(queuedCommands(), 6);
    const QList<QByteArray> before = sim.commands();
    const QList<QByteArray> sent = {"T10", "T", "S04R9999"};
    for (int i = 0; i < sent.size(); ++i) {
        tick(s);
        // Control frames get no reply, so the tick may return before the simulator has read the
        // frame; the wait closes that gap.
        QVERIFY(sim.waitForFrames(before.size() + i + 1, 2000));
        QCOMPARE(sim.commands(), before + sent.mid(0, i + 1));
        // The commands go ahead of the queries, but the cycle keeps its place at step 2 through
        // all of them.
        QCOMPARE(s.nextStep(), 2);
        // One command for each tick: 5, 4 and 3 remain after the first three.
        QCOMPARE(queuedCommands(), 5 - i);
    }
    tick(s); // the zero-minute test: taken, nothing sent
    QCOMPARE(queuedCommands(), 2);
    tick(s); // an auto-setting row names no setting: taken, nothing sent
    QCOMPARE(queuedCommands(), 1);
    tick(s);
    QVERIFY(sim.waitForFrames(before.size() + 4, 2000));
    QCOMPARE(sim.commands(), before + sent + QList<QByteArray>{"Q"});
    QCOMPARE(s.nextStep(), 2);
    QCOMPARE(alarmCodes(), (QList<int>{BatteryTestEventCode, BatteryTestEventCode, OutputOffRestoreEventCode, BuzzerEventCode}));
    QCOMPARE(spy.size(), 0);

    tick(s); // queue empty: the cycle resumes where it stood
    QCOMPARE(sim.commands().last(), QByteArray("BL"));
    QCOMPARE(s.nextStep(), 3);
    // The paths point into the temporary folder, which is deleted when the test ends.
    appPaths.fill(QString());
}

void UpsCommandsTest::usbAndStringTransportsDropWhatTheyCannotCarry_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<UpsCommand>("cmd");
    QTest::addColumn<QList<int>>("events");

    using L = QList<int>;
    // No device is attached, so these rows show that the event is posted for a command the
    // transport supports, whether or not it was written.
    QTest::newRow("USB battery test") << 3 << command(0) << L{64};
    QTest::newRow("USB cancel shutdown") << 4 << command(4) << L{67};
    QTest::newRow("USB timed test 0") << 3 << command(5, 0) << L{};
    // Over USB an auto setting gives neither the accepted code nor the failure code, unlike the
    // COM port, where each valid subtype reports one of them.
    QTest::newRow("USB auto setting") << 3 << command(8, 0, 1, 40) << L{};
    QTest::newRow("USB three-phase auto setting") << 4 << command(8, 0, 0, 0, 0, 1) << L{};
    QTest::newRow("strings buzzer") << 5 << command(2) << L{65};
    // There is no string request for this command, so its event is left out as well;
    // stringRequests() has the matching row.
    QTest::newRow("strings cancel shutdown") << 5 << command(4) << L{};
    QTest::newRow("strings auto setting") << 5 << command(8, 0, 3, 0, 0, 1) << L{};
    QTest::newRow("strings timed test") << 5 << command(5, 45) << L{64};
    QTest::newRow("strings type 9") << 5 << command(9) << L{};
    QTest::newRow("no transport, battery test") << 0 << command(0) << L{};
}

void UpsCommandsTest::usbAndStringTransportsDropWhatTheyCannotCarry()
{
    QFETCH(int, mode);
    QFETCH(UpsCommand, cmd);
    QFETCH(QList<int>, events);

    UpsSimulator sim;
    LinkThread s(m_guard.get());
    QVERIFY(startOnSimulator(sim, s, mode));
    QSignalSpy spy(&s, &LinkThread::sigLogId);
    queueUpsCommand(cmd);
    tick(s);
    QCOMPARE(queuedCommands(), 0);
    QCOMPARE(alarmCodes(), events);
    QCOMPARE(spy.size(), 0);
    // The dropped command still used up its tick, and the query cycle did not move.
    QCOMPARE(s.nextStep(), 0);
    QVERIFY(sim.frames().isEmpty()); // nothing went to the COM port
}

void UpsCommandsTest::stringRequests_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("delayOff");
    QTest::addColumn<bool>("send");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("length");

    QTest::newRow("battery test") << 0 << 0 << 0 << true << 4 << 102;
    QTest::newRow("until low") << 1 << 0 << 0 << true << 5 << 102;
    QTest::newRow("buzzer") << 2 << 0 << 0 << true << 7 << 102;
    QTest::newRow("cancel test") << 3 << 0 << 0 << true << 11 << 102;
    QTest::newRow("cancel shutdown has none") << 4 << 0 << 0 << false << 0 << 0;
    // The two decimal digits are written as hex digits and 100 is added: 45 becomes 0x45 = 69, so
    // the length is 169. For 9 it is simply 109.
    QTest::newRow("timed 45") << 5 << 45 << 0 << true << 6 << 0x45 + 100;
    QTest::newRow("timed 9") << 5 << 9 << 0 << true << 6 << 109;
    QTest::newRow("timed 200 held at 99") << 5 << 200 << 0 << true << 6 << 0x99 + 100;
    QTest::newRow("timed 0 not sent") << 5 << 0 << 0 << false << 6 << 100;
    // The index is 104 + 16 * (delay - 1): 104 for 1 minute and 104 + 144 = 248 for 10. The length
    // stays 102.
    QTest::newRow("off after 1") << 6 << 0 << 1 << true << 104 << 102;
    QTest::newRow("off after 10") << 6 << 0 << 10 << true << 248 << 102;
    QTest::newRow("off after 11 is the default minute") << 6 << 0 << 11 << true << 104 << 102;
    QTest::newRow("off after 300 is the default minute") << 6 << 0 << 300 << true << 104 << 102;
    QTest::newRow("off at once is the default minute") << 6 << 0 << 0 << true << 104 << 102;
    // The index is 96 + 16 * (delay - 1) + minutes / 4000, and the length is minutes % 4000 + 4.
    // Here that gives 96 and 5; 30 minutes after a delay of 2 give 112 and 34.
    QTest::newRow("restore 1") << 7 << 1 << 1 << true << 96 << 5;
    QTest::newRow("restore 30 after 2") << 7 << 30 << 2 << true << 112 << 34;
    QTest::newRow("restore 3999") << 7 << 3999 << 1 << true << 96 << 4003;
    // The restore time spills into the next index at every 4000 minutes, and the length starts
    // again at 4. The rows around 4000 and 8000 hold both sides of that step.
    QTest::newRow("restore 4000") << 7 << 4000 << 1 << true << 97 << 4;
    QTest::newRow("restore 7999") << 7 << 7999 << 1 << true << 97 << 4003;
    QTest::newRow("restore 8000") << 7 << 8000 << 1 << true << 98 << 4;
    QTest::newRow("restore 9999") << 7 << 9999 << 1 << true << 98 << 2003;
    QTest::newRow("restore 10000") << 7 << 10000 << 1 << true << 98 << 2003;
    QTest::newRow("restore 0") << 7 << 0 << 1 << true << 96 << 4;
    QTest::newRow("restore -50") << 7 << -50 << 1 << true << 96 << 4;
    QTest::newRow("restore after 10") << 7 << 100 << 10 << true << 240 << 104;
    QTest::newRow("restore after 0 is the default minute") << 7 << 100 << 0 << true << 96 << 104;
}

void UpsCommandsTest::stringRequests()
{
    QFETCH(int, type);
    QFETCH(int, minutes);
    QFETCH(int, delayOff);
    QFETCH(bool, send);
    QFETCH(int, index);
    QFETCH(int, length);
    // Two steps without a link: the plan applies the limits to minutes and delay, and the request
    // turns the planned values into an index and a length.
    const MegaControlRequest r = megaControlRequest(planControlCommand(type, minutes, true, delayOff));
    QCOMPARE(r.send, send);
    // When nothing is to be sent, index and length carry no meaning, so the values in those rows
    // are not compared.
    if (!send)
        return;
    QCOMPARE(int(r.index), index);
    QCOMPARE(r.length, length);
}

void UpsCommandsTest::realThreadRunsShutdownAndQueuesTheResult()
{
    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(sim.slavePath(), 1);
    setShutdownSettings(true, true, 1);
    ThreadNotingPowerOff powerOff;
    const Platform previous = platform();
    // A copy with one service exchanged: all the others stay as they were, and the earlier set can
    // be put back whole.
    Platform p = previous;
    p.powerOff = &powerOff;
    installPlatform(p);

    // No guard: the monitor asks itself, on the link's thread.
    LinkThread s;
    QList<int> received;
    QThread *receivedOn = nullptr;
    // As the control dialog connects: queued, into the GUI thread.
    connect(&s, &LinkThread::sigLogId, this,
            [&](int id) {
                received << id;
                receivedOn = QThread::currentThread();
            },
            Qt::QueuedConnection);
    // Both commands wait in the queue before the thread starts, which fixes their order: the
    // setting first, then the shutdown.
    queueUpsCommand(command(8, 0, 2, 0, 30));
    queueUpsCommand(command(6));
    s.start();
    WAIT_VERIFY(powerOff.calls.load() == 1, 5000);
    // The thread must have ended before the earlier platform returns and the local power-off
    // object goes away, because the link could still call it.
    s.exit(0);
    QVERIFY(s.wait(3000));
    installPlatform(previous);

    // The signal was only queued for this thread, so it arrives when the wait lets events run. The
    // list is touched on this thread alone and needs no lock.
    WAIT_COMPARE(received, QList<int>{87}, 5000);
    QCOMPARE(receivedOn, QThread::currentThread());
    QCOMPARE(powerOff.thread.load(), static_cast<QThread *>(&s));
    QCOMPARE(alarmCodes(), (QList<int>{87, OutputOffEventCode, ShutdownOsEventCode}));
    // No reply follows the output-off frame, so the UPS's thread may read it after the
    // link's thread has ended.
    QVERIFY(sim.waitForFrames(2, 10000));
    // Only the first two are compared, as the running thread may have sent polls of its own after
    // them.
    QCOMPARE(sim.commands().mid(0, 2), (QList<QByteArray>{"ZLTONT<30>", "S01"}));
}

void UpsCommandsTest::cancelStandsTheGuardDownOnlyWhenTaken_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("lost");
    QTest::newRow("single-phase, taken") << 1 << false;
    QTest::newRow("single-phase, lost on the wire") << 1 << true;
    QTest::newRow("three-phase, taken") << 2 << false;
    QTest::newRow("three-phase, lost on the wire") << 2 << true;
}

// Output-off with a failed power-off leaves the guard armed; a cancel stands it down only
// once a status reply no longer shows shutdown active.
void UpsCommandsTest::cancelStandsTheGuardDownOnlyWhenTaken()
{
    QFETCH(int, mode);
    QFETCH(bool, lost);
    failPowerOff();
    setShutdownSettings(true, true, 3);
    UpsSimulator sim;
    // The simulator's status reports an active shutdown from the start, so the link can see
    // whether the cancel had an effect.
    sim.setShutdownBit(true);
    if (lost)
        sim.setDroppedCommands({"C"});
    if (mode == 2)
        sim.setProfile(UpsSimulator::Profile::ThreePhase);
    LinkThread s(m_guard.get());
    QVERIFY(startOnSimulator(sim, s, mode));
    ShutdownGuard &guard = *m_guard;

    queueUpsCommand(command(6));
    tick(s);
    QCOMPARE(powerOffCalls(), 1);
    // Checked before the cancel is sent: without an armed guard the check after it would prove
    // nothing in the row where the cancel is taken.
    QVERIFY(guard.isArmed());
    queueUpsCommand(command(4));
    tick(s);
    // A whole query cycle of either family: its Q1 reply tells.
    tick(s, 6);
    // The simulator lists the cancel even in the rows where it ignores it, so a guard that stays
    // armed there is not due to a command never sent.
    QVERIFY(sim.commands().contains("C"));
    QCOMPARE(guard.isArmed(), lost);
    QFile log(m_log);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY2(text.contains(lost ? "still reports shutdown active after the cancel"
                                : "shutdown guard disarmed: the UPS took the cancel"),
             text.constData());
}

void UpsCommandsTest::guardArmedForEveryPowerOffShutdown_data()
{
    QTest::addColumn<bool>("offOutput");
    QTest::addColumn<bool>("shutDown");
    QTest::addColumn<bool>("armed");
    // Empty in the rows without a power-off, where the text is never looked up.
    QTest::addColumn<QByteArray>("asksIn");   // the guard's deadline as it logs it
    // DelayOFFTime 3: 30 s before the UPS cuts; without a frame, 10 s past the pass's latest
    // end (3 + 90 + 7 s).
    QTest::newRow("frame and power-off") << true << true << true << QByteArray("asked in 150 s");
    QTest::newRow("power-off without a frame") << false << true << true << QByteArray("asked in 110 s");
    // An output-off frame alone arms nothing: the computer is not being shut down, so there is no
    // power-off to stand behind.
    QTest::newRow("frame only") << true << false << false << QByteArray();
    QTest::newRow("neither") << false << false << false << QByteArray();
}

// The guard stands behind every shutdown that powers the computer off, frame or not, and
// behind no other; the power-off fails here, so an armed guard stays.
void UpsCommandsTest::guardArmedForEveryPowerOffShutdown()
{
    QFETCH(bool, offOutput);
    QFETCH(bool, shutDown);
    QFETCH(bool, armed);
    QFETCH(QByteArray, asksIn);
    failPowerOff();
    setShutdownSettings(offOutput, shutDown, 3);
    UpsSimulator sim;
    LinkThread s(m_guard.get());
    QVERIFY(startOnSimulator(sim, s));
    queueUpsCommand(command(6));
    tick(s);
    QCOMPARE(m_guard->isArmed(), armed);
    // Opens the file anew for each look, since the guard adds to it meanwhile. It returns -1 when
    // the file cannot be opened, so that is not mistaken for a log without the line.
    const auto armedLines = [&] {
        QFile log(m_log);
        return log.open(QIODevice::ReadOnly) ? log.readAll().count("guard: armed") : -1;
    };
    // The guard writes its line itself, a moment after it started.
    WAIT_COMPARE(armedLines(), armed ? 1 : 0, 10000);
    if (armed) {
        QFile log(m_log);
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("guard: armed: the power-off is " + asksIn));
    }
}

// Runs on a QCoreApplication, so no display is needed, while the event loop that delivers queued
// signals is still there. The moc include below is needed because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_GUILESS_MAIN(UpsCommandsTest)
#include "tst_upscommands.moc"
