// The COM transport of the communication thread.

#include <grp.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QFile>
#include <QReadLocker>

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
    port = std::make_unique<ComPort>(name);
    const bool ok = port->open();
    serialLog(ok ? QStringLiteral("open ok") : QStringLiteral("open failure"));
    if (ok) {
        m_openFailureText.clear();
        return true;
    }
    // The port and the reason, once for each new reason until the port opens.
    QString why;
    switch (port->openFailure()) {
    case ComPort::OpenFailure::None:
    case ComPort::OpenFailure::NoPort:
        break;
    case ComPort::OpenFailure::Missing:
        why = tr("%1: the port does not exist; the device is unplugged or the name is wrong").arg(name);
        break;
    case ComPort::OpenFailure::Busy:
        why = port->holder().isEmpty()
            ? tr("%1: the port is busy; another program holds it").arg(name)
            : tr("%1: the port is busy; %2 holds it").arg(name, port->holder());
        break;
    case ComPort::OpenFailure::Refused: {
        const QString group = deviceGroup(name);
        why = group.isEmpty()
            ? tr("%1: permission denied; this user has no right to open it").arg(name)
            : tr("%1: permission denied; this user may open it after joining group \"%2\" "
                 "and logging in again").arg(name, group);
        break;
    }
    case ComPort::OpenFailure::Other:
        why = tr("%1: the port cannot be opened: %2").arg(name, port->openError());
        break;
    }
    if (!why.isEmpty() && why != m_openFailureText)
        serialLog(why);
    m_openFailureText = why;
    return false;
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
