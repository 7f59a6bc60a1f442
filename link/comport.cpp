#include "link/comport.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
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

namespace {
// The holder a serial lock file names ("pid\nprogram\nhost"), as "program (process pid)"
// while that process lives; empty otherwise. The file is named as QSerialPort names it:
// the device path below /dev/ with each '/' as '_'.
QString lockHolder(const QString &device)
{
    QString name = device;
    if (name.startsWith(QLatin1String("/dev/")))
        name = name.mid(5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    QFile lock(QStringLiteral("/var/lock/LCK..") + name);
    if (!lock.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> lines = lock.read(256).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0)
        return QString();
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    const QString program = QString::fromLocal8Bit(comm.read(64).trimmed());
    if (program.isEmpty())
        return QString();
    return QStringLiteral("%1 (process %2)").arg(program).arg(pid);
}
}

bool ComPort::open()
{
    close();
    m_failure = OpenFailure::None;
    m_error.clear();
    m_holder.clear();
    // No port chosen: nothing to open, nor a lock file to take for a device of that name
    // (which another process might hold that moment, and have it read as a refusal).
    if (m_name.isEmpty() || m_name == QLatin1String("None")) {
        m_failure = OpenFailure::NoPort;
        return false;
    }
    const QByteArray path = QFile::encodeName(m_name);
    if (::access(path.constData(), F_OK) != 0) {
        m_failure = OpenFailure::Missing;
        return false;
    }
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(m_name);
    m_port->setReadBufferSize(ReadLimit);
    if (!m_port->open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError e = m_port->error();
        m_error = m_port->errorString();
        if (e == QSerialPort::DeviceNotFoundError) {
            m_failure = OpenFailure::Missing;
        } else if (e == QSerialPort::PermissionError) {
            // Qt says "permission" for a lock held elsewhere and for EBUSY too; the
            // device's own rights tell the two apart.
            if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
                m_failure = OpenFailure::Refused;
            } else {
                m_failure = OpenFailure::Busy;
                m_holder = lockHolder(m_name);
            }
        } else {
            m_failure = OpenFailure::Other;
        }
        m_port.reset();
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
}

bool ComPort::write(const QByteArray &data, int timeoutMs)
{
    if (!isOpen())
        return false;
    // Straight to the handle, which Qt opened non-blocking: QSerialPort's own write
    // would go through its buffer and a write notifier that wakes the event loop twice.
    const int fd = int(m_port->handle());
    const QDeadlineTimer deadline(timeoutMs);
    const char *at = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n > 0) {
            at += n;
            left -= n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            close();   // the device is gone or broken
            return false;
        }
        // The driver holds all it can: wait until it takes more.
        const qint64 ms = deadline.remainingTime();
        if (ms <= 0)
            return false;
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, int(ms));
        if (ready < 0 && errno != EINTR) {
            close();
            return false;
        }
        if (ready > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
            close();
            return false;
        }
    }
    return true;
}
