#pragma once

// Once an import or a restore has replaced the files of the settings folder, the settings
// the running program holds in memory are the old ones: from then on it writes no settings
// file (param.ini, a side table) until it starts again. Every writer of those files holds a
// SettingsFileWrite while it writes, and writes only when allowed(); the import and the
// restore hold a SettingsFolderReplace while they move or delete files, so that no write
// runs in between. Any thread; a writer may nest them.

// Taken while one settings file is written.
class SettingsFileWrite final {
public:
    SettingsFileWrite();
    ~SettingsFileWrite();
    SettingsFileWrite(const SettingsFileWrite &) = delete;
    SettingsFileWrite &operator=(const SettingsFileWrite &) = delete;

    // False once the settings folder was replaced in this run; what (a file name) then gets
    // one debug line.
    bool allowed(const char *what) const;

private:
    bool m_allowed;
};

// Taken while the import or the restore replaces files; waits for the writes under way.
class SettingsFolderReplace final {
public:
    SettingsFolderReplace();
    ~SettingsFolderReplace();
    SettingsFolderReplace(const SettingsFolderReplace &) = delete;
    SettingsFolderReplace &operator=(const SettingsFolderReplace &) = delete;

    // The folder now holds other settings than the program's: no writer writes any more.
    void replaced();
};

// True once an import or a restore replaced the settings folder's files in this run.
bool settingsFolderReplaced();
