#include "notify/smsthread.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/ioctl.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSerialPort>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/apppaths.h"
#include "core/dbscope.h"
#include "core/debugmemory.h"
#include "core/events.h"
#include "core/logging.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/uilanguage.h"
#include "core/vocabulary.h"
#include "core/wakesignal.h"
#include "notify/modemreply.h"
#include "notify/smspdu.h"

namespace {

constexpr int PollMs = 100;
// A port that cannot be opened is tried again at this pace, or at once after wake().
constexpr int ReopenPauseMs = 5000;
// A pass that ends without the one-second pause (a SIM not registered yet) still waits
// this long: a modem without coverage would otherwise be asked as fast as it answers,
// for as long as it has none.
constexpr int RetryPauseMs = 100;

WakeSignal &wakeSignal()
{
    // Never destroyed: an exit() off the orderly end must not tear it down under a
    // waiting thread.
    static WakeSignal *w = new WakeSignal;
    return *w;
}

void clearModemInfo()
{
    smsConfig.maker.clear();
    smsConfig.model.clear();
    smsConfig.revision.clear();
    smsConfig.operatorName.clear();
    smsConfig.smsCentre.clear();
    smsConfig.signalQuality = 0;
}

} // namespace

SmsThread::SmsThread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("sms"));
}

SmsThread::~SmsThread() = default;

void SmsThread::stopThread()
{
    stopFlag.stop();
    wakeSignal().rouse();
}

void SmsThread::wake()
{
    wakeSignal().wake();
}

quint64 SmsThread::wakeCount()
{
    return wakeSignal().count();
}

void SmsThread::sleepUntilWoken(quint64 seen, int timeoutMs)
{
    wakeSignal().sleep(seen, stopFlag, timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                     : QDeadlineTimer(scaled(timeoutMs)));
}

bool SmsThread::pause(int ms)
{
    return stopFlag.wait(scaled(ms));
}

void SmsThread::setTimeDivisor(int divisor)
{
    m_timeDivisor = qMax(1, divisor);
}

int SmsThread::scaled(int ms) const
{
    return ms / m_timeDivisor;
}

// ---- the loop ----

void SmsThread::run()
{
    for (;;) {
        if (!pass(wakeCount()))
            break;
    }
    closePort();
}

bool SmsThread::pass(quint64 seenWakes)
{
    if (stopFlag.stopped())
        return false;
    const SmsSettings settings = smsConfig.settingsSnapshot();
    if (!settings.enabled) {
        if (modemPort) {
            closePort();
            QWriteLocker lock(&smsConfig.lock);
            smsConfig.modemState = SmsPortClosed;
            smsConfig.SmsEventQueue.clear();
            clearModemInfo();
        }
        // Off: only the newest events wait for SMS to come back.
        trimOffChannelQueue(smsConfig.lock, smsConfig.SmsEventQueue, &smsConfig.offDropsLogged,
                            QStringLiteral("SMS"));
        sleepUntilWoken(seenWakes);
        return true;
    }
    // A port that failed under us (the device went away) is opened again too.
    if (settings.port != openPortName || settings.modemType != openModemType
        || currentModemState() <= SmsPortFailed || !portUsable()) {
        const bool afterFailure = currentModemState() == SmsPortFailed;
        const bool ok = openPort(settings.port, settings.modemType);
        if (ok && afterFailure)
            portBack();
        else
            setModemState(ok ? SmsPortOpen : SmsPortFailed);
        openPortName = settings.port;
        openModemType = settings.modemType;
    }
    qCDebug(lcNotify) << " sms.connect sms.connect" << currentModemState();
    bool pauseAfter = true;
    runState(&pauseAfter);
    if (stopFlag.stopped())
        return false;
    // Nothing can be done until the port is there (again) or the settings change.
    if (currentModemState() == SmsPortFailed)
        sleepUntilWoken(seenWakes, ReopenPauseMs);
    else
        pause(pauseAfter ? 1000 : RetryPauseMs);
    return !stopFlag.stopped();
}

void SmsThread::runState(bool *pauseAfter)
{
    int state = currentModemState();
    if (state == SmsPortFailed) {
        clearAfterFailure();
        return;
    }
    if (state == SmsPortOpen) {
        // A port that failed has been closed, its state set and the queue emptied.
        if (!checkSim()) {
            if (!portUsable())
                return;
            {
                QWriteLocker lock(&smsConfig.lock);
                smsConfig.simState = SmsNoSim;
            }
            clearAfterFailure();
            return;
        }
        {
            QWriteLocker lock(&smsConfig.lock);
            smsConfig.simState = SmsSimNotRegistered;
        }
        if (!checkRegistration()) {
            if (portUsable())
                *pauseAfter = false;
            return;
        }
        {
            QWriteLocker lock(&smsConfig.lock);
            smsConfig.simState = SmsSimRegistered;
        }
        if (!initModem()) {
            if (portUsable())
                clearAfterFailure();
            return;
        }
        setModemState(SmsModemSetUp);
        state = SmsModemSetUp;
    }
    if (state == SmsModemSetUp) {
        if (pause(1000))
            return;
        if (!readModemInfo()) {
            if (!portUsable())
                return;
            setModemState(SmsPortOpen);
            clearAfterFailure();
            return;
        }
        setModemState(SmsModemReady);
        if (stopFlag.stopped())
            return;
        state = SmsModemReady;
    }
    if (state == SmsModemReady) {
        if (stopFlag.stopped())
            return;
        if (!readSignalQuality()) {
            if (!portUsable())
                return;
            setModemState(SmsModemSetUp);
            *pauseAfter = false;
            return;
        }
        sendQueue();
    }
}

void SmsThread::sendQueue()
{
    for (;;) {
        // A port that failed ends the send: the queue went with it.
        if (stopFlag.stopped() || !portUsable())
            return;
        EventRecord event;
        {
            QWriteLocker lock(&smsConfig.lock);
            if (smsConfig.SmsEventQueue.isEmpty())
                return;
            event = smsConfig.SmsEventQueue.takeFirst();
            smsConfig.offDropsLogged = false;
        }
        if (event.code < 0 || event.code >= eventTexts.size()) {
            serialLog(QStringLiteral("SMS: event code %1 has no text; not sent").arg(event.code));
            continue;
        }
        const QString text = QStringLiteral("%1,%2")
                                 .arg(event.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                      eventTexts.at(event.code));
        // One copy of the settings per event: a commit meanwhile counts from the next one.
        const SmsSettings settings = smsConfig.settingsSnapshot();
        if (event.code == SmsTestEventCode) {
            const QString digits = SmsPdu::normaliseCountryCode(settings.countryCode);
            const QString destination = digits.isNull() ? settings.countryCode + settings.testNumber
                                                        : digits + settings.testNumber;
            if (digits.isNull() || !SmsPdu::isValidNumber(destination)) {
                serialLog(QStringLiteral("SMS: test destination \"%1\" is not 1 to 15 digits; not sent")
                              .arg(destination));
                logSms(destination, SmsTestEventCode, 0);
            } else {
                sendSms(destination, text, SmsTestEventCode);
            }
            continue;
        }
        if (!IsEventSelected(settings.eventMask, event.code))
            continue;
        for (const QString &number : settings.phones) {
            if (!portUsable())
                break;
            sendSms(number, text, event.code);
        }
    }
}

void SmsThread::setModemState(int state)
{
    QWriteLocker lock(&smsConfig.lock);
    smsConfig.modemState = state;
}

int SmsThread::currentModemState() const
{
    QReadLocker lock(&smsConfig.lock);
    return smsConfig.modemState;
}

void SmsThread::portBack()
{
    // Each failed retry empties the queue; what came after the last one waited for a
    // modem that was gone, and goes the same way. A test the user asked for stays.
    int dropped = 0;
    {
        QWriteLocker lock(&smsConfig.lock);
        QList<EventRecord> &queue = smsConfig.SmsEventQueue;
        for (int i = queue.size() - 1; i >= 0; --i) {
            if (queue.at(i).code != SmsTestEventCode) {
                queue.removeAt(i);
                ++dropped;
            }
        }
        smsConfig.modemState = SmsPortOpen;
    }
    if (dropped > 0)
        serialLog(QStringLiteral("SMS: modem port back; events raised while it had failed are not sent: %1")
                      .arg(dropped));
}

void SmsThread::clearAfterFailure()
{
    QWriteLocker lock(&smsConfig.lock);
    smsConfig.SmsEventQueue.clear();
    clearModemInfo();
}

// ---- the port ----

bool SmsThread::openPort(const QString &name, int modemType)
{
    if (modemPort)
        closePort();
    modemPort = std::make_unique<QSerialPort>();
    modemPort->setPortName(name);
    if (name.isEmpty() || name == QLatin1String("None"))
        return false;
    // A device that is not there is not tried: the open would write and sync a lock
    // file first, at every retry.
    // The device as QSerialPort names it: a path as it stands, a bare name under /dev.
    const bool path = name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("./"))
        || name.startsWith(QLatin1String("../"));
    const QString device = path ? name : QStringLiteral("/dev/") + name;
    m_device = device;
    if (!QFileInfo::exists(device) || !modemPort->open(QIODevice::ReadWrite))
        return false;
    // A pseudo-terminal refuses some of these; only open decides whether the port serves.
    modemPort->setBaudRate(modemType == 0 ? QSerialPort::Baud9600 : QSerialPort::Baud115200);
    modemPort->setDataBits(QSerialPort::Data8);
    modemPort->setParity(QSerialPort::NoParity);
    modemPort->setStopBits(QSerialPort::OneStop);
    modemPort->setFlowControl(QSerialPort::NoFlowControl);
    modemPort->clearError();
    modemPort->setRequestToSend(true);
    modemPort->clearError();
    modemPort->setDataTerminalReady(true);
    modemPort->clearError();
    return true;
}

void SmsThread::closePort()
{
    if (modemPort && modemPort->isOpen())
        modemPort->close();
    modemPort.reset();
}

bool SmsThread::portUsable() const
{
    return modemPort && modemPort->isOpen();
}

bool SmsThread::portBroken()
{
    const QSerialPort::SerialPortError e = modemPort->error();
    if (e == QSerialPort::ReadError || e == QSerialPort::WriteError || e == QSerialPort::ResourceError) {
        const QString why = portFailure(e == QSerialPort::WriteError);
        if (!why.isEmpty()) {
            portFailed(why);
            return true;
        }
    }
    modemPort->clearError();
    return false;
}

QString SmsThread::portFailure(bool writing) const
{
    if (!QFileInfo::exists(m_device))
        return QStringLiteral("the device %1 is gone").arg(m_device);
    const int fd = int(modemPort->handle());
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
        return QStringLiteral("write error: %1").arg(modemPort->errorString());
    // A terminal that is still up reads zero bytes when none wait (QSerialPort reports it
    // as a read error with no text), and a wake-up may find none: the next read decides.
    return QString();
}

void SmsThread::portFailed(const QString &why)
{
    serialLog(QStringLiteral("SMS: modem port failed: %1").arg(why));
    // The same path as a port missing at start: opened again on the retry pace, and
    // nothing waits for a modem that is gone.
    closePort();
    setModemState(SmsPortFailed);
    clearAfterFailure();
}

bool SmsThread::writeCommand(const QString &command)
{
    logModemTraffic(false, command);
    const QByteArray bytes = command.toLatin1();
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!portUsable())
            return false;
        if (modemPort->write(bytes) != -1) {
            // Bytes still buffered after the wait are sent later; a port that failed is not.
            if (!modemPort->waitForBytesWritten(1000) && portBroken())
                return false;
            return true;
        }
        if (pause(PollMs))
            return false;
    }
    portFailed(QStringLiteral("a command could not be written after 3 tries: %1").arg(modemPort->errorString()));
    return false;
}

QByteArray SmsThread::readReply(int timeoutMs)
{
    replyTimedOut = false;
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    // A reply runs to its final result code, however long the modem pauses inside it.
    while (portUsable() && !stopFlag.stopped() && !ModemReply::isComplete(reply)) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            replyTimedOut = true;
            break;
        }
        const int slice = int(qMin<qint64>(PollMs, left));
        QElapsedTimer poll;
        poll.start();
        if (modemPort->waitForReadyRead(slice)) {
            reply += modemPort->readAll();
            continue;
        }
        if (portBroken())
            break;
        // Never spin when the wait returns early without bytes.
        const qint64 rest = slice - poll.elapsed();
        if (rest > 0)
            stopFlag.wait(int(rest));
    }
    logModemTraffic(true, ModemReply::latin1UpToZero(reply));
    return reply;
}

// ---- the modem dialogue ----

bool SmsThread::checkSim()
{
    writeCommand(QStringLiteral("AT+CPIN?\r"));
    return ModemReply::simReady(readReply(1000));
}

bool SmsThread::checkRegistration()
{
    writeCommand(QStringLiteral("AT+CREG?\r"));
    return ModemReply::isRegistered(readReply(1000));
}

bool SmsThread::initModem()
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
        if (!portUsable())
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

bool SmsThread::readModemInfo()
{
    static const char *const commands[] = {"AT+GMI\r", "AT+GMM\r", "AT+GMR\r", "AT+COPS?\r",
                                           "AT+CSCA?\r"};
    QByteArray replies[5];
    for (int i = 0; i < 5; ++i) {
        writeCommand(QString::fromLatin1(commands[i]));
        replies[i] = readReply(2000);
        if (!portUsable())
            return false;
        pause(1000);
    }
    writeCommand(QStringLiteral("AT+CSQ\r"));
    const int quality = ModemReply::signalQuality(readReply(2000));
    const QString maker = ModemReply::lineField(replies[0]);
    const QString model = ModemReply::lineField(replies[1]);
    const QString revision = ModemReply::lineField(replies[2]);
    const QString operatorName = ModemReply::quotedField(replies[3]);
    const QString centre = ModemReply::quotedField(replies[4]);
    {
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.maker = maker;
        smsConfig.model = model;
        smsConfig.revision = revision;
        smsConfig.operatorName = operatorName;
        smsConfig.smsCentre = centre;
        smsConfig.signalQuality = quality;
    }
    return !maker.isEmpty() && !model.isEmpty() && !revision.isEmpty() && !operatorName.isEmpty()
        && !centre.isEmpty() && quality != 0;
}

bool SmsThread::readSignalQuality()
{
    pause(500);
    writeCommand(QStringLiteral("AT+CSQ\r"));
    const int quality = ModemReply::signalQuality(readReply(2000));
    {
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.signalQuality = quality;
    }
    return quality != 0;
}

void SmsThread::sendSms(const QString &number, const QString &text, int code)
{
    if (!SmsPdu::isValidNumber(number)) {
        serialLog(QStringLiteral("SMS: number \"%1\" is not 1 to 15 digits; not sent").arg(number));
        logSms(number, code, 0);
        return;
    }
    const QStringList pdus = SmsPdu::buildPdus(number, text, m_reference++);
    for (const QString &pdu : pdus) {
        if (stopFlag.stopped() || !portUsable())
            return;
        logSms(number, code, sendPdu(pdu) ? 1 : 0);
    }
}

bool SmsThread::sendPdu(const QString &pdu)
{
    const QString command = SmsPdu::cmgsCommand(pdu);
    const QByteArray bytes = pdu.toLatin1() + char(0x1A);
    for (int attempts = 3; attempts > 0; --attempts) {
        if (writeCommand(command)) {
            if (readReply(10000).contains(">")) {
                const qint64 written = portUsable() ? modemPort->write(bytes) : -1;
                if (written != -1 && (modemPort->waitForBytesWritten(1000) || !portBroken())
                    && ModemReply::isSendConfirmed(readReply(10000)))
                    return true;
            }
        }
        // No attempt is spent on a port that is gone: the message failed once.
        if (stopFlag.stopped() || !portUsable())
            return false;
        restartModem();
    }
    return false;
}

void SmsThread::restartModem()
{
    writeCommand(QStringLiteral("AT+CFUN=1,1\r"));
    for (int i = 0; i < 10 && !stopFlag.stopped() && portUsable(); ++i) {
        if (readReply(2000).contains("^SYSSTART"))
            break;
    }
    if (!portUsable())
        return;
    pause(1000);
    const bool setUp = initModem();
    if (portUsable())
        setModemState(setUp ? SmsModemSetUp : SmsPortOpen);
}

// ---- the logs ----

void SmsThread::logSms(const QString &number, int code, int flag)
{
    logSmsAt(appPaths[alarmLogDir], QDateTime::currentDateTime(), number, code, flag);
}

bool SmsThread::logSmsAt(const QString &dir, const QDateTime &now, const QString &number, int code,
                          int flag)
{
    if (code < 0 || code >= eventTexts.size())
        return false;
    const QString path = QStringLiteral("%1/sms_log_s%2.db").arg(dir, now.toString(QStringLiteral("yyyyMM")));
    return withDb(path, QStringLiteral("sms_log_s"), QString(), [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        // Fails harmlessly when the month's table is there already.
        q.exec(QStringLiteral("create table sms(time varchar,user varchar,event INTEGER,flag INTEGER)"));
        q.prepare(QStringLiteral("insert into sms values(?,?,?,?)"));
        q.addBindValue(now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        q.addBindValue(number);
        q.addBindValue(code);
        q.addBindValue(flag ? 1 : 0);
        return q.exec();
    });
}

void SmsThread::logModemTraffic(bool receive, const QString &text)
{
    DebugMemory::insert(QStringLiteral("sms"), receive ? tr("Receive") : tr("Send"), text,
                        QDateTime::currentSecsSinceEpoch());
}
