// corvaneguard: keeps the promise made once a shutdown that powers the computer off has
// begun. The monitor starts it, in a session of its own, with its end of a socket pair on
// descriptor 3. It asks for the power-off at the deadline, or at once when the monitor
// ends (or the session or system sends SIGTERM) before its own power-off was accepted,
// through the same command as the monitor. A failed ask is tried again every 10 s until
// the last second it was given (the UPS's cut). It ends when a power-off was accepted or
// the monitor reports a cancel the UPS took. No Qt, no X connection, no terminal: nothing
// to block on.
//
// Usage: corvaneguard SECONDS LASTSECONDS LOGFILE
// What the monitor writes on the socket:
//   'c'  it is about to ask; the answer is 'y' (ask) or 'n' (the guard is asking)
//   's'  its power-off was accepted: the guard ends
//   'f'  its power-off failed: the guard asks at the deadline
//   'd'  the UPS took a cancel: the guard ends without asking
//   'n'  it is ending: the guard asks now unless a power-off was accepted
//   'D' SECONDS ' ' LASTSECONDS '\n'  a new deadline, counted from now
// What the guard writes back after each ask of its own: 'a' accepted, 'x' failed.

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
#include <sys/wait.h>
#include <unistd.h>

#include "platform/poweroffcommand.h"

namespace {

constexpr int monitorFd = 3;
constexpr long maxSeconds = 24 * 3600;
constexpr long long commandWaitMs = 60000;
constexpr long long claimGraceMs = 10000;
constexpr long long retryMs = 10000;
// While a command runs its end is looked for this often.
constexpr int commandPollMs = 50;

const char *logPath = nullptr;

long long nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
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

    void moveDeadline(long seconds, long last)
    {
        const long long now = nowMs();
        m_deadline = now + seconds * 1000LL;
        m_lastTry = now + last * 1000LL;
    }

    bool asking() const { return m_command > 0; }

    // How long poll may wait; 0 when something is due now.
    int waitMs() const
    {
        if (asking())
            return commandPollMs;
        const long long left = dueAt() - nowMs();
        if (left <= 0)
            return 0;
        return static_cast<int>(left > 60000 ? 60000 : left);
    }

    // Starts or checks the command. Returns -1 to go on, otherwise the exit code.
    int step()
    {
        if (asking())
            return checkCommand();
        if (nowMs() < dueAt())
            return -1;
        if (m_nextTry > 0 && m_nextTry > m_lastTry) {
            logLine("no further try: the UPS cuts its output by now");
            return 1;
        }
        std::string why;
        if (m_claimed)
            why = "the monitor's power-off had not finished by the deadline";
        else if (!m_reason.empty())
            why = m_reason;
        else
            why = "the deadline before the UPS cuts its output was reached";
        m_claimed = false;
        return ask(why);
    }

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
        m_gone = true;
        if (m_reason.empty() || m_nextTry == 0)
            m_reason = why;
    }

private:
    long long dueAt() const
    {
        if (m_claimed)
            return m_claimUntil;
        if (m_nextTry > 0)
            return m_nextTry;
        if (m_gone)
            return 0;
        return m_deadline;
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
        // Left running: it may still go through, and the next try is due anyway.
        m_command = -1;
        return failed(powerOffProgram() + " did not finish within " + std::to_string(commandWaitMs / 1000) + " s");
    }

    int failed(const std::string &error)
    {
        tellMonitor('x');
        const long long next = nowMs() + retryMs;
        if (next > m_lastTry) {
            logLine("power-off failed: " + error + " (asked: " + m_asked + "); no further try: the UPS cuts its "
                    "output by now");
            return 1;
        }
        logLine("power-off failed: " + error + " (asked: " + m_asked + "); asked again in "
                + std::to_string(retryMs / 1000) + " s");
        m_nextTry = next;
        if (m_reason.empty())
            m_reason = m_asked;
        return -1;
    }

    long long m_deadline = 0;
    long long m_lastTry = 0;
    bool m_claimed = false;
    long long m_claimUntil = 0;
    bool m_gone = false;
    std::string m_reason;    // why the next ask is made, when not the deadline's
    long long m_nextTry = 0; // after a failed ask, 0 before any
    pid_t m_command = -1;
    long long m_commandUntil = 0;
    std::string m_asked;     // why the running or last ask was made
};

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
    if (fcntl(monitorFd, F_SETFD, FD_CLOEXEC) < 0) {
        logLine("no monitor socket; not armed");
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

    logLine("armed: the power-off is asked in " + std::to_string(seconds) + " s unless the monitor asks first");
    Guard guard(seconds, last);
    bool monitorOpen = true;
    std::string line;   // a deadline message being read
    bool inLine = false;
    for (;;) {
        const int code = guard.step();
        if (code >= 0)
            return code;
        pollfd fds[2] = {{sigFd, POLLIN, 0}, {monitorFd, POLLIN, 0}};
        const nfds_t count = sigFd < 0 ? 0 : 1;
        pollfd *first = sigFd < 0 ? &fds[1] : &fds[0];
        const int r = poll(first, count + (monitorOpen ? 1 : 0), guard.waitMs());
        if (r < 0 && errno != EINTR)
            usleep(100000);   // never spin; the deadline still holds
        if (r <= 0)
            continue;
        if (sigFd >= 0 && (fds[0].revents & POLLIN)) {
            signalfd_siginfo info{};
            ssize_t n = read(sigFd, &info, sizeof info);
            (void)n;
            guard.monitorGone("SIGTERM arrived before a power-off was accepted");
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
            if (byte != '\n') {
                if (line.size() < 40)
                    line += byte;
                continue;
            }
            inLine = false;
            long newSeconds = 0;
            long newLast = 0;
            if (parseDeadline(line, &newSeconds, &newLast)) {
                guard.moveDeadline(newSeconds, newLast);
                logLine("deadline moved: the power-off is asked in " + std::to_string(newSeconds)
                        + " s unless the monitor asks first");
            } else {
                logLine("a deadline from the monitor that is no number ignored");
            }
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
            logLine("disarmed: the UPS took a cancel");
            return 0;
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
