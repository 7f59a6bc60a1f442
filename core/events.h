#pragma once

#include "core/eventrecord.h"
#include "core/recordlock.h"

#include <QList>
#include <QString>

// A queue of events: producers append under the write lock, the consumer takes from
// the front under the write lock.
struct EventQueue {
    RecordLock lock;
    QList<EventRecord> items;
};

extern EventQueue AlarmEventQueue;
extern EventQueue EmailEventQueue;

// Appends one event with one time to the alarm-log, e-mail and SMS queues, in that order.
void PostEvent(int code);
// Appends the given records to the three queues, each queue under one lock.
void postEventRecords(const QList<EventRecord> &records);

// 1 when the channel's mask selects the event code for the configured UPS type.
int IsEventSelected(int mask, int code);

// Queues the SMS test message when SMS notification is on.
void PostTestSms(const QString &countryCode, const QString &testNumber);
