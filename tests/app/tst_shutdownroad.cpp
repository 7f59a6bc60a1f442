#include "core/events.h"
#include "tests/support/mainsfailureroad.h"
#include "tests/support/waitfor.h"

// A mains failure on the simulated UPS, followed through the whole monitor in the test
// process: the countdown of the configured minute, the output-off frame with the
// configured delay, the command events and exactly one recorded power-off.
class ShutdownRoadTest : public monitortest::MonitorTest {
    Q_OBJECT
public:
    using MonitorTest::MonitorTest;

private slots:
    void mainsFailureEndsInOnePowerOff();
};

using namespace monitortest;

void ShutdownRoadTest::mainsFailureEndsInOnePowerOff()
{
    MonitorSession session;
    QVERIFY(playFromMainsFailure(m_app, session, [&] {
        // A minute later the UPS is told to turn its output off in two minutes.
        QVERIFY2(waittest::waitFor([&] { return !session.shutdownFrames().isEmpty(); }, 150000), timeText().constData());
        const SimFrame off = session.shutdownFrames().first();
        QCOMPARE(off.command, QByteArray("S02"));

        QVERIFY(waittest::waitFor([&] { return session.powerOffCount() == 1; }, 10000));
        const QList<int> road{73, 15, OutputOffEventCode, ShutdownOsEventCode};
        QVERIFY(waittest::waitFor([&] { return inOrder(session.alarmLogCodes(), road); }, 5000));
        // Judged by when the monitor itself logged each step, not by when this test saw
        // it: the frame goes out the configured minute after the mains failed, not before
        // and not far after; the power-off is asked before the UPS cuts the output.
        const QList<QDateTime> failed = session.alarmLogTimes(15);
        const QList<QDateTime> sent = session.alarmLogTimes(OutputOffEventCode);
        const QList<QDateTime> asked = session.alarmLogTimes(ShutdownOsEventCode);
        QVERIFY(!failed.isEmpty() && failed.first().isValid());
        QVERIFY(!sent.isEmpty() && sent.first().isValid());
        QVERIFY(!asked.isEmpty() && asked.first().isValid());
        const qint64 countdown = failed.first().secsTo(sent.first());
        QVERIFY2(countdown >= 57 && countdown <= 90, QByteArray::number(countdown).constData());
        const qint64 cutIn = sent.first().secsTo(asked.first());
        QVERIFY2(cutIn >= 0 && cutIn < 2 * 60, QByteArray::number(cutIn).constData());

        // Expired while the mains stays out: no second command, no second power-off.
        QTest::qWait(3000);
        QVERIFY2(shutdownCountdownTime == zero, timeText().constData());
        QVERIFY(!countdownState.alarmPopup);
    }));
    QCOMPARE(session.shutdownFrames().size(), 1);
    QCOMPARE(session.sim.controlCommands().size(), 1);
    QCOMPARE(queuedCommands(), 0);
    QCOMPARE(session.powerOffCount(), 1);
    const QList<int> codes = session.alarmLogCodes();
    QCOMPARE(codes.count(OutputOffEventCode), 1);
    QCOMPARE(codes.count(ShutdownOsEventCode), 1);
}

int main(int argc, char **argv)
{
    return execWithApp<ShutdownRoadTest>(argc, argv);
}

#include "tst_shutdownroad.moc"
