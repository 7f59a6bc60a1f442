// The command execution on its own, over an exchange without the thread, its traffic
// recorded at the far end (the simulator on a pseudo-terminal, a UPS played at the USB
// report and string level): whether each sender's bytes went out, as its result tells,
// with the events and result ids beside it; and a cancel that stands the shutdown guard
// down only when it went out and the UPS's next status shows it took it.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/devicemode.h"
#include "core/upscommand.h"
#include "link/linkcommands.h"
#include "link/linkexchange.h"
#include "platform/linuxguardchannel.h"
#include "power/shutdownguard.h"
#include "tests/support/fakeusbups.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/replywindow.h"
#include "tools/upssim/upssimulator.h"

using namespace linktest;

// QTest::addColumn and QFETCH look a column's type up through Qt's metatype system, so the "cmd"
// column needs this declaration, and the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(UpsCommand)

namespace {

// The defaults let a row spell out just what its command uses: command(T::OutletSetting, 0,
// startupLoad, 45) leaves enable at 0. delaytime is not set here and keeps whatever a new
// UpsCommand holds. The type is kept as an int, so a row can also pass a cast number such as
// UpsCommandType(9).
UpsCommand command(UpsCommandType type, int minutes = 0, int subtype = 0, int loadpercent = 0, int enable = 0)
{
    UpsCommand c;
    c.type = int(type);
    c.minutes = minutes;
    c.subtype = subtype;
    c.loadpercent = loadpercent;
    c.enable = enable;
    return c;
}

// The three fields change under one write lock, so a reader that takes the lock sees them
// together. ShutDownFlag is cleared on each call; rows vary the output-off permission alone.
void setOutputOff(bool offOutput, int delayOff)
{
    QWriteLocker l(&sysConfig.lock);
    sysConfig.OFFOutputFlag = offOutput;
    sysConfig.ShutDownFlag = false;
    sysConfig.DelayOFFTime = delayOff;
}

// What reached the UPS: the COM frames, the commands of the HID reports, or the indices
// of the string requests.
QList<QByteArray> wireOf(const QString &transport, const UpsSimulator &sim, const FakeUsbUps &ups)
{
    if (transport == QLatin1String("com"))
        return sim.commands();
    if (transport == QLatin1String("usb"))
        return ups.commands();
    // An index becomes decimal text so that one QList<QByteArray> column serves all three
    // transports: a request for string 11 is expected as "11".
    QList<QByteArray> indices;
    for (const StringRequest &r : ups.stringRequests())
        indices << QByteArray::number(r.index);
    return indices;
}

} // namespace

// One guard lives through the whole run, while each row builds its own simulator, fake USB UPS,
// exchange and LinkCommands. The records, the queues, the log and sysConfig are shared state
// outside the rows, so init() resets them and cleanup() stands the guard down; without that, one
// row's events or armed guard would show up in the next.
class LinkCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void sendersTellWhetherTheBytesWentOut_data();
    void sendersTellWhetherTheBytesWentOut();
    void cancelStandsTheGuardDownOnceTaken_data();
    void cancelStandsTheGuardDownOnceTaken();

private:
    QTemporaryDir m_dir;
    QString m_log;
    // The file does not exist unless the power-off command has run, so its mere presence is the
    // failure that cleanup() looks for.
    QString m_powerOffRecord;
    // The guard is made from this channel and must go first; members are destroyed in reverse
    // order, so the channel has to stay declared above m_guard.
    LinuxGuardChannel m_channel;
    std::unique_ptr<ShutdownGuard> m_guard;
};

void LinkCommandsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath(QStringLiteral("serial.log"));
    m_powerOffRecord = m_dir.filePath(QStringLiteral("poweroff.txt"));
    setSerialLogPath(m_log);
    QString why;
    m_guard = makeBuildGuard(m_channel, m_dir.path(), &why);
    // The rows dereference m_guard without a check. A failure here makes Qt Test skip the test
    // functions, so none of them meets a null guard.
    QVERIFY2(m_guard, qPrintable(why));
    // A guard that asked for the power-off would leave its mark here.
    qputenv("CORVANE_SHUTDOWN_COMMAND", QStringLiteral("echo call >> '%1'").arg(m_powerOffRecord).toLocal8Bit());
}

// Qt Test calls this before each data row, not once per function. The log file is removed too,
// because the cancel rows count how often a line occurs in it.
void LinkCommandsTest::init()
{
    resetRecords();
    clearEventQueues();
    clearCommandQueue();
    resetSerialLog();
    QFile::remove(m_log);
    setOutputOff(false, 0);
}

void LinkCommandsTest::cleanup()
{
    // Rows that expect armedAfter to be true end with the guard still armed, and it outlives them,
    // so it is stood down here.
    m_guard->cancelTaken();
    clearCommandQueue();
    setOutputOff(false, 0);
    // Checked after each row, so a power-off is blamed on the row that led to it.
    QVERIFY2(!QFile::exists(m_powerOffRecord), "a power-off was asked for");
}

void LinkCommandsTest::cleanupTestCase()
{
    // The guard is destroyed only after this, with the test object. /bin/false does nothing but
    // exit with a failure, so a command started from here on has no effect.
    qputenv("CORVANE_SHUTDOWN_COMMAND", "/bin/false");
}

void LinkCommandsTest::sendersTellWhetherTheBytesWentOut_data()
{
    // transport: "com", "usb" or "mega" (the Reza(VUD) string requests), each with its
    // own sender; setup: "no port", "unplugged", "cut" (a write the device cuts short),
    // "string error".
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<UpsCommand>("cmd");
    QTest::addColumn<bool>("offOutput");
    // The sender's return value, which is not the same as bytes on the wire: "COM auto setting, no
    // port" expects true with an empty wire.
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QList<QByteArray>>("wire");
    QTest::addColumn<QList<int>>("events");
    // The ids given to the log id handler. In these rows just the COM auto settings produce one,
    // and it equals their event code.
    QTest::addColumn<QList<int>>("logIds");

    using T = UpsCommandType;
    using W = QList<QByteArray>;
    using L = QList<int>;
    const int startupLoad = int(OutletSubtype::StartupLoad);
    const QString com = QStringLiteral("com");
    const QString usb = QStringLiteral("usb");
    const QString mega = QStringLiteral("mega");
    QTest::newRow("COM buzzer") << com << "" << command(T::BuzzerToggle) << false << true << W{"Q"} << L{65} << L{};
    // The event says the command was issued, whether or not it got out.
    QTest::newRow("COM buzzer, no port") << com << "no port" << command(T::BuzzerToggle) << false << false << W{}
                                         << L{65} << L{};
    // Zero minutes is turned down before the event is raised, unlike the missing port above, where
    // event 65 comes although nothing went out.
    QTest::newRow("COM test of no time") << com << "" << command(T::TimedTest, 0) << false << false << W{} << L{}
                                         << L{};
    // The test sets DelayOFFTime to 2 for each row, and the frame carries it as two digits: "S02".
    QTest::newRow("COM output off") << com << "" << command(T::OutputOff) << true << true << W{"S02"} << L{68}
                                    << L{};
    QTest::newRow("COM output off, not allowed") << com << "" << command(T::OutputOff) << false << false << W{}
                                                 << L{} << L{};
    // An auto setting is handled whatever became of it: its result is the event.
    QTest::newRow("COM auto setting") << com << "" << command(T::OutletSetting, 0, startupLoad, 45) << false
                                      << true << W{"ZLON<45>"} << L{85} << L{85};
    // The same command as the row above; the lost write shows only in the code, 86 instead of 85.
    QTest::newRow("COM auto setting, no port") << com << "no port" << command(T::OutletSetting, 0, startupLoad, 45)
                                               << false << true << W{} << L{86} << L{86};
    QTest::newRow("COM auto setting out of range") << com << "" << command(T::OutletSetting, 0, startupLoad, 100)
                                                   << false << true << W{} << L{86} << L{86};
    // Subtype 6 still counts as handled, but with no frame and no event, so the result alone does
    // not tell that anything was done.
    QTest::newRow("COM auto setting of no subtype") << com << "" << command(T::OutletSetting, 0, 6, 45) << false
                                                    << true << W{} << L{} << L{};
    QTest::newRow("COM type 9") << com << "" << command(UpsCommandType(9)) << false << false << W{} << L{} << L{};
    QTest::newRow("USB battery test") << usb << "" << command(T::Test10s) << false << true << W{"T"} << L{64}
                                      << L{};
    QTest::newRow("USB cancel shutdown") << usb << "" << command(T::CancelShutdown) << false << true << W{"C"}
                                         << L{67} << L{};
    QTest::newRow("USB battery test, unplugged") << usb << "unplugged" << command(T::Test10s) << false << false
                                                 << W{} << L{64} << L{};
    // The fake records the report although its write result is short, so "Q" is on the wire while
    // the sender says false.
    QTest::newRow("USB buzzer, write cut short") << usb << "cut" << command(T::BuzzerToggle) << false << false
                                                 << W{"Q"} << L{65} << L{};
    // Over USB an auto setting returns false and raises nothing, where the COM sender returns true
    // for the same command.
    QTest::newRow("USB auto setting") << usb << "" << command(T::OutletSetting, 0, startupLoad, 45) << false
                                      << false << W{} << L{} << L{};
    QTest::newRow("Reza cancel test") << mega << "" << command(T::CancelTest) << false << true << W{"11"} << L{66}
                                      << L{};
    // The request carries the command; its answer tells nothing of it.
    QTest::newRow("Reza cancel test, request fails") << mega << "string error" << command(T::CancelTest) << false
                                                     << true << W{"11"} << L{66} << L{};
    QTest::newRow("Reza cancel shutdown") << mega << "" << command(T::CancelShutdown) << false << false << W{}
                                          << L{} << L{};
    QTest::newRow("Reza auto setting") << mega << "" << command(T::OutletSetting, 0, startupLoad, 45) << false
                                       << false << W{} << L{} << L{};
}

void LinkCommandsTest::sendersTellWhetherTheBytesWentOut()
{
    QFETCH(QString, transport);
    QFETCH(QString, setup);
    QFETCH(UpsCommand, cmd);
    QFETCH(bool, offOutput);
    QFETCH(bool, sent);
    QFETCH(QList<QByteArray>, wire);
    QFETCH(QList<int>, events);
    QFETCH(QList<int>, logIds);

    setOutputOff(offOutput, 2);
    UpsSimulator sim;
    QVERIFY(sim.start());
    // The link is set to 1 even for the USB and string rows: the branches below call each sender
    // directly, so the mode does not choose the transport.
    setLink(setup == QLatin1String("no port") ? missingDevice() : sim.slavePath(), 1);
    FakeUsbUps ups;
    ups.setPresent(setup != QLatin1String("unplugged"));
    if (setup == QLatin1String("cut"))
        ups.setWriteResult(4);
    if (setup == QLatin1String("string error"))
        ups.setStringError(QStringLiteral("Pipe error"));
    // Declared before the exchange, so the fake backend is still in place while the exchange and
    // the commands are destroyed.
    ScopedUsbBackend use(ups);
    LinkExchange exchange;
    exchange.setReplyWindow(kAnsweredWindowMs);
    LinkCommands commands(exchange, m_guard.get());
    QList<int> ids;
    commands.setLogIdHandler([&ids](int id) { ids << id; });

    bool result = false;
    if (transport == QLatin1String("com"))
        result = commands.sendComControlCommand(cmd.type, cmd.minutes, cmd.subtype, cmd.loadpercent,
                                                cmd.delaytime, cmd.enable);
    else if (transport == QLatin1String("usb"))
        result = commands.sendUsbControlCommand(cmd.type, cmd.minutes, cmd.subtype, cmd.loadpercent,
                                                cmd.delaytime, cmd.enable);
    else
        result = commands.sendMegaControlCommand(cmd.type, cmd.minutes, cmd.subtype, cmd.loadpercent,
                                                 cmd.delaytime, cmd.enable);
    QCOMPARE(result, sent);
    // A write to the pseudo-terminal can return before the simulator has read it, so the frames
    // are awaited before they are compared. The USB fake is called within the test and needs no
    // wait.
    if (transport == QLatin1String("com"))
        QVERIFY(sim.waitForFrames(int(wire.size()), 10000));
    QCOMPARE(wireOf(transport, sim, ups), wire);
    QCOMPARE(alarmCodes(), events);
    QCOMPARE(ids, logIds);
}

void LinkCommandsTest::cancelStandsTheGuardDownOnceTaken_data()
{
    // bits: the shutdown-active bits of the status replies read after it, in order.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QList<int>>("bits");
    QTest::addColumn<bool>("armedAfter");
    // The line expected exactly once in the log; empty means that no line may mention a cancel.
    QTest::addColumn<QByteArray>("line");

    using L = QList<int>;
    const int com = int(DeviceMode::SinglePhaseCom);
    const int usb = int(DeviceMode::SinglePhaseUsb);
    const int reza = int(DeviceMode::RezaVud);
    const QByteArray disarmed = "shutdown guard disarmed: the UPS took the cancel";
    const QByteArray stillActive = "the UPS still reports shutdown active after the cancel; the shutdown guard "
                                   "stays armed and the next replies are watched";
    const QByteArray notSent = "cancel not sent to the UPS; the shutdown guard stays armed";
    QTest::newRow("COM, taken") << com << "" << true << L{0} << false << disarmed;
    QTest::newRow("COM, not taken") << com << "" << true << L{1} << true << stillActive;
    QTest::newRow("COM, cleared at a later reply") << com << "" << true << L{1, 0} << false << disarmed;
    QTest::newRow("COM, cleared replies later") << com << "" << true << L{1, 1, 1, 0} << false << disarmed;
    // Three active replies, yet the line is expected once: the warning is not repeated for each
    // reply.
    QTest::newRow("COM, active throughout") << com << "" << true << L{1, 1, 1} << true << stillActive;
    // Once the cancel was taken, a later active bit does not arm the guard again.
    QTest::newRow("COM, taken, then active again") << com << "" << true << L{0, 1} << false << disarmed;
    // The status bit is 0 here too, but a cancel that never went out gives it no power to disarm.
    QTest::newRow("COM, no port") << com << "no port" << true << L{0} << true << notSent;
    QTest::newRow("USB, taken") << usb << "" << true << L{0} << false << disarmed;
    QTest::newRow("USB, unplugged") << usb << "unplugged" << true << L{0} << true << notSent;
    QTest::newRow("no transport") << 0 << "" << true << L{0} << true << notSent;
    QTest::newRow("Reza(VUD) has no cancel")
        << reza << "" << true << L{0} << true
        << QByteArray("cancel not sent: this link has no cancel command; the shutdown guard stays armed");
    // Inactive bits alone must not disarm: a guard armed with no cancel sent has to outlast them.
    QTest::newRow("a status without a cancel") << com << "" << false << L{0, 0} << true << QByteArray();
}

void LinkCommandsTest::cancelStandsTheGuardDownOnceTaken()
{
    QFETCH(int, mode);
    QFETCH(QString, setup);
    QFETCH(bool, cancel);
    QFETCH(QList<int>, bits);
    QFETCH(bool, armedAfter);
    QFETCH(QByteArray, line);

    UpsSimulator sim;
    QVERIFY(sim.start());
    setLink(setup == QLatin1String("no port") ? missingDevice() : sim.slavePath(), mode);
    FakeUsbUps ups;
    ups.setPresent(setup != QLatin1String("unplugged"));
    ScopedUsbBackend use(ups);
    LinkExchange exchange;
    LinkCommands commands(exchange, m_guard.get());
    ShutdownGuard &guard = *m_guard;
    // A shutdown that powers the computer off armed it, with a deadline far off.
    QVERIFY(guard.arm(3600000, 3600000, ShutdownGuard::Deadline::Replace));
    QVERIFY(guard.isArmed());

    if (cancel) {
        queueUpsCommand(command(UpsCommandType::CancelShutdown));
        // True means that a command was taken off the queue, not that it reached the UPS; the rows
        // without a port or a transport pass here as well.
        QVERIFY(commands.executeQueuedCommand(mode));
        QVERIFY(!commands.executeQueuedCommand(mode)); // the queue is empty
    }
    // The bits are handed over directly in place of status replies, so the row fixes their order
    // and no polling is involved.
    for (int bit : bits)
        commands.noteShutdownActive(bit);
    QCOMPARE(guard.isArmed(), armedAfter);
    // The guard process writes lines of its own ("guard: ..."), whenever it runs.
    QList<QByteArray> lines;
    for (const QByteArray &l : serialLogTexts(m_log))
        if (!l.startsWith("guard: "))
            lines << l;
    if (line.isEmpty()) {
        for (const QByteArray &l : lines)
            QVERIFY2(!l.contains("cancel"), l.constData());
    } else {
        // Counted rather than compared as a whole list, since a row may log other lines too, such
        // as those about opening the port.
        QCOMPARE(lines.count(line), 1);
    }
}

QTEST_GUILESS_MAIN(LinkCommandsTest)
#include "tst_linkcommands.moc"
