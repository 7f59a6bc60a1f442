#pragma once

#include <QString>
#include <QThread>

#include "link/linkcommands.h"
#include "link/linkexchange.h"
#include "link/linkqueries.h"
#include "link/linkstate.h"

class ShutdownGuard;
// The communication thread: once a second it sends the oldest queued UPS command or
// one step of the query cycle of the configured UPS type, checks and stores the
// reply, keeps the link state and posts the status-change events. Its parts do the
// work: the exchange (transports), the queries, the link state and the commands; the
// thread owns them, follows the settings and drives the cycle.
//
// The object lives in the GUI thread; run(), its timer and every tick run in the
// worker thread. The parts and the public operations after stopAndWait are the tick's
// work: the worker thread alone uses them, or a test while the thread is not running.
class LinkThread : public QThread {
    Q_OBJECT
public:
    // guard: the shutdown guard of this monitor (watched each tick, taken over once the
    // port opened); none (tests) leaves the power-off to the monitor alone.
    explicit LinkThread(ShutdownGuard *guard = nullptr, QObject *parent = nullptr);
    ~LinkThread() override;

    // Ends the event loop and waits, without a time limit, for the step in progress.
    void stopAndWait();

    // The start sequence of run(), before its event loop: frames, phase family,
    // "connecting" state, transport open.
    void startLink();
    // Closes the transports; run() calls it after its event loop, in the thread
    // that opened them.
    void closeTransports();

    // Where the cycle stands: the next step (0..5) and the failed counted steps
    // since the last good one.
    int nextStep() const { return step; }
    int failedSteps() const { return failureCount; }

    // The parts the tick drives.
    LinkExchange &exchange() { return m_exchange; }
    LinkQueries &queries() { return m_queries; }
    LinkState &state() { return m_state; }
    LinkCommands &commands() { return m_commands; }

    // Cycle steps: 1 good, 0 failed, -1 not counted.
    int pollSinglePhaseStep(int stepIndex, ComType comType);
    int pollThreePhaseStep(int stepIndex, ComType comType);
    int pollMegaStep(int stepIndex);

    // The exchange's query frames, and no failed step counted.
    void buildCommandFrames();

signals:
    // Result event (83..94) of an auto start-up/shutdown setting.
    void sigLogId(int logId);
    // Why the COM port named port did not open, in the user's language for the status
    // bar; empty once it opened or no port is chosen. Sent from the worker thread when
    // the reason changes.
    void comPortProblem(const QString &port, const QString &text);

public slots:
    void threadTimer();

protected:
    void run() override;

private:
    // In this order: each part is built on those before it.
    LinkExchange m_exchange;
    LinkCommands m_commands;
    LinkQueries m_queries{m_exchange};
    LinkState m_state{m_queries};

    ShutdownGuard *m_guard = nullptr;
    int lastDeviceComMode = 0;
    QString lastComName;
    int failureCount = 0;
    int step = 0;
};
