// The built corvaneguard, started as the monitor starts it (its end of a socket pair on
// descriptor 3) with a recording power-off command and a data folder of its own, spoken
// to in guardprotocol's words: it asks once, at the deadline, when told or when its owner
// ends; waits for a cancel's verdict, which a later monitor may bring through the abstract
// name; refuses a second monitor while its owner lives; answers ping while its command
// hangs; checks its arguments and descriptor 3 before it arms.

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/guardprotocol.h"
#include "platform/linuxguardchannel.h"
#include "tests/support/waitfor.h"

extern char **environ;

using guardprotocol::Message;
using guardprotocol::Word;

namespace {

// How long anything that must happen is waited for.
constexpr int kMustMs = 30000;

QString program()
{
    return qEnvironmentVariable("CORVANE_BUILD_DIR") + "/corvaneguard";
}

// One end of a connection to a guard, read line by line.
class Peer {
public:
    explicit Peer(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Peer() { close(); }
    Peer(const Peer &) = delete;
    Peer &operator=(const Peer &) = delete;

    int fd() const { return m_fd; }
    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    bool sendLine(const QByteArray &bytes) const
    {
        return ::send(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    bool say(Word word) const
    {
        Message m;
        m.word = word;
        return sendLine(QByteArray::fromStdString(guardprotocol::format(m)));
    }

    // The next message within ms; false at its end (ended() then) or when none came.
    bool receive(Message *message, int ms)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            std::string line;
            while (m_reader.next(&line)) {
                if (guardprotocol::parse(line, message))
                    return true;
                m_unreadable << QByteArray::fromStdString(line);
            }
            if (m_ended)
                return false;
            const qint64 left = ms - clock.elapsed();
            if (left <= 0)
                return false;
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, int(left)) <= 0)
                continue;
            char buffer[1024];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                m_ended = true;
            else
                m_reader.feed(buffer, size_t(n));
        }
    }

    // The next message's word within ms, or a word that no guard says when none came.
    Word word(int ms)
    {
        Message m;
        return receive(&m, ms) ? m.word : Word::Deadline;
    }

    // True once the far end closed within ms, after any messages (which are dropped).
    bool endsWithin(int ms)
    {
        QElapsedTimer clock;
        clock.start();
        Message m;
        while (!m_ended && clock.elapsed() < ms)
            receive(&m, int(ms - clock.elapsed()));
        return m_ended;
    }

    QList<QByteArray> unreadable() const { return m_unreadable; }

private:
    int m_fd = -1;
    guardprotocol::LineReader m_reader;
    bool m_ended = false;
    QList<QByteArray> m_unreadable;
};

// A plain connect to the abstract name: the monitor's way to a guard of an earlier run.
int connectByName(const std::string &name)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    socklen_t length = 0;
    if (fd < 0 || !abstractAddress(name, &address, &length)
        || ::connect(fd, reinterpret_cast<sockaddr *>(&address), length) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

// What the first process did: its exit status and what it wrote on descriptor 3 before.
struct Started {
    int status = -1;
    std::unique_ptr<Peer> owner;
};

// Runs the program with arguments, the far end of a stream socket pair on descriptor 3
// (or what onThree says: "file", "datagram", "nothing"), and waits for the first process.
Started spawnGuard(const QStringList &arguments, const QString &onThree = QString(), const QString &file = QString())
{
    Started started;
    const QByteArray path = QFile::encodeName(program());
    QList<QByteArray> args{path};
    for (const QString &a : arguments)
        args << QFile::encodeName(a);
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    int pair[2] = {-1, -1};
    const QByteArray fileName = QFile::encodeName(file);
    if (onThree == "file") {
        posix_spawn_file_actions_addopen(&actions, 3, fileName.constData(), O_RDWR | O_CREAT, 0600);
    } else if (onThree == "nothing") {
        posix_spawn_file_actions_addclose(&actions, 3);
    } else {
        const int type = onThree == "datagram" ? SOCK_DGRAM : SOCK_STREAM;
        if (::socketpair(AF_UNIX, type | SOCK_CLOEXEC, 0, pair) != 0)
            return started;
        posix_spawn_file_actions_adddup2(&actions, pair[1], 3);
    }
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pair[1] >= 0)
        ::close(pair[1]);
    started.owner = std::make_unique<Peer>(pair[0]);
    int status = 0;
    if (rc == 0 && ::waitpid(pid, &status, 0) == pid)
        started.status = status;
    return started;
}

} // namespace

class GuardProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void asksOnce_data();
    void asksOnce();
    void cancelVerdict_data();
    void cancelVerdict();
    void ownerChannelSurvives_data();
    void ownerChannelSurvives();
    void pingWhileTheCommandHangs();
    void failedAskWithoutRoomEnds();
    void askAndItsEndLogged_data();
    void askAndItsEndLogged();
    void nameTakenOnceFree();
    void badArgumentsArmNothing_data();
    void badArgumentsArmNothing();
    void descriptorThreeNoSocket_data();
    void descriptorThreeNoSocket();

private:
    // A guard armed with dueMs and cutMs on this test's folders; its hello read.
    std::unique_ptr<Peer> arm(long long dueMs, long long cutMs, Message *hello = nullptr);
    QStringList dataArguments(long long dueMs, long long cutMs) const;
    int asks() const;
    QByteArray record() const;
    QByteArray logText() const;
    std::string name() const;
    // serial.log's line of an ask of the present command, for why.
    static QByteArray askedLine(const QString &why);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_data;
    QList<int> m_guards;
};

void GuardProgramTest::initTestCase()
{
    QVERIFY2(QFile::exists(program()), qPrintable(program()));
}

void GuardProgramTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(m_dir->filePath("data")));
    m_data = QDir(m_dir->filePath("data")).canonicalPath();
    // Each call notes how many sockets it was given (none may leak into it); it fails while
    // the file "fail" exists and is held while "hold" does (30 s at most).
    qputenv("CORVANE_SHUTDOWN_COMMAND",
            QStringLiteral("echo \"asked sockets:$(ls -l /proc/$$/fd | grep -c socket:)\" >> '%1'; cd '%2'; "
                           "n=0; while [ -f hold ] && [ $n -lt 300 ]; do sleep 0.1; n=$((n + 1)); done; "
                           "[ ! -f fail ]")
                .arg(m_dir->filePath("poweroff.log"), m_dir->path())
                .toLocal8Bit());
    m_guards.clear();
}

void GuardProgramTest::cleanup()
{
    // Guards this test started that still run (a failed row) end here.
    for (const int pid : m_guards) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(QFile::encodeName(m_dir->path())))
            ::kill(pid_t(pid), SIGKILL);
    }
    QFile::remove(m_dir->filePath("hold"));
    for (const QByteArray &line : record().split('\n'))
        QVERIFY2(line.isEmpty() || line == "asked sockets:0", line.constData());
    qputenv("CORVANE_SHUTDOWN_COMMAND", "/bin/false");
}

QStringList GuardProgramTest::dataArguments(long long dueMs, long long cutMs) const
{
    return {QString::number(dueMs), QString::number(cutMs), m_dir->filePath("serial.log"), m_data};
}

std::unique_ptr<Peer> GuardProgramTest::arm(long long dueMs, long long cutMs, Message *hello)
{
    Started started = spawnGuard(dataArguments(dueMs, cutMs));
    if (!WIFEXITED(started.status) || WEXITSTATUS(started.status) != 0) {
        qWarning("the first process ended with status %d", started.status);
        return nullptr;
    }
    Message m;
    if (!started.owner->receive(&m, kMustMs) || m.word != Word::Hello) {
        qWarning("no hello from the guard");
        return nullptr;
    }
    m_guards << m.pid;
    if (hello)
        *hello = m;
    return std::move(started.owner);
}

int GuardProgramTest::asks() const
{
    return record().count("asked");
}

QByteArray GuardProgramTest::record() const
{
    QFile f(m_dir->filePath("poweroff.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray GuardProgramTest::logText() const
{
    QFile f(m_dir->filePath("serial.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray GuardProgramTest::askedLine(const QString &why)
{
    return "guard: power-off asked: " + qgetenv("CORVANE_SHUTDOWN_COMMAND") + " (" + why.toUtf8() + ")\n";
}

std::string GuardProgramTest::name() const
{
    return guardprotocol::socketName(geteuid(), QFile::encodeName(m_data).toStdString());
}

void GuardProgramTest::asksOnce_data()
{
    QTest::addColumn<int>("due");
    QTest::addColumn<QString>("owner");   // what the owner does after hello
    QTest::addColumn<bool>("toldAsked");
    QTest::addColumn<QString>("why");

    QTest::newRow("ask") << 60000 << "ask" << true << "the monitor's closing pass is over";
    QTest::newRow("a new deadline of 0") << 60000 << "deadline" << true << "the deadline was reached";
    QTest::newRow("deadline at the start") << 0 << "nothing" << true << "the deadline was reached";
    QTest::newRow("owner closes") << 60000 << "close" << false << "the monitor ended before the deadline";
    QTest::newRow("SIGTERM") << 60000 << "term" << true << "SIGTERM arrived before the deadline";
}

void GuardProgramTest::asksOnce()
{
    QFETCH(int, due);
    QFETCH(QString, owner);
    QFETCH(bool, toldAsked);
    QFETCH(QString, why);
    Message hello;
    std::unique_ptr<Peer> peer = arm(due, 90000, &hello);
    QVERIFY(peer);
    QVERIFY(hello.pid > 1 && hello.pid != int(getpid()));
    QVERIFY(!hello.cancelPending);
    QCOMPARE(hello.cutMs > 60000, true);
    QVERIFY(hello.dueMs <= due);
    if (owner == "ask")
        QVERIFY(peer->say(Word::Ask));
    else if (owner == "deadline")
        QVERIFY(peer->sendLine("deadline 0 60000\n"));
    else if (owner == "close")
        peer->close();
    else if (owner == "term")
        QCOMPARE(::kill(pid_t(hello.pid), SIGTERM), 0);
    const QByteArray asked = askedLine(why);
    if (toldAsked) {
        QCOMPARE(peer->word(kMustMs), Word::Asked);
        // It ends after its ask: its end of the socket closes.
        QVERIFY(peer->endsWithin(kMustMs));
    } else {
        WAIT_VERIFY(logText().contains(asked), kMustMs);
    }
    QVERIFY2(logText().contains(asked), logText().constData());
    // The ask is logged once the command started; its record is whole once it ended.
    WAIT_VERIFY(logText().contains("guard: power-off command ended with status 0\n"), kMustMs);
    QCOMPARE(asks(), 1);
    QVERIFY(logText().indexOf(asked) < logText().indexOf("guard: power-off command ended with status 0"));
    QVERIFY(logText().contains("guard: armed: the power-off is asked in "));
    if (owner == "deadline")
        QVERIFY(logText().contains("guard: deadline moved: the power-off is asked in 0 s"));
}

void GuardProgramTest::cancelVerdict_data()
{
    QTest::addColumn<int>("due");
    QTest::addColumn<int>("cut");
    QTest::addColumn<bool>("verdict");

    // The verdict limit is 45 s away: the takeover comes long before it.
    QTest::newRow("verdict through a later monitor") << 30000 << 60000 << true;
    // The verdict limit is 2 s away: it passes without a verdict.
    QTest::newRow("no verdict") << 1000 << 17000 << false;
}

void GuardProgramTest::cancelVerdict()
{
    QFETCH(int, due);
    QFETCH(int, cut);
    QFETCH(bool, verdict);
    Message hello;
    std::unique_ptr<Peer> owner = arm(due, cut, &hello);
    QVERIFY(owner);
    QVERIFY(owner->say(Word::CancelSent));
    owner->close();
    if (!verdict) {
        WAIT_VERIFY(logText().contains(askedLine("no verdict on the cancel sent came in time")), kMustMs);
        QVERIFY2(logText().contains("guard: the monitor ended after its cancel went out: the power-off waits for the "
                                    "cancel's verdict for "),
                 logText().constData());
        WAIT_VERIFY(logText().contains("guard: power-off command ended with status 0\n"), kMustMs);
        QCOMPARE(asks(), 1);
        return;
    }
    // A later monitor connects by the name; while the guard has not seen the owner's end
    // yet it may still say "busy".
    std::unique_ptr<Peer> later;
    Message second;
    QVERIFY(waittest::waitFor(
        [&] {
            later = std::make_unique<Peer>(connectByName(name()));
            return later->fd() >= 0 && later->receive(&second, 2000) && second.word == Word::Hello;
        },
        kMustMs));
    QCOMPARE(second.pid, hello.pid);
    QVERIFY(second.cancelPending);
    QVERIFY(second.dueMs > 0);
    QVERIFY(later->say(Word::CancelTaken));
    QCOMPARE(later->word(kMustMs), Word::Down);
    QVERIFY(later->endsWithin(kMustMs));
    // The guard has ended without asking.
    QCOMPARE(asks(), 0);
    QVERIFY(logText().contains("guard: a monitor of a later run took this guard over (pid " + QByteArray::number(getpid())
                               + ")"));
    QVERIFY(logText().contains("guard: disarmed: the UPS took a cancel"));
    QVERIFY(!logText().contains("power-off asked"));
}

void GuardProgramTest::ownerChannelSurvives_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("logged");

    QTest::newRow("a second monitor") << "second" << QByteArray("guard: a second monitor (pid ");
    QTest::newRow("an unreadable line") << "line" << QByteArray("guard: an unreadable line from the monitor ignored");
    QTest::newRow("an overlong line") << "long" << QByteArray("guard: an unreadable line from the monitor ignored");
    QTest::newRow("a guard's word") << "pong" << QByteArray("guard: an unreadable line from the monitor ignored");
    QTest::newRow("a deadline with CUT < DUE")
        << "cut" << QByteArray("guard: an unreadable line from the monitor ignored");
}

void GuardProgramTest::ownerChannelSurvives()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, logged);
    std::unique_ptr<Peer> owner = arm(60000, 90000);
    QVERIFY(owner);
    if (what == "second") {
        Peer second(connectByName(name()));
        QVERIFY(second.fd() >= 0);
        QCOMPARE(second.word(kMustMs), Word::Busy);
        QVERIFY(second.endsWithin(kMustMs));
    } else if (what == "line") {
        QVERIFY(owner->sendLine("power off now\n"));
    } else if (what == "long") {
        QVERIFY(owner->sendLine(QByteArray(1000, 'x') + '\n'));
    } else if (what == "pong") {
        QVERIFY(owner->sendLine("pong\n"));
    } else if (what == "cut") {
        QVERIFY(owner->sendLine("deadline 0 -1\ndeadline 10 5\n"));
    }
    QVERIFY(owner->say(Word::Ping));
    QCOMPARE(owner->word(kMustMs), Word::Pong);
    QVERIFY2(logText().contains(logged), logText().constData());
    // Nothing of it moved the deadline: the ask is a minute away.
    QVERIFY(owner->say(Word::CancelTaken));
    QCOMPARE(owner->word(kMustMs), Word::Down);
    QCOMPARE(asks(), 0);
}

void GuardProgramTest::pingWhileTheCommandHangs()
{
    QFile hold(m_dir->filePath("hold"));
    QVERIFY(hold.open(QIODevice::WriteOnly));
    hold.close();
    std::unique_ptr<Peer> owner = arm(60000, 90000);
    QVERIFY(owner);
    QVERIFY(owner->say(Word::Ask));
    WAIT_VERIFY(asks() == 1, kMustMs);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(owner->say(Word::Ping));
        QCOMPARE(owner->word(kMustMs), Word::Pong);
    }
    // A cancel the UPS took while the command runs: it runs on.
    QVERIFY(owner->say(Word::CancelTaken));
    QCOMPARE(owner->word(kMustMs), Word::Asking);
    QVERIFY(hold.remove());
    QCOMPARE(owner->word(kMustMs), Word::Asked);
    QVERIFY(owner->endsWithin(kMustMs));
    QCOMPARE(asks(), 1);
    QVERIFY(logText().contains("guard: the UPS took a cancel, but the power-off was already asked"));
}

// A failed ask is told to the owner; with no room for a retry before the cut (the
// retries themselves run on the fake clock of the decisions' tests) the guard ends.
void GuardProgramTest::failedAskWithoutRoomEnds()
{
    QFile fail(m_dir->filePath("fail"));
    QVERIFY(fail.open(QIODevice::WriteOnly));
    fail.close();
    std::unique_ptr<Peer> owner = arm(0, 5000);
    QVERIFY(owner);
    Message m;
    QVERIFY(owner->receive(&m, kMustMs));
    QCOMPARE(m.word, Word::Failed);
    QCOMPARE(m.reason, std::string("/bin/sh exited with 1"));
    QVERIFY(owner->endsWithin(kMustMs));
    QVERIFY2(logText().contains("guard: power-off failed: /bin/sh exited with 1 (asked: the deadline was reached); "
                                "no further try: the UPS cuts in "),
             logText().constData());
    QCOMPARE(asks(), 1);
}

void GuardProgramTest::askAndItsEndLogged_data()
{
    QTest::addColumn<QString>("command");     // FILE: the record
    QTest::addColumn<QStringList>("lines");   // serial.log's lines from the ask on; COMMAND: the command
    QTest::addColumn<int>("word");            // what the owner is told

    const QString asked = QStringLiteral("guard: power-off asked: COMMAND (the deadline was reached)");
    const QString noTry = QStringLiteral(" (asked: the deadline was reached); no further try: the UPS cuts in ");
    const QString record = QStringLiteral("echo \"asked sockets:$(ls -l /proc/$$/fd | grep -c socket:)\" >> 'FILE'");
    QTest::newRow("accepted") << record << QStringList{asked, "guard: power-off command ended with status 0"}
                              << int(Word::Asked);
    QTest::newRow("/bin/false") << "/bin/false"
                                << QStringList{asked, "guard: power-off command ended with status 1",
                                               "guard: power-off failed: /bin/sh exited with 1" + noTry}
                                << int(Word::Failed);
    QTest::newRow("exit 3 after a line") << record + "; exit 3"
                                         << QStringList{asked, "guard: power-off command ended with status 3",
                                                        "guard: power-off failed: /bin/sh exited with 3" + noTry}
                                         << int(Word::Failed);
    QTest::newRow("killed") << record + "; kill -KILL $$"
                            << QStringList{asked, "guard: power-off command was ended by signal 9 (SIGKILL)",
                                           "guard: power-off failed: /bin/sh was ended by signal 9 (SIGKILL)" + noTry}
                            << int(Word::Failed);
    // On one line in serial.log, whatever the command holds.
    QTest::newRow("two lines") << record + "\ntrue"
                               << QStringList{asked, "guard: power-off command ended with status 0"}
                               << int(Word::Asked);
}

// The guard's ask at its deadline, with no room for a retry: serial.log names the command
// before it runs, then says how it ended, then what follows a failure.
void GuardProgramTest::askAndItsEndLogged()
{
    QFETCH(QString, command);
    QFETCH(QStringList, lines);
    QFETCH(int, word);
    command.replace(QLatin1String("FILE"), m_dir->filePath("poweroff.log"));
    qputenv("CORVANE_SHUTDOWN_COMMAND", command.toLocal8Bit());
    std::unique_ptr<Peer> owner = arm(0, 5000);
    QVERIFY(owner);
    Message m;
    QVERIFY(owner->receive(&m, kMustMs));
    QCOMPARE(int(m.word), word);
    QVERIFY(owner->endsWithin(kMustMs));
    QList<QByteArray> logged = logText().split('\n');
    while (!logged.isEmpty() && !logged.first().contains(" : guard: power-off asked: "))
        logged.removeFirst();
    QStringList got;
    for (const QByteArray &line : logged) {
        // After the stamp "yyyy-MM-dd hh:mm:ss.zzz : ".
        if (!line.isEmpty())
            got << QString::fromUtf8(line.mid(26));
    }
    const QString shown = QString(command).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QVERIFY2(got.size() == lines.size(), qPrintable(got.join(QLatin1Char('\n'))));
    for (int i = 0; i < lines.size(); ++i) {
        const QString expected = QString(lines.at(i)).replace(QLatin1String("COMMAND"), shown);
        QVERIFY2(got.at(i).startsWith(expected), qPrintable(got.at(i) + "\nexpected: " + expected));
    }
    QCOMPARE(asks(), command.startsWith(QLatin1String("echo")) ? 1 : 0);
}

// A guard that finds its name held (an older guard of the same folder) takes it once it
// is free again, so a later monitor finds it.
void GuardProgramTest::nameTakenOnceFree()
{
    Message firstHello;
    std::unique_ptr<Peer> first = arm(60000, 90000, &firstHello);
    QVERIFY(first);
    Message secondHello;
    std::unique_ptr<Peer> second = arm(60000, 90000, &secondHello);
    QVERIFY(second);
    WAIT_VERIFY(logText().contains(": Address already in use; tried again every 5 s"), kMustMs);
    QVERIFY(first->say(Word::CancelTaken));
    QCOMPARE(first->word(kMustMs), Word::Down);
    QVERIFY(first->endsWithin(kMustMs));
    // The second guard loses its owner after a cancel went out: it waits for the verdict
    // (75 s) and takes its name within its next bind try.
    QVERIFY(second->say(Word::CancelSent));
    second->close();
    std::unique_ptr<Peer> later;
    Message hello;
    QVERIFY(waittest::waitFor(
        [&] {
            later = std::make_unique<Peer>(connectByName(name()));
            return later->fd() >= 0 && later->receive(&hello, 2000) && hello.word == Word::Hello;
        },
        kMustMs));
    QCOMPARE(hello.pid, secondHello.pid);
    QVERIFY(logText().contains("guard: listening as @corvaneguard-"));
    QVERIFY(later->say(Word::CancelTaken));
    QCOMPARE(later->word(kMustMs), Word::Down);
}

void GuardProgramTest::badArgumentsArmNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    const QString log = QStringLiteral("LOG");
    QTest::newRow("none") << QStringList();
    QTest::newRow("words") << QStringList{"soon", "60000", log, "/data"};
    QTest::newRow("negative") << QStringList{"-5", "60000", log, "/data"};
    QTest::newRow("plus sign") << QStringList{"+5", "60000", log, "/data"};
    QTest::newRow("trailing text") << QStringList{"30000ms", "60000", log, "/data"};
    QTest::newRow("beyond a day") << QStringList{"86400001", "86400001", log, "/data"};
    QTest::newRow("cut before due") << QStringList{"30000", "10000", log, "/data"};
    QTest::newRow("empty log") << QStringList{"30000", "60000", "", "/data"};
    QTest::newRow("relative data folder") << QStringList{"30000", "60000", log, "data"};
    QTest::newRow("no data folder") << QStringList{"30000", "60000", log};
    QTest::newRow("too many") << QStringList{"30000", "60000", log, "/data", "more"};
}

void GuardProgramTest::badArgumentsArmNothing()
{
    QFETCH(QStringList, arguments);
    for (QString &a : arguments) {
        if (a == "LOG")
            a = m_dir->filePath("serial.log");
        else if (a == "/data")
            a = m_data;
    }
    Started started = spawnGuard(arguments);
    QVERIFY(WIFEXITED(started.status));
    QCOMPARE(WEXITSTATUS(started.status), 2);
    // No process holds descriptor 3 any more: nothing was armed.
    QVERIFY(started.owner->endsWithin(kMustMs));
    QVERIFY(!QFile::exists(m_dir->filePath("serial.log")));
    QCOMPARE(asks(), 0);
}

void GuardProgramTest::descriptorThreeNoSocket_data()
{
    QTest::addColumn<QString>("onThree");
    QTest::newRow("a file") << "file";
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("a datagram socket") << "datagram";
}

// Run by hand, descriptor 3 is no owner's socket: the guard refuses to arm rather than
// read it as the owner's end and ask at once.
void GuardProgramTest::descriptorThreeNoSocket()
{
    QFETCH(QString, onThree);
    Started started = spawnGuard(dataArguments(0, 30000), onThree, m_dir->filePath("three"));
    QVERIFY(WIFEXITED(started.status));
    QCOMPARE(WEXITSTATUS(started.status), 2);
    QVERIFY2(logText().contains("guard: descriptor 3 is no monitor socket; not armed"), logText().constData());
    QVERIFY(!logText().contains("armed: the power-off"));
    QCOMPARE(asks(), 0);
}

QTEST_GUILESS_MAIN(GuardProgramTest)

#include "tst_guardprogram.moc"
