#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QWriteLocker>
#include <QtTest>

#include "app/corvaneapp.h"
#include "app/monitor.h"
#include "core/apppaths.h"
#include "core/settingsrecords.h"
#include "platform/fakeplatform.h"

class StartupTest : public QObject {
    Q_OBJECT
public:
    explicit StartupTest(CorvaneApp &app) : m_app(app) {}

private slots:
    void scaleDecision_data();
    void scaleDecision();
    void derivedPaths();
    void secondInstance_data();
    void secondInstance();
    void firstStartWizard_data();
    void firstStartWizard();

private:
    CorvaneApp &m_app;
};

namespace {
// Runs the event loop of runMonitor for a moment, then quits it.
void quitSoon()
{
    QTimer::singleShot(200, qApp, [] { qApp->quit(); });
}
}

void StartupTest::scaleDecision_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("highDpi");
    QTest::addColumn<QString>("factor");
    QTest::newRow("1 1.25") << QStringList{"1", "1.25"} << true << false << "1.25";
    QTest::newRow("1 1") << QStringList{"1", "1"} << true << false << "1";
    QTest::newRow("1 1.5000001") << QStringList{"1", "1.5000001"} << true << false << "1.5";
    QTest::newRow("1 0.75") << QStringList{"1", "0.75"} << true << true << "";
    QTest::newRow("decimal comma") << QStringList{"1", "1,25"} << true << true << "";
    QTest::newRow("no digits") << QStringList{"1", "abc"} << true << true << "";
    QTest::newRow("infinite") << QStringList{"1", "inf"} << true << true << "";
    QTest::newRow("not a number") << QStringList{"1", "nan"} << true << true << "";
    QTest::newRow("factor alone") << QStringList{"1.25"} << false << false << "";
    QTest::newRow("none") << QStringList{} << false << false << "";
}

void StartupTest::scaleDecision()
{
    QFETCH(QStringList, args);
    QFETCH(bool, read);
    QFETCH(bool, highDpi);
    QFETCH(QString, factor);
    QList<QByteArray> storage{QByteArray("CorvaneUi")};
    for (const QString &a : args)
        storage.append(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : storage)
        argv.push_back(b.data());
    const ScaleDecision d = decideScale(int(argv.size()), argv.data());
    QCOMPARE(d.read, read);
    QCOMPARE(d.enableHighDpi, highDpi);
    QCOMPARE(d.scaleFactor, factor);
}

void StartupTest::derivedPaths()
{
    derivePaths(QStringLiteral("C:\\Program Files\\Corvane"));
    const QString dir = QStringLiteral("C:/Program Files/Corvane");
    QCOMPARE(appPaths[appDir], dir);
    QCOMPARE(appPaths[dataRoot], dir + "/Corvane");
    QCOMPARE(appPaths[dataFolder], dir + "/Corvane/db");
    QCOMPARE(appPaths[paramIniPath], dir + "/Corvane/db/param.ini");
    QCOMPARE(appPaths[scheduleDbPath], dir + "/Corvane/db/schedule.db");
    QCOMPARE(appPaths[controlDbPath], dir + "/Corvane/db/control.db");
    QCOMPARE(appPaths[smsDbPath], dir + "/Corvane/db/sms.db");
    QCOMPARE(appPaths[smtpDbPath], dir + "/Corvane/db/smtp.db");
    QCOMPARE(appPaths[paramDbPath], dir + "/Corvane/db/param.db");
    QCOMPARE(appPaths[closeFileDbPath], dir + "/Corvane/db/close_file.db");
    QCOMPARE(appPaths[snmpDbPath], dir + "/Corvane/db/snmp.db");
    QCOMPARE(appPaths[analogLogDir], dir + "/analogLogdb");
    QCOMPARE(appPaths[alarmLogDir], dir + "/alarmLogdb");
    for (int unused : {2, 3, 6, 7, 8, 9, 12})
        QVERIFY(appPaths[size_t(unused)].isEmpty());
}

void StartupTest::secondInstance_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no argument") << QStringList{"CorvaneUi"} << true;
    QTest::newRow("two arguments") << QStringList{"CorvaneUi", "1", "1.25"} << true;
    QTest::newRow("one argument") << QStringList{"CorvaneUi", "-min"} << false;
}

void StartupTest::secondInstance()
{
    QFETCH(QStringList, args);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    FakePlatform fakes;
    fakes.singleInstance.first = false;

    // The schedule file of the running monitor.
    QDir().mkpath(dir.path() + "/Corvane/db");
    QFile schedule(dir.path() + "/Corvane/db/schedule.db");
    QVERIFY(schedule.open(QIODevice::WriteOnly));
    schedule.write("running monitor's schedules");
    schedule.close();

    QStringList order;
    StartupSteps steps = defaultStartupSteps();
    steps.loadSettings = [&] { order << "settings"; };
    steps.selectLanguage = [&] { order << "language"; };
    steps.catchUpSchedules = [&] {
        order << "catch-up";
        QFile f(appPaths[scheduleDbPath]);
        if (f.open(QIODevice::WriteOnly))
            f.write("rewritten");
    };
    steps.loadStartupCommands = [&] { order << "commands"; };
    steps.loadSnmpTraps = [&] { order << "snmp"; };

    QString boxText;
    QTimer::singleShot(100, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxText = box->windowTitle() + "|" + box->text();
            box->buttons().first()->click();
        }
    });
    if (!refused)
        quitSoon();
    const int result = runMonitor(m_app, args, dir.path(), steps);
    QCOMPARE(fakes.singleInstance.calls, 1);
    // The lock is asked for the program's own data folder.
    QCOMPARE(fakes.singleInstance.folder, dir.path() + "/Corvane");
    QCOMPARE(result, 0);
    QVERIFY(schedule.open(QIODevice::ReadOnly));
    const QByteArray content = schedule.readAll();
    schedule.close();
    if (refused) {
        QCOMPARE(boxText, QStringLiteral("Tip|The application is running!"));
        QCOMPARE(order, (QStringList{"settings", "language"}));
        QCOMPARE(content, QByteArray("running monitor's schedules"));
    } else {
        QVERIFY(boxText.isEmpty());
        QCOMPARE(order, (QStringList{"settings", "language", "commands", "snmp", "catch-up"}));
        QCOMPARE(content, QByteArray("rewritten"));
    }
}

void StartupTest::firstStartWizard_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("iniOnDisk");
    QTest::newRow("shown") << QStringList{"CorvaneUi"} << true << true;
    QTest::newRow("shown, no settings folder") << QStringList{"CorvaneUi"} << true << false;
    QTest::newRow("launcher") << QStringList{"CorvaneUi", "1", "1"} << true << true;
    QTest::newRow("tray start") << QStringList{"CorvaneUi", "-min"} << false << true;
}

// Two starts in a row on one settings folder: a shown first start shows the wizard
// beside the window and clears firststart on disk, so the second start shows none; a
// tray start shows no wizard and leaves firststart for the next shown start.
void StartupTest::firstStartWizard()
{
    QFETCH(QStringList, args);
    QFETCH(bool, shown);
    QFETCH(bool, iniOnDisk);
    QTemporaryDir dir;
    const QString ini = dir.path() + "/Corvane/db/param.ini";
    if (iniOnDisk) {
        QVERIFY(QDir().mkpath(dir.path() + "/Corvane/db"));
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("firststart", true);
    }
    FakePlatform fakes;
    StartupSteps steps = defaultStartupSteps();
    // Only firststart matters here; it is read from the file as the real loader does.
    steps.loadSettings = [ini] {
        QSettings s(ini, QSettings::IniFormat);
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.firststart = s.value("firststart", true).toBool();
    };
    for (int run = 0; run < 2; ++run) {
        bool windowVisible = false;
        bool windowMinimized = false;
        int wizards = 0;
        int wizardsShown = 0;
        bool wizardOnWindow = false;
        QTimer::singleShot(100, [&] {
            for (QWidget *w : QApplication::allWidgets()) {
                if (w->inherits("MainWindow") && w->isWindow()) {
                    windowVisible = w->isVisible();
                    windowMinimized = w->isMinimized();
                }
                if (w->inherits("Wizard")) {
                    ++wizards;
                    wizardOnWindow = w->parentWidget() && w->parentWidget()->inherits("MainWindow");
                    if (w->isVisible())
                        ++wizardsShown;
                }
            }
        });
        quitSoon();
        QCOMPARE(runMonitor(m_app, args, dir.path(), steps), 0);
        QVERIFY(QFileInfo(dir.path() + "/Corvane/db").isDir());
        // A tray start without a system tray shows the window minimised instead.
        const bool noTray = !QSystemTrayIcon::isSystemTrayAvailable();
        QCOMPARE(windowVisible, shown || noTray);
        QCOMPARE(windowMinimized, !shown && noTray);
        QCOMPARE(wizards, 1);
        QVERIFY(wizardOnWindow);
        QCOMPARE(wizardsShown, shown && run == 0 ? 1 : 0);
        QSettings s(ini, QSettings::IniFormat);
        QCOMPARE(s.value("firststart").toString(), shown ? QStringLiteral("false") : QStringLiteral("true"));
        QCOMPARE(sysConfig.firststart, !shown);
        // Nothing but the wizard's Finish writes the link keys.
        QVERIFY(!s.contains("ComName"));
        QVERIFY(!s.contains("DeviceComMode"));
    }
}

int main(int argc, char **argv)
{
    CorvaneApp app(argc, argv);
    StartupTest test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
