#include "notify/gsmmodem.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/ioctl.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSerialPort>

#include "core/debugmemory.h"
#include "core/serialline.h"
#include "core/seriallog.h"
#include "core/stopflag.h"
#include "notify/modemreply.h"
#include "notify/smspdu.h"

namespace {

constexpr int PollMs = 100;

} // namespace

GsmModem::GsmModem(StopFlag &stopFlag)
    : m_stopFlag(stopFlag)
{
}

GsmModem::~GsmModem() = default;

void GsmModem::setTimeDivisor(int divisor)
{
    m_timeDivisor = qMax(1, divisor);
}

bool GsmModem::pause(int ms)
{
    return m_stopFlag.wait(ms / m_timeDivisor);
}

// ---- the port ----

bool GsmModem::open(const QString &name, int modemType)
{
    if (m_port)
        close();
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(name);
    if (name.isEmpty() || name == QLatin1String("None"))
        return false;
    // A device that is not there is not tried: the open would write and sync a lock
    // file first, at every retry.
    // The device as QSerialPort names it: a path as it stands, a bare name under /dev.
    const bool path = name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("./"))
        || name.startsWith(QLatin1String("../"));
    const QString device = path ? name : QStringLiteral("/dev/") + name;
    m_device = device;
    if (!QFileInfo::exists(device) || !m_port->open(QIODevice::ReadWrite))
        return false;
    // A pseudo-terminal refuses some of these; only open decides whether the port serves.
    setUpSerialLine(*m_port, modemType == 0 ? QSerialPort::Baud9600 : QSerialPort::Baud115200);
    return true;
}

void GsmModem::close()
{
    if (m_port && m_port->isOpen())
        m_port->close();
    m_port.reset();
}

bool GsmModem::isUsable() const
{
    return m_port && m_port->isOpen();
}

bool GsmModem::portBroken()
{
    const QSerialPort::SerialPortError e = m_port->error();
    if (e == QSerialPort::ReadError || e == QSerialPort::WriteError || e == QSerialPort::ResourceError) {
        const QString why = portFailure(e == QSerialPort::WriteError);
        if (!why.isEmpty()) {
            failed(why);
            return true;
        }
    }
    m_port->clearError();
    return false;
}

QString GsmModem::portFailure(bool writing) const
{
    if (!QFileInfo::exists(m_device))
        return QStringLiteral("the device %1 is gone").arg(m_device);
    const int fd = int(m_port->handle());
    pollfd p = {fd, POLLIN | POLLOUT, 0};
    if (::poll(&p, 1, 0) < 0)
        return QStringLiteral("the port cannot be polled: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (p.revents & POLLNVAL)
        return QStringLiteral("the port's descriptor is no longer valid");
    if (p.revents & POLLHUP)
        return QStringLiteral("the device hung up");
    if (p.revents & POLLERR)
        return QStringLiteral("the device reports an error");
    int waiting = 0;
    if (::ioctl(fd, FIONREAD, &waiting) < 0)
        return QStringLiteral("the port does not answer: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (writing)
        return QStringLiteral("write error: %1").arg(m_port->errorString());
    // A terminal that is still up reads zero bytes when none wait (QSerialPort reports it
    // as a read error with no text), and a wake-up may find none: the next read decides.
    return QString();
}

void GsmModem::failed(const QString &why)
{
    serialLog(QStringLiteral("SMS: modem port failed: %1").arg(why));
    close();
    if (m_onFailure)
        m_onFailure();
}

bool GsmModem::writeCommand(const QString &command)
{
    logTraffic(false, command);
    const QByteArray bytes = command.toLatin1();
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!isUsable())
            return false;
        if (m_port->write(bytes) != -1) {
            // Bytes still buffered after the wait are sent later; a port that failed is not.
            if (!m_port->waitForBytesWritten(1000) && portBroken())
                return false;
            return true;
        }
        if (pause(PollMs))
            return false;
    }
    failed(QStringLiteral("a command could not be written after 3 tries: %1").arg(m_port->errorString()));
    return false;
}

QByteArray GsmModem::readReply(int timeoutMs)
{
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    // A reply runs to its final result code, however long the modem pauses inside it.
    while (isUsable() && !m_stopFlag.stopped() && !ModemReply::isComplete(reply)) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            break;
        const int slice = int(qMin<qint64>(PollMs, left));
        QElapsedTimer poll;
        poll.start();
        if (m_port->waitForReadyRead(slice)) {
            reply += m_port->readAll();
            continue;
        }
        if (portBroken())
            break;
        // Never spin when the wait returns early without bytes.
        const qint64 rest = slice - poll.elapsed();
        if (rest > 0)
            m_stopFlag.wait(int(rest));
    }
    logTraffic(true, ModemReply::latin1UpToZero(reply));
    return reply;
}

// ---- the dialogue ----

bool GsmModem::checkSim()
{
    writeCommand(QStringLiteral("AT+CPIN?\r"));
    return ModemReply::simReady(readReply(1000));
}

bool GsmModem::checkRegistration()
{
    writeCommand(QStringLiteral("AT+CREG?\r"));
    return ModemReply::isRegistered(readReply(1000));
}

bool GsmModem::setUp()
{
    struct Step {
        const char *command;
        int timeoutMs;
    };
    static const Step steps[] = {
        {"AT\r", 1000},
        {"ATE0\r", 2000},
        {"AT+CMGF=0\r", 2000},
        {"AT+CPMS=\"SM\",\"SM\",\"SM\"\r", 2000},
    };
    bool ok = true;
    for (const Step &s : steps) {
        writeCommand(QString::fromLatin1(s.command));
        if (!readReply(s.timeoutMs).contains("OK"))
            ok = false;
        if (!isUsable())
            return false;
        pause(1000);
    }
    writeCommand(QStringLiteral("AT+CGMM\r"));
    const QByteArray model = readReply(2000);
    QString indication;
    if (model.contains("MG301"))
        indication = QStringLiteral("AT+CNMI=3,1,0,0,1\r");
    else if (model.contains("MG323"))
        indication = QStringLiteral("AT+CNMI=0,1,0,0,1\r");
    else if (model.contains("Quectel_M26"))
        indication = QStringLiteral("AT+CNMI=2,1,0,0,0\r");
    else
        return false;
    writeCommand(indication);
    if (!readReply(1000).contains("OK"))
        ok = false;
    return ok;
}

std::optional<GsmModemInfo> GsmModem::readInfo()
{
    static const char *const commands[] = {"AT+GMI\r", "AT+GMM\r", "AT+GMR\r", "AT+COPS?\r",
                                           "AT+CSCA?\r"};
    QByteArray replies[5];
    for (int i = 0; i < 5; ++i) {
        writeCommand(QString::fromLatin1(commands[i]));
        replies[i] = readReply(2000);
        if (!isUsable())
            return std::nullopt;
        pause(1000);
    }
    GsmModemInfo info;
    writeCommand(QStringLiteral("AT+CSQ\r"));
    info.signalQuality = ModemReply::signalQuality(readReply(2000));
    info.maker = ModemReply::lineField(replies[0]);
    info.model = ModemReply::lineField(replies[1]);
    info.revision = ModemReply::lineField(replies[2]);
    info.operatorName = ModemReply::quotedField(replies[3]);
    info.smsCentre = ModemReply::quotedField(replies[4]);
    return info;
}

int GsmModem::signalQuality()
{
    writeCommand(QStringLiteral("AT+CSQ\r"));
    return ModemReply::signalQuality(readReply(2000));
}

bool GsmModem::sendPdu(const QString &pdu)
{
    if (!writeCommand(SmsPdu::cmgsCommand(pdu)) || !readReply(10000).contains(">"))
        return false;
    const QByteArray bytes = pdu.toLatin1() + char(0x1A);
    const qint64 written = isUsable() ? m_port->write(bytes) : -1;
    return written != -1 && (m_port->waitForBytesWritten(1000) || !portBroken())
        && ModemReply::isSendConfirmed(readReply(10000));
}

bool GsmModem::restart()
{
    writeCommand(QStringLiteral("AT+CFUN=1,1\r"));
    for (int i = 0; i < 10 && !m_stopFlag.stopped() && isUsable(); ++i) {
        if (readReply(2000).contains("^SYSSTART"))
            break;
    }
    if (!isUsable())
        return false;
    pause(1000);
    return setUp();
}

// ---- the trace ----

void GsmModem::logTraffic(bool receive, const QString &text)
{
    // The trace's words belong to the SMS thread's catalogue.
    DebugMemory::insert(QStringLiteral("sms"),
                        receive ? QCoreApplication::translate("SmsThread", "Receive")
                                : QCoreApplication::translate("SmsThread", "Send"),
                        text, QDateTime::currentSecsSinceEpoch());
}
