#pragma once

#include <QObject>

// SIGTERM, SIGINT and SIGHUP for the whole life of the process: the handler only writes
// a byte to a socket pair, which a thread of its own reads. The first signal asks the
// monitor to quit (quitRequested, on the GUI thread); once that was asked, or while the
// closing pass runs or a shutdown guard is armed, a further signal is taken and ignored,
// with one line in serial.log (a hang-up then comes from the pass closing the terminal).
// A further SIGTERM or SIGINT with neither ends the monitor at once, as the default
// action did.
class QuitOnSignal final : public QObject {
    Q_OBJECT
public:
    // Installs the handlers and starts the reading thread; once, before anything that could
    // begin a closing pass. A signal before a QuitOnSignal exists waits for it.
    static void install();

    explicit QuitOnSignal(QObject *parent = nullptr);
    ~QuitOnSignal() override;

signals:
    void quitRequested(int signalNumber);
};
