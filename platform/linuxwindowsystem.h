#pragma once

#include <QString>

#include "platform/platform.h"

// The desktop's windows under X11. Top-level client windows come from the window
// manager's _NET_CLIENT_LIST, or are the root's children when no manager runs; a close
// request is WM_DELETE_WINDOW, Return and typing go through XTEST, a process ends with
// SIGTERM and then SIGKILL. A window's process is named only when the X server's client
// (XRes) and the window's _NET_WM_PID are the same process and WM_CLIENT_MACHINE, where
// set, is this host: a window over ssh -X (whose client is the local ssh) or of a program
// that writes no _NET_WM_PID has none (pid 0). A window unmapped but Normal or Iconic to
// the window manager (on another desktop, minimised) counts as shown. Other toolkits'
// child buttons and fields are not visible on X11, so no children are reported. Without a
// display name the desktop is empty. Each call opens its own connection, so the pass and
// the prompt thread can both call.
class LinuxWindowSystem final : public WindowSystem {
public:
    // displayName empty: $DISPLAY.
    explicit LinuxWindowSystem(const QString &displayName = QString());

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

    QString displayName() const;

private:
    QString m_display;
};
