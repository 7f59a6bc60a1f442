#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class QMenu;

// The monitor's tray icon: the logo, crossed out while the link is not up, and the menu
// that restores, minimises, opens About or exits; the window answers its requests.
// GUI thread.
class TrayIcon final : public QObject {
    Q_OBJECT
public:
    // The menu's actions belong to parent (the window) when there is one.
    explicit TrayIcon(const QString &toolTip, QObject *parent = nullptr);
    ~TrayIcon() override;

    QMenu *contextMenu() const { return m_menu; }
    void setToolTip(const QString &text);
    QString toolTip() const;
    // The logo, or crossed out; the picture is replaced only when it changes.
    void setCrossed(bool crossed);
    // True while the tray shows the crossed-out logo.
    bool showsCrossedLogo() const { return m_crossed; }

signals:
    void activated(QSystemTrayIcon::ActivationReason reason);
    void restoreRequested();
    void minimizeRequested();
    void aboutRequested();
    void quitRequested();

private:
    QSystemTrayIcon *m_icon = nullptr;
    // Hangs on the desktop widget, not on the window.
    QMenu *m_menu = nullptr;
    bool m_crossed = false;
    bool m_pictureSet = false;
};
