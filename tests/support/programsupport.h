#pragma once

// Helpers of the tests that run the monitor: the signal handlers of a process, and a folder
// to run the copied monitor in.

#include <functional>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtTest>

namespace programtest {

// True once the process has a handler of its own for the signal.
inline bool catchesSignal(qint64 pid, int sig)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const quint64 mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mask & (quint64(1) << (sig - 1)));
        }
    }
    return false;
}

// Removes the serial lock file Qt made for the port when the process it names has ended:
// a program a test killed leaves it behind in the system's lock folder.
inline void removeStaleSerialLock(const QString &port)
{
    QString name = port.startsWith(QLatin1String("/dev/")) ? port.mid(5) : port;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    QFile lock(QStringLiteral("/run/lock/LCK..") + name);
    if (!lock.open(QIODevice::ReadOnly))
        return;
    bool ok = false;
    const qint64 pid = lock.readLine(32).trimmed().toLongLong(&ok);
    lock.close();
    if (!ok || pid <= 0)
        return;
    // Ended: gone, or a zombie its parent has not reaped yet.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    const bool ended = !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
    if (ended)
        lock.remove();
}

// At the end of the scope: the monitor, where it still runs, killed, the UPS simulator
// ended, and the serial lock files left for their ports removed.
inline auto tidyRun(QProcess &monitor, QProcess &ups, const QStringList &ports)
{
    return qScopeGuard([&monitor, &ups, ports] {
        if (monitor.state() != QProcess::NotRunning) {
            monitor.kill();
            monitor.waitForFinished(5000);
        }
        ups.terminate();
        ups.waitForFinished(5000);
        for (const QString &port : ports)
            removeStaleSerialLock(port);
    });
}

// Makes folder the owner's alone but for passing through, so that another user the
// monitor runs as reaches its own folder below.
inline bool passableByAll(const QString &folder)
{
    return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

// The built monitor copied into root, with a param.ini for a single-phase UPS on the
// port and no wizard, plus the given keys, and a runtime folder of its own.
inline bool prepareProgramFolder(const QString &root, const QString &port, const QVariantMap &keys = {})
{
    if (!QFile::copy(qEnvironmentVariable("CORVANE_BUILD_DIR") + "/CorvaneUi", root + "/CorvaneUi"))
        return false;
    if (!QDir().mkpath(root + "/Corvane/db"))
        return false;
    {
        QSettings ini(root + "/Corvane/db/param.ini", QSettings::IniFormat);
        ini.setValue("DeviceComMode", 1);
        ini.setValue("ComName", port);
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
            ini.setValue(it.key(), it.value());
        ini.setValue("firststart", false);
    }
    if (!QDir().mkpath(root + "/run"))
        return false;
    QFile::setPermissions(root + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

// Offscreen, with the folders under root and the given power-off command.
inline QProcessEnvironment programEnvironment(const QString &root, const QString &shutdownCommand)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", root + "/run");
    env.insert("XDG_CONFIG_HOME", root + "/config");
    env.insert("CORVANE_SHUTDOWN_COMMAND", shutdownCommand);
    return env;
}

} // namespace programtest
