#include "link/comport.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSerialPort>

#include "core/serialline.h"

ComPort::ComPort(const QString &name, const QString &lockFolder)
    : m_name(name)
    , m_lockFolder(lockFolder)
{
}

ComPort::~ComPort()
{
    close();
}

QString ComPort::name() const
{
    return m_name;
}

namespace {
// The program name of a live process; empty when it cannot be read.
QString programOf(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(comm.read(64).trimmed());
}

bool processEnded(qint64 pid)
{
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

QString userName(uid_t uid)
{
    struct passwd entry;
    struct passwd *found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) != 0 || !found)
        return QString::number(uid);
    return QString::fromLocal8Bit(found->pw_name);
}

// The process holding a flock on the file of that device and inode, from /proc/locks
// ("1: FLOCK  ADVISORY  WRITE pid major:minor:inode 0 EOF", the numbers of the device
// in hex). held tells whether one is listed at all: a holder in another pid namespace
// shows as pid 0.
ComPort::Process flockHolder(dev_t device, ino_t inode, bool *held = nullptr)
{
    ComPort::Process holder;
    if (held)
        *held = false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return holder;
    // A file of the proc system tells no size: read until it ends.
    QByteArray all;
    for (QByteArray chunk; !(chunk = locks.read(65536)).isEmpty();)
        all += chunk;
    for (const QByteArray &line : all.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // Waiters show as "1: -> FLOCK ...".
        if (fields.size() < 6 || fields.at(1) != "FLOCK")
            continue;
        const QList<QByteArray> place = fields.at(5).split(':');
        if (place.size() != 3)
            continue;
        bool okMajor = false, okMinor = false, okInode = false, okPid = false;
        const uint devMajor = place.at(0).toUInt(&okMajor, 16);
        const uint devMinor = place.at(1).toUInt(&okMinor, 16);
        const qulonglong number = place.at(2).toULongLong(&okInode);
        const qint64 pid = fields.at(4).toLongLong(&okPid);
        if (okMajor && okMinor && okInode && okPid && devMajor == major(device) && devMinor == minor(device)
            && number == qulonglong(inode)) {
            if (held)
                *held = true;
            if (pid > 0) {
                holder.pid = pid;
                holder.program = programOf(pid);
            }
            return holder;
        }
    }
    return holder;
}

// The process a lock file names: "pid\nprogram\nhost..." as Qt writes it, or the pid
// alone in ASCII as UUCP programs do.
ComPort::Process lockFileProcess(const QByteArray &content)
{
    const QList<QByteArray> lines = content.split('\n');
    ComPort::Process p;
    bool ok = false;
    p.pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || p.pid <= 0)
        return ComPort::Process();
    // A second line that is a number is no program's name.
    const QByteArray program = lines.value(1).trimmed();
    bool number = false;
    program.toLongLong(&number);
    if (!number)
        p.program = QString::fromLocal8Bit(program);
    return p;
}

// The live process a lock file names, with its program as the system names it.
ComPort::Process liveLockHolder(const QString &file)
{
    QFile lock(file);
    if (!lock.open(QIODevice::ReadOnly))
        return ComPort::Process();
    ComPort::Process p = lockFileProcess(lock.read(256));
    if (p.pid <= 0 || processEnded(p.pid))
        return ComPort::Process();
    p.program = programOf(p.pid);
    return p;
}
}

QString ComPort::lockFilePath(const QString &folder) const
{
    // Named as QSerialPort names it: the device path below /dev/ with each '/' as '_'.
    QString name = m_name;
    if (name.startsWith(QLatin1String("/dev/")))
        name = name.mid(5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return folder + QStringLiteral("/LCK..") + name;
}

QStringList ComPort::lockFolders() const
{
    QStringList folders{m_lockFolder};
    // QSerialPort takes the first of these that this user may read and write.
    for (const char *folder : {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp",
                               "/var/tmp", "/var/lock/lockdev", "/run/lock"}) {
        if (::access(folder, R_OK | W_OK) != 0)
            continue;
        const QString qtFolder = QString::fromLatin1(folder);
        if (QFileInfo(qtFolder).canonicalFilePath() != QFileInfo(m_lockFolder).canonicalFilePath())
            folders << qtFolder;
        break;
    }
    return folders;
}

bool ComPort::judgeLockFile(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT)
        return true;
    struct stat held;
    if (fd < 0) {
        // Not ours to read, or a link: it tells nothing, so it is named, never removed.
        m_lock.file = file;
        m_lock.owner = ::lstat(path.constData(), &held) == 0 ? userName(held.st_uid) : QString();
        m_lock.readable = false;
        m_failure = OpenFailure::BadLock;
        return false;
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (::fstat(fd, &held) != 0 || n < 0) {
        m_failure = OpenFailure::Other;
        m_error = QString::fromLocal8Bit(::strerror(errno));
        return false;
    }
    m_lock.file = file;
    m_lock.owner = userName(held.st_uid);
    const Process named = lockFileProcess(QByteArray(buffer, int(n)));
    if (named.pid <= 0) {
        // Just created and not yet written by the program taking the port.
        if (n == 0 && ::time(nullptr) - held.st_mtime < kFreshLockSeconds) {
            m_lock = StaleLock();
            m_failure = OpenFailure::Busy;
            return false;
        }
        m_failure = OpenFailure::BadLock;
        return false;
    }
    // A live process's file stays whatever its format or age; EPERM is a live process
    // of another user.
    if (!processEnded(named.pid)) {
        m_lock = StaleLock();
        m_holder = named;
        m_holder.program = programOf(named.pid);
        m_failure = OpenFailure::Busy;
        return false;
    }
    // Its holder keeps a flock on it while it lives, whatever its pid says (one in
    // another pid namespace names a pid this one does not have).
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_lock = StaleLock();
        m_holder = flockHolder(held.st_dev, held.st_ino);
        m_failure = OpenFailure::Busy;
        return false;
    }
    // Removed or replaced since it was read: the next open looks again.
    struct stat now;
    if (::lstat(path.constData(), &now) != 0 || held.st_dev != now.st_dev || held.st_ino != now.st_ino) {
        m_lock = StaleLock();
        m_failure = OpenFailure::Busy;
        return false;
    }
    m_lock.process = named;
    if (::unlink(path.constData()) == 0 || errno == ENOENT) {
        m_lock.removed = true;
        return true;
    }
    m_failure = OpenFailure::StaleLock;
    return false;
}

bool ComPort::open()
{
    close();
    m_failure = OpenFailure::None;
    m_error.clear();
    m_holder = Process();
    m_lock = StaleLock();
    // No port chosen: nothing to open, nor a lock file to take for a device of that name
    // (which another process might hold that moment, and have it read as a refusal).
    if (m_name.isEmpty() || m_name == QLatin1String("None")) {
        m_failure = OpenFailure::NoPort;
        return false;
    }
    const QByteArray path = QFile::encodeName(m_name);
    if (::access(path.constData(), F_OK) != 0) {
        m_failure = OpenFailure::Missing;
        return false;
    }
    // The device's holder first, under whatever name it holds it: its flock outweighs
    // any lock file.
    {
        struct stat info;
        bool held = false;
        if (::stat(path.constData(), &info) == 0)
            m_holder = flockHolder(info.st_dev, info.st_ino, &held);
        if (held) {
            m_failure = OpenFailure::Busy;
            return false;
        }
    }
    // Only this check judges the lock files: QSerialPort's own, which runs after it,
    // takes a live program's file for stale by its program name or age, and finds none
    // left here to judge.
    for (const QString &folder : lockFolders()) {
        if (!judgeLockFile(lockFilePath(folder)))
            return false;
    }
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(m_name);
    m_port->setReadBufferSize(ReadLimit);
    if (!m_port->open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError e = m_port->error();
        m_error = m_port->errorString();
        if (e == QSerialPort::DeviceNotFoundError) {
            m_failure = OpenFailure::Missing;
        } else if (e == QSerialPort::PermissionError) {
            // Qt says "permission" for a lock held elsewhere and for EBUSY too; the
            // device's own rights tell the two apart.
            if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
                m_failure = OpenFailure::Refused;
            } else {
                m_failure = OpenFailure::Busy;
                // A monitor holds its device's flock under any name; other programs
                // at most the lock file of theirs.
                struct stat info;
                if (::stat(path.constData(), &info) == 0)
                    m_holder = flockHolder(info.st_dev, info.st_ino);
                if (m_holder.pid <= 0)
                    m_holder = liveLockHolder(lockFilePath(m_lockFolder));
            }
        } else {
            m_failure = OpenFailure::Other;
        }
        m_port.reset();
        return false;
    }
    // The device itself, under whatever name: one open file description holds it.
    const int fd = int(m_port->handle());
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        struct stat info;
        if (::fstat(fd, &info) == 0)
            m_holder = flockHolder(info.st_dev, info.st_ino);
        m_failure = OpenFailure::Busy;
        close();
        return false;
    }
    setUpSerialLine(*m_port, QSerialPort::Baud2400);
    return true;
}

bool ComPort::isOpen() const
{
    return m_port && m_port->isOpen();
}

void ComPort::close()
{
    if (m_port && m_port->isOpen())
        m_port->close();
    m_port.reset();
}

void ComPort::checkError()
{
    if (!m_port)
        return;
    const QSerialPort::SerialPortError e = m_port->error();
    if (e == QSerialPort::ReadError || e == QSerialPort::ResourceError
        || e == QSerialPort::WriteError) {
        if (m_port->isOpen())
            m_port->close();
    }
    m_port->clearError();
}

void ComPort::waitForInput(int ms)
{
    if (!isOpen())
        return;
    m_port->waitForReadyRead(qMax(0, ms));
    checkError();
}

qint64 ComPort::buffered() const
{
    return isOpen() ? m_port->bytesAvailable() : 0;
}

QByteArray ComPort::readAll()
{
    if (!m_port)
        return QByteArray();
    return m_port->read(ReadLimit);
}

void ComPort::drain()
{
    if (!isOpen())
        return;
    m_port->clear(QSerialPort::Input);
    m_port->clearError();
}

bool ComPort::write(const QByteArray &data, int timeoutMs)
{
    if (!isOpen())
        return false;
    // Straight to the handle, which Qt opened non-blocking: QSerialPort's own write
    // would go through its buffer and a write notifier that wakes the event loop twice.
    const int fd = int(m_port->handle());
    const QDeadlineTimer deadline(timeoutMs);
    const char *at = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n > 0) {
            at += n;
            left -= n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            close();   // the device is gone or broken
            return false;
        }
        // The driver holds all it can: wait until it takes more.
        const qint64 ms = deadline.remainingTime();
        if (ms <= 0)
            return false;
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, int(ms));
        if (ready < 0 && errno != EINTR) {
            close();
            return false;
        }
        if (ready > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL))) {
            close();
            return false;
        }
    }
    return true;
}
