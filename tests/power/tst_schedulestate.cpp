// The live schedule block: schedule time texts are read by their date and minute alone,
// rolled by frequency, the next times derived from both lists, and the next shutdown
// time and the five next times copied whole while another thread rewrites the block.

#include <atomic>
#include <memory>

#include <QElapsedTimer>
#include <QReadLocker>
#include <QScopeGuard>
#include <QThread>
#include <QWriteLocker>
#include <QtTest>

#include "power/schedulestate.h"
#include "tests/support/scheduletestsupport.h"

// Tables of cases check how schedule texts are read, rolled by frequency and reduced to the next
// times, followed by two tests that read a schedule block while a second thread writes it.
// Expected values are exact texts, day name included, so the fixed zone and locale from
// initTestCase must be in force throughout. The tests of the next times build their own
// ScheduleState, except nextShutdownCopiedWhole, which overwrites the global scheduleState and
// resets it at the end. In both thread tests the writer holds the block's write lock for a whole
// set of values, and the reader counts copies that match no such set.
class ScheduleStateTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void parseScheduleTime_data();
    void parseScheduleTime();
    void dayNameIsTheSystems();
    void roll_data();
    void roll();
    void nextTimes_data();
    void nextTimes();
    void nextShutdownCopiedWhole();
    void nextTimesCopiedTogether();
};

// Lets nextTimes_data use whole lists as a column type; it has to stand before the first use of
// that type in a column.
Q_DECLARE_METATYPE(QList<ScheduleEntry>)

using namespace scheduletest;

void ScheduleStateTest::initTestCase()
{
    // The gap cases depend on a zone whose clocks skip from 02:00 to 03:00 on 2027-03-28.
    fixZoneAndLocale();
}

void ScheduleStateTest::parseScheduleTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("time");   // invalid: counts as no time

    // Several rows share this moment: whatever word follows the minute, even the wrong weekday,
    // the result must be the same.
    const QDateTime t(QDate(2018, 10, 30), QTime(14, 5));
    QTest::newRow("English day name") << QStringLiteral("2018-10-30 14:05 Tuesday") << t;
    QTest::newRow("German day name") << QStringLiteral("2018-10-30 14:05 Dienstag") << t;
    QTest::newRow("Chinese day name") << QStringLiteral("2018-10-30 14:05 星期二") << t;
    QTest::newRow("wrong day name") << QStringLiteral("2018-10-30 14:05 Friday") << t;
    QTest::newRow("no day name") << QStringLiteral("2018-10-30 14:05") << t;
    // A time the clocks skip runs at the first minute after the gap.
    QTest::newRow("in the spring gap") << QStringLiteral("2027-03-28 02:30 Sunday")
                                       << QDateTime(QDate(2027, 3, 28), QTime(3, 0));
    QTest::newRow("year end") << QStringLiteral("2018-12-31 23:59 Monday")
                              << QDateTime(QDate(2018, 12, 31), QTime(23, 59));
    QTest::newRow("empty") << QString() << QDateTime();
    QTest::newRow("date only") << QStringLiteral("2018-10-30") << QDateTime();
    // Values out of range make the whole text unreadable. They are not carried over, so 31
    // November does not become 1 December.
    QTest::newRow("month 13") << QStringLiteral("2018-13-30 14:05 Tuesday") << QDateTime();
    QTest::newRow("hour 24") << QStringLiteral("2018-10-30 24:05 Tuesday") << QDateTime();
    QTest::newRow("31 November") << QStringLiteral("2018-11-31 14:05 Friday") << QDateTime();
    // After the minute a space and a word are accepted, but further digits joined by a colon are
    // not.
    QTest::newRow("seconds appended") << QStringLiteral("2018-10-30 14:05:30 Tuesday")
                                      << QDateTime();
    QTest::newRow("words") << QStringLiteral("next Tuesday at noon") << QDateTime();
}

void ScheduleStateTest::parseScheduleTime()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, time);
    // The leading colons are needed because the test slot has the same name and would hide the
    // function being tested.
    const QDateTime parsed = ::parseScheduleTime(text);
    QCOMPARE(parsed.isValid(), time.isValid());
    if (time.isValid()) {
        QCOMPARE(parsed, time);
        // Comparing two QDateTime values compares moments, so an equal one in another time spec
        // would pass; the spec is therefore checked separately.
        QCOMPARE(parsed.timeSpec(), Qt::LocalTime);
    }
}

// The UI language is Qt's default locale; stored times keep the system's day names.
void ScheduleStateTest::dayNameIsTheSystems()
{
    // With Russian as the default locale, a day name taken from the default instead of the system
    // would come out different.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QString text = formatScheduleTime(QDateTime(QDate(2026, 12, 13), QTime(9, 5)));
    // The locale is restored before the comparison, because a failing QCOMPARE returns at once and
    // would leave Russian set for the tests that follow.
    fixZoneAndLocale();
    // 13 December 2026 is a Sunday, which is day 7 in Qt's numbering.
    QCOMPARE(text, "2026-12-13 09:05 " + QLocale::system().dayName(7));
}

void ScheduleStateTest::roll_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QString>("rolled");

    QTest::newRow("daily over the year end") << "2018-12-31 23:59 Monday" << 1 << "2019-01-01 23:59 Tuesday";
    // A day is a calendar step, not 24 hours. Across this change, 24 hours after 22:00 would be
    // 23:00.
    QTest::newRow("daily over the spring change") << "2019-03-30 22:00 Saturday" << 1 << "2019-03-31 22:00 Sunday";
    // 02:30 does not exist on 2027-03-28 in Berlin: the entry keeps its own hour after it.
    QTest::newRow("daily into the spring gap") << "2027-03-27 02:30 Saturday" << 1 << "2027-03-28 02:30 Sunday";
    // The step starts from the written 02:30, not from the 03:00 at which that entry runs, so the
    // old hour returns the next day.
    QTest::newRow("daily out of the spring gap") << "2027-03-28 02:30 Sunday" << 1 << "2027-03-29 02:30 Monday";
    QTest::newRow("weekly into the spring gap") << "2027-03-21 02:30 Sunday" << 2 << "2027-03-28 02:30 Sunday";
    QTest::newRow("weekly out of the spring gap") << "2027-03-28 02:30 Sunday" << 2 << "2027-04-04 02:30 Sunday";
    QTest::newRow("monthly out of the spring gap") << "2027-03-28 02:30 Sunday" << 3 << "2027-04-28 02:30 Wednesday";
    QTest::newRow("weekly") << "2018-10-30 14:05 Tuesday" << 2 << "2018-11-06 14:05 Tuesday";
    // A day the next month lacks is cut to that month's last day, here from the 31st to the 28th.
    QTest::newRow("monthly from the 31st into February") << "2019-01-31 08:00 Thursday" << 3 << "2019-02-28 08:00 Thursday";
    // The cut day is kept from then on: the text holds no trace of the 31st, so March also gets
    // the 28th.
    QTest::newRow("monthly on from the clamped day") << "2019-02-28 08:00 Thursday" << 3 << "2019-03-28 08:00 Thursday";
    QTest::newRow("monthly into a leap February") << "2020-01-31 08:00 Friday" << 3 << "2020-02-29 08:00 Saturday";
    QTest::newRow("monthly from the leap day") << "2020-02-29 08:00 Saturday" << 3 << "2020-03-29 08:00 Sunday";
    QTest::newRow("monthly over the year end") << "2019-12-31 10:00 Tuesday" << 3 << "2020-01-31 10:00 Friday";
    // The day name is not carried over but written anew for the new date, whatever language the
    // old text used.
    QTest::newRow("day name of another language") << "2018-10-30 14:05 Dienstag" << 1 << "2018-10-31 14:05 Wednesday";
    // A one-time entry has no next time, so its result is empty.
    QTest::newRow("once") << "2018-10-30 14:05 Tuesday" << 0 << "";
    // An unknown frequency hands the text back unchanged. That holds even for a text that cannot
    // be read, as the row with frequency 9 shows, whereas known frequencies turn such a text into
    // an empty one.
    QTest::newRow("unknown frequency 4") << "2018-10-30 14:05 Tuesday" << 4 << "2018-10-30 14:05 Tuesday";
    QTest::newRow("unknown frequency -1") << "2018-10-30 14:05 Tuesday" << -1 << "2018-10-30 14:05 Tuesday";
    QTest::newRow("unparsable, daily") << "2018-02-30 14:05 Friday" << 1 << "";
    QTest::newRow("unparsable, monthly") << "next Tuesday" << 3 << "";
    QTest::newRow("unparsable, once") << "next Tuesday" << 0 << "";
    QTest::newRow("unparsable, unknown frequency") << "next Tuesday" << 9 << "next Tuesday";
    QTest::newRow("empty, daily") << "" << 1 << "";
}

void ScheduleStateTest::roll()
{
    QFETCH(QString, time);
    QFETCH(int, frequency);
    QFETCH(QString, rolled);
    QCOMPARE(rollScheduleTime(time, frequency), rolled);
}

void ScheduleStateTest::nextTimes_data()
{
    QTest::addColumn<QList<ScheduleEntry>>("tasks");
    QTest::addColumn<QList<ScheduleEntry>>("weeks");
    // NextSD_Time, its list, NextSU_Time, its list, NextST_Time, NextTType, TestTime
    QTest::addColumn<QStringList>("expected");

    const QString mon7 = "2019-01-07 07:00 Monday";
    const QString mon22 = "2019-01-07 22:00 Monday";
    const QString tue7 = "2019-01-08 07:00 Tuesday";
    const QString tue22 = "2019-01-08 22:00 Tuesday";

    // With nothing scheduled, the times are empty, both list flags and the test type are -1, and
    // the minutes are 0. Otherwise flag 0 names the task list and 1 the weekly list.
    QTest::newRow("both lists empty") << QList<ScheduleEntry>{} << QList<ScheduleEntry>{}
                                      << QStringList{"", "-1", "", "-1", "", "-1", "0"};
    QTest::newRow("same shutdown in both lists: the task list's")
        << QList<ScheduleEntry>{task(1, 1, mon22)} << QList<ScheduleEntry>{weekly(1, mon22, "")}
        << QStringList{mon22, "0", "", "-1", "", "-1", "0"};
    // The two texts differ but mean the same minute, so this is still a tie. The winner's text is
    // taken over as it stands, with its own day name.
    QTest::newRow("same minute, other day name: the task list's")
        << QList<ScheduleEntry>{task(1, 1, "2019-01-07 22:00 Montag")} << QList<ScheduleEntry>{weekly(1, mon22, "")}
        << QStringList{"2019-01-07 22:00 Montag", "0", "", "-1", "", "-1", "0"};
    // Shutdown and start-up are decided separately: Monday's weekly shutdown beats Tuesday's task,
    // while the start-up still comes from the task list.
    QTest::newRow("earlier weekly shutdown, later task shutdown")
        << QList<ScheduleEntry>{task(1, 0, tue22), task(0, 0, tue7)} << QList<ScheduleEntry>{weekly(1, mon22, "")}
        << QStringList{mon22, "1", tue7, "0", "", "-1", "0"};
    // The earlier weekly shutdown is second in its list, so taking the first one found would give
    // Tuesday.
    QTest::newRow("shutdown only weekly, start-up only task")
        << QList<ScheduleEntry>{task(0, 1, tue7)} << QList<ScheduleEntry>{weekly(2, tue22, ""), weekly(1, mon22, "")}
        << QStringList{mon22, "1", tue7, "0", "", "-1", "0"};
    QTest::newRow("earlier task start-up beats a weekly one")
        << QList<ScheduleEntry>{task(0, 1, mon7)} << QList<ScheduleEntry>{weekly(2, "", tue7)}
        << QStringList{"", "-1", mon7, "0", "", "-1", "0"};
    // Tuesday's test is later and drops out. Of the two on Monday at 07:00, the one stored first
    // wins with type 5 and 15 minutes; the other would have given 0 and 0.
    QTest::newRow("two self-tests of one minute: the first supplies the command")
        << QList<ScheduleEntry>{task(2, 1, tue7), task(4, 1, mon7, 15), task(3, 1, mon7)} << QList<ScheduleEntry>{}
        << QStringList{"", "-1", "", "-1", mon7, "5", "15"};
    QTest::newRow("battery test of 10 s")
        << QList<ScheduleEntry>{task(3, 1, mon7)} << QList<ScheduleEntry>{}
        << QStringList{"", "-1", "", "-1", mon7, "0", "0"};
    QTest::newRow("test until battery low")
        << QList<ScheduleEntry>{task(2, 2, mon7)} << QList<ScheduleEntry>{}
        << QStringList{"", "-1", "", "-1", mon7, "1", "0"};
    // The entry has a self-test time but the action of a shutdown. Its time and its 7 minutes are
    // still taken over, while the type stays -1 because action 1 matches no test.
    ScheduleEntry odd = task(4, 1, mon7, 7);
    odd.SchelTast = 1;
    odd.nextShutdownTime.clear();
    QTest::newRow("self-test of a task that is no test")
        << QList<ScheduleEntry>{odd} << QList<ScheduleEntry>{}
        << QStringList{"", "-1", "", "-1", mon7, "-1", "7"};
    ScheduleEntry weeklyTest = weekly(1, mon22, "");
    // This is earlier than the task's test on Tuesday, so the row would fail if weekly entries
    // were considered for self-tests.
    weeklyTest.nextSelftestTime = mon7;
    QTest::newRow("self-tests come from the task list only")
        << QList<ScheduleEntry>{task(3, 1, tue7)} << QList<ScheduleEntry>{weeklyTest}
        << QStringList{mon22, "1", "", "-1", tue7, "0", "0"};
    // An unreadable time is passed over. It must not win as the earliest, nor keep the readable
    // one behind it from being found.
    QTest::newRow("an unreadable time counts as none")
        << QList<ScheduleEntry>{task(1, 1, "1999-99-99 99:99 Someday"), task(1, 1, tue22)} << QList<ScheduleEntry>{}
        << QStringList{tue22, "0", "", "-1", "", "-1", "0"};
}

void ScheduleStateTest::nextTimes()
{
    QFETCH(QList<ScheduleEntry>, tasks);
    QFETCH(QList<ScheduleEntry>, weeks);
    QFETCH(QStringList, expected);
    ScheduleState state;
    state.taskList = tasks;
    state.weeklyList = weeks;
    // Stale values that the computation must replace.
    state.NextSD_Time = state.NextSU_Time = state.NextST_Time = "2000-01-01 00:00 Saturday";
    state.NextTType = 3;
    state.TestTime = 44;
    state.listorlist1ShutdownFlag = state.listorlist1StartupFlag = 5;
    computeNextScheduleTimes(state);
    // The order must match the expected column. Putting all seven values into one list of texts
    // lets a single comparison cover them.
    const QStringList got{state.NextSD_Time,
                          QString::number(state.listorlist1ShutdownFlag),
                          state.NextSU_Time,
                          QString::number(state.listorlist1StartupFlag),
                          state.NextST_Time,
                          QString::number(state.NextTType),
                          QString::number(state.TestTime)};
    QCOMPARE(got, expected);
    // The computation may only set the derived fields; both lists have to come back as they went
    // in.
    QCOMPARE(state.taskList, tasks);
    QCOMPARE(state.weeklyList, weeks);
}

void ScheduleStateTest::nextShutdownCopiedWhole()
{
    // Long texts, so that a copy made without the lock would catch one half-replaced.
    const QString a = QStringLiteral("2030-01-01 00:00 ") + QString(200, QLatin1Char('a'));
    const QString b = QStringLiteral("2031-02-02 01:01 ") + QString(300, QLatin1Char('b'));
    std::atomic<bool> stop{false};
    std::atomic<int> writes{0};
    std::unique_ptr<QThread> writer(QThread::create([&] {
        // The writer prepares the next block in its own variables and holds the lock only for the
        // assignment, which gives the reader time to get in between.
        ScheduleState next;
        ScheduleEntry entry;
        entry.SchelTast = 1;
        for (int i = 0; !stop.load(std::memory_order_relaxed); ++i) {
            next.NextSD_Time = (i % 2) ? a : b;
            entry.nextShutdownTime = next.NextSD_Time;
            next.taskList = {entry};
            {
                QWriteLocker lock(&scheduleState.lock);
                scheduleState = next;   // the lock is not copied
            }
            writes.fetch_add(1, std::memory_order_relaxed);
        }
    }));
    // A failed check returns from the test early. This guard is declared last and so runs first,
    // ending the thread before the atomics it uses and the QThread object are destroyed;
    // destroying a running QThread would abort the program.
    auto stopWriter = qScopeGuard([&] {
        stop = true;
        writer->wait();
    });
    writer->start();
    int seenA = 0;
    int seenB = 0;
    int other = 0;
    QElapsedTimer clock;
    clock.start();
    // Runs until there were 50000 writes and both texts were seen 1000 times, so a pass means the
    // two threads really overlapped. The limit of 20 seconds ends a run that never gets there, and
    // the checks below then fail it if either text was seen too rarely.
    while ((writes.load() < 50000 || seenA < 1000 || seenB < 1000) && clock.elapsed() < 20000) {
        // Until the first write the text may be empty, which is counted neither as a or b nor as a
        // broken copy.
        const QString text = nextScheduledShutdownText();
        if (text == a)
            ++seenA;
        else if (text == b)
            ++seenB;
        else if (!text.isEmpty())
            ++other;
    }
    stop = true;
    QVERIFY(writer->wait(5000));
    QCOMPARE(other, 0);
    QVERIFY(seenA >= 1000);
    QVERIFY(seenB >= 1000);
    // The global block still holds one of the long texts, so it is put back to its defaults for
    // later tests.
    QWriteLocker lock(&scheduleState.lock);
    scheduleState = ScheduleState();
}

// One thread writes the five next times as one set under the write lock while this one
// copies them: every copy must hold one set.
void ScheduleStateTest::nextTimesCopiedTogether()
{
    constexpr int rounds = 20000;
    // All five values come from one number, so a mixture can be recognised. Set 7 has texts ending
    // in 7d, 7u and 7t, with type 7 and minutes -7.
    const auto write = [](ScheduleState &state, int i) {
        const QString text = QStringLiteral("2030-01-01 00:00 ") + QString::number(i);
        state.NextSD_Time = text + QLatin1Char('d');
        state.NextSU_Time = text + QLatin1Char('u');
        state.NextST_Time = text + QLatin1Char('t');
        state.NextTType = i;
        state.TestTime = -i;
    };
    // Takes the number from NextTType and rebuilds the other four from it. A copy with type 8 but
    // a text ending in 7d would fail.
    const auto oneSet = [](const ScheduleNextTimes &next) {
        const QString text = QStringLiteral("2030-01-01 00:00 ") + QString::number(next.NextTType);
        return next.NextSD_Time == text + QLatin1Char('d') && next.NextSU_Time == text + QLatin1Char('u')
            && next.NextST_Time == text + QLatin1Char('t') && next.TestTime == -next.NextTType;
    };

    ScheduleState state;
    // Set 0 is written before the thread starts, so even the reader's first copy has a complete
    // set to match.
    write(state, 0);
    std::atomic<bool> done{false};
    std::unique_ptr<QThread> writer(QThread::create([&] {
        for (int i = 1; i <= rounds; ++i) {
            // The lock is released at the end of each round; held over the whole loop, it would
            // leave the reader no copies between two sets.
            QWriteLocker lock(&state.lock);
            write(state, i);
        }
        done = true;
    }));
    writer->start();
    int torn = 0;
    while (!done)
        torn += oneSet(state.nextTimesSnapshot()) ? 0 : 1;
    QVERIFY(writer->wait(60000));
    QCOMPARE(torn, 0);
    // After the writer has ended, the copy must be the last set, number 20000, which also shows
    // that snapshots follow the writes and are not stuck on an early set.
    const ScheduleNextTimes last = state.nextTimesSnapshot();
    QVERIFY(oneSet(last));
    QCOMPARE(last.NextTType, rounds);
}

QTEST_GUILESS_MAIN(ScheduleStateTest)
#include "tst_schedulestate.moc"
