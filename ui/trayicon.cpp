/*
 * Builds a tray icon with a four-entry menu and turns each choice into a signal, leaving the
 * action itself to whoever is connected. The constructor does all the wiring, then setCrossed
 * swaps the picture as the link state changes. Without a system tray the menu still exists, but
 * the icon stays hidden.
 */
#include "ui/trayicon.h"

#include <QAction>
#include <QApplication>
#include <QDesktopWidget>
#include <QIcon>
#include <QMenu>

#include "widgets/branding.h"

TrayIcon::TrayIcon(const QString &toolTip, QObject *parent)
    : QObject(parent)
{
    m_icon = new QSystemTrayIcon(this);
    m_icon->setObjectName(QStringLiteral("trayIcon"));

    // The actions belong to the owner (the window), so they end with it.
    QObject *owner = parent ? parent : this;
    const auto newAction = [this, owner](const char *icon, const QString &text,
                                         void (TrayIcon::*requested)()) {
        auto *action = new QAction(QIcon(QLatin1String(icon)), text, owner);
        connect(action, &QAction::triggered, this, requested);
        return action;
    };
    // The parent is the desktop widget, not this object, so the destructor has to delete the menu
    // itself.
    m_menu = new QMenu(QApplication::desktop());
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    m_menu->addAction(newAction(":/image/gtk-fullscreen.png", tr("Resume(&R)"), &TrayIcon::restoreRequested));
    m_menu->addAction(newAction(":/image/gtk-remove.png", tr("Minimize(&N)"), &TrayIcon::minimizeRequested));
    m_menu->addSeparator();
    m_menu->addAction(newAction(":/image/gtk-about.png", tr("About(&A)"), &TrayIcon::aboutRequested));
    m_menu->addSeparator();
    m_menu->addAction(newAction(":/image/stop.png", tr("Exit(&Q)"), &TrayIcon::quitRequested));

    // Leaving only here keeps contextMenu() non-null even when there is no tray.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    // m_crossed is already false at this point; m_pictureSet, still false, is what lets this first
    // call load a picture.
    setCrossed(false);
    m_icon->setToolTip(toolTip);
    m_icon->setContextMenu(m_menu);
    m_icon->setVisible(true);
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
}

void TrayIcon::setToolTip(const QString &text)
{
    m_icon->setToolTip(text);
}

QString TrayIcon::toolTip() const
{
    return m_icon->toolTip();
}

TrayIcon::~TrayIcon()
{
    delete m_menu;
}

void TrayIcon::setCrossed(bool crossed)
{
    // A tray redraws on every change of its picture.
    if (m_pictureSet && crossed == m_crossed)
        return;
    m_crossed = crossed;
    m_pictureSet = true;
    m_icon->setIcon(QIcon(crossed ? Branding::crossedLogo() : Branding::logo()));
}
