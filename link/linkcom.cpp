// The COM transport of the communication thread.

#include <grp.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <QReadLocker>
#include <QStringList>

#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "link/commtrace.h"
#include "link/comport.h"
#include "link/linkthread.h"
#include "link/replytext.h"

namespace {
// The group whose members may read and write the device the name leads to; empty when
// there is none or it cannot be told.
QString deviceGroup(const QString &name)
{
    struct stat info;
    if (::stat(QFile::encodeName(name).constData(), &info) != 0)
        return QString();
    if ((info.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
        return QString();
    struct group entry;
    struct group *found = nullptr;
    char buffer[4096];
    if (::getgrgid_r(info.st_gid, &entry, buffer, sizeof buffer, &found) != 0 || !found)
        return QString();
    return QString::fromLocal8Bit(found->gr_name);
}

// An open failure's reason: its text as written, to be translated, and its values.
struct Reason {
    const char *source = nullptr;
    QStringList args;

    // The text with its values filled in at once: a value that holds "%2" stays as it is.
    QString text(const QString &pattern) const
    {
        switch (args.size()) {
        case 1: return pattern.arg(args.at(0));
        case 2: return pattern.arg(args.at(0), args.at(1));
        case 3: return pattern.arg(args.at(0), args.at(1), args.at(2));
        case 4: return pattern.arg(args.at(0), args.at(1), args.at(2), args.at(3));
        case 5: return pattern.arg(args.at(0), args.at(1), args.at(2), args.at(3), args.at(4));
        default: return QString();
        }
    }
};
}

bool LinkThread::openComPort()
{
    closeComPort();
    QString name;
    {
        QReadLocker lock(&commConfig.lock);
        name = commConfig.ComName;
    }
    // The name is the device the platform lists (or the user typed); it is opened as is.
    port = std::make_unique<ComPort>(name, m_comLockFolder);
    const bool ok = port->open();
    serialLog(ok ? QStringLiteral("open ok") : QStringLiteral("open failure"));
    const ComPort::StaleLock &stale = port->staleLock();
    if (stale.removed) {
        const QString process = stale.process.program.isEmpty()
            ? QString::number(stale.process.pid)
            : QStringLiteral("%1 (%2)").arg(QString::number(stale.process.pid), stale.process.program);
        serialLog(QStringLiteral("%1: removed the stale lock file %2 of user %3; its process %4 had ended")
                      .arg(name, stale.file, stale.owner, process));
    }
    // The port and the reason, once for each new reason until the port opens.
    Reason why;
    switch (port->openFailure()) {
    case ComPort::OpenFailure::None:
    case ComPort::OpenFailure::NoPort:
        break;
    case ComPort::OpenFailure::Missing:
        why = {QT_TR_NOOP("%1: the port does not exist; the device is unplugged or the name is wrong"), {name}};
        break;
    case ComPort::OpenFailure::Busy: {
        const ComPort::Process holder = port->holder();
        if (holder.pid <= 0)
            why = {QT_TR_NOOP("%1: the port is busy; another program holds it"), {name}};
        else if (holder.program.isEmpty())
            why = {QT_TR_NOOP("%1: the port is busy; process %2 holds it"), {name, QString::number(holder.pid)}};
        else
            why = {QT_TR_NOOP("%1: the port is busy; %2 (process %3) holds it"),
                   {name, holder.program, QString::number(holder.pid)}};
        break;
    }
    case ComPort::OpenFailure::StaleLock:
        if (stale.process.program.isEmpty())
            why = {QT_TR_NOOP("%1: the lock file %2 of user %3 is stale: its process %4 has ended; "
                              "remove it as root, or restart the computer"),
                   {name, stale.file, stale.owner, QString::number(stale.process.pid)}};
        else
            why = {QT_TR_NOOP("%1: the lock file %2 of user %3 is stale: its process %4 (%5) has ended; "
                              "remove it as root, or restart the computer"),
                   {name, stale.file, stale.owner, QString::number(stale.process.pid), stale.process.program}};
        break;
    case ComPort::OpenFailure::Refused: {
        const QString group = deviceGroup(name);
        if (group.isEmpty())
            why = {QT_TR_NOOP("%1: permission denied; this user has no right to open it"), {name}};
        else
            why = {QT_TR_NOOP("%1: permission denied; this user may open it after joining group \"%2\" "
                              "and logging in again"),
                   {name, group}};
        break;
    }
    case ComPort::OpenFailure::Other:
        why = {QT_TR_NOOP("%1: the port cannot be opened: %2"), {name, port->openError()}};
        break;
    }
    // serial.log in English; the status bar in the user's language.
    const QString logged = why.text(QString::fromUtf8(why.source));
    if (logged != m_openFailureText) {
        if (!logged.isEmpty())
            serialLog(logged);
        emit comPortProblem(name, why.text(tr(why.source)));
    }
    m_openFailureText = logged;
    return ok;
}

void LinkThread::closeComPort()
{
    if (!port)
        return;
    port->close();
    port.reset();
}

bool LinkThread::comSend(const QByteArray &frame)
{
    const QString text = replyText(frame);
    logCommTrace(0, 0, text);
    if (!port) {
        if (!openComPort())
            return false;
    } else if (!port->isOpen()) {
        closeComPort();
        return false;
    }
    // Stale bytes (a late reply) must not be taken for the answer to this frame.
    port->drain();
    if (!port->write(frame)) {
        closeComPort();
        serialLog(QStringLiteral("SendData failure"));
        return false;
    }
    serialLog(QStringLiteral("SendData:%1").arg(text));
    return true;
}

qint64 LinkThread::comBuffered() const
{
    return port ? port->buffered() : 0;
}

QByteArray LinkThread::comReceive(int length)
{
    QElapsedTimer timer;
    timer.start();
    // One blocking wait per piece that comes, bounded by the reply window.
    while (port && port->isOpen() && port->buffered() < qMax(length, 1)) {
        const qint64 left = m_replyWindowMs - timer.elapsed();
        if (left <= 0)
            break;
        port->waitForInput(int(left));
    }
    const qint64 ready = port ? port->buffered() : 0;
    if (ready >= length && ready > 0) {
        const QByteArray data = port->readAll();
        logCommTrace(0, 1, replyText(data));
        return data;
    }
    if (port)
        port->readAll();
    logCommTrace(0, 1, QString());
    return QByteArray();
}
