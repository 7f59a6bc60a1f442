#include <QElapsedTimer>

#include "core/events.h"
#include "power/schedulestate.h"
#include "tests/support/monitorsession.h"
#include "tests/support/scheduletestsupport.h"
#include "tests/support/waitfor.h"

// A scheduled shutdown stored in schedule.db, followed through the whole monitor in the
// test process against the simulated UPS: the start-up catch-up fills the live schedule,
// the countdown sees the shutdown coming (event 81), the runner warns a minute ahead
// (event 71) and at the minute queues the output-off command; the UPS gets one frame,
// the computer is powered off once, and the countdown ends (event 82).
class ScheduleRoadTest : public monitortest::MonitorTest {
    Q_OBJECT
public:
    using MonitorTest::MonitorTest;

private slots:
    void storedShutdownEndsInOnePowerOff();
};

using namespace monitortest;

void ScheduleRoadTest::storedShutdownEndsInOnePowerOff()
{
    MonitorSession session;
    QVariantMap settings = roadSettings();
    settings.insert("AlarmTime", 1);
    QVERIFY(session.prepare(settings));

    // The next minute when enough of this one is left to see its warning, else the one
    // after: the run takes 15 to 80 seconds.
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
    const QDateTime due = minute.addSecs(now.time().second() < 48 ? 60 : 120);
    const QString dueText = formatScheduleTime(due);
    const QString db = session.root() + "/Corvane/db/schedule.db";
    QCOMPARE(scheduletest::sqlite(db, "create table schedule(nowtime varchar,nextStartupTime varcar,"
                                      "nextShutdownTime varchar, nextSelftestTime varchar,Frequency int,"
                                      "SchelTast int,testTime varchr,weekday int);"
                                      "insert into schedule values('" + dueText + "','','" + dueText
                                          + "','',0,1,0,-1);"),
             QString());
    const qint64 msToDue = QDateTime::currentDateTime().msecsTo(due);

    QElapsedTimer wall;
    wall.start();
    bool played = false;
    const int result = session.run(m_app, [&] {
        QCOMPARE(nextScheduledShutdownText(), dueText);
        QVERIFY(waittest::waitFor([] { return liveCommState() == CommOk; }, 10000));
        QVERIFY(waittest::waitFor(countdownShown, 5000));
        QVERIFY(countdownState.alarmPopup);

        QVERIFY(waittest::waitFor([&] { return session.alarmLogCodes().contains(71); }, int(msToDue)));
        QVERIFY(session.shutdownFrames().isEmpty());

        QVERIFY2(waittest::waitFor([&] { return !session.shutdownFrames().isEmpty(); }, int(msToDue) + 15000),
                 timeText().constData());
        const SimFrame off = session.shutdownFrames().first();
        QCOMPARE(off.command, QByteArray("S02"));
        QVERIFY2(off.wallMs >= due.toMSecsSinceEpoch(), QByteArray::number(off.wallMs - due.toMSecsSinceEpoch()).constData());

        QVERIFY(waittest::waitFor([&] { return session.powerOffCount() == 1; }, 10000));
        const QList<int> road{71, OutputOffEventCode, ShutdownOsEventCode};
        QVERIFY(waittest::waitFor([&] { return inOrder(session.alarmLogCodes(), road); }, 5000));
        QVERIFY(waittest::waitFor([&] { return inOrder(session.alarmLogCodes(), {81, 82}); }, 5000));
        QVERIFY(nextScheduledShutdownText().isEmpty());

        // A time left unrolled would fire again on the next tick of its minute.
        QTest::qWait(3000);
        QVERIFY2(shutdownCountdownTime == zero, timeText().constData());
        QVERIFY(!countdownState.alarmPopup);
        played = true;
    });
    QCOMPARE(result, 0);
    QVERIFY(played);
    qInfo("wall time %lld ms", wall.elapsed());
    QCOMPARE(session.shutdownFrames().size(), 1);
    QCOMPARE(session.sim.controlCommands().size(), 1);
    QCOMPARE(queuedCommands(), 0);
    QCOMPARE(session.powerOffCount(), 1);
    const QList<int> codes = session.alarmLogCodes();
    for (int code : {71, 81, OutputOffEventCode, ShutdownOsEventCode, 82})
        QVERIFY2(codes.count(code) == 1, qPrintable(QString("event %1 %2 times").arg(code).arg(codes.count(code))));
    // The one-time entry stays, without its time.
    QCOMPARE(scheduletest::sqlite(db, "select nowtime||'|'||nextShutdownTime from schedule;"), dueText + "|\n");
}

int main(int argc, char **argv)
{
    return execWithApp<ScheduleRoadTest>(argc, argv);
}

#include "tst_scheduleroad.moc"
