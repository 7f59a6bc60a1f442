#pragma once

#include <QPixmap>
#include <QString>

// The process-wide window title and logo, with the crossed-out logo of a lost link.
class CustomizedMgr {
public:
    static void setTitle(const QString &title);
    static QString title();
    // Loads the logo from path; false (and the built-in logo) when it does not load.
    static bool setLogo(const QString &path);
    static QPixmap logo();
    static QPixmap crossedLogo();
};
