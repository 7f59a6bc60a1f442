/*
 * Application object that runs its service's start slot when built.
 */
#include "core/corvaneapp.h"

#include "platform/platform.h"

CorvaneApp::CorvaneApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    service.start();
}

CorvaneApp::~CorvaneApp() = default;

bool CorvaneApp::isFirstInstance()
{
    SingleInstance *instance = platform().singleInstance;
    // Without a lock object, the program counts as the first instance.
    return !instance || instance->tryAcquire();
}
