#include "notify/sms_thread.h"
#include "tests/support/threadwakesupport.h"

#include <QElapsedTimer>
#include <QtTest>

// The SMS thread blocks between its one-second passes and ends at once when stopped.
class SmsThreadTest : public QObject {
    Q_OBJECT
private slots:
    void blocksBetweenPasses();
    void stopEndsTheWait();
    void stopBeforeStart();
};

void SmsThreadTest::blocksBetweenPasses()
{
    sms_thread t;
    t.start();
    QTRY_VERIFY(threadtest::voluntarySwitches(QStringLiteral("sms")) >= 0);
    const qint64 before = threadtest::voluntarySwitches(QStringLiteral("sms"));
    QTest::qWait(2000);
    const qint64 sleeps = threadtest::voluntarySwitches(QStringLiteral("sms")) - before;
    t.stopThread();
    QVERIFY(t.wait(5000));
    // Two one-second pauses, and one spare for a pass that straddles the window; a
    // thread sleeping in 10 ms steps shows some two hundred.
    QVERIFY2(sleeps <= 4, qPrintable(QString::number(sleeps)));
}

void SmsThreadTest::stopEndsTheWait()
{
    sms_thread t;
    t.start();
    QTest::qWait(100);   // into its pause; were it slower, it sees the flag before it
    QElapsedTimer clock;
    clock.start();
    t.stopThread();
    QVERIFY(t.wait(5000));
    // Not the rest of the second: the stop wakes it.
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
}

void SmsThreadTest::stopBeforeStart()
{
    sms_thread t;
    t.stopThread();
    QElapsedTimer clock;
    clock.start();
    t.start();
    QVERIFY(t.wait(5000));
    QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
}

QTEST_GUILESS_MAIN(SmsThreadTest)
#include "tst_smsthread.moc"
