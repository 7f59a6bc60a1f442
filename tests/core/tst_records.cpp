/*
 * Checks the records that hold UPS readings and settings: how a status item turns a change into an
 * event code, and how a record is copied for other readers. setValue stores a reading, and
 * changeCode(index) compares it with the value last reported, giving value + 2 x index for a
 * change and 255 for none. copyToSnapshot fills the display records, while snapshot() and
 * settingsSnapshot() return copies to use without the record's lock. The last test looks for
 * copies that mix two writes, using a second thread that keeps writing matching pairs of fields.
 */
#include <atomic>
#include <memory>

#include <QtTest>

#include "core/settingsrecords.h"
#include "core/upsrecords.h"

class RecordsTest : public QObject {
    Q_OBJECT
private slots:
    void changeCode_data();
    void changeCode();
    void edgeReportedOnce();
    void threePhaseRestingValues();
    void clearLeavesEmptyAndZero();
    void snapshotCopy();
    void recordSnapshotCopiesValues();
    void recordSnapshotNeverTorn();
};

// stores and codes run in parallel: codes[i] is expected right after stores[i], so both lists need
// the same length.
void RecordsTest::changeCode_data()
{
    QTest::addColumn<short>("initial");
    QTest::addColumn<QList<short>>("stores");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("codes");

    QTest::newRow("no change") << short(0) << QList<short>{0} << 3 << QList<int>{255};
    // 1 + 2 x 7 = 15.
    QTest::newRow("utility fault item 7") << short(0) << QList<short>{1} << 7 << QList<int>{15};
    // After 15 the item remembers 1 as reported, so going back to 0 is a new change: 0 + 2 x 7 =
    // 14.
    QTest::newRow("then back") << short(0) << QList<short>{1, 0} << 7 << QList<int>{15, 14};
    // 2 + 2 x 5 = 12, the same code that value 0 of item 6 would give.
    QTest::newRow("value 2 of item 5") << short(0) << QList<short>{2} << 5 << QList<int>{12};
    // The initial value counts as already reported.
    QTest::newRow("resting 1 stored again") << short(1) << QList<short>{1} << 0 << QList<int>{255};
    // 0 is a real code, which is why 255 and not 0 stands for no change.
    QTest::newRow("resting 1 to 0") << short(1) << QList<short>{0} << 0 << QList<int>{0};
    QTest::newRow("item 21 shutdown") << short(0) << QList<short>{1} << 21 << QList<int>{43};
    // The sign is kept in the sum: -1 + 2 x 2 = 3.
    QTest::newRow("negative value") << short(0) << QList<short>{-1} << 2 << QList<int>{3};
}

void RecordsTest::changeCode()
{
    QFETCH(short, initial);
    QFETCH(QList<short>, stores);
    QFETCH(int, index);
    QFETCH(QList<int>, codes);
    StatusItem item(initial);
    for (int i = 0; i < stores.size(); ++i) {
        item.setValue(stores.at(i));
        // Called after every single store, because each call makes the current value the new basis
        // for comparison.
        QCOMPARE(item.changeCode(index), codes.at(i));
    }
}

void RecordsTest::edgeReportedOnce()
{
    SphUpsData r;
    // A fresh record has nothing to report for any item.
    for (int i = 0; i < SphUpsData::kStatusCount; ++i)
        QCOMPARE(r.status[size_t(i)].changeCode(i), 255);
    r.status[7].setValue(1);
    QCOMPARE(r.status[7].changeCode(7), 15);
    // The first call has used up the change; later calls give 255 until another value is stored.
    QCOMPARE(r.status[7].changeCode(7), 255);
    QCOMPARE(r.status[7].changeCode(7), 255);
    // A change and a change back between two calls reports nothing.
    r.status[7].setValue(0);
    r.status[7].setValue(1);
    QCOMPARE(r.status[7].changeCode(7), 255);
}

void RecordsTest::threePhaseRestingValues()
{
    // Items 0, 1, 7, 8, 9 and 10 rest at 1, the other 17 at 0.
    const short resting[] = {1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0,
                             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The table above has 23 entries. Should the count change, the test ends here before the loop
    // could read past the table.
    QCOMPARE(int(TphUpsData::kStatusCount), 23);
    TphUpsData r;
    for (int i = 0; i < TphUpsData::kStatusCount; ++i) {
        // The resting value has to agree in three places: the static lookup, a newly built record,
        // and the comparison basis of changeCode.
        QCOMPARE(TphUpsData::restingValue(i), resting[i]);
        QCOMPARE(r.status[size_t(i)].value(), resting[i]);
        QCOMPARE(r.status[size_t(i)].changeCode(i), 255);
    }
    // Item 0 stored at its resting 1 is no change; stored at 0 it gives 0 + 2 x 0.
    r.status[0].setValue(1);
    QCOMPARE(r.status[0].changeCode(0), 255);
    r.status[0].setValue(0);
    QCOMPARE(r.status[0].changeCode(0), 0);
    // Item 8 leaving its resting 1 gives 0 + 2 x 8.
    r.status[8].setValue(0);
    QCOMPARE(r.status[8].changeCode(8), 16);
    QCOMPARE(r.commState, 1);
    QCOMPARE(r.previousCommState, 1);
}

void RecordsTest::clearLeavesEmptyAndZero()
{
    SafeString s;
    s.setValue(QStringLiteral("UPS"));
    s.clear();
    // QString distinguishes null from empty. Both clear() and the default constructor must leave
    // an empty string that is not null.
    QVERIFY(!s.value().isNull());
    QVERIFY(s.value().isEmpty());
    QVERIFY(!SafeString().value().isNull());
    SafeFloat f;
    f.setValue(230.5f);
    f.clear();
    // The float tolerance of QCOMPARE scales with the smaller value, so against 0 only an exact
    // zero passes.
    QCOMPARE(f.value(), 0.0f);
}

void RecordsTest::snapshotCopy()
{
    SphDisplaySnapshot snap;
    QCOMPARE(snap.commState, 0);
    QCOMPARE(snap.analog[0].value(), 0.0f);
    QVERIFY(snap.info[0].value().isEmpty());

    SphUpsData live;
    // One value goes into each group of fields, so a group left out of copyToSnapshot shows up
    // below.
    live.commState = 2;
    live.analog[SphOutputVolt].setValue(229.9f);
    live.status[7].setValue(1);
    live.rating[3].setValue(50.0f);
    live.info[1].setValue(QStringLiteral("Model X"));
    copyToSnapshot(live, snap);
    QCOMPARE(snap.commState, 2);
    QCOMPARE(snap.analog[SphOutputVolt].value(), 229.9f);
    QCOMPARE(snap.status[7].value(), short(1));
    QCOMPARE(snap.rating[3].value(), 50.0f);
    QCOMPARE(snap.info[1].value(), QStringLiteral("Model X"));
    // The live edge is still to be reported: copying does not touch it.
    QCOMPARE(live.status[7].changeCode(7), 15);

    TphUpsData tlive;
    TphDisplaySnapshot tsnap;
    tlive.rating[7].setValue(QStringLiteral("10KVA"));
    tlive.commState = 3;
    copyToSnapshot(tlive, tsnap);
    QCOMPARE(tsnap.commState, 3);
    QCOMPARE(tsnap.rating[7].value(), QStringLiteral("10KVA"));
    // Item 8 was never stored in tlive, so this 1 is its resting value carried across.
    QCOMPARE(tsnap.status[8].value(), short(1));
}

void RecordsTest::recordSnapshotCopiesValues()
{
    SysConfig sys;
    sys.MainFaileTime = 7;
    sys.ExternalParam = QStringLiteral("/bin/true");
    QReadLocker held(&sys.lock);   // readers do not block one another
    // Taken while this thread holds the read lock; a snapshot that needed the write lock would
    // never return.
    SysConfig copy = sys.snapshot();
    QCOMPARE(copy.MainFaileTime, 7);
    QCOMPARE(copy.ExternalParam, QStringLiteral("/bin/true"));
    // The copy has a lock of its own, free while the record's is held.
    QVERIFY(copy.lock.tryLockForWrite());
    // The successful try left the copy locked, and a lock must be free when it is destroyed.
    copy.lock.unlock();
    held.unlock();

    TphUpsData live;
    live.phasesCurrent = true;
    live.status[4].setValue(1);
    const TphUpsData tcopy = live.snapshot();
    QVERIFY(tcopy.phasesCurrent);
    QCOMPARE(tcopy.status[4].value(), short(1));
    QCOMPARE(tcopy.status[8].value(), short(1));

    // The SMS settings alone: every settings field, without the queue or the modem.
    SmsConfig sms;
    sms.enabled = true;
    sms.port = QStringLiteral("/dev/ttyUSB2");
    sms.modemType = 1;
    sms.eventMask = 12;
    sms.phones = QStringList{QStringLiteral("+4915100000001"), QStringLiteral("+4915100000002")};
    sms.testNumber = QStringLiteral("15100000003");
    sms.countryCode = QStringLiteral("49");
    sms.modemState = 3;
    sms.SmsEventQueue.append(EventRecord());
    QReadLocker smsHeld(&sms.lock);
    // Also taken under a held read lock, as with SysConfig above.
    const SmsSettings settings = sms.settingsSnapshot();
    smsHeld.unlock();
    QVERIFY(settings.enabled);
    QCOMPARE(settings.port, QStringLiteral("/dev/ttyUSB2"));
    QCOMPARE(settings.modemType, 1);
    QCOMPARE(settings.eventMask, 12);
    QCOMPARE(settings.phones, sms.phones);
    QCOMPARE(settings.testNumber, QStringLiteral("15100000003"));
    QCOMPARE(settings.countryCode, QStringLiteral("49"));
}

namespace {
// One thread writes two fields as a pair under the write lock while this one takes
// snapshots: every snapshot must hold a matching pair.
template <typename Record, typename Write, typename Pair, typename Take>
bool snapshotsMatch(Record &record, Write write, Pair matches, Take take)
{
    constexpr int rounds = 20000;
    // Gives the reader a matching pair before the thread starts, so the first snapshot is already
    // valid. No lock is needed yet.
    write(record, 0);
    std::atomic<bool> done{false};
    std::unique_ptr<QThread> writer(QThread::create([&] {
        for (int i = 1; i <= rounds; ++i) {
            // Covers both fields of one round, so a mismatch can only come from a snapshot that
            // read them at different times. Taking it anew each round lets the reader in between.
            QWriteLocker lock(&record.lock);
            write(record, i);
        }
        done = true;
    }));
    writer->start();
    bool ok = true;
    while (!done && ok)
        ok = matches(take(record));
    // Needed after a mismatch too: the thread still uses record and done by reference. The check
    // that follows covers the final pair, even if the writer finished before the loop took a
    // single snapshot.
    writer->wait();
    return ok && matches(take(record));
}

// Shorter form for records whose snapshot() returns the type that matches() examines.
template <typename Record, typename Write, typename Pair>
bool snapshotsMatch(Record &record, Write write, Pair matches)
{
    return snapshotsMatch(record, write, matches, [](const Record &r) { return r.snapshot(); });
}
} // namespace

void RecordsTest::recordSnapshotNeverTorn()
{
    CommConfig comm;
    // Each round stores the same number as text and as int, so round 5 must be seen as "5" with 5.
    QVERIFY(snapshotsMatch(
        comm, [](CommConfig &r, int i) { r.ComName = QString::number(i); r.DeviceComMode = i; },
        [](const CommConfig &c) { return c.ComName == QString::number(c.DeviceComMode); }));

    SphUpsData sph;
    // Both sides make the same int to float conversion, so an exact comparison is valid.
    QVERIFY(snapshotsMatch(
        sph, [](SphUpsData &r, int i) { r.commState = i; r.analog[SphLoad].setValue(float(i)); },
        [](const SphUpsData &c) { return c.analog[SphLoad].value() == float(c.commState); }));

    EmailConfig mail;
    QVERIFY(snapshotsMatch(
        mail, [](EmailConfig &r, int i) { r.ReportDay = i; r.recipients = QStringList{QString::number(i)}; },
        [](const EmailConfig &c) { return c.recipients == QStringList{QString::number(c.ReportDay)}; }));

    SmsConfig sms;
    // SmsConfig is copied as SmsSettings, so it passes its own way of taking the copy.
    QVERIFY(snapshotsMatch(
        sms, [](SmsConfig &r, int i) { r.port = QString::number(i); r.modemType = i; },
        [](const SmsSettings &c) { return c.port == QString::number(c.modemType); },
        [](const SmsConfig &r) { return r.settingsSnapshot(); }));
}

QTEST_GUILESS_MAIN(RecordsTest)
#include "tst_records.moc"
