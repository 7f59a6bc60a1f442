#pragma once

#include <atomic>
#include <csignal>
#include <mutex>
#include <vector>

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
    // Whether the guard program is there and may be run; why not in why, in English for
    // serial.log, and in shown, when given, in the UI language for the status bar.
    bool programReady(QString *why, QString *shown = nullptr) const;

    // At start: a guard of an earlier run in this data folder (its power-off failed, or
    // its monitor ended first) becomes this monitor's guard, with its serial.log lines
    // kept. When its next ask is due; invalid when there is none.
    QDateTime takeOver();

    // Arms a guard that asks for the power-off seconds from now and tries a failed one
    // again until lastSeconds from now; a guard still alive gets the new deadline as
    // `deadline` says. From here on a hang-up (the terminal closed) no longer ends the
    // monitor. False, with the reason in serial.log, error and guardUnavailable, when no
    // guard could be started.
    bool arm(qint64 seconds, qint64 lastSeconds, Deadline deadline, QString *error = nullptr);
    // A guard that ended or did not answer a claim is not armed.
    bool isArmed() const;
    // The UPS took a cancel: the guard ends without asking, and a hang-up ends the
    // monitor again as it did before arm().
    void disarm();
    // A cancel went out to the UPS: the guard waits for its verdict (disarm, or nothing)
    // even when the monitor ends meanwhile, as long as the cut allows.
    void cancelSent();
    // The cancel told of could not be sent: no verdict is awaited. (The guard, told of it
    // already, waits for one only when the monitor ends, and no longer than its deadline.)
    void cancelNotSent();
    // A cancel went out and the guard is there to stand down: its verdict is still read
    // from the UPS's replies.
    bool cancelPending() const;
    // Looks at the guard while one should live (each tick of the link): one that ended
    // before a power-off was accepted is logged, shown and armed anew for its deadline.
    void watch();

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
    // What exit() does during the pass. Returns when no pass runs or a power-off was
    // accepted, and otherwise ends the process.
    static void onProcessExit();
    // The same for the program's own exit hook, which runs beforeExit (if given) once the
    // power-off is asked, just before the process ends.
    static void endDuringPass(void (*beforeExit)());

signals:
    // A power-off the monitor asked for failed; the reason as the platform gave it.
    void powerOffFailed(const QString &reason);
    // No guard could be armed for a shutdown, or the guard was lost; the reason.
    void guardUnavailable(const QString &reason);
    // A guard taken over at start asks for the power-off at `at`; invalid once the UPS
    // took a cancel and it stood down.
    void previousPowerOffPending(const QDateTime &at);

private:
    ShutdownGuard() = default;
    bool sendToGuard(const QByteArray &bytes);
    // Reads the guard's words for up to ms: the first of awaited, 0 when the guard is
    // gone, -1 when none came. An 'a' on the way marks the power-off accepted.
    int answerFromGuard(const char *awaited, int ms);
    void closeChannel();
    int tellSetAside(char word);
    void ignoreHangUp();
    void restoreHangUp();

    mutable std::mutex m_mutex;   // the members below
    QString m_program;
    QDateTime m_latestEnd;
    int m_fd = -1;   // our end of the guard's socket, -1 when none is armed
    // Guards that were alive but could not take a new deadline: kept open (a close would
    // make them ask), and told of an accepted power-off or a cancel the UPS took.
    std::vector<int> m_setAside;
    bool m_lost = false;   // the guard did not answer a claim
    bool m_frame = false;   // the deadline is an output-off frame's
    bool m_cancelPending = false;   // a cancel went out, no verdict yet
    bool m_hangUpSaved = false;
    struct sigaction m_hangUpBefore {};
    qint64 m_deadlineAt = 0;   // the live guard's deadline, CLOCK_BOOTTIME ms
    qint64 m_lastTryAt = 0;
    bool m_exitHookInstalled = false;
    std::atomic<bool> m_passRunning{false};
    std::atomic<bool> m_accepted{false};   // a power-off of the monitor's was accepted
    std::atomic<int> m_exitFd{-1};   // what the exit hook may write to, without the mutex
};
