#include "link/comport.h"

#include <QElapsedTimer>
#include <QSerialPort>

ComPort::ComPort(const QString &name)
    : m_name(name)
{
}

ComPort::~ComPort()
{
    close();
}

QString ComPort::name() const
{
    return m_name;
}

bool ComPort::open()
{
    close();
    m_permissionDenied = false;
    // No port chosen: nothing to open, nor a lock file to take for a device of that name
    // (which another process might hold that moment, and have it read as a refusal).
    if (m_name.isEmpty() || m_name == QLatin1String("None"))
        return false;
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(m_name);
    m_port->setReadBufferSize(ReadLimit);
    if (!m_port->open(QIODevice::ReadWrite)) {
        m_permissionDenied = m_port->error() == QSerialPort::PermissionError;
        return false;
    }
    // Settings errors do not make the port unusable (a pseudo-terminal has no
    // modem lines); each is cleared so that it is not taken for a read error later.
    m_port->setBaudRate(QSerialPort::Baud2400);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->clearError();
    m_port->setRequestToSend(true);
    m_port->clearError();
    m_port->setDataTerminalReady(true);
    m_port->clearError();
    return true;
}

bool ComPort::permissionDenied() const
{
    return m_permissionDenied;
}

bool ComPort::isOpen() const
{
    return m_port && m_port->isOpen();
}

void ComPort::close()
{
    if (m_port && m_port->isOpen())
        m_port->close();
    m_port.reset();
}

void ComPort::checkError()
{
    if (!m_port)
        return;
    const QSerialPort::SerialPortError e = m_port->error();
    if (e == QSerialPort::ReadError || e == QSerialPort::ResourceError
        || e == QSerialPort::WriteError) {
        if (m_port->isOpen())
            m_port->close();
    }
    m_port->clearError();
}

qint64 ComPort::available()
{
    if (!isOpen())
        return 0;
    m_port->waitForReadyRead(0);
    checkError();
    return isOpen() ? m_port->bytesAvailable() : 0;
}

void ComPort::waitForInput(int ms)
{
    if (!isOpen())
        return;
    m_port->waitForReadyRead(qMax(0, ms));
    checkError();
}

qint64 ComPort::buffered() const
{
    return isOpen() ? m_port->bytesAvailable() : 0;
}

QByteArray ComPort::readAll()
{
    if (!m_port)
        return QByteArray();
    return m_port->read(ReadLimit);
}

void ComPort::drain()
{
    if (!isOpen())
        return;
    m_port->clear(QSerialPort::Input);
    m_port->clearError();
    qint64 discarded = 0;
    while (discarded < DrainLimit && available() > 0) {
        const qint64 n = readAll().size();
        if (n == 0)
            break;
        discarded += n;
    }
}

bool ComPort::write(const QByteArray &data, int timeoutMs)
{
    if (!isOpen())
        return false;
    if (m_port->write(data) != data.size()) {
        checkError();
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    while (m_port->bytesToWrite() > 0) {
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            return false;
        if (!m_port->waitForBytesWritten(int(left))) {
            const QSerialPort::SerialPortError e = m_port->error();
            if (e != QSerialPort::NoError && e != QSerialPort::TimeoutError) {
                checkError();
                return false;
            }
            m_port->clearError();
        }
    }
    return true;
}
