// corvaneguard: keeps the promise made once a shutdown that powers the computer off has
// begun. The monitor starts it, in a session of its own, with its end of a socket pair on
// descriptor 3. It asks for the power-off at the deadline, or at once when the monitor
// ends (or the session or system sends SIGTERM) before its own power-off was accepted,
// through the same command as the monitor. A failed ask is tried again every 10 s until
// the last second it was given (the UPS's cut). It ends when a power-off was accepted or
// the monitor reports a cancel the UPS took. Once told that a cancel went out, a monitor's
// end makes it wait for the verdict as long as the cut allows (its deadline; in the retry
// phase up to 30 s, never past its last try) before it asks. Time is counted on
// CLOCK_BOOTTIME, which runs on through a suspend as the UPS's timer does. No Qt, no X
// connection, no terminal: nothing to block on.
//
// Usage: corvaneguard SECONDS LASTSECONDS LOGFILE
// The first process forks the guard and exits 0. When fork fails it writes the reason on
// the socket, "fork: " and strerror's text with no line end, and exits 1 unarmed.
// What the monitor writes on the socket:
//   'c'  it is about to ask; the answer is 'y' (ask) or 'n' (the guard's own ask runs)
//   's'  its power-off was accepted: the guard ends
//   'f'  its power-off failed: the guard asks at the deadline
//   'd'  the UPS took a cancel: the guard answers 'o' and ends without asking, or 'n'
//        when its own ask already runs (it stays, and reports that ask's 'a' or 'x')
//   'k'  a cancel went out to the UPS: its verdict follows ('d', or nothing)
//   'n'  it is ending: the guard asks now unless a power-off was accepted
//   'D' SECONDS ' ' LASTSECONDS '\n'  a new deadline, counted from now; any byte other
//        than a digit or a space ends the line
// So 'n' from the monitor means "I am ending"; 'n' from the guard, the answer to 'c' or
// 'd', means "my own ask is running".
// What the guard writes back after each ask of its own: 'a' accepted, 'x' failed.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/guardsocket.h"
#include "platform/poweroffcommand.h"

namespace {

constexpr int monitorFd = 3;
constexpr long maxSeconds = 24 * 3600;
constexpr long long commandWaitMs = 60000;
constexpr long long claimGraceMs = 10000;
constexpr long long retryMs = 10000;
// How long a guard told of a cancel waits for its verdict, once its monitor ended, in
// the retry phase.
constexpr long long verdictWaitMs = 30000;
// While a command runs its end is looked for this often.
constexpr int commandPollMs = 50;

const char *logPath = nullptr;
volatile sig_atomic_t termArrived = 0;

long long nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_BOOTTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// One line in the monitor's serial.log format, written with one append.
void logLine(const std::string &text)
{
    if (!logPath)
        return;
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    tm local{};
    localtime_r(&t.tv_sec, &local);
    char stamp[40];
    const size_t n = strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    char ms[16];
    snprintf(ms, sizeof ms, ".%03d", static_cast<int>(t.tv_nsec / 1000000));
    const std::string line = std::string(stamp, n) + ms + " : guard: " + text + "\n";
    const int fd = open(logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    ssize_t w = write(fd, line.data(), line.size());
    (void)w;
    close(fd);
}

void tellMonitor(char word)
{
    ssize_t w = send(monitorFd, &word, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    (void)w;
}

bool parseSeconds(const std::string &text, long *seconds)
{
    if (text.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    const long v = strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < 0 || v > maxSeconds || text[0] == '-' || text[0] == '+')
        return false;
    *seconds = v;
    return true;
}

// "SECONDS LASTSECONDS", the last not before the first.
bool parseDeadline(const std::string &text, long *seconds, long *last)
{
    const size_t space = text.find(' ');
    return space != std::string::npos && parseSeconds(text.substr(0, space), seconds)
        && parseSeconds(text.substr(space + 1), last) && *last >= *seconds;
}

// The guard's state: when to ask, who is asking, and its own command while it runs.
class Guard {
public:
    Guard(long seconds, long last)
    {
        moveDeadline(seconds, last);
    }

    // A new deadline also ends a retry phase: the next ask is at the new deadline.
    void moveDeadline(long seconds, long last)
    {
        const long long now = nowMs();
        m_deadline = now + seconds * 1000LL;
        m_lastTry = now + last * 1000LL;
        m_nextTry = 0;
        m_reason.clear();
        m_cancelSent = false;
    }

    bool asking() const { return m_command > 0; }

    // How long poll may wait; 0 when something is due now.
    int waitMs() const
    {
        if (asking() || hasLeftovers())
            return commandPollMs;
        const long long left = dueAt() - nowMs();
        if (left <= 0)
            return 0;
        return static_cast<int>(left > 60000 ? 60000 : left);
    }

    // Starts or checks the command. Returns -1 to go on, otherwise the exit code.
    int step()
    {
        reapLeftovers();
        if (asking())
            return checkCommand();
        if (nowMs() < dueAt())
            return -1;
        if (m_nextTry > 0 && m_nextTry > m_lastTry) {
            logLine("no further try: the last second given has passed");
            return 1;
        }
        std::string why;
        if (m_claimed)
            why = "the monitor's power-off had not finished by the deadline";
        else if (m_gone && m_cancelSent)
            why = "no verdict on the monitor's cancel came before the deadline";
        else if (!m_reason.empty())
            why = m_reason;
        else
            why = "the deadline was reached";
        m_claimed = false;
        return ask(why);
    }

    // Leftover commands that outlived their wait are reaped here once they end.
    bool hasLeftovers() const { return !m_leftovers.empty(); }

    // A claim: 'y' when the monitor may ask, 'n' while this guard asks.
    char claim()
    {
        if (asking())
            return 'n';
        m_claimed = true;
        const long long now = nowMs();
        m_claimUntil = (now > m_deadline ? now : m_deadline) + claimGraceMs;
        return 'y';
    }

    void monitorFailed()
    {
        m_claimed = false;
        logLine(nowMs() >= m_deadline ? "the monitor's power-off failed; it is asked again now"
                                      : "the monitor's power-off failed; it is asked again at the deadline");
    }

    // The monitor ended, or is ending, before a power-off was accepted.
    void monitorGone(const std::string &why)
    {
        m_claimed = false;
        if (m_cancelSent && !m_gone) {
            const long long until = m_nextTry > 0 ? std::min(nowMs() + verdictWaitMs, lastAskBefore()) : m_deadline;
            m_verdictUntil = until;
            logLine(why.substr(0, why.find(" before")) + " after its cancel went out: the power-off waits for the "
                    "cancel's verdict until the deadline");
        }
        m_gone = true;
        if (m_reason.empty() || m_nextTry == 0)
            m_reason = why;
    }

    // A monitor of a later run took this guard over.
    void monitorBack()
    {
        m_gone = false;
        m_claimed = false;
    }

    // What a monitor that takes this guard over is told: "T" SECONDS ' ' LASTSECONDS ' '
    // CANCEL '\n', the seconds until the next ask and the last try, CANCEL 1 when a cancel
    // went out whose verdict has not come.
    std::string status() const
    {
        const long long now = nowMs();
        const long long next = asking() ? now : std::max(now, dueAt());
        return "T" + std::to_string((next - now) / 1000) + " " + std::to_string(std::max(0LL, m_lastTry - now) / 1000)
            + " " + (m_cancelSent ? "1" : "0") + "\n";
    }

    // The UPS took a cancel while this guard's ask runs: a failed one is not tried again.
    void cancelTaken() { m_cancelTaken = true; }

    // A cancel went out to the UPS; its verdict follows.
    void cancelSent()
    {
        m_cancelSent = true;
        logLine("the monitor sent a cancel to the UPS; waiting for its verdict");
    }

private:
    long long dueAt() const
    {
        if (m_claimed)
            return m_claimUntil;
        if (m_gone && m_cancelSent)
            return m_verdictUntil;
        if (m_nextTry > 0)
            return m_nextTry;
        if (m_gone)
            return 0;
        return m_deadline;
    }

    // The latest second an ask may start and still be tried before the cut.
    long long lastAskBefore() const
    {
        return m_lastTry > retryMs ? m_lastTry - retryMs : m_lastTry;
    }

    void reapLeftovers()
    {
        for (size_t i = 0; i < m_leftovers.size();) {
            int status = 0;
            const pid_t done = waitpid(m_leftovers[i], &status, WNOHANG);
            if (done == m_leftovers[i] || (done < 0 && errno == ECHILD))
                m_leftovers.erase(m_leftovers.begin() + long(i));
            else
                ++i;
        }
    }

    int ask(const std::string &why)
    {
        std::string error;
        m_asked = why;
        m_command = startPowerOffCommand(&error);
        if (m_command < 0)
            return failed(error);
        m_commandUntil = nowMs() + commandWaitMs;
        return -1;
    }

    int checkCommand()
    {
        int status = 0;
        const pid_t done = waitpid(m_command, &status, WNOHANG);
        if (done == m_command) {
            m_command = -1;
            const std::string error = powerOffExitText(status);
            if (error.empty()) {
                tellMonitor('a');
                logLine("power-off asked: " + m_asked);
                return 0;
            }
            return failed(error);
        }
        if (done < 0 && errno != EINTR) {
            m_command = -1;
            return failed(std::string("waitpid: ") + strerror(errno));
        }
        if (nowMs() < m_commandUntil)
            return -1;
        // Left running: it may still go through, and the next try is due anyway. It is
        // reaped once it ends.
        m_leftovers.push_back(m_command);
        m_command = -1;
        return failed(powerOffProgram() + " did not finish within " + std::to_string(commandWaitMs / 1000) + " s");
    }

    int failed(const std::string &error)
    {
        tellMonitor('x');
        if (m_cancelTaken) {
            logLine("power-off failed: " + error + " (asked: " + m_asked + "); no further try: the UPS took a cancel");
            return 0;
        }
        const long long next = nowMs() + retryMs;
        if (next > m_lastTry) {
            logLine("power-off failed: " + error + " (asked: " + m_asked + "); no further try: the last second "
                    "given has passed");
            return 1;
        }
        logLine("power-off failed: " + error + " (asked: " + m_asked + "); asked again in "
                + std::to_string(retryMs / 1000) + " s");
        m_nextTry = next;
        if (m_reason.empty())
            m_reason = m_asked;
        if (m_gone && m_cancelSent)
            m_verdictUntil = next;
        return -1;
    }

    long long m_deadline = 0;
    long long m_lastTry = 0;
    bool m_claimed = false;
    long long m_claimUntil = 0;
    bool m_gone = false;
    bool m_cancelTaken = false;
    bool m_cancelSent = false;     // told that a cancel went out; no verdict yet
    long long m_verdictUntil = 0;  // once the monitor is gone after a cancel
    std::vector<pid_t> m_leftovers;   // commands that outlived their wait
    std::string m_reason;    // why the next ask is made, when not the deadline's
    long long m_nextTry = 0; // after a failed ask, 0 before any
    pid_t m_command = -1;
    long long m_commandUntil = 0;
    std::string m_asked;     // why the running or last ask was made
};

std::string socketPath;
ino_t socketInode = 0;

// Removes the guard's socket name, unless a newer guard has taken it meanwhile.
void removeListener()
{
    struct stat info {};
    if (!socketPath.empty() && lstat(socketPath.c_str(), &info) == 0 && info.st_ino == socketInode)
        unlink(socketPath.c_str());
}

// Listens where a monitor of the same data folder and user looks for a guard; -1 when it
// cannot, which leaves only the monitor that started it to speak to it.
int openListener()
{
    socketPath = guardSocketPath(logPath);
    if (socketPath.empty()) {
        logLine("no socket name fits this data folder; a restarted monitor cannot find this guard");
        return -1;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    // Only a socket of this user is replaced: a guard before this one's, alive or not.
    struct stat info {};
    if (lstat(socketPath.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_uid == geteuid())
        unlink(socketPath.c_str());
    const mode_t mask = umask(077);
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    umask(mask);
    if (!bound || chmod(socketPath.c_str(), 0600) != 0 || listen(fd, 4) != 0
        || lstat(socketPath.c_str(), &info) != 0) {
        logLine("cannot listen on " + socketPath + ": " + strerror(errno)
                + "; a restarted monitor cannot find this guard");
        if (fd >= 0)
            close(fd);
        socketPath.clear();
        return -1;
    }
    socketInode = info.st_ino;
    atexit(removeListener);
    return fd;
}

// A monitor of a later run connects: one of this user becomes the guard's monitor on
// descriptor 3 and is told the guard's state.
bool takeMonitor(int listenFd, Guard &guard)
{
    const int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return false;
    ucred peer{};
    socklen_t length = sizeof peer;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != geteuid()) {
        logLine("a connection from another user refused");
        close(fd);
        return false;
    }
    if (dup2(fd, monitorFd) < 0) {
        close(fd);
        return false;
    }
    close(fd);
    fcntl(monitorFd, F_SETFD, FD_CLOEXEC);
    guard.monitorBack();
    const std::string status = guard.status();
    ssize_t w = send(monitorFd, status.data(), status.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    (void)w;
    logLine("a monitor of a later run took this guard over (pid " + std::to_string(peer.pid) + ")");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    long seconds = 0;
    long last = 0;
    if (argc != 4 || !parseSeconds(argv[1], &seconds) || !parseSeconds(argv[2], &last) || last < seconds
        || !*argv[3]) {
        fprintf(stderr, "usage: corvaneguard SECONDS LASTSECONDS LOGFILE\n");
        return 2;
    }
    logPath = argv[3];
    // Descriptor 3 must be the monitor's stream socket: a file or nothing there (a run by
    // hand) would read as the monitor's end and ask at once.
    int type = 0;
    socklen_t typeLength = sizeof type;
    if (fcntl(monitorFd, F_SETFD, FD_CLOEXEC) < 0
        || getsockopt(monitorFd, SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 || type != SOCK_STREAM) {
        logLine("descriptor 3 is no monitor socket; not armed");
        fprintf(stderr, "corvaneguard: descriptor 3 is no monitor socket; not armed\n");
        return 2;
    }

    // The monitor waits for this process to end: the guard goes on in a child that init
    // (or the session's reaper) takes over, in a session of its own, away from the
    // monitor's folder.
    const pid_t child = fork();
    if (child < 0) {
        const std::string why = std::string("fork: ") + strerror(errno);
        logLine(why + "; not armed");
        ssize_t w = write(monitorFd, why.data(), why.size());
        (void)w;
        return 1;
    }
    if (child > 0)
        _exit(0);
    setsid();
    static std::string absoluteLog;
    if (logPath[0] != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd)) {
            absoluteLog = std::string(cwd) + "/" + logPath;
            logPath = absoluteLog.c_str();
        }
    }
    const int moved = chdir("/");
    (void)moved;

    // A hang-up, an interrupt or a broken socket never ends the guard; SIGTERM (a session
    // or system going down) makes it ask at once.
    for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU})
        signal(sig, SIG_IGN);
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigprocmask(SIG_BLOCK, &term, nullptr);
    const int sigFd = signalfd(-1, &term, SFD_CLOEXEC);
    if (sigFd < 0) {
        // SIGTERM then comes through a handler that sets a flag, looked at every second.
        logLine(std::string("signalfd: ") + strerror(errno) + "; SIGTERM is watched through a handler");
        struct sigaction action {};
        action.sa_handler = [](int) { termArrived = 1; };
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, nullptr);
        sigprocmask(SIG_UNBLOCK, &term, nullptr);
    }

    const int listenFd = openListener();
    logLine("armed: the power-off is asked in " + std::to_string(seconds) + " s unless the monitor asks first");
    Guard guard(seconds, last);
    bool monitorOpen = true;
    std::string line;   // a deadline message being read
    bool inLine = false;
    for (;;) {
        const int code = guard.step();
        if (code >= 0)
            return code;
        // Negative descriptors are not polled.
        pollfd fds[3] = {{sigFd, POLLIN, 0}, {monitorOpen ? monitorFd : -1, POLLIN, 0}, {listenFd, POLLIN, 0}};
        const int wait = sigFd < 0 ? std::min(guard.waitMs(), 1000) : guard.waitMs();
        const int r = poll(fds, 3, wait);
        if (r < 0 && errno != EINTR)
            usleep(100000);   // never spin; the deadline still holds
        if (termArrived) {
            termArrived = 0;
            guard.monitorGone("SIGTERM arrived before a power-off was accepted");
        }
        if (r <= 0)
            continue;
        if (sigFd >= 0 && (fds[0].revents & POLLIN)) {
            signalfd_siginfo info{};
            ssize_t n = read(sigFd, &info, sizeof info);
            (void)n;
            guard.monitorGone("SIGTERM arrived before a power-off was accepted");
        }
        if (listenFd >= 0 && (fds[2].revents & POLLIN) && takeMonitor(listenFd, guard)) {
            // A monitor of a later run: it speaks on descriptor 3 from now on.
            monitorOpen = true;
            inLine = false;
            continue;
        }
        if (!monitorOpen || !(fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char byte = 0;
        const ssize_t n = recv(monitorFd, &byte, 1, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0) {
            // The monitor ended (a crash, SIGKILL, its X server gone).
            monitorOpen = false;
            guard.monitorGone("the monitor ended before its power-off was accepted");
            continue;
        }
        if (inLine) {
            if ((byte >= '0' && byte <= '9') || byte == ' ') {
                if (line.size() < 40)
                    line += byte;
                continue;
            }
            inLine = false;
            long newSeconds = 0;
            long newLast = 0;
            if (byte == '\n' && parseDeadline(line, &newSeconds, &newLast)) {
                guard.moveDeadline(newSeconds, newLast);
                logLine("deadline moved: the power-off is asked in " + std::to_string(newSeconds)
                        + " s unless the monitor asks first");
            } else {
                logLine("a deadline from the monitor that is no number ignored");
            }
            // A byte that ended the line early is a word of its own.
            if (byte == '\n')
                continue;
        }
        switch (byte) {
        case 'c': {
            const char answer = guard.claim();
            ssize_t w = send(monitorFd, &answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            (void)w;
            break;
        }
        case 's':
            return 0;
        case 'f':
            guard.monitorFailed();
            break;
        case 'd':
            if (guard.asking()) {
                logLine("the UPS took a cancel, but the power-off was already asked");
                guard.cancelTaken();
                tellMonitor('n');
                break;
            }
            tellMonitor('o');
            logLine("disarmed: the UPS took a cancel");
            return 0;
        case 'k':
            guard.cancelSent();
            break;
        case 'n':
            guard.monitorGone("the monitor is ending before its power-off was accepted");
            break;
        case 'D':
            inLine = true;
            line.clear();
            break;
        default:
            logLine("unknown request from the monitor ignored");
            break;
        }
    }
}
