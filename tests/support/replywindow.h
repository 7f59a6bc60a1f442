#pragma once

// Reply windows for a link under test against the simulator: long where the simulator
// answers in full, so that a busy machine never makes a good reply late; short where it
// will not, so that silence costs the test little.

#include <QByteArray>
#include <QReadLocker>

#include "core/devicemode.h"
#include "core/settingsrecords.h"
#include "link/linkexchange.h"
#include "link/linkthread.h"
#include "tools/upssim/upssimulator.h"

namespace linktest {

// For a reply the simulator writes whole: the link reads it as soon as it is all there, so
// this is only ever waited out when a reply goes missing against what the simulator was
// told. Long, so that a simulator thread stalled by a loaded machine never turns a good
// reply into a failed step (two in a row lose the link).
constexpr int kAnsweredWindowMs = 30000;

// The query the link sends at its next tick, from its step. A queued UPS command or a
// settings change since the last tick comes first: then it is a guess.
inline QByteArray nextQuery(const LinkThread &s)
{
    int mode;
    {
        QReadLocker lock(&commConfig.lock);
        mode = commConfig.DeviceComMode;
    }
    static const char *const single[] = {"Q1", "F", "BL", "I", "Q1", "Q1"};
    static const char *const three[] = {"G1", "G2", "Q1", "G3", "GF", "I"};
    const int step = qBound(0, s.nextStep(), 5);
    return QByteArray(isThreePhase(mode) ? three[step] : single[step]);
}

inline void fitReplyWindow(LinkExchange &exchange, const UpsSimulator &sim, const QByteArray &query,
                           int unansweredMs)
{
    exchange.setReplyWindow(sim.answersInFull(query) ? kAnsweredWindowMs : unansweredMs);
}

// n ticks of the link, each with the window fitted to its query. A reply that comes in part
// may come after its short window: each tick waits until it is written, so that it lands
// before the next tick's send, which drains it, and never in the middle of the next reply.
inline void tickFitted(LinkThread &s, const UpsSimulator &sim, int unansweredMs, int n = 1)
{
    for (int i = 0; i < n; ++i) {
        const QByteArray query = nextQuery(s);
        fitReplyWindow(s.exchange(), sim, query, unansweredMs);
        const bool inPart = sim.answersInPart(query);
        const int framesBefore = inPart ? int(sim.frames().size()) : 0;
        s.threadTimer();
        if (inPart && sim.waitForFrames(framesBefore + 1, kAnsweredWindowMs))
            sim.waitForRepliesSent(kAnsweredWindowMs);
    }
}

} // namespace linktest
