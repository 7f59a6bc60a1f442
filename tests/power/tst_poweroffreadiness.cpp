// Whether a power-off would work: logind's answers turned into the status bar's text and
// serial.log's lines, the question skipped for a power-off command of the environment's
// own, and the Linux side asking CanPowerOff over a private bus that plays logind.

#include <QDBusConnection>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/seriallog.h"
#include "platform/fakeplatform.h"
#include "platform/linuxplatform.h"
#include "power/poweroffreadiness.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/programsupport.h"
#include "tests/support/waitfor.h"

// Checks how the answers of a power-off permission become the warning text, the warningChanged
// signal and the lines of the serial log. Except for the last test, each drives a
// PowerOffReadiness through a FakePowerOffPermission, whose answer the test can set and whose asks
// it counts. The last test runs LinuxPowerOffPermission against a FakeLogind object on a bus
// daemon started for it. init() empties the log and unsets CORVANE_SHUTDOWN_COMMAND before each
// test, since start() asks nothing while a command is set there; the tests of the skip set it
// again themselves.
Q_DECLARE_METATYPE(PowerOffAnswer)

// The manager object of logind as far as the monitor asks it.
class FakeLogind final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // Read when a call arrives, so a test can change it between two asks.
    QString answer = QStringLiteral("yes");
    int calls = 0;
public slots:
    // The slot's name is the D-Bus method's name. ExportAllSlots publishes it only as long as it
    // stays a public slot, and the Q_CLASSINFO above gives the interface it is called under.
    QString CanPowerOff()
    {
        ++calls;
        return answer;
    }
};

class PowerOffReadinessTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void answers_data();
    void answers();
    void changesOnly();
    void asksAgainEveryMinute();
    void commandOfItsOwnSkipsTheQuestion();
    void failedPowerOffStaysShown();
    void previousRunsPowerOffShownUntilItStandsDown();
    void linuxAsksLogind();

private:
    // Lives as long as the test object, so all tests share this folder and init() has to clear the
    // log itself.
    QTemporaryDir m_dir;
    QString m_log;
    QByteArray m_command;
};

using namespace programtest;
using linktest::serialLogTexts;

void PowerOffReadinessTest::init()
{
    m_log = m_dir.path() + "/serial.log";
    // Deleted rather than emptied: commandOfItsOwnSkipsTheQuestion() checks that no log file
    // exists at all.
    QFile::remove(m_log);
    setSerialLogPath(m_log);
    resetSerialLog();
    // Asked only without a power-off command of the environment's own; nothing here
    // runs a power-off.
    m_command = qgetenv("CORVANE_SHUTDOWN_COMMAND");
    qunsetenv("CORVANE_SHUTDOWN_COMMAND");
}

// QTest runs this after a failed test too, so the command "true" that two tests set does not reach
// the next one.
void PowerOffReadinessTest::cleanup()
{
    qputenv("CORVANE_SHUTDOWN_COMMAND", m_command);
}

void PowerOffReadinessTest::answers_data()
{
    QTest::addColumn<PowerOffAnswer>("answer");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("logLine");
    // An allowed power-off gives no text and no log line.
    QTest::newRow("yes") << PowerOffAnswer{true, "yes", QString()} << QString() << QString();
    QTest::newRow("no") << PowerOffAnswer{true, "no", QString()}
                        << "A power-off would fail: this user may not power the machine off"
                        << "A power-off would fail: this user may not power the machine off";
    QTest::newRow("challenge")
        << PowerOffAnswer{true, "challenge", QString()}
        << "A power-off would fail: this user may power off only after typing a password"
        << "A power-off would fail: this user may power off only after typing a password";
    QTest::newRow("na") << PowerOffAnswer{true, "na", QString()}
                        << "A power-off would fail: this system cannot power off"
                        << "A power-off would fail: this system cannot power off";
    QTest::newRow("other") << PowerOffAnswer{true, "maybe", QString()}
                           << "A power-off would fail: systemd-logind answers \"maybe\""
                           << "A power-off would fail: systemd-logind answers \"maybe\"";
    // An empty answer is still an answer: it is quoted as it came and kept apart from the case
    // where nobody could be asked.
    QTest::newRow("empty") << PowerOffAnswer{true, "", QString()}
                           << "A power-off would fail: systemd-logind answers \"\""
                           << "A power-off would fail: systemd-logind answers \"\"";
    // The one row where the two texts differ: the reason in brackets goes to the log and stays out
    // of the status bar.
    QTest::newRow("not asked") << PowerOffAnswer{false, QString(), "no system bus"}
                               << "A power-off would fail: systemd-logind cannot be asked"
                               << "A power-off would fail: systemd-logind cannot be asked (no system bus)";
}

void PowerOffReadinessTest::answers()
{
    QFETCH(PowerOffAnswer, answer);
    QFETCH(QString, status);
    QFETCH(QString, logLine);
    FakePowerOffPermission permission;
    permission.answer = answer;
    PowerOffReadiness readiness(&permission);
    QSignalSpy changed(&readiness, &PowerOffReadiness::warningChanged);
    QVERIFY(readiness.start());
    // Checked without running the event loop, so start() itself has to ask, and the fake has to
    // answer inside that call.
    QCOMPARE(permission.asks, 1);
    QCOMPARE(readiness.warning(), status);
    // The first answer is signalled in every row, even for "yes", where the text was empty before
    // and stays empty. Argument 0 is the status text, argument 1 the log line.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), status);
    QCOMPARE(changed.at(0).at(1).toString(), logLine);
    const QList<QByteArray> lines = serialLogTexts(m_log);
    if (logLine.isEmpty())
        QVERIFY(lines.isEmpty());
    else
        QCOMPARE(lines, QList<QByteArray>{logLine.toUtf8()});
}

void PowerOffReadinessTest::failedPowerOffStaysShown()
{
    FakePowerOffPermission permission;
    permission.answer = PowerOffAnswer{true, "yes", QString()};
    PowerOffReadiness readiness(&permission);
    QSignalSpy changed(&readiness, &PowerOffReadiness::warningChanged);
    QVERIFY(readiness.start());
    QCOMPARE(readiness.warning(), QString());
    // The reason given here shows up only in the log line; the status text stays the short
    // sentence.
    readiness.powerOffFailed(QStringLiteral("systemctl exited with 1"));
    QCOMPARE(readiness.warning(), QStringLiteral("The power-off failed"));
    QCOMPARE(changed.last().at(1).toString(), QStringLiteral("The power-off failed: systemctl exited with 1"));
    // logind's later answers, good or bad, do not hide what happened.
    const int shown = changed.size();
    permission.answer = PowerOffAnswer{true, "no", QString()};
    // A "no" would replace the warning and a "yes" would clear it if answers ranked above a
    // failure. The unchanged signal count shows that neither was passed on.
    readiness.ask();
    permission.answer = PowerOffAnswer{true, "yes", QString()};
    readiness.ask();
    QCOMPARE(changed.size(), shown);
    QCOMPARE(readiness.warning(), QStringLiteral("The power-off failed"));
}

// A guard of the previous run taken over at start: its pending power-off is shown, over
// logind's answers, until it stands down.
void PowerOffReadinessTest::previousRunsPowerOffShownUntilItStandsDown()
{
    FakePowerOffPermission permission;
    permission.answer = PowerOffAnswer{true, "no", QString()};
    PowerOffReadiness readiness(&permission);
    QSignalSpy changed(&readiness, &PowerOffReadiness::warningChanged);
    // Only the time of day, 14:05:30, appears in the text; the date does not.
    const QDateTime at(QDate(2026, 3, 1), QTime(14, 5, 30));
    readiness.previousPowerOffPending(at);
    QCOMPARE(readiness.warning(), QStringLiteral("A power-off of the previous run is pending at 14:05:30"));
    QVERIFY(changed.last().at(1).toString().contains("Cancel Shutdown stops it"));
    // The answer is "no", which would otherwise set a warning of its own, yet the pending
    // power-off keeps its place.
    readiness.ask();
    QCOMPARE(readiness.warning(), QStringLiteral("A power-off of the previous run is pending at 14:05:30"));
    // An invalid QDateTime reports the stand-down. The warning goes empty then; the "no" received
    // meanwhile does not come up at this point.
    readiness.previousPowerOffPending(QDateTime());
    QCOMPARE(readiness.warning(), QString());
    QCOMPARE(changed.last().at(0).toString(), QString());
    // A stand-down with nothing shown changes nothing.
    const int shown = changed.size();
    readiness.previousPowerOffPending(QDateTime());
    QCOMPARE(changed.size(), shown);
}

void PowerOffReadinessTest::changesOnly()
{
    FakePowerOffPermission permission;
    permission.answer = PowerOffAnswer{true, "no", QString()};
    PowerOffReadiness readiness(&permission);
    QSignalSpy changed(&readiness, &PowerOffReadiness::warningChanged);
    QVERIFY(readiness.start());
    readiness.ask();   // the same answer: nothing new
    QCOMPARE(changed.size(), 1);
    permission.answer = PowerOffAnswer{true, "yes", QString()};
    readiness.ask();   // allowed now: the status bar clears
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(0).toString(), QString());
    QCOMPARE(readiness.warning(), QString());
    permission.answer = PowerOffAnswer{false, QString(), "timed out"};
    readiness.ask();
    // The signals so far: "no" from start(), none for the repeated "no", the clearing on "yes",
    // and now the failed question.
    QCOMPARE(changed.size(), 3);
    QCOMPARE(readiness.warning(), QStringLiteral("A power-off would fail: systemd-logind cannot be asked"));
    // Three signals but two lines, because the change to "yes" clears the status bar without
    // writing to the log.
    QCOMPARE(serialLogTexts(m_log),
             (QList<QByteArray>{"A power-off would fail: this user may not power the machine off",
                                "A power-off would fail: systemd-logind cannot be asked (timed out)"}));
    // One ask from start() and three direct ones: an unchanged answer saves the signal, not the
    // question.
    QCOMPARE(permission.asks, 4);
}

void PowerOffReadinessTest::asksAgainEveryMinute()
{
    // No test waits a minute: the recheck timer is found, its minute checked, then hurried
    // to show that each of its rounds asks again.
    FakePowerOffPermission permission;
    permission.answer = PowerOffAnswer{true, "no", QString()};
    PowerOffReadiness readiness(&permission);
    // Found by its object name among the children of readiness, so the timer has to keep both its
    // name and its parent.
    auto *recheck = readiness.findChild<QTimer *>(QStringLiteral("recheck"));
    QVERIFY(recheck);
    QVERIFY(!recheck->isActive());
    QVERIFY(readiness.start());
    QCOMPARE(permission.asks, 1);
    QVERIFY(recheck->isActive());
    QVERIFY(!recheck->isSingleShot());
    QCOMPARE(recheck->interval(), 60000);
    // Shortened only after the interval of 60000 ms has been checked. The running timer takes the
    // new interval over without another start.
    recheck->setInterval(10);
    // Four asks are the one from start() plus at least three rounds of the timer, which a single
    // shot could not give.
    WAIT_VERIFY(permission.asks >= 4, 5000);
    // The answer is the same each time: one line, one change.
    QCOMPARE(serialLogTexts(m_log),
             QList<QByteArray>{"A power-off would fail: this user may not power the machine off"});

    // With a power-off command of the environment's own nothing is asked, now or later.
    qputenv("CORVANE_SHUTDOWN_COMMAND", "true");
    FakePowerOffPermission unasked;
    PowerOffReadiness skipped(&unasked);
    // False tells the caller that nothing is being watched; the timer exists but must not have
    // been started.
    QVERIFY(!skipped.start());
    auto *idle = skipped.findChild<QTimer *>(QStringLiteral("recheck"));
    QVERIFY(idle);
    QVERIFY(!idle->isActive());
    QCOMPARE(unasked.asks, 0);
}

void PowerOffReadinessTest::commandOfItsOwnSkipsTheQuestion()
{
    qputenv("CORVANE_SHUTDOWN_COMMAND", "true");
    FakePowerOffPermission permission;
    permission.answer = PowerOffAnswer{true, "no", QString()};
    PowerOffReadiness readiness(&permission);
    QSignalSpy changed(&readiness, &PowerOffReadiness::warningChanged);
    QVERIFY(!readiness.start());
    // Runs the event loop for a moment, so that a question or signal merely queued by start()
    // would be noticed too.
    QTest::qWait(50);
    QCOMPARE(permission.asks, 0);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(readiness.warning(), QString());
    QVERIFY(!QFile::exists(m_log));
}

void PowerOffReadinessTest::linuxAsksLogind()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    // A bus of the test's own stands in for the system bus.
    QProcess bus;
    // With --nofork the daemon stays the process that QProcess started, so terminate() below
    // reaches it. --print-address writes the address to standard output, where it is read next.
    bus.start(daemon, {"--session", "--nofork", "--print-address"});
    QVERIFY(bus.waitForStarted(5000));
    // Waits for a whole line, as a part of the address would be useless for connecting.
    QVERIFY(waittest::waitFor([&] { return bus.canReadLine(); }, 10000));
    const QByteArray address = bus.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    // Set before the permission object exists: the variable is read when the system bus is
    // connected to, and a connection made earlier would go to the machine's real bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);

    FakeLogind logind;
    {
        // QtDBus keeps a named connection open after this local object is gone, so the service
        // stays on the bus beyond the block.
        QDBusConnection service = QDBusConnection::connectToBus(QString::fromLatin1(address), "logind");
        QVERIFY(service.isConnected());
        QVERIFY(service.registerObject("/org/freedesktop/login1", &logind, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService("org.freedesktop.login1"));
    }

    LinuxPowerOffPermission permission;
    for (const QString &said : {QStringLiteral("challenge"), QStringLiteral("yes")}) {
        logind.answer = said;
        bool done = false;
        PowerOffAnswer got;
        // The callback writes to locals of this round by reference, so the round must not end
        // before the reply is in; the wait below sees to that.
        permission.ask([&](const PowerOffAnswer &a) {
            got = a;
            done = true;
        });
        // The fake logind lives in this same thread, so an ask() that blocked for the reply would
        // keep it from being given.
        QVERIFY(!done);   // never answered inside the call
        QVERIFY(waittest::waitFor([&] { return done; }, 15000));
        QVERIFY2(got.asked, qPrintable(got.error));
        QCOMPARE(got.answer, said);
    }
    QCOMPARE(logind.calls, 2);

    // logind gone from the bus: not asked, with the bus's reason.
    QDBusConnection::connectToBus(QString::fromLatin1(address), "logind").unregisterService("org.freedesktop.login1");
    bool done = false;
    PowerOffAnswer got;
    // The same permission object as before, so it must ask the bus afresh and not repeat its last
    // "yes".
    permission.ask([&](const PowerOffAnswer &a) {
        got = a;
        done = true;
    });
    QVERIFY(waittest::waitFor([&] { return done; }, 15000));
    QVERIFY(!got.asked);
    // Only checked for being there, since its wording comes from outside this program.
    QVERIFY(!got.error.isEmpty());

    // Closes the connection QtDBus holds under this name while the daemon is still running.
    QDBusConnection::disconnectFromBus("logind");
    bus.terminate();
    bus.waitForFinished(5000);
}

// Needs no display, but still gives the event loop that the timers and D-Bus calls depend on.
QTEST_GUILESS_MAIN(PowerOffReadinessTest)
#include "tst_poweroffreadiness.moc"
