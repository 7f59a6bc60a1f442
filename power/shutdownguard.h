#pragma once

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QDateTime>
#include <QObject>
#include <QString>

#include "platform/guardprotocol.h"

class GuardChannel;
class GuardConnection;
class PowerOff;

// The monitor's side of the promise made once a shutdown that powers the computer off has
// begun: a guard process of its own (corvaneguard, beside the program) asks for the
// power-off at the deadline, or when told to at the end of the closing pass, whatever
// becomes of the monitor, and tries a failed one again until the UPS cuts. While a guard is
// armed it alone asks; the monitor asks itself only when no guard could be started or a
// lost one could not be replaced. Only the monitor that holds the UPS's port owns a guard.
//
// Built in main() and handed down. The link thread arms, tells, watches and takes over; the
// signal thread reads passRunning and isArmed, the exit hook exitStep (atomics).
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
    // What the exit hook does when the process ends outside its orderly end.
    enum class ExitStep {
        AwaitVerdict,   // a cancel's verdict is pending: give the link thread time to read it
        AskItself,      // the closing pass runs and no guard is armed: ask before ending
        JustEnd,        // the socket closes with the process; an armed guard asks then
    };
    // CLOCK_BOOTTIME milliseconds, and a wait on that clock.
    using Clock = std::function<qint64()>;
    using Sleep = std::function<void(qint64 ms)>;

    // program: the guard program; dataFolder: the data root (appPaths[dataRoot]), whose
    // canonical path names the guard's socket. Default clock and sleep: the real ones.
    ShutdownGuard(GuardChannel &channel, PowerOff *powerOff, const QString &program, const QString &dataFolder,
                  Clock now = {}, Sleep sleep = {});
    ~ShutdownGuard() override;

    QString program() const { return m_program; }
    // The canonical data folder: the socket's name and the guard's DATAFOLDER argument.
    QString canonicalDataFolder() const;
    // The abstract socket name where a guard of this data folder listens.
    std::string socketName() const;
    // At start: whether a guard of an earlier run of this folder still listens, found
    // without connecting to it (the link takes it over once it holds the UPS's port).
    bool earlierGuardListens() const;
    // Whether the guard program is there and may be run; why not in why, in English for
    // serial.log, and in shown, when given, in the UI language for the status bar.
    bool programReady(QString *why, QString *shown = nullptr) const;

    // A shutdown that powers the computer off began: the guard asks dueMs from now, the UPS
    // cuts cutMs from now. A live guard gets the new deadline as `deadline` says; otherwise
    // one is started. False, logged and told through guardUnavailable, when none could be.
    bool arm(qint64 dueMs, qint64 cutMs, Deadline deadline);
    // The closing pass is over: the power-off is asked now, by the guard (after a ping)
    // or, with none, by the monitor itself, again every kRetryMs until the cut. Whether it
    // was accepted.
    bool askNow();
    // A cancel went out to the UPS / could not be sent / was taken by the UPS.
    void cancelSent();
    void cancelUnsent();
    void cancelTaken();
    // A cancel went out and a guard is there to stand down before the cut: its verdict is
    // still read from the UPS's replies.
    bool cancelPending() const;
    // A guard is armed: it will ask, or is asking, for the power-off.
    bool isArmed() const { return m_armed.load(std::memory_order_relaxed); }
    // Each link tick: reads the guard's words, pings it, replaces a lost or stopped one.
    void watch();
    // Right after the UPS's port opened: a guard of this folder that an earlier run left
    // becomes this monitor's. Nothing when one is owned already.
    void takeOver();

    // The closing pass runs from begin to end.
    void passBegins(const QDateTime &latestEnd);
    void passEnds();
    bool passRunning() const { return m_passRunning.load(std::memory_order_relaxed); }
    QDateTime passLatestEnd() const;

    // For the exit hook: what to do now (atomics only, any thread).
    ExitStep exitStep() const;
    static ExitStep decideExit(bool verdictPending, bool passRunning, bool guardArmed, bool accepted);
    // The exit hook's own ask (bounded): empty when accepted, else why not.
    QString askOnceAtExit();

    // The monitor's own asks when no guard can: once, then every kRetryMs while the next try
    // is not after cutAt (by now). Failures go to failed. Whether one was accepted.
    static bool askItself(PowerOff *powerOff, qint64 cutAt, const Clock &now, const Sleep &sleep,
                          const std::function<void(const QString &)> &failed);

signals:
    // A power-off failed (the guard's or the monitor's); the reason.
    void powerOffFailed(const QString &reason);
    // No guard could be armed for a shutdown, or the guard was lost; the reason.
    void guardUnavailable(const QString &reason);
    // A guard taken over asks for the power-off at `at`; invalid once it stood down.
    void previousPowerOffPending(const QDateTime &at);

private:
    // What a locked step leaves to do once the lock is let go.
    struct After {
        std::vector<QString> lines;
        std::vector<QString> failed;
        QString unavailable;
        bool pending = false;
        QDateTime pendingAt;
    };
    enum class Read { Alive, Finished, Lost };
    enum class Await { Word, Timeout, Ended };
    void finish(const After &after);
    // Reads the guard's words (waiting up to waitMs for the first). Finished once it said
    // asked/down/asking (its connection is let go), Lost when it ended otherwise.
    Read readGuard(int waitMs, After *after);
    // Receives (waiting up to waitMs for the first) and takes each message; false once the
    // guard's end closed.
    bool receiveLocked(int waitMs, std::vector<guardprotocol::Message> *messages, After *after);
    void take(const guardprotocol::Message &m, After *after);
    bool send(const guardprotocol::Message &m);
    // Reads by the clock, up to ms, until one of words came (into got).
    Await awaitWord(std::initializer_list<guardprotocol::Word> words, qint64 ms, guardprotocol::Message *got,
                    After *after);
    bool armLocked(qint64 dueMs, qint64 cutMs, Deadline deadline, After *after);
    // After "ask" (or a guard started to ask at once): whether it said "asked".
    bool awaitVerdictLocked(After *after);
    // Starts a guard for these times; false, logged, when none could be.
    bool spawnLocked(qint64 dueMs, qint64 cutMs, After *after);
    // Ends the live guard for good (kill by its pid) and starts another for the same times.
    bool replaceLocked(const QString &why, After *after);
    // Ends the live guard for good: killed by its pid, or, with none known, its channel
    // kept open; either way no longer this monitor's.
    void endGuardLocked();
    void dropConnection();
    qint64 dueLeft(qint64 now) const;
    bool askItselfLocked(After *after);

    GuardChannel &m_channel;
    PowerOff *m_powerOff;
    const QString m_program;
    const QString m_dataFolder;
    Clock m_now;
    Sleep m_sleep;

    mutable std::mutex m_mutex;   // the members below, up to the atomics
    std::unique_ptr<GuardConnection> m_connection;
    // Guards whose pid is not known: kept open, since a close reads as "ask now". (The
    // guard's first process writes its hello before it ends: the first read finds the pid.)
    std::vector<std::unique_ptr<GuardConnection>> m_setAside;
    int m_pid = 0;            // from hello; 0 until it came
    qint64 m_dueAt = 0;       // the ask's deadline, by the clock
    qint64 m_cutAt = 0;       // the UPS's cut
    bool m_askDue = false;    // "ask" was sent (or the guard asked and failed)
    qint64 m_pingAt = -1;     // the outstanding ping's time, -1 for none
    bool m_noGuard = false;   // a shutdown runs and no guard could be started
    bool m_shutdown = false;  // a shutdown's power-off is still to be accepted
    bool m_finished = false;  // the guard said asked, down or asking: it ends
    bool m_busyLogged = false;

    std::atomic<bool> m_armed{false};
    std::atomic<bool> m_cancelPending{false};
    std::atomic<qint64> m_cutAtAtomic{0};
    std::atomic<bool> m_passRunning{false};
    std::atomic<qint64> m_latestEndMs{0};   // the pass's latest end, ms since the epoch
    std::atomic<bool> m_accepted{false};   // a power-off of this shutdown was accepted
};
