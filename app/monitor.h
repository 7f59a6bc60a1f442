#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class CorvaneApp;
class ShutdownGuard;

// What the command line decides before the application object exists.
struct ScaleDecision {
    bool read = false;             // exactly two arguments were given
    bool enableHighDpi = false;    // the factor is below 1 (or no number)
    QString scaleFactor;           // otherwise the value for QT_SCALE_FACTOR
};

ScaleDecision decideScale(int argc, char **argv);
// Sets the attribute or the environment variable; before the application object.
void applyScale(const ScaleDecision &decision);

// The start-up steps that other parts of the monitor supply, in the order they run.
struct StartupSteps {
    std::function<void()> titleAndLogo;
    std::function<void()> loadSettings;
    std::function<void()> selectLanguage;
    std::function<void()> loadStartupCommands;
    std::function<void()> loadSnmpTraps;
    // Runs once the main window has started the link and the recording thread.
    std::function<void()> catchUpSchedules;
    // Shows the refusal of a second instance (modal) once it is decided.
    std::function<void()> refuseSecondInstance;
};

StartupSteps defaultStartupSteps();

// The title "Corvane" + version, the logo (programDir/logo.png when it loads, else the
// built-in one) and the application's window icon from that logo.
void setTitleAndLogo(const QString &programDir);

// Whether this monitor is the demo of tools/run --simulator, which alone starts it with
// CORVANE_DEMO=1. The variable is taken out of the environment, so that nothing the
// monitor starts (the guard, an external program, a monitor started from that) inherits
// it. Before the application object, while no other thread reads the environment.
bool takeDemoMark();

// Runs the monitor from the paths to the end of the event loop; the result of main.
// args is the command line with the program first; demo marks the window as the demo's.
// guard: the shutdown guard main() built, which must outlive the process's end; none makes
// one for this run (corvaneguard in programDir).
int runMonitor(CorvaneApp &app, const QStringList &args, const QString &programDir,
               const StartupSteps &steps, bool demo = false, ShutdownGuard *guard = nullptr);

// The modal "The application is running!" box.
void showInstanceRefusal();
