// The Linux services of the platform layer, each on the real system: the instance lock
// in a private runtime folder, the serial port list of this machine, the disk space of a
// temp folder against statvfs, the autostart file in a private config folder, the
// power-off command run through CORVANE_SHUTDOWN_COMMAND (and its bound), and the processes that started
// this one against ps. A fake stands in only where the machine cannot give a known answer
// (a 500 GiB volume, a given port list).

#include <cmath>
#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/diskspace.h"
#include "core/serialportentry.h"
#include "platform/fakeplatform.h"
#include "platform/guardprotocol.h"
#include "platform/linuxplatform.h"
#include "tests/support/waitfor.h"

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void linuxServicesByDefault();
    void singleInstanceLock();
    void serverNameOfThisUser_data();
    void serverNameOfThisUser();
    void serialPortsSorted();
    void serialCommEntryFromAGivenList();
    void diskSpaceOfTempFolder();
    void diskSpaceInGiB();
    void autoStartFile();
    void autoStartFolderCannotBeMade();
    void powerOffRunsCommand_data();
    void powerOffRunsCommand();
    void powerOffWaitIsBounded();
    void powerOffBoundIsTheGuards();
    void ancestorsOfThisProcess();
};

void PlatformTest::linuxServicesByDefault()
{
    const Platform &p = platform();
    QVERIFY(dynamic_cast<LinuxSingleInstance *>(p.singleInstance));
    QVERIFY(dynamic_cast<LinuxSerialPortList *>(p.serialPorts));
    QVERIFY(dynamic_cast<LinuxDiskSpace *>(p.diskSpace));
    QVERIFY(dynamic_cast<LinuxAutoStart *>(p.autoStart));
    QVERIFY(dynamic_cast<LinuxPowerOff *>(p.powerOff));
    QVERIFY(dynamic_cast<LinuxWindowSystem *>(p.windows));
    // The help viewer needs Qt Gui: the monitor installs it (tst_helpviewer).
    QVERIFY(!p.help);
}

void PlatformTest::serverNameOfThisUser_data()
{
    QTest::addColumn<QString>("runtime");  // XDG_RUNTIME_DIR: "unset", or a folder made so
    QTest::addColumn<bool>("inRuntime");
    QTest::newRow("private folder") << "private" << true;
    QTest::newRow("unset") << "unset" << false;
    QTest::newRow("relative") << "relative" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("others may write") << "open" << false;
    QTest::newRow("a file") << "file" << false;
    QTest::newRow("too long for a socket address") << "long" << false;
}

// The instance channel's server listens where only this user looks: never in the temp
// folder that another user's monitor shares, unless no private folder will do.
void PlatformTest::serverNameOfThisUser()
{
    QFETCH(QString, runtime);
    QFETCH(bool, inRuntime);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QString folder = base.path() + "/run";
    if (runtime == "private" || runtime == "open")
        QVERIFY(QDir().mkdir(folder));
    if (runtime == "open")
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 01777) == 0);
    if (runtime == "file") {
        QFile f(folder);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    if (runtime == "relative")
        folder = "run";
    if (runtime == "long") {
        folder = base.path() + "/" + QString(110, 'r');
        QVERIFY(QDir().mkdir(folder));
    }
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const bool hadSaved = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    if (runtime == "unset")
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    const QString name = userServerName(QStringLiteral("Corvane"));
    if (hadSaved)
        qputenv("XDG_RUNTIME_DIR", saved);
    else
        qunsetenv("XDG_RUNTIME_DIR");
    QCOMPARE(name, inRuntime ? folder + "/Corvane" : QStringLiteral("Corvane"));
}

void PlatformTest::singleInstanceLock()
{
    QTemporaryDir runtime;
    QTemporaryDir data;
    const QString folder = data.path() + QStringLiteral("/real/Corvane");
    const QString demo = data.path() + QStringLiteral("/demo/Corvane");
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(demo));
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const QString lock = LinuxSingleInstance::lockPath(folder);
    QVERIFY(lock.startsWith(runtime.path() + QStringLiteral("/Corvane-")));
    QVERIFY(lock.endsWith(QStringLiteral(".lock")));
    // Another spelling of the same folder (a link, "..", a trailing "/") names the same lock.
    QVERIFY(QFile::link(data.path() + QStringLiteral("/real"), data.path() + QStringLiteral("/alias")));
    QCOMPARE(LinuxSingleInstance::lockPath(data.path() + QStringLiteral("/alias/Corvane")), lock);
    QCOMPARE(LinuxSingleInstance::lockPath(data.path() + QStringLiteral("/demo/../real/Corvane/")), lock);
    QVERIFY(LinuxSingleInstance::lockPath(demo) != lock);
    {
        LinuxSingleInstance first;
        QVERIFY(first.tryAcquire(folder));
        QVERIFY(QFile::exists(lock));
        QVERIFY(first.tryAcquire(folder)); // asking again keeps the lock
        LinuxSingleInstance second;
        QVERIFY(!second.tryAcquire(data.path() + QStringLiteral("/alias/Corvane")));
        // A monitor of another folder runs beside it.
        LinuxSingleInstance other;
        QVERIFY(other.tryAcquire(demo));
    }
    // The holder is gone: its lock file with it.
    QVERIFY(!QFile::exists(lock));
    LinuxSingleInstance third;
    QVERIFY(third.tryAcquire(folder));

    // A stale lock of a process that no longer exists is taken over.
    QTemporaryDir other;
    qputenv("XDG_RUNTIME_DIR", other.path().toLocal8Bit());
    QFile stale(LinuxSingleInstance::lockPath(demo));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("999999\nCorvaneUi\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    LinuxSingleInstance fourth;
    QVERIFY(fourth.tryAcquire(demo));

    // Without a runtime folder the lock lies in the temp folder.
    qputenv("XDG_RUNTIME_DIR", (other.path() + QStringLiteral("/missing")).toLocal8Bit());
    QCOMPARE(LinuxSingleInstance::lockPath(demo),
             QDir::tempPath() + QLatin1Char('/') + instanceLockName(demo) + QStringLiteral(".lock"));
}

void PlatformTest::serialPortsSorted()
{
    // This machine's own ports, through the installed (Linux) list.
    LinuxSerialPortList linuxList;
    const QList<SerialPortEntry> ports = linuxList.ports();
    qInfo("%d serial ports on this machine", int(ports.size()));
    for (int i = 0; i < ports.size(); ++i) {
        QVERIFY2(ports.at(i).value.startsWith(QLatin1String("/dev/")),
                 qPrintable(ports.at(i).value));
        QVERIFY(!ports.at(i).key.isEmpty());
        if (i > 0)
            QVERIFY2(ports.at(i - 1).value < ports.at(i).value,
                     qPrintable(ports.at(i - 1).value + QLatin1Char(' ') + ports.at(i).value));
        QCOMPARE(readSerialCommEntry(i, QStringLiteral("value")), ports.at(i).value);
        QCOMPARE(readSerialCommEntry(i, QStringLiteral("key")), ports.at(i).key);
    }
    QCOMPARE(readSerialCommEntry(ports.size(), QStringLiteral("value")), QStringLiteral("nokey"));
}

void PlatformTest::serialCommEntryFromAGivenList()
{
    // The machine may have no port at all: a known list shows every answer.
    FakePlatform fakes;
    fakes.serialPorts.list = {{QStringLiteral("USB serial"), QStringLiteral("/dev/ttyUSB0")},
                              {QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0")}};
    QCOMPARE(readSerialCommEntry(0, QStringLiteral("value")), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(readSerialCommEntry(0, QStringLiteral("key")), QStringLiteral("USB serial"));
    QCOMPARE(readSerialCommEntry(1, QStringLiteral("value")), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(readSerialCommEntry(0, QStringLiteral("Key")), QString());
    QCOMPARE(readSerialCommEntry(2, QStringLiteral("value")), QStringLiteral("nokey"));
    QCOMPARE(readSerialCommEntry(-1, QStringLiteral("key")), QStringLiteral("nokey"));

    Platform none = platform();
    none.serialPorts = nullptr;
    installPlatform(none);
    QCOMPARE(readSerialCommEntry(0, QStringLiteral("value")), QStringLiteral("Cannot open regedit!"));
}

void PlatformTest::diskSpaceOfTempFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    struct statvfs before {};
    QCOMPARE(statvfs(QFile::encodeName(dir.path()).constData(), &before), 0);
    LinuxDiskSpace disk;
    quint64 available = 0;
    quint64 total = 0;
    QVERIFY(disk.query(dir.path(), &available, &total));
    struct statvfs after {};
    QCOMPARE(statvfs(QFile::encodeName(dir.path()).constData(), &after), 0);

    QCOMPARE(total, quint64(before.f_blocks) * before.f_frsize);
    // The space left to this user; other programs write meanwhile, so within a margin
    // of what the system reports around the query.
    const quint64 margin = 256ull << 20;
    const quint64 low = qMin(quint64(before.f_bavail) * before.f_frsize,
                             quint64(after.f_bavail) * after.f_frsize);
    const quint64 high = qMax(quint64(before.f_bavail) * before.f_frsize,
                              quint64(after.f_bavail) * after.f_frsize);
    QVERIFY2(available + margin >= low && available <= high + margin,
             qPrintable(QStringLiteral("%1 against %2..%3").arg(available).arg(low).arg(high)));

    // The same figures in GiB through the installed Linux service.
    const double gib = 1073741824.0;
    QVERIFY(std::abs(diskSpace.totalGB(dir.path()) - double(total) / gib) <= double(total) / gib * 1e-6);
    QVERIFY(std::abs(diskSpace.availableGB(dir.path()) - double(available) / gib) <= 0.25);

    QVERIFY(!disk.query(QStringLiteral("/no/such/volume/anywhere"), &available, &total));
    QCOMPARE(diskSpace.totalGB(QStringLiteral("/no/such/volume/anywhere")), 0.0f);
    QCOMPARE(diskSpace.availableGB(QStringLiteral("/no/such/volume/anywhere")), 0.0f);
}

void PlatformTest::diskSpaceInGiB()
{
    // No volume here has a size of exactly 500 GiB: a given answer shows the conversion.
    FakePlatform fakes;
    fakes.diskSpace.totalBytes = 500ull * 1073741824ull;
    fakes.diskSpace.availableBytes = 1073741824ull / 2;
    QCOMPARE(diskSpace.totalGB(QStringLiteral("/x")), 500.0f);
    QCOMPARE(diskSpace.availableGB(QStringLiteral("/x")), 0.5f);
    fakes.diskSpace.ok = false;
    QCOMPARE(diskSpace.totalGB(QStringLiteral("/x")), 0.0f);
    QCOMPARE(diskSpace.availableGB(QStringLiteral("/x")), 0.0f);
}

void PlatformTest::autoStartFile()
{
    // The Exec line itself is checked with the settings that write it (tst_autostart).
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    LinuxAutoStart entry;
    const QString path = config.path() + QStringLiteral("/autostart/Corvane.desktop");
    QCOMPARE(LinuxAutoStart::entryPath(), path);
    QVERIFY(!entry.exists());

    QString error;
    QVERIFY(entry.write(QStringLiteral("/opt/corvane/CorvaneUi"), false, &error));
    QVERIFY(entry.exists());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    QCOMPARE(lines.value(0), QByteArray("[Desktop Entry]"));
    QVERIFY(lines.contains("Type=Application"));
    QVERIFY(lines.contains("Name=Corvane"));

    // Writing again replaces the file: still one entry.
    QVERIFY(entry.write(QStringLiteral("/opt/corvane/CorvaneUi"), true, &error));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().count("[Desktop Entry]"), 1);
    f.close();

    QVERIFY(entry.remove(&error));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!entry.exists());
    QVERIFY(entry.remove(&error)); // removing a missing entry is fine
    QVERIFY(error.isEmpty());
}

void PlatformTest::autoStartFolderCannotBeMade()
{
    // The config folder is a plain file: no entry, and a reason.
    QTemporaryDir dir;
    const QString plain = dir.path() + QStringLiteral("/config");
    QFile f(plain);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    qputenv("XDG_CONFIG_HOME", plain.toLocal8Bit());
    LinuxAutoStart entry;
    QString error;
    QVERIFY(!entry.write(QStringLiteral("/opt/corvane/CorvaneUi"), false, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!entry.exists());
}

void PlatformTest::powerOffRunsCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("recording command") << QStringLiteral("echo off >> '%1'") << QString() << true;
    QTest::newRow("non-zero exit") << QStringLiteral("echo off >> '%1'; exit 3") << "/bin/sh exited with 3" << true;
    QTest::newRow("killed by a signal") << QStringLiteral("echo off >> '%1'; kill -9 $$")
                                        << "/bin/sh was ended by signal 9 (SIGKILL)" << true;
    QTest::newRow("missing program") << QStringLiteral("/no/such/program %1 2>/dev/null")
                                     << "/bin/sh exited with 127" << false;
}

void PlatformTest::powerOffRunsCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, error);
    QFETCH(bool, recorded);
    QTemporaryDir dir;
    const QString record = dir.path() + QStringLiteral("/calls");
    // The command also notes the sockets it was given: none of ours may leak into it.
    const QString sockets = QStringLiteral("ls -l /proc/$$/fd | grep -c socket: > '%1.sockets'; ").arg(record);
    // A socket of ours, open while the command runs.
    const int held = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(held >= 0);
    qputenv("CORVANE_SHUTDOWN_COMMAND", (sockets + command.arg(record)).toLocal8Bit());
    // Through the installed service, as the shutdown does it.
    QString why;
    const bool result = platform().powerOff->powerOff(&why);
    ::close(held);
    qputenv("CORVANE_SHUTDOWN_COMMAND", "/bin/false");
    QCOMPARE(why, error);
    QCOMPARE(result, error.isEmpty());
    QCOMPARE(QFile::exists(record), recorded);
    if (recorded) {
        QFile f(record);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("off\n"));   // run once
    }
    QFile s(record + QStringLiteral(".sockets"));
    QVERIFY(s.open(QIODevice::ReadOnly));
    QCOMPARE(s.readAll().trimmed(), QByteArray("0"));
}

void PlatformTest::powerOffWaitIsBounded()
{
    QTemporaryDir dir;
    const QString pidFile = dir.path() + QStringLiteral("/pid");
    // A command that never ends on its own; it becomes sleep, keeping the pid it writes.
    qputenv("CORVANE_SHUTDOWN_COMMAND", QStringLiteral("echo $$ > '%1'; exec sleep 600").arg(pidFile).toLocal8Bit());
    LinuxPowerOff off(1000);
    QString why;
    const bool result = off.powerOff(&why);
    qputenv("CORVANE_SHUTDOWN_COMMAND", "/bin/false");
    WAIT_VERIFY(QFile(pidFile).size() > 0, 30000);
    QFile f(pidFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    bool ok = false;
    const pid_t pid = pid_t(f.readAll().trimmed().toInt(&ok));
    QVERIFY(ok && pid > 1);
    // Left to run: it is still this process's child, ended only by the kill.
    QCOMPARE(::kill(pid, SIGKILL), 0);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QVERIFY(!result);
    QCOMPARE(why, QStringLiteral("/bin/sh did not finish within 1 s"));
}

void PlatformTest::powerOffBoundIsTheGuards()
{
    // The monitor's own ask waits as long as the guard's does, the installed service too.
    QCOMPARE(LinuxPowerOff().waitMs(), int(guardprotocol::kCommandWaitMs));
    const auto *installed = dynamic_cast<LinuxPowerOff *>(platform().powerOff);
    QVERIFY(installed);
    QCOMPARE(installed->waitMs(), int(guardprotocol::kCommandWaitMs));
}

void PlatformTest::ancestorsOfThisProcess()
{
    // The chain as ps reads it, from this test's parent up to init.
    if (QStandardPaths::findExecutable(QStringLiteral("ps")).isEmpty())
        QSKIP("ps (procps) is not installed");
    QList<qint64> expected;
    for (qint64 pid = qint64(getppid()); pid > 1 && expected.size() < 256;) {
        expected.append(pid);
        QProcess ps;
        ps.start(QStringLiteral("ps"), {QStringLiteral("-o"), QStringLiteral("ppid="), QStringLiteral("-p"),
                                        QString::number(pid)});
        QVERIFY(ps.waitForFinished(10000));
        bool ok = false;
        pid = ps.readAllStandardOutput().trimmed().toLongLong(&ok);
        QVERIFY(ok);
    }
    QVERIFY(!expected.isEmpty());
    LinuxWindowSystem ws;
    QCOMPARE(ws.ancestorProcesses(), expected);
    QCOMPARE(ws.ancestorProcesses().first(), qint64(getppid()));
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
