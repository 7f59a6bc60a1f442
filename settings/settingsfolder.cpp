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
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/apppaths.h"
#include "core/dbscope.h"
#include "core/paramkeys.h"
#include "core/settingsfields.h"
#include "core/settingsloader.h"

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

// The files the program keeps in its settings folder, which an export of it packs at
// its top level.
QSet<QString> settingsFileNames()
{
    QSet<QString> names{kParamIni};
    for (const AppPathSlot slot : {scheduleDbPath, controlDbPath, smsDbPath, smtpDbPath, paramDbPath,
                                   closeFileDbPath, snmpDbPath}) {
        const QString name = QFileInfo(appPaths[slot]).fileName();
        if (!name.isEmpty())
            names.insert(name);
    }
    return names;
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
    for (int n = 0; n < BatteryParam::TableRows; ++n) {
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

// The table the program reads from each side table; param.db is kept but read by none.
QString tableOf(const QString &name)
{
    const QList<QPair<AppPathSlot, const char *>> tables{
        {scheduleDbPath, "schedule"}, {controlDbPath, "control"}, {smsDbPath, "smsuser"},
        {smtpDbPath, "emailuser"},    {closeFileDbPath, "closedfile"}, {snmpDbPath, "snmp"},
        {paramDbPath, nullptr}};
    for (const auto &table : tables) {
        if (QFileInfo(appPaths[table.first]).fileName() == name)
            return table.second ? QString::fromLatin1(table.second) : QString();
    }
    return QString();
}

// A staged side table must be a sound SQLite database with the table the program reads
// from it as a table (a view in its place can run for ever); otherwise the program would
// find none of its rows at the next start.
bool isSideTable(const QString &path, const QString &name, QString *detail)
{
    const QString table = tableOf(name);
    QString why;
    withDb(path, QStringLiteral("settings_import_check"), QStringLiteral("QSQLITE_OPEN_READONLY"),
           [&](QSqlDatabase &db) {
               QSqlQuery q(db);
               if (!q.exec(QStringLiteral("pragma quick_check")) || !q.next()
                   || q.value(0).toString() != QLatin1String("ok")) {
                   why = QStringLiteral("%1 is not a sound SQLite database").arg(name);
                   return false;
               }
               if (table.isEmpty())
                   return true;
               q.prepare(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = ?"));
               q.addBindValue(table);
               if (!q.exec() || !q.next() || q.value(0).toInt() != 1
                   || !q.exec(QStringLiteral("select * from %1 limit 1").arg(table))) {
                   why = QStringLiteral("%1 holds no table %2").arg(name, table);
                   return false;
               }
               return true;
           }, &why);
    return why.isEmpty() || fail(detail, why);
}

// Lists the entries, refusing the archive when one of them is unsafe.
bool listEntries(QuaZip &zip, QList<Entry> *entries, QString *detail)
{
    const QSet<QString> taken = settingsFileNames();
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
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
// error and matches its CRC. One that is not taken is checked the same way (damage anywhere
// refuses the archive) but never written; a taken one is written whole and synced.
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
    // The program never writes an empty param.ini: a copy cut off before its first byte.
    if (e.name == kParamIni && bytes.isEmpty())
        return fail(detail, QStringLiteral("entry param.ini is empty"));
    if (!e.taken)
        return true;
    QFile out(into);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()
        || !out.flush() || !syncFile(out.handle()))
        return fail(detail, QStringLiteral("cannot write ") + into + QStringLiteral(": ") + out.errorString());
    return true;
}

} // namespace

ImportResult importSettingsZip(const QString &zipFile, const QString &folder, QString *detail,
                               ImportOutcome *outcome)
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
        if (!e.folder && !unpackEntry(zip, e, staging.path() + QLatin1Char('/') + e.name, detail))
            return ImportResult::Failed;
    }
    zip.close();
    if (zip.getZipError() != 0) {
        fail(detail, QStringLiteral("the archive is damaged"));
        return ImportResult::Failed;
    }
    if (!isSettingsText(staging.path() + QLatin1Char('/') + kParamIni, detail))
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
        if (name != kParamIni && !isSideTable(staging.path() + QLatin1Char('/') + name, name, detail)) {
            if (outcome)
                outcome->file = name;
            return ImportResult::NotSideTable;
        }
    }
    if (outcome)
        outcome->settings = previewSettings(staging.path() + QLatin1Char('/') + kParamIni);

    // The settings files move in, all or none; everything else in the archive stays out.
    // Each old file is kept under a second name in the staging folder until all are in.
    const QString kept = staging.path() + QStringLiteral("/.kept");
    if (!QDir().mkpath(kept)) {
        fail(detail, QStringLiteral("cannot create ") + kept);
        return ImportResult::Failed;
    }
    struct Move {
        QString target;
        QString old;   // empty: there was none
    };
    QList<Move> done;
    const auto putBack = [&] {
        for (int i = done.size() - 1; i >= 0; --i) {
            const Move &m = done.at(i);
            const QByteArray target = QFile::encodeName(m.target);
            if (m.old.isEmpty())
                ::unlink(target.constData());
            else
                std::rename(QFile::encodeName(m.old).constData(), target.constData());
        }
        syncFolder(folder);
    };
    for (const QString &name : qAsConst(names)) {
        const QString from = staging.path() + QLatin1Char('/') + name;
        const QString target = folder + QLatin1Char('/') + name;
        const QByteArray targetPath = QFile::encodeName(target);
        Move move{target, QString()};
        struct stat info;
        QString why;
        const auto systemError = [] { return QString::fromLocal8Bit(std::strerror(errno)); };
        if (::lstat(targetPath.constData(), &info) == 0) {
            // A link to the old file keeps it in place until the new one replaces it.
            move.old = kept + QLatin1Char('/') + name;
            if (!S_ISREG(info.st_mode))
                why = QStringLiteral("not a plain file");
            else if (::link(targetPath.constData(), QFile::encodeName(move.old).constData()) != 0)
                why = systemError();
        } else if (errno != ENOENT) {
            why = systemError();
        }
        // rename() replaces the old file in one step.
        if (why.isEmpty() && std::rename(QFile::encodeName(from).constData(), targetPath.constData()) != 0)
            why = systemError();
        if (!why.isEmpty()) {
            fail(detail, QStringLiteral("cannot replace %1: %2").arg(target, why));
            putBack();
            if (outcome)
                outcome->file = name;
            return ImportResult::NotReplaced;
        }
        done << move;
    }
    syncFolder(folder);
    // Counted, with a few named: an archive may hold thousands.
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

void restoreSettingsFolder(const QString &folder)
{
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : files)
        QFile::remove(QStringLiteral("%1/%2").arg(folder, name));
}
