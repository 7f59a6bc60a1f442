// Stands in for the guard program where the test starts one through the channel:
//   guardstandin DUE_MS CUT_MS LOGFILE DATAFOLDER   (the owner's socket on descriptor 3)
// It writes what it was started with (arguments, environment, descriptors, session,
// signals) into the file named by GUARDSTANDIN_RECORD, then forks: the first process
// exits 0, the child says "hello PID DUE CUT 0" and answers each "ping" with "pong" until
// the owner's end closes. DUE 999999 plays a guard that cannot start: it writes why on
// descriptor 3 and exits 1.

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kOwnerFd = 3;

bool writeAll(int fd, const std::string &text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += std::size_t(n);
    }
    return true;
}

std::vector<int> openDescriptors()
{
    std::vector<int> fds;
    DIR *dir = ::opendir("/proc/self/fd");
    if (!dir)
        return fds;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const int fd = std::atoi(entry->d_name);
        if (fd != ::dirfd(dir))
            fds.push_back(fd);
    }
    ::closedir(dir);
    return fds;
}

std::string target(int fd)
{
    char link[PATH_MAX] = {};
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link, sizeof link - 1);
    return n > 0 ? std::string(link, std::size_t(n)) : std::string("?");
}

std::string envOr(const char *name)
{
    const char *value = ::getenv(name);
    return value ? std::string("=") + value : std::string(" absent");
}

std::string record(int argc, char **argv)
{
    std::string text;
    text += "argc " + std::to_string(argc) + '\n';
    for (int i = 0; i < argc; ++i)
        text += "arg " + std::string(argv[i]) + '\n';
    std::string fds;
    for (const int fd : openDescriptors())
        fds += (fds.empty() ? "" : ",") + std::to_string(fd);
    text += "fds " + fds + '\n';
    for (int fd = 0; fd < 3; ++fd)
        text += "fd" + std::to_string(fd) + ' ' + target(fd) + '\n';
    int type = 0;
    socklen_t length = sizeof type;
    const bool stream = ::getsockopt(kOwnerFd, SOL_SOCKET, SO_TYPE, &type, &length) == 0 && type == SOCK_STREAM;
    text += std::string("fd3 ") + (stream ? "stream socket" : "no stream socket") + '\n';
    for (const char *name : {"DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "GUARDSTANDIN_KEPT"})
        text += std::string("env ") + name + envOr(name) + '\n';
    text += std::string("session ") + (::getsid(0) == ::getpid() ? "own" : "inherited") + '\n';
    sigset_t blocked;
    sigemptyset(&blocked);
    ::sigprocmask(SIG_BLOCK, nullptr, &blocked);
    text += std::string("SIGUSR1 ") + (sigismember(&blocked, SIGUSR1) ? "blocked" : "unblocked") + '\n';
    struct sigaction action {};
    ::sigaction(SIGUSR2, nullptr, &action);
    text += std::string("SIGUSR2 ") + (action.sa_handler == SIG_DFL ? "default" : "changed") + '\n';
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    const char *recordFile = ::getenv("GUARDSTANDIN_RECORD");
    if (recordFile) {
        // Taken before the file adds a descriptor of its own.
        const std::string text = record(argc, argv);
        FILE *file = std::fopen(recordFile, "w");
        if (file) {
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
    }
    if (argc != 5)
        return 2;
    if (std::string(argv[1]) == "999999") {
        writeAll(kOwnerFd, "fork: test failure");
        return 1;
    }
    const pid_t child = ::fork();
    if (child < 0)
        return 3;
    if (child > 0)
        return 0;
    ::signal(SIGPIPE, SIG_IGN);
    if (!writeAll(kOwnerFd, "hello " + std::to_string(::getpid()) + ' ' + argv[1] + ' ' + argv[2] + " 0\n"))
        return 4;
    std::string partial;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(kOwnerFd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 0;
        partial.append(buffer, std::size_t(n));
        std::size_t end = 0;
        while ((end = partial.find('\n')) != std::string::npos) {
            if (partial.compare(0, end, "ping") == 0 && end == 4)
                writeAll(kOwnerFd, "pong\n");
            partial.erase(0, end + 1);
        }
    }
}
