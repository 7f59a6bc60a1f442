#pragma once

// The whole monitor run inside the test process: runMonitor on a program folder of its
// own, the UPS simulator on a pseudo-terminal, the platform fakes with the real power-off
// (which runs CORVANE_SHUTDOWN_COMMAND), and a scenario played from inside the monitor's
// event loop.

#include <functional>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantMap>
#include <QtTest>

#include "app/corvaneapp.h"
#include "app/monitor.h"
#include "core/apppaths.h"
#include "core/countdownstate.h"
#include "platform/fakeplatform.h"
#include "platform/linuxplatform.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/logdbreader.h"
#include "tests/support/programsupport.h"
#include "tools/upssim/upssimulator.h"
#include "ui/mainwindow.h"

namespace monitortest {


inline MainWindow *mainWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<MainWindow *>(w))
            return window;
    return nullptr;
}

// The in-process test is no exiting monitor: no notice to the companion service and no
// "log.log" beside the test program.
inline void keepExitNoticeOff(CorvaneApp &app)
{
    QObject::disconnect(&app, &QCoreApplication::aboutToQuit, &app, &CorvaneApp::onQuit);
}

// The test object of a test that runs the monitor: execWithApp gives it the application.
class MonitorTest : public QObject {
public:
    explicit MonitorTest(CorvaneApp &app) : m_app(app) {}

protected:
    CorvaneApp &m_app;
};

// The main of a test that runs the monitor: the test object is given the application.
template <typename Test>
int execWithApp(int argc, char **argv)
{
    CorvaneApp app(argc, argv);
    keepExitNoticeOff(app);
    Test test(app);
    return QTest::qExec(&test, argc, argv);
}

class MonitorSession {
public:
    MonitorSession()
    {
        m_firstDay = QDate::currentDate();
        m_recordedCommand = qgetenv("CORVANE_SHUTDOWN_COMMAND");
        qputenv("CORVANE_SHUTDOWN_COMMAND",
                QStringLiteral("echo poweroff >> '%1'").arg(powerOffLog()).toLocal8Bit());
        m_previousPowerOff = platform().powerOff;
        platform().powerOff = &m_powerOff;
    }

    ~MonitorSession()
    {
        platform().powerOff = m_previousPowerOff;
        // Never left empty: an empty command means the real power-off.
        qputenv("CORVANE_SHUTDOWN_COMMAND",
                m_recordedCommand.isEmpty() ? QByteArray("/bin/false") : m_recordedCommand);
        sim.stop();
    }

    // Starts the simulator and writes param.ini: single-phase UPS on the simulator's
    // terminal, one analog row a second, no wizard, plus the given keys.
    bool prepare(const QVariantMap &keys)
    {
        if (!m_dir.isValid() || !sim.start())
            return false;
        if (!QDir().mkpath(root() + "/Corvane/db"))
            return false;
        QSettings ini(root() + "/Corvane/db/param.ini", QSettings::IniFormat);
        ini.setValue("DeviceComMode", 1);
        ini.setValue("ComName", sim.slavePath());
        ini.setValue("RInterval", 1);
        ini.setValue("firststart", false);
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
            ini.setValue(it.key(), it.value());
        ini.sync();
        return ini.status() == QSettings::NoError;
    }

    // Runs the monitor as main does, plays the scenario from inside its event loop and
    // quits when the scenario returns (also when one of its checks failed). adjust may
    // replace start-up steps (wrap one to see when it runs).
    int run(CorvaneApp &app, const std::function<void()> &scenario,
            const std::function<void(StartupSteps &)> &adjust = {})
    {
        linktest::resetRecords();
        linktest::clearEventQueues();
        linktest::clearCommandQueue();
        StartupSteps steps = defaultStartupSteps();
        const QString folder = root();
        steps.titleAndLogo = [folder] { setTitleAndLogo(folder); };
        if (adjust)
            adjust(steps);
        QTimer::singleShot(0, qApp, [scenario] {
            scenario();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
        return runMonitor(app, {QStringLiteral("CorvaneUi")}, folder, steps);
    }

    QString root() const { return m_dir.path(); }
    QString powerOffLog() const { return m_dir.path() + "/poweroff.log"; }

    int powerOffCount() const
    {
        QFile f(powerOffLog());
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        return f.readAll().count("poweroff\n");
    }

    // The codes of this month's alarm log, in the order written.
    QList<int> alarmLogCodes() const
    {
        return ::alarmLogCodes(root(), {m_firstDay, QDate::currentDate()});
    }

    // When the monitor logged each event of that code, by its own clock (whole seconds).
    QList<QDateTime> alarmLogTimes(int code) const
    {
        QList<QDateTime> times;
        for (const QVariantList &row : ::alarmLogRows(root(), {m_firstDay, QDate::currentDate()}))
            if (row.value(1).toInt() == code)
                times << QDateTime::fromString(row.value(0).toString(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        return times;
    }

    // The output-off frames the UPS received, with their arrival (ms since 1970).
    QList<SimFrame> shutdownFrames() const
    {
        QList<SimFrame> out;
        for (const SimFrame &f : sim.frames())
            if (f.command.startsWith('S'))
                out << f;
        return out;
    }

private:
    FakePlatform m_fakes;   // installed first, restored last

public:
    UpsSimulator sim;

private:
    QTemporaryDir m_dir;
    QDate m_firstDay;
    QByteArray m_recordedCommand;
    LinuxPowerOff m_powerOff;
    PowerOff *m_previousPowerOff = nullptr;
};

inline int liveCommState()
{
    return linktest::sphCommState();
}

inline int liveThreePhaseCommState()
{
    return linktest::commStateOf(tphUpsData);
}

// True when the codes hold the expected ones in this order (others may come between).
inline bool inOrder(const QList<int> &codes, const QList<int> &expected)
{
    int at = 0;
    for (int code : codes)
        if (at < expected.size() && code == expected.at(at))
            ++at;
    return at == expected.size();
}

// The shutdown countdown as the window runs it.
inline const QTime zero(0, 0, 0, 0);
inline const QTime fullMinute(0, 1, 0, 0);

// One minute of mains failure, then output off after two minutes and the computer down.
inline QVariantMap roadSettings()
{
    return {{"MainFaileTime", 1}, {"BatLowTime", 5},       {"ShutDownFlag", true},
            {"OFFOutputFlag", true}, {"DelayOFFTime", 2},   {"PopupAlarmFlag", true},
            {"ExternalFlag", false}};
}

inline bool countdownShown()
{
    return shutdownCountdownTime.isValid() && shutdownCountdownTime != zero;
}

inline bool countdownIdle()
{
    return shutdownCountdownTime == zero && !countdownState.alarmPopup
        && countdownState.mainsFailElapsed == 0;
}

inline int queuedCommands()
{
    QReadLocker lock(&UpsCommandQueue.lock);
    return UpsCommandQueue.items.size();
}

inline QByteArray timeText()
{
    return shutdownCountdownTime.toString("hh:mm:ss").toLatin1();
}

} // namespace monitortest
