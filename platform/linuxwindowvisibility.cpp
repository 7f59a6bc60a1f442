#include "platform/linuxwindowvisibility.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QSocketNotifier>

namespace {
// _NET_WM_DESKTOP of a window on every desktop.
constexpr qint64 allDesktops = 0xFFFFFFFF;

template <typename T>
std::unique_ptr<T, decltype(&std::free)> owned(T *reply)
{
    return {reply, &std::free};
}

quint32 internAtom(xcb_connection_t *c, const char *name)
{
    const auto reply = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name),
                                                   nullptr));
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}
} // namespace

LinuxWindowVisibility::LinuxWindowVisibility(const QString &displayName)
    : m_displayName(displayName)
{
}

LinuxWindowVisibility::~LinuxWindowVisibility()
{
    disconnectDisplay();
}

bool LinuxWindowVisibility::connectDisplay()
{
    if (m_connection)
        return true;
    const QByteArray name = m_displayName.isEmpty() ? qgetenv("DISPLAY") : m_displayName.toLocal8Bit();
    if (name.isEmpty() || !QCoreApplication::instance())
        return false;
    // Windows of another platform plugin (offscreen, Wayland) are no X windows.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        && QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    int screen = 0;
    xcb_connection_t *c = xcb_connect(name.constData(), &screen);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen && roots.rem; ++i)
        xcb_screen_next(&roots);
    if (!roots.rem) {
        xcb_disconnect(c);
        return false;
    }
    m_connection = c;
    m_root = roots.data->root;
    m_currentDesktopAtom = internAtom(c, "_NET_CURRENT_DESKTOP");
    m_windowDesktopAtom = internAtom(c, "_NET_WM_DESKTOP");
    m_stateAtom = internAtom(c, "_NET_WM_STATE");
    m_hiddenAtom = internAtom(c, "_NET_WM_STATE_HIDDEN");
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read,
                                     QCoreApplication::instance());
    QObject::connect(m_notifier.data(), &QSocketNotifier::activated, m_notifier.data(), [this] { readEvents(); });
    return true;
}

void LinuxWindowVisibility::disconnectDisplay()
{
    // Called from the notifier's own signal when the server goes away: let it go later,
    // silenced first, so that it never fires on a closed connection or a gone watcher.
    if (QSocketNotifier *notifier = m_notifier.data()) {
        notifier->setEnabled(false);
        QObject::disconnect(notifier, nullptr, nullptr, nullptr);
        notifier->deleteLater();
    }
    m_notifier = nullptr;
    if (m_connection)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
}

void LinuxWindowVisibility::watch(quint64 window, std::function<void(bool unseen)> changed)
{
    stop();
    if (!window || !connectDisplay())
        return;
    const uint32_t mask = XCB_EVENT_MASK_VISIBILITY_CHANGE | XCB_EVENT_MASK_PROPERTY_CHANGE;
    const xcb_void_cookie_t cookie
        = xcb_change_window_attributes_checked(m_connection, xcb_window_t(window), XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
        std::free(error);   // no such window: nothing to follow
        return;
    }
    m_window = xcb_window_t(window);
    m_changed = std::move(changed);
    m_windowDesktop = cardinal(m_window, m_windowDesktopAtom);
    m_hidden = hasHiddenState();
    readEvents();
}

void LinuxWindowVisibility::stop()
{
    if (m_connection && m_window) {
        const uint32_t none = 0;
        // Errors of a window already gone come back as events and are dropped.
        xcb_change_window_attributes(m_connection, m_window, XCB_CW_EVENT_MASK, &none);
        if (m_rootFollowed)
            xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &none);
        xcb_flush(m_connection);
    }
    m_window = 0;
    m_changed = nullptr;
    m_obscured = false;
    m_hidden = false;
    m_windowDesktop = -1;
    m_rootFollowed = false;
    m_currentDesktop = -1;
    m_unseen = false;
}

void LinuxWindowVisibility::readEvents()
{
    if (!m_connection)
        return;
    // A property read waits for its reply and queues the events that come before it:
    // read on until nothing is queued.
    do {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            takeEvent(event);
            std::free(event);
        }
        if (xcb_connection_has_error(m_connection)) {
            // The X server went away: the toolkit's own answers are all that is left.
            const std::function<void(bool)> changed = m_changed;
            const bool wasUnseen = m_unseen;
            stop();
            disconnectDisplay();
            if (wasUnseen && changed)
                changed(false);
            return;
        }
    } while (followRoot());
    report();
}

void LinuxWindowVisibility::takeEvent(const void *read)
{
    const auto *event = static_cast<const xcb_generic_event_t *>(read);
    switch (event->response_type & 0x7f) {
    case XCB_VISIBILITY_NOTIFY: {
        const auto *visibility = reinterpret_cast<const xcb_visibility_notify_event_t *>(event);
        if (m_window && visibility->window == m_window)
            m_obscured = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (m_window && property->window == m_window && property->atom == m_windowDesktopAtom)
            m_windowDesktop = cardinal(m_window, m_windowDesktopAtom);
        else if (m_window && property->window == m_window && property->atom == m_stateAtom)
            m_hidden = hasHiddenState();
        else if (m_rootFollowed && property->window == m_root && property->atom == m_currentDesktopAtom)
            m_currentDesktop = cardinal(m_root, m_currentDesktopAtom);
        break;
    }
    default:
        break;   // errors of a window that went away meanwhile
    }
}

bool LinuxWindowVisibility::followRoot()
{
    // The current desktop matters only for a window that the window manager puts on a
    // desktop: only then is the root followed, so that its other changes wake nobody.
    const bool wanted = m_window && m_windowDesktop >= 0;
    if (wanted == m_rootFollowed)
        return false;
    m_rootFollowed = wanted;
    const uint32_t mask = wanted ? XCB_EVENT_MASK_PROPERTY_CHANGE : 0;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    m_currentDesktop = wanted ? cardinal(m_root, m_currentDesktopAtom) : -1;
    return true;
}

qint64 LinuxWindowVisibility::cardinal(quint32 window, quint32 property)
{
    const auto reply = owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return -1;
    return *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
}

bool LinuxWindowVisibility::hasHiddenState()
{
    const auto reply = owned(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_window, m_stateAtom, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (states[i] == m_hiddenAtom)
            return true;
    }
    return false;
}

void LinuxWindowVisibility::report()
{
    const bool elsewhere = m_windowDesktop >= 0 && m_windowDesktop != allDesktops && m_currentDesktop >= 0
        && m_windowDesktop != m_currentDesktop;
    const bool unseen = m_window && (m_obscured || m_hidden || elsewhere);
    if (unseen == m_unseen)
        return;
    m_unseen = unseen;
    // The callback may watch another window or stop: call a copy.
    const std::function<void(bool)> changed = m_changed;
    if (changed)
        changed(unseen);
}
