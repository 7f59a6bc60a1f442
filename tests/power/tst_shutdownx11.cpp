// The closing pass on a real X server: a private Xvfb (no window manager) with two small
// X clients. The X11 window system lists them with their titles, classes and process ids,
// the pass closes both through WM_DELETE_WINDOW and records them in close_file.db, and the
// power-off command runs once. Return sent through XTEST answers a prompt. A program that
// ignores the close request is ended only when it is a local client naming itself (the
// forwarder of ssh -X is the whole-program shutdown guard test's case).

#include <memory>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/settingsrecords.h"
#include "platform/linuxwindowsystem.h"
#include "platform/platform.h"
#include "power/shutdownclock.h"
#include "power/shutdownwindows.h"
#include "tests/support/closefilereader.h"
#include "tests/support/waitfor.h"

// X11 after Qt: its macros clash with Qt's headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

} // namespace

class ShutdownX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsClientWindows();
    void returnReachesAPrompt();
    void passClosesAndRecords();
    void anotherProcessNamedByTheWindowIsNeverSignalled();
    void dialogBelowItsMainWindowIsAnswered();
    void windowOnAnotherDesktopIsClosedAndRecorded();
    void passEndsBeforeTheUpsCutsThePower();
    void onlyALocalOwnerIsSignalled_data();
    void onlyALocalOwnerIsSignalled();

private:
    // Our X client with the given options, once its windows are in place; on the private
    // server unless another display is given.
    std::unique_ptr<QProcess> startTestClient(const QStringList &options, const QString &display = QString());
    // socat in the place of ssh -X: a display of its own whose client reaches the private
    // server through socat's connection. *display is set to its name.
    // Runs the pass and the power-off as the link does after a frame with upsDelay minutes;
    // returns the ms from the call to the recorded power-off, -1 when none was recorded.
    qint64 runShutdown(const QTemporaryDir &dir, int upsDelay);
    std::unique_ptr<QProcess> startClient(const QString &program, const QString &title,
                                          const QStringList &more = QStringList());
    QList<DesktopWindow> clientsNamed(const QStringList &titles);

    QProcess m_xvfb;
    QString m_display;
    std::unique_ptr<LinuxWindowSystem> m_ws;
    std::unique_ptr<QProcess> m_logo;
    std::unique_ptr<QProcess> m_clock;
    const QString m_logoTitle = QStringLiteral("Logo 'one'");
    const QString m_clockTitle = QStringLiteral("Clock \"two\"");
};

void ShutdownX11Test::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("Xvfb is not installed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xlogo")).isEmpty(), "x11-apps is not installed");
    // The server picks a free display itself and writes its number on our pipe. It keeps
    // running as it is when its last client goes (-noreset): a reset under the next test's
    // client would drop its windows or its connection.
    m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-noreset"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                          QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("640x480x24")});
    QVERIFY(m_xvfb.waitForStarted(10000));
    QDeadlineTimer ready(15000);
    while (!m_xvfb.canReadLine() && !ready.hasExpired() && m_xvfb.state() == QProcess::Running)
        m_xvfb.waitForReadyRead(500);
    const QByteArray number = m_xvfb.readLine().trimmed();
    QVERIFY2(!number.isEmpty(), "Xvfb gave no display number");
    m_display = QStringLiteral(":") + QString::fromLatin1(number);
    m_ws = std::make_unique<LinuxWindowSystem>(m_display);

    // A loaded machine has seen a client find the new server not yet answering and give
    // up at once: a client that ended is started again until both windows show.
    waittest::waitFor(
        [&] {
            if (clientsNamed({m_logoTitle, m_clockTitle}).size() == 2)
                return true;
            if (!m_logo || m_logo->state() == QProcess::NotRunning)
                m_logo = startClient(QStringLiteral("xlogo"), m_logoTitle);
            if (!m_clock || m_clock->state() == QProcess::NotRunning)
                m_clock = startClient(QStringLiteral("xclock"), m_clockTitle);
            return false;
        },
        30000);
    QVERIFY(m_logo && m_clock);
    QCOMPARE(clientsNamed({m_logoTitle, m_clockTitle}).size(), 2);
}

void ShutdownX11Test::cleanupTestCase()
{
    for (QProcess *p : {m_logo.get(), m_clock.get()}) {
        if (p && p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    if (m_xvfb.state() != QProcess::NotRunning) {
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(5000)) {
            m_xvfb.kill();
            m_xvfb.waitForFinished(5000);
        }
    }
}

std::unique_ptr<QProcess> ShutdownX11Test::startClient(const QString &program, const QString &title,
                                                        const QStringList &more)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(program, QStringList{QStringLiteral("-title"), title} + more);
    if (!p->waitForStarted(10000))
        return nullptr;
    return p;
}

QList<DesktopWindow> ShutdownX11Test::clientsNamed(const QStringList &titles)
{
    QList<DesktopWindow> found;
    for (const DesktopWindow &w : m_ws->topLevelWindows())
        if (titles.contains(w.title) && w.visible)
            found << w;
    return found;
}

void ShutdownX11Test::listsClientWindows()
{
    // xclock names itself in _NET_WM_PID, as the X server knows it; xlogo writes no
    // _NET_WM_PID, so its window names no process to end.
    QHash<QString, DesktopWindow> byTitle;
    for (const DesktopWindow &w : clientsNamed({m_logoTitle, m_clockTitle}))
        byTitle.insert(w.title, w);
    QCOMPARE(byTitle.size(), 2);
    const DesktopWindow logo = byTitle.value(m_logoTitle);
    const DesktopWindow clock = byTitle.value(m_clockTitle);
    QCOMPARE(logo.className, QStringLiteral("XLogo"));
    QCOMPARE(clock.className, QStringLiteral("XClock"));
    QCOMPARE(logo.pid, 0);
    QCOMPARE(clock.pid, m_clock->processId());
    QVERIFY(logo.kind == WindowKind::Ordinary);
    QVERIFY(clock.kind == WindowKind::Ordinary);
    QVERIFY(m_ws->isVisible(logo.id));
    QVERIFY(m_ws->childWindows(logo.id).isEmpty());
    QVERIFY(m_ws->processRunning(m_logo->processId()));
}

void ShutdownX11Test::returnReachesAPrompt()
{
    // A main window and a prompt transient for it, made here: Return through XTEST reaches
    // the prompt and never the main window.
    Display *display = XOpenDisplay(qPrintable(m_display));
    QVERIFY(display);
    const Window root = DefaultRootWindow(display);
    const Window main = XCreateSimpleWindow(display, root, 0, 0, 200, 100, 0, 0, 0);
    const Window prompt = XCreateSimpleWindow(display, root, 50, 50, 120, 60, 0, 0, 0);
    XSetTransientForHint(display, prompt, main);
    XSelectInput(display, main, KeyPressMask);
    XSelectInput(display, prompt, KeyPressMask);
    XMapWindow(display, main);
    XMapWindow(display, prompt);
    XSync(display, False);
    // Key presses each window has had so far.
    QHash<Window, int> presses;
    const auto keyPressesOn = [&](Window w) {
        XSync(display, False);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == KeyPress)
                ++presses[event.xkey.window];
        }
        return presses.value(w);
    };

    m_ws->pressReturn(main);
    QTest::qWait(200);
    QCOMPARE(keyPressesOn(main), 0);
    m_ws->pressReturn(prompt);
    WAIT_COMPARE(keyPressesOn(prompt), 1, 5000);
    QCOMPARE(keyPressesOn(main), 0);

    XDestroyWindow(display, prompt);
    XDestroyWindow(display, main);
    XCloseDisplay(display);

    // An ordinary top-level window of another program gets no Return either: the xmessage
    // box stays until it is killed.
    if (QStandardPaths::findExecutable(QStringLiteral("xmessage")).isEmpty())
        QSKIP("xmessage (x11-utils) is not installed");
    const QString title = QStringLiteral("Save changes?");
    std::unique_ptr<QProcess> box =
        startClient(QStringLiteral("xmessage"), title,
                    {QStringLiteral("-buttons"), QStringLiteral("Yes:7,No:8"), QStringLiteral("-default"),
                     QStringLiteral("Yes"), QStringLiteral("Save the changes?")});
    QVERIFY(box);
    WAIT_COMPARE(clientsNamed({title}).size(), 1, 15000);
    m_ws->pressReturn(clientsNamed({title}).first().id);
    QVERIFY(!box->waitForFinished(1000));
    box->kill();
    box->waitForFinished(5000);
}

void ShutdownX11Test::passClosesAndRecords()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    derivePaths(dir.path());
    QVERIFY(QDir().mkpath(appPaths[dataFolder]));
    const QString record = dir.filePath(QStringLiteral("poweroff.txt"));
    qputenv("CORVANE_SHUTDOWN_COMMAND", QStringLiteral("echo call >> '%1'").arg(record).toLocal8Bit());
    {
        QWriteLocker l(&sysConfig.lock);
        sysConfig.SaveFlag = true;
        sysConfig.SavedfileDir = dir.filePath(QStringLiteral("Saved"));
    }
    const Platform previous = platform();
    Platform p = previous;
    p.windows = m_ws.get();
    installPlatform(p);
    const bool accepted = shutdownWindows(systemShutdownClock());
    installPlatform(previous);
    qputenv("CORVANE_SHUTDOWN_COMMAND", "/bin/false");

    QVERIFY(accepted);
    QVERIFY(m_logo->waitForFinished(5000));
    QVERIFY(m_clock->waitForFinished(5000));
    QVERIFY(clientsNamed({m_logoTitle, m_clockTitle}).isEmpty());
    QStringList closed = tableRows(QStringLiteral("closedfile"));
    closed.sort();
    QCOMPARE(closed, QStringList({m_clockTitle, m_logoTitle}));
    QCOMPARE(tableRows(QStringLiteral("savedfile")), QStringList());
    const QStringList time = tableRows(QStringLiteral("time"));
    QCOMPARE(time.size(), 1);
    QVERIFY2(QDateTime::fromString(time.first(), QStringLiteral("yyyy-MM-dd hh:mm:ss")).isValid(),
             qPrintable(time.first()));
    QFile calls(record);
    QVERIFY(calls.open(QIODevice::ReadOnly));
    QCOMPARE(calls.readAll(), QByteArray("call\n"));
}

std::unique_ptr<QProcess> ShutdownX11Test::startTestClient(const QStringList &options, const QString &display)
{
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.isEmpty() ? m_display : display);
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(XTESTCLIENT), options);
    if (!p->waitForStarted(10000))
        return nullptr;
    QDeadlineTimer ready(15000);
    while (!p->canReadLine() && !ready.hasExpired() && p->state() == QProcess::Running)
        p->waitForReadyRead(200);
    if (p->readLine().trimmed() != "ready")
        return nullptr;
    return p;
}

qint64 ShutdownX11Test::runShutdown(const QTemporaryDir &dir, int upsDelay)
{
    derivePaths(dir.path());
    QDir().mkpath(appPaths[dataFolder]);
    const QString record = dir.filePath(QStringLiteral("poweroff.txt"));
    qputenv("CORVANE_SHUTDOWN_COMMAND", QStringLiteral("date +%s%3N >> '%1'").arg(record).toLocal8Bit());
    {
        QWriteLocker l(&sysConfig.lock);
        sysConfig.SaveFlag = true;
        sysConfig.SavedfileDir = dir.filePath(QStringLiteral("Saved"));
    }
    const Platform previous = platform();
    Platform p = previous;
    p.windows = m_ws.get();
    installPlatform(p);
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    shutdownWindows(systemShutdownClock(), upsDelay);
    installPlatform(previous);
    qputenv("CORVANE_SHUTDOWN_COMMAND", "/bin/false");
    QFile calls(record);
    if (!calls.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = calls.readAll().split('\n');
    if (lines.size() != 2)   // one call and the empty rest
        return -1;
    return lines.first().toLongLong() - start;
}

void ShutdownX11Test::anotherProcessNamedByTheWindowIsNeverSignalled()
{
    // Any X client can write _NET_WM_PID: here it names an unrelated process.
    QProcess victim;
    victim.start(QStringLiteral("sleep"), {QStringLiteral("300")});
    QVERIFY(victim.waitForStarted(5000));
    std::unique_ptr<QProcess> client = startTestClient(
        {QStringLiteral("--title"), QStringLiteral("Pid liar"), QStringLiteral("--net-wm-pid"),
         QString::number(victim.processId())});
    QVERIFY(client);
    const QList<DesktopWindow> listed = clientsNamed({QStringLiteral("Pid liar")});
    QCOMPARE(listed.size(), 1);
    // The X server's record of the client and the property disagree: no process is named.
    QCOMPARE(listed.first().pid, 0);

    QTemporaryDir dir;
    QVERIFY(runShutdown(dir, 0) >= 0);
    QVERIFY(client->waitForFinished(5000));
    QCOMPARE(tableRows(QStringLiteral("closedfile")), QStringList{QStringLiteral("Pid liar")});
    QVERIFY2(victim.state() == QProcess::Running, "the process the property named was signalled");
    victim.kill();
    victim.waitForFinished(5000);
}

void ShutdownX11Test::dialogBelowItsMainWindowIsAnswered()
{
    // As under jwm: the program's "Save changes?" lies below its main window.
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    std::unique_ptr<QProcess> client = startTestClient({QStringLiteral("--title"), QStringLiteral("Letter"),
                                                        QStringLiteral("--ignore-close"),
                                                        QStringLiteral("--dialog-below"), saved});
    QVERIFY(client);
    const QList<DesktopWindow> top = m_ws->topLevelWindows();
    QVERIFY(!top.isEmpty());
    QCOMPARE(top.first().title, QStringLiteral("Letter"));

    QVERIFY(runShutdown(dir, 0) >= 0);
    QVERIFY(client->waitForFinished(5000));
    QVERIFY2(QFile::exists(saved), "the dialog was never answered");
    QCOMPARE(client->exitStatus(), QProcess::NormalExit);
    QCOMPARE(tableRows(QStringLiteral("closedfile")), QStringList{QStringLiteral("Letter")});
}

void ShutdownX11Test::windowOnAnotherDesktopIsClosedAndRecorded()
{
    std::unique_ptr<QProcess> client = startTestClient(
        {QStringLiteral("--title"), QStringLiteral("Desktop two notes"), QStringLiteral("--other-desktop")});
    QVERIFY(client);
    QTemporaryDir dir;
    QVERIFY(runShutdown(dir, 0) >= 0);
    QVERIFY(client->waitForFinished(5000));
    QCOMPARE(client->exitCode(), 0);
    QCOMPARE(tableRows(QStringLiteral("closedfile")), QStringList{QStringLiteral("Desktop two notes")});
}

void ShutdownX11Test::passEndsBeforeTheUpsCutsThePower()
{
    // A program whose six windows ignore close and which ignores SIGTERM: unbounded, the
    // pass would run its whole 90 s; after S01 the UPS cuts the power 60 s after the frame.
    std::unique_ptr<QProcess> client = startTestClient(
        {QStringLiteral("--title"), QStringLiteral("Stubborn"), QStringLiteral("--ignore-close"),
         QStringLiteral("--ignore-term"), QStringLiteral("--windows"), QStringLiteral("6")});
    QVERIFY(client);
    QTemporaryDir dir;
    const qint64 took = runShutdown(dir, 1);
    QVERIFY2(took >= 0, "no power-off recorded");
    QVERIFY2(took <= 30000, qPrintable(QString::number(took)));
    client->kill();
    client->waitForFinished(5000);
}

void ShutdownX11Test::onlyALocalOwnerIsSignalled_data()
{
    QTest::addColumn<QString>("machine");   // WM_CLIENT_MACHINE; empty: this host's name
    QTest::addColumn<bool>("signalled");
    QTest::newRow("direct client of this host") << QString() << true;
    QTest::newRow("named by another host") << QStringLiteral("elsewhere.invalid") << false;
}

void ShutdownX11Test::onlyALocalOwnerIsSignalled()
{
    // A program that ignores the close request is ended only when the X server's client and
    // the window's _NET_WM_PID are one process of this machine.
    QFETCH(QString, machine);
    QFETCH(bool, signalled);
    const QString title = QStringLiteral("Owner check");
    QStringList options{QStringLiteral("--title"), title, QStringLiteral("--ignore-close")};
    if (!machine.isEmpty())
        options << QStringLiteral("--client-machine") << machine;
    std::unique_ptr<QProcess> client = startTestClient(options, m_display);
    QVERIFY(client);
    WAIT_COMPARE(clientsNamed({title}).size(), 1, 15000);
    const QList<DesktopWindow> listed = clientsNamed({title});
    QCOMPARE(listed.first().pid, signalled ? client->processId() : 0);

    QTemporaryDir dir;
    QVERIFY(runShutdown(dir, 0) >= 0);
    QVERIFY(tableRows(QStringLiteral("closedfile")).contains(title));
    QByteArray out;
    QDeadlineTimer asked(10000);
    while (!out.contains("close asked") && !asked.hasExpired()) {
        client->waitForReadyRead(200);
        out += client->readAll();
    }
    QVERIFY2(out.contains("close asked"), "the window was not asked to close");
    if (signalled) {
        QVERIFY(client->waitForFinished(5000));
        QCOMPARE(client->exitStatus(), QProcess::CrashExit);
    } else {
        QVERIFY2(!client->waitForFinished(300), "the program lost its display or was signalled");
    }
    if (client->state() != QProcess::NotRunning) {
        client->kill();
        client->waitForFinished(5000);
    }
}

QTEST_GUILESS_MAIN(ShutdownX11Test)
#include "tst_shutdownx11.moc"
