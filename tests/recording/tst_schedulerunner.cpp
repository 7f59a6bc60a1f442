// The schedule runner as the recording thread's tick runs it, with the time given:
// the commands of a due shutdown (type 6, or type 7 with its restore minutes), the
// pre-warnings once per time, two entries of one minute, past times moved on without a
// command, due self-tests; every move saved to schedule.db.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/seriallog.h"
#include "power/schedulerunner.h"
#include "recording/recordingthread.h"
#include "tests/support/scheduletestsupport.h"

using namespace scheduletest;

// Drives RecordingThread::checkSchedule directly with chosen times, so days of schedule pass
// without a running thread or a real clock. A test puts entries into the live schedule, ticks
// through the seconds that matter, then compares the queued commands, the alarm codes and the
// rolled times, in places also the rows of schedule.db and the serial log. Schedule, queues,
// settings and the two warning flags are globals shared by the tests, so init() must put them back
// before a test sets its own schedule. Commands read as type/minutes; alarm code 71 is the
// shutdown warning and 72 the self-test one.
class ScheduleRunnerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void shutdownCommand_data();
    void shutdownCommand();
    void warningsOncePerTime();
    void twoEntriesOfOneMinute();
    void timeInTheSpringGap();
    void pastTimesMovedOnWithoutCommand();
    void noTimesLeaveEverything();
    void aLoneStartupTimeMovesOn();
    void weeklyEntryRollsBySevenDays_data();
    void weeklyEntryRollsBySevenDays();
    void dueSelfTest_data();
    void dueSelfTest();

private:
    void setSettings(int alarmTime, int delayOff);
    // One tick a second from first to last, inclusive, each time in UTC as the thread's
    // own tick takes it (the zone is an hour or two east of it).
    void tickThrough(const QDateTime &first, const QDateTime &last);
    // Holds the folder for schedule.db and serial.log while a test runs; replacing the pointer in
    // init() deletes the previous folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs once ahead of the tests: expected texts such as "2019-01-10 06:00 Thursday", and the
// minutes across the clock change, hold only in one zone and locale.
void ScheduleRunnerTest::initTestCase()
{
    fixZoneAndLocale();
}

// Qt Test calls this before every test function and again before each data row, so a row never
// sees commands, warnings or files of the row before it.
void ScheduleRunnerTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    derivePaths(m_dir->path());
    setSerialLogPath(m_dir->path() + "/serial.log");
    resetSerialLog();
    clearQueues();
    // The warning flags outlive a test, and noTimesLeaveEverything() leaves them set; a flag still
    // true here could hold back a warning that the next test counts.
    shutdownWarningSent = false;
    selfTestWarningSent = false;
    setSettings(1, 1);
}

// Takes the write lock because these settings are shared with the code under test; it is released
// on return, before a tick can need it.
void ScheduleRunnerTest::setSettings(int alarmTime, int delayOff)
{
    QWriteLocker lock(&sysConfig.lock);
    sysConfig.AlarmTime = alarmTime;
    sysConfig.DelayOFFTime = delayOff;
}

void ScheduleRunnerTest::tickThrough(const QDateTime &first, const QDateTime &last)
{
    // addSecs() counts real seconds, so a range across the spring change has no ticks for the
    // skipped hour: 01:59:50 to 03:00:10 is 21 ticks, not more than an hour of them.
    for (QDateTime t = first; t <= last; t = t.addSecs(1))
        RecordingThread::checkSchedule(t.toUTC());
}

// The restore minutes are the time from shutdown to start-up less the switch-off delay, kept
// within 1 to 9999. From 22:00 to 06:00 is 480 minutes, so delay 1 gives 479 and delay 10 gives
// 470.
void ScheduleRunnerTest::shutdownCommand_data()
{
    QTest::addColumn<QString>("shutdown");
    QTest::addColumn<QString>("startup");   // empty: none
    QTest::addColumn<int>("delayOff");
    QTest::addColumn<QString>("command");   // type/minutes

    const QString off = "2019-01-09 22:00 Wednesday";
    QTest::newRow("22:00 to 06:00 the next day, delay 1") << off << "2019-01-10 06:00 Thursday" << 1 << "7/479";
    QTest::newRow("22:00 to 06:00 the next day, delay 10") << off << "2019-01-10 06:00 Thursday" << 10 << "7/470";
    QTest::newRow("delay 0 counts as the default minute") << off << "2019-01-10 06:00 Thursday" << 0 << "7/479";
    // Eight hours on the clock but 420 real minutes, less the delay of 1: 419. A difference of
    // wall-clock times would give 479 and switch the UPS on an hour late.
    QTest::newRow("over the spring change: seven real hours")
        << "2019-03-30 23:00 Saturday" << "2019-03-31 07:00 Sunday" << 1 << "7/419";
    QTest::newRow("start-up delay + 1 minutes later") << off << "2019-01-09 22:02 Wednesday" << 1 << "7/1";
    // Zero minutes apart less the delay would be negative; the lower bound of 1 applies.
    QTest::newRow("start-up in the same minute") << off << off << 1 << "7/1";
    QTest::newRow("start-up ten days later") << off << "2019-01-19 22:00 Saturday" << 1 << "7/9999";
    // These three rows walk over the upper bound with delay 2: 20:42 is 10002 minutes after the
    // shutdown, leaving 10000, which is cut to 9999; 20:41 leaves exactly 9999; 20:40 leaves 9998.
    QTest::newRow("start-up 10000 + delay minutes later") << off << "2019-01-16 20:42 Wednesday" << 2 << "7/9999";
    QTest::newRow("start-up 9999 + delay minutes later") << off << "2019-01-16 20:41 Wednesday" << 2 << "7/9999";
    QTest::newRow("start-up 9998 + delay minutes later") << off << "2019-01-16 20:40 Wednesday" << 2 << "7/9998";
    QTest::newRow("no start-up") << off << "" << 1 << "6/0";
    QTest::newRow("unreadable start-up counts as none") << off << "2019-01-10 25:00 Thursday" << 1 << "6/0";
}

void ScheduleRunnerTest::shutdownCommand()
{
    QFETCH(QString, shutdown);
    QFETCH(QString, startup);
    QFETCH(int, delayOff);
    QFETCH(QString, command);
    setSettings(1, delayOff);
    QList<ScheduleEntry> tasks{task(1, 0, shutdown)};
    if (!startup.isEmpty()) {
        // The start-up is an entry of its own beside the shutdown. It is built with a readable
        // time and then given the row's text, which in the 25:00 row cannot be read as a time.
        ScheduleEntry up = task(0, 0, shutdown);
        up.nextStartupTime = startup;
        tasks << up;
    }
    setLiveSchedule(tasks);

    // Five seconds into the minute the entry is still due, and the expected minutes are still
    // whole: 22:00:05 to 06:00 must give 479 with delay 1, not 478.
    RecordingThread::checkSchedule(parseScheduleTime(shutdown).addSecs(5));

    QCOMPARE(queuedCommands(), QStringList{command});
    // The once entry lost its time and stays in the list.
    const ScheduleState s = liveSchedule();
    QCOMPARE(s.taskList.size(), tasks.size());
    QVERIFY(s.taskList.at(0).nextShutdownTime.isEmpty());
    QVERIFY(s.NextSD_Time.isEmpty());
    // Counts the rows that still have a shutdown time, so the cleared time must have reached the
    // file and not just the list in memory.
    QCOMPARE(sqlite(appPaths[scheduleDbPath], "select count(*) from schedule where nextShutdownTime<>'';"),
             QString("0\n"));
}

void ScheduleRunnerTest::warningsOncePerTime()
{
    // A lead of two minutes puts the warning for 10:05 into the minute 10:03, and that for 10:07
    // into 10:05.
    setSettings(2, 1);
    // A daily shutdown and a daily 10-second test at 10:05, a weekly shutdown at 10:07.
    setLiveSchedule({task(1, 1, "2019-01-09 10:05 Wednesday"), task(3, 1, "2019-01-09 10:05 Wednesday")},
                    {weekly(3, "2019-01-09 10:07 Wednesday", "")});

    tickThrough(at("2019-01-09 10:02:00"), at("2019-01-09 10:02:59"));
    QCOMPARE(alarmCodes(), QList<int>());
    // The lead minute is 10:05 for sixty ticks: one warning each.
    tickThrough(at("2019-01-09 10:03:00"), at("2019-01-09 10:03:59"));
    QCOMPARE(alarmCodes(), QList<int>({71, 72}));
    tickThrough(at("2019-01-09 10:04:00"), at("2019-01-09 10:04:59"));
    QCOMPARE(alarmCodes(), QList<int>({71, 72}));
    QCOMPARE(queuedCommands(), QStringList());

    // Due: shutdown first, then the test; the weekly shutdown at 10:07 is warned now.
    tickThrough(at("2019-01-09 10:05:00"), at("2019-01-09 10:05:59"));
    // With no start-up entry in the schedule the shutdown goes out as 6/0; 0/0 is the 10-second
    // test.
    QCOMPARE(queuedCommands(), QStringList({"6/0", "0/0"}));
    // The second 71 belongs to the weekly shutdown. Once the daily one has rolled to the next day,
    // 10:07 is the nearest shutdown, and its lead minute is the current one, so the warning sent
    // for 10:05 must not silence it.
    QCOMPARE(alarmCodes(), QList<int>({71, 72, 71}));
    tickThrough(at("2019-01-09 10:06:00"), at("2019-01-09 10:07:59"));
    QCOMPARE(queuedCommands(), QStringList({"6/0", "0/0", "6/0"}));

    // The rolled times are warned again the next day.
    const ScheduleState s = liveSchedule();
    QCOMPARE(s.NextSD_Time, QString("2019-01-10 10:05 Thursday"));
    QCOMPARE(s.NextST_Time, QString("2019-01-10 10:05 Thursday"));
    QCOMPARE(s.weeklyList.at(0).nextShutdownTime, QString("2019-01-16 10:07 Wednesday"));
    // Three ticks in the lead minute add one warning of each kind, which shows that the flags were
    // cleared after the previous day's run and set again by the first warning.
    tickThrough(at("2019-01-10 10:03:00"), at("2019-01-10 10:03:02"));
    QCOMPARE(alarmCodes(), QList<int>({71, 72, 71, 71, 72}));
}

// One tick runs one due shutdown. The second entry stays due and keeps NextSD_Time at the same
// minute, so the tick a second later runs it instead of losing it.
void ScheduleRunnerTest::twoEntriesOfOneMinute()
{
    const QString t = "2019-01-09 22:00 Wednesday";
    setLiveSchedule({task(1, 0, t), task(1, 1, t)});

    RecordingThread::checkSchedule(at("2019-01-09 22:00:00"));
    QCOMPARE(queuedCommands(), QStringList({"6/0"}));
    ScheduleState s = liveSchedule();
    QVERIFY(s.taskList.at(0).nextShutdownTime.isEmpty());
    QCOMPARE(s.taskList.at(1).nextShutdownTime, t);
    QCOMPARE(s.NextSD_Time, t);

    RecordingThread::checkSchedule(at("2019-01-09 22:00:01"));
    QCOMPARE(queuedCommands(), QStringList({"6/0", "6/0"}));
    // The remaining ticks of the minute, and some of the next, must not repeat a command: the once
    // entry has no time left and the daily one already points to the next day.
    tickThrough(at("2019-01-09 22:00:02"), at("2019-01-09 22:01:30"));
    QCOMPARE(queuedCommands(), QStringList({"6/0", "6/0"}));
    s = liveSchedule();
    QCOMPARE(s.taskList.at(1).nextShutdownTime, QString("2019-01-10 22:00 Thursday"));
    QCOMPARE(s.NextSD_Time, QString("2019-01-10 22:00 Thursday"));
}

void ScheduleRunnerTest::timeInTheSpringGap()
{
    // Berlin skips 02:00 to 03:00 on 2027-03-28: the daily 02:30 runs at 03:00 that day
    // and at 02:30 again the day after.
    setLiveSchedule({task(1, 1, "2027-03-27 02:30 Saturday")});
    tickThrough(at("2027-03-27 02:29:55"), at("2027-03-27 02:30:05"));
    QCOMPARE(queuedCommands(), QStringList({"6/0"}));
    // The rolled time is stored as the plain wall-clock text, although 02:30 does not exist on
    // that day.
    QCOMPARE(liveSchedule().taskList.at(0).nextShutdownTime, QString("2027-03-28 02:30 Sunday"));

    tickThrough(at("2027-03-28 01:59:50"), at("2027-03-28 03:00:10"));
    QCOMPARE(queuedCommands(), QStringList({"6/0", "6/0"}));
    ScheduleState s = liveSchedule();
    QCOMPARE(s.taskList.at(0).nextShutdownTime, QString("2027-03-29 02:30 Monday"));
    QCOMPARE(s.NextSD_Time, QString("2027-03-29 02:30 Monday"));
    // At 03:00 the clock already reads later than 02:30, so the entry could also have been moved
    // on as missed. The absence of that message shows it ran as due.
    QFile log(m_dir->path() + "/serial.log");
    if (log.open(QIODevice::ReadOnly))
        QVERIFY2(!log.readAll().contains("passed unseen"), "the time in the gap ran");

    // The roll starts from the stored 02:30, not from the 03:00 at which it ran, so the shift does
    // not carry over to later days.
    tickThrough(at("2027-03-29 02:29:55"), at("2027-03-29 02:30:05"));
    QCOMPARE(queuedCommands(), QStringList({"6/0", "6/0", "6/0"}));
    QCOMPARE(liveSchedule().taskList.at(0).nextShutdownTime, QString("2027-03-30 02:30 Tuesday"));
}

void ScheduleRunnerTest::pastTimesMovedOnWithoutCommand()
{
    // The machine slept through 08:00: the daily shutdown of 08:00 must not hold back
    // the one-time shutdown of 12:00.
    setLiveSchedule({task(1, 1, "2019-01-09 08:00 Wednesday"), task(1, 0, "2019-01-09 12:00 Wednesday"),
                     task(0, 1, "2019-01-07 06:00 Monday"), task(2, 0, "2019-01-08 09:00 Tuesday")},
                    {weekly(2, "2019-01-08 07:00 Tuesday", "")});

    // One step per tick until every time lies ahead.
    tickThrough(at("2019-01-09 10:00:00"), at("2019-01-09 10:00:09"));
    QCOMPARE(queuedCommands(), QStringList());
    QCOMPARE(alarmCodes(), QList<int>());
    ScheduleState s = liveSchedule();
    QCOMPARE(s.taskList.at(0).nextShutdownTime, QString("2019-01-10 08:00 Thursday"));
    QCOMPARE(s.taskList.at(1).nextShutdownTime, QString("2019-01-09 12:00 Wednesday"));
    QCOMPARE(s.taskList.at(2).nextStartupTime, QString("2019-01-10 06:00 Thursday"));
    QVERIFY(s.taskList.at(3).nextSelftestTime.isEmpty());
    QCOMPARE(s.weeklyList.at(0).nextShutdownTime, QString("2019-01-15 07:00 Tuesday"));
    QCOMPARE(s.NextSD_Time, QString("2019-01-09 12:00 Wednesday"));
    // The row is found by nowtime, which still holds the entry's first time after nextShutdownTime
    // has moved.
    QCOMPARE(sqlite(appPaths[scheduleDbPath], "select nextShutdownTime from schedule where nowtime like '2019-01-09 08%';"),
             QString("2019-01-10 08:00 Thursday\n"));
    QFile log(m_dir->path() + "/serial.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray lines = log.readAll();
    QVERIFY2(lines.contains("scheduled shutdown 2019-01-09 08:00 Wednesday passed unseen"), lines.constData());

    // The later shutdown still runs at its minute, the UPS back on at the next start-up.
    tickThrough(at("2019-01-09 11:59:00"), at("2019-01-09 12:00:05"));
    // From 12:00 to 06:00 the next day is 1080 minutes, less the delay of 1. The minutes rest on
    // the start-up time having been moved to the 10th first.
    QCOMPARE(queuedCommands(), QStringList({"7/1079"}));
    QCOMPARE(alarmCodes(), QList<int>({71}));
}

// The flags are set beforehand so that a tick clearing them would show; the range crosses two
// minute boundaries, and an empty schedule must leave flags, queues and next times alone.
void ScheduleRunnerTest::noTimesLeaveEverything()
{
    setLiveSchedule({}, {});
    shutdownWarningSent = true;
    selfTestWarningSent = true;
    tickThrough(at("2019-01-09 09:59:58"), at("2019-01-09 10:01:02"));
    QCOMPARE(queuedCommands(), QStringList());
    QCOMPARE(alarmCodes(), QList<int>());
    QVERIFY(shutdownWarningSent);
    QVERIFY(selfTestWarningSent);
    QVERIFY(liveSchedule().NextSD_Time.isEmpty());
}

// Start-up times send no command of their own, but the shutdown's restore minutes are taken from
// them, so a stale one must advance even when nothing else is scheduled. Here it takes three daily
// steps, from the 7th to the 10th.
void ScheduleRunnerTest::aLoneStartupTimeMovesOn()
{
    // No shutdown and no self-test: the past start-up time is still moved on.
    setLiveSchedule({task(0, 1, "2019-01-07 06:00 Monday")}, {});
    tickThrough(at("2019-01-09 10:00:00"), at("2019-01-09 10:00:09"));
    QCOMPARE(queuedCommands(), QStringList());
    const ScheduleState s = liveSchedule();
    QCOMPARE(s.taskList.at(0).nextStartupTime, QString("2019-01-10 06:00 Thursday"));
    QCOMPARE(s.NextSU_Time, QString("2019-01-10 06:00 Thursday"));
}

void ScheduleRunnerTest::weeklyEntryRollsBySevenDays_data()
{
    QTest::addColumn<int>("frequency");   // as stored; a weekly entry's is not read
    QTest::addColumn<bool>("shutdown");    // its time is a shutdown, else a start-up

    for (const bool shutdown : {true, false}) {
        // For a task entry 0 means once, 1 daily and 3 monthly. If the roll of a weekly entry used
        // them, 0 would empty the time and 1 would give the 10th instead of the 16th.
        for (const int frequency : {2, -1, 0, 1, 3, 4}) {
            QTest::addRow("%s, frequency %d", shutdown ? "shutdown" : "start-up", frequency)
                << frequency << shutdown;
        }
    }
}

void ScheduleRunnerTest::weeklyEntryRollsBySevenDays()
{
    QFETCH(int, frequency);
    QFETCH(bool, shutdown);
    const QString due = "2019-01-09 22:00 Wednesday";
    ScheduleEntry e = shutdown ? weekly(3, due, QString()) : weekly(3, QString(), due);
    e.Frequency = frequency;
    setLiveSchedule({}, {e});

    // The ticks start just before the due minute and end within it, so a start-up time too must
    // roll as soon as it is reached, without a command.
    tickThrough(at("2019-01-09 21:59:58"), at("2019-01-09 22:00:03"));
    QCOMPARE(queuedCommands(), shutdown ? QStringList{"6/0"} : QStringList());
    const ScheduleState s = liveSchedule();
    const ScheduleEntry &rolled = s.weeklyList.at(0);
    QCOMPARE(shutdown ? rolled.nextShutdownTime : rolled.nextStartupTime, QString("2019-01-16 22:00 Wednesday"));
    QCOMPARE(shutdown ? s.NextSD_Time : s.NextSU_Time, QString("2019-01-16 22:00 Wednesday"));
    QCOMPARE(sqlite(appPaths[scheduleDbPath],
                    shutdown ? "select nextShutdownTime from schedule;" : "select nextStartupTime from schedule;"),
             QString("2019-01-16 22:00 Wednesday\n"));
}

void ScheduleRunnerTest::dueSelfTest_data()
{
    QTest::addColumn<int>("schelTast");
    QTest::addColumn<int>("testTime");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("until battery low") << 2 << 0 << QStringList{"1/0"};
    QTest::newRow("10 seconds") << 3 << 0 << QStringList{"0/0"};
    QTest::newRow("timed, 15 minutes") << 4 << 15 << QStringList{"5/15"};
    // A timed test of no length queues nothing, yet the row still expects the warning and the roll
    // to the next month.
    QTest::newRow("timed, 0 minutes: no command") << 4 << 0 << QStringList{};
}

void ScheduleRunnerTest::dueSelfTest()
{
    QFETCH(int, schelTast);
    QFETCH(int, testTime);
    QFETCH(QStringList, commands);
    setSettings(0, 1);
    // Frequency 3 is monthly; starting on the 31st makes the roll land in a month without that
    // day, so the 28th of February is expected.
    setLiveSchedule({task(schelTast, 3, "2019-01-31 08:00 Thursday", testTime)});

    tickThrough(at("2019-01-31 08:00:00"), at("2019-01-31 08:00:59"));
    QCOMPARE(queuedCommands(), commands);
    // AlarmTime 0: the warning comes in the same tick as the command.
    QCOMPARE(alarmCodes(), QList<int>({72}));
    QCOMPARE(liveSchedule().NextST_Time, QString("2019-02-28 08:00 Thursday"));
}

QTEST_GUILESS_MAIN(ScheduleRunnerTest)
#include "tst_schedulerunner.moc"
