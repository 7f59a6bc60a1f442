/*
 * Opens help files with the desktop's own program, and completes the Linux services with this
 * viewer and the window visibility.
 */
#include "platform/linuxhelpviewer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/linuxplatform.h"
#include "platform/linuxwindowvisibility.h"

bool LinuxHelpViewer::open(const QString &file)
{
    if (!QFileInfo::exists(file))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

Platform desktopPlatform()
{
    // Built once at the first call; each Platform returned points to these same objects.
    static LinuxHelpViewer help;
    static LinuxWindowVisibility visibility;
    Platform p = linuxPlatform();
    p.help = &help;
    p.visibility = &visibility;
    return p;
}
