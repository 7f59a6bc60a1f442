#pragma once

// The tests' one way of waiting on a condition: these waits fail as soon as their time
// is up, saying what they waited for. Qt's QTRY_* macros wait twice their time again
// after a miss (to report how long would have done), so a few missed waits of a minute
// carry a test past CTest's time-out, and it ends with no word on what it waited for.

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

namespace waittest {

// Processes events in short steps until condition holds or ms have passed; true if it held.
template <typename Condition>
bool waitFor(Condition condition, qint64 ms)
{
    // A time already past is none left (QDeadlineTimer takes -1 for forever).
    const QDeadlineTimer deadline(qMax<qint64>(0, ms));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(int(qBound<qint64>(1, deadline.remainingTime(), 20)));
    }
    return true;
}

// The same without running this thread's event loop, so only a worker's own loop can
// deliver what the condition waits for.
template <typename Condition>
bool waitWithoutEvents(Condition condition, qint64 ms)
{
    const QDeadlineTimer deadline(qMax<qint64>(0, ms));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(quint64(qBound<qint64>(1, deadline.remainingTime(), 20)));
    }
    return true;
}

} // namespace waittest

#define WAIT_VERIFY(expr, ms)                                                                        \
    QVERIFY2(waittest::waitFor([&] { return bool(expr); }, (ms)), "waited " #ms " ms in vain for: " #expr)

// On a miss, QCOMPARE shows both values.
#define WAIT_COMPARE(actual, expected, ms)                                                           \
    do {                                                                                             \
        if (!waittest::waitFor([&] { return (actual) == (expected); }, (ms)))                        \
            qWarning("waited " #ms " ms in vain for: " #actual " == " #expected);                    \
        QCOMPARE(actual, expected);                                                                  \
    } while (false)
