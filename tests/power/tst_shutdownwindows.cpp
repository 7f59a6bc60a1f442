// The computer's shutdown after an output-off command, against a scripted desktop: the
// closing pass (when SaveFlag is set) asks each of the user's windows to close, answers
// save prompts into backup files, ends programs that will not go, records all of it in
// close_file.db and stays within its time budget; then the power-off is asked exactly
// once. The clock is a fake that moves on when the pass sleeps, so the times below are
// the pass's own: 3 s settle, 2 s after each close request, 2 s after each prompt answer.

#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "platform/fakeplatform.h"
#include "power/shutdownclock.h"
#include "power/shutdownwindows.h"
#include "tests/support/closefilereader.h"

namespace {

class FakeClock final : public ShutdownClock {
public:
    qint64 elapsedMs() override { return now.load(); }
    void sleepMs(qint64 ms) override
    {
        QMutexLocker lock(&mutex);
        sleepEnds.append(now.load() + ms);
        now += ms;
    }
    QDateTime localNow() override { return QDateTime(QDate(2024, 3, 3), QTime(10, 5, 4)).addMSecs(now.load()); }
    std::atomic<qint64> now{0};
    // Where each sleep ended, the save-prompt thread's among them.
    QMutex mutex;
    QVector<qint64> sleepEnds;
};

// The pass's sleeps cost nothing, but real time spent elsewhere (waiting on SQLite) counts.
class SleeplessClock final : public ShutdownClock {
public:
    SleeplessClock() { real.start(); }
    qint64 elapsedMs() override { return slept.load() + real.elapsed(); }
    void sleepMs(qint64 ms) override { slept += ms; }
    QDateTime localNow() override { return QDateTime::currentDateTime(); }
    std::atomic<qint64> slept{0};
    QElapsedTimer real;
};

QStringList warnings;
void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        warnings << text;
}

DesktopWindow window(quint64 id, const QString &title, qint64 pid, WindowKind kind = WindowKind::Ordinary,
                     const QString &className = QStringLiteral("Doc"), bool visible = true)
{
    DesktopWindow w;
    w.id = id;
    w.title = title;
    w.className = className;
    w.pid = pid;
    w.kind = kind;
    w.visible = visible;
    return w;
}

QStringList callsFor(const QStringList &calls, const QString &prefix)
{
    QStringList found;
    for (const QString &c : calls)
        if (c.startsWith(prefix))
            found << c;
    return found;
}

// A program with one document that asks to save it: its close request shows a prompt
// with a label and Yes/No buttons; Yes brings a Save-As dialog with a file-name field,
// Save and Cancel; Save writes the file and the program ends.
void scriptSavingProgram(FakeWindowSystem &ws, quint64 main, qint64 pid, int fieldLimit = -1)
{
    const quint64 prompt = main + 1;
    const quint64 dialog = main + 5;
    ws.add(window(main, QStringLiteral("Document %1").arg(main), pid));
    auto previousClose = ws.onClose;
    ws.onClose = [&ws, main, prompt, pid, previousClose](quint64 id) {
        if (id != main) {
            if (previousClose)
                previousClose(id);
            return;
        }
        ws.add(window(prompt, QStringLiteral("Save changes?"), pid, WindowKind::Dialog));
        ws.add(window(prompt + 1, QStringLiteral("Save the changes?"), pid, WindowKind::Other), prompt);
        ws.add(window(prompt + 2, QStringLiteral("Yes"), pid, WindowKind::Button), prompt);
        ws.add(window(prompt + 3, QStringLiteral("No"), pid, WindowKind::Button), prompt);
    };
    auto previousClick = ws.onClick;
    ws.onClick = [&ws, prompt, dialog, pid, fieldLimit, previousClick](quint64 id) {
        if (id == prompt + 2 && ws.isVisible(prompt)) {
            ws.remove(prompt);
            ws.add(window(dialog, QStringLiteral("Save As"), pid, WindowKind::Dialog));
            ws.add(window(dialog + 1, QString(), pid, WindowKind::TextField), dialog);
            ws.add(window(dialog + 2, QStringLiteral("Save"), pid, WindowKind::Button), dialog);
            ws.add(window(dialog + 3, QStringLiteral("Cancel"), pid, WindowKind::Button), dialog);
            ws.setTextLimit(dialog + 1, fieldLimit);
        } else if (id == dialog + 2) {
            ws.endProcess(pid);
        } else if (previousClick) {
            previousClick(id);
        }
    };
}

} // namespace

class ShutdownWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void powerOffOnce_data();
    void powerOffOnce();
    void noPowerOffService();
    void saveFlagClearTouchesNothing();
    void noWindowStillRecordsThePass();
    void skipRules_data();
    void skipRules();
    void windowThatClosesAtOnce_data();
    void windowThatClosesAtOnce();
    void programWithTwoWindowsEndsAfterItsLast();
    void savePromptsAnsweredIntoBackups();
    void emptySaveFolderUsesTheDefault();
    void windowThatNeverCloses();
    void monitorsOwnWindowsUntouched();
    void monitorsAncestorsCloseLast();
    void restartsAreBounded();
    void passStaysWithinItsBudget();
    void noSleepRunsPastTheDeadline_data();
    void noSleepRunsPastTheDeadline();
    void passEndsBeforeTheUpsCutsThePower_data();
    void passEndsBeforeTheUpsCutsThePower();
    void unnamedClientIsNeverSignalled_data();
    void unnamedClientIsNeverSignalled();
    void dialogBelowItsMainWindowIsAnswered();
    void collectionKeeps260();
    void lockedRecordLeavesTheWindowsTheirTime();

private:
    void setSaving(bool save);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void ShutdownWindowsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    derivePaths(m_dir->path());
    QVERIFY(QDir().mkpath(appPaths[dataFolder]));
    QWriteLocker l(&sysConfig.lock);
    sysConfig.SavedfileDir = m_dir->path() + QStringLiteral("/Saved/deep");
}

void ShutdownWindowsTest::cleanup()
{
    m_dir.reset();
}

void ShutdownWindowsTest::setSaving(bool save)
{
    QWriteLocker l(&sysConfig.lock);
    sysConfig.SaveFlag = save;
}

void ShutdownWindowsTest::powerOffOnce_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no saving, accepted") << false << true;
    QTest::newRow("saving, accepted") << true << true;
    QTest::newRow("no saving, refused") << false << false;
    QTest::newRow("saving, refused") << true << false;
}

void ShutdownWindowsTest::powerOffOnce()
{
    QFETCH(bool, save);
    QFETCH(bool, accepted);
    FakePlatform fake;
    fake.powerOff.result = accepted;
    setSaving(save);
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, "power-off failed: \"refused\"");
    FakeClock clock;
    QCOMPARE(shutdownWindows(clock), accepted);
    if (accepted) {
        QCOMPARE(fake.powerOff.calls, 1);
        return;
    }
    // No guard here: the monitor tries again itself every powerOffRetryMs up to the cut
    // (without a frame: the end of the battery's tries), and not past it.
    QVERIFY(fake.powerOff.calls >= 2);
    QVERIFY(clock.now <= powerOffLastTryMs(0));
    QVERIFY(clock.now + powerOffRetryMs > powerOffLastTryMs(0));
}

void ShutdownWindowsTest::noPowerOffService()
{
    FakePlatform fake;
    Platform p = platform();
    p.powerOff = nullptr;
    installPlatform(p);
    setSaving(false);
    // Nothing to try again without a service.
    FakeClock clock;
    QVERIFY(!shutdownWindows(clock));
    QCOMPARE(fake.powerOff.calls, 0);
    QCOMPARE(clock.now.load(), qint64(0));
}

void ShutdownWindowsTest::saveFlagClearTouchesNothing()
{
    FakePlatform fake;
    fake.windows.add(window(1, QStringLiteral("Letter"), 100));
    setSaving(false);
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));
    QCOMPARE(fake.windows.calls(), QStringList());
    QCOMPARE(clock.now.load(), 0);
    QVERIFY(!QFile::exists(appPaths[closeFileDbPath]));
    QCOMPARE(fake.powerOff.calls, 1);
}

void ShutdownWindowsTest::noWindowStillRecordsThePass()
{
    FakePlatform fake;
    setSaving(true);
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));
    QCOMPARE(clock.now.load(), 3000);
    QCOMPARE(tableRows("time"), QStringList{"2024-03-03 10:05:04"});
    QCOMPARE(tableRows("closedfile"), QStringList());
    QCOMPARE(tableRows("savedfile"), QStringList());
    QCOMPARE(fake.powerOff.calls, 1);
}

void ShutdownWindowsTest::skipRules_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("closed");
    const int ordinary = int(WindowKind::Ordinary);
    QTest::newRow("ordinary") << "Notes" << "Doc" << true << ordinary << true;
    QTest::newRow("hidden") << "Notes" << "Doc" << false << ordinary << false;
    QTest::newRow("no title") << "" << "Doc" << true << ordinary << false;
    QTest::newRow("no minimise or maximise") << "Panel" << "Doc" << true << int(WindowKind::Other) << false;
    QTest::newRow("a dialog") << "Find" << "Doc" << true << int(WindowKind::Dialog) << false;
    QTest::newRow("taskbar") << "Bar" << "Shell_TrayWnd" << true << ordinary << false;
    QTest::newRow("desktop") << "Program Manager" << "Progman" << true << ordinary << false;
    QTest::newRow("folder") << "Documents" << "CabinetWClass" << true << ordinary << false;
    QTest::newRow("MS-SDIb") << "Input" << "MS-SDIb" << true << ordinary << false;
    QTest::newRow("TXGuiFoundation") << "Chat" << "TXGuiFoundation" << true << ordinary << false;
    QTest::newRow("UPS Control") << "UPS Control" << "Doc" << true << ordinary << false;
    QTest::newRow("begins with UPS Control") << "UPS Control notes" << "Doc" << true << ordinary << true;
    QTest::newRow("Chinese control title") << QString::fromUtf8("UPS控制") << "Doc" << true << ordinary << false;
    QTest::newRow("product name") << "Corvane" << "Doc" << true << ordinary << false;
    QTest::newRow("test edition") << QString::fromUtf8("Corvane(测试版)") << "Doc" << true << ordinary << false;
    QTest::newRow("other product") << "Tavren" << "Doc" << true << ordinary << false;
    QTest::newRow("IDE") << "main.cpp - Corvane - Qt Creator" << "Doc" << true << ordinary << false;
    QTest::newRow("another program's Corvane window") << "Corvane V2" << "Doc" << true << ordinary << true;
}

void ShutdownWindowsTest::skipRules()
{
    QFETCH(QString, title);
    QFETCH(QString, className);
    QFETCH(bool, visible);
    QFETCH(int, kind);
    QFETCH(bool, closed);
    FakePlatform fake;
    fake.windows.add(window(7, title, 100, WindowKind(kind), className, visible));
    fake.windows.onClose = [&](quint64 id) { fake.windows.endProcess(100); Q_UNUSED(id); };
    setSaving(true);
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));
    QCOMPARE(callsFor(fake.windows.calls(), "close"), closed ? QStringList{"close 7"} : QStringList());
    QCOMPARE(tableRows("closedfile"), closed ? QStringList{title} : QStringList());
    QCOMPARE(fake.powerOff.calls, 1);
}

void ShutdownWindowsTest::windowThatClosesAtOnce_data()
{
    QTest::addColumn<bool>("programEnds");
    QTest::addColumn<QStringList>("terminations");
    QTest::addColumn<qint64>("elapsed");
    // 3 s settle + 2 s after the request (+ 1 s for a program that stays).
    QTest::newRow("program ends with it") << true << QStringList() << qint64(5000);
    QTest::newRow("program stays without windows") << false << QStringList{"terminate 100"} << qint64(6000);
}

void ShutdownWindowsTest::windowThatClosesAtOnce()
{
    QFETCH(bool, programEnds);
    QFETCH(QStringList, terminations);
    QFETCH(qint64, elapsed);
    FakePlatform fake;
    const QString title = QString::fromUtf8("Report 'Q3' \"draft\" — données 数据 😀");
    fake.windows.add(window(1, title, 100));
    fake.windows.onClose = [&](quint64 id) {
        fake.windows.remove(id);
        if (programEnds)
            fake.windows.endProcess(100);
    };
    setSaving(true);
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));
    QCOMPARE(callsFor(fake.windows.calls(), ""), QStringList({"front 1", "close 1"}) + terminations);
    QCOMPARE(clock.now.load(), elapsed);
    QCOMPARE(tableRows("closedfile"), QStringList{title});
    QCOMPARE(tableRows("savedfile"), QStringList());
    QCOMPARE(fake.powerOff.calls, 1);
}

void ShutdownWindowsTest::programWithTwoWindowsEndsAfterItsLast()
{
    FakePlatform fake;
    fake.windows.add(window(2, QStringLiteral("Second"), 100));
    fake.windows.add(window(1, QStringLiteral("First"), 100));
    fake.windows.onClose = [&](quint64 id) { fake.windows.remove(id); };
    setSaving(true);
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));
    QCOMPARE(fake.windows.calls(),
             QStringList({"front 1", "close 1", "front 2", "close 2", "terminate 100"}));
    QCOMPARE(tableRows("closedfile"), QStringList({"First", "Second"}));
}

void ShutdownWindowsTest::savePromptsAnsweredIntoBackups()
{
    FakePlatform fake;
    scriptSavingProgram(fake.windows, 20, 200, 12);
    scriptSavingProgram(fake.windows, 10, 100);
    setSaving(true);
    backupCounter = 0;
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));

    const QString folder = m_dir->path() + QStringLiteral("/Saved/deep");
    QVERIFY(QDir(folder).exists());
    // Prompt answered at 5 s, path typed 2 s later; the second window follows at 10 s.
    const QString first = folder + QStringLiteral("/backup1_2024-03-03 10-05-11");
    const QString second = folder + QStringLiteral("/backup2_2024-03-03 10-05-18");
    const QStringList calls = fake.windows.calls();
    // The prompt's first child is its text: its first button gets two clicks.
    QCOMPARE(callsFor(calls, "click 13"), QStringList({"click 13", "click 13"}));
    QCOMPARE(callsFor(calls, "type 16 "), QStringList{"type 16 " + first});
    QCOMPARE(callsFor(calls, "settext 16 "), QStringList());
    QCOMPARE(callsFor(calls, "click 17"), QStringList{"click 17"});
    QCOMPARE(callsFor(calls, "click 18"), QStringList());   // Cancel is left alone
    QCOMPARE(callsFor(calls, "click 23"), QStringList({"click 23", "click 23"}));
    // The second program's field takes only 12 characters: the path is then set whole.
    QCOMPARE(callsFor(calls, "type 26 "), QStringList{"type 26 " + second});
    QCOMPARE(callsFor(calls, "settext 26 "), QStringList{"settext 26 " + second});
    QCOMPARE(fake.windows.calls().filter("close").size(), 2);
    QCOMPARE(callsFor(calls, "terminate"), QStringList());
    QCOMPARE(tableRows("closedfile"), QStringList({"Document 10", "Document 20"}));
    QCOMPARE(tableRows("savedfile"), QStringList({"Document 10", "Document 20"}));
    QCOMPARE(backupCounter.load(), 2);
}

void ShutdownWindowsTest::emptySaveFolderUsesTheDefault()
{
    FakePlatform fake;
    scriptSavingProgram(fake.windows, 10, 100);
    setSaving(true);
    {
        QWriteLocker l(&sysConfig.lock);
        sysConfig.SavedfileDir.clear();
    }
    backupCounter = 0;
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));
    const QString path = m_dir->path() + QStringLiteral("/Corvane/Temp/backup1_2024-03-03 10-05-11");
    QCOMPARE(callsFor(fake.windows.calls(), "type 16 "), QStringList{"type 16 " + path});
    QVERIFY(QDir(m_dir->path() + QStringLiteral("/Corvane/Temp")).exists());
    QCOMPARE(tableRows("savedfile"), QStringList{"Document 10"});
}

void ShutdownWindowsTest::windowThatNeverCloses()
{
    FakePlatform fake;
    fake.windows.add(window(3, QStringLiteral("Stuck"), 300));
    setSaving(true);
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));
    // With no prompt the main window is answered itself, in each of three runs.
    QCOMPARE(fake.windows.calls(),
             QStringList({"front 3", "close 3", "return 3", "return 3", "return 3", "terminate 300"}));
    // 3 + 2, then three runs of 2 s answer + 2 s without dialog + 1 s, then 1 s after the
    // termination and 1 s as each of the two outer attempts returns.
    QCOMPARE(clock.now.load(), 23000);
    QCOMPARE(tableRows("closedfile"), QStringList{"Stuck"});
    QCOMPARE(tableRows("savedfile"), QStringList());
    QCOMPARE(fake.powerOff.calls, 1);
}

void ShutdownWindowsTest::monitorsOwnWindowsUntouched()
{
    FakePlatform fake;
    const qint64 own = QCoreApplication::applicationPid();
    fake.windows.add(window(5, QStringLiteral("Letter"), 100));
    fake.windows.add(window(4, QStringLiteral("UPS Control - settings"), own));
    fake.windows.add(window(3, QStringLiteral("CorvaneV2.0(20181030)"), own));
    fake.windows.onClose = [&](quint64 id) {
        fake.windows.remove(id);
        fake.windows.endProcess(100);
    };
    setSaving(true);
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));
    QCOMPARE(fake.windows.calls(), QStringList({"front 5", "close 5"}));
    QVERIFY(fake.windows.isVisible(3));
    QVERIFY(fake.windows.isVisible(4));
    QCOMPARE(tableRows("closedfile"), QStringList{"Letter"});
}

void ShutdownWindowsTest::monitorsAncestorsCloseLast()
{
    // The monitor was started from a shell in a terminal: closing the terminal may end the
    // monitor, so its windows are asked last, and it is never ended, stubborn as it is.
    FakePlatform fake;
    fake.windows.ancestors = {600, 700};
    fake.windows.add(window(4, QStringLiteral("Shell"), 600));
    fake.windows.add(window(3, QStringLiteral("Sheet"), 200));
    fake.windows.add(window(2, QStringLiteral("Letter"), 100));
    fake.windows.add(window(1, QStringLiteral("Terminal"), 700));
    fake.windows.onClose = [&](quint64 id) {
        if (id == 2)
            fake.windows.endProcess(100);
        else if (id == 3)
            fake.windows.endProcess(200);
    };
    setSaving(true);
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));
    const QStringList calls = fake.windows.calls();
    QCOMPARE(callsFor(calls, "close"), QStringList({"close 2", "close 3", "close 1", "close 4"}));
    QCOMPARE(callsFor(calls, "terminate"), QStringList());
    QCOMPARE(tableRows("closedfile"), QStringList({"Letter", "Sheet", "Terminal", "Shell"}));
    QCOMPARE(fake.powerOff.calls, 1);
}

void ShutdownWindowsTest::restartsAreBounded()
{
    // The prompt stays whatever it is told and has no file-name field.
    FakePlatform fake;
    fake.windows.add(window(4, QStringLiteral("Editor"), 400));
    fake.windows.onClose = [&](quint64) {
        fake.windows.add(window(50, QStringLiteral("Really?"), 400, WindowKind::Dialog));
    };
    setSaving(true);
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));
    const QStringList calls = fake.windows.calls();
    // Three runs, each answering once and then three times more.
    QCOMPARE(callsFor(calls, "return 50").size(), 12);
    QCOMPARE(callsFor(calls, "terminate"), QStringList{"terminate 400"});
    QCOMPARE(clock.now.load(), 35000);
    QCOMPARE(tableRows("savedfile"), QStringList());
    QCOMPARE(fake.powerOff.calls, 1);
}

void ShutdownWindowsTest::passStaysWithinItsBudget()
{
    // Forty programs whose prompts never go: 35 s each, far beyond the budget.
    FakePlatform fake;
    for (quint64 i = 0; i < 40; ++i)
        fake.windows.add(window(1000 + i, QStringLiteral("Editor %1").arg(i), qint64(1000 + i)), 0, true);
    fake.windows.onClose = [&](quint64 id) {
        fake.windows.add(window(id + 5000, QStringLiteral("Really?"), qint64(id), WindowKind::Dialog));
    };
    setSaving(true);
    FakeClock clock;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ran out of time"));
    QVERIFY(shutdownWindows(clock));
    QCOMPARE(clock.now.load(), closePassBudgetMs);
    const int asked = callsFor(fake.windows.calls(), "close").size();
    QVERIFY2(asked >= 2 && asked < 40, qPrintable(QString::number(asked)));
    QCOMPARE(tableRows("closedfile").size(), asked);
    QCOMPARE(fake.powerOff.calls, 1);
}

void ShutdownWindowsTest::noSleepRunsPastTheDeadline_data()
{
    QTest::addColumn<QString>("program");   // how each of the user's programs behaves
    QTest::addColumn<qint64>("total");      // the pass's bound; its deadline is passTailMs sooner
    // Each deadline falls inside a pause of its own kind (the pass starts at 4.321 s).
    QTest::newRow("in the settle") << "runs on" << qint64(9000);
    QTest::newRow("after a close request") << "runs on" << qint64(20350);
    QTest::newRow("waiting for a program to end") << "runs on" << qint64(18050);
    QTest::newRow("after the prompt runs") << "ignores close" << qint64(16500);
    QTest::newRow("inside a prompt run") << "stuck prompt" << qint64(25300);
}

void ShutdownWindowsTest::noSleepRunsPastTheDeadline()
{
    QFETCH(QString, program);
    QFETCH(qint64, total);
    FakePlatform fake;
    for (quint64 i = 0; i < 10; ++i)
        fake.windows.add(window(1000 + i, QStringLiteral("Editor %1").arg(i), qint64(1000 + i)), 0, true);
    fake.windows.onClose = [&](quint64 id) {
        if (program == QLatin1String("runs on"))   // its window goes, the program stays a while
            fake.windows.remove(id);
        else if (program == QLatin1String("stuck prompt"))   // a prompt that never goes
            fake.windows.add(window(id + 5000, QStringLiteral("Really?"), qint64(id), WindowKind::Dialog));
    };
    FakeClock clock;
    clock.now = 4321;
    const qint64 deadline = clock.now + total - passTailMs;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ran out of time"));
    closeAllUserWindows(clock, total);
    QVERIFY(!clock.sleepEnds.isEmpty());
    for (qint64 end : clock.sleepEnds)
        QVERIFY2(end <= deadline, qPrintable(QStringLiteral("a sleep ends at %1, the deadline is %2").arg(end).arg(deadline)));
    // The pass used its time up to the deadline.
    QCOMPARE(clock.now.load(), deadline);
}

void ShutdownWindowsTest::passEndsBeforeTheUpsCutsThePower_data()
{
    QTest::addColumn<int>("delay");       // minutes of the output-off frame, 0 for none
    QTest::addColumn<qint64>("latest");   // the power-off comes by then (ms after the frame)
    QTest::addColumn<bool>("cutShort");
    // The UPS cuts after delay x 60 s; the power-off comes 30 s before that at the latest.
    QTest::newRow("one minute") << 1 << qint64(30000) << true;
    QTest::newRow("two minutes") << 2 << qint64(90000) << true;
    // Ten minutes leave the usual 90 s budget whole.
    QTest::newRow("ten minutes") << 10 << qint64(90000) << false;
    QTest::newRow("no frame") << 0 << qint64(90000) << false;
}

void ShutdownWindowsTest::passEndsBeforeTheUpsCutsThePower()
{
    // Once S01 went out the UPS switched off in the middle of a 97 s pass.
    QFETCH(int, delay);
    QFETCH(qint64, latest);
    QFETCH(bool, cutShort);
    const QString log = m_dir->filePath(QStringLiteral("serial.log"));
    setSerialLogPath(log);
    // Forty programs that ignore every close request, with prompts that never go.
    FakePlatform fake;
    fake.windows.terminateResult = false;
    for (quint64 i = 0; i < 40; ++i)
        fake.windows.add(window(1000 + i, QStringLiteral("Editor %1").arg(i), qint64(1000 + i)), 0, true);
    fake.windows.onClose = [&](quint64 id) {
        fake.windows.add(window(id + 5000, QStringLiteral("Really?"), qint64(id), WindowKind::Dialog));
    };
    setSaving(true);
    FakeClock clock;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ran out of time"));
    QVERIFY(shutdownWindows(clock, delay));
    setSerialLogPath(QString());
    QCOMPARE(fake.powerOff.calls, 1);
    QVERIFY2(clock.now.load() <= latest, qPrintable(QString::number(clock.now.load())));
    // Never less than 20 s of pass.
    QVERIFY2(clock.now.load() >= 20000, qPrintable(QString::number(clock.now.load())));
    QFile file(log);
    const QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    QCOMPARE(text.contains(QStringLiteral("closing pass cut short")), cutShort);
    if (cutShort)
        QVERIFY2(text.contains(QStringLiteral("%1 s after the output-off command").arg(delay * 60)), qPrintable(text));
}

void ShutdownWindowsTest::unnamedClientIsNeverSignalled_data()
{
    QTest::addColumn<qint64>("pid");
    // 0: no local process owns the window for sure (a client over ssh -X).
    QTest::newRow("no process known") << qint64(0);
    QTest::newRow("init") << qint64(1);
}

void ShutdownWindowsTest::unnamedClientIsNeverSignalled()
{
    QFETCH(qint64, pid);
    FakePlatform fake;
    fake.windows.add(window(7, QStringLiteral("Remote editor"), pid));
    // Another program's prompt: with no process known it must not be taken for this one's.
    fake.windows.add(window(8, QStringLiteral("Save changes?"), 0, WindowKind::Dialog));
    fake.windows.add(window(9, QStringLiteral("Yes"), 0, WindowKind::Button), 8);
    setSaving(true);
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));
    const QStringList calls = fake.windows.calls();
    QCOMPARE(callsFor(calls, "close"), QStringList{"close 7"});
    QCOMPARE(callsFor(calls, "terminate"), QStringList());
    if (pid == 0) {
        QCOMPARE(callsFor(calls, "click"), QStringList());
        QCOMPARE(callsFor(calls, "return"), QStringList());
    }
    QCOMPARE(tableRows("closedfile"), QStringList{QStringLiteral("Remote editor")});
    QCOMPARE(fake.powerOff.calls, 1);
}

void ShutdownWindowsTest::dialogBelowItsMainWindowIsAnswered()
{
    // The window manager keeps the program's "Save changes?" below its main window: the
    // prompt is the dialog all the same, and its Yes saves and ends the program.
    FakePlatform fake;
    fake.windows.add(window(10, QStringLiteral("Letter.txt"), 300));
    fake.windows.add(window(20, QStringLiteral("Save changes?"), 300, WindowKind::Dialog), 0, true);
    fake.windows.add(window(21, QStringLiteral("Yes"), 300, WindowKind::Button), 20);
    fake.windows.add(window(22, QStringLiteral("No"), 300, WindowKind::Button), 20);
    fake.windows.onClick = [&](quint64 id) {
        if (id == 21)
            fake.windows.endProcess(300);
    };
    QCOMPARE(fake.windows.topLevelWindows().first().id, quint64(10));
    setSaving(true);
    FakeClock clock;
    QVERIFY(shutdownWindows(clock));
    const QStringList calls = fake.windows.calls();
    QVERIFY2(callsFor(calls, "click 21").size() >= 1, qPrintable(calls.join(QLatin1Char(','))));
    QCOMPARE(callsFor(calls, "return 10"), QStringList());
    QCOMPARE(callsFor(calls, "terminate"), QStringList());
    QCOMPARE(fake.powerOff.calls, 1);
}

void ShutdownWindowsTest::collectionKeeps260()
{
    FakePlatform fake;
    for (quint64 i = 0; i < 300; ++i)
        fake.windows.add(window(i + 1, QStringLiteral("W%1").arg(i + 1), 100), 0, true);
    WindowCollection list;
    collectAppWindows(fake.windows, list);
    QCOMPARE(list.size(), 260);
    QCOMPARE(list.dropped(), 40);
    QCOMPARE(list.at(0).title, QStringLiteral("W1"));
    QCOMPARE(list.at(259).title, QStringLiteral("W260"));
    QVERIFY(!list.append(AppWindowRecord()));
    list.clear();
    QVERIFY(list.isEmpty());
    QCOMPARE(list.dropped(), 0);
}

void ShutdownWindowsTest::lockedRecordLeavesTheWindowsTheirTime()
{
    // Another program holds close_file.db under an exclusive lock for the whole pass: each
    // record fails after a short wait, and every window is asked to close all the same.
    // At SQLite's usual 5 s a statement the pass would run out of time after a few windows.
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        QSKIP("sqlite3 is not installed");
    QProcess holder;
    holder.setProcessChannelMode(QProcess::MergedChannels);
    holder.start(QStringLiteral("sqlite3"), {appPaths[closeFileDbPath]});
    QVERIFY(holder.waitForStarted(10000));
    holder.write("create table closedfile(name varchar);\nbegin exclusive;\nselect 'locked';\n");
    QByteArray answer;
    QDeadlineTimer locked(15000);
    while (!answer.contains("locked") && holder.state() == QProcess::Running && !locked.hasExpired()) {
        holder.waitForReadyRead(200);
        answer += holder.readAll();
    }
    QVERIFY2(answer.contains("locked"), answer.constData());

    FakePlatform fake;
    const int count = 20;
    for (int i = 0; i < count; ++i)
        fake.windows.add(window(quint64(100 + i), QStringLiteral("Sheet %1").arg(i), 100 + i), 0, true);
    fake.windows.onClose = [&](quint64 id) { fake.windows.endProcess(qint64(id)); };
    setSaving(true);
    SleeplessClock clock;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    const bool accepted = shutdownWindows(clock);
    qInstallMessageHandler(previous);
    holder.write("rollback;\n.quit\n");
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));

    QVERIFY(accepted);
    QCOMPARE(fake.powerOff.calls, 1);
    QCOMPARE(callsFor(fake.windows.calls(), "close").size(), count);
    // Each failed record is a warning line.
    QVERIFY2(warnings.filter(QStringLiteral("locked")).size() >= count, qPrintable(warnings.join('\n')));
    QCOMPARE(tableRows("closedfile"), QStringList());
}

QTEST_GUILESS_MAIN(ShutdownWindowsTest)
#include "tst_shutdownwindows.moc"
