#pragma once

#include <atomic>
#include <functional>

#include <QString>

#include "core/settingsloader.h"

// Import and restore of the settings folder, used by the system settings page.

enum class ImportResult {
    Written,          // every settings file of the archive took its place in the folder
    NothingWritten,   // no zip, or a zip without file entries
    Refused,          // an entry leads out of the folder or is a link: nothing changed
    Failed,           // damaged or too large: nothing changed
    TooManyEntries,   // more entries than a settings archive holds (outcome: entries): not read
    CannotRead,       // the archive cannot be read (outcome: path, error): nothing changed
    CannotWrite,      // the settings folder cannot be written (outcome: path, error): nothing changed
    NoSettingsFile,   // no param.ini at the archive's top level: nothing changed
    NotSettingsText,  // its param.ini is not settings the program reads: nothing changed
    NotSideTable,     // a side table is not the program's table alone: nothing changed
    NotReplaced,      // a file could not take its place (outcome: file, path, error): the
                      // folder was put back as it was
    Cancelled         // stopped on request before any file moved: nothing changed
};

// What an import tells beyond its result.
struct ImportOutcome {
    QString file;              // the side table refused, or the file that could not be replaced
    SettingsPreview settings;  // on Written: what the program takes from the new param.ini
    QString path;              // the file or folder that could not be read or written
    int error = 0;             // the system's error number for path
    qint64 entries = 0;        // on TooManyEntries: the entries the archive holds
};

// Lets another thread stop an import and follow it.
class ImportControl {
public:
    // Stops the import before its next step. True when it will move no file, whatever it
    // is doing now (it may still be waiting on the archive); false when its files are
    // already moving, and then it completes.
    bool cancel();
    bool cancelled() const { return m_state.load() == Cancelled; }
    // The import's side: true when no cancel came first; a later cancel changes nothing.
    bool beginMoving();

    std::function<void(int done, int total)> progress;   // after each entry, in the import's thread

private:
    enum State { Reading, Cancelled, Moving };
    std::atomic<int> m_state{Reading};
};

// A settings archive holds a handful of entries; one with more is not read.
constexpr int kMaxImportEntries = 256;

// Unpacks the settings files of zipFile into folder: param.ini and the side tables the
// program reads, by name, at the archive's top level; other entries (control.db, the
// command queue for the next start, among them) are never written. Every entry is checked
// and the settings files are unpacked into a hidden staging folder first (whole: every
// declared byte, its CRC matching, synced; an empty param.ini counts as damaged), and
// param.ini must read as settings and each side table must open as SQLite and hold the
// table the program reads from it and nothing else but its indexes; the files move into
// place only when all of that holds, all of them or none (the old files are put back when
// one cannot take its place). A side table's journal (-journal, -wal, -shm) goes aside
// with the old file, so that SQLite never plays it into the new one. The moves are
// recorded in the staging folder, so that recoverSettingsImport undoes them should the
// process end half-way. Once the files are in, the running program writes no settings
// file any more (core/settingswrite.h). On Written, detail names the entries left out,
// if any. Any thread; control, when given, may stop it and follow it.
ImportResult importSettingsZip(const QString &zipFile, const QString &folder, QString *detail,
                               ImportOutcome *outcome = nullptr, ImportControl *control = nullptr);

// Undoes an import of folder that a process's end cut off while its files were moving,
// and removes what an unfinished import left; true when an import was undone. Run at the
// start, before the settings are read, by the only monitor of the folder. Lines in
// serial.log say what it did.
bool recoverSettingsImport(const QString &folder);

// True for a relative entry name that stays inside the folder it is unpacked into.
bool isSafeEntryName(const QString &name);

// Deletes the files of folder itself, hidden ones included; sub-folders and links stay.
// The running program writes no settings file afterwards.
void restoreSettingsFolder(const QString &folder);
