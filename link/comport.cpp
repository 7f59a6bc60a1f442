#include "link/comport.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSerialPort>
#include <QStandardPaths>

#include "core/serialline.h"
#include "core/systemio.h"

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
// PID_MAX_LIMIT of 64-bit Linux: a larger number names no process, and would wrap into
// another's pid as a pid_t.
constexpr qint64 kPidLimit = 4194304;

// The program name of a live process; empty when it cannot be read.
QString programOf(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return QString();
    return ComPort::printableName(QString::fromLocal8Bit(comm.read(64).trimmed()));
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
    return ComPort::printableName(QString::fromLocal8Bit(found->pw_name));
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
            if (pid > 0 && pid <= kPidLimit) {
                holder.pid = pid;
                holder.program = programOf(pid);
            }
            return holder;
        }
    }
    return holder;
}

// A pid written in decimal digits alone; 0 when the word is none or names no process.
qint64 pidOf(const QByteArray &word)
{
    if (word.isEmpty())
        return 0;
    qint64 pid = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return 0;
        pid = pid * 10 + (c - '0');
        if (pid > kPidLimit)
            return 0;
    }
    return pid;
}

// The process a lock file names, in the forms programs write: Qt's "pid\nprogram\nhost",
// the pid alone in ASCII as UUCP programs write it, the pid followed by the program and
// the user on one line ("%10d minicom root\n"), or the pid as 4 bytes of this machine's
// order. Pid 0 where it names none, or a number no process can have.
ComPort::Process lockFileProcess(const QByteArray &content)
{
    ComPort::Process p;
    const QList<QByteArray> lines = content.split('\n');
    const QList<QByteArray> words = lines.value(0).simplified().split(' ');
    p.pid = pidOf(words.value(0));
    if (p.pid > 0) {
        QByteArray program = words.value(1);
        if (program.isEmpty()) {
            // A second line that is a number is no program's name.
            program = lines.value(1).trimmed();
            bool number = false;
            program.toLongLong(&number);
            if (number)
                program.clear();
        }
        p.program = ComPort::printableName(QString::fromLocal8Bit(program));
        return p;
    }
    if (content.size() == 4) {
        qint32 binary = 0;
        std::memcpy(&binary, content.constData(), sizeof binary);
        if (binary > 0 && binary <= kPidLimit)
            p.pid = binary;
    }
    return p;
}

// The live process a regular lock file names, with its program as the system names it.
ComPort::Process liveLockHolder(const QString &file)
{
    // Only a regular file is opened: a device answers its open.
    const QByteArray path = QFile::encodeName(file);
    struct stat seen;
    if (::lstat(path.constData(), &seen) != 0 || !S_ISREG(seen.st_mode))
        return ComPort::Process();
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return ComPort::Process();
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info;
    char buffer[256];
    const ssize_t n = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? ::read(fd, buffer, sizeof buffer) : -1;
    if (n < 0)
        return ComPort::Process();
    ComPort::Process p = lockFileProcess(QByteArray(buffer, int(n)));
    if (p.pid <= 0 || processEnded(p.pid))
        return ComPort::Process();
    p.program = programOf(p.pid);
    return p;
}

// Why no lock file can be written in folder: 0 when one can. It writes, syncs and removes
// a file of a lock file's size, as QLockFile would.
int lockFolderFault(const QString &folder)
{
    QByteArray name = QFile::encodeName(folder) + "/.corvane-probe-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return errno;
    const auto remove = qScopeGuard([&] {
        ::close(fd);
        ::unlink(name.constData());
    });
    const QByteArray content(96, 'x');
    const ssize_t n = ::write(fd, content.constData(), size_t(content.size()));
    if (n < 0)
        return errno;
    if (n < content.size())
        return ENOSPC;
    if (::fdatasync(fd) != 0 && errno != EINVAL)
        return errno;
    return 0;
}

// The reason of an Other failure where a lock folder takes no lock file, in English.
QString lockFolderText(const QString &folder, int fault)
{
    const QString name = ComPort::printableName(folder);
    switch (fault) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the lock folder %1 is full").arg(name);
    case EROFS:
        return QStringLiteral("the lock folder %1 is read-only").arg(name);
    case EACCES:
    case EPERM:
        return QStringLiteral("this user may not write to the lock folder %1").arg(name);
    default:
        return QStringLiteral("the lock folder %1 cannot be written: %2").arg(name, systemText(fault));
    }
}

// What poll's revents tell of a broken port, in English; empty when nothing.
QString polledFault(short revents)
{
    if (revents & POLLNVAL)
        return QStringLiteral("the port's descriptor is no longer valid");
    if (revents & POLLHUP)
        return QStringLiteral("the device hung up");
    if (revents & POLLERR)
        return QStringLiteral("the device reports an error");
    return QString();
}
}

QString ComPort::devicePath(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1String("./"))
        || name.startsWith(QLatin1String("../")))
        return name;
    return QStringLiteral("/dev/") + name;
}

QString ComPort::printableName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        uint code = c.unicode();
        int length = 1;
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, name.at(i + 1));
            length = 2;
        }
        const QChar::Category category = QChar::category(code);
        if (code == '\\') {
            out += QLatin1String("\\\\");
        } else if (code == '\n') {
            out += QLatin1String("\\n");
        } else if (code == '\r') {
            out += QLatin1String("\\r");
        } else if (code == '\t') {
            out += QLatin1String("\\t");
        } else if (QChar::isPrint(code) && !QChar::isSurrogate(code) && category != QChar::Separator_Line
                   && category != QChar::Separator_Paragraph) {
            out += name.midRef(i, length);
        } else if (code < 0x100) {
            out += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        } else if (code < 0x10000) {
            out += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        } else {
            out += QStringLiteral("\\U%1").arg(code, 8, 16, QLatin1Char('0'));
        }
        i += length - 1;
    }
    return out;
}

QString ComPort::lockFilePath(const QString &folder, const QString &device)
{
    // Named as QSerialPort names it: the device path below /dev/ with each '/' as '_'.
    QString name = device;
    if (name.startsWith(QLatin1String("/dev/")))
        name = name.mid(5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return folder + QStringLiteral("/LCK..") + name;
}

QString ComPort::qtLockFolder() const
{
    // QSerialPort takes the first of these that this user may read, where the lock file
    // is already there or the folder may be written.
    const QStringList folders{QStringLiteral("/var/lock"), QStringLiteral("/etc/locks"),
                              QStringLiteral("/var/spool/locks"), QStringLiteral("/var/spool/uucp"),
                              QStringLiteral("/tmp"), QStringLiteral("/var/tmp"),
                              QStringLiteral("/var/lock/lockdev"), QStringLiteral("/run/lock"),
                              QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    for (const QString &folder : folders) {
        const QFileInfo info(folder);
        if (info.isReadable() && (QFileInfo::exists(lockFilePath(folder, m_device)) || info.isWritable()))
            return folder;
    }
    return QString();
}

QStringList ComPort::lockFolders() const
{
    QStringList folders{m_lockFolder};
    const QString qtFolder = qtLockFolder();
    if (!qtFolder.isEmpty() && QFileInfo(qtFolder).canonicalFilePath() != QFileInfo(m_lockFolder).canonicalFilePath())
        folders << qtFolder;
    return folders;
}

bool ComPort::judgeLockFile(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    StaleLock lock;
    lock.file = file;
    struct stat seen;
    if (::lstat(path.constData(), &seen) != 0) {
        if (errno == ENOENT)
            return true;
        // Not ours to look at: it tells nothing, so it is named, never removed.
        lock.readable = false;
        m_lock = lock;
        m_failure = OpenFailure::BadLock;
        return false;
    }
    lock.owner = userName(seen.st_uid);
    // A folder, FIFO, link or device is no file a program wrote its pid to: it is never
    // opened (a FIFO may have a writer, a device answers its open), read or removed.
    const auto notRegular = [&] {
        lock.readable = false;
        lock.regular = false;
        m_lock = lock;
        m_failure = OpenFailure::BadLock;
        return false;
    };
    if (!S_ISREG(seen.st_mode))
        return notRegular();
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0 && errno == ENOENT)
        return true;
    if (fd < 0) {
        lock.readable = false;
        m_lock = lock;
        m_failure = OpenFailure::BadLock;
        return false;
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat held;
    if (::fstat(fd, &held) != 0) {
        m_failure = OpenFailure::Other;
        m_error = systemText(errno);
        return false;
    }
    // It may have been replaced since it was looked at.
    lock.owner = userName(held.st_uid);
    if (!S_ISREG(held.st_mode))
        return notRegular();
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
        m_failure = OpenFailure::Other;
        m_error = systemText(errno);
        return false;
    }
    const Process named = lockFileProcess(QByteArray(buffer, int(n)));
    if (named.pid <= 0) {
        // Just created and not yet written by the program taking the port.
        if (n == 0 && ::time(nullptr) - held.st_mtime < kFreshLockSeconds) {
            m_failure = OpenFailure::Busy;
            return false;
        }
        m_lock = lock;
        m_failure = OpenFailure::BadLock;
        return false;
    }
    // A live process's file stays whatever its format or age; EPERM is a live process
    // of another user. Who holds the file's flock outweighs the pid it names: a file
    // written in another pid namespace names a pid that here may be any process.
    if (!processEnded(named.pid)) {
        m_holder = flockHolder(held.st_dev, held.st_ino);
        if (m_holder.pid <= 0) {
            m_holder = named;
            m_holder.program = programOf(named.pid);
        }
        m_failure = OpenFailure::Busy;
        return false;
    }
    // Its holder keeps a flock on it while it lives, whatever its pid says (one in
    // another pid namespace names a pid this one does not have).
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        m_holder = flockHolder(held.st_dev, held.st_ino);
        m_failure = OpenFailure::Busy;
        return false;
    }
    // Removed or replaced since it was read: the next open looks again.
    struct stat now;
    if (::lstat(path.constData(), &now) != 0 || held.st_dev != now.st_dev || held.st_ino != now.st_ino) {
        m_failure = OpenFailure::Busy;
        return false;
    }
    lock.process = named;
    if (::unlink(path.constData()) == 0 || errno == ENOENT) {
        lock.removed = true;
        m_removed.append(lock);
        return true;
    }
    m_lock = lock;
    m_failure = OpenFailure::StaleLock;
    return false;
}

void ComPort::explainLockRefusal()
{
    m_failure = OpenFailure::Busy;
    // A monitor holds its device's flock under any name; other programs at most the
    // lock file of theirs.
    const QByteArray path = QFile::encodeName(m_device);
    struct stat info;
    bool held = false;
    if (::stat(path.constData(), &info) == 0)
        m_holder = flockHolder(info.st_dev, info.st_ino, &held);
    for (const QString &folder : lockFolders()) {
        if (held || m_holder.pid > 0)
            return;
        m_holder = liveLockHolder(lockFilePath(folder, m_device));
    }
    if (m_holder.pid > 0)
        return;
    // No holder to be seen: the lock file may not have been written at all.
    const QString folder = qtLockFolder();
    int fault = 0;
    if (folder.isEmpty())
        fault = ::access(kLockFolder, W_OK) == 0 ? 0 : errno;
    else
        fault = lockFolderFault(folder);
    if (fault != 0) {
        m_failure = OpenFailure::Other;
        m_error = lockFolderText(folder.isEmpty() ? QString::fromLatin1(kLockFolder) : folder, fault);
    }
}

bool ComPort::open()
{
    close();
    m_failure = OpenFailure::None;
    m_error.clear();
    m_holder = Process();
    m_lock = StaleLock();
    m_removed.clear();
    m_closeReason.clear();
    // What staleLock() tells: the file a lock failure names, else the first removed.
    const auto keepLock = qScopeGuard([this] {
        if (m_failure != OpenFailure::StaleLock && m_failure != OpenFailure::BadLock)
            m_lock = m_removed.isEmpty() ? StaleLock() : m_removed.first();
    });
    // No port chosen: nothing to open, nor a lock file to take for a device of that name
    // (which another process might hold that moment, and have it read as a refusal).
    if (m_name.isEmpty() || m_name == QLatin1String("None")) {
        m_failure = OpenFailure::NoPort;
        return false;
    }
    m_device = devicePath(m_name);
    const QByteArray path = QFile::encodeName(m_device);
    struct stat node;
    if (::stat(path.constData(), &node) != 0) {
        m_failure = OpenFailure::Missing;
        return false;
    }
    // The device's holder first, under whatever name it holds it: its flock outweighs
    // any lock file.
    bool held = false;
    m_holder = flockHolder(node.st_dev, node.st_ino, &held);
    if (held) {
        m_failure = OpenFailure::Busy;
        return false;
    }
    // Only this check judges the lock files: QSerialPort's own, which runs after it,
    // takes a live program's file for stale by its program name or age, and finds none
    // left here to judge. A program that took the port by the name a link leads to left
    // its file under that name.
    QStringList devices{m_device};
    const QString target = QFileInfo(m_device).canonicalFilePath();
    if (!target.isEmpty() && target != m_device)
        devices << target;
    for (const QString &folder : lockFolders()) {
        for (const QString &device : devices) {
            if (!judgeLockFile(lockFilePath(folder, device)))
                return false;
        }
    }
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(m_device);
    m_port->setReadBufferSize(kReadLimit);
    if (!m_port->open(QIODevice::ReadWrite)) {
        const QSerialPort::SerialPortError e = m_port->error();
        m_error = m_port->errorString();
        m_port.reset();
        if (e == QSerialPort::DeviceNotFoundError) {
            m_failure = OpenFailure::Missing;
        } else if (e == QSerialPort::PermissionError) {
            // Qt says "permission" for a lock file it could not take and for EBUSY too;
            // the device's own rights tell them apart.
            if (::access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
                m_failure = OpenFailure::Refused;
            } else {
                m_error.clear();
                explainLockRefusal();
            }
        } else if (qtLockFolder().isEmpty()) {
            // No folder this user may write a lock file to.
            const int fault = ::access(kLockFolder, W_OK) == 0 ? EACCES : errno;
            m_failure = OpenFailure::Other;
            m_error = lockFolderText(QString::fromLatin1(kLockFolder), fault);
        } else {
            m_failure = OpenFailure::Other;
        }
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
    setUpSerialLine(*m_port, m_baudRate);
    return true;
}

bool ComPort::sameDevice(const QString &a, const QString &b)
{
    struct stat first;
    struct stat second;
    if (a.isEmpty() || b.isEmpty() || ::stat(QFile::encodeName(devicePath(a)).constData(), &first) != 0
        || ::stat(QFile::encodeName(devicePath(b)).constData(), &second) != 0)
        return false;
    if (S_ISCHR(first.st_mode) && S_ISCHR(second.st_mode))
        return first.st_rdev == second.st_rdev;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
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
    if ((e == QSerialPort::ReadError || e == QSerialPort::ResourceError || e == QSerialPort::WriteError)
        && m_port->isOpen()) {
        // A read of no bytes leaves Qt no system text to give.
        const QString text = m_port->errorString().isEmpty()
            ? QStringLiteral("the port was ready but gave no bytes")
            : m_port->errorString();
        closeOnError((e == QSerialPort::WriteError ? QStringLiteral("write error: %1")
                                                   : QStringLiteral("read error: %1"))
                         .arg(text));
        return;
    }
    m_port->clearError();
}

void ComPort::closeOnError(const QString &fallback)
{
    if (!isOpen())
        return;
    m_closeReason = fallback;
    if (::access(QFile::encodeName(m_device).constData(), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        m_closeReason = QStringLiteral("the device %1 is gone").arg(printableName(m_device));
    } else {
        const int fd = int(m_port->handle());
        pollfd p{fd, POLLIN | POLLOUT, 0};
        int waiting = 0;
        if (::poll(&p, 1, 0) < 0)
            m_closeReason = QStringLiteral("the port cannot be polled: %1").arg(systemText(errno));
        else if (!polledFault(p.revents).isEmpty())
            m_closeReason = polledFault(p.revents);
        else if (::ioctl(fd, FIONREAD, &waiting) < 0)
            m_closeReason = QStringLiteral("the port does not answer: %1").arg(systemText(errno));
    }
    close();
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
    return m_port->read(kReadLimit);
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
            // The device is gone or broken.
            closeOnError(QStringLiteral("write error: %1").arg(systemText(errno)));
            return false;
        }
        // The driver holds all it can: wait until it takes more.
        const qint64 ms = deadline.remainingTime();
        if (ms <= 0)
            return false;
        pollfd p{fd, POLLOUT, 0};
        const int ready = ::poll(&p, 1, int(ms));
        if (ready < 0 && errno != EINTR) {
            closeOnError(QStringLiteral("the port cannot be polled: %1").arg(systemText(errno)));
            return false;
        }
        if (ready > 0 && !polledFault(p.revents).isEmpty()) {
            closeOnError(polledFault(p.revents));
            return false;
        }
    }
    return true;
}
