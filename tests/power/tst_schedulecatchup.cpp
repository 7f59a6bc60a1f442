// The start-up catch-up on real schedule.db files made and read back with the sqlite3
// tool: missed repeating times move on past the current minute, past one-time times and
// unreadable times are dropped, bad rows are left out with a serial.log line, a missing
// file gives an empty table, and a file that cannot be read is kept as it is. Also the
// save's round trip through the table and the seven param.ini keys.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "core/apppaths.h"
#include "core/seriallog.h"
#include "power/schedulecatchup.h"
#include "power/schedulestore.h"
#include "tests/support/scheduletestsupport.h"

using namespace scheduletest;

// Runs the start-up catch-up at fixed moments on a database file in a fresh folder, or on none,
// and compares what it leaves in the live table, the rewritten database, param.ini and the serial
// log. The last test goes the other way: it saves a state built by hand and reads the rows back.
// The paths in appPaths and the live table belong to the whole process, so init() sets both anew
// for each test, and db() and ini() give the right file only after that.
class ScheduleCatchUpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void missedTimes_data();
    void missedTimes();
    void rowsKeptInOrderBadRowsLeftOut();
    void manyOldMonthlyRows();
    void missingFileGivesEmptyTable();
    void unreadableFileKept_data();
    void unreadableFileKept();
    void roundTrip();

private:
    // Looked up on each call, because init() points appPaths at a new folder for every test.
    QString db() const { return appPaths[scheduleDbPath]; }
    QString serialLogText() const;
    // Replacing the pointer in init() destroys the previous folder together with the files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {
const QString columns = "nowtime,nextStartupTime,nextShutdownTime,nextSelftestTime,Frequency,SchelTast,testTime,weekday";

// As SQLite keeps the create statement (its first two words in capitals).
const QString storedSchema = "CREATE TABLE schedule(nowtime varchar,nextStartupTime varcar,"
                             "nextShutdownTime varchar, nextSelftestTime varchar,Frequency int,"
                             "SchelTast int,testTime varchr,weekday int);\n";

QString ini(const QString &key)
{
    QSettings s(appPaths[paramIniPath], QSettings::IniFormat);
    return s.value(key, "<none>").toString();
}
} // namespace

void ScheduleCatchUpTest::initTestCase()
{
    // The expected times carry English day names, and some rows need the clock change of one
    // particular zone, so the machine's own settings must not count.
    fixZoneAndLocale();
}

void ScheduleCatchUpTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    derivePaths(m_dir->path());
    // Only after derivePaths(), which fills in the folder; the sqlite3 tool creates a database
    // file but not the folder around it.
    QVERIFY(QDir().mkpath(appPaths[dataFolder]));
    setSerialLogPath(m_dir->path() + "/serial.log");
    resetSerialLog();
    // Clears the rows of the test before, so that a catch-up that sets nothing cannot pass on old
    // values.
    setLiveSchedule({});
}

QString ScheduleCatchUpTest::serialLogText() const
{
    QFile f(m_dir->path() + "/serial.log");
    // A log that does not exist reads as empty, so a search for a line fails and does not stop the
    // test.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void ScheduleCatchUpTest::missedTimes_data()
{
    QTest::addColumn<QString>("now");
    // Pasted as it is into the insert: label, start-up, shutdown, self-test, Frequency, SchelTast,
    // testTime, weekday. Frequency 0 is one-time, 1 daily, 2 weekly, 3 monthly. A weekday of -1
    // puts the row into the task list, a day number into the weekly list.
    QTest::addColumn<QString>("row");             // values of the one stored row
    QTest::addColumn<QStringList>("expected");    // start-up, shutdown, self-test, list

    // Thirty seconds into the minute on purpose: 09:00 then counts as gone, 09:01 as still ahead.
    const QString wed9 = "2019-01-09 09:00:30";
    // From Monday the 7th at 22:00 by days: the 8th is over, the 9th at 22:00 is the first one
    // ahead of 09:00.
    QTest::newRow("daily shutdown of the Monday before")
        << wed9 << "'22:00','','2019-01-07 22:00 Monday','',1,1,0,-1"
        << QStringList{"", "2019-01-09 22:00 Wednesday", "", "task"};
    // 22:00 has begun ten seconds ago, so it counts as missed and moves on to the next day.
    QTest::newRow("daily shutdown in the very minute of the start")
        << "2019-01-09 22:00:10" << "'22:00','','2019-01-09 22:00 Wednesday','',1,1,0,-1"
        << QStringList{"", "2019-01-10 22:00 Thursday", "", "task"};
    QTest::newRow("daily, decades old")
        << wed9 << "'08:00','','1990-05-01 08:00 Tuesday','',1,1,0,-1"
        << QStringList{"", "2019-01-10 08:00 Thursday", "", "task"};
    // The day name plays no part in reading the time, and it is written back in English.
    QTest::newRow("daily, day name of another language")
        << wed9 << "'22:00','','2019-01-07 22:00 Montag','',1,1,0,-1"
        << QStringList{"", "2019-01-09 22:00 Wednesday", "", "task"};
    // 31 January becomes 28 February, and the day then stays 28: 28 March is over, 28 April is
    // next, not the 30th.
    QTest::newRow("monthly from the 31st through February")
        << "2019-04-15 12:00:00" << "'','','2019-01-31 10:00 Thursday','',3,1,0,-1"
        << QStringList{"", "2019-04-28 10:00 Sunday", "", "task"};
    // The leap year clamps the 31st to 29 February, which is over on 2 March, so 29 March follows.
    QTest::newRow("monthly through a leap February")
        << "2020-03-02 12:00:00" << "'','','2020-01-31 10:00 Friday','',3,1,0,-1"
        << QStringList{"", "2020-03-29 10:00 Sunday", "", "task"};
    // Steps of seven days from 17 December: the 24th, the 31st, 7 January, 14 January. The 7th at
    // 07:00 is over by the 9th.
    QTest::newRow("weekly start-up three weeks old")
        << wed9 << "'07:00','2018-12-17 07:00 Monday','','',2,0,0,1"
        << QStringList{"2019-01-14 07:00 Monday", "", "", "weekly"};
    // One second before 07:00, so today's time still counts and is not skipped for the week after.
    QTest::newRow("weekly, today and still ahead")
        << "2019-01-14 06:59:59" << "'07:00','2018-12-24 07:00 Monday','','',2,0,0,1"
        << QStringList{"2019-01-14 07:00 Monday", "", "", "weekly"};
    // Only the time is dropped. The row stays in the task list with three empty time fields.
    QTest::newRow("one-time self-test of yesterday")
        << wed9 << "'','','','2019-01-08 09:00 Tuesday',0,3,0,-1"
        << QStringList{"", "", "", "task"};
    QTest::newRow("one-time shutdown in the current minute")
        << wed9 << "'','','2019-01-09 09:00 Wednesday','',0,1,0,-1"
        << QStringList{"", "", "", "task"};
    // Thirty seconds ahead and in the next minute, which is enough for a one-time entry to be
    // kept.
    QTest::newRow("one-time still ahead")
        << wed9 << "'','','','2019-01-09 09:01 Wednesday',0,4,5,-1"
        << QStringList{"", "", "2019-01-09 09:01 Wednesday", "task"};
    // The spring gap of 2027-03-28 in Berlin: a time in it is a time, and the hour stays.
    QTest::newRow("start-up in the spring gap is kept")
        << "2027-03-27 12:00:00" << "'02:30','2027-03-28 02:30 Sunday','','',1,0,0,-1"
        << QStringList{"2027-03-28 02:30 Sunday", "", "", "task"};
    // 02:30 does not exist on 28 March in this zone. Stepping over that day must give 02:30 on the
    // 29th, not an hour moved by the gap.
    QTest::newRow("daily caught up over the spring gap keeps its hour")
        << "2027-03-28 12:00:00" << "'02:30','','2027-03-20 02:30 Saturday','',1,1,0,-1"
        << QStringList{"", "2027-03-29 02:30 Monday", "", "task"};
    // Steps of seven days from the stored date: 21 March, then 28 March inside the gap, then 4
    // April, again at 02:30.
    QTest::newRow("weekly caught up over the spring gap keeps its hour")
        << "2027-03-30 12:00:00" << "'02:30','','2027-03-14 02:30 Sunday','',2,1,0,1"
        << QStringList{"", "2027-04-04 02:30 Sunday", "", "weekly"};
    QTest::newRow("monthly, decades old")
        << "2019-04-15 12:00:00" << "'','','1989-01-31 10:00 Tuesday','',3,1,0,-1"
        << QStringList{"", "2019-04-28 10:00 Sunday", "", "task"};
    // Stepped a month at a time, the 31st becomes the 29th in February 2012 and the 28th
    // in February 2013, and stays there.
    QTest::newRow("monthly from a leap February's year, years old")
        << "2019-04-15 12:00:00" << "'','','2012-01-31 10:00 Tuesday','',3,1,0,-1"
        << QStringList{"", "2019-04-28 10:00 Sunday", "", "task"};
    // Month 13 is no date, so there is nothing to step from. The field is emptied, the row is kept
    // and the log says so.
    QTest::newRow("unparsable repeating time is dropped")
        << wed9 << "'','','2019-13-45 10:00 Friday','',1,1,0,-1"
        << QStringList{"", "", "", "task"};
    // A weekday of 2 makes this a weekly-list entry although its Frequency is 3; the list is
    // chosen by the weekday.
    QTest::newRow("unparsable time of a monthly weekly entry is dropped")
        << wed9 << "'','garbage','','',3,0,0,2"
        << QStringList{"", "", "", "weekly"};
}

void ScheduleCatchUpTest::missedTimes()
{
    QFETCH(QString, now);
    QFETCH(QString, row);
    QFETCH(QStringList, expected);
    QCOMPARE(sqlite(db(), scheduleCreateSql + ";insert into schedule values(" + row + ");"), QString());

    catchUpSchedules(at(now));

    const ScheduleState s = liveSchedule();
    const bool weeklyRow = expected.at(3) == "weekly";
    // QCOMPARE leaves the function on a mismatch, so at(0) below is reached only when the chosen
    // list holds its row.
    QCOMPARE(s.taskList.size(), weeklyRow ? 0 : 1);
    QCOMPARE(s.weeklyList.size(), weeklyRow ? 1 : 0);
    const ScheduleEntry e = weeklyRow ? s.weeklyList.at(0) : s.taskList.at(0);
    QCOMPARE(QStringList({e.nextStartupTime, e.nextShutdownTime, e.nextSelftestTime}), expected.mid(0, 3));
    // Written back as well, start-up time in column 1.
    QCOMPARE(sqlite(db(), "select nextStartupTime||'|'||nextShutdownTime||'|'||nextSelftestTime from schedule;"),
             expected.mid(0, 3).join('|') + "\n");
    // With a single row stored, the overall next times are that row's own times. Note the order:
    // shutdown is expected.at(1), start-up expected.at(0).
    QCOMPARE(ini("NextSD_Time"), expected.at(1));
    QCOMPARE(ini("NextSU_Time"), expected.at(0));
    QCOMPARE(ini("NextST_Time"), weeklyRow ? QString() : expected.at(2));
    // Just these two rows hold text that cannot be read as a time; the others have no line to look
    // for.
    if (row.contains("garbage") || row.contains("2019-13-45"))
        QVERIFY2(serialLogText().contains("cannot be read; it is dropped"), qPrintable(serialLogText()));
}

void ScheduleCatchUpTest::rowsKeptInOrderBadRowsLeftOut()
{
    // The first column serves as a label for the checks below. Good and bad rows are mixed so that
    // the order of the good ones and the row numbers in the log are both tested.
    const QString sql = scheduleCreateSql + ";"
        "insert into schedule values('a','','2019-01-10 22:00 Thursday','',1,1,0,-1);"
        "insert into schedule values('b','2019-01-14 07:00 Monday','','',2,0,0,1);"
        "insert into schedule values('c','','','2019-01-11 08:00 Friday',3,4,'15',-1);"
        "insert into schedule values('bad frequency','','2019-01-10 21:00 Thursday','',7,1,0,-1);"
        "insert into schedule values('bad weekday','','2019-01-10 21:00 Thursday','',1,1,0,9);"
        "insert into schedule values('bad minutes','','','2019-01-10 21:00 Thursday',1,4,'ten',-1);"
        "insert into schedule values('no minutes','','','2019-01-10 21:00 Thursday',1,4,0,-1);"
        "insert into schedule values('time in another field','2019-01-10 21:00 Thursday','','',1,1,0,-1);"
        "insert into schedule values('d','','2019-01-12 22:00 Saturday','',2,1,0,6);"
        "insert into schedule values('e','2019-01-10 06:00 Thursday','','',0,0,0,-1);"
        "insert into schedule values('weekly test','','2019-01-09 20:00 Wednesday','',2,2,0,3);"
        "insert into schedule values('weekly start-up at a shutdown','','2019-01-09 20:00 Wednesday','',2,0,0,3);";
    QCOMPARE(sqlite(db(), sql), QString());

    catchUpSchedules(at("2019-01-09 09:00:00"));

    const ScheduleState s = liveSchedule();
    QStringList tasks, weeks;
    for (const ScheduleEntry &e : s.taskList)
        tasks << e.nowtime;
    for (const ScheduleEntry &e : s.weeklyList)
        weeks << e.nowtime;
    QCOMPARE(tasks, QStringList({"a", "c", "e"}));
    // Rows 9 and 2 share a list although bad rows and task entries stand between them; b still
    // comes first.
    QCOMPARE(weeks, QStringList({"b", "d"}));
    // Inserted as the text '15' and read as a number, while 'ten' in row 6 cannot be one and gets
    // its row left out.
    QCOMPARE(s.taskList.at(1).testTime, 15);
    // No bad row takes part: the shutdown is 22:00, not 21:00.
    QCOMPARE(s.NextSD_Time, QString("2019-01-10 22:00 Thursday"));
    // Task entry e on the 10th comes before weekly entry b on the 14th, and the flag is 0 for a
    // time from the task list.
    QCOMPARE(s.NextSU_Time, QString("2019-01-10 06:00 Thursday"));
    QCOMPARE(s.listorlist1StartupFlag, 0);
    QCOMPARE(s.NextST_Time, QString("2019-01-11 08:00 Friday"));
    // Not the row's own number: entry c has SchelTast 4, and NextTType is 5 for it.
    QCOMPARE(s.NextTType, 5);
    QCOMPARE(s.TestTime, 15);

    const QString log = serialLogText();
    // Rows are numbered from 1 in stored order with the good ones counted, so 'weekly test' is row
    // 11, after d and e as 9 and 10.
    for (const char *why : {"row 4: Frequency 7", "row 5: weekday 9", "row 6: testTime ten",
                            "row 7: a timed test of 0 minutes", "row 8: a time outside the field of task 1",
                            "row 11: a weekly entry of task 2", "row 12: a time outside the field of task 0"})
        QVERIFY2(log.contains(QLatin1String(why)), qPrintable(log));
    // Exactly seven, so none of the five good rows was reported as well.
    QCOMPARE(log.count("the row is left out"), 7);

    // The rows left out are kept aside, in the file as it was, before the rewrite.
    const QString aside = db() + ".rejected";
    QVERIFY(QFile::exists(aside));
    // The patterns find three rows with 'bad%', one more with '%minutes', one with 'time in%' and
    // two with 'weekly%', seven in all. 'bad minutes' matches twice but counts once.
    QCOMPARE(sqlite(aside, "select count(*) from schedule where nowtime like 'bad%' or nowtime like '%minutes' "
                           "or nowtime like 'time in%' or nowtime like 'weekly%';"),
             QString("7\n"));
    QVERIFY2(log.contains("the file with the 7 rows left out is kept as " + aside), qPrintable(log));

    // Rewritten: task entries first, then weekly ones.
    QCOMPARE(sqlite(db(), "select nowtime from schedule;"), QString("a\nc\ne\nb\nd\n"));
    QCOMPARE(ini("NextSD_Time"), s.NextSD_Time);
    QCOMPARE(ini("listorlist1ShutdownFlag"), QString("0"));
    QCOMPARE(ini("NextTType"), QString("5"));
    QCOMPARE(ini("TestTime"), QString("15"));
}

void ScheduleCatchUpTest::manyOldMonthlyRows()
{
    // Ten thousand monthly shutdowns from 1990, each on the 31st: every one lands on the
    // next 28th (February clamped the day for good) after the start.
    QCOMPARE(sqlite(db(), scheduleCreateSql + ";with recursive n(i) as (select 1 union all select i+1 from n "
                                              "where i<10000) insert into schedule select 'm'||i,'',"
                                              "'1990-01-31 10:00 Wednesday','',3,1,0,-1 from n;"),
             QString());
    // From January 1990 to April 2019 are 351 monthly steps for each row, so ten thousand rows
    // also show that the catch-up copes with a large, old table.
    catchUpSchedules(at("2019-04-15 12:00:00"));
    const ScheduleState s = liveSchedule();
    QCOMPARE(s.taskList.size(), 10000);
    QCOMPARE(s.taskList.first().nextShutdownTime, QString("2019-04-28 10:00 Sunday"));
    QCOMPARE(s.taskList.last().nextShutdownTime, QString("2019-04-28 10:00 Sunday"));
    // The checks above look at the first and last entry only; one distinct value in the file
    // covers all the rows between.
    QCOMPARE(sqlite(db(), "select count(distinct nextShutdownTime)||' '||min(nextShutdownTime) from schedule;"),
             QString("1 2019-04-28 10:00 Sunday\n"));
}

void ScheduleCatchUpTest::missingFileGivesEmptyTable()
{
    // Takes away the folder that init() made, so the catch-up has to create the folder as well as
    // the file.
    QVERIFY(QDir(appPaths[dataFolder]).removeRecursively());
    // An entry that must disappear: without it, an empty table afterwards would prove nothing.
    setLiveSchedule({task(1, 1, "2019-01-09 22:00 Wednesday")});

    catchUpSchedules(at("2019-01-09 09:00:00"));

    const ScheduleState s = liveSchedule();
    QVERIFY(s.taskList.isEmpty());
    QVERIFY(s.NextSD_Time.isEmpty());
    QCOMPARE(sqlite(db(), ".schema schedule"), storedSchema);
    QCOMPARE(sqlite(db(), "select count(*) from schedule;"), QString("0\n"));
    QCOMPARE(ini("NextSD_Time"), QString());
    QCOMPARE(ini("NextSU_Time"), QString());
    QCOMPARE(ini("NextST_Time"), QString());
    // With nothing scheduled, -1 stands for no test type and, in both flags, for no list; the
    // minutes are 0.
    QCOMPARE(ini("NextTType"), QString("-1"));
    QCOMPARE(ini("TestTime"), QString("0"));
    QCOMPARE(ini("listorlist1ShutdownFlag"), QString("-1"));
    QCOMPARE(ini("listorlist1StartupFlag"), QString("-1"));
}

void ScheduleCatchUpTest::unreadableFileKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a database") << "garbage";
    // A valid database, but its table is called schedules, so looking for schedule finds nothing.
    QTest::newRow("no table schedule") << "other table";
    QTest::newRow("a folder") << "folder";
}

void ScheduleCatchUpTest::unreadableFileKept()
{
    QFETCH(QString, kind);
    // Handled apart, because a folder has no bytes to compare before and after.
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(db()));
        catchUpSchedules(at("2019-01-09 09:00:00"));
        QVERIFY(QFileInfo(db()).isDir());
        QVERIFY(liveSchedule().taskList.isEmpty());
        QVERIFY2(serialLogText().contains("could not be read (not a file)"), qPrintable(serialLogText()));
        return;
    }
    if (kind == "garbage") {
        QFile f(db());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The text does not begin like an SQLite file, so it is refused as a database rather than
        // read as an empty one.
        QByteArray bytes("this is no database, but the user's schedules may be recoverable\n");
        f.write(bytes.repeated(200));
    } else {
        QCOMPARE(sqlite(db(), "create table schedules(x int); insert into schedules values(1);"), QString());
    }
    QFile file(db());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        // The block ends the QSettings object, which writes the key to disk before the catch-up
        // runs.
        QSettings s(appPaths[paramIniPath], QSettings::IniFormat);
        s.setValue("NextSD_Time", "2019-01-10 22:00 Thursday");
    }

    catchUpSchedules(at("2019-01-09 09:00:00"));

    QVERIFY(file.open(QIODevice::ReadOnly));
    // Byte for byte the same: a file that cannot be read must not be replaced by an empty table,
    // or the user's schedules would be lost.
    QCOMPARE(file.readAll(), before);
    QCOMPARE(ini("NextSD_Time"), QString("2019-01-10 22:00 Thursday"));
    // The key set above is untouched and this one was never added, so the catch-up left param.ini
    // alone.
    QCOMPARE(ini("NextTType"), QString("<none>"));
    QVERIFY(liveSchedule().taskList.isEmpty());
    // The shutdown time still standing in param.ini is not taken into the live table.
    QVERIFY(liveSchedule().NextSD_Time.isEmpty());
    QVERIFY2(serialLogText().contains("could not be read: the stored schedules are kept"), qPrintable(serialLogText()));
    // The copy is for files with single rows left out; here the file itself stays in place, so
    // none is made.
    QVERIFY(!QFile::exists(db() + ".rejected"));
}

void ScheduleCatchUpTest::roundTrip()
{
    ScheduleState state;
    ScheduleEntry quoted = task(4, 3, "2019-01-31 10:00 Thursday", 12);
    // The quote marks and semicolons would end the statement early if the value were pasted into
    // it; it has to come back unchanged as plain text.
    quoted.nowtime = "it's 10 o'clock; drop table schedule; --";
    state.taskList = {task(1, 0, "2019-01-10 22:00 Thursday"), quoted, task(0, 1, "2019-01-11 06:00 Friday")};
    state.weeklyList = {weekly(0, "2019-01-13 23:00 Sunday", ""), weekly(1, "", "2019-01-14 07:00 Monday")};
    // Fills the next times of a state built by hand; the param.ini checks below expect them, so it
    // comes before the save.
    computeNextScheduleTimes(state);
    QVERIFY(saveSchedule(state, appPaths[paramIniPath], db(), "schedule_data"));

    QCOMPARE(sqlite(db(), ".schema schedule"), storedSchema);
    // quote() puts text in quote marks, doubling those inside, and leaves integers bare, so the
    // rows show types as well as values. Tasks come first, then the weekly entries, whose label is
    // only the time of day.
    const QString expectedRows =
        "'2019-01-10 22:00 Thursday'|''|'2019-01-10 22:00 Thursday'|''|0|1|0|-1\n"
        "'it''s 10 o''clock; drop table schedule; --'|''|''|'2019-01-31 10:00 Thursday'|3|4|12|-1\n"
        "'2019-01-11 06:00 Friday'|'2019-01-11 06:00 Friday'|''|''|1|0|0|-1\n"
        "'23:00'|''|'2019-01-13 23:00 Sunday'|''|2|1|0|0\n"
        "'07:00'|'2019-01-14 07:00 Monday'|''|''|2|0|0|1\n";
    const QString rows = sqlite(db(), "select quote(nowtime),quote(nextStartupTime),quote(nextShutdownTime),"
                                "quote(nextSelftestTime),quote(Frequency),quote(SchelTast),quote(testTime),"
                                "quote(weekday) from schedule;");
    QCOMPARE(rows, expectedRows);
    // The same values and types as statements with the values pasted in would have stored.
    QCOMPARE(sqlite(db(), "select group_concat(typeof(nextStartupTime)||typeof(nextShutdownTime)||"
                          "typeof(testTime)||typeof(weekday), ' ') from schedule;"),
             QString("texttextintegerinteger texttextintegerinteger texttextintegerinteger "
                     "texttextintegerinteger texttextintegerinteger\n"));

    // The task on the 10th comes before the weekly shutdown on the 13th, and the start-up on the
    // 11th before the weekly one on the 14th, so both flags are 0.
    QCOMPARE(ini("NextSD_Time"), QString("2019-01-10 22:00 Thursday"));
    QCOMPARE(ini("listorlist1ShutdownFlag"), QString("0"));
    QCOMPARE(ini("NextSU_Time"), QString("2019-01-11 06:00 Friday"));
    QCOMPARE(ini("listorlist1StartupFlag"), QString("0"));
    QCOMPARE(ini("NextST_Time"), QString("2019-01-31 10:00 Thursday"));
    QCOMPARE(ini("NextTType"), QString("5"));
    QCOMPARE(ini("TestTime"), QString("12"));

    QList<ScheduleEntry> back;
    // Compared as int so that a mismatch is printed as two numbers.
    QCOMPARE(int(readScheduleTable(db(), "schedule_main", &back)), int(ScheduleReadResult::Read));
    // The table does not keep two lists, so reading gives one: the task entries, then the weekly
    // ones, in the order they were saved.
    QCOMPARE(back, state.taskList + state.weeklyList);
}

QTEST_GUILESS_MAIN(ScheduleCatchUpTest)
#include "tst_schedulecatchup.moc"
