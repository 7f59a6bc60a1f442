#include <csignal>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include "core/events.h"
#include "tests/support/logdbreader.h"
#include "tests/support/shutdownrun.h"
#include "tests/support/waitfor.h"

// The copied monitor on a private X server whose server ends (SIGTERM, or SIGKILL as a
// crashed one) at start-up, while it idles, with a dialog open or during the closing pass:
// several runs side by side, each with its own server and UPS. None may crash or hang;
// serial.log's last line says why the monitor ended, the port and its lock are free at
// once, every event recorded in the alarm log before stays there, and during a shutdown the
// guard still asks. And a second SIGTERM or SIGINT during
// the pass is ignored: the pass closes the client and the monitor asks itself.
class DisplayGoneTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void displayEnds_data();
    void displayEnds();
    void secondSignalDuringThePass_data();
    void secondSignalDuringThePass();
    void displayGoesWhileConnecting_data();
    void displayGoesWhileConnecting();
    void heldBackEventsAreWrittenAtTheEnd_data();
    void heldBackEventsAreWrittenAtTheEnd();
};

using namespace shutdownrun;

namespace {

// Runs side by side in one row.
constexpr int runsPerRow = 3;
// The monitor's end after its display went: a few seconds, with room for a loaded machine.
constexpr int endBoundMs = 20000;

// What the monitor says on stderr when its last wait for the alarm log's writer ran out.
const QLatin1String eventsLostLine("events still queued for the alarm log are lost");

// The monitor's last line of serial.log: the guard, which writes there too, may ask after it.
QString lastMonitorLine(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (!it->contains(QLatin1String(" : guard: ")))
            return *it;
    return QString();
}

// The lock file Qt's serial port takes for the name, as it names it.
QString lockFileOf(const QString &port)
{
    QString name = port.startsWith(QLatin1String("/dev/")) ? port.mid(5) : port;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("/var/lock/LCK..") + name;
}

// Empty when the port opens and takes its flock (what a second monitor does) and no lock
// file is left.
QString portFree(const QString &port)
{
    if (QFile::exists(lockFileOf(port)))
        return QStringLiteral("the lock file %1 is left").arg(lockFileOf(port));
    // The exclusive mode the monitor's port left on the simulator's terminal is cleared by
    // the simulator when it sees the close (a real port's last close clears it at once);
    // until then an unprivileged opener is refused with EBUSY.
    int fd = -1;
    int openError = 0;
    waittest::waitFor(
        [&] {
            fd = ::open(QFile::encodeName(port).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            openError = fd < 0 ? errno : 0;
            return fd >= 0 || openError != EBUSY;
        },
        3000);
    if (fd < 0)
        return QStringLiteral("the port does not open: %1").arg(QString::fromLocal8Bit(strerror(openError)));
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return locked ? QString() : QStringLiteral("the port's flock is held");
}

// The X11 plugin's GL integration or a GLX vendor driver (libGLX_mesa), when the process
// has one loaded; libGLX itself comes with Qt Gui.
QString glLoaded(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.contains("glx-integration") || line.contains("libGLX_"))
            return QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
    return QString();
}

// The codes of the alarm log: this month's file, or last month's just after the turn.
QList<int> alarmCodes(const QString &root)
{
    return alarmLogCodes(root, {QDate::currentDate(), QDate::currentDate().addMonths(-1)});
}

struct Run {
    ShutdownRun run;
    qint64 pid = 0;
    qint64 markMs = 0;   // when the moment was reached (start, first poll, dialog, close asked)
    qint64 endAtMs = 0;  // when the server is to end
    qint64 endedMs = 0;  // when it was ended
    QString gl;          // the GL library it had loaded while it idled
    QList<int> recorded; // the alarm log's codes just before the server ended
    QProcess *client = nullptr; // the pass's client, whose windows ignore their close
    QByteArray clientOut;       // what it printed so far
    QString passOver;           // how the pass had ended when the server was to end
};

// Empty while the closing pass runs: neither its end in serial.log nor a power-off yet.
QString passEnded(const ShutdownRun &run)
{
    const QString log = run.serialLog();
    for (const char *line : {"closing pass ended", "closing pass cut short"})
        if (log.contains(QLatin1String(line)))
            return QStringLiteral("serial.log says \"%1\"").arg(QLatin1String(line));
    if (!run.powerOffs().isEmpty())
        return QStringLiteral("the power-off was asked");
    return QString();
}

} // namespace

void DisplayGoneTest::initTestCase()
{
    const QString build = qEnvironmentVariable("CORVANE_BUILD_DIR");
    QVERIFY(QFile::exists(build + "/CorvaneUi"));
    QVERIFY(QFile::exists(build + "/upssim"));
    QVERIFY(QFile::exists(xtestclient()));
    for (const char *program : {"Xvfb", "sqlite3"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is not installed (tools/setup --with-tests)").arg(program)));
}

void DisplayGoneTest::displayEnds_data()
{
    QTest::addColumn<QString>("moment");   // startup, idle, dialog, pass
    QTest::addColumn<bool>("kill");        // SIGKILL to the server, else SIGTERM
    for (const char *moment : {"startup", "idle", "dialog", "pass"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 term").arg(QLatin1String(moment)))) << moment << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 kill").arg(QLatin1String(moment)))) << moment << true;
    }
}

// Each run's server ends at its own delay after the moment, so that the rows cover the
// stretch around it.
void DisplayGoneTest::displayEnds()
{
    QFETCH(QString, moment);
    QFETCH(bool, kill);
    const bool pass = moment == QLatin1String("pass");
    std::vector<std::unique_ptr<Run>> runs;
    std::vector<std::unique_ptr<ShutdownRun>> nextServers;
    for (int i = 0; i < runsPerRow; ++i) {
        auto r = std::make_unique<Run>();
        QString error;
        QVERIFY2(r->run.startXServer(&error) && r->run.startUps(&error), qPrintable(error));
        QVERIFY2(r->run.prepareProgram(pass ? shutdownSettings() : QVariantMap(),
                                       pass ? shutdownNow : QList<QPair<int, int>>(), &error),
                 qPrintable(error));
        if (moment == QLatin1String("dialog"))
            QSettings(r->run.root() + "/Corvane/db/param.ini", QSettings::IniFormat).setValue("firststart", true);
        // The pass is still busy with windows that ignore their close when the server ends.
        if (pass) {
            r->client = r->run.startTestClient(xtestclient(), {"--title", "Unsaved work", "--windows", "3",
                                                               "--ignore-close", "--ignore-term"});
            QVERIFY(r->client);
        }
        runs.push_back(std::move(r));
    }
    for (auto &r : runs) {
        QString error;
        QVERIFY2(r->run.startMonitor(r->run.monitorEnvironment(true, r->run.powerOffCommand()), &error),
                 qPrintable(error));
        r->pid = r->run.monitor().processId();
        if (moment == QLatin1String("startup"))
            r->markMs = nowMs();
    }

    // Each run's moment, then its server's end at the run's delay. Past start-up the moment
    // needs an event in the alarm log (the link's). The pass's moment is the output-off frame
    // and then the pass asking the client's first window to close: with three windows that
    // ignore their close and SIGTERM the pass goes on from there until its deadline, some
    // 20 s later. Its events (the output-off's and the shutdown's) are posted before it
    // begins, but a busy disk may hold their commit back: they are looked for once the
    // monitor has ended.
    const qint64 waitStart = nowMs();
    const auto reached = [&](Run &r) {
        r.run.pump();
        if (pass) {
            r.clientOut += r.client->readAll();
            return !r.run.controlFrames().isEmpty() && r.clientOut.contains("close asked");
        }
        if (alarmCodes(r.run.root()).isEmpty())
            return false;
        if (moment == QLatin1String("idle")) {
            for (const TracedFrame &f : r.run.frames())
                if (f.command == "Q1")
                    return true;
            return false;
        }
        if (moment == QLatin1String("dialog"))
            return r.run.windowsWhere([&](const DesktopWindow &w) { return w.pid == r.pid; }).size() >= 2;
        return true;
    };
    // Each run on its own clock: marked when it reaches the moment, its server ended at
    // its delay after that, whatever the other runs are still waiting for.
    const auto endAt = [&](const Run &r, int i) {
        return r.markMs + (moment == QLatin1String("startup") ? 150 + i * 600 : (pass ? 2000 : 300) + i * 900);
    };
    for (int i = 0; i < int(runs.size()); ++i)
        if (runs[size_t(i)]->markMs != 0)
            runs[size_t(i)]->endAtMs = endAt(*runs[size_t(i)], i);
    for (;;) {
        bool left = false;
        for (int i = 0; i < int(runs.size()); ++i) {
            Run &r = *runs[size_t(i)];
            r.run.pump();
            if (r.markMs == 0) {
                QVERIFY2(nowMs() - waitStart < 40000, qPrintable(QStringLiteral("run %1 did not reach the moment").arg(i)
                                                                 + r.run.report(waitStart)));
                left = true;
                if (!reached(r))
                    continue;
                r.markMs = nowMs();
                r.endAtMs = endAt(r, i);
                QVERIFY2(r.run.monitor().state() == QProcess::Running,
                         qPrintable("the monitor ended before its display" + r.run.report(r.markMs)));
                if (moment == QLatin1String("idle"))
                    r.gl = glLoaded(r.pid);
            }
            if (r.endedMs == 0 && nowMs() >= r.endAtMs) {
                r.recorded = alarmCodes(r.run.root());
                if (pass)
                    r.passOver = passEnded(r.run);
                if (kill)
                    r.run.killXServer();
                else
                    r.run.stopXServer();
                r.endedMs = nowMs();
                // Another run's server, started at once: a monitor still on its way must not
                // find it under its own display's name.
                if (moment == QLatin1String("startup")) {
                    auto next = std::make_unique<ShutdownRun>();
                    QString error;
                    QVERIFY2(next->startXServer(&error), qPrintable(error));
                    QVERIFY2(next->display() != r.run.display(),
                             qPrintable("the next server took the ended one's display " + r.run.display()
                                        + r.run.report(r.markMs)));
                    nextServers.push_back(std::move(next));
                }
            }
            left = left || r.endedMs == 0;
        }
        if (!left)
            break;
        QTest::qWait(10);
    }

    for (int i = 0; i < int(runs.size()); ++i) {
        Run &r = *runs[size_t(i)];
        const QString which = QStringLiteral("run %1 (server ended %2 ms after the moment): ")
                                  .arg(i)
                                  .arg(r.endedMs - r.markMs);
        // What the row is about: the display gone while the pass still runs.
        QVERIFY2(r.passOver.isEmpty(),
                 qPrintable(which + "the closing pass was over before the server ended (" + r.passOver
                            + "): the test was held up, nothing is known of the guard" + r.run.report(r.markMs)));
        QVERIFY2(waittest::waitFor([&] { return r.run.monitor().state() == QProcess::NotRunning; },
                         int(qMax<qint64>(0, r.endedMs + endBoundMs - nowMs()))),
                 qPrintable(which + "the monitor still runs" + r.run.report(r.markMs)));
        QVERIFY2(r.run.monitor().exitStatus() == QProcess::NormalExit,
                 qPrintable(which + QStringLiteral("the monitor crashed (signal %1)").arg(r.run.monitor().exitCode())
                            + r.run.report(r.markMs)));
        const QString last = lastMonitorLine(r.run.serialLog());
        QVERIFY2(last.endsWith(QLatin1String("the monitor ends")),
                 qPrintable(which + "serial.log ends with: " + last + r.run.report(r.markMs)));
        const QString port = portFree(r.run.upsPort());
        QVERIFY2(port.isEmpty(), qPrintable(which + port + r.run.report(r.markMs)));
        // Past start-up an event was in; what was written stays, in its order. The pass's
        // two events, posted before it began, are in by the monitor's end.
        QVERIFY2(moment == QLatin1String("startup") || pass || !r.recorded.isEmpty(),
                 qPrintable(which + "no event in the alarm log before the server ended" + r.run.report(r.markMs)));
        // Unless the monitor said its writer was held up past its last wait (a disk that
        // stalls for seconds).
        const QList<int> after = alarmCodes(r.run.root());
        QVERIFY2(!pass || (after.contains(OutputOffEventCode) && after.contains(ShutdownOsEventCode))
                     || r.run.monitorErr().contains(eventsLostLine),
                 qPrintable(which + "the output-off's and the shutdown's events are not in the alarm log: "
                            + QString::number(after.size()) + " events" + r.run.report(r.markMs)));
        QVERIFY2(after.mid(0, r.recorded.size()) == r.recorded,
                 qPrintable(which + QStringLiteral("the alarm log held %1 events before the server ended, %2 after")
                                        .arg(r.recorded.size())
                                        .arg(after.size())
                            + r.run.report(r.markMs)));
        // Nothing is drawn with OpenGL: no GL driver to crash as the display goes.
        QVERIFY2(r.gl.isEmpty(), qPrintable(which + "the monitor had loaded " + r.gl));
    }
    if (!pass)
        return;
    // The guard asks, once, by the deadline: the monitor ended before its power-off.
    for (int i = 0; i < int(runs.size()); ++i) {
        Run &r = *runs[size_t(i)];
        const qint64 frameMs = r.run.controlFrames().first().atMs;
        r.run.waitUntil(frameMs + deadlineMs + slackMs, [&] { return !r.run.powerOffs().isEmpty(); });
    }
    for (int i = 0; i < int(runs.size()); ++i) {
        Run &r = *runs[size_t(i)];
        const qint64 frameMs = r.run.controlFrames().first().atMs;
        const QList<PowerOffCall> calls = r.run.powerOffs();
        QVERIFY2(calls.size() == 1 && calls.first().caller == QLatin1String("corvaneguard")
                     && calls.first().atMs - frameMs <= deadlineMs + slackMs,
                 qPrintable(QStringLiteral("run %1: not one power-off by the guard in time").arg(i)
                            + r.run.report(frameMs)));
    }
}

void DisplayGoneTest::secondSignalDuringThePass_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

// Two signals 0.5 s apart while the pass waits on a client that ignores its close: the
// second is ignored, the pass ends the client, the monitor tells its guard, which asks
// for the power-off once, and ends.
void DisplayGoneTest::secondSignalDuringThePass()
{
    QFETCH(int, sig);
    ShutdownRun run;
    QString error;
    QVERIFY2(run.startXServer(&error) && run.startUps(&error), qPrintable(error));
    QVERIFY2(run.prepareProgram(shutdownSettings(), shutdownNow, &error), qPrintable(error));
    QProcess *client = run.startTestClient(xtestclient(), {"--title", "Unsaved work", "--ignore-close"});
    QVERIFY(client);
    // The client's state when the command runs: a letter of /proc/PID/stat, none or Z once
    // it ended.
    const QString note = QStringLiteral("client:$(sed -n 's/.*) \\(.\\).*/\\1/p' /proc/%1/stat 2>/dev/null)")
                             .arg(client->processId());
    QVERIFY2(run.startMonitor(run.monitorEnvironment(true, run.powerOffCommand(note)), &error), qPrintable(error));
    const TracedFrame frame = run.waitForFrame("S01", 30000);
    QVERIFY2(frame.atMs > 0, qPrintable("no S01 frame" + run.report(0)));
    const pid_t pid = pid_t(run.monitor().processId());
    run.waitUntil(frame.atMs + 1000);
    QVERIFY2(run.powerOffs().isEmpty() && client->state() == QProcess::Running,
             qPrintable("the pass was over before the signals" + run.report(frame.atMs)));
    ::kill(pid, sig);
    run.waitUntil(nowMs() + 500);
    ::kill(pid, sig);
    run.waitUntil(nowMs() + 500);
    ::kill(pid, SIGHUP);

    QVERIFY2(run.waitUntil(frame.atMs + deadlineMs + slackMs,
                           [&] { return run.monitor().state() == QProcess::NotRunning; }),
             qPrintable("the monitor did not end by the deadline" + run.report(frame.atMs)));
    QVERIFY2(run.monitor().exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("the monitor was killed (signal %1)").arg(run.monitor().exitCode())
                        + run.report(frame.atMs)));
    // A guard that asked on the monitor's end would have asked by now.
    run.waitUntil(nowMs() + 3000);
    const QList<PowerOffCall> calls = run.powerOffs();
    QVERIFY2(calls.size() == 1 && calls.first().caller == QLatin1String("corvaneguard"),
             qPrintable("not one power-off by the guard" + run.report(frame.atMs)));
    QVERIFY2(calls.first().note == "client:" || calls.first().note == "client:Z",
             qPrintable("the client still ran at the power-off: " + calls.first().note + run.report(frame.atMs)));
    const QString log = run.serialLog();
    QCOMPARE(log.count(QRegularExpression(QStringLiteral(" : SIG\\w+ ignored: "))), 1);
}

// The alarm log locked by another program while the pass's events are posted: they
// wait in the queue. The display ends during the pass, and the lock goes once the monitor
// has written its last line: the guard asks, and the events are written before the
// monitor ends.
void DisplayGoneTest::heldBackEventsAreWrittenAtTheEnd_data()
{
    QTest::addColumn<bool>("inPass");
    QTest::newRow("during the closing pass") << true;
    // A cancel's event, with no shutdown under way.
    QTest::newRow("outside a pass") << false;
}

void DisplayGoneTest::heldBackEventsAreWrittenAtTheEnd()
{
    QFETCH(bool, inPass);
    ShutdownRun run;
    QString error;
    QVERIFY2(run.startXServer(&error) && run.startUps(&error), qPrintable(error));
    QVERIFY2(run.prepareProgram(shutdownSettings(), inPass ? shutdownNow : QList<QPair<int, int>>{{4, 0}}, &error),
             qPrintable(error));
    QProcess *client = run.startTestClient(xtestclient(), {"--title", "Unsaved work", "--windows", "3",
                                                           "--ignore-close", "--ignore-term"});
    QVERIFY(client);
    const QString file = alarmLogFile(run.root(), QDate::currentDate());
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    DbLock lock(file, QStringLiteral("held-alarm-log"));
    QVERIFY(lock.ok());

    QVERIFY2(run.startMonitor(run.monitorEnvironment(true, run.powerOffCommand()), &error), qPrintable(error));
    QByteArray clientOut;
    const bool begun = run.waitUntil(nowMs() + 40000, [&] {
        clientOut += client->readAll();
        return !run.controlFrames().isEmpty() && (!inPass || clientOut.contains("close asked"));
    });
    QVERIFY2(begun, qPrintable("no frame, or the pass did not begin" + run.report(0)));
    const qint64 frameMs = run.controlFrames().first().atMs;
    // Past the writer's first tries: the events wait for the lock.
    run.waitUntil(nowMs() + 1500);
    const QList<int> before = alarmCodes(run.root());
    run.stopXServer();
    const bool last = run.waitUntil(nowMs() + endBoundMs, [&] {
        return lastMonitorLine(run.serialLog()).endsWith(QLatin1String("the monitor ends"))
            || run.monitor().state() == QProcess::NotRunning;
    });
    lock.release();
    QVERIFY2(before.isEmpty(), qPrintable("the locked alarm log was written" + run.report(frameMs)));
    QVERIFY2(last, qPrintable("the monitor wrote no last line" + run.report(frameMs)));
    QVERIFY2(waittest::waitFor([&] { return run.monitor().state() == QProcess::NotRunning; }, endBoundMs),
             qPrintable("the monitor still runs" + run.report(frameMs)));
    QVERIFY2(run.monitor().exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("the monitor crashed (signal %1)").arg(run.monitor().exitCode())
                        + run.report(frameMs)));
    const QList<int> after = alarmCodes(run.root());
    const bool written = inPass ? after.contains(OutputOffEventCode) && after.contains(ShutdownOsEventCode)
                                : after.contains(CancelShutdownEventCode);
    QVERIFY2(written, qPrintable(QStringLiteral("the held-back events were lost: %1 events").arg(after.size())
                                 + run.report(frameMs)));
    QVERIFY2(!run.monitorErr().contains(eventsLostLine), qPrintable(run.monitorErr()));
    if (!inPass) {
        QVERIFY2(run.powerOffs().isEmpty(), qPrintable("a power-off without a shutdown" + run.report(frameMs)));
        return;
    }
    run.waitUntil(frameMs + deadlineMs + slackMs, [&] { return !run.powerOffs().isEmpty(); });
    const QList<PowerOffCall> calls = run.powerOffs();
    QVERIFY2(calls.size() == 1 && calls.first().caller == QLatin1String("corvaneguard")
                 && calls.first().atMs - frameMs <= deadlineMs + slackMs,
             qPrintable("not one power-off by the guard in time" + run.report(frameMs)));
}

void DisplayGoneTest::displayGoesWhileConnecting_data()
{
    QTest::addColumn<QStringList>("cut");   // where tests/support/xcut.py cuts the connection
    QTest::newRow("at the first request") << QStringList{"--request", "1"};
    // Qt's X11 plugin reads the atoms' replies without a check: a memory fault.
    QTest::newRow("at the atoms") << QStringList{"--opcode", "16"};
    QTest::newRow("at the first window") << QStringList{"--opcode", "1"};
    QTest::newRow("at the first map") << QStringList{"--opcode", "8"};
}

// The server gone at a given request of the monitor's start-up, through a display that
// carries the connection to the private server and cuts it there: the monitor ends as
// when its display goes later, never with a crash.
void DisplayGoneTest::displayGoesWhileConnecting()
{
    QFETCH(QStringList, cut);
    ShutdownRun run;
    QString error;
    QVERIFY2(run.startXServer(&error) && run.startUps(&error), qPrintable(error));
    QVERIFY2(run.prepareProgram(QVariantMap(), {}, &error), qPrintable(error));
    QProcess xcut;
    xcut.start(QStringLiteral("/usr/bin/python3"),
               QStringList{qEnvironmentVariable("CORVANE_SOURCE_DIR") + "/tests/support/xcut.py",
                           "/tmp/.X11-unix/X" + run.display().mid(1)}
                   + cut);
    QVERIFY(xcut.waitForStarted(10000));
    QVERIFY2(waittest::waitFor([&] { return xcut.canReadLine() || xcut.state() != QProcess::Running; }, 15000),
             "xcut.py gave no display number");
    const QByteArray number = xcut.readLine().trimmed();
    QVERIFY2(!number.isEmpty(), xcut.readAllStandardError().constData());

    QProcessEnvironment env = run.monitorEnvironment(true, run.powerOffCommand());
    env.insert("DISPLAY", ":" + QString::fromLatin1(number));
    QVERIFY2(run.startMonitor(env, &error), qPrintable(error));
    QVERIFY2(waittest::waitFor([&] { return run.monitor().state() == QProcess::NotRunning; }, endBoundMs),
             qPrintable("the monitor still runs" + run.report(0)));
    QVERIFY2(waittest::waitFor([&] { return xcut.state() == QProcess::NotRunning; }, 10000) && xcut.readAll().contains("cut"),
             qPrintable("the connection was not cut: " + xcut.readAllStandardError()));
    QVERIFY2(run.monitor().exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("the monitor crashed (signal %1)").arg(run.monitor().exitCode()) + run.report(0)));
    QCOMPARE(run.monitor().exitCode(), 1);
    const QString last = lastMonitorLine(run.serialLog());
    QVERIFY2(last.endsWith(QLatin1String("the monitor ends")), qPrintable("serial.log ends with: " + last));
    const QString port = portFree(run.upsPort());
    QVERIFY2(port.isEmpty(), qPrintable(port + run.report(0)));
}

QTEST_GUILESS_MAIN(DisplayGoneTest)
#include "tst_displaygone.moc"
