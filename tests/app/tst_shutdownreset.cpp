#include "core/events.h"
#include "tests/support/mainsfailureroad.h"
#include "tests/support/waitfor.h"

// The whole monitor in the test process against the simulated UPS: a shutdown countdown
// that ends early (mains back, link lost) leaves nothing behind, and a status from before
// a lost link starts nothing once the link is back.
class ShutdownResetTest : public monitortest::MonitorTest {
    Q_OBJECT
public:
    using MonitorTest::MonitorTest;

private slots:
    void interruptedCountdownStartsAfresh();
    void statusFromBeforeALostLinkStartsNothing();
};

using namespace monitortest;

void ShutdownResetTest::interruptedCountdownStartsAfresh()
{
    MonitorSession session;
    QVERIFY(playFromMainsFailure(m_app, session, [&] {
        QVERIFY(waittest::waitFor([] { return shutdownCountdownTime <= QTime(0, 0, 57); }, 6000));

        // Mains back before zero: the countdown ends.
        session.sim.setStatusBit(7, false);
        QVERIFY2(waittest::waitFor(countdownIdle, 6000), timeText().constData());

        // The next failure counts the whole minute again.
        session.sim.setStatusBit(7, true);
        QVERIFY(waittest::waitFor(countdownShown, 6000));
        QCOMPARE(shutdownCountdownTime, fullMinute);
        QVERIFY(waittest::waitFor([] { return shutdownCountdownTime <= QTime(0, 0, 57); }, 6000));

        // The link goes while the mains is still out: the countdown is reset and stays so.
        SimFault silent;
        silent.silent = true;
        session.sim.setFault(silent);
        QVERIFY(waittest::waitFor([] { return liveCommState() == CommLost; }, 10000));
        QVERIFY2(waittest::waitFor(countdownIdle, 3000), timeText().constData());
        QTest::qWait(2000);
        QVERIFY2(countdownIdle(), timeText().constData());

        // Back with the mains still out: the full delay starts again.
        session.sim.clearFaults();
        QVERIFY(waittest::waitFor(countdownShown, 10000));
        QCOMPARE(shutdownCountdownTime, fullMinute);
        QVERIFY(waittest::waitFor([&] { return inOrder(session.alarmLogCodes(), {73, 15, 14, 15, 74, 73}); }, 5000));
    }));
    QVERIFY(session.shutdownFrames().isEmpty());
    QCOMPARE(queuedCommands(), 0);
    QCOMPARE(session.powerOffCount(), 0);
    const QList<int> codes = session.alarmLogCodes();
    QVERIFY(!codes.contains(OutputOffEventCode));
    QVERIFY(!codes.contains(ShutdownOsEventCode));
}

// A three-phase UPS with an immediate shutdown: the mains fails, the road runs once; the
// link goes, the mains comes back meanwhile, and the link returns. The first replies after
// the return (G1, then G2) carry no utility bit: until the UPS's Q1 has been read again,
// the bit from before the loss must not count.
void ShutdownResetTest::statusFromBeforeALostLinkStartsNothing()
{
    MonitorSession session;
    session.sim.setProfile(UpsSimulator::Profile::ThreePhase);
    QVariantMap settings = roadSettings();
    settings.insert("DeviceComMode", 2);
    settings.insert("MainFaileTime", 0);
    settings.insert("PopupAlarmFlag", false);
    QVERIFY(session.prepare(settings));

    bool played = false;
    const int result = session.run(m_app, [&] {
        QVERIFY(waittest::waitFor([] { return liveThreePhaseCommState() == CommOk; }, 10000));
        session.sim.setThreePhaseItem(19, true);
        QVERIFY(waittest::waitFor([&] { return session.powerOffCount() == 1; }, 10000));
        QCOMPARE(session.shutdownFrames().size(), 1);

        SimFault silent;
        silent.silent = true;
        session.sim.setFault(silent);
        QVERIFY(waittest::waitFor([] { return liveThreePhaseCommState() == CommLost; }, 10000));
        session.sim.setThreePhaseItem(19, false);
        session.sim.clearFaults();
        QVERIFY(waittest::waitFor([] { return liveThreePhaseCommState() == CommOk; }, 10000));
        // The Q1 read after the return reports the mains as normal.
        QVERIFY(waittest::waitFor([&] { return inOrder(session.alarmLogCodes(), {73, 59, 74, 73, 58}); }, 8000));
        QTest::qWait(1500);
        played = true;
    });
    QCOMPARE(result, 0);
    QVERIFY(played);
    QCOMPARE(session.shutdownFrames().size(), 1);
    QCOMPARE(session.powerOffCount(), 1);
}

int main(int argc, char **argv)
{
    return execWithApp<ShutdownResetTest>(argc, argv);
}

#include "tst_shutdownreset.moc"
