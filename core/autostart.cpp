/*
 * Brings the platform's log-in entry in line with the stored settings; a failure is logged and not
 * reported to the caller.
 */
#include "core/autostart.h"

#include <QCoreApplication>

#include "core/logging.h"
#include "core/settingsrecords.h"
#include "platform/platform.h"

void applyAutoStart()
{
    const SysConfig sys = sysConfig.snapshot();
    const bool autoStart = sys.AutoStart;
    const bool trayStart = sys.trayAuto;
    AutoStartEntry *entry = platform().autoStart;
    // On a platform without an entry object the setting has no effect.
    if (!entry)
        return;
    QString error;
    const bool ok = autoStart ? entry->write(QCoreApplication::applicationFilePath(), trayStart, &error)
                              : entry->remove(&error);
    if (!ok)
        qCWarning(lcCore) << "auto-start entry not updated:" << error;
}
