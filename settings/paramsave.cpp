/*
 * Commits edited settings to the live records and stores them, one function for each group. The
 * field tables (commConfigFields and its siblings) drive both halves: copyFields moves the fields
 * marked Commit into the live record, and tableKeys turns those marked Write into keys for
 * writeKeys. Values the tables do not cover, such as recipient lists, the scrambled password and
 * the derived battery capacity, are handled by hand in their group's function. Where a worker
 * thread may be asleep, it is woken after the commit and outside the lock, so it finds the new
 * values. SnmpParamSave works without a field table.
 */
#include "settings/paramsave.h"

#include <utility>
#include <vector>

#include <QSettings>
#include <QVariant>
#include <QWriteLocker>

#include "battery/batterythread.h"
#include "core/apppaths.h"
#include "core/countdownstate.h"
#include "core/logging.h"
#include "core/parameditbuffers.h"
#include "core/paramkeys.h"
#include "core/scramble.h"
#include "core/settingsfields.h"
#include "core/settingsrecords.h"
#include "core/settingswrite.h"
#include "notify/emailthread.h"
#include "notify/smsthread.h"
#include "settings/sidetable.h"

namespace {
using Keys = std::vector<std::pair<QString, QVariant>>;

// Six significant digits: 1.8f is written as 1.8, not as its longer expansion.
QVariant g6(float value)
{
    // Larger values are rounded too and switch to exponent form: 1234567 becomes "1.23457e+06", so
    // the file can hold less precision than the live float.
    return QString::number(double(value), 'g', 6);
}

// Writes the keys at the top level of param.ini in the given order.
bool writeKeys(const Keys &keys)
{
    // Declared before the QSettings object, so it is destroyed after it and the guard spans the
    // whole write, including whatever QSettings does in its destructor.
    const SettingsFileWrite writing;
    if (!writing.allowed("param.ini"))
        return false;
    // Opening the existing file and setting single keys leaves its other keys as they were; the
    // groups share this file, and each call touches only its own part.
    QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
    for (const auto &key : keys)
        ini.setValue(key.first, key.second);
    // Without the explicit sync QSettings would write later, and the status read next could not
    // yet show a failed write.
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        qCWarning(lcSettings) << appPaths[paramIniPath] << "not written, status" << ini.status();
        return false;
    }
    return true;
}

template <class R>
void addKey(Keys &keys, const char *key, const IntField<R> &f, const R &copy)
{
    // f.member is a pointer to member, so the same overload serves an int field of any record. A
    // value of 5 is stored as the string "5" when asText is set, else as the number 5.
    const int value = copy.*f.member;
    keys.emplace_back(QLatin1String(key), f.asText ? QVariant(QString::number(value)) : QVariant(value));
}

template <class R>
void addKey(Keys &keys, const char *key, const BoolField<R> &f, const R &copy)
{
    keys.emplace_back(QLatin1String(key), copy.*f.member);
}

template <class R>
void addKey(Keys &keys, const char *key, const RealField<R> &f, const R &copy)
{
    keys.emplace_back(QLatin1String(key), g6(copy.*f.member));
}

template <class R>
void addKey(Keys &keys, const char *key, const TextField<R> &f, const R &copy)
{
    keys.emplace_back(QLatin1String(key), copy.*f.member);
}

void addKey(Keys &keys, const char *prefix, const RealRowsField &f, const BatteryParam &copy)
{
    // Covers the full table whatever ParamEffectiveNum says: with 5 rows in use, the rows after
    // the fifth are written as well. n counts from 0, both for the key name and for the array
    // index.
    for (int n = 0; n < BatteryParam::kTableRows; ++n)
        keys.emplace_back(QString::fromLatin1(paramRowKey(prefix, n)), g6((copy.*f.member)[size_t(n)]));
}

// The table's keys that are written as they stand, in the table's order.
template <class R, std::size_t N>
Keys tableKeys(const ParamField<R> (&table)[N], const R &copy)
{
    Keys keys;
    for (const ParamField<R> &field : table) {
        // A field without the Write pass is skipped, which leaves room for a caller to append its
        // key in another form. The visit picks the addKey overload by the field's type, so a new
        // field type needs its own overload or this does not compile.
        if (field.passes & ParamPass::Write)
            std::visit([&](const auto &spec) { addKey(keys, field.key, spec, copy); }, field.spec);
    }
    return keys;
}

QList<QVariantList> textRows(const QStringList &values)
{
    // Each text becomes a row of one column, matching the single "user" column of the SMS and
    // e-mail tables. An empty list gives no rows.
    QList<QVariantList> rows;
    for (const QString &value : values)
        rows.append(QVariantList{value});
    return rows;
}
} // namespace

bool ComParamSave()
{
    // The port name and mode are compared before the commit, while the live record still holds the
    // old values; after the copy a change could no longer be seen.
    const CommConfig &copy = editBuffers.comm;
    // The GUI thread is the only writer of these two fields, so reading them unlocked is safe.
    if (copy.ComName != commConfig.ComName)
        resetAlarmState();
    if (copy.DeviceComMode != commConfig.DeviceComMode)
        resetAlarmState();
    {
        QWriteLocker lock(&commConfig.lock);
        copyFields(commConfigFields, ParamPass::Commit, copy, commConfig);
    }
    // The keys come from the edit copy, not from the live record, so no lock is needed here.
    return writeKeys(tableKeys(commConfigFields, copy));
}

bool SysParamSave()
{
    const SysConfig &copy = editBuffers.sys;
    {
        QWriteLocker lock(&sysConfig.lock);
        copyFields(sysConfigFields, ParamPass::Commit, copy, sysConfig);
    }
    qCDebug(lcSettings) << "SysParamSave:" << appPaths[paramIniPath];
    return writeKeys(tableKeys(sysConfigFields, copy));
}

bool SmsParamSave()
{
    const SmsConfig &copy = editBuffers.sms;
    {
        QWriteLocker lock(&smsConfig.lock);
        copyFields(smsConfigFields, ParamPass::Commit, copy, smsConfig);
        // Kept in memory only.
        smsConfig.testNumber = copy.testNumber;
        smsConfig.countryCode = copy.countryCode;
        // Emptied first, so that a second save replaces the numbers instead of adding them again.
        smsConfig.phones.clear();
        for (const QString &phone : copy.phones)
            smsConfig.phones.append(phone);
    }
    // An SMS thread asleep while SMS was off looks again.
    SmsThread::wake();
    // Both writes run before their results are combined: a failed param.ini does not keep the
    // phone list from being stored.
    const bool keys = writeKeys(tableKeys(smsConfigFields, copy));
    const bool table = rewriteSideTable(appPaths[smsDbPath], QStringLiteral("sms"), QStringLiteral("smsuser"),
                                        QStringLiteral("create table smsuser(user varchar)"), textRows(copy.phones));
    return keys && table;
}

bool EmailParamSave()
{
    const EmailConfig &copy = editBuffers.email;
    {
        QWriteLocker lock(&emailConfig.lock);
        copyFields(emailConfigFields, ParamPass::Commit, copy, emailConfig);
        emailConfig.recipients.clear();
        for (const QString &address : copy.recipients)
            emailConfig.recipients.append(address);
    }
    // An e-mail thread asleep while e-mail was off ticks again.
    EmailThread::wake();
    // Not const, unlike in the groups without extra keys, because the password is appended below.
    Keys keys = tableKeys(emailConfigFields, copy);
    // Stored scrambled: by hand beside the table.
    keys.emplace_back(QLatin1String(ParamKey::SenderPassword), scrambleString(copy.SenderPassword, 0));
    const bool written = writeKeys(keys);
    const bool table = rewriteSideTable(appPaths[smtpDbPath], QStringLiteral("email"), QStringLiteral("emailuser"),
                                        QStringLiteral("create table emailuser(user varchar)"),
                                        textRows(copy.recipients));
    return written && table;
}

bool BatteryParamSave()
{
    const BatteryParam &copy = editBuffers.battery;
    // Converted once, so that the live record and the file get the same number: a CellCapacity of
    // 100 is committed as 100.0f and written as "100".
    const float capacity = float(copy.CellCapacity);
    {
        // This lock stands beside the record, not inside it as in the other groups: BatteryParam
        // is passed around by value, and a QReadWriteLock cannot be copied.
        QWriteLocker lock(&batteryParamLock);
        copyFields(batteryParamFields, ParamPass::Commit, copy, batteryParam);
        // Follows the cell capacity: by hand beside the table, here and in the file.
        batteryParam.BatCapacity = capacity;
    }
    // A battery thread asleep while estimation was off looks again.
    BatteryThread::wake();
    Keys keys = tableKeys(batteryParamFields, copy);
    keys.emplace_back(QLatin1String(ParamKey::BatCapacity), g6(capacity));
    return writeKeys(keys);
}

bool SnmpParamSave()
{
    bool ok = true;
    const bool flag = snmpSettings.snmpStartupFlagEdit;
    bool changed = false;
    {
        QWriteLocker lock(&snmpSettings.lock);
        // Compared with the old live flag before it is overwritten; the result decides below
        // whether the file is touched at all.
        changed = snmpSettings.snmpStartupFlag != flag;
        snmpSettings.snmpStartupFlag = flag;
    }
    if (changed)
        ok = writeKeys({{QLatin1String(ParamKey::snmpStartupFlag), flag}});
    // Only the GUI thread writes the live flag: the value just committed is the live one.
    const bool agentOn = flag;
    // With the agent off, an edited trap list is not committed and trapListChanged stays set, so a
    // later save with the agent on can still pick the list up.
    if (!agentOn || !snmpSettings.trapListChanged)
        return ok;
    snmpSettings.trapListChanged = false;
    // One copy serves both the live list and the table rows, so the rows can be built after the
    // lock is released.
    const QList<SnmpTrapEntry> edited = snmpSettings.trapsEdit;
    {
        QWriteLocker lock(&snmpSettings.lock);
        snmpSettings.traps = edited;
    }
    QList<QVariantList> rows;
    // The values must stand in the column order of the create statement below: row, address,
    // community.
    for (const SnmpTrapEntry &entry : edited)
        rows.append(QVariantList{int(entry.row), entry.ip, entry.community});
    const bool table = rewriteSideTable(
        appPaths[snmpDbPath], QStringLiteral("snmp"), QStringLiteral("snmp"),
        QStringLiteral("create table snmp(row int,snmpTrapIp varchar(20),SnmpTrapCommunity varcar(20))"), rows);
    return ok && table;
}
