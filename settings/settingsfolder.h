#pragma once

#include <QString>

// Import and restore of the settings folder, used by the system settings page.

enum class ImportResult {
    Written,          // at least one file took its place in the folder
    NothingWritten,   // no zip, or a zip without file entries
    Refused,          // an entry leads out of the folder or is a link: nothing changed
    Failed,           // damaged, too large, or unpacking or moving failed (see detail)
    NoSettingsFile,   // no param.ini at the archive's top level: nothing changed
    NotSettingsText   // its param.ini is not settings the program reads: nothing changed
};

// Unpacks the settings files of zipFile into folder: param.ini and the side tables, by
// name, at the archive's top level; other entries are never written. Every entry is
// checked and the settings files are unpacked into a temporary folder first (whole: every
// declared byte, its CRC matching, synced; an empty param.ini counts as damaged), and
// param.ini must read as settings; the files move into place only when all of that holds.
// On Written, detail names the entries left out, if any.
ImportResult importSettingsZip(const QString &zipFile, const QString &folder, QString *detail);

// True for a relative entry name that stays inside the folder it is unpacked into.
bool isSafeEntryName(const QString &name);

// Deletes the files of folder itself, hidden ones included; sub-folders and links stay.
void restoreSettingsFolder(const QString &folder);
