#include <csignal>
#include <sys/types.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/programsupport.h"
#include "tests/support/smtptestserver.h"
#include "tests/support/waitfor.h"

// The built monitor, copied into a folder of its own and run offscreen against a
// pseudo-terminal, quits on SIGTERM and SIGINT the way the tray's Exit does: the
// threads stopped, a normal exit with code 0.
class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void quitsOnSignal_data();
    void quitsOnSignal();
    void slowMailServerHoldsNoExit();

private:
    QString m_socat;
};

using namespace programtest;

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
    QVERIFY(waittest::waitFor([&] { return QFile::exists(upsEnd); }, 5000));

    QVERIFY(prepareProgramFolder(root, upsEnd));
    QProcess monitor;
    monitor.setProcessEnvironment(programEnvironment(root, "/bin/false"));
    monitor.setWorkingDirectory(root);
    monitor.start(root + "/CorvaneUi", QStringList());
    QVERIFY(monitor.waitForStarted(5000));

    // The signal handler is installed once the window runs.
    QVERIFY(waittest::waitFor([&] { return catchesSignal(monitor.processId(), sig); }, 15000));
    QTest::qWait(300);
    QCOMPARE(monitor.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(monitor.processId()), sig), 0);
    QVERIFY(monitor.waitForFinished(20000));
    const QByteArray errors = monitor.readAllStandardError();
    QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(monitor.exitCode(), 0);
    QVERIFY2(!errors.contains("QThread: Destroyed while thread"), errors.constData());

    socat.terminate();
    socat.waitForFinished(5000);
}

void ProgramTest::slowMailServerHoldsNoExit()
{
    SmtpTestServer server;
    QVERIFY(server.start({"--mode", "slow"}));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QString upsEnd = root + "/ups";
    QProcess socat;
    socat.start(m_socat, {"pty,raw,echo=0,link=" + upsEnd, "pty,raw,echo=0,link=" + root + "/host"});
    QVERIFY(socat.waitForStarted(5000));
    QVERIFY(waittest::waitFor([&] { return QFile::exists(upsEnd); }, 5000));

    // The month's report is due at once (today is its day) and goes to a server that
    // answers every command 4.5 s late.
    QVERIFY(prepareProgramFolder(root, upsEnd,
                                 {{"Emailflag", true},
                                  {"ServerHostaddr", "127.0.0.1"},
                                  {"ServerHostPort", server.port},
                                  {"SenderAdr", "ups@example.com"},
                                  {"SenderName", "UPS"},
                                  {"ReportDay", QDate::currentDate().day()}}));
    QProcess sqlite;
    sqlite.start("sqlite3", {root + "/Corvane/db/smtp.db",
                             "create table emailuser(user varchar); insert into emailuser values('a@example.com');"});
    QVERIFY(sqlite.waitForFinished(10000));
    QCOMPARE(sqlite.exitCode(), 0);

    QProcess monitor;
    monitor.setProcessEnvironment(programEnvironment(root, "/bin/false"));
    monitor.setWorkingDirectory(root);
    monitor.start(root + "/CorvaneUi", QStringList());
    QVERIFY(monitor.waitForStarted(5000));
    QVERIFY(waittest::waitFor([&] { return catchesSignal(monitor.processId(), SIGTERM); }, 15000));
    // Connected, and the greeting 4.5 s away: the monitor is told to end now.
    const QString connections = server.outputPath("connections.txt");
    const auto events = [&] {
        QFile f(connections);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)
                                           : QStringList();
    };
    QVERIFY(waittest::waitFor([&] { return !events().isEmpty(); }, 15000));
    QCOMPARE(::kill(pid_t(monitor.processId()), SIGTERM), 0);
    QVERIFY(monitor.waitForFinished(30000));
    QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(monitor.exitCode(), 0);
    // An exit that waited for the mail would have held the connection until the greeting
    // came (the client waits 5 s for it): the connection closed before it.
    QVERIFY(waittest::waitFor([&] { return events().contains("closed"); }, 15000));
    QCOMPARE(events(), QStringList({"connected", "closed"}));

    socat.terminate();
    socat.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(ProgramTest)
#include "tst_program.moc"
