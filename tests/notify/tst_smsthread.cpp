#include <memory>
#include <pty.h>
#include <unistd.h>

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "notify/smsthread.h"
#include "tests/support/threadwakesupport.h"
#include "tests/support/waitfor.h"

// The SMS thread blocks between its one-second passes and ends at once when stopped;
// with a port that cannot be opened it tries again only every few seconds.
class SmsThreadTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void blocksBetweenPasses();
    void stopEndsTheWait();
    void stopBeforeStart();
    void missingPortTriedAgainSlowly();
    void missingPortFoundWhenItComes();
    void wakeTriesTheMissingPortAtOnce();
    void switchedOffAfterAFailedPort_data();
    void switchedOffAfterAFailedPort();
    void backlogBoundedWhenSmsOff();

private:
    // SMS on with a modem port in a temporary folder that does not exist yet, and a
    // thread (its waits divided by timeDivisor) that has tried it once; false when it did
    // not within seconds.
    bool startOnMissingPort(int timeDivisor = 1);
    // A pseudo-terminal at the missing port's path, held open by the test.
    bool plugModem();

    QTemporaryDir m_dir;
    QString m_portPath;
    int m_master = -1;
    int m_slave = -1;
    std::unique_ptr<SmsThread> m_thread;
};

namespace {

int modemState()
{
    QReadLocker lock(&smsConfig.lock);
    return smsConfig.modemState;
}

} // namespace

void SmsThreadTest::init()
{
    QVERIFY(m_dir.isValid());
    m_portPath = m_dir.filePath(QStringLiteral("modem"));
    QFile::remove(m_portPath);
    QWriteLocker lock(&smsConfig.lock);
    smsConfig.enabled = false;
    smsConfig.port = QStringLiteral("None");
    smsConfig.modemState = SmsPortClosed;
    smsConfig.SmsEventQueue.clear();
}

void SmsThreadTest::cleanup()
{
    if (m_thread) {
        m_thread->stopThread();
        QVERIFY(m_thread->wait(5000));
        m_thread.reset();
    }
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
    init();
}

bool SmsThreadTest::startOnMissingPort(int timeDivisor)
{
    {
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.enabled = true;
        smsConfig.port = m_portPath;
    }
    m_thread = std::make_unique<SmsThread>();
    m_thread->setTimeDivisor(timeDivisor);
    m_thread->start();
    return QTest::qWaitFor([] { return modemState() == SmsPortFailed; }, 5000);
}

bool SmsThreadTest::plugModem()
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
        return false;
    return QFile::link(QString::fromLocal8Bit(name), m_portPath);
}

void SmsThreadTest::blocksBetweenPasses()
{
    SmsThread t;
    t.start();
    WAIT_VERIFY(threadtest::voluntarySwitches(QStringLiteral("sms")) >= 0, 5000);
    const qint64 before = threadtest::voluntarySwitches(QStringLiteral("sms"));
    QTest::qWait(2000);
    const qint64 sleeps = threadtest::voluntarySwitches(QStringLiteral("sms")) - before;
    t.stopThread();
    QVERIFY(t.wait(5000));
    // Two one-second pauses, and one spare for a pass that straddles the window; a
    // thread sleeping in 10 ms steps shows some two hundred.
    QVERIFY2(sleeps <= 4, qPrintable(QString::number(sleeps)));
}

void SmsThreadTest::stopEndsTheWait()
{
    // SMS off: the thread sleeps with no end of its own, so only the stop can end it.
    SmsThread t;
    t.start();
    QVERIFY2(threadtest::waitUntilAsleep(QStringLiteral("sms"), 500), "the SMS thread never went to sleep");
    t.stopThread();
    QVERIFY2(t.wait(20000), "the stop did not wake the sleeping thread");
}

void SmsThreadTest::stopBeforeStart()
{
    // SMS off: a stop lost before the start leaves it asleep for good.
    SmsThread t;
    t.stopThread();
    t.start();
    QVERIFY2(t.wait(20000), "the stop asked before the start was lost");
}

void SmsThreadTest::missingPortTriedAgainSlowly()
{
    QVERIFY(startOnMissingPort());
    const qint64 before = threadtest::voluntarySwitches(QStringLiteral("sms"));
    QTest::qWait(3000);
    const qint64 sleeps = threadtest::voluntarySwitches(QStringLiteral("sms")) - before;
    // Asleep for the whole window (one for the sleep the first try ends with); a try
    // every second shows three at least, a dozen when each writes a lock file.
    QVERIFY2(sleeps <= 1, qPrintable(QString::number(sleeps)));
    QCOMPARE(modemState(), int(SmsPortFailed));
}

void SmsThreadTest::missingPortFoundWhenItComes()
{
    // Tries a fifth as far apart.
    QVERIFY(startOnMissingPort(5));
    // The port comes: the thread finds it by itself, without a settings commit.
    QVERIFY(plugModem());
    WAIT_COMPARE(modemState(), int(SmsPortOpen), 5000);
}

void SmsThreadTest::wakeTriesTheMissingPortAtOnce()
{
    QVERIFY(startOnMissingPort());
    // Just asleep after its first try: the next one is 5 s away, so an open within half of
    // that came from the wake.
    QVERIFY(plugModem());
    SmsThread::wake();
    WAIT_COMPARE(modemState(), int(SmsPortOpen), 2500);
}

// A modem port that would not open, or that is the UPS's port, leaves state 1; switching
// SMS off then closes the modem's state as for an open port: 0 and no queue.
void SmsThreadTest::switchedOffAfterAFailedPort_data()
{
    QTest::addColumn<bool>("upsPort");
    QTest::newRow("missing port") << false;
    QTest::newRow("the UPS's port") << true;
}

void SmsThreadTest::switchedOffAfterAFailedPort()
{
    QFETCH(bool, upsPort);
    const auto noUpsPort = qScopeGuard([] {
        QWriteLocker lock(&commConfig.lock);
        commConfig.DeviceComMode = 0;
        commConfig.ComName.clear();
    });
    if (upsPort) {
        QVERIFY(plugModem());
        QWriteLocker lock(&commConfig.lock);
        commConfig.DeviceComMode = 1;
        commConfig.ComName = m_portPath;
    }
    QVERIFY(startOnMissingPort());
    {
        QWriteLocker lock(&smsConfig.lock);
        EventRecord e;
        e.code = 7;
        smsConfig.SmsEventQueue.append(e);
        smsConfig.enabled = false;
    }
    SmsThread::wake();
    WAIT_COMPARE(modemState(), int(SmsPortClosed), 5000);
    QReadLocker lock(&smsConfig.lock);
    QVERIFY(smsConfig.SmsEventQueue.isEmpty());
}

// A backlog queued while SMS was on is cut to the newest 20 by the first pass that finds
// SMS off, with one serial.log line.
void SmsThreadTest::backlogBoundedWhenSmsOff()
{
    setSerialLogPath(m_dir.filePath("serial.log"));
    resetSerialLog();
    const auto restore = qScopeGuard([] { setSerialLogPath(QString()); });
    {
        QWriteLocker lock(&smsConfig.lock);
        for (int i = 0; i < 30; ++i) {
            EventRecord e;
            e.code = 64 + i;
            smsConfig.SmsEventQueue.append(e);
        }
    }
    m_thread = std::make_unique<SmsThread>();
    m_thread->start();
    WAIT_VERIFY([] { QReadLocker l(&smsConfig.lock); return smsConfig.SmsEventQueue.size() <= 20; }(),
                             5000);
    const auto lines = [this] {
        QFile log(m_dir.filePath("serial.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).count("SMS: off;") : 0;
    };
    WAIT_COMPARE(lines(), 1, 5000);
    QReadLocker lock(&smsConfig.lock);
    QCOMPARE(smsConfig.SmsEventQueue.size(), 20);
    QCOMPARE(smsConfig.SmsEventQueue.first().code, 74);
    QCOMPARE(smsConfig.SmsEventQueue.last().code, 93);
}

QTEST_GUILESS_MAIN(SmsThreadTest)
#include "tst_smsthread.moc"
