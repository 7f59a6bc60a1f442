#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/commandrun.h"
#include "tests/support/logdbreader.h"
#include "tests/support/programoutput.h"
#include "tests/support/programsupport.h"
#include "tests/support/waitfor.h"

// The built monitor run as an unprivileged user of its own, offscreen, against the upssim
// program: a terminal it may not open is named in serial.log with the reason and, where a
// group may open it, that group; once the terminal is its own the link comes up, the
// analog and alarm logs, serial.log and log.log are written, and the user has made or
// changed no file outside its data folder and runtime folder. Needs root to create the
// user; skipped otherwise.
class ProgramUserTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void runsAsUnprivilegedUser();

private:
    QString m_buildDir;
    QString m_user;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
};

using namespace programtest;

namespace {

// Files owned by uid under the folders an unprivileged user may write to besides its own.
QStringList ownedFiles(uid_t uid, const QStringList &folders)
{
    QStringList found;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat info;
            if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && info.st_uid == uid)
                found << path;
        }
    }
    return found;
}

int analogRows(const QString &folder)
{
    int rows = 0;
    for (const QDate &d : {QDate::currentDate().addDays(-1), QDate::currentDate()})
        rows += readLogRows(folder + QStringLiteral("/SphUPSAnalog%1.db").arg(d.toString("yyyyMMdd"))).size();
    return rows;
}

} // namespace

void ProgramUserTest::initTestCase()
{
    m_buildDir = qEnvironmentVariable("CORVANE_BUILD_DIR");
    QVERIFY(QFile::exists(m_buildDir + "/CorvaneUi"));
    QVERIFY(QFile::exists(m_buildDir + "/upssim"));
    if (::geteuid() != 0)
        QSKIP("runs only as root: it creates an unprivileged user to run the monitor as");
    const QString useradd = QStandardPaths::findExecutable("useradd", {"/usr/sbin", "/sbin"});
    const QString setpriv = QStandardPaths::findExecutable("setpriv", {"/usr/bin", "/bin"});
    if (useradd.isEmpty() || setpriv.isEmpty())
        QSKIP("useradd and setpriv are needed to run the monitor as another user");
    m_user = QStringLiteral("cvt%1").arg(QCoreApplication::applicationPid());
    QVERIFY(runCommand(useradd, {"--system", "--no-create-home", "--home-dir", "/nonexistent", "--shell",
                                 "/usr/sbin/nologin", "--user-group", m_user}));
    const struct passwd *pw = ::getpwnam(m_user.toLocal8Bit().constData());
    QVERIFY(pw);
    m_uid = pw->pw_uid;
    m_gid = pw->pw_gid;
    QVERIFY(m_uid != 0);
}

void ProgramUserTest::cleanupTestCase()
{
    if (!m_user.isEmpty())
        runCommand(QStandardPaths::findExecutable("userdel", {"/usr/sbin", "/sbin"}), {m_user});
}

void ProgramUserTest::runsAsUnprivilegedUser()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    QVERIFY(passableByAll(root));
    const QString prog = root + "/prog";
    const QString home = root + "/home";
    QVERIFY(QDir().mkpath(prog));
    QVERIFY(QDir().mkpath(home));

    // A group whose members may open the terminal once it is given to them; the user is
    // none of them.
    const struct group *dialout = ::getgrnam("dialout");
    const gid_t portGroup = dialout ? dialout->gr_gid : 0;
    const QString portGroupName = dialout ? QStringLiteral("dialout") : QStringLiteral("root");

    QProcess ups;
    // Opened through a link of this run's own: no stale serial lock of another run meets it.
    const QString port = prog + "/ttyUPS";
    ups.start(m_buildDir + "/upssim", {"--link", port});
    QVERIFY(ups.waitForStarted(5000));
    QVERIFY(waittest::waitFor([&] { return ups.canReadLine(); }, 5000));
    ups.readLine();
    const QString device = QFileInfo(port).canonicalFilePath();
    const QByteArray portPath = QFile::encodeName(device);
    QVERIFY2(device.startsWith("/dev/pts/"), qPrintable(device));
    // As a terminal is made: its owner's, written to by group tty.
    QCOMPARE(::chown(portPath.constData(), 0, QFileInfo(device).groupId()), 0);
    QCOMPARE(::chmod(portPath.constData(), 0620), 0);

    QVERIFY(prepareProgramFolder(prog, port, {{"RInterval", 1}}));
    // The user's own: the program folder, its runtime folder and its home.
    for (const QString &path : {prog, home}) {
        QVERIFY(runCommand("/bin/chown", {"-R", QStringLiteral("%1:%2").arg(m_uid).arg(m_gid), path}));
    }
    const QStringList writable{"/tmp", "/var/tmp", "/dev/shm", "/run", "/dev/mqueue"};
    const QStringList ownedBefore = ownedFiles(m_uid, writable);

    const QString powerOffLog = root + "/poweroff.log";
    QProcessEnvironment env = programEnvironment(prog, "echo poweroff >> '" + powerOffLog + "'");
    env.remove("XDG_CONFIG_HOME");
    env.insert("HOME", home);
    env.insert("USER", m_user);
    env.insert("LOGNAME", m_user);
    QProcess monitor;
    monitor.setProcessEnvironment(env);
    monitor.setWorkingDirectory(prog);
    monitor.start("setpriv", {"--reuid", QString::number(m_uid), "--regid", QString::number(m_gid),
                              "--init-groups", "--", prog + "/CorvaneUi"});
    QVERIFY(monitor.waitForStarted(5000));
    const auto stop = tidyRun(monitor, ups, {port});

    // Refused: the terminal's group may only write to it.
    const QString serialLog = prog + "/serial.log";
    const QString noRight = port + ": permission denied; this user has no right to open it";
    QVERIFY2(waittest::waitFor([&] { return readText(serialLog).contains(noRight); }, 20000),
             qPrintable(readText(serialLog)));
    QVERIFY(readText(serialLog).contains(": open failure\n"));

    // A group may open it now: serial.log names it.
    QCOMPARE(::chown(portPath.constData(), 0, portGroup), 0);
    QCOMPARE(::chmod(portPath.constData(), 0660), 0);
    const QString joinGroup = port + ": permission denied; this user may open it after joining group \""
        + portGroupName + "\" and logging in again";
    QVERIFY2(waittest::waitFor([&] { return readText(serialLog).contains(joinGroup); }, 20000),
             qPrintable(readText(serialLog)));
    QVERIFY(!alarmCodes(prog + "/alarmLogdb").contains(73));

    // The user's own terminal: the link comes up and both logs fill.
    QCOMPARE(::chown(portPath.constData(), m_uid, portGroup), 0);
    QVERIFY2(waittest::waitFor([&] { return alarmCodes(prog + "/alarmLogdb").contains(73); }, 20000),
             qPrintable(readText(serialLog)));
    QVERIFY(waittest::waitFor([&] { return analogRows(prog + "/analogLogdb") >= 2; }, 20000));
    QVERIFY(readText(serialLog).contains(": open ok\n"));

    QCOMPARE(::kill(pid_t(monitor.processId()), SIGTERM), 0);
    QVERIFY(monitor.waitForFinished(20000));
    QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(monitor.exitCode(), 0);
    QVERIFY(readText(prog + "/log.log").contains(" : exit\n"));
    QVERIFY(!QFile::exists(powerOffLog));

    // Every file of the user's is in its data folder (beside the program) or its runtime folder.
    QStringList outside;
    for (const QString &path : ownedFiles(m_uid, writable) + ownedFiles(m_uid, {home})) {
        if (!ownedBefore.contains(path) && !path.startsWith(prog + "/"))
            outside << path;
    }
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
}

QTEST_GUILESS_MAIN(ProgramUserTest)
#include "tst_programuser.moc"
