#include "platform/platform.h"

#include "platform/linuxplatform.h"

namespace {
Platform &installed()
{
    static Platform services = linuxPlatform();
    return services;
}
}

Platform &platform()
{
    return installed();
}

void installPlatform(const Platform &services)
{
    installed() = services;
}
