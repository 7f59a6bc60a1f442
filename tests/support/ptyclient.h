/*
 * Opens a terminal by its path, makes it raw and exchanges bytes over one descriptor, which the
 * object owns and closes. The descriptor is non-blocking, so read() waits in poll(). After a
 * failed open it stays -1, which isOpen() reports.
 */
#pragma once

// The program side of the cable for the simulator tests, with plain file descriptors.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QString>

namespace ptytest {

class Client {
public:
    explicit Client(const QString &path)
    {
        m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios tio;
        if (m_fd >= 0 && ::tcgetattr(m_fd, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(m_fd, TCSANOW, &tio);
        }
    }
    ~Client()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;
    bool isOpen() const { return m_fd >= 0; }
    bool send(const QByteArray &bytes)
    {
        // A partial write also gives false, though some bytes have then gone out.
        return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    }
    // Reads until count bytes came or timeoutMs passed; arrival times in ms.
    QByteArray read(int count, int timeoutMs, QList<qint64> *arrivals = nullptr)
    {
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (out.size() < count && t.elapsed() < timeoutMs) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, int(timeoutMs - t.elapsed())) <= 0)
                break;
            // A chunk may exceed what was asked: with count 5 and 8 bytes waiting, all 8 are
            // returned.
            char buf[256];
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n > 0) {
                // arrivals gets one time per chunk, not per byte, counted from the start of this
                // call.
                out.append(buf, int(n));
                if (arrivals)
                    arrivals->append(t.elapsed());
            }
        }
        return out;
    }

private:
    int m_fd = -1;
};

} // namespace ptytest
