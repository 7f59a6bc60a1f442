// The monthly alarm log: layout, event times and order, the shared file of both UPS
// families, that no event is lost or doubled while the file cannot be written, and the
// bound of the queue while it cannot.

#include <atomic>
#include <memory>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QReadLocker>
#include <QTemporaryDir>
#include <QThread>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/events.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "recording/recordingthread.h"
#include "tests/support/alarmqueuesupport.h"
#include "tests/support/logdbreader.h"
#include "tests/support/zonescope.h"

// Posts events into the process-wide queue, calls RecordingThread::tick() by hand with a chosen
// time, then compares two things: the codes that reached the SQLite file and the codes still
// queued. The recording thread itself is not started, so a test decides when a write happens; the
// two threaded tests start posters of their own. The queue, the mode, the link states and the
// paths are globals, so init() resets them before each test and each data row. A code has to be in
// the file or in the queue, and not in both, unless the bound pushed it out.
class AlarmLogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void schema();
    void eventsKeepTheirOwnTime_data();
    void eventsKeepTheirOwnTime();
    void postingOrderWithinOneSecond_data();
    void postingOrderWithinOneSecond();
    void bothFamiliesShareTheMonthlyFile();
    void monthBoundaryUsesTheNewFile_data();
    void monthBoundaryUsesTheNewFile();
    void emptyQueueOpensNothing();
    void noUpsTypeKeepsEvents_data();
    void noUpsTypeKeepsEvents();
    void unwritableFileLosesNothing_data();
    void unwritableFileLosesNothing();
    void concurrentPostersAllArriveOnce();
    void boundDropsTheOldest_data();
    void boundDropsTheOldest();
    void dropsDuringAWriteKeepTheUnwritten();

private:
    // Builds the path only and does not look for the file. "202403" gives
    // alarmLogdb/SphUPSAlarm202403.db, the name used for three-phase modes as well.
    QString monthFile(const QString &yyyymm) const
    {
        return m_dir->path() + QStringLiteral("/alarmLogdb/SphUPSAlarm") + yyyymm
               + QStringLiteral(".db");
    }
    // Lists whatever lies in the folder, so a comparison with one name also fails on a second
    // database or a leftover journal. An empty folder gives an empty list.
    QStringList alarmFiles() const
    {
        return QDir(m_dir->path() + QStringLiteral("/alarmLogdb"))
            .entryList(QDir::Files, QDir::Name);
    }

    // Replaced in init(); letting go of the old object deletes its folder with all log files in
    // it, so no rows pass from one data row to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {
// Local time, since no zone is given. Most ticks run at or shortly after it, which is why the
// expected file is nearly always the one for 202403.
const QDateTime t0(QDate(2024, 3, 5), QTime(8, 15, 30));

// The tests treat 1 to 5 as UPS types and 0, 6 and -1 as none. The value is written under the lock
// because other code reads the same global record.
void setMode(int mode)
{
    QWriteLocker l(&commConfig.lock);
    commConfig.DeviceComMode = mode;
}

// The serial.log lines that report dropped events.
QStringList dropLines(const QString &serialLogFile)
{
    // A log that cannot be opened gives an empty list, just like a log without drops. Callers
    // therefore expect exactly one line, which neither case can satisfy.
    QFile file(serialLogFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("dropped")))
            lines << line;
    return lines;
}

// Each lock sits in its own block and is released before the next is taken, so no two queues are
// locked together and no lock order arises.
void clearAllQueues()
{
    { QWriteLocker l(&AlarmEventQueue.lock); AlarmEventQueue.items.clear(); }
    { QWriteLocker l(&EmailEventQueue.lock); EmailEventQueue.items.clear(); }
    { QWriteLocker l(&smsConfig.lock); smsConfig.SmsEventQueue.clear(); }
}
} // namespace

void AlarmLogTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void AlarmLogTest::init()
{
    // The new folder is created before the old one is destroyed, so two tests in a row do not get
    // the same path.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The paths have to be set before ensureLogDirs(), which works from them; in the other order
    // the folders would be set up at the paths of the previous test.
    appPaths[analogLogDir] = m_dir->path() + QStringLiteral("/analogLogdb");
    appPaths[alarmLogDir] = m_dir->path() + QStringLiteral("/alarmLogdb");
    ensureLogDirs();
    // A valid type is selected while both links are set to lost below. Alarm events can then be
    // written, but a tick adds no analog row, which emptyQueueOpensNothing() checks.
    setMode(1);
    { QWriteLocker l(&sphUpsData.lock); sphUpsData.commState = CommLost; }
    { QWriteLocker l(&tphUpsData.lock); tphUpsData.commState = CommLost; }
    { QWriteLocker l(&sysConfig.lock); sysConfig.RInterval = 30; }
    clearAllQueues();
}

void AlarmLogTest::cleanup()
{
    // Runs after failed writes too, so a connection left open on an error path shows up here. A
    // leftover name would also clash with the next addDatabase() under it.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("SPhUPSAlarm")));
    clearAllQueues();
}

void AlarmLogTest::schema()
{
    postAt(15, t0);
    RecordingThread thread;
    thread.tick(t0);
    const QString file = monthFile(QStringLiteral("202403"));
    // SQLite treats a declared column type as a preference, not a rule, so the declared types are
    // checked here and the types of the stored values separately below.
    QCOMPARE(readLogSchema(file),
             (QList<QPair<QString, QString>>{{"Time", "varchar"}, {"AlarmString", "INTEGER"}}));
    const QList<QVariantList> rows = readLogRows(file, QStringLiteral(
        "select Time, AlarmString, typeof(Time), typeof(AlarmString) from data"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0), (QVariantList{"2024-03-05 08:15:30", 15, "text", "integer"}));
    QCOMPARE(queuedCodes(), QList<int>());
}

void AlarmLogTest::eventsKeepTheirOwnTime_data()
{
    QTest::addColumn<QDateTime>("eventTime");
    QTest::addColumn<QString>("text");

    // Cut, not rounded: 07:08:09.999 is logged as 07:08:09, although the next second is one
    // millisecond away.
    QTest::newRow("milliseconds dropped")
        << QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9, 999)) << "2024-03-05 07:08:09";
    QTest::newRow("minutes before the flush")
        << QDateTime(QDate(2024, 3, 5), QTime(8, 1, 0)) << "2024-03-05 08:01:00";
    QTest::newRow("midnight") << QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0))
                              << "2024-03-01 00:00:00";
}

void AlarmLogTest::eventsKeepTheirOwnTime()
{
    QFETCH(QDateTime, eventTime);
    QFETCH(QString, text);

    // No event time in the table equals the tick time of 08:15:30, so a row stamped with the time
    // of writing would fail the comparison.
    postAt(77, eventTime);
    RecordingThread thread;
    thread.tick(t0);
    const QList<QVariantList> rows = readLogRows(monthFile(QStringLiteral("202403")));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).at(0).toString(), text);
    QCOMPARE(rows.at(0).at(1).toInt(), 77);
}

void AlarmLogTest::postingOrderWithinOneSecond_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("single-phase") << 1;
    QTest::newRow("three-phase") << 2;
}

void AlarmLogTest::postingOrderWithinOneSecond()
{
    QFETCH(int, mode);
    setMode(mode);
    // The order can't be rebuilt by sorting: all times are equal, the codes go up and down, and 15
    // stands at both ends. The repeat also shows that equal events are not merged, and the 0 that
    // a zero code is a real event.
    const QList<int> posted = {15, 14, ShutdownOsEventCode, 3, 0, 81, 15};
    for (int code : posted)
        postAt(code, t0);
    // And through the posting helper, whose events carry the current time.
    PostEvent(BatteryTestEventCode);
    PostEvent(12);
    RecordingThread thread;
    thread.tick(t0.addSecs(1));
    // The two helper events carry today's date, yet they are expected in the file for March 2024.
    // The time given to tick() picks the file; the time of an event goes only into its row.
    QCOMPARE(loggedCodes(monthFile(QStringLiteral("202403"))),
             posted + QList<int>({BatteryTestEventCode, 12}));
    QCOMPARE(queuedCodes(), QList<int>());
}

void AlarmLogTest::bothFamiliesShareTheMonthlyFile()
{
    RecordingThread thread;
    const QList<int> modes = {1, 2, 3, 4, 5};
    for (int i = 0; i < modes.size(); ++i) {
        setMode(modes.at(i));
        // The code names the mode that posted it, 103 for mode 3, so the final list shows which
        // mode's event is missing or out of place.
        postAt(100 + modes.at(i), t0.addSecs(i));
        thread.tick(t0.addSecs(i));
        // Written by the tick of its own type, not kept for a later one.
        QCOMPARE(queuedCodes(), QList<int>());
    }
    // Modes 2 and 4 are three-phase and would have made a second file if that family had an alarm
    // log of its own.
    QCOMPARE(alarmFiles(), QStringList(QStringLiteral("SphUPSAlarm202403.db")));
    QCOMPARE(loggedCodes(monthFile(QStringLiteral("202403"))),
             QList<int>({101, 102, 103, 104, 105}));
}

void AlarmLogTest::monthBoundaryUsesTheNewFile_data()
{
    QTest::addColumn<bool>("utc");
    QTest::newRow("tick in local time") << false;
    // The thread's own tick takes the time in UTC, still in January there; the file goes
    // by the local month.
    QTest::newRow("tick in UTC") << true;
}

void AlarmLogTest::monthBoundaryUsesTheNewFile()
{
    QFETCH(bool, utc);
    // Has to stand before the first QDateTime below, because local times are interpreted in the
    // zone in force when they are converted.
    const zonetest::ZoneScope zone(zonetest::kFarZone);
    const QDateTime lastSecond(QDate(2024, 1, 31), QTime(23, 59, 59));
    postAt(15, lastSecond);
    RecordingThread thread;
    // One second after 31 January 23:59:59 is 1 February 00:00:00 local time. The January event is
    // therefore written late, into the February file, and keeps its January time there.
    const QDateTime tick = lastSecond.addSecs(1);
    thread.tick(utc ? tick.toUTC() : tick);
    QCOMPARE(alarmFiles(), QStringList(QStringLiteral("SphUPSAlarm202402.db")));
    const QList<QVariantList> rows = readLogRows(monthFile(QStringLiteral("202402")));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).at(0).toString(), QStringLiteral("2024-01-31 23:59:59"));
}

void AlarmLogTest::emptyQueueOpensNothing()
{
    RecordingThread thread;
    for (int i = 0; i < 3; ++i)
        thread.tick(t0.addSecs(i));
    QCOMPARE(alarmFiles(), QStringList());
    // The analog folder is checked as well: with the links lost, a tick must not create a database
    // there either.
    QCOMPARE(QDir(appPaths[analogLogDir]).entryList(QDir::Files), QStringList());
}

void AlarmLogTest::noUpsTypeKeepsEvents_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("none") << 0;
    QTest::newRow("above the range") << 6;
    QTest::newRow("negative") << -1;
}

void AlarmLogTest::noUpsTypeKeepsEvents()
{
    QFETCH(int, mode);

    setMode(mode);
    postAt(15, t0);
    postAt(14, t0);
    RecordingThread thread;
    thread.tick(t0);
    // A second tick shows that the events are not just held once and then discarded.
    thread.tick(t0.addSecs(1));
    QCOMPARE(queuedCodes(), QList<int>({15, 14}));
    QCOMPARE(alarmFiles(), QStringList());

    // Once a UPS type is set the kept events are written.
    setMode(1);
    thread.tick(t0.addSecs(2));
    QCOMPARE(loggedCodes(monthFile(QStringLiteral("202403"))), QList<int>({15, 14}));
    QCOMPARE(queuedCodes(), QList<int>());
}

void AlarmLogTest::unwritableFileLosesNothing_data()
{
    QTest::addColumn<QString>("fault");
    // The trigger used for "full" refuses an insert once the table holds 4 rows. Two rows are
    // written before the fault, so 4 - 2 = 2 more get in.
    QTest::addColumn<int>("acceptedDuringFault");   // rows the file still takes
    QTest::addColumn<int>("mode");

    for (int mode : {1, 2}) {
        const char *family = mode == 1 ? "single-phase" : "three-phase";
        // addRow() formats the name at run time, which is needed because the family is part of it.
        QTest::addRow("%s, file locked by another connection", family) << "lock" << 0 << mode;
        QTest::addRow("%s, plain file where the folder belongs", family) << "folder" << 0 << mode;
        QTest::addRow("%s, file fills up after two more rows", family) << "full" << 2 << mode;
    }
}

void AlarmLogTest::unwritableFileLosesNothing()
{
    QFETCH(QString, fault);
    QFETCH(int, acceptedDuringFault);
    QFETCH(int, mode);
    setMode(mode);

    const QString file = monthFile(QStringLiteral("202403"));
    const QString folder = appPaths[alarmLogDir];
    // The same object lives through the fault and the repair, so anything it remembers about a
    // failed write must not stop the later one.
    RecordingThread thread;

    // Some rows before the fault.
    postAt(1, t0);
    postAt(2, t0);
    thread.tick(t0);
    // Besides giving the fault some earlier rows to endanger, this first write creates the table
    // on which the "full" trigger is set.
    QCOMPARE(loggedCodes(file), QList<int>({1, 2}));

    const QString lockConn = QStringLiteral("test-locker");
    if (fault == QLatin1String("lock")) {
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), lockConn);
        locker.setDatabaseName(file);
        QVERIFY(locker.open());
        // The temporary query object is gone after this line, but the transaction belongs to the
        // connection and keeps the file locked until the rollback below.
        QVERIFY(QSqlQuery(locker).exec(QStringLiteral("begin exclusive")));
    } else if (fault == QLatin1String("folder")) {
        // With the folder moved away and a plain file under its name, the database path leads
        // through something that is not a directory, so opening it fails. The rows written so far
        // stay intact in the moved folder.
        QVERIFY(QDir().rename(folder, folder + QStringLiteral(".away")));
        QFile plain(folder);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
    } else {
        // raise(abort) undoes the refused insert alone and leaves earlier rows of the same
        // transaction in place. A write can thus succeed in part: 10 and 11 go in, 12 is refused.
        QVERIFY(execOnLog(file, QStringLiteral(
            "create trigger full before insert on data when (select count(*) from data) >= 4 "
            "begin select raise(abort, 'database or disk is full'); end")));
    }

    // Events arrive over several ticks while the file refuses them.
    const QList<int> during = {10, 11, 12, 13, 14};
    // i / 2 puts two events in each second: 10 and 11 at +1 s, 12 and 13 at +2 s, 14 at +3 s. A
    // tick follows each full pair, and 14 waits for the tick at +4 s.
    for (int i = 0; i < during.size(); ++i) {
        postAt(during.at(i), t0.addSecs(1 + i / 2));
        if (i % 2 == 1)
            thread.tick(t0.addSecs(1 + i / 2));
    }
    thread.tick(t0.addSecs(4));
    // mid(0) is the whole list and mid(2) is 12, 13, 14. Accepted events must have left the queue
    // even though the rest failed, or the next tick would write them twice.
    QCOMPARE(queuedCodes(), during.mid(acceptedDuringFault));

    if (fault == QLatin1String("lock")) {
        {
            // The inner block ends the life of this handle before removeDatabase(), which must not
            // run while a QSqlDatabase copy or query still uses the connection.
            QSqlDatabase locker = QSqlDatabase::database(lockConn);
            QVERIFY(QSqlQuery(locker).exec(QStringLiteral("rollback")));
            locker.close();
        }
        QSqlDatabase::removeDatabase(lockConn);
    } else if (fault == QLatin1String("folder")) {
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().rename(folder + QStringLiteral(".away"), folder));
    } else {
        QVERIFY(execOnLog(file, QStringLiteral("drop trigger full")));
    }

    // A fresh event joins behind the kept ones. It has to come out last, so kept events may not be
    // put back at the end of the queue.
    postAt(20, t0.addSecs(5));
    thread.tick(t0.addSecs(5));
    QCOMPARE(queuedCodes(), QList<int>());
    QCOMPARE(loggedCodes(file), QList<int>({1, 2}) + during + QList<int>({20}));
    // Each event kept its own time through the retries.
    const QList<QVariantList> rows = readLogRows(file);
    // Row 2 is code 10, posted at +1 s, and row 6 is code 14, posted at +3 s. Under the lock and
    // folder faults both were written at +5 s.
    QCOMPARE(rows.at(2).at(0).toString(), QStringLiteral("2024-03-05 08:15:31"));
    QCOMPARE(rows.at(6).at(0).toString(), QStringLiteral("2024-03-05 08:15:33"));
}

void AlarmLogTest::concurrentPostersAllArriveOnce()
{
    constexpr int posters = 4;
    constexpr int perPoster = 300;
    std::atomic<int> finished{0};
    std::vector<QThread *> threads;
    for (int t = 0; t < posters; ++t) {
        // t is captured by value because the loop variable changes while the thread runs. finished
        // may be captured by reference, as the threads are waited for before it goes out of scope.
        threads.push_back(QThread::create([t, &finished] {
            for (int i = 0; i < perPoster; ++i) {
                // The code carries poster and position: poster 2 with i = 7 posts 3007. That works
                // while perPoster stays at or below 1000.
                PostEvent(1000 * (t + 1) + i);
                // Short pauses spread the posts over several ticks, so that posting and writing
                // overlap.
                if (i % 50 == 0)
                    QThread::usleep(200);
            }
            ++finished;
        }));
        threads.back()->start();
    }
    RecordingThread thread;
    int ticks = 0;
    bool more = true;
    while (more && ticks < 10000) {
        // Read before the tick. If all posters had finished by then, nothing can be added
        // afterwards, and an empty queue after the tick means that everything was written.
        const bool allPosted = finished.load() == posters;
        // Even 10000 ticks cover less than three hours from 08:15:30, so the date and the monthly
        // file stay the same throughout.
        thread.tick(t0.addSecs(ticks++));
        more = !allPosted || !queuedCodes().isEmpty();
    }
    for (QThread *th : threads) {
        QVERIFY(th->wait(5000));
        delete th;
    }

    const QList<int> codes = loggedCodes(monthFile(QStringLiteral("202403")));
    QCOMPARE(codes.size(), posters * perPoster);
    std::vector<int> next(posters, 0);
    for (int code : codes) {
        // Takes the code apart again: 3007 / 1000 - 1 is poster 2, and 3007 % 1000 is position 7,
        // which has to be the next one expected from that poster.
        const int t = code / 1000 - 1;
        QVERIFY(t >= 0 && t < posters);
        QCOMPARE(code % 1000, next[size_t(t)]);   // each poster's order, no gap, no repeat
        ++next[size_t(t)];
    }
}

void AlarmLogTest::boundDropsTheOldest_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("foreign table") << "table";
    QTest::newRow("no UPS type") << "type";
}

void AlarmLogTest::boundDropsTheOldest()
{
    QFETCH(QString, fault);

    const QString file = monthFile(QStringLiteral("202403"));
    // The table has the right name but one column too many, so the writer's rows are refused while
    // the file itself opens normally.
    if (fault == QLatin1String("table"))
        QVERIFY(execOnLog(file, QStringLiteral("create table data(Time, AlarmString, Extra)")));
    else
        setMode(0);
    const QString serialLogFile = m_dir->path() + QStringLiteral("/serial.log");
    setSerialLogPath(serialLogFile);
    resetSerialLog();

    // One by one, as the link posts them.
    for (int code = 0; code < 100050; ++code)
        PostEvent(code);
    RecordingThread thread;
    thread.tick(t0);
    // Nothing new is dropped between the two ticks, so a count that was not reset after its report
    // would give a second line.
    thread.tick(t0.addSecs(1));
    {
        // The block releases the lock before the later tick, which needs it to take events out of
        // the queue.
        QReadLocker l(&AlarmEventQueue.lock);
        QCOMPARE(AlarmEventQueue.items.size(), 100000);
        QCOMPARE(AlarmEventQueue.items.first().code, 50);
        QCOMPARE(AlarmEventQueue.items.last().code, 100049);
    }
    // One line for the 50, reported once.
    const QStringList lines = dropLines(serialLogFile);
    // Done before the checks, because a failed check returns at once and would leave later tests
    // logging into a deleted folder.
    setSerialLogPath(QString());
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.at(0).endsWith(QStringLiteral(": alarm log queue full: 50 oldest events dropped")),
             qPrintable(lines.at(0)));

    // Mended, the file takes every kept event in order.
    if (fault == QLatin1String("table"))
        QVERIFY(execOnLog(file, QStringLiteral("drop table data")));
    else
        setMode(1);
    thread.tick(t0.addSecs(2));
    QCOMPARE(queuedCodes(), QList<int>());
    const QList<QVariantList> counts = readLogRows(file, QStringLiteral(
        "select count(*), min(rowid), max(rowid) from data"));
    // 100000 rows with rowids from 1 to 100000 leave no gap. It is then enough to look at the two
    // ends: rowid 1 holds code 50 and rowid 100000 holds code 100049.
    QCOMPARE(counts.at(0), (QVariantList{100000, 1, 100000}));
    const QList<QVariantList> ends = readLogRows(file, QStringLiteral(
        "select AlarmString from data where rowid in (1, 100000) order by rowid"));
    QCOMPARE(ends, (QList<QVariantList>{{50}, {100049}}));
}

void AlarmLogTest::dropsDuringAWriteKeepTheUnwritten()
{
    const QString file = monthFile(QStringLiteral("202403"));
    const QString serialLogFile = m_dir->path() + QStringLiteral("/serial.log");
    setSerialLogPath(serialLogFile);
    resetSerialLog();
    // Row 0 takes a while (a large join), and the file takes 1000 rows in all.
    QVERIFY(execOnLog(file, QStringLiteral("create table data(Time varchar,AlarmString INTEGER)")));
    QVERIFY(execOnLog(file, QStringLiteral(
        "create table big as with recursive c(x) as (select 1 union all select x + 1 from c "
        "where x < 4000) select x from c")));
    // Fires for code 0 alone. Counting 4000 x 4000 = 16 million pairs holds the first insert, and
    // with it the transaction, long enough for the poster to act.
    QVERIFY(execOnLog(file, QStringLiteral(
        "create trigger slow after insert on data when new.AlarmString = 0 "
        "begin select count(*) from big a, big b; end")));
    QVERIFY(execOnLog(file, QStringLiteral(
        "create trigger full before insert on data when (select count(*) from data) >= 1000 "
        "begin select raise(abort, 'database or disk is full'); end")));

    QList<EventRecord> full;
    for (int code = 0; code < 100000; ++code) {
        EventRecord r;
        r.code = code;
        r.time = t0;
        full << r;
    }
    // Fills the queue exactly to its bound, so each further event pushes out one old event.
    queueAlarmEvents(full);
    // Once the writer's transaction has begun (its journal exists), 50 more events, in one
    // go, push the 50 oldest out: those the writer has already taken are still written,
    // the rest are lost, however far the writer has got by then.
    std::atomic<bool> duringWrite{false};
    QThread *poster = QThread::create([&duringWrite, file] {
        QElapsedTimer clock;
        clock.start();
        while (!QFile::exists(file + QStringLiteral("-journal")) && clock.elapsed() < 10000)
            QThread::yieldCurrentThread();
        // Tested again after the loop, because the loop also ends after ten seconds without a
        // journal. In that case the flag stays false and the test fails instead of passing without
        // an overlap.
        duringWrite = QFile::exists(file + QStringLiteral("-journal"));
        QList<EventRecord> more;
        for (int code = 100000; code < 100050; ++code) {
            EventRecord r;
            r.code = code;
            r.time = t0;
            more << r;
        }
        // A single call adds all 50, so the drop is expected as one report of 50.
        queueAlarmEvents(more);
    });
    poster->start();
    RecordingThread thread;
    thread.tick(t0);
    QVERIFY(poster->wait(30000));
    delete poster;
    QVERIFY(duringWrite.load());

    // Written: the first rows copied before the drop, then from code 50 on; queued: every
    // later one, none lost and none written twice.
    const QList<int> logged = loggedCodes(file);
    QCOMPARE(logged.size(), 1000);
    QCOMPARE(logged.first(), 0);
    // Example: if the writer had taken 30 rows, 0 to 29 are followed by 50, resumed is 30, and the
    // last row, index 999, holds 50 + 999 - 30 = 1019. If it had taken 50 or more, resumed is 50
    // and the codes run on without a jump.
    const int resumed = logged.indexOf(50);
    QVERIFY(resumed > 0);
    for (int i = 1; i < logged.size(); ++i)
        QCOMPARE(logged.at(i), i < resumed ? i : 50 + i - resumed);
    const QList<int> queued = queuedCodes();
    // Continuing the example, the queue starts at 1020 and holds 100050 - 1020 = 99030 events.
    // Together with the 1000 rows, the 20 codes from 30 to 49 are missing.
    QCOMPARE(queued.first(), logged.last() + 1);
    QCOMPARE(queued.last(), 100049);
    QCOMPARE(queued.size(), 100050 - queued.first());

    const QStringList lines = dropLines(serialLogFile);
    setSerialLogPath(QString());
    QCOMPARE(lines.size(), 1);
    // The leading space keeps a larger number that ends in 50, such as 150, from matching.
    QVERIFY2(lines.at(0).endsWith(QStringLiteral(" 50 oldest events dropped")), qPrintable(lines.at(0)));
}

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(AlarmLogTest)
#include "tst_alarmlog.moc"
