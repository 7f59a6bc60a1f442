// Whose process a window is, on a real X server (Xvfb) with our small X client: a window
// names its process only when the X server's client record (XRes) and the window's
// _NET_WM_PID name the same process and WM_CLIENT_MACHINE names this machine. Anything
// else names none, so that the closing pass never ends a process it cannot be sure of.

#include <memory>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "platform/linuxwindowsystem.h"
#include "tests/support/xvfbserver.h"

class WindowOwnerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void ownerOfAWindow_data();
    void ownerOfAWindow();

private:
    // A display number of its own: a fixed one would meet another run's server.
    std::unique_ptr<XvfbServer> m_xvfb;
    QString m_display;
    std::unique_ptr<LinuxWindowSystem> m_ws;
};

void WindowOwnerTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("Xvfb is not installed");
    m_xvfb = std::make_unique<XvfbServer>();
    m_display = m_xvfb->display();
    QVERIFY2(!m_display.isEmpty(), "Xvfb did not start");
    m_ws = std::make_unique<LinuxWindowSystem>(m_display);
}

void WindowOwnerTest::cleanupTestCase()
{
    m_ws.reset();
    m_xvfb.reset();
}

void WindowOwnerTest::ownerOfAWindow_data()
{
    QTest::addColumn<QStringList>("claims");   // "self" stands for this test's process id
    QTest::addColumn<bool>("named");

    QTest::newRow("names itself, on this machine") << QStringList() << true;
    QTest::newRow("names another local process")
        << QStringList{QStringLiteral("--net-wm-pid"), QStringLiteral("self")} << false;
    QTest::newRow("names process 0") << QStringList{QStringLiteral("--net-wm-pid"), QStringLiteral("0")} << false;
    QTest::newRow("names itself, on another machine")
        << QStringList{QStringLiteral("--client-machine"), QStringLiteral("elsewhere.invalid")} << false;
}

void WindowOwnerTest::ownerOfAWindow()
{
    QFETCH(QStringList, claims);
    QFETCH(bool, named);
    claims.replaceInStrings(QStringLiteral("self"), QString::number(QCoreApplication::applicationPid()));
    const QString title = QString::fromLatin1(QTest::currentDataTag());
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    client.setProcessEnvironment(env);
    client.start(QStringLiteral(XTESTCLIENT), QStringList{QStringLiteral("--title"), title} + claims);
    QVERIFY(client.waitForStarted(10000));
    QDeadlineTimer ready(15000);
    while (!client.canReadLine() && !ready.hasExpired() && client.state() == QProcess::Running)
        client.waitForReadyRead(200);
    QCOMPARE(client.readLine().trimmed(), QByteArray("ready"));

    const qint64 pid = client.processId();
    QList<DesktopWindow> found;
    for (const DesktopWindow &w : m_ws->topLevelWindows())
        if (w.title == title)
            found << w;
    client.kill();
    client.waitForFinished(5000);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().pid, named ? pid : qint64(0));
}

QTEST_GUILESS_MAIN(WindowOwnerTest)
#include "tst_windowowner.moc"
