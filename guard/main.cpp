// corvaneguard: keeps the promise made once a shutdown that powers the computer off has
// begun: the power-off is asked before the UPS cuts, whatever happens to the monitor, and
// nothing is asked once the UPS took a cancel. The monitor (its owner) starts it in a
// session of its own with its end of a socket pair on descriptor 3 and speaks
// guardprotocol's words; a monitor of a later run of the same data folder and user finds
// it at an abstract socket name and takes it over. GuardDecisions decides; this file does
// the I/O. Time is counted on CLOCK_BOOTTIME, which runs on through a suspend as the UPS's
// timer does. No Qt, no X connection, no terminal: nothing to block on.
//
// Usage: corvaneguard DUE_MS CUT_MS LOGFILE DATAFOLDER
// The first process forks the guard and exits 0. When it cannot it writes the reason on
// descriptor 3 (no line end) and exits 1, unarmed; bad arguments exit 2.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "guard/guarddecisions.h"
#include "platform/guardprotocol.h"
#include "platform/linuxguardchannel.h"
#include "platform/poweroffcommand.h"

namespace {

using guardprotocol::Message;
using guardprotocol::Word;

// While a command runs its end is looked for this often.
constexpr int kCommandPollMs = 50;
// A name that could not be bound is tried again this often.
constexpr long long kBindRetryMs = 5000;
// Unreadable lines logged per guard; the rest are counted only.
constexpr int kUnreadableLogged = 5;

const char *logPath = nullptr;
volatile sig_atomic_t termArrived = 0;

long long nowMs()
{
    return guardprotocol::bootTimeMs();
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
    const ssize_t w = write(fd, line.data(), line.size());
    (void)w;
    close(fd);
}

void writeLog(GuardDecisions &decisions)
{
    for (const std::string &line : decisions.takeLog())
        logLine(line);
}

// A whole line or nothing: a full socket drops the message (the owner reads its lines
// each tick; a close would read as the guard's end).
void sendTo(int fd, const Message &message)
{
    if (fd < 0)
        return;
    const std::string line = guardprotocol::format(message);
    const ssize_t w = send(fd, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    (void)w;
}

void sendWord(int fd, Word word)
{
    Message message;
    message.word = word;
    sendTo(fd, message);
}

// The first process could not leave a guard running: why goes to serial.log and to the
// owner (no line end), and the process ends unarmed.
int notArmed(const std::string &why)
{
    logLine(why + "; not armed");
    const ssize_t w = write(guardprotocol::kOwnerFd, why.data(), why.size());
    (void)w;
    return 1;
}

// Who is at the other end of a Unix socket.
bool peerOf(int fd, ucred *peer)
{
    socklen_t length = sizeof *peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, peer, &length) == 0;
}

// The listening end at the abstract name; -1 with the reason in why.
int openListener(const std::string &name, std::string *why)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        *why = std::string("socket: ") + strerror(errno);
        return -1;
    }
    sockaddr_un address{};
    socklen_t length = 0;
    if (!abstractAddress(name, &address, &length)) {
        close(fd);
        *why = "the name is too long";
        return -1;
    }
    if (bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0 || listen(fd, 4) != 0) {
        *why = strerror(errno);
        close(fd);
        return -1;
    }
    return fd;
}

// The guard's end of the socket it shares with the first process until that one ended.
int firstProcessGate = -1;

// Tells the first process to say hello and end, and waits for its end, so that nothing the
// guard says to its owner comes before the hello.
void releaseFirstProcess()
{
    if (firstProcessGate < 0)
        return;
    const char ready = 'r';
    ssize_t n = send(firstProcessGate, &ready, 1, MSG_NOSIGNAL);
    char byte = 0;
    while ((n = read(firstProcessGate, &byte, 1)) > 0 || (n < 0 && errno == EINTR)) {
    }
    close(firstProcessGate);
    firstProcessGate = -1;
}

// The guard after the fork: its loop until the decisions end it.
class Guard {
public:
    Guard(long long dueMs, long long cutMs, const std::string &dataFolder, int sigFd)
        : m_decisions(dueMs, cutMs, nowMs())
        , m_name(guardprotocol::socketName(geteuid(), dataFolder))
        , m_sigFd(sigFd)
    {
    }

    int run()
    {
        writeLog(m_decisions);
        // Findable by the name before the owner hears from it; the first process then says
        // hello for this one and ends (its end lets this one go on).
        tryListen(nowMs());
        releaseFirstProcess();
        for (;;) {
            reapLeftovers();
            checkCommand();
            const long long now = nowMs();
            const GuardDecisions::Action action = m_decisions.next(now);
            switch (action.kind) {
            case GuardDecisions::Action::Kind::End:
                writeLog(m_decisions);
                return action.exitCode;
            case GuardDecisions::Action::Kind::Start:
                startCommand(now);
                continue;
            case GuardDecisions::Action::Kind::Abandon: {
                // Left running: it may still go through, and the next try is due anyway.
                m_leftovers.push_back(m_command);
                m_command = -1;
                commandEnded("power-off command did not finish within "
                                 + std::to_string(guardprotocol::kCommandWaitMs / 1000) + " s; it is left to run",
                             false, powerOffTimeoutText(guardprotocol::kCommandWaitMs));
                continue;
            }
            case GuardDecisions::Action::Kind::Wait:
                break;
            }
            long long wait = std::min<long long>(action.until - now, 60000);
            if (m_command > 0 || !m_leftovers.empty())
                wait = std::min<long long>(wait, kCommandPollMs);
            if (m_listener < 0)
                wait = std::min(wait, m_bindAt - now);
            if (m_sigFd < 0)
                wait = std::min<long long>(wait, 1000);
            waitOnce(int(std::max(1LL, wait)));
        }
    }

    void setOwner(int fd)
    {
        m_owner = fd;
        ucred peer{};
        if (peerOf(fd, &peer))
            m_ownerPid = peer.pid;
    }

private:
    void waitOnce(int ms)
    {
        pollfd fds[3] = {{m_sigFd, POLLIN, 0}, {m_owner, POLLIN, 0}, {m_listener, POLLIN, 0}};
        const int r = poll(fds, 3, ms);
        if (r < 0 && errno != EINTR)
            usleep(100000);   // never spin; the decisions' times still hold
        const long long now = nowMs();
        if (termArrived) {
            termArrived = 0;
            m_decisions.terminated(now);
        }
        if (r > 0 && m_sigFd >= 0 && (fds[0].revents & POLLIN)) {
            signalfd_siginfo info{};
            const ssize_t n = read(m_sigFd, &info, sizeof info);
            if (n == ssize_t(sizeof info))
                m_decisions.terminated(now);
        }
        // The owner's words and end before a newcomer: an owner that just closed frees
        // the place for it.
        if (r > 0 && m_owner >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
            readOwner(now);
        if (r > 0 && m_listener >= 0 && (fds[2].revents & POLLIN))
            acceptOne(now);
        if (m_listener < 0 && now >= m_bindAt)
            tryListen(now);
        writeLog(m_decisions);
    }

    void tryListen(long long now)
    {
        std::string why;
        m_listener = openListener(m_name, &why);
        if (m_listener >= 0) {
            if (m_bindFailed)
                logLine("listening as " + guardprotocol::shownName(m_name) + " now: a later monitor can find this guard");
            m_bindFailed = false;
            return;
        }
        m_bindAt = now + kBindRetryMs;
        if (why != m_bindWhy)
            logLine("cannot listen as " + guardprotocol::shownName(m_name) + ": " + why + "; tried again every "
                    + std::to_string(kBindRetryMs / 1000) + " s");
        m_bindWhy = why;
        m_bindFailed = true;
    }

    void readOwner(long long now)
    {
        char buffer[1024];
        const ssize_t n = recv(m_owner, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n > 0) {
            m_reader.feed(buffer, size_t(n));
            // Dropped lines first: they came before the ping a peer may send after them.
            while (m_dropped < m_reader.dropped()) {
                ++m_dropped;
                unreadable();
            }
            std::string line;
            while (m_reader.next(&line))
                handleLine(line, now);
            return;
        }
        // The owner ended: a crash, SIGKILL, its display gone, or its run is over.
        close(m_owner);
        m_owner = -1;
        m_ownerPid = 0;
        m_reader = guardprotocol::LineReader();
        m_dropped = 0;
        m_decisions.ownerGone(now);
    }

    void handleLine(const std::string &line, long long now)
    {
        Message message;
        if (!guardprotocol::parse(line, &message)) {
            unreadable();
            return;
        }
        switch (message.word) {
        case Word::Deadline:
            m_decisions.deadline(message.dueMs, message.cutMs, now);
            break;
        case Word::Ask:
            m_decisions.askNow(now);
            break;
        case Word::CancelSent:
            m_decisions.cancelSent(now);
            break;
        case Word::CancelUnsent:
            m_decisions.cancelUnsent(now);
            break;
        case Word::CancelTaken: {
            const Word answer = m_decisions.cancelTaken(now);
            writeLog(m_decisions);
            sendWord(m_owner, answer);
            break;
        }
        case Word::Ping:
            sendWord(m_owner, Word::Pong);
            break;
        default:
            // A guard's word from the owner.
            unreadable();
            break;
        }
    }

    void unreadable()
    {
        ++m_unreadable;
        if (m_unreadable <= kUnreadableLogged)
            logLine("an unreadable line from the monitor ignored");
        if (m_unreadable == kUnreadableLogged)
            logLine("further unreadable lines are ignored without a line here");
    }

    void acceptOne(long long now)
    {
        const int fd = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        ucred peer{};
        if (!peerOf(fd, &peer) || peer.uid != geteuid()) {
            logLine("a connection from another user refused");
            close(fd);
            return;
        }
        if (m_owner >= 0) {
            sendWord(fd, Word::Busy);
            close(fd);
            logLine("a second monitor (pid " + std::to_string(peer.pid) + ") was refused: this guard's owner"
                    + (m_ownerPid > 0 ? " (pid " + std::to_string(m_ownerPid) + ")" : std::string()) + " lives");
            return;
        }
        m_owner = fd;
        m_ownerPid = peer.pid;
        logLine("a monitor of a later run took this guard over (pid " + std::to_string(peer.pid) + ")");
        m_decisions.ownerBack(now);
        sendTo(m_owner, m_decisions.hello(int(getpid()), now));
    }

    void startCommand(long long now)
    {
        // Nothing, not even a log line, comes before the command starts; the ask is logged
        // right after, long before a power-off that goes through takes the machine down.
        std::string why;
        m_command = startPowerOffCommand(&why);
        // serial.log names the command on one line.
        m_decisions.commandStarted(now, guardprotocol::oneLine(powerOffCommandText()));
        writeLog(m_decisions);
        if (m_command < 0) {
            m_command = -1;
            commandEnded("power-off command could not be started: " + why, false, why);
        }
    }

    void checkCommand()
    {
        if (m_command <= 0)
            return;
        int status = 0;
        const pid_t done = waitpid(m_command, &status, WNOHANG);
        if (done == m_command) {
            m_command = -1;
            const std::string error = powerOffExitText(status);
            commandEnded("power-off command " + waitStatusText(status), error.empty(), error);
        } else if (done < 0 && errno != EINTR) {
            m_command = -1;
            const std::string error = std::string("waitpid: ") + strerror(errno);
            commandEnded("power-off command could not be waited for: " + error, false, error);
        }
    }

    // outcome: how the command ended, for serial.log.
    void commandEnded(const std::string &outcome, bool accepted, const std::string &error)
    {
        // Logged before the owner hears of it.
        logLine(outcome);
        const Message message = m_decisions.commandEnded(accepted, error, nowMs());
        writeLog(m_decisions);
        sendTo(m_owner, message);
    }

    // Commands that outlived their wait, reaped once they end.
    void reapLeftovers()
    {
        for (size_t i = 0; i < m_leftovers.size();) {
            int status = 0;
            const pid_t done = waitpid(m_leftovers[i], &status, WNOHANG);
            if (done == m_leftovers[i])
                logLine("the power-off command left to run " + waitStatusText(status));
            if (done == m_leftovers[i] || (done < 0 && errno == ECHILD))
                m_leftovers.erase(m_leftovers.begin() + long(i));
            else
                ++i;
        }
    }

    GuardDecisions m_decisions;
    const std::string m_name;
    const int m_sigFd;
    int m_owner = -1;
    int m_ownerPid = 0;
    guardprotocol::LineReader m_reader;
    int m_dropped = 0;
    int m_unreadable = 0;
    int m_listener = -1;
    long long m_bindAt = 0;
    bool m_bindFailed = false;
    std::string m_bindWhy;
    pid_t m_command = -1;
    std::vector<pid_t> m_leftovers;
};

} // namespace

int main(int argc, char **argv)
{
    long long dueMs = 0;
    long long cutMs = 0;
    if (argc != 5 || !guardprotocol::parseMs(argv[1], &dueMs) || !guardprotocol::parseMs(argv[2], &cutMs) || cutMs < dueMs || !*argv[3]
        || argv[4][0] != '/') {
        fprintf(stderr, "usage: corvaneguard DUE_MS CUT_MS LOGFILE DATAFOLDER (CUT_MS >= DUE_MS, "
                        "both at most a day; DATAFOLDER absolute)\n");
        return 2;
    }
    logPath = argv[3];
    const std::string dataFolder = argv[4];
    const int ownerFd = guardprotocol::kOwnerFd;
    // Descriptor 3 must be the owner's stream socket: a file or nothing there (a run by
    // hand) would read as the owner's end and ask at once.
    int type = 0;
    socklen_t typeLength = sizeof type;
    if (fcntl(ownerFd, F_SETFD, FD_CLOEXEC) < 0 || getsockopt(ownerFd, SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0
        || type != SOCK_STREAM) {
        logLine("descriptor 3 is no monitor socket; not armed");
        fprintf(stderr, "corvaneguard: descriptor 3 is no monitor socket; not armed\n");
        return 2;
    }

    // The owner waits for this process to end: the guard goes on in a child that init (or
    // the session's reaper) takes over, in a session of its own, away from the owner's folder.
    // The first process says the guard's hello, with the guard's pid, before it ends: the
    // owner knows whom to end from the moment it is armed. The guard says nothing to its
    // owner before that.
    int gate[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gate) != 0)
        return notArmed(std::string("socketpair: ") + strerror(errno));
    const pid_t child = fork();
    if (child < 0)
        return notArmed(std::string("fork: ") + strerror(errno));
    if (child > 0) {
        close(gate[1]);
        // The guard's word that it listens (or cannot), or its end.
        char ready = 0;
        while (read(gate[0], &ready, 1) < 0 && errno == EINTR) {
        }
        guardprotocol::Message hello;
        hello.word = guardprotocol::Word::Hello;
        hello.pid = int(child);
        hello.dueMs = dueMs;
        hello.cutMs = cutMs;
        const std::string line = guardprotocol::format(hello);
        const ssize_t w = send(ownerFd, line.data(), line.size(), MSG_NOSIGNAL);
        (void)w;
        _exit(0);
    }
    close(gate[0]);
    firstProcessGate = gate[1];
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
    // or system going down) counts as the owner's end.
    for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU})
        signal(sig, SIG_IGN);
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    sigprocmask(SIG_BLOCK, &term, nullptr);
    const int sigFd = signalfd(-1, &term, SFD_CLOEXEC | SFD_NONBLOCK);
    if (sigFd < 0) {
        // SIGTERM then comes through a handler that sets a flag, looked at every second.
        logLine(std::string("signalfd: ") + strerror(errno) + "; SIGTERM is watched through a handler");
        struct sigaction action {};
        action.sa_handler = [](int) { termArrived = 1; };
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, nullptr);
        sigprocmask(SIG_UNBLOCK, &term, nullptr);
    }

    Guard guard(dueMs, cutMs, dataFolder, sigFd);
    guard.setOwner(ownerFd);
    return guard.run();
}
