#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

// The process-wide window title and logo, with the crossed-out logo of a lost link.
// Never instantiated: set once during start-up, read afterwards, all on the GUI thread.
class Branding : public QObject {
    Q_OBJECT
public:
    // An empty title gives the product name.
    static void setTitle(const QString &title);
    static QString title();
    // Loads the logo from path; false (and the built-in logo) when it does not load.
    static bool setLogo(const QString &path);
    // Loaded afresh on every call, so a replaced file shows at once.
    static QPixmap logo();
    // The logo with both diagonals drawn across it; a new picture on every call.
    static QPixmap crossedLogo();

private:
    static QString titleText;
    static QString logoPath;
};
