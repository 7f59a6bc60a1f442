/*
 * Sets the frame format, then raises RTS and DTR; one clearError covers the five format settings,
 * and each control line has its own.
 */
#include "core/serialline.h"

#include <QSerialPort>

void setUpSerialLine(QSerialPort &port, qint32 baudRate)
{
    port.setBaudRate(baudRate);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    port.clearError();
    port.setRequestToSend(true);
    port.clearError();
    port.setDataTerminalReady(true);
    port.clearError();
}
