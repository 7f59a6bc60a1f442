// tools/run --simulator as a reader starts it, offscreen, in a tree of its own: the script,
// the built programs and a user's data in build/. The monitor runs from build/demo/
// against the simulator; a mains failure counts down and ends in the stand-in power-off,
// and in nothing else; closing the monitor stops the simulator; build/ outside the demo
// folder and the user's auto-start entry stay as they were. A real monitor of another
// folder runs beside the demo, and still refuses a second monitor of its own folder.

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/events.h"
#include "tests/support/commandrun.h"
#include "tests/support/logdbreader.h"
#include "tests/support/programsupport.h"
#include "tests/support/waitfor.h"

class TryItTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void demoAgainstSimulator_data();
    void demoAgainstSimulator();
    void demoAsUser();

private:
    void runDemo(const QStringList &options, const QString &firstQuery, const QString &answerLine,
                 int utilityFailCode, bool asUser);
    void mainsFailEndsInStandIn(qint64 simulator, const QString &demo, const QString &calls,
                                int utilityFailCode);

    QString m_buildDir;
    QString m_sourceDir;
};

using namespace programtest;

namespace {

bool writeFile(const QString &path, const QByteArray &text, bool executable = false)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return false;
    f.close();
    if (!executable)
        return true;
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry under folder but those under skip: its kind, size, time and content.
QMap<QString, QString> snapshot(const QString &folder, const QString &skip)
{
    QMap<QString, QString> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path == skip || path.startsWith(skip + QLatin1Char('/')))
            continue;
        const QFileInfo info(path);
        QString value;
        if (info.isSymLink())
            value = QStringLiteral("link ") + info.symLinkTarget();
        else if (info.isDir())
            value = QStringLiteral("dir");
        else
            value = QStringLiteral("file %1 %2 %3")
                        .arg(info.size())
                        .arg(info.lastModified().toMSecsSinceEpoch())
                        .arg(QString::fromLatin1(
                            QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha1).toHex()));
        entries.insert(path, value);
    }
    return entries;
}

QList<int> alarmCodes(const QString &folder)
{
    // This month's file, after last month's around the turn of the month.
    QStringList months{QDate::currentDate().addDays(-1).toString("yyyyMM")};
    if (!months.contains(QDate::currentDate().toString("yyyyMM")))
        months << QDate::currentDate().toString("yyyyMM");
    QList<int> codes;
    for (const QString &month : months) {
        for (const QVariantList &row : readLogRows(folder + QStringLiteral("/SphUPSAlarm%1.db").arg(month)))
            codes << row.value(1).toInt();
    }
    return codes;
}

// The children of a process, from /proc.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> children;
    const QByteArray text = readFile(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    for (const QByteArray &word : text.simplified().split(' ')) {
        bool ok = false;
        const qint64 child = word.toLongLong(&ok);
        if (ok)
            children << child;
    }
    return children;
}

QString environmentValue(qint64 pid, const QByteArray &name)
{
    for (const QByteArray &entry : readFile(QStringLiteral("/proc/%1/environ").arg(pid)).split('\0')) {
        if (entry.startsWith(name + '='))
            return QString::fromLocal8Bit(entry.mid(name.size() + 1));
    }
    return QString();
}

bool processGone(qint64 pid)
{
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

void TryItTest::initTestCase()
{
    m_buildDir = qEnvironmentVariable("CORVANE_BUILD_DIR");
    m_sourceDir = qEnvironmentVariable("CORVANE_SOURCE_DIR");
    QVERIFY(QFile::exists(m_buildDir + "/CorvaneUi"));
    QVERIFY(QFile::exists(m_buildDir + "/upssim"));
    QVERIFY(QFile::exists(m_sourceDir + "/tools/run"));
}

void TryItTest::mainsFailEndsInStandIn(qint64 simulator, const QString &demo, const QString &calls,
                                       int utilityFailCode)
{
    QCOMPARE(::kill(pid_t(simulator), SIGUSR1), 0);
    QVERIFY2(waittest::waitFor([&] { return alarmCodes(demo + "/alarmLogdb").contains(utilityFailCode); }, 15000),
             "no utility-fail event");
    QVERIFY2(waittest::waitFor([&] { return QFile::exists(demo + "/poweroff.log"); }, 100000), "no stand-in power-off");
    QVERIFY(waittest::waitFor([&] { return alarmCodes(demo + "/alarmLogdb").contains(ShutdownOsEventCode); }, 10000));
    QTest::qWait(1500);
    const QList<QByteArray> standInLines = readFile(demo + "/poweroff.log").trimmed().split('\n');
    QCOMPARE(standInLines.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d power-off asked for"))
                 .match(QString::fromLocal8Bit(standInLines.at(0)))
                 .hasMatch(),
             standInLines.at(0).constData());
    QVERIFY2(!QFile::exists(calls), readFile(calls).constData());
}

void TryItTest::demoAgainstSimulator_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("firstQuery");
    QTest::addColumn<QString>("answerLine");
    QTest::addColumn<int>("utilityFailCode");
    // The simulator's default readings, as the link logs a reply it took.
    QTest::newRow("single-phase") << QStringList{"--simulator"} << "SendData:Q1"
                                  << "GetFCommandData:#230.0 005 24.00 50.0" << 15;
    QTest::newRow("three-phase") << QStringList{"--simulator", "--three-phase"} << "SendData:G1"
                                 << "ThGetQ1CommandData:(230.0 230.0 230.0 023 50.0 27.2 25.0 00000000" << 59;
}

void TryItTest::demoAgainstSimulator()
{
    QFETCH(QStringList, options);
    QFETCH(QString, firstQuery);
    QFETCH(QString, answerLine);
    QFETCH(int, utilityFailCode);
    runDemo(options, firstQuery, answerLine, utilityFailCode, false);
}

// Started by an unprivileged user who owns the tree: up to the link, without the countdown.
// CTest runs it on its own and reports the skip when there is no root to create the user.
void TryItTest::demoAsUser()
{
    if (::geteuid() != 0)
        QSKIP("runs only as root: it creates an unprivileged user to start the demo as");
    if (QStandardPaths::findExecutable("useradd", {"/usr/sbin", "/sbin"}).isEmpty()
        || QStandardPaths::findExecutable("setpriv").isEmpty())
        QSKIP("useradd and setpriv are needed to start the demo as another user");
    runDemo({"--simulator"}, "SendData:Q1", "GetFCommandData:#230.0 005 24.00 50.0", 0, true);
}

void TryItTest::runDemo(const QStringList &options, const QString &firstQuery, const QString &answerLine,
                        int utilityFailCode, bool asUser)
{
    QString user;
    uid_t uid = ::geteuid();
    const auto removeUser = qScopeGuard([&] {
        if (!user.isEmpty())
            runCommand(QStandardPaths::findExecutable("userdel", {"/usr/sbin", "/sbin"}), {user});
    });
    if (asUser) {
        const QString useradd = QStandardPaths::findExecutable("useradd", {"/usr/sbin", "/sbin"});
        user = QStringLiteral("cvr%1").arg(QCoreApplication::applicationPid());
        QVERIFY(runCommand(useradd, {"--system", "--no-create-home", "--home-dir", "/nonexistent", "--shell",
                                  "/usr/sbin/nologin", "--user-group", user}));
        const struct passwd *pw = ::getpwnam(user.toLocal8Bit().constData());
        QVERIFY(pw);
        uid = pw->pw_uid;
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QString build = root + "/build";
    const QString demo = build + "/demo";

    // The tree: the script, a package step that must not run, the built programs.
    QVERIFY(QDir().mkpath(root + "/tools"));
    QVERIFY(QFile::copy(m_sourceDir + "/tools/run", root + "/tools/run"));
    const QString setupRan = root + "/setup-ran";
    QVERIFY(writeFile(root + "/tools/setup", "#!/bin/sh\ntouch '" + setupRan.toLocal8Bit() + "'\nexit 1\n", true));
    QVERIFY(QDir().mkpath(build + "/Corvane/db"));
    QVERIFY(QFile::link(m_buildDir + "/CorvaneUi", build + "/CorvaneUi"));
    QVERIFY(QFile::link(m_buildDir + "/upssim", build + "/upssim"));
    QVERIFY(QFile::link(m_buildDir + "/corvaneguard", build + "/corvaneguard"));
    // The user's own monitor data beside the program.
    QVERIFY(writeFile(build + "/Corvane/db/param.ini",
                      "[General]\nDeviceComMode=1\nComName=" + root.toLocal8Bit() + "/no-port\nfirststart=false\n"));
    QVERIFY(writeFile(build + "/serial.log", "2026-01-01 00:00:00.000 : open failure\n"));
    const QMap<QString, QString> before = snapshot(build, demo);

    // Every power-off the machine knows, and the one the environment names, record a call.
    const QString calls = root + "/poweroff-calls";
    QVERIFY(QDir().mkpath(root + "/bin"));
    for (const char *name : {"systemctl", "shutdown", "poweroff", "halt", "reboot", "init", "telinit", "loginctl"})
        QVERIFY(writeFile(root + "/bin/" + name,
                          "#!/bin/sh\necho \"$0 $*\" >> '" + calls.toLocal8Bit() + "'\n", true));
    QVERIFY(QDir().mkpath(root + "/run"));
    QFile::setPermissions(root + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_RUN_NO_BUILD", "1");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", root + "/run");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("PATH", root + "/bin:" + env.value("PATH"));
    env.insert("CORVANE_SHUTDOWN_COMMAND", "echo inherited >> '" + calls + "'");
    QString program = root + "/tools/run";
    QStringList arguments = options;
    if (asUser) {
        QVERIFY(runCommand("/bin/chown", {"-hR", user + ":" + user, root}));
        env.insert("HOME", root);
        env.insert("USER", user);
        env.insert("LOGNAME", user);
        arguments = QStringList{"--reuid", user, "--regid", user, "--init-groups", "--", program} + options;
        program = QStandardPaths::findExecutable("setpriv");
    }

    // The user's auto-start entry, for the real monitor.
    const QString entry = root + "/config/autostart/Corvane.desktop";
    const QByteArray entryText = "[Desktop Entry]\nType=Application\nName=Corvane\nExec=\"" + root.toLocal8Bit()
        + "/real/CorvaneUi\" -min\nX-GNOME-Autostart-enabled=true\n";
    QVERIFY(QDir().mkpath(root + "/config/autostart"));
    QVERIFY(writeFile(entry, entryText));

    QProcess run;
    QProcess real;
    QProcess second;
    qint64 simulator = 0;
    qint64 monitor = 0;
    // A failed check leaves no demo running.
    const auto stopAll = qScopeGuard([&] {
        for (qint64 pid : {monitor, simulator}) {
            if (pid > 0 && !processGone(pid))
                ::kill(pid_t(pid), SIGKILL);
        }
        for (QProcess *p : {&run, &real, &second}) {
            p->kill();
            p->waitForFinished(5000);
        }
        programtest::removeStaleSerialLock(demo + "/ttyUPS");
    });

    // A real monitor of another folder, started first; its auto-start settings act on a
    // config folder of its own.
    const QString realDir = root + "/real";
    QProcessEnvironment realEnv = env;
    if (!asUser) {
        QVERIFY(QDir().mkpath(realDir + "/Corvane/db"));
        QVERIFY(QFile::copy(m_buildDir + "/CorvaneUi", realDir + "/CorvaneUi"));
        QVERIFY(writeFile(realDir + "/Corvane/db/param.ini",
                          "[General]\nDeviceComMode=1\nComName=" + root.toLocal8Bit() + "/no-port\nfirststart=false\n"));
        realEnv.insert("XDG_CONFIG_HOME", root + "/realconfig");
        real.setProcessEnvironment(realEnv);
        real.setProcessChannelMode(QProcess::MergedChannels);
        real.start(realDir + "/CorvaneUi", QStringList());
        QVERIFY(real.waitForStarted(5000));
        // Its lock is taken before its first serial.log line.
        QVERIFY2(waittest::waitFor([&] { return QFile::exists(realDir + "/serial.log"); }, 20000),
                 real.readAll().constData());
    }
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, arguments);
    QVERIFY(run.waitForStarted(5000));

    // The simulator's pid, printed and in the pid file, with the two signals.
    QString printed;
    const QRegularExpression usr1(QStringLiteral("kill -USR1 (\\d+)"));
    QVERIFY2(waittest::waitFor([&] {
                 printed += QString::fromLocal8Bit(run.readAll());
                 const QRegularExpressionMatch m = usr1.match(printed);
                 if (m.hasMatch())
                     simulator = m.captured(1).toLongLong();
                 return simulator > 0 || run.state() == QProcess::NotRunning;
             }, 20000),
             qPrintable(printed));
    QVERIFY2(simulator > 0, qPrintable(printed));
    QVERIFY2(printed.contains(QStringLiteral("kill -USR2 %1").arg(simulator)), qPrintable(printed));
    QCOMPARE(readFile(demo + "/upssim.pid").trimmed(), QByteArray::number(simulator));
    QCOMPARE(readFile(QStringLiteral("/proc/%1/comm").arg(simulator)).trimmed(), QByteArray("upssim"));
    QVERIFY(!QFile::exists(setupRan));

    // The monitor is the demo folder's copy, with the wizard answered for the simulator.
    QVERIFY(waittest::waitFor([&] {
        for (qint64 child : childrenOf(run.processId())) {
            if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(child)).symLinkTarget() == demo + "/CorvaneUi")
                monitor = child;
        }
        return monitor > 0;
    }, 10000));
    QVERIFY(!QFileInfo(demo + "/CorvaneUi").isSymLink());
    // Read as soon as the program is there, its environment can still be empty: the
    // kernel fills it in as the exec completes.
    QString standIn;
    waittest::waitFor([&] {
        standIn = environmentValue(monitor, "CORVANE_SHUTDOWN_COMMAND");
        return !standIn.isEmpty();
    }, 5000);
    QVERIFY2(standIn.contains(demo + "/poweroff.log") && !standIn.contains(calls), qPrintable(standIn));

    // The first query answered, the link up.
    QString serialLog;
    QVERIFY2(waittest::waitFor([&] {
                 serialLog = QString::fromUtf8(readFile(demo + "/serial.log"));
                 return serialLog.contains(answerLine) && alarmCodes(demo + "/alarmLogdb").contains(73);
             }, 30000),
             qPrintable(serialLog));
    QStringList lines;
    for (const QString &line : serialLog.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << line.trimmed();
    QVERIFY(lines.size() >= 2);
    QVERIFY2(lines.at(0).endsWith(QLatin1String(": open ok")), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).endsWith(QLatin1String(": ") + firstQuery), qPrintable(lines.at(1)));
    QVERIFY2(!serialLog.contains(QLatin1String("failure")), qPrintable(serialLog));
    QCOMPARE(alarmCodes(demo + "/alarmLogdb").value(0), 73);

    if (!asUser) {
        // A second monitor of the real folder is still refused, and the real one runs on.
        second.setProcessEnvironment(realEnv);
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(realDir + "/CorvaneUi", QStringList());
        QVERIFY(second.waitForStarted(5000));
        QByteArray said;
        const QByteArray refusal = "another monitor of " + realDir.toLocal8Bit() + "/Corvane runs; this one ends";
        QVERIFY2(waittest::waitFor([&] {
                     said += second.readAll();
                     return said.contains(refusal) || second.state() == QProcess::NotRunning;
                 }, 20000),
                 said.constData());
        QVERIFY2(said.contains(refusal), said.constData());
        second.kill();
        second.waitForFinished(5000);
        QCOMPARE(real.state(), QProcess::Running);
    }

    if (asUser) {
        // The demo's files are the user's.
        QDirIterator it(demo, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat info;
            QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
            QVERIFY2(info.st_uid == uid, qPrintable(path));
        }
    } else {
        // The mains fail: after the one-minute countdown only the stand-in runs, once.
        mainsFailEndsInStandIn(simulator, demo, calls, utilityFailCode);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(run.state(), QProcess::Running);

    QVERIFY2(!QFile::exists(calls), readFile(calls).constData());

    // Closing the monitor ends the run and the simulator.
    QCOMPARE(::kill(pid_t(monitor), SIGTERM), 0);
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    QVERIFY(processGone(simulator));
    QVERIFY(!QFile::exists(demo + "/upssim.pid"));
    QVERIFY(!QFileInfo(demo + "/ttyUPS").isSymLink());

    // Nothing of the user's build/ changed or was added, the demo's own files aside.
    QCOMPARE(snapshot(build, demo), before);
    QVERIFY(!QFile::exists(build + "/log.log"));
    QVERIFY(QFile::exists(demo + "/log.log"));
    // The demo neither wrote nor removed the user's auto-start entry.
    QCOMPARE(readFile(entry), entryText);
    QCOMPARE(QDir(root + "/config/autostart").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"Corvane.desktop"});
    if (!asUser) {
        QCOMPARE(real.state(), QProcess::Running);
        real.terminate();
        QVERIFY(real.waitForFinished(30000));
    }
}

QTEST_GUILESS_MAIN(TryItTest)
#include "tst_tryit.moc"
