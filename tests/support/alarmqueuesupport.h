#pragma once

// The alarm queue as the recording tests see it: post with a given time, read the queue,
// read a month's file back.

#include <QDateTime>
#include <QList>
#include <QReadLocker>
#include <QWriteLocker>

#include "core/events.h"
#include "tests/support/logdbreader.h"

// Appends one event with a given time, as a producer does (without waking a writer).
inline void postAt(int code, const QDateTime &time)
{
    EventRecord r;
    r.code = code;
    r.time = time;
    QWriteLocker l(&AlarmEventQueue.lock);
    AlarmEventQueue.items.append(r);
}

inline QList<int> queuedCodes()
{
    QList<int> codes;
    QReadLocker l(&AlarmEventQueue.lock);
    for (const EventRecord &r : AlarmEventQueue.items)
        codes << r.code;
    return codes;
}

inline QList<int> loggedCodes(const QString &file)
{
    QList<int> codes;
    for (const QVariantList &row : readLogRows(file, QStringLiteral(
             "select AlarmString from data order by rowid")))
        codes << row.at(0).toInt();
    return codes;
}
