#pragma once

// The monitor's end when exit() comes from anywhere but its own orderly end: Qt's X11
// plugin when the display goes ("The X11 connection broke"), Xlib's I/O error handler,
// a platform plugin that cannot start. The static destructors must not run under the
// worker threads, so the hook writes why to serial.log as its last line, removes the
// serial lock files the process holds, waits a moment for a cancel's verdict, asks for the
// power-off itself during a closing pass with no shutdown guard armed (an armed guard asks
// once the process is gone), and ends the process with _exit.

class ShutdownGuard;

// Installs the message watch (once) and registers the hook with std::atexit again: it
// then runs before the destructors of every static made so far. Call it early and once
// more when the start-up is done.
void installExitHook();

// Registers the hook once more where installExitHook ran in this process (the program,
// not a test that runs the monitor in its own process).
void renewExitHook();

// Qt's X11 plugin dereferences the replies it does not get from a display that goes while
// it connects (a memory fault): between these two calls, around the application object's
// construction, such a fault ends the monitor as the display's end does, with its line in
// serial.log and on stderr, rather than with a crash. A fault elsewhere stays a crash.
void watchDisplayConnection();
void endDisplayConnectionWatch();

// The shutdown guard the hook asks what to do (null: none). Set at start, cleared before
// the guard goes. Any thread may read it (the signal thread asks it too).
void setExitGuard(ShutdownGuard *guard);
ShutdownGuard *exitGuard();

// How long the hook gives the link thread to read a cancel's verdict.
constexpr int cancelVerdictWaitMs = 8000;

// From here on exit() is the program's own: the hook does nothing.
void markOrderlyEnd();

// Ends the process now, as the hook does, with reason as serial.log's last line.
[[noreturn]] void endAbruptly(const char *reason);
