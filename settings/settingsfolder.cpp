#include "settings/settingsfolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/apppaths.h"
#include "core/dbscope.h"
#include "core/paramkeys.h"
#include "core/seriallog.h"
#include "core/settingsfields.h"
#include "core/settingsloader.h"
#include "core/settingswrite.h"
#include "core/sidetablecheck.h"
#include "core/systemio.h"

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
    bool taken = false;   // one of the settings files: the only entries ever written
    quint64 size = 0;     // uncompressed, as the archive declares it (reading stops there)
    quint32 crc = 0;
};

// The settings file the monitor reads at start: an import never goes on without it.
const QLatin1String kParamIni("param.ini");

bool fail(QString *detail, const QString &why)
{
    if (detail)
        *detail = why;
    return false;
}

// A side table an import takes: the table the program reads from it (none from param.db,
// which is kept but read by none) and those it writes into it beside that one.
struct SideFile {
    AppPathSlot slot;
    QString table;
    QStringList besides;
};

// The side tables the program keeps in its settings folder. control.db is none: it is a
// queue of commands that another program leaves for the next start, never a setting.
const QList<SideFile> &sideFiles()
{
    static const QList<SideFile> files{
        {scheduleDbPath, QStringLiteral("schedule"), {}},
        {smsDbPath, QStringLiteral("smsuser"), {}},
        {smtpDbPath, QStringLiteral("emailuser"), {}},
        {paramDbPath, QString(), {}},
        // The closing pass writes its other two lists into close_file.db too.
        {closeFileDbPath, QStringLiteral("closedfile"), {QStringLiteral("savedfile"), QStringLiteral("time")}},
        {snmpDbPath, QStringLiteral("snmp"), {}}};
    return files;
}

// The settings files an import takes: param.ini and the side tables, at the folder's top
// level as an export packs them.
QSet<QString> settingsFileNames()
{
    QSet<QString> names{kParamIni};
    for (const SideFile &file : sideFiles()) {
        const QString name = QFileInfo(appPaths[file.slot]).fileName();
        if (!name.isEmpty())
            names.insert(name);
    }
    return names;
}

// The side table of that file name, or none.
const SideFile *sideFileNamed(const QString &name)
{
    for (const SideFile &file : sideFiles()) {
        if (QFileInfo(appPaths[file.slot]).fileName() == name)
            return &file;
    }
    return nullptr;
}

template <class R, std::size_t N>
void addKeys(const ParamField<R> (&table)[N], QSet<QString> *keys)
{
    for (const ParamField<R> &field : table)
        keys->insert(QLatin1String(field.key));
}

// Every key of param.ini that the program reads.
QSet<QString> knownParamKeys()
{
    QSet<QString> keys;
    addKeys(commConfigFields, &keys);
    addKeys(batteryParamFields, &keys);
    addKeys(sysConfigFields, &keys);
    addKeys(snmpSettingsFields, &keys);
    addKeys(smsConfigFields, &keys);
    addKeys(emailConfigFields, &keys);
    // The discharge table's entries are row prefixes, not keys.
    keys.remove(QLatin1String(ParamKey::TimeRow));
    keys.remove(QLatin1String(ParamKey::PowerRow));
    for (int n = 0; n < BatteryParam::kTableRows; ++n) {
        keys.insert(QString::fromLatin1(paramRowKey(ParamKey::TimeRow, n)));
        keys.insert(QString::fromLatin1(paramRowKey(ParamKey::PowerRow, n)));
    }
    // Read beside the tables.
    for (const char *key : {ParamKey::controlTime, ParamKey::NextSD_Time, ParamKey::NextSU_Time,
                            ParamKey::NextST_Time, ParamKey::NextTType, ParamKey::TestTime,
                            ParamKey::listorlist1ShutdownFlag, ParamKey::listorlist1StartupFlag})
        keys.insert(QLatin1String(key));
    return keys;
}

// A staged param.ini must be what the start-up loader reads as settings: small plain text
// in the ini format with at least one of the program's keys at top level. Anything else
// would be set aside at the next start and every setting would take its default.
bool isSettingsText(const QString &path, QString *detail)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(detail, QStringLiteral("cannot read the unpacked param.ini"));
    if (file.size() > kMaxIniBytes)
        return fail(detail, QStringLiteral("param.ini is larger than %1 bytes").arg(kMaxIniBytes));
    if (!looksLikeSettingsText(file.readAll()))
        return fail(detail, QStringLiteral("param.ini is not plain text"));
    file.close();
    const QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return fail(detail, QStringLiteral("param.ini is not in settings format"));
    const QSet<QString> known = knownParamKeys();
    const QStringList keys = ini.childKeys();
    for (const QString &key : keys) {
        if (known.contains(key))
            return true;
    }
    return fail(detail, QStringLiteral("param.ini holds none of the program's settings"));
}

// A staged side table must be a sound SQLite database with the table the program reads
// from it and nothing else but that table's indexes: a view in its place can run for
// ever, a trigger runs with the program's own statements, and the program would find
// none of its rows at the next start, since it refuses such a file (core/sidetablecheck.h).
bool isSideTable(const QString &path, const QString &name, QString *detail)
{
    const SideFile *file = sideFileNamed(name);
    const QString table = file ? file->table : QString();
    const QStringList besides = file ? file->besides : QStringList();
    QString why;
    withDb(path, QStringLiteral("settings_import_check"), QStringLiteral("QSQLITE_OPEN_READONLY"),
           [&](QSqlDatabase &db) {
               QSqlQuery q(db);
               if (!q.exec(QStringLiteral("pragma quick_check")) || !q.next()
                   || q.value(0).toString() != QLatin1String("ok")) {
                   why = QStringLiteral("%1 is not a sound SQLite database").arg(name);
                   return false;
               }
               QString foreign;
               if (!holdsOnlyTable(db, table, &foreign, besides)) {
                   why = QStringLiteral("%1: %2").arg(name, foreign);
                   return false;
               }
               if (!table.isEmpty() && !q.exec(QStringLiteral("select * from %1 limit 1").arg(table))) {
                   why = QStringLiteral("%1 holds no readable table %2").arg(name, table);
                   return false;
               }
               return true;
           }, &why);
    return why.isEmpty() || fail(detail, why);
}

// Lists the entries, refusing the archive when one of them is unsafe; false with
// *tooMany set past kMaxImportEntries.
bool listEntries(QuaZip &zip, QList<Entry> *entries, QString *detail, bool *tooMany)
{
    const QSet<QString> taken = settingsFileNames();
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (entries->size() >= kMaxImportEntries) {
            *tooMany = true;
            return fail(detail, QStringLiteral("more than %1 entries").arg(kMaxImportEntries));
        }
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return fail(detail, QStringLiteral("unreadable entry"));
        // "zip -r x.zip ./*" names the entries "./param.ini": the folder itself.
        QString name = info.name;
        while (name.startsWith(QLatin1String("./")))
            name.remove(0, 2);
        if (name.isEmpty() && !info.name.isEmpty()) {
            entries->append({info.name, true, false, info.uncompressedSize, info.crc});
            continue;
        }
        if (!isSafeEntryName(name))
            return fail(detail, QStringLiteral("entry leads out of the folder: ") + info.name);
        if (info.isSymbolicLink())
            return fail(detail, QStringLiteral("entry is a link: ") + info.name);
        const bool folder = name.endsWith(QLatin1Char('/'));
        entries->append({name, folder, !folder && taken.contains(name), info.uncompressedSize, info.crc});
    }
    return true;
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

// Writes bytes whole into the file, replacing what it held, and syncs it; false with errno
// set.
bool writeSynced(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    if (!writeAll(fd, bytes.constData(), size_t(bytes.size())) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    return ::close(fd) == 0;
}

// An entry counts as unpacked only when every byte it declares was read, inflated without
// error and matches its CRC. One that is not taken is checked the same way (damage anywhere
// refuses the archive) but never written; a taken one is written whole and synced. On a
// write failure *writeError holds the system's error.
bool unpackEntry(QuaZip &zip, const Entry &e, const QString &into, QString *detail, int *writeError)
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
    // The program never writes an empty param.ini: a copy cut off before its first byte.
    if (e.name == kParamIni && bytes.isEmpty())
        return fail(detail, QStringLiteral("entry param.ini is empty"));
    if (!e.taken)
        return true;
    if (!writeSynced(into, bytes)) {
        *writeError = errno;
        return false;
    }
    return true;
}

// The record of an import's moves, in its staging folder: one line per settings file,
// its name, a tab and 1 when an old file stood in its place (0 when none did). While it
// exists the moves may be half done; removing it is the import's last step.
const QLatin1String kMovingRecord("moving");
const QLatin1String kKeptFolder(".kept");
const QLatin1String kStagingPrefix(".import-");

bool renamePath(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool exists(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// Takes back the moves recorded in the staging folder: each old file and journal back in
// its place, each new file without an old one removed.
void undoMoves(const QString &staging, const QString &folder, const QList<QPair<QString, bool>> &moved)
{
    const QString kept = staging + QLatin1Char('/') + kKeptFolder;
    for (const auto &file : moved) {
        const QString target = folder + QLatin1Char('/') + file.first;
        for (const char *suffix : kJournalSuffixes) {
            const QString journal = kept + QLatin1Char('/') + file.first + QLatin1String(suffix);
            if (exists(journal))
                renamePath(journal, target + QLatin1String(suffix));
        }
        if (file.second) {
            const QString old = kept + QLatin1Char('/') + file.first;
            if (exists(old))
                renamePath(old, target);
        } else if (!exists(staging + QLatin1Char('/') + file.first)) {
            // Moved in, with nothing in its place before.
            ::unlink(QFile::encodeName(target).constData());
        }
    }
    syncFolder(folder);
}

} // namespace

bool ImportControl::cancel()
{
    int state = Reading;
    return m_state.compare_exchange_strong(state, Cancelled) || state == Cancelled;
}

bool ImportControl::beginMoving()
{
    int state = Reading;
    return m_state.compare_exchange_strong(state, Moving) || state == Moving;
}

ImportResult importSettingsZip(const QString &zipFile, const QString &folder, QString *detail,
                               ImportOutcome *outcome, ImportControl *control)
{
    ImportOutcome scratch;
    ImportOutcome &out = outcome ? *outcome : scratch;
    const auto cancelled = [control] { return control && control->cancelled(); };
    const auto failed = [&](ImportResult result, const QString &path, int error, const QString &why) {
        out.path = path;
        out.error = error;
        fail(detail, QStringLiteral("%1: %2").arg(why, systemText(error)));
        return result;
    };

    // Opened once, and read through that handle: the archive checked is the archive
    // unpacked. A FIFO or a stalled network file blocks here, in the import's thread.
    const int fd = ::open(QFile::encodeName(zipFile).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failed(ImportResult::CannotRead, zipFile, errno, QStringLiteral("cannot open the archive"));
    QFile archive;
    if (!archive.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(ImportResult::CannotRead, zipFile, EIO, QStringLiteral("cannot open the archive"));
    }
    if (cancelled())
        return ImportResult::Cancelled;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return ImportResult::NothingWritten;
    char start[4] = {};
    const bool startsAsArchive = ::pread(fd, start, sizeof start, 0) == 4 && std::memcmp(start, "PK\x03\x04", 4) == 0;
    QuaZip zip(&archive);
    if (!zip.open(QuaZip::mdUnzip)) {
        // A file that starts as an archive but cannot be opened as one is cut short.
        if (startsAsArchive) {
            fail(detail, QStringLiteral("the archive is cut short or damaged"));
            return ImportResult::Failed;
        }
        return ImportResult::NothingWritten;
    }
    // The count the archive declares, then the entries themselves: either may be the
    // one past the bound.
    out.entries = zip.getEntriesCount();
    if (out.entries > kMaxImportEntries) {
        fail(detail, QStringLiteral("the archive holds %1 entries, more than %2").arg(out.entries).arg(kMaxImportEntries));
        return ImportResult::TooManyEntries;
    }

    QList<Entry> entries;
    bool tooMany = false;
    if (!listEntries(zip, &entries, detail, &tooMany))
        return tooMany ? ImportResult::TooManyEntries : ImportResult::Refused;
    if (entries.isEmpty())
        return ImportResult::NothingWritten;
    const bool hasParamIni = std::any_of(entries.cbegin(), entries.cend(),
                                         [](const Entry &e) { return e.taken && e.name == kParamIni; });
    if (!hasParamIni) {
        fail(detail, QStringLiteral("no param.ini at the top of the archive"));
        return ImportResult::NoSettingsFile;
    }
    quint64 total = 0;
    for (const Entry &e : entries) {
        total += qMin(e.size, kMaxImportBytes + 1);
        if (total > kMaxImportBytes) {
            fail(detail, QStringLiteral("the archive unpacks to more than %1 bytes").arg(kMaxImportBytes));
            return ImportResult::Failed;
        }
    }
    if (cancelled())
        return ImportResult::Cancelled;

    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return failed(ImportResult::CannotWrite, folder, errno, QStringLiteral("cannot create ") + folder);
    // Hidden, so that neither an export nor a restore sees it; on the folder's own file
    // system, so that moving a file into place is a rename.
    QByteArray pattern = QFile::encodeName(folder + QLatin1Char('/') + kStagingPrefix + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(pattern.data()))
        return failed(ImportResult::CannotWrite, folder, errno, QStringLiteral("cannot create a staging folder"));
    const QString staging = QFile::decodeName(pattern);
    const auto removeStaging = qScopeGuard([&] { QDir(staging).removeRecursively(); });

    int index = 0;
    int writeError = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile(), ++index) {
        if (cancelled())
            return ImportResult::Cancelled;
        const Entry &e = entries.at(index);
        if (!e.folder && !unpackEntry(zip, e, staging + QLatin1Char('/') + e.name, detail, &writeError)) {
            if (writeError != 0)
                return failed(ImportResult::CannotWrite, folder, writeError, QStringLiteral("cannot write ") + e.name);
            return ImportResult::Failed;
        }
        if (control && control->progress)
            control->progress(index + 1, entries.size());
    }
    zip.close();
    if (zip.getZipError() != 0) {
        fail(detail, QStringLiteral("the archive is damaged"));
        return ImportResult::Failed;
    }
    if (!isSettingsText(staging + QLatin1Char('/') + kParamIni, detail))
        return ImportResult::NotSettingsText;

    QStringList skipped;
    QStringList names;
    for (const Entry &e : entries) {
        if (!e.taken)
            skipped << e.name;
        else if (!names.contains(e.name))
            names << e.name;   // a name packed twice was unpacked once, the later one winning
    }
    for (const QString &name : qAsConst(names)) {
        if (name != kParamIni && !isSideTable(staging + QLatin1Char('/') + name, name, detail)) {
            out.file = name;
            return ImportResult::NotSideTable;
        }
    }
    out.settings = previewSettings(staging + QLatin1Char('/') + kParamIni);
    const QString kept = staging + QLatin1Char('/') + kKeptFolder;
    if (::mkdir(QFile::encodeName(kept).constData(), 0700) != 0)
        return failed(ImportResult::CannotWrite, folder, errno, QStringLiteral("cannot create ") + kept);
    if (control && !control->beginMoving())
        return ImportResult::Cancelled;

    // The settings files move in, all or none; everything else in the archive stays out.
    // No writer of the program writes the folder meanwhile.
    SettingsFolderReplace replacing;
    QList<QPair<QString, bool>> moved;
    QByteArray record;
    for (const QString &name : qAsConst(names)) {
        const bool old = exists(folder + QLatin1Char('/') + name);
        moved.append({name, old});
        record += QFile::encodeName(name) + (old ? "\t1\n" : "\t0\n");
    }
    if (!writeSynced(staging + QLatin1Char('/') + kMovingRecord, record))
        return failed(ImportResult::CannotWrite, folder, errno, QStringLiteral("cannot record the moves"));
    syncFolder(staging);

    for (const QString &name : qAsConst(names)) {
        const QString from = staging + QLatin1Char('/') + name;
        const QString target = folder + QLatin1Char('/') + name;
        const QByteArray targetPath = QFile::encodeName(target);
        QString failedPath = target;
        int error = 0;
        struct stat old;
        if (::lstat(targetPath.constData(), &old) == 0) {
            // A link to the old file keeps it in place until the new one replaces it.
            if (!S_ISREG(old.st_mode))
                error = EISDIR;
            else if (::link(targetPath.constData(), QFile::encodeName(kept + QLatin1Char('/') + name).constData()) != 0)
                error = errno;
        } else if (errno != ENOENT) {
            error = errno;
        }
        // A hot journal is played back into whatever file then stands under the table's
        // name: the old table's journals move aside with it.
        for (const char *suffix : kJournalSuffixes) {
            const QString journal = target + QLatin1String(suffix);
            if (error == 0 && exists(journal) && !renamePath(journal, kept + QLatin1Char('/') + name + QLatin1String(suffix))) {
                error = errno;
                failedPath = journal;
            }
        }
        // rename() replaces the old file in one step.
        if (error == 0 && !renamePath(from, target))
            error = errno;
        if (error != 0) {
            undoMoves(staging, folder, moved);
            out.file = name;
            return failed(ImportResult::NotReplaced, failedPath, error, QStringLiteral("cannot replace ") + failedPath);
        }
    }
    syncFolder(folder);
    // The import is complete once the record is gone.
    ::unlink(QFile::encodeName(staging + QLatin1Char('/') + kMovingRecord).constData());
    syncFolder(staging);
    replacing.replaced();

    // Counted, with a few named.
    constexpr int kNamed = 5;
    if (detail && skipped.isEmpty())
        detail->clear();
    else if (detail)
        *detail = QStringLiteral("skipped %1 entries: %2%3")
                      .arg(skipped.size())
                      .arg(QStringList(skipped.mid(0, kNamed)).join(QStringLiteral(", ")),
                           skipped.size() > kNamed ? QStringLiteral(", ...") : QString());
    return ImportResult::Written;
}

bool recoverSettingsImport(const QString &folder)
{
    const QSet<QString> known = settingsFileNames();
    bool undone = false;
    const QStringList stagings = QDir(folder).entryList({kStagingPrefix + QLatin1Char('*')},
                                                        QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : stagings) {
        const QString staging = folder + QLatin1Char('/') + name;
        QFile record(staging + QLatin1Char('/') + kMovingRecord);
        if (record.open(QIODevice::ReadOnly)) {
            QList<QPair<QString, bool>> moved;
            for (const QByteArray &line : record.readAll().split('\n')) {
                const QList<QByteArray> fields = line.split('\t');
                const QString file = fields.size() == 2 ? QFile::decodeName(fields.at(0)) : QString();
                if (known.contains(file) && (fields.at(1) == "0" || fields.at(1) == "1"))
                    moved.append({file, fields.at(1) == "1"});
            }
            record.close();
            undoMoves(staging, folder, moved);
            undone = true;
            serialLog(QStringLiteral("%1: an import of settings was cut off while its files moved; the files it "
                                     "had moved were taken back, and the settings folder is as it was before it")
                          .arg(folder));
        } else {
            serialLog(QStringLiteral("%1: the staging folder %2 of an unfinished import of settings was removed")
                          .arg(folder, name));
        }
        QDir(staging).removeRecursively();
    }
    return undone;
}

void restoreSettingsFolder(const QString &folder)
{
    SettingsFolderReplace replacing;
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : files)
        QFile::remove(QStringLiteral("%1/%2").arg(folder, name));
    replacing.replaced();
}
