#pragma once

#include <string>
#include <vector>

// What the monitor and the shutdown guard say to each other: one text line per message,
// ended by '\n', over a Unix stream socket. Named once here, for both programs (the guard
// links no Qt). The times that both sides count with stand here too.
//
// The monitor (the guard's owner) says:
//   "deadline DUE CUT"   ask the power-off DUE ms from now; the UPS cuts CUT ms from now
//                        (CUT >= DUE); a new deadline also ends a retry phase
//   "ask"                the closing pass is over: ask now
//   "cancel-sent"        a cancel went out to the UPS: its verdict follows
//   "cancel-unsent"      the cancel told of could not be sent: no verdict comes
//   "cancel-taken"       the UPS took the cancel: stand down without asking
//   "ping"               are you there (each link tick); answered "pong"
// The guard says:
//   "hello PID DUE CUT CANCEL"   first line to each owner: the guard's pid, ms until its
//                        next ask and until the cut, CANCEL 1 when a cancel's verdict is
//                        awaited (0 otherwise)
//   "busy"               to a second monitor while the owner lives; then it closes
//   "pong"               the answer to "ping"
//   "asked"              a power-off it asked was accepted; the guard ends
//   "failed REASON"      an ask of its own failed; it asks again itself
//   "down"               it stood down after "cancel-taken"; it ends
//   "asking"             "cancel-taken" came while its ask runs: that ask goes on, a
//                        failure is not tried again
// A line that does not parse is ignored by both sides, with a line in serial.log.
namespace guardprotocol {

// A failed ask is tried again this long after it failed, until the cut.
constexpr long long kRetryMs = 10000;
// How long one power-off command is waited for; one still running then counts as failed
// (left to run) and the next try follows.
constexpr long long kCommandWaitMs = 60000;
// After an output-off frame, the power-off is due this long before the UPS cuts.
constexpr long long kCutMarginMs = 30000;
// A cancel's verdict is awaited until this long before the cut: the last moment that still
// leaves a power-off (and one retry) before the UPS cuts.
constexpr long long kVerdictMarginMs = 15000;
// How long a guard may take to answer a "ping" or the owner's first contact before it
// counts as stopped.
constexpr long long kAnswerMs = 5000;
// The guard's end of the socket pair in the guard program.
constexpr int kOwnerFd = 3;
// The largest DUE or CUT: a day.
constexpr long long kMaxMs = 24LL * 3600 * 1000;
// The longest line either side accepts; a longer one is dropped.
constexpr std::size_t kMaxLine = 512;

enum class Word {
    // the owner's
    Deadline,
    Ask,
    CancelSent,
    CancelUnsent,
    CancelTaken,
    Ping,
    // the guard's
    Hello,
    Busy,
    Pong,
    Asked,
    Failed,
    Down,
    Asking,
};

struct Message {
    Word word = Word::Ping;
    long long dueMs = 0;         // Deadline, Hello
    long long cutMs = 0;         // Deadline, Hello
    int pid = 0;                 // Hello
    bool cancelPending = false;  // Hello
    std::string reason;          // Failed: one line, no '\n'
};

// The line for a message, '\n' included. A reason's line ends become blanks.
std::string format(const Message &message);

// The text with its line ends, NUL and other control characters made blanks: one line.
std::string oneLine(std::string text);

// The message of one line (without its '\n'); false for anything else: an unknown word,
// a number that is no number or out of range, CUT < DUE, missing or extra fields.
bool parse(const std::string &line, Message *message);

// Splits the bytes read from the socket into lines; a line longer than kMaxLine is dropped
// whole (counted in dropped()).
class LineReader {
public:
    void feed(const char *bytes, std::size_t size);
    // The next whole line, without its '\n'; false when none is complete.
    bool next(std::string *line);
    int dropped() const { return m_dropped; }

private:
    std::string m_partial;
    std::vector<std::string> m_lines;
    std::size_t m_read = 0;
    bool m_skipping = false;
    int m_dropped = 0;
};

// A time of the protocol: digits only, 0..kMaxMs (the one number parser of both programs).
bool parseMs(const std::string &text, long long *ms);

// The clock both sides count with: CLOCK_BOOTTIME in ms, which runs on through a suspend
// as the UPS's timer does.
long long bootTimeMs();

// An abstract socket name as logs show it (and /proc/net/unix lists it): '@' for its
// leading '\0'.
std::string shownName(const std::string &name);

// The abstract Unix socket name where the guard of a data folder listens, '\0' first:
// "\0corvaneguard-UID-HASH", HASH over the canonical data folder. It depends on no
// session folder, so a monitor started from cron, su or after a log-out finds it, and it
// goes with the guard's socket.
std::string socketName(unsigned uid, const std::string &canonicalDataFolder);

} // namespace guardprotocol
