#include "settings/packzip.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/logging.h"

PackZip::PackZip(QObject *parent)
    : QObject(parent)
{
}

bool PackZip::fail(const QString &why, const QString &reason)
{
    m_error = why;
    m_reason = reason;
    qCWarning(lcSettings, "export to %s failed: %s", qPrintable(zipPath), qPrintable(why));
    emit ZipError();
    return false;
}

bool PackZip::zipFolder()
{
    const QLatin1Char slash('/');
    if (!sourceDir.endsWith(slash) || !targetDir.endsWith(slash))
        return fail(QStringLiteral("source or target folder does not end in /"));

    zipName = QDir(sourceDir).dirName() + QStringLiteral(".zip");
    zipPath = targetFile.isEmpty() ? targetDir + zipName : targetFile;

    fileList.clear();
    collectFiles(sourceDir);
    if (fileList.isEmpty())
        return fail(QStringLiteral("no file to pack in ") + sourceDir);

    // QuaZip commits a QSaveFile instead of closing it; cancelWriting() keeps a
    // half-written zip from ever replacing the target.
    QSaveFile out(zipPath);
    QuaZip zip(&out);
    if (!zip.open(QuaZip::mdCreate))
        return fail(QStringLiteral("cannot create the zip: ") + out.errorString(), out.errorString());

    auto abandon = [&](const QString &why, const QString &reason = QString()) {
        out.cancelWriting();
        zip.close();
        return fail(why, reason);
    };

    const int n = fileList.size();
    for (int i = 0; i < n; ++i) {
        const QString path = fileList.at(i);
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return abandon(QStringLiteral("cannot read ") + path + QStringLiteral(": ") + in.errorString(),
                           path + QStringLiteral(": ") + in.errorString());
        QString entryName = path;
        entryName.remove(sourceDir);
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName, path), nullptr, 0, 8, -1,
                        false, -15, 8, 0))
            return abandon(QStringLiteral("cannot start the entry ") + entryName);
        char buffer[64 * 1024];
        qint64 got = 0;
        bool copied = true;
        while ((got = in.read(buffer, sizeof buffer)) > 0) {
            if (entry.write(buffer, got) != got) {
                copied = false;
                break;
            }
        }
        if (got < 0 || !copied || entry.getZipError() != 0)
            return abandon(QStringLiteral("cannot pack ") + path);
        entry.close();
        if (entry.getZipError() != 0)
            return abandon(QStringLiteral("cannot finish the entry ") + entryName);
        in.close();
        emit Status(int(double(i) * 100.0 / n));
    }

    zip.close();
    if (zip.getZipError() != 0 || !QFileInfo::exists(zipPath))
        return fail(QStringLiteral("cannot write the zip: ") + out.errorString(), out.errorString());
    emit Status(100);
    emit ZipEnd(zipPath);
    return true;
}

void PackZip::collectFiles(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : entries) {
        if (info.isDir()) {
            collectFiles(info.absoluteFilePath());
            continue;
        }
        if (info.fileName() == zipName)
            continue;
        fileList.append(info.absoluteFilePath());
    }
}
