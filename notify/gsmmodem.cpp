/*
 * Runs an AT command dialogue over one serial port, blocking the calling thread. Once open() has
 * succeeded, a typical exchange writes a command and lets readReply() gather bytes until the reply
 * is complete, the time is up, a stop is requested or the port fails; ModemReply then interprets
 * the bytes. Port failures during an exchange end in failed(), which logs, closes and notifies, so
 * the longer sequences check isUsable() between steps. Commands and replies are also recorded in
 * the trace.
 */
#include "notify/gsmmodem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include "core/debugmemory.h"
#include "core/seriallog.h"
#include "core/stopflag.h"
#include "link/comport.h"
#include "link/portopentext.h"
#include "notify/modemreply.h"
#include "notify/smspdu.h"

namespace {

// The longest single wait for input inside readReply(), and so roughly how long a stop can go
// unnoticed there.
constexpr int kPollMs = 100;
// A command or PDU the line has not taken whole by then counts as a failed port.
constexpr int kWriteTimeoutMs = 3000;

} // namespace

GsmModem::GsmModem(StopFlag &stopFlag)
    : m_stopFlag(stopFlag)
    , m_lockFolder(QString::fromLatin1(ComPort::kLockFolder))
{
}

GsmModem::~GsmModem() = default;

void GsmModem::setTimeDivisor(int divisor)
{
    // The lower bound of 1 keeps the division in pause() valid for zero or negative divisors.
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
    // The port object is made before the name is checked, so hasPort() is true even after a try
    // with "None".
    m_port = std::make_unique<ComPort>(name, m_lockFolder);
    if (name.isEmpty() || name == QLatin1String("None"))
        return false;
    m_port->setBaudRate(modemType == 0 ? 9600 : 115200);
    // A device that is not there is not tried: ComPort finds it missing before it looks
    // at a lock file.
    const bool ok = m_port->open();
    for (const QString &removed : PortOpenText::removedLockLines(*m_port))
        serialLog(QStringLiteral("SMS: ") + removed);
    // In the UPS's port's words, once for each new reason until the port opens.
    const QString why = PortOpenText::of(*m_port).english();
    // Retries with the same reason stay silent. A successful open stores an empty text, so the
    // same reason is logged again if it returns later.
    if (!why.isEmpty() && why != m_openFailureText)
        serialLog(QStringLiteral("SMS: ") + why);
    m_openFailureText = why;
    return ok;
}

void GsmModem::close()
{
    // The last open failure text is kept here on purpose of the comparison in open(): closing and
    // retrying does not log the same reason again.
    if (m_port)
        m_port->close();
    m_port.reset();
}

bool GsmModem::isUsable() const
{
    return m_port && m_port->isOpen();
}

bool GsmModem::portBroken()
{
    // A port already dropped counts as broken without another failed() call, so one failure is
    // reported once.
    if (!m_port)
        return true;
    if (m_port->isOpen())
        return false;
    // ComPort closed it on a read, write or poll error and told why.
    const QString why = m_port->closeReason();
    // The reason is held in a local string because failed() destroys the port object it came from.
    failed(why.isEmpty() ? QStringLiteral("the port closed") : why);
    return true;
}

void GsmModem::failed(const QString &why)
{
    serialLog(QStringLiteral("SMS: modem port failed: %1").arg(why));
    // Closing comes first so that the handler finds isUsable() false. The handler runs
    // synchronously, inside the read or write that failed.
    close();
    if (m_onFailure)
        m_onFailure();
}

bool GsmModem::writeBytes(const QByteArray &bytes)
{
    if (!isUsable())
        return false;
    if (m_port->write(bytes, kWriteTimeoutMs))
        return true;
    // portBroken() has already reported a port that closed itself; going on would report the
    // failure twice.
    if (portBroken())
        return false;
    // Still open: the line took no more within the time.
    failed(QStringLiteral("the line took no more bytes for %1 s").arg(kWriteTimeoutMs / 1000));
    return false;
}

bool GsmModem::writeCommand(const QString &command)
{
    // Logged before the write, so the trace shows a command even when the line does not take it.
    logTraffic(false, command);
    return writeBytes(command.toLatin1());
}

QByteArray GsmModem::readReply(int timeoutMs)
{
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    // A reply runs to its final result code, however long the modem pauses inside it.
    while (isUsable() && !m_stopFlag.stopped() && !ModemReply::isComplete(reply)) {
        // The limit covers the whole reply, not the gap between bytes. With a timeout of 1000 and
        // 950 ms gone, 50 ms are left and the slice shrinks from 100 to 50.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            break;
        const int slice = int(qMin<qint64>(kPollMs, left));
        QElapsedTimer poll;
        poll.start();
        if (m_port->buffered() == 0)
            m_port->waitForInput(slice);
        // This must come before the next buffered() call, because a failure resets m_port to null.
        if (portBroken())
            break;
        if (m_port->buffered() > 0) {
            reply += m_port->readAll();
            continue;
        }
        // Never spin when the wait returns early without bytes.
        const qint64 rest = slice - poll.elapsed();
        // If the wait came back after 30 ms of a 100 ms slice, the other 70 are spent on the stop
        // flag, where a stop can end them.
        if (rest > 0)
            m_stopFlag.wait(int(rest));
    }
    logTraffic(true, ModemReply::latin1UpToZero(reply));
    // A timeout or stop returns whatever has arrived, possibly nothing, so callers judge the
    // content.
    return reply;
}

// ---- the dialogue ----

bool GsmModem::checkSim()
{
    // The write result needs no check: a failed write leaves the port unusable, and readReply()
    // then returns empty at once.
    writeCommand(QStringLiteral("AT+CPIN?\r"));
    return ModemReply::simPresent(readReply(1000));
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
        // A refused step is remembered but the remaining ones still run; only a lost port ends the
        // sequence early.
        if (!readReply(s.timeoutMs).contains("OK"))
            ok = false;
        if (!isUsable())
            return false;
        pause(1000);
    }
    writeCommand(QStringLiteral("AT+CGMM\r"));
    const QByteArray model = readReply(2000);
    QString indication;
    // The indication command depends on the model name found in the reply. An unlisted model fails
    // the set-up even if the earlier steps went well.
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
    // Replies are stored by command position and parsed after the loop, so the order of commands
    // must match the indexes used below: replies[3] answers AT+COPS?.
    for (int i = 0; i < 5; ++i) {
        writeCommand(QString::fromLatin1(commands[i]));
        replies[i] = readReply(2000);
        if (!isUsable())
            return std::nullopt;
        pause(1000);
    }
    GsmModemInfo info;
    // No port check follows this last command, so a port lost here still returns the fields
    // already gathered.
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
    // The PDU may go out only after the modem's ">" prompt; without it nothing more is written.
    if (!writeCommand(SmsPdu::cmgsCommand(pdu)) || !readReply(10000).contains(">"))
        return false;
    // The byte 0x1A (Ctrl+Z) ends the PDU and makes the modem send it. writeBytes() bypasses the
    // trace, so the PDU itself is not recorded there.
    return writeBytes(pdu.toLatin1() + char(0x1A)) && ModemReply::isSendConfirmed(readReply(10000));
}

bool GsmModem::restart()
{
    writeCommand(QStringLiteral("AT+CFUN=1,1\r"));
    // A reply can end before ^SYSSTART arrives, hence the repeated reads: ten of up to 2 s, about
    // 20 s in all. If it never comes but the port still works, setUp() is tried anyway.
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
