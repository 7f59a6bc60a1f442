#include "core/seriallog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <atomic>

namespace {
std::atomic<bool> appendFlag{false};
QString overridePath;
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
