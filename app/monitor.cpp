#include "app/monitor.h"

#include <cmath>
#include <memory>

#include <QDesktopWidget>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QReadLocker>
#include <QSettings>
#include <QThread>
#include <QWriteLocker>

#include "app/corvaneapp.h"
#include "app/exithook.h"
#include "app/language.h"
#include "app/quitonsignal.h"
#include "core/apppaths.h"
#include "core/countdownstate.h"
#include "core/logging.h"
#include "core/paramkeys.h"
#include "core/seriallog.h"
#include "core/serialportentry.h"
#include "core/settingsloader.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"
#include "platform/linuxguardchannel.h"
#include "platform/platform.h"
#include "power/poweroffreadiness.h"
#include "power/schedulecatchup.h"
#include "power/schedulestate.h"
#include "power/shutdownguard.h"
#include "settings/settingsfolder.h"
#include "settings/wizard.h"
#include "ui/mainwindow.h"
#include "widgets/branding.h"

namespace {
// The aboutToQuit line for an exit asked during the closing pass; no time already past.
QString passQuitLine(const QDateTime &latestEnd, const QDateTime &now)
{
    if (latestEnd.isValid() && latestEnd > now)
        return QStringLiteral("exit asked during the closing pass: the pass goes on until %1 at the latest, then the "
                              "power-off is asked and the monitor ends")
            .arg(latestEnd.toString(QStringLiteral("hh:mm:ss")));
    return QStringLiteral("exit asked during the closing pass: the power-off is asked now, then the monitor ends");
}
} // namespace

ScaleDecision decideScale(int argc, char **argv)
{
    ScaleDecision d;
    if (argc != 3)
        return d;
    d.read = true;
    bool ok = false;
    const float factor = QString::fromLocal8Bit(argv[2]).toFloat(&ok);
    // "inf" and "nan" read as numbers, but no window can be made at such a scale.
    const float value = ok && std::isfinite(factor) ? factor : 0.0f;
    if (value < 1.0f)
        d.enableHighDpi = true;
    else
        d.scaleFactor = QString::number(double(value), 'g', 6);
    return d;
}

void applyScale(const ScaleDecision &d)
{
    if (!d.read)
        return;
    if (d.enableHighDpi)
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    else
        qputenv("QT_SCALE_FACTOR", d.scaleFactor.toLatin1());
}

void showInstanceRefusal()
{
    QMessageBox box(QMessageBox::Warning, QObject::tr("Tip"), QObject::tr("The application is running!"),
                    QMessageBox::NoButton, nullptr);
    box.setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    box.addButton(QObject::tr("OK"), QMessageBox::AcceptRole);
    box.exec();
}

void setTitleAndLogo(const QString &programDir)
{
    Branding::setTitle(QStringLiteral("Corvane") + appVersion);
    Branding::setLogo(programDir + QStringLiteral("/logo.png"));
    QApplication::setWindowIcon(QIcon(Branding::logo()));
}

bool takeDemoMark()
{
    const bool demo = qgetenv("CORVANE_DEMO") == "1";
    qunsetenv("CORVANE_DEMO");
    return demo;
}

StartupSteps defaultStartupSteps()
{
    StartupSteps s;
    s.titleAndLogo = [] { setTitleAndLogo(QCoreApplication::applicationDirPath()); };
    s.loadSettings = [] { ::loadSettings(); };
    s.selectLanguage = [] { selectUiLanguage(); };
    s.catchUpSchedules = [] { ::catchUpSchedules(); };
    s.loadStartupCommands = [] { ::loadStartupCommands(); };
    s.loadSnmpTraps = [] { ::loadSnmpTraps(); };
    s.refuseSecondInstance = [] { showInstanceRefusal(); };
    return s;
}

int runMonitor(CorvaneApp &app, const QStringList &args, const QString &programDir,
               const StartupSteps &steps, bool demo, ShutdownGuard *guard)
{
    app.setQuitOnLastWindowClosed(false);
    app.setApplicationVersion(appVersion);
    steps.titleAndLogo();

    derivePaths(programDir);
    qCDebug(lcApp) << "data root:" << appPaths[dataRoot];
    QDir().mkpath(appPaths[dataFolder]);

    UpsCommandQueue.items.clear();
    comPortCount = countComPorts();

    // A refused second instance must not touch the running monitor's files, so the
    // decision comes before anything is written.
    const bool first = app.isFirstInstance(appPaths[dataRoot]);
    // An import of settings that the end of an earlier run cut off is undone, by the one
    // monitor of the folder (a second one let through may not touch an import under way),
    // before the settings and the language are read from the folder.
    if (first)
        recoverSettingsImport(appPaths[dataFolder]);
    steps.loadSettings();
    // Before a refusal too, which is told in the language of the settings.
    steps.selectLanguage();
    if (!first && args.size() != 2) {
        qCWarning(lcApp, "another monitor of %s runs; this one ends",
                  qPrintable(QDir::toNativeSeparators(appPaths[dataRoot])));
        steps.refuseSecondInstance();
        return 0;
    }

    // The run's own guard when main gave none (a test running the monitor in its process).
    std::unique_ptr<LinuxGuardChannel> ownChannel;
    std::unique_ptr<ShutdownGuard> ownGuard;
    if (!guard) {
        ownChannel = std::make_unique<LinuxGuardChannel>();
        ownGuard = std::make_unique<ShutdownGuard>(*ownChannel, platform().powerOff,
                                                   programDir + QStringLiteral("/corvaneguard"), appPaths[dataRoot]);
        guard = ownGuard.get();
    }
    // A guard of an earlier run of this folder still listens: the link takes it over once it
    // holds the UPS's port, and its lines stay in serial.log, which this run's first line
    // would otherwise start afresh.
    if (guard->earlierGuardListens())
        keepSerialLog();

    {
        QWriteLocker lock(&UpsCommandQueue.lock);
        UpsCommandQueue.items.clear();
    }
    steps.loadStartupCommands();
    steps.loadSnmpTraps();

    resetAlarmState();
    // The schedule runner finds nothing to do until the catch-up has filled the state.
    {
        QWriteLocker lock(&scheduleState.lock);
        scheduleState = ScheduleState();
    }

    // A guard that cannot run is found now, before the link starts, not at the first
    // shutdown.
    QString guardProblem;
    QString guardProblemShown;
    if (!guard->programReady(&guardProblem, &guardProblemShown))
        serialLog(QStringLiteral("shutdown guard cannot run: %1; a power-off shutdown then depends on the monitor "
                                 "alone")
                      .arg(guardProblem));

    // From here a closing pass may begin (a row of control.db): a signal never cuts it short.
    setExitGuard(guard);
    QuitOnSignal::install([] {
        const ShutdownGuard *g = exitGuard();
        return g && (g->passRunning() || g->isArmed());
    });

    // Destroyed in reverse order on the way out: the wizard, a child of the window, before
    // the window could delete it a second time; then the window, whose teardown stops
    // the worker threads.
    MainWindow window(nullptr, guard);
    // Before the link starts: a guard it takes over tells of its power-off at once.
    PowerOffReadiness powerOffReadiness(platform().powerOffPermission);
    QObject::connect(&powerOffReadiness, &PowerOffReadiness::warningChanged, &window,
                     &MainWindow::setPowerOffWarning);
    // A power-off that failed shows where the readiness warning does.
    QObject::connect(guard, &ShutdownGuard::powerOffFailed, &powerOffReadiness, &PowerOffReadiness::powerOffFailed);
    QObject::connect(guard, &ShutdownGuard::guardUnavailable, &powerOffReadiness,
                     &PowerOffReadiness::guardUnavailable);
    QObject::connect(guard, &ShutdownGuard::previousPowerOffPending, &powerOffReadiness,
                     &PowerOffReadiness::previousPowerOffPending);
    // A signal that came meanwhile is handed on once the event loop runs.
    QuitOnSignal quitOnSignal;
    QObject::connect(&quitOnSignal, &QuitOnSignal::quitRequested, &window, &MainWindow::onExit);
    Wizard wizard(&window);
    QObject::connect(&wizard, &Wizard::quickset, &window, &MainWindow::handlewizard);
    if (demo)
        window.markAsDemo();
    window.init();
    // The link is up and polling: a long catch-up (years of monthly rows) no longer
    // holds back the first query. It ends before the event loop runs, so no dialog and
    // no countdown sees the schedules half done.
    steps.catchUpSchedules();

    powerOffReadiness.start();
    if (!guardProblem.isEmpty())
        powerOffReadiness.guardUnavailable(guardProblemShown);
    // Quitting waits for the link thread: an exit asked during the closing pass says so.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [guard] {
        if (guard->passRunning())
            serialLog(passQuitLine(guard->passLatestEnd(), QDateTime::currentDateTime()));
    });

    window.setBackgroundPicture(QStringLiteral(":/image/bg.png"));
    const QRect desktop = QApplication::desktop()->geometry();
    window.move((desktop.width() - window.width()) / 2, (desktop.height() - window.height()) / 2);

    if (args.size() == 2) {
        window.startHidden();
    } else {
        window.show();
        bool firstStart;
        {
            QReadLocker lock(&sysConfig.lock);
            firstStart = sysConfig.firststart;
        }
        // Cleared as soon as the wizard shows, finished or not: it asks once.
        if (firstStart) {
            wizard.show();
            {
                QWriteLocker lock(&sysConfig.lock);
                sysConfig.firststart = false;
            }
            QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
            ini.setValue(QLatin1String(ParamKey::firststart), false);
        }
    }
    // Run before the destructors of the statics the start-up made, should exit() come
    // from elsewhere than main's return.
    renewExitHook();
    const int code = app.exec();
    // A cancel's verdict still to come: the link goes on polling a few replies, so that
    // the guard stands down rather than await it alone.
    if (guard->cancelPending()) {
        serialLog(QStringLiteral("the monitor ends once the UPS's replies tell the cancel's verdict (%1 s at most)")
                      .arg(cancelVerdictWaitMs / 1000));
        QElapsedTimer waited;
        waited.start();
        while (guard->cancelPending() && waited.elapsed() < cancelVerdictWaitMs)
            QThread::msleep(100);
        if (guard->cancelPending())
            serialLog(QStringLiteral("no verdict on the cancel came; the shutdown guard awaits it as long as the "
                                     "UPS's cut allows"));
    }
    // The run's own guard goes with this function (after the window and its link thread):
    // the signal thread and the exit hook no longer reach it.
    if (ownGuard)
        setExitGuard(nullptr);
    return code;
}
