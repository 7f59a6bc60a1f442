/*
 * Turns SIGTERM, SIGINT and SIGHUP into a quit request that reaches the QuitOnSignal through its
 * event loop. The handler writes the signal number as one byte to a socket pair; a detached thread
 * reads it and lets signalAction choose between quitting, ending at once and ignoring. The shared
 * state sits behind a mutex, and a quit asked before a receiver exists is kept for the constructor
 * to deliver.
 */
#include "app/quitonsignal.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <functional>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include <QMetaObject>
#include <QString>

#include "app/exithook.h"
#include "core/seriallog.h"

namespace {
// The handler writes to end 0 and the thread reads from end 1; -1 in end 0 also tells install that
// nothing is set up yet.
int signalPipe[2] = {-1, -1};

// Never destroyed: the reading thread outlives every object.
struct SignalState {
    std::mutex mutex;
    QuitOnSignal *receiver = nullptr;   // guarded by mutex
    int pending = 0;                    // a quit asked before a receiver existed
    bool quitAsked = false;
    bool ignoreLogged = false;
    std::function<bool()> shutdownRuns;   // set once, before the reading thread starts
};

SignalState &state()
{
    static SignalState *s = new SignalState;
    return *s;
}

void onSignal(int sig)
{
    // The handler may interrupt code that is about to read errno, so the value that write leaves
    // behind must not escape.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    ssize_t n = ::write(signalPipe[0], &byte, 1);
    (void)n;
    errno = saved;
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGTERM:
        return "SIGTERM";
    case SIGINT:
        return "SIGINT";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "a signal";
    }
}

// Called with the mutex held, which the destructor also takes, so the receiver still exists here.
// The queued call emits on the receiver's own thread.
void deliver(QuitOnSignal *receiver, int sig)
{
    QMetaObject::invokeMethod(
        receiver, [receiver, sig] { emit receiver->quitRequested(sig); }, Qt::QueuedConnection);
}

// What a signal does, on the reading thread.
void take(int sig)
{
    SignalState &s = state();
    // Asked before the lock is taken, so the callback does not run under this mutex.
    const bool shutdownRuns = s.shutdownRuns && s.shutdownRuns();
    std::unique_lock<std::mutex> lock(s.mutex);
    switch (signalAction(sig, s.quitAsked, shutdownRuns)) {
    case SignalAction::Quit:
        s.quitAsked = true;
        if (s.receiver)
            deliver(s.receiver, sig);
        else
            s.pending = sig;
        return;
    case SignalAction::EndNow: {
        // Released first, so that ending the process does not run under the mutex.
        lock.unlock();
        const QByteArray line = QByteArray(signalName(sig)) + " again while the monitor ends: it ends at once";
        endAbruptly(line.constData());
    }
    case SignalAction::Ignore:
        break;
    }
    if (s.ignoreLogged)
        return;
    s.ignoreLogged = true;
    lock.unlock();
    serialLog(QStringLiteral("%1 ignored: a shutdown is under way; further signals are ignored too")
                  .arg(QLatin1String(signalName(sig))));
}

void readSignals()
{
    for (;;) {
        unsigned char byte = 0;
        const ssize_t n = ::read(signalPipe[1], &byte, 1);
        // An interrupted read is tried again; a closed pair or another error ends the thread.
        if (n == 1)
            take(int(byte));
        else if (n == 0 || errno != EINTR)
            return;
    }
}
}

SignalAction signalAction(int sig, bool quitAsked, bool shutdownRuns)
{
    if (!quitAsked && !(sig == SIGHUP && shutdownRuns))
        return SignalAction::Quit;
    // A first SIGHUP during a shutdown also arrives here and is ignored. A second SIGTERM with no
    // shutdown running gives EndNow.
    return shutdownRuns ? SignalAction::Ignore : SignalAction::EndNow;
}

void QuitOnSignal::install(std::function<bool()> shutdownRuns)
{
    // A second call changes nothing, and if the pair cannot be made the handlers are not
    // installed.
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    // Stored before the thread starts, because take reads it without the mutex.
    state().shutdownRuns = std::move(shutdownRuns);
    std::thread(readSignals).detach();
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &sa, nullptr);
}

QuitOnSignal::QuitOnSignal(QObject *parent)
    : QObject(parent)
{
    SignalState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.receiver = this;
    if (s.pending) {
        deliver(this, s.pending);
        s.pending = 0;
    }
}

QuitOnSignal::~QuitOnSignal()
{
    SignalState &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A newer object may have registered itself meanwhile; its pointer must stay.
    if (s.receiver == this)
        s.receiver = nullptr;
    // The event loop has ended: the monitor is on its way out.
    s.quitAsked = true;
}
