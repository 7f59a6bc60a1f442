#pragma once

// Start-up loaders of param.ini and the SQLite side tables in the settings folder, with
// their paths from appPaths. They run on the GUI thread before any worker thread exists,
// store each settings group under its own write lock and write nothing into the settings
// folder but the removal of control.db's rows (a side file's cut-off write is rolled back
// by SQLite): a missing key gives its default; a side table that is missing, unreadable or
// holds anything beside its table and that table's indexes (a trigger, a view, another
// table) is skipped. What they set aside (an int outside its key's range, an unreadable
// param.ini, rows of control.db, such a side table) gets a line in serial.log.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// A real param.ini is a few kilobytes; anything larger than this is not one.
constexpr qint64 kMaxIniBytes = 1 << 20;
// False for bytes that no settings file holds: NUL (UTF-16, binary) and other control
// characters.
bool looksLikeSettingsText(const QByteArray &bytes);

// A value of param.ini that the loader sets aside for its default.
struct SetAsideValue {
    QString key;
    QString value;   // as serial.log shows it: short and printable
    QString used;    // the default taken instead
};

// What loadSettings would take from the param.ini at path, storing nothing and writing
// nothing to serial.log: the port and link mode, and each value it would set aside.
struct SettingsPreview {
    QString ComName;
    int DeviceComMode = 0;
    QList<SetAsideValue> setAside;
};
SettingsPreview previewSettings(const QString &path);

// param.ini into the settings groups; the phone list (sms.db) is read right after the
// SMS keys and the recipient list (smtp.db) right after the e-mail keys.
void loadSettings();

// Empties the command queue, then queues one command per row of table control in
// control.db: column 0 the type (0 to 8), column 1 the minutes (0 to 99999), every other
// field 0. Rows without whole numbers there are skipped; only the first 64 rows are read.
// The rows are removed in the same transaction (file and table stay): each runs once. When
// they cannot be removed, no shutdown (type 6 or 7) is queued from them.
void loadStartupCommands();

// Appends one trap receiver per row of table snmp in snmp.db to the trap list.
void loadSnmpTraps();
