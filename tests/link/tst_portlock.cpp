// One device, one monitor. An open port holds an exclusive flock on the device: a second
// opener is refused under any name of the device, in this process or another, and
// serial.log names the holder. A lock file left by an ended process is removed where this
// user may, and the port opens; where it may not, serial.log and the status bar text name
// the file, its owner, the ended process and what to do. A lock file that is no regular
// file, a pid no process can have, or a lock folder that takes no file is told as it is.
// A pseudo-terminal stands in for the device, a symlink in a temporary folder for its
// other name, and "pts/N" for its bare name.

#include <cstring>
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
#include <QtTest>

#include "core/seriallog.h"
#include "link/comport.h"
#include "link/linkthread.h"
#include "tests/support/asnobody.h"
#include "tests/support/holdertidy.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/locktestsupport.h"
#include "tests/support/markingtranslator.h"

using namespace linktest;
using namespace locktest;

namespace {

QString ownProgram()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll().trimmed()) : QString();
}

// The pid as 4 bytes of this machine's order, as old UUCP programs write it.
QByteArray binaryPid(qint64 pid)
{
    const qint32 value = qint32(pid);
    QByteArray bytes(int(sizeof value), '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// A lock file as Qt writes it (pid, program, host), as UUCP programs do (the pid alone),
// as terminal programs do (pid, program and user on one line), or the binary pid.
QByteArray lockContent(const QString &format, qint64 pid)
{
    if (format == QLatin1String("qt"))
        return QByteArray::number(pid) + "\nCorvaneUi\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    if (format == QLatin1String("one line"))
        return QByteArray::number(pid).rightJustified(10, ' ') + " minicom root\n";
    if (format == QLatin1String("binary"))
        return binaryPid(pid);
    return QByteArray::number(pid).rightJustified(10, ' ') + "\n";
}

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
    void lockFolderFull_data();
    void lockFolderFull();
    void sameDevice_data();
    void sameDevice();
    void printableName_data();
    void printableName();

private:
    QList<QByteArray> logTexts(const QString &path) const;
    // The second monitor opens name (lockFolder: empty for the system's), in this
    // process, or in portholder as user nobody; wrapper, where given, runs portholder
    // (unshare with a mount of its own). Its answer ("open", "refused", or what the
    // wrapper said instead) and its serial.log lines.
    void runSecondMonitor(bool asNobody, const QString &name, const QString &lockFolder, const QStringList &wrapper,
                          QByteArray *answer, QList<QByteArray> *lines);
    // The name the second monitor opens: "device", "link" or "bare" (below /dev).
    QString openerName(const QString &opener) const;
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
    QDir(m_dir.filePath(QStringLiteral("logs"))).removeRecursively();
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void PortLockTest::runSecondMonitor(bool asNobody, const QString &name, const QString &lockFolder,
                                    const QStringList &wrapper, QByteArray *answer, QList<QByteArray> *lines)
{
    if (!asNobody && wrapper.isEmpty()) {
        setLink(name, 1);
        LinkThread link;
        if (!lockFolder.isEmpty())
            link.exchange().setComLockFolder(lockFolder);
        *answer = link.exchange().openComPort() ? "open" : "refused";
        link.exchange().closeComPort();
        *lines = logTexts(m_log);
        return;
    }
    QStringList args = wrapper;
    if (asNobody) {
        QStringList runAs;
        QVERIFY(nobodyCommand(&runAs));
        args << runAs;
        // The other user reaches the terminal, the folders and its log.
        QCOMPARE(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(m_device).constData(), 0666), 0);
    }
    const QString logs = m_dir.filePath(QStringLiteral("logs"));
    QVERIFY(QDir().mkpath(logs));
    QCOMPARE(::chmod(QFile::encodeName(logs).constData(), 0777), 0);
    const QString log = logs + QStringLiteral("/serial.log");
    QFile::remove(log);
    args << QStringLiteral(PORTHOLDER) << name << log;
    if (!lockFolder.isEmpty())
        args << lockFolder;
    QProcess second;
    second.start(args.takeFirst(), args);
    const auto stop = qScopeGuard([&] {
        second.closeWriteChannel();
        if (!second.waitForFinished(10000))
            second.kill();
        second.waitForFinished(10000);
    });
    QVERIFY2(waitForLine(second, answer), second.readAllStandardError().constData());
    second.closeWriteChannel();
    QVERIFY(second.waitForFinished(10000));
    *lines = logTexts(log);
}

QString PortLockTest::openerName(const QString &opener) const
{
    if (opener == QLatin1String("link"))
        return m_link;
    if (opener == QLatin1String("bare"))
        return m_device.mid(5);
    return m_device;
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
    // stale file is the second monitor's user's, which it may remove. opener: the name the
    // monitor opens; the file is named after the device, or "both": the monitor opens the
    // link and finds a file of each name. The second monitor runs as this user, and as
    // user nobody where this is root.
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<bool>("systemFolder");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QByteArray>("process");
    for (const bool asNobody : {false, true}) {
        if (asNobody && ::geteuid() != 0)
            continue;
        const QByteArray who = asNobody ? "nobody: " : "this user: ";
        QTest::newRow(who + "Qt's lock file in a test folder")
            << asNobody << false << "qt" << "device" << QByteArray("%1 (CorvaneUi)");
        QTest::newRow(who + "UUCP lock file in a test folder")
            << asNobody << false << "uucp" << "device" << QByteArray("%1");
        QTest::newRow(who + "Qt's lock file in the system folder")
            << asNobody << true << "qt" << "device" << QByteArray("%1 (CorvaneUi)");
        QTest::newRow(who + "UUCP lock file in the system folder")
            << asNobody << true << "uucp" << "device" << QByteArray("%1");
        QTest::newRow(who + "one-line lock file (pid program user)")
            << asNobody << false << "one line" << "device" << QByteArray("%1 (minicom)");
        QTest::newRow(who + "binary lock file") << asNobody << false << "binary" << "device" << QByteArray("%1");
        QTest::newRow(who + "lock file of the device's name, monitor by link")
            << asNobody << false << "uucp" << "link" << QByteArray("%1");
        QTest::newRow(who + "lock file in the system folder, monitor by bare name")
            << asNobody << true << "qt" << "bare" << QByteArray("%1 (CorvaneUi)");
        QTest::newRow(who + "lock files of both names, monitor by link")
            << asNobody << false << "uucp" << "both" << QByteArray("%1");
    }
}

void PortLockTest::staleLockRemoved()
{
    QFETCH(bool, asNobody);
    QFETCH(bool, systemFolder);
    QFETCH(QString, format);
    QFETCH(QString, opener);
    QFETCH(QByteArray, process);
    const struct passwd *nobody = ::getpwnam("nobody");
    QStringList runAs;
    if (asNobody && !nobodyCommand(&runAs))
        QSKIP("setpriv and user nobody are needed to run the second monitor as another user");
    const QString ownFolder = systemFolder ? QString() : m_dir.filePath(QStringLiteral("locks"));
    const QString folder = systemFolder ? QString::fromLatin1(ComPort::kLockFolder) : ownFolder;
    if (!ownFolder.isEmpty()) {
        QVERIFY(QDir().mkpath(ownFolder));
        // As the system's folder is: every user may add files and remove their own.
        QCOMPARE(::chmod(QFile::encodeName(ownFolder).constData(), S_ISVTX | S_IRWXU | S_IRWXG | S_IRWXO), 0);
    }
    const qint64 pid = endedPid();
    QVERIFY(pid > 0);
    const bool both = opener == QLatin1String("both");
    QStringList files{lockFile(folder)};
    if (both)
        files.prepend(folder + QStringLiteral("/LCK..") + QString(m_link).replace(QLatin1Char('/'), QLatin1Char('_')));
    QStringList planted;
    const auto removeFiles = qScopeGuard([&] {
        for (const QString &file : planted)
            QFile::remove(file);
        if (!ownFolder.isEmpty())
            QDir(ownFolder).removeRecursively();
    });
    for (const QString &file : files) {
        QFile lock(file);
        if (!lock.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            QSKIP("a lock file for this terminal is in the way");
        planted << file;
        QVERIFY(lock.write(lockContent(format, pid)) > 0);
        lock.close();
        if (asNobody)
            QCOMPARE(::chown(QFile::encodeName(file).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    }

    const QString name = openerName(both ? QStringLiteral("link") : opener);
    QByteArray answer;
    QList<QByteArray> lines;
    runSecondMonitor(asNobody, name, ownFolder, {}, &answer, &lines);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(answer, QByteArray("open"));
    QList<QByteArray> expected{"open ok"};
    for (const QString &file : files)
        expected << QFile::encodeName(name) + ": removed the stale lock file " + QFile::encodeName(file) + " of user "
                + (asNobody ? QByteArray("nobody") : userNameOf(::geteuid()).toLocal8Bit()) + "; its process "
                + QByteArray(process).replace("%1", QByteArray::number(pid)) + " had ended";
    QCOMPARE(lines, expected);
    for (const QString &file : files)
        QVERIFY2(!QFile::exists(file), qPrintable(file));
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
    if (::geteuid() == 0 && !nobodyCommand(&runAs))
        QSKIP("setpriv and user nobody are needed to run the second monitor as another user");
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
    // suffix: what an imported param.ini may add to the name; the texts show it printable.
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("missing device")
        << false << QString() << "%1: the port does not exist; the device is unplugged or the name is wrong";
    QTest::newRow("missing device, name with control characters")
        << false << QStringLiteral("\nopen ok\r\x1b[2J")
        << "%1: the port does not exist; the device is unplugged or the name is wrong";
    QTest::newRow("held under another name") << true << QString() << "%1: the port is busy; %2 (process %3) holds it";
}

void PortLockTest::statusTextTranslated()
{
    QFETCH(bool, held);
    QFETCH(QString, suffix);
    QFETCH(QString, pattern);
    MarkingTranslator marking;
    QVERIFY(QCoreApplication::installTranslator(&marking));
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
    ComPort other(m_device);
    if (held)
        QVERIFY(other.open());
    const QString name = (held ? m_link : missingDevice()) + suffix;
    const QString text = QString(pattern)
                             .replace(QLatin1String("%1"), ComPort::printableName(name))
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
    // the file names a pid this process cannot see (a holder in another pid namespace) or
    // one that is not the holder's; "fifo", a writer holding the lock file (a FIFO) open;
    // "none". kind: a "file", "directory" or "fifo". %pid is the pid the file names (%bin
    // its 4 bytes), %ended one no process has, %self this test's. opener: the name the
    // second monitor opens; the file is named after the device. The second monitor runs
    // as this user, and as user nobody where this is root.
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("aged");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QByteArray>("reason");
    const QByteArray busy = "%dev: the port is busy; %prog (process %holder) holds it";
    const QByteArray remedy = "; if no other program uses the port, remove it (as root if need be) or restart the computer";
    const QByteArray noProcess = "%dev: the lock file %file of user %owner names no process" + remedy;
    const QByteArray unreadable = "%dev: the lock file %file of user %owner cannot be read" + remedy;
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    for (const bool asNobody : {false, true}) {
        if (asNobody && ::geteuid() != 0)
            continue;
        const QByteArray who = asNobody ? "nobody: " : "this user: ";
        const auto row = [&](const char *name, const char *holder, const char *kind, const QByteArray &content,
                             bool aged, bool readable, const char *opener, const QByteArray &reason) {
            QTest::newRow(who + name) << asNobody << QString::fromLatin1(holder) << QString::fromLatin1(kind)
                                      << content << aged << readable << QString::fromLatin1(opener) << reason;
        };
        row("live UUCP lock", "sleep", "file", "      %pid\n", false, true, "device", busy);
        row("live UUCP lock, older than 30 s", "sleep", "file", "%pid\n", true, true, "device", busy);
        row("live Qt lock, older than 30 s", "sleep", "file", "%pid\nsleep\n" + host + "\n", true, true, "device",
            busy);
        row("live Qt lock of another program's name", "sleep", "file", "%pid\nminicom\n" + host + "\n", false, true,
            "device", busy);
        row("live one-line lock (pid program user)", "sleep", "file", "      %pid minicom root\n", true, true, "device",
            busy);
        row("live binary lock", "sleep", "file", "%bin", true, true, "device", busy);
        row("live lock of the device's name, monitor by link", "sleep", "file", "%pid\n", false, true, "link", busy);
        row("live lock, monitor by bare name", "sleep", "file", "%pid\n", false, true, "bare", busy);
        row("unseen pid, device flocked", "flock", "file", "%ended\n", false, true, "device", busy);
        row("unseen pid, lock file flocked", "flockfile", "file", "%ended\nCorvaneUi\n" + host + "\n", true, true,
            "device", busy);
        row("live pid not the holder's, lock file flocked", "flockfile", "file", "%self\n", false, true, "device",
            busy);
        row("empty", "none", "file", QByteArray(), true, true, "device", noProcess);
        row("garbage", "none", "file", QByteArray("not a pid\n\x01\x02"), true, true, "device", noProcess);
        row("pid past 32 bits", "none", "file", "4294967297\n", true, true, "device", noProcess);
        row("directory", "none", "directory", QByteArray(), true, true, "device", unreadable);
        row("FIFO held open by a writer", "fifo", "fifo", QByteArray(), false, true, "device", unreadable);
        if (asNobody)
            row("unreadable", "none", "file", "%ended\n", false, false, "device", unreadable);
    }
}

void PortLockTest::lockFileKept()
{
    QFETCH(bool, asNobody);
    QFETCH(QString, holder);
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(bool, aged);
    QFETCH(bool, readable);
    QFETCH(QString, opener);
    QFETCH(QByteArray, reason);
    QStringList runAs;
    const struct passwd *nobody = ::getpwnam("nobody");
    if (asNobody && !nobodyCommand(&runAs))
        QSKIP("setpriv and user nobody are needed to run the second monitor as another user");
    const QString file = lockFile(QString::fromLatin1(ComPort::kLockFolder));
    const QByteArray path = QFile::encodeName(file);
    QProcess other;
    bool planted = false;
    const auto tidy = tidyHolder(other, file, planted);
    if (holder == QLatin1String("sleep")) {
        other.setStandardInputFile(m_device);
        other.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY2(other.waitForStarted(10000), "the holder did not start");
    }
    const auto plant = [&] {
        content.replace("%pid", QByteArray::number(other.processId()));
        content.replace("%bin", binaryPid(other.processId()));
        content.replace("%ended", QByteArray::number(endedPid()));
        content.replace("%self", QByteArray::number(QCoreApplication::applicationPid()));
        if (kind == QLatin1String("directory")) {
            planted = ::mkdir(path.constData(), 0755) == 0;
            return planted;
        }
        if (kind == QLatin1String("fifo")) {
            planted = ::mkfifo(path.constData(), 0644) == 0;
            return planted;
        }
        QFile lock(file);
        if (!lock.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        planted = true;
        return lock.write(content) == content.size();
    };
    // The lock file's holders need the file; the others are named in it.
    if ((holder == QLatin1String("flockfile") || holder == QLatin1String("fifo")) && !plant())
        QSKIP("a lock file for this terminal is in the way");
    if (holder.startsWith(QLatin1String("flock")) || holder == QLatin1String("fifo")) {
        if (holder == QLatin1String("fifo")) {
            other.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                               QStringLiteral("exec 3<>\"$0\" && echo held && exec sleep 600"), file});
        } else {
            const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
            if (flock.isEmpty())
                QSKIP("flock(1) is needed to hold a flock in another process");
            // --no-fork: the holder is one process, which the test ends; a forked child
            // would outlive flock and keep the lock.
            other.start(flock, {QStringLiteral("--exclusive"), QStringLiteral("--no-fork"),
                                holder == QLatin1String("flock") ? m_device : file, QStringLiteral("-c"),
                                QStringLiteral("echo held; exec sleep 600")});
        }
        QByteArray answer;
        QVERIFY2(waitForLine(other, &answer), "the holder did not say it holds its file");
        QCOMPARE(answer, QByteArray("held"));
        // The shell that said so becomes sleep, the name the monitor is to report.
        QFile comm(QStringLiteral("/proc/%1/comm").arg(other.processId()));
        QVERIFY2(QTest::qWaitFor([&] {
                     comm.close();
                     return comm.open(QIODevice::ReadOnly) && comm.readAll() == "sleep\n";
                 }, 10000),
                 "the holder did not become sleep");
    }
    if (!planted && !plant())
        QSKIP("a lock file for this terminal is in the way");
    // The file is the holder's: nobody's where the second monitor runs as nobody and a
    // process names it, so that this user could remove it as QSerialPort does.
    if (asNobody && holder != QLatin1String("none"))
        QCOMPARE(::lchown(path.constData(), nobody->pw_uid, nobody->pw_gid), 0);
    QCOMPARE(::chmod(path.constData(), readable ? 0644 : 0600), 0);
    if (aged) {
        const struct timespec past[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, path.constData(), past, AT_SYMLINK_NOFOLLOW), 0);
    }
    const struct stat before = [&] {
        struct stat info {};
        ::lstat(path.constData(), &info);
        return info;
    }();

    const QString name = openerName(opener);
    QByteArray answer;
    QList<QByteArray> lines;
    runSecondMonitor(asNobody, name, QString(), {}, &answer, &lines);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(answer, QByteArray("refused"));

    reason.replace("%dev", QFile::encodeName(name))
        .replace("%file", path)
        .replace("%owner", userNameOf(before.st_uid).toLocal8Bit())
        // Every holder ends as sleep: flock runs it without a fork of its own.
        .replace("%prog", "sleep")
        .replace("%holder", QByteArray::number(other.processId()));
    QCOMPARE(lines, (QList<QByteArray>{"open failure", reason}));
    // The file is the one planted, byte for byte, and never written.
    struct stat after {};
    QCOMPARE(::lstat(path.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(qint64(after.st_mtime), qint64(before.st_mtime));
    if (kind == QLatin1String("file")) {
        QFile lock(file);
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QCOMPARE(lock.readAll(), content);
    }
}

void PortLockTest::lockFolderFull_data()
{
    // The system's lock folder, in a mount of the second monitor's own: a tmpfs with no
    // room left for a file's data, or no inode left for a file.
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<QString>("options");
    QTest::addColumn<bool>("fill");
    for (const bool asNobody : {false, true}) {
        const QByteArray who = asNobody ? "nobody: " : "root: ";
        QTest::newRow(who + "no space left") << asNobody << "size=4k" << true;
        QTest::newRow(who + "no inode left") << asNobody << "size=64k,nr_inodes=1" << false;
    }
}

void PortLockTest::lockFolderFull()
{
    QFETCH(bool, asNobody);
    QFETCH(QString, options);
    QFETCH(bool, fill);
    if (::geteuid() != 0)
        QSKIP("only root may mount a full lock folder of its own");
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        QSKIP("unshare(1) is needed for a mount of the test's own");
    QStringList runAs;
    if (asNobody && !nobodyCommand(&runAs))
        QSKIP("setpriv and user nobody are needed to run the second monitor as another user");
    const QString folder = QFileInfo(QString::fromLatin1(ComPort::kLockFolder)).canonicalFilePath();
    QVERIFY(!folder.isEmpty());
    // The mount is private to the second monitor: the system's folder stays as it is.
    const QStringList wrapper{unshare, QStringLiteral("--mount"), QStringLiteral("--propagation"),
                              QStringLiteral("private"), QStringLiteral("--"), QStringLiteral("/bin/sh"),
                              QStringLiteral("-c"),
                              QStringLiteral("mount -t tmpfs -o \"$2,mode=1777\" corvane-locks \"$1\" "
                                             "|| { echo cannot mount; exit 97; }\n"
                                             "[ -z \"$3\" ] || head -c 65536 /dev/zero >\"$1/fill\" 2>/dev/null\n"
                                             "shift 3\n"
                                             "exec \"$@\""),
                              QStringLiteral("sh"), folder, options, fill ? QStringLiteral("fill") : QString()};
    QByteArray answer;
    QList<QByteArray> lines;
    runSecondMonitor(asNobody, m_device, QString(), wrapper, &answer, &lines);
    if (QTest::currentTestFailed())
        return;
    if (answer == "cannot mount")
        QSKIP("a tmpfs of the test's own cannot be mounted here");
    QCOMPARE(answer, QByteArray("refused"));
    const QByteArray reason = QFile::encodeName(m_device) + ": the port cannot be opened: the lock folder "
        + ComPort::kLockFolder + " is full";
    QCOMPARE(lines, (QList<QByteArray>{"open failure", reason}));
}

void PortLockTest::sameDevice_data()
{
    // A bare name is the device below /dev, as the port is opened.
    QTest::addColumn<QString>("other");
    QTest::newRow("bare name and device path") << "device";
    QTest::newRow("bare name and link") << "link";
}

void PortLockTest::sameDevice()
{
    QFETCH(QString, other);
    QVERIFY(ComPort::sameDevice(openerName(QStringLiteral("bare")), openerName(other)));
    QVERIFY(ComPort::sameDevice(openerName(other), openerName(QStringLiteral("bare"))));
}

void PortLockTest::printableName_data()
{
    // A name read from an imported param.ini may carry any character: in serial.log or a
    // window it must stay on its line and show what it holds.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("newline") << QStringLiteral("/dev/ttyS0\nopen ok") << QStringLiteral("/dev/ttyS0\\nopen ok");
    QTest::newRow("carriage return, tab and NUL") << QString::fromUtf8("pts/1\r\t\0x", 9)
                                                  << QStringLiteral("pts/1\\r\\t\\x00x");
    QTest::newRow("terminal escape") << QStringLiteral("\x1b[2Jtty") << QStringLiteral("\\x1b[2Jtty");
    QTest::newRow("DEL and a C1 control") << QString::fromUtf8("tty\x7f\xc2\x85") << QStringLiteral("tty\\x7f\\x85");
    QTest::newRow("line separator and direction override, beside letters kept")
        << QString::fromUtf8("usb-\xc3\x9c\xe2\x80\xa8\xe2\x80\xae\xf0\x9f\x98\x80")
        << QString::fromUtf8("usb-\xc3\x9c\\u2028\\u202e\xf0\x9f\x98\x80");
    QTest::newRow("backslash doubled") << QStringLiteral("tty\\n") << QStringLiteral("tty\\\\n");
}

void PortLockTest::printableName()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(ComPort::printableName(name), shown);
}

QTEST_GUILESS_MAIN(PortLockTest)
#include "tst_portlock.moc"
