#pragma once

// A private X server for one test executable: Xvfb on a display number it picks itself
// (-displayfd), ended with this object. Plain POSIX, so that it can start before the
// test's application object, which may need the display.

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

class XvfbServer {
public:
    XvfbServer()
    {
        int numberPipe[2];
        if (pipe(numberPipe) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(numberPipe[0]);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            const std::string fd = std::to_string(numberPipe[1]);
            // It keeps running as it is when its last client goes (-noreset).
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-nolisten", "tcp", "-screen", "0",
                   "800x600x24", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(numberPipe[1]);
        if (m_pid < 0) {
            close(numberPipe[0]);
            return;
        }
        // The number and a newline, once the server listens.
        QByteArray number;
        pollfd wait{numberPipe[0], POLLIN, 0};
        while (!number.endsWith('\n') && poll(&wait, 1, 30000) > 0) {
            char c;
            if (read(numberPipe[0], &c, 1) != 1)
                break;
            number.append(c);
        }
        close(numberPipe[0]);
        number = number.trimmed();
        if (!number.isEmpty())
            m_display = QStringLiteral(":") + QString::fromLatin1(number);
    }

    ~XvfbServer()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 500; ++i) {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid)
                return;
            const timespec pause{0, 10 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }

    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    // ":N", or empty when the server did not start (not installed, say).
    QString display() const { return m_display; }

private:
    pid_t m_pid = -1;
    QString m_display;
};
