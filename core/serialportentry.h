#pragma once

#include <QString>

// One entry of the machine's serial port list: what "key" gives its description,
// "value" the name to open; "nokey" past the end, the empty text for any other what.
QString readSerialCommEntry(int index, const QString &what);

// The number of serial ports the platform lists, and the count taken last.
int countComPorts();
extern int comPortCount;
