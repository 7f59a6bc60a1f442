/*
 * Implements the monitor's services on Linux with Qt: the single-instance lock, serial ports, disk
 * space, autostart entry and power-off. linuxPlatform() hands them out as pointers to objects that
 * are built once and shared by all callers. Most calls answer directly, but the question whether a
 * power-off is permitted goes over the system bus and is answered later through a callback, which
 * needs a running event loop in the calling thread.
 */
#include "platform/linuxplatform.h"

#include <algorithm>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSerialPortInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTimer>

#include "platform/poweroffcommand.h"

LinuxSingleInstance::LinuxSingleInstance() = default;

LinuxSingleInstance::~LinuxSingleInstance() = default;

// The name depends on the data folder, so monitors with different folders can run side by side.
// Without a usable XDG_RUNTIME_DIR the lock lies in the temp folder.
QString LinuxSingleInstance::lockPath(const QString &dataFolder)
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        dir = QDir::tempPath();
    return dir + QLatin1Char('/') + instanceLockName(dataFolder) + QStringLiteral(".lock");
}

// False only when another holder has the lock. Asking again while holding it is answered with
// true, without giving the lock up.
bool LinuxSingleInstance::tryAcquire(const QString &dataFolder)
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(lockPath(dataFolder));
    // With 0 a lock never goes stale by age, however long the monitor runs; one left by a process
    // that has died can still be taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    // A lock that cannot even be created (unwritable folder) does not stop the monitor.
    return m_lock->error() != QLockFile::LockFailedError;
}

QList<SerialPortEntry> LinuxSerialPortList::ports()
{
    QList<SerialPortEntry> list;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        SerialPortEntry e;
        // Ports without a description show their port name instead.
        e.key = info.description().isEmpty() ? info.portName() : info.description();
        e.value = info.systemLocation();
        list.append(e);
    }
    // Sorted as text, so "/dev/ttyUSB10" comes before "/dev/ttyUSB2".
    std::sort(list.begin(), list.end(),
              [](const SerialPortEntry &a, const SerialPortEntry &b) { return a.value < b.value; });
    return list;
}

// Either result pointer may be null; on false neither is written.
bool LinuxDiskSpace::query(const QString &path, quint64 *available, quint64 *total)
{
    QStorageInfo info(path);
    if (!info.isValid() || !info.isReady())
        return false;
    // What this user may still write, which can be less than the free space of the volume.
    if (available)
        *available = quint64(info.bytesAvailable());
    if (total)
        *total = quint64(info.bytesTotal());
    return true;
}

namespace {

// The program as the first argument of a desktop entry's Exec value, quoted, then escaped
// as a string value of the entry file.
QString quotedExecProgram(const QString &program)
{
    // First pass, the quoting of the argument: /opt/a$b becomes "/opt/a\$b".
    QString quoted = QStringLiteral("\"");
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$')
            || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');

    // Second pass, over the first one's result, so its backslashes are doubled: "/opt/a\$b"
    // becomes "/opt/a\\$b", and a single backslash in the path ends up as four. A reader of the
    // entry undoes the two in reverse order.
    QString value;
    for (const QChar c : quoted) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else if (c == QLatin1Char('%'))   // a field code otherwise
            value += QStringLiteral("%%");
        else
            value += c;
    }
    return value;
}

} // namespace

QString LinuxAutoStart::entryPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart/Corvane.desktop");
}

bool LinuxAutoStart::write(const QString &program, bool trayStart, QString *error)
{
    const QString path = entryPath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(QFileInfo(path).absolutePath());
        return false;
    }
    QString exec = quotedExecProgram(program);
    // Added after the closing quote, so it is an argument of its own and not part of the program's
    // path.
    if (trayStart)
        exec += QStringLiteral(" -min");
    // Writes to a temporary file that replaces the entry only at commit(), so a failure leaves an
    // earlier entry as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray text = QByteArrayLiteral("[Desktop Entry]\n"
                                              "Type=Application\n"
                                              "Name=Corvane\n"
                                              "Exec=")
        + exec.toUtf8() + QByteArrayLiteral("\nX-GNOME-Autostart-enabled=true\n");
    // The result is not looked at here: a failed write makes commit() fail.
    file.write(text);
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// An entry that does not exist counts as removed.
bool LinuxAutoStart::remove(QString *error)
{
    QFile file(entryPath());
    if (!file.exists())
        return true;
    if (!file.remove()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool LinuxAutoStart::exists() const
{
    return QFile::exists(entryPath());
}

LinuxPowerOff::LinuxPowerOff(int waitMs)
    : m_waitMs(waitMs)
{
}

int LinuxPowerOff::waitMs() const
{
    return m_waitMs;
}

bool LinuxPowerOff::powerOff(QString *error)
{
    // An empty text means success; anything else is the reason of the failure.
    const std::string why = runPowerOffCommand(m_waitMs);
    if (why.empty())
        return true;
    if (error)
        *error = QString::fromStdString(why);
    return false;
}

// Calls done once for each ask, with either an error or an answer, and not before ask() has
// returned.
void LinuxPowerOffPermission::ask(std::function<void(const PowerOffAnswer &)> done)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        PowerOffAnswer a;
        a.error = bus.lastError().message();
        if (a.error.isEmpty())
            a.error = QStringLiteral("no system bus");
        // Put off to the event loop, so done does not run inside ask() on this path either.
        QTimer::singleShot(0, [done, a] { done(a); });
        return;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("CanPowerOff"));
    // No reply within 10000 ms arrives as an error through the same signal.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 10000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [done](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<QString> reply = *w;
        PowerOffAnswer a;
        if (reply.isError()) {
            a.error = reply.error().message();
        } else {
            // Says that the service replied, not that it allows the power-off: the reply itself
            // may be "no".
            a.asked = true;
            a.answer = reply.value();
        }
        // The watcher is still sending its signal here, so it is deleted later and not at once.
        w->deleteLater();
        done(a);
    });
}

// Sets neither help nor visibility; desktopPlatform() adds those two.
Platform linuxPlatform()
{
    static LinuxSingleInstance instance;
    static LinuxSerialPortList ports;
    static LinuxDiskSpace disk;
    static LinuxAutoStart autoStart;
    // Never destroyed: an exit() while the closing pass or the power-off runs on the
    // communication thread (Qt's X11 plugin calls it when its connection breaks) must not
    // leave that thread calling into destroyed services.
    static auto &powerOff = *new LinuxPowerOff;
    static auto &powerOffPermission = *new LinuxPowerOffPermission;
    static auto &windows = *new LinuxWindowSystem;
    Platform p;
    p.singleInstance = &instance;
    p.serialPorts = &ports;
    p.diskSpace = &disk;
    p.autoStart = &autoStart;
    p.powerOff = &powerOff;
    p.powerOffPermission = &powerOffPermission;
    p.windows = &windows;
    return p;
}
