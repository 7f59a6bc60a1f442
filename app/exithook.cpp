#include "app/exithook.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "core/events.h"
#include "core/seriallog.h"
#include "link/comport.h"
#include "power/shutdownguard.h"

namespace {
std::atomic<bool> installed{false};
std::atomic<bool> orderlyEnd{false};
std::atomic<bool> ending{false};
std::atomic<ShutdownGuard *> runGuard{nullptr};
// The last warning of the display connection, kept for the hook's line.
std::atomic<bool> haveReason{false};
char reason[512];
QtMessageHandler previousHandler = nullptr;
// The watch over the display connection's start: its line, and the actions it replaced.
std::atomic<bool> connectionWatched{false};
char connectionFault[600];
char connectionFaultLine[sizeof connectionFault + 16];   // as stderr takes it
char connectionGone[sizeof reason];
struct sigaction previousSegv;
struct sigaction previousBus;

// Removes the lock files of serial ports ("LCK..name" in the system's lock folder) that
// name this process: Qt's QLockFile writes the pid on the first line.
void releaseSerialLocks()
{
    DIR *folder = ::opendir(ComPort::kLockFolder);
    if (!folder)
        return;
    char pid[32];
    const int pidSize = std::snprintf(pid, sizeof pid, "%d\n", int(::getpid()));
    while (const dirent *entry = ::readdir(folder)) {
        if (std::strncmp(entry->d_name, "LCK..", 5) != 0)
            continue;
        char path[4096];
        if (std::snprintf(path, sizeof path, "%s/%s", ComPort::kLockFolder, entry->d_name) >= int(sizeof path))
            continue;
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        char head[32] = {};
        const ssize_t n = ::read(fd, head, sizeof head - 1);
        ::close(fd);
        if (n >= pidSize && std::strncmp(head, pid, size_t(pidSize)) == 0)
            ::unlink(path);
    }
    ::closedir(folder);
}

// Queued events the recording thread has not written yet: it gets this long to write
// them before the process ends.
constexpr int kLastEventsMs = 10000;

// serial.log has had its last line: a shortfall goes to stderr.
void writeQueuedEvents()
{
    if (!waitForAlarmQueueEmpty(kLastEventsMs)) {
        static const char line[] = "CorvaneUi: events still queued for the alarm log are lost: its writer was held "
                                   "up\n";
        ssize_t n = ::write(2, line, sizeof line - 1);
        (void)n;
    }
}

void keepReason(const char *text)
{
    if (haveReason.load())
        return;
    std::snprintf(reason, sizeof reason, "%s", text);
    haveReason = true;
}

void onExit()
{
    if (orderlyEnd.load())
        return;
    // Xlib's own I/O error handler (the display gone at start-up) calls exit() unheard.
    char line[600];
    if (!haveReason.load() && connectionWatched.load())
        keepReason(connectionGone);
    std::snprintf(line, sizeof line, "%s; the monitor ends",
                  haveReason.load() ? reason : "exit() called outside the monitor's orderly end");
    endAbruptly(line);
}

// Only plain system calls and what prepareSerialLogLastLine readied: the fault may have
// come in the middle of an allocation. Nothing of the monitor runs yet: no port, no lock
// file, no closing pass.
void onConnectionFault(int)
{
    if (ending.exchange(true)) {
        for (;;)
            ::pause();
    }
    ssize_t n = ::write(2, connectionFaultLine, std::strlen(connectionFaultLine));
    (void)n;
    serialLogLastLine(connectionFault);
    ::_exit(1);
}

void watchMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    if (orderlyEnd.load())
        return;
    // The X11 plugin says this just before it calls exit(): end here, while every
    // object still stands, rather than from the hook.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("The X11 connection broke"))) {
        const QByteArray text = "the display connection broke (" + message.toLocal8Bit() + "); the monitor ends";
        endAbruptly(text.constData());
    }
    if (type == QtWarningMsg && message.startsWith(QLatin1String("could not connect to display")))
        keepReason(("the display could not be reached (" + message.toLocal8Bit() + ")").constData());
    // No platform plugin could start (the display gone before the connection): Qt would
    // abort with a core for what is no fault of the program.
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        const QByteArray text = haveReason.load() ? QByteArray(reason) + "; the monitor ends"
                                                  : "no window system could be reached; the monitor ends";
        endAbruptly(text.constData());
    }
}
}

void installExitHook()
{
    if (!installed.exchange(true))
        previousHandler = qInstallMessageHandler(watchMessage);
    std::atexit(onExit);
}

void renewExitHook()
{
    if (installed.load())
        std::atexit(onExit);
}

void watchDisplayConnection()
{
    if (connectionWatched.exchange(true))
        return;
    prepareSerialLogLastLine();
    const char *display = std::getenv("DISPLAY");
    std::snprintf(connectionFault, sizeof connectionFault,
                  "the display \"%.200s\" failed while the monitor connected to it (a memory fault in the window "
                  "system's plugin); the monitor ends",
                  display ? display : "");
    std::snprintf(connectionFaultLine, sizeof connectionFaultLine, "CorvaneUi: %s\n", connectionFault);
    // Xlib's own handler ends the process with exit() when the display goes before Qt's is set.
    std::snprintf(connectionGone, sizeof connectionGone,
                  "the display \"%.200s\" broke while the monitor connected to it", display ? display : "");
    struct sigaction action = {};
    action.sa_handler = onConnectionFault;
    sigfillset(&action.sa_mask);
    // A fault in the handler itself ends the process as a fault would.
    action.sa_flags = SA_RESETHAND;
    ::sigaction(SIGSEGV, &action, &previousSegv);
    ::sigaction(SIGBUS, &action, &previousBus);
}

void endDisplayConnectionWatch()
{
    if (!connectionWatched.exchange(false))
        return;
    ::sigaction(SIGSEGV, &previousSegv, nullptr);
    ::sigaction(SIGBUS, &previousBus, nullptr);
}

void markOrderlyEnd()
{
    orderlyEnd = true;
}

void setExitGuard(ShutdownGuard *guard)
{
    runGuard = guard;
}

ShutdownGuard *exitGuard()
{
    return runGuard.load();
}

void endAbruptly(const char *why)
{
    // One thread ends the process; any other that gets here waits for it.
    if (ending.exchange(true)) {
        for (;;)
            ::pause();
    }
    ShutdownGuard *guard = runGuard.load();
    ShutdownGuard::ExitStep step = guard ? guard->exitStep() : ShutdownGuard::ExitStep::JustEnd;
    if (step == ShutdownGuard::ExitStep::AwaitVerdict) {
        // The link thread runs on and reads the UPS's replies; its lines come before the
        // last one. No verdict by then: the guard awaits it itself.
        timespec pause{0, 100 * 1000 * 1000};
        for (int waited = 0; guard->cancelPending() && waited < cancelVerdictWaitMs; waited += 100)
            ::nanosleep(&pause, nullptr);
        step = guard->exitStep();
    }
    serialLogLastLine(why);
    releaseSerialLocks();
    if (step == ShutdownGuard::ExitStep::AskItself) {
        static const char line[] = "the monitor ends during the closing pass with no shutdown guard armed; it asks "
                                   "for the power-off itself\n";
        ssize_t n = ::write(2, line, sizeof line - 1);
        (void)n;
        const QByteArray failed = guard->askOnceAtExit().toLocal8Bit();
        if (!failed.isEmpty()) {
            const QByteArray text = "power-off failed: " + failed + "\n";
            n = ::write(2, text.constData(), size_t(text.size()));
            (void)n;
        }
    } else if (guard && guard->isArmed() && guard->passRunning()) {
        static const char line[] = "the monitor ends during the closing pass; the shutdown guard asks for the "
                                   "power-off\n";
        ssize_t n = ::write(2, line, sizeof line - 1);
        (void)n;
    }
    writeQueuedEvents();
    ::_exit(1);
}
