#pragma once

#include <memory>

#include <QString>

#include "platform/guardprotocol.h"
#include "platform/linuxwindowsystem.h"
#include "platform/platform.h"

class QLockFile;

// Linux sides of the platform services.

// A lock file per data folder under XDG_RUNTIME_DIR (the temp folder when unset); Qt
// recovers a stale lock left by a crashed monitor.
class LinuxSingleInstance final : public SingleInstance {
public:
    LinuxSingleInstance();
    ~LinuxSingleInstance() override;
    bool tryAcquire(const QString &dataFolder) override;
    static QString lockPath(const QString &dataFolder);

private:
    std::unique_ptr<QLockFile> m_lock;
};

// Real serial ports, sorted by their device path.
class LinuxSerialPortList final : public SerialPortList {
public:
    QList<SerialPortEntry> ports() override;
};

class LinuxDiskSpace final : public DiskSpaceProvider {
public:
    bool query(const QString &path, quint64 *available, quint64 *total) override;
};

// $XDG_CONFIG_HOME/autostart/Corvane.desktop
class LinuxAutoStart final : public AutoStartEntry {
public:
    bool write(const QString &program, bool trayStart, QString *error) override;
    bool remove(QString *error) override;
    bool exists() const override;
    static QString entryPath();
};

// Runs $CORVANE_SHUTDOWN_COMMAND when set, else "systemctl poweroff", and waits up to
// waitMs for it; a command still running then counts as failed and is left to run.
class LinuxPowerOff final : public PowerOff {
public:
    explicit LinuxPowerOff(int waitMs = int(guardprotocol::kCommandWaitMs));
    bool powerOff(QString *error) override;
    int waitMs() const;

private:
    int m_waitMs;
};

// Asks org.freedesktop.login1 CanPowerOff on the system bus.
class LinuxPowerOffPermission final : public PowerOffPermission {
public:
    void ask(std::function<void(const PowerOffAnswer &)> done) override;
};

// One process-wide set of the Linux services. The help viewer and the window visibility
// need Qt Gui and are not among them: desktopPlatform() adds them for the monitor.
Platform linuxPlatform();
