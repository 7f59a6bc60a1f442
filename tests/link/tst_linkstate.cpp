// Communication state setters, status edges with their categories, the order of a
// published batch, the clearing of the live values, and, with the queries whose reads
// it clears, when a family's status and readings count again after a start or a reset.

#include <QtTest>

#include "link/linkexchange.h"
#include "link/linkqueries.h"
#include "link/linkstate.h"
#include "link/linkthread.h"
#include "tests/support/linktestsupport.h"
#include "tools/upssim/upssimulator.h"

using namespace linktest;

namespace {

// Changes only the current value. previous() stays where the last scan left it, and that gap is
// what the next scan reports as an edge. The lock is free again on return, so a state call can
// follow at once.
void setSphItem(int item, short value)
{
    QWriteLocker l(&sphUpsData.lock);
    sphUpsData.status[size_t(item)].setValue(value);
}

// The three-phase twin of setSphItem(): it takes the lock of tphUpsData, and likewise leaves the
// edge for a later scan to find.
void setTphItem(int item, short value)
{
    QWriteLocker l(&tphUpsData.lock);
    tphUpsData.status[size_t(item)].setValue(value);
}

// The part of an EventRecord that the edge tests compare. The time is left out, as no fixed value
// can be expected for it.
struct Ev {
    int code, category, active;
};

// Callers clear the queues between two steps, so that each returned list holds the events of one
// step alone.
QList<Ev> published()
{
    QList<Ev> out;
    for (const EventRecord &e : alarmEvents())
        out.append({e.code, e.category, e.active});
    return out;
}

// Text for a failure message: code 15, category 2, active 1 becomes "15/2/1", with a space between
// events. An empty list gives an empty string.
QString describe(const QList<Ev> &events)
{
    QStringList parts;
    for (const Ev &e : events)
        parts << QStringLiteral("%1/%2/%3").arg(e.code).arg(e.category).arg(e.active);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// The records and queues under test are globals, so the tests share them and rely on init() for a
// known start. Apart from countsAgainOnlyOnceRead(), each test builds a LinkThread and calls its
// state() directly, without starting it.
class LinkStateTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void commStateEvents_data();
    void commStateEvents();
    void singlePhaseEdges_data();
    void singlePhaseEdges();
    void singlePhaseBatchOrder();
    void edgeReportedOncePerChange();
    void setSphCommStateScansNothing();
    void threePhaseEdges_data();
    void threePhaseEdges();
    void threePhaseRestingStatesPostNothing();
    void saveTphStatusEventsHasNoLinkEvent();
    void threeQueuesGetTheSameBatch();
    void resetSinglePhaseKeepsStatusAndState();
    void resetThreePhaseKeepsStatusAndState();
    void countsAgainOnlyOnceRead_data();
    void countsAgainOnlyOnceRead();
};

// Qt Test runs this before every test function and every data row. Without it a comm state of 2
// left by one row would swallow the 73 that the next one expects.
void LinkStateTest::init()
{
    resetRecords();
    clearEventQueues();
}

// The states are 1 connecting, 2 good and 3 lost. Reaching 2 from another state posts 73; leaving
// 2, or going from the initial 1 to 3, posts 74.
void LinkStateTest::commStateEvents_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QList<int>>("codes");

    // Both families share the codes 73 and 74, so the same rows serve each and the family only
    // selects setter and record.
    for (int family : {1, 2}) {
        const QByteArray f = family == 1 ? "single: " : "three: ";
        QTest::newRow(f + "first good") << family << QList<int>{2} << QList<int>{73};
        QTest::newRow(f + "good twice") << family << QList<int>{2, 2} << QList<int>{73};
        QTest::newRow(f + "lost before ever up") << family << QList<int>{3} << QList<int>{74};
        // The first 3 posts 74. The two that follow find the link already lost and add nothing.
        QTest::newRow(f + "lost once, then pairs while lost") << family << QList<int>{2, 3, 3, 3}
                                                              << QList<int>{73, 74};
        QTest::newRow(f + "lost and back") << family << QList<int>{2, 3, 2} << QList<int>{73, 74, 73};
        // Falling back to 1 counts as a loss just as 3 does: 1 to 2 gives 73, then 2 to 1 gives
        // 74.
        QTest::newRow(f + "connecting after up") << family << QList<int>{2, 1} << QList<int>{73, 74};
    }
}

void LinkStateTest::commStateEvents()
{
    QFETCH(int, family);
    QFETCH(QList<int>, states);
    QFETCH(QList<int>, codes);
    LinkThread s;
    for (int state : states) {
        if (family == 1)
            s.state().setSphCommState(state);
        else
            s.state().setTphCommState(state);
    }
    QCOMPARE(alarmCodes(), codes);
    // Link events of either family and either direction belong to category 1 and carry -1 as their
    // active value.
    for (const EventRecord &e : alarmEvents()) {
        QCOMPARE(e.category, 1);
        QCOMPARE(e.active, -1);
    }
    int comm, previous;
    if (family == 1) {
        QReadLocker l(&sphUpsData.lock);
        comm = sphUpsData.commState;
        previous = sphUpsData.previousCommState;
        // The other family's record must still hold its initial state, which shows that a setter
        // touches its own family only.
        QCOMPARE(tphUpsData.commState, 1);
    } else {
        QReadLocker l(&tphUpsData.lock);
        comm = tphUpsData.commState;
        previous = tphUpsData.previousCommState;
        QCOMPARE(sphUpsData.commState, 1);
    }
    QCOMPARE(comm, states.last());
    // previousCommState catches up with the current state once the change is handled. After 2, 3,
    // 2 both fields read 2, not 2 and 3.
    QCOMPARE(previous, states.last());
}

// For an item that reports, the code is twice the item plus its new value: item 7 gives 15 when
// set and 14 when cleared.
void LinkStateTest::singlePhaseEdges_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("onCode");
    QTest::addColumn<int>("offCode");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("hasActive");

    QTest::newRow("1 shutdown active") << 1 << 3 << 2 << 1 << false;
    QTest::newRow("2 test in progress") << 2 << 5 << 4 << 1 << false;
    QTest::newRow("4 UPS fault") << 4 << 9 << 8 << 6 << true;
    QTest::newRow("5 bypass mode") << 5 << 11 << 10 << 1 << false;
    QTest::newRow("6 battery low") << 6 << 13 << 12 << 3 << true;
    QTest::newRow("7 utility fail") << 7 << 15 << 14 << 2 << true;
    // A code of -1 marks an item whose changes post nothing. The test then returns early, and the
    // category and hasActive columns go unused.
    QTest::newRow("0 beeper: none") << 0 << -1 << -1 << 0 << false;
    QTest::newRow("3 backup UPS: none") << 3 << -1 << -1 << 0 << false;
}

void LinkStateTest::singlePhaseEdges()
{
    QFETCH(int, item);
    QFETCH(int, onCode);
    QFETCH(int, offCode);
    QFETCH(int, category);
    QFETCH(bool, hasActive);
    LinkThread s;
    // Brings the link up first and drops the resulting 73, so that the scans below can post
    // nothing but the item's own edge.
    s.state().GetAndSaveSphUPSAlarm(2);
    clearEventQueues();

    setSphItem(item, 1);
    s.state().GetAndSaveSphUPSAlarm(2);
    const QList<Ev> on = published();
    clearEventQueues();
    setSphItem(item, 0);
    s.state().GetAndSaveSphUPSAlarm(2);
    const QList<Ev> off = published();

    if (onCode < 0) {
        QVERIFY2(on.isEmpty(), qPrintable(describe(on)));
        QVERIFY2(off.isEmpty(), qPrintable(describe(off)));
        QReadLocker l(&sphUpsData.lock);
        // The last scan saw 0, so previous must be 0 as well, even for an item without events. A 1
        // left over from the first scan would fail here.
        QCOMPARE(sphUpsData.status[size_t(item)].previous(), short(0));
        return;
    }
    compareEdgeEvents(on, off, onCode, offCode, category, hasActive);
}

void LinkStateTest::singlePhaseBatchOrder()
{
    LinkThread s;
    // First good Q1 after start with utility fail and battery low: 15, 13, then 73.
    setSphItem(7, 1);
    setSphItem(6, 1);
    s.state().GetAndSaveSphUPSAlarm(2);
    QCOMPARE(alarmCodes(), (QList<int>{15, 13, 73}));

    // Every reporting item at once: highest item first.
    clearEventQueues();
    // Items 6 and 7 stand at 1 from the first part and are cleared, while the others are set, so
    // all six change. The link is already up, so no 73 closes the batch: 14 and 12 are the
    // clearing codes, 11, 9, 5 and 3 the setting ones.
    for (int item : {1, 2, 4, 5, 6, 7})
        setSphItem(item, item == 6 || item == 7 ? 0 : 1);
    s.state().GetAndSaveSphUPSAlarm(2);
    QCOMPARE(alarmCodes(), (QList<int>{14, 12, 11, 9, 5, 3}));
}

void LinkStateTest::edgeReportedOncePerChange()
{
    LinkThread s;
    setSphItem(7, 1);
    // The first scan reports the change and takes the value over as previous. The two repeats then
    // compare 1 with 1 and find the link already good, so neither 15 nor 73 comes twice.
    s.state().GetAndSaveSphUPSAlarm(2);
    s.state().GetAndSaveSphUPSAlarm(2);
    s.state().GetAndSaveSphUPSAlarm(2);
    QCOMPARE(alarmCodes(), (QList<int>{15, 73}));

    // A change and a change back between two scans reports nothing.
    clearEventQueues();
    // No scan runs between the two writes, so the next one sees 1 against a previous 1.
    setSphItem(7, 0);
    setSphItem(7, 1);
    s.state().GetAndSaveSphUPSAlarm(2);
    QVERIFY(alarmCodes().isEmpty());

    // A lost link does not report edges; the return compares with the old values.
    s.state().GetAndSaveSphUPSAlarm(3);
    // Changed only after the link was lost, so 74 stands alone. On the return the scan finds 0
    // against the old 1 and posts 14, ahead of the 73 for the link.
    setSphItem(7, 0);
    s.state().GetAndSaveSphUPSAlarm(2);
    QCOMPARE(alarmCodes(), (QList<int>{74, 14, 73}));
}

// The plain setter posts the link event but leaves the status edge pending: item 7 is 1 while its
// previous value is still 0, so a later scan can still report it.
void LinkStateTest::setSphCommStateScansNothing()
{
    LinkThread s;
    setSphItem(7, 1);
    s.state().setSphCommState(2);
    QCOMPARE(alarmCodes(), (QList<int>{73}));
    QReadLocker l(&sphUpsData.lock);
    QCOMPARE(sphUpsData.status[7].previous(), short(0));
}

void LinkStateTest::threePhaseEdges_data()
{
    // Each item leaves its resting value and comes back: the code of the move away, then
    // that of the return, with the category and the active value of each.
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("resting");
    // The code is 20 plus twice the item plus the new value. Item 0 rests at 1, so it leaves with
    // 20 and returns with 21; item 2 rests at 0, so it leaves with 25 and returns with 24.
    QTest::addColumn<int>("awayCode");
    QTest::addColumn<int>("backCode");
    QTest::addColumn<int>("category");
    // Category 1 events carry -1 both ways. Those of categories 4, 5 and 6 carry 1 on the move
    // away and 0 on the return.
    QTest::addColumn<int>("awayActive");
    QTest::addColumn<int>("backActive");

    QTest::newRow("0 rectifier operating") << 0 << 1 << 20 << 21 << 1 << -1 << -1;
    QTest::newRow("1 boost charge") << 1 << 1 << 22 << 23 << 1 << -1 << -1;
    QTest::newRow("2 backup") << 2 << 0 << 25 << 24 << 1 << -1 << -1;
    QTest::newRow("3 three in one out") << 3 << 0 << 27 << 26 << 1 << -1 << -1;
    QTest::newRow("4 low battery") << 4 << 0 << 29 << 28 << 5 << 1 << 0;
    QTest::newRow("5 low battery shutdown") << 5 << 0 << 31 << 30 << 5 << 1 << 0;
    QTest::newRow("6 rotation error") << 6 << 0 << 33 << 32 << 4 << 1 << 0;
    QTest::newRow("7 inverter operating") << 7 << 1 << 34 << 35 << 1 << -1 << -1;
    QTest::newRow("8 static switch") << 8 << 1 << 36 << 37 << 1 << -1 << -1;
    QTest::newRow("9 bypass AC") << 9 << 1 << 38 << 39 << 1 << -1 << -1;
    QTest::newRow("10 bypass breaker") << 10 << 1 << 40 << 41 << 1 << -1 << -1;
    QTest::newRow("11 bypass frequency") << 11 << 0 << 43 << 42 << 1 << -1 << -1;
    QTest::newRow("12 short circuit") << 12 << 0 << 45 << 44 << 6 << 1 << 0;
    QTest::newRow("13 over temperature") << 13 << 0 << 47 << 46 << 6 << 1 << 0;
    QTest::newRow("14 fail shutdown") << 14 << 0 << 49 << 48 << 6 << 1 << 0;
    QTest::newRow("15 overload") << 15 << 0 << 51 << 50 << 6 << 1 << 0;
    QTest::newRow("16 bypass breaker shutdown") << 16 << 0 << 53 << 52 << 6 << 1 << 0;
    QTest::newRow("17 high DC") << 17 << 0 << 55 << 54 << 6 << 1 << 0;
    QTest::newRow("18 EPO") << 18 << 0 << 57 << 56 << 6 << 1 << 0;
    QTest::newRow("19 utility fail") << 19 << 0 << 59 << 58 << 4 << 1 << 0;
    QTest::newRow("20 test in progress") << 20 << 0 << 61 << 60 << 1 << -1 << -1;
    QTest::newRow("21 shutdown active") << 21 << 0 << 63 << 62 << 1 << -1 << -1;
    QTest::newRow("22: none") << 22 << 0 << -1 << -1 << 0 << 0 << 0;
}

void LinkStateTest::threePhaseEdges()
{
    QFETCH(int, item);
    QFETCH(int, resting);
    QFETCH(int, awayCode);
    QFETCH(int, backCode);
    QFETCH(int, category);
    QFETCH(int, awayActive);
    QFETCH(int, backActive);
    LinkThread s;
    // Uses up the 73 of the first good step. The item is not set beforehand, so the rows depend on
    // the record standing at its resting values after init().
    s.state().setTphCommStateAndEvents(2);
    clearEventQueues();

    // Flips the bit: a resting 1 becomes 0, a resting 0 becomes 1.
    setTphItem(item, short(1 - resting));
    s.state().setTphCommStateAndEvents(2);
    const QList<Ev> away = published();
    clearEventQueues();
    setTphItem(item, short(resting));
    s.state().setTphCommStateAndEvents(2);
    const QList<Ev> back = published();

    if (awayCode < 0) {
        QVERIFY2(away.isEmpty(), qPrintable(describe(away)));
        QVERIFY2(back.isEmpty(), qPrintable(describe(back)));
        return;
    }
    // Exactly one event is allowed. The link stays at 2 throughout, so a second 73 would be an
    // error, as would an edge from another item.
    QCOMPARE(away.size(), 1);
    QCOMPARE(away.at(0).code, awayCode);
    QCOMPARE(away.at(0).category, category);
    QCOMPARE(away.at(0).active, awayActive);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.at(0).code, backCode);
    QCOMPARE(back.at(0).category, category);
    QCOMPARE(back.at(0).active, backActive);
}

void LinkStateTest::threePhaseRestingStatesPostNothing()
{
    LinkThread s;
    // These are the six items that rest at 1. Writing 1 to them must not look like a change, so
    // their previous values have to start at 1 too.
    for (int item : {0, 1, 7, 8, 9, 10})
        setTphItem(item, 1);
    s.state().setTphCommStateAndEvents(2);
    QCOMPARE(alarmCodes(), (QList<int>{73}));

    // Several edges: highest item first, link event last.
    clearEventQueues();
    // Posts 74 without a scan. The three changes below are therefore still pending when the link
    // returns, and come out as 59, 29 and 20 before the closing 73.
    s.state().setTphCommState(3);
    setTphItem(0, 0);
    setTphItem(19, 1);
    setTphItem(4, 1);
    s.state().setTphCommStateAndEvents(2);
    QCOMPARE(alarmCodes(), (QList<int>{74, 59, 29, 20, 73}));
}

// The scan on its own: it posts the edge of item 21 but neither raises the comm state, which stays
// at 1, nor adds a 73.
void LinkStateTest::saveTphStatusEventsHasNoLinkEvent()
{
    LinkThread s;
    setTphItem(21, 1);
    s.state().saveTphStatusEvents();
    QCOMPARE(alarmCodes(), (QList<int>{63}));
    QReadLocker l(&tphUpsData.lock);
    QCOMPARE(tphUpsData.commState, 1);
}

void LinkStateTest::threeQueuesGetTheSameBatch()
{
    LinkThread s;
    setSphItem(7, 1);
    setSphItem(4, 1);
    s.state().GetAndSaveSphUPSAlarm(2);
    const QList<EventRecord> alarm = alarmEvents();
    QList<EventRecord> mail, sms;
    { QReadLocker l(&EmailEventQueue.lock); mail = EmailEventQueue.items; }
    { QReadLocker l(&smsConfig.lock); sms = smsConfig.SmsEventQueue; }
    // QCOMPARE leaves the test on a mismatch, so the loop below never indexes past the end of a
    // shorter list. The three events are the edges of items 7 and 4 and the link event.
    QCOMPARE(alarm.size(), 3);
    QCOMPARE(mail.size(), 3);
    QCOMPARE(sms.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(mail.at(i).code, alarm.at(i).code);
        QCOMPARE(sms.at(i).code, alarm.at(i).code);
        QCOMPARE(mail.at(i).category, alarm.at(i).category);
        QCOMPARE(sms.at(i).active, alarm.at(i).active);
        // Equal times mean that the queues carry the same stamp for an event, not one taken
        // separately for each queue.
        QCOMPARE(mail.at(i).time, alarm.at(i).time);
    }
}

void LinkStateTest::resetSinglePhaseKeepsStatusAndState()
{
    LinkThread s;
    fillSphSentinels();
    setSphItem(7, 1);
    // Makes item 7's previous value 1 and the comm state 2, so that the checks at the end have
    // something other than the defaults to find preserved.
    s.state().GetAndSaveSphUPSAlarm(2);
    s.state().resetSinglePhaseData();
    const SphCopy c = copySph();
    for (float v : c.analog)
        QCOMPARE(v, 0.0f);
    for (float v : c.rating)
        QCOMPARE(v, 0.0f);
    // The cleared texts must be empty but not null. Qt tells the two apart: a default-constructed
    // QString is null, one made from "" is not.
    for (const QString &t : c.info) {
        QVERIFY(t.isEmpty());
        QVERIFY(!t.isNull());
    }
    QCOMPARE(c.status.at(7), short(1));
    // Value and previous value survive together. If the reset cleared only one of them, the next
    // scan would report an edge the UPS never made.
    QCOMPARE(c.previous.at(7), short(1));
    QCOMPARE(c.commState, 2);
    QCOMPARE(c.previousCommState, 2);
}

void LinkStateTest::resetThreePhaseKeepsStatusAndState()
{
    LinkThread s;
    {
        // The inner block releases the write lock before the state calls below work on the same
        // record.
        QWriteLocker l(&tphUpsData.lock);
        for (auto &v : tphUpsData.analog) v.setValue(5.0f);
        for (auto &v : tphUpsData.rating) v.setValue(QStringLiteral("r"));
        for (auto &v : tphUpsData.info) v.setValue(QStringLiteral("i"));
        tphUpsData.status[19].setValue(1);
    }
    s.state().setTphCommState(2);
    s.state().resetThreePhaseData();
    QReadLocker l(&tphUpsData.lock);
    for (const auto &v : tphUpsData.analog)
        QCOMPARE(v.value(), 0.0f);
    for (const auto &v : tphUpsData.rating)
        QVERIFY(v.value().isEmpty());
    for (const auto &v : tphUpsData.info)
        QVERIFY(v.value().isEmpty());
    QCOMPARE(tphUpsData.status[19].value(), short(1));
    QCOMPARE(tphUpsData.commState, 2);
}

void LinkStateTest::countsAgainOnlyOnceRead_data()
{
    // steps: "start" (the link starts), "reset" (the family's values are cleared), a reply
    // read ("Q1", "BL", "G1", "G2", "ThQ1", "G3"), "raise" (a good step's state setter,
    // without edges); then whether the status, the readings and the three-phase phases
    // count, the comm state, and what the last raise told.
    QTest::addColumn<bool>("single");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("status");
    QTest::addColumn<bool>("readings");
    // Compared for three-phase rows only; the single-phase rows just fill the column with false.
    QTest::addColumn<bool>("phases");
    QTest::addColumn<int>("comm");
    QTest::addColumn<bool>("raised");

    using S = QStringList;
    QTest::newRow("single: started") << true << S{"start"} << false << false << false << 1 << false;
    QTest::newRow("single: Q1 raises") << true << S{"start", "Q1", "raise"} << true << true << false << 2 << true;
    // A Q1 reply makes both the status and the readings count. BL makes neither count, so the
    // raise is refused and the comm state stays at 1.
    QTest::newRow("single: BL alone does not") << true << S{"start", "BL", "raise"} << false << false << false << 1
                                               << false;
    QTest::newRow("single: Q1 before the start counts no more")
        << true << S{"Q1", "start", "raise"} << false << false << false << 1 << false;
    QTest::newRow("single: Q1 before the reset counts no more")
        << true << S{"start", "Q1", "reset", "raise"} << false << false << false << 1 << false;
    QTest::newRow("three: started") << false << S{"start"} << false << false << false << 1 << false;
    QTest::newRow("three: G2 alone") << false << S{"start", "G2"} << false << false << false << 1 << false;
    // Three-phase status needs both G2 and Q1 since the last start or reset, in either order. One
    // alone is not enough.
    QTest::newRow("three: G2 and Q1") << false << S{"start", "G2", "ThQ1"} << true << false << false << 1 << false;
    QTest::newRow("three: Q1 and G2") << false << S{"start", "ThQ1", "G2"} << true << false << false << 1 << false;
    QTest::newRow("three: Q1 before the start counts no more")
        << false << S{"ThQ1", "start", "G2"} << false << false << false << 1 << false;
    QTest::newRow("three: G2 before the reset counts no more")
        << false << S{"start", "G2", "reset", "ThQ1"} << false << false << false << 1 << false;
    // The reset forgets the first G2, so ThQ1 is only half of the pair until the second G2
    // completes it.
    QTest::newRow("three: both again after the reset")
        << false << S{"start", "G2", "reset", "ThQ1", "G2"} << true << false << false << 1 << false;
    // Raising the three-phase link depends on the readings that G1 brings, not on the status: here
    // the status counts and the raise still fails, while in the next row G1 alone is enough.
    QTest::newRow("three: status without G1 does not raise")
        << false << S{"start", "G2", "ThQ1", "raise"} << true << false << false << 1 << false;
    QTest::newRow("three: G1 raises") << false << S{"start", "G1", "raise"} << false << true << false << 2 << true;
    QTest::newRow("three: G3 before the start counts no more")
        << false << S{"G3", "start"} << false << false << false << 1 << false;
    // G3 makes only the phases count. The readings remain false, as they wait for G1.
    QTest::newRow("three: G3 after the start") << false << S{"start", "G3"} << false << false << true << 1
                                               << false;
}

// The state part on the queries it clears, with no transport: replies are parsed as the
// queries would store them.
void LinkStateTest::countsAgainOnlyOnceRead()
{
    QFETCH(bool, single);
    QFETCH(QStringList, steps);
    QFETCH(bool, status);
    QFETCH(bool, readings);
    QFETCH(bool, phases);
    QFETCH(int, comm);
    QFETCH(bool, raised);
    // Each object holds on to the one before it, so this order also makes them go away in the
    // right sequence, users first.
    LinkExchange exchange;
    LinkQueries queries(exchange);
    LinkState state(queries);
    // Keeps the answer of the last raise step, and stays false in rows without one.
    bool told = false;
    for (const QString &step : steps) {
        bool ok = true;
        if (step == QLatin1String("start"))
            state.startConnecting(single);
        else if (step == QLatin1String("reset") && single)
            state.resetSinglePhaseData();
        else if (step == QLatin1String("reset"))
            state.resetThreePhaseData();
        else if (step == QLatin1String("raise"))
            told = single ? state.raiseSphLink(false) : state.raiseTphLink(false);
        else if (step == QLatin1String("Q1"))
            ok = queries.parseQ1Reply(UpsSimulator::q1Reply(SinglePhaseState()));
        else if (step == QLatin1String("BL"))
            ok = queries.parseBLReply(UpsSimulator::blReply(SinglePhaseState()));
        else if (step == QLatin1String("G1"))
            ok = queries.parseG1Reply(UpsSimulator::g1Reply(ThreePhaseState()));
        else if (step == QLatin1String("G2"))
            ok = queries.parseG2Reply(UpsSimulator::g2Reply(ThreePhaseState()));
        else if (step == QLatin1String("ThQ1"))
            ok = queries.parseThreePhaseQ1Reply(UpsSimulator::q1Reply(ThreePhaseState()));
        else if (step == QLatin1String("G3"))
            ok = queries.parseG3Reply(UpsSimulator::g3Reply(ThreePhaseState()));
        else
            QFAIL(qPrintable(step));
        // Only the parse steps can clear ok. A refused reply stops the row here with the step's
        // name, rather than showing up later as a wrong flag.
        QVERIFY2(ok, qPrintable(step));
    }
    QCOMPARE(told, raised);
    if (single) {
        QReadLocker l(&sphUpsData.lock);
        QCOMPARE(sphUpsData.statusCurrent, status);
        QCOMPARE(sphUpsData.readingsCurrent, readings);
        QCOMPARE(sphUpsData.commState, comm);
    } else {
        QReadLocker l(&tphUpsData.lock);
        QCOMPARE(tphUpsData.statusCurrent, status);
        QCOMPARE(tphUpsData.readingsCurrent, readings);
        QCOMPARE(tphUpsData.phasesCurrent, phases);
        QCOMPARE(tphUpsData.commState, comm);
    }
}

QTEST_GUILESS_MAIN(LinkStateTest)
#include "tst_linkstate.moc"
