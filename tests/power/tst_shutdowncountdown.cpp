// The shutdown countdown driven second by second with an injected clock: which deadline
// and text it shows, when it warns, starts the external program and queues the output-off
// command, how its pop-ups come and go, and the battery discharge counter.

#include <limits>
#include <memory>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QReadLocker>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/countdownstate.h"
#include "core/events.h"
#include "core/seriallog.h"
#include "core/settingsloader.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"
#include "core/upsrecords.h"
#include "link/linkthread.h"
#include "platform/fakeplatform.h"
#include "power/schedulestate.h"
#include "power/shutdowncountdown.h"
#include "tests/support/waitfor.h"
#include "tests/support/zonescope.h"

// Stands in for the pop-up window: records what it was given.
class FakePopup : public QObject {
    Q_OBJECT
public:
    QString title;
    QString text;
    QTime time;
    // Starts at -1, which no test expects, so a pop-up that was made but not yet given a countdown
    // differs from one showing zero days.
    int days = -1;
    bool shown = false;
    // Counts setCountdown calls. popupReshow expects 3 after three checks, so the shown pop-up is
    // refreshed in place once per check instead of being rebuilt.
    int updates = 0;
    // Only emits the signal and deletes nothing. What happens to the object is up to the slot that
    // onClose connected, which is what popupReshow examines after calling this.
    void close() { emit CloseBtn_clicked(); }
signals:
    void CloseBtn_clicked();
};

// Pop-up factory that creates plain QObjects without a parent and keeps no ownership. The
// countdown under test has to delete them, and the tests observe that through the guarded
// pointers.
class FakePopups final : public CountdownPopupFactory {
public:
    // Entries are appended and not removed, so the size is the number of pop-ups created so far,
    // while a deleted pop-up remains in the list as a null pointer.
    QList<QPointer<FakePopup>> made;

    QObject *createPopup(const QString &title) override
    {
        auto *popup = new FakePopup;
        popup->title = title;
        made.append(popup);
        return popup;
    }
    void setCountdown(QObject *popup, const QString &text, const QTime &remaining,
                      int days) override
    {
        // The cast is unchecked, so the pointer has to be one that createPopup of this factory
        // returned.
        auto *p = static_cast<FakePopup *>(popup);
        p->text = text;
        p->time = remaining;
        p->days = days;
        ++p->updates;
    }
    void showPopup(QObject *popup) override { static_cast<FakePopup *>(popup)->shown = true; }
    void onClose(QObject *popup, QObject *context, const std::function<void()> &closed) override
    {
        // Passing context as the receiver lets Qt drop the connection when context is destroyed,
        // so closed cannot run after its owner is gone.
        QObject::connect(static_cast<FakePopup *>(popup), &FakePopup::CloseBtn_clicked, context, closed);
    }

    // Counts the objects that still exist, not those on display. A pop-up released with
    // deleteLater is still counted until its deferred delete is delivered, so a test that expects
    // 0 straight after a check asks for immediate deletion.
    int alive() const
    {
        int n = 0;
        for (const auto &p : made)
            n += p ? 1 : 0;
        return n;
    }
    // Reads the shared state instead of the last entry of made, so a test sees the pop-up the
    // countdown itself regards as current. The result is null when there is none, and callers that
    // dereference it rely on a pop-up being up.
    FakePopup *current() const { return qobject_cast<FakePopup *>(countdownState.alarmPopup); }
};

namespace {

// Local time on a Tuesday, which matches the default day name in scheduleText. Tests with a
// schedule set the Rig's clock relative to the due time instead.
const QDateTime startTime(QDate(2024, 3, 5), QTime(10, 0, 0));

// One countdown with a fake clock, fake pop-ups and a recording program starter. The
// shared countdown variables start from zero, as at program start.
struct Rig {
    // Declared before countdown because members are destroyed in reverse order: the countdown
    // holds a pointer to this factory and has to go first.
    FakePopups popups;
    QDateTime now = startTime;
    QStringList started;
    std::unique_ptr<ShutdownCountdown> countdown;

    explicit Rig(int popupInterval = 0)
    {
        // The alarm state is global, not per instance. Building a second Rig inside one test
        // therefore resets it for the first as well, and the tests that do so don't tick the
        // earlier Rig again.
        resetAlarmState();
        countdown = std::make_unique<ShutdownCountdown>(popupInterval, &popups);
        // Both lambdas capture this, so a Rig has to stay at the address where it was built.
        // Reading now through the pointer is what lets a test move the clock after construction.
        countdown->setClock([this] { return now; });
        countdown->setProgramStarter([this](const QString &p) { started.append(p); });
    }
    // One second: the check at the current time, then the clock moves on.
    void tick(const CountdownInputs &in)
    {
        // The check comes before the clock moves, so the first tick sees the starting time and
        // tick n sees n - 1 seconds later. A 5 minute delay thus shows 300 s at tick 1 and reaches
        // zero at tick 301, an offset that the tick counts in these tests build in.
        countdown->sDeskAlarm_Parsing(in);
        now = now.addSecs(1);
    }
    void ticks(int n, const CountdownInputs &in)
    {
        for (int i = 0; i < n; ++i)
            tick(in);
    }
};

// Builds the inputs with the link up. Tests of a lost link take the returned copy and clear linkUp
// while leaving the condition flags set, so it is the link flag alone that stops the countdown
// there.
CountdownInputs inputs(bool mains, bool batt, const QString &next = QString(),
                       const CountdownSettings &settings = CountdownSettings())
{
    CountdownInputs in;
    in.linkUp = true;
    in.mainsFail = mains;
    in.battLow = batt;
    in.nextShutdownTime = next;
    in.settings = settings;
    return in;
}

// Formats a due time the way the schedule text is stored, for example "2024-03-05 12:00 Tuesday".
// Seconds are dropped, so a due time has to fall on a full minute or the expected remaining
// seconds would be off.
QString scheduleText(const QDateTime &t, const QString &dayName = QStringLiteral("Tuesday"))
{
    return t.toString(QStringLiteral("yyyy-MM-dd hh:mm ")) + dayName;
}

// secsTo gives 0 for an invalid time as well as for midnight. A check that needs a valid zero has
// to compare the QTime itself, as countdownToExpiry does.
int secondsOf(const QTime &t)
{
    return QTime(0, 0).secsTo(t);
}

// Returns a copy made under the read lock. The lock is released on return, so a caller can inspect
// the list while later checks take the write lock to append to the queue.
QList<UpsCommand> commands()
{
    QReadLocker lock(&UpsCommandQueue.lock);
    return UpsCommandQueue.items;
}

QList<int> alarmCodes()
{
    QList<int> codes;
    QReadLocker lock(&AlarmEventQueue.lock);
    for (const EventRecord &r : AlarmEventQueue.items)
        codes.append(r.code);
    return codes;
}

// Replaces the configured device type and the complete status of both UPS families in one call.
// Each lock is held in its own block, so no two are held together. Passing both families lets a
// test leave bits set in the one that is not configured.
void setStatus(int deviceType, int sphComm, int tphComm, const QList<int> &sphOn,
               const QList<int> &tphOn)
{
    { QWriteLocker l(&commConfig.lock); commConfig.DeviceComMode = deviceType; }
    {
        QWriteLocker l(&sphUpsData.lock);
        sphUpsData.commState = sphComm;
        // The status arrays are global and keep the values of earlier rows, so all items are
        // cleared before the listed ones are set.
        for (auto &item : sphUpsData.status)
            item.setValue(0);
        // The index is not range checked here; the lists passed in have to hold valid item numbers
        // of this family.
        for (int i : sphOn)
            sphUpsData.status[size_t(i)].setValue(1);
    }
    {
        QWriteLocker l(&tphUpsData.lock);
        tphUpsData.commState = tphComm;
        for (auto &item : tphUpsData.status)
            item.setValue(0);
        for (int i : tphOn)
            tphUpsData.status[size_t(i)].setValue(1);
    }
}

} // namespace

// The countdown works on global state, so the tests are kept apart by init, which QtTest runs
// before each test function and again before each of its data rows. Functions ending in _data fill
// the table for the function of the same name.
class ShutdownCountdownTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void decisionTable_data();
    void decisionTable();
    void countdownToExpiry_data();
    void countdownToExpiry();
    void outOfRangeDelays_data();
    void outOfRangeDelays();
    void hostileSettingsFileNeverShutsDown_data();
    void hostileSettingsFileNeverShutsDown();
    void scheduleLedZeroQueuesNothing();
    void conditionEndsResetsCountdown();
    void conditionSequences_data();
    void conditionSequences();
    void linkLossRestartsFromFullDelay();
    void scheduleEvents_data();
    void scheduleEvents();
    void scheduleCancelledAfterLinkReturns();
    void externalProgramOncePerRun();
    void externalProgramStartsAsOneProgram();
    void popupReshow_data();
    void popupReshow();
    void nonPositiveIntervalWaitsForChange();
    void closedPopupDoesNotDelayNextCountdown_data();
    void closedPopupDoesNotDelayNextCountdown();
    void popupFlagOff();
    void daysSplit_data();
    void daysSplit();
    void configuredFamilyOnly_data();
    void configuredFamilyOnly();
    void staleFamilyNeverShutsDown();
    void dischargeCounts_data();
    void dischargeCounts();
    void dischargeTimeAccumulates();
};

void ShutdownCountdownTest::initTestCase()
{
    // Makes the C locale the default so that text formatted or parsed through the default locale
    // doesn't depend on the language of the machine running the tests.
    QLocale::setDefault(QLocale::c());
}

void ShutdownCountdownTest::init()
{
    // Empties the shared queues along with the alarm state, because the tests compare exact queue
    // contents. sysConfig is not restored here: a test that reads settings from it has to set the
    // fields it depends on.
    resetAlarmState();
    { QWriteLocker l(&AlarmEventQueue.lock); AlarmEventQueue.items.clear(); }
    { QWriteLocker l(&EmailEventQueue.lock); EmailEventQueue.items.clear(); }
    { QWriteLocker l(&smsConfig.lock); smsConfig.SmsEventQueue.clear(); }
    { QWriteLocker l(&UpsCommandQueue.lock); UpsCommandQueue.items.clear(); }
    { QWriteLocker l(&scheduleState.lock); scheduleState.NextSD_Time.clear(); }
    shutdownCountdownTime = QTime(0, 0);
    shutdownCountdownDays = 0;
    // The discharge rows that expect no counting compare this with zero, so time left by an
    // earlier row must not remain.
    batteryDischargeTime = QTime(0, 0);
}

void ShutdownCountdownTest::cleanup()
{
    resetAlarmState();
}

// The first line of the text names the nearest deadline, and remaining is that deadline in
// seconds. Ties depend on the combination: mains against battery goes to battery when only those
// two hold but to mains when a schedule is present as well; mains against schedule goes to mains
// alone, to the schedule with all three; battery against schedule goes to battery. The command is
// armed whenever mains or battery takes part, even behind a schedule.
void ShutdownCountdownTest::decisionTable_data()
{
    QTest::addColumn<bool>("mains");
    QTest::addColumn<bool>("batt");
    QTest::addColumn<int>("mainsMinutes");
    QTest::addColumn<int>("battMinutes");
    QTest::addColumn<int>("scheduleSecs");   // -1: none
    QTest::addColumn<QString>("text");       // empty: nothing shown
    QTest::addColumn<int>("remaining");
    QTest::addColumn<bool>("armed");

    const QString m = QStringLiteral("Utility supply fault");
    const QString b = QStringLiteral("Battery voltage low");
    const QString s = QStringLiteral("Schedule shutdown");
    const QString nl = QStringLiteral("\n");

    QTest::newRow("mains") << true << false << 5 << 9 << -1 << m << 300 << true;
    QTest::newRow("battery") << false << true << 9 << 2 << -1 << b << 120 << true;
    QTest::newRow("schedule") << false << false << 9 << 9 << 600 << s << 600 << false;
    // 1800 s is the last distance at which a schedule counts. One second further away, in the next
    // row, nothing is shown and the remaining time is zero.
    QTest::newRow("schedule 1800 s ahead") << false << false << 9 << 9 << 1800 << s << 1800
                                           << false;
    QTest::newRow("schedule 1801 s ahead") << false << false << 9 << 9 << 1801 << QString() << 0
                                           << false;
    QTest::newRow("mains, battery: mains first") << true << true << 1 << 2 << -1
                                                 << m + nl + b << 60 << true;
    QTest::newRow("mains, battery: battery first") << true << true << 2 << 1 << -1
                                                   << b + nl + m << 60 << true;
    QTest::newRow("mains, battery: tie to battery") << true << true << 2 << 2 << -1
                                                    << b + nl + m << 120 << true;
    QTest::newRow("battery, schedule: battery first") << false << true << 9 << 5 << 600
                                                      << b + nl + s << 300 << true;
    QTest::newRow("battery, schedule: tie to battery") << false << true << 9 << 10 << 600
                                                       << b + nl + s << 600 << true;
    // Battery is due after 20 * 60 = 1200 s and the schedule after 600 s, so 600 is shown. armed
    // is still true because the battery condition holds behind the schedule.
    QTest::newRow("battery, schedule: schedule first") << false << true << 9 << 20 << 600
                                                       << s + nl + b << 600 << true;
    QTest::newRow("mains, schedule: mains first") << true << false << 3 << 9 << 900
                                                  << m + nl + s << 180 << true;
    QTest::newRow("mains, schedule: tie to mains") << true << false << 15 << 9 << 900
                                                   << m + nl + s << 900 << true;
    QTest::newRow("mains, schedule: schedule first") << true << false << 30 << 9 << 900
                                                     << s + nl + m << 900 << true;
    QTest::newRow("three: mains first") << true << true << 1 << 2 << 600
                                        << m + nl + b + nl + s << 60 << true;
    QTest::newRow("three: battery first") << true << true << 2 << 1 << 600
                                          << b + nl + m + nl + s << 60 << true;
    // Both delays are 60 s. With the schedule present the mains line leads, the opposite of the
    // two-condition tie above.
    QTest::newRow("three: mains and battery tie to mains") << true << true << 1 << 1 << 600
                                                           << m + nl + b + nl + s << 60 << true;
    // Mains is due at 1200 s, later than the schedule at 600 s, yet its line stands second and
    // reads "Utility supply" without "fault". The text is therefore written out instead of being
    // joined from the constants above.
    QTest::newRow("three: battery before schedule before mains")
        << true << true << 20 << 5 << 600
        << QStringLiteral("Battery voltage low\nUtility supply\nSchedule shutdown") << 300 << true;
    QTest::newRow("three: schedule first")
        << true << true << 20 << 20 << 600
        << QStringLiteral("Schedule shutdown\nUtility supply\nBattery voltage low") << 600 << true;
    QTest::newRow("three: mains tie with schedule goes to schedule")
        << true << true << 10 << 20 << 600
        << QStringLiteral("Schedule shutdown\nUtility supply\nBattery voltage low") << 600 << true;
}

void ShutdownCountdownTest::decisionTable()
{
    QFETCH(bool, mains);
    QFETCH(bool, batt);
    QFETCH(int, mainsMinutes);
    QFETCH(int, battMinutes);
    QFETCH(int, scheduleSecs);
    QFETCH(QString, text);
    QFETCH(int, remaining);
    QFETCH(bool, armed);

    CountdownSettings settings;
    settings.MainFaileTime = mainsMinutes;
    settings.BatLowTime = battMinutes;
    settings.PopupAlarmFlag = true;
    Rig rig;
    QString next;
    // Places the clock scheduleSecs before noon, so 600 gives 11:50:00. Rows with -1 keep the
    // Rig's own start time and pass an empty schedule text.
    if (scheduleSecs >= 0) {
        const QDateTime due(QDate(2024, 3, 5), QTime(12, 0));
        rig.now = due.addSecs(-scheduleSecs);
        next = scheduleText(due);
    }
    // A non-zero value set beforehand. In the 1801 s row the expected zero can then only come from
    // the check itself, not from what init left behind.
    shutdownCountdownTime = QTime(1, 2, 3);
    rig.tick(inputs(mains, batt, next, settings));

    QCOMPARE(secondsOf(shutdownCountdownTime), remaining);
    QCOMPARE(shutdownCountdownDays, 0);
    QCOMPARE(rig.countdown->vars().shutdownCommandArmed, armed);
    // With nothing to show no pop-up may be created, so current() is null and the pop-up checks
    // below don't apply.
    if (text.isEmpty()) {
        QCOMPARE(rig.popups.made.size(), 0);
        return;
    }
    QCOMPARE(rig.countdown->vars().lastAlarmText, text);
    QCOMPARE(rig.popups.made.size(), 1);
    FakePopup *popup = rig.popups.current();
    QVERIFY(popup);
    QVERIFY(popup->shown);
    QCOMPARE(popup->title, QStringLiteral("Alarm Dialog"));
    QCOMPARE(popup->text, text);
    QCOMPARE(secondsOf(popup->time), remaining);
    QCOMPARE(popup->days, 0);
    // The shortest deadline among the rows that get here is 60 s, so the first check must not
    // queue anything, armed or not.
    QVERIFY(commands().isEmpty());
}

void ShutdownCountdownTest::countdownToExpiry_data()
{
    QTest::addColumn<bool>("mains");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("shutDownFlag");
    QTest::addColumn<bool>("popupFlag");
    QTest::addColumn<bool>("both");   // the other condition holds too, with its 99 minutes

    QTest::newRow("mains, shutdown on") << true << 5 << true << true << false;
    QTest::newRow("mains, shutdown off") << true << 5 << false << true << false;
    QTest::newRow("battery, shutdown on") << false << 2 << true << true << false;
    QTest::newRow("battery, shutdown off, no pop-up") << false << 2 << false << false << false;
    QTest::newRow("mains, no delay, shutdown on") << true << 0 << true << true << false;
    QTest::newRow("mains, no delay, shutdown off") << true << 0 << false << false << false;
    // Both at once: the first deadline to run out ends the countdown.
    QTest::newRow("mains first, battery low too, shutdown off") << true << 2 << false << true << true;
    QTest::newRow("battery first, mains failed too, shutdown off") << false << 3 << false << true << true;
}

// Steps one countdown through to zero and beyond. With 2 minutes, tick 1 shows 120, tick t shows
// 120 - t + 1, tick 120 shows 1 and tick 121 shows 0. The queue has to stay empty up to that last
// tick.
void ShutdownCountdownTest::countdownToExpiry()
{
    QFETCH(bool, mains);
    QFETCH(int, minutes);
    QFETCH(bool, shutDownFlag);
    QFETCH(bool, popupFlag);
    QFETCH(bool, both);

    CountdownSettings settings;
    // The condition that isn't under test gets 99 minutes. In the rows with both set it is active
    // as well but far from its end, so the shorter delay decides when the countdown expires.
    settings.MainFaileTime = mains ? minutes : 99;
    settings.BatLowTime = mains ? 99 : minutes;
    settings.ShutDownFlag = shutDownFlag;
    settings.PopupAlarmFlag = popupFlag;
    const CountdownInputs in = inputs(mains || both, !mains || both, QString(), settings);
    Rig rig;

    rig.tick(in);
    QCOMPARE(secondsOf(shutdownCountdownTime), minutes * 60);
    const int zeroTick = minutes * 60 + 1;
    for (int t = 2; t < zeroTick; ++t) {
        rig.tick(in);
        QCOMPARE(secondsOf(shutdownCountdownTime), minutes * 60 - t + 1);
        QVERIFY(commands().isEmpty());
    }
    // With a delay of 0 minutes zeroTick is 1: the first tick above was already the zero second,
    // the loop did not run, and another tick here would go past it.
    if (zeroTick > 1)
        rig.tick(in);
    // The zero second.
    QCOMPARE(shutdownCountdownTime, QTime(0, 0, 0, 0));
    // ShutDownFlag decides when the command is queued, not whether. When on, it is queued at the
    // zero check itself; when off, it follows one check later. After the next tick both kinds of
    // row hold exactly one command.
    QCOMPARE(commands().size(), shutDownFlag ? 1 : 0);
    QCOMPARE(rig.popups.alive(), popupFlag ? 1 : 0);
    if (popupFlag)
        QCOMPARE(rig.popups.current()->time, QTime(0, 0));

    // The second after: expired, the pop-up goes, the command is queued exactly once.
    rig.tick(in);
    QCOMPARE(shutdownCountdownTime, QTime(0, 0, 0, 0));
    QCOMPARE(commands().size(), 1);
    QCOMPARE(commands().first().type, 6);
    QCOMPARE(commands().first().minutes, 0);
    QVERIFY(!countdownState.alarmPopup);
    QCOMPARE(rig.popups.alive(), 0);

    // Expired it stays while the condition holds.
    rig.ticks(30, in);
    // The condition still holds during these 30 checks, so this would catch a countdown that
    // starts over, queues a second command or opens another pop-up after expiry.
    QCOMPARE(commands().size(), 1);
    QCOMPARE(rig.popups.made.size(), popupFlag ? 1 : 0);
    QCOMPARE(shutdownCountdownTime, QTime(0, 0, 0, 0));
    QVERIFY(rig.started.isEmpty());
}

void ShutdownCountdownTest::outOfRangeDelays_data()
{
    QTest::addColumn<bool>("mains");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("days");       // first deadline shown
    QTest::addColumn<QTime>("time");

    // Negative delays count as the default of 5 minutes; long ones as 99999 minutes
    // (69 days 10:39:00), never as a product that wrapped round.
    const int intMin = std::numeric_limits<int>::min();
    const int intMax = std::numeric_limits<int>::max();
    QTest::newRow("mains, -1") << true << -1 << 0 << QTime(0, 5, 0);
    // Multiplied by 60 in 32 bits this value wraps to exactly 0, which would mean no delay at all.
    // The default of 300 s shows that the limit is applied before the multiplication.
    QTest::newRow("mains, most negative") << true << intMin << 0 << QTime(0, 5, 0);
    // 71582789 * 60 is 4294967340, which is 44 more than 2^32, so a wrapped product would leave a
    // delay of only 44 seconds. The limit gives 99999 * 60 = 5999940 s, which is 69 days and 38340
    // s, or 10:39:00.
    QTest::newRow("mains, 71582789") << true << 71582789 << 69 << QTime(10, 39, 0);
    QTest::newRow("mains, largest int") << true << intMax << 69 << QTime(10, 39, 0);
    QTest::newRow("mains, 99999") << true << 99999 << 69 << QTime(10, 39, 0);
    QTest::newRow("battery, most negative") << false << intMin << 0 << QTime(0, 5, 0);
    // 35791395 * 60 is 2147483700, just above the largest signed 32-bit value of 2147483647, where
    // a wrapped product would turn negative.
    QTest::newRow("battery, 35791395") << false << 35791395 << 69 << QTime(10, 39, 0);
}

void ShutdownCountdownTest::outOfRangeDelays()
{
    QFETCH(bool, mains);
    QFETCH(int, minutes);
    QFETCH(int, days);
    QFETCH(QTime, time);

    CountdownSettings settings;
    settings.MainFaileTime = mains ? minutes : 99999;
    settings.BatLowTime = mains ? 99999 : minutes;
    settings.ShutDownFlag = true;
    settings.ExternalFlag = true;
    // The lead time of the external program gets the same extreme value as the delay, so one row
    // covers the limits of both settings.
    settings.ExternalTime = minutes;
    settings.ExternalParam = QStringLiteral("/opt/prepare");
    const CountdownInputs in = inputs(mains, !mains, QString(), settings);
    Rig rig;
    rig.tick(in);
    QCOMPARE(shutdownCountdownDays, days);
    QCOMPARE(shutdownCountdownTime, time);
    // The external program's lead (the same minutes) is held the same way: the longest
    // starts it at once, the default of one minute only when a minute is left.
    QCOMPARE(rig.started.size(), days ? 1 : 0);
    // After 240 more checks the default delay of 300 s has 60 s left, which is the default lead of
    // one minute, so the program starts on the last of them. In the long rows it started at the
    // first check and must not start again. Either way the count ends at 1.
    rig.ticks(240, in);
    QVERIFY(commands().isEmpty());
    QCOMPARE(shutdownCountdownDays, days);
    QCOMPARE(shutdownCountdownTime, time.addSecs(-240));
    QCOMPARE(rig.started.size(), 1);
}

void ShutdownCountdownTest::hostileSettingsFileNeverShutsDown_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value");
    // Values that are no plain whole number, that overflow once turned into seconds, that are
    // negative, or that exceed 64 bits. Each is tried for both delays, giving 14 rows.
    for (const char *key : {"MainFaileTime", "BatLowTime"}) {
        for (const char *value : {"abc", "1.5", "5min", "71582789", "-2147483648", "99999999999999999999", "1 0"})
            QTest::newRow(qPrintable(QStringLiteral("%1=%2").arg(key, value))) << QString(key) << QByteArray(value);
    }
}

// param.ini as a user or an attacker may leave it, loaded at start; then the mains fail
// (or the battery runs low). The output-off command goes to the communication thread's
// executor and from there to the stand-in for the power-off.
void ShutdownCountdownTest::hostileSettingsFileNeverShutsDown()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    // The delay named by the row decides which condition is raised later, so the countdown runs on
    // the very setting that was read from the odd value.
    const bool mains = key == "MainFaileTime";

    QTemporaryDir program;
    QVERIFY(program.isValid());
    // Points the program's paths into the temporary directory, so param.ini is written and loaded
    // there. The data folder has to be created first because opening a QFile doesn't create
    // missing directories.
    derivePaths(program.path());
    QVERIFY(QDir().mkpath(appPaths[dataFolder]));
    QFile ini(appPaths[paramIniPath]);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Both shutdown flags are on so that an expired countdown does lead to a power-off. The other
    // delay is a valid 99 minutes, and its condition isn't raised.
    ini.write("[General]\nShutDownFlag=true\nOFFOutputFlag=true\n" + key.toLatin1() + "=" + value + "\n"
              + (mains ? "BatLowTime" : "MainFaileTime") + "=99\n");
    ini.close();
    // Set before loadSettings because the last check looks in this log for the entry that loading
    // leaves about the rejected value.
    setSerialLogPath(program.filePath("serial.log"));
    resetSerialLog();
    loadSettings();

    FakePlatform fakes;
    // The test doesn't call start() on this thread object. It calls the command executor directly,
    // which keeps each check and the handling of its command within the same simulated second.
    LinkThread link;
    Rig rig;
    auto second = [&] {
        // Reads the settings afresh for each check, so the delay in use is the one loadSettings
        // stored, not a value built by the test. The loop after it runs until the executor reports
        // nothing left in the queue.
        rig.tick(inputs(mains, !mains, QString(), ShutdownCountdown::readSettings()));
        // Mode 0: the command reaches no transport, only the executor's own decisions.
        while (link.commands().executeQueuedCommand(0)) {
        }
    };
    // The default delay is 5 minutes: 300 seconds shown, zero at the 301st check.
    for (int t = 1; t <= 300; ++t) {
        second();
        QCOMPARE(fakes.powerOff.calls, 0);
    }
    // Check 300 leaves one second. The next check reaches zero and, with ShutDownFlag on, queues
    // the command, which the executor carries out in the same call.
    QCOMPARE(secondsOf(shutdownCountdownTime), 1);
    second();
    QCOMPARE(fakes.powerOff.calls, 1);

    // The value set aside is on record.
    QFile log(program.filePath("serial.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The entry has to hold the key and the text exactly as it stood in the file, not a converted
    // number.
    QVERIFY(log.readAll().contains(key.toLatin1() + "=" + value));
    setSerialLogPath(QString());
    // QTemporaryDir deletes the directory at the end of this function, so the shared paths are
    // emptied and later tests don't point into it.
    appPaths.fill(QString());
}

void ShutdownCountdownTest::scheduleLedZeroQueuesNothing()
{
    CountdownSettings settings;
    settings.MainFaileTime = 30;
    settings.ShutDownFlag = true;
    settings.PopupAlarmFlag = true;
    const QDateTime due(QDate(2024, 3, 5), QTime(12, 0));
    Rig rig;
    rig.now = due.addSecs(-5);
    const QString next = scheduleText(due);

    // Schedule only: counts to zero, the runner queues its own command.
    rig.ticks(6, inputs(false, false, next, settings));
    QCOMPARE(shutdownCountdownTime, QTime(0, 0));
    QVERIFY(commands().isEmpty());

    // Mains and schedule with the schedule first: still nothing at the schedule's zero,
    // but the mains countdown stays armed.
    Rig second;
    second.now = due.addSecs(-5);
    second.ticks(6, inputs(true, false, next, settings));
    QCOMPARE(second.countdown->vars().lastAlarmText,
             QStringLiteral("Schedule shutdown\nUtility supply fault"));
    QCOMPARE(shutdownCountdownTime, QTime(0, 0));
    QVERIFY(commands().isEmpty());
    // At the schedule's zero the mains delay of 1800 s still has 1795 s to go. Reaching zero for
    // the schedule must not use up the arming that the mains countdown needs later.
    QVERIFY(second.countdown->vars().shutdownCommandArmed);
}

void ShutdownCountdownTest::conditionEndsResetsCountdown()
{
    CountdownSettings settings;
    settings.MainFaileTime = 5;
    settings.ShutDownFlag = true;
    settings.PopupAlarmFlag = true;
    Rig rig;
    // 241 checks cover 240 elapsed seconds, so 300 - 240 = 60 s are left.
    rig.ticks(241, inputs(true, false, QString(), settings));
    QCOMPARE(shutdownCountdownTime, QTime(0, 1, 0));
    QCOMPARE(rig.popups.alive(), 1);

    rig.tick(inputs(false, false, QString(), settings));
    QCOMPARE(shutdownCountdownTime, QTime(0, 0, 0, 0));
    QCOMPARE(rig.popups.alive(), 0);
    QVERIFY(!countdownState.alarmPopup);
    QCOMPARE(countdownState.mainsFailElapsed, 0);

    // The failure counts from the full delay again. Had the elapsed time survived the good second,
    // less than a minute would be shown here.
    rig.tick(inputs(true, false, QString(), settings));
    QCOMPARE(shutdownCountdownTime, QTime(0, 5, 0));
    QCOMPARE(rig.popups.alive(), 1);
    QVERIFY(commands().isEmpty());
}

// A row's conditions, second by second: segments such as "MB 60, B 1, MB", each the
// conditions that hold (M mains failure, B battery low, S a scheduled shutdown due at
// 12:00, - none) and for how many seconds; the last one holds until the end.
namespace {

struct ConditionSegment {
    bool mains = false;
    bool batt = false;
    bool schedule = false;
    // Stays -1 when the step names no duration. conditionSequences works out the length of the
    // last segment itself; in an earlier position -1 would make the segment run for no seconds at
    // all.
    int seconds = -1;
};

// Turns "MB 60, B 1, MB" into three segments: mains and battery for 60 s, battery for 1 s, then
// mains and battery with no duration. simplified() removes the blank after each comma so that the
// letters are the first word; "-" matches none of the three letters.
QList<ConditionSegment> conditionSegments(const QString &steps)
{
    QList<ConditionSegment> segments;
    for (const QString &step : steps.split(QLatin1Char(','))) {
        const QStringList parts = step.simplified().split(QLatin1Char(' '));
        ConditionSegment seg;
        seg.mains = parts.first().contains(QLatin1Char('M'));
        seg.batt = parts.first().contains(QLatin1Char('B'));
        seg.schedule = parts.first().contains(QLatin1Char('S'));
        if (parts.size() > 1)
            seg.seconds = parts.at(1).toInt();
        segments.append(seg);
    }
    return segments;
}

} // namespace

void ShutdownCountdownTest::conditionSequences_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("mainsMinutes");
    QTest::addColumn<int>("battMinutes");
    QTest::addColumn<QTime>("shown");      // at the first second of the last segment
    QTest::addColumn<int>("offSecond");    // the second whose check powers off
    QTest::addColumn<QList<int>>("scheduleEvents");

    using L = QList<int>;
    // Mains 2 min (120 s, zero at the 121st second of a failure), battery 5 min (300 s);
    // the schedule is 1800 s ahead at the first second.
    QTest::newRow("mains fail") << QStringLiteral("M") << 2 << 5 << QTime(0, 2, 0) << 121 << L{};
    // The 300 s delay shows 300 at second 1 and therefore reaches zero at second 301.
    QTest::newRow("battery low") << QStringLiteral("B") << 2 << 5 << QTime(0, 5, 0) << 301 << L{};
    QTest::newRow("both") << QStringLiteral("MB") << 2 << 5 << QTime(0, 2, 0) << 121 << L{};
    // Second 61 nothing holds; from second 62 the mains count 120 s again: zero at 62 + 120.
    QTest::newRow("mains fail, one good second, mains fail")
        << QStringLiteral("M 60, - 1, M") << 2 << 5 << QTime(0, 2, 0) << 182 << L{};
    // Second 61 the battery alone (240 s left); second 62 the mains start again at 120 s
    // while the battery goes on at 239 s.
    QTest::newRow("both, one second of good mains, both")
        << QStringLiteral("MB 60, B 1, MB") << 2 << 5 << QTime(0, 2, 0) << 182 << L{};
    // The mains were 2 s from the end: back at 120 s, not 1 s.
    QTest::newRow("both, good mains one second before the end, both")
        << QStringLiteral("MB 119, B 1, MB") << 2 << 5 << QTime(0, 2, 0) << 241 << L{};
    // Mains 5 min, battery 2 min: second 62 the battery starts again at 120 s, the mains
    // go on at 239 s.
    QTest::newRow("both, one second of good battery, both")
        << QStringLiteral("MB 60, M 1, MB") << 5 << 2 << QTime(0, 2, 0) << 182 << L{};
    // Second 61 the schedule alone (1740 s) keeps the countdown open.
    QTest::newRow("mains fail, one good second under a schedule, mains fail")
        << QStringLiteral("MS 60, S 1, MS") << 2 << 5 << QTime(0, 2, 0) << 182 << L{81};
    QTest::newRow("three, one second of good mains, three")
        << QStringLiteral("MBS 60, BS 1, MBS") << 2 << 5 << QTime(0, 2, 0) << 182 << L{81};
    // The schedule is cancelled in the good second.
    QTest::newRow("three, good mains as the schedule is cancelled, both")
        << QStringLiteral("MBS 60, B 1, MB") << 2 << 5 << QTime(0, 2, 0) << 182 << L{81, 82};
    // Nothing holds in second 61, so the countdown closes and the cancelled schedule is reported
    // there. Mains then starts from 120 s in second 62 and ends at 62 + 120 = 182.
    QTest::newRow("mains fail under a schedule, schedule cancelled and mains good, mains fail")
        << QStringLiteral("MS 60, - 1, M") << 2 << 5 << QTime(0, 2, 0) << 182 << L{81, 82};
    // The schedule alone keeps the countdown open in second 61 and disappears just as the mains
    // fail again in second 62. The mains count must still begin at 120 s and not continue from the
    // earlier failure.
    QTest::newRow("mains fail under a schedule, one good second, cancelled, mains fail")
        << QStringLiteral("MS 60, S 1, M") << 2 << 5 << QTime(0, 2, 0) << 182 << L{81, 82};
    // The mains never came back: the cancel leaves their countdown where it was.
    QTest::newRow("mains fail under a schedule, schedule cancelled")
        << QStringLiteral("MS 60, M") << 2 << 5 << QTime(0, 1, 0) << 121 << L{81, 82};
    // Mains fails without a break, so second 61 shows 120 - 60 = 60 s and the power-off stays at
    // second 121, as if there had been no schedule.
    QTest::newRow("both under a schedule, schedule cancelled")
        << QStringLiteral("MBS 60, MB") << 2 << 5 << QTime(0, 1, 0) << 121 << L{81, 82};
}

// The conditions come and go; the countdown shown and the second that powers off (the
// output-off command carried out by the communication thread's executor).
void ShutdownCountdownTest::conditionSequences()
{
    QFETCH(QString, steps);
    QFETCH(int, mainsMinutes);
    QFETCH(int, battMinutes);
    QFETCH(QTime, shown);
    QFETCH(int, offSecond);
    QFETCH(QList<int>, scheduleEvents);

    CountdownSettings settings;
    settings.MainFaileTime = mainsMinutes;
    settings.BatLowTime = battMinutes;
    // executeQueuedCommand isn't passed these settings, so the same flag is also switched on in
    // sysConfig for the duration of the run.
    settings.ShutDownFlag = true;
    settings.PopupAlarmFlag = true;
    { QWriteLocker l(&sysConfig.lock); sysConfig.ShutDownFlag = true; }

    FakePlatform fakes;
    LinkThread link;
    Rig rig;
    const QDateTime due(QDate(2024, 3, 5), QTime(12, 0));
    // Exactly at the edge of the schedule window, so rows that start with a schedule report code
    // 81 in second 1. The longest of them stops at second 187 with more than 26 minutes left, so
    // the schedule itself does not expire.
    rig.now = due.addSecs(-1800);
    const QString next = scheduleText(due);

    const QList<ConditionSegment> segments = conditionSegments(steps);
    int second = 0;
    int poweredOffAt = 0;
    QTime shownAtLast;
    for (int i = 0; i < segments.size(); ++i) {
        const ConditionSegment &seg = segments.at(i);
        const bool last = i == segments.size() - 1;
        // The last segment runs five seconds past the expected power-off, so one that comes
        // slightly late or is repeated is still seen. For "M 60, - 1, M" with 182 this is 182 + 5
        // - 61 = 126 checks, seconds 62 to 187.
        const int count = last ? offSecond + 5 - second : seg.seconds;
        for (int k = 0; k < count; ++k) {
            ++second;
            rig.tick(inputs(seg.mains, seg.batt, seg.schedule ? next : QString(), settings));
            if (last && k == 0)
                shownAtLast = shutdownCountdownTime;
            // Mode 0: the command reaches no transport, only the executor's own decisions.
            while (link.commands().executeQueuedCommand(0)) {
            }
            // Keeps the first second in which the power-off count is above zero; later seconds see
            // the count still raised and must not overwrite it.
            if (fakes.powerOff.calls > 0 && poweredOffAt == 0)
                poweredOffAt = second;
        }
    }
    { QWriteLocker l(&sysConfig.lock); sysConfig.ShutDownFlag = false; }

    // A failing QCOMPARE returns from the function at once. The comparisons therefore come after
    // the shared ShutDownFlag has been cleared, so a failure here doesn't leave it on for later
    // tests.
    QCOMPARE(poweredOffAt, offSecond);
    QCOMPARE(fakes.powerOff.calls, 1);
    QCOMPARE(shownAtLast, shown);
    QList<int> announced;
    // Keeps only the two codes that announce and cancel a schedule, in queue order. Other alarm
    // codes don't affect the comparison.
    for (int code : alarmCodes()) {
        if (code == 81 || code == 82)
            announced.append(code);
    }
    QCOMPARE(announced, scheduleEvents);
}

void ShutdownCountdownTest::linkLossRestartsFromFullDelay()
{
    CountdownSettings settings;
    settings.BatLowTime = 2;
    settings.PopupAlarmFlag = true;
    Rig rig;
    // 100 checks cover 99 elapsed seconds, leaving 120 - 99 = 21 s.
    rig.ticks(100, inputs(false, true, QString(), settings));
    QCOMPARE(shutdownCountdownTime, QTime(0, 0, 21));

    CountdownInputs down = inputs(false, true, QString(), settings);
    // battLow stays true while the link is down. The condition must not be counted on the strength
    // of data that is no longer being refreshed, so the counters go back to zero.
    down.linkUp = false;
    rig.ticks(3, down);
    QCOMPARE(shutdownCountdownTime, QTime(0, 0, 0, 0));
    QCOMPARE(rig.popups.alive(), 0);
    QCOMPARE(countdownState.battLowElapsed, 0);
    QCOMPARE(countdownState.battLowRemaining, 0);

    rig.tick(inputs(false, true, QString(), settings));
    QCOMPARE(shutdownCountdownTime, QTime(0, 2, 0));
    QCOMPARE(rig.popups.alive(), 1);
}

void ShutdownCountdownTest::scheduleEvents_data()
{
    QTest::addColumn<QString>("dayName");
    QTest::addColumn<QString>("later");   // what NextSD_Time becomes: "empty", "far", "garbage"
    QTest::addColumn<bool>("utcClock");   // the clock gives UTC, as the program's own does

    QTest::newRow("removed") << QStringLiteral("Tuesday") << QStringLiteral("empty") << false;
    QTest::newRow("moved beyond 1800 s") << QStringLiteral("Tuesday") << QStringLiteral("far") << false;
    QTest::newRow("unreadable") << QStringLiteral("Tuesday") << QStringLiteral("garbage") << false;
    // The day name isn't English, yet the schedule has to be recognised: date and time must be
    // readable without depending on the weekday word.
    QTest::newRow("day name of another language") << QStringLiteral("Dienstag")
                                                  << QStringLiteral("empty") << false;
    QTest::newRow("removed, clock in UTC") << QStringLiteral("Tuesday") << QStringLiteral("empty")
                                           << true;
}

void ShutdownCountdownTest::scheduleEvents()
{
    QFETCH(QString, dayName);
    QFETCH(QString, later);
    QFETCH(bool, utcClock);

    // Created before any other date in this test, so the local times below are all formed while
    // the zone is in force.
    const zonetest::ZoneScope zone(zonetest::kFarZone);
    const QDateTime due(QDate(2024, 3, 5), QTime(12, 0));
    const QString next = scheduleText(due, dayName);
    Rig rig;
    // The first two checks, at 1802 and 1801 s, lie outside the window. The third is the first
    // inside it.
    rig.now = due.addSecs(-1802);
    // The same instants, but marked as UTC. The remaining seconds must not change, and the queued
    // events still have to carry local time.
    if (utcClock)
        rig.countdown->setClock([&rig] { return rig.now.toUTC(); });

    rig.ticks(2, inputs(false, false, next));   // 1802 and 1801 s ahead
    QVERIFY(alarmCodes().isEmpty());
    QCOMPARE(rig.popups.made.size(), 0);

    // Taken before the tick because tick moves the clock on by a second after its check.
    const QDateTime announcedAt = rig.now;
    rig.tick(inputs(false, false, next));       // 1800 s ahead
    QCOMPARE(alarmCodes(), QList<int>{81});
    QCOMPARE(shutdownCountdownTime, QTime(0, 30, 0));
    rig.ticks(5, inputs(false, false, next));
    QCOMPARE(alarmCodes(), QList<int>{81});

    // Stays empty for the "empty" rows. "far" moves the due time a week on, far outside 1800 s,
    // and "garbage" doesn't follow the date and time layout that scheduleText writes. All three
    // have to end the announced shutdown alike.
    QString changed;
    if (later == QLatin1String("far"))
        changed = scheduleText(due.addDays(7), dayName);
    else if (later == QLatin1String("garbage"))
        changed = QStringLiteral("12:00 next Tuesday");
    const QDateTime cancelledAt = rig.now;
    // Three checks without a near schedule must add a single code 82, not one for each check.
    rig.ticks(3, inputs(false, false, changed));
    QCOMPARE(alarmCodes(), (QList<int>{81, 82}));
    QCOMPARE(shutdownCountdownTime, QTime(0, 0, 0, 0));

    {
        QReadLocker l(&AlarmEventQueue.lock);
        // QDateTime equality compares the instant whatever the time spec, so this also holds with
        // the UTC clock. That is why the local time spec gets its own check below.
        QCOMPARE(AlarmEventQueue.items.at(0).time, announcedAt);
        QCOMPARE(AlarmEventQueue.items.at(1).time, cancelledAt);
        for (const EventRecord &r : AlarmEventQueue.items) {
            // Stamped in local time, which the alarm log writes as it is.
            QCOMPARE(r.time.timeSpec(), Qt::LocalTime);
            QCOMPARE(r.category, 1);
            QCOMPARE(r.active, -1);
        }
    }
    // The alarm log only: no mail, no SMS.
    { QReadLocker l(&EmailEventQueue.lock); QVERIFY(EmailEventQueue.items.isEmpty()); }
    { QReadLocker l(&smsConfig.lock); QVERIFY(smsConfig.SmsEventQueue.isEmpty()); }
    QVERIFY(commands().isEmpty());
}

void ShutdownCountdownTest::scheduleCancelledAfterLinkReturns()
{
    const QDateTime due(QDate(2024, 3, 5), QTime(12, 0));
    Rig rig;
    rig.now = due.addSecs(-600);
    rig.tick(inputs(false, false, scheduleText(due)));
    QCOMPARE(alarmCodes(), QList<int>{81});

    CountdownInputs down = inputs(false, false, scheduleText(due));
    down.linkUp = false;
    rig.ticks(5, down);
    // A lost link hides the schedule but doesn't cancel it, so no 82 is reported yet. That the
    // shutdown was announced has to be remembered through the outage, or the cancellation could
    // not be reported after it.
    QCOMPARE(alarmCodes(), QList<int>{81});

    // Back after the schedule moved on to next week.
    rig.tick(inputs(false, false, scheduleText(due.addDays(7))));
    QCOMPARE(alarmCodes(), (QList<int>{81, 82}));
}

void ShutdownCountdownTest::externalProgramOncePerRun()
{
    CountdownSettings settings;
    settings.MainFaileTime = 5;
    settings.ExternalFlag = true;
    settings.ExternalTime = 3;
    // The path holds a blank and quotes and has to reach the starter unchanged, as one string.
    settings.ExternalParam = QStringLiteral("/opt/tools/say \"bye\".sh");
    Rig rig;

    rig.ticks(120, inputs(true, false, QString(), settings));   // 300 .. 181 s left
    QVERIFY(rig.started.isEmpty());
    rig.tick(inputs(true, false, QString(), settings));         // 180 s left
    QCOMPARE(rig.started, QStringList{settings.ExternalParam});
    // These checks run past the zero of the countdown at check 301. Neither the remaining time
    // staying below the lead nor the expiry may start the program again.
    rig.ticks(200, inputs(true, false, QString(), settings));
    QCOMPARE(rig.started.size(), 1);

    // A later countdown in the same run does not start it again.
    rig.tick(inputs(false, false, QString(), settings));
    rig.ticks(301, inputs(true, false, QString(), settings));
    QCOMPARE(rig.started.size(), 1);

    // Switched off, or with no program named, nothing starts.
    settings.ExternalFlag = false;
    // A new countdown instance, because the first has already started its program and would stay
    // silent whatever the flag says.
    Rig off;
    off.ticks(300, inputs(true, false, QString(), settings));
    QVERIFY(off.started.isEmpty());
    settings.ExternalFlag = true;
    settings.ExternalParam.clear();
    Rig unnamed;
    unnamed.ticks(300, inputs(true, false, QString(), settings));
    QVERIFY(unnamed.started.isEmpty());
    QVERIFY(!unnamed.countdown->vars().externalProgramArmed);
}

void ShutdownCountdownTest::externalProgramStartsAsOneProgram()
{
    // The real starter, with a quote and a blank in the program's path.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString marker = dir.filePath(QStringLiteral("ran"));
    const QString program = dir.filePath(QStringLiteral("my \"tool\" x.sh"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script writes the number of its arguments to the marker file. Had the path been split at
    // its blanks, the program would not run as named or would receive the remainder as arguments.
    script.write("#!/bin/sh\necho \"$#\" > '" + marker.toUtf8() + "'\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    CountdownSettings settings;
    settings.BatLowTime = 1;
    settings.ExternalFlag = true;
    // The lead of 60 s equals the whole battery delay, so the program starts at the very first
    // check. No starter is injected in this test, so the built-in one runs.
    settings.ExternalTime = 1;
    settings.ExternalParam = program;
    FakePopups popups;
    ShutdownCountdown countdown(0, &popups);
    countdown.sDeskAlarm_Parsing(inputs(false, true, QString(), settings));

    // Returns empty text while the file is missing or still empty. The shell creates the marker
    // before echo fills it, so waiting for the file alone could read too early.
    const auto written = [&marker] {
        QFile result(marker);
        return result.open(QIODevice::ReadOnly) ? result.readAll().trimmed() : QByteArray();
    };
    WAIT_VERIFY(!written().isEmpty(), 5000);
    QCOMPARE(written(), QByteArray("0"));   // started without arguments
}

void ShutdownCountdownTest::popupReshow_data()
{
    QTest::addColumn<int>("interval");
    QTest::newRow("every second") << 1;
    QTest::newRow("every 3 s") << 3;
}

void ShutdownCountdownTest::popupReshow()
{
    QFETCH(int, interval);
    CountdownSettings settings;
    settings.MainFaileTime = 10;
    settings.PopupAlarmFlag = true;
    settings.PInterval = interval;
    const CountdownInputs in = inputs(true, false, QString(), settings);
    // The countdown is constructed with the same interval that the settings carry. A difference
    // would count as a changed interval, which replaces the pop-up, as
    // nonPositiveIntervalWaitsForChange shows.
    Rig rig(interval);

    rig.ticks(3, in);
    QCOMPARE(rig.popups.made.size(), 1);
    QCOMPARE(rig.popups.made.first()->updates, 3);

    QPointer<FakePopup> first = rig.popups.current();
    first->close();
    QVERIFY(!countdownState.alarmPopup);
    QVERIFY(countdownState.popupClosedByUser);
    QVERIFY(first);   // released later, not inside its own signal
    // No event loop runs in this test, so the deferred delete has to be delivered by hand before
    // the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    // With an interval of 3 the two checks after the close create nothing and the third one does.
    // With 1 this loop is empty and the next check shows the pop-up again.
    rig.ticks(interval - 1, in);
    QCOMPARE(rig.popups.made.size(), 1);
    rig.tick(in);
    QCOMPARE(rig.popups.made.size(), 2);
    QCOMPARE(rig.popups.current()->text, QStringLiteral("Utility supply fault"));
    rig.ticks(5, in);
    // Once the pop-up is back the interval plays no part: five more checks make no new one and the
    // counter rests at zero.
    QCOMPARE(rig.popups.made.size(), 2);
    QCOMPARE(countdownState.popupReshowCounter, 0);
}

void ShutdownCountdownTest::nonPositiveIntervalWaitsForChange()
{
    CountdownSettings settings;
    settings.MainFaileTime = 10;
    settings.PopupAlarmFlag = true;
    settings.PInterval = 0;
    Rig rig(0);
    rig.ticks(2, inputs(true, false, QString(), settings));
    rig.popups.current()->close();
    // With an interval of 0 a closed pop-up stays away however long the countdown goes on; 60
    // checks stand for that here.
    rig.ticks(60, inputs(true, false, QString(), settings));
    QCOMPARE(rig.popups.made.size(), 1);

    // A changed interval shows it again at once.
    settings.PInterval = 5;
    rig.tick(inputs(true, false, QString(), settings));
    QCOMPARE(rig.popups.made.size(), 2);
    QVERIFY(countdownState.alarmPopup);

    // A change while one is shown, never closed, replaces it.
    Rig shown(2);
    settings.PInterval = 2;
    shown.ticks(3, inputs(true, false, QString(), settings));
    QCOMPARE(shown.popups.made.size(), 1);
    settings.PInterval = 4;
    shown.tick(inputs(true, false, QString(), settings));
    QCOMPARE(shown.popups.made.size(), 2);
    QCOMPARE(shown.popups.alive(), 1);
    QVERIFY(countdownState.alarmPopup);
}

// Closing a pop-up leaves a mark and, with a positive interval, a running counter. The rows end
// the countdown in both possible ways while these are still set.
void ShutdownCountdownTest::closedPopupDoesNotDelayNextCountdown_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("byLinkLoss");
    QTest::newRow("no re-show") << 0 << false;
    QTest::newRow("negative") << -3 << false;
    QTest::newRow("re-show after 30 s") << 30 << false;
    QTest::newRow("link lost, no re-show") << 0 << true;
    QTest::newRow("link lost, re-show after 30 s") << 30 << true;
}

void ShutdownCountdownTest::closedPopupDoesNotDelayNextCountdown()
{
    QFETCH(int, interval);
    QFETCH(bool, byLinkLoss);
    CountdownSettings settings;
    settings.MainFaileTime = 10;
    settings.PopupAlarmFlag = true;
    settings.PInterval = interval;
    Rig rig(interval);
    rig.ticks(5, inputs(true, false, QString(), settings));
    rig.popups.current()->close();
    // Three checks after the close are too few for the 30 s rows and can't help the rows with 0 or
    // -3, so the countdown ends with the pop-up still closed.
    rig.ticks(3, inputs(true, false, QString(), settings));
    QCOMPARE(rig.popups.made.size(), 1);

    if (byLinkLoss) {
        CountdownInputs lost = inputs(true, false, QString(), settings);
        lost.linkUp = false;
        rig.tick(lost);
    } else {
        rig.tick(inputs(false, false, QString(), settings));   // mains is back
    }
    QVERIFY(!countdownState.popupClosedByUser);
    QCOMPARE(countdownState.popupReshowCounter, 0);

    // A new countdown (after the link returns, the mains failure counts afresh).
    rig.tick(inputs(byLinkLoss, !byLinkLoss, QString(), settings));
    QCOMPARE(rig.popups.made.size(), 2);
    QVERIFY(countdownState.alarmPopup);
    QCOMPARE(rig.popups.current()->text, byLinkLoss ? QStringLiteral("Utility supply fault")
                                                    : QStringLiteral("Battery voltage low"));
}

void ShutdownCountdownTest::popupFlagOff()
{
    CountdownSettings settings;
    settings.MainFaileTime = 10;
    settings.PopupAlarmFlag = true;
    Rig rig;
    rig.ticks(2, inputs(true, false, QString(), settings));
    QCOMPARE(rig.popups.alive(), 1);
    settings.PopupAlarmFlag = false;
    rig.ticks(5, inputs(true, false, QString(), settings));
    QCOMPARE(rig.popups.alive(), 0);
    QCOMPARE(rig.popups.made.size(), 1);
    QVERIFY(!countdownState.alarmPopup);
    // Seven checks cover 6 elapsed seconds: 600 - 6 = 594 s, or 9:54. Switching the pop-up off
    // must not pause or restart the countdown.
    QCOMPARE(shutdownCountdownTime, QTime(0, 9, 54));
}

void ShutdownCountdownTest::daysSplit_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("days");
    QTest::addColumn<QTime>("time");

    QTest::newRow("seconds") << 59 << 0 << QTime(0, 0, 59);
    QTest::newRow("just under a day") << 86399 << 0 << QTime(23, 59, 59);
    QTest::newRow("one day") << 86400 << 1 << QTime(0, 0, 0);
    QTest::newRow("one day and an hour") << 90000 << 1 << QTime(1, 0, 0);
    QTest::newRow("two days three hours") << 2 * 86400 + 3 * 3600 << 2 << QTime(3, 0, 0);
    // Past the deadline the time has to be invalid. Adding -30 s to midnight with addSecs would
    // wrap round to 23:59:30 and look like a long wait.
    QTest::newRow("past deadline") << -30 << 0 << QTime();
}

void ShutdownCountdownTest::daysSplit()
{
    QFETCH(int, seconds);
    QFETCH(int, days);
    QFETCH(QTime, time);

    CountdownSettings settings;
    settings.PopupAlarmFlag = true;
    settings.ShutDownFlag = true;
    settings.MainFaileTime = 10;
    Rig rig;
    // This check opens the pop-up. The direct call after it can then display any number of
    // seconds, including ones that a delay in whole minutes can't produce.
    rig.tick(inputs(true, false, QString(), settings));
    rig.countdown->showShutdownCountdown(QStringLiteral("Utility supply fault"), seconds, false);
    QCOMPARE(shutdownCountdownDays, days);
    QCOMPARE(shutdownCountdownTime.isValid(), time.isValid());
    if (time.isValid())
        QCOMPARE(shutdownCountdownTime, time);
    QCOMPARE(rig.popups.current()->days, days);
    QVERIFY(commands().isEmpty());
}

// Types 1, 3 and 5 read the single-phase status and 2 and 4 the three-phase one; type 0 reads
// neither. The link counts as up only with communication state 2. Single-phase items 7 and 6 mean
// mains failure and battery low; on three-phase it is 19 or 6 for mains and 5 or 4 for battery.
// Bits of the family that isn't configured must have no effect.
void ShutdownCountdownTest::configuredFamilyOnly_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("sphComm");
    QTest::addColumn<int>("tphComm");
    QTest::addColumn<QList<int>>("sphOn");
    QTest::addColumn<QList<int>>("tphOn");
    QTest::addColumn<bool>("linkUp");
    QTest::addColumn<bool>("mains");
    QTest::addColumn<bool>("batt");

    using L = QList<int>;
    QTest::newRow("single: utility") << 1 << 2 << 3 << L{7} << L{} << true << true << false;
    QTest::newRow("single: battery low") << 3 << 2 << 3 << L{6} << L{} << true << false << true;
    QTest::newRow("single: other bits") << 5 << 2 << 3 << L{0, 1, 2, 3, 4, 5} << L{}
                                        << true << false << false;
    QTest::newRow("three: utility") << 2 << 3 << 2 << L{} << L{19} << true << true << false;
    QTest::newRow("three: rectifier rotation") << 4 << 3 << 2 << L{} << L{6} << true << true
                                               << false;
    QTest::newRow("three: low-battery shutdown") << 2 << 3 << 2 << L{} << L{5} << true << false
                                                 << true;
    QTest::newRow("three: low battery") << 4 << 3 << 2 << L{} << L{4} << true << false << true;
    QTest::newRow("single lost, stale three-phase link")
        << 1 << 3 << 2 << L{} << L{19, 4} << false << false << false;
    QTest::newRow("single up, stale three-phase bits")
        << 1 << 2 << 2 << L{} << L{19, 4} << true << false << false;
    QTest::newRow("three up, stale single-phase bits")
        << 2 << 2 << 2 << L{7, 6} << L{} << true << false << false;
    QTest::newRow("no UPS type") << 0 << 2 << 2 << L{7} << L{19} << false << false << false;
}

void ShutdownCountdownTest::configuredFamilyOnly()
{
    QFETCH(int, deviceType);
    QFETCH(int, sphComm);
    QFETCH(int, tphComm);
    QFETCH(QList<int>, sphOn);
    QFETCH(QList<int>, tphOn);
    QFETCH(bool, linkUp);
    QFETCH(bool, mains);
    QFETCH(bool, batt);

    setStatus(deviceType, sphComm, tphComm, sphOn, tphOn);
    { QWriteLocker l(&scheduleState.lock); scheduleState.NextSD_Time = QStringLiteral("x"); }
    { QWriteLocker l(&sysConfig.lock); sysConfig.MainFaileTime = 4; sysConfig.PInterval = 2; }
    const CountdownInputs in = ShutdownCountdown::readInputs();
    QCOMPARE(in.linkUp, linkUp);
    QCOMPARE(in.mainsFail, mains);
    QCOMPARE(in.battLow, batt);
    // readInputs hands the schedule text on as it is. "x" is no date, and reading it as one is
    // left to the check itself.
    QCOMPARE(in.nextShutdownTime, QStringLiteral("x"));
    QCOMPARE(in.settings.MainFaileTime, 4);
    QCOMPARE(in.settings.PInterval, 2);
}

void ShutdownCountdownTest::staleFamilyNeverShutsDown()
{
    // The three-phase UPS was configured and failed; then the type was changed to a
    // single-phase UPS that is not connected.
    setStatus(1, 1, 2, {}, {19, 4});
    {
        QWriteLocker l(&sysConfig.lock);
        // With both delays at zero and ShutDownFlag on, a condition that was wrongly taken from
        // the other family would queue a command at the very first check.
        sysConfig.MainFaileTime = 0;
        sysConfig.BatLowTime = 0;
        sysConfig.ShutDownFlag = true;
        sysConfig.PopupAlarmFlag = true;
    }
    FakePopups popups;
    ShutdownCountdown countdown(0, &popups);
    // Called without arguments, so each check collects its inputs from the shared state set above,
    // the route that the tests with prepared inputs bypass.
    for (int i = 0; i < 5; ++i)
        countdown.sDeskAlarm_Parsing();
    QVERIFY(commands().isEmpty());
    QCOMPARE(popups.made.size(), 0);

    // The configured UPS connects and reports a mains failure: now it counts.
    setStatus(1, 2, 2, {7}, {19, 4});
    countdown.sDeskAlarm_Parsing();
    // The delay is zero, so this one check opens the pop-up and queues the command as well.
    QCOMPARE(commands().size(), 1);
    QCOMPARE(popups.made.size(), 1);
}

// An online unit (type 0) on inverter counts during a utility fault or a battery test, on bypass
// only during a test. A backup unit (type 1) counts for either, and type 2 for neither.
// Three-phase units count with item 2 or 20, while a utility fault alone (19) is not enough.
// Without communication state 2 nothing counts.
void ShutdownCountdownTest::dischargeCounts_data()
{
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("commState");
    QTest::addColumn<QList<int>>("on");   // status items set to 1
    QTest::addColumn<int>("upsType");     // single-phase item 3
    QTest::addColumn<int>("mode");        // single-phase item 5
    QTest::addColumn<bool>("counts");

    using L = QList<int>;
    QTest::newRow("online, inverter, utility fault") << 1 << 2 << L{7} << 0 << 0 << true;
    QTest::newRow("online, inverter, test") << 3 << 2 << L{2} << 0 << 0 << true;
    QTest::newRow("online, inverter, normal") << 5 << 2 << L{} << 0 << 0 << false;
    QTest::newRow("online, bypass, utility fault") << 1 << 2 << L{7} << 0 << 1 << false;
    QTest::newRow("online, bypass, test") << 1 << 2 << L{2} << 0 << 1 << true;
    QTest::newRow("backup, utility fault") << 1 << 2 << L{7} << 1 << 0 << true;
    QTest::newRow("backup, test") << 1 << 2 << L{2} << 1 << 1 << true;
    QTest::newRow("backup, normal") << 1 << 2 << L{} << 1 << 0 << false;
    QTest::newRow("other type, utility fault") << 1 << 2 << L{7, 2} << 2 << 0 << false;
    QTest::newRow("single, link lost") << 1 << 3 << L{7} << 1 << 0 << false;
    QTest::newRow("three, on battery") << 2 << 2 << L{2} << 0 << 0 << true;
    QTest::newRow("three, test") << 4 << 2 << L{20} << 0 << 0 << true;
    QTest::newRow("three, utility fault only") << 2 << 2 << L{19} << 0 << 0 << false;
    QTest::newRow("three, link lost") << 2 << 1 << L{2} << 0 << 0 << false;
    QTest::newRow("no UPS type") << 0 << 2 << L{2, 7} << 1 << 0 << false;
}

void ShutdownCountdownTest::dischargeCounts()
{
    QFETCH(int, deviceType);
    QFETCH(int, commState);
    QFETCH(QList<int>, on);
    QFETCH(int, upsType);
    QFETCH(int, mode);
    QFETCH(bool, counts);

    const bool three = deviceType == 2 || deviceType == 4;
    // The other family is up and on battery: it must not count.
    if (three) {
        setStatus(deviceType, 2, commState, {2, 7}, on);
    } else {
        setStatus(deviceType, commState, 2, on, {2, 20});
        // Locked only after setStatus has returned, since that function takes the same lock for
        // writing. Type and mode have to be set after it too, because it clears all the items
        // first. The locker ends with this block, before the status is read below.
        QWriteLocker l(&sphUpsData.lock);
        sphUpsData.status[SphStatus::UpsType].setValue(short(upsType));
        sphUpsData.status[SphStatus::OperatingMode].setValue(short(mode));
    }

    FakePopups popups;
    ShutdownCountdown countdown(0, &popups);
    const FamilyStatus family = ShutdownCountdown::readFamilyStatus();
    QCOMPARE(ShutdownCountdown::dischargeCounts(family), counts);
    // Each call stands for one second and returns the configured device type whether or not that
    // second counts. Two calls therefore give 2 s or 0 s.
    QCOMPARE(countdown.handleBCountdown(), deviceType);
    QCOMPARE(countdown.handleBCountdown(), deviceType);
    QCOMPARE(countdown.vars().batteryDischargeSeconds, counts ? 2 : 0);
    QCOMPARE(batteryDischargeTime, QTime(0, 0, counts ? 2 : 0));
}

void ShutdownCountdownTest::dischargeTimeAccumulates()
{
    FakePopups popups;
    ShutdownCountdown countdown(0, &popups);
    // The status is passed in directly, so this test needs none of the shared UPS records. Both
    // variants differ in a single item.
    FamilyStatus onBattery;
    onBattery.deviceType = 2;
    onBattery.commState = 2;
    onBattery.status = QVector<short>(23, 0);
    onBattery.status[TphStatus::OnBattery] = 1;
    FamilyStatus normal = onBattery;
    normal.status[TphStatus::OnBattery] = 0;

    for (int i = 0; i < 3600; ++i)
        countdown.handleBCountdown(onBattery);
    // A second on normal supply adds nothing and keeps the hour reached so far.
    countdown.handleBCountdown(normal);
    QCOMPARE(batteryDischargeTime, QTime(1, 0, 0));
    // Never reset: a later discharge adds to it.
    for (int i = 0; i < 61; ++i)
        countdown.handleBCountdown(onBattery);
    // 3600 + 61 = 3661 s, which is 1:01:01.
    QCOMPARE(batteryDischargeTime, QTime(1, 1, 1));
    countdown.handleBCountdown(normal);
    QCOMPARE(batteryDischargeTime, QTime(1, 1, 1));
}

// Creates a QCoreApplication without any GUI, which is enough because the pop-ups here are plain
// QObjects. The moc file is included after it because the Q_OBJECT classes are defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(ShutdownCountdownTest)
#include "tst_shutdowncountdown.moc"
