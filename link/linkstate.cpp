/*
 * Decides when a family's link counts as up and turns changes in the live records into events. A
 * good polling step calls one of the raise methods, which refuse until the readings are current;
 * the setters record the state, and some of them also scan the status items. Events are gathered
 * into a batch while the record is locked and posted after the lock is released. The helpers take
 * the lock themselves, one after another, so a caller must not already hold it.
 */
#include "link/linkstate.h"

#include <QReadLocker>
#include <QWriteLocker>

#include "core/events.h"
#include "core/upsrecords.h"
#include "link/linkqueries.h"

namespace {

struct EdgeKind {
    int category;
    bool hasActive; // active is 1 for value 1, else 0; without it -1
};

// Single-phase items that produce events, in scan order. Beeper and UpsType never do.
struct SinglePhaseEdge {
    int item;
    EdgeKind kind;
};
const SinglePhaseEdge kSinglePhaseEdges[] = {
    {SphStatus::ShutdownActive, {1, false}}, {SphStatus::TestInProgress, {1, false}},
    {SphStatus::UpsFault, {6, true}},        {SphStatus::OperatingMode, {1, false}},
    {SphStatus::BatteryLow, {3, true}},      {SphStatus::UtilityFail, {2, true}},
};

// The event code of a three-phase edge is this plus the item's change code.
constexpr int kThreePhaseEdgeCodeBase = 20;

EdgeKind threePhaseEdgeKind(int item)
{
    switch (item) {
    // Several items share one kind. An item not named here falls to the default, whose events
    // carry no active state.
    case TphStatus::LowBattery:
    case TphStatus::LowBatteryShutdown:
        return {5, true};
    case TphStatus::RotationError:
    case TphStatus::UtilityFail:
        return {4, true};
    case TphStatus::ShortCircuitShutdown:
    case TphStatus::OverTemperatureShutdown:
    case TphStatus::FailShutdown:
    case TphStatus::OverloadShutdown:
    case TphStatus::BypassBreakerShutdown:
    case TphStatus::HighDcShutdown:
    case TphStatus::EmergencyPowerOff:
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
    // For a kind with an active state, value 1 gives 1 and any other value 0; without one the
    // result is -1 whatever the value.
    e.active = kind.hasActive ? (value == 1 ? 1 : 0) : -1;
    return e;
}

template <typename Record>
bool readingsCurrentOf(Record &record)
{
    // The lock is released on return, before the caller goes on to take the write lock; holding
    // both in one thread would deadlock.
    QReadLocker lock(&record.lock);
    return record.readingsCurrent;
}

} // namespace

LinkState::LinkState(LinkQueries &queries)
    : m_queries(queries)
{
}

void LinkState::startConnecting(bool singlePhase)
{
    // Sets the record directly, not through setCommStateOf, so a start posts no link event.
    if (singlePhase) {
        QWriteLocker lock(&sphUpsData.lock);
        sphUpsData.setCommState(CommConnecting);
        sphUpsData.statusCurrent = false;
        sphUpsData.readingsCurrent = false;
    } else {
        // The queries keep their read flags outside the record. Left set, they would let one G2 or
        // Q1 reply make the status current again on the new link.
        m_queries.forgetThreePhaseReads();
        QWriteLocker lock(&tphUpsData.lock);
        tphUpsData.setCommState(CommConnecting);
        tphUpsData.statusCurrent = false;
        tphUpsData.readingsCurrent = false;
        tphUpsData.phasesCurrent = false;
    }
}

// A UPS that answers only the side queries (or a line that echoes garbage of the right
// length) must not look connected: the link is up only once the main status reply has
// been read on it. The side steps still count as good.
bool LinkState::raiseSphLink(bool withEdges)
{
    if (!readingsCurrentOf(sphUpsData))
        return false;
    if (withEdges)
        GetAndSaveSphUPSAlarm(CommOk);
    else
        setSphCommState(CommOk);
    return true;
}

bool LinkState::raiseTphLink(bool withEdges)
{
    if (!readingsCurrentOf(tphUpsData))
        return false;
    if (withEdges)
        setTphCommStateAndEvents(CommOk);
    else
        setTphCommState(CommOk);
    return true;
}

template <typename Record>
void LinkState::setCommStateOf(Record &record, int state, QList<EventRecord> *batch)
{
    bool changed;
    {
        QWriteLocker lock(&record.lock);
        // The previous state is compared and replaced under one lock, so a state that is set
        // repeatedly, as after each good poll, posts a single event at the change.
        const int previous = record.previousCommState;
        record.setCommState(state);
        changed = state != previous;
        if (changed)
            record.previousCommState = state;
    }
    if (changed) {
        EventRecord e;
        e.code = state == CommOk ? 73 : 74;
        // The batch is filled from the front. The link event goes in first, so edges A and B
        // scanned after it leave the order B, A, link event.
        batch->prepend(e);
    }
}

void LinkState::scanSinglePhaseEdges(QList<EventRecord> *batch)
{
    QWriteLocker lock(&sphUpsData.lock);
    for (const SinglePhaseEdge &edge : kSinglePhaseEdges) {
        StatusItem &item = sphUpsData.status[size_t(edge.item)];
        const int code = item.changeCode(edge.item);
        // 255 means the item has nothing to report. Other codes are posted unchanged here, while
        // the three-phase scan adds its base: a code of 3 becomes 23.
        if (code != 255)
            batch->prepend(edgeEvent(code, item.value(), edge.kind));
    }
}

void LinkState::scanThreePhaseEdges(QList<EventRecord> *batch)
{
    QWriteLocker lock(&tphUpsData.lock);
    // Every item but OperatingMode, the last, which posts none.
    for (int i = 0; i <= TphStatus::ShutdownActive; ++i) {
        StatusItem &item = tphUpsData.status[size_t(i)];
        const int code = item.changeCode(i);
        if (code != 255)
            batch->prepend(edgeEvent(kThreePhaseEdgeCodeBase + code, item.value(), threePhaseEdgeKind(i)));
    }
}

void LinkState::setSphCommState(int state)
{
    QList<EventRecord> batch;
    setCommStateOf(sphUpsData, state, &batch);
    if (!batch.isEmpty())
        publishEvents(batch);
}

void LinkState::GetAndSaveSphUPSAlarm(int state)
{
    QList<EventRecord> batch;
    setCommStateOf(sphUpsData, state, &batch);
    // Edges are scanned only while the link is up; for any other state this does the same as
    // setSphCommState.
    if (state == CommOk)
        scanSinglePhaseEdges(&batch);
    if (!batch.isEmpty())
        publishEvents(batch);
}

void LinkState::setTphCommState(int state)
{
    QList<EventRecord> batch;
    setCommStateOf(tphUpsData, state, &batch);
    if (!batch.isEmpty())
        publishEvents(batch);
}

void LinkState::setTphCommStateAndEvents(int state)
{
    QList<EventRecord> batch;
    setCommStateOf(tphUpsData, state, &batch);
    if (state == CommOk)
        scanThreePhaseEdges(&batch);
    if (!batch.isEmpty())
        publishEvents(batch);
}

void LinkState::saveTphStatusEvents()
{
    // Posts edges alone and leaves the link state as it is, for a caller that has already raised
    // the link.
    QList<EventRecord> batch;
    scanThreePhaseEdges(&batch);
    if (!batch.isEmpty())
        publishEvents(batch);
}

void LinkState::publishEvents(const QList<EventRecord> &events)
{
    postEventRecords(events);
}

void LinkState::resetSinglePhaseData()
{
    QWriteLocker lock(&sphUpsData.lock);
    sphUpsData.statusCurrent = false;
    sphUpsData.readingsCurrent = false;
    sphUpsData.clearValues();
}

void LinkState::resetThreePhaseData()
{
    // These bits and flags live in the queries, so clearing the record would not reach them, and
    // the next G2 reply would be merged with the old Q1.
    m_queries.forgetLowBattery();
    m_queries.forgetThreePhaseReads();
    QWriteLocker lock(&tphUpsData.lock);
    tphUpsData.statusCurrent = false;
    tphUpsData.readingsCurrent = false;
    tphUpsData.clearValues();
}
