#include "power/shutdownguard.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QFile>

#include "core/seriallog.h"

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
int spawnGuard(const QString &path, qint64 seconds, const QString &logPath, QString *why)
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
    const QByteArray log = QFile::encodeName(logPath);
    char *argv[] = {const_cast<char *>(file.constData()), const_cast<char *>(secs.constData()),
                    const_cast<char *>(log.constData()), nullptr};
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
    posix_spawnattr_init(&attr);
    sigset_t all;
    sigfillset(&all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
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
        ::close(pair[0]);
        *why = QStringLiteral("%1 refused to start (status %2)").arg(path).arg(status);
        return -1;
    }
    return pair[0];
}

} // namespace

bool ShutdownGuard::arm(qint64 seconds, QString *error)
{
    // The terminal that started the monitor may be closed by the pass; its hang-up must
    // not end the monitor before the power-off.
    ::signal(SIGHUP, SIG_IGN);

    const QString path = program();
    const QString logPath = serialLogPath();
    QString why;
    bool armed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_fd >= 0 && !guardEnded(m_fd)) {
            // The guard of an earlier frame is still armed with an earlier deadline.
            return true;
        }
        closeChannel();
        m_claimed = false;
        m_fd = spawnGuard(path, seconds, logPath, &why);
        m_exitFd = m_fd;
        armed = m_fd >= 0;
    }
    if (!armed) {
        serialLog(QStringLiteral("shutdown guard not armed: %1; only the monitor itself can ask for the power-off")
                      .arg(why));
        if (error)
            *error = why;
        return false;
    }
    return true;
}

bool ShutdownGuard::isArmed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fd >= 0 && !guardEnded(m_fd);
}

bool ShutdownGuard::sendToGuard(char byte)
{
    if (m_fd < 0)
        return false;
    for (;;) {
        const ssize_t n = ::send(m_fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n == 1)
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        return false;
    }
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
        was = m_fd >= 0 && sendToGuard('d');
        closeChannel();
        m_claimed = false;
    }
    if (was)
        serialLog(QStringLiteral("shutdown guard disarmed: a cancel was sent to the UPS"));
}

bool ShutdownGuard::claim()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_claimed = true;
    if (m_fd < 0)
        return true;
    // A guard that reached its deadline has left word of its own power-off.
    char word = 0;
    if (::recv(m_fd, &word, 1, MSG_DONTWAIT) == 1) {
        closeChannel();
        return word != 'a';
    }
    if (!sendToGuard('c'))
        return true;
    pollfd p{m_fd, POLLIN, 0};
    int r;
    while ((r = ::poll(&p, 1, claimAnswerMs)) < 0 && errno == EINTR) {
    }
    char answer = 0;
    if (r == 1 && ::recv(m_fd, &answer, 1, MSG_DONTWAIT) == 1 && (answer == 'n' || answer == 'a')) {
        closeChannel();
        return false;
    }
    // 'y', or no answer from a guard that is gone or whose own try failed: asking twice
    // beats not asking.
    return true;
}

void ShutdownGuard::report(bool accepted, const QString &error)
{
    bool guarded = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        guarded = sendToGuard(accepted ? 's' : 'f');
        if (accepted)
            closeChannel();
        else
            m_claimed = false;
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
    if (!g.m_passRunning.load())
        return;
    // exit() in the middle of the pass (Qt's X11 plugin when the X server goes): the
    // destructors that follow would pull the pass's ground away under the link thread.
    const int fd = g.m_exitFd.load();
    if (fd >= 0 && !g.m_claimed.load()) {
        const char now = 'n';
        ssize_t n = ::send(fd, &now, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        (void)n;
    }
    static const char line[] = "the monitor ends during the closing pass; the shutdown guard asks for the power-off\n";
    ssize_t n = ::write(2, line, sizeof line - 1);
    (void)n;
    ::_exit(1);
}
