#pragma once

#include <QtGlobal>

class QSerialPort;

// Sets an open port to baudRate 8N1 without flow control and raises RTS and DTR. Errors
// of these settings do not make the port unusable (a pseudo-terminal has no modem lines):
// each is cleared, so that it is not taken for a read error later.
void setUpSerialLine(QSerialPort &port, qint32 baudRate);
