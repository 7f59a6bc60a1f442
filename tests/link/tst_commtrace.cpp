/*
 * Drives the trace through direct inserts, link log calls and reads, and compares the rows that
 * come back. Qt Test calls init and cleanup around each test and each data row, so a case starts
 * with empty tables; initTestCase runs ahead of the first init and so sees the trace unopened.
 * Direct inserts are given their time in seconds, which lets the 100 second limit be tested
 * without waiting, while logCommTrace takes no time and is checked against the clock. The later
 * tests add worker threads, held back and let go by semaphores or a flag.
 */
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include <QDateTime>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

#include "core/debugmemory.h"
#include "link/commtrace.h"

// The in-memory traffic trace: rows land from several threads, text is stored as it is,
// and each table keeps the last 100 seconds.
class CommTraceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void freshTablesAreEmpty();
    void linkTraceRows_data();
    void linkTraceRows();
    void textStoredExactly_data();
    void textStoredExactly();
    void pruning_data();
    void pruning();
    void pruningKeepsOtherTables();
    void pruningAcrossClockSteps_data();
    void pruningAcrossClockSteps();
    void storedRowsStayBounded();
    void statementsPreparedOncePerThread();
    void threeThreadsAtOnce();
    void closedTraceWritesNothing();
};

void CommTraceTest::initTestCase()
{
    // Before the trace is created nothing is written and nothing breaks.
    QVERIFY(!DebugMemory::isOpen());
    // A closed trace reports the lost row by returning false, while logCommTrace gives its caller
    // no result to check.
    QVERIFY(!DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Send"), QStringLiteral("Q1\r"), 100));
    logCommTrace(0, 0, QStringLiteral("Q1\r"));
    QVERIFY(DebugMemory::rows(QStringLiteral("uart")).isEmpty());
}

void CommTraceTest::init()
{
    QVERIFY(DebugMemory::create());
    QVERIFY(DebugMemory::isOpen());
}

void CommTraceTest::cleanup()
{
    DebugMemory::destroy();
}

void CommTraceTest::freshTablesAreEmpty()
{
    for (const char *t : {"uart", "usb", "sms"})
        QVERIFY(DebugMemory::rows(QLatin1String(t)).isEmpty());
    // SQL cannot bind a table name as a value the way it binds text, so a name that is not one of
    // the tables has to be refused outright.
    QVERIFY(!DebugMemory::insert(QStringLiteral("uart;drop"), QStringLiteral("Send"), QStringLiteral("x"), 1));
}

void CommTraceTest::linkTraceRows_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<QString>("word");
    QTest::newRow("COM send") << 0 << 0 << "uart" << "Send";
    QTest::newRow("COM receive") << 0 << 1 << "uart" << "Receive";
    QTest::newRow("USB send") << 1 << 0 << "usb" << "Send";
    QTest::newRow("USB receive") << 1 << 1 << "usb" << "Receive";
}

void CommTraceTest::linkTraceRows()
{
    QFETCH(int, table);
    QFETCH(int, direction);
    QFETCH(QString, tableName);
    QFETCH(QString, word);
    // The row's id is its time in seconds, taken inside logCommTrace. Reading the clock before and
    // after brackets it, so the check holds even when the second changes during the call.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    logCommTrace(table, direction, QStringLiteral("(230.0 230.0 230.0 021 50.0 13.6 25.0 00001000"));
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    const QList<TraceRow> rows = DebugMemory::rows(tableName);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().type, word);
    QCOMPARE(rows.first().string, QStringLiteral("(230.0 230.0 230.0 021 50.0 13.6 25.0 00001000"));
    QVERIFY(rows.first().id >= before && rows.first().id <= after);
    const QString other = tableName == QLatin1String("uart") ? QStringLiteral("usb") : QStringLiteral("uart");
    QVERIFY(DebugMemory::rows(other).isEmpty());
    QVERIFY(DebugMemory::rows(QStringLiteral("sms")).isEmpty());
}

void CommTraceTest::textStoredExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("single quote") << "it's";
    QTest::newRow("quote closing the statement") << "x'); drop table uart; --";
    QTest::newRow("double quotes") << "\"quoted\"";
    QTest::newRow("percent placeholders") << "%1 %2 %3";
    QTest::newRow("backslash and CR") << "a\\b\r";
    QTest::newRow("hex pairs") << "00 51 31 0D ";
    QTest::newRow("non-ASCII") << QStringLiteral("\u00e4\u5bc6");
    QTest::newRow("empty") << "";
    QTest::newRow("null text") << QString();
}

void CommTraceTest::textStoredExactly()
{
    QFETCH(QString, text);
    QVERIFY(DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Receive"), text, 5000));
    // A second row with the same id shows that the table survived the first text, and that rows of
    // one second come back in the order they were inserted.
    QVERIFY(DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Send"), QStringLiteral("after"), 5000));
    const QList<TraceRow> rows = DebugMemory::rows(QStringLiteral("uart"));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).id, qint64(5000));
    QCOMPARE(rows.at(0).type, QStringLiteral("Receive"));
    QCOMPARE(rows.at(0).string, text.isNull() ? QStringLiteral("") : text);
    // QString compares null and empty as equal, so the comparison above cannot tell them apart;
    // null text has to come back as empty text that is not null.
    QVERIFY(!rows.at(0).string.isNull());
    QCOMPARE(rows.at(1).string, QStringLiteral("after"));
}

void CommTraceTest::pruning_data()
{
    QTest::addColumn<qint64>("gap");
    QTest::addColumn<bool>("oldKept");
    QTest::newRow("same second") << qint64(0) << true;
    QTest::newRow("99 s") << qint64(99) << true;
    // The limit itself is kept: a row exactly 100 s older than the newest insert stays, and one
    // 101 s older goes.
    QTest::newRow("100 s") << qint64(100) << true;
    QTest::newRow("101 s") << qint64(101) << false;
    QTest::newRow("a day") << qint64(86400) << false;
}

void CommTraceTest::pruning()
{
    QFETCH(qint64, gap);
    QFETCH(bool, oldKept);
    const qint64 t0 = 1700000000;
    // This row is 5 s older than "old 2", so it passes the limit sooner. With a gap of 99 it is
    // 104 s old and gone, while "old 2" is still kept.
    QVERIFY(DebugMemory::insert(QStringLiteral("usb"), QStringLiteral("Send"), QStringLiteral("old 1"), t0 - 5));
    QVERIFY(DebugMemory::insert(QStringLiteral("usb"), QStringLiteral("Send"), QStringLiteral("old 2"), t0));
    QVERIFY(DebugMemory::insert(QStringLiteral("usb"), QStringLiteral("Send"), QStringLiteral("new"), t0 + gap));
    QStringList texts;
    for (const TraceRow &r : DebugMemory::rows(QStringLiteral("usb")))
        texts << r.string;
    const QStringList expected = oldKept ? QStringList{"old 2", "new"} : QStringList{"new"};
    // "old 1" is gap + 5 seconds old after the last insert, so it stays up to a gap of 95.
    if (gap <= 95)
        QCOMPARE(texts, QStringList{"old 1"} + expected);
    else
        QCOMPARE(texts, expected);
}

void CommTraceTest::pruningKeepsOtherTables()
{
    QVERIFY(DebugMemory::insert(QStringLiteral("sms"), QStringLiteral("Send"), QStringLiteral("AT"), 1000));
    QVERIFY(DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Send"), QStringLiteral("Q1"), 1000));
    QVERIFY(DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Send"), QStringLiteral("Q1"), 5000));
    // The insert at 5000 puts the limit at 4900 for uart alone. The sms row of 1000 is just as old
    // but stays, because nothing newer went into its own table.
    QCOMPARE(DebugMemory::rows(QStringLiteral("uart")).size(), 1);
    QCOMPARE(DebugMemory::rows(QStringLiteral("sms")).size(), 1);
}

void CommTraceTest::pruningAcrossClockSteps_data()
{
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<QList<qint64>>("kept");
    // The last id, 1101, puts the limit at 1001: both rows of 1000 go and the row of 1001 just
    // stays.
    QTest::newRow("steady seconds") << QList<qint64>{1000, 1000, 1001, 1050, 1100, 1101}
                                    << QList<qint64>{1001, 1050, 1100, 1101};
    // 1200 drops 1000, and 1050 then lands with a limit of only 950, so 1200 stays. 1151 moves the
    // limit to 1051 and drops 1050, which lies behind a higher id; pruning that stopped at the
    // first row young enough would miss it.
    QTest::newRow("clock set back, then on") << QList<qint64>{1000, 1200, 1050, 1151}
                                             << QList<qint64>{1200, 1151};
    // Here the last limit is 1050, equal to the highest limit that the remaining 1050 row can
    // survive, so all but the first row stay.
    QTest::newRow("clock set back, same limit") << QList<qint64>{1000, 1200, 1050, 1150}
                                                << QList<qint64>{1200, 1050, 1150};
    // The limit follows the row being inserted and not the highest id seen: 111 sets it to 11,
    // which drops 10 and leaves 5000. The result is in insertion order, not sorted by id.
    QTest::newRow("far back, then on") << QList<qint64>{5000, 10, 111}
                                       << QList<qint64>{5000, 111};

    // Two rows a second for minutes, the clock set back 30 s at the 500th second and on
    // by 200 s at the 900th; what is kept follows from the rule applied after every insert.
    // At 680 s rows stamped before the step back still lie ahead of later, lower ids.
    const auto run = [](int seconds) {
        QList<qint64> ids;
        qint64 t = 10000;
        for (int i = 0; i < seconds; ++i) {
            if (i == 500)
                t -= 30;
            // By now the ids have reached 10570, and the jump makes the next one 10770. Its limit
            // of 10670 clears everything stored before it in one insert.
            if (i == 900)
                t += 200;
            ids << t << t;
            // The id stands still after one pass in three, so some ids are shared by four rows
            // instead of two: the passes begin 10000, 10001, 10002, 10002, 10003.
            if (i % 3 != 2)
                ++t;
        }
        QList<qint64> kept;
        for (qint64 id : ids) {
            kept << id;
            // Goes through the whole list after each id, since a step back leaves it unsorted.
            // This plain form of the rule is what the trace's own pruning is measured against.
            kept.erase(std::remove_if(kept.begin(), kept.end(), [id](qint64 k) { return k < id - 100; }),
                       kept.end());
        }
        return std::make_pair(ids, kept);
    };
    // The lengths end before the step back, at two points after it, shortly after the step on, and
    // long after both.
    for (int seconds : {400, 560, 680, 920, 1200}) {
        const auto [ids, kept] = run(seconds);
        QTest::addRow("%d s with steps", seconds) << ids << kept;
    }
}

// Every insert leaves no row more than 100 s older than its own id, whatever came before.
void CommTraceTest::pruningAcrossClockSteps()
{
    QFETCH(QList<qint64>, ids);
    QFETCH(QList<qint64>, kept);
    for (qint64 id : ids)
        QVERIFY(DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Send"), QString::number(id), id));
    QList<qint64> left;
    for (const TraceRow &r : DebugMemory::rows(QStringLiteral("uart"))) {
        // The text repeats the id, so a row whose time and text came from different inserts would
        // show here.
        QCOMPARE(r.string, QString::number(r.id));
        left << r.id;
    }
    QCOMPARE(left, kept);
}

// Rows past the bound are gone for readers at once and from the table itself within a
// few dozen, read straight from the shared database.
void CommTraceTest::storedRowsStayBounded()
{
    QSqlDatabase peek = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
    // Without this option SQLite would take the "file:" name as a plain file name and not join the
    // shared in-memory database.
    peek.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    peek.setDatabaseName(QStringLiteral("file:debug_memory?mode=memory&cache=shared"));
    QVERIFY(peek.open());
    const auto stored = [&peek] {
        QSqlQuery q(peek);
        // A failed query gives -1, which is under the lower bound checked below and so fails the
        // test instead of passing as an empty table.
        return q.exec(QStringLiteral("select count(*) from uart")) && q.next() ? q.value(0).toInt() : -1;
    };
    int most = 0;
    for (qint64 t = 50000; t < 50400; ++t) {
        for (int i = 0; i < 2; ++i)
            QVERIFY(DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Send"), QString::number(t), t));
        if (t % 7 == 0) {
            const QList<TraceRow> seen = DebugMemory::rows(QStringLiteral("uart"));
            // Ids from t - 100 to t are 101 seconds with two rows each, so the count grows from 2
            // and levels off at 202 from t = 50100. Reading only in some seconds also lets expired
            // rows pile up between reads.
            QCOMPARE(seen.size(), 2 * int(qMin<qint64>(t - 50000 + 1, 101)));
            QCOMPARE(seen.first().id, qMax<qint64>(50000, t - 100));
            QCOMPARE(seen.last().id, t);
        }
        const int n = stored();
        // The table may hold more than readers see, but by no more than kExpiredRowsHeld rows;
        // fewer than readers are due would mean that live rows were deleted.
        QVERIFY2(n >= 2 * qMin<qint64>(t - 50000 + 1, 101) && n <= 2 * 101 + DebugMemory::kExpiredRowsHeld,
                 qPrintable(QString::number(n)));
        most = qMax(most, n);
    }
    QVERIFY(most > 2 * 101);   // rows past the bound were held, unseen, for a while
    peek.close();
    // The handle has to let go of the connection before removeDatabase, which otherwise warns that
    // the connection is still in use.
    peek = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
}

void CommTraceTest::statementsPreparedOncePerThread()
{
    // The test works with differences from this value, so statements counted before it do not
    // matter.
    const int before = DebugMemory::preparedStatementCount();
    for (int i = 0; i < 50; ++i) {
        QVERIFY(DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Send"), QStringLiteral("Q1"), 1000 + i));
        logCommTrace(1, 1, QStringLiteral("(230.0"));
    }
    // uart and usb on this thread.
    QCOMPARE(DebugMemory::preparedStatementCount() - before, 2);
    QCOMPARE(DebugMemory::rows(QStringLiteral("uart")).size(), 50);
    QCOMPARE(DebugMemory::rows(QStringLiteral("usb")).size(), 50);

    // A worker keeps its statements across a close and a new open of the trace, and
    // they still write into the new tables.
    QSemaphore step;
    // go starts a round in the worker and step reports its end, so the trace is closed and opened
    // again only while the worker is waiting and no insert is under way.
    QSemaphore go;
    std::atomic<int> written{0};
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (int round = 0; round < 2; ++round) {
            go.acquire();
            for (int i = 0; i < 20; ++i) {
                if (DebugMemory::insert(QStringLiteral("sms"), QStringLiteral("Send"), QStringLiteral("AT"), 2000))
                    ++written;
            }
            step.release();
        }
    }));
    worker->start();
    go.release();
    QVERIFY(step.tryAcquire(1, 10000));
    QCOMPARE(written.load(), 20);
    DebugMemory::destroy();
    QVERIFY(DebugMemory::create());
    // Read after the new open and before the second round, so a statement prepared again by the
    // worker would raise the count above it.
    const int reopened = DebugMemory::preparedStatementCount();
    go.release();
    QVERIFY(step.tryAcquire(1, 10000));
    QVERIFY(worker->wait(10000));
    QCOMPARE(written.load(), 40);
    // Forty inserts succeeded, but the first twenty went with the old tables.
    QCOMPARE(DebugMemory::rows(QStringLiteral("sms")).size(), 20);
    QCOMPARE(DebugMemory::preparedStatementCount(), reopened);
    // The third statement is the worker's own for sms, used in both rounds.
    QCOMPARE(DebugMemory::preparedStatementCount() - before, 3);
}

void CommTraceTest::threeThreadsAtOnce()
{
    constexpr int perThread = 300;
    // All direct inserts share this one time, so none of them can push another past the limit and
    // the final counts are exact.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QStringList tables{"uart", "usb", "sms"};
    std::atomic<int> failures{0};
    std::atomic<bool> go{false};
    std::vector<std::unique_ptr<QThread>> threads;
    // Two writers share uart; one writes sms; the link writes usb through logCommTrace.
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back(QThread::create([t, now, &failures, &go] {
            // The threads wait here until all have been started, so that their inserts overlap.
            while (!go)
                QThread::yieldCurrentThread();
            for (int i = 0; i < perThread; ++i) {
                // The thread and row numbers make each text unique, and the quotes keep the
                // escaping of text under test while threads compete.
                const QString text = QStringLiteral("t%1 '%2'").arg(t).arg(i);
                bool ok = true;
                if (t == 2)
                    ok = DebugMemory::insert(QStringLiteral("sms"), QStringLiteral("Send"), text, now);
                else
                    ok = DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Send"), text, now);
                if (!ok)
                    ++failures;
                // logCommTrace returns nothing, so a row lost here shows only in the final usb
                // count.
                if (t == 0)
                    logCommTrace(1, 1, text);
            }
        }));
    }
    for (auto &th : threads)
        th->start();
    go = true;
    // The GUI thread reads while they write.
    int reads = 0;
    while (std::any_of(threads.begin(), threads.end(), [](const auto &th) { return th->isRunning(); })) {
        DebugMemory::rows(QStringLiteral("uart"));
        ++reads;
    }
    for (auto &th : threads)
        QVERIFY(th->wait(30000));
    QCOMPARE(failures.load(), 0);
    QVERIFY(reads > 0);

    const QList<TraceRow> uart = DebugMemory::rows(QStringLiteral("uart"));
    // The count of 600 together with all 600 distinct texts being present rules out both lost and
    // doubled rows.
    QCOMPARE(uart.size(), 2 * perThread);
    QSet<QString> seen;
    for (const TraceRow &r : uart)
        seen.insert(r.string);
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < perThread; ++i)
            QVERIFY(seen.contains(QStringLiteral("t%1 '%2'").arg(t).arg(i)));
    QCOMPARE(DebugMemory::rows(QStringLiteral("sms")).size(), perThread);
    QCOMPARE(DebugMemory::rows(QStringLiteral("usb")).size(), perThread);
}

void CommTraceTest::closedTraceWritesNothing()
{
    QVERIFY(DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Send"), QStringLiteral("before"), 10));
    // A worker keeps its own connection to the shared database open across the close.
    QSemaphore written;
    QSemaphore release;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        // Done on the worker so that its connection exists before the close. SQLite keeps a shared
        // in-memory database alive while any connection to it is open, so closing the others does
        // not by itself discard the rows.
        DebugMemory::insert(QStringLiteral("sms"), QStringLiteral("Send"), QStringLiteral("AT"), 10);
        written.release();
        release.acquire();
    }));
    worker->start();
    QVERIFY(written.tryAcquire(1, 10000));

    DebugMemory::destroy();
    QVERIFY(!DebugMemory::isOpen());
    QVERIFY(!DebugMemory::insert(QStringLiteral("uart"), QStringLiteral("Send"), QStringLiteral("lost"), 10));
    logCommTrace(0, 0, QStringLiteral("lost"));
    QVERIFY(DebugMemory::rows(QStringLiteral("uart")).isEmpty());

    // Opened again, the trace starts empty.
    QVERIFY(DebugMemory::create());
    // The sms check matters most here: the worker stored a row there and still holds its
    // connection, so the table has to be emptied by the close or the new open.
    for (const char *t : {"uart", "usb", "sms"})
        QVERIFY(DebugMemory::rows(QLatin1String(t)).isEmpty());
    // The worker is let go only after the checks, since its connection has to stay open through
    // them.
    release.release();
    QVERIFY(worker->wait(10000));
}

QTEST_GUILESS_MAIN(CommTraceTest)
#include "tst_commtrace.moc"
