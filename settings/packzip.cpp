#include "settings/packzip.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "core/logging.h"
#include "core/sidetablecheck.h"
#include "core/systemio.h"

namespace {
// SQLite's journals beside a table: transient, and no settings.
bool isJournal(const QString &name)
{
    for (const char *suffix : kJournalSuffixes) {
        if (name.endsWith(QLatin1String(suffix)))
            return true;
    }
    return false;
}

// Tries at most this many names for the zip being written.
constexpr int kTempNameTries = 100;
} // namespace

PackZip::PackZip(QObject *parent)
    : QObject(parent)
{
}

bool PackZip::fail(Failure failure, const QString &why, const QString &path, int error)
{
    m_failure = failure;
    m_failedPath = path;
    m_systemError = error;
    m_error = error != 0 ? why + QStringLiteral(": ") + systemText(error) : why;
    qCWarning(lcSettings, "export to %s failed: %s", qPrintable(zipPath), qPrintable(m_error));
    emit ZipError();
    return false;
}

bool PackZip::zipFolder()
{
    const QLatin1Char slash('/');
    if (!sourceDir.endsWith(slash) || !targetDir.endsWith(slash))
        return fail(Failure::Zip, QStringLiteral("source or target folder does not end in /"));

    zipName = QDir(sourceDir).dirName() + QStringLiteral(".zip");
    zipPath = targetFile.isEmpty() ? targetDir + zipName : targetFile;

    fileList.clear();
    collectFiles(sourceDir);
    if (fileList.isEmpty())
        return fail(Failure::NoFiles, QStringLiteral("no file to pack in ") + sourceDir);

    // Packed in memory (a settings folder is small), then written in one piece: the
    // system's error of that write says why an export failed.
    QBuffer buffer;
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return fail(Failure::Zip, QStringLiteral("cannot start the zip"));

    const int n = fileList.size();
    for (int i = 0; i < n; ++i) {
        const QString path = fileList.at(i);
        const QFileInfo info(path);
        // A link is packed as the plain file it names, under its own name.
        if (info.isSymLink() && !QFileInfo(info.canonicalFilePath()).isFile())
            return fail(Failure::NotFile, QStringLiteral("%1 is a link to no plain file").arg(path), path);
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            const int error = errno;
            return fail(Failure::Read, QStringLiteral("cannot read ") + path, path, error != 0 ? error : EIO);
        }
        QString entryName = path;
        entryName.remove(sourceDir);
        // A link's entry takes the time and permissions of the file it names, not a link's.
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName, info.isSymLink() ? info.canonicalFilePath() : path),
                        nullptr, 0, 8, -1, false, -15, 8, 0))
            return fail(Failure::Zip, QStringLiteral("cannot start the entry ") + entryName);
        char chunk[64 * 1024];
        qint64 got = 0;
        bool copied = true;
        while ((got = in.read(chunk, sizeof chunk)) > 0) {
            if (entry.write(chunk, got) != got) {
                copied = false;
                break;
            }
        }
        if (got < 0)
            return fail(Failure::Read, QStringLiteral("cannot read ") + path, path, EIO);
        entry.close();
        if (!copied || entry.getZipError() != 0)
            return fail(Failure::Zip, QStringLiteral("cannot pack ") + path);
        emit Status(int(double(i) * 100.0 / n));
    }
    zip.close();
    if (zip.getZipError() != 0)
        return fail(Failure::Zip, QStringLiteral("cannot finish the zip"));
    if (!writeZip(buffer.data()))
        return false;
    emit Status(100);
    emit ZipEnd(zipPath);
    return true;
}

bool PackZip::writeZip(const QByteArray &bytes)
{
    const QString folder = QFileInfo(zipPath).absolutePath();
    // Created as QFile creates a file, so that the zip is readable as an ordinary file: the
    // system takes the process's umask off 0666.
    QByteArray pattern;
    int fd = -1;
    for (int i = 0; i < kTempNameTries && fd < 0; ++i) {
        pattern = QFile::encodeName(folder + QStringLiteral("/.export-%1")
                                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        fd = ::open(pattern.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(Failure::Write, QStringLiteral("cannot write in ") + folder, folder, errno);
    int error = 0;
    if (!writeAll(fd, bytes.constData(), size_t(bytes.size())) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(pattern.constData(), QFile::encodeName(zipPath).constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(pattern.constData());
        return fail(Failure::Write, QStringLiteral("cannot write ") + zipPath, folder, error);
    }
    return true;
}

void PackZip::collectFiles(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return;
    // System: a link that leads nowhere is listed too, and refused when packed.
    const QFileInfoList entries = dir.entryInfoList(QDir::Dirs | QDir::Files | QDir::System | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &info : entries) {
        const QString name = info.fileName();
        // A link to a folder is not walked: it may lead anywhere, itself included.
        if (info.isDir() && !info.isSymLink()) {
            collectFiles(info.absoluteFilePath());
            continue;
        }
        if (name.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) || isJournal(name))
            continue;
        // Sockets, FIFOs and devices hold no settings.
        if (info.isSymLink() || info.isFile())
            fileList.append(info.absoluteFilePath());
    }
}
