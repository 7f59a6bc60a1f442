#include "core/autostart.h"

#include "core/logging.h"
#include "core/settingsrecords.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QReadLocker>

void applyAutoStart()
{
    bool autoStart;
    bool trayStart;
    {
        QReadLocker lock(&sysConfig.lock);
        autoStart = sysConfig.AutoStart;
        trayStart = sysConfig.trayAuto;
    }
    AutoStartEntry *entry = platform().autoStart;
    if (!entry)
        return;
    QString error;
    const bool ok = autoStart ? entry->write(QCoreApplication::applicationFilePath(), trayStart, &error)
                              : entry->remove(&error);
    if (!ok)
        qCWarning(lcCore) << "auto-start entry not updated:" << error;
}
