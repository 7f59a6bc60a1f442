// The recording thread running for real: its timer ticks on its own thread, creates the
// log folders, writes analog rows and drains posted events, and stops on exit. A posted
// event wakes it: the row is written without waiting for a tick. Its failures are
// warnings of its own logging category.

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QReadLocker>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/events.h"
#include "core/logkind.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "recording/recordingthread.h"
#include "tests/support/logdbreader.h"
#include "tests/support/waitfor.h"

namespace {
// The messages of our categories: "category type message".
QMutex caughtMutex;
QStringList caught;

void catchMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString category = QString::fromLatin1(context.category);
    if (!category.startsWith(QLatin1String("ups.")))
        return;
    QMutexLocker lock(&caughtMutex);
    caught << QStringLiteral("%1 %2 %3").arg(category).arg(int(type)).arg(message);
}
} // namespace

class RecordingThreadTest : public QObject {
    Q_OBJECT
private slots:
    void runsTicksOnItsOwnThread();
    void postedEventIsWrittenBeforeTheNextTick_data();
    void postedEventIsWrittenBeforeTheNextTick();
    void failureIsARecordingWarning();
};

void RecordingThreadTest::runsTicksOnItsOwnThread()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    appPaths[analogLogDir] = dir.path() + QStringLiteral("/analogLogdb");
    appPaths[alarmLogDir] = dir.path() + QStringLiteral("/alarmLogdb");
    { QWriteLocker l(&sysConfig.lock); sysConfig.RInterval = 1; }
    { QWriteLocker l(&commConfig.lock); commConfig.DeviceComMode = 1; }
    {
        QWriteLocker l(&sphUpsData.lock);
        sphUpsData.commState = CommOk;
        sphUpsData.readingsCurrent = true; // Q1 read on this link
        sphUpsData.analog[SphInputVolt].setValue(231.46f);
    }
    PostEvent(15);

    RecordingThread thread;
    QCOMPARE(thread.objectName(), QStringLiteral("recording"));
    thread.start();
    // A failed check must not leave the thread running into its destructor.
    auto stopOnFailure = qScopeGuard([&thread] {
        thread.exit(0);
        thread.wait(3000);
    });

    const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const QString analogFile = appPaths[analogLogDir] + QStringLiteral("/SphUPSAnalog")
                               + day + QStringLiteral(".db");
    const auto alarmFile = [&] {
        return appPaths[alarmLogDir] + QStringLiteral("/SphUPSAlarm")
               + QDate::currentDate().toString(QStringLiteral("yyyyMM")) + QStringLiteral(".db");
    };
    const auto queueEmpty = [] {
        QReadLocker l(&AlarmEventQueue.lock);
        return AlarmEventQueue.items.isEmpty();
    };

    // The first tick comes about a second after the start.
    QVERIFY(waittest::waitWithoutEvents([&] { return queueEmpty() && !readLogRows(analogFile).isEmpty(); },
                              4000));
    QVERIFY(QFileInfo(appPaths[analogLogDir]).isDir());

    // An event posted while the thread runs lands at a following tick.
    PostEvent(14);
    QVERIFY(waittest::waitWithoutEvents([&] { return readLogRows(alarmFile()).size() == 2; }, 3000));

    thread.exit(0);
    QVERIFY(thread.wait(3000));

    const QList<QVariantList> events = readLogRows(alarmFile());
    QCOMPARE(events.at(0).at(1).toInt(), 15);
    QCOMPARE(events.at(1).at(1).toInt(), 14);
    const QList<QVariantList> rows = readLogRows(analogFile);
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.at(0).at(1).toString(), QStringLiteral("231.5"));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("SPhUPSAnalog")));
}

void RecordingThreadTest::postedEventIsWrittenBeforeTheNextTick_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("analogPrefix");
    QTest::newRow("single-phase") << 1 << "/SphUPSAnalog";
    QTest::newRow("three-phase") << 2 << "/TphUPSAnalog";
}

void RecordingThreadTest::postedEventIsWrittenBeforeTheNextTick()
{
    QFETCH(int, mode);
    QFETCH(QString, analogPrefix);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    appPaths[analogLogDir] = dir.path() + QStringLiteral("/analogLogdb");
    appPaths[alarmLogDir] = dir.path() + QStringLiteral("/alarmLogdb");
    // An analog row at every tick: the rows count the ticks.
    { QWriteLocker l(&sysConfig.lock); sysConfig.RInterval = 1; }
    { QWriteLocker l(&commConfig.lock); commConfig.DeviceComMode = mode; }
    {
        QWriteLocker l(&sphUpsData.lock);
        sphUpsData.commState = CommOk;
        sphUpsData.readingsCurrent = true;
    }
    {
        QWriteLocker l(&tphUpsData.lock);
        tphUpsData.commState = CommOk;
        tphUpsData.readingsCurrent = true;
    }
    { QWriteLocker l(&AlarmEventQueue.lock); AlarmEventQueue.items.clear(); }

    RecordingThread thread;
    thread.start();
    auto stopOnFailure = qScopeGuard([&thread] {
        thread.exit(0);
        thread.wait(3000);
    });
    const auto ticks = [&analogPrefix] {
        return readLogRows(appPaths[analogLogDir] + analogPrefix
                           + QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))
                           + QStringLiteral(".db")).size();
    };
    const auto logged = [] {
        QList<QVariantList> rows;
        const QDir folder(appPaths[alarmLogDir]);
        for (const QString &name : folder.entryList({"SphUPSAlarm*.db"}, QDir::Files, QDir::Name))
            rows << readLogRows(folder.filePath(name));
        return rows;
    };

    // Right after a tick the next one is a second away; a burst posted then must be in
    // the file before it. A loaded machine may delay the wake past a tick now and then,
    // so a few tries are allowed; events that waited for the tick would fail them all.
    QList<int> posted;
    bool beforeTick = false;
    for (int attempt = 0; attempt < 5 && !beforeTick; ++attempt) {
        const int before = ticks();
        QVERIFY(waittest::waitWithoutEvents([&] { return ticks() > before; }, 5000));
        const int tickCount = ticks();
        for (int code : {15, 13, 73}) {
            PostEvent(code);
            posted << code;
        }
        QVERIFY(waittest::waitWithoutEvents([&] { return logged().size() == posted.size(); }, 5000));
        beforeTick = ticks() == tickCount;
    }
    QVERIFY2(beforeTick, "every posted event waited for a tick");

    const QList<QVariantList> rows = logged();
    QList<int> codes;
    for (const QVariantList &row : rows) {
        codes << row.at(1).toInt();
        const QDateTime time = QDateTime::fromString(row.at(0).toString(),
                                                     QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(time.isValid());
        QVERIFY(time <= QDateTime::currentDateTime());
    }
    QCOMPARE(codes, posted);
}

void RecordingThreadTest::failureIsARecordingWarning()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    appPaths[analogLogDir] = dir.path() + QStringLiteral("/analogLogdb");
    QVERIFY(QDir().mkpath(appPaths[analogLogDir]));
    { QWriteLocker l(&commConfig.lock); commConfig.DeviceComMode = 1; }
    {
        QWriteLocker l(&sphUpsData.lock);
        sphUpsData.commState = CommOk;
        sphUpsData.readingsCurrent = true;
    }
    // Today's file holds a table of one column: the row's insert cannot be prepared.
    const QDateTime now(QDate(2026, 3, 14), QTime(9, 26, 53));
    const QString file = appPaths[analogLogDir] + QStringLiteral("/SphUPSAnalog20260314.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("narrow"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("create table data(x)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("narrow"));

    RecordingThread thread;
    caught.clear();
    const QtMessageHandler previous = qInstallMessageHandler(catchMessage);
    const bool written = thread.writeAnalogRecord(LogSphAnalog, QStringLiteral("analog"), now);
    qInstallMessageHandler(previous);
    QVERIFY(!written);
    QCOMPARE(caught.size(), 1);
    // 1: QtWarningMsg.
    QVERIFY2(caught.first().startsWith(QLatin1String("ups.recording 1 cannot prepare")), qPrintable(caught.first()));
}

QTEST_GUILESS_MAIN(RecordingThreadTest)
#include "tst_recordingthread.moc"
