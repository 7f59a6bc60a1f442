#pragma once

#include <atomic>

#include <QString>

#include "platform/guardprotocol.h"
#include "power/appwindowrecord.h"
#include "power/windowcollection.h"

class ShutdownClock;
class ShutdownGuard;
class SavePromptThread;
class WindowSystem;

// The closing pass runs while the UPS is on battery, so it has a budget: no window is
// started after closePassBudgetMs from the pass's start and no wait of the pass or of the
// save-prompt thread reaches past it. Worst case for a whole pass:
//   closePassBudgetMs (90 s)
//   + one termination begun just before the end (the platform's grace, 1.5 s at most)
//   + one wait for a save-prompt run stuck in a platform call (savePromptWaitGraceMs, 5 s;
//     after that no run is started again in the pass)
//   = 96.5 s, plus the short platform and SQLite calls themselves; then the power-off.
constexpr qint64 closePassBudgetMs = 90000;
constexpr qint64 savePromptWaitGraceMs = 5000;
// A save-prompt run answers the prompt again at most this many times when no file-name
// field shows.
constexpr int savePromptRestarts = 3;

// After an output-off frame the UPS cuts the power when its delay runs out: the whole pass
// then ends so that the power-off is asked for upsCutMarginMs before that, and runs at
// least boundedPassFloorMs. The pass's own deadline leaves room for its worst-case tail
// (a termination begun at the end and a stuck save-prompt run).
constexpr qint64 upsCutMarginMs = guardprotocol::kCutMarginMs;
constexpr qint64 boundedPassFloorMs = 20000;
constexpr qint64 passTailMs = 1500 + savePromptWaitGraceMs + 500;

// The time the whole pass may take after an output-off frame with this delay (minutes).
qint64 boundedPassMs(int upsDelayMinutes);
// The latest end of a pass with the output-off delay (minutes, 0 without a frame).
qint64 passLatestEndMs(int upsDelayMinutes);

// Without an output-off frame the power-off is due this long after the pass's latest end.
constexpr qint64 passEndMarginMs = 10000;
// Without a frame a failed power-off is tried again up to this long after it was due: the
// UPS cuts nothing then, but its battery runs down.
constexpr qint64 batteryTriesMs = 600000;
// A failed power-off is tried again after this long, until the UPS's cut.
constexpr qint64 powerOffRetryMs = guardprotocol::kRetryMs;
// When the power-off is due, counted from the shutdown's start (its output-off frame):
// upsCutMarginMs before the UPS cuts its output, or without a frame (delay 0) a margin
// after the pass's latest end.
qint64 powerOffDueMs(int upsDelayMinutes);
// Until when a failed power-off is tried again, counted as powerOffDueMs: the UPS's cut.
qint64 powerOffLastTryMs(int upsDelayMinutes);

// Shuts this computer down, in two steps: first closes (and saves) the user's windows
// when SaveFlag is set, then asks for the power-off, by the guard (guard->askNow) or, with
// no guard object, by the monitor itself, again every powerOffRetryMs until the UPS's cut.
// True when the power-off was accepted. Runs in the caller's thread (the communication
// thread), which it blocks for the pass.
// upsDelayMinutes: the delay of the output-off frame sent just before, 0 when none was.
// clock: systemShutdownClock() but in tests.
bool shutdownWindows(ShutdownClock &clock, int upsDelayMinutes = 0, ShutdownGuard *guard = nullptr);

// One closing pass over the user's visible top-level windows, recorded in close_file.db.
// totalMs bounds the whole pass (its deadline is passTailMs sooner); 0: the usual budget.
void closeAllUserWindows(ShutdownClock &clock, qint64 totalMs = 0);
// Finishes one window after its close request: save-prompt runs, then termination.
void closeWindowOrTerminate(AppWindowRecord record, int attempt);

// Titles of windows the pass leaves alone (whole, case-sensitive matches).
bool isSkipTitle(const QString &title);

// The collectors: each empties its collection and fills it from the window system.
void collectAppWindows(WindowSystem &ws, WindowCollection &into);
void collectProcessWindows(WindowSystem &ws, WindowCollection &into, qint64 pid);
void collectVisibleChildren(WindowSystem &ws, WindowCollection &into, qint64 pid, quint64 parent);
void findButtonChild(WindowSystem &ws, WindowCollection &into, qint64 pid, quint64 parent);
void collectProcessPopups(WindowSystem &ws, WindowCollection &into, qint64 pid);
void findEditChild(WindowSystem &ws, WindowCollection &into, qint64 pid, quint64 parent);
void collectButtonChildren(WindowSystem &ws, WindowCollection &into, qint64 pid, quint64 parent);

// One savedfile row in close_file.db (connection "param_3", on the caller's thread).
void recordSavedWindow(const QString &title);

// The closing state: written by the pass, read by the save-prompt thread only while the
// pass waits for it.
extern WindowCollection &appWindowList;
extern WindowCollection &threadWindowList;
extern AppWindowRecord &currentAppWindow;
extern qint64 targetProcessId;
// Backups made in this run; the first is number 1.
extern std::atomic<int> backupCounter;
SavePromptThread &savePromptThread();
