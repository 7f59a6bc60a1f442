/*
 * Holds the process's one set of services, and derives the names that keep instances and local
 * servers apart: a hash per data folder, a socket path per user.
 */
#include "platform/platform.h"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include "platform/linuxplatform.h"

namespace {
Platform &installed()
{
    static Platform services = linuxPlatform();
    return services;
}
}

Platform &platform()
{
    return installed();
}

void installPlatform(const Platform &services)
{
    installed() = services;
}

QString instanceLockName(const QString &dataFolder)
{
    QFileInfo info(dataFolder);
    QString path = info.canonicalFilePath();
    // canonicalFilePath() is empty for a folder that does not exist yet, hence the absolute path.
    if (path.isEmpty())
        path = info.absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha1);
    return QStringLiteral("Corvane-") + QString::fromLatin1(hash.toHex().left(16));
}

QString userServerName(const QString &name)
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!folder.startsWith(QLatin1Char('/')))
        return name;
    struct stat info;
    // 022 is write permission for group or others; stat follows a symbolic link to the folder
    // itself.
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != ::geteuid() || (info.st_mode & 022) != 0)
        return name;
    const QString path = folder + QLatin1Char('/') + name;
    // sun_path needs room for a closing NUL, so a path as long as the array is already too long.
    if (QFile::encodeName(path).size() >= qsizetype(sizeof(sockaddr_un{}.sun_path)))
        return name;
    return path;
}
