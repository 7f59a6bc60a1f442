#pragma once

// A private X server: Xvfb on a display number it picks itself (-displayfd), ended with
// this object. Plain POSIX, so that it can start before the test's application object,
// which may need the display. Once it ended on the test's word (stop, kill) its display
// stays reserved until this object goes: another server, a later one of the test's or
// another run's, takes another number, and a client still on its way to the display finds
// no server there, as a user's would.

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QString>

class XvfbServer {
public:
    // Starts the server with one screen of the given geometry and waits for its number.
    explicit XvfbServer(const char *screen = "800x600x24")
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
            m_error = QStringLiteral("Xvfb is not installed");
            return;
        }
        int numberPipe[2];
        if (pipe(numberPipe) != 0) {
            m_error = QStringLiteral("no pipe for Xvfb's display number");
            return;
        }
        // Made before the fork: the child only calls what is safe after it.
        const std::string fd = std::to_string(numberPipe[1]);
        m_pid = fork();
        if (m_pid == 0) {
            close(numberPipe[0]);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            // -noreset: it keeps running as it is when its last client goes; a server that
            // resets then can leave the next client waiting for its answer for good.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0", screen,
                   static_cast<char *>(nullptr));
            _exit(127);
        }
        close(numberPipe[1]);
        if (m_pid < 0) {
            close(numberPipe[0]);
            m_error = QStringLiteral("Xvfb could not be started");
            return;
        }
        // The number and a newline, once the server listens.
        QByteArray number;
        const QDeadlineTimer ready(30000);
        pollfd wait{numberPipe[0], POLLIN, 0};
        while (!number.endsWith('\n') && poll(&wait, 1, int(qMax<qint64>(1, ready.remainingTime()))) > 0) {
            char c;
            if (read(numberPipe[0], &c, 1) != 1)
                break;
            number.append(c);
        }
        close(numberPipe[0]);
        number = number.trimmed();
        if (number.isEmpty())
            m_error = QStringLiteral("Xvfb gave no display number");
        else
            m_display = QStringLiteral(":") + QString::fromLatin1(number);
    }

    ~XvfbServer()
    {
        endGently();
        if (m_hold >= 0)
            close(m_hold);
    }

    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // ":N", or empty when the server did not start; error() then says why.
    QString display() const { return m_display; }
    QString error() const { return m_error; }

    // True while the server process runs (not yet ended, nor waiting to be reaped).
    bool running() const
    {
        if (m_pid <= 0)
            return false;
        siginfo_t info = {};
        return waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
    }

    // SIGTERM, as a desktop ends: the server removes its socket and lock. Its display stays
    // reserved.
    void stop()
    {
        endGently();
        reserveDisplay();
    }

    // SIGKILL, as a crashed server ends; its socket and lock files, which it leaves, are
    // removed. Its display stays reserved.
    void kill()
    {
        end(SIGKILL, 5000);
        removeServerFiles();
        reserveDisplay();
    }

    // Why the ended server's display could not be reserved; empty when it was (or is not
    // yet ended).
    QString reserveError() const { return m_reserveError; }

private:
    void endGently()
    {
        if (end(SIGTERM, 5000))
            return;
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        removeServerFiles();
    }

    // The socket and lock files a killed server leaves.
    void removeServerFiles()
    {
        if (m_display.size() >= 2) {
            QFile::remove(QStringLiteral("/tmp/.X11-unix/X") + m_display.mid(1));
            QFile::remove(QStringLiteral("/tmp/.X%1-lock").arg(m_display.mid(1)));
        }
    }

    // Sends the signal and reaps the server; false when it still runs after ms.
    bool end(int signal, int ms)
    {
        if (m_pid <= 0)
            return true;
        ::kill(m_pid, signal);
        const QDeadlineTimer gone(ms);
        for (;;) {
            if (waitpid(m_pid, nullptr, WNOHANG) != 0) {
                m_pid = -1;
                return true;
            }
            if (gone.hasExpired())
                return false;
            const timespec pause{0, 10 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
    }

    // A socket of the test's own binds the display's abstract name, which an X server must
    // bind to serve it. Not listening, it refuses clients.
    void reserveDisplay()
    {
        if (m_hold >= 0 || m_display.size() < 2)
            return;
        const QByteArray name = "/tmp/.X11-unix/X" + m_display.mid(1).toLatin1();
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
        const socklen_t size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
        m_hold = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A child of the server (xkbcomp) may hold its socket a moment longer.
        const QDeadlineTimer freed(3000);
        while (m_hold >= 0) {
            if (bind(m_hold, reinterpret_cast<const sockaddr *>(&address), size) == 0)
                return;
            if (errno != EADDRINUSE || freed.hasExpired())
                break;
            const timespec pause{0, 20 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
        const int failure = errno;
        m_reserveError = QStringLiteral("display %1 was served again as soon as its server ended: %2")
                             .arg(m_display, QString::fromLocal8Bit(strerror(failure)));
        if (m_hold >= 0)
            close(m_hold);
        m_hold = -1;
    }

    pid_t m_pid = -1;
    QString m_display;
    QString m_error;
    int m_hold = -1;
    QString m_reserveError;
};
