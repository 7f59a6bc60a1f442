/*
 * Keeps settings writers and a folder replacement apart with one read-write lock and one flag.
 * Writers share the read side and sample the flag as they enter; a replacement takes the write
 * side, so each waits for the other. Nothing resets the flag, so a refusal lasts until the process
 * ends.
 */
#include "core/settingswrite.h"

#include <atomic>

#include <QReadWriteLock>

#include "core/logging.h"
#include "core/seriallog.h"

namespace {
// Recursive: a writer's helper may take its own hold inside its caller's.
QReadWriteLock &folderLock()
{
    static QReadWriteLock lock(QReadWriteLock::Recursive);
    return lock;
}

std::atomic<bool> folderReplaced{false};
} // namespace

SettingsFileWrite::SettingsFileWrite()
{
    folderLock().lockForRead();
    // Sampled after the lock is held: a replacement cannot start, and so cannot make this answer
    // stale, before the destructor unlocks.
    m_allowed = !folderReplaced.load(std::memory_order_relaxed);
}

SettingsFileWrite::~SettingsFileWrite()
{
    folderLock().unlock();
}

bool SettingsFileWrite::allowed(const char *what) const
{
    if (!m_allowed)
        qCDebug(lcCore, "%s not written: the settings folder was replaced in this run", what);
    return m_allowed;
}

SettingsFolderReplace::SettingsFolderReplace()
{
    folderLock().lockForWrite();
}

SettingsFolderReplace::~SettingsFolderReplace()
{
    folderLock().unlock();
}

void SettingsFolderReplace::replaced()
{
    // The exchange returns the old value, so repeated calls log once.
    if (!folderReplaced.exchange(true, std::memory_order_relaxed))
        serialLog(QStringLiteral("the settings folder was replaced: the program writes no settings file until it "
                                 "starts again"));
}

bool settingsFolderReplaced()
{
    return folderReplaced.load(std::memory_order_relaxed);
}
