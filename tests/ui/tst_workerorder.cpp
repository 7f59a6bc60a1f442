#include <memory>

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QReadLocker>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/debugmemory.h"
#include "core/events.h"
#include "core/settingsrecords.h"
#include "platform/fakeplatform.h"
#include "tests/support/logdbreader.h"
#include "ui/mainwindow.h"
#include "ui/windowtexts.h"

// The window starts its five worker threads in its start-up order, after the trace
// database and the text tables exist, and stops them in its teardown order, writing
// the events that arrived while the recording thread was already stopped.
class WorkerOrderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startAndStopOrder();
    void stopWritesEventsInFlight();
};

namespace {
// A window whose thread starts are recorded, with what was ready at each start.
class ObservedWindow final : public MainWindow {
public:
    QStringList starts;
    QList<bool> traceReady;
    QList<bool> textsReady;

protected:
    void startWorker(QThread &thread) override
    {
        starts << thread.objectName();
        traceReady << DebugMemory::isOpen();
        textsReady << (timeRowCaptions.size() == 3 && batteryParamTexts.size() == 2);
        MainWindow::startWorker(thread);
    }
};
}

void WorkerOrderTest::initTestCase()
{
    static QTemporaryDir dir;
    QVERIFY(dir.isValid());
    derivePaths(dir.path());
}

void WorkerOrderTest::startAndStopOrder()
{
    FakePlatform fakes;
    QMutex mutex;
    QStringList finished;
    auto w = std::make_unique<ObservedWindow>();
    const QList<QThread *> threads = w->workerThreads();
    QCOMPARE(threads.size(), 5);
    for (QThread *t : threads) {
        QVERIFY(!t->isRunning());
        connect(t, &QThread::finished, t, [&mutex, &finished, t] {
            QMutexLocker lock(&mutex);
            finished << t->objectName();
        }, Qt::DirectConnection);
    }
    QVERIFY(!DebugMemory::isOpen());

    w->init();
    QCOMPARE(w->starts, (QStringList{"recording", "link", "email", "sms", "battery"}));
    QCOMPARE(w->traceReady, (QList<bool>{true, true, true, true, true}));
    QCOMPARE(w->textsReady, (QList<bool>{true, true, true, true, true}));
    for (QThread *t : threads)
        QVERIFY(t->isRunning());

    // Torn down at once: a stop that comes before a worker reached its loop still
    // ends it.
    w.reset();
    QMutexLocker lock(&mutex);
    QCOMPARE(finished, (QStringList{"recording", "link", "sms", "email", "battery"}));
    QVERIFY(!DebugMemory::isOpen());
}

void WorkerOrderTest::stopWritesEventsInFlight()
{
    FakePlatform fakes;
    { QWriteLocker l(&commConfig.lock); commConfig.DeviceComMode = 1; }
    { QWriteLocker l(&AlarmEventQueue.lock); AlarmEventQueue.items.clear(); }
    // Every row of every month's file (a run across midnight at a month's end included).
    const auto loggedCodes = [] {
        QList<int> codes;
        const QDir folder(appPaths[alarmLogDir]);
        for (const QString &name : folder.entryList({"SphUPSAlarm*.db"}, QDir::Files, QDir::Name))
            for (const QVariantList &row : readLogRows(folder.filePath(name)))
                codes << row.at(1).toInt();
        return codes;
    };

    // The event is posted and the window torn down at once: it reaches the file whether
    // the recording thread's wake or the teardown's last write takes it.
    QList<int> posted;
    for (int i = 0; i < 20; ++i) {
        auto w = std::make_unique<MainWindow>();
        w->init();
        PostEvent(100 + i);
        posted << 100 + i;
        w.reset();
        QList<int> ours;
        for (int code : loggedCodes())
            if (code >= 100)
                ours << code;
        QCOMPARE(ours, posted);
        QReadLocker l(&AlarmEventQueue.lock);
        QVERIFY(AlarmEventQueue.items.isEmpty());
    }
}

QTEST_MAIN(WorkerOrderTest)
#include "tst_workerorder.moc"
