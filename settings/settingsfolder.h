#pragma once

#include <QString>

// Import and restore of the settings folder, used by the system settings page.

enum class ImportResult {
    Written,          // at least one file took its place in the folder
    NothingWritten,   // no zip, or a zip without file entries
    Refused,          // an entry leads out of the folder or is a link: nothing changed
    Failed            // damaged, too large, or unpacking or moving failed (see detail)
};

// Unpacks zipFile into folder. Every entry is checked and unpacked into a temporary
// folder first (whole: every declared byte, its CRC matching, synced; an empty param.ini
// counts as damaged); the files move into place only when all of them unpacked.
ImportResult importSettingsZip(const QString &zipFile, const QString &folder, QString *detail);

// True for a relative entry name that stays inside the folder it is unpacked into.
bool isSafeEntryName(const QString &name);

// Deletes the files of folder itself, hidden ones included; sub-folders and links stay.
void restoreSettingsFolder(const QString &folder);
