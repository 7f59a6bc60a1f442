#include "core/seriallog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

namespace {
std::atomic<bool> appendFlag{false};
QString overridePath;
// One line at a time, whichever thread writes it.
QMutex fileMutex;
}

void setSerialLogPath(const QString &path)
{
    overridePath = path;
}

void resetSerialLog()
{
    appendFlag = false;
}

void serialLog(const QString &text)
{
    const QString path = overridePath.isEmpty()
        ? QCoreApplication::applicationDirPath() + QStringLiteral("/serial.log")
        : overridePath;
    QMutexLocker lock(&fileMutex);
    QFile file(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    if (appendFlag) {
        mode |= QIODevice::Append;
    } else {
        appendFlag = true;
        mode |= QIODevice::Truncate;
    }
    if (!file.open(mode))
        return;
    if (file.size() > 1048576)
        appendFlag = false;
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))
        + QLatin1Char(' ') + QStringLiteral(": %1\n").arg(text);
    file.write(line.toUtf8());
    file.flush();
    file.close();
}
