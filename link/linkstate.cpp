// Link state, status edges and event publication of the communication thread.

#include <QWriteLocker>

#include "core/events.h"
#include "core/upsrecords.h"
#include "link/linkthread.h"

namespace {

struct EdgeKind {
    int category;
    bool hasActive; // active is 1 for value 1, else 0; without it -1
};

// Single-phase items that produce events, in scan order. Items 0 (beeper) and
// 3 (online or backup) never do.
struct SinglePhaseEdge {
    int item;
    EdgeKind kind;
};
const SinglePhaseEdge kSinglePhaseEdges[] = {
    {1, {1, false}}, {2, {1, false}}, {4, {6, true}},
    {5, {1, false}}, {6, {3, true}},  {7, {2, true}},
};

EdgeKind threePhaseEdgeKind(int item)
{
    switch (item) {
    case 4: case 5:
        return {5, true};
    case 6: case 19:
        return {4, true};
    case 12: case 13: case 14: case 15: case 16: case 17: case 18:
        return {6, true};
    default:
        return {1, false};
    }
}

EventRecord edgeEvent(int code, short value, const EdgeKind &kind)
{
    EventRecord e;
    e.code = code;
    e.category = kind.category;
    e.active = kind.hasActive ? (value == 1 ? 1 : 0) : -1;
    return e;
}

} // namespace

template <typename Record>
void LinkThread::setCommStateOf(Record &record, int state, QList<EventRecord> *batch)
{
    bool changed;
    {
        QWriteLocker lock(&record.lock);
        const int previous = record.previousCommState;
        record.setCommState(state);
        changed = state != previous;
        if (changed)
            record.previousCommState = state;
    }
    if (changed) {
        EventRecord e;
        e.code = state == CommOk ? 73 : 74;
        batch->prepend(e);
    }
}

void LinkThread::scanSinglePhaseEdges(QList<EventRecord> *batch)
{
    QWriteLocker lock(&sphUpsData.lock);
    for (const SinglePhaseEdge &edge : kSinglePhaseEdges) {
        StatusItem &item = sphUpsData.status[size_t(edge.item)];
        const int code = item.changeCode(edge.item);
        if (code != 255)
            batch->prepend(edgeEvent(code, item.value(), edge.kind));
    }
}

void LinkThread::scanThreePhaseEdges(QList<EventRecord> *batch)
{
    QWriteLocker lock(&tphUpsData.lock);
    for (int i = 0; i <= 21; ++i) {
        StatusItem &item = tphUpsData.status[size_t(i)];
        const int code = item.changeCode(i);
        if (code != 255)
            batch->prepend(edgeEvent(20 + code, item.value(), threePhaseEdgeKind(i)));
    }
}

void LinkThread::setSphCommState(int state)
{
    QList<EventRecord> batch;
    setCommStateOf(sphUpsData, state, &batch);
    if (!batch.isEmpty())
        publishEvents(batch);
}

void LinkThread::GetAndSaveSphUPSAlarm(int state)
{
    QList<EventRecord> batch;
    setCommStateOf(sphUpsData, state, &batch);
    if (state == CommOk)
        scanSinglePhaseEdges(&batch);
    if (!batch.isEmpty())
        publishEvents(batch);
}

void LinkThread::setTphCommState(int state)
{
    QList<EventRecord> batch;
    setCommStateOf(tphUpsData, state, &batch);
    if (!batch.isEmpty())
        publishEvents(batch);
}

void LinkThread::setTphCommStateAndEvents(int state)
{
    QList<EventRecord> batch;
    setCommStateOf(tphUpsData, state, &batch);
    if (state == CommOk)
        scanThreePhaseEdges(&batch);
    if (!batch.isEmpty())
        publishEvents(batch);
}

void LinkThread::saveTphStatusEvents()
{
    QList<EventRecord> batch;
    scanThreePhaseEdges(&batch);
    if (!batch.isEmpty())
        publishEvents(batch);
}

void LinkThread::publishEvents(const QList<EventRecord> &events)
{
    postEventRecords(events);
}

void LinkThread::resetSinglePhaseData()
{
    QWriteLocker lock(&sphUpsData.lock);
    sphUpsData.statusCurrent = false;
    sphUpsData.readingsCurrent = false;
    sphUpsData.clearValues();
}

void LinkThread::resetThreePhaseData()
{
    g2LowBattery = 0;
    q1LowBattery = 0;
    m_tphG2Read = false;
    m_tphQ1Read = false;
    QWriteLocker lock(&tphUpsData.lock);
    tphUpsData.statusCurrent = false;
    tphUpsData.readingsCurrent = false;
    tphUpsData.clearValues();
}
