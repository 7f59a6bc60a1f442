#pragma once

#include <functional>

#include <QObject>

class QEvent;
class QWidget;

// Whether a top-level window can be seen: shown and not minimised, exposed by the window
// system, and not said by the desktop to be covered or on another desktop. changed runs
// whenever the window system or the desktop gives a new answer. GUI thread.
class WindowExposure final : public QObject {
    Q_OBJECT
public:
    WindowExposure(QWidget &window, std::function<void()> changed);
    ~WindowExposure() override;

    // Shown and not minimised.
    bool shown() const;
    // Shown, not minimised, exposed, and neither covered nor on another desktop.
    bool seen() const;
    // To be called from the window's show event: exposed until the window system says
    // otherwise, and its expose events followed from now on.
    void windowShown();
    // The desktop stops telling about the window; changed is not called for it again.
    void stop();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void exposeChanged();
    void unseenChanged(bool unseen);

    QWidget &m_window;
    std::function<void()> m_changed;
    // False from a show until the window system first says whether the window is
    // exposed; until then it counts as exposed.
    bool m_exposeAnswered = false;
    // True while the desktop says the window cannot be seen, and the window it watches.
    bool m_unseen = false;
    quint64 m_watched = 0;
};
