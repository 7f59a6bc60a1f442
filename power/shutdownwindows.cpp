#include "power/shutdownwindows.h"

#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QReadLocker>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "core/apppaths.h"
#include "core/dbscope.h"
#include "core/logging.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "platform/platform.h"
#include "power/savepromptthread.h"
#include "power/shutdownclock.h"
#include "power/shutdownguard.h"

// Qt's X11 plugin may call exit() while the pass runs on the communication thread: the
// pass's state lives on the heap and is never destroyed, its fixed lists are plain arrays.
WindowCollection &appWindowList = *new WindowCollection;
WindowCollection &threadWindowList = *new WindowCollection;
AppWindowRecord &currentAppWindow = *new AppWindowRecord;
qint64 targetProcessId = 0;
std::atomic<int> backupCounter{0};

namespace {
// What the pass knows while it runs, for closeWindowOrTerminate.
struct PassContext {
    ShutdownClock *clock = nullptr;
    WindowSystem *ws = nullptr;
    qint64 deadlineMs = 0;
    QSet<quint64> finished;   // windows the pass is done with, the current one included
    bool promptThreadStuck = false;
    bool boundByUps = false;   // the deadline comes from the UPS's output-off delay
    QSet<qint64> ancestors;    // the processes that started the monitor
};
PassContext &pass = *new PassContext;

bool late()
{
    return pass.clock->elapsedMs() >= pass.deadlineMs;
}

// Sleeps, but never past the pass's deadline.
void pause(qint64 ms)
{
    const qint64 left = pass.deadlineMs - pass.clock->elapsedMs();
    if (left > 0)
        pass.clock->sleepMs(qMin(ms, left));
}

// Another program's lock on close_file.db costs a statement at most this long, not
// SQLite's 5 s: the record never takes the windows' time.
constexpr int closeFileBusyMs = 200;

void withCloseFileDb(const QString &connection, const std::function<void(QSqlDatabase &)> &work)
{
    QString openError;
    const QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(closeFileBusyMs);
    withDb(appPaths[closeFileDbPath], connection, options, [&](QSqlDatabase &db) {
        work(db);
        return true;
    }, &openError);
    if (!openError.isEmpty())
        qCWarning(lcPower) << "close_file.db:" << openError;
}

void insertName(const QString &connection, const QString &statement, const QString &value)
{
    withCloseFileDb(connection, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        // A lock held elsewhere fails the prepare already.
        bool ok = q.prepare(statement);
        if (ok) {
            q.addBindValue(value);
            ok = q.exec();
        }
        if (!ok)
            qCWarning(lcPower) << statement << q.lastError().text();
    });
}

constexpr const char *excludedClasses[] = {"Shell_TrayWnd", "Progman", "MS-SDIb", "CabinetWClass",
                                            "TXGuiFoundation"};

// Whole titles, in UTF-8.
constexpr const char *skipTitles[] = {"Corvane",
                                      "UPS控制",
                                      "UPS Control",
                                      "Corvane(测试版)",
                                      "Corvane(test)",
                                      "Tavren",
                                      "mainwindow.cpp - Corvane-II - Qt Creator",
                                      "main.cpp - Corvane - Qt Creator"};

bool isExcludedClass(const QString &className)
{
    for (const char *excluded : excludedClasses)
        if (className == QLatin1String(excluded))
            return true;
    return false;
}

// An ordinary visible top-level window with a title, not of the desktop's own classes.
bool isAppWindow(const DesktopWindow &w)
{
    return w.visible && w.kind == WindowKind::Ordinary && !w.title.isEmpty() && !isExcludedClass(w.className);
}

AppWindowRecord recordOf(const DesktopWindow &w)
{
    AppWindowRecord r;
    r.hwnd = w.id;
    r.title = w.title;
    r.className = w.className;
    r.pid = w.pid;
    r.kind = w.kind;
    return r;
}

bool captioned(const DesktopWindow &w)
{
    return w.kind == WindowKind::Ordinary || w.kind == WindowKind::Dialog;
}

void collectChildren(WindowSystem &ws, WindowCollection &into, qint64 pid, quint64 parent,
                     const std::function<bool(const DesktopWindow &)> &wanted)
{
    into.clear();
    for (const DesktopWindow &w : ws.childWindows(parent))
        if (w.pid == pid && w.visible && wanted(w))
            into.append(recordOf(w));
}

qint64 ownPid()
{
    return QCoreApplication::applicationPid();
}

// The monitor's own windows and its own process are never closed or ended, nor init, nor
// the program of a window with no local owner named (pid 0). The programs that started
// the monitor (its terminal) are asked to close but never ended.
void terminateTarget(qint64 pid)
{
    if (pid <= 1 || pid == ownPid() || pass.ancestors.contains(pid))
        return;
    if (!pass.ws->terminateProcess(pid))
        qCWarning(lcPower) << "process" << pid << "did not end";
}

// A program is ended only when the pass has asked every window it shows to close: a
// program that closed one window but still shows another keeps running.
bool showsWindowsLeftToClose(qint64 pid)
{
    for (const DesktopWindow &w : pass.ws->topLevelWindows())
        if (w.pid == pid && isAppWindow(w) && !isSkipTitle(w.title) && !pass.finished.contains(w.id))
            return true;
    return false;
}

void terminateWhenDone(qint64 pid)
{
    if (!showsWindowsLeftToClose(pid))
        terminateTarget(pid);
}

} // namespace

SavePromptThread &savePromptThread()
{
    // Never destroyed: a run may still be inside a platform call when the program exits.
    static SavePromptThread *const thread = new SavePromptThread;
    return *thread;
}

bool isSkipTitle(const QString &title)
{
    const QByteArray utf8 = title.toUtf8();
    for (const char *skipped : skipTitles)
        if (utf8 == skipped)
            return true;
    return false;
}

void collectAppWindows(WindowSystem &ws, WindowCollection &into)
{
    into.clear();
    for (const DesktopWindow &w : ws.topLevelWindows())
        if (isAppWindow(w))
            into.append(recordOf(w));
}

void collectProcessWindows(WindowSystem &ws, WindowCollection &into, qint64 pid)
{
    into.clear();
    for (const DesktopWindow &w : ws.topLevelWindows())
        if (w.pid == pid && w.visible && captioned(w))
            into.append(recordOf(w));
}

void collectVisibleChildren(WindowSystem &ws, WindowCollection &into, qint64 pid, quint64 parent)
{
    collectChildren(ws, into, pid, parent, [](const DesktopWindow &) { return true; });
}

void findButtonChild(WindowSystem &ws, WindowCollection &into, qint64 pid, quint64 parent)
{
    collectChildren(ws, into, pid, parent, [](const DesktopWindow &w) { return w.kind == WindowKind::Button; });
}

void collectProcessPopups(WindowSystem &ws, WindowCollection &into, qint64 pid)
{
    into.clear();
    for (const DesktopWindow &w : ws.topLevelWindows())
        if (w.pid == pid && w.visible && w.kind == WindowKind::Dialog)
            into.append(recordOf(w));
}

void findEditChild(WindowSystem &ws, WindowCollection &into, qint64 pid, quint64 parent)
{
    collectChildren(ws, into, pid, parent,
                    [](const DesktopWindow &w) { return w.kind == WindowKind::TextField; });
}

void collectButtonChildren(WindowSystem &ws, WindowCollection &into, qint64 pid, quint64 parent)
{
    findButtonChild(ws, into, pid, parent);
}

void recordSavedWindow(const QString &title)
{
    insertName(QStringLiteral("param_3"), QStringLiteral("INSERT INTO savedfile VALUES (?)"), title);
}

void closeWindowOrTerminate(AppWindowRecord record, int attempt)
{
    WindowSystem &ws = *pass.ws;
    if (!ws.isVisible(record.hwnd)) {
        // The power-off ends what is left after the deadline; a program that still shows
        // windows for the pass to ask keeps running.
        if (late() || showsWindowsLeftToClose(targetProcessId))
            return;
        // A second for the program to go on its own.
        for (int waited = 0; waited < 1000 && ws.processRunning(targetProcessId) && !late(); waited += 100)
            pause(100);
        if (!late() && ws.processRunning(targetProcessId))
            terminateTarget(targetProcessId);
        return;
    }

    SavePromptThread &t = savePromptThread();
    if (late())
        return;
    if (!pass.promptThreadStuck) {
        SavePromptTarget target;
        target.pid = targetProcessId;
        target.title = currentAppWindow.title;
        target.clock = pass.clock;
        target.deadlineMs = pass.deadlineMs;
        t.setTarget(target);
        t.start();
        const qint64 left = qMax<qint64>(0, pass.deadlineMs - pass.clock->elapsedMs());
        if (!t.wait(static_cast<unsigned long>(left + savePromptWaitGraceMs))) {
            qCWarning(lcPower) << "the save-prompt thread hangs; no more prompts are answered";
            pass.promptThreadStuck = true;
        }
    }
    pause(1000);
    if (!ws.isVisible(record.hwnd))
        return;
    if (attempt + 1 > 2 || pass.promptThreadStuck) {
        if (!late())
            terminateWhenDone(targetProcessId);
        pause(1000);
        return;
    }
    closeWindowOrTerminate(record, attempt + 1);
    pause(1000);
}

qint64 boundedPassMs(int upsDelayMinutes)
{
    return qMax<qint64>(boundedPassFloorMs, qint64(upsDelayMinutes) * 60000 - upsCutMarginMs);
}

void closeAllUserWindows(ShutdownClock &clock, qint64 totalMs)
{
    pass = PassContext();
    pass.clock = &clock;
    pass.ws = platform().windows;
    const qint64 startMs = clock.elapsedMs();
    qint64 budgetMs = closePassBudgetMs;
    if (totalMs > 0 && totalMs - passTailMs < budgetMs) {
        budgetMs = qMax<qint64>(0, totalMs - passTailMs);
        pass.boundByUps = true;
    }
    pass.deadlineMs = startMs + budgetMs;
    const QString began = clock.localNow().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));

    appWindowList.clear();
    pause(3000);
    if (pass.ws)
        collectAppWindows(*pass.ws, appWindowList);
    if (appWindowList.dropped() > 0)
        qCWarning(lcPower) << appWindowList.dropped() << "windows beyond" << WindowCollection::kCapacity
                           << "are left to the power-off";
    // Closing the terminal the monitor was started from may end the monitor: its windows
    // come after all others.
    if (pass.ws) {
        for (const qint64 pid : pass.ws->ancestorProcesses())
            pass.ancestors.insert(pid);
    }
    appWindowList.moveToEnd([](const AppWindowRecord &r) { return pass.ancestors.contains(r.pid); });

    withCloseFileDb(QStringLiteral("param"), [](QSqlDatabase &db) {
        QSqlQuery q(db);
        // The drops fail on a new file; the creates go on regardless.
        for (const char *statement : {"drop table closedfile", "drop table savedfile", "drop table time"})
            q.exec(QString::fromLatin1(statement));
        for (const char *statement : {"create table closedfile(name varchar)", "create table savedfile(name varchar)",
                                      "create table time(time varchar)"}) {
            if (!q.exec(QString::fromLatin1(statement)))
                qCWarning(lcPower) << statement << q.lastError().text();
        }
    });
    insertName(QStringLiteral("param_1"), QStringLiteral("insert into time values(?)"), began);

    for (int i = 0; i < appWindowList.size(); ++i) {
        if (late()) {
            qCWarning(lcPower) << "the closing pass ran out of time;" << appWindowList.size() - i
                               << "windows are left to the power-off";
            break;
        }
        const AppWindowRecord record = appWindowList.at(i);
        currentAppWindow = record;
        pass.finished.insert(record.hwnd);
        if (isSkipTitle(record.title) || record.pid == ownPid())
            continue;
        targetProcessId = record.pid;
        pass.ws->bringToFront(record.hwnd);
        pass.ws->requestClose(record.hwnd);
        pause(2000);
        insertName(QStringLiteral("param_2"), QStringLiteral("INSERT INTO closedfile VALUES (?)"), record.title);
        closeWindowOrTerminate(record, 0);
    }
    if (pass.boundByUps && late())
        serialLog(QStringLiteral("closing pass cut short after %1 s: the UPS turns its output off %2 s after the "
                                 "output-off command, and the power-off must come %3 s before that")
                      .arg((clock.elapsedMs() - startMs) / 1000)
                      .arg((totalMs + upsCutMarginMs) / 1000)
                      .arg(upsCutMarginMs / 1000));
    pass = PassContext();
}

qint64 passLatestEndMs(int upsDelayMinutes)
{
    if (upsDelayMinutes > 0)
        return boundedPassMs(upsDelayMinutes);
    return 3000 + closePassBudgetMs + passTailMs;
}

qint64 powerOffDueMs(int upsDelayMinutes)
{
    if (upsDelayMinutes > 0)
        return qMax<qint64>(0, qint64(upsDelayMinutes) * 60000 - upsCutMarginMs);
    return passLatestEndMs(0) + passEndMarginMs;
}

qint64 powerOffLastTryMs(int upsDelayMinutes)
{
    if (upsDelayMinutes > 0)
        return qint64(upsDelayMinutes) * 60000;
    return powerOffDueMs(0) + batteryTriesMs;
}

bool shutdownWindows(ShutdownClock &clock, int upsDelayMinutes, ShutdownGuard *guard)
{
    bool save;
    {
        QReadLocker lock(&sysConfig.lock);
        save = sysConfig.SaveFlag;
    }
    const qint64 startMs = clock.elapsedMs();
    if (guard)
        guard->passBegins(clock.localNow().addMSecs(save ? passLatestEndMs(upsDelayMinutes) : 0));
    if (save) {
        closeAllUserWindows(clock, upsDelayMinutes > 0 ? boundedPassMs(upsDelayMinutes) : 0);
        serialLog(QStringLiteral("closing pass ended after %1 s; asking for the power-off")
                      .arg((clock.elapsedMs() - startMs) / 1000));
    }
    // The guard asks (one asker); without one the monitor asks itself, again until the cut.
    const bool ok = guard ? guard->askNow()
                          : ShutdownGuard::askItself(
                                platform().powerOff, startMs + powerOffLastTryMs(upsDelayMinutes),
                                [&clock] { return clock.elapsedMs(); }, [&clock](qint64 ms) { clock.sleepMs(ms); },
                                [](const QString &reason) { qCWarning(lcPower) << "power-off failed:" << reason; });
    if (guard)
        guard->passEnds();
    return ok;
}
