#pragma once

#include <string>
#include <vector>

#include "platform/guardprotocol.h"

// What the shutdown guard does and when: ask for the power-off at the deadline, at once
// when its owner ends (or SIGTERM comes), wait for a cancel's verdict, try a failed ask
// again until the cut, stand down after a cancel the UPS took. Plain C++ without I/O or
// clock: every call takes the current time (ms on one steady clock); the program does
// what next() says and writes the lines of takeLog() into serial.log.
class GuardDecisions final {
public:
    enum class Phase {
        Waiting,    // armed, nothing asked yet
        Asking,     // a power-off command runs
        RetryWait,  // an ask failed; the next try is due
        Ended,      // done: exitCode() tells how
    };

    struct Action {
        enum class Kind {
            Wait,     // nothing to do before `until` (or an event)
            Start,    // start the power-off command now, for `reason`
            Abandon,  // the command ran past kCommandWaitMs: leave it to run, report it failed
            End,      // exit with `exitCode`
        };
        Kind kind = Kind::Wait;
        long long until = 0;
        std::string reason;
        int exitCode = 0;
    };

    // Armed: the power-off is due dueMs from now, the UPS cuts cutMs from now.
    GuardDecisions(long long dueMs, long long cutMs, long long now);

    // "deadline DUE CUT": a new deadline and cut; ends a retry phase, clears a pending cancel.
    void deadline(long long dueMs, long long cutMs, long long now);
    // "ask": the closing pass is over: ask now.
    void askNow(long long now);
    // The owner's connection closed.
    void ownerGone(long long now);
    // A new owner connected (it has been sent hello()).
    void ownerBack(long long now);
    // SIGTERM: as the owner's end.
    void terminated(long long now);
    void cancelSent(long long now);
    void cancelUnsent(long long now);
    // The UPS took a cancel: Word::Down (the guard ends) or Word::Asking (its ask runs on).
    guardprotocol::Word cancelTaken(long long now);
    // The command of a Start action, shown as command, is about to run (call it also when
    // it then could not start, and commandEnded(false, why)). Logs the ask with the command.
    void commandStarted(long long now, const std::string &command);
    // The command's result; the message for the owner: Asked or Failed. A failure is
    // logged with what follows it; how the command ended is the program's line.
    guardprotocol::Message commandEnded(bool accepted, const std::string &error, long long now);

    // What to do now.
    Action next(long long now) const;
    // "hello PID DUE CUT CANCEL" for a (new) owner.
    guardprotocol::Message hello(int pid, long long now) const;

    Phase phase() const { return m_phase; }
    bool cancelPending() const { return m_cancelPending; }
    bool ownerPresent() const { return m_ownerPresent; }
    int exitCode() const { return m_exitCode; }
    // The moment the next ask starts when nothing else happens (meaningless while asking or ended).
    long long nextAskAt() const;
    // Waiting for a cancel's verdict ends here: the last moment that leaves an ask before the cut.
    long long verdictLimit() const;
    // The serial.log lines since the last call, without stamp and "guard: ".
    std::vector<std::string> takeLog();

private:
    void hurry(const std::string &what, const std::string &afterCancel, long long now);
    std::string nextAskReason() const;
    void end(int code);
    void log(const std::string &text) { m_log.push_back(text); }

    Phase m_phase = Phase::Waiting;
    long long m_deadline = 0;
    long long m_cut = 0;
    long long m_retryAt = 0;         // RetryWait: the next try, before a pending cancel moves it
    long long m_hurryAt = -1;        // owner gone or SIGTERM: ask from then on (-1: not so)
    std::string m_hurryWhy;
    long long m_askAt = -1;          // "ask" came: ask from then on, cancel or not (-1: not so)
    bool m_ownerPresent = true;
    bool m_terminated = false;       // SIGTERM came: a new owner does not take the hurry back
    bool m_cancelPending = false;    // a cancel went out, no verdict yet
    bool m_cancelTaken = false;      // while asking: a failure is not tried again
    bool m_movedWhileAsking = false; // a new deadline came during the ask: a failure waits for it
    long long m_commandUntil = 0;    // Asking: the command counts as failed from then on
    int m_tries = 0;                 // asks made for this deadline
    std::string m_asked;             // why the running or last ask was made
    std::string m_firstWhy;          // why the first ask was made: the retries' reason too
    int m_exitCode = 0;
    std::vector<std::string> m_log;
};
