#pragma once

#include <QString>

// Writes one frame of the UPS link into the traffic trace: table 0 uart, 1 usb;
// direction 0 "Send", 1 "Receive".
void logCommTrace(int table, int direction, const QString &text);
