#include "power/shutdownwindows.h"

#include "core/settingsrecords.h"
#include "platform/platform.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QReadLocker>

Q_LOGGING_CATEGORY(lcPower, "ups.power")

namespace {
// The window-closing pass before a shutdown; it has no windows to handle yet.
void closeUserWindows(WindowSystem *)
{
}
}

bool shutdownWindows()
{
    bool save;
    {
        QReadLocker lock(&sysConfig.lock);
        save = sysConfig.SaveFlag;
    }
    Platform &p = platform();
    if (save)
        closeUserWindows(p.windows);
    if (!p.powerOff)
        return false;
    QString error;
    const bool ok = p.powerOff->powerOff(&error);
    if (!ok)
        qCWarning(lcPower) << "power-off failed:" << error;
    return ok;
}
