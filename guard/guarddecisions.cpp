/*
 * Decides when the power-off is asked of the UPS, when a failed ask is repeated and when to give
 * up. It runs no command and reads no clock: callers report events with the current time in ms,
 * poll next() for what to do, and collect text through takeLog. A round goes from Waiting through
 * commandStarted to Asking, and commandEnded leads on to Ended, RetryWait or back to Waiting.
 * nextAskAt derives the due time from the deadline, a hurry, a pending cancel and askNow, so
 * events only set fields.
 */
#include "guard/guarddecisions.h"

#include <algorithm>

using guardprotocol::Message;
using guardprotocol::Word;

namespace {

// "N s", rounded up: "in 0 s" only when it is due now.
std::string seconds(long long ms)
{
    // Adding 999 before the division rounds up: 2001 ms gives 3000 / 1000 = 3.
    const long long s = ms <= 0 ? 0 : (ms + 999) / 1000;
    return std::to_string(s) + " s";
}

} // namespace

// Both times are kept as absolute values on the caller's clock. The cut is never before the
// deadline: dueMs 5000 with cutMs 3000 puts both at now + 5000.
GuardDecisions::GuardDecisions(long long dueMs, long long cutMs, long long now)
    : m_deadline(now + dueMs)
    , m_cut(now + std::max(dueMs, cutMs))
{
    log("armed: the power-off is asked in " + seconds(dueMs) + " unless the UPS takes a cancel first; no try after "
        + seconds(m_cut - now));
}

// Starts a new countdown: an earlier cancel, its verdict and an askNow no longer count. A command
// already running is not stopped.
void GuardDecisions::deadline(long long dueMs, long long cutMs, long long now)
{
    if (m_phase == Phase::Ended)
        return;
    // Noted before the fields are reset, for the log text below.
    const bool wasRetrying = m_phase == Phase::RetryWait;
    const bool hadCancel = m_cancelPending;
    m_deadline = now + dueMs;
    m_cut = now + std::max(dueMs, cutMs);
    m_cancelPending = false;
    m_cancelTaken = false;
    m_askAt = -1;
    // A hurry from the owner's end is dropped, one kept under SIGTERM stays and can still make the
    // ask due before the new deadline.
    if (!m_terminated)
        m_hurryAt = -1;
    // Makes commandEnded wait for the new deadline if the running ask fails.
    if (m_phase == Phase::Asking)
        m_movedWhileAsking = true;
    if (wasRetrying) {
        m_phase = Phase::Waiting;
        m_tries = 0;
    }
    std::string text = "deadline moved: the power-off is asked in " + seconds(nextAskAt() - now) + "; no try after "
        + seconds(m_cut - now);
    if (wasRetrying)
        text += "; the retries end";
    if (hadCancel)
        text += "; the cancel sent before no longer counts";
    if (m_phase == Phase::Asking)
        text += "; the running ask goes on";
    log(text);
}

void GuardDecisions::askNow(long long now)
{
    if (m_phase != Phase::Waiting && m_phase != Phase::RetryWait)
        return;
    // Outranks everything in nextAskAt, even the wait for a cancel's verdict, until commandStarted
    // or a new deadline clears it.
    m_askAt = now;
    log("the monitor's closing pass is over: the power-off is asked now");
}

void GuardDecisions::ownerGone(long long now)
{
    m_ownerPresent = false;
    hurry("the monitor ended", "after its cancel went out", now);
}

// Takes back the hurry of ownerGone, but not one under SIGTERM, nor an askNow.
void GuardDecisions::ownerBack(long long now)
{
    m_ownerPresent = true;
    if (!m_terminated)
        m_hurryAt = -1;
    if (m_phase != Phase::Waiting && m_phase != Phase::RetryWait)
        return;
    log("the power-off is asked in " + seconds(nextAskAt() - now)
        + (m_cancelPending ? " unless the verdict on the cancel sent comes first" : ""));
}

void GuardDecisions::terminated(long long now)
{
    m_terminated = true;
    hurry("SIGTERM arrived", "after a cancel went out", now);
}

// The owner gone or SIGTERM: the power-off is asked now, unless a cancel's verdict is
// awaited, the ask runs or a retry is due anyway.
void GuardDecisions::hurry(const std::string &what, const std::string &afterCancel, long long now)
{
    switch (m_phase) {
    case Phase::Ended:
        return;
    case Phase::Asking:
        log(what + " while the power-off is asked");
        return;
    case Phase::RetryWait:
        log(m_cancelPending ? what + " " + afterCancel + ": the next try waits for the cancel's verdict for "
                                  + seconds(nextAskAt() - now)
                            : what + "; the next try stays due in " + seconds(nextAskAt() - now));
        return;
    case Phase::Waiting:
        break;
    }
    // The first cause keeps its time and reason; a second one is only logged.
    if (m_hurryAt < 0) {
        m_hurryAt = now;
        m_hurryWhy = what + " before the deadline";
    }
    if (m_cancelPending && m_askAt < 0)
        log(what + " " + afterCancel + ": the power-off waits for the cancel's verdict for " + seconds(nextAskAt() - now));
    else
        log(what + " before the deadline: the power-off is asked now");
}

void GuardDecisions::cancelSent(long long now)
{
    if (m_phase == Phase::Ended)
        return;
    // Also set while asking: if that ask fails, the next try waits for the verdict.
    m_cancelPending = true;
    if (m_phase == Phase::Asking) {
        log("the monitor sent a cancel to the UPS while the power-off is asked");
        return;
    }
    log("the monitor sent a cancel to the UPS; waiting for its verdict: the power-off is asked in "
        + seconds(nextAskAt() - now) + " unless the UPS takes it");
}

void GuardDecisions::cancelUnsent(long long now)
{
    if (m_phase == Phase::Ended || !m_cancelPending)
        return;
    m_cancelPending = false;
    if (m_phase == Phase::Asking)
        log("the monitor could not send its cancel");
    else
        log("the monitor could not send its cancel: the power-off is asked in " + seconds(nextAskAt() - now));
}

// Ends the guard unless an ask is running. That ask cannot be recalled, so the cancel is only
// remembered and commandEnded makes no further try.
Word GuardDecisions::cancelTaken(long long)
{
    m_cancelPending = false;
    if (m_phase == Phase::Ended)
        return Word::Down;
    if (m_phase == Phase::Asking) {
        m_cancelTaken = true;
        log("the UPS took a cancel, but the power-off was already asked");
        return Word::Asking;
    }
    log("disarmed: the UPS took a cancel");
    end(0);
    return Word::Down;
}

void GuardDecisions::commandStarted(long long now, const std::string &command)
{
    if (m_phase != Phase::Waiting && m_phase != Phase::RetryWait)
        return;
    // Read first, because the reason depends on the phase and m_askAt, both changed below.
    const std::string why = nextAskReason();
    ++m_tries;
    if (m_tries == 1)
        m_firstWhy = why;
    // Later tries keep the first reason, as in "the deadline was reached (try 2)".
    m_asked = m_tries == 1 ? why : m_firstWhy + " (try " + std::to_string(m_tries) + ")";
    log("power-off asked: " + command + " (" + m_asked + ")");
    m_phase = Phase::Asking;
    m_askAt = -1;
    m_movedWhileAsking = false;
    m_commandUntil = now + guardprotocol::kCommandWaitMs;
}

// The order of the checks decides: success ends the guard whatever else came in, a cancel taken
// since the last deadline beats a moved deadline, and only then is a retry weighed against the
// cut.
Message GuardDecisions::commandEnded(bool accepted, const std::string &error, long long now)
{
    Message message;
    // A result outside Asking is answered as failed and changes nothing.
    if (m_phase != Phase::Asking) {
        message.word = Word::Failed;
        message.reason = error;
        return message;
    }
    if (accepted) {
        message.word = Word::Asked;
        end(0);
        return message;
    }
    message.word = Word::Failed;
    message.reason = error;
    const std::string head = "power-off failed: " + error + " (asked: " + m_asked + ")";
    if (m_cancelTaken) {
        log(head + "; no further try: the UPS took a cancel");
        end(0);
        return message;
    }
    if (m_movedWhileAsking) {
        // A new deadline came during the ask: the new shutdown asks at its own deadline.
        m_phase = Phase::Waiting;
        m_tries = 0;
        log(head + "; asked again at the new deadline in " + seconds(nextAskAt() - now));
        return message;
    }
    const long long retry = now + guardprotocol::kRetryMs;
    // A retry exactly at the cut is still made; a later one ends the guard with exit code 1.
    if (retry > m_cut) {
        log(head + "; no further try: the UPS cuts in " + seconds(m_cut - now) + ", before a try in "
            + seconds(guardprotocol::kRetryMs));
        end(1);
        return message;
    }
    m_retryAt = retry;
    m_phase = Phase::RetryWait;
    const long long at = nextAskAt();
    log(head + "; asked again in " + seconds(at - now)
        + (at > retry ? " unless the verdict on the cancel sent comes first" : ""));
    return message;
}

// Changes no state, so it can be polled freely. When nothing is due, until tells when to ask
// again.
GuardDecisions::Action GuardDecisions::next(long long now) const
{
    Action action;
    switch (m_phase) {
    case Phase::Ended:
        action.kind = Action::Kind::End;
        action.exitCode = m_exitCode;
        return action;
    case Phase::Asking:
        // The phase stays Asking after Abandon; the caller has to report commandEnded to move on.
        if (now >= m_commandUntil) {
            action.kind = Action::Kind::Abandon;
            return action;
        }
        action.until = m_commandUntil;
        return action;
    case Phase::Waiting:
    case Phase::RetryWait:
        break;
    }
    const long long at = nextAskAt();
    if (now >= at) {
        action.kind = Action::Kind::Start;
        action.reason = nextAskReason();
        return action;
    }
    action.until = at;
    return action;
}

Message GuardDecisions::hello(int pid, long long now) const
{
    Message message;
    message.word = Word::Hello;
    message.pid = pid;
    const bool waits = m_phase == Phase::Waiting || m_phase == Phase::RetryWait;
    message.cutMs = std::min(std::max(0LL, m_cut - now), guardprotocol::kMaxMs);
    // Kept within 0 and cutMs, and 0 when no ask is being waited for.
    message.dueMs = waits ? std::min(std::max(0LL, nextAskAt() - now), message.cutMs) : 0;
    message.cancelPending = m_cancelPending;
    return message;
}

long long GuardDecisions::nextAskAt() const
{
    if (m_askAt >= 0)
        return m_askAt;
    long long at = m_phase == Phase::RetryWait ? m_retryAt : m_deadline;
    // With the deadline at 60000 and a hurry at 20000 the ask is due at 20000; a pending cancel
    // moves it back to 60000 or later.
    if (m_phase == Phase::Waiting && m_hurryAt >= 0)
        at = std::min(at, m_hurryAt);
    if (m_cancelPending)
        at = std::max(at, verdictLimit());
    return at;
}

// How long a cancel may hold up the ask: until the margin before the cut, but at least to the
// deadline.
long long GuardDecisions::verdictLimit() const
{
    return std::max(m_deadline, m_cut - guardprotocol::kVerdictMarginMs);
}

std::vector<std::string> GuardDecisions::takeLog()
{
    std::vector<std::string> lines;
    // The swap empties m_log, so each line is handed out once.
    lines.swap(m_log);
    return lines;
}

// Follows the same choices as nextAskAt; change both together, or the log names the wrong cause.
std::string GuardDecisions::nextAskReason() const
{
    if (m_askAt >= 0)
        return "the monitor's closing pass is over";
    long long plain = m_phase == Phase::RetryWait ? m_retryAt : m_deadline;
    std::string why = m_phase == Phase::RetryWait ? "the next try" : "the deadline was reached";
    if (m_phase == Phase::Waiting && m_hurryAt >= 0 && m_hurryAt < plain) {
        plain = m_hurryAt;
        why = m_hurryWhy;
    }
    if (m_cancelPending && verdictLimit() > plain)
        return "no verdict on the cancel sent came in time";
    return why;
}

// Final: no method leaves Ended, and next() then returns End with this code.
void GuardDecisions::end(int code)
{
    m_phase = Phase::Ended;
    m_exitCode = code;
}
