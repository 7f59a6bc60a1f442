#pragma once

// The copied monitor through a shutdown as a desktop runs it: a private X server, the upssim
// program on a pseudo-terminal with its trace read for the frames and their times, the
// monitor (and corvaneguard beside it, when built) in a temporary folder, and a power-off
// command that appends one line per call. Every process started here, and every one run
// from the folder, is ended when the run is destroyed, whatever the test's outcome.

#include <csignal>
#include <functional>
#include <memory>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QtTest>

#include "platform/linuxwindowsystem.h"
#include "tests/support/programsupport.h"
#include "tests/support/waitfor.h"
#include "tests/support/xvfbserver.h"

namespace shutdownrun {


// A frame as upssim traced it; atMs (ms since 1970) is never later than its arrival: the
// trace counts from the simulator's start, which comes after the launch taken as zero.
struct TracedFrame {
    QByteArray command;
    qint64 atMs = 0;
};

// One line of the power-off record: when, which program ran the command, how many sockets
// the command was given (none of the caller's may leak into it), and the note the command
// was given.
struct PowerOffCall {
    qint64 atMs = 0;
    QString caller;
    int sockets = -1;
    QString note;
};

// DelayOFFTime=1: the UPS cuts its output 60 s after the frame, and the power-off is due
// 30 s before that.
constexpr qint64 deadlineMs = 30000;
// A busy machine (the whole suite runs several tests at a time) may start the command a few
// seconds late.
constexpr qint64 slackMs = 5000;

// param.ini's keys for a shutdown that saves the work, powers the computer off and, with
// offOutput, turns the UPS's output off delayOff minutes after its frame.
inline QVariantMap shutdownSettings(int delayOff = 1, bool save = true, bool offOutput = true)
{
    return {{"SaveFlag", save}, {"ShutDownFlag", true}, {"OFFOutputFlag", offOutput}, {"DelayOFFTime", delayOff},
            {"RInterval", 1}};
}

// control.db's row for a shutdown at once.
inline const QList<QPair<int, int>> shutdownNow{{6, 0}};

#ifdef XTESTCLIENT
inline QString xtestclient()
{
    return QStringLiteral(XTESTCLIENT);
}
#endif

inline qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

class ShutdownRun {
public:
    ShutdownRun() = default;
    // The run's folder made from a QTemporaryDir template of the caller's (a deep folder).
    explicit ShutdownRun(const QString &folderTemplate)
        : m_dir(folderTemplate)
    {
    }
    ShutdownRun(const ShutdownRun &) = delete;
    ShutdownRun &operator=(const ShutdownRun &) = delete;

    ~ShutdownRun()
    {
        // A failed check's message is cut at 1024 characters: the run's files whole.
        if (QTest::currentTestFailed() && m_dir.isValid())
            qInfo().noquote() << afterFailure();
        // Clients first: a grab ends with its client.
        for (const auto &p : m_clients)
            endProcess(*p);
        endProgramsFromFolder();
        endProcess(m_monitor);
        // Asked to end, the simulator removes its link and the server its socket and lock;
        // killed, they leave them.
        endGently(m_ups);
        m_xvfb.reset();
        if (!m_upsPort.isEmpty())
            programtest::removeStaleSerialLock(m_upsPort);
    }

    QString root() const { return m_dir.path(); }
    QString display() const { return m_display; }
    QString powerOffLog() const { return root() + "/poweroff.log"; }
    // The link to the UPS's terminal that the monitor opens.
    QString upsPort() const { return m_upsPort; }
    QString buildDir() const { return qEnvironmentVariable("CORVANE_BUILD_DIR"); }

    // A private X server on a display it picks itself. Ended (stopXServer, killXServer),
    // its display stays reserved until the run ends: the next server, another run's too,
    // takes another number, and a monitor still on its way finds no server there, as a
    // user's would, rather than another run's server under the same name.
    bool startXServer(QString *error)
    {
        m_xvfb = std::make_unique<XvfbServer>("1024x768x24");
        m_display = m_xvfb->display();
        if (m_display.isEmpty())
            return fail(error, m_xvfb->error());
        return true;
    }

    // SIGTERM to the X server, as a desktop ends.
    void stopXServer()
    {
        if (m_xvfb)
            m_xvfb->stop();
    }

    // SIGKILL to the X server, as a crashed one ends; its socket and lock files, which it
    // leaves, are removed.
    void killXServer()
    {
        if (m_xvfb)
            m_xvfb->kill();
    }

    // The UPS with its trace and the options; the first line is the terminal to open.
    bool startUps(QString *error, const QStringList &options = {})
    {
        m_upsLaunchMs = nowMs();
        // The monitor opens it through a link of the run's own: no stale serial lock of
        // another run meets that name.
        m_upsPort = root() + "/ttyUPS";
        m_ups.start(buildDir() + "/upssim", QStringList{"--trace", "--link", m_upsPort} + options);
        if (!m_ups.waitForStarted(5000))
            return fail(error, "upssim did not start");
        if (!waittest::waitFor([&] { return m_ups.canReadLine(); }, 10000))
            return fail(error, "upssim printed no terminal");
        m_ups.readLine();
        return true;
    }

    // The built monitor and the guard (unless left out) copied into the folder, param.ini
    // with the keys, and control.db with the rows (type, minutes) when there are any.
    bool prepareProgram(const QVariantMap &keys, const QList<QPair<int, int>> &controlRows, QString *error,
                        bool withGuard = true)
    {
        if (!m_dir.isValid())
            return fail(error, "no temporary folder");
        if (!programtest::prepareProgramFolder(root(), m_upsPort, keys))
            return fail(error, "the program folder could not be prepared");
        const QString guard = buildDir() + "/corvaneguard";
        if (withGuard && !QFile::copy(guard, root() + "/corvaneguard"))
            return fail(error, "corvaneguard could not be copied");
        if (!QDir().mkpath(root() + "/tmp"))
            return fail(error, "no tmp folder");
        if (controlRows.isEmpty())
            return true;
        return writeControl(QStringLiteral("create table control(type int, minutes int);"), controlRows, error);
    }

    // control.db's rows replaced, for the monitor started next.
    bool setControlRows(const QList<QPair<int, int>> &controlRows, QString *error)
    {
        return writeControl(QStringLiteral("delete from control;"), controlRows, error);
    }

    // A shell command line that appends "<seconds.nanoseconds> <caller's program>
    // sockets:<count> <note>" to poweroff.log, then runs monitorThen or guardThen (shell
    // text) for that caller, and exits with exitCode. note is shell text, expanded at the
    // call.
    QString powerOffCommand(const QString &note = QString(), int exitCode = 0, const QString &monitorThen = QString(),
                            const QString &guardThen = QString()) const
    {
        QString command = QStringLiteral("echo \"$(date +%s.%N) $(readlink /proc/$PPID/exe) "
                                         "sockets:$(ls -l /proc/$$/fd | grep -c socket:)")
            + (note.isEmpty() ? QString() : QStringLiteral(" ") + note) + QStringLiteral("\" >> '")
            + powerOffLog() + QStringLiteral("'");
        if (!monitorThen.isEmpty() || !guardThen.isEmpty())
            command += QStringLiteral("; case \"$(readlink /proc/$PPID/exe)\" in */CorvaneUi) %1;; "
                                      "*/corvaneguard) %2;; esac")
                           .arg(monitorThen.isEmpty() ? QStringLiteral(":") : monitorThen,
                                guardThen.isEmpty() ? QStringLiteral(":") : guardThen);
        if (exitCode != 0)
            command += QStringLiteral("; exit %1").arg(exitCode);
        return command;
    }

    // The monitor's environment: on the private X server (xcb) or offscreen, its runtime,
    // config and temp folders in the run's folder (the instance channel lives in the
    // temp folder, so runs side by side never meet), and the given power-off command.
    QProcessEnvironment monitorEnvironment(bool onX, const QString &powerOffCommand) const
    {
        QProcessEnvironment env = programtest::programEnvironment(root(), powerOffCommand);
        env.insert("TMPDIR", root() + "/tmp");
        if (onX) {
            env.insert("QT_QPA_PLATFORM", "xcb");
            env.insert("DISPLAY", m_display);
        } else {
            env.remove("DISPLAY");
        }
        return env;
    }

    // The copied monitor started directly, its output in monitor.out and monitor.err.
    bool startMonitor(const QProcessEnvironment &env, QString *error)
    {
        m_monitor.setProcessEnvironment(env);
        m_monitor.setWorkingDirectory(root());
        m_monitor.setStandardOutputFile(root() + "/monitor.out");
        m_monitor.setStandardErrorFile(root() + "/monitor.err");
        m_monitor.start(root() + "/CorvaneUi", QStringList());
        if (!m_monitor.waitForStarted(5000))
            return fail(error, "the monitor did not start");
        return true;
    }

    // A program on the private X server, or on the display given, ended with the run. Not
    // waited for.
    QProcess *startClient(const QString &program, const QStringList &args,
                          const QProcessEnvironment &env = QProcessEnvironment(),
                          const QString &display = QString())
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment e = env.isEmpty() ? QProcessEnvironment::systemEnvironment() : env;
        e.insert("DISPLAY", display.isEmpty() ? m_display : display);
        p->setProcessEnvironment(e);
        p->setWorkingDirectory(root());
        p->start(program, args);
        if (!p->waitForStarted(10000))
            return nullptr;
        m_clients.push_back(std::move(p));
        return m_clients.back().get();
    }

    // Our X client (tests/power/xtestclient) with the options, once it printed "ready". A
    // loaded machine has seen a client find a new server not yet answering and give up at
    // once: it is started again. With forwarder, the client reaches the server through a
    // forwarder of its own (startForwarder), set there; a try that failed took that
    // forwarder's one connection, so each try has a new one.
    QProcess *startTestClient(const QString &client, const QStringList &options, QProcess **forwarder = nullptr)
    {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            QString display;
            QProcess *f = nullptr;
            if (forwarder) {
                f = startForwarder(&display);
                if (!f)
                    return nullptr;
            }
            QProcess *p = startClient(client, options, QProcessEnvironment(), display);
            if (!p)
                return nullptr;
            if (waittest::waitFor([&] { return p->canReadLine() || p->state() != QProcess::Running; }, 15000)
                && p->canReadLine() && p->readLine().trimmed() == "ready") {
                if (forwarder)
                    *forwarder = f;
                return p;
            }
            endProcess(*p);
            if (f)
                endProcess(*f);
            QTest::qWait(200);
        }
        return nullptr;
    }

    // socat in the place of ssh -X's forwarder: a display of its own, :700 or above, whose
    // one connection socat's own process carries to the private server (no fork), so that
    // the X server names socat as that client. *display is set to its name. Ended with the
    // run; its log (-d -d) is on its merged output.
    QProcess *startForwarder(QString *display)
    {
        const QString server = QStringLiteral("UNIX-CONNECT:/tmp/.X11-unix/X") + m_display.mid(1);
        for (int n = 700; n < 800; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::MergedChannels);
            // Clients try the abstract socket first; a name that is taken makes socat exit.
            p->start(QStringLiteral("socat"),
                     {"-d", "-d", QStringLiteral("ABSTRACT-LISTEN:/tmp/.X11-unix/X%1").arg(n), server});
            if (!p->waitForStarted(10000))
                return nullptr;
            m_clients.push_back(std::move(p));
            QProcess *f = m_clients.back().get();
            if (waittest::waitFor([&] { return f->peek(1 << 16).contains("listening on") || f->state() != QProcess::Running; },
                        15000)
                && f->state() == QProcess::Running) {
                *display = QStringLiteral(":%1").arg(n);
                return f;
            }
            endProcess(*f);
        }
        return nullptr;
    }

    // A program whose window shows the title, once it is listed; started again while it
    // ends before that.
    QProcess *startWindowedClient(const QString &program, const QStringList &args, const QString &title,
                                  const QProcessEnvironment &env = QProcessEnvironment())
    {
        QProcess *p = nullptr;
        const bool shown = waittest::waitFor(
            [&] {
                if (!p || p->state() == QProcess::NotRunning)
                    p = startClient(program, args, env);
                return p && !windowsWhere([&](const DesktopWindow &w) { return w.title == title; }).isEmpty();
            },
            30000);
        return shown ? p : nullptr;
    }

    // The visible top-level windows the X server lists that match. Never to be called
    // while a client holds the server.
    QList<DesktopWindow> windowsWhere(const std::function<bool(const DesktopWindow &)> &match) const
    {
        QList<DesktopWindow> found;
        if (m_display.isEmpty() || !m_xvfb || !m_xvfb->running())
            return found;
        LinuxWindowSystem ws(m_display);
        for (const DesktopWindow &w : ws.topLevelWindows())
            if (w.visible && match(w))
                found << w;
        return found;
    }

    // Reads what the UPS traced and notes the programs running from the folder.
    void pump()
    {
        while (m_ups.canReadLine()) {
            static const QRegularExpression frame(QStringLiteral("^(\\d+) (.*)$"));
            const QString line = QString::fromLatin1(m_ups.readLine()).trimmed();
            const QRegularExpressionMatch m = frame.match(line);
            if (m.hasMatch())
                m_frames.append({m.captured(2).toLatin1(), m_upsLaunchMs + m.captured(1).toLongLong()});
        }
        for (const auto &p : programsFromFolder())
            m_seenPrograms.insert(p.second);
    }

    // Waits, reading the trace, until the condition holds or the time (ms since 1970).
    bool waitUntil(qint64 atMs, const std::function<bool()> &condition = {})
    {
        return waittest::waitFor(
            [&] {
                pump();
                return condition && condition();
            },
            atMs - nowMs());
    }

    const QList<TracedFrame> &frames() const { return m_frames; }

    // The control frames (output off, cancel, tests) in the order the UPS got them.
    QList<TracedFrame> controlFrames() const
    {
        static const QRegularExpression control(QStringLiteral("^(S\\d\\d(R\\d{4})?|C|CT|T|TL|T\\d\\d)$"));
        QList<TracedFrame> out;
        for (const TracedFrame &f : m_frames)
            if (control.match(QString::fromLatin1(f.command)).hasMatch())
                out << f;
        return out;
    }

    // The first frame with the command, waiting for it up to ms; atMs 0 when none came.
    TracedFrame waitForFrame(const QByteArray &command, int ms)
    {
        TracedFrame found;
        waitUntil(nowMs() + ms, [&] {
            for (const TracedFrame &f : m_frames) {
                if (f.command == command) {
                    found = f;
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    QList<PowerOffCall> powerOffs() const
    {
        QList<PowerOffCall> calls;
        QFile f(powerOffLog());
        if (!f.open(QIODevice::ReadOnly))
            return calls;
        for (const QByteArray &raw : f.readAll().split('\n')) {
            const QString line = QString::fromLocal8Bit(raw).trimmed();
            if (line.isEmpty())
                continue;
            const QStringList parts = line.split(QLatin1Char(' '));
            PowerOffCall call;
            const QStringList time = parts.value(0).split(QLatin1Char('.'));
            call.atMs = time.value(0).toLongLong() * 1000 + time.value(1).left(3).toLongLong();
            call.caller = QFileInfo(parts.value(1)).fileName();
            if (parts.value(2).startsWith(QLatin1String("sockets:")))
                call.sockets = parts.value(2).mid(8).toInt();
            call.note = parts.mid(3).join(QLatin1Char(' '));
            calls << call;
        }
        return calls;
    }

    QString serialLog() const { return readText(root() + "/serial.log"); }
    QString monitorErr() const { return readText(root() + "/monitor.err"); }

    QProcess &monitor() { return m_monitor; }

    // Processes whose program is a file of the folder (the monitor, the guard): pid, name.
    QList<QPair<qint64, QString>> programsFromFolder() const
    {
        QList<QPair<qint64, QString>> found;
        if (!m_dir.isValid() || root().size() < 2)
            return found;
        const QString prefix = root() + QLatin1Char('/');
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool ok = false;
            const qint64 pid = entry.toLongLong(&ok);
            if (!ok)
                continue;
            const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
            if (exe.startsWith(prefix))
                found.append({pid, exe.mid(prefix.size()).section(QLatin1Char(' '), 0, 0)});
        }
        return found;
    }

    qint64 pidOf(const QString &program) const
    {
        for (const auto &p : programsFromFolder())
            if (p.second == program)
                return p.first;
        return 0;
    }

    bool seen(const QString &program) const { return m_seenPrograms.contains(program); }

    // What a failed check shows: the frames, the calls and their delays from fromMs, the
    // programs of the folder, and the ends of serial.log and of the monitor's output.
    QString report(qint64 fromMs) const
    {
        QString text;
        text += QStringLiteral("\ncontrol frames:");
        for (const TracedFrame &f : controlFrames())
            text += QStringLiteral(" %1@%2ms").arg(QString::fromLatin1(f.command)).arg(f.atMs - fromMs);
        text += QStringLiteral("\npower-off calls:");
        for (const PowerOffCall &c : powerOffs())
            text += QStringLiteral(" [%1 ms by %2 sockets:%3 %4]")
                        .arg(c.atMs - fromMs)
                        .arg(c.caller)
                        .arg(c.sockets)
                        .arg(c.note);
        text += QStringLiteral("\nrunning from the folder now:");
        for (const auto &p : programsFromFolder())
            text += QStringLiteral(" %1(%2)").arg(p.second).arg(p.first);
        text += QStringLiteral("\nseen from the folder:");
        for (const QString &name : m_seenPrograms)
            text += QLatin1Char(' ') + name;
        // The traffic lines left out.
        static const QRegularExpression traffic(QStringLiteral(" : (SendData|\\w+CommandData):"));
        QStringList lines;
        for (const QString &line : serialLog().split(QLatin1Char('\n')))
            if (!traffic.match(line).hasMatch())
                lines << line;
        text += QStringLiteral("\nserial.log:\n") + lines.join(QLatin1Char('\n')).right(1500);
        text += QStringLiteral("\nmonitor.err:\n") + monitorErr().right(1500);
        if (m_xvfb && !m_xvfb->reserveError().isEmpty())
            text += QLatin1Char('\n') + m_xvfb->reserveError();
        return text;
    }

    // The folder's log files, serial.log with its traffic lines and the monitor's output:
    // their last lines each.
    QString afterFailure() const
    {
        const auto tail = [](const QString &text) {
            const QStringList lines = text.split(QLatin1Char('\n'));
            return lines.mid(qMax(0, lines.size() - 120)).join(QLatin1Char('\n'));
        };
        QString text = QStringLiteral("the run in %1 after the failure\nlog files:").arg(root());
        for (const QString &folder : {QStringLiteral("alarmLogdb"), QStringLiteral("analogLogdb")})
            for (const QFileInfo &f : QDir(root() + QLatin1Char('/') + folder).entryInfoList(QDir::Files, QDir::Name))
                text += QStringLiteral(" %1/%2 (%3 bytes)").arg(folder, f.fileName()).arg(f.size());
        text += QStringLiteral("\nserial.log:\n") + tail(serialLog());
        text += QStringLiteral("\nmonitor.err:\n") + tail(monitorErr());
        return text;
    }

private:
    // control.db through sqlite3: the statement first (the table made or emptied), then the
    // rows (type, minutes).
    bool writeControl(const QString &first, const QList<QPair<int, int>> &controlRows, QString *error) const
    {
        QString sql = first;
        for (const auto &row : controlRows)
            sql += QStringLiteral("insert into control values(%1, %2);").arg(row.first).arg(row.second);
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {"-batch", root() + "/Corvane/db/control.db", sql});
        if (!sqlite.waitForFinished(10000) || sqlite.exitStatus() != QProcess::NormalExit || sqlite.exitCode() != 0)
            return fail(error, "control.db could not be written: " + sqlite.readAllStandardError());
        return true;
    }

    static bool fail(QString *error, const QString &text)
    {
        if (error)
            *error = text;
        return false;
    }

    static QString readText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static void endGently(QProcess &p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(5000))
            endProcess(p);
    }

    static void endProcess(QProcess &p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.kill();
        p.waitForFinished(5000);
    }

    // SIGKILL, by pid, to whatever still runs a program of the folder (the monitor under a
    // terminal, a guard it left), until none is left or 10 s passed.
    void endProgramsFromFolder()
    {
        waittest::waitFor(
            [this] {
                QList<qint64> left;
                for (const auto &p : programsFromFolder())
                    left << p.first;
                left << commandsNamingFolder();
                for (const qint64 pid : left)
                    ::kill(pid_t(pid), SIGKILL);
                return left.isEmpty();
            },
            10000);
    }

    // Other processes whose command line names the folder: a power-off command still
    // running (it writes into the folder), a terminal's shell.
    QList<qint64> commandsNamingFolder() const
    {
        QList<qint64> found;
        if (!m_dir.isValid() || root().size() < 2)
            return found;
        const QByteArray folder = QFile::encodeName(root());
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const qint64 pid = entry.toLongLong();
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
            if (pid > 1 && pid != QCoreApplication::applicationPid() && cmdline.open(QIODevice::ReadOnly)
                && cmdline.readAll().contains(folder))
                found << pid;
        }
        return found;
    }

    QTemporaryDir m_dir;   // removed last, after every process is gone
    std::unique_ptr<XvfbServer> m_xvfb;
    QProcess m_ups;
    QProcess m_monitor;
    std::vector<std::unique_ptr<QProcess>> m_clients;
    QString m_display;
    QString m_upsPort;
    qint64 m_upsLaunchMs = 0;
    QList<TracedFrame> m_frames;
    QSet<QString> m_seenPrograms;
};

} // namespace shutdownrun
