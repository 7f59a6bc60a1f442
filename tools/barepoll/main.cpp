// barepoll PORT: the least a UPS driver does, as a baseline for tools/idlebench. Once a
// second it sends "Q1\r" to the port (2400 baud, raw) and reads the reply up to its
// '\r', waiting at most half a second. Runs until a signal ends it.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {
long msUntil(const timespec &deadline)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (deadline.tv_sec - now.tv_sec) * 1000 + (deadline.tv_nsec - now.tv_nsec) / 1000000;
}

// Reads until '\r' or the deadline; the number of bytes read.
size_t readReply(int fd, char *buffer, size_t size, const timespec &deadline)
{
    size_t got = 0;
    while (got < size) {
        const long left = msUntil(deadline);
        if (left <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        const ssize_t n = read(fd, buffer + got, size - got);
        if (n <= 0)
            break;
        got += size_t(n);
        if (std::memchr(buffer, '\r', got))
            break;
    }
    return got;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: barepoll PORT\n");
        return 2;
    }
    const int fd = open(argv[1], O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    termios mode{};
    if (tcgetattr(fd, &mode) == 0) {
        cfmakeraw(&mode);
        cfsetispeed(&mode, B2400);
        cfsetospeed(&mode, B2400);
        tcsetattr(fd, TCSANOW, &mode);
    }
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    char reply[256];
    for (;;) {
        tcflush(fd, TCIFLUSH);
        if (write(fd, "Q1\r", 3) == 3) {
            timespec deadline = next;
            deadline.tv_nsec += 500000000L;
            if (deadline.tv_nsec >= 1000000000L) {
                deadline.tv_nsec -= 1000000000L;
                ++deadline.tv_sec;
            }
            readReply(fd, reply, sizeof reply, deadline);
        }
        ++next.tv_sec;
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr) == EINTR) {
        }
    }
}
