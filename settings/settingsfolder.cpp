#include "settings/settingsfolder.h"

#include <cstdio>
#include <fcntl.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <unistd.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QTemporaryDir>

bool isSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return false;
    // A drive ("C:") means an absolute Windows path.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return false;
        // Only a folder entry's trailing "/" leaves an empty last part.
        if (part.isEmpty() && i != parts.size() - 1)
            return false;
    }
    return true;
}

namespace {

// A settings folder holds an ini file and a few small databases; an archive that unpacks
// to more is damaged or hostile, and each entry is read whole into memory.
constexpr quint64 kMaxImportBytes = 64 * 1024 * 1024;

struct Entry {
    QString name;
    bool folder = false;
    quint64 size = 0;   // uncompressed, as the archive declares it (reading stops there)
    quint32 crc = 0;
};

// The settings file the monitor reads at start: an import never leaves it empty.
const QLatin1String kParamIni("param.ini");

bool fail(QString *detail, const QString &why)
{
    if (detail)
        *detail = why;
    return false;
}

// Lists the entries, refusing the archive when one of them is unsafe.
bool listEntries(QuaZip &zip, QList<Entry> *entries, QString *detail)
{
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return fail(detail, QStringLiteral("unreadable entry"));
        if (!isSafeEntryName(info.name))
            return fail(detail, QStringLiteral("entry leads out of the folder: ") + info.name);
        if (info.isSymbolicLink())
            return fail(detail, QStringLiteral("entry is a link: ") + info.name);
        entries->append({info.name, info.name.endsWith(QLatin1Char('/')), info.uncompressedSize, info.crc});
    }
    return true;
}

bool syncFile(int fd)
{
    return ::fsync(fd) == 0;
}

// Flushes a folder's entries (a rename into it) to the disk.
void syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// An entry counts as unpacked only when every byte it declares was read, inflated without
// error and matches its CRC; the file is written whole and synced before it is kept.
bool unpackEntry(QuaZip &zip, const Entry &e, const QString &into, QString *detail)
{
    const QString name = zip.getCurrentFileName();
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly))
        return fail(detail, QStringLiteral("cannot open entry ") + name);
    const QByteArray bytes = in.read(qint64(e.size) + 1);
    const int readError = in.getZipError();
    const bool atEnd = in.atEnd();
    in.close();
    if (readError != 0 || in.getZipError() != 0 || !atEnd)
        return fail(detail, QStringLiteral("damaged entry ") + name);
    if (quint64(bytes.size()) != e.size)
        return fail(detail, QStringLiteral("entry %1 holds %2 bytes, not the %3 it declares")
                                .arg(name).arg(bytes.size()).arg(e.size));
    const quint32 crc = quint32(::crc32(::crc32(0L, Z_NULL, 0),
                                        reinterpret_cast<const Bytef *>(bytes.constData()),
                                        uInt(bytes.size())));
    if (crc != e.crc)
        return fail(detail, QStringLiteral("entry %1 fails its CRC check").arg(name));
    if (e.name == kParamIni && bytes.trimmed().isEmpty())
        return fail(detail, QStringLiteral("entry param.ini is empty"));
    QFile out(into);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()
        || !out.flush() || !syncFile(out.handle()))
        return fail(detail, QStringLiteral("cannot write ") + into + QStringLiteral(": ") + out.errorString());
    return true;
}

} // namespace

ImportResult importSettingsZip(const QString &zipFile, const QString &folder, QString *detail)
{
    QuaZip zip(zipFile);
    if (!zip.open(QuaZip::mdUnzip)) {
        // A file that starts as an archive but cannot be opened as one is cut short.
        QFile f(zipFile);
        if (f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("PK\x03\x04", 4)) {
            fail(detail, QStringLiteral("the archive is cut short or damaged"));
            return ImportResult::Failed;
        }
        return ImportResult::NothingWritten;
    }

    QList<Entry> entries;
    if (!listEntries(zip, &entries, detail))
        return ImportResult::Refused;
    if (entries.isEmpty())
        return ImportResult::NothingWritten;
    quint64 total = 0;
    for (const Entry &e : entries) {
        total += qMin(e.size, kMaxImportBytes + 1);
        if (total > kMaxImportBytes) {
            fail(detail, QStringLiteral("the archive unpacks to more than %1 bytes").arg(kMaxImportBytes));
            return ImportResult::Failed;
        }
    }

    if (!QDir().mkpath(folder)) {
        fail(detail, QStringLiteral("cannot create ") + folder);
        return ImportResult::Failed;
    }
    // Hidden, so that neither an export nor a restore sees it; on the folder's own file
    // system, so that moving a file into place is a rename.
    QTemporaryDir staging(folder + QStringLiteral("/.import-XXXXXX"));
    if (!staging.isValid()) {
        fail(detail, QStringLiteral("cannot create a temporary folder in ") + folder);
        return ImportResult::Failed;
    }

    int index = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile(), ++index) {
        const Entry &e = entries.at(index);
        const QString path = staging.path() + QLatin1Char('/') + e.name;
        const QString parent = e.folder ? path : QFileInfo(path).path();
        if (!QDir().mkpath(parent)) {
            fail(detail, QStringLiteral("cannot create ") + parent);
            return ImportResult::Failed;
        }
        if (!e.folder && !unpackEntry(zip, e, path, detail))
            return ImportResult::Failed;
    }
    zip.close();
    if (zip.getZipError() != 0) {
        fail(detail, QStringLiteral("the archive is damaged"));
        return ImportResult::Failed;
    }

    bool written = false;
    QSet<QString> moved;
    QSet<QString> parents;
    for (const Entry &e : entries) {
        const QString target = folder + QLatin1Char('/') + e.name;
        const QString parent = e.folder ? target : QFileInfo(target).path();
        if (!QDir().mkpath(parent)) {
            fail(detail, QStringLiteral("cannot create ") + parent);
            return written ? ImportResult::Written : ImportResult::Failed;
        }
        if (e.folder || moved.contains(e.name))
            continue;   // a name packed twice was unpacked once, the later one winning
        moved.insert(e.name);
        // rename() replaces the old file in one step.
        const QString from = staging.path() + QLatin1Char('/') + e.name;
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(target).constData()) != 0) {
            fail(detail, QStringLiteral("cannot replace ") + target);
            return written ? ImportResult::Written : ImportResult::Failed;
        }
        parents.insert(QFileInfo(target).path());
        written = true;
    }
    for (const QString &parent : qAsConst(parents))
        syncFolder(parent);
    return written ? ImportResult::Written : ImportResult::NothingWritten;
}

void restoreSettingsFolder(const QString &folder)
{
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : files)
        QFile::remove(QStringLiteral("%1/%2").arg(folder, name));
}
