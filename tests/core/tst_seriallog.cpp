/*
 * Checks the log writer behind serialLog(): when a line starts the file afresh, when it is
 * appended, and how its time stamp reads. Before a case runs, init() points the log at serial.log
 * in a temporary folder and makes it forget that a run has begun, so no case depends on the one
 * before. The cases then call serialLog() and read the file back from disk through readAll() and
 * lines(). The stamp functions are held against QDateTime's own text, first for given times and
 * then for instants around zone changes.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "core/seriallog.h"
#include "tests/support/zonescope.h"

// The diagnostic file: a fresh file for the first line of a run and after 1 MiB.
class SerialLogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();
    void firstLineOfRunStartsAfresh();
    void lineFormat();
    void stampAsQDateTimeWritesIt_data();
    void stampAsQDateTimeWritesIt();
    void stampOfInstantAcrossZoneChanges_data();
    void stampOfInstantAcrossZoneChanges();
    void sizeRule_data();
    void sizeRule();
    void unopenableFileLosesLine();
    void fileGoneWhileOpen_data();
    void fileGoneWhileOpen();
    void linesFromSeveralThreads();

private:
    // Lives as long as the test object, so the data rows of one case share the folder: a file that
    // a row leaves under another name is still there for the next row.
    QTemporaryDir m_dir;
    QString m_path;
};

namespace {
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// A failed check in here marks the test as failed but returns from this helper only; the calling
// test goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), qint64(content.size()));
}

// Splits at line ends: "a\nb\n" gives a, b and an empty tail, and that one tail is dropped. Blank
// lines inside still count, and a missing or empty file gives an empty list.
QList<QByteArray> lines(const QString &path)
{
    QList<QByteArray> l = readAll(path).split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}
}

void SerialLogTest::init()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath("serial.log");
    QFile::remove(m_path);
    setSerialLogPath(m_path);
    // Must be repeated for every case: while the log counts the run as started it appends, and a
    // case that puts old text in the file first would find that text still there.
    resetSerialLog();
}

void SerialLogTest::cleanupTestCase()
{
    // The temporary folder goes when the test object does, so the log must not keep a path into
    // it.
    setSerialLogPath(QString());
}

void SerialLogTest::firstLineOfRunStartsAfresh()
{
    writeFile(m_path, "an old run's line\nand another\n");
    serialLog(QStringLiteral("COM3 open"));
    QList<QByteArray> l = lines(m_path);
    // One line and not three: the two old lines were cut away, not followed.
    QCOMPARE(l.size(), 1);
    QVERIFY(l.first().endsWith(" : COM3 open"));

    serialLog(QStringLiteral("second"));
    serialLog(QStringLiteral("third"));
    l = lines(m_path);
    QCOMPARE(l.size(), 3);
    QVERIFY(l.at(1).endsWith(" : second"));
    QVERIFY(l.at(2).endsWith(" : third"));

    // A new run (the flag forgotten) starts the file again.
    resetSerialLog();
    serialLog(QStringLiteral("next run"));
    l = lines(m_path);
    QCOMPARE(l.size(), 1);
    QVERIFY(l.first().endsWith(" : next run"));
}

void SerialLogTest::lineFormat()
{
    // A stamp ends at whole milliseconds; the margin of one on either side keeps the comparison
    // from hinging on the edge.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1);
    serialLog(QStringLiteral("text: with colon 'and quotes'"));
    const QDateTime after = QDateTime::currentDateTime().addMSecs(1);
    const QByteArray content = readAll(m_path);
    QVERIFY(content.endsWith('\n'));
    const QRegularExpression re(QStringLiteral(
        "^(\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3}) : text: with colon 'and quotes'\\n$"));
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(content));
    QVERIFY2(m.hasMatch(), content.constData());
    const QDateTime stamp = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    QVERIFY(stamp.isValid());
    QVERIFY(stamp >= before && stamp <= after);
}

void SerialLogTest::sizeRule_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("freshAfterNext");
    // The size is judged before the line is written. Here "finds the size" adds 23 + 3 + 14 + 1 =
    // 41 bytes and takes the file to 1048616, past 1 MiB, yet the line after it must still be
    // appended.
    QTest::newRow("below 1 MiB") << qint64(1048575) << false;
    QTest::newRow("exactly 1 MiB keeps growing") << qint64(1048576) << false;
    QTest::newRow("one byte over") << qint64(1048577) << true;
    QTest::newRow("far over") << qint64(3 * 1048576) << true;
}

void SerialLogTest::sizeRule()
{
    QFETCH(qint64, size);
    QFETCH(bool, freshAfterNext);

    serialLog(QStringLiteral("start"));
    // Grow the file to the size under test.
    {
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The bytes added by growing the file are zeros, so the line ends counted further down
        // come from log lines alone.
        QVERIFY(f.resize(size));
    }
    serialLog(QStringLiteral("finds the size"));
    const QByteArray afterFirst = readAll(m_path);
    // The call that finds the size still appends.
    QVERIFY(afterFirst.size() > size);
    QVERIFY(afterFirst.endsWith(" : finds the size\n"));

    serialLog(QStringLiteral("after"));
    const QByteArray afterSecond = readAll(m_path);
    if (freshAfterNext) {
        QCOMPARE(afterSecond.count('\n'), 1);
        QVERIFY(afterSecond.endsWith(" : after\n"));
        // And the file grows again from there.
        serialLog(QStringLiteral("again"));
        QCOMPARE(lines(m_path).size(), 2);
    } else {
        QVERIFY(afterSecond.startsWith(afterFirst));
        QVERIFY(afterSecond.endsWith(" : after\n"));
    }
}

void SerialLogTest::unopenableFileLosesLine()
{
    // A folder in the file's place: nothing is written and nothing breaks.
    QVERIFY(QDir().mkpath(m_path));
    serialLog(QStringLiteral("lost"));
    QVERIFY(QFileInfo(m_path).isDir());
    QVERIFY(QDir().rmdir(m_path));
    // The run has started, so the next line appends to what is there.
    writeFile(m_path, "kept\n");
    // The lost line still counted as the first of the run. Had it not, this one would cut the file
    // and "kept" would be gone.
    serialLog(QStringLiteral("appended"));
    const QList<QByteArray> l = lines(m_path);
    QCOMPARE(l.size(), 2);
    QCOMPARE(l.first(), QByteArray("kept"));
}

void SerialLogTest::fileGoneWhileOpen_data()
{
    QTest::addColumn<QByteArray>("replacement");   // null: the file is only removed
    QTest::newRow("removed") << QByteArray();
    QTest::newRow("replaced by another file") << QByteArray("someone else's\n");
    // Empty but not null, and the difference matters: the test creates a file for this row and
    // none for the null one.
    QTest::newRow("replaced by an empty file") << QByteArray("");
}

void SerialLogTest::fileGoneWhileOpen()
{
    QFETCH(QByteArray, replacement);
    serialLog(QStringLiteral("first"));
    serialLog(QStringLiteral("second"));
    // Moved aside, as a rotation would: the lines written so far stay there.
    const QString aside = m_dir.filePath("serial.log.old");
    // A file left by the row before would make the rename fail, as QFile::rename() does not
    // overwrite.
    QFile::remove(aside);
    QVERIFY(QFile::rename(m_path, aside));
    if (!replacement.isNull())
        writeFile(m_path, replacement);

    serialLog(QStringLiteral("third"));
    const QList<QByteArray> old = lines(aside);
    QCOMPARE(old.size(), 2);
    QVERIFY(old.at(1).endsWith(" : second"));
    // The line goes to the file under the name, after what is there; the run has
    // started, so nothing is truncated.
    const QByteArray now = readAll(m_path);
    QVERIFY2(now.startsWith(replacement.isNull() ? QByteArray() : replacement), now.constData());
    // With "someone else's\n" in place this is 1 + 1 = 2 line ends; for the removed and the empty
    // file it is 0 + 1.
    QCOMPARE(now.count('\n'), replacement.count('\n') + 1);
    QVERIFY(now.endsWith(" : third\n"));
    serialLog(QStringLiteral("fourth"));
    const QByteArray after = readAll(m_path);
    QVERIFY(after.startsWith(now));
    QVERIFY(after.endsWith(" : fourth\n"));
    QCOMPARE(lines(m_path).size(), replacement.count('\n') + 2);
}

void SerialLogTest::linesFromSeveralThreads()
{
    // Written before any worker exists, so the fresh start of the file is over when the threads
    // begin to compete.
    serialLog(QStringLiteral("start"));
    const int threads = 4;
    const int perThread = 200;
    QList<QThread *> workers;
    for (int t = 0; t < threads; ++t) {
        workers << QThread::create([t] {
            for (int i = 0; i < perThread; ++i)
                serialLog(QStringLiteral("thread %1 line %2").arg(t).arg(i));
        });
    }
    for (QThread *w : workers)
        w->start();
    for (QThread *w : workers) {
        QVERIFY(w->wait(30000));
        delete w;
    }
    // Every line whole, each on its own, none lost.
    const QList<QByteArray> l = lines(m_path);
    // The first line and 4 times 200 from the workers: 801.
    QCOMPARE(l.size(), 1 + threads * perThread);
    const QRegularExpression re(QStringLiteral(
        "^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} : (start|thread \\d line \\d+)$"));
    QSet<QByteArray> seen;
    for (const QByteArray &line : l) {
        QVERIFY2(re.match(QString::fromUtf8(line)).hasMatch(), line.constData());
        // Skips the 23 characters of the stamp and the 3 of " : ". What remains differs for every
        // call, so a line written twice in place of another would make the set smaller than the
        // list.
        seen.insert(line.mid(26));
    }
    QCOMPARE(seen.size(), l.size());
}

QTEST_GUILESS_MAIN(SerialLogTest)
void SerialLogTest::stampAsQDateTimeWritesIt_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("expected");
    const auto at = [](int y, int mo, int d, int h, int mi, int s, int ms) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
    };
    QTest::newRow("midnight") << at(2026, 1, 1, 0, 0, 0, 0) << "2026-01-01 00:00:00.000";
    QTest::newRow("last ms of a year") << at(2026, 12, 31, 23, 59, 59, 999) << "2026-12-31 23:59:59.999";
    QTest::newRow("one digit everywhere") << at(2024, 2, 9, 7, 5, 3, 7) << "2024-02-09 07:05:03.007";
    QTest::newRow("two digit ms") << at(2024, 2, 29, 12, 30, 45, 42) << "2024-02-29 12:30:45.042";
    QTest::newRow("first four-digit year") << at(1000, 10, 10, 10, 10, 10, 100) << "1000-10-10 10:10:10.100";
    QTest::newRow("last four-digit year") << at(9999, 12, 31, 23, 0, 1, 500) << "9999-12-31 23:00:01.500";
    // The year is padded to four digits, which keeps the stamp at 23 characters.
    QTest::newRow("three-digit year") << at(999, 6, 15, 1, 2, 3, 4) << "0999-06-15 01:02:03.004";
    // A time carrying its own zone is stamped as it stands, not turned into local time first.
    QTest::newRow("UTC") << QDateTime(QDate(2025, 3, 30), QTime(1, 30), Qt::UTC) << "2025-03-30 01:30:00.000";
    // No stamp at all for an invalid time, rather than zeros or a partial text.
    QTest::newRow("invalid") << QDateTime() << "";
}

void SerialLogTest::stampAsQDateTimeWritesIt()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, expected);
    // Compared with a fixed text and with QDateTime's format, so a slip in the table and a slip in
    // the function both show.
    QCOMPARE(serialLogStamp(time), expected);
    QCOMPARE(serialLogStamp(time), time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")));
}

void SerialLogTest::stampOfInstantAcrossZoneChanges_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("change");
    const auto utc = [](int y, int mo, int d, int h, int mi) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
    };
    QTest::newRow("Berlin, clocks forward") << QByteArray("Europe/Berlin") << utc(2025, 3, 30, 1, 0);
    QTest::newRow("Berlin, clocks back") << QByteArray("Europe/Berlin") << utc(2025, 10, 26, 1, 0);
    QTest::newRow("Lord Howe, half an hour back") << QByteArray("Australia/Lord_Howe") << utc(2025, 4, 5, 15, 0);
    QTest::newRow("St John's, half-hour zone forward") << QByteArray("America/St_Johns") << utc(2025, 3, 9, 5, 30);
    QTest::newRow("Kolkata, no change, local midnight") << QByteArray(zonetest::kFarZone)
                                                         << utc(2025, 6, 30, 18, 30);
    QTest::newRow("UTC, turn of the year") << QByteArray("UTC") << utc(2026, 1, 1, 0, 0);
}

// Instants from an hour before a zone's change to an hour after, in steps that fall on
// every kind of second and millisecond, stamp as QDateTime writes them in that zone.
void SerialLogTest::stampOfInstantAcrossZoneChanges()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, change);
    // Has to stay alive to the end of the test: the local times in the loop and the stamp of the
    // line logged below both depend on the zone in force.
    zonetest::ZoneScope scope(zone.constData());
    const qint64 at = change.toMSecsSinceEpoch();
    QSet<QString> distinct;
    for (qint64 ms = at - 3600000; ms <= at + 3600000; ms += 61237) {
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
        const QString stamp = serialLogStampAt(ms);
        QCOMPARE(stamp, local.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")));
        distinct.insert(stamp);
    }
    // The two hours are 7200000 ms, and 7200000 / 61237 is 117.6, so the loop takes steps 0 to
    // 117. Where clocks go back an hour or half an hour the same wall time comes twice, but
    // neither 3600000 nor 1800000 is a multiple of 61237, so no two stamps coincide.
    QCOMPARE(distinct.size(), 118);
    // The line's own stamp is the current instant's.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    serialLog(QStringLiteral("now"));
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    const QList<QByteArray> written = lines(m_path);
    QCOMPARE(written.size(), 1);
    const QString stamp = QString::fromLatin1(written.first().left(23));
    // Stamps of fixed width with the year first sort as text in the order of time, so plain string
    // comparison is enough.
    QVERIFY2(stamp >= serialLogStampAt(before) && stamp <= serialLogStampAt(after), written.first().constData());
    QCOMPARE(written.first().mid(23), QByteArray(" : now"));
}

#include "tst_seriallog.moc"
