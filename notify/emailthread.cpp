#include "notify/emailthread.h"

#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QReadLocker>
#include <QSet>
#include <QTimer>
#include <QWriteLocker>

#include "core/events.h"
#include "core/settingsrecords.h"
#include "core/vocabulary.h"
#include "notify/smtp.h"

namespace {
QString eventText(int code)
{
    if (code >= 0 && code < eventTexts.size())
        return eventTexts.at(code);
    return QString::number(code);
}

QTime wholeSecond(const QTime &time)
{
    return QTime(time.hour(), time.minute(), time.second());
}

QDateTime wholeSecond(const QDateTime &time)
{
    return time.addMSecs(-time.time().msec());
}

bool emailOn()
{
    QReadLocker lock(&emailConfig.lock);
    return emailConfig.Emailflag;
}

// The tick timers of the running threads, for wake.
QMutex &timersMutex()
{
    static QMutex m;
    return m;
}

QSet<QTimer *> &runningTimers()
{
    static QSet<QTimer *> timers;
    return timers;
}
} // namespace

EmailThread::EmailThread(QObject *parent)
    : QThread(parent)
{
    setObjectName(QStringLiteral("email"));
}

EmailThread::~EmailThread() = default;

void EmailThread::stopAndWait()
{
    requestInterruption();
    exit(0);
    wait();
}

void EmailThread::run()
{
    monthlyReportArmed = true;
    m_lastEnabledTick = QDateTime();
    currentClient.reset();
    QTimer timer;
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, &EmailThread::threadTimer, Qt::DirectConnection);
    QTimer::singleShot(0, &timer, qOverload<>(&QTimer::start));
    {
        QMutexLocker lock(&timersMutex());
        runningTimers().insert(&timer);
        m_timer = &timer;
    }
    exec();
    {
        QMutexLocker lock(&timersMutex());
        runningTimers().remove(&timer);
        m_timer = nullptr;
    }
    currentClient.reset();
}

void EmailThread::wake()
{
    QMutexLocker lock(&timersMutex());
    // Queued to the timer's own thread; it runs after any tick that stopped the timer.
    for (QTimer *timer : runningTimers()) {
        QMetaObject::invokeMethod(timer, [timer] {
            if (!timer->isActive())
                timer->start();
        }, Qt::QueuedConnection);
    }
}

void EmailThread::threadTimer()
{
    tick(QDateTime::currentDateTime());
    // Off, nothing falls due: no tick until wake(), which comes after e-mail is turned on.
    if (m_timer && !emailOn()) {
        m_timer->stop();
        m_lastEnabledTick = QDateTime();
    }
}

void EmailThread::tick(const QDateTime &now)
{
    // A send waits in an event loop of this thread: the next tick waits for it.
    if (m_inTick)
        return;
    m_inTick = true;
    tickWork(now);
    m_inTick = false;
}

void EmailThread::tickWork(const QDateTime &now)
{
    const EmailConfig settings = emailConfig.snapshot();
    if (!settings.Emailflag) {
        m_lastEnabledTick = QDateTime();
        // Off: only the newest events wait for the channel to come back.
        trimOffChannelQueue(EmailEventQueue.lock, EmailEventQueue.items, &EmailEventQueue.offDropsLogged,
                            QStringLiteral("Email"));
        return;
    }
    const QDate today = now.date();
    const QTime reportTime = QTime::fromString(settings.DataTime, Qt::TextDate);
    const QDateTime previous = m_lastEnabledTick;
    m_lastEnabledTick = now;

    // The tick whose clock reads the time sends the day's report. A second that fell
    // between two ticks of this run with e-mail on (a long send, a late wake) is made up
    // by the tick after it; the first tick of a run or after switching e-mail on only
    // sends on the second itself.
    if (reportTime.isValid()) {
        const QDateTime second = wholeSecond(now);
        QDateTime due = second;
        due.setTime(wholeSecond(reportTime));
        if (due > second)
            due = due.addDays(-1);
        const bool reached = previous.isValid() ? due > wholeSecond(previous) : due == second;
        if (reached && m_dailyReportDate != due.date()) {
            m_dailyReportDate = due.date();
            sendReport(1);
        }
    }

    if (today.day() == settings.ReportDay) {
        if (monthlyReportArmed) {
            monthlyReportArmed = false;
            sendReport(2);
        }
    } else {
        monthlyReportArmed = true;
    }

    bool pending;
    {
        QReadLocker lock(&EmailEventQueue.lock);
        pending = !EmailEventQueue.items.isEmpty();
    }
    if (pending)
        sendEventMails();
}

void EmailThread::loadSettings()
{
    const EmailConfig settings = emailConfig.snapshot();
    auth = settings.Emailauthflag;
    secure = settings.Emailsecureflag;
    senderName = settings.SenderName;
    senderAddress = settings.SenderAdr;
    host = settings.ServerHostaddr;
    port = settings.ServerHostPort;
    user = settings.SenderUsername;
    password = settings.SenderPassword;
    receivers = settings.recipients;
}

void EmailThread::makeClient()
{
    currentClient.reset();
    loadSettings();
    currentClient = Smtp::create(
        SmtpAuthConfig{senderName, senderAddress, host, port, user, password, auth, secure});
    // Direct: the handler only queues the result, which is safe from this thread, and
    // so no result is lost when the window stops this thread and its event loop ends.
    connect(currentClient.get(), &Smtp::ErrorCloseAll, this, &EmailThread::receiverSmtpSignal, Qt::DirectConnection);
}

void EmailThread::sendReport(int kind)
{
    makeClient();
    if (receivers.isEmpty())
        return;
    currentClient->sendMailWithReport(senderName, receivers, tr("UPS Report"), tr("UPS Report"),
                                      kind);
}

void EmailThread::sendEventMails()
{
    makeClient();
    for (;;) {
        // The window's stop waits for this thread: the rest of the queue waits too.
        if (isInterruptionRequested())
            return;
        EventRecord entry;
        {
            QWriteLocker lock(&EmailEventQueue.lock);
            if (EmailEventQueue.items.isEmpty())
                return;
            entry = EmailEventQueue.items.takeFirst();
            EmailEventQueue.offDropsLogged = false;
        }
        int mask;
        {
            QReadLocker lock(&emailConfig.lock);
            mask = emailConfig.EventFlag;
        }
        if (!IsEventSelected(mask, entry.code))
            continue;
        const QString text = eventText(entry.code);
        const QString body = tr("Time:")
                             + QLocale::c().toString(entry.time,
                                                     QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                             + QStringLiteral("<br/>") + tr("Log Event:") + text;
        if (receivers.isEmpty())
            return;
        const QString subject = QStringLiteral("Corvane:") + text;
        currentClient->sendMail(senderName, receivers, subject, body);
    }
}

void EmailThread::receiverSmtpSignal(QString str)
{
    int code;
    if (str == QLatin1String("success"))
        code = 79;
    else if (str == QLatin1String("error"))
        code = 80;
    else
        return;
    EventRecord record;
    record.code = code;
    queueAlarmEvents({record});
}
