// The log pages' reader on real SQLite files: a file left alone is not read again, added
// records give the rows a whole read gives, any other change reads the file whole, and a
// file that is gone or unreadable gives no rows. A day of readings with records dated
// after the clock takes the readings added at the clock's time without a whole read.

#include <cstdio>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/vocabulary.h"
#include "logs/logfilereader.h"
#include "logs/logpageio.h"
#include "tests/support/logfixtures.h"

using Outcome = LogFileReader::Outcome;
Q_DECLARE_METATYPE(LogFileReader::Outcome)

namespace {
const LogFileQuery eventQuery{QStringLiteral("data"), QStringLiteral("Time"), 2, 1};
constexpr int kAnalogColumns = 10;
const LogFileQuery analogQuery{QStringLiteral("data"), QStringLiteral("Time"), kAnalogColumns, -1};

// What a page opened on file now shows.
LogRows wholeRead(const QString &file)
{
    LogRows rows;
    loadLogRows(file, QStringLiteral("select * from data order by Time desc"), 2, 1, &rows);
    return rows;
}

// What the data page opened on the day's file now shows.
LogRows wholeDay(const QString &file)
{
    LogRows rows;
    loadLogRows(file, QStringLiteral("select * from data order by Time desc"), kAnalogColumns, -1, &rows);
    return rows;
}

// The time a number of seconds into 27 October 2024, the night the clock went back an hour.
QString dayTime(int second)
{
    return QStringLiteral("2024-10-27 ") + QTime(0, 0).addSecs(second).toString(QStringLiteral("hh:mm:ss"));
}

// Readings every step seconds from second from up to (not including) second to.
QStringList readings(int from, int to, int step)
{
    QStringList times;
    for (int second = from; second < to; second += step)
        times << dayTime(second);
    return times;
}

// One reading as the recording thread writes it; "null" for a record without a time.
QString readingAt(const QString &time, int n)
{
    QStringList values{time == QLatin1String("null") ? QStringLiteral("null") : QLatin1Char('\'') + time + QLatin1Char('\'')};
    for (int c = 1; c < kAnalogColumns; ++c)
        values << QStringLiteral("'%1.%2'").arg(220 + n % 30).arg(c);
    return QStringLiteral("insert into data values(%1)").arg(values.join(QLatin1Char(',')));
}

// Eight events of May, two of them at the same time, one written out of order.
QList<QPair<QString, QString>> mayEvents()
{
    return {{"2024-05-01 08:00:00", "1"}, {"2024-05-02 09:30:00", "2"}, {"2024-05-02 09:30:00", "3"},
            {"2024-05-04 10:00:00", "4"}, {"2024-05-03 11:00:00", "5"}, {"2024-05-05 12:00:00", "6"},
            {"2024-05-06 13:00:00", "7"}, {"2024-05-07 14:00:00", "8"}};
}
}

class TestLogFileReader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        eventTexts = fixtureEventTexts();
    }

    // Nothing is read again while nothing was written; a read by another connection, a
    // write that was rolled back and a new file time read nothing either.
    void unchangedFileIsNotRead()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("SphUPSAlarm202405.db"));
        QVERIFY(writeEventLog(file, mayEvents()));
        LogFileReader reader(eventQuery);
        LogRows rows;
        QCOMPARE(reader.update(file, &rows), Outcome::Reloaded);
        QCOMPARE(rows, wholeRead(file));
        const LogRows::const_iterator held = rows.constBegin();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(reader.update(file, &rows), Outcome::Unchanged);
        QVERIFY(wholeRead(file) == rows);
        QVERIFY(execOnLog(file, QStringLiteral("begin immediate")));
        QCOMPARE(reader.update(file, &rows), Outcome::Unchanged);
        QCOMPARE(reader.wholeReads(), 1);
        QCOMPARE(reader.appendReads(), 0);
        QCOMPARE(reader.changeChecks(), 0);
        QCOMPARE(rows.constBegin(), held);

        // A new file time is looked into, and nothing is read.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(reader.update(file, &rows), Outcome::Unchanged);
        QCOMPARE(reader.changeChecks(), 1);
        QCOMPARE(reader.update(file, &rows), Outcome::Unchanged);
        QCOMPARE(reader.changeChecks(), 1);
        QCOMPARE(reader.wholeReads(), 1);
        QCOMPARE(reader.appendReads(), 0);

        // Rows other than the ones handed out, another file, or a forgotten file: read whole.
        LogRows emptied;
        QCOMPARE(reader.update(file, &emptied), Outcome::Reloaded);
        QCOMPARE(emptied, rows);
        const QString other = dir.filePath(QStringLiteral("SphUPSAlarm202406.db"));
        QVERIFY(writeEventLog(other, {{"2024-06-01 00:00:00", "9"}}));
        QCOMPARE(reader.update(other, &emptied), Outcome::Reloaded);
        QCOMPARE(emptied, wholeRead(other));
        reader.forget();
        QCOMPARE(reader.update(other, &emptied), Outcome::Reloaded);
        QCOMPARE(reader.wholeReads(), 4);
    }

    // Each case: the file's statements after the first read, how the reader takes them,
    // and the rows, which are always those of a whole read.
    void changesGiveTheRowsOfAWholeRead_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<Outcome>("outcome");
        const QString add = QStringLiteral("insert into data values('%1',%2)");
        QTest::newRow("one newer record") << QStringList() << QStringList{add.arg("2024-05-08 00:00:00").arg(9)}
                                          << Outcome::Appended;
        QTest::newRow("newer records out of order, two at one time")
            << QStringList()
            << QStringList{"begin", add.arg("2024-05-09 00:00:00").arg(10), add.arg("2024-05-08 00:00:00").arg(11),
                           add.arg("2024-05-09 00:00:00").arg(12), add.arg("2024-05-08 12:00:00").arg(120), "commit"}
            << Outcome::Appended;
        QTest::newRow("newer records in two writes") << QStringList()
                                                     << QStringList{add.arg("2024-05-08 00:00:00").arg(13),
                                                                    add.arg("2024-05-08 00:00:01").arg(14)}
                                                     << Outcome::Appended;
        QTest::newRow("a record as old as the newest") << QStringList()
                                                       << QStringList{add.arg("2024-05-07 14:00:00").arg(15)}
                                                       << Outcome::Appended;
        QTest::newRow("an older record") << QStringList() << QStringList{add.arg("2024-05-02 09:30:00").arg(16)}
                                         << Outcome::Appended;
        QTest::newRow("a record without a time") << QStringList()
                                                 << QStringList{"insert into data values(null,17)"}
                                                 << Outcome::Reloaded;
        QTest::newRow("a time that is no text") << QStringList()
                                                << QStringList{"insert into data values(x'3230323539',18)"}
                                                << Outcome::Reloaded;
        QTest::newRow("newer records at one time, indexed")
            << QStringList{"create index byTime on data(Time)"}
            << QStringList{"begin", add.arg("2024-05-09 00:00:00").arg(19), add.arg("2024-05-09 00:00:00").arg(20),
                           "commit"}
            << Outcome::Reloaded;
        QTest::newRow("newer records at their own times, indexed")
            << QStringList{"create index byTime on data(Time)"}
            << QStringList{"begin", add.arg("2024-05-09 00:00:01").arg(21), add.arg("2024-05-09 00:00:00").arg(22),
                           "commit"}
            << Outcome::Appended;
        QTest::newRow("an old record deleted") << QStringList() << QStringList{"delete from data where rowid = 3"}
                                               << Outcome::Reloaded;
        QTest::newRow("the last record deleted") << QStringList() << QStringList{"delete from data where rowid = 8"}
                                                 << Outcome::Reloaded;
        QTest::newRow("the last record deleted, a newer one in its place")
            << QStringList() << QStringList{"delete from data where rowid = 8", add.arg("2024-05-09 00:00:00").arg(23)}
            << Outcome::Reloaded;
        QTest::newRow("a record deleted, a newer one added")
            << QStringList() << QStringList{"delete from data where rowid = 1", add.arg("2024-05-09 00:00:00").arg(24)}
            << Outcome::Reloaded;
        QTest::newRow("the last record changed") << QStringList()
                                                 << QStringList{"update data set AlarmString = 25 where rowid = 8"}
                                                 << Outcome::Reloaded;
        QTest::newRow("vacuumed") << QStringList() << QStringList{"delete from data where rowid = 2", "vacuum"}
                                  << Outcome::Reloaded;
        QTest::newRow("vacuumed, nothing else") << QStringList() << QStringList{"vacuum"} << Outcome::Reloaded;
        QTest::newRow("a column added") << QStringList()
                                        << QStringList{"alter table data add column Extra varchar",
                                                       add.arg("2024-05-09 00:00:00").arg(26).replace(")", ",'x')")}
                                        << Outcome::Reloaded;
        QTest::newRow("everything deleted") << QStringList() << QStringList{"delete from data"} << Outcome::Reloaded;
    }

    void changesGiveTheRowsOfAWholeRead()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, changes);
        QFETCH(Outcome, outcome);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("SphUPSAlarm202405.db"));
        QVERIFY(writeEventLog(file, mayEvents()));
        QVERIFY(execAllOnLog(file, before));
        LogFileReader reader(eventQuery);
        LogRows rows;
        QCOMPARE(reader.update(file, &rows), Outcome::Reloaded);
        QCOMPARE(rows.size(), 8);
        QVERIFY(execAllOnLog(file, changes));
        QCOMPARE(reader.update(file, &rows), outcome);
        QCOMPARE(rows, wholeRead(file));
        QCOMPARE(reader.appendReads(), outcome == Outcome::Appended ? 1 : 0);
        QCOMPARE(reader.wholeReads(), outcome == Outcome::Reloaded ? 2 : 1);
        // Then left alone, and added to once more.
        QCOMPARE(reader.update(file, &rows), Outcome::Unchanged);
        QVERIFY(execOnLog(file, QStringLiteral("insert into data(Time, AlarmString) values('2024-05-31 23:59:59',30)")));
        const Outcome next = reader.update(file, &rows);
        QVERIFY(next == Outcome::Appended || (next == Outcome::Reloaded && outcome != Outcome::Appended));
        QCOMPARE(rows, wholeRead(file));
    }

    // Each case: the day's readings, statements on the file before the first read, and the
    // readings added before each update (those of one update with "|" between them).
    // Readings at the clock's time dated before the newest held (the hour after the
    // clock went back) are read alone unless the times could compare otherwise than as
    // bytes of ASCII texts (a collation, an index, a time that is no ASCII text). Then a
    // file replaced or cut short is read whole, and readings added after it alone again.
    void readingsAfterTheClock_data()
    {
        QTest::addColumn<QStringList>("day");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("alone");
        QTest::addColumn<QString>("then");
        const int h2 = 2 * 3600;
        // Until 02:59:50 every 10 s; the clock is back at 02:00.
        const QStringList night = readings(0, 3 * 3600, 10);
        const QStringList atTheClock{dayTime(h2), dayTime(h2 + 5), dayTime(h2 + 10),
                                     dayTime(h2 + 15) + "|" + dayTime(h2 + 20) + "|" + dayTime(h2 + 20)};
        QTest::newRow("all before the clock")
            << readings(0, h2, 10) << QStringList() << atTheClock << true << "none";
        QTest::newRow("some after the clock") << night << QStringList() << atTheClock << true << "none";
        QTest::newRow("all after the clock")
            << readings(h2 + 3600, h2 + 7200, 10) << QStringList()
            << QStringList{dayTime(h2 + 3599), dayTime(h2 + 10) + "|" + dayTime(h2 + 5), dayTime(h2 + 5)} << true
            << "none";
        QTest::newRow("as old as the newest held")
            << night << QStringList()
            << QStringList{night.last(), night.last(), night.last() + "|" + dayTime(3 * 3600 - 11)} << true << "none";
        QTest::newRow("newer and older in one update")
            << night << QStringList()
            << QStringList{dayTime(3 * 3600) + "|" + dayTime(h2 + 1800) + "|" + dayTime(h2 + 1800), dayTime(h2 + 1801)}
            << true << "none";
        QTest::newRow("scattered in one update")
            << night << QStringList()
            << QStringList{dayTime(3 * 3600 - 5) + "|" + dayTime(h2) + "|" + dayTime(h2 + 1800) + "|" + dayTime(3 * 3600 + 600)
                               + "|" + dayTime(h2 + 1800) + "|" + dayTime(0) + "|" + dayTime(h2 - 905),
                           dayTime(h2 + 1800)}
            << true << "none";
        QTest::newRow("after the clock, then moved over") << night << QStringList() << atTheClock << true << "moved";
        QTest::newRow("after the clock, then cut short") << night << QStringList() << atTheClock << true << "cut";
        QTest::newRow("after the clock, indexed")
            << night << QStringList{"create index byTime on data(Time)"} << atTheClock << false << "none";
        QStringList columns{QStringLiteral("Time varchar collate nocase")};
        for (int c = 1; c < kAnalogColumns; ++c)
            columns << QStringLiteral("V%1 varchar").arg(c);
        QTest::newRow("after the clock, times compared without case")
            << night
            << QStringList{"create table caseless(" + columns.join(',') + ")", "insert into caseless select * from data",
                           "drop table data", "alter table caseless rename to data"}
            << atTheClock << false << "none";
        QTest::newRow("after the clock, a time held that is no ASCII text")
            << QStringList(night) + QStringList{dayTime(h2 + 1) + QStringLiteral(" \u00e9t\u00e9")} << QStringList()
            << atTheClock << false << "none";
        QTest::newRow("after the clock, a reading without a time")
            << night << QStringList() << QStringList{"null", dayTime(h2), dayTime(h2 + 5)} << false << "none";
    }

    void readingsAfterTheClock()
    {
        QFETCH(QStringList, day);
        QFETCH(QStringList, before);
        QFETCH(QStringList, steps);
        QFETCH(bool, alone);
        QFETCH(QString, then);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("SphUPSAnalog20241027.db"));
        QVERIFY(writeAnalogLog(file, kAnalogColumns, day));
        QVERIFY(execAllOnLog(file, before));
        LogFileReader reader(analogQuery);
        LogRows rows;
        QCOMPARE(reader.update(file, &rows), Outcome::Reloaded);
        QCOMPARE(rows, wholeDay(file));
        int n = 0;
        auto add = [&](const QString &step) {
            QStringList sql{QStringLiteral("begin")};
            for (const QString &time : step.split(QLatin1Char('|')))
                sql << readingAt(time, n++);
            sql << QStringLiteral("commit");
            return execAllOnLog(file, sql);
        };
        for (int i = 0; i < steps.size(); ++i) {
            QVERIFY(add(steps.at(i)));
            QCOMPARE(reader.update(file, &rows), alone ? Outcome::Appended : Outcome::Reloaded);
            QCOMPARE(rows, wholeDay(file));
            QCOMPARE(reader.wholeReads(), alone ? 1 : 2 + i);
            QCOMPARE(reader.appendReads(), alone ? 1 + i : 0);
        }
        QCOMPARE(rows.size(), day.size() + n);
        QCOMPARE(reader.update(file, &rows), Outcome::Unchanged);
        if (then == QLatin1String("none"))
            return;

        // Another day with more readings moved over it (they would pass for added ones if
        // the file were not told apart), or the file cut to nothing and written again in
        // place with fewer.
        if (then == QLatin1String("moved")) {
            const QString other = dir.filePath(QStringLiteral("other.db"));
            QVERIFY(writeAnalogLog(other, kAnalogColumns, readings(0, 3 * 3600, 5)));
            QCOMPARE(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
        } else {
            QFile f(file);
            QVERIFY(f.resize(0));
            QVERIFY(writeAnalogLog(file, kAnalogColumns, readings(3600, 3 * 3600, 30)));
        }
        QCOMPARE(reader.update(file, &rows), Outcome::Reloaded);
        QCOMPARE(rows, wholeDay(file));
        QCOMPARE(reader.wholeReads(), 2);
        QVERIFY(add(dayTime(2 * 3600 + 7)));
        QCOMPARE(reader.update(file, &rows), Outcome::Appended);
        QCOMPARE(rows, wholeDay(file));
        QCOMPARE(reader.wholeReads(), 2);
    }

    // A file replaced, rewritten, emptied, spoilt or deleted is read whole or gives no rows,
    // as a page opened on it would show.
    void replacedOrLostFiles_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("another file moved over it") << "moved" << Outcome::Reloaded;
        QTest::newRow("rewritten in place") << "rewritten" << Outcome::Reloaded;
        QTest::newRow("deleted and written again") << "recreated" << Outcome::Reloaded;
        QTest::newRow("cut to nothing") << "emptied" << Outcome::Failed;
        QTest::newRow("spoilt") << "garbage" << Outcome::Failed;
        QTest::newRow("deleted") << "deleted" << Outcome::Failed;
    }

    void replacedOrLostFiles()
    {
        QFETCH(QString, how);
        QFETCH(Outcome, outcome);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("SphUPSAlarm202405.db"));
        const QString other = dir.filePath(QStringLiteral("other.db"));
        QVERIFY(writeEventLog(file, mayEvents()));
        // Another month's events, more of them than the file has: as many records and
        // more would pass for added ones if the file were not told apart.
        QList<QPair<QString, QString>> others;
        for (int i = 0; i < 12; ++i)
            others.append({QStringLiteral("2024-06-%1 10:00:00").arg(i + 1, 2, 10, QLatin1Char('0')), QString::number(40 + i)});
        QVERIFY(writeEventLog(other, others));
        LogFileReader reader(eventQuery);
        LogRows rows;
        QCOMPARE(reader.update(file, &rows), Outcome::Reloaded);

        if (how == QLatin1String("moved")) {
            QCOMPARE(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(file).constData()), 0);
        } else if (how == QLatin1String("recreated")) {
            QVERIFY(QFile::remove(file));
            QVERIFY(writeEventLog(file, others));
        } else if (how == QLatin1String("deleted")) {
            QVERIFY(QFile::remove(file));
        } else {
            QFile src(other);
            QVERIFY(src.open(QIODevice::ReadOnly));
            QByteArray bytes = src.readAll();
            if (how == QLatin1String("emptied"))
                bytes.clear();
            else if (how == QLatin1String("garbage"))
                bytes = QByteArray(4096, 'x');
            QFile dst(file);
            QVERIFY(dst.open(QIODevice::WriteOnly | QIODevice::Truncate));   // the same file, new bytes
            QCOMPARE(dst.write(bytes), bytes.size());
            dst.close();
        }
        QCOMPARE(reader.update(file, &rows), outcome);
        QCOMPARE(rows, wholeRead(file));
        if (outcome == Outcome::Failed) {
            QVERIFY(rows.isEmpty());
            // Tried again at each update, as long as it fails; read once it is back.
            QCOMPARE(reader.update(file, &rows), Outcome::Failed);
            QFile::remove(file);
            QVERIFY(writeEventLog(file, mayEvents()));
            QCOMPARE(reader.update(file, &rows), Outcome::Reloaded);
        } else {
            QCOMPARE(rows.size(), 12);
            QCOMPARE(reader.update(file, &rows), Outcome::Unchanged);
        }
        QCOMPARE(rows, wholeRead(file));
    }
};

QTEST_GUILESS_MAIN(TestLogFileReader)
#include "tst_logfilereader.moc"
