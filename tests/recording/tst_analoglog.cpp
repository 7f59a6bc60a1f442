// The analog log: file names, table layouts, value and time texts, the row interval
// and the link condition, driven tick by tick with an injected clock.

#include <memory>

#include <QDir>
#include <QElapsedTimer>
#include <QReadLocker>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/countdownstate.h"
#include "core/events.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "link/linkthread.h"
#include "recording/recordingthread.h"
#include "tests/support/logdbreader.h"
#include "tests/support/threadwakesupport.h"
#include "tests/support/tphtestsupport.h"
#include "tests/support/zonescope.h"

using Columns = QList<QPair<QString, QString>>;
// Lets the list travel through QVariant as a test data column. The alias is needed because the
// macro takes one argument, and the comma inside QPair<QString, QString> would split it into two.
Q_DECLARE_METATYPE(Columns)

class AnalogLogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void constructorSetsDisplayTimes();
    void fileNames_data();
    void fileNames();
    void schema_data();
    void schema();
    void valueTexts_data();
    void valueTexts();
    void valuesFollowSlotOrder();
    void g1TemperatureInLog_data();
    void g1TemperatureInLog();
    void timeText_data();
    void timeText();
    void newFileAfterMidnight();
    void rowsOnlyWhileLinkUp_data();
    void rowsOnlyWhileLinkUp();
    void noRowBeforeTheMainReply_data();
    void noRowBeforeTheMainReply();
    void rowInterval_data();
    void rowInterval();
    void counterRunsWhileLinkDown_data();
    void counterRunsWhileLinkDown();
    void familySwitchChangesFile();
    void lockedFileLosesRowWithoutStalling();

private:
    // One file per day and family: 5 March 2024 gives SphUPSAnalog20240305.db. The path is built
    // without checking that the file exists.
    QString sphFile(const QDate &d) const
    {
        return m_dir->path() + QStringLiteral("/analogLogdb/SphUPSAnalog")
               + d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".db");
    }
    // The three-phase family has analog files of its own, because its table has 21 columns against
    // 10.
    QString tphFile(const QDate &d) const
    {
        return m_dir->path() + QStringLiteral("/analogLogdb/TphUPSAnalog")
               + d.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".db");
    }
    // Sorted by name, which for one family is also date order since the date is written as
    // yyyyMMdd. Tests compare the whole list, so an extra file fails them too.
    QStringList analogFiles() const
    {
        return QDir(m_dir->path() + QStringLiteral("/analogLogdb"))
            .entryList(QDir::Files, QDir::Name);
    }

    // Made anew in init(), which also deletes the previous folder; rows counted in a test can
    // therefore only come from that test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {
// Local time. The tests call tick() with whole seconds added to it, so the time in a row tells
// which tick wrote it.
const QDateTime t0(QDate(2024, 3, 5), QTime(8, 15, 30));

// A family that is up has read its main status reply, unless told otherwise.
void setLink(int mode, int sphState, int tphState, bool readingsCurrent = true)
{
    { QWriteLocker l(&commConfig.lock); commConfig.DeviceComMode = mode; }
    {
        // readingsCurrent is set only together with CommOk. A family that is connecting or lost is
        // thus marked as having no current readings, whatever the caller passes.
        QWriteLocker l(&sphUpsData.lock);
        sphUpsData.commState = sphState;
        sphUpsData.readingsCurrent = readingsCurrent && sphState == CommOk;
    }
    {
        QWriteLocker l(&tphUpsData.lock);
        tphUpsData.commState = tphState;
        tphUpsData.readingsCurrent = readingsCurrent && tphState == CommOk;
    }
}

// The tests tick once per simulated second, so the number of seconds is also the number of ticks
// between rows.
void setInterval(int seconds)
{
    QWriteLocker l(&sysConfig.lock);
    sysConfig.RInterval = seconds;
}

// In both table layouts the first column is Time, so for unfiltered rows this gives the row times
// in the order read.
QStringList firstColumn(const QList<QVariantList> &rows)
{
    QStringList out;
    for (const QVariantList &r : rows)
        out << r.at(0).toString();
    return out;
}

} // namespace

void AnalogLogTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void AnalogLogTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    appPaths[analogLogDir] = m_dir->path() + QStringLiteral("/analogLogdb");
    appPaths[alarmLogDir] = m_dir->path() + QStringLiteral("/alarmLogdb");
    ensureLogDirs();
    // A folder that is missing here would otherwise show up later as missing rows, which looks
    // like a fault of the writer.
    QVERIFY(QFileInfo(appPaths[analogLogDir]).isDir());
    QVERIFY(QFileInfo(appPaths[alarmLogDir]).isDir());
    // With an interval of 1 every tick is due for a row. Tests about the interval itself set
    // another value.
    setInterval(1);
    setLink(1, CommOk, CommConnecting);
    {
        // The records are global and keep the values of the test before, for instance the slots
        // filled by valueTexts().
        QWriteLocker l(&sphUpsData.lock);
        for (SafeFloat &f : sphUpsData.analog)
            f.clear();
    }
    {
        QWriteLocker l(&tphUpsData.lock);
        for (SafeFloat &f : tphUpsData.analog)
            f.clear();
    }
    // Events left in the queue would be written by the next tick as well, into the alarm folder.
    QWriteLocker l(&AlarmEventQueue.lock);
    AlarmEventQueue.items.clear();
}

void AnalogLogTest::cleanup()
{
    // Every write gives its connection back.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("SPhUPSAnalog")));
    // Checked for both families after each data row, so a connection kept after a failed write is
    // noticed even if the test itself passed.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("TPhUPSAnalog")));
    // The German case of valueTexts() changes the default for the whole process.
    QLocale::setDefault(QLocale::c());
}

void AnalogLogTest::constructorSetsDisplayTimes()
{
    // A default QTime is invalid and differs from 00:00:00, so the checks below can tell whether
    // the constructor really assigned the times.
    shutdownCountdownTime = QTime();
    batteryDischargeTime = QTime();
    QVERIFY(!shutdownCountdownTime.isValid());
    RecordingThread thread;
    QCOMPARE(shutdownCountdownTime, QTime(0, 0, 0, 0));
    QCOMPARE(batteryDischargeTime, QTime(0, 0, 0, 0));
    QVERIFY(shutdownCountdownTime.isValid());
    QCOMPARE(thread.tickCounter(), 0);
    // Constructing the object does not start the thread. The tests rely on that, as a running
    // thread would add ticks of its own.
    QVERIFY(!thread.isRunning());
}

void AnalogLogTest::fileNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");   // relative to the temporary folder

    const QDate d(2024, 3, 5);
    // 1 and 3 select the analog file of a family. 2 and 4 select the alarm file and give the same
    // name, with the month in place of the day.
    QTest::newRow("single-phase analog") << 1 << d << "analogLogdb/SphUPSAnalog20240305.db";
    QTest::newRow("three-phase analog") << 3 << d << "analogLogdb/TphUPSAnalog20240305.db";
    QTest::newRow("single-phase alarm") << 2 << d << "alarmLogdb/SphUPSAlarm202403.db";
    QTest::newRow("three-phase alarm, same file") << 4 << d << "alarmLogdb/SphUPSAlarm202403.db";
    QTest::newRow("last day of year") << 1 << QDate(2023, 12, 31)
                                      << "analogLogdb/SphUPSAnalog20231231.db";
    QTest::newRow("alarm in december") << 2 << QDate(2023, 12, 31)
                                       << "alarmLogdb/SphUPSAlarm202312.db";
    // Kinds without a log file must leave the caller's path alone rather than clear it or build a
    // partial name.
    QTest::newRow("none keeps path") << 0 << d << "unchanged";
    QTest::newRow("schedule keeps path") << 5 << d << "unchanged";
    QTest::newRow("unknown keeps path") << 9 << d << "unchanged";
}

void AnalogLogTest::fileNames()
{
    QFETCH(int, kind);
    QFETCH(QDate, date);
    QFETCH(QString, expected);

    // A start value that no real path equals, so an untouched path can be told from a built one.
    QString path = QStringLiteral("unchanged");
    buildLogDbPath(kind, path, date);
    if (expected == QLatin1String("unchanged"))
        QCOMPARE(path, expected);
    else
        QCOMPARE(path, m_dir->path() + QLatin1Char('/') + expected);
}

void AnalogLogTest::schema_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Columns>("columns");

    // Every column, numbers included, is declared varchar, so the names are the only thing that
    // differs between columns.
    const auto varchars = [](const QStringList &names) {
        Columns c;
        for (const QString &n : names)
            c << qMakePair(n, QStringLiteral("varchar"));
        return c;
    };
    QTest::newRow("single-phase") << 1 << varchars(
        {"Time", "InputVolt", "InputUnnormalVolt", "OutputVolt", "Load", "InputFreq",
         "BatteryVolt", "Temperature", "BatteryCapacity", "BatteryRemainingtime"});
    // Time and 20 values, in the order of the slots in the record. valuesFollowSlotOrder() depends
    // on the same order.
    QTest::newRow("three-phase") << 2 << varchars(
        {"Time", "InputVoltR", "InputVoltS", "InputVoltT", "BypassVoltR", "BypassVoltS",
         "BypassVoltT", "OutputVoltR", "OutputVoltS", "OutputVoltT", "LoadR", "LoadS", "LoadT",
         "BatteryVolt", "BatteryCapacity", "BatRemainTime", "BatDisChargeCur", "Temperature",
         "InputFreq", "BypassFreq", "OutputFreq"});
}

void AnalogLogTest::schema()
{
    QFETCH(int, mode);
    QFETCH(Columns, columns);

    // Both families are up, so the mode alone decides which of them gets the row.
    setLink(mode, CommOk, CommOk);
    RecordingThread thread;
    thread.tick(t0);
    const QString file = mode == 1 ? sphFile(t0.date()) : tphFile(t0.date());
    // Compares names, types and order together; a swapped pair of columns fails here even though
    // both names exist.
    QCOMPARE(readLogSchema(file), columns);
    QCOMPARE(readLogRows(file).size(), 1);
    // The family that was not selected must not get a file, although its link is up too.
    QCOMPARE(analogFiles().size(), 1);
}

void AnalogLogTest::valueTexts_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("germanLocale");

    QTest::newRow("zero") << 0.0f << "0.0" << false;
    QTest::newRow("whole volts") << 230.0f << "230.0" << false;
    QTest::newRow("one decimal kept") << 229.5f << "229.5" << false;
    QTest::newRow("rounds down") << 27.34f << "27.3" << false;
    // One decimal, rounded to the nearest: -5.46 gives -5.5, 27.34 gives 27.3, and 99.96 carries
    // over to 100.0.
    QTest::newRow("negative rounds away from zero") << -5.46f << "-5.5" << false;
    QTest::newRow("carries into the integer") << 99.96f << "100.0" << false;
    QTest::newRow("no thousands separator") << 12345.6f << "12345.6" << false;
    QTest::newRow("small fraction") << 0.04f << "0.0" << false;
    // The sign of a negative zero is kept, and -0.04, which rounds to zero, keeps its minus as
    // well.
    QTest::newRow("minus zero") << -0.0f << "-0.0" << false;
    QTest::newRow("small negative fraction") << -0.04f << "-0.0" << false;
    QTest::newRow("decimal point under a comma locale") << 49.9f << "49.9" << true;
}

void AnalogLogTest::valueTexts()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QFETCH(bool, germanLocale);

    // The default locale is switched before the tick, so text made through it would read 49,9
    // instead of 49.9.
    if (germanLocale)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        QWriteLocker l(&sphUpsData.lock);
        // Every slot gets the same value, and the first and last value columns are read back as
        // samples.
        for (SafeFloat &f : sphUpsData.analog)
            f.setValue(value);
    }
    RecordingThread thread;
    thread.tick(t0);
    // typeof shows that the value is stored as text. Stored as a number, 230.0 could lose its
    // trailing decimal when read back.
    const QList<QVariantList> rows = readLogRows(
        sphFile(t0.date()),
        QStringLiteral("select InputVolt, BatteryRemainingtime, typeof(InputVolt) from data"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).at(0).toString(), text);
    QCOMPARE(rows.at(0).at(1).toString(), text);
    QCOMPARE(rows.at(0).at(2).toString(), QStringLiteral("text"));
}

void AnalogLogTest::valuesFollowSlotOrder()
{
    // Distinct values in every slot, so a shifted or swapped column shows.
    {
        QWriteLocker l(&sphUpsData.lock);
        // Slot 0 holds 1.2 and slot 8 holds 81.2. The steps of ten keep neighbouring columns
        // clearly apart.
        for (int i = 0; i < SphUpsData::kAnalogCount; ++i)
            sphUpsData.analog[size_t(i)].setValue(float(i) * 10.0f + 1.2f);
    }
    {
        QWriteLocker l(&tphUpsData.lock);
        // Slot i holds i + 0.7, so the digits before the point name the slot: 15.7 comes from slot
        // 15.
        for (int i = 0; i < TphUpsData::kAnalogCount; ++i)
            tphUpsData.analog[size_t(i)].setValue(float(i) + 0.7f);
    }
    RecordingThread thread;
    thread.tick(t0);
    // Both records were filled beforehand, so this switch changes only which one the second tick
    // logs.
    setLink(2, CommConnecting, CommOk);
    thread.tick(t0.addSecs(1));

    const QList<QVariantList> sph = readLogRows(sphFile(t0.date()));
    QCOMPARE(sph.size(), 1);
    QCOMPARE(sph.at(0).size(), 10);
    const QStringList sphExpected = {"1.2", "11.2", "21.2", "31.2", "41.2",
                                     "51.2", "61.2", "71.2", "81.2"};
    // Column 0 is Time, so slot i is found in column i + 1.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(sph.at(0).at(i + 1).toString(), sphExpected.at(i));

    const QList<QVariantList> tph = readLogRows(tphFile(t0.date()));
    QCOMPARE(tph.size(), 1);
    QCOMPARE(tph.at(0).size(), 21);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(tph.at(0).at(i + 1).toString(), QStringLiteral("%1.7").arg(i));
    // Slot 15 is the battery current column of the three-phase table.
    const QList<QVariantList> current = readLogRows(tphFile(t0.date()),
        QStringLiteral("select BatDisChargeCur, OutputFreq from data"));
    QCOMPARE(current.at(0).at(0).toString(), QStringLiteral("15.7"));
    QCOMPARE(current.at(0).at(1).toString(), QStringLiteral("19.7"));
}

void AnalogLogTest::g1TemperatureInLog_data()
{
    QTest::addColumn<QByteArray>("temperature");
    QTest::addColumn<QString>("text");
    // The reply pads its numbers, the log does not: -05.5 becomes -5.5. The sign has to survive
    // parsing even when every digit is zero.
    QTest::newRow("minus zero") << QByteArray("-00.0") << "-0.0";
    QTest::newRow("plus zero") << QByteArray("+00.0") << "0.0";
    QTest::newRow("below zero") << QByteArray("-05.5") << "-5.5";
}

void AnalogLogTest::g1TemperatureInLog()
{
    QFETCH(QByteArray, temperature);
    QFETCH(QString, text);
    // From the reply through the live record into the three-phase row; the zero battery
    // current shows that an unsigned zero stays unsigned.
    setLink(2, CommConnecting, CommOk);
    // Serves only as the owner of the parser and is not started, so no serial port is involved.
    LinkThread s;
    // Has to come before the tick, which logs whatever the live record holds at that moment.
    QVERIFY(s.queries().parseG1Reply(tphtest::g1("384", "087", "0123", "000.0", temperature)));
    RecordingThread thread;
    thread.tick(t0);
    const QList<QVariantList> rows = readLogRows(
        tphFile(t0.date()), QStringLiteral("select Temperature, BatDisChargeCur from data"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).at(0).toString(), text);
    QCOMPARE(rows.at(0).at(1).toString(), QStringLiteral("0.0"));
}

void AnalogLogTest::timeText_data()
{
    QTest::addColumn<bool>("utc");
    QTest::newRow("local time") << false;
    // The thread's own tick takes the time in UTC; the row and its file go by local time.
    QTest::newRow("the same instant in UTC") << true;
}

void AnalogLogTest::timeText()
{
    QFETCH(bool, utc);
    // Set before the local time below is built, so that the conversion to UTC uses this zone.
    const zonetest::ZoneScope zone(zonetest::kFarZone);
    // Shortly after midnight, where a zone ahead of UTC still has the day before in UTC. A file
    // named by the UTC date would then be the wrong one. The 987 ms are cut, not rounded up to the
    // next second.
    const QDateTime local(QDate(2024, 3, 5), QTime(0, 8, 9, 987));
    RecordingThread thread;
    thread.tick(utc ? local.toUTC() : local);
    QCOMPARE(analogFiles(), QStringList({"SphUPSAnalog20240305.db"}));
    const QList<QVariantList> rows = readLogRows(sphFile(QDate(2024, 3, 5)),
        QStringLiteral("select Time, typeof(Time) from data"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).at(0).toString(), QStringLiteral("2024-03-05 00:08:09"));
    QCOMPARE(rows.at(0).at(1).toString(), QStringLiteral("text"));
}

void AnalogLogTest::newFileAfterMidnight()
{
    // 2024 is a leap year, so the third tick falls on 29 February and not on 1 March.
    const QDateTime late(QDate(2024, 2, 28), QTime(23, 59, 58));
    // One object runs across midnight, so the file must be chosen anew for each row and not kept
    // from the first tick.
    RecordingThread thread;
    thread.tick(late);
    thread.tick(late.addSecs(1));
    thread.tick(late.addSecs(2));   // 2024-02-29 00:00:00, a leap day
    thread.tick(late.addSecs(3));

    QCOMPARE(analogFiles(), QStringList({"SphUPSAnalog20240228.db", "SphUPSAnalog20240229.db"}));
    QCOMPARE(firstColumn(readLogRows(sphFile(QDate(2024, 2, 28)))),
             QStringList({"2024-02-28 23:59:58", "2024-02-28 23:59:59"}));
    QCOMPARE(firstColumn(readLogRows(sphFile(QDate(2024, 2, 29)))),
             QStringList({"2024-02-29 00:00:00", "2024-02-29 00:00:01"}));
    // The table has to be created again in the new day's file, with Time and all nine values.
    QCOMPARE(readLogSchema(sphFile(QDate(2024, 2, 29))).size(), 10);
}

void AnalogLogTest::rowsOnlyWhileLinkUp_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("sphState");
    QTest::addColumn<int>("tphState");
    QTest::addColumn<QString>("file");   // empty: no file at all

    // The states are plain numbers here: as the row names show, 1 is connecting, 2 is up and 3 is
    // lost. Modes 1, 3 and 5 look at the first state, modes 2 and 4 at the second.
    QTest::newRow("single-phase up") << 1 << 2 << 1 << "SphUPSAnalog20240305.db";
    QTest::newRow("single-phase usb up") << 3 << 2 << 3 << "SphUPSAnalog20240305.db";
    QTest::newRow("single-phase type 5 up") << 5 << 2 << 1 << "SphUPSAnalog20240305.db";
    QTest::newRow("single-phase connecting") << 1 << 1 << 2 << "";
    // The link of the other family does not count: the mode selects single-phase, and that link is
    // lost.
    QTest::newRow("single-phase lost, other family up") << 1 << 3 << 2 << "";
    QTest::newRow("three-phase up") << 2 << 1 << 2 << "TphUPSAnalog20240305.db";
    QTest::newRow("three-phase usb up") << 4 << 3 << 2 << "TphUPSAnalog20240305.db";
    QTest::newRow("three-phase lost, other family up") << 2 << 2 << 3 << "";
    QTest::newRow("no UPS type") << 0 << 2 << 2 << "";
    QTest::newRow("UPS type out of range") << 6 << 2 << 2 << "";
}

void AnalogLogTest::rowsOnlyWhileLinkUp()
{
    QFETCH(int, mode);
    QFETCH(int, sphState);
    QFETCH(int, tphState);
    QFETCH(QString, file);

    setLink(mode, sphState, tphState);
    RecordingThread thread;
    // Three ticks at an interval of 1 are three chances for a row, so the count also shows that
    // none was skipped while the link was up.
    for (int i = 0; i < 3; ++i)
        thread.tick(t0.addSecs(i));
    if (file.isEmpty()) {
        // A link that is down must not even leave an empty database behind.
        QCOMPARE(analogFiles(), QStringList());
    } else {
        QCOMPARE(analogFiles(), QStringList(file));
        QCOMPARE(readLogRows(appPaths[analogLogDir] + QLatin1Char('/') + file).size(), 3);
    }
}

void AnalogLogTest::noRowBeforeTheMainReply_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("file");
    QTest::newRow("single-phase") << 1 << "SphUPSAnalog20240305.db";
    QTest::newRow("three-phase") << 2 << "TphUPSAnalog20240305.db";
}

// Up, but Q1 (or G1) not yet read on this link: the record holds cleared values only.
void AnalogLogTest::noRowBeforeTheMainReply()
{
    QFETCH(int, mode);
    QFETCH(QString, file);
    // The link is up, but readingsCurrent is false for both families. That alone has to hold the
    // row back.
    setLink(mode, CommOk, CommOk, false);
    RecordingThread thread;
    thread.tick(t0);
    QCOMPARE(analogFiles(), QStringList());
    setLink(mode, CommOk, CommOk, true);
    thread.tick(t0.addSecs(1));
    QCOMPARE(analogFiles(), QStringList(file));
    // One row, not two: the tick without readings is not made up for later.
    QCOMPARE(readLogRows(appPaths[analogLogDir] + QLatin1Char('/') + file).size(), 1);
}

void AnalogLogTest::rowInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QStringList>("rowTimes");

    QTest::newRow("every tick") << 1 << 3
        << QStringList({"08:15:30", "08:15:31", "08:15:32"});
    // Zero and negative intervals are taken as 1, so a bad setting does not switch the log off.
    QTest::newRow("zero means every tick") << 0 << 2 << QStringList({"08:15:30", "08:15:31"});
    QTest::newRow("negative means every tick") << -4 << 2 << QStringList({"08:15:30", "08:15:31"});
    // The row comes at the end of an interval. Ticks at :30, :31 and :32 lead to the row at :32,
    // the next is at :35, and the seventh tick at :36 only counts.
    QTest::newRow("every third tick") << 3 << 7 << QStringList({"08:15:32", "08:15:35"});
    QTest::newRow("default, one short") << 30 << 29 << QStringList();
    // The 30th tick is at t0 + 29 s, which is 08:15:59. The 31st starts the next interval.
    QTest::newRow("default, reached") << 30 << 31 << QStringList({"08:15:59"});
}

void AnalogLogTest::rowInterval()
{
    QFETCH(int, interval);
    QFETCH(int, ticks);
    QFETCH(QStringList, rowTimes);

    setInterval(interval);
    RecordingThread thread;
    for (int i = 0; i < ticks; ++i)
        thread.tick(t0.addSecs(i));
    QStringList times;
    // Cuts the 11 characters of the date and the space, so "2024-03-05 08:15:32" becomes
    // "08:15:32".
    for (const QString &t : firstColumn(readLogRows(sphFile(t0.date()))))
        times << t.mid(11);
    QCOMPARE(times, rowTimes);
}

void AnalogLogTest::counterRunsWhileLinkDown_data()
{
    QTest::addColumn<QString>("link");   // one letter per tick: U up, D down
    QTest::addColumn<QList<int>>("rowTicks");

    QTest::newRow("up throughout") << "UUUUUU" << QList<int>({3, 6});
    // The counter also advances while the link is down. Two ticks down and one up therefore reach
    // the count of three, and the row is written at tick 3.
    QTest::newRow("comes up before the third tick") << "DDUUUU" << QList<int>({3, 6});
    QTest::newRow("down at the counting tick") << "UUDUUU" << QList<int>({6});
    // Tick 3 is down and its row is lost. Coming up at tick 4 does not bring it back; the next one
    // is due at tick 6.
    QTest::newRow("comes up after the counting tick") << "DDDUUUU" << QList<int>({6});
    // The link is up four times out of six, but down at ticks 3 and 6, the only ones at which a
    // row is due.
    QTest::newRow("down at every counting tick") << "UUDUUD" << QList<int>();
}

void AnalogLogTest::counterRunsWhileLinkDown()
{
    QFETCH(QString, link);
    QFETCH(QList<int>, rowTicks);

    setInterval(3);
    RecordingThread thread;
    for (int i = 0; i < link.size(); ++i) {
        // Set before each tick, because the state at the moment of the tick decides about the row.
        setLink(1, link.at(i) == QLatin1Char('U') ? CommOk : CommLost, CommConnecting);
        thread.tick(t0.addSecs(i + 1));   // tick n at t0 + n s
    }
    QStringList expected;
    for (int n : rowTicks)
        expected << t0.addSecs(n).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    QCOMPARE(firstColumn(readLogRows(sphFile(t0.date()))), expected);
}

void AnalogLogTest::familySwitchChangesFile()
{
    setLink(1, CommOk, CommOk);
    RecordingThread thread;
    thread.tick(t0);
    setLink(2, CommOk, CommOk);
    thread.tick(t0.addSecs(1));
    thread.tick(t0.addSecs(2));
    // Mode 5 is single-phase again, so the row is appended to the file from the first tick, and no
    // third file is needed.
    setLink(5, CommOk, CommOk);
    thread.tick(t0.addSecs(3));

    QCOMPARE(firstColumn(readLogRows(sphFile(t0.date()))),
             QStringList({"2024-03-05 08:15:30", "2024-03-05 08:15:33"}));
    QCOMPARE(firstColumn(readLogRows(tphFile(t0.date()))),
             QStringList({"2024-03-05 08:15:31", "2024-03-05 08:15:32"}));
    QCOMPARE(readLogSchema(tphFile(t0.date())).size(), 21);
}

void AnalogLogTest::lockedFileLosesRowWithoutStalling()
{
    RecordingThread thread;
    // Creates the file and its table before the lock, so the blocked tick fails on the lock alone
    // and not on a missing table.
    thread.tick(t0);
    const QString file = sphFile(t0.date());
    QCOMPARE(readLogRows(file).size(), 1);
    {
        QSqlDatabase locker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                        QStringLiteral("locker"));
        locker.setDatabaseName(file);
        QVERIFY(locker.open());
        QSqlQuery q(locker);
        // An exclusive transaction keeps other connections from reading or writing the file until
        // it ends.
        QVERIFY(q.exec(QStringLiteral("begin exclusive")));
        // The tick gives up quickly instead of waiting seconds on the lock. Counted in
        // SQLite's sleeps between tries, which a busy machine does not add to: a wait of
        // 250 ms is some 12 of them, the driver's default of five seconds some 60; the
        // tick meets the lock twice.
        const qint64 before = threadtest::voluntarySwitchesOfThisThread();
        QVERIFY(before >= 0);
        QElapsedTimer clock;
        clock.start();
        thread.tick(t0.addSecs(1));
        const qint64 sleeps = threadtest::voluntarySwitchesOfThisThread() - before;
        // The limit of 45 lies between about 24 sleeps, twice the 12 of a short wait, and the 60
        // of the driver's default. The elapsed time is only reported in the message and not
        // tested.
        QVERIFY2(sleeps < 45, qPrintable(QStringLiteral("%1 sleeps in %2 ms").arg(sleeps).arg(clock.elapsed())));
        QVERIFY(q.exec(QStringLiteral("commit")));
        // The query lets go of the connection before it is closed, and the block ends the handle
        // before removeDatabase(), which must not find the connection in use.
        q.clear();
        locker.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    thread.tick(t0.addSecs(2));
    // The row for 08:15:31 is missing for good: analog rows are not queued for another try, unlike
    // alarm events. The row at :32 shows that the failed write left nothing behind that blocks the
    // next one.
    QCOMPARE(firstColumn(readLogRows(file)),
             QStringList({"2024-03-05 08:15:30", "2024-03-05 08:15:32"}));
}

// Needs no display, since it creates a QCoreApplication only. The .moc file below carries the
// meta-object code of the class defined in this .cpp.
QTEST_GUILESS_MAIN(AnalogLogTest)
#include "tst_analoglog.moc"
