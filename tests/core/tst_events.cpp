/*
 * Exercises the queues that carry events and UPS commands between threads, along with the event
 * filter, the test SMS and the reset of the countdown state. Events enter through PostEvent,
 * postEventRecords or queueAlarmEvents, and the tests read them back from the shared alarm, mail
 * and SMS queues. Those queues and their channel switches outlive a single test, so init() empties
 * and switches them off before each one. Checks on the main thread read the shared records without
 * locking. Worker threads take the lock of the queue they touch, and their results are compared
 * only after they have been joined.
 */
#include <atomic>
#include <vector>

#include <QFile>
#include <QReadLocker>
#include <QTemporaryDir>
#include <QThread>
#include <QWriteLocker>
#include <QtTest>

#include "core/countdownstate.h"
#include "core/events.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, and init() is a hook rather than a test.
class EventsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void postEventReachesThreeQueues();
    void burstOfPostsWakesTheWriterOnce();
    void lastWaitForTheWriter();
    void offChannelQueueBound_data();
    void offChannelQueueBound();
    void isEventSelected_data();
    void isEventSelected();
    void postTestSms();
    void resetAlarmStateDeletesPopup();
    void stressPostersAndDrainers();
    void commandQueueStress();
};

namespace {
// Each lock is dropped at its closing brace before the next is taken, so no two are held together
// and no lock order arises. Clearing offDropsLogged lets the next overflow write its log line
// again. UpsCommandQueue, commConfig and countdownState are not touched here; tests using them set
// them up themselves.
void clearQueues()
{
    { QWriteLocker l(&AlarmEventQueue.lock); AlarmEventQueue.items.clear(); }
    { QWriteLocker l(&EmailEventQueue.lock); EmailEventQueue.items.clear(); EmailEventQueue.offDropsLogged = false; }
    { QWriteLocker l(&smsConfig.lock); smsConfig.SmsEventQueue.clear(); smsConfig.enabled = false;
      smsConfig.testNumber.clear(); smsConfig.countryCode.clear(); smsConfig.offDropsLogged = false; }
    { QWriteLocker l(&emailConfig.lock); emailConfig.Emailflag = false; }
}

// Only the switches change: queued events and the offDropsLogged flags stay as they were, so a
// queue that grew while its channel was on is not shortened by switching it off.
void setChannels(bool mailOn, bool smsOn)
{
    { QWriteLocker l(&emailConfig.lock); emailConfig.Emailflag = mailOn; }
    { QWriteLocker l(&smsConfig.lock); smsConfig.enabled = smsOn; }
}

// Keeps queue order, so one list comparison checks the number, order and identity of the events
// together.
QList<int> codesOf(const QList<EventRecord> &items)
{
    QList<int> codes;
    for (const EventRecord &e : items)
        codes << e.code;
    return codes;
}

// The upper end is excluded: range(6, 26) gives the 20 codes 6 to 25. It is empty when from is not
// below to.
QList<int> range(int from, int to)
{
    QList<int> codes;
    for (int c = from; c < to; ++c)
        codes << c;
    return codes;
}

// Counts occurrences of the text rather than lines. A file that cannot be opened counts as 0, so a
// log that was never created satisfies the cases that expect no line.
int linesWith(const QString &file, const QString &text)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(f.readAll()).count(text);
}
}

// Runs before every test function and again before every data row, so rows do not see each other's
// events.
void EventsTest::init()
{
    clearQueues();
}

void EventsTest::postEventReachesThreeQueues()
{
    PostEvent(ShutdownOsEventCode);
    PostEvent(15);
    // Both channels are off after init(), but two events are well below the bound of 20 that
    // applies then, so nothing is dropped.
    QCOMPARE(AlarmEventQueue.items.size(), 2);
    QCOMPARE(EmailEventQueue.items.size(), 2);
    QCOMPARE(smsConfig.SmsEventQueue.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const int code = i == 0 ? ShutdownOsEventCode : 15;
        const EventRecord &a = AlarmEventQueue.items.at(i);
        QCOMPARE(a.code, code);
        QCOMPARE(EmailEventQueue.items.at(i).code, code);
        QCOMPARE(smsConfig.SmsEventQueue.at(i).code, code);
        // The times must be equal, not merely close: one post takes one timestamp and gives it to
        // all three queues.
        QCOMPARE(EmailEventQueue.items.at(i).time, a.time);
        QCOMPARE(smsConfig.SmsEventQueue.at(i).time, a.time);
        QCOMPARE(a.category, 1);
        QCOMPARE(a.active, -1);
    }
    EventRecord blank;
    QCOMPARE(blank.code, 255);
    // A default record carries the current time. One second of tolerance covers the clock ticking
    // over between construction and this line.
    QVERIFY(qAbs(blank.time.secsTo(QDateTime::currentDateTime())) <= 1);
}

void EventsTest::burstOfPostsWakesTheWriterOnce()
{
    // Posts made by an earlier test may have left the wake pending, and init() does not clear it;
    // the first post below would then emit nothing.
    clearAlarmWake();
    // The spy has to exist before the first post, because it records only signals emitted after
    // its construction.
    QSignalSpy wakes(&alarmQueueNotifier(), &AlarmQueueNotifier::eventsPosted);
    PostEvent(15);
    PostEvent(14);
    EventRecord notice;
    notice.code = 81;
    postEventRecords({notice, notice});
    queueAlarmEvents({notice});
    QCOMPARE(wakes.count(), 1);
    // Two single posts, a batch of two and one alarm-only record make 5. The mail queue checked at
    // the end holds 4, since queueAlarmEvents feeds the alarm queue alone and postEventRecords
    // feeds the mail queue too.
    QCOMPARE(AlarmEventQueue.items.size(), 5);

    // Once the writer has looked, the next post wakes it again.
    clearAlarmWake();
    // An empty list emits nothing and does not use up the wake either: the next non-empty call
    // still raises the count to 2.
    queueAlarmEvents({});
    QCOMPARE(wakes.count(), 1);
    queueAlarmEvents({notice});
    QCOMPARE(wakes.count(), 2);
    QCOMPARE(AlarmEventQueue.items.size(), 6);
    QCOMPARE(EmailEventQueue.items.size(), 4);
}

// The end's wait for the alarm-log writer: done once a writer has taken the events,
// and bounded when none does.
void EventsTest::lastWaitForTheWriter()
{
    // An empty queue succeeds even with no time to wait.
    QVERIFY(waitForAlarmQueueEmpty(0));
    PostEvent(15);
    QElapsedTimer clock;
    clock.start();
    // Nobody drains the queue here, so the call must use up its 200 ms and return false. Only the
    // lower limit is checked, as a busy machine may take longer.
    QVERIFY(!waitForAlarmQueueEmpty(200));
    QVERIFY(clock.elapsed() >= 200);

    std::atomic<bool> taken{false};
    QThread *writer = QThread::create([&] {
        // Gives the main thread time to start waiting while the event is still queued. The checks
        // hold as well if it starts late.
        QThread::msleep(100);
        QWriteLocker lock(&AlarmEventQueue.lock);
        AlarmEventQueue.items.clear();
        // Set while the lock is still held, so whoever finds the queue empty under that lock also
        // finds taken true.
        taken = true;
    });
    writer->start();
    QVERIFY(waitForAlarmQueueEmpty(60000));
    QVERIFY(taken.load());
    // The thread uses clock-independent locals by reference and must have finished before its
    // QThread is deleted; the caller owns what QThread::create returns.
    QVERIFY(writer->wait(60000));
    delete writer;
}

void EventsTest::offChannelQueueBound_data()
{
    QTest::addColumn<bool>("mailOn");
    QTest::addColumn<bool>("smsOn");
    QTest::newRow("mail off") << false << true;
    QTest::newRow("SMS off") << true << false;
    QTest::newRow("both off") << false << false;
    QTest::newRow("both on") << true << true;
}

// While a channel is off its queue keeps the newest 20 events: singles and a batch past
// the bound drop the oldest, with one serial.log line for the whole time it is off.
void EventsTest::offChannelQueueBound()
{
    QFETCH(bool, mailOn);
    QFETCH(bool, smsOn);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath("serial.log");
    // The directory is new for each row, so the line counts below start from an absent file.
    setSerialLogPath(log);
    resetSerialLog();
    setChannels(mailOn, smsOn);

    for (int code = 0; code < 10; ++code)
        PostEvent(code);
    QList<EventRecord> batch;
    // Codes 10 to 24 are 15 records. They take an off queue from 10 to 25 in one call, so codes 0
    // to 4 fall out together.
    for (int code = 10; code < 25; ++code) {
        EventRecord r;
        r.code = code;
        batch << r;
    }
    postEventRecords(batch);
    // A single post on a full queue: code 25 comes in and code 5 goes out, which leaves 6 to 25.
    PostEvent(25);

    const QList<int> all = range(0, 26);
    const QList<int> newest = range(6, 26);
    QCOMPARE(codesOf(AlarmEventQueue.items), all);
    QCOMPARE(codesOf(EmailEventQueue.items), mailOn ? all : newest);
    QCOMPARE(codesOf(smsConfig.SmsEventQueue), smsOn ? all : newest);
    // The batch and the single post both overflowed, yet just one line is expected.
    QCOMPARE(linesWith(log, "Email: off;"), mailOn ? 0 : 1);
    QCOMPARE(linesWith(log, "SMS: off;"), smsOn ? 0 : 1);

    // On again, then off: the next overflow is reported once more.
    setChannels(true, true);
    // This post, made while both channels are on, is what allows a second log line, since
    // setChannels leaves offDropsLogged alone. It also lets a queue of 20 grow to 21.
    PostEvent(26);
    setChannels(mailOn, smsOn);
    PostEvent(27);
    // The off queue reached 22 with code 27 and is cut back to 20, dropping two at once. The queue
    // that stayed on holds all of 0 to 27, which is 28.
    QCOMPARE(EmailEventQueue.items.size(), mailOn ? 28 : 20);
    QCOMPARE(smsConfig.SmsEventQueue.size(), smsOn ? 28 : 20);
    QCOMPARE(linesWith(log, "Email: off;"), mailOn ? 0 : 2);
    QCOMPARE(linesWith(log, "SMS: off;"), smsOn ? 0 : 2);
    // Moves the log away from the temporary directory before dir goes out of scope and deletes it.
    setSerialLogPath(QString());
}

void EventsTest::isEventSelected_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("selected");

    // Codes 64 and 94 are selected although no mask bit is set.
    QTest::newRow("64 passes with mask 0") << 1 << 0 << 64 << 1;
    QTest::newRow("94 passes with mask 0, mode 2") << 2 << 0 << 94 << 1;
    // In modes 1, 3 and 5 the bit is code / 2, so each bit covers a pair: 14 and 15 share bit 7,
    // while 13 belongs to bit 6.
    QTest::newRow("mode 5 bit 7: code 14") << 5 << (1 << 7) << 14 << 1;
    QTest::newRow("mode 5 bit 7: code 15") << 5 << (1 << 7) << 15 << 1;
    QTest::newRow("mode 5 bit 7: code 13") << 5 << (1 << 7) << 13 << 0;
    QTest::newRow("mode 1 bit 0: code 1") << 1 << 1 << 1 << 1;
    QTest::newRow("mode 3 bit 3: code 6") << 3 << (1 << 3) << 6 << 1;
    // In modes 2 and 4 the pairs start at code 20 and the bit is (code - 20) / 2: 20 and 21 use
    // bit 0, 22 uses bit 1, and 62 and 63 use bit 21.
    QTest::newRow("mode 2 bit 0: code 20") << 2 << 1 << 20 << 1;
    QTest::newRow("mode 2 bit 0: code 21") << 2 << 1 << 21 << 1;
    QTest::newRow("mode 2 bit 0: code 22") << 2 << 1 << 22 << 0;
    QTest::newRow("mode 4 bit 21: code 62") << 4 << (1 << 21) << 62 << 1;
    QTest::newRow("mode 4 bit 21: code 63") << 4 << (1 << 21) << 63 << 1;
    // A mask of -1 has every bit set, so the refusal comes from the code lying below 20 and not
    // from the mask.
    QTest::newRow("mode 4 single-phase code 3") << 4 << -1 << 3 << 0;
    QTest::newRow("mode 2 code 0 all bits") << 2 << -1 << 0 << 0;
    // In modes 0 and 6 bit 0 decides whatever the code is. In the next row mask 2 would match code
    // 2 by the code / 2 rule, but bit 0 is clear and the answer is 0.
    QTest::newRow("mode 0 bit 0 judges code 40") << 0 << 1 << 40 << 1;
    QTest::newRow("mode 0 without bit 0") << 0 << 2 << 2 << 0;
    QTest::newRow("mode 6 bit 0") << 6 << 1 << 63 << 1;
    // Code 62 gives bit 31, the sign bit. The mask is negative as an int, and the bit must still
    // be found.
    QTest::newRow("mode 1 high bit 31") << 1 << int(0x80000000u) << 62 << 1;
}

void EventsTest::isEventSelected()
{
    QFETCH(int, mode);
    QFETCH(int, mask);
    QFETCH(int, code);
    QFETCH(int, selected);
    {
        // IsEventSelected takes no mode argument, so the mode is stored in commConfig first. The
        // block ends before the call, which therefore runs with the lock free.
        QWriteLocker l(&commConfig.lock);
        commConfig.DeviceComMode = mode;
    }
    QCOMPARE(IsEventSelected(mask, code), selected);
}

void EventsTest::postTestSms()
{
    // SMS is off after init(), so the request must leave no trace: no event and no stored number.
    PostTestSms(QStringLiteral("+86"), QStringLiteral("123"));
    QVERIFY(smsConfig.SmsEventQueue.isEmpty());
    QVERIFY(smsConfig.testNumber.isEmpty());
    QVERIFY(smsConfig.countryCode.isEmpty());

    smsConfig.enabled = true;
    PostTestSms(QStringLiteral("+86"), QStringLiteral("123"));
    QCOMPARE(smsConfig.SmsEventQueue.size(), 1);
    QCOMPARE(smsConfig.SmsEventQueue.first().code, SmsTestEventCode);
    // The destination is kept in smsConfig beside the queue; the queued record is recognised by
    // its code.
    QCOMPARE(smsConfig.testNumber, QStringLiteral("123"));
    QCOMPARE(smsConfig.countryCode, QStringLiteral("+86"));
    // Unlike PostEvent, a test SMS goes to the SMS queue alone.
    QVERIFY(AlarmEventQueue.items.isEmpty());
    QVERIFY(EmailEventQueue.items.isEmpty());
}

void EventsTest::resetAlarmStateDeletesPopup()
{
    // Every field starts away from its reset value, so one that resetAlarmState() skips fails its
    // check.
    countdownState.popupReshowCounter = 4;
    countdownState.mainsFailRemaining = 10;
    countdownState.mainsFailElapsed = 3;
    countdownState.battLowRemaining = 2;
    countdownState.battLowElapsed = 1;
    countdownState.popupClosedByUser = true;
    resetAlarmState();
    QCOMPARE(countdownState.popupReshowCounter, 0);
    QCOMPARE(countdownState.mainsFailRemaining, 0);
    QCOMPARE(countdownState.mainsFailElapsed, 0);
    QCOMPARE(countdownState.battLowRemaining, 0);
    QCOMPARE(countdownState.battLowElapsed, 0);
    QVERIFY(!countdownState.popupClosedByUser);

    QPointer<QObject> popup = new QObject;
    countdownState.alarmPopup = popup.data();
    resetAlarmState();
    // No event loop runs between the call and this check, so the pop-up has to be deleted directly
    // and not by a deferred delete.
    QVERIFY(popup.isNull());
    QVERIFY(countdownState.alarmPopup.isNull());
    // A pop-up deleted elsewhere is not deleted again, and the counters still go to 0.
    int destroyed = 0;
    QObject *gone = new QObject;
    connect(gone, &QObject::destroyed, this, [&destroyed] { ++destroyed; });
    countdownState.alarmPopup = gone;
    delete gone;
    QCOMPARE(destroyed, 1);
    // The stored pointer clears itself when its object dies, which is how the next reset can tell
    // that nothing is left to delete.
    QVERIFY(countdownState.alarmPopup.isNull());
    countdownState.popupReshowCounter = 2;
    countdownState.mainsFailRemaining = 7;
    countdownState.mainsFailElapsed = 5;
    countdownState.battLowRemaining = 9;
    countdownState.battLowElapsed = 4;
    countdownState.popupClosedByUser = true;
    resetAlarmState();
    QCOMPARE(destroyed, 1);
    QVERIFY(countdownState.alarmPopup.isNull());
    QCOMPARE(countdownState.popupReshowCounter, 0);
    QCOMPARE(countdownState.mainsFailRemaining, 0);
    QCOMPARE(countdownState.mainsFailElapsed, 0);
    QCOMPARE(countdownState.battLowRemaining, 0);
    QCOMPARE(countdownState.battLowElapsed, 0);
    QVERIFY(!countdownState.popupClosedByUser);
}

void EventsTest::stressPostersAndDrainers()
{
    // Both channels on: their queues keep every event.
    setChannels(true, true);
    const int posters = 6;
    // Must not exceed 10000, because the code p * 10000 + i is split again below: event 17 of
    // poster 2 is 20017.
    const int perPoster = 3000;
    std::atomic<bool> done{false};
    std::vector<QThread *> threads;
    for (int p = 0; p < posters; ++p) {
        // p is captured by value, since the loop changes it while earlier threads may already be
        // running.
        threads.push_back(QThread::create([p] {
            for (int i = 0; i < perPoster; ++i)
                PostEvent(p * 10000 + i);
        }));
    }
    QList<EventRecord> drained;
    QThread *drainer = QThread::create([&] {
        for (;;) {
            // Read before the swap on purpose. If it is true, all posters have finished and this
            // swap takes whatever is left; read afterwards, events posted in between could be
            // lost.
            const bool last = done.load();
            QList<EventRecord> batch;
            {
                QWriteLocker l(&AlarmEventQueue.lock);
                // Swapping empties the queue in one short step, so posters wait as little as
                // possible; the longer append happens outside the lock.
                batch.swap(AlarmEventQueue.items);
            }
            drained.append(batch);
            if (last)
                break;
            QThread::usleep(50);
        }
    });
    // Readers copying the other queues while they grow.
    QThread *reader = QThread::create([&] {
        while (!done.load()) {
            QReadLocker l(&EmailEventQueue.lock);
            // The copy shares the list's data and is destroyed before the read lock is released,
            // so posters do not append while it exists.
            const QList<EventRecord> copy = EmailEventQueue.items;
            Q_UNUSED(copy);
        }
    });
    drainer->start();
    reader->start();
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        // The time limit turns a deadlock into a failed test instead of a hang.
        QVERIFY(t->wait(60000));
        delete t;
    }
    // Set only once every poster has been joined; the drainer's last pass relies on this.
    done = true;
    QVERIFY(drainer->wait(60000));
    QVERIFY(reader->wait(60000));
    delete drainer;
    delete reader;

    QCOMPARE(drained.size(), posters * perPoster);
    QCOMPARE(EmailEventQueue.items.size(), posters * perPoster);
    QCOMPARE(smsConfig.SmsEventQueue.size(), posters * perPoster);
    // Each poster's events arrive once and in its own order.
    std::vector<int> next(posters, 0);
    // Order between posters is free, so each has its own counter. A lost, repeated or swapped
    // event breaks the equality at the first wrong one.
    for (const EventRecord &e : drained) {
        const int p = e.code / 10000;
        QCOMPARE(e.code % 10000, next[size_t(p)]);
        ++next[size_t(p)];
    }
}

// The command counterpart of the test above, with several producers and a consumer that takes one
// entry at a time. init() leaves UpsCommandQueue alone, so leftovers are removed first or the
// final count would be off.
void EventsTest::commandQueueStress()
{
    { QWriteLocker l(&UpsCommandQueue.lock); UpsCommandQueue.items.clear(); }
    const int producers = 4;
    const int each = 2000;
    std::vector<QThread *> threads;
    for (int p = 0; p < producers; ++p) {
        threads.push_back(QThread::create([p] {
            for (int i = 0; i < each; ++i) {
                UpsCommand c;
                // The fields serve as labels here: type names the producer and minutes its running
                // number.
                c.type = p;
                c.minutes = i;
                queueUpsCommand(c);
            }
        }));
    }
    std::atomic<bool> done{false};
    QList<UpsCommand> taken;
    QThread *consumer = QThread::create([&] {
        for (;;) {
            // Read before looking at the queue: once it is true, an empty queue can no longer be
            // refilled.
            const bool last = done.load();
            bool got = false;
            UpsCommand c;
            {
                QWriteLocker l(&UpsCommandQueue.lock);
                if (!UpsCommandQueue.items.isEmpty()) {
                    c = UpsCommandQueue.items.takeFirst();
                    got = true;
                }
            }
            // An empty look before the end simply tries again. After done is set the loop still
            // takes entries one by one until it finds none.
            if (got)
                taken.append(c);
            else if (last)
                break;
        }
    });
    consumer->start();
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        QVERIFY(t->wait(60000));
        delete t;
    }
    done = true;
    QVERIFY(consumer->wait(60000));
    delete consumer;
    QCOMPARE(taken.size(), producers * each);
    std::vector<int> next(producers, 0);
    for (const UpsCommand &c : taken) {
        QCOMPARE(c.minutes, next[size_t(c.type)]);
        ++next[size_t(c.type)];
    }
}

QTEST_GUILESS_MAIN(EventsTest)
#include "tst_events.moc"
