#pragma once

#include <memory>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <vector>

#include "platform/guardchannel.h"
#include "platform/guardprotocol.h"

// The address of an abstract Unix socket name ('\0' first, as guardprotocol::socketName
// gives it) and its length; false when the name is none or does not fit.
bool abstractAddress(const std::string &name, sockaddr_un *address, socklen_t *length);

// The monitor's end of a guard connection on Linux: a Unix stream socket that it owns and
// closes. Not thread-safe: one thread uses it at a time.
class LinuxGuardConnection final : public GuardConnection {
public:
    // Takes over fd (a connected Unix stream socket); closes it when destroyed.
    explicit LinuxGuardConnection(int fd);
    ~LinuxGuardConnection() override;
    LinuxGuardConnection(const LinuxGuardConnection &) = delete;
    LinuxGuardConnection &operator=(const LinuxGuardConnection &) = delete;

    bool send(const guardprotocol::Message &message) override;
    bool receive(std::vector<guardprotocol::Message> *messages, int waitMs, int *ignored = nullptr) override;

    // The socket, for a poll of its own; it stays owned by the connection.
    int fd() const { return m_fd; }

private:
    // Sends what is pending, waiting for room until untilMs (CLOCK_MONOTONIC); false when
    // the peer is gone or the room did not come.
    bool flush(long long untilMs);

    int m_fd = -1;
    // The rest of a line a full socket cut short: sent before the next line, so the peer
    // never reads two lines spliced together.
    std::string m_pending;
    guardprotocol::LineReader m_reader;
    int m_droppedSeen = 0;
    bool m_ended = false;
};

// The Linux side of GuardChannel: posix_spawn, abstract Unix sockets, SIGKILL. Holds no
// state; any thread may call it.
class LinuxGuardChannel final : public GuardChannel {
public:
    std::unique_ptr<GuardConnection> spawn(const std::string &program, long long dueMs, long long cutMs,
                                           const std::string &logFile, const std::string &dataFolder,
                                           std::string *why) override;
    std::unique_ptr<GuardConnection> connect(const std::string &name, std::string *why) override;
    bool kill(int pid) override;
    // As /proc/net/unix lists the sockets; false when the list cannot be read.
    bool listens(const std::string &name) override;
};
