#pragma once

#include <QPointer>
#include <QString>

#include "platform/platform.h"

class QSocketNotifier;
struct xcb_connection_t;

// A window's visibility under X11, on an X connection of its own (the toolkit's event
// mask on the window stays as it is): unseen while other windows cover the whole of it
// (VisibilityNotify; under a compositing manager every window counts as uncovered),
// while the window manager marks it hidden (_NET_WM_STATE_HIDDEN: minimised, shaded),
// or while its _NET_WM_DESKTOP is neither the root's _NET_CURRENT_DESKTOP nor all
// desktops.
// Without a display, or in a Qt GUI on a platform plugin other than xcb, nothing is
// watched and every window counts as seen. GUI thread.
class LinuxWindowVisibility final : public WindowVisibility {
public:
    // displayName empty: $DISPLAY.
    explicit LinuxWindowVisibility(const QString &displayName = QString());
    ~LinuxWindowVisibility() override;
    LinuxWindowVisibility(const LinuxWindowVisibility &) = delete;
    LinuxWindowVisibility &operator=(const LinuxWindowVisibility &) = delete;

    void watch(quint64 window, std::function<void(bool unseen)> changed) override;
    void stop() override;

private:
    bool connectDisplay();
    void disconnectDisplay();
    void readEvents();
    // One event read from the connection (an xcb_generic_event_t).
    void takeEvent(const void *event);
    // Starts or stops following the root's current desktop as the window needs; true
    // when it asked the server (and events may have been queued meanwhile).
    bool followRoot();
    // The 32-bit cardinal property of a window; -1 when it has none.
    qint64 cardinal(quint32 window, quint32 property);
    // _NET_WM_STATE of the window holds _NET_WM_STATE_HIDDEN.
    bool hasHiddenState();
    void report();

    QString m_displayName;
    xcb_connection_t *m_connection = nullptr;
    QPointer<QSocketNotifier> m_notifier;
    quint32 m_root = 0;
    quint32 m_currentDesktopAtom = 0;
    quint32 m_windowDesktopAtom = 0;
    quint32 m_stateAtom = 0;
    quint32 m_hiddenAtom = 0;
    quint32 m_window = 0;
    std::function<void(bool)> m_changed;
    bool m_obscured = false;
    bool m_hidden = false;
    bool m_rootFollowed = false;
    qint64 m_currentDesktop = -1;
    qint64 m_windowDesktop = -1;
    bool m_unseen = false;
};
