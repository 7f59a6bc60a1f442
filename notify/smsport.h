#pragma once

#include <QString>

struct CommConfig;

// The GSM modem's port beside the UPS's: whether the two are one device. Plain functions;
// any thread. (Why the modem's port did not open is worded as the UPS's is:
// link/portopentext.h.)
class SmsPort final {
public:
    // True when the modem's port is the UPS's: the same device path, or another name of
    // the same device (a link in /dev/serial/by-id and the ttyUSB node it leads to). "None"
    // or no name on either side is no port.
    static bool isUpsPort(const QString &modemPort, const QString &upsPort);
    // True when the UPS talks over a COM port (comm's DeviceComMode) and the modem's port
    // is that one (comm's ComName).
    static bool isUpsPort(const QString &modemPort, const CommConfig &comm);
};
