/*
 * Works through a save prompt by picking the window to answer, pressing a button or Return, and
 * then looking for a popup with an edit field to take the backup path. The searches share
 * threadWindowList, so a record needed later is copied out before the next search. setTarget()
 * must come before the thread starts, because run() copies the target once. Waits are cut at the
 * deadline, and the save is recorded only after a path was entered.
 */
#include "power/savepromptthread.h"

#include <QDir>
#include <QMutexLocker>
#include <QReadLocker>

#include "core/apppaths.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "platform/platform.h"
#include "power/shutdownclock.h"
#include "power/shutdownwindows.h"

namespace {

// SavedfileDir; an empty one would put the backups at the root of the file system.
QString saveFolder()
{
    QString savedFolderCopy;
    {
        // Held just for the copy, so logging and the later folder work run without the settings
        // lock.
        QReadLocker lock(&sysConfig.lock);
        savedFolderCopy = sysConfig.SavedfileDir;
    }
    if (savedFolderCopy.isEmpty()) {
        savedFolderCopy = appPaths[dataRoot] + QStringLiteral("/Temp");
        serialLog(QStringLiteral("SavedfileDir is empty: backups go to %1").arg(savedFolderCopy));
    }
    return savedFolderCopy;
}

} // namespace

SavePromptThread::SavePromptThread()
{
    setObjectName(QStringLiteral("saveprompt"));
}

void SavePromptThread::setTarget(const SavePromptTarget &target)
{
    QMutexLocker lock(&m_mutex);
    m_target = target;
}

void SavePromptThread::run()
{
    SavePromptTarget t;
    {
        // Working on a copy keeps a later setTarget() from changing a run already under way.
        QMutexLocker lock(&m_mutex);
        t = m_target;
    }
    WindowSystem *ws = platform().windows;
    // Without a known process the windows of the prompt cannot be told from other programs'.
    if (!t.clock || !ws || t.pid <= 0)
        return;
    const auto late = [&] { return t.clock->elapsedMs() >= t.deadlineMs; };
    const auto pause = [&](qint64 ms) {
        // With 500 ms left, pause(2000) sleeps 500 ms; with nothing left it returns at once.
        const qint64 left = t.deadlineMs - t.clock->elapsedMs();
        if (left > 0)
            t.clock->sleepMs(qMin(ms, left));
    };

    // A prompt that stays without a file-name field gets a few more answers, not endless ones.
    for (int round = 0; round <= savePromptRestarts; ++round) {
        // Tested once per round: a round begun in time still does its clicks and typing, with only
        // its waits shortened.
        if (late())
            return;
        collectProcessWindows(*ws, threadWindowList, t.pid);
        if (threadWindowList.isEmpty())
            return;
        // A dialog of the program (its "Save changes?") is the prompt before any main
        // window, whatever the stacking: some window managers keep it below.
        AppWindowRecord prompt = threadWindowList.at(0);
        for (int i = 0; i < threadWindowList.size(); ++i) {
            if (threadWindowList.at(i).kind == WindowKind::Dialog) {
                prompt = threadWindowList.at(i);
                break;
            }
        }

        // This search reuses the list, but prompt is a copy and stays valid.
        collectVisibleChildren(*ws, threadWindowList, t.pid, prompt.hwnd);
        if (threadWindowList.isEmpty()) {
            ws->pressReturn(prompt.hwnd);
        } else if (threadWindowList.at(0).kind == WindowKind::Button) {
            ws->click(threadWindowList.at(0).hwnd);
            ws->click(threadWindowList.at(0).hwnd);
        } else {
            // Kept because the button search reuses the list; if it finds no button, Return goes
            // to this child instead.
            const AppWindowRecord firstChild = threadWindowList.at(0);
            findButtonChild(*ws, threadWindowList, t.pid, prompt.hwnd);
            if (!threadWindowList.isEmpty()) {
                ws->click(threadWindowList.at(0).hwnd);
                ws->click(threadWindowList.at(0).hwnd);
            } else {
                ws->pressReturn(firstChild.hwnd);
            }
        }
        pause(2000);

        collectProcessPopups(*ws, threadWindowList, t.pid);
        // No popup followed the answer, so there is no path to fill in. The run ends after a last
        // wait, without recording a save.
        if (threadWindowList.isEmpty()) {
            pause(2000);
            return;
        }
        const AppWindowRecord dialog = threadWindowList.at(0);

        findEditChild(*ws, threadWindowList, t.pid, dialog.hwnd);
        // A popup without an edit field may be another question, so the next round collects the
        // windows afresh and answers again.
        if (threadWindowList.isEmpty())
            continue;
        const AppWindowRecord field = threadWindowList.at(0);

        const QString folder = saveFolder();
        // Counted up only once a field is found, so unanswered rounds use no number. From 4, the
        // name starts with "backup5_"; the stamp has hyphens in its time because some file systems
        // refuse colons.
        const int number = ++backupCounter;
        const QString stamp = t.clock->localNow().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/backup%1_%2").arg(number).arg(stamp);

        ws->typeText(field.hwnd, path);
        // Reads the field back, and sets the whole text directly if the typing did not produce
        // exactly the path.
        if (ws->text(field.hwnd) != path)
            ws->setText(field.hwnd, path);

        collectButtonChildren(*ws, threadWindowList, t.pid, dialog.hwnd);
        if (threadWindowList.isEmpty()) {
            ws->pressReturn(field.hwnd);
            pause(2000);
        } else {
            const bool second = threadWindowList.size() > 1;
            // Taken before the first click; the 0 is never clicked, because second guards its use.
            const quint64 secondButton = second ? threadWindowList.at(1).hwnd : 0;
            ws->click(threadWindowList.at(0).hwnd);
            pause(2000);
            // The second button is tried only if the dialog is still visible after the first click
            // and the wait.
            if (second && ws->isVisible(dialog.hwnd)) {
                ws->click(secondButton);
                pause(2000);
            }
        }

        // Written whatever became of the dialog.
        recordSavedWindow(t.title);
        return;
    }
}
