#include "monitorsession.h"

#include "core/countdownstate.h"

// A mains failure on the simulated UPS, followed through the whole monitor in the test
// process: the countdown of the configured minute, the output-off frame with the
// configured delay, the command events and exactly one recorded power-off. A countdown
// that ends early (mains back, link lost) leaves nothing behind that could start one.
class ShutdownRoadTest : public QObject {
    Q_OBJECT
public:
    explicit ShutdownRoadTest(CorvaneApp &app) : m_app(app) {}

private slots:
    void interruptedCountdownStartsAfresh();
    void mainsFailureEndsInOnePowerOff();

private:
    CorvaneApp &m_app;
};

using namespace monitortest;

namespace {
const QTime zero(0, 0, 0, 0);
const QTime fullMinute(0, 1, 0, 0);

// One minute of mains failure, then output off after two minutes and the computer down.
QVariantMap roadSettings()
{
    return {{"MainFaileTime", 1}, {"BatLowTime", 5},       {"ShutDownFlag", true},
            {"OFFOutputFlag", true}, {"DelayOFFTime", 2},   {"PopupAlarmFlag", true},
            {"ExternalFlag", false}};
}

bool countdownShown()
{
    return shutdownCountdownTime.isValid() && shutdownCountdownTime != zero;
}

bool countdownIdle()
{
    return shutdownCountdownTime == zero && !countdownState.alarmPopup
        && countdownState.mainsFailElapsed == 0;
}

int queuedCommands()
{
    QReadLocker lock(&UpsCommandQueue.lock);
    return UpsCommandQueue.items.size();
}

QByteArray timeText()
{
    return shutdownCountdownTime.toString("hh:mm:ss").toLatin1();
}
}

void ShutdownRoadTest::interruptedCountdownStartsAfresh()
{
    MonitorSession session;
    QVERIFY(session.prepare(roadSettings()));

    bool played = false;
    const int result = session.run(m_app, [&] {
        QVERIFY(waitFor([] { return liveCommState() == CommOk; }, 10000));
        QVERIFY(countdownIdle());

        session.sim.setStatusBit(7, true);
        QVERIFY(waitFor(countdownShown, 6000));
        QCOMPARE(shutdownCountdownTime, fullMinute);
        QVERIFY(countdownState.alarmPopup);
        QVERIFY(waitFor([] { return shutdownCountdownTime <= QTime(0, 0, 57); }, 6000));

        // Mains back before zero: the countdown ends.
        session.sim.setStatusBit(7, false);
        QVERIFY2(waitFor(countdownIdle, 6000), timeText().constData());

        // The next failure counts the whole minute again.
        session.sim.setStatusBit(7, true);
        QVERIFY(waitFor(countdownShown, 6000));
        QCOMPARE(shutdownCountdownTime, fullMinute);
        QVERIFY(waitFor([] { return shutdownCountdownTime <= QTime(0, 0, 57); }, 6000));

        // The link goes while the mains is still out: the countdown is reset and stays so.
        SimFault silent;
        silent.silent = true;
        session.sim.setFault(silent);
        QVERIFY(waitFor([] { return liveCommState() == CommLost; }, 10000));
        QVERIFY2(waitFor(countdownIdle, 2000), timeText().constData());
        QTest::qWait(2000);
        QVERIFY2(countdownIdle(), timeText().constData());

        // Back with the mains still out: the full delay starts again.
        session.sim.clearFaults();
        QVERIFY(waitFor(countdownShown, 10000));
        QCOMPARE(shutdownCountdownTime, fullMinute);
        QVERIFY(waitFor([&] { return inOrder(session.alarmLogCodes(), {73, 15, 14, 15, 74, 73}); }, 5000));
        played = true;
    });
    QCOMPARE(result, 0);
    QVERIFY(played);
    QVERIFY(session.shutdownFrames().isEmpty());
    QCOMPARE(queuedCommands(), 0);
    QCOMPARE(session.powerOffCount(), 0);
    const QList<int> codes = session.alarmLogCodes();
    QVERIFY(!codes.contains(68));
    QVERIFY(!codes.contains(77));
}

void ShutdownRoadTest::mainsFailureEndsInOnePowerOff()
{
    MonitorSession session;
    QVERIFY(session.prepare(roadSettings()));

    bool played = false;
    const int result = session.run(m_app, [&] {
        QVERIFY(waitFor([] { return liveCommState() == CommOk; }, 10000));
        QVERIFY(countdownIdle());

        session.sim.setStatusBit(7, true);
        QVERIFY(waitFor(countdownShown, 6000));
        const qint64 shownAt = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(shutdownCountdownTime, fullMinute);
        QVERIFY(countdownState.alarmPopup);

        // A minute later the UPS is told to turn its output off in two minutes.
        QVERIFY2(waitFor([&] { return !session.shutdownFrames().isEmpty(); }, 66000), timeText().constData());
        const SimFrame off = session.shutdownFrames().first();
        QCOMPARE(off.command, QByteArray("S02"));
        const qint64 took = off.wallMs - shownAt;
        QVERIFY2(took >= 58000 && took <= 63500, QByteArray::number(took).constData());

        QVERIFY(waitFor([&] { return session.powerOffCount() == 1; }, 10000));
        QVERIFY(waitFor([&] { return inOrder(session.alarmLogCodes(), {73, 15, 68, 77}); }, 5000));

        // Expired while the mains stays out: no second command, no second power-off.
        QTest::qWait(3000);
        QVERIFY2(shutdownCountdownTime == zero, timeText().constData());
        QVERIFY(!countdownState.alarmPopup);
        played = true;
    });
    QCOMPARE(result, 0);
    QVERIFY(played);
    QCOMPARE(session.shutdownFrames().size(), 1);
    QCOMPARE(queuedCommands(), 0);
    QCOMPARE(session.powerOffCount(), 1);
    const QList<int> codes = session.alarmLogCodes();
    QCOMPARE(codes.count(68), 1);
    QCOMPARE(codes.count(77), 1);
}

int main(int argc, char **argv)
{
    CorvaneApp app(argc, argv);
    keepExitNoticeOff(app);
    ShutdownRoadTest test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_shutdownroad.moc"
