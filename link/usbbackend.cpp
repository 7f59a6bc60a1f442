/*
 * Hands callers the process-wide USB backend: the one set last, or a hidapi backend built on first
 * need when none is set.
 */
#include "link/usbbackend.h"

#include <atomic>

#include "link/usbhidapibackend.h"

namespace {

std::atomic<UsbBackend *> g_selected{nullptr};

UsbBackend &hidapiBackend()
{
    static UsbHidapiBackend backend;
    return backend;
}

} // namespace

UsbBackend &usbBackend()
{
    UsbBackend *selected = g_selected.load();
    return selected ? *selected : hidapiBackend();
}

void setUsbBackend(UsbBackend *backend)
{
    g_selected.store(backend);
}
