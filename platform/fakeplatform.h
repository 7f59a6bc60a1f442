#pragma once

#include <functional>

#include <QMap>
#include <QRecursiveMutex>
#include <QSet>
#include <QStringList>

#include "platform/platform.h"

// Test doubles of the platform services: each records its calls and returns a preset result.

class FakeSingleInstance final : public SingleInstance {
public:
    bool tryAcquire(const QString &dataFolder) override { ++calls; folder = dataFolder; return first; }
    bool first = true;
    int calls = 0;
    QString folder;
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

// Answers each ask at once with the preset answer.
class FakePowerOffPermission final : public PowerOffPermission {
public:
    void ask(std::function<void(const PowerOffAnswer &)> done) override
    {
        ++asks;
        done(answer);
    }
    PowerOffAnswer answer{true, QStringLiteral("yes"), QString()};
    int asks = 0;
};

// A scripted desktop: windows (top-level and children, topmost first), running processes,
// and reactions a test sets for a close request, a click and a Return. Every call is noted
// in calls ("front 3", "close 3", "click 5", "return 4", "type 7 text", "settext 7 text",
// "terminate 100"). Safe to call from the pass's and the prompt thread's sides.
class FakeWindowSystem final : public WindowSystem {
public:
    struct Window {
        DesktopWindow w;
        quint64 parent = 0;   // 0 for a top-level window
        QString text;         // a text field's contents
        int textLimit = -1;   // a text field that takes at most this many characters
    };

    QList<DesktopWindow> topLevelWindows() override;
    QList<DesktopWindow> childWindows(quint64 id) override;
    bool isVisible(quint64 id) override;
    void bringToFront(quint64 id) override;
    bool requestClose(quint64 id) override;
    void click(quint64 id) override;
    void pressReturn(quint64 id) override;
    void typeText(quint64 id, const QString &text) override;
    QString text(quint64 id) override;
    void setText(quint64 id, const QString &text) override;
    bool processRunning(qint64 pid) override;
    bool terminateProcess(qint64 pid) override;
    QList<qint64> ancestorProcesses() override;

    // Adds a top-level window in front of the others (behind them with atBack), a child
    // after its parent's other children; its process runs.
    void add(const DesktopWindow &w, quint64 parent = 0, bool atBack = false);
    // Removes a window and its children.
    void remove(quint64 id);
    // The process ends: its windows go with it.
    void endProcess(qint64 pid);
    // A text field that takes at most limit characters (-1: any number).
    void setTextLimit(quint64 id, int limit);
    QList<Window> all() const;
    QStringList calls() const;
    QString textOf(quint64 id) const;

    // Reactions, called without the fake's lock held; each may add and remove windows.
    std::function<void(quint64 id)> onClose;
    std::function<void(quint64 id)> onClick;
    std::function<void(quint64 id)> onReturn;
    bool terminateResult = true;
    // What ancestorProcesses answers: the processes that started the calling one.
    QList<qint64> ancestors;

private:
    int indexOf(quint64 id) const;
    mutable QRecursiveMutex m_mutex;
    QList<Window> m_windows;
    QSet<qint64> m_running;
    QStringList m_calls;
};

// A window's visibility that the test sets.
class FakeWindowVisibility final : public WindowVisibility {
public:
    void watch(quint64 window, std::function<void(bool unseen)> changed) override
    {
        watched = window;
        m_changed = std::move(changed);
        ++watches;
    }
    void stop() override
    {
        watched = 0;
        m_changed = nullptr;
    }
    // Tells the watcher, as the desktop would, when the answer changes.
    void setUnseen(bool value)
    {
        if (value == unseen)
            return;
        unseen = value;
        if (m_changed)
            m_changed(unseen);
    }
    quint64 watched = 0;
    int watches = 0;
    bool unseen = false;

private:
    std::function<void(bool)> m_changed;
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
    FakePowerOffPermission powerOffPermission;
    FakeWindowSystem windows;
    FakeWindowVisibility visibility;
    FakeHelpViewer help;

private:
    Platform m_previous;
};
