// The shutdown guard as the link uses it, with the real corvaneguard program and a
// recording power-off command: it asks at its deadline unless the monitor asked first or
// a cancel disarmed it, asks again after the monitor's power-off failed, and only one of
// the two ever asks. Its arguments are checked before it arms.

#include <csignal>

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "core/seriallog.h"
#include "power/shutdownguard.h"
#include "tests/support/programsupport.h"

using programtest::waitFor;

class GuardProcessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void oneAskerWhateverHappens_data();
    void oneAskerWhateverHappens();
    void failedPowerOffIsToldAndAskedAgain();
    void hangUpNoLongerEndsTheMonitor();
    void missingProgramIsLogged();
    void badArgumentsArmNothing_data();
    void badArgumentsArmNothing();

private:
    int asks() const;
    QByteArray logText() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_record;
};

void GuardProcessTest::initTestCase()
{
    QVERIFY(QFile::exists(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/corvaneguard"));
}

void GuardProcessTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_record = m_dir->filePath("poweroff.log");
    qputenv("CORVANE_SHUTDOWN_COMMAND", QStringLiteral("echo asked >> '%1'").arg(m_record).toLocal8Bit());
    setSerialLogPath(m_dir->filePath("serial.log"));
    // A run's first line starts the file afresh, as the monitor's first line at start-up
    // does: written here, before any guard appends to it.
    resetSerialLog();
    serialLog(QStringLiteral("test row begins"));
    ShutdownGuard::instance().setProgram(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/corvaneguard");
}

void GuardProcessTest::cleanup()
{
    ShutdownGuard::instance().disarm();
    setSerialLogPath(QString());
    qputenv("CORVANE_SHUTDOWN_COMMAND", "/bin/false");
}

int GuardProcessTest::asks() const
{
    QFile f(m_record);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().count("asked");
}

QByteArray GuardProcessTest::logText() const
{
    QFile f(m_dir->filePath("serial.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void GuardProcessTest::oneAskerWhateverHappens_data()
{
    QTest::addColumn<QString>("story");
    QTest::addColumn<bool>("monitorAsks");   // the claim's answer
    QTest::addColumn<int>("guardAsks");
    QTest::addColumn<QByteArray>("logged");
    QTest::addColumn<int>("seconds");   // the guard's deadline: long where the monitor acts first
    QTest::newRow("nobody else asks") << "wait" << false << 1
                                      << QByteArray("guard: power-off asked: the deadline") << 1;
    QTest::newRow("the monitor asks first") << "claim" << true << 0 << QByteArray() << 30;
    QTest::newRow("the guard asked first") << "late claim" << false << 1
                                           << QByteArray("guard: power-off asked: the deadline") << 1;
    QTest::newRow("the monitor's ask hangs") << "claim, no answer" << true << 1
                                             << QByteArray("guard: power-off asked: the monitor's power-off had "
                                                           "not finished")
                                             << 3;
    QTest::newRow("a cancel went out") << "disarm" << false << 0
                                       << QByteArray("guard: disarmed: a cancel was sent") << 30;
}

void GuardProcessTest::oneAskerWhateverHappens()
{
    QFETCH(QString, story);
    QFETCH(bool, monitorAsks);
    QFETCH(int, guardAsks);
    QFETCH(QByteArray, logged);
    QFETCH(int, seconds);
    ShutdownGuard &guard = ShutdownGuard::instance();
    QVERIFY(guard.arm(seconds));
    QVERIFY(guard.isArmed());
    QVERIFY(waitFor([&] { return logText().contains("guard: armed"); }, 10000));

    bool claimed = false;
    if (story == "claim") {
        claimed = guard.claim();
        guard.report(claimed, QString());
    } else if (story == "claim, no answer") {
        claimed = guard.claim();
    } else if (story == "late claim") {
        QVERIFY(waitFor([&] { return asks() == 1; }, 10000));
        claimed = guard.claim();
        if (claimed)
            guard.report(true, QString());
    } else if (story == "disarm") {
        guard.disarm();
    }
    QCOMPARE(claimed, monitorAsks);
    // Past the deadline, with room for a loaded machine: the guard asked or it never will.
    QVERIFY(waitFor([&] { return !guard.isArmed(); }, 30000));
    QTest::qWait(1500);
    QCOMPARE(asks(), guardAsks);
    if (!logged.isEmpty())
        QVERIFY2(waitFor([&] { return logText().contains(logged); }, 10000), logText().constData());
}

void GuardProcessTest::failedPowerOffIsToldAndAskedAgain()
{
    ShutdownGuard &guard = ShutdownGuard::instance();
    QSignalSpy told(&guard, &ShutdownGuard::powerOffFailed);
    QVERIFY(guard.arm(2));
    QVERIFY(guard.claim());
    guard.report(false, QStringLiteral("systemctl exited with 1"));
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().toString(), QStringLiteral("systemctl exited with 1"));
    QVERIFY2(logText().contains("power-off failed: systemctl exited with 1; the shutdown guard asks again"),
             logText().constData());
    QCOMPARE(asks(), 0);
    QVERIFY(waitFor([&] { return asks() == 1; }, 15000));
    QVERIFY(waitFor([&] { return logText().contains("guard: power-off asked: the deadline"); }, 5000));
    QVERIFY(logText().contains("guard: the monitor's power-off failed"));
}

void GuardProcessTest::hangUpNoLongerEndsTheMonitor()
{
    signal(SIGHUP, SIG_DFL);
    QVERIFY(ShutdownGuard::instance().arm(60));
    // The terminal that started us may close now: its hang-up is ignored.
    QFile status(QStringLiteral("/proc/self/status"));
    QVERIFY(status.open(QIODevice::ReadOnly));
    quint64 ignored = 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            ignored = line.mid(7).trimmed().toULongLong(nullptr, 16);
    QVERIFY(ignored & (quint64(1) << (SIGHUP - 1)));
    raise(SIGHUP);
    QVERIFY(ShutdownGuard::instance().isArmed());
}

void GuardProcessTest::missingProgramIsLogged()
{
    ShutdownGuard &guard = ShutdownGuard::instance();
    guard.setProgram(m_dir->filePath("nowhere/corvaneguard"));
    QString error;
    QVERIFY(!guard.arm(30, &error));
    QVERIFY(!guard.isArmed());
    QVERIFY(error.contains("could not start"));
    QVERIFY2(logText().contains("shutdown guard not armed"), logText().constData());
    // The monitor then asks by itself.
    QVERIFY(guard.claim());
}

void GuardProcessTest::badArgumentsArmNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("words") << QStringList{"soon", "log"};
    QTest::newRow("negative") << QStringList{"-5", "log"};
    QTest::newRow("trailing text") << QStringList{"30s", "log"};
    QTest::newRow("beyond a day") << QStringList{"99999999999", "log"};
    QTest::newRow("no log") << QStringList{"30", ""};
    QTest::newRow("too many") << QStringList{"30", "log", "more"};
}

void GuardProcessTest::badArgumentsArmNothing()
{
    QFETCH(QStringList, arguments);
    QProcess guard;
    guard.setWorkingDirectory(m_dir->path());
    guard.start(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/corvaneguard", arguments);
    QVERIFY(guard.waitForFinished(10000));
    QCOMPARE(guard.exitCode(), 2);
    QTest::qWait(300);
    QCOMPARE(asks(), 0);
    QVERIFY(!QFile::exists(m_dir->filePath("log")));
}

QTEST_GUILESS_MAIN(GuardProcessTest)
#include "tst_guardprocess.moc"
