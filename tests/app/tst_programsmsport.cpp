#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/asnobody.h"
#include "tests/support/commandrun.h"
#include "tests/support/programoutput.h"
#include "tests/support/programsupport.h"
#include "tests/support/waitfor.h"

// The built monitor, copied into a folder of its own and run offscreen as an ordinary user
// (user nobody where the test runs as root), against the upssim program on a
// pseudo-terminal, with SMS on and its modem port a second link to the UPS's terminal (as
// /dev/ttyUSB0 and its /dev/serial/by-id link are one adapter). The UPS keeps its port: it
// is polled and its mains failure logged, no AT command reaches it, and serial.log names
// the clash once. The status bar of a monitor in another process cannot be read: the SMS
// state is judged by that serial.log line.
class ProgramSmsPortTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void modemOnTheUpsDeviceLeavesItToTheUps();

private:
    QString m_buildDir;
};

using namespace programtest;

void ProgramSmsPortTest::initTestCase()
{
    m_buildDir = qEnvironmentVariable("CORVANE_BUILD_DIR");
    QVERIFY(QFile::exists(m_buildDir + "/CorvaneUi"));
    QVERIFY(QFile::exists(m_buildDir + "/upssim"));
}

void ProgramSmsPortTest::modemOnTheUpsDeviceLeavesItToTheUps()
{
    // As root the monitor runs as nobody, who is refused an exclusive port another open
    // of the same process holds: the case in which a modem opened on the UPS's device
    // shuts the link out.
    QStringList runAs;
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    if (uid == 0 && !nobodyCommand(&runAs, &uid, &gid))
        QSKIP("setpriv and user nobody are needed to run the monitor as an ordinary user");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    QVERIFY(passableByAll(root));
    const QString prog = root + "/prog";
    QVERIFY(QDir().mkpath(prog + "/home"));

    // The UPS, answering the monitor's polls and printing each frame it gets.
    QProcess ups;
    const QString upsPort = prog + "/ttyUPS";
    ups.start(m_buildDir + "/upssim", {"--trace", "--link", upsPort});
    QVERIFY(ups.waitForStarted(5000));
    QVERIFY(waittest::waitFor([&] { return ups.canReadLine(); }, 5000));
    ups.readLine();
    const QString device = QFileInfo(upsPort).canonicalFilePath();
    QVERIFY2(device.startsWith("/dev/pts/"), qPrintable(device));
    // The modem's port: a second link to the same terminal.
    const QString modemPort = prog + "/ttyGSM";
    QVERIFY(QFile::link(device, modemPort));
    QVERIFY(waittest::waitFor([&] { return QFileInfo(modemPort).canonicalFilePath() == device; }, 5000));

    QVERIFY(prepareProgramFolder(prog, upsPort,
                                 {{"RInterval", 1},
                                  {"ShutDownFlag", false},
                                  {"SMSflag", 2},
                                  {"SMScomName", modemPort},
                                  {"smsType", 0}}));
    if (!runAs.isEmpty()) {
        // The user's own: the program folder and its terminal.
        QVERIFY(runCommand("/bin/chown", {"-R", QStringLiteral("%1:%2").arg(uid).arg(gid), prog}));
        QCOMPARE(::chown(QFile::encodeName(device).constData(), uid, gid), 0);
    }
    const QString powerOffLog = prog + "/poweroff.log";
    QProcessEnvironment env = programEnvironment(prog, "echo poweroff >> '" + powerOffLog + "'");
    env.insert("HOME", prog + "/home");
    QProcess monitor;
    monitor.setProcessEnvironment(env);
    monitor.setWorkingDirectory(prog);
    QStringList args = runAs;
    args << prog + "/CorvaneUi";
    monitor.start(args.takeFirst(), args);
    QVERIFY(monitor.waitForStarted(5000));
    const auto stop = tidyRun(monitor, ups, {upsPort, modemPort});

    // The frames the UPS got so far.
    QStringList frames;
    const auto readFrames = [&] {
        while (ups.canReadLine()) {
            const QString line = QString::fromLatin1(ups.readLine()).trimmed();
            const int space = line.indexOf(QLatin1Char(' '));
            bool isTime = false;
            line.left(space).toLongLong(&isTime);
            if (space > 0 && isTime)
                frames << line.mid(space + 1);
        }
        return frames;
    };

    // The link comes up and the UPS is polled.
    const QString serialLog = prog + "/serial.log";
    const QString alarms = prog + "/alarmLogdb";
    QVERIFY2(waittest::waitFor([&] { return alarmCodes(alarms).contains(73); }, 30000), qPrintable(readText(serialLog)));
    QVERIFY(waittest::waitFor([&] { return readFrames().contains("Q1"); }, 10000));
    // The modem is kept off the UPS's port, and says why.
    const QString clash = QStringLiteral("SMS: the modem port %1 is the UPS's port %2; the modem is not opened\n")
                              .arg(modemPort, upsPort);
    QVERIFY2(waittest::waitFor([&] { return readText(serialLog).contains(clash); }, 20000), qPrintable(readText(serialLog)));

    // Mains fail: the monitor sees it.
    QCOMPARE(::kill(pid_t(ups.processId()), SIGUSR1), 0);
    QVERIFY2(waittest::waitFor([&] { return alarmCodes(alarms).contains(15); }, 20000), qPrintable(readText(serialLog)));
    // Polled on after the failure, and only with the UPS's commands.
    const int polled = readFrames().count("Q1");
    QVERIFY(waittest::waitFor([&] { return readFrames().count("Q1") > polled; }, 10000));
    const QStringList atFrames = readFrames().filter(QRegularExpression("^AT", QRegularExpression::CaseInsensitiveOption));
    QVERIFY2(atFrames.isEmpty(), qPrintable(atFrames.join(", ")));

    QCOMPARE(::kill(pid_t(monitor.processId()), SIGTERM), 0);
    QVERIFY(monitor.waitForFinished(20000));
    QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(monitor.exitCode(), 0);
    const QString text = readText(serialLog);
    // Once, however often the SMS thread looked again; the UPS's port opened and kept.
    QCOMPARE(text.count(clash), 1);
    QVERIFY2(text.contains(": open ok\n"), qPrintable(text));
    QVERIFY2(!text.contains(": open failure\n"), qPrintable(text));
    QVERIFY2(!text.contains("SMS: modem port failed"), qPrintable(text));
    QVERIFY2(!text.contains("the port is busy"), qPrintable(text));
    QVERIFY(!QFile::exists(powerOffLog));
}

QTEST_GUILESS_MAIN(ProgramSmsPortTest)
#include "tst_programsmsport.moc"
