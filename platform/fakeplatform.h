#pragma once

#include "platform/platform.h"

#include <QMap>
#include <QStringList>

// Test doubles of the platform services: each records its calls and returns a preset result.

class FakeSingleInstance final : public SingleInstance {
public:
    bool tryAcquire() override { ++calls; return first; }
    bool first = true;
    int calls = 0;
};

class FakeSerialPortList final : public SerialPortList {
public:
    QList<SerialPortEntry> ports() override { ++calls; return list; }
    QList<SerialPortEntry> list;
    int calls = 0;
};

class FakeDiskSpace final : public DiskSpaceProvider {
public:
    bool query(const QString &path, quint64 *available, quint64 *total) override;
    bool ok = true;
    quint64 availableBytes = 0;
    quint64 totalBytes = 0;
    QStringList paths;
};

class FakeAutoStart final : public AutoStartEntry {
public:
    bool write(const QString &program, bool trayStart, QString *error) override;
    bool remove(QString *error) override;
    bool exists() const override { return present; }
    bool present = false;
    QString program;
    bool trayStart = false;
    bool result = true;
    QStringList calls;
};

class FakePowerOff final : public PowerOff {
public:
    bool powerOff(QString *error) override;
    bool result = true;
    int calls = 0;
};

class FakeWindowSystem final : public WindowSystem {
public:
    QList<DesktopWindow> topLevelWindows() override { return windows; }
    bool requestClose(quint64 id) override;
    QList<DesktopWindow> windows;
    QList<quint64> closeRequests;
};

class FakeHelpViewer final : public HelpViewer {
public:
    bool open(const QString &file) override { opened.append(file); return result; }
    bool result = true;
    QStringList opened;
};

// A full set of fakes that installs itself for its lifetime and restores the previous set.
class FakePlatform final {
public:
    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform &) = delete;
    FakePlatform &operator=(const FakePlatform &) = delete;

    FakeSingleInstance singleInstance;
    FakeSerialPortList serialPorts;
    FakeDiskSpace diskSpace;
    FakeAutoStart autoStart;
    FakePowerOff powerOff;
    FakeWindowSystem windows;
    FakeHelpViewer help;

private:
    Platform m_previous;
};
