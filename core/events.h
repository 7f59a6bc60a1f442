#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "core/eventrecord.h"
#include "core/recordlock.h"

// A queue of events: producers append under the write lock, the consumer takes from
// the front under the write lock.
struct EventQueue {
    RecordLock lock;
    QList<EventRecord> items;
};

// The alarm-log queue. It is bounded, so that a log file that refuses every row cannot
// take all the memory: past the limit the oldest events give way.
struct AlarmQueue : EventQueue {
    // Events taken from the front so far, written or dropped: the position of the first
    // item among all events ever queued. The writer counts on it when drops overtake it.
    qint64 removed = 0;
    // Events dropped by the bound and not yet reported in serial.log.
    int unreportedDrops = 0;
};

constexpr int kAlarmQueueLimit = 100000;

// The e-mail queue, and whether its drops while e-mail is off have been reported.
struct MailQueue : EventQueue {
    bool offDropsLogged = false;
};

// While e-mail or SMS is off its queue keeps only the newest events, as many as one pass
// sends, so that a channel turned on long after does not send a flood of stale alarms.
constexpr int kOffChannelQueueLimit = 20;

extern AlarmQueue AlarmEventQueue;
extern MailQueue EmailEventQueue;

// Tells the alarm-log writer that events wait. A burst of posts raises one signal: the
// next one comes only after the writer has called clearAlarmWake.
class AlarmQueueNotifier final : public QObject {
    Q_OBJECT
signals:
    void eventsPosted();
};

AlarmQueueNotifier &alarmQueueNotifier();
// The writer calls it before it looks at the queue.
void clearAlarmWake();

// Appends to the alarm-log queue alone (dropping the oldest past the limit) and wakes
// the writer.
void queueAlarmEvents(const QList<EventRecord> &records);

// Waits at most ms for the alarm-log writer to take every queued event (written, or
// dropped by the bound); true when none is left. For an end that skips the orderly one.
bool waitForAlarmQueueEmpty(int ms);

// Under the queue's lock: while the channel is off, drops the oldest items past
// kOffChannelQueueLimit; while it is on, forgets that drops were reported. True when this
// call dropped the first events since then: the caller writes logOffChannelDrops after
// its lock.
bool boundQueueWhileOff(QList<EventRecord> &items, bool on, bool *dropsLogged);
// The one serial.log line of a channel ("Email", "SMS") that dropped events while off.
void logOffChannelDrops(const QString &channel);
// For a channel found off: cuts its queue to the bound under lock, and writes the line
// after it when these were the first drops of the off spell.
void trimOffChannelQueue(QReadWriteLock &lock, QList<EventRecord> &items, bool *dropsLogged,
                         const QString &channel);

// Appends one event with one time to the alarm-log, e-mail and SMS queues, in that order.
void PostEvent(int code);
// Appends the given records to the three queues, each queue under one lock.
void postEventRecords(const QList<EventRecord> &records);

// 1 when the channel's mask selects the event code for the configured UPS type.
int IsEventSelected(int mask, int code);

// Event codes posted by name. The numbers are what the alarm log, the event masks and
// the event texts (core/vocabulary.cpp) hold: each is named only here.

// A command sent to the UPS, by UpsCommandType: a test of any kind, the buzzer, a cancel
// of the test or of the shutdown, the output off, the output off with a restore.
constexpr int BatteryTestEventCode = 64;
constexpr int BuzzerEventCode = 65;
constexpr int CancelTestEventCode = 66;
constexpr int CancelShutdownEventCode = 67;
constexpr int OutputOffEventCode = 68;
constexpr int OutputOffRestoreEventCode = 69;

// The event code of the SMS test message: it goes to the test number alone, whatever
// the event mask.
constexpr int SmsTestEventCode = 75;
// The event whose text the e-mail test message carries.
constexpr int EmailTestEventCode = 76;
// This computer is being shut down.
constexpr int ShutdownOsEventCode = 77;

// The result of an auto start-up/shutdown setting (OutletSubtype): each subtype has two
// codes in subtype order, success then failure, from this one on.
constexpr int FirstOutletResultEventCode = 83;

// Queues the SMS test message when SMS notification is on.
void PostTestSms(const QString &countryCode, const QString &testNumber);
