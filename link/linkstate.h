#pragma once

#include <QList>

#include "core/eventrecord.h"

class LinkQueries;

// The link state of the live records: the communication state of each family, the
// status edges found in the records and the events posted for both, and the clearing
// of a family's values when its link starts, is lost or changes. The three-phase
// status reads the queries keep are cleared with it.
//
// Used by the communication thread's worker only, or by tests while no thread runs.
class LinkState final {
public:
    explicit LinkState(LinkQueries &queries);

    // A start of the link: the family's record is connecting, and its status and
    // readings count again only once they have been read.
    void startConnecting(bool singlePhase);

    // Link state, status edges and events.
    void setSphCommState(int state);
    void GetAndSaveSphUPSAlarm(int state);
    void setTphCommState(int state);
    void setTphCommStateAndEvents(int state);
    void saveTphStatusEvents();
    void publishEvents(const QList<EventRecord> &events);
    void resetSinglePhaseData();
    void resetThreePhaseData();
    // The state setters of a good step: they raise the link only once the family's
    // main status reply has been read on it, and tell whether it was.
    bool raiseSphLink(bool withEdges);
    bool raiseTphLink(bool withEdges);

private:
    // The comm state setter shared by both families; prepends the link event.
    template <typename Record>
    void setCommStateOf(Record &record, int state, QList<EventRecord> *batch);
    void scanSinglePhaseEdges(QList<EventRecord> *batch);
    void scanThreePhaseEdges(QList<EventRecord> *batch);

    LinkQueries &m_queries;
};
