// The set of services the monitor installs at start: the Linux services of the platform
// layer and the help viewer, kept in a library of its own because it needs Qt Gui.

#include <QTemporaryDir>
#include <QtTest>

#include "platform/linuxhelpviewer.h"
#include "platform/linuxplatform.h"

class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    void monitorServices();
    void missingManualIsNotOpened();
};

void HelpViewerTest::monitorServices()
{
    const Platform plain = linuxPlatform();
    const Platform p = desktopPlatform();
    QCOMPARE(p.singleInstance, plain.singleInstance);
    QCOMPARE(p.serialPorts, plain.serialPorts);
    QCOMPARE(p.diskSpace, plain.diskSpace);
    QCOMPARE(p.autoStart, plain.autoStart);
    QCOMPARE(p.powerOff, plain.powerOff);
    QCOMPARE(p.powerOffPermission, plain.powerOffPermission);
    QCOMPARE(p.windows, plain.windows);
    QVERIFY(dynamic_cast<LinuxHelpViewer *>(p.help));
    QCOMPARE(desktopPlatform().help, p.help);
}

void HelpViewerTest::missingManualIsNotOpened()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LinuxHelpViewer viewer;
    QVERIFY(!viewer.open(dir.filePath(QStringLiteral("help_en.chm"))));
}

QTEST_GUILESS_MAIN(HelpViewerTest)
#include "tst_helpviewer.moc"
