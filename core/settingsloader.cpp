#include "core/settingsloader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QWriteLocker>

#include "core/apppaths.h"
#include "core/dbscope.h"
#include "core/logging.h"
#include "core/paramkeys.h"
#include "core/scramble.h"
#include "core/seriallog.h"
#include "core/settingsfields.h"
#include "core/settingsrecords.h"
#include "core/sidetablecheck.h"
#include "core/upscommand.h"

namespace {
// Far beyond any voltage, power or time the settings hold.
constexpr double kMaxSettingReal = 1e9;

// How long one side-table statement may run before it is given up.
constexpr int kSideTableMs = 3000;
// Start-up commands taken from control.db at most; each costs the link one tick.
constexpr int kMaxStartupCommands = 64;

// A value as it may stand in serial.log: short and printable.
QString shown(const QVariant &value)
{
    QString text = value.userType() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                              : value.toString();
    if (text.size() > 40)
        text = text.left(40) + QStringLiteral("...");
    for (QChar &c : text) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return text;
}

// A whole number stored as an integer or as decimal text (blanks around it allowed);
// reals, lists, blobs and NULL are none.
bool wholeNumber(const QVariant &value, qint64 *out)
{
    if (value.isNull())
        return false;
    bool ok = false;
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        *out = value.toLongLong(&ok);
        return ok;
    case QMetaType::QString:
        *out = value.toString().trimmed().toLongLong(&ok, 10);
        return ok;
    default:
        return false;
    }
}

// A line "=5" gives a key without a name; QSettings reports it as a format error only the
// first time it parses the file.
bool hasNamedKey(const QStringList &keys)
{
    return std::any_of(keys.cbegin(), keys.cend(), [](const QString &k) { return !k.trimmed().isEmpty(); });
}

// Reads one top-level key with its default. A file that exists but gives no key at top
// level (junk, another encoding, keys only inside other sections) is set aside whole, with
// one line in serial.log; a missing file is a first start and just gives the defaults.
class IniReader {
public:
    // setAside: where the values set aside go instead of serial.log.
    explicit IniReader(const QString &path, QList<SetAsideValue> *setAside = nullptr)
        : m_path(path)
        , m_setAside(setAside)
    {
        const QFileInfo info(path);
        if (!info.exists())
            return;
        QString why;
        QFile file(path);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly))
            why = QStringLiteral("not a readable file");
        else if (info.size() > kMaxIniBytes)
            why = QStringLiteral("larger than %1 bytes").arg(kMaxIniBytes);
        else if (!looksLikeSettingsText(file.readAll()))
            why = QStringLiteral("not plain text");
        if (why.isEmpty()) {
            m_ini = std::make_unique<QSettings>(path, QSettings::IniFormat);
            if (m_ini->status() != QSettings::NoError)
                why = QStringLiteral("not in settings format");
            else if (!hasNamedKey(m_ini->childKeys()))
                why = QStringLiteral("no settings in its [General] section");
        }
        if (!why.isEmpty()) {
            m_ini.reset();
            if (!m_setAside)
                serialLog(QStringLiteral("%1 could not be read (%2): every setting takes its default").arg(path, why));
        }
    }

    // An int outside min..max, or not a whole number, gives the default and a line in
    // serial.log; an empty or missing key gives the default without one.
    int toInt(const char *key, int def, int min, int max)
    {
        const QVariant stored = value(key, QVariant());
        if (isBlank(stored))
            return def;
        qint64 n = 0;
        if (wholeNumber(stored, &n) && n >= min && n <= max)
            return int(n);
        ignored(key, stored,
                QStringLiteral("not a whole number from %1 to %2").arg(QString::number(min), QString::number(max)),
                QString::number(def));
        return def;
    }
    // A flag other than true/false, 1/0, yes/no or on/off gives the default and a line in
    // serial.log: a stray text must not switch a shutdown on.
    // checkState: the key may also hold 2, the state of a checked box, which the SMS and
    // e-mail test buttons write.
    bool toBool(const char *key, bool def, bool checkState = false)
    {
        const QVariant stored = value(key, QVariant());
        if (isBlank(stored))
            return def;
        if (stored.userType() == QMetaType::Bool)   // written in this run, not read from text
            return stored.toBool();
        const QString text = stored.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("yes")
            || text == QLatin1String("on") || (checkState && text == QLatin1String("2")))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0") || text == QLatin1String("no")
            || text == QLatin1String("off"))
            return false;
        ignored(key, stored, QStringLiteral("not true or false"), def ? QStringLiteral("true") : QStringLiteral("false"));
        return def;
    }
    // A real that is not a finite number (a decimal comma, a unit, text) gives the default
    // and a line in serial.log.
    float toFloat(const char *key, float def)
    {
        const QVariant stored = value(key, QVariant());
        if (isBlank(stored))
            return def;
        bool ok = false;
        double number = 0;
        switch (stored.userType()) {
        case QMetaType::QString:
            number = stored.toString().trimmed().toDouble(&ok);
            break;
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
            number = stored.toDouble(&ok);   // written in this run, not read from text
            break;
        default:
            break;
        }
        if (ok && std::isfinite(number) && std::fabs(number) <= kMaxSettingReal)
            return float(number);
        ignored(key, stored, QStringLiteral("not a number"), QString::number(double(def)));
        return def;
    }
    QString toText(const char *key, const QString &def) { return value(key, def).toString(); }

private:
    QVariant value(const char *key, const QVariant &def)
    {
        return m_ini ? m_ini->value(QLatin1String(key), def) : def;
    }
    static bool isBlank(const QVariant &stored)
    {
        return !stored.isValid()
            || (stored.userType() == QMetaType::QString && stored.toString().trimmed().isEmpty());
    }
    void ignored(const char *key, const QVariant &stored, const QString &why, const QString &used)
    {
        if (m_setAside) {
            m_setAside->append({QLatin1String(key), shown(stored), used});
            return;
        }
        // One pass: a value that holds "%4" is not a place for the next argument.
        serialLog(QStringLiteral("%1: %2=%3 ignored (%4); %5 used")
                      .arg(QFileInfo(m_path).fileName(), QLatin1String(key), shown(stored), why, used));
    }
    QString m_path;
    QList<SetAsideValue> *m_setAside = nullptr;
    std::unique_ptr<QSettings> m_ini;
};

int stopWhenDue(void *deadline)
{
    return static_cast<const QDeadlineTimer *>(deadline)->hasExpired() ? 1 : 0;
}

// The SQLite connection under a Qt one, or null.
sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Runs one select on a side file and hands every row to onRow; returns whether every row
// was read. A missing file is not created; a file that is locked, not a database or
// without the table gives no row. The statement is given up after kSideTableMs: a view
// in place of the table can run for ever.
// The file is opened for writing as well: a write that was cut off (a crash or a power
// cut mid-save) leaves a journal that only a writable connection rolls back, and a
// read-only one would find no rows at all.
// consume, when given, runs after the select in the same transaction (the rows taken are
// removed with it); *consumed tells whether it and the commit went through.
// A file that holds anything beside table and its indexes gives no row: a trigger would
// run with the select or the removal (and might put the rows back), a view could run for
// ever.
bool selectRows(const QString &path, const QString &connection, const QString &table, const QString &statement,
                const std::function<void(const QSqlQuery &)> &onRow, QString *error = nullptr,
                const QString &consume = QString(), bool *consumed = nullptr)
{
    if (consumed)
        *consumed = false;
    if (!QFileInfo::exists(path))
        return false;
    bool complete = false;
    QString openError;
    withDb(path, connection, QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"), [&](QSqlDatabase &db) {
        QDeadlineTimer deadline(kSideTableMs);
        sqlite3 *handle = sqliteHandle(db);
        if (handle)
            sqlite3_progress_handler(handle, 1000, stopWhenDue, &deadline);
        const auto noHandler = qScopeGuard([handle] {
            if (handle)
                sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        });
        QString foreign;
        if (!holdsOnlyTable(db, table, &foreign)) {
            if (error)
                *error = foreign;
            else
                serialLog(QStringLiteral("%1: %2; nothing of it is used").arg(path, foreign));
            return false;
        }
        const bool inTransaction = !consume.isEmpty() && db.transaction();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.exec(statement)) {
            while (q.next())
                onRow(q);
            complete = !q.lastError().isValid();
        }
        if (!complete) {
            if (error)
                *error = q.lastError().text();
            qCWarning(lcCore) << path << q.lastError().text();
            if (deadline.hasExpired())
                serialLog(QStringLiteral("%1: reading it took longer than %2 ms and was given up; nothing of it is used")
                              .arg(path)
                              .arg(kSideTableMs));
        }
        q.clear();
        if (inTransaction) {
            bool done = false;
            if (complete) {
                QSqlQuery remove(db);
                done = remove.exec(consume) && db.commit();
                if (!done && error)
                    *error = remove.lastError().isValid() ? remove.lastError().text() : db.lastError().text();
            }
            if (!done)
                db.rollback();
            if (consumed)
                *consumed = done;
        } else if (complete && !consume.isEmpty() && error) {
            *error = db.lastError().text();
        }
        return complete;
    }, &openError);
    if (!openError.isEmpty()) {
        if (error)
            *error = openError;
        qCWarning(lcCore) << path << openError;
    }
    return complete;
}

// The first column of every row of table, or nothing when it could not be read to its end.
QStringList readTextColumn(const QString &path, const QString &connection, const QString &table)
{
    QStringList list;
    if (!selectRows(path, connection, table, QStringLiteral("select * from %1").arg(table),
                    [&](const QSqlQuery &q) { list.append(q.value(0).toString()); }))
        list.clear();
    return list;
}

template <class R>
void loadKey(IniReader &ini, const char *key, const IntField<R> &f, R &record)
{
    record.*f.member = ini.toInt(key, f.def, f.min, f.max);
}

template <class R>
void loadKey(IniReader &ini, const char *key, const BoolField<R> &f, R &record)
{
    record.*f.member = ini.toBool(key, f.def, f.checkState);
}

template <class R>
void loadKey(IniReader &ini, const char *key, const RealField<R> &f, R &record)
{
    record.*f.member = ini.toFloat(key, f.def);
}

template <class R>
void loadKey(IniReader &ini, const char *key, const TextField<R> &f, R &record)
{
    record.*f.member = ini.toText(key, f.def ? QString::fromLatin1(f.def) : QString());
}

void loadKey(IniReader &ini, const char *prefix, const RealRowsField &f, BatteryParam &record)
{
    for (int n = 0; n < BatteryParam::kTableRows; ++n) {
        const QByteArray key = paramRowKey(prefix, n);
        (record.*f.member)[size_t(n)] = ini.toFloat(key.constData(), f.defaults[n]);
    }
}

// The table's keys that load by themselves, in the table's order.
template <class R, std::size_t N>
void loadFields(IniReader &ini, const ParamField<R> (&table)[N], R &record)
{
    for (const ParamField<R> &field : table) {
        if (field.passes & ParamPass::Load)
            std::visit([&](const auto &spec) { loadKey(ini, field.key, spec, record); }, field.spec);
    }
}

// Every value param.ini gives, as the loader takes it.
struct IniValues {
    CommConfig comm;
    BatteryParam battery;
    int controlTime = 1;
    SysConfig sys;
    SnmpSettings snmp;
    SmsConfig sms;
    EmailConfig email;
};

void readIni(IniReader &ini, IniValues &v)
{
    loadFields(ini, commConfigFields, v.comm);
    loadFields(ini, batteryParamFields, v.battery);
    v.controlTime = ini.toInt(ParamKey::controlTime, 1, 1, 99);
    loadFields(ini, sysConfigFields, v.sys);
    // By hand beside the table: the default lies in the program folder, and the folder
    // always ends up with the platform's own separator.
    const QString savedDefault = appPaths[appDir] + QStringLiteral("/Corvane/Temp");
    v.sys.SavedfileDir =
        ini.toText(ParamKey::SavedfileDir, savedDefault).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The SNMP start flag is read with the system keys and stored under its own lock.
    loadFields(ini, snmpSettingsFields, v.snmp);
    loadFields(ini, smsConfigFields, v.sms);
    loadFields(ini, emailConfigFields, v.email);
    // Stored scrambled: by hand beside the table.
    v.email.SenderPassword = scrambleString(ini.toText(ParamKey::SenderPassword, QString()), 1);
}

void storeSettings(const IniValues &v)
{
    {
        QWriteLocker lock(&commConfig.lock);
        copyFields(commConfigFields, ParamPass::Load, v.comm, commConfig);
    }
    {
        QWriteLocker lock(&batteryParamLock);
        batteryParam = v.battery;
    }
    {
        QWriteLocker lock(&controlTimeLock);
        controlTime = v.controlTime;
    }
    {
        QWriteLocker lock(&sysConfig.lock);
        sysConfig = v.sys;
    }
    {
        QWriteLocker lock(&snmpSettings.lock);
        copyFields(snmpSettingsFields, ParamPass::Load, v.snmp, snmpSettings);
    }
    const QStringList phones = readTextColumn(appPaths[smsDbPath], QStringLiteral("sms"), QStringLiteral("smsuser"));
    {
        QWriteLocker lock(&smsConfig.lock);
        copyFields(smsConfigFields, ParamPass::Load, v.sms, smsConfig);
        smsConfig.phones = phones;
    }
    EmailConfig e = v.email;
    e.recipients = readTextColumn(appPaths[smtpDbPath], QStringLiteral("email"), QStringLiteral("emailuser"));
    QWriteLocker lock(&emailConfig.lock);
    emailConfig = e;
}
}

bool looksLikeSettingsText(const QByteArray &bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7f)
            return false;
    }
    return true;
}

void loadSettings()
{
    IniReader ini(appPaths[paramIniPath]);
    IniValues v;
    readIni(ini, v);
    storeSettings(v);
}

SettingsPreview previewSettings(const QString &path)
{
    SettingsPreview preview;
    IniReader ini(path, &preview.setAside);
    IniValues v;
    readIni(ini, v);
    preview.ComName = v.comm.ComName;
    preview.DeviceComMode = v.comm.DeviceComMode;
    return preview;
}

void loadStartupCommands()
{
    {
        QWriteLocker lock(&UpsCommandQueue.lock);
        UpsCommandQueue.items.clear();
    }
    // A row is a command given once: the rows read are removed in the same transaction,
    // so a stale row never powers the machine off at the next start.
    // One row past the limit tells whether any were left out.
    QList<UpsCommand> commands;
    int rows = 0;
    int skipped = 0;
    QString firstSkipped;
    QString error;
    bool consumed = false;
    const QString path = appPaths[controlDbPath];
    const bool complete = selectRows(
        path, QStringLiteral("control"), QStringLiteral("control"),
        QStringLiteral("select * from control limit %1").arg(kMaxStartupCommands + 1), [&](const QSqlQuery &q) {
            if (++rows > kMaxStartupCommands)
                return;
            qint64 type = 0;
            qint64 minutes = 0;
            if (!wholeNumber(q.value(0), &type) || type < firstUpsCommandType || type > lastUpsCommandType
                || !wholeNumber(q.value(1), &minutes) || minutes < 0 || minutes > maxSettingMinutes) {
                if (skipped++ == 0)
                    firstSkipped = QStringLiteral("row %1 (%2, %3)").arg(rows).arg(shown(q.value(0)), shown(q.value(1)));
                return;
            }
            UpsCommand command;
            command.type = int(type);
            command.minutes = int(minutes);
            // A row names no auto setting: an auto-setting row must change none
            // (StartupSwitch with enable 0 would switch auto start-up off).
            command.subtype = -1;
            commands.append(command);
        },
        &error, QStringLiteral("delete from control"), &consumed);
    if (!complete) {
        if (QFileInfo::exists(path))
            serialLog(QStringLiteral("control.db: the table control cannot be read (%1); no command is taken from it")
                          .arg(error.isEmpty() ? QStringLiteral("unknown error") : error));
        return;
    }
    if (skipped > 0)
        serialLog(QStringLiteral("control.db: %1 rows skipped, the first %2: the type must be a whole number "
                                 "from %3 to %4 and the minutes one from 0 to %5")
                      .arg(QString::number(skipped), firstSkipped, QString::number(firstUpsCommandType),
                           QString::number(lastUpsCommandType), QString::number(maxSettingMinutes)));
    if (rows > kMaxStartupCommands)
        serialLog(QStringLiteral("control.db: only the first %1 rows are read, the rest are dropped")
                      .arg(kMaxStartupCommands));
    int refused = 0;
    for (const UpsCommand &command : commands) {
        // A row that cannot be removed would run again at every start: no shutdown from it.
        if (!consumed && isOutputOffCommand(command.type)) {
            ++refused;
            continue;
        }
        serialLog(QStringLiteral("control.db: command type %1 with %2 minutes queued")
                      .arg(command.type)
                      .arg(command.minutes));
        queueUpsCommand(command);
    }
    if (!consumed && !commands.isEmpty())
        serialLog(QStringLiteral("control.db: its rows cannot be removed (%1); %2 shutdown rows are not run")
                      .arg(error.isEmpty() ? QStringLiteral("unknown error") : error)
                      .arg(refused));
}

void loadSnmpTraps()
{
    QList<SnmpTrapEntry> traps;
    const bool complete = selectRows(appPaths[snmpDbPath], QStringLiteral("snmp"), QStringLiteral("snmp"),
                                     QStringLiteral("select * from snmp"),
               [&](const QSqlQuery &q) {
                   SnmpTrapEntry entry;
                   entry.row = q.value(0).toString().toShort(nullptr, 10);
                   entry.ip = q.value(1).toString();
                   entry.community = q.value(2).toString();
                   traps.append(entry);
               });
    if (!complete)
        return;
    QWriteLocker lock(&snmpSettings.lock);
    snmpSettings.traps.append(traps);
}
