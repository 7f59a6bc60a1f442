// The live schedule block: schedule time texts are read by their date and minute alone,
// and the next shutdown time is copied whole while another thread rewrites the block.

#include "power/schedulestate.h"

#include <QElapsedTimer>
#include <QReadLocker>
#include <QScopeGuard>
#include <QThread>
#include <QWriteLocker>
#include <QtTest>

#include <atomic>
#include <memory>

class ScheduleStateTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void parseScheduleTime_data();
    void parseScheduleTime();
    void nextShutdownCopiedWhole();
};

void ScheduleStateTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void ScheduleStateTest::parseScheduleTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("time");   // invalid: counts as no time

    const QDateTime t(QDate(2018, 10, 30), QTime(14, 5));
    QTest::newRow("English day name") << QStringLiteral("2018-10-30 14:05 Tuesday") << t;
    QTest::newRow("German day name") << QStringLiteral("2018-10-30 14:05 Dienstag") << t;
    QTest::newRow("Chinese day name") << QStringLiteral("2018-10-30 14:05 星期二") << t;
    QTest::newRow("wrong day name") << QStringLiteral("2018-10-30 14:05 Friday") << t;
    QTest::newRow("no day name") << QStringLiteral("2018-10-30 14:05") << t;
    QTest::newRow("year end") << QStringLiteral("2018-12-31 23:59 Monday")
                              << QDateTime(QDate(2018, 12, 31), QTime(23, 59));
    QTest::newRow("empty") << QString() << QDateTime();
    QTest::newRow("date only") << QStringLiteral("2018-10-30") << QDateTime();
    QTest::newRow("month 13") << QStringLiteral("2018-13-30 14:05 Tuesday") << QDateTime();
    QTest::newRow("hour 24") << QStringLiteral("2018-10-30 24:05 Tuesday") << QDateTime();
    QTest::newRow("31 November") << QStringLiteral("2018-11-31 14:05 Friday") << QDateTime();
    QTest::newRow("seconds appended") << QStringLiteral("2018-10-30 14:05:30 Tuesday")
                                      << QDateTime();
    QTest::newRow("words") << QStringLiteral("next Tuesday at noon") << QDateTime();
}

void ScheduleStateTest::parseScheduleTime()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, time);
    const QDateTime parsed = ::parseScheduleTime(text);
    QCOMPARE(parsed.isValid(), time.isValid());
    if (time.isValid()) {
        QCOMPARE(parsed, time);
        QCOMPARE(parsed.timeSpec(), Qt::LocalTime);
    }
}

void ScheduleStateTest::nextShutdownCopiedWhole()
{
    // Long texts, so that a copy made without the lock would catch one half-replaced.
    const QString a = QStringLiteral("2030-01-01 00:00 ") + QString(200, QLatin1Char('a'));
    const QString b = QStringLiteral("2031-02-02 01:01 ") + QString(300, QLatin1Char('b'));
    std::atomic<bool> stop{false};
    std::atomic<int> writes{0};
    std::unique_ptr<QThread> writer(QThread::create([&] {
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
    while ((writes.load() < 50000 || seenA < 1000 || seenB < 1000) && clock.elapsed() < 20000) {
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
    QWriteLocker lock(&scheduleState.lock);
    scheduleState = ScheduleState();
}

QTEST_GUILESS_MAIN(ScheduleStateTest)
#include "tst_schedulestate.moc"
