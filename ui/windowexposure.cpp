/*
 * Merges the widget's own state, the window system's expose events and the desktop's visibility
 * reports into one answer, seen(). windowShown hooks the native window, its expose events start
 * the desktop watch, and both sources end in m_changed, after which the owner can ask again.
 */
#include "ui/windowexposure.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "platform/platform.h"

WindowExposure::WindowExposure(QWidget &window, std::function<void()> changed)
    : m_window(window)
    , m_changed(std::move(changed))
{
}

WindowExposure::~WindowExposure()
{
    stop();
}

void WindowExposure::stop()
{
    if (m_watched && platform().visibility)
        platform().visibility->stop();
    // Zero means no watch is running, so a later expose event can start a new one.
    m_watched = 0;
    m_unseen = false;
}

bool WindowExposure::shown() const
{
    return m_window.isVisible() && !m_window.isMinimized();
}

bool WindowExposure::seen() const
{
    const QWindow *handle = m_window.windowHandle();
    const bool exposed = !m_exposeAnswered || (handle && handle->isExposed());
    return shown() && exposed && !m_unseen;
}

void WindowExposure::windowShown()
{
    m_exposeAnswered = false;
    // Qt keeps a filter object once per target, so repeated shows do not deliver an event twice.
    if (QWindow *handle = m_window.windowHandle())
        handle->installEventFilter(this);
}

bool WindowExposure::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == m_window.windowHandle())
        exposeChanged();
    return QObject::eventFilter(watched, event);
}

void WindowExposure::exposeChanged()
{
    m_exposeAnswered = true;
    const QWindow *handle = m_window.windowHandle();
    // The desktop is asked about the window once it stands on the screen.
    WindowVisibility *desktop = platform().visibility;
    // The native id changes when the window is recreated; comparing it renews the watch then and
    // avoids a second one for the same window.
    if (desktop && handle && handle->isExposed() && m_watched != quint64(m_window.winId())) {
        m_watched = quint64(m_window.winId());
        m_unseen = false;
        desktop->watch(m_watched, [this](bool unseen) { unseenChanged(unseen); });
    }
    m_changed();
}

void WindowExposure::unseenChanged(bool unseen)
{
    m_unseen = unseen;
    m_changed();
}
