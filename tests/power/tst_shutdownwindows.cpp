// The computer's shutdown after an output-off command: the power-off service is
// asked exactly once, whether or not the windows are closed first, and its result
// is what the routine returns.

#include "core/settingsrecords.h"
#include "platform/fakeplatform.h"
#include "power/shutdownwindows.h"

#include <QWriteLocker>
#include <QtTest>

class ShutdownWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void powerOffOnce_data();
    void powerOffOnce();
    void noPowerOffService();
};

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
    {
        QWriteLocker l(&sysConfig.lock);
        sysConfig.SaveFlag = save;
    }
    QCOMPARE(shutdownWindows(), accepted);
    QCOMPARE(fake.powerOff.calls, 1);
}

void ShutdownWindowsTest::noPowerOffService()
{
    FakePlatform fake;
    Platform p = platform();
    p.powerOff = nullptr;
    installPlatform(p);
    QVERIFY(!shutdownWindows());
    QCOMPARE(fake.powerOff.calls, 0);
}

QTEST_GUILESS_MAIN(ShutdownWindowsTest)
#include "tst_shutdownwindows.moc"
