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
    createMenu();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    setCrossed(false);
    m_icon->setToolTip(toolTip);
    m_icon->setContextMenu(m_menu);
    m_icon->setVisible(true);
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::activated);
}

TrayIcon::~TrayIcon()
{
    delete m_menu;
}

void TrayIcon::createMenu()
{
    // The actions belong to the owner (the window), so they end with it.
    QObject *owner = parent() ? parent() : this;
    m_minimizeAction = new QAction(tr("Minimize(&N)"), owner);
    m_minimizeAction->setIcon(QIcon(QStringLiteral(":/image/gtk-remove.png")));
    connect(m_minimizeAction, &QAction::triggered, this, &TrayIcon::minimizeRequested);

    m_aboutAction = new QAction(tr("About(&A)"), owner);
    m_aboutAction->setIcon(QIcon(QStringLiteral(":/image/gtk-about.png")));
    connect(m_aboutAction, &QAction::triggered, this, &TrayIcon::aboutRequested);

    m_restoreAction = new QAction(tr("Resume(&R)"), owner);
    m_restoreAction->setIcon(QIcon(QStringLiteral(":/image/gtk-fullscreen.png")));
    connect(m_restoreAction, &QAction::triggered, this, &TrayIcon::restoreRequested);

    m_quitAction = new QAction(tr("Exit(&Q)"), owner);
    m_quitAction->setIcon(QIcon(QStringLiteral(":/image/stop.png")));
    connect(m_quitAction, &QAction::triggered, this, &TrayIcon::quitRequested);

    m_menu = new QMenu(QApplication::desktop());
    m_menu->setObjectName(QStringLiteral("trayMenu"));
    m_menu->addAction(m_restoreAction);
    m_menu->addAction(m_minimizeAction);
    m_menu->addSeparator();
    m_menu->addAction(m_aboutAction);
    m_menu->addSeparator();
    m_menu->addAction(m_quitAction);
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
