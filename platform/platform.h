#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

// Operating-system services the monitor calls on. Each has a Linux side and a fake
// for tests; start-up installs one set and everything else reaches it through platform().

class SingleInstance {
public:
    virtual ~SingleInstance() = default;
    // True when no other monitor of the same data folder holds the instance lock; the
    // lock is kept for the lifetime of this object once acquired. Monitors of other
    // folders (a demo beside the real monitor) do not stop each other.
    virtual bool tryAcquire(const QString &dataFolder) = 0;
};

// The instance lock's name for a data folder: "Corvane-" and a hash of its absolute,
// resolved path, so that two spellings of one folder share a lock.
QString instanceLockName(const QString &dataFolder);

// Where a local server of this name listens for this user alone: the path under the
// user's runtime folder (XDG_RUNTIME_DIR: absolute, this user's, writable by no one else,
// the path short enough for a socket address); the bare name otherwise, which Qt puts in
// the temporary folder that every user shares.
QString userServerName(const QString &name);

struct SerialPortEntry {
    QString key;    // a description of the port
    QString value;  // the name the transport opens
};

class SerialPortList {
public:
    virtual ~SerialPortList() = default;
    virtual QList<SerialPortEntry> ports() = 0;
};

class DiskSpaceProvider {
public:
    virtual ~DiskSpaceProvider() = default;
    // Bytes available to the caller and total bytes of the volume holding path;
    // false when they cannot be read.
    virtual bool query(const QString &path, quint64 *available, quint64 *total) = 0;
};

class AutoStartEntry {
public:
    virtual ~AutoStartEntry() = default;
    // Writes the entry that starts program at log-in, with " -min" when trayStart.
    virtual bool write(const QString &program, bool trayStart, QString *error) = 0;
    virtual bool remove(QString *error) = 0;
    virtual bool exists() const = 0;
};

class PowerOff {
public:
    virtual ~PowerOff() = default;
    virtual bool powerOff(QString *error) = 0;
};

// systemd-logind's answer to whether this user may power the machine off.
struct PowerOffAnswer {
    bool asked = false;   // false when logind could not be asked; error says why
    QString answer;       // "yes", "no", "challenge", "na", or what else it said
    QString error;
};

class PowerOffPermission {
public:
    virtual ~PowerOffPermission() = default;
    // Asks without waiting; done runs later on the calling thread's event loop.
    virtual void ask(std::function<void(const PowerOffAnswer &)> done) = 0;
};

// What a window is to the closing pass before a shutdown.
enum class WindowKind {
    Ordinary,   // a top-level application window the user can minimise or maximise
    Dialog,     // a captioned pop-up of its program: a prompt or a Save-As dialog
    Button,     // a push-button child
    TextField,  // an editable text child
    Other
};

struct DesktopWindow {
    quint64 id = 0;
    QString title;
    QString className;
    qint64 pid = 0;   // 0 when no local owner can be named for sure (a forwarded client)
    bool visible = false;
    WindowKind kind = WindowKind::Ordinary;
};

// The desktop's windows and their programs, for the closing pass before a shutdown.
// Every call returns within a bounded time, whatever the program on the far side does:
// nothing here waits for another program to answer.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Top-level windows, topmost first.
    virtual QList<DesktopWindow> topLevelWindows() = 0;
    // All descendants of a window, in the toolkit's order.
    virtual QList<DesktopWindow> childWindows(quint64 id) = 0;
    // False also when id no longer names a window.
    virtual bool isVisible(quint64 id) = 0;
    // Brings the window to the front, showing it if it was minimised.
    virtual void bringToFront(quint64 id) = 0;
    // Asks the window's program to close it; does not wait for the answer.
    virtual bool requestClose(quint64 id) = 0;
    virtual void click(quint64 id) = 0;
    virtual void pressReturn(quint64 id) = 0;
    // One character at a time, as if typed.
    virtual void typeText(quint64 id, const QString &text) = 0;
    virtual QString text(quint64 id) = 0;
    virtual void setText(quint64 id, const QString &text) = 0;
    virtual bool processRunning(qint64 pid) = 0;
    // Ends the process, asking first and forcing it if it does not go.
    virtual bool terminateProcess(qint64 pid) = 0;
    // The processes that started the calling one, its parent first (the terminal it was
    // started from among them); init is not listed.
    virtual QList<qint64> ancestorProcesses() = 0;
};

// Whether the desktop lets a window be seen at all: not while other windows cover the
// whole of it, nor while the window manager hides it without unmapping it, nor while it
// stands on a virtual desktop other than the current one. Unmapped windows and those
// minimised the toolkit's way are the toolkit's to tell. Called on the GUI thread; the
// answers come on its event loop.
class WindowVisibility {
public:
    virtual ~WindowVisibility() = default;
    // Follows window (a native window id) in place of any window before; changed runs
    // with true when it can no longer be seen and with false when it can again. Until the
    // first answer it counts as seen.
    virtual void watch(quint64 window, std::function<void(bool unseen)> changed) = 0;
    // Follows no window any more; changed is not called again.
    virtual void stop() = 0;
};

// Opens the user manual. Its Linux side needs Qt Gui, so it lives in a library of its
// own (linuxhelpviewer.h), which the monitor's start-up installs.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual bool open(const QString &file) = 0;
};

struct Platform {
    SingleInstance *singleInstance = nullptr;
    SerialPortList *serialPorts = nullptr;
    DiskSpaceProvider *diskSpace = nullptr;
    AutoStartEntry *autoStart = nullptr;
    PowerOff *powerOff = nullptr;
    PowerOffPermission *powerOffPermission = nullptr;
    WindowSystem *windows = nullptr;
    WindowVisibility *visibility = nullptr;
    HelpViewer *help = nullptr;
};

// The installed services. Before installation every pointer is the Linux side, and
// there is neither a help viewer nor a window visibility.
Platform &platform();
void installPlatform(const Platform &services);
