#include <csignal>

#include <QCoreApplication>
#include <QtGlobal>

#include "app/corvaneapp.h"
#include "app/exithook.h"
#include "app/monitor.h"
#include "core/apppaths.h"
#include "platform/linuxguardchannel.h"
#include "platform/linuxhelpviewer.h"
#include "platform/platform.h"
#include "power/shutdownguard.h"

int main(int argc, char **argv)
{
    // Before anything that may call exit(): Qt's platform plugin at the latest.
    installExitHook();
    applyScale(decideScale(argc, argv));
    // The shown window repaints small parts (the power-flow frames): on X11 a plain image
    // upload costs less than a shared-memory one, whose completion the client waits for.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // With TZ unset the C library reads /etc/localtime's status again at every local-time
    // conversion (several a second); named once, the zone is read once. A change of the
    // system's zone then takes effect at the next start.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");
    // Nothing is drawn with OpenGL: the X11 plugin need not load its GL integration, whose
    // driver has crashed when the display went while the first window was made.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // A write to a peer that is gone (the X server at a log-out) fails with EPIPE instead of
    // ending the monitor. A handler, unlike SIG_IGN, is not passed on to the programs it starts.
    struct sigaction brokenPipe = {};
    brokenPipe.sa_handler = [](int) {};
    sigemptyset(&brokenPipe.sa_mask);
    ::sigaction(SIGPIPE, &brokenPipe, nullptr);
    // The Linux services and the help viewer, which needs Qt Gui and so is not among the
    // services every library gets by default.
    installPlatform(desktopPlatform());
    const bool demo = takeDemoMark();
    watchDisplayConnection();
    CorvaneApp app(argc, argv);
    endDisplayConnectionWatch();
    // The shutdown guard's monitor side, for the whole process: the exit hook may still ask it
    // while exit() runs, which leaves main's frame standing.
    const QString programDir = QCoreApplication::applicationDirPath();
    derivePaths(programDir);
    LinuxGuardChannel guardChannel;
    ShutdownGuard guard(guardChannel, platform().powerOff, programDir + QStringLiteral("/corvaneguard"),
                        appPaths[dataRoot]);
    const int code = runMonitor(app, app.arguments(), programDir, defaultStartupSteps(), demo, &guard);
    markOrderlyEnd();
    return code;
}
