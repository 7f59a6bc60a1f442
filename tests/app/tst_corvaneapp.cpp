/*
 * Tests the notice sent when the program exits, the local socket by which a later start reaches
 * the running one, and the service's slots. The executable plays two parts: main looks at an
 * environment variable and either runs the tests or, as a child, builds the real application
 * object. Monitor starts such a child with its own temp and runtime folders, reads the one line it
 * prints about the channel and ends it by creating a stop file. The exit notice is tested both by
 * a direct call with a chosen port and folder and by a copied child whose event loop quits.
 */
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "app/corvaneapp.h"
#include "tests/support/companionport.h"
#include "tests/support/waitfor.h"

// The application object's exit notice and its local-socket instance channel. The
// channel tests run this program again as a monitor (child mode) with its own TMPDIR,
// where the channel's socket file lives.
class CorvaneAppTest : public QObject {
    Q_OBJECT

private slots:
    void exitNotice_data();
    void exitNotice();
    void exitNoticeAppends();
    void exitNoticeWithoutLogFolder();
    void exitAtQuitBesideProgram_data();
    void exitAtQuitBesideProgram();
    void laterStartWritesLastArgument_data();
    void laterStartWritesLastArgument();
    void firstStartServesChannel();
    void staleSocketIsReplaced();
    void optionRSkipsChannel();
    void channelLinesOnlyWhenAskedFor_data();
    void channelLinesOnlyWhenAskedFor();
    void serviceSlots();
    void serviceSlotCalls_data();
    void serviceSlotCalls();
};

namespace {

// The first variable selects the child's part, "quit" or "channel"; the second holds the path of
// the file whose appearance ends a "channel" child.
const char *const childModeVar = "CORVANE_APP_CHILD";
const char *const childStopVar = "CORVANE_APP_STOP";
const QByteArray notice("-r\r\n\r\n");

QStringList logLines(const QString &folder)
{
    QFile f(folder + "/log.log");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    // The newline that ends the file leaves an empty last piece, dropped here: "a\nb\n" gives two
    // lines. A missing file gives none.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

quint16 freePort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port. It is closed again before returning, so that a
    // connection to it finds no listener; 0 is returned when listening fails.
    if (!probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Everything one accepted connection sends until it closes (bounded).
QByteArray receiveAll(QTcpServer &server, int timeoutMs)
{
    // Waiting for the connection and reading from it each get timeoutMs, so a call can take about
    // twice that. The waits work without an event loop.
    if (!server.hasPendingConnections() && !server.waitForNewConnection(timeoutMs))
        return QByteArray();
    QTcpSocket *s = server.nextPendingConnection();
    QByteArray data;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        data += s->readAll();
        // A closed connection is not yet the end: bytes that came before the close may still be
        // unread.
        if (s->state() != QAbstractSocket::ConnectedState && s->bytesAvailable() == 0)
            break;
        // A short wait, so that the loop soon sees both the close and the time limit.
        s->waitForReadyRead(50);
    }
    data += s->readAll();
    // The server owns the socket and would keep it until its own end; deleting it closes this side
    // now.
    delete s;
    return data;
}

QByteArray receiveAll(QLocalServer &server, int timeoutMs)
{
    // Same steps as for TCP above, with the local socket's own state values.
    if (!server.hasPendingConnections() && !server.waitForNewConnection(timeoutMs))
        return QByteArray();
    QLocalSocket *s = server.nextPendingConnection();
    QByteArray data;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        data += s->readAll();
        if (s->state() != QLocalSocket::ConnectedState && s->bytesAvailable() == 0)
            break;
        s->waitForReadyRead(50);
    }
    data += s->readAll();
    delete s;
    return data;
}

// A socket file with nobody behind it, as a monitor that crashed leaves it.
bool makeStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    // The name must be shorter than sun_path: addr starts zeroed, so the byte left over ends the
    // string that memcpy copies without its terminator.
    if (size_t(p.size()) >= sizeof(addr.sun_path)) {
        ::close(fd);
        return false;
    }
    memcpy(addr.sun_path, p.constData(), size_t(p.size()));
    // bind() creates the socket file and closing the descriptor does not remove it, which leaves a
    // file that refuses connections.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

// The monitor's runtime folder in tmp (made here), which holds the channel: not tmp, its
// temp folder, which every user shares.
QString runtimeFolder(const QString &tmp)
{
    const QString folder = tmp + "/run";
    // Succeeds when the folder already exists, so both channelPath and Monitor can call this for
    // the same tmp.
    QDir().mkpath(folder);
    // Owner-only access, as the XDG rules ask of a runtime folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

// A monitor start of this program in child mode; reports what its application object
// made of the channel and stays until told to stop.
class Monitor {
public:
    // loggingRules: QT_LOGGING_RULES of the monitor, none when empty.
    Monitor(const QString &tmp, const QStringList &args, const QString &loggingRules = QString())
        : m_stop(tmp + "/stop-" + QString::number(++m_count))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // An inherited pattern would change the "ups.app: ..." form that serverLines() is compared
        // with, and inherited rules could switch lines on or off.
        env.remove("QT_MESSAGE_PATTERN");
        env.remove("QT_LOGGING_RULES");
        if (!loggingRules.isEmpty())
            env.insert("QT_LOGGING_RULES", loggingRules);
        env.insert("TMPDIR", tmp);
        env.insert("XDG_RUNTIME_DIR", runtimeFolder(tmp));
        env.insert(childModeVar, "channel");
        // The running number in m_stop gives monitors that share a tmp separate stop files, so one
        // can be ended while the other runs.
        env.insert(childStopVar, m_stop);
        m_process.setProcessEnvironment(env);
        // The report comes on stdout and the log lines on stderr; merged, a log line could be
        // taken for the report.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QCoreApplication::applicationFilePath(), args);
    }
    ~Monitor()
    {
        // A failed check returns from the test at once; stopping here keeps the child from
        // outliving it.
        stop();
    }
    // "name=...;server=0|1;path=..." once the application object exists.
    QString report()
    {
        QElapsedTimer t;
        t.start();
        // Gives up after 10 s, and the text returned then fails the caller's comparison where a
        // wait without limit would hang.
        while (!m_process.canReadLine() && t.elapsed() < 10000)
            m_process.waitForReadyRead(100);
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    // The lines it wrote to stderr that name the channel's server.
    QStringList serverLines()
    {
        QStringList lines;
        // Reading empties the buffer, so a second call sees only newer lines. Called after stop(),
        // it has the complete output, as the child has ended.
        for (const QString &line : QString::fromUtf8(m_process.readAllStandardError()).split('\n'))
            if (line.contains(QLatin1String("server")))
                lines << line;
        return lines;
    }
    bool stop()
    {
        // True means that the child ended by itself, now or earlier; false that it had to be
        // killed after 10 s.
        if (m_process.state() == QProcess::NotRunning)
            return true;
        QFile f(m_stop);
        // The file's existence alone is the signal, which runChild waits for; it stays empty.
        f.open(QIODevice::WriteOnly);
        f.close();
        if (m_process.waitForFinished(10000))
            return true;
        m_process.kill();
        m_process.waitForFinished(2000);
        return false;
    }

private:
    static int m_count;
    QString m_stop;
    QProcess m_process;
};
int Monitor::m_count = 0;

QString channelPath(const QString &tmp)
{
    // Also creates the folder, so a test can listen at this path before any monitor has started.
    return runtimeFolder(tmp) + "/Corvane";
}

bool canConnect(const QString &path)
{
    QLocalSocket s;
    s.connectToServer(path);
    return s.waitForConnected(1000);
}

} // namespace

void CorvaneAppTest::exitNotice_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("companion listening") << true << "chenggong";
    QTest::newRow("nothing listening") << false << "failed";
}

void CorvaneAppTest::exitNotice()
{
    QFETCH(bool, listening);
    QFETCH(QString, outcome);
    QTemporaryDir dir;
    QTcpServer companion;
    ExitNoticeTarget target;
    target.logFolder = dir.path();
    if (listening) {
        // A port chosen by the system keeps this test clear of the fixed port 3154 that the quit
        // test needs.
        QVERIFY(companion.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        target.port = companion.serverPort();
    } else {
        target.port = freePort();
        QVERIFY(target.port != 0);
    }
    // 10 milliseconds, so that the expected ".010" shows the padding to three digits.
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9, 10));
    QElapsedTimer t;
    t.start();
    QCOMPARE(sendExitNotice(target, when), listening);
    // The call has to return in bounded time in both rows, as it runs while the program is
    // closing.
    QVERIFY(t.elapsed() < 10000);

    // The notice can be read after the call has returned: the system completes the connection and
    // keeps the bytes until the server accepts it.
    if (listening)
        QCOMPARE(receiveAll(companion, 5000), notice);
    QCOMPARE(logLines(dir.path()),
             (QStringList{"2024-03-05 07:08:09.010 : exit", ": " + outcome}));
}

void CorvaneAppTest::exitNoticeAppends()
{
    QTemporaryDir dir;
    {
        QFile f(dir.filePath("log.log"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("an earlier line\n");
    }
    ExitNoticeTarget target;
    target.logFolder = dir.path();
    target.port = freePort();
    QVERIFY(!sendExitNotice(target));
    QVERIFY(!sendExitNotice(target));
    const QStringList lines = logLines(dir.path());
    // One earlier line and two for each of the two notices. Five lines in this order show that the
    // file is appended to and not started again.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), QStringLiteral("an earlier line"));
    // No time was passed, so only the form of the stamp can be checked.
    const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} : exit$"));
    QVERIFY2(stamp.match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), QStringLiteral(": failed"));
    QVERIFY2(stamp.match(lines.at(3)).hasMatch(), qPrintable(lines.at(3)));
    QCOMPARE(lines.at(4), QStringLiteral(": failed"));
}

void CorvaneAppTest::exitNoticeWithoutLogFolder()
{
    QTemporaryDir dir;
    QTcpServer companion;
    QVERIFY(companion.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    ExitNoticeTarget target;
    // A folder that is never made, so the log cannot be opened.
    target.logFolder = dir.filePath("gone");
    target.port = companion.serverPort();
    // The notice still goes out; the lines are lost without a word.
    QVERIFY(sendExitNotice(target));
    QCOMPARE(receiveAll(companion, 5000), notice);
    QVERIFY(!QFile::exists(target.logFolder + "/log.log"));
}

void CorvaneAppTest::exitAtQuitBesideProgram_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("companion on 3154") << true << "chenggong";
    QTest::newRow("nothing on 3154") << false << "failed";
}

void CorvaneAppTest::exitAtQuitBesideProgram()
{
    QFETCH(bool, listening);
    QFETCH(QString, outcome);
    // Another test run's listener on the port would answer the monitor of "nothing on 3154".
    const companiontest::CompanionPortTurn turn;
    QVERIFY2(turn.held(), "no turn at port 3154 within 90 s");
    QTemporaryDir dir;
    const QString program = dir.filePath("tst_corvaneapp");
    // The log is written beside the program, so a copy in the temporary folder keeps it there and
    // away from the build's own folder.
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    QVERIFY(QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner));

    QTcpServer companion;
    // Listens in both rows: this also proves the port unused before "nothing on 3154" closes it
    // again.
    if (!companion.listen(QHostAddress(QStringLiteral("127.0.0.1")), 3154))
        QSKIP("port 3154 of the local host is in use");
    if (!listening)
        companion.close();

    QProcess monitor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(childModeVar, "quit");
    env.insert("TMPDIR", dir.path());
    monitor.setProcessEnvironment(env);
    // -r as the first argument skips the channel, so this run exercises the exit notice alone.
    monitor.start(program, {"-r"});
    QVERIFY(monitor.waitForStarted(5000));
    if (listening)
        QCOMPARE(receiveAll(companion, 10000), notice);
    QVERIFY(monitor.waitForFinished(20000));
    QCOMPARE(monitor.exitCode(), 0);

    const QStringList lines = logLines(dir.path());
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).endsWith(" : exit"));
    QCOMPARE(lines.at(1), ": " + outcome);
}

void CorvaneAppTest::laterStartWritesLastArgument_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("written");
    QTest::newRow("launcher start") << QStringList{"1", "1.25"} << "1.25";
    QTest::newRow("tray start") << QStringList{"-min"} << "-min";
    // The program's own path is the first entry of the argument list, and with no other it is also
    // the last.
    QTest::newRow("no argument") << QStringList{} << QCoreApplication::applicationFilePath();
    // -r counts as an option only in first place; here it is the last argument and is sent like
    // any other text.
    QTest::newRow("-r later") << QStringList{"1", "-r"} << "-r";
}

void CorvaneAppTest::laterStartWritesLastArgument()
{
    QFETCH(QStringList, args);
    QFETCH(QString, written);
    QTemporaryDir tmp;
    QLocalServer running;
    // Plays the monitor already running. It listens before the child starts, so that the child
    // finds it and writes to it.
    QVERIFY(running.listen(channelPath(tmp.path())));

    Monitor later(tmp.path(), args);
    QCOMPARE(receiveAll(running, 10000), written.toUtf8());
    const QString report = later.report();
    QCOMPARE(report, QStringLiteral("name=Corvane;server=0;path="));
    QVERIFY(later.stop());
}

void CorvaneAppTest::firstStartServesChannel()
{
    QTemporaryDir tmp;
    Monitor first(tmp.path(), {"1", "1.25"});
    QCOMPARE(first.report(), "name=Corvane;server=1;path=" + channelPath(tmp.path()));
    QVERIFY(canConnect(channelPath(tmp.path())));

    // A second monitor finds the first one and does not serve the channel itself.
    Monitor second(tmp.path(), {"1", "2.5"});
    QCOMPARE(second.report(), QStringLiteral("name=Corvane;server=0;path="));
    QVERIFY(second.stop());
    QVERIFY(first.stop());
    // The socket file goes with the server. That takes an orderly end, which stop() has just
    // confirmed: a killed child would leave the file behind.
    QVERIFY(!QFile::exists(channelPath(tmp.path())));
}

void CorvaneAppTest::staleSocketIsReplaced()
{
    QTemporaryDir tmp;
    QVERIFY(makeStaleSocket(channelPath(tmp.path())));
    // Confirms the starting point: the file is there but nobody answers, so the child has to
    // replace it before it can listen.
    QVERIFY(!canConnect(channelPath(tmp.path())));

    Monitor monitor(tmp.path(), {});
    QCOMPARE(monitor.report(), "name=Corvane;server=1;path=" + channelPath(tmp.path()));
    QVERIFY(canConnect(channelPath(tmp.path())));
    QVERIFY(monitor.stop());
}

void CorvaneAppTest::optionRSkipsChannel()
{
    QTemporaryDir tmp;
    QLocalServer running;
    QVERIFY(running.listen(tmp.filePath("Corvane")));

    Monitor monitor(tmp.path(), {"-r"});
    // The application name stays the program's own; nothing connects.
    QCOMPARE(monitor.report(), QStringLiteral("name=tst_corvaneapp;server=0;path="));
    QVERIFY(!running.waitForNewConnection(300));
    QVERIFY(monitor.stop());

    // And with nobody serving, no server is made.
    running.close();
    QVERIFY(!QFile::exists(channelPath(tmp.path())));
    Monitor alone(tmp.path(), {"-r", "1"});
    QCOMPARE(alone.report(), QStringLiteral("name=tst_corvaneapp;server=0;path="));
    QVERIFY(!QFile::exists(channelPath(tmp.path())));
    QVERIFY(alone.stop());
}

void CorvaneAppTest::channelLinesOnlyWhenAskedFor_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QStringList>("firstLines");
    QTest::addColumn<QStringList>("laterLines");

    QTest::newRow("a usual start") << QString() << QStringList() << QStringList();
    QTest::newRow("debug lines of another folder") << "ups.link.debug=true" << QStringList() << QStringList();
    // The first start finds no server and builds one, the later start connects to it, so each logs
    // its own line.
    QTest::newRow("the program's debug lines")
        << "ups.app.debug=true" << QStringList{"ups.app: cannot connect to server,build a new server"}
        << QStringList{"ups.app: connect server"};
}

void CorvaneAppTest::channelLinesOnlyWhenAskedFor()
{
    QFETCH(QString, rules);
    QFETCH(QStringList, firstLines);
    QFETCH(QStringList, laterLines);
    QTemporaryDir tmp;
    Monitor first(tmp.path(), {"1", "1.25"}, rules);
    // Waiting for the report before the next start fixes the roles; started together, either child
    // could become the server.
    QCOMPARE(first.report(), "name=Corvane;server=1;path=" + channelPath(tmp.path()));
    Monitor later(tmp.path(), {"1", "2.5"}, rules);
    QCOMPARE(later.report(), QStringLiteral("name=Corvane;server=0;path="));
    QVERIFY(later.stop());
    QVERIFY(first.stop());
    // Compared only after both children have ended, when their stderr is complete.
    QCOMPARE(later.serverLines(), laterLines);
    QCOMPARE(first.serverLines(), firstLines);
}

void CorvaneAppTest::serviceSlots()
{
    // The control points, in their order, and nothing else among the service's slots.
    const QMetaObject &meta = CorvaneService::staticMetaObject;
    QList<QByteArray> slotNames;
    // Starting at methodOffset() leaves out what QObject brings along, such as deleteLater().
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() == QMetaMethod::Slot)
            slotNames << m.methodSignature();
    }
    QCOMPARE(slotNames, (QList<QByteArray>{"start()", "stop()", "pause()", "resume()"}));
}

void CorvaneAppTest::serviceSlotCalls_data()
{
    QTest::addColumn<QByteArray>("slot");
    for (const char *name : {"start", "stop", "pause", "resume"})
        QTest::newRow(name) << QByteArray(name);
}

// Each control point answers a call by name, direct or through the event loop, and
// changes nothing of the object.
void CorvaneAppTest::serviceSlotCalls()
{
    QFETCH(QByteArray, slot);
    QObject owner;
    auto *service = new CorvaneService(&owner);
    service->setObjectName(QStringLiteral("service"));
    QSignalSpy destroyed(service, &QObject::destroyed);
    // invokeMethod returns false for a name the object does not have, so a renamed slot fails
    // here.
    QVERIFY(QMetaObject::invokeMethod(service, slot.constData(), Qt::DirectConnection));
    QVERIFY(QMetaObject::invokeMethod(service, slot.constData(), Qt::QueuedConnection));
    // Delivers the queued call now, since no event loop runs in this test.
    QCoreApplication::sendPostedEvents(service);
    QCOMPARE(destroyed.count(), 0);
    QCOMPARE(service->parent(), &owner);
    QCOMPARE(service->objectName(), QStringLiteral("service"));
    QVERIFY(service->children().isEmpty());
    QVERIFY(service->dynamicPropertyNames().isEmpty());
}

namespace {

int runChild(int argc, char **argv, const QByteArray &mode)
{
    // Building the object does the channel's work: it connects to a running monitor, serves the
    // channel itself or, with -r first, does neither.
    CorvaneApp app(argc, argv);
    if (mode == "quit") {
        // The timer fires only once exec() is running; a quit() called directly here, before the
        // loop starts, would have no effect.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return app.exec();
    }
    QLocalServer *server = app.localServer();
    // The pointer may be null, as not every start makes a server; both cases are reported as
    // server=0 with an empty path.
    const bool listening = server && server->isListening();
    QTextStream out(stdout);
    out << "name=" << QCoreApplication::applicationName() << ";server=" << (listening ? 1 : 0)
        << ";path=" << (listening ? server->fullServerName() : QString()) << "\n";
    // The parent waits for this line while the child lives on, so it must not stay in the buffer.
    out.flush();
    // Serve until told to stop; leaving without the event loop's end sends no exit notice.
    const QString stop = qEnvironmentVariable(childStopVar);
    // The limit of 30 s ends a child whose parent died without creating the stop file.
    waittest::waitFor([&] { return QFile::exists(stop); }, 30000);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Read before any application object exists: a process may have only one, and the child needs
    // CorvaneApp in place of the plain one below. Its arguments are then the monitor's and never
    // reach Qt Test.
    const QByteArray mode = qgetenv(childModeVar);
    if (!mode.isEmpty())
        return runChild(argc, argv, mode);
    QCoreApplication app(argc, argv);
    CorvaneAppTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_corvaneapp.moc"
