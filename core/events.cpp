/*
 * Fans events out to separate queues for the alarm log, e-mail and SMS, and keeps those queues
 * bounded. postEventRecords is the common path: it feeds the alarm log first, which wakes that
 * writer, then appends to the other two and trims them while their channel is off. Each queue has
 * its own lock, and the wake-up signal and the serial.log lines wait until that lock is released.
 * The SMS queue and its switch live together in smsConfig.
 */
#include "core/events.h"

#include <atomic>

#include <QDeadlineTimer>
#include <QReadLocker>
#include <QThread>
#include <QWriteLocker>

#include "core/devicemode.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"

AlarmQueue AlarmEventQueue;
MailQueue EmailEventQueue;

namespace {
// Set by the post that raised the signal, cleared by the writer.
std::atomic<bool> alarmWakePending{false};
}

AlarmQueueNotifier &alarmQueueNotifier()
{
    static AlarmQueueNotifier notifier;
    return notifier;
}

void clearAlarmWake()
{
    // Clearing after the look could lose a wake-up: a post landing in between would find the flag
    // still set and raise no signal.
    alarmWakePending.store(false);
}

void queueAlarmEvents(const QList<EventRecord> &records)
{
    if (records.isEmpty())
        return;
    {
        QWriteLocker lock(&AlarmEventQueue.lock);
        QList<EventRecord> &items = AlarmEventQueue.items;
        items.append(records);
        // With 99,999 events waiting and 3 posted, excess is 2 and the two oldest go; removed
        // advances by 2 so that positions stay true.
        const int excess = items.size() - kAlarmQueueLimit;
        if (excess > 0) {
            items.erase(items.begin(), items.begin() + excess);
            AlarmEventQueue.removed += excess;
            AlarmEventQueue.unreportedDrops += excess;
        }
    }
    // The signal leaves after the lock; one pending signal covers every later post.
    if (!alarmWakePending.exchange(true))
        emit alarmQueueNotifier().eventsPosted();
}

bool waitForAlarmQueueEmpty(int ms)
{
    const QDeadlineTimer deadline(ms);
    for (;;) {
        {
            QReadLocker lock(&AlarmEventQueue.lock);
            if (AlarmEventQueue.items.isEmpty())
                return true;
        }
        // Tested after the look, so even ms 0 checks the queue once.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
}

bool boundQueueWhileOff(QList<EventRecord> &items, bool on, bool *dropsLogged)
{
    if (on) {
        *dropsLogged = false;
        return false;
    }
    const int excess = items.size() - kOffChannelQueueLimit;
    if (excess <= 0)
        return false;
    // With 25 items waiting, the 5 oldest go and 20 stay.
    items.erase(items.begin(), items.begin() + excess);
    if (*dropsLogged)
        return false;
    *dropsLogged = true;
    return true;
}

void logOffChannelDrops(const QString &channel)
{
    serialLog(QStringLiteral("%1: off; its queue keeps the newest %2 events, older ones are dropped")
                  .arg(channel)
                  .arg(kOffChannelQueueLimit));
}

void trimOffChannelQueue(QReadWriteLock &lock, QList<EventRecord> &items, bool *dropsLogged,
                         const QString &channel)
{
    bool dropped;
    {
        QWriteLocker locker(&lock);
        dropped = boundQueueWhileOff(items, false, dropsLogged);
    }
    if (dropped)
        logOffChannelDrops(channel);
}

void postEventRecords(const QList<EventRecord> &records)
{
    if (records.isEmpty())
        return;
    queueAlarmEvents(records);
    bool mailOn;
    {
        // The switch is copied out first, so this function never holds the settings lock and the
        // queue lock together.
        QReadLocker lock(&emailConfig.lock);
        mailOn = emailConfig.Emailflag;
    }
    bool mailDropped;
    {
        QWriteLocker lock(&EmailEventQueue.lock);
        EmailEventQueue.items.append(records);
        mailDropped = boundQueueWhileOff(EmailEventQueue.items, mailOn, &EmailEventQueue.offDropsLogged);
    }
    bool smsDropped;
    {
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.SmsEventQueue.append(records);
        smsDropped = boundQueueWhileOff(smsConfig.SmsEventQueue, smsConfig.enabled,
                                        &smsConfig.offDropsLogged);
    }
    if (mailDropped)
        logOffChannelDrops(QStringLiteral("Email"));
    if (smsDropped)
        logOffChannelDrops(QStringLiteral("SMS"));
}

void PostEvent(int code)
{
    EventRecord record;
    record.code = code;
    postEventRecords({record});
}

int IsEventSelected(int mask, int code)
{
    int mode;
    {
        QReadLocker lock(&commConfig.lock);
        mode = commConfig.DeviceComMode;
    }
    // Codes from 64 up have no mask bit and count as selected in any mode.
    if (code > 63)
        return 1;
    int bit = 0;
    // Two neighbouring codes share a bit: single phase maps 62 and 63 to bit 31, three phase maps
    // 20 and 21 to bit 0 and 19 to -1.
    if (isSinglePhase(mode))
        bit = code / 2;
    else if (isThreePhase(mode))
        bit = code / 2 - 10;
    // A code of the other family (or a negative one) has no bit of its own.
    if (bit < 0 || bit > 31)
        return 0;
    return int((unsigned(mask) >> unsigned(bit)) & 1u);
}

void PostTestSms(const QString &countryCode, const QString &testNumber)
{
    EventRecord record;
    bool enabled;
    {
        QWriteLocker lock(&smsConfig.lock);
        enabled = smsConfig.enabled;
    }
    if (!enabled)
        return;
    QWriteLocker lock(&smsConfig.lock);
    // Number and event change under one lock, so a consumer holding it sees both or neither.
    smsConfig.testNumber = testNumber;
    smsConfig.countryCode = countryCode;
    record.code = SmsTestEventCode;
    smsConfig.SmsEventQueue.append(record);
}
