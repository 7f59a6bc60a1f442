#include "core/autostart.h"

#include "core/settingsrecords.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QReadLocker>

Q_LOGGING_CATEGORY(lcAutoStart, "ups.ui.autostart")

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
        qCWarning(lcAutoStart) << "auto-start entry not updated:" << error;
}
