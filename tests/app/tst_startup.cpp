/*
 * Checks how the monitor starts: the display scale read from the command line, the paths derived
 * from the program folder, the default start-up steps, and whole runs of runMonitor over a fake
 * platform. The tests that call runMonitor take the default steps and put lambdas in place of
 * some, to record their order or to fix the settings. runMonitor blocks in an event loop, so a
 * timer set before the call looks at the windows from inside that loop, and the captured values
 * are compared after it returns. The tests share one application object and global records such as
 * appPaths and sysConfig, so what one leaves there is what the next one finds.
 */
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QReadLocker>
#include <QScopeGuard>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QWriteLocker>
#include <QtTest>

#include "app/corvaneapp.h"
#include "app/monitor.h"
#include "core/apppaths.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"
#include "platform/fakeplatform.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/sqlfixture.h"
#include "ui/mainwindow.h"
#include "ui/trayicon.h"

// The slots ending in _data fill the rows for the slot of the same name, which Qt Test then runs
// once for each row.
class StartupTest : public QObject {
    Q_OBJECT
public:
    explicit StartupTest(CorvaneApp &app) : m_app(app) {}

private slots:
    void scaleDecision_data();
    void scaleDecision();
    void derivedPaths();
    void defaultStepsLoadTheSettingsFolder();
    void secondInstance_data();
    void secondInstance();
    void firstStartWizard_data();
    void firstStartWizard();
    void demoMark_data();
    void demoMark();

private:
    // Borrowed from main, where the application is declared before the test object and so outlives
    // it.
    CorvaneApp &m_app;
};

namespace {
// Runs the event loop of runMonitor for a moment, then quits it.
void quitSoon()
{
    // The timer is set before the loop starts and fires inside it. At 200 ms it comes after the
    // 100 ms timers with which the tests look at the windows, so they have looked before the loop
    // ends.
    QTimer::singleShot(200, qApp, [] { qApp->quit(); });
}
}

// With two arguments read is expected true even when the second is no usable factor; high DPI
// scaling is then switched on and the factor stays empty. With fewer arguments nothing is read and
// high DPI stays off too, so the two kinds of empty factor differ in both flags.
void StartupTest::scaleDecision_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("highDpi");
    QTest::addColumn<QString>("factor");
    QTest::newRow("1 1.25") << QStringList{"1", "1.25"} << true << false << "1.25";
    QTest::newRow("1 1") << QStringList{"1", "1"} << true << false << "1";
    // The expected factor is not the typed text: 1.5000001 has to come out as 1.5.
    QTest::newRow("1 1.5000001") << QStringList{"1", "1.5000001"} << true << false << "1.5";
    // A proper number but below 1, so it is turned down, while exactly 1 in the row above is
    // taken.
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
    // Taken by reference so that data() points into the buffers that storage owns. With a copy,
    // data() would detach and its buffer would be freed at the end of the turn, leaving a dangling
    // pointer in argv.
    for (QByteArray &b : storage)
        argv.push_back(b.data());
    // The program name counts, so the row "1 1.25" arrives with a count of 3. There is no closing
    // null pointer as in a real argv; the count alone marks the end.
    const ScaleDecision d = decideScale(int(argv.size()), argv.data());
    QCOMPARE(d.read, read);
    QCOMPARE(d.enableHighDpi, highDpi);
    QCOMPARE(d.scaleFactor, factor);
}

void StartupTest::derivedPaths()
{
    // Given with backslashes and expected back with forward slashes, so the paths built on it
    // below use one kind of separator.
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
    // The two log folders lie directly in the program folder, not in the Corvane folder below it
    // that holds the databases.
    QCOMPARE(appPaths[analogLogDir], dir + "/analogLogdb");
    QCOMPARE(appPaths[alarmLogDir], dir + "/alarmLogdb");
    for (int unused : {2, 3, 6, 7, 8, 9, 12})
        QVERIFY(appPaths[size_t(unused)].isEmpty());
}

// The default steps load the settings folder through the settings loaders: param.ini,
// control.db's start-up commands and snmp.db's trap receivers, over values no load gives.
void StartupTest::defaultStepsLoadTheSettingsFolder()
{
    // The next tests start from the records as they were, with no paths into a folder gone.
    const int comMode = commConfig.snapshot().DeviceComMode;
    const int reportDay = emailConfig.snapshot().ReportDay;
    // A guard and not closing lines, because a failing QVERIFY or QCOMPARE returns from the slot
    // at once. Only the two configuration fields get their old values back; the command queue, the
    // trap list and the paths are left empty, whatever they held before.
    const auto restore = qScopeGuard([&] {
        {
            QWriteLocker l(&commConfig.lock);
            commConfig.DeviceComMode = comMode;
        }
        {
            QWriteLocker l(&emailConfig.lock);
            emailConfig.ReportDay = reportDay;
        }
        {
            QWriteLocker l(&UpsCommandQueue.lock);
            UpsCommandQueue.items.clear();
        }
        {
            QWriteLocker l(&snmpSettings.lock);
            snmpSettings.traps.clear();
        }
        for (QString &path : appPaths)
            path.clear();
    });
    QTemporaryDir program;
    QVERIFY(program.isValid());
    // Has to come before the files are made, since they are written to the places that appPaths
    // names.
    derivePaths(program.path());
    QVERIFY(QDir().mkpath(appPaths[dataFolder]));
    {
        QFile ini(appPaths[paramIniPath]);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        QVERIFY(ini.write("DeviceComMode=2\nReportDay=7\n") > 0);
    }
    QVERIFY(makeDb(appPaths[controlDbPath], {"create table control(type int, minutes int)",
                                             "insert into control values(5,20)"}));
    QVERIFY(makeDb(appPaths[snmpDbPath],
                   {"create table snmp(row int, snmpTrapIp varchar(20), SnmpTrapCommunity varcar(20))",
                    "insert into snmp values(2,'10.1.1.1','public')"}));
    {
        QWriteLocker l(&commConfig.lock);
        // If the record already held 2 from an earlier load, a step that loaded nothing would pass
        // the check below.
        commConfig.DeviceComMode = -77;
    }
    {
        QWriteLocker l(&emailConfig.lock);
        emailConfig.ReportDay = -77;
    }
    {
        QWriteLocker l(&UpsCommandQueue.lock);
        // Emptied so that the count of 1 below can only come from the one row in control.db.
        UpsCommandQueue.items.clear();
    }
    {
        QWriteLocker l(&snmpSettings.lock);
        snmpSettings.traps.clear();
    }

    const StartupSteps steps = defaultStartupSteps();
    steps.loadSettings();
    {
        // Each of these looks sits in its own block so that the read lock is released before the
        // next step runs. A step that takes the same lock for writing would otherwise wait forever
        // on its own thread.
        QReadLocker l(&commConfig.lock);
        QCOMPARE(commConfig.DeviceComMode, 2);
    }
    {
        QReadLocker l(&emailConfig.lock);
        QCOMPARE(emailConfig.ReportDay, 7);
    }
    steps.loadStartupCommands();
    {
        QReadLocker l(&UpsCommandQueue.lock);
        // The size is compared first: on an empty list QCOMPARE leaves the slot here, before
        // first() is reached.
        QCOMPARE(UpsCommandQueue.items.size(), 1);
        QCOMPARE(UpsCommandQueue.items.first().minutes, 20);
    }
    steps.loadSnmpTraps();
    // This lock lives to the end of the slot, yet does not block the restore guard, which takes
    // the same lock for writing: locals are destroyed in reverse order, so the reader goes first.
    QReadLocker l(&snmpSettings.lock);
    QCOMPARE(snmpSettings.traps.size(), 1);
    QCOMPARE(snmpSettings.traps.first().ip, QString("10.1.1.1"));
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
    // Every row starts while another monitor holds the lock, so only the command line separates a
    // refused start from one that goes on.
    fakes.singleInstance.first = false;

    // The schedule file of the running monitor.
    QDir().mkpath(dir.path() + "/Corvane/db");
    QFile schedule(dir.path() + "/Corvane/db/schedule.db");
    QVERIFY(schedule.open(QIODevice::WriteOnly));
    schedule.write("running monitor's schedules");
    // Closed so that the text is on disk before the start, and so that the same object can be
    // opened again for reading afterwards.
    schedule.close();

    QStringList order;
    StartupSteps steps = defaultStartupSteps();
    steps.loadSettings = [&] { order << "settings"; };
    steps.selectLanguage = [&] { order << "language"; };
    // Opening for writing empties the file, so a refused start that got as far as this step would
    // show in the content as well as in the order. The path is looked up only when the step runs:
    // this test never calls derivePaths, so the row expecting "rewritten" also shows that
    // runMonitor derived the paths from the folder it was given.
    steps.catchUpSchedules = [&] {
        order << "catch-up";
        QFile f(appPaths[scheduleDbPath]);
        if (f.open(QIODevice::WriteOnly))
            f.write("rewritten");
    };
    steps.loadStartupCommands = [&] { order << "commands"; };
    steps.loadSnmpTraps = [&] { order << "snmp"; };

    QString boxText;
    // The box blocks runMonitor in a modal loop of its own, in which this timer still fires; the
    // click closes the box and lets the start return. When no box is up, boxText stays empty,
    // which is what the row with one argument expects.
    QTimer::singleShot(100, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxText = box->windowTitle() + "|" + box->text();
            box->buttons().first()->click();
        }
    });
    // A refused start returns once its box is closed and needs no quit. A quit timer left pending
    // there would fire in the loop of a later row and end it too early.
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
        // Settings and language are loaded before the refusal, so the box can appear in the chosen
        // language. The steps for commands, traps and schedules must not run beside the monitor
        // that is already there.
        QCOMPARE(order, (QStringList{"settings", "language"}));
        QCOMPARE(content, QByteArray("running monitor's schedules"));
    } else {
        QVERIFY(boxText.isEmpty());
        // The catch-up comes last, after the start-up commands and the trap receivers are loaded.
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
    // With no file the loading step falls back to firststart true, so this counts as a first
    // start. The start itself then has to make the db folder, which is checked after each run.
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
        // The destructor at the end of this block writes the key to disk, before the first run
        // reads the file.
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
            // allWidgets lists hidden widgets too, so a wizard that was built but not shown is
            // counted as well. The classes are matched by name through the meta-object.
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
        // One wizard exists in each run, shown or not. In the second run this also means that the
        // first run's wizard was destroyed when runMonitor returned.
        QCOMPARE(wizards, 1);
        QVERIFY(wizardOnWindow);
        // A shown start gives 1 in run 0 and 0 in run 1; a tray start gives 0 in both.
        QCOMPARE(wizardsShown, shown && run == 0 ? 1 : 0);
        QSettings s(ini, QSettings::IniFormat);
        // A tray start has to leave the "true" that the test wrote. The row without a file expects
        // "false" all the same, so the start must write the key itself even where there was none.
        QCOMPARE(s.value("firststart").toString(), shown ? QStringLiteral("false") : QStringLiteral("true"));
        QCOMPARE(sysConfig.firststart, !shown);
        // Nothing but the wizard's Finish writes the link keys.
        QVERIFY(!s.contains("ComName"));
        QVERIFY(!s.contains("DeviceComMode"));
    }
}

void StartupTest::demoMark_data()
{
    // Keeps a variable that is not set apart from one set to an empty value; the value column is
    // used only when this is true.
    QTest::addColumn<bool>("set");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("tip");

    const QString plainTitle = QStringLiteral("CorvaneV2.0(20181030)");
    const QString demoTitle = QStringLiteral("CorvaneV2.0(20181030) (demo)");
    const QString plainQuestion = QStringLiteral("Do you want to exit Corvane?");
    const QString demoQuestion = QStringLiteral("Do you want to exit Corvane (demo)?");
    QTest::newRow("not set") << false << QByteArray() << "" << false << plainTitle << plainQuestion << "Corvane";
    QTest::newRow("1") << true << QByteArray("1") << "" << true << demoTitle << demoQuestion << "Corvane (demo)";
    QTest::newRow("0") << true << QByteArray("0") << "" << false << plainTitle << plainQuestion << "Corvane";
    QTest::newRow("empty") << true << QByteArray() << "" << false << plainTitle << plainQuestion << "Corvane";
    QTest::newRow("yes") << true << QByteArray("yes") << "" << false << plainTitle << plainQuestion << "Corvane";
    // The value is compared as it stands, with no trimming, so "1 " does not mark the window.
    QTest::newRow("1 with a blank") << true << QByteArray("1 ") << "" << false << plainTitle << plainQuestion
                                    << "Corvane";
    // The mark comes in the language of the window.
    QTest::newRow("1 in Russian") << true << QByteArray("1") << "ru" << true
                                  << QString::fromUtf8("CorvaneV2.0(20181030) (демо)")
                                  << QString::fromUtf8("Вы действительно хотите закрыть Corvane (демо)?")
                                  << QString::fromUtf8("Corvane (демо)");
    QTest::newRow("not set in Russian") << false << QByteArray() << "ru" << false << plainTitle
                                        << QString::fromUtf8("Вы действительно хотите закрыть Corvane?")
                                        << "Corvane";
}

// Only CORVANE_DEMO=1, which tools/run --simulator alone sets, marks the window: its title,
// the exit question and the tray tip name the demo. The variable is not passed on.
void StartupTest::demoMark()
{
    QFETCH(bool, set);
    QFETCH(QByteArray, value);
    QFETCH(QString, language);
    QFETCH(bool, marked);
    QFETCH(QString, title);
    QFETCH(QString, question);
    QFETCH(QString, tip);

    if (set)
        qputenv("CORVANE_DEMO", value);
    else
        qunsetenv("CORVANE_DEMO");
    // Reading the mark also removes the variable, so the answer has to be kept here and handed to
    // runMonitor below; a second call would find nothing.
    const bool demo = takeDemoMark();
    QCOMPARE(demo, marked);
    QVERIFY(!qEnvironmentVariableIsSet("CORVANE_DEMO"));

    QTemporaryDir dir;
    FakePlatform fakes;
    StartupSteps steps = defaultStartupSteps();
    steps.loadSettings = [] {
        QWriteLocker lock(&sysConfig.lock);
        // Keeps the wizard hidden, so that the exit question is the one box this start brings up.
        sysConfig.firststart = false;
    };
    QTranslator translator;
    // True from the outset for rows without a language; otherwise it turns true only if the
    // catalogue both loads and installs. A missing catalogue thus fails on its own check and not
    // as a puzzling difference in the texts.
    bool languageLoaded = language.isEmpty();
    steps.selectLanguage = [&] {
        if (!language.isEmpty() && translator.load(":/language/" + language + ".qm"))
            languageLoaded = QCoreApplication::installTranslator(&translator);
    };
    // Runs at the end of the slot, so the translator is still installed when "No" and "Exit" are
    // looked up below, and gone before the next row starts.
    const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    QString shownTitle;
    QString shownTip;
    QList<SeenBox> boxes;
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<MainWindow *>(w);
            if (!window)
                continue;
            shownTitle = window->windowTitle();
            shownTip = window->trayIcon().toolTip();
            // The exit question, answered No: the monitor runs on.
            BoxAnswerer answerer(QCoreApplication::translate("MainWindow", "No"));
            // The question is answered while close() is still running, so the answerer has to
            // exist before this call. Its list is copied out afterwards because it dies with this
            // turn of the loop.
            window->close();
            boxes = answerer.seen;
        }
        // Outside the search, so the run ends even if no main window was found; the comparisons
        // below then fail on empty texts, where the test would otherwise hang.
        qApp->quit();
    });
    QCOMPARE(runMonitor(m_app, {QStringLiteral("CorvaneUi")}, dir.path(), steps, demo), 0);
    QVERIFY(languageLoaded);

    QCOMPARE(shownTitle, title);
    // Exactly one question, checked before at(0) is used on the list.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).text, question);
    QCOMPARE(boxes.at(0).title, QCoreApplication::translate("MainWindow", "Exit"));
    // The tray sets the plain tip only where a system tray exists.
    if (marked || QSystemTrayIcon::isSystemTrayAvailable())
        QCOMPARE(shownTip, tip);
    else
        QVERIFY(shownTip.isEmpty());
}

// Written by hand because the tests need a CorvaneApp to pass to runMonitor, where QTEST_MAIN
// would build a plain QApplication.
int main(int argc, char **argv)
{
    CorvaneApp app(argc, argv);
    StartupTest test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
