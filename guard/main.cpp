// corvaneguard: keeps the promise made to the UPS once it has been told to cut its output.
// The monitor starts it just before the output-off frame, in a session of its own, with
// its end of a socket pair on descriptor 3. At the deadline, or at once when the monitor
// ends (or the session or system sends SIGTERM) before asking, it asks for the power-off
// itself, through the same command as the monitor. A cancel sent to the UPS disarms it.
// It links nothing but the C library: no X connection, no terminal, nothing to block on.
//
// Usage: corvaneguard SECONDS LOGFILE
// What the monitor writes on the socket, one byte each:
//   'c'  it is about to ask; the answer is 'y' (ask) or 'n' (the guard already asked)
//   's'  its power-off was accepted: the guard ends
//   'f'  its power-off failed: the guard asks again at the deadline
//   'd'  a cancel was sent to the UPS: the guard ends without asking
//   'n'  it is ending before it could ask: the guard asks now
// What the guard writes back once it has asked by itself: 'a' accepted, 'x' failed.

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
#include <time.h>
#include <unistd.h>

namespace {

constexpr int monitorFd = 3;
constexpr long maxSeconds = 24 * 3600;
constexpr int commandWaitMs = 60000;
constexpr long long claimGraceMs = 10000;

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
    char ms[8];
    snprintf(ms, sizeof ms, ".%03ld", t.tv_nsec / 1000000);
    const std::string line = std::string(stamp, n) + ms + " : guard: " + text + "\n";
    const int fd = open(logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    ssize_t w = write(fd, line.data(), line.size());
    (void)w;
    close(fd);
}

// Runs the power-off command: CORVANE_SHUTDOWN_COMMAND through the shell when it is set,
// otherwise "systemctl poweroff". Empty on success, otherwise why it failed.
std::string powerOff()
{
    const char *command = getenv("CORVANE_SHUTDOWN_COMMAND");
    const bool custom = command && *command;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return std::string("pipe: ") + strerror(errno);
    const pid_t child = fork();
    if (child < 0) {
        const int e = errno;
        close(report[0]);
        close(report[1]);
        return std::string("fork: ") + strerror(e);
    }
    if (child == 0) {
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int sig : {SIGHUP, SIGINT, SIGPIPE, SIGTERM, SIGQUIT})
            signal(sig, SIG_DFL);
        if (custom)
            execl("/bin/sh", "sh", "-c", command, static_cast<char *>(nullptr));
        else
            execlp("systemctl", "systemctl", "poweroff", static_cast<char *>(nullptr));
        const int e = errno;
        ssize_t w = write(report[1], &e, sizeof e);
        (void)w;
        _exit(127);
    }
    close(report[1]);
    int execError = 0;
    const ssize_t got = read(report[0], &execError, sizeof execError);
    close(report[0]);
    const std::string program = custom ? "/bin/sh" : "systemctl";
    const long long until = nowMs() + commandWaitMs;
    int status = 0;
    pid_t done = 0;
    while ((done = waitpid(child, &status, WNOHANG)) == 0 && nowMs() < until)
        usleep(50000);
    if (got == static_cast<ssize_t>(sizeof execError))
        return program + " could not start: " + strerror(execError);
    if (done == 0)
        return program + " did not finish within " + std::to_string(commandWaitMs / 1000) + " s";
    if (done < 0)
        return std::string("waitpid: ") + strerror(errno);
    if (WIFSIGNALED(status))
        return program + " was ended by signal " + std::to_string(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        return program + " exited with " + std::to_string(WEXITSTATUS(status));
    return std::string();
}

// Asks, and leaves word for a monitor that may still claim: 'a' asked, 'x' failed.
int ask(const std::string &why)
{
    const std::string error = powerOff();
    const char word = error.empty() ? 'a' : 'x';
    ssize_t w = send(monitorFd, &word, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    (void)w;
    if (error.empty()) {
        logLine("power-off asked: " + why);
        return 0;
    }
    logLine("power-off failed: " + error + " (asked: " + why + ")");
    return 1;
}

bool parseSeconds(const char *text, long *seconds)
{
    if (!text || !*text)
        return false;
    char *end = nullptr;
    errno = 0;
    const long v = strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < 0 || v > maxSeconds)
        return false;
    *seconds = v;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    long seconds = 0;
    if (argc != 3 || !parseSeconds(argv[1], &seconds) || !*argv[2]) {
        fprintf(stderr, "usage: corvaneguard SECONDS LOGFILE\n");
        return 2;
    }
    logPath = argv[2];
    if (fcntl(monitorFd, F_GETFD) < 0) {
        logLine("no monitor socket; not armed");
        return 2;
    }
    const long long deadline = nowMs() + seconds * 1000LL;

    // The monitor waits for this process to end: the guard goes on in a child that init
    // (or the session's reaper) takes over, in a session of its own, away from the
    // monitor's folder.
    const pid_t child = fork();
    if (child < 0) {
        logLine(std::string("fork: ") + strerror(errno) + "; not armed");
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
    signal(SIGHUP, SIG_IGN);
    signal(SIGINT, SIG_IGN);
    signal(SIGQUIT, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
    signal(SIGTSTP, SIG_IGN);
    signal(SIGTTIN, SIG_IGN);
    signal(SIGTTOU, SIG_IGN);
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigprocmask(SIG_BLOCK, &term, nullptr);
    const int sigFd = signalfd(-1, &term, SFD_CLOEXEC);

    logLine("armed: the power-off is asked in " + std::to_string(seconds) + " s unless the monitor asks first");
    // Claimed: the monitor is asking and has not said how it went. Such an ask gets a
    // few seconds past the deadline to answer; one that hangs (logind not answering)
    // is not left to stand for the power-off.
    bool claimed = false;
    for (;;) {
        const long long left = (claimed ? deadline + claimGraceMs : deadline) - nowMs();
        if (left <= 0) {
            if (claimed)
                return ask("the monitor's power-off had not finished by the deadline");
            return ask("the deadline before the UPS cuts its output was reached");
        }
        pollfd fds[2] = {{monitorFd, POLLIN, 0}, {sigFd, POLLIN, 0}};
        const int r = poll(fds, sigFd >= 0 ? 2 : 1, static_cast<int>(left > 60000 ? 60000 : left));
        if (r < 0 && errno != EINTR)
            usleep(100000);   // never spin; the deadline still holds
        if (r <= 0)
            continue;
        if (sigFd >= 0 && (fds[1].revents & POLLIN)) {
            signalfd_siginfo info{};
            ssize_t n = read(sigFd, &info, sizeof info);
            (void)n;
            if (claimed)
                return 0;
            return ask("SIGTERM arrived before the monitor asked");
        }
        if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char byte = 0;
        const ssize_t n = read(monitorFd, &byte, 1);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0) {
            // The monitor ended (a crash, SIGKILL, its X server gone). A power-off it had
            // begun to ask goes on without it.
            if (claimed)
                return 0;
            return ask("the monitor ended before it asked");
        }
        switch (byte) {
        case 'c': {
            const char answer = claimed ? 'n' : 'y';
            claimed = true;
            ssize_t w = write(monitorFd, &answer, 1);
            (void)w;
            break;
        }
        case 's':
            return 0;
        case 'f':
            claimed = false;
            logLine("the monitor's power-off failed; it is asked again at the deadline");
            break;
        case 'd':
            logLine("disarmed: a cancel was sent to the UPS");
            return 0;
        case 'n':
            if (claimed)
                return 0;
            return ask("the monitor is ending before it asked");
        default:
            logLine("unknown request from the monitor ignored");
            break;
        }
    }
}
