#pragma once

// Port 3154 of the local host is the companion service's, fixed by design. A test that
// listens there, or needs nothing to listen there, holds this turn for as long as it
// does, so that test runs side by side (another ctest of the same build, of any user)
// take turns instead of answering each other's monitors. The turn is an abstract Unix
// socket: one process of any user holds it at a time, it goes with its process, and it
// leaves no file behind.

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/support/waitfor.h"

namespace companiontest {

class CompanionPortTurn {
public:
    explicit CompanionPortTurn(int waitMs = 90000)
    {
        waittest::waitFor([this] { return takeTurn(); }, waitMs);
    }
    ~CompanionPortTurn()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CompanionPortTurn(const CompanionPortTurn &) = delete;
    CompanionPortTurn &operator=(const CompanionPortTurn &) = delete;

    bool held() const { return m_fd >= 0; }

private:
    // True when the wait is over: the turn is held, or no socket can be made.
    bool takeTurn()
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return true;
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        static const char name[] = "corvane-test-companion-port-3154";
        std::memcpy(address.sun_path + 1, name, sizeof name - 1);
        const socklen_t size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + sizeof name - 1);
        if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), size) == 0)
            return true;
        ::close(m_fd);
        m_fd = -1;
        return false;
    }

    int m_fd = -1;
};

} // namespace companiontest
