#pragma once

#include <functional>

#include <QObject>

// What a SIGTERM, SIGINT or SIGHUP does.
enum class SignalAction {
    Quit,     // ask the monitor to quit (quitRequested)
    EndNow,   // end the process at once, as the default action did
    Ignore,   // take it and do nothing (one line in serial.log for the first)
};

// The rule, given whether a quit was asked already and whether a shutdown is under way
// (the closing pass runs or a shutdown guard is armed). The first SIGTERM or SIGINT asks
// the quit, also during a shutdown; a SIGHUP during a shutdown comes from the pass closing
// the terminal and is ignored, the first one too. Once the quit was asked, a further
// signal ends the monitor at once while no shutdown runs and is ignored while one does.
SignalAction signalAction(int sig, bool quitAsked, bool shutdownRuns);

// SIGTERM, SIGINT and SIGHUP for the whole life of the process: the handler only writes
// a byte to a socket pair, which a thread of its own reads and judges by signalAction.
// quitRequested comes on the thread of the QuitOnSignal.
class QuitOnSignal final : public QObject {
    Q_OBJECT
public:
    // Installs the handlers and starts the reading thread; once, before anything that could
    // begin a closing pass. A signal before a QuitOnSignal exists waits for it.
    // shutdownRuns is called on the reading thread for each signal and says whether a
    // shutdown is under way; it must stay callable for the life of the process.
    static void install(std::function<bool()> shutdownRuns);

    explicit QuitOnSignal(QObject *parent = nullptr);
    ~QuitOnSignal() override;

signals:
    void quitRequested(int signalNumber);
};
