#pragma once

// The shutdown road through the whole monitor in the test process: the test object that
// main gives the application, and the opening the road's cases share, a mains failure on
// an idle monitor.

#include <functional>

#include <QObject>
#include <QtTest>

#include "app/corvaneapp.h"
#include "core/countdownstate.h"
#include "tests/support/monitorsession.h"
#include "tests/support/waitfor.h"

namespace monitortest {

// Runs the monitor with roadSettings(): once the link is up with the countdown idle, the
// mains fails and the countdown of the full minute shows with its pop-up; rest then plays
// on from inside the monitor's event loop. True when every check passed to rest's end and
// the monitor ended normally.
inline bool playFromMainsFailure(CorvaneApp &app, MonitorSession &session, const std::function<void()> &rest)
{
    if (!session.prepare(roadSettings())) {
        qWarning("the simulated UPS or the monitor's folder could not be prepared");
        return false;
    }
    bool played = false;
    const int result = session.run(app, [&] {
        QVERIFY(waittest::waitFor([] { return liveCommState() == CommOk; }, 10000));
        QVERIFY(countdownIdle());

        session.sim.setStatusBit(7, true);
        QVERIFY(waittest::waitFor(countdownShown, 6000));
        QCOMPARE(shutdownCountdownTime, fullMinute);
        QVERIFY(countdownState.alarmPopup);

        rest();
        played = !QTest::currentTestFailed();
    });
    if (result != 0)
        qWarning("the monitor ended with %d", result);
    return played && result == 0;
}

} // namespace monitortest
