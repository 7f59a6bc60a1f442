#include "core/corvaneapp.h"
#include "app/monitor.h"

int main(int argc, char **argv)
{
    applyScale(decideScale(argc, argv));
    CorvaneApp app(argc, argv);
    return runMonitor(app, app.arguments(), QCoreApplication::applicationDirPath(), defaultStartupSteps());
}
