/*
 * Decides whether the modem and the UPS are set to the same serial device.
 */
#include "notify/smsport.h"

#include "core/devicemode.h"
#include "core/settingsrecords.h"
#include "link/comport.h"

namespace {

bool isPort(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String("None");
}

} // namespace

bool SmsPort::isUpsPort(const QString &modemPort, const QString &upsPort)
{
    // Tested first, since two sides both set to "None" would otherwise give equal paths and count
    // as a shared port.
    if (!isPort(modemPort) || !isPort(upsPort))
        return false;
    // The same path counts even while no device is there to compare.
    return ComPort::devicePath(modemPort) == ComPort::devicePath(upsPort) || ComPort::sameDevice(modemPort, upsPort);
}

bool SmsPort::isUpsPort(const QString &modemPort, const CommConfig &comm)
{
    return usesComPort(comm.DeviceComMode) && isUpsPort(modemPort, comm.ComName);
}
