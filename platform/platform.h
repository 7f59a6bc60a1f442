#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Operating-system services the monitor calls on. Each has a Linux side and a fake
// for tests; start-up installs one set and everything else reaches it through platform().

class SingleInstance {
public:
    virtual ~SingleInstance() = default;
    // True when no other monitor holds the instance lock; the lock is kept for the
    // lifetime of this object once acquired.
    virtual bool tryAcquire() = 0;
};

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

struct DesktopWindow {
    quint64 id = 0;
    QString title;
    QString className;
    qint64 pid = 0;
    bool visible = false;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual QList<DesktopWindow> topLevelWindows() = 0;
    virtual bool requestClose(quint64 id) = 0;
};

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
    WindowSystem *windows = nullptr;
    HelpViewer *help = nullptr;
};

// The installed services. Before installation every pointer is the Linux side.
Platform &platform();
void installPlatform(const Platform &services);
