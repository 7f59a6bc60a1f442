#include "platform/platform.h"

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
    if (path.isEmpty())
        path = info.absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha1);
    return QStringLiteral("Corvane-") + QString::fromLatin1(hash.toHex().left(16));
}
