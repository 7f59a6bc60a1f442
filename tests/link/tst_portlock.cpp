// One device, one monitor. An open port holds an exclusive flock on the device: a second
// opener is refused under any name of the device, in this process or another, and
// serial.log names the holder. A lock file left by an ended process is removed where this
// user may, and the port opens; where it may not, serial.log and the status bar text name
// the file, its owner, the ended process and what to do. A pseudo-terminal stands in for
// the device, a symlink in a temporary folder for its other name.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "core/seriallog.h"
#include "link/comport.h"
#include "link/linkthread.h"
#include "tests/support/linktestsupport.h"

using namespace linktest;

namespace {

// The pid of a child that has ended: no process has it.
qint64 endedPid()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    if (pid < 0)
        return -1;
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid ? pid : -1;
}

QString ownProgram()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll().trimmed()) : QString();
}

QString userNameOf(uid_t uid)
{
    const struct passwd *pw = ::getpwuid(uid);
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(uid);
}

// A lock file as Qt writes it (pid, program, host) or as UUCP programs do (the pid alone).
QByteArray lockContent(const QString &format, qint64 pid)
{
    if (format == QLatin1String("qt"))
        return QByteArray::number(pid) + "\nCorvaneUi\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    return QByteArray::number(pid).rightJustified(10, ' ') + "\n";
}

// Every text of the link marked, to tell the status bar's text from serial.log's.
class MarkingTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "LinkThread") != 0)
            return QString();
        return QStringLiteral("<<") + QString::fromUtf8(source) + QStringLiteral(">>");
    }
};

bool waitForLine(QProcess &p, QByteArray *line)
{
    QDeadlineTimer deadline(15000);
    while (!p.canReadLine()) {
        if (deadline.hasExpired() || !p.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    *line = p.readLine().trimmed();
    return true;
}

} // namespace

class PortLockTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secondOpenerRefused_data();
    void secondOpenerRefused();
    void holderInAnotherProcessNamed_data();
    void holderInAnotherProcessNamed();
    void staleLockRemoved_data();
    void staleLockRemoved();
    void staleLockLeftIsExplained_data();
    void staleLockLeftIsExplained();
    void statusTextTranslated_data();
    void statusTextTranslated();
    void lockFileKept_data();
    void lockFileKept();

private:
    QList<QByteArray> logTexts(const QString &path) const;
    QByteArray readFarEnd(int count);
    // The lock file of the terminal in that folder, named as QSerialPort names it.
    QString lockFile(const QString &folder) const;

    QTemporaryDir m_dir;
    QString m_log;
    int m_master = -1;
    QString m_device;
    QString m_link;
};

void PortLockTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("serial.log"));
    setSerialLogPath(m_log);
    QVERIFY(QFile::exists(QStringLiteral(PORTHOLDER)));
}

void PortLockTest::init()
{
    resetSerialLog();
    QFile::remove(m_log);
    // A terminal whose lock file in the system's folder is not there: one left by an
    // ended process of another user would stand in the way of every row that opens the
    // device by name. The terminals passed over stay open until one is found, so that
    // each try gets a new number.
    QList<int> passedOver;
    const auto closePassedOver = qScopeGuard([&] {
        for (int fd : passedOver)
            ::close(fd);
    });
    for (int tries = 0; tries < 256 && m_master < 0; ++tries) {
        int master = -1;
        int slave = -1;
        QCOMPARE(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        m_device = QFile::decodeName(::ttyname(slave));
        ::close(slave);
        QVERIFY(m_device.startsWith(QLatin1String("/dev/pts/")));
        if (QFileInfo::exists(lockFile(QString::fromLatin1(ComPort::kLockFolder))))
            passedOver.append(master);
        else
            m_master = master;
    }
    if (m_master < 0)
        QSKIP("every terminal tried has a lock file in the system's lock folder");
    m_link = m_dir.filePath(QStringLiteral("ups-by-id"));
    QVERIFY(QFile::link(m_device, m_link));
}

void PortLockTest::cleanup()
{
    QFile::remove(m_link);
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
}

QList<QByteArray> PortLockTest::logTexts(const QString &path) const
{
    bool wellFormed = false;
    const QList<QByteArray> texts = serialLogTexts(path, &wellFormed);
    return wellFormed || texts.isEmpty() ? texts : QList<QByteArray>{"<malformed>"};
}

QByteArray PortLockTest::readFarEnd(int count)
{
    QByteArray out;
    QDeadlineTimer deadline(5000);
    while (out.size() < count && !deadline.hasExpired()) {
        pollfd p{m_master, POLLIN, 0};
        if (::poll(&p, 1, int(deadline.remainingTime())) <= 0)
            break;
        char buffer[64];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        out.append(buffer, int(n));
    }
    return out;
}

QString PortLockTest::lockFile(const QString &folder) const
{
    return folder + QStringLiteral("/LCK..") + m_device.mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));
}

void PortLockTest::secondOpenerRefused_data()
{
    // holder: "port", a monitor's port; "flock", a bare open holding the flock alone, as a
    // monitor run as root has it past the terminal's exclusive mode.
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("holderByLink");
    QTest::addColumn<bool>("openerByLink");
    QTest::newRow("monitor by device name, second by link") << "port" << false << true;
    QTest::newRow("monitor by link, second by device name") << "port" << true << false;
    QTest::newRow("monitor by link, second by the same link") << "port" << true << true;
    QTest::newRow("flock alone, second by link") << "flock" << false << true;
    QTest::newRow("flock alone, second by device name") << "flock" << false << false;
}

void PortLockTest::secondOpenerRefused()
{
    QFETCH(QString, holder);
    QFETCH(bool, holderByLink);
    QFETCH(bool, openerByLink);
    ComPort first(holderByLink ? m_link : m_device);
    int bare = -1;
    const auto release = qScopeGuard([&] {
        if (bare >= 0)
            ::close(bare);
    });
    if (holder == QLatin1String("port")) {
        QVERIFY(first.open());
    } else {
        bare = ::open(QFile::encodeName(m_device).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(bare >= 0);
        QCOMPARE(::flock(bare, LOCK_EX | LOCK_NB), 0);
    }

    ComPort second(openerByLink ? m_link : m_device);
    QVERIFY(!second.open());
    QCOMPARE(second.openFailure(), ComPort::OpenFailure::Busy);
    QVERIFY(!second.isOpen());
    QCOMPARE(second.holder().pid, QCoreApplication::applicationPid());
    QCOMPARE(second.holder().program, ownProgram());

    // The holder's link is untouched: its frame reaches the far end whole.
    if (first.isOpen()) {
        QVERIFY(first.write("Q1\r"));
        QCOMPARE(readFarEnd(3), QByteArray("Q1\r"));
    }
    // Once the holder lets go, the port is free under either name.
    first.close();
    if (bare >= 0)
        ::close(bare);
    bare = -1;
    QVERIFY(second.open());
}

void PortLockTest::holderInAnotherProcessNamed_data()
{
    QTest::addColumn<bool>("holderByLink");
    QTest::newRow("holder by device name, monitor by link") << false;
    QTest::newRow("holder by link, monitor by device name") << true;
}

void PortLockTest::holderInAnotherProcessNamed()
{
    QFETCH(bool, holderByLink);
    const QString opener = holderByLink ? m_device : m_link;
    QProcess other;
    const auto stop = qScopeGuard([&] {
        other.closeWriteChannel();
        if (!other.waitForFinished(10000))
            other.kill();
        other.waitForFinished(10000);
    });
    other.start(QStringLiteral(PORTHOLDER),
                {holderByLink ? m_link : m_device, m_dir.filePath(QStringLiteral("holder.log"))});
    QByteArray answer;
    QVERIFY(waitForLine(other, &answer));
    QCOMPARE(answer, QByteArray("open"));

    setLink(opener, 1);
    LinkThread link;
    QVERIFY(!link.exchange().openComPort());
    const QByteArray reason = QFile::encodeName(opener) + ": the port is busy; portholder (process "
        + QByteArray::number(other.processId()) + ") holds it";
    QCOMPARE(logTexts(m_log), (QList<QByteArray>{"open failure", reason}));

    // The flock ends with its process: no stale trace is left to clear.
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(10000));
    QCOMPARE(other.exitCode(), 0);
    QVERIFY(link.exchange().openComPort());
    QCOMPARE(logTexts(m_log), (QList<QByteArray>{"open failure", reason, "open ok"}));
}

void PortLockTest::staleLockRemoved_data()
{
    // folder: a test folder, or the system's where QSerialPort takes its own lock; the
    // stale file is this user's, which it may remove.
    QTest::addColumn<bool>("systemFolder");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("process");
    QTest::newRow("Qt's lock file in a test folder") << false << "qt" << QByteArray("%1 (CorvaneUi)");
    QTest::newRow("UUCP lock file in a test folder") << false << "uucp" << QByteArray("%1");
    QTest::newRow("Qt's lock file in the system folder") << true << "qt" << QByteArray("%1 (CorvaneUi)");
    QTest::newRow("UUCP lock file in the system folder") << true << "uucp" << QByteArray("%1");
}

void PortLockTest::staleLockRemoved()
{
    QFETCH(bool, systemFolder);
    QFETCH(QString, format);
    QFETCH(QByteArray, process);
    const qint64 pid = endedPid();
    QVERIFY(pid > 0);
    const QString file = lockFile(systemFolder ? QString::fromLatin1(ComPort::kLockFolder) : m_dir.path());
    QFile lock(file);
    if (!lock.open(QIODevice::WriteOnly | QIODevice::Truncate))
        QSKIP("a lock file of another user for this terminal is in the way");
    const auto removeFile = qScopeGuard([&] { QFile::remove(file); });
    QVERIFY(lock.write(lockContent(format, pid)) > 0);
    lock.close();

    setLink(m_device, 1);
    LinkThread link;
    if (!systemFolder)
        link.exchange().setComLockFolder(m_dir.path());
    QVERIFY(link.exchange().openComPort());
    const QByteArray removed = QFile::encodeName(m_device) + ": removed the stale lock file "
        + QFile::encodeName(file) + " of user " + userNameOf(::geteuid()).toLocal8Bit()
        + "; its process " + process.replace("%1", QByteArray::number(pid)) + " had ended";
    QCOMPARE(logTexts(m_log), (QList<QByteArray>{"open ok", removed}));
    link.exchange().closeComPort();
    QVERIFY(!QFile::exists(file));
}

void PortLockTest::staleLockLeftIsExplained_data()
{
    // place: "read-only", a test folder this user may not write to; "sticky", a test
    // folder as the system's lock folder is, the file root's; "system", root's file in the
    // system's folder. As root the second monitor runs as user nobody, whom the terminal
    // lets in; root itself may remove any file.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("process");
    QTest::newRow("Qt's lock file, folder not writable") << "read-only" << "qt" << QByteArray("%1 (CorvaneUi)");
    QTest::newRow("UUCP lock file, folder not writable") << "read-only" << "uucp" << QByteArray("%1");
    if (::geteuid() == 0) {
        QTest::newRow("root's file in a sticky folder") << "sticky" << "qt" << QByteArray("%1 (CorvaneUi)");
        QTest::newRow("root's file in the system folder") << "system" << "qt" << QByteArray("%1 (CorvaneUi)");
    }
}

void PortLockTest::staleLockLeftIsExplained()
{
    QFETCH(QString, place);
    QFETCH(QString, format);
    QFETCH(QByteArray, process);
    QStringList runAs;
    if (::geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        const struct passwd *nobody = ::getpwnam("nobody");
        if (setpriv.isEmpty() || !nobody)
            QSKIP("setpriv and user nobody are needed to run the second monitor as another user");
        runAs = QStringList{setpriv, QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                            QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                            QStringLiteral("--")};
    }
    // A test folder of its own, or none: the system's folder is never removed or changed.
    const QString ownFolder = place == QLatin1String("system") ? QString() : m_dir.filePath(QStringLiteral("locks"));
    const QString folder = ownFolder.isEmpty() ? QString::fromLatin1(ComPort::kLockFolder) : ownFolder;
    const QString logs = m_dir.filePath(QStringLiteral("logs"));
    const QString file = lockFile(folder);
    bool planted = false;
    const auto tidy = qScopeGuard([&] {
        if (!ownFolder.isEmpty())
            QFile::setPermissions(ownFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (planted)
            QFile::remove(file);
        if (!ownFolder.isEmpty())
            QDir(ownFolder).removeRecursively();
        QDir(logs).removeRecursively();
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    const qint64 pid = endedPid();
    QVERIFY(pid > 0);
    const QByteArray content = lockContent(format, pid);
    QVERIFY(QDir().mkpath(logs));
    if (!ownFolder.isEmpty())
        QVERIFY(QDir().mkpath(ownFolder));
    {
        QFile lock(file);
        if (!lock.open(QIODevice::WriteOnly | QIODevice::Truncate))
            QSKIP("a lock file of another user for this terminal is in the way");
        planted = true;
        QVERIFY(lock.write(content) > 0);
    }
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH), 0);
    // The other user reaches the terminal, the folders and its log.
    const mode_t open = S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH;
    QCOMPARE(::chmod(QFile::encodeName(m_dir.path()).constData(), open), 0);
    QCOMPARE(::chmod(QFile::encodeName(logs).constData(), S_IRWXU | S_IRWXG | S_IRWXO), 0);
    if (!runAs.isEmpty())
        QCOMPARE(::chmod(QFile::encodeName(m_device).constData(), 0666), 0);
    if (place == QLatin1String("read-only"))
        QCOMPARE(::chmod(QFile::encodeName(ownFolder).constData(), S_IRUSR | S_IXUSR | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH), 0);
    else if (place == QLatin1String("sticky"))
        QCOMPARE(::chmod(QFile::encodeName(ownFolder).constData(), S_ISVTX | S_IRWXU | S_IRWXG | S_IRWXO), 0);

    const QString log = logs + QStringLiteral("/serial.log");
    QStringList args = runAs;
    args << QStringLiteral(PORTHOLDER) << m_device << log;
    if (!ownFolder.isEmpty())
        args << ownFolder;
    QProcess second;
    second.start(args.takeFirst(), args);
    const auto stop = qScopeGuard([&] {
        second.closeWriteChannel();
        if (!second.waitForFinished(10000))
            second.kill();
        second.waitForFinished(10000);
    });
    QByteArray answer;
    QVERIFY2(waitForLine(second, &answer), second.readAllStandardError().constData());
    QCOMPARE(answer, QByteArray("refused"));
    second.closeWriteChannel();
    QVERIFY(second.waitForFinished(10000));

    const QByteArray reason = QFile::encodeName(m_device) + ": the lock file " + QFile::encodeName(file)
        + " of user " + userNameOf(::geteuid()).toLocal8Bit() + " is stale: its process "
        + process.replace("%1", QByteArray::number(pid))
        + " has ended; remove it as root, or restart the computer";
    QCOMPARE(logTexts(log), (QList<QByteArray>{"open failure", reason}));
    QFile lock(file);
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), content);
}

void PortLockTest::statusTextTranslated_data()
{
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("missing device") << false
                                    << "%1: the port does not exist; the device is unplugged or the name is wrong";
    QTest::newRow("held under another name") << true << "%1: the port is busy; %2 (process %3) holds it";
}

void PortLockTest::statusTextTranslated()
{
    QFETCH(bool, held);
    QFETCH(QString, pattern);
    MarkingTranslator marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
    ComPort other(m_device);
    if (held)
        QVERIFY(other.open());
    const QString name = held ? m_link : missingDevice();
    const QString text = QString(pattern)
                             .replace(QLatin1String("%1"), name)
                             .replace(QLatin1String("%2"), ownProgram())
                             .replace(QLatin1String("%3"), QString::number(QCoreApplication::applicationPid()));

    setLink(name, 1);
    LinkThread link;
    QSignalSpy problems(&link, &LinkThread::comPortProblem);
    QVERIFY(!link.exchange().openComPort());
    QVERIFY(!link.exchange().openComPort());
    // serial.log says it once and in English; the status bar hears of it once, translated.
    QCOMPARE(logTexts(m_log), (QList<QByteArray>{"open failure", text.toLocal8Bit(), "open failure"}));
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.at(0), (QVariantList{name, QStringLiteral("<<") + text + QStringLiteral(">>")}));

    // Once the port opens, the status bar's reason is cleared.
    other.close();
    setLink(m_link, 1);
    QVERIFY(link.exchange().openComPort());
    QCOMPARE(problems.size(), 2);
    QCOMPARE(problems.at(1), (QVariantList{m_link, QString()}));
}

void PortLockTest::lockFileKept_data()
{
    // A lock file in the system's folder, where QSerialPort judges its own, that only our
    // check may judge. holder: "sleep", a live process with the device open and no flock;
    // "flock", one that holds the device's flock, or "flockfile", the lock file's, while
    // the file names a pid this process cannot see (a holder in another pid namespace);
    // "none". %pid is the pid the file names. The second monitor runs as this user, and as user nobody where this is root.
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("aged");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QByteArray>("reason");
    const QByteArray busy = "%dev: the port is busy; %prog (process %holder) holds it";
    const QByteArray remedy = "; if no other program uses the port, remove it (as root if need be) or restart the computer";
    const QByteArray noProcess = "%dev: the lock file %file of user %owner names no process" + remedy;
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    for (const bool asNobody : {false, true}) {
        if (asNobody && ::geteuid() != 0)
            continue;
        const QByteArray who = asNobody ? "nobody: " : "this user: ";
        QTest::newRow(who + "live UUCP lock") << asNobody << "sleep" << QByteArray("      %pid\n") << false
                                              << true << busy;
        QTest::newRow(who + "live UUCP lock, older than 30 s")
            << asNobody << "sleep" << QByteArray("%pid\n") << true << true << busy;
        QTest::newRow(who + "live Qt lock, older than 30 s")
            << asNobody << "sleep" << QByteArray("%pid\nsleep\n" + host + "\n") << true << true << busy;
        QTest::newRow(who + "live Qt lock of another program's name")
            << asNobody << "sleep" << QByteArray("%pid\nminicom\n" + host + "\n") << false << true << busy;
        QTest::newRow(who + "unseen pid, device flocked")
            << asNobody << "flock" << QByteArray("%ended\n") << false << true << busy;
        QTest::newRow(who + "unseen pid, lock file flocked")
            << asNobody << "flockfile" << QByteArray("%ended\nCorvaneUi\n" + host + "\n") << true << true
            << busy;
        QTest::newRow(who + "empty") << asNobody << "none" << QByteArray() << true << true << noProcess;
        QTest::newRow(who + "garbage") << asNobody << "none" << QByteArray("not a pid\n\x01\x02") << true << true
                                       << noProcess;
        if (asNobody)
            QTest::newRow(who + "unreadable")
                << asNobody << "none" << QByteArray("%ended\n") << false << false
                << "%dev: the lock file %file of user %owner cannot be read" + remedy;
    }
}

void PortLockTest::lockFileKept()
{
    QFETCH(bool, asNobody);
    QFETCH(QString, holder);
    QFETCH(QByteArray, content);
    QFETCH(bool, aged);
    QFETCH(bool, readable);
    QFETCH(QByteArray, reason);
    QStringList runAs;
    const struct passwd *nobody = ::getpwnam("nobody");
    if (asNobody) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty() || !nobody)
            QSKIP("setpriv and user nobody are needed to run the second monitor as another user");
        runAs = QStringList{setpriv, QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                            QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                            QStringLiteral("--")};
    }
    const QString file = lockFile(QString::fromLatin1(ComPort::kLockFolder));
    const QString logs = m_dir.filePath(QStringLiteral("logs"));
    QProcess other;
    bool planted = false;
    const auto tidy = qScopeGuard([&] {
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished(10000);
        }
        if (planted)
            QFile::remove(file);
        QDir(logs).removeRecursively();
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (holder == QLatin1String("sleep")) {
        other.setStandardInputFile(m_device);
        other.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY2(other.waitForStarted(10000), "the holder did not start");
    }
    const auto plant = [&] {
        content.replace("%pid", QByteArray::number(other.processId()));
        content.replace("%ended", QByteArray::number(endedPid()));
        QFile lock(file);
        if (!lock.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        planted = true;
        return lock.write(content) == content.size();
    };
    // The lock file's holder needs the file; the others are named in it.
    if (holder == QLatin1String("flockfile") && !plant())
        QSKIP("a lock file for this terminal is in the way");
    if (holder.startsWith(QLatin1String("flock"))) {
        const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
        if (flock.isEmpty())
            QSKIP("flock(1) is needed to hold a flock in another process");
        // --no-fork: the holder is one process, which the test ends; a forked child would
        // outlive flock and keep the lock.
        other.start(flock, {QStringLiteral("--exclusive"), QStringLiteral("--no-fork"),
                            holder == QLatin1String("flock") ? m_device : file, QStringLiteral("-c"),
                            QStringLiteral("echo held; exec sleep 600")});
        QByteArray answer;
        QVERIFY2(waitForLine(other, &answer), "the flock holder did not say it holds its file");
        QCOMPARE(answer, QByteArray("held"));
        // The shell that said so becomes sleep, the name the monitor is to report.
        QFile comm(QStringLiteral("/proc/%1/comm").arg(other.processId()));
        QVERIFY2(QTest::qWaitFor([&] {
                     comm.close();
                     return comm.open(QIODevice::ReadOnly) && comm.readAll() == "sleep\n";
                 }, 10000),
                 "the flock holder did not become sleep");
    }
    if (!planted && !plant())
        QSKIP("a lock file for this terminal is in the way");
    // The file is the holder's: nobody's where the second monitor runs as nobody and a
    // process names it, so that this user could remove it as QSerialPort does.
    if (asNobody && holder != QLatin1String("none"))
        QCOMPARE(::chown(QFile::encodeName(file).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), readable ? 0644 : 0600), 0);
    if (aged) {
        const QDateTime past = QDateTime::currentDateTime().addSecs(-120);
        QFile lock(file);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QVERIFY(lock.setFileTime(past, QFileDevice::FileModificationTime));
    }
    const struct stat before = [&] {
        struct stat info {};
        ::stat(QFile::encodeName(file).constData(), &info);
        return info;
    }();

    QByteArray log = QFile::encodeName(m_log);
    if (asNobody) {
        QVERIFY(QDir().mkpath(logs));
        QCOMPARE(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(logs).constData(), 0777), 0);
        QCOMPARE(::chmod(QFile::encodeName(m_device).constData(), 0666), 0);
        log = QFile::encodeName(logs + QStringLiteral("/serial.log"));
        QStringList args = runAs;
        args << QStringLiteral(PORTHOLDER) << m_device << QFile::decodeName(log);
        QProcess second;
        second.start(args.takeFirst(), args);
        QByteArray answer;
        QVERIFY2(waitForLine(second, &answer), second.readAllStandardError().constData());
        second.closeWriteChannel();
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(answer, QByteArray("refused"));
    } else {
        setLink(m_device, 1);
        LinkThread link;
        QVERIFY(!link.exchange().openComPort());
        link.exchange().closeComPort();
    }

    reason.replace("%dev", QFile::encodeName(m_device))
        .replace("%file", QFile::encodeName(file))
        .replace("%owner", userNameOf(before.st_uid).toLocal8Bit())
        // Every holder ends as sleep: flock runs it without a fork of its own.
        .replace("%prog", "sleep")
        .replace("%holder", QByteArray::number(other.processId()));
    QCOMPARE(logTexts(QFile::decodeName(log)), (QList<QByteArray>{"open failure", reason}));
    // The file is the one planted, byte for byte, and never written.
    QFile lock(file);
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), content);
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(qint64(after.st_mtime), qint64(before.st_mtime));
}

QTEST_GUILESS_MAIN(PortLockTest)
#include "tst_portlock.moc"
