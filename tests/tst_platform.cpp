/*
 * Checks the Linux platform services and the fakes that stand in for them. The Linux classes are
 * steered through environment variables set before the objects are used, which move lock and
 * autostart files into temporary folders and replace the shutdown command. Results are then judged
 * by return values and by the files left on disk. Constructing a FakePlatform swaps the services
 * behind platform() and its destruction puts the old ones back, so the lifetime of that object
 * decides which services the helper functions reach. The environment is shared by the whole
 * process, so a value set in one test stays set for the next.
 */
#include "core/helpers.h"
#include "platform/fakeplatform.h"
#include "platform/linuxplatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void singleInstanceLock();
    void autoStartEntry();
    void diskSpaceOfTempFolder();
    void powerOffRunsCommand_data();
    void powerOffRunsCommand();
    void fakesInstallAndRestore();
};

void PlatformTest::singleInstanceLock()
{
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    {
        LinuxSingleInstance first;
        QCOMPARE(first.lockPath(), runtime.path() + QStringLiteral("/Corvane.lock"));
        QVERIFY(first.tryAcquire());
        QVERIFY(first.tryAcquire()); // asking again keeps the lock
        // The lock belongs to the object, not to the process: a second object in the same process
        // is refused while the first one holds it.
        LinuxSingleInstance second;
        QVERIFY(!second.tryAcquire());
    }
    // The block above has ended, so the holder is destroyed and its lock released, without any
    // explicit release call.
    LinuxSingleInstance third;
    QVERIFY(third.tryAcquire());

    // A stale lock of a process that no longer exists is taken over.
    QTemporaryDir other;
    // A fresh folder is needed because third still holds the lock in the first one.
    qputenv("XDG_RUNTIME_DIR", other.path().toLocal8Bit());
    QFile stale(other.path() + QStringLiteral("/Corvane.lock"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    // One line each for the process id, a program name and this machine's host name. The test
    // relies on no process with id 999999 running here.
    stale.write("999999\nCorvaneUi\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    LinuxSingleInstance fourth;
    QVERIFY(fourth.tryAcquire());
}

void PlatformTest::autoStartEntry()
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    LinuxAutoStart entry;
    const QString path = config.path() + QStringLiteral("/autostart/Corvane.desktop");
    QCOMPARE(LinuxAutoStart::entryPath(), path);
    QVERIFY(!entry.exists());

    QString error;
    // The temporary folder starts empty, so this write also has to create the autostart subfolder.
    QVERIFY(entry.write(QStringLiteral("/opt/corvane/CorvaneUi"), false, &error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray text = f.readAll();
    f.close();
    // The newline straight after the closing quote proves that no argument follows when the tray
    // flag is false. With true, -min is expected outside the quotes.
    QVERIFY(text.contains("Exec=\"/opt/corvane/CorvaneUi\"\n"));
    QVERIFY(text.startsWith("[Desktop Entry]\n"));

    QVERIFY(entry.write(QStringLiteral("/opt/corvane/CorvaneUi"), true, &error));
    QVERIFY(f.open(QIODevice::ReadOnly));
    text = f.readAll();
    f.close();
    QVERIFY(text.contains("Exec=\"/opt/corvane/CorvaneUi\" -min\n"));

    QVERIFY(entry.remove(&error));
    QVERIFY(!QFile::exists(path));
    QVERIFY(entry.remove(&error)); // removing a missing entry is fine
}

void PlatformTest::diskSpaceOfTempFolder()
{
    QTemporaryDir dir;
    LinuxDiskSpace disk;
    quint64 available = 0;
    quint64 total = 0;
    QVERIFY(disk.query(dir.path(), &available, &total));
    QVERIFY(total > 0);
    QVERIFY(available <= total);
    QVERIFY(!disk.query(QStringLiteral("/no/such/volume/anywhere"), &available, &total));

    // Through the helper: bytes to GiB.
    FakePlatform fakes;
    // The ull suffix keeps the product in 64 bits: 500 GiB is 536870912000 bytes, too large for
    // 32. Half a GiB below must come out as 0.5, so the helper may not round to whole units.
    fakes.diskSpace.totalBytes = 500ull * 1073741824ull;
    fakes.diskSpace.availableBytes = 1073741824ull / 2;
    QCOMPARE(diskSpace.totalGB(QStringLiteral("/x")), 500.0f);
    QCOMPARE(diskSpace.availableGB(QStringLiteral("/x")), 0.5f);
    // A failed query must give 0, not the 500 read before.
    fakes.diskSpace.ok = false;
    QCOMPARE(diskSpace.totalGB(QStringLiteral("/x")), 0.0f);
}

// The %1 in each command becomes the path of the record file. Success and recording are separate
// columns because a command can do its work and still fail, as the row with exit 3 does.
void PlatformTest::powerOffRunsCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("recording command") << QStringLiteral("echo off >> '%1'") << true << true;
    QTest::newRow("non-zero exit") << QStringLiteral("echo off >> '%1'; exit 3") << false << true;
    QTest::newRow("missing program") << QStringLiteral("/no/such/program %1 2>/dev/null") << false << false;
}

void PlatformTest::powerOffRunsCommand()
{
    QFETCH(QString, command);
    QFETCH(bool, ok);
    QFETCH(bool, recorded);
    QTemporaryDir dir;
    const QString record = dir.path() + QStringLiteral("/calls");
    qputenv("CORVANE_SHUTDOWN_COMMAND", command.arg(record).toLocal8Bit());
    LinuxPowerOff off;
    QString error;
    QCOMPARE(off.powerOff(&error), ok);
    QCOMPARE(ok, error.isEmpty());
    QCOMPARE(QFile::exists(record), recorded);
    if (recorded) {
        QFile f(record);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The command appends, so a second run would leave two lines; the exact match proves it
        // ran once.
        QCOMPARE(f.readAll(), QByteArray("off\n"));
    }
    qputenv("CORVANE_SHUTDOWN_COMMAND", "/bin/false");
}

void PlatformTest::fakesInstallAndRestore()
{
    Platform before = platform();
    {
        FakePlatform fakes;
        // QCOMPARE needs both sides to have the same type, hence the cast to the interface.
        QCOMPARE(platform().powerOff, static_cast<PowerOff *>(&fakes.powerOff));
        QString error;
        fakes.powerOff.result = false;
        QVERIFY(!platform().powerOff->powerOff(&error));
        QCOMPARE(fakes.powerOff.calls, 1);
        fakes.singleInstance.first = false;
        QVERIFY(!platform().singleInstance->tryAcquire());
        QVERIFY(platform().autoStart->write(QStringLiteral("/p"), true, &error));
        QVERIFY(fakes.autoStart.present && fakes.autoStart.trayStart);
        fakes.serialPorts.list = {{QStringLiteral("USB serial"), QStringLiteral("/dev/ttyUSB0")}};
        // The field name is case-sensitive: "value" gives the device path, "key" the description
        // and "Key" an empty string. An index past the end of the list gives "nokey".
        QCOMPARE(readSerialCommEntry(0, QStringLiteral("value")), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(readSerialCommEntry(0, QStringLiteral("key")), QStringLiteral("USB serial"));
        QCOMPARE(readSerialCommEntry(0, QStringLiteral("Key")), QString());
        QCOMPARE(readSerialCommEntry(1, QStringLiteral("value")), QStringLiteral("nokey"));
        QVERIFY(platform().help->open(QStringLiteral("help_en.chm")));
        QCOMPARE(fakes.help.opened, QStringList{QStringLiteral("help_en.chm")});
    }
    QCOMPARE(platform().powerOff, before.powerOff);
    QCOMPARE(platform().singleInstance, before.singleInstance);
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
