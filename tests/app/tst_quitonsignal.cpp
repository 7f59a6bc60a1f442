// What SIGTERM, SIGINT and SIGHUP do to the monitor: the rule as a table over the signal,
// whether a quit was asked and whether a shutdown runs; and the installed handler in a
// child process of its own (the handlers stay for the life of a process), raising real
// signals and reporting what came of them over a pipe.

#include <atomic>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/quitonsignal.h"
#include "core/seriallog.h"
#include "tests/support/waitfor.h"

Q_DECLARE_METATYPE(SignalAction)

namespace {

// Generous bounds: judged by state, never by how long it took.
constexpr int kWaitMs = 30000;

std::atomic<int> shutdownAsked{0};

// The child's side: installs the handler with the given shutdownRuns answer, raises
// signals and writes what it saw to fd: the signal numbers quitRequested brought, or
// where it got stuck. Returns the exit code, unless a signal ended the process first.
int runChild(bool shutdownRuns, const QString &log, int fd)
{
    setSerialLogPath(log);
    QuitOnSignal::install([shutdownRuns] {
        ++shutdownAsked;
        return shutdownRuns;
    });
    QuitOnSignal receiver;
    QByteArray quits;
    QObject::connect(&receiver, &QuitOnSignal::quitRequested, &receiver,
                     [&quits](int sig) { quits += QByteArray::number(sig) + ' '; });
    auto report = [fd](const QByteArray &text) {
        ssize_t n = ::write(fd, text.constData(), size_t(text.size()));
        (void)n;
        ::close(fd);
    };
    auto stuck = [&report](const QByteArray &why) {
        report(why);
        return 2;
    };
    ::raise(SIGHUP);
    if (shutdownRuns) {
        // A second hang-up: once the reading thread asked about it, the first one's
        // outcome is posted already.
        if (!waittest::waitFor([] { return shutdownAsked.load() >= 1; }, kWaitMs))
            return stuck("first SIGHUP not taken");
        ::raise(SIGHUP);
        if (!waittest::waitFor([] { return shutdownAsked.load() >= 2; }, kWaitMs))
            return stuck("second SIGHUP not taken");
        // The first SIGTERM still asks the quit during a shutdown: it comes after anything
        // the hang-ups brought.
        ::raise(SIGTERM);
        if (!waittest::waitFor([&quits] { return quits.contains(QByteArray::number(SIGTERM)); }, kWaitMs))
            return stuck(quits + "and no quit for SIGTERM");
        report(quits);
        return 0;
    }
    if (!waittest::waitFor([&quits] { return !quits.isEmpty(); }, kWaitMs))
        return stuck("no quit for SIGHUP");
    report(quits);
    // A second hang-up with no shutdown: the monitor ends at once.
    ::raise(SIGHUP);
    waittest::waitFor([] { return false; }, kWaitMs);
    return 3;
}

QByteArray readAll(int fd, pid_t child)
{
    QByteArray text;
    const QDeadlineTimer deadline(kWaitMs * 3);
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(qMax<qint64>(deadline.remainingTime(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            ::kill(child, SIGKILL);
            return text + "(no end of the report)";
        }
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return text;
        text.append(buffer, int(n));
    }
}

QStringList logTexts(const QString &path)
{
    QFile f(path);
    QStringList texts;
    if (!f.open(QIODevice::ReadOnly))
        return texts;
    // "yyyy-MM-dd hh:mm:ss.zzz : TEXT"
    for (const QByteArray &line : f.readAll().split('\n')) {
        const int at = line.indexOf(" : ");
        if (at >= 0)
            texts.append(QString::fromUtf8(line.mid(at + 3)));
    }
    return texts;
}

} // namespace

class QuitOnSignalTest : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void installedHandler_data();
    void installedHandler();
};

void QuitOnSignalTest::rule_data()
{
    QTest::addColumn<int>("sig");
    QTest::addColumn<bool>("quitAsked");
    QTest::addColumn<bool>("shutdownRuns");
    QTest::addColumn<SignalAction>("action");
    QTest::newRow("first SIGTERM") << SIGTERM << false << false << SignalAction::Quit;
    QTest::newRow("first SIGINT") << SIGINT << false << false << SignalAction::Quit;
    QTest::newRow("first SIGHUP") << SIGHUP << false << false << SignalAction::Quit;
    QTest::newRow("first SIGTERM during a shutdown") << SIGTERM << false << true << SignalAction::Quit;
    QTest::newRow("first SIGINT during a shutdown") << SIGINT << false << true << SignalAction::Quit;
    QTest::newRow("SIGHUP during a shutdown") << SIGHUP << false << true << SignalAction::Ignore;
    QTest::newRow("second SIGTERM") << SIGTERM << true << false << SignalAction::EndNow;
    QTest::newRow("second SIGINT") << SIGINT << true << false << SignalAction::EndNow;
    QTest::newRow("SIGHUP after a quit") << SIGHUP << true << false << SignalAction::EndNow;
    QTest::newRow("second SIGTERM during a shutdown") << SIGTERM << true << true << SignalAction::Ignore;
    QTest::newRow("second SIGINT during a shutdown") << SIGINT << true << true << SignalAction::Ignore;
    QTest::newRow("SIGHUP after a quit during a shutdown") << SIGHUP << true << true << SignalAction::Ignore;
}

void QuitOnSignalTest::rule()
{
    QFETCH(int, sig);
    QFETCH(bool, quitAsked);
    QFETCH(bool, shutdownRuns);
    QFETCH(SignalAction, action);
    QCOMPARE(signalAction(sig, quitAsked, shutdownRuns), action);
}

void QuitOnSignalTest::installedHandler_data()
{
    QTest::addColumn<bool>("shutdownRuns");
    QTest::addColumn<QByteArray>("quits");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("log");
    // Two hang-ups ignored (one line), then the first SIGTERM quits; the child ends itself.
    QTest::newRow("hang-ups during a shutdown")
        << true << QByteArray::number(SIGTERM) + ' ' << 0
        << QStringList{QStringLiteral("SIGHUP ignored: a shutdown is under way; further signals are ignored too")};
    // The first hang-up quits; the second ends the process at once (endAbruptly: exit 1).
    QTest::newRow("hang-ups with no shutdown")
        << false << QByteArray::number(SIGHUP) + ' ' << 1
        << QStringList{QStringLiteral("SIGHUP again while the monitor ends: it ends at once")};
}

void QuitOnSignalTest::installedHandler()
{
    QFETCH(bool, shutdownRuns);
    QFETCH(QByteArray, quits);
    QFETCH(int, exitCode);
    QFETCH(QStringList, log);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString logPath = dir.path() + QStringLiteral("/serial.log");
    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        ::_exit(runChild(shutdownRuns, logPath, pipeFds[1]));
    }
    ::close(pipeFds[1]);
    const QByteArray report = readAll(pipeFds[0], child);
    ::close(pipeFds[0]);
    int status = 0;
    pid_t done = -1;
    do
        done = ::waitpid(child, &status, 0);
    while (done < 0 && errno == EINTR);
    QCOMPARE(done, child);
    QCOMPARE(report, quits);
    // Alive through its hang-ups: it ended by itself, not by a signal.
    QVERIFY2(WIFEXITED(status), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
    QCOMPARE(WEXITSTATUS(status), exitCode);
    QCOMPARE(logTexts(logPath), log);
}

QTEST_GUILESS_MAIN(QuitOnSignalTest)
#include "tst_quitonsignal.moc"
