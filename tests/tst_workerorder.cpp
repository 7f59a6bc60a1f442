#include "core/apppaths.h"
#include "core/debugmemory.h"
#include "platform/fakeplatform.h"
#include "ui/mainwindow.h"
#include "ui/windowtexts.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The window starts its five worker threads in its start-up order, after the trace
// database and the text tables exist, and stops them in its teardown order.
class WorkerOrderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startAndStopOrder();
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

QTEST_MAIN(WorkerOrderTest)
#include "tst_workerorder.moc"
