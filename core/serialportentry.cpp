/*
 * Serves serial port entries by index, asking the platform's list anew on each call, so an earlier
 * count may no longer match.
 */
#include "core/serialportentry.h"

#include "platform/platform.h"

int comPortCount = 0;

QString readSerialCommEntry(int index, const QString &what)
{
    SerialPortList *list = platform().serialPorts;
    if (!list)
        return QStringLiteral("Cannot open regedit!");
    // One copy serves both the range check and the read, so they agree.
    const QList<SerialPortEntry> ports = list->ports();
    if (index < 0 || index >= ports.size())
        return QStringLiteral("nokey");
    if (what == QLatin1String("key"))
        return ports.at(index).key;
    if (what == QLatin1String("value"))
        return ports.at(index).value;
    return QString();
}

int countComPorts()
{
    SerialPortList *ports = platform().serialPorts;
    // A missing list counts as 0 ports.
    return ports ? ports->ports().size() : 0;
}
