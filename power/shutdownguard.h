#pragma once

#include <atomic>
#include <mutex>

#include <QDateTime>
#include <QObject>
#include <QString>

// The promise made to the UPS by an output-off frame, kept by a process of its own: the
// guard (corvaneguard, beside the program) asks for the power-off at the deadline, or at
// once when the monitor ends first, unless the monitor asked or a cancel disarmed it.
// Only one power-off is asked, whoever asks first; the guard decides who.
// Armed, claimed and disarmed from the link thread; the exit hook runs on whichever thread
// calls exit().
class ShutdownGuard final : public QObject {
    Q_OBJECT
public:
    static ShutdownGuard &instance();

    // The guard program; default: corvaneguard beside the running program.
    void setProgram(const QString &path);
    QString program() const;

    // Starts a guard that asks for the power-off seconds from now (the UPS cuts its output
    // upsCutMargin later). A guard already armed keeps its earlier deadline. From here on
    // a hang-up (the terminal closed) no longer ends the monitor. False, with the reason
    // in serial.log and error, when the guard could not be started.
    bool arm(qint64 seconds, QString *error = nullptr);
    bool isArmed() const;
    // A cancel went to the UPS: the guard ends without asking.
    void disarm();

    // True when the caller is to ask for the power-off now; false when the guard has
    // already asked. With no guard armed the caller always asks.
    bool claim();
    // How the caller's power-off went. A failure leaves the power-off to the guard's
    // deadline and is told through powerOffFailed.
    void report(bool accepted, const QString &error);

    // The closing pass runs from begin to end; an exit() meanwhile (the X server gone)
    // leaves the power-off to the guard at once and ends the process without running the
    // destructors the pass still needs.
    void passBegins(const QDateTime &latestEnd);
    void passEnds();
    bool passRunning() const { return m_passRunning.load(); }
    QDateTime passLatestEnd() const;

signals:
    // A power-off the monitor asked for failed; the reason as the platform gave it.
    void powerOffFailed(const QString &reason);

private:
    ShutdownGuard() = default;
    bool sendToGuard(char byte);
    void closeChannel();
    static void onProcessExit();

    mutable std::mutex m_mutex;   // the members below
    QString m_program;
    QDateTime m_latestEnd;
    int m_fd = -1;   // our end of the guard's socket, -1 when none is armed
    bool m_exitHookInstalled = false;
    std::atomic<bool> m_passRunning{false};
    std::atomic<bool> m_claimed{false};
    std::atomic<int> m_exitFd{-1};   // what the exit hook may write to, without the mutex
};
