// The USB HID and string-descriptor transports of the communication thread.
// Not connected yet: without a device every USB send fails, so the counted steps of
// the USB types fail and the link shows as lost.

#include "link/serial.h"

bool serial::openUsbHid()
{
    return false;
}

void serial::closeUsbHid()
{
    hidDevice = nullptr;
}

bool serial::hidWriteReport(const HidReport &)
{
    return false;
}

QByteArray serial::hidReadReply()
{
    return QByteArray();
}

QString serial::megaGetString(unsigned char, int)
{
    return QString();
}

bool serial::MegaUsbGetDataParsing(unsigned char)
{
    return false;
}
