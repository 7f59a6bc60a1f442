// A monthly alarm file whose commit is refused: another program (a log viewer, a
// backup) holds a read transaction on it, so the flush's inserts go through but its
// COMMIT answers "database is locked". The events must stay queued and be written
// once, in posting order, at the first tick after the reader lets go.

#include <memory>

#include <QDir>
#include <QReadLocker>
#include <QSqlError>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/events.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "recording/recordingthread.h"
#include "tests/support/alarmqueuesupport.h"
#include "tests/support/logdbreader.h"

namespace {
const QDateTime t0(QDate(2024, 3, 5), QTime(8, 15, 30));
const QString readerConn = QStringLiteral("test-log-viewer");
const QString probeConn = QStringLiteral("test-probe");
} // namespace

class AlarmCommitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusedCommitKeepsTheEvents_data();
    void refusedCommitKeepsTheEvents();

private:
    QString monthFile() const
    {
        return m_dir->path() + QStringLiteral("/alarmLogdb/SphUPSAlarm202403.db");
    }
    // A reader in the middle of a read transaction: it holds the file's shared lock
    // until it ends the transaction.
    bool startReading();
    void stopReading();
    // Checks with a writer of the test's own that the reader's lock lets an insert
    // through and makes only the commit fail.
    void verifyOnlyTheCommitIsRefused();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QSqlQuery> m_readQuery;
};

void AlarmCommitTest::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void AlarmCommitTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    appPaths[analogLogDir] = m_dir->path() + QStringLiteral("/analogLogdb");
    appPaths[alarmLogDir] = m_dir->path() + QStringLiteral("/alarmLogdb");
    ensureLogDirs();
    { QWriteLocker l(&commConfig.lock); commConfig.DeviceComMode = 1; }
    { QWriteLocker l(&sphUpsData.lock); sphUpsData.commState = CommLost; }
    { QWriteLocker l(&tphUpsData.lock); tphUpsData.commState = CommLost; }
    { QWriteLocker l(&sysConfig.lock); sysConfig.RInterval = 30; }
    { QWriteLocker l(&AlarmEventQueue.lock); AlarmEventQueue.items.clear(); }
}

void AlarmCommitTest::cleanup()
{
    stopReading();
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("SPhUPSAlarm")));
    { QWriteLocker l(&AlarmEventQueue.lock); AlarmEventQueue.items.clear(); }
}

bool AlarmCommitTest::startReading()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), readerConn);
    db.setDatabaseName(monthFile());
    if (!db.open() || !db.transaction())
        return false;
    m_readQuery = std::make_unique<QSqlQuery>(db);
    return m_readQuery->exec(QStringLiteral("select count(*) from data"))
           && m_readQuery->next();
}

void AlarmCommitTest::stopReading()
{
    if (!QSqlDatabase::contains(readerConn))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(readerConn);
        m_readQuery.reset();
        db.rollback();
        db.close();
    }
    QSqlDatabase::removeDatabase(readerConn);
}

void AlarmCommitTest::verifyOnlyTheCommitIsRefused()
{
    bool began = false, inserted = false, committed = true;
    QString commitError;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), probeConn);
        db.setDatabaseName(monthFile());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
        if (db.open()) {
            began = db.transaction();
            inserted = QSqlQuery(db).exec(
                QStringLiteral("insert into data values('2024-03-05 08:15:30',999)"));
            committed = db.commit();
            commitError = db.lastError().text();
            db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(probeConn);
    QVERIFY(began);
    QVERIFY(inserted);
    QVERIFY2(!committed, "the reader's lock did not stop the commit");
    QVERIFY2(commitError.contains(QLatin1String("locked")), qPrintable(commitError));
}

void AlarmCommitTest::refusedCommitKeepsTheEvents_data()
{
    QTest::addColumn<int>("refusedTicks");
    QTest::addColumn<int>("mode");   // the UPS type: each family's events share the file
    QTest::newRow("single-phase, one tick") << 1 << 1;
    QTest::newRow("single-phase, several ticks, events arriving meanwhile") << 3 << 1;
    QTest::newRow("three-phase, one tick") << 1 << 2;
    QTest::newRow("three-phase, several ticks, events arriving meanwhile") << 3 << 2;
}

void AlarmCommitTest::refusedCommitKeepsTheEvents()
{
    QFETCH(int, refusedTicks);
    QFETCH(int, mode);
    { QWriteLocker l(&commConfig.lock); commConfig.DeviceComMode = mode; }

    RecordingThread thread;
    postAt(1, t0);
    postAt(2, t0);
    thread.tick(t0);
    QCOMPARE(loggedCodes(monthFile()), QList<int>({1, 2}));

    QVERIFY(startReading());
    verifyOnlyTheCommitIsRefused();

    // Events posted while the viewer reads: the first arrive before the first refused
    // flush, one more before each later one.
    QList<int> posted = {10, 11, 12};
    for (int code : posted)
        postAt(code, t0.addSecs(1));
    for (int i = 0; i < refusedTicks; ++i) {
        if (i > 0) {
            posted << 20 + i;
            postAt(20 + i, t0.addSecs(1 + i));
        }
        thread.tick(t0.addSecs(1 + i));
        QCOMPARE(queuedCodes(), posted);
    }
    stopReading();
    QCOMPARE(loggedCodes(monthFile()), QList<int>({1, 2}));

    // The file is free again: everything kept is written once, in posting order.
    postAt(30, t0.addSecs(10));
    thread.tick(t0.addSecs(10));
    QCOMPARE(queuedCodes(), QList<int>());
    QCOMPARE(loggedCodes(monthFile()), QList<int>({1, 2}) + posted + QList<int>({30}));
    const QList<QVariantList> rows = readLogRows(monthFile());
    QCOMPARE(rows.at(2).at(0).toString(), QStringLiteral("2024-03-05 08:15:31"));
    QCOMPARE(rows.last().at(0).toString(), QStringLiteral("2024-03-05 08:15:40"));

    // A later tick writes nothing twice.
    thread.tick(t0.addSecs(11));
    QCOMPARE(loggedCodes(monthFile()).size(), 2 + posted.size() + 1);
}

QTEST_GUILESS_MAIN(AlarmCommitTest)
#include "tst_alarmcommit.moc"
