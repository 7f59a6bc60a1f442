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
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "core/seriallog.h"
#include "platform/poweroffcommand.h"

extern char **environ;

namespace {

// How long the guard has to answer a claim; it answers at once unless it is gone.
constexpr int claimAnswerMs = 2000;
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

qint64 steadyMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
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
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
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

bool ShutdownGuard::programReady(QString *why) const
{
    const QString path = program();
    const QFileInfo info(path);
    if (!info.exists())
        *why = QStringLiteral("%1 is missing").arg(path);
    else if (!info.isFile() || !info.isExecutable())
        *why = QStringLiteral("%1 is not an executable file").arg(path);
    else
        return true;
    return false;
}

bool ShutdownGuard::arm(qint64 seconds, qint64 lastSeconds, Deadline deadline, QString *error)
{
    // The terminal that started the monitor may be closed by the pass; its hang-up must
    // not end the monitor before the power-off. A handler of the program's own decides
    // for itself.
    struct sigaction hangUp = {};
    if (::sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler == SIG_DFL)
        ::signal(SIGHUP, SIG_IGN);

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
        if (m_fd >= 0 && !guardEnded(m_fd)) {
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

bool ShutdownGuard::isArmed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fd >= 0 && !guardEnded(m_fd);
}

bool ShutdownGuard::sendToGuard(const QByteArray &bytes)
{
    if (m_fd < 0)
        return false;
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
            sent += n;
        else if (!(n < 0 && errno == EINTR))
            return false;
    }
    return true;
}

void ShutdownGuard::closeChannel()
{
    m_exitFd = -1;
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void ShutdownGuard::disarm()
{
    bool was = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        was = m_fd >= 0 && sendToGuard("d");
        closeChannel();
    }
    if (was)
        serialLog(QStringLiteral("shutdown guard disarmed: the UPS took the cancel"));
}

bool ShutdownGuard::claim()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_fd < 0)
        return true;
    // Words the guard left after asks of its own: 'a' accepted, 'x' failed.
    for (;;) {
        char word = 0;
        const ssize_t n = ::recv(m_fd, &word, 1, MSG_DONTWAIT);
        if (n == 1 && word == 'a') {
            m_accepted = true;
            closeChannel();
            return false;
        }
        if (n == 1)
            continue;
        if (n == 0) {
            // The guard is gone.
            closeChannel();
            return true;
        }
        if (errno != EINTR)
            break;
    }
    if (!sendToGuard("c"))
        return true;
    const qint64 until = steadyMs() + claimAnswerMs;
    for (;;) {
        const qint64 left = until - steadyMs();
        if (left <= 0)
            break;
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, int(left)) <= 0)
            continue;
        char answer = 0;
        const ssize_t n = ::recv(m_fd, &answer, 1, MSG_DONTWAIT);
        if (n == 0)
            break;
        if (n < 0)
            continue;
        if (answer == 'y')
            return true;
        if (answer == 'a') {
            m_accepted = true;
            closeChannel();
            return false;
        }
        // 'n': the guard is asking; its word on how it went follows, and it tries again
        // by itself when that failed.
        if (answer == 'n')
            return false;
    }
    // No answer from a guard that is gone or stuck: asking twice beats not asking.
    return true;
}

void ShutdownGuard::report(bool accepted, const QString &error)
{
    bool guarded = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (accepted)
            m_accepted = true;
        guarded = sendToGuard(accepted ? "s" : "f");
        if (accepted)
            closeChannel();
    }
    if (accepted)
        return;
    serialLog(guarded ? QStringLiteral("power-off failed: %1; the shutdown guard asks again before the UPS cuts "
                                       "its output")
                            .arg(error)
                      : QStringLiteral("power-off failed: %1").arg(error));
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
    ShutdownGuard &g = instance();
    if (!g.m_passRunning.load() || g.m_accepted.load())
        return;
    // exit() in the middle of the pass (Qt's X11 plugin when the X server goes): the
    // destructors that follow would pull the pass's ground away under the link thread.
    const int fd = g.m_exitFd.load();
    if (fd >= 0 && !guardEnded(fd)) {
        const char now = 'n';
        ssize_t n = ::send(fd, &now, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        (void)n;
        static const char line[] = "the monitor ends during the closing pass; the shutdown guard asks for the "
                                   "power-off\n";
        n = ::write(2, line, sizeof line - 1);
        (void)n;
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
    ::_exit(1);
}
