/*
 * Runs the real program as a child process and judges how it ends after a signal. A socat process
 * provides the serial cable, and a param.ini written beforehand points the program at one end of
 * it. Each data row builds its own folder, cable, settings and environment, so nothing carries
 * over between signals. The order matters: the cable and settings must exist before the program
 * starts, and the signal is sent only once the kernel reports a handler for it, because earlier it
 * would simply kill the process.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

// The built monitor, copied into a folder of its own and run offscreen against a
// pseudo-terminal, quits on SIGTERM and SIGINT the way the tray's Exit does: the
// threads stopped, a normal exit with code 0.
class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void quitsOnSignal_data();
    void quitsOnSignal();

private:
    QString m_socat;
};

namespace {
// True once the process has a handler of its own for the signal.
bool catchesSignal(qint64 pid, int sig)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            // SigCgt is a hexadecimal mask in which signal n has bit n-1: SIGTERM (15) is 0x4000
            // and SIGINT (2) is 0x2. The 7 skips the label.
            const quint64 mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mask & (quint64(1) << (sig - 1)));
        }
    }
    return false;
}

bool waitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so it is checked at least once even with a limit
    // of 0. qWait keeps the event loop running between checks.
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}
}

void ProgramTest::initTestCase()
{
    m_socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    QVERIFY2(!m_socat.isEmpty(), "socat is needed for the pseudo-terminal pair");
    QVERIFY(QFile::exists(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/CorvaneUi"));
}

void ProgramTest::quitsOnSignal_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void ProgramTest::quitsOnSignal()
{
    QFETCH(int, sig);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();

    // The cable: a pseudo-terminal pair, the monitor on one end.
    const QString upsEnd = root + "/ups";
    QProcess socat;
    socat.start(m_socat, {"pty,raw,echo=0,link=" + upsEnd, "pty,raw,echo=0,link=" + root + "/host"});
    QVERIFY(socat.waitForStarted(5000));
    // A started socat has not necessarily made its links yet, so the test waits for the link
    // itself.
    QVERIFY(waitFor([&] { return QFile::exists(upsEnd); }, 5000));

    const QString program = root + "/CorvaneUi";
    QVERIFY(QFile::copy(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/CorvaneUi", program));
    QVERIFY(QDir().mkpath(root + "/Corvane/db"));
    {
        // The block makes the QSettings destructor write the file before the program is started.
        QSettings ini(root + "/Corvane/db/param.ini", QSettings::IniFormat);
        ini.setValue("DeviceComMode", 1);
        ini.setValue("ComName", upsEnd);
        ini.setValue("firststart", false);
    }
    QVERIFY(QDir().mkpath(root + "/run"));
    // Owner-only access is what the XDG rules ask of a runtime folder.
    QFile::setPermissions(root + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display is needed, lock and autostart files stay inside the temporary folder, and a
    // shutdown request would run /bin/false instead of powering off the machine.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", root + "/run");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("CORVANE_SHUTDOWN_COMMAND", "/bin/false");
    QProcess monitor;
    monitor.setProcessEnvironment(env);
    monitor.setWorkingDirectory(root);
    monitor.start(program, QStringList());
    QVERIFY(monitor.waitForStarted(5000));

    // The signal handler is installed once the window runs.
    QVERIFY(waitFor([&] { return catchesSignal(monitor.processId(), sig); }, 15000));
    // A program that installs its handler and then ends by itself shows up here, and is not
    // mistaken for one that quit on the signal.
    QTest::qWait(300);
    QCOMPARE(monitor.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(monitor.processId()), sig), 0);
    QVERIFY(monitor.waitForFinished(20000));
    const QByteArray errors = monitor.readAllStandardError();
    // QProcess reports CrashExit for a process killed by a signal, so NormalExit proves that the
    // handler led to an orderly end.
    QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(monitor.exitCode(), 0);
    // Qt prints this text when a QThread object is destroyed while its thread still runs.
    QVERIFY2(!errors.contains("QThread: Destroyed while thread"), errors.constData());

    socat.terminate();
    socat.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
