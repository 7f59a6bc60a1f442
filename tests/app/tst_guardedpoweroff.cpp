#include <csignal>
#include <sys/types.h>

#include <QRegularExpression>
#include <QtTest>

#include "tests/support/shutdownrun.h"

// After the output-off frame the power-off is asked for in time, once, whatever happens to
// the monitor or its desktop on the way: the copied monitor, shown on a private X server,
// runs its closing pass against the upssim program while its terminal is closed by the
// pass, the X server ends, a client holds the server, or the monitor is killed; a failed
// power-off is logged and tried again; a cancel lets the next shutdown through; a plain
// pass still asks once, after its windows are closed; a client behind a forwarder is asked
// to close and its forwarder left alone. While a guard runs, only the guard asks.
class GuardedPowerOffTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void terminalClosedByThePass();
    void passEndsEarly_data();
    void passEndsEarly();
    void serverGrabbedThroughThePass();
    void cancelLetsTheNextShutdownThrough();
    void failedPowerOffIsLoggedAndTriedAgain();
    void plainPassAsksOnceAfterTheWindowCloses();
    void forwardedClientKeepsItsForwarder();
    void monitorEndsDuringItsPowerOff_data();
    void monitorEndsDuringItsPowerOff();
    void noFrameTerminalClosedByThePass();
    void noFrameMonitorEndsDuringThePass_data();
    void noFrameMonitorEndsDuringThePass();
    void cancelOnlyWhenTheUpsTookIt_data();
    void cancelOnlyWhenTheUpsTookIt();
    void missingGuardIsFoundAndTheMonitorTriesAgain();
    void cancelThenTheMonitorEnds_data();
    void cancelThenTheMonitorEnds();
    void restartedMonitorTakesTheGuardOver_data();
    void restartedMonitorTakesTheGuardOver();
    void secondMonitorLeavesTheGuardAlone();
    void lostGuardIsReplaced_data();
    void lostGuardIsReplaced();
    void grabEndsJustAfterTheDeadline();
};

using namespace shutdownrun;

namespace {

// Calls are counted this long after the frame: well past the deadline, so that a second
// call at the deadline would be counted.
constexpr qint64 countAtMs = deadlineMs + 10000;
// The monitor's start-up, up to its first frame.
constexpr int frameWaitMs = 30000;

// Waits until the first call is recorded or the deadline (with slack) passed, then until
// countAtMs after the frame; empty when the calls are `expected` in number and all in time.
QString checkCallsInTime(ShutdownRun &run, qint64 frameMs, int expected)
{
    run.waitUntil(frameMs + deadlineMs + slackMs, [&] { return run.powerOffs().size() >= expected; });
    QList<PowerOffCall> calls = run.powerOffs();
    if (calls.isEmpty())
        return QStringLiteral("no power-off within %1 s of the frame").arg((deadlineMs + slackMs) / 1000)
            + run.report(frameMs);
    for (const PowerOffCall &c : calls) {
        if (c.atMs - frameMs > deadlineMs + slackMs)
            return QStringLiteral("a power-off came %1 ms after the frame").arg(c.atMs - frameMs) + run.report(frameMs);
        if (c.sockets != 0)
            return QStringLiteral("the power-off command of %1 was given %2 sockets").arg(c.caller).arg(c.sockets)
                + run.report(frameMs);
    }
    run.waitUntil(frameMs + countAtMs);
    calls = run.powerOffs();
    QStringList delays;
    for (const PowerOffCall &c : calls)
        delays << QStringLiteral("%1 ms (%2)").arg(c.atMs - frameMs).arg(c.caller);
    qInfo("power-off calls after the frame: %s", qPrintable(delays.join(QStringLiteral(", "))));
    if (calls.size() != expected)
        return QStringLiteral("%1 power-off calls by %2 s after the frame, expected %3")
                   .arg(calls.size())
                   .arg(countAtMs / 1000)
                   .arg(expected)
            + run.report(frameMs);
    return QString();
}

// The guard's first call fails (exit 3), later ones go through.
QString guardFailsOnce(const ShutdownRun &run)
{
    const QString flag = run.root() + "/failed-once";
    return run.powerOffCommand(QString(), 0, QString(),
                               QStringLiteral("if [ ! -e '%1' ]; then : > '%1'; exit 3; fi").arg(flag));
}

// Empty once serial.log says that the guard stood down because the UPS took the cancel,
// within ms; else why not, with the run's report.
QString waitForDisarm(ShutdownRun &run, qint64 frameMs, int ms)
{
    if (run.waitUntil(nowMs() + ms,
                      [&] { return run.serialLog().contains("shutdown guard disarmed: the UPS took the cancel"); }))
        return QString();
    return "the guard was not disarmed" + run.report(frameMs);
}

// The callers of the power-off past the UPS's cut, 62 s after the frame.
QStringList callersAfterTheCut(ShutdownRun &run, qint64 frameMs)
{
    run.waitUntil(frameMs + 62000);
    QStringList callers;
    for (const PowerOffCall &c : run.powerOffs())
        callers << c.caller;
    return callers;
}

// The guard's lines of its asks, how each command ended and what followed a failure, in
// order, without their stamps.
QStringList guardAskLines(const QString &serialLog)
{
    QStringList lines;
    for (const QString &line : serialLog.split(QLatin1Char('\n'))) {
        const int at = line.indexOf(QLatin1String(" : guard: power-off "));
        if (at >= 0)
            lines << line.mid(at + 3);
    }
    return lines;
}

// What the first ask line gives as the reason of the ask of command; empty when it is
// none of the reasons a pass's ask may have.
QString askReason(const QStringList &lines, const QString &command)
{
    const QString head = "guard: power-off asked: " + command + " (";
    for (const QString &why : {QStringLiteral("the monitor's closing pass is over"),
                               QStringLiteral("the deadline was reached")}) {
        if (!lines.isEmpty() && lines.first() == head + why + ")")
            return why;
    }
    return QString();
}

QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString prepare(ShutdownRun &run, bool withX, const QVariantMap &keys, const QList<QPair<int, int>> &rows);

// The monitor started with the power-off command, on the private X server or offscreen,
// up to its output-off frame; empty once the frame came.
QString startForFrame(ShutdownRun &run, bool onX, const QString &powerOff, TracedFrame *frame)
{
    QString error;
    if (!run.startMonitor(run.monitorEnvironment(onX, powerOff), &error))
        return error;
    *frame = run.waitForFrame("S01", frameWaitMs);
    return frame->atMs > 0 ? QString() : "no S01 frame" + run.report(0);
}

// Output-off then cancel from control.db, every power-off failing (exit 3), the UPS showing
// the cancel taken clearMs after it; empty once the cancel went out.
QString cancelAfterAFailedAsk(ShutdownRun &run, int clearMs, bool onX, QString *command, TracedFrame *frame)
{
    QString error;
    if (onX && !run.startXServer(&error))
        return error;
    if (!run.startUps(&error, {"--shutdown-bit", "--cancel-clear-ms", QString::number(clearMs)})
        || !run.prepareProgram(shutdownSettings(1, false), {{6, 0}, {4, 0}}, &error))
        return error;
    *command = run.powerOffCommand(QString(), 0, QString(), "exit 3");
    error = startForFrame(run, onX, *command, frame);
    if (!error.isEmpty())
        return error;
    return run.waitForFrame("C", 15000).atMs > 0 ? QString() : "no cancel" + run.report(frame->atMs);
}

// The monitor with the power-off command on the private X server, and a client that grabs
// the server for seconds as the output-off frame arrives; empty once the grab holds.
QString grabAtTheFrame(ShutdownRun &run, int seconds, const QString &powerOff, TracedFrame *frame,
                       QProcess **grabber)
{
    QString error = prepare(run, true, shutdownSettings(), shutdownNow);
    if (!error.isEmpty())
        return error;
    *grabber = run.startTestClient(xtestclient(), {"--windows", "0", "--grab-on-line", QString::number(seconds)});
    if (!*grabber)
        return QStringLiteral("the grabbing client did not start");
    error = startForFrame(run, true, powerOff, frame);
    if (!error.isEmpty())
        return error;
    (*grabber)->write("grab\n");
    if (!run.waitUntil(nowMs() + 10000, [&] { return (*grabber)->canReadLine(); })
        || (*grabber)->readLine().trimmed() != "grabbed")
        return "the client did not grab the server" + run.report(frame->atMs);
    return QString();
}

// Ends the monitor as the row says: "xgone" ends its X server, "kill" sends SIGKILL,
// "term" SIGTERM (a log-out, or systemd stopping the session).
void endMonitor(ShutdownRun &run, const QString &how)
{
    if (how == QLatin1String("xgone"))
        run.stopXServer();
    else
        ::kill(pid_t(run.monitor().processId()), how == QLatin1String("kill") ? SIGKILL : SIGTERM);
}

// X server, UPS and program folder with the settings and the rows.
QString prepare(ShutdownRun &run, bool withX, const QVariantMap &keys, const QList<QPair<int, int>> &rows)
{
    QString error;
    if (withX && !run.startXServer(&error))
        return error;
    if (!run.startUps(&error) || !run.prepareProgram(keys, rows, &error))
        return error;
    return QString();
}

} // namespace

void GuardedPowerOffTest::initTestCase()
{
    const QString build = qEnvironmentVariable("CORVANE_BUILD_DIR");
    QVERIFY(QFile::exists(build + "/CorvaneUi"));
    QVERIFY(QFile::exists(build + "/upssim"));
    QVERIFY(QFile::exists(xtestclient()));
    for (const char *program : {"Xvfb", "xterm", "xlogo", "sqlite3", "socat"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is not installed (tools/setup --with-tests)").arg(program)));
}

// The user started the monitor by typing its path in an xterm; the pass closes that
// xterm, which hangs up its terminal.
void GuardedPowerOffTest::terminalClosedByThePass()
{
    ShutdownRun run;
    const QString error = prepare(run, true, shutdownSettings(), shutdownNow);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QProcessEnvironment env = run.monitorEnvironment(true, run.powerOffCommand());
    // The shell stays the monitor's parent, as an interactive one would.
    QProcess *xterm = run.startWindowedClient(
        "xterm", {"-title", "Terminal", "-e", "/bin/sh", "-c", "\"$0\"; exit", run.root() + "/CorvaneUi"},
        "Terminal", env);
    QVERIFY2(xterm, "the xterm window did not show");

    const TracedFrame frame = run.waitForFrame("S01", frameWaitMs);
    QVERIFY2(frame.atMs > 0, qPrintable("no S01 frame" + run.report(0)));
    const QString calls = checkCallsInTime(run, frame.atMs, 1);
    QVERIFY2(calls.isEmpty(),
             qPrintable(calls + QStringLiteral("\nxterm running: %1").arg(xterm->state() == QProcess::Running)));
}

void GuardedPowerOffTest::passEndsEarly_data()
{
    QTest::addColumn<QString>("how");   // endMonitor
    QTest::addColumn<int>("afterMs");
    QTest::newRow("X server ends 6 s after the frame") << "xgone" << 6000;
    QTest::newRow("monitor killed 3 s after the frame") << "kill" << 3000;
    QTest::newRow("SIGTERM 3 s after the frame") << "term" << 3000;
}

// The pass is still busy with a client that ignores close (three windows, each asked in
// turn) when the X server ends or the monitor gets SIGKILL or SIGTERM. (SIGTERM lets the
// pass run to its end, then the monitor asks and ends.)
void GuardedPowerOffTest::passEndsEarly()
{
    QFETCH(QString, how);
    QFETCH(int, afterMs);
    const bool serverEnds = how == QLatin1String("xgone");
    ShutdownRun run;
    const QString error = prepare(run, true, shutdownSettings(), shutdownNow);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(run.startTestClient(xtestclient(),
                                {"--title", "Unsaved work", "--windows", "3", "--ignore-close", "--ignore-term"}));
    TracedFrame frame;
    const QString started = startForFrame(run, true, run.powerOffCommand(), &frame);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    const qint64 monitorPid = run.monitor().processId();
    QVERIFY(monitorPid > 1);
    if (serverEnds) {
        // The monitor's window is on the server when it ends.
        QVERIFY2(run.waitUntil(nowMs() + 20000, [&] {
                     return !run.windowsWhere([&](const DesktopWindow &w) { return w.pid == monitorPid; }).isEmpty();
                 }),
                 qPrintable("the monitor's window did not show" + run.report(frame.atMs)));
    }
    run.waitUntil(frame.atMs + afterMs);
    QCOMPARE(run.monitor().state(), QProcess::Running);
    QVERIFY2(run.powerOffs().isEmpty(), qPrintable("the pass was over before the cut" + run.report(frame.atMs)));
    endMonitor(run, how);

    const QString calls = checkCallsInTime(run, frame.atMs, 1);
    QVERIFY2(calls.isEmpty(), qPrintable(calls));
}

// A client grabs the server as the frame arrives and holds it for 90 s: the pass cannot
// list or close a window meanwhile. (A grab held before the frame would hold the monitor's
// start-up itself, connection included, and the frame leaves with the first tick.)
void GuardedPowerOffTest::serverGrabbedThroughThePass()
{
    ShutdownRun run;
    TracedFrame frame;
    QProcess *grabber = nullptr;
    const QString error = grabAtTheFrame(run, 90, run.powerOffCommand(), &frame, &grabber);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(run.powerOffs().isEmpty(), qPrintable("the pass was over before the grab" + run.report(frame.atMs)));

    const QString calls = checkCallsInTime(run, frame.atMs, 1);
    QVERIFY2(calls.isEmpty(), qPrintable(calls));
    // The grab held all along.
    QVERIFY2(grabber->state() == QProcess::Running,
             qPrintable(QStringLiteral("the grabbing client ended early (status %1, code %2): %3")
                            .arg(grabber->exitStatus())
                            .arg(grabber->exitCode())
                            .arg(QString::fromLocal8Bit(grabber->readAllStandardError()))));
}

// Shutdown, cancel, shutdown from control.db at one start: the cancel ends the minute in
// which a second shutdown is dropped, so the UPS gets all three.
void GuardedPowerOffTest::cancelLetsTheNextShutdownThrough()
{
    ShutdownRun run;
    const QString error = prepare(run, false, shutdownSettings(2, false), {{6, 0}, {4, 0}, {6, 0}});
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QString startError;
    QVERIFY2(run.startMonitor(run.monitorEnvironment(false, run.powerOffCommand()), &startError),
             qPrintable(startError));

    // A row costs the link one tick, from its first.
    const TracedFrame first = run.waitForFrame("S02", frameWaitMs);
    QVERIFY2(first.atMs > 0, qPrintable("no S02 frame" + run.report(0)));
    const qint64 started = first.atMs;
    run.waitUntil(started + 10000, [&] { return run.controlFrames().size() >= 3; });
    QByteArrayList commands;
    for (const TracedFrame &f : run.controlFrames())
        commands << f.command;
    QVERIFY2(commands == (QByteArrayList{"S02", "C", "S02"}),
             qPrintable(QStringLiteral("frames %1").arg(QString::fromLatin1(commands.join(' '))) + run.report(started)));
}

// The guard's first power-off fails (exit 3): serial.log says so with the reason, and the
// guard asks once more 10 s later. Each ask is logged with the command before it runs,
// then how the command ended.
void GuardedPowerOffTest::failedPowerOffIsLoggedAndTriedAgain()
{
    ShutdownRun run;
    const QString error = prepare(run, true, shutdownSettings(), shutdownNow);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TracedFrame frame;
    const QString command = guardFailsOnce(run);
    const QString started = startForFrame(run, true, command, &frame);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    const QRegularExpression failed(QStringLiteral("^[-0-9 :.]+ : power-off failed\\b.*exited with 3"),
                                    QRegularExpression::MultilineOption);
    QVERIFY2(run.waitUntil(frame.atMs + deadlineMs + slackMs, [&] { return failed.match(run.serialLog()).hasMatch(); }),
             qPrintable("serial.log has no \"power-off failed\" line with the exit code" + run.report(frame.atMs)));
    const QString calls = checkCallsInTime(run, frame.atMs, 2);
    QVERIFY2(calls.isEmpty(), qPrintable(calls));
    QVERIFY2(run.waitUntil(nowMs() + 10000,
                           [&] { return run.serialLog().contains("guard: power-off command ended with status 0"); }),
             qPrintable(run.report(frame.atMs)));
    const QStringList lines = guardAskLines(run.serialLog());
    const QString why = askReason(lines, command);
    QVERIFY2(!why.isEmpty(), qPrintable(lines.join('\n')));
    const QStringList expected{
        "guard: power-off asked: " + command + " (" + why + ")",
        "guard: power-off command ended with status 3",
        "guard: power-off failed: /bin/sh exited with 3 (asked: " + why + "); asked again in 10 s",
        "guard: power-off asked: " + command + " (" + why + " (try 2))",
        "guard: power-off command ended with status 0",
    };
    QCOMPARE(lines, expected);
}

// An ordinary client that closes when asked: the power-off comes once, after it ended,
// with the guard there all along.
void GuardedPowerOffTest::plainPassAsksOnceAfterTheWindowCloses()
{
    ShutdownRun run;
    const QString error = prepare(run, true, shutdownSettings(), shutdownNow);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QProcess *logo = run.startWindowedClient("xlogo", {"-title", "Logo"}, "Logo");
    QVERIFY2(logo, "the xlogo window did not show");
    // The client's state when the command runs: a letter of /proc/PID/stat, none or Z once
    // it ended.
    const QString note = QStringLiteral("client:$(sed -n 's/.*) \\(.\\).*/\\1/p' /proc/%1/stat 2>/dev/null)")
                             .arg(logo->processId());
    TracedFrame frame;
    const QString command = run.powerOffCommand(note);
    const QString started = startForFrame(run, true, command, &frame);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    const QString calls = checkCallsInTime(run, frame.atMs, 1);
    QVERIFY2(calls.isEmpty(), qPrintable(calls));
    const QString state = run.powerOffs().first().note;
    QVERIFY2(state == "client:" || state == "client:Z",
             qPrintable("xlogo still ran at the power-off: " + state + run.report(frame.atMs)));
    // One call only because the guard stood down, not because there was none.
    QVERIFY2(run.seen("corvaneguard"), qPrintable("no corvaneguard ran from the monitor's folder" + run.report(frame.atMs)));
    // serial.log names the command asked and says how it ended.
    const QStringList lines = guardAskLines(run.serialLog());
    const QString why = askReason(lines, command);
    QVERIFY2(!why.isEmpty(), qPrintable(lines.join('\n') + run.report(frame.atMs)));
    QCOMPARE(lines, (QStringList{"guard: power-off asked: " + command + " (" + why + ")",
                                 "guard: power-off command ended with status 0"}));
}

// As over ssh -X: the client reaches the display through socat, so the X server names
// socat as the window's client while the window names the program behind it. The window
// ignores the close request; neither socat nor the program is signalled, before the
// power-off or after the pass, and the power-off still comes once, in time.
void GuardedPowerOffTest::forwardedClientKeepsItsForwarder()
{
    ShutdownRun run;
    const QString error = prepare(run, true, shutdownSettings(), shutdownNow);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QProcess *forwarder = nullptr;
    QProcess *client = run.startTestClient(xtestclient(), {"--title", "Remote notes", "--ignore-close"}, &forwarder);
    QVERIFY2(client && forwarder, "no client through socat");
    TracedFrame frame;
    const QString started = startForFrame(run, true, run.powerOffCommand(), &frame);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QByteArray clientOut;
    const auto ended = [&](const QString &when) {
        clientOut += client->readAll();
        for (QProcess *p : {forwarder, client}) {
            if (p->state() == QProcess::Running)
                continue;
            return QStringLiteral("the %1 ended %2 (status %3, code %4): %5")
                       .arg(p == forwarder ? "forwarder" : "client", when)
                       .arg(p->exitStatus())
                       .arg(p->exitCode())
                       .arg(QString::fromLocal8Bit(p->readAll()).right(800))
                + run.report(frame.atMs);
        }
        return QString();
    };
    run.waitUntil(frame.atMs + deadlineMs + slackMs, [&] { return !run.powerOffs().isEmpty(); });
    const QString atPowerOff = ended(QStringLiteral("by the power-off"));
    QVERIFY2(atPowerOff.isEmpty(), qPrintable(atPowerOff));
    const QString calls = checkCallsInTime(run, frame.atMs, 1);
    QVERIFY2(calls.isEmpty(), qPrintable(calls));
    QVERIFY2(run.waitUntil(nowMs() + 10000, [&] { return run.serialLog().contains("closing pass ended after"); }),
             qPrintable("serial.log has no end of the closing pass" + run.report(frame.atMs)));
    const QString afterPass = ended(QStringLiteral("by the end of the pass"));
    QVERIFY2(afterPass.isEmpty(), qPrintable(afterPass));
    QVERIFY2(clientOut.contains("close asked"),
             qPrintable("the forwarded window was not asked to close" + run.report(frame.atMs)));
}

void GuardedPowerOffTest::monitorEndsDuringItsPowerOff_data()
{
    QTest::addColumn<QString>("how");   // endMonitor
    QTest::addColumn<int>("withinMs");   // from the end to the guard's call
    QTest::newRow("monitor killed 2 s into its call") << "kill" << int(slackMs);
    QTest::newRow("X server ends 2 s into the call") << "xgone" << int(slackMs);
    QTest::newRow("SIGTERM 2 s into the call") << "term" << int(slackMs);
}

// The guard's call at the end of the pass hangs for 8 s and then fails; the monitor ends
// 2 s into it. Nobody else asks meanwhile: the guard tries again 10 s after its failure.
void GuardedPowerOffTest::monitorEndsDuringItsPowerOff()
{
    QFETCH(QString, how);
    QFETCH(int, withinMs);
    const bool serverEnds = how == QLatin1String("xgone");
    ShutdownRun run;
    const QString error = prepare(run, serverEnds, shutdownSettings(1, false), shutdownNow);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    TracedFrame frame;
    const QString flag = run.root() + "/failed-once";
    const QString command = run.powerOffCommand(
        QString(), 0, QString(), QStringLiteral("if [ ! -e '%1' ]; then : > '%1'; sleep 8; exit 1; fi").arg(flag));
    const QString started = startForFrame(run, serverEnds, command, &frame);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QVERIFY2(run.waitUntil(frame.atMs + 15000, [&] { return !run.powerOffs().isEmpty(); }),
             qPrintable("nobody asked" + run.report(frame.atMs)));
    const PowerOffCall first = run.powerOffs().first();
    QCOMPARE(first.caller, QStringLiteral("corvaneguard"));
    run.waitUntil(first.atMs + 2000);
    const qint64 endedMs = nowMs();
    endMonitor(run, how);

    // The failure comes 8 s into the call, the next try 10 s after it.
    run.waitUntil(first.atMs + 18000 + withinMs, [&] { return run.powerOffs().size() >= 2; });
    run.waitUntil(nowMs() + 2000);
    const QList<PowerOffCall> calls = run.powerOffs();
    QVERIFY2(calls.size() == 2 && calls.at(1).caller == "corvaneguard" && calls.at(1).atMs > endedMs,
             qPrintable("expected the guard's failed call and its one retry" + run.report(frame.atMs)));
    QCOMPARE(calls.at(1).sockets, 0);
    QVERIFY2(run.waitUntil(nowMs() + 10000,
                           [&] { return run.serialLog().contains("guard: power-off command ended with status 0"); }),
             qPrintable(run.report(frame.atMs)));
}

// No output-off frame (OFFOutputFlag off): the pass closes the xterm the monitor runs in,
// whose hang-up no longer ends the monitor, which then asks.
void GuardedPowerOffTest::noFrameTerminalClosedByThePass()
{
    ShutdownRun run;
    const QString error = prepare(run, true, shutdownSettings(1, true, false), shutdownNow);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QProcessEnvironment env = run.monitorEnvironment(true, run.powerOffCommand());
    QProcess *xterm = run.startWindowedClient(
        "xterm", {"-title", "Terminal", "-e", "/bin/sh", "-c", "\"$0\"; exit", run.root() + "/CorvaneUi"},
        "Terminal", env);
    QVERIFY2(xterm, "the xterm window did not show");
    QVERIFY2(run.waitUntil(nowMs() + frameWaitMs, [&] { return run.serialLog().contains("guard: armed"); }),
             qPrintable("no guard was armed" + run.report(0)));
    const qint64 startMs = nowMs();
    QVERIFY2(run.waitUntil(startMs + 45000, [&] { return !run.powerOffs().isEmpty(); }),
             qPrintable("no power-off after the pass" + run.report(startMs)));
    run.waitUntil(nowMs() + 5000);
    const QList<PowerOffCall> calls = run.powerOffs();
    QVERIFY2(calls.size() == 1 && calls.first().caller == "corvaneguard" && calls.first().sockets == 0,
             qPrintable("expected one call by the guard" + run.report(startMs)));
    QVERIFY(run.controlFrames().isEmpty());
}

void GuardedPowerOffTest::noFrameMonitorEndsDuringThePass_data()
{
    QTest::addColumn<QString>("how");   // endMonitor
    QTest::addColumn<QString>("caller");
    QTest::addColumn<int>("withinMs");   // from the end to the call
    QTest::newRow("X server ends") << "xgone" << "corvaneguard" << int(slackMs);
    QTest::newRow("monitor killed") << "kill" << "corvaneguard" << int(slackMs);
    // The pass runs to its end (at most its 97 s budget), then the guard asks.
    QTest::newRow("SIGTERM") << "term" << "corvaneguard" << int(100000);
}

// No output-off frame: the monitor ends while the pass waits on a client that ignores
// close; the power-off is asked once, and nothing claims a guard that is not there.
void GuardedPowerOffTest::noFrameMonitorEndsDuringThePass()
{
    QFETCH(QString, how);
    QFETCH(QString, caller);
    QFETCH(int, withinMs);
    ShutdownRun run;
    const QString error = prepare(run, true, shutdownSettings(1, true, false), shutdownNow);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(run.startTestClient(xtestclient(),
                                {"--title", "Unsaved work", "--windows", "3", "--ignore-close", "--ignore-term"}));
    QString startError;
    QVERIFY2(run.startMonitor(run.monitorEnvironment(true, run.powerOffCommand()), &startError),
             qPrintable(startError));
    QVERIFY2(run.waitUntil(nowMs() + frameWaitMs, [&] { return run.serialLog().contains("guard: armed"); }),
             qPrintable("no guard was armed" + run.report(0)));
    const qint64 startMs = nowMs();
    run.waitUntil(startMs + 6000);
    QVERIFY2(run.powerOffs().isEmpty(), qPrintable("the pass was over early" + run.report(startMs)));
    const qint64 endedMs = nowMs();
    endMonitor(run, how);
    run.waitUntil(endedMs + withinMs + 5000, [&] { return !run.powerOffs().isEmpty(); });
    run.waitUntil(nowMs() + 3000);
    const QList<PowerOffCall> calls = run.powerOffs();
    QVERIFY2(calls.size() == 1 && calls.first().caller == caller && calls.first().atMs - endedMs <= withinMs,
             qPrintable("expected one call by " + caller + run.report(startMs)));
    if (how == QLatin1String("xgone"))
        QVERIFY(readText(run.root() + "/monitor.err").contains("the shutdown guard asks for the power-off"));
}

void GuardedPowerOffTest::cancelOnlyWhenTheUpsTookIt_data()
{
    QTest::addColumn<bool>("lost");
    QTest::addColumn<int>("clearMs");   // how long after C the UPS shows it took it
    QTest::newRow("cancel lost on the wire") << true << 0;
    QTest::newRow("cancel taken") << false << 0;
    QTest::newRow("cancel shown 1.5 s later") << false << 1500;
    QTest::newRow("cancel shown 5 s later") << false << 5000;
    // Past the guard's next try, 10 s after its failure: the cancel's verdict holds it.
    QTest::newRow("cancel shown 14 s later") << false << 14000;
}

// Output-off, then cancel, with the guard's power-off failing. The UPS reports shutdown
// active until it takes a cancel. A cancel it took stands the guard down, however late the
// UPS shows it before the cut; one lost on the wire leaves the guard trying.
void GuardedPowerOffTest::cancelOnlyWhenTheUpsTookIt()
{
    QFETCH(bool, lost);
    QFETCH(int, clearMs);
    ShutdownRun run;
    QString error;
    QStringList options{"--shutdown-bit"};
    if (lost)
        options << "--drop" << "C";
    if (clearMs > 0)
        options << "--cancel-clear-ms" << QString::number(clearMs);
    QVERIFY2(run.startUps(&error, options), qPrintable(error));
    QVERIFY2(run.prepareProgram(shutdownSettings(1, false), {{6, 0}, {4, 0}}, &error), qPrintable(error));
    TracedFrame frame;
    const QString started =
        startForFrame(run, false, run.powerOffCommand(QString(), 0, QString(), "exit 3"), &frame);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QVERIFY2(run.waitForFrame("C", 15000).atMs > 0, qPrintable("no cancel" + run.report(frame.atMs)));
    const QString outcome = lost ? QStringLiteral("still reports shutdown active after the cancel")
                                 : QStringLiteral("shutdown guard disarmed: the UPS took the cancel");
    QVERIFY2(run.waitUntil(nowMs() + 10000 + clearMs, [&] { return run.serialLog().contains(outcome); }),
             qPrintable("serial.log does not say: " + outcome + run.report(frame.atMs)));
    // Past the UPS's cut: the guard tried again until then, or it never did.
    const QStringList callers = callersAfterTheCut(run, frame.atMs);
    if (lost) {
        QVERIFY2(callers.size() >= 2 && callers.count("corvaneguard") == callers.size(),
                 qPrintable("calls by " + callers.join(", ") + run.report(frame.atMs)));
    } else {
        QVERIFY2(callers == QStringList{"corvaneguard"},
                 qPrintable("calls by " + callers.join(", ") + run.report(frame.atMs)));
    }
}

// No guard beside the program: start-up says so, and at a shutdown whose power-off fails
// the monitor tries again itself before the deadline.
void GuardedPowerOffTest::missingGuardIsFoundAndTheMonitorTriesAgain()
{
    ShutdownRun run;
    QString error;
    QVERIFY2(run.startUps(&error), qPrintable(error));
    QVERIFY2(run.prepareProgram(shutdownSettings(1, false), shutdownNow, &error, false), qPrintable(error));
    TracedFrame frame;
    const QString started = startForFrame(run, false, run.powerOffCommand(QString(), 3), &frame);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QVERIFY2(run.waitUntil(nowMs() + 10000, [&] { return run.serialLog().contains("shutdown guard not armed"); }),
             qPrintable(run.report(frame.atMs)));
    const QString log = run.serialLog();
    const int found = log.indexOf("shutdown guard cannot run: " + run.root() + "/corvaneguard is missing");
    QVERIFY2(found >= 0 && found < log.indexOf("shutdown guard not armed"),
             qPrintable("start-up did not name the missing guard" + run.report(frame.atMs)));
    run.waitUntil(frame.atMs + deadlineMs + slackMs, [&] { return run.powerOffs().size() >= 3; });
    const QList<PowerOffCall> calls = run.powerOffs();
    QVERIFY2(calls.size() >= 2, qPrintable("the monitor did not try again" + run.report(frame.atMs)));
    for (const PowerOffCall &c : calls) {
        QCOMPARE(c.caller, QStringLiteral("CorvaneUi"));
        QVERIFY2(c.atMs - frame.atMs <= deadlineMs + slackMs, qPrintable(run.report(frame.atMs)));
    }
    QVERIFY(run.serialLog().contains("the monitor asks for the power-off again"));
}

void GuardedPowerOffTest::cancelThenTheMonitorEnds_data()
{
    QTest::addColumn<QString>("how");   // endMonitor
    QTest::newRow("SIGTERM at the cancel") << "term";
    QTest::newRow("killed at the cancel, then started again") << "kill";
    QTest::newRow("X server ends at the cancel") << "xgone";
}

// Output-off, the guard's power-off fails, then a cancel that the UPS shows as taken only
// 2.5 s later; the monitor ends as the cancel goes out. Quitting and a display that goes
// wait for the verdict; a killed monitor's guard waits for it too, and the monitor started
// next reads it. Nothing powers the computer off after the guard's failed call.
void GuardedPowerOffTest::cancelThenTheMonitorEnds()
{
    QFETCH(QString, how);
    ShutdownRun run;
    QString error;
    QString command;
    TracedFrame frame;
    const QString cancelled = cancelAfterAFailedAsk(run, 2500, how == QLatin1String("xgone"), &command, &frame);
    QVERIFY2(cancelled.isEmpty(), qPrintable(cancelled));
    endMonitor(run, how);
    QVERIFY2(run.monitor().waitForFinished(15000), qPrintable("the monitor did not end" + run.report(frame.atMs)));
    if (how == QLatin1String("kill")) {
        QVERIFY2(run.waitUntil(nowMs() + 5000,
                               [&] { return run.serialLog().contains("waits for the cancel's verdict for"); }),
                 qPrintable("the guard does not wait for the verdict" + run.report(frame.atMs)));
        QVERIFY2(run.setControlRows({}, &error), qPrintable(error));
        QVERIFY2(run.startMonitor(run.monitorEnvironment(false, command), &error), qPrintable(error));
        QVERIFY2(run.waitUntil(nowMs() + 15000, [&] { return run.serialLog().contains("is taken over"); }),
                 qPrintable("the restarted monitor did not take the guard over" + run.report(frame.atMs)));
    }
    const QString disarmed = waitForDisarm(run, frame.atMs, 15000);
    QVERIFY2(disarmed.isEmpty(), qPrintable(disarmed));
    // Past the UPS's cut: no guard asks again.
    const QStringList callers = callersAfterTheCut(run, frame.atMs);
    QVERIFY2(callers == QStringList{"corvaneguard"},
             qPrintable("calls by " + callers.join(", ") + run.report(frame.atMs)));
}

void GuardedPowerOffTest::restartedMonitorTakesTheGuardOver_data()
{
    QTest::addColumn<QString>("runtime");   // the restart's XDG_RUNTIME_DIR
    QTest::newRow("same session") << "same";
    QTest::newRow("XDG_RUNTIME_DIR unset") << "unset";
    QTest::newRow("another runtime folder") << "other";
    QTest::newRow("runtime folder made anew") << "anew";
    // Where a socket path under the folder would pass the 108 bytes of a socket address.
    QTest::newRow("deep data folder") << "deep";
}

// The guard's power-off fails and the monitor is killed: its guard retries. The monitor
// started next in the folder, from whatever session, takes that guard over once it holds
// the port, keeps its lines in serial.log, and its cancel, once the UPS took it, stands the
// guard down: no call after that.
void GuardedPowerOffTest::restartedMonitorTakesTheGuardOver()
{
    QFETCH(QString, runtime);
    // The deep folder's name alone is longer than a socket address; it goes after the run.
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QString folder = QDir::tempPath();
    if (runtime == QLatin1String("deep")) {
        folder = base.path() + "/" + QString(60, 'd') + "/" + QString(50, 'e');
        QVERIFY(QDir().mkpath(folder));
    }
    ShutdownRun run(folder + "/tst_guardedpoweroff-XXXXXX");
    QString error;
    QVERIFY2(run.startUps(&error, {"--shutdown-bit"}), qPrintable(error));
    QVERIFY2(run.prepareProgram(shutdownSettings(1, false), shutdownNow, &error), qPrintable(error));
    const QString command = run.powerOffCommand(QString(), 3);
    TracedFrame frame;
    const QString started = startForFrame(run, false, command, &frame);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QVERIFY2(run.waitUntil(nowMs() + 15000, [&] { return run.serialLog().contains("guard: power-off failed"); }),
             qPrintable("the guard's power-off did not fail" + run.report(frame.atMs)));
    endMonitor(run, "kill");
    QVERIFY(run.monitor().waitForFinished(15000));
    QVERIFY2(run.setControlRows({{4, 0}}, &error), qPrintable(error));
    QProcessEnvironment env = run.monitorEnvironment(false, command);
    const QString runtimeFolder = env.value("XDG_RUNTIME_DIR");
    if (runtime == QLatin1String("unset")) {
        env.remove("XDG_RUNTIME_DIR");
    } else if (runtime == QLatin1String("other")) {
        QVERIFY(QDir().mkpath(run.root() + "/run2"));
        QFile::setPermissions(run.root() + "/run2", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", run.root() + "/run2");
    } else if (runtime == QLatin1String("anew")) {
        // What a log-out and log-in does to /run/user/UID.
        QVERIFY(QDir(runtimeFolder).removeRecursively());
        QVERIFY(QDir().mkpath(runtimeFolder));
        QFile::setPermissions(runtimeFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner);
    }
    QVERIFY2(run.startMonitor(env, &error), qPrintable(error));
    const QString disarmed = waitForDisarm(run, frame.atMs, 20000);
    QVERIFY2(disarmed.isEmpty(), qPrintable(disarmed));
    const int callsAtCancel = run.powerOffs().size();
    QVERIFY2(callsAtCancel >= 1, qPrintable("the guard never asked" + run.report(frame.atMs)));
    const QString log = run.serialLog();
    QVERIFY2(log.contains("guard: armed") && log.contains("is taken over: it asks for the power-off at"),
             qPrintable("serial.log lost the guard's lines or says nothing of the takeover" + run.report(frame.atMs)));
    // Past the UPS's cut: no guard asks again.
    run.waitUntil(frame.atMs + 65000);
    QVERIFY2(run.powerOffs().size() == callsAtCancel, qPrintable("a call after the cancel" + run.report(frame.atMs)));
    QVERIFY(run.controlFrames().size() >= 2);
}

// A second monitor started in the folder with -min (as the auto-start entry does) while the
// first holds the port and its shutdown's guard retries a failed power-off: the second is
// refused the port and never touches the guard; the first's cancel, taken late by the UPS,
// stands the guard down and nothing asks after it.
void GuardedPowerOffTest::secondMonitorLeavesTheGuardAlone()
{
    ShutdownRun run;
    QString command;
    TracedFrame frame;
    const QString cancelled = cancelAfterAFailedAsk(run, 8000, false, &command, &frame);
    QVERIFY2(cancelled.isEmpty(), qPrintable(cancelled));
    QProcess *second = run.startClient(run.root() + "/CorvaneUi", {"-min"}, run.monitorEnvironment(false, command));
    QVERIFY2(second, "the second monitor did not start");
    const QString disarmed = waitForDisarm(run, frame.atMs, 20000);
    QVERIFY2(disarmed.isEmpty(), qPrintable(disarmed));
    QCOMPARE(second->state(), QProcess::Running);
    const QStringList callers = callersAfterTheCut(run, frame.atMs);
    QVERIFY2(callers == QStringList{"corvaneguard"},
             qPrintable("calls by " + callers.join(", ") + run.report(frame.atMs)));
    const QString log = run.serialLog();
    QVERIFY2(!log.contains("is taken over") && !log.contains("a second monitor"),
             qPrintable("the second monitor reached the guard" + run.report(frame.atMs)));
}

void GuardedPowerOffTest::lostGuardIsReplaced_data()
{
    QTest::addColumn<int>("sig");
    QTest::addColumn<QString>("noticed");
    QTest::newRow("killed") << int(SIGKILL) << "the shutdown guard ended before a power-off was accepted";
    QTest::newRow("stopped") << int(SIGSTOP) << "the shutdown guard did not answer within 5 s";
}

// The guard's first power-off fails and the guard is killed or stopped 1 s later: the
// monitor notices, says so, and arms a new guard, which asks before the UPS's cut. A
// stopped guard is ended, so that it never asks when it runs again.
void GuardedPowerOffTest::lostGuardIsReplaced()
{
    QFETCH(int, sig);
    QFETCH(QString, noticed);
    ShutdownRun run;
    QString error;
    QVERIFY2(run.startUps(&error), qPrintable(error));
    QVERIFY2(run.prepareProgram(shutdownSettings(1, false), shutdownNow, &error), qPrintable(error));
    TracedFrame frame;
    const QString started = startForFrame(run, false, guardFailsOnce(run), &frame);
    QVERIFY2(started.isEmpty(), qPrintable(started));
    QVERIFY2(run.waitUntil(nowMs() + 15000, [&] { return run.serialLog().contains("guard: power-off failed"); }),
             qPrintable("the guard's power-off did not fail" + run.report(frame.atMs)));
    run.waitUntil(nowMs() + 1000);
    const qint64 guard = run.pidOf("corvaneguard");
    QVERIFY2(guard > 0, qPrintable("no guard runs" + run.report(frame.atMs)));
    QCOMPARE(::kill(pid_t(guard), sig), 0);
    QVERIFY2(run.waitUntil(nowMs() + 15000, [&] { return run.serialLog().contains(noticed); }),
             qPrintable("the lost guard was not noticed" + run.report(frame.atMs)));
    const QString calls = checkCallsInTime(run, frame.atMs, 2);
    QVERIFY2(calls.isEmpty(), qPrintable(calls));
    QCOMPARE(run.powerOffs().last().caller, QStringLiteral("corvaneguard"));
    QVERIFY2(!QDir(QStringLiteral("/proc/%1").arg(guard)).exists() || readText(QStringLiteral("/proc/%1/stat").arg(guard)).contains(") Z"),
             qPrintable("the lost guard still runs" + run.report(frame.atMs)));
}

// A grab holds the pass past the guard's deadline; the guard's own call takes 10 s. The
// pass comes back while that call runs, its claim is answered at once, and only the
// guard's one call is made.
void GuardedPowerOffTest::grabEndsJustAfterTheDeadline()
{
    ShutdownRun run;
    TracedFrame frame;
    QProcess *grabber = nullptr;
    const QString error =
        grabAtTheFrame(run, 33, run.powerOffCommand(QString(), 0, QString(), "sleep 10"), &frame, &grabber);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(run.waitUntil(nowMs() + 60000, [&] { return run.serialLog().contains("closing pass ended after"); }),
             qPrintable("the pass did not end" + run.report(frame.atMs)));
    run.waitUntil(frame.atMs + deadlineMs + 20000);
    const QList<PowerOffCall> calls = run.powerOffs();
    QVERIFY2(calls.size() == 1 && calls.first().caller == "corvaneguard",
             qPrintable("expected the guard's one call" + run.report(frame.atMs)));
}

QTEST_GUILESS_MAIN(GuardedPowerOffTest)
#include "tst_guardedpoweroff.moc"
