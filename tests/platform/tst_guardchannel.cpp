// The Linux channel to the shutdown guard against real processes and sockets: a stand-in
// program started as the guard would be (its arguments, descriptors, environment, session
// and signals checked from inside it), a failing and a missing program, abstract sockets
// with a listener of the test's own (and another user's, run as root), SIGKILL on a stopped
// process, and a connection's reads and writes over a socket pair.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/guardprotocol.h"
#include "platform/linuxguardchannel.h"
#include "tests/support/waitfor.h"

using guardprotocol::Message;
using guardprotocol::Word;

namespace {

// Every wait on another process is bounded this generously; none is judged by its time.
constexpr int kWaitMs = 20000;

// Sets the word alone and leaves the rest at Message's defaults; connectToListener adds the times
// itself for a deadline.
Message word(Word w)
{
    Message m;
    m.word = w;
    return m;
}

// Reads until a message comes or kWaitMs pass.
bool receiveOne(GuardConnection *connection, Message *message)
{
    // One deadline covers all the rounds together. Each receive gets 200 ms, so a silent peer that
    // stays open uses up about a hundred rounds before the 20000 ms are over.
    QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired()) {
        std::vector<Message> messages;
        const bool open = connection->receive(&messages, 200);
        // Messages are looked at before the open flag, since one receive can both deliver lines
        // and report the end. Just the first message of a batch is handed out and the others are
        // lost, so a caller has to expect one message at a time.
        if (!messages.empty()) {
            *message = messages.front();
            return true;
        }
        if (!open)
            return false;
    }
    return false;
}

// Waits for a child of ours (or an orphan we reap as subreaper) to end; its wait status.
bool reap(pid_t pid, int *status)
{
    bool reaped = false;
    waittest::waitFor(
        [&] {
            // WNOHANG turns the wait into polling, so a process that never ends costs kWaitMs
            // instead of hanging the test.
            const pid_t done = ::waitpid(pid, status, WNOHANG);
            reaped = done == pid;
            // A result of 0 means the process still runs and polling goes on. An error other than
            // EINTR, such as ECHILD for a pid that is no child of ours, stops it early; reaped is
            // then false.
            return reaped || (done < 0 && errno != EINTR);
        },
        kWaitMs);
    return reaped;
}

// Empties the socket of what it holds now and never blocks. It stops at the end of the stream as
// well as when nothing is waiting, and the result doesn't tell which, so callers poll first or
// check separately.
QByteArray readAvailable(int fd)
{
    QByteArray got;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0)
            return got;
        got.append(buffer, int(n));
    }
}

// A listening abstract socket of the test's own; -1 when it could not be made.
int listenAt(const std::string &name, int backlog = 8)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    socklen_t length = 0;
    // The conditions run left to right: bind needs the address and length that abstractAddress
    // fills in, and listen needs a bound socket. A failure at a later step closes the socket
    // again.
    if (fd < 0 || !abstractAddress(name, &address, &length)
        || ::bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(fd, backlog) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

// The label and the pid go into the folder argument, so that tests in one run, and two runs at
// once, don't meet on the same abstract name. For "gone" in process 4242 the folder is
// "/tst_guardchannel/gone/4242".
std::string uniqueName(const char *what)
{
    return guardprotocol::socketName(::geteuid(), std::string("/tst_guardchannel/") + what + '/'
                                                      + std::to_string(::getpid()));
}

} // namespace

// Qt Test runs the slots in the order declared, initTestCase first, and each _data slot fills the
// rows for the slot it is named after. All of them share one process, so its environment, signal
// handling and descriptors carry over from one test to the next.
class GuardChannelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void spawnStartsTheGuardAlone_data();
    void spawnStartsTheGuardAlone();
    void spawnFailureSaysWhy_data();
    void spawnFailureSaysWhy();
    void connectToListener();
    void connectWhereNothingListens();
    void listensOnlyWhileAListenerIsThere();
    void connectRefusesAnotherUsersGuard();
    void connectToAFullQueueReturns();
    void killEndsAStoppedGuard();
    void killRefusesWhatIsNoGuard_data();
    void killRefusesWhatIsNoGuard();
    void receiveDeliversLinesBeforeEnd_data();
    void receiveDeliversLinesBeforeEnd();
    void receiveWaitsForTheFirstLine();
    void sendOnAFullSocketGivesUp();

private:
    // Holds the record file and the program without execute permission; it is removed with its
    // contents when the test object goes.
    QTemporaryDir m_dir;
    LinuxGuardChannel m_channel;
};

// Runs before all tests, and a failed check here keeps them from running. With SIGPIPE ignored, a
// write to a closed peer returns an error instead of ending the test process.
void GuardChannelTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The guard runs on in a grandchild: as subreaper the test can wait for it.
    QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    ::signal(SIGPIPE, SIG_IGN);
}

void GuardChannelTest::spawnStartsTheGuardAlone_data()
{
    QTest::addColumn<bool>("ownerEndOnFd3");
    QTest::newRow("guard's end anywhere") << false;
    // Here the guard's end already has the number at which the started program looks for it. A
    // dup2 from 3 to 3 does nothing and would leave a close-on-exec flag set, so this case can
    // fail where the other row passes.
    QTest::newRow("guard's end made on descriptor 3") << true;
}

// Spoils the process state first, then spawns. The checks follow the life of the program: its
// hello, a ping answered by a pong, its exit once the connection closes, and last the record it
// wrote about itself.
void GuardChannelTest::spawnStartsTheGuardAlone()
{
    QFETCH(bool, ownerEndOnFd3);
    const QString recordFile = m_dir.filePath("record");
    // Both rows use the same path. Without the removal, a program that wrote nothing would be
    // judged by the record of the row before.
    QFile::remove(recordFile);
    qputenv("GUARDSTANDIN_RECORD", QFile::encodeName(recordFile));
    qputenv("GUARDSTANDIN_KEPT", "yes");
    // These four variables lead to a display or a desktop session and must be absent in the
    // started program, while GUARDSTANDIN_KEPT shows that the rest of the environment is passed
    // on.
    qputenv("DISPLAY", ":7");
    qputenv("XAUTHORITY", "/tmp/xauth");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("SESSION_MANAGER", "local/x:@/tmp/.ICE-unix/1");
    // Signal state and a descriptor of the test's own that the guard must not inherit.
    sigset_t usr1;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigset_t oldMask;
    // A blocked signal and an ignored one both survive fork and exec, so the record shows SIGUSR1
    // unblocked and SIGUSR2 default only if spawn resets them. A handler function would prove
    // nothing, as exec resets those by itself.
    QCOMPARE(::sigprocmask(SIG_BLOCK, &usr1, &oldMask), 0);
    ::signal(SIGUSR2, SIG_IGN);
    // Opened without O_CLOEXEC, so exec alone would leave it open in the started program, where
    // the record allows descriptors 0 to 3 only.
    const int stray = ::open("/dev/zero", O_RDONLY);
    QVERIFY(stray >= 0);

    // With 0 free below a free 3, the pair is made on 0 and 3.
    int savedStdin = -1;
    int saved3 = -1;
    if (ownerEndOnFd3) {
        // The copies are placed at 10 or above, clear of the numbers being freed, and closed on
        // exec so that they don't appear in the record.
        savedStdin = ::fcntl(0, F_DUPFD_CLOEXEC, 10);
        // Gives -1 when descriptor 3 was not open; the restore below then leaves 3 alone.
        saved3 = ::fcntl(3, F_DUPFD_CLOEXEC, 10);
        ::close(0);
        ::close(3);
    }
    std::string why;
    // The times come back in the hello and the paths in the record. Both paths contain a space and
    // must each arrive as a single argument: the program name, two numbers and two paths make the
    // "argc 5" expected below.
    std::unique_ptr<GuardConnection> connection =
        m_channel.spawn(GUARDSTANDIN, 1000, 2000, "/var/log/serial log", "/data folder/Corvane", &why);
    auto *linuxConnection = dynamic_cast<LinuxGuardConnection *>(connection.get());
    if (ownerEndOnFd3) {
        QVERIFY(linuxConnection);
        // Confirms that the row has set up its case. New descriptors take the lowest free number,
        // so our end gets 0 and, with 1 and 2 in use, the guard's end gets 3.
        QCOMPARE(linuxConnection->fd(), 0);
    }

    ::sigprocmask(SIG_SETMASK, &oldMask, nullptr);
    ::signal(SIGUSR2, SIG_DFL);
    ::close(stray);
    // Undone ahead of the checks that follow, because a failed QVERIFY leaves the slot at once and
    // the variables would stay set for later tests.
    for (const char *name : {"GUARDSTANDIN_RECORD", "GUARDSTANDIN_KEPT", "XAUTHORITY", "WAYLAND_DISPLAY",
                             "SESSION_MANAGER"})
        qunsetenv(name);
    qputenv("DISPLAY", "");

    QVERIFY2(connection, why.c_str());
    QVERIFY(why.empty());
    Message hello;
    QVERIFY(receiveOne(connection.get(), &hello));
    QCOMPARE(int(hello.word), int(Word::Hello));
    QCOMPARE(hello.dueMs, 1000LL);
    QCOMPARE(hello.cutMs, 2000LL);
    // The pid goes to waitpid later, where 0 and -1 would stand for a whole set of children
    // instead of one process.
    QVERIFY(hello.pid > 1);
    QVERIFY(connection->send(word(Word::Ping)));
    Message pong;
    QVERIFY(receiveOne(connection.get(), &pong));
    QCOMPARE(int(pong.word), int(Word::Pong));
    // Closing our end ends the stand-in.
    connection.reset();
    int status = 0;
    QVERIFY(reap(hello.pid, &status));
    // A normal exit shows that the program ended by itself and not by a signal. Once it is reaped,
    // the record file can no longer change and may be read.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    // The connection held descriptor 0 until its reset. Putting stdin back any earlier would have
    // closed the socket underneath it.
    if (ownerEndOnFd3) {
        QVERIFY(::dup2(savedStdin, 0) == 0);
        ::close(savedStdin);
        if (saved3 >= 0) {
            QVERIFY(::dup2(saved3, 3) == 3);
            ::close(saved3);
        }
    }

    QFile file(recordFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after the last line end, which would otherwise count as
    // an extra line.
    const QStringList record = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList expected{
        "argc 5",
        QString("arg ") + GUARDSTANDIN,
        "arg 1000",
        "arg 2000",
        "arg /var/log/serial log",
        "arg /data folder/Corvane",
        "fds 0,1,2,3",
        "fd0 /dev/null",
        "fd1 /dev/null",
        "fd2 /dev/null",
        "fd3 stream socket",
        "env DISPLAY absent",
        "env XAUTHORITY absent",
        "env WAYLAND_DISPLAY absent",
        "env SESSION_MANAGER absent",
        "env GUARDSTANDIN_KEPT=yes",
        "session own",
        "SIGUSR1 unblocked",
        "SIGUSR2 default",
    };
    // The lists are compared whole, so an additional descriptor, a missing line or a changed order
    // fails as well.
    QCOMPARE(record, expected);
}

void GuardChannelTest::spawnFailureSaysWhy_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<long long>("due");
    QTest::addColumn<QString>("why");
    const QString missing = m_dir.filePath("no such guard");
    const QString notExecutable = m_dir.filePath("not executable");
    // Written as a proper script but without execute permission, so that the start fails with
    // EACCES and not because the file is missing or its content unusable.
    QFile plain(notExecutable);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("#!/bin/sh\nexit 0\n");
    plain.close();
    // With a due time of 999999 the program is expected to exit with 1 and give a reason, which
    // follows the colon. /bin/false gives none, so the text of the next row ends at "armed".
    QTest::newRow("guard says why") << QString(GUARDSTANDIN) << 999999LL
                                    << QString(GUARDSTANDIN) + " exited with 1 before it was armed: fork: test failure";
    QTest::newRow("guard says nothing")
        << QString("/bin/false") << 1000LL << QString("/bin/false exited with 1 before it was armed");
    // The system's own error text is asked for at run time, so the row holds in any language the
    // system uses.
    QTest::newRow("missing program") << missing << 1000LL
                                     << missing + " could not start: " + QString::fromLocal8Bit(strerror(ENOENT));
    QTest::newRow("not executable") << notExecutable << 1000LL
                                    << notExecutable + " could not start: " + QString::fromLocal8Bit(strerror(EACCES));
}

void GuardChannelTest::spawnFailureSaysWhy()
{
    QFETCH(QString, program);
    QFETCH(long long, due);
    QFETCH(QString, why);
    // Root may read any file but is still refused exec when no execute bit is set at all, so the
    // row holds for root too once the permissions are exactly these.
    if (geteuid() == 0 && QTest::currentDataTag() == QLatin1String("not executable"))
        QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Starts with text of its own to show that spawn replaces the reason and doesn't append to it.
    std::string said = "stale";
    const std::unique_ptr<GuardConnection> connection =
        m_channel.spawn(QFile::encodeName(program).toStdString(), due, due + 1000, "log", "data", &said);
    QVERIFY(!connection);
    QCOMPARE(QString::fromStdString(said), why);
}

// Plays the guard with a bare socket and literal text, so that both directions are checked against
// the bytes on the wire and not against the same formatting code.
void GuardChannelTest::connectToListener()
{
    const std::string name = uniqueName("listener");
    const int listener = listenAt(name);
    QVERIFY(listener >= 0);
    std::string why = "stale";
    // The kernel completes a connection as soon as it is in the listener's queue, so a single
    // thread can connect first and accept afterwards.
    std::unique_ptr<GuardConnection> connection = m_channel.connect(name, &why);
    QVERIFY2(connection, why.c_str());
    QVERIFY(why.empty());
    const int guardEnd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    QVERIFY(guardEnd >= 0);
    ::close(listener);
    ucred peer{};
    socklen_t length = sizeof peer;
    QCOMPARE(::getsockopt(guardEnd, SOL_SOCKET, SO_PEERCRED, &peer, &length), 0);
    // The kernel notes the credentials of the process that called connect, so this shows that the
    // channel connected from this very process.
    QCOMPARE(peer.pid, ::getpid());

    // The fields are pid, due, cut and the cancel flag: pid 77, 5 ms, 6 ms and a cancel pending.
    const QByteArray hello("hello 77 5 6 1\n");
    QCOMPARE(::send(guardEnd, hello.constData(), std::size_t(hello.size()), 0), ssize_t(hello.size()));
    Message got;
    QVERIFY(receiveOne(connection.get(), &got));
    QCOMPARE(int(got.word), int(Word::Hello));
    QCOMPARE(got.pid, 77);
    QVERIFY(got.cancelPending);
    Message deadline = word(Word::Deadline);
    deadline.dueMs = 10;
    deadline.cutMs = 20;
    QVERIFY(connection->send(deadline));
    pollfd p{guardEnd, POLLIN, 0};
    // Waits for the data first, because readAvailable returns empty at once when nothing has come
    // yet.
    QCOMPARE(::poll(&p, 1, kWaitMs), 1);
    QCOMPARE(readAvailable(guardEnd), QByteArray("deadline 10 20\n"));
    // Our end closed: the guard reads its end.
    connection.reset();
    char byte = 0;
    QCOMPARE(::recv(guardEnd, &byte, 1, 0), ssize_t(0));
    ::close(guardEnd);
}

void GuardChannelTest::connectWhereNothingListens()
{
    // A name never bound, and one whose listener has closed.
    const std::string never = uniqueName("never");
    const std::string gone = uniqueName("gone");
    // An abstract name leaves no file behind and vanishes with its last descriptor, so after the
    // close this name is as free as the one never bound.
    const int listener = listenAt(gone);
    QVERIFY(listener >= 0);
    ::close(listener);
    for (const std::string &name : {never, gone}) {
        std::string why = "stale";
        QVERIFY(!m_channel.connect(name, &why));
        // No connection and an empty reason together mean that no guard is there, which is an
        // ordinary answer and no error. The old text must therefore be cleared.
        QVERIFY2(why.empty(), why.c_str());
    }
    // A name that is no abstract one is refused with a reason.
    std::string why;
    // A file path starts with '/' where an abstract name has its NUL byte.
    QVERIFY(!m_channel.connect(m_dir.filePath("sock").toStdString(), &why));
    QVERIFY(!why.empty());
}

// Found through the system's socket list, without a connection: a bound socket that does
// not listen, or one whose listener closed, is none.
void GuardChannelTest::listensOnlyWhileAListenerIsThere()
{
    const std::string name = uniqueName("listens");
    QVERIFY(!m_channel.listens(name));
    const int bound = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    socklen_t length = 0;
    QVERIFY(abstractAddress(name, &address, &length));
    QCOMPARE(::bind(bound, reinterpret_cast<sockaddr *>(&address), length), 0);
    // The name is taken from here on but connections would be refused, so being bound must not
    // count as listening.
    QVERIFY(!m_channel.listens(name));
    QCOMPARE(::listen(bound, 1), 0);
    QVERIFY(m_channel.listens(name));
    QVERIFY(!m_channel.listens(uniqueName("other")));
    // Starts at the second byte and so drops the leading NUL. The visible text is the same, yet it
    // must not match the abstract socket.
    QVERIFY(!m_channel.listens(std::string(name, 1)));
    ::close(bound);
    QVERIFY(!m_channel.listens(name));
}

void GuardChannelTest::connectRefusesAnotherUsersGuard()
{
    if (::geteuid() != 0)
        QSKIP("a listener of another user needs root");
    const std::string name = uniqueName("other user");
    int ready[2];
    // The pipe tells the parent when the child listens; connecting earlier would find no socket
    // and test nothing.
    QCOMPARE(::pipe2(ready, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Plain system calls only in the forked child.
        char ok = 0;
        // The group changes first, since without root it could no longer be changed. Both come
        // before listenAt, because the owner that a connecting process sees is the one recorded
        // when the socket began to listen.
        if (::setresgid(65534, 65534, 65534) == 0 && ::setresuid(65534, 65534, 65534) == 0 && listenAt(name) >= 0)
            ok = 1;
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char ok = 0;
    // Our own write end is closed by now, so a child that dies without writing yields a read of 0
    // instead of an endless wait.
    const bool listening = ::read(ready[0], &ok, 1) == 1 && ok == 1;
    ::close(ready[0]);
    std::string why;
    std::unique_ptr<GuardConnection> connection = listening ? m_channel.connect(name, &why) : nullptr;
    ::kill(child, SIGKILL);
    int status = 0;
    // The child is killed and reaped before the results are checked, as a failed check would
    // return and leave it paused in the background.
    QVERIFY(reap(child, &status));
    QVERIFY(listening);
    QVERIFY(!connection);
    // The message shows '@' in place of the leading NUL, hence the name from its second byte on.
    QCOMPARE(QString::fromStdString(why),
             "the guard socket @" + QString::fromStdString(name.substr(1)) + " belongs to uid 65534");
}

void GuardChannelTest::connectToAFullQueueReturns()
{
    // A guard that is stopped accepts no one: once its queue is full a connect is refused
    // at once instead of waiting for it.
    const std::string name = uniqueName("full queue");
    // Even with a backlog of 0 Linux queues a connection before it refuses more, so the queue
    // fills after very few.
    const int listener = listenAt(name, 0);
    QVERIFY(listener >= 0);
    std::vector<std::unique_ptr<GuardConnection>> queued;
    std::string why;
    // The limit of 64 ends the loop should no connect ever be refused; the check on the size below
    // then fails.
    for (int i = 0; i < 64; ++i) {
        std::unique_ptr<GuardConnection> connection = m_channel.connect(name, &why);
        if (!connection)
            break;
        queued.push_back(std::move(connection));
    }
    ::close(listener);
    QVERIFY(queued.size() < 64);
    // At least one connect got through, so the refusal came from the full queue and not from a
    // name where nothing listens. The reason names the socket, unlike the empty one for an absent
    // guard.
    QVERIFY(!queued.empty());
    QVERIFY2(why.find(name.substr(1)) != std::string::npos, why.c_str());
}

void GuardChannelTest::killEndsAStoppedGuard()
{
    std::string why;
    std::unique_ptr<GuardConnection> connection = m_channel.spawn(GUARDSTANDIN, 1000, 2000, "log", "data", &why);
    QVERIFY2(connection, why.c_str());
    Message hello;
    QVERIFY(receiveOne(connection.get(), &hello));
    QCOMPARE(int(hello.word), int(Word::Hello));
    // A stopped process handles neither its connection nor an ordinary signal until it is
    // continued; SIGKILL ends it all the same.
    QCOMPARE(::kill(hello.pid, SIGSTOP), 0);
    int status = 0;
    // Sending the signal doesn't wait for its effect. WUNTRACED makes waitpid report the stop, so
    // the kill below surely meets a stopped process.
    QCOMPARE(::waitpid(hello.pid, &status, WUNTRACED), pid_t(hello.pid));
    QVERIFY(WIFSTOPPED(status));

    QVERIFY(m_channel.kill(hello.pid));
    QVERIFY(reap(hello.pid, &status));
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGKILL);
    // Checked after the reaping, because an ended process that nobody has waited for still has its
    // folder in /proc.
    QVERIFY(!QFile::exists(QString("/proc/%1").arg(hello.pid)));
    // Its end went with it.
    std::vector<Message> messages;
    QVERIFY(!connection->receive(&messages, kWaitMs));
    QVERIFY(messages.empty());
}

void GuardChannelTest::killRefusesWhatIsNoGuard_data()
{
    QTest::addColumn<int>("pid");
    // The system call kill takes 0 as the caller's whole process group, so passing it on would hit
    // the test itself.
    QTest::newRow("0, our process group") << 0;
    QTest::newRow("1, init") << 1;
    QTest::newRow("ourselves") << int(::getpid());
    // A pid that was real a moment ago. The waitpid below removes the zombie too, so nothing is
    // left behind the number.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(ended, &status, 0);
    QTest::newRow("a process that ended") << int(ended);
}

void GuardChannelTest::killRefusesWhatIsNoGuard()
{
    QFETCH(int, pid);
    QVERIFY(!m_channel.kill(pid));
}

void GuardChannelTest::receiveDeliversLinesBeforeEnd_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("close");
    QTest::addColumn<QList<int>>("words");
    QTest::addColumn<int>("ignored");
    // One byte over the longest line allowed.
    const QByteArray overlong(int(guardprotocol::kMaxLine) + 1, 'x');
    QTest::newRow("lines, then the end") << QByteArray("pong\nbusy\n") << true
                                         << QList<int>{int(Word::Pong), int(Word::Busy)} << 0;
    QTest::newRow("lines, open") << QByteArray("pong\nasked\n") << false
                                 << QList<int>{int(Word::Pong), int(Word::Asked)} << 0;
    // "nonsense" is no known word, and "deadline 5 3" has its cut before its due time: two lines
    // ignored, and the good ones around them still delivered.
    QTest::newRow("bad lines counted") << QByteArray("pong\nnonsense\ndeadline 5 3\nasked\n") << false
                                       << QList<int>{int(Word::Pong), int(Word::Asked)} << 2;
    QTest::newRow("overlong line counted") << overlong + "\npong\n" << true << QList<int>{int(Word::Pong)} << 1;
    // The end cuts the last line short; it is neither delivered as a message nor counted as bad.
    QTest::newRow("half a line at the end") << QByteArray("pong\npo") << true << QList<int>{int(Word::Pong)} << 0;
    QTest::newRow("half a line, open") << QByteArray("down\npo") << false << QList<int>{int(Word::Down)} << 0;
    QTest::newRow("nothing, open") << QByteArray() << false << QList<int>{} << 0;
    QTest::newRow("nothing, the end") << QByteArray() << true << QList<int>{} << 0;
}

void GuardChannelTest::receiveDeliversLinesBeforeEnd()
{
    QFETCH(QByteArray, sent);
    QFETCH(bool, close);
    QFETCH(QList<int>, words);
    QFETCH(int, ignored);
    int pair[2];
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    // The connection takes charge of pair[0]; the test closes only pair[1] by hand.
    LinuxGuardConnection connection(pair[0]);
    if (!sent.isEmpty())
        QCOMPARE(::send(pair[1], sent.constData(), std::size_t(sent.size()), 0), ssize_t(sent.size()));
    if (close)
        ::close(pair[1]);
    std::vector<Message> messages;
    int bad = 0;
    // A timeout of 0 is enough, since everything sent is already in the socket. The result is
    // false as soon as the peer has closed, even in the call that still delivers its lines.
    QCOMPARE(connection.receive(&messages, 0, &bad), !close);
    QList<int> got;
    for (const Message &m : messages)
        got << int(m.word);
    QCOMPARE(got, words);
    QCOMPARE(bad, ignored);
    // Once ended it stays ended and delivers nothing more; open, it goes on where it was.
    messages.clear();
    if (close) {
        QVERIFY(!connection.receive(&messages, 0, &bad));
        QVERIFY(messages.empty());
    } else {
        // Completes the half line; after whole lines it is a line of its own, unparsable.
        const bool half = sent.endsWith("po");
        QCOMPARE(::send(pair[1], "ng\n", 3, 0), ssize_t(3));
        QVERIFY(connection.receive(&messages, kWaitMs, &bad));
        QCOMPARE(messages.size(), std::size_t(half ? 1 : 0));
        if (half)
            QCOMPARE(int(messages.front().word), int(Word::Pong));
        // The count adds up over the calls: the row with two bad lines reaches 3 when "ng" arrives
        // on its own.
        QCOMPARE(bad, ignored + (half ? 0 : 1));
        ::close(pair[1]);
    }
}

void GuardChannelTest::receiveWaitsForTheFirstLine()
{
    int pair[2];
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    LinuxGuardConnection connection(pair[0]);
    // Half a line now, the rest from another thread later: the wait lasts until it is whole.
    QCOMPARE(::send(pair[1], "po", 2, 0), ssize_t(2));
    const int peer = pair[1];
    std::unique_ptr<QThread> writer(QThread::create([peer] {
        QThread::msleep(100);
        (void)!::send(peer, "ng\n", 3, MSG_NOSIGNAL);
    }));
    writer->start();
    std::vector<Message> messages;
    QVERIFY(connection.receive(&messages, kWaitMs));
    // The thread has to be done before pair[1] is closed, or it could write to a descriptor that
    // is no longer this socket.
    QVERIFY(writer->wait(kWaitMs));
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(int(messages.front().word), int(Word::Pong));
    ::close(pair[1]);
}

void GuardChannelTest::sendOnAFullSocketGivesUp()
{
    int pair[2];
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
    LinuxGuardConnection connection(pair[0]);
    // The peer reads nothing until the socket is full.
    int sent = 0;
    bool full = false;
    // The upper limit only keeps the loop from running forever if send never reports a full
    // socket.
    while (!full && sent < 1000000) {
        if (connection.send(word(Word::Ping)))
            ++sent;
        else
            full = true;
    }
    QVERIFY(full);
    QVERIFY(sent > 0);
    // Still open: the peer reads every line sent before, whole, and no end.
    QByteArray got;
    const QByteArray ping("ping\n");
    QDeadlineTimer deadline(kWaitMs);
    // Each ping is 5 bytes, so 200 lines sent would mean 1000 bytes to collect. The refused line
    // must have left no part of itself in the stream.
    while (got.size() < sent * ping.size() && !deadline.hasExpired()) {
        got += readAvailable(pair[1]);
        if (got.size() >= sent * ping.size())
            break;
        pollfd p{pair[1], POLLIN, 0};
        ::poll(&p, 1, 100);
    }
    QCOMPARE(got.size(), sent * ping.size());
    // Together with the size this proves that the stream is nothing but whole pings.
    QCOMPARE(got.count(ping), sent);
    char byte = 0;
    QCOMPARE(::recv(pair[1], &byte, 1, MSG_DONTWAIT), ssize_t(-1));
    // EAGAIN means empty but open; a closed connection would have given 0 above.
    QCOMPARE(errno, EAGAIN);
    // With room again, the next line goes through.
    QVERIFY(connection.send(word(Word::Ask)));
    pollfd p{pair[1], POLLIN, 0};
    QCOMPARE(::poll(&p, 1, kWaitMs), 1);
    QCOMPARE(readAvailable(pair[1]), QByteArray("ask\n"));
    ::close(pair[1]);
    // The peer gone, a send fails instead of raising SIGPIPE.
    ::signal(SIGPIPE, SIG_DFL);
    // Under the default action the signal would end the whole test program, so send has to
    // suppress it by itself and can't rely on initTestCase.
    QVERIFY(!connection.send(word(Word::Ping)));
    ::signal(SIGPIPE, SIG_IGN);
}

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(GuardChannelTest)
#include "tst_guardchannel.moc"
