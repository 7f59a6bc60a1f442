#pragma once

#include <QString>

#include "core/settingsloader.h"

// Import and restore of the settings folder, used by the system settings page.

enum class ImportResult {
    Written,          // every settings file of the archive took its place in the folder
    NothingWritten,   // no zip, or a zip without file entries
    Refused,          // an entry leads out of the folder or is a link: nothing changed
    Failed,           // damaged, too large, or unpacking or moving failed (see detail)
    NoSettingsFile,   // no param.ini at the archive's top level: nothing changed
    NotSettingsText,  // its param.ini is not settings the program reads: nothing changed
    NotSideTable,     // a side table is no database holding the program's table: nothing changed
    NotReplaced       // a file could not take its place: the folder was put back as it was
};

// What an import tells beyond its result.
struct ImportOutcome {
    QString file;              // the side table refused, or the file that could not be replaced
    SettingsPreview settings;  // on Written: what the program takes from the new param.ini
};

// Unpacks the settings files of zipFile into folder: param.ini and the side tables, by
// name, at the archive's top level; other entries are never written. Every entry is
// checked and the settings files are unpacked into a temporary folder first (whole: every
// declared byte, its CRC matching, synced; an empty param.ini counts as damaged), and
// param.ini must read as settings and each side table must open as SQLite and hold the
// table the program reads from it; the files move into place only when all of that holds,
// and all of them or none (the old files are put back when one cannot take its place).
// On Written, detail names the entries left out, if any.
ImportResult importSettingsZip(const QString &zipFile, const QString &folder, QString *detail,
                               ImportOutcome *outcome = nullptr);

// True for a relative entry name that stays inside the folder it is unpacked into.
bool isSafeEntryName(const QString &name);

// Deletes the files of folder itself, hidden ones included; sub-folders and links stay.
void restoreSettingsFolder(const QString &folder);
