// The shutdown guard as the link uses it, with the real corvaneguard program and a
// recording power-off command: it asks at its deadline unless the monitor asked first or
// a cancel disarmed it, asks again after the monitor's power-off failed, and only one of
// the two ever asks. Its arguments are checked before it arms; it inherits nothing of the
// monitor's but its socket.

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "core/seriallog.h"
#include "power/shutdownguard.h"
#include "tests/support/programsupport.h"

using programtest::waitFor;

class GuardProcessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneAskerWhateverHappens_data();
    void oneAskerWhateverHappens();
    void failedPowerOffIsToldAndAskedAgain();
    void hangUpNoLongerEndsTheMonitor();
    void missingProgramIsLogged();
    void guardThatCannotArmSaysWhy();
    void monitorEndsOrReports_data();
    void monitorEndsOrReports();
    void claimWhileTheGuardAsks();
    void failedAskIsTriedAgainUntilTheCut();
    void newDeadlineMovesTheLiveGuard_data();
    void newDeadlineMovesTheLiveGuard();
    void endedGuardIsArmedAnew();
    void badArgumentsArmNothing_data();
    void badArgumentsArmNothing();
    void exitDuringThePassAsksOnlyWhenNothingWasAccepted_data();
    void exitDuringThePassAsksOnlyWhenNothingWasAccepted();
    void guardInheritsOnlyItsDescriptors();
    void noMonitorSocketArmsNothing_data();
    void noMonitorSocketArmsNothing();
    void wordsEndADeadlineLine();
    void cancelWhileTheGuardAsks();
    void movedDeadlineEndsTheRetries();
    void cancelVerdictAwaitedAfterTheMonitorEnds();
    void unansweredClaimCountsAsNoGuard();
    void lostGuardIsArmedAnew();
    void laterMonitorTakesTheGuardOver_data();
    void laterMonitorTakesTheGuardOver();
    void fullSocketNeverClosesTheChannel_data();
    void fullSocketNeverClosesTheChannel();

private:
    int asks() const;
    QByteArray logText() const;
    QByteArray record() const;
    void endGuards();
    bool guardsRunning() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_record;
};

void GuardProcessTest::initTestCase()
{
    QVERIFY(QFile::exists(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/corvaneguard"));
}

void GuardProcessTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_record = m_dir->filePath("poweroff.log");
    // Each call notes the sockets it was given (none may leak into it); it fails while the
    // file "fail" exists, takes 3 s while "slow" does, and is held while "hold" does (30 s
    // at most; "held" then tells that the hold is over).
    qputenv("CORVANE_SHUTDOWN_COMMAND",
            QStringLiteral("echo \"asked sockets:$(ls -l /proc/$$/fd | grep -c socket:)\" >> '%1'; "
                           "cd '%2'; [ -f slow ] && sleep 3; "
                           "if [ -f hold ]; then n=0; "
                           "while [ -f hold ] && [ $n -lt 300 ]; do sleep 0.1; n=$((n + 1)); done; touch held; fi; "
                           "[ ! -f fail ]")
                .arg(m_record, m_dir->path())
                .toLocal8Bit());
    setSerialLogPath(m_dir->filePath("serial.log"));
    // A run's first line starts the file afresh, as the monitor's first line at start-up
    // does: written here, before any guard appends to it.
    resetSerialLog();
    serialLog(QStringLiteral("test row begins"));
    ShutdownGuard::instance().setProgram(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/corvaneguard");
}

void GuardProcessTest::cleanup()
{
    ShutdownGuard::instance().disarm();
    endGuards();
    // Every call the guard made had nothing of ours but its standard descriptors.
    for (const QByteArray &line : record().split('\n'))
        QVERIFY2(line.isEmpty() || line == "asked sockets:0", line.constData());
    setSerialLogPath(QString());
    qputenv("CORVANE_SHUTDOWN_COMMAND", "/bin/false");
}

// True while a guard of this row, or a power-off command it started, still runs.
bool GuardProcessTest::guardsRunning() const
{
    const QByteArray folder = QFile::encodeName(m_dir->path());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (entry.toLongLong() <= 0 || entry.toLongLong() == QCoreApplication::applicationPid()
            || !cmdline.open(QIODevice::ReadOnly) || !cmdline.readAll().contains(folder)
            || !stat.open(QIODevice::ReadOnly))
            continue;
        // A zombie asks nothing more.
        const QByteArray fields = stat.readAll();
        const int state = fields.lastIndexOf(')') + 2;
        if (state < 2 || fields.mid(state, 1) != "Z")
            return true;
    }
    return false;
}

// Ends the guards of this row that are still alive (one retrying, one whose socket
// we closed).
void GuardProcessTest::endGuards()
{
    const QByteArray folder = QFile::encodeName(m_dir->path());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (entry.toLongLong() > 0 && cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(folder)
            && entry.toLongLong() != QCoreApplication::applicationPid())
            ::kill(pid_t(entry.toLongLong()), SIGKILL);
    }
}

QByteArray GuardProcessTest::record() const
{
    QFile f(m_record);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int GuardProcessTest::asks() const
{
    QFile f(m_record);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().count("asked");
}

QByteArray GuardProcessTest::logText() const
{
    QFile f(m_dir->filePath("serial.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void GuardProcessTest::oneAskerWhateverHappens_data()
{
    QTest::addColumn<QString>("story");
    QTest::addColumn<bool>("monitorAsks");   // the claim's answer
    QTest::addColumn<int>("guardAsks");
    QTest::addColumn<QByteArray>("logged");
    QTest::addColumn<int>("seconds");   // the guard's deadline: long where the monitor acts first
    QTest::newRow("nobody else asks") << "wait" << false << 1
                                      << QByteArray("guard: power-off asked: the deadline was reached") << 3;
    QTest::newRow("the monitor asks first") << "claim" << true << 0 << QByteArray() << 30;
    QTest::newRow("the guard asked first") << "late claim" << false << 1
                                           << QByteArray("guard: power-off asked: the deadline") << 1;
    QTest::newRow("the monitor's ask hangs") << "claim, no answer" << true << 1
                                             << QByteArray("guard: power-off asked: the monitor's power-off had "
                                                           "not finished")
                                             << 3;
    QTest::newRow("the UPS took a cancel") << "disarm" << false << 0
                                           << QByteArray("guard: disarmed: the UPS took a cancel") << 3;
}

void GuardProcessTest::oneAskerWhateverHappens()
{
    QFETCH(QString, story);
    QFETCH(bool, monitorAsks);
    QFETCH(int, guardAsks);
    QFETCH(QByteArray, logged);
    QFETCH(int, seconds);
    ShutdownGuard &guard = ShutdownGuard::instance();
    QElapsedTimer sinceArm;
    sinceArm.start();
    QVERIFY(guard.arm(seconds, seconds + 30, ShutdownGuard::Deadline::Replace));
    QVERIFY(guard.isArmed());
    QVERIFY(waitFor([&] { return logText().contains("guard: armed"); }, 10000));

    bool claimed = false;
    if (story == "wait") {
        // Nothing before the deadline.
        QTest::qWait(int(qMax<qint64>(0, seconds * 1000 - 700 - sinceArm.elapsed())));
        QCOMPARE(asks(), 0);
    } else if (story == "claim") {
        claimed = guard.claim();
        guard.report(claimed, QString());
    } else if (story == "claim, no answer") {
        claimed = guard.claim();
        // The monitor's ask has its grace past the deadline before the guard asks.
        QTest::qWait(int(qMax<qint64>(0, seconds * 1000 + 8000 - sinceArm.elapsed())));
        QCOMPARE(asks(), 0);
    } else if (story == "late claim") {
        // The guard's word on its own ask is on the socket before the claim.
        QVERIFY(waitFor([&] { return logText().contains("guard: power-off asked"); }, 10000));
        claimed = guard.claim();
        if (claimed)
            guard.report(true, QString());
    } else if (story == "disarm") {
        guard.disarm();
    }
    QCOMPARE(claimed, monitorAsks);
    // The guard ends once it asked or stood down: then it asked or it never will. A guard
    // that would ask anyway lives to its deadline, which this wait outlasts.
    QVERIFY(waitFor([&] { return !guard.isArmed(); }, 30000));
    QVERIFY2(waitFor([&] { return !guardsRunning(); }, seconds * 1000 + 30000), "the guard did not end");
    QCOMPARE(asks(), guardAsks);
    if (!logged.isEmpty())
        QVERIFY2(waitFor([&] { return logText().contains(logged); }, 10000), logText().constData());
}

void GuardProcessTest::failedPowerOffIsToldAndAskedAgain()
{
    ShutdownGuard &guard = ShutdownGuard::instance();
    QSignalSpy told(&guard, &ShutdownGuard::powerOffFailed);
    QVERIFY(guard.arm(2, 32, ShutdownGuard::Deadline::Replace));
    QVERIFY(guard.claim());
    guard.report(false, QStringLiteral("systemctl exited with 1"));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().toString(), QStringLiteral("systemctl exited with 1"));
    QVERIFY2(logText().contains("power-off failed: systemctl exited with 1; the shutdown guard asks again"),
             logText().constData());
    QCOMPARE(asks(), 0);
    QVERIFY(waitFor([&] { return asks() == 1; }, 15000));
    QVERIFY(waitFor([&] { return logText().contains("guard: power-off asked: the deadline"); }, 5000));
    QVERIFY(logText().contains("guard: the monitor's power-off failed"));
}

void GuardProcessTest::hangUpNoLongerEndsTheMonitor()
{
    signal(SIGHUP, SIG_DFL);
    QVERIFY(ShutdownGuard::instance().arm(60, 90, ShutdownGuard::Deadline::Replace));
    // The terminal that started us may close now: its hang-up is ignored.
    QFile status(QStringLiteral("/proc/self/status"));
    QVERIFY(status.open(QIODevice::ReadOnly));
    quint64 ignored = 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            ignored = line.mid(7).trimmed().toULongLong(nullptr, 16);
    QVERIFY(ignored & (quint64(1) << (SIGHUP - 1)));
    raise(SIGHUP);
    QVERIFY(ShutdownGuard::instance().isArmed());
    // Once the UPS took a cancel, a hang-up is what it was before, for the monitor and
    // every program it starts later.
    ShutdownGuard::instance().disarm();
    QVERIFY(status.seek(0));
    ignored = 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            ignored = line.mid(7).trimmed().toULongLong(nullptr, 16);
    QVERIFY(!(ignored & (quint64(1) << (SIGHUP - 1))));
    signal(SIGHUP, SIG_DFL);
}

void GuardProcessTest::missingProgramIsLogged()
{
    ShutdownGuard &guard = ShutdownGuard::instance();
    guard.setProgram(m_dir->filePath("nowhere/corvaneguard"));
    QString error;
    QVERIFY(!guard.arm(30, 60, ShutdownGuard::Deadline::Replace, &error));
    QVERIFY(!guard.isArmed());
    QVERIFY(error.contains("could not start"));
    QVERIFY2(logText().contains("shutdown guard not armed"), logText().constData());
    // The monitor then asks by itself.
    QVERIFY(guard.claim());
}

void GuardProcessTest::badArgumentsArmNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("words") << QStringList{"soon", "60", "log"};
    QTest::newRow("negative") << QStringList{"-5", "60", "log"};
    QTest::newRow("plus sign") << QStringList{"+5", "60", "log"};
    QTest::newRow("trailing text") << QStringList{"30s", "60", "log"};
    QTest::newRow("beyond a day") << QStringList{"99999999999", "99999999999", "log"};
    QTest::newRow("last before the deadline") << QStringList{"30", "10", "log"};
    QTest::newRow("no log") << QStringList{"30", "60", ""};
    QTest::newRow("no last second") << QStringList{"30", "log"};
    QTest::newRow("too many") << QStringList{"30", "60", "log", "more"};
}

void GuardProcessTest::badArgumentsArmNothing()
{
    QFETCH(QStringList, arguments);
    QProcess guard;
    guard.setWorkingDirectory(m_dir->path());
    guard.start(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/corvaneguard", arguments);
    QVERIFY(guard.waitForFinished(10000));
    QCOMPARE(guard.exitCode(), 2);
    QTest::qWait(300);
    QCOMPARE(asks(), 0);
    QVERIFY(!QFile::exists(m_dir->filePath("log")));
}

namespace {

// The guard program on the far end of a socket pair, with this test as its monitor.
class GuardPeer {
public:
    ~GuardPeer()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    bool start(int seconds, int last, const QString &log)
    {
        int pair[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
            return false;
        const QByteArray program = QFile::encodeName(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/corvaneguard");
        const QByteArray a = QByteArray::number(seconds);
        const QByteArray b = QByteArray::number(last);
        const QByteArray l = QFile::encodeName(log);
        char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>(a.constData()),
                        const_cast<char *>(b.constData()), const_cast<char *>(l.constData()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pair[1], 3);
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pair[1]);
        m_fd = pair[0];
        int status = 0;
        return rc == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    void say(char byte) { QCOMPARE(::send(m_fd, &byte, 1, MSG_NOSIGNAL), ssize_t(1)); }

    // The next word from the guard within ms, 0 for none.
    char word(int ms)
    {
        pollfd p{m_fd, POLLIN, 0};
        char c = 0;
        if (::poll(&p, 1, ms) == 1 && ::recv(m_fd, &c, 1, MSG_DONTWAIT) == 1)
            return c;
        return 0;
    }

    void hangUp()
    {
        ::close(m_fd);
        m_fd = -1;
    }

    // True while the guard's end is open; words not read yet are dropped.
    bool alive()
    {
        char c = 0;
        ssize_t n;
        while ((n = ::recv(m_fd, &c, 1, MSG_DONTWAIT)) == 1) {
        }
        return n != 0;
    }

private:
    int m_fd = -1;
};

// The pid of the guard whose command line holds text.
qint64 guardPid(const QString &text)
{
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (cmdline.open(QIODevice::ReadOnly)) {
            const QByteArray line = cmdline.readAll();
            if (line.contains("corvaneguard") && line.contains(QFile::encodeName(text)))
                return entry.toLongLong();
        }
    }
    return 0;
}

} // namespace

void GuardProcessTest::guardThatCannotArmSaysWhy()
{
    const QString fake = m_dir->filePath("fakeguard");
    QFile script(fake);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf 'fork: no room' >&3\nexit 3\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ShutdownGuard &guard = ShutdownGuard::instance();
    guard.setProgram(fake);
    QSignalSpy unavailable(&guard, &ShutdownGuard::guardUnavailable);
    QString error;
    QVERIFY(!guard.arm(30, 60, ShutdownGuard::Deadline::Replace, &error));
    QCOMPARE(error, fake + " exited with 3 before it was armed: fork: no room");
    QCOMPARE(unavailable.size(), 1);
    QVERIFY(logText().contains("shutdown guard not armed: " + fake.toLocal8Bit() + " exited with 3"));
    // Ready means there and executable: a missing file and a plain file are not.
    QString why;
    QVERIFY(guard.programReady(&why));
    guard.setProgram(m_dir->filePath("nowhere"));
    QVERIFY(!guard.programReady(&why));
    QVERIFY(why.endsWith("is missing"));
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    guard.setProgram(fake);
    QVERIFY(!guard.programReady(&why));
    QVERIFY(why.endsWith("is not an executable file"));
    // The status bar's words in the UI language; serial.log's stay English.
    QTranslator italian;
    QVERIFY(italian.load(QStringLiteral(":/language/it.qm")));
    QCoreApplication::installTranslator(&italian);
    QString shown;
    QVERIFY(!guard.programReady(&why, &shown));
    QCOMPARE(why, fake + " is not an executable file");
    QCOMPARE(shown, fake + " non è un file eseguibile");
    guard.setProgram(m_dir->filePath("nowhere"));
    QVERIFY(!guard.programReady(&why, &shown));
    QCOMPARE(why, m_dir->filePath("nowhere") + " is missing");
    QCOMPARE(shown, m_dir->filePath("nowhere") + " non esiste");
    QCoreApplication::removeTranslator(&italian);
}

void GuardProcessTest::monitorEndsOrReports_data()
{
    QTest::addColumn<QByteArray>("story");   // c: claim (answered y), s n d: sent, h: hang-up, t: SIGTERM
    QTest::addColumn<QByteArray>("asked");   // why the guard asked, none when it must not
    QTest::newRow("the monitor ends after its claim") << QByteArray("ch") << QByteArray("the monitor ended");
    QTest::newRow("the monitor says it ends after its claim") << QByteArray("cn") << QByteArray("the monitor is ending");
    QTest::newRow("SIGTERM after the claim") << QByteArray("ct") << QByteArray("SIGTERM arrived");
    QTest::newRow("SIGTERM before any claim") << QByteArray("t") << QByteArray("SIGTERM arrived");
    QTest::newRow("the monitor ends before it claims") << QByteArray("h") << QByteArray("the monitor ended");
    QTest::newRow("its power-off was accepted") << QByteArray("cs") << QByteArray();
    QTest::newRow("accepted, then it ends") << QByteArray("csh") << QByteArray();
    QTest::newRow("the UPS took a cancel") << QByteArray("d") << QByteArray();
}

// A deadline far away: whatever asks within a few seconds asks for the monitor's end, and
// a claim only decides who asks first.
void GuardProcessTest::monitorEndsOrReports()
{
    QFETCH(QByteArray, story);
    QFETCH(QByteArray, asked);
    const int guardAsks = asked.isEmpty() ? 0 : 1;
    GuardPeer peer;
    QVERIFY(peer.start(60, 90, m_dir->filePath("serial.log")));
    QVERIFY(waitFor([&] { return logText().contains("guard: armed"); }, 10000));
    const qint64 pid = guardPid(m_dir->filePath("serial.log"));
    QVERIFY(pid > 1);
    for (const char step : story) {
        if (step == 'c') {
            peer.say('c');
            QCOMPARE(peer.word(5000), 'y');
        } else if (step == 'h') {
            peer.hangUp();
        } else if (step == 't') {
            QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
        } else {
            peer.say(step);
        }
    }
    // Gone once it asked or stood down; nothing more after that.
    QVERIFY2(waitFor([&] { return !QFile::exists(QStringLiteral("/proc/%1").arg(pid)) || asks() > guardAsks; }, 10000),
             logText().constData());
    QTest::qWait(500);
    QCOMPARE(asks(), guardAsks);
    if (guardAsks > 0)
        QVERIFY2(waitFor([&] { return logText().contains("guard: power-off asked: " + asked); }, 10000),
                 logText().constData());
}

// A claim while the guard's own ask runs is answered with 'n' before that ask ends (it is
// held until the test lets it go), and only the guard's one call is made.
void GuardProcessTest::claimWhileTheGuardAsks()
{
    QFile hold(m_dir->filePath("hold"));
    QVERIFY(hold.open(QIODevice::WriteOnly));
    hold.close();
    ShutdownGuard &guard = ShutdownGuard::instance();
    QVERIFY(guard.arm(1, 31, ShutdownGuard::Deadline::Replace));
    QVERIFY(waitFor([&] { return asks() == 1; }, 15000));
    QVERIFY(!guard.claim());
    QVERIFY2(!QFile::exists(m_dir->filePath("held")), "the claim was answered only once the ask ended");
    QVERIFY(hold.remove());
    QVERIFY(waitFor([&] { return logText().contains("guard: power-off asked: the deadline"); }, 15000));
    QTest::qWait(500);
    QCOMPARE(asks(), 1);
}

// Each failed ask is tried again 10 s later, each failure on one line; a try that goes
// through ends the guard. Past the last second it was given it tries no more.
void GuardProcessTest::failedAskIsTriedAgainUntilTheCut()
{
    QFile fail(m_dir->filePath("fail"));
    QVERIFY(fail.open(QIODevice::WriteOnly));
    fail.close();
    GuardPeer peer;
    QVERIFY(peer.start(0, 60, m_dir->filePath("serial.log")));
    QVERIFY(waitFor([&] { return asks() == 1; }, 10000));
    QCOMPARE(peer.word(5000), 'x');
    QVERIFY(waitFor([&] { return asks() == 2; }, 20000));
    QCOMPARE(peer.word(5000), 'x');
    QVERIFY(waitFor([&] { return logText().count("guard: power-off failed: /bin/sh exited with 1") == 2; }, 5000));
    QVERIFY(logText().contains("asked again in 10 s"));
    QVERIFY(fail.remove());
    QVERIFY(waitFor([&] { return asks() == 3; }, 20000));
    QCOMPARE(peer.word(5000), 'a');
    QVERIFY(waitFor([&] { return !peer.alive(); }, 5000));

    // A cut 5 s away leaves room for no second try.
    QVERIFY(fail.open(QIODevice::WriteOnly));
    fail.close();
    GuardPeer late;
    QVERIFY(late.start(0, 5, m_dir->filePath("serial.log")));
    QVERIFY(waitFor([&] { return !late.alive(); }, 15000));
    QCOMPARE(asks(), 4);
    QVERIFY(logText().contains("no further try"));
}

void GuardProcessTest::newDeadlineMovesTheLiveGuard_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("secondIsAFrame");
    QTest::addColumn<bool>("asksSoon");   // within a few seconds
    QTest::newRow("a frame with a shorter delay") << 60 << 2 << true << true;
    QTest::newRow("a frame with a longer delay") << 2 << 60 << true << false;
    QTest::newRow("no frame keeps a sooner deadline") << 2 << 60 << false << true;
    QTest::newRow("no frame brings a later one forward") << 60 << 2 << false << true;
}

// One guard process throughout: the second shutdown moves its deadline, never makes it
// ask at once.
void GuardProcessTest::newDeadlineMovesTheLiveGuard()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, secondIsAFrame);
    QFETCH(bool, asksSoon);
    ShutdownGuard &guard = ShutdownGuard::instance();
    QVERIFY(guard.arm(first, first + 30, ShutdownGuard::Deadline::Replace));
    QVERIFY(waitFor([&] { return logText().contains("guard: armed"); }, 10000));
    QVERIFY(guard.arm(second, second + 30,
                      secondIsAFrame ? ShutdownGuard::Deadline::Replace : ShutdownGuard::Deadline::Sooner));
    QTest::qWait(1000);
    QCOMPARE(asks(), 0);
    QCOMPARE(logText().count("guard: armed"), 1);
    if (asksSoon) {
        QVERIFY2(waitFor([&] { return asks() == 1; }, 15000), logText().constData());
    } else {
        QTest::qWait(5000);
        QCOMPARE(asks(), 0);
        QVERIFY(guard.isArmed());
    }
}

// A guard that asked and ended is not there to move: the next shutdown starts a new one.
void GuardProcessTest::endedGuardIsArmedAnew()
{
    ShutdownGuard &guard = ShutdownGuard::instance();
    QVERIFY(guard.arm(0, 30, ShutdownGuard::Deadline::Replace));
    QVERIFY(waitFor([&] { return asks() == 1 && !guard.isArmed(); }, 15000));
    QVERIFY(guard.arm(30, 60, ShutdownGuard::Deadline::Replace));
    QVERIFY(guard.isArmed());
    QVERIFY(waitFor([&] { return logText().count("guard: armed") == 2; }, 10000));
    QVERIFY(!logText().contains("deadline moved"));
    QCOMPARE(asks(), 1);
}

void GuardProcessTest::exitDuringThePassAsksOnlyWhenNothingWasAccepted_data()
{
    QTest::addColumn<bool>("guard");      // armed before the pass; otherwise none could start
    QTest::addColumn<bool>("guardAsked");   // the guard asked at once and was accepted
    QTest::addColumn<bool>("accepted");   // the monitor's power-off was accepted
    QTest::addColumn<int>("monitorAsks");
    QTest::newRow("accepted, no guard") << false << false << true << 0;
    QTest::newRow("accepted after a claim, guard armed") << true << false << true << 0;
    QTest::newRow("nothing accepted, no guard") << false << false << false << 1;
    QTest::newRow("the guard's ask accepted") << true << true << false << 0;
}

// A monitor process that calls exit() during the closing pass (Qt's X11 plugin does when
// the X server goes): after its own power-off was accepted it asks for nothing more.
void GuardProcessTest::exitDuringThePassAsksOnlyWhenNothingWasAccepted()
{
    QFETCH(bool, guard);
    QFETCH(bool, guardAsked);
    QFETCH(bool, accepted);
    QFETCH(int, monitorAsks);
    if (!guard)
        ShutdownGuard::instance().setProgram(m_dir->filePath("nowhere/corvaneguard"));
    const QByteArray said = QFile::encodeName(m_dir->filePath("stderr"));
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const int err = ::open(said.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (err < 0 || ::dup2(err, 2) != 2)
            ::_exit(5);
        ShutdownGuard &g = ShutdownGuard::instance();
        const int seconds = guardAsked ? 0 : 60;
        if (g.arm(seconds, seconds + 30, ShutdownGuard::Deadline::Replace) != guard)
            ::_exit(3);
        // The guard's ask went through and it ended; its 'a' is still unread.
        for (int i = 0; guardAsked && !(asks() == 1 && !g.isArmed()); ++i) {
            if (i == 1500)
                ::_exit(6);
            ::usleep(10000);
        }
        g.passBegins(QDateTime::currentDateTime().addSecs(60));
        if (accepted) {
            if (!g.claim())
                ::_exit(4);
            g.report(true, QString());
        }
        ::exit(0);
    }
    int status = -1;
    const bool ended = waitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 30000);
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    QVERIFY2(ended, "the monitor did not end after exit()");
    QVERIFY(WIFEXITED(status));
    // 1: the exit hook asked and ended the process before the destructors.
    QCOMPARE(WEXITSTATUS(status), monitorAsks > 0 ? 1 : 0);
    QVERIFY2(waitFor([&] { return !guardsRunning(); }, 10000), "the guard did not end");
    QCOMPARE(asks(), monitorAsks + (guardAsked ? 1 : 0));
    QFile stderrFile(m_dir->filePath("stderr"));
    QVERIFY(stderrFile.open(QIODevice::ReadOnly));
    const QByteArray lines = stderrFile.readAll();
    QVERIFY2(lines.contains("closing pass") == (monitorAsks > 0), lines.constData());
}

// The guard holds descriptors 0 to 3 and its own, nothing the monitor had open when it
// armed, close-on-exec or not.
void GuardProcessTest::guardInheritsOnlyItsDescriptors()
{
    const QByteArray held = QFile::encodeName(m_dir->filePath("held"));
    const int fd = ::open(held.constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(fd > 3);
    ShutdownGuard &guard = ShutdownGuard::instance();
    const bool armed = guard.arm(60, 90, ShutdownGuard::Deadline::Replace);
    ::close(fd);
    QVERIFY(armed);
    QVERIFY(waitFor([&] { return logText().contains("guard: armed"); }, 10000));
    const qint64 pid = guardPid(m_dir->filePath("serial.log"));
    QVERIFY(pid > 1);
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    const QStringList entries = fds.entryList(QDir::System | QDir::NoDotAndDotDot);
    QVERIFY2(entries.size() >= 4, "the guard's descriptors cannot be read");
    for (const QString &entry : entries) {
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(entry)).constData(), target, sizeof target);
        QVERIFY(n > 0);
        const QByteArray what(target, int(n));
        const QByteArray shown = entry.toLatin1() + " -> " + what;
        const int number = entry.toInt();
        if (number <= 2)
            QVERIFY2(what == "/dev/null", shown.constData());
        else if (number == 3)
            QVERIFY2(what.startsWith("socket:"), shown.constData());
        else   // its own: signal and timer descriptors, the socket a later monitor finds it by
            QVERIFY2(what.startsWith("anon_inode:") || what.startsWith("socket:"), shown.constData());
    }
}

void GuardProcessTest::noMonitorSocketArmsNothing_data()
{
    QTest::addColumn<QString>("onThree");
    QTest::newRow("a file") << "file";
    QTest::newRow("nothing") << "";
    QTest::newRow("a datagram socket") << "datagram";
}

// Run by hand, descriptor 3 is no monitor's socket: the guard refuses to arm rather than
// read it as the monitor's end and ask at once.
void GuardProcessTest::noMonitorSocketArmsNothing()
{
    QFETCH(QString, onThree);
    const QByteArray program = QFile::encodeName(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/corvaneguard");
    const QByteArray log = QFile::encodeName(m_dir->filePath("serial.log"));
    const QByteArray file = QFile::encodeName(m_dir->filePath("three"));
    char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>("0"), const_cast<char *>("30"),
                    const_cast<char *>(log.constData()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pair[2] = {-1, -1};
    if (onThree == "file") {
        posix_spawn_file_actions_addopen(&actions, 3, file.constData(), O_RDWR | O_CREAT, 0600);
    } else if (onThree == "datagram") {
        QCOMPARE(::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, pair), 0);
        posix_spawn_file_actions_adddup2(&actions, pair[1], 3);
    } else {
        posix_spawn_file_actions_addclose(&actions, 3);
    }
    pid_t pid = 0;
    QCOMPARE(posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    for (int fd : pair)
        if (fd >= 0)
            ::close(fd);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 2);
    QVERIFY2(logText().contains("guard: descriptor 3 is no monitor socket; not armed"), logText().constData());
    QTest::qWait(1000);
    QCOMPARE(asks(), 0);
}

// A deadline line cut short by a word: the word still counts.
void GuardProcessTest::wordsEndADeadlineLine()
{
    GuardPeer peer;
    QVERIFY(peer.start(60, 90, m_dir->filePath("serial.log")));
    QVERIFY(waitFor([&] { return logText().contains("guard: armed"); }, 10000));
    peer.say('D');
    peer.say('5');
    peer.say('d');
    QCOMPARE(peer.word(5000), 'o');
    QVERIFY(waitFor([&] { return !peer.alive(); }, 5000));
    QVERIFY(logText().contains("guard: a deadline from the monitor that is no number ignored"));
    QVERIFY(logText().contains("guard: disarmed: the UPS took a cancel"));
    QCOMPARE(asks(), 0);
}

// A cancel the UPS took while the guard's own ask runs (3 s) comes too late: the guard
// and the monitor say so, and a failed ask is not tried again.
void GuardProcessTest::cancelWhileTheGuardAsks()
{
    for (const char *name : {"slow", "fail"}) {
        QFile f(m_dir->filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    ShutdownGuard &guard = ShutdownGuard::instance();
    QVERIFY(guard.arm(0, 60, ShutdownGuard::Deadline::Replace));
    QVERIFY(waitFor([&] { return asks() == 1; }, 15000));
    guard.disarm();
    QVERIFY2(logText().contains("the UPS took the cancel, but the shutdown guard had already asked for the power-off"),
             logText().constData());
    QVERIFY(logText().contains("guard: the UPS took a cancel, but the power-off was already asked"));
    QVERIFY(!logText().contains("shutdown guard disarmed"));
    QVERIFY(waitFor([&] { return logText().contains("no further try: the UPS took a cancel"); }, 15000));
    QTest::qWait(500);
    QCOMPARE(asks(), 1);
}

// After a failed ask the guard retries every 10 s; a new deadline replaces that.
void GuardProcessTest::movedDeadlineEndsTheRetries()
{
    QFile fail(m_dir->filePath("fail"));
    QVERIFY(fail.open(QIODevice::WriteOnly));
    fail.close();
    GuardPeer peer;
    QVERIFY(peer.start(0, 300, m_dir->filePath("serial.log")));
    QVERIFY(waitFor([&] { return asks() == 1; }, 10000));
    QCOMPARE(peer.word(5000), 'x');
    const QByteArray later = "D60 300\n";
    for (char c : later)
        peer.say(c);
    QVERIFY(waitFor([&] { return logText().contains("guard: deadline moved"); }, 5000));
    // Past the retry the old deadline would have made: none.
    QTest::qWait(12000);
    QCOMPARE(asks(), 1);
    QVERIFY(peer.alive());
}

// Told that a cancel went out, a guard whose monitor then ends waits for the verdict
// until its deadline instead of asking at once; with none it asks then.
void GuardProcessTest::cancelVerdictAwaitedAfterTheMonitorEnds()
{
    GuardPeer peer;
    QVERIFY(peer.start(5, 90, m_dir->filePath("serial.log")));
    QVERIFY(waitFor([&] { return logText().contains("guard: armed"); }, 10000));
    peer.say('k');
    peer.hangUp();
    QVERIFY(waitFor([&] { return logText().contains("waits for the cancel's verdict"); }, 5000));
    QCOMPARE(asks(), 0);
    QVERIFY2(waitFor([&] { return asks() == 1; }, 20000), logText().constData());
    QVERIFY(waitFor([&] { return logText().contains("guard: power-off asked: no verdict on the monitor's cancel"); },
                    5000));
}

// A guard stopped with SIGSTOP does not answer a claim: it counts as none, so the monitor
// asks itself, and its own retries run. Continued, the guard reads that the monitor's
// power-off went through and ends without asking.
void GuardProcessTest::unansweredClaimCountsAsNoGuard()
{
    ShutdownGuard &guard = ShutdownGuard::instance();
    QSignalSpy lost(&guard, &ShutdownGuard::guardUnavailable);
    QVERIFY(guard.arm(60, 90, ShutdownGuard::Deadline::Replace));
    QVERIFY(waitFor([&] { return logText().contains("guard: armed"); }, 10000));
    const qint64 pid = guardPid(m_dir->filePath("serial.log"));
    QVERIFY(pid > 1);
    QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
    QElapsedTimer claimed;
    claimed.start();
    const bool asksItself = guard.claim();
    const qint64 took = claimed.elapsed();
    ::kill(pid_t(pid), SIGCONT);
    QVERIFY(asksItself);
    QVERIFY2(took < 10000, qPrintable(QString::number(took)));
    QVERIFY(!guard.isArmed());
    QCOMPARE(lost.size(), 1);
    QVERIFY2(logText().contains("the shutdown guard did not answer within 2 s; the monitor asks for the power-off "
                                "itself"),
             logText().constData());
    guard.report(true, QString());
    QVERIFY(waitFor([&] { return !QFile::exists(QStringLiteral("/proc/%1").arg(pid)); }, 10000));
    QCOMPARE(asks(), 0);
}

// A guard that ends before a power-off was accepted (SIGKILL) is noticed at the next
// look and replaced by one with the same deadline.
void GuardProcessTest::lostGuardIsArmedAnew()
{
    ShutdownGuard &guard = ShutdownGuard::instance();
    QSignalSpy lost(&guard, &ShutdownGuard::guardUnavailable);
    QVERIFY(guard.arm(60, 90, ShutdownGuard::Deadline::Replace));
    QVERIFY(waitFor([&] { return logText().contains("guard: armed"); }, 10000));
    guard.watch();
    QCOMPARE(lost.size(), 0);
    const qint64 pid = guardPid(m_dir->filePath("serial.log"));
    QVERIFY(pid > 1);
    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    QVERIFY(waitFor([&] { return !QFile::exists(QStringLiteral("/proc/%1").arg(pid)); }, 10000));
    guard.watch();
    QCOMPARE(lost.size(), 1);
    QVERIFY2(logText().contains("the shutdown guard ended before a power-off was accepted; a new one is armed"),
             logText().constData());
    QVERIFY(guard.isArmed());
    QVERIFY(waitFor([&] { return logText().count("guard: armed") == 2; }, 10000));
    QCOMPARE(asks(), 0);
}

void GuardProcessTest::laterMonitorTakesTheGuardOver_data()
{
    QTest::addColumn<QByteArray>("story");   // what the first monitor said before it ended
    QTest::addColumn<bool>("cancelPending");
    QTest::newRow("a cancel went out, no verdict yet") << QByteArray("k") << true;
    QTest::newRow("its power-off failed") << QByteArray("cf") << false;
}

// The first monitor ends while its guard waits; the monitor started next in the same
// folder takes that guard over, keeps its lines in serial.log, and its cancel the UPS
// took stands it down.
void GuardProcessTest::laterMonitorTakesTheGuardOver()
{
    QFETCH(QByteArray, story);
    QFETCH(bool, cancelPending);
    QFile fail(m_dir->filePath("fail"));
    QVERIFY(fail.open(QIODevice::WriteOnly));
    fail.close();
    GuardPeer first;
    QVERIFY(first.start(120, 300, m_dir->filePath("serial.log")));
    QVERIFY(waitFor([&] { return logText().contains("guard: armed"); }, 10000));
    for (char c : story) {
        first.say(c);
        if (c == 'c')
            QCOMPARE(first.word(5000), 'y');
    }
    first.hangUp();
    const int asked = cancelPending ? 0 : 1;
    QVERIFY(waitFor(
        [&] {
            return asks() == asked
                && logText().contains(cancelPending ? "waits for the cancel's verdict" : "guard: power-off failed");
        },
        10000));

    // The next run: its first line would start the file afresh.
    resetSerialLog();
    ShutdownGuard &guard = ShutdownGuard::instance();
    QSignalSpy pending(&guard, &ShutdownGuard::previousPowerOffPending);
    const QDateTime at = guard.takeOver();
    QVERIFY(at.isValid());
    QVERIFY(at > QDateTime::currentDateTime());
    QCOMPARE(pending.size(), 1);
    QVERIFY(guard.isArmed());
    QCOMPARE(guard.cancelPending(), cancelPending);
    QVERIFY2(logText().contains("guard: armed"), logText().constData());
    QVERIFY(logText().contains("is taken over: it asks for the power-off at " + at.toString("hh:mm:ss").toLatin1()));
    QVERIFY(waitFor([&] { return logText().contains("guard: a monitor of a later run took this guard over"); }, 5000));
    guard.disarm();
    QVERIFY2(logText().contains("shutdown guard disarmed: the UPS took the cancel"), logText().constData());
    QCOMPARE(pending.size(), 2);
    QVERIFY(!pending.last().first().toDateTime().isValid());
    QVERIFY(waitFor([&] { return guardPid(m_dir->filePath("serial.log")) == 0; }, 5000));
    QTest::qWait(500);
    QCOMPARE(asks(), asked);
    // Nothing is left to take over.
    QVERIFY(!guard.takeOver().isValid());
}

void GuardProcessTest::fullSocketNeverClosesTheChannel_data()
{
    QTest::addColumn<bool>("byDeadlines");   // new deadlines fill it; otherwise cancel notes, then the cancel
    QTest::newRow("new deadlines") << true;
    QTest::newRow("the cancel") << false;
}

// A stopped guard reads nothing: the monitor's words fill the socket, a send gives up
// after a short wait and says so, and the guard, once it runs again, finds its channel
// open and does not ask.
void GuardProcessTest::fullSocketNeverClosesTheChannel()
{
    QFETCH(bool, byDeadlines);
    ShutdownGuard &guard = ShutdownGuard::instance();
    QVERIFY(guard.arm(60, 90, ShutdownGuard::Deadline::Replace));
    QVERIFY(waitFor([&] { return logText().contains("guard: armed"); }, 10000));
    const qint64 pid = guardPid(m_dir->path());
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
    const QByteArray failed = byDeadlines ? "the shutdown guard could not be told 'D'"
                                          : "the shutdown guard could not be told 'k'";
    for (int i = 0; i < 20000 && !logText().contains(failed); ++i) {
        if (byDeadlines)
            QVERIFY(guard.arm(60 + i % 2, 90, ShutdownGuard::Deadline::Replace));
        else
            guard.cancelSent();
    }
    QVERIFY2(logText().contains(failed), "no send failed on a stopped guard");
    // The guard stays armed: a new one took the deadline, or the stopped one still holds it.
    QVERIFY(guard.isArmed());
    if (!byDeadlines) {
        guard.disarm();
        QVERIFY(logText().contains("the shutdown guard could not be told of the cancel; it stays armed"));
        QVERIFY(guard.isArmed());
    }
    QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
    // It reads what was sent; a closed channel would make it ask at once.
    QTest::qWait(2000);
    QCOMPARE(asks(), 0);
    QVERIFY(guard.isArmed());
    QVERIFY(guardsRunning());
    // A cancel the UPS took reaches every guard, the one set aside for a new deadline too.
    guard.disarm();
    QVERIFY(waitFor([&] { return logText().contains("guard: disarmed: the UPS took a cancel"); }, 10000));
    QVERIFY2(waitFor([&] { return !guardsRunning(); }, 10000), logText().right(2000).constData());
    QCOMPARE(asks(), 0);
}

QTEST_GUILESS_MAIN(GuardProcessTest)
#include "tst_guardprocess.moc"
