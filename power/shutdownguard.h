#pragma once

#include <atomic>
#include <mutex>

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

// The promise made once a shutdown that powers the computer off has begun, kept by a
// process of its own: the guard (corvaneguard, beside the program) asks for the power-off
// at the deadline, or at once when the monitor ends before its own power-off was
// accepted, and tries a failed one again until the UPS cuts its output. It ends when a
// power-off was accepted or the UPS took a cancel. Only one power-off is asked at a time,
// whoever asks first; the guard decides who.
// Armed, claimed and disarmed from the link thread; the exit hook runs on whichever thread
// calls exit().
class ShutdownGuard final : public QObject {
    Q_OBJECT
public:
    // What a new deadline does to a guard that is still alive.
    enum class Deadline {
        // An output-off frame set the UPS's cut anew: the guard takes the new deadline.
        Replace,
        // No frame: the guard keeps its deadline when that comes first.
        Sooner,
    };

    static ShutdownGuard &instance();

    // The guard program; default: corvaneguard beside the running program.
    void setProgram(const QString &path);
    QString program() const;
    // Whether the guard program is there and may be run; why not in why.
    bool programReady(QString *why) const;

    // Arms a guard that asks for the power-off seconds from now and tries a failed one
    // again until lastSeconds from now; a guard still alive gets the new deadline as
    // `deadline` says. From here on a hang-up (the terminal closed) no longer ends the
    // monitor. False, with the reason in serial.log, error and guardUnavailable, when no
    // guard could be started.
    bool arm(qint64 seconds, qint64 lastSeconds, Deadline deadline, QString *error = nullptr);
    bool isArmed() const;
    // The UPS took a cancel: the guard ends without asking.
    void disarm();

    // True when the caller is to ask for the power-off now; false while the guard asks
    // or after it asked. With no guard armed the caller always asks.
    bool claim();
    // How the caller's power-off went. A failure leaves the power-off to the guard and is
    // told through powerOffFailed.
    void report(bool accepted, const QString &error);

    // The closing pass runs from begin to end; an exit() meanwhile (the X server gone)
    // leaves the power-off to the guard at once, or asks for it itself when no guard is
    // armed, and ends the process without running the destructors the pass still needs.
    void passBegins(const QDateTime &latestEnd);
    void passEnds();
    bool passRunning() const { return m_passRunning.load(); }
    QDateTime passLatestEnd() const;
    // What exit() does during the pass; also called by the program's own exit hook. Returns
    // when no pass runs or a power-off was accepted, and otherwise ends the process.
    static void onProcessExit();

signals:
    // A power-off the monitor asked for failed; the reason as the platform gave it.
    void powerOffFailed(const QString &reason);
    // No guard could be armed for a shutdown; the reason.
    void guardUnavailable(const QString &reason);

private:
    ShutdownGuard() = default;
    bool sendToGuard(const QByteArray &bytes);
    void closeChannel();

    mutable std::mutex m_mutex;   // the members below
    QString m_program;
    QDateTime m_latestEnd;
    int m_fd = -1;   // our end of the guard's socket, -1 when none is armed
    qint64 m_deadlineAt = 0;   // the live guard's deadline, steady ms
    qint64 m_lastTryAt = 0;
    bool m_exitHookInstalled = false;
    std::atomic<bool> m_passRunning{false};
    std::atomic<bool> m_accepted{false};   // a power-off of the monitor's was accepted
    std::atomic<int> m_exitFd{-1};   // what the exit hook may write to, without the mutex
};
