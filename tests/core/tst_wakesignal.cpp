// The wake-up of workers asleep while their feature is off: a wake given before the
// sleep starts is not lost, a stop ends the sleep, and a deadline ends it too.

#include <atomic>

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include "core/wakesignal.h"
#include "tests/support/waitfor.h"

class WakeSignalTest : public QObject {
    Q_OBJECT
private slots:
    void wakeBeforeSleepIsKept();
    void wakeAndStopEndTheSleep_data();
    void wakeAndStopEndTheSleep();
    void deadlineEndsTheSleep();
};

void WakeSignalTest::wakeBeforeSleepIsKept()
{
    WakeSignal signal;
    StopFlag stop;
    const quint64 seen = signal.count();
    signal.wake();   // between reading the count and going to sleep
    // A lost wake would sleep out the whole minute.
    constexpr int deadlineMs = 60000;
    QElapsedTimer clock;
    clock.start();
    signal.sleep(seen, stop, QDeadlineTimer(deadlineMs));
    QVERIFY2(clock.elapsed() < deadlineMs / 2, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(signal.count(), seen + 1);
}

void WakeSignalTest::wakeAndStopEndTheSleep_data()
{
    QTest::addColumn<bool>("byStop");
    QTest::newRow("wake") << false;
    QTest::newRow("stop") << true;
}

void WakeSignalTest::wakeAndStopEndTheSleep()
{
    QFETCH(bool, byStop);
    WakeSignal signal;
    StopFlag stop;
    std::atomic<bool> asleep{false};
    std::atomic<bool> done{false};
    QThread *sleeper = QThread::create([&] {
        const quint64 seen = signal.count();
        asleep = true;
        signal.sleep(seen, stop);
        done = true;
    });
    sleeper->start();
    WAIT_VERIFY(asleep, 5000);
    QTest::qWait(200);
    QVERIFY(!done);
    if (byStop) {
        stop.stop();
        signal.rouse();
    } else {
        signal.wake();
    }
    QVERIFY(sleeper->wait(5000));
    QVERIFY(done);
    delete sleeper;
}

void WakeSignalTest::deadlineEndsTheSleep()
{
    WakeSignal signal;
    StopFlag stop;
    QElapsedTimer clock;
    clock.start();
    signal.sleep(signal.count(), stop, QDeadlineTimer(300));
    QVERIFY(clock.elapsed() >= 290);
}

QTEST_GUILESS_MAIN(WakeSignalTest)
#include "tst_wakesignal.moc"
