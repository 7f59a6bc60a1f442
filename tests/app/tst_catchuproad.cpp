#include "power/schedulecatchup.h"
#include "power/schedulestate.h"
#include "tests/support/monitorsession.h"
#include "tests/support/scheduletestsupport.h"
#include "tests/support/waitfor.h"

// Ten thousand monthly shutdowns from 1990 in schedule.db, started through the whole
// monitor in the test process against the simulated UPS: the link asks the UPS before the
// start-up catch-up runs, and the catch-up still brings every row to its next time.
class CatchUpRoadTest : public monitortest::MonitorTest {
    Q_OBJECT
public:
    using MonitorTest::MonitorTest;

private slots:
    void firstQueryBeforeCatchUp();
};

using namespace monitortest;

void CatchUpRoadTest::firstQueryBeforeCatchUp()
{
    MonitorSession session;
    QVERIFY(session.prepare(roadSettings()));
    const QString db = session.root() + "/Corvane/db/schedule.db";
    QCOMPARE(scheduletest::sqlite(db, "create table schedule(nowtime varchar,nextStartupTime varcar,"
                                      "nextShutdownTime varchar, nextSelftestTime varchar,Frequency int,"
                                      "SchelTast int,testTime varchr,weekday int);"
                                      "with recursive n(i) as (select 1 union all select i+1 from n "
                                      "where i<10000) insert into schedule select 'm'||i,'',"
                                      "'1990-01-31 10:00 Wednesday','',3,1,0,-1 from n;"),
             QString());

    // February 1990 clamped the 31st to the 28th for good: the next 28th at 10:00 after
    // the start, this month's unless its minute has come.
    const QDateTime start = QDateTime::currentDateTime();
    QDate due(start.date().year(), start.date().month(), 28);
    if (QDateTime(due, QTime(10, 0)) <= start)
        due = QDate(due.year(), due.month(), 1).addMonths(1).addDays(27);
    const QString dueMinute = due.toString("yyyy-MM-dd") + " 10:00";

    // Blocks the start-up until the UPS has had a frame: had the link waited for the
    // catch-up, none would come.
    bool askedFirst = false;
    QList<QByteArray> commandsBefore;
    QString storedBefore;
    const auto adjust = [&](StartupSteps &steps) {
        steps.catchUpSchedules = [&] {
            askedFirst = session.sim.waitForFrames(1, 15000);
            commandsBefore = session.sim.commands();
            storedBefore = scheduletest::sqlite(db, "select count(*)||' '||min(nextShutdownTime) from schedule;");
            ::catchUpSchedules();
        };
    };

    bool played = false;
    const int result = session.run(m_app, [&] {
        QVERIFY(waittest::waitFor([] { return liveCommState() == CommOk; }, 10000));
        const ScheduleState s = scheduletest::liveSchedule();
        QCOMPARE(s.taskList.size(), 10000);
        QVERIFY(s.weeklyList.isEmpty());
        QCOMPARE(s.taskList.first().nextShutdownTime.left(16), dueMinute);
        QCOMPARE(s.taskList.last().nextShutdownTime.left(16), dueMinute);
        QCOMPARE(nextScheduledShutdownText().left(16), dueMinute);
        played = true;
    }, adjust);
    QCOMPARE(result, 0);
    QVERIFY(played);
    QVERIFY(askedFirst);
    QVERIFY(!commandsBefore.isEmpty());
    // The rows were as stored while the link already ran.
    QCOMPARE(storedBefore, QString("10000 1990-01-31 10:00 Wednesday\n"));
    QCOMPARE(scheduletest::sqlite(db, "select count(*)||' '||count(distinct nextShutdownTime)||' '"
                                      "||substr(min(nextShutdownTime),1,16) from schedule;"),
             "10000 1 " + dueMinute + "\n");
    QCOMPARE(session.powerOffCount(), 0);
    QVERIFY(session.shutdownFrames().isEmpty());
}

int main(int argc, char **argv)
{
    return execWithApp<CatchUpRoadTest>(argc, argv);
}

#include "tst_catchuproad.moc"
