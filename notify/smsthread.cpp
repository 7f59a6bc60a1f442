#include "notify/smsthread.h"

#include <atomic>

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/apppaths.h"
#include "core/dbscope.h"
#include "core/events.h"
#include "core/logging.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/uilanguage.h"
#include "core/vocabulary.h"
#include "core/wakesignal.h"
#include "link/comport.h"
#include "notify/smspdu.h"
#include "notify/smsport.h"

namespace {

// A port that cannot be opened is tried again at this pace, or at once after wake().
constexpr int kReopenPauseMs = 5000;
// A pass that ends without the one-second pause (a SIM not registered yet) still waits
// this long: a modem without coverage would otherwise be asked as fast as it answers,
// for as long as it has none.
constexpr int kRetryPauseMs = 100;

// Written by the SMS thread, read by the windows that show its state.
std::atomic<bool> portIsUpsPort{false};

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
    m_modem.setFailureHandler([this] { portFailed(); });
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

bool SmsThread::modemPortIsUpsPort()
{
    return portIsUpsPort.load(std::memory_order_relaxed);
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
    m_modem.setTimeDivisor(divisor);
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
    m_modem.close();
    portIsUpsPort.store(false, std::memory_order_relaxed);
}

bool SmsThread::pass(quint64 seenWakes)
{
    if (stopFlag.stopped())
        return false;
    const SmsSettings settings = smsConfig.settingsSnapshot();
    if (!settings.enabled) {
        portIsUpsPort.store(false, std::memory_order_relaxed);
        m_clashLogged.clear();
        // Also after a port that failed or was the UPS's: off is state 0 with no queue.
        if (m_modem.hasPort() || currentModemState() != SmsPortClosed) {
            m_modem.close();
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
    // Looked at on every pass: either name may be changed, or lead elsewhere, at any time.
    if (refuseUpsPort(settings)) {
        sleepUntilWoken(seenWakes, kReopenPauseMs);
        return !stopFlag.stopped();
    }
    // A port that failed under us (the device went away) is opened again too.
    if (settings.port != openPortName || settings.modemType != openModemType
        || currentModemState() <= SmsPortFailed || !m_modem.isUsable()) {
        const bool afterFailure = currentModemState() == SmsPortFailed;
        const bool ok = m_modem.open(settings.port, settings.modemType);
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
        sleepUntilWoken(seenWakes, kReopenPauseMs);
    else
        pause(pauseAfter ? 1000 : kRetryPauseMs);
    return !stopFlag.stopped();
}

bool SmsThread::refuseUpsPort(const SmsSettings &settings)
{
    const CommConfig comm = commConfig.snapshot();
    if (!SmsPort::isUpsPort(settings.port, comm)) {
        portIsUpsPort.store(false, std::memory_order_relaxed);
        m_clashLogged.clear();
        return false;
    }
    // Closed at once when it was open: the UPS must get no AT command between its polls.
    m_modem.close();
    portIsUpsPort.store(true, std::memory_order_relaxed);
    setModemState(SmsPortFailed);
    clearAfterFailure();
    openPortName = settings.port;
    openModemType = settings.modemType;
    const QString line = QStringLiteral("SMS: the modem port %1 is the UPS's port %2; the modem is not opened")
                             .arg(ComPort::printableName(settings.port), ComPort::printableName(comm.ComName));
    if (line != m_clashLogged)
        serialLog(line);
    m_clashLogged = line;
    return true;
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
        if (!m_modem.checkSim()) {
            if (!m_modem.isUsable())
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
        if (!m_modem.checkRegistration()) {
            if (m_modem.isUsable())
                *pauseAfter = false;
            return;
        }
        {
            QWriteLocker lock(&smsConfig.lock);
            smsConfig.simState = SmsSimRegistered;
        }
        if (!m_modem.setUp()) {
            if (m_modem.isUsable())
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
            if (!m_modem.isUsable())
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
            if (!m_modem.isUsable())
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
        if (stopFlag.stopped() || !m_modem.isUsable())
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
            bool sent = false;
            if (digits.isNull() || !SmsPdu::isValidNumber(destination)) {
                serialLog(QStringLiteral("SMS: test destination \"%1\" is not 1 to 15 digits; not sent")
                              .arg(destination));
                logSms(destination, SmsTestEventCode, 0);
            } else {
                sent = sendSms(destination, text, SmsTestEventCode);
            }
            qCDebug(lcNotify).noquote() << "strteststrteststrteststrtest" << destination << (sent ? "true" : "false");
            continue;
        }
        if (!IsEventSelected(settings.eventMask, event.code))
            continue;
        for (const QString &number : settings.phones) {
            if (!m_modem.isUsable())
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

// ---- the modem ----

void SmsThread::portFailed()
{
    // The same path as a port missing at start: opened again on the retry pace, and
    // nothing waits for a modem that is gone.
    setModemState(SmsPortFailed);
    clearAfterFailure();
}

bool SmsThread::readModemInfo()
{
    const std::optional<GsmModemInfo> info = m_modem.readInfo();
    if (!info)
        return false;
    QWriteLocker lock(&smsConfig.lock);
    smsConfig.maker = info->maker;
    smsConfig.model = info->model;
    smsConfig.revision = info->revision;
    smsConfig.operatorName = info->operatorName;
    smsConfig.smsCentre = info->smsCentre;
    smsConfig.signalQuality = info->signalQuality;
    return info->isComplete();
}

bool SmsThread::readSignalQuality()
{
    pause(500);
    const int quality = m_modem.signalQuality();
    {
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.signalQuality = quality;
    }
    return quality != 0;
}

bool SmsThread::sendSms(const QString &number, const QString &text, int code)
{
    if (!SmsPdu::isValidNumber(number)) {
        serialLog(QStringLiteral("SMS: number \"%1\" is not 1 to 15 digits; not sent").arg(number));
        logSms(number, code, 0);
        return false;
    }
    const QStringList pdus = SmsPdu::buildPdus(number, text, m_reference++);
    bool all = true;
    for (const QString &pdu : pdus) {
        if (stopFlag.stopped() || !m_modem.isUsable())
            return false;
        const bool sent = sendPdu(pdu);
        logSms(number, code, sent ? 1 : 0);
        all = all && sent;
    }
    return all;
}

bool SmsThread::sendPdu(const QString &pdu)
{
    for (int attempts = 3; attempts > 0; --attempts) {
        if (m_modem.sendPdu(pdu))
            return true;
        // No attempt is spent on a port that is gone: the message failed once.
        if (stopFlag.stopped() || !m_modem.isUsable())
            return false;
        restartModem();
    }
    return false;
}

void SmsThread::restartModem()
{
    const bool setUp = m_modem.restart();
    if (m_modem.isUsable())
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
