#include <QApplication>
#include <QDir>
#include <QScreen>

#include "launcher/launcher.h"

// Starts the monitor beside this program with the screen's scale factor and ends; shows
// and writes nothing, and ends with 0 whether or not the monitor started.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QString folder = QCoreApplication::applicationDirPath();
    QDir::setCurrent(folder);
    startMonitor(folder, screen ? screen->logicalDotsPerInch() : 96.0);
    return 0;
}
