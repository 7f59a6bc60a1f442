#include "power/shutdownguard.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include "core/seriallog.h"
#include "platform/guardsocket.h"
#include "platform/poweroffcommand.h"

extern char **environ;

namespace {

// How long the guard has to answer a claim or a disarm; it answers at once unless it is
// gone or stopped.
constexpr int claimAnswerMs = 2000;
// How long a send waits for room on a full socket before it counts as failed.
constexpr int sendWaitMs = 1000;
constexpr int guardFd = 3;

// The monitor's environment without what would tie the guard to the display or session.
std::vector<QByteArray> guardEnvironment()
{
    static const char *const dropped[] = {"DISPLAY=", "XAUTHORITY=", "WAYLAND_DISPLAY=", "SESSION_MANAGER="};
    std::vector<QByteArray> env;
    for (char **e = environ; e && *e; ++e) {
        const QByteArray entry(*e);
        bool keep = true;
        for (const char *d : dropped)
            keep = keep && !entry.startsWith(d);
        if (keep)
            env.push_back(entry);
    }
    return env;
}

// The guard's clock: it runs on through a suspend, as the UPS's timer does.
qint64 steadyMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_BOOTTIME, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// True when the guard behind fd has ended (its end closed).
bool guardEnded(int fd)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    if (p.revents & (POLLHUP | POLLERR))
        return true;
    char byte = 0;
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

void logSetAsideKept(int kept, const QString &what)
{
    if (kept > 0)
        serialLog(QStringLiteral("%1 earlier shutdown guard(s) could not be told %2; they keep their deadline")
                      .arg(kept)
                      .arg(what));
}

} // namespace

ShutdownGuard &ShutdownGuard::instance()
{
    // Never destroyed: the exit hook may still read it while exit() runs.
    static ShutdownGuard *guard = new ShutdownGuard;
    return *guard;
}

void ShutdownGuard::setProgram(const QString &path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_program = path;
}

QString ShutdownGuard::program() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_program.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/corvaneguard")
                               : m_program;
}

namespace {

// Starts the guard program with its end of a new socket pair on descriptor 3, in a session
// of its own, every signal at its default, nothing else inherited. Our end of the pair, or
// -1 with the reason in why.
int spawnGuard(const QString &path, qint64 seconds, qint64 lastSeconds, const QString &logPath, QString *why)
{
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        *why = QStringLiteral("socketpair: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return -1;
    }
    // The guard's end must not already be descriptor 3, which dup2 would leave
    // close-on-exec.
    if (pair[1] == guardFd) {
        const int moved = ::fcntl(pair[1], F_DUPFD_CLOEXEC, guardFd + 1);
        ::close(pair[1]);
        pair[1] = moved;
    }
    const QByteArray file = QFile::encodeName(path);
    const QByteArray secs = QByteArray::number(qMax<qint64>(0, seconds));
    const QByteArray last = QByteArray::number(qMax<qint64>(qMax<qint64>(0, seconds), lastSeconds));
    const QByteArray log = QFile::encodeName(logPath);
    char *argv[] = {const_cast<char *>(file.constData()), const_cast<char *>(secs.constData()),
                    const_cast<char *>(last.constData()), const_cast<char *>(log.constData()), nullptr};
    std::vector<QByteArray> envStore = guardEnvironment();
    std::vector<char *> envp;
    for (QByteArray &e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pair[1], guardFd);
    posix_spawn_file_actions_addclosefrom_np(&actions, guardFd + 1);
    posix_spawnattr_t attr;
    initDefaultSignals(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int rc = pair[1] < 0 ? EMFILE : posix_spawn(&pid, file.constData(), &actions, &attr, argv, envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (pair[1] >= 0)
        ::close(pair[1]);
    if (rc != 0) {
        ::close(pair[0]);
        *why = QStringLiteral("%1 could not start: %2").arg(path, QString::fromLocal8Bit(strerror(rc)));
        return -1;
    }
    // The started process leaves the guard running on its own and ends at once.
    int status = 0;
    pid_t waited = 0;
    while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited != pid) {
        ::close(pair[0]);
        *why = QStringLiteral("waitpid on %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        return -1;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // The guard writes why it could not arm on the socket before it ends.
        char text[256];
        const ssize_t n = ::recv(pair[0], text, sizeof text, MSG_DONTWAIT);
        ::close(pair[0]);
        const QString said = n > 0 ? QString::fromLocal8Bit(text, int(n)).trimmed() : QString();
        const QString how = WIFEXITED(status)
            ? QStringLiteral("exited with %1").arg(WEXITSTATUS(status))
            : QStringLiteral("was ended by signal %1").arg(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        *why = said.isEmpty() ? QStringLiteral("%1 %2 before it was armed").arg(path, how)
                              : QStringLiteral("%1 %2 before it was armed: %3").arg(path, how, said);
        return -1;
    }
    return pair[0];
}

} // namespace

bool ShutdownGuard::programReady(QString *why, QString *shown) const
{
    const QString path = program();
    const QFileInfo info(path);
    const char *text = nullptr;
    if (!info.exists())
        text = QT_TR_NOOP("%1 is missing");
    else if (!info.isFile() || !info.isExecutable())
        text = QT_TR_NOOP("%1 is not an executable file");
    else
        return true;
    *why = QString::fromLatin1(text).arg(path);
    if (shown)
        *shown = tr(text).arg(path);
    return false;
}

bool ShutdownGuard::arm(qint64 seconds, qint64 lastSeconds, Deadline deadline, QString *error)
{
    // The terminal that started the monitor may be closed by the pass; its hang-up must
    // not end the monitor before the power-off. A cancel the UPS took gives it back; a
    // handler of the program's own decides for itself.
    ignoreHangUp();

    const QString path = program();
    const QString logPath = serialLogPath();
    seconds = qMax<qint64>(0, seconds);
    lastSeconds = qMax(seconds, lastSeconds);
    const qint64 now = steadyMs();
    QString why;
    bool armed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_accepted = false;
        m_cancelPending = false;
        m_frame = deadline == Deadline::Replace;
        if (m_fd >= 0 && !m_lost && !guardEnded(m_fd)) {
            // A guard of an earlier shutdown is still alive: it gets the deadline of the
            // UPS's cut as the latest frame set it, or a sooner one.
            if (deadline == Deadline::Sooner && m_deadlineAt <= now + seconds * 1000)
                return true;
            if (deadline == Deadline::Sooner)
                lastSeconds = qMax(seconds, (m_lastTryAt - now) / 1000);
            const QByteArray message = "D" + QByteArray::number(seconds) + ' ' + QByteArray::number(lastSeconds) + '\n';
            if (sendToGuard(message)) {
                m_deadlineAt = now + seconds * 1000;
                m_lastTryAt = now + lastSeconds * 1000;
                return true;
            }
        }
        // A guard that is alive but did not answer or take the deadline keeps its channel
        // open, since a close would make it ask at once when it runs again: its own
        // deadline still holds.
        if (m_fd >= 0 && !guardEnded(m_fd)) {
            m_setAside.push_back(m_fd);
            m_exitFd = -1;
            m_fd = -1;
            m_lost = false;
        }
        closeChannel();
        m_fd = spawnGuard(path, seconds, lastSeconds, logPath, &why);
        m_exitFd = m_fd;
        m_deadlineAt = now + seconds * 1000;
        m_lastTryAt = now + lastSeconds * 1000;
        armed = m_fd >= 0;
    }
    if (!armed) {
        serialLog(QStringLiteral("shutdown guard not armed: %1; only the monitor itself can ask for the power-off")
                      .arg(why));
        if (error)
            *error = why;
        emit guardUnavailable(why);
        return false;
    }
    return true;
}

QDateTime ShutdownGuard::takeOver()
{
    const std::string path = guardSocketPath(QFile::encodeName(serialLogPath()).toStdString());
    if (path.empty())
        return QDateTime();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QDateTime();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ucred peer{};
    socklen_t length = sizeof peer;
    // No guard listens there (none, or one that ended): nothing to take over.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::geteuid()) {
        ::close(fd);
        return QDateTime();
    }
    // "T" SECONDS ' ' LASTSECONDS ' ' CANCEL '\n'
    QByteArray status;
    const qint64 until = steadyMs() + claimAnswerMs;
    while (!status.endsWith('\n') && status.size() < 64) {
        const qint64 left = until - steadyMs();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, int(left)) <= 0)
            break;
        char byte = 0;
        if (::recv(fd, &byte, 1, MSG_DONTWAIT) != 1)
            break;
        status += byte;
    }
    const QList<QByteArray> fields = status.trimmed().mid(1).split(' ');
    bool okNext = false;
    bool okLast = false;
    const qint64 next = fields.size() == 3 ? fields[0].toLongLong(&okNext) : 0;
    const qint64 last = fields.size() == 3 ? fields[1].toLongLong(&okLast) : 0;
    if (!status.startsWith('T') || !okNext || !okLast || next < 0 || last < 0 || next > 86400 || last > 86400
        || (fields[2] != "0" && fields[2] != "1")) {
        // Not a guard that speaks our words: left alone.
        ::close(fd);
        keepSerialLog();
        serialLog(QStringLiteral("a shutdown guard of an earlier run answered what is no state; it is not taken "
                                 "over"));
        return QDateTime();
    }
    const QDateTime at = QDateTime::currentDateTime().addSecs(next);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        closeChannel();
        m_fd = fd;
        m_exitFd = fd;
        const qint64 now = steadyMs();
        m_deadlineAt = now + next * 1000;
        m_lastTryAt = now + last * 1000;
        m_cancelPending = fields[2] == "1";
        m_accepted = false;
    }
    // Its lines of the earlier run stay in serial.log.
    keepSerialLog();
    serialLog(QStringLiteral("a shutdown guard of an earlier run (pid %1) is taken over: it asks for the power-off at "
                             "%2 unless the UPS takes a cancel%3")
                  .arg(peer.pid)
                  .arg(at.toString(QStringLiteral("hh:mm:ss")),
                       fields[2] == "1" ? QStringLiteral("; a cancel it was told of awaits its verdict")
                                        : QString()));
    emit previousPowerOffPending(at);
    return at;
}

bool ShutdownGuard::isArmed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fd >= 0 && !m_lost && !guardEnded(m_fd);
}

// Each set-aside guard that takes the word (or has ended) is let go; the word is ahead of
// the close, so it reads it first. One still stopped keeps its channel and its deadline:
// how many, for the caller to log.
int ShutdownGuard::tellSetAside(char word)
{
    std::vector<int> kept;
    for (int fd : m_setAside) {
        if (guardEnded(fd) || ::send(fd, &word, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
            ::close(fd);
            continue;
        }
        kept.push_back(fd);
    }
    m_setAside = kept;
    return int(kept.size());
}

void ShutdownGuard::ignoreHangUp()
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    std::lock_guard<std::mutex> lock(m_mutex);
    struct sigaction before {};
    if (m_hangUpSaved || ::sigaction(SIGHUP, nullptr, &before) != 0 || before.sa_handler != SIG_DFL)
        return;
    if (::sigaction(SIGHUP, &ignore, nullptr) == 0) {
        m_hangUpSaved = true;
        m_hangUpBefore = before;
    }
}

void ShutdownGuard::restoreHangUp()
{
    if (!m_hangUpSaved)
        return;
    m_hangUpSaved = false;
    ::sigaction(SIGHUP, &m_hangUpBefore, nullptr);
}

bool ShutdownGuard::sendToGuard(const QByteArray &bytes)
{
    if (m_fd < 0)
        return false;
    qsizetype sent = 0;
    const qint64 until = steadyMs() + sendWaitMs;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        const qint64 left = until - steadyMs();
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && left > 0) {
            // A full socket: the guard reads it as soon as it runs again.
            pollfd p{m_fd, POLLOUT, 0};
            ::poll(&p, 1, int(left));
            continue;
        }
        const QString why = n < 0 ? QString::fromLocal8Bit(strerror(errno)) : QStringLiteral("nothing sent");
        serialLog(QStringLiteral("the shutdown guard could not be told '%1': %2")
                      .arg(QString::fromLatin1(bytes.left(1)), why));
        return false;
    }
    return true;
}

int ShutdownGuard::answerFromGuard(const char *awaited, int ms)
{
    const qint64 until = steadyMs() + ms;
    for (;;) {
        char answer = 0;
        const ssize_t n = ::recv(m_fd, &answer, 1, MSG_DONTWAIT);
        if (n == 0)
            return 0;
        if (n == 1) {
            if (answer == 'a')
                m_accepted = true;
            if (std::strchr(awaited, answer))
                return answer;
            continue;
        }
        if (errno == EINTR)
            continue;
        const qint64 left = until - steadyMs();
        if (left <= 0)
            return -1;
        pollfd p{m_fd, POLLIN, 0};
        ::poll(&p, 1, int(left));
    }
}

void ShutdownGuard::closeChannel()
{
    m_exitFd = -1;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_lost = false;
}

void ShutdownGuard::disarm()
{
    QString said;
    int keptAside = 0;
    bool none = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cancelPending = false;
        restoreHangUp();
        keptAside = tellSetAside('d');
        none = m_fd < 0;
    }
    logSetAsideKept(keptAside, QStringLiteral("of the cancel"));
    if (none)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_fd < 0)
            return;
        if (!sendToGuard("d")) {
            // A close would read as "ask now": the guard keeps its channel and its
            // deadline, and the next shutdown or cancel finds it.
            said = QStringLiteral("the shutdown guard could not be told of the cancel; it stays armed");
        } else {
            const int answer = answerFromGuard("on", claimAnswerMs);
            if (answer == 'n' || m_accepted)
                said = QStringLiteral("the UPS took the cancel, but the shutdown guard had already asked for the "
                                      "power-off");
            else if (answer == 'o')
                said = QStringLiteral("shutdown guard disarmed: the UPS took the cancel");
            else if (answer == 0)
                said = QStringLiteral("the UPS took the cancel; the shutdown guard had already ended");
            else
                said = QStringLiteral("shutdown guard told of the cancel; it did not answer within %1 s and stands "
                                      "down when it reads it")
                           .arg(claimAnswerMs / 1000);
            // The 'd' is ahead of the close: the guard reads it first.
            closeChannel();
        }
    }
    serialLog(said);
    emit previousPowerOffPending(QDateTime());
}

void ShutdownGuard::cancelSent()
{
    bool told = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cancelPending = true;
        told = m_fd >= 0 && sendToGuard("k");
    }
    if (told)
        serialLog(QStringLiteral("the shutdown guard waits for the cancel's verdict"));
}

void ShutdownGuard::cancelNotSent()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cancelPending = false;
}

bool ShutdownGuard::cancelPending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cancelPending && m_fd >= 0 && steadyMs() < m_lastTryAt;
}

void ShutdownGuard::watch()
{
    QString lost;
    qint64 seconds = 0;
    qint64 last = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_fd < 0 || m_lost)
            return;
        if (answerFromGuard("", 0) != 0)
            return;   // alive; words it left are read
        if (m_accepted) {
            closeChannel();
            return;
        }
        const qint64 now = steadyMs();
        closeChannel();
        // A guard that gave up at its last try before the cut is not replaced.
        if (now + 10000 > m_lastTryAt)
            return;
        seconds = qMax<qint64>(0, (m_deadlineAt - now) / 1000);
        last = qMax<qint64>(seconds, (m_lastTryAt - now) / 1000);
        lost = QStringLiteral("the shutdown guard ended before a power-off was accepted");
    }
    serialLog(QStringLiteral("%1; a new one is armed for the same deadline").arg(lost));
    emit guardUnavailable(lost);
    arm(seconds, last, m_frame ? Deadline::Replace : Deadline::Sooner);
}

bool ShutdownGuard::claim()
{
    QString lost;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_fd < 0 || m_lost)
            return true;
        // Words the guard left after asks of its own: 'a' accepted, 'x' failed.
        int answer = answerFromGuard("", 0);
        if (m_accepted) {
            closeChannel();
            return false;
        }
        if (answer != 0 && sendToGuard("c"))
            answer = answerFromGuard("yna", claimAnswerMs);
        if (answer == 'y')
            return true;
        if (answer == 'a') {
            closeChannel();
            return false;
        }
        // 'n': the guard is asking; its word on how it went follows, and it tries again
        // by itself when that failed.
        if (answer == 'n')
            return false;
        // A guard that is gone or stopped counts as none: asking twice beats not asking,
        // and the monitor's own retries run.
        if (answer == 0) {
            closeChannel();
            lost = QStringLiteral("the shutdown guard ended before the power-off was asked");
        } else {
            m_lost = true;
            lost = QStringLiteral("the shutdown guard did not answer within %1 s").arg(claimAnswerMs / 1000);
        }
    }
    serialLog(QStringLiteral("%1; the monitor asks for the power-off itself").arg(lost));
    emit guardUnavailable(lost);
    return true;
}

void ShutdownGuard::report(bool accepted, const QString &error)
{
    bool guarded = false;
    bool frame = false;
    int keptAside = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (accepted) {
            m_accepted = true;
            keptAside = tellSetAside('s');
        }
        // A stopped guard reads it once it runs again.
        guarded = sendToGuard(accepted ? "s" : "f") && !m_lost;
        if (accepted)
            closeChannel();
        frame = m_frame;
    }
    logSetAsideKept(keptAside, QStringLiteral("of the accepted power-off"));
    if (accepted)
        return;
    if (!guarded)
        serialLog(QStringLiteral("power-off failed: %1").arg(error));
    else if (frame)
        serialLog(QStringLiteral("power-off failed: %1; the shutdown guard asks again before the UPS cuts its output")
                      .arg(error));
    else
        serialLog(QStringLiteral("power-off failed: %1; the shutdown guard asks again at its deadline").arg(error));
    emit powerOffFailed(error);
}

void ShutdownGuard::passBegins(const QDateTime &latestEnd)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_latestEnd = latestEnd;
        if (!m_exitHookInstalled) {
            m_exitHookInstalled = true;
            // Registered after the start-up's statics exist, so that exit() runs it before
            // their destructors; the pass's own state is never destroyed.
            std::atexit(&ShutdownGuard::onProcessExit);
        }
    }
    m_passRunning = true;
}

void ShutdownGuard::passEnds()
{
    m_passRunning = false;
}

QDateTime ShutdownGuard::passLatestEnd() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_latestEnd;
}

void ShutdownGuard::onProcessExit()
{
    endDuringPass(nullptr);
}

void ShutdownGuard::endDuringPass(void (*beforeExit)())
{
    ShutdownGuard &g = instance();
    if (!g.m_passRunning.load() || g.m_accepted.load())
        return;
    // exit() in the middle of the pass (Qt's X11 plugin when the X server goes): the
    // destructors that follow would pull the pass's ground away under the link thread.
    const int fd = g.m_exitFd.load();
    // The guard's word on an ask of its own that went through ends it all.
    if (fd >= 0) {
        char word = 0;
        while (::recv(fd, &word, 1, MSG_DONTWAIT) == 1) {
            if (word == 'a')
                return;
        }
    }
    if (fd >= 0 && !guardEnded(fd)) {
        const char now = 'n';
        ssize_t n = ::send(fd, &now, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        (void)n;
        static const char line[] = "the monitor ends during the closing pass; the shutdown guard asks for the "
                                   "power-off\n";
        n = ::write(2, line, sizeof line - 1);
        (void)n;
        if (beforeExit)
            beforeExit();
        ::_exit(1);
    }
    static const char line[] = "the monitor ends during the closing pass with no shutdown guard armed; it asks for "
                               "the power-off itself\n";
    ssize_t n = ::write(2, line, sizeof line - 1);
    (void)n;
    const std::string why = runPowerOffCommand(60000);
    if (!why.empty()) {
        const std::string failed = "power-off failed: " + why + "\n";
        n = ::write(2, failed.data(), failed.size());
        (void)n;
    }
    if (beforeExit)
        beforeExit();
    ::_exit(1);
}
