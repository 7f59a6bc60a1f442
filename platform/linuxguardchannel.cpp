/*
 * Starts the shutdown guard or finds a running one, and carries the protocol's lines to and from
 * it. A new guard gets one end of a socket pair, a running one is reached through its abstract
 * socket name, and both ways end in the same connection object. Outgoing messages pass through a
 * buffer that keeps the rest of a half-sent line; incoming bytes pass through the line reader and
 * the parser. A connection stays ended once its peer has closed or a read has failed. Waits on a
 * connection are counted on the monotonic clock.
 */
#include "platform/linuxguardchannel.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/poweroffcommand.h"

// POSIX leaves this declaration to the program; the array ends with a null pointer.
extern char **environ;

namespace {

// How long a send waits for room on a full socket.
constexpr long long kSendWaitMs = 1000;
// The most a failing guard's reason is read of.
constexpr std::size_t kReasonBytes = 512;

// Setting the wall clock does not move this one, so the waits here keep their length. 5 s and
// 250000000 ns give 5250.
long long monotonicMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Polls fd for events until untilMs; true when they came. Signals do not cut the wait.
bool waitFor(int fd, short events, long long untilMs)
{
    for (;;) {
        // Worked out anew on each turn, so a signal or a capped poll does not lengthen the wait.
        // With untilMs already past it is 0, and the events are still looked for once.
        const long long left = std::max(0LL, untilMs - monotonicMs());
        pollfd p{fd, events, 0};
        // The cap of an hour keeps the value within an int; a longer wait takes several turns. A
        // hang-up or socket error also makes poll return above 0, and the send or recv that
        // follows then reports it.
        const int n = ::poll(&p, 1, int(std::min<long long>(left, 3600000)));
        if (n > 0)
            return true;
        if ((n < 0 && errno != EINTR) || (n == 0 && left == 0))
            return false;
    }
}

// The monitor's environment without what ties a process to the display or the session.
std::vector<std::string> guardEnvironment()
{
    // The '=' belongs to each prefix: "DISPLAY=:0" is dropped, while a variable whose name merely
    // begins with DISPLAY stays.
    static const char *const dropped[] = {"DISPLAY=", "XAUTHORITY=", "WAYLAND_DISPLAY=", "SESSION_MANAGER="};
    std::vector<std::string> env;
    for (char **e = environ; e && *e; ++e) {
        const std::string entry(*e);
        bool keep = true;
        for (const char *d : dropped)
            keep = keep && entry.compare(0, std::strlen(d), d) != 0;
        if (keep)
            env.push_back(entry);
    }
    return env;
}

std::string errorText(int error)
{
    return std::strerror(error);
}

// What a failing guard wrote on its socket: printable text on one line, trimmed.
std::string reasonOf(int fd)
{
    std::string text;
    char buffer[kReasonBytes];
    // Does not wait: spawn() calls this after the first process has ended, so what that one wrote
    // is already in the socket. An end of stream, an empty socket or an error ends the reading,
    // and what came until then is used.
    while (text.size() < kReasonBytes) {
        const ssize_t n = ::recv(fd, buffer, kReasonBytes - text.size(), MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, std::size_t(n));
    }
    text = guardprotocol::oneLine(text);
    // After oneLine() a text of nothing but line ends is all blanks, which counts as no reason.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

LinuxGuardConnection::LinuxGuardConnection(int fd)
    : m_fd(fd)
{
}

LinuxGuardConnection::~LinuxGuardConnection()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Leaves in m_pending what was not taken, also on failure, so a later call goes on at the very
// byte where this one stopped.
bool LinuxGuardConnection::flush(long long untilMs)
{
    while (!m_pending.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
        // monitor. MSG_DONTWAIT is needed because the socket from spawn() is a blocking one, and
        // the wait must stay within untilMs.
        const ssize_t n = ::send(m_fd, m_pending.data(), m_pending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            m_pending.erase(0, std::size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(m_fd, POLLOUT, untilMs))
                return false;
            continue;
        }
        return false;
    }
    return true;
}

// False does not always mean that the peer gets nothing: a line that was begun stays pending, and
// its rest goes out before the next message. The old rest and the new line share one limit of
// kSendWaitMs.
bool LinuxGuardConnection::send(const guardprotocol::Message &message)
{
    const std::string line = guardprotocol::format(message);
    if (m_fd < 0 || line.empty())
        return false;
    const long long until = monotonicMs() + kSendWaitMs;
    // A line cut short before goes first; without room for it the new one is not begun.
    if (!flush(until))
        return false;
    m_pending = line;
    if (flush(until))
        return true;
    // Not begun: it is not sent later either.
    if (m_pending.size() == line.size())
        m_pending.clear();
    return false;
}

// Returns as soon as at least one line was read, good or bad, or after waitMs with true and no
// message. False means the connection has ended, but messages read in that same call are still
// delivered, so look at them first. Bad lines are added to *ignored, which is not reset here.
bool LinuxGuardConnection::receive(std::vector<guardprotocol::Message> *messages, int waitMs, int *ignored)
{
    if (m_fd < 0 || m_ended)
        return false;
    const long long until = monotonicMs() + std::max(0, waitMs);
    bool delivered = false;
    for (;;) {
        char buffer[4096];
        bool drained = false;
        // Reads until the socket is empty before any line is parsed, so lines that came just
        // before the peer closed are not lost.
        while (!drained) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0) {
                m_reader.feed(buffer, std::size_t(n));
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                drained = true;
            } else {
                // 0: the peer closed its end; an error (a reset) ends it as well.
                m_ended = true;
                drained = true;
            }
        }
        std::string line;
        int bad = 0;
        while (m_reader.next(&line)) {
            guardprotocol::Message m;
            if (guardprotocol::parse(line, &m)) {
                if (messages)
                    messages->push_back(m);
            } else {
                ++bad;
            }
            // A line that does not parse ends the wait too, so the caller can log it at once. Half
            // a line does not: the loop waits on for its rest within the same limit.
            delivered = true;
        }
        // Overlong lines the reader dropped count as lines that did not parse.
        if (m_reader.dropped() != m_droppedSeen) {
            // The reader's count only grows, so the difference is what is new: with 3 dropped in
            // all and 1 seen before, 2 are added.
            bad += m_reader.dropped() - m_droppedSeen;
            m_droppedSeen = m_reader.dropped();
            delivered = true;
        }
        if (ignored)
            *ignored += bad;
        if (m_ended)
            return false;
        if (delivered || !waitFor(m_fd, POLLIN, until))
            return true;
    }
}

// Returns a connection only after the first process has exited with 0; otherwise null, with the
// reason in *why. The call blocks until that process ends.
std::unique_ptr<GuardConnection> LinuxGuardChannel::spawn(const std::string &program, long long dueMs,
                                                          long long cutMs, const std::string &logFile,
                                                          const std::string &dataFolder, std::string *why)
{
    std::string ignoredWhy;
    if (!why)
        why = &ignoredWhy;
    why->clear();
    using guardprotocol::kOwnerFd;
    // pair[0] stays with the monitor and pair[1] goes to the guard. Both are close-on-exec, so
    // other programs started meanwhile do not inherit them.
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        *why = "socketpair: " + errorText(errno);
        return nullptr;
    }
    // The guard's end goes above kOwnerFd first: a dup2 onto itself leaves it close-on-exec
    // in older C libraries, and one on 0..2 would be replaced by /dev/null.
    if (pair[1] <= kOwnerFd) {
        // The lowest free descriptor from 4 up. With pair[1] at 2, the opening of /dev/null on 2
        // would otherwise fall on it.
        const int moved = ::fcntl(pair[1], F_DUPFD_CLOEXEC, kOwnerFd + 1);
        const int error = errno;
        ::close(pair[1]);
        if (moved < 0) {
            ::close(pair[0]);
            *why = "fcntl: " + errorText(error);
            return nullptr;
        }
        pair[1] = moved;
    }
    // Keeps 0 <= due <= cut <= kMaxMs, as the protocol demands. A due of 40000 with a cut of 10000
    // gives 40000 for both; the due must be settled first, since the cut's lower bound is taken
    // from it.
    dueMs = std::min(std::max(0LL, dueMs), guardprotocol::kMaxMs);
    cutMs = std::min(std::max(dueMs, cutMs), guardprotocol::kMaxMs);
    std::string due = std::to_string(dueMs);
    std::string cut = std::to_string(cutMs);
    // argv wants writable char pointers, so the arguments are copied into strings that live until
    // posix_spawn has returned.
    std::string file = program;
    std::string log = logFile;
    std::string folder = dataFolder;
    char *argv[] = {&file[0], &due[0], &cut[0], &log[0], &folder[0], nullptr};
    std::vector<std::string> env = guardEnvironment();
    std::vector<char *> envp;
    // The pointers lead into env's strings, so env must not change from here until the spawn is
    // done.
    for (std::string &e : env)
        envp.push_back(&e[0]);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in this order. The dup2 has to come before the closing of
    // everything from 4 up, since that closes pair[1] itself; the copy on kOwnerFd is not
    // close-on-exec and so reaches the guard.
    posix_spawn_file_actions_adddup2(&actions, pair[1], kOwnerFd);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, kOwnerFd + 1);
    posix_spawnattr_t attr;
    // A session of its own keeps a hang-up of the monitor's terminal from the guard.
    initDefaultSignals(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    // Gives the error as its return value rather than in errno, and takes the path as it stands,
    // without a search of PATH.
    const int rc = posix_spawn(&pid, file.c_str(), &actions, &attr, argv, envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pair[1]);
    if (rc != 0) {
        ::close(pair[0]);
        *why = program + " could not start: " + errorText(rc);
        return nullptr;
    }
    // The first process leaves the guard running in a child and ends at once.
    int status = 0;
    pid_t waited = 0;
    // Collects the first process, so no zombie is left; a signal only restarts the wait.
    while ((waited = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited != pid) {
        const int error = errno;
        ::close(pair[0]);
        *why = "waitpid on " + program + ": " + errorText(error);
        return nullptr;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // A guard that could not start wrote why on its socket before it ended.
        const std::string said = reasonOf(pair[0]);
        ::close(pair[0]);
        const std::string how = WIFEXITED(status)
            ? "exited with " + std::to_string(WEXITSTATUS(status))
            : "was ended by signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        *why = program + ' ' + how + " before it was armed" + (said.empty() ? std::string() : ": " + said);
        return nullptr;
    }
    return std::unique_ptr<GuardConnection>(new LinuxGuardConnection(pair[0]));
}

// Null with an empty *why means that no guard listens there; null with a text means that the
// attempt itself failed. Callers can tell the two apart only by that text.
std::unique_ptr<GuardConnection> LinuxGuardChannel::connect(const std::string &name, std::string *why)
{
    std::string ignoredWhy;
    if (!why)
        why = &ignoredWhy;
    why->clear();
    sockaddr_un address{};
    socklen_t length = 0;
    if (!abstractAddress(name, &address, &length)) {
        *why = "no abstract socket name: \"" + name.substr(name.empty() || name[0] != '\0' ? 0 : 1) + '"';
        return nullptr;
    }
    const std::string shown = guardprotocol::shownName(name);
    // Non-blocking: a guard whose queue is full (one that is stopped) cannot hold us up.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        *why = "socket: " + errorText(errno);
        return nullptr;
    }
    int rc = 0;
    while ((rc = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        // Kept before close(), which may change errno.
        const int error = errno;
        ::close(fd);
        // Nothing listens there: no guard of this folder.
        if (error != ECONNREFUSED && error != ENOENT)
            *why = "connect to the guard socket " + shown + ": " + errorText(error);
        return nullptr;
    }
    // An abstract name has no file permissions, so the user at the other end is asked of the
    // kernel; a socket of another user is refused.
    ucred peer{};
    socklen_t peerLength = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerLength) != 0) {
        const int error = errno;
        ::close(fd);
        *why = "SO_PEERCRED on the guard socket " + shown + ": " + errorText(error);
        return nullptr;
    }
    if (peer.uid != ::geteuid()) {
        ::close(fd);
        *why = "the guard socket " + shown + " belongs to uid " + std::to_string(peer.uid);
        return nullptr;
    }
    return std::unique_ptr<GuardConnection>(new LinuxGuardConnection(fd));
}

bool abstractAddress(const std::string &name, sockaddr_un *address, socklen_t *length)
{
    // At least one byte must follow the '\0'. The name may fill sun_path to its last byte, since
    // an abstract name needs no terminator.
    if (name.size() < 2 || name[0] != '\0' || name.size() > sizeof address->sun_path)
        return false;
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    // The length returned counts just the name's bytes: for 30 bytes it is 2 + 30 = 32. With the
    // whole structure's size the trailing zeros would belong to the name and the kernel would look
    // for another socket.
    std::memcpy(address->sun_path, name.data(), name.size());
    *length = socklen_t(offsetof(sockaddr_un, sun_path) + name.size());
    return true;
}

// Reads the kernel's list instead of connecting, so it takes no place in the guard's queue.
bool LinuxGuardChannel::listens(const std::string &name)
{
    if (name.size() < 2 || name[0] != '\0')
        return false;
    const std::string shown = guardprotocol::shownName(name);
    std::ifstream list("/proc/net/unix");
    std::string line;
    // "Num RefCount Protocol Flags Type St Inode Path"
    std::getline(list, line);
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string num, refCount, protocol, flags, type, state, inode, path;
        // Sockets without a name have no eighth field and are skipped here.
        if (!(fields >> num >> refCount >> protocol >> flags >> type >> state >> inode >> path) || path != shown)
            continue;
        // The flags are hexadecimal without a prefix: "00010000" is a listening socket. Accepted
        // connections appear under the same path without that bit, so the search goes on past
        // them.
        unsigned long value = 0;
        std::istringstream(flags) >> std::hex >> value;
        // __SO_ACCEPTCON in the Flags column: the socket listens.
        if (value & 0x10000)
            return true;
    }
    return false;
}

bool LinuxGuardChannel::kill(int pid)
{
    // 0, 1 and the negative ones would reach process groups, init or everything.
    if (pid <= 1 || pid == ::getpid())
        return false;
    // True says that the signal was sent, not that the process has ended.
    return ::kill(pid_t(pid), SIGKILL) == 0;
}
