/*
 * Passes HID traffic straight to hidapi and answers string-descriptor requests over a second,
 * libusb handle to the device. A successful open records the two IDs in m_opened; the first
 * descriptor request uses them to find the device and open its control handle, which is then
 * reused until the device is closed. The control handles share one libusb context, created on
 * first need and given up by exit once none of them remains.
 */
#include "link/usbhidapibackend.h"

#include <libusb.h>

namespace {

// The string request waits no longer than a HID reply read, so one step stays
// inside its one-second tick.
constexpr unsigned int kControlTimeoutMs = 500;

QString libusbText(int code)
{
    return QString::fromUtf8(libusb_strerror(code));
}

} // namespace

UsbHidapiBackend::~UsbHidapiBackend()
{
    // Handles go before the context, because libusb wants its device handles closed before
    // libusb_exit.
    for (auto &entry : m_opened) {
        if (entry.second.control)
            libusb_close(entry.second.control);
        hid_close(entry.first);
    }
    m_opened.clear();
    if (m_context)
        libusb_exit(m_context);
    m_context = nullptr;
}

hid_device *UsbHidapiBackend::open(unsigned short vendorId, unsigned short productId)
{
    hid_device *device = hid_open(vendorId, productId, nullptr);
    // A failed open leaves no entry, so a string request for an unknown pointer ends in
    // controlHandle with an error text.
    if (device)
        m_opened[device] = Opened{vendorId, productId, nullptr};
    return device;
}

int UsbHidapiBackend::setNonblocking(hid_device *device, int nonblock)
{
    return hid_set_nonblocking(device, nonblock);
}

int UsbHidapiBackend::write(hid_device *device, const unsigned char *data, size_t length)
{
    return hid_write(device, data, length);
}

int UsbHidapiBackend::readTimeout(hid_device *device, unsigned char *data, size_t length,
                                  int milliseconds)
{
    return hid_read_timeout(device, data, length, milliseconds);
}

// The control handle is opened on first use: the HID-report types never need it.
// hidapi matches the device by its two IDs and takes the first one found; so does
// this, and with the one UPS the monitor serves both name the same device.
libusb_device_handle *UsbHidapiBackend::controlHandle(hid_device *device, QString *error)
{
    const auto found = m_opened.find(device);
    if (found == m_opened.end()) {
        *error = QStringLiteral("device not open");
        return nullptr;
    }
    if (found->second.control)
        return found->second.control;
    // Once made, the context stays even if the search below fails, so the next attempt starts at
    // the device list.
    if (!m_context) {
        const int rc = libusb_init(&m_context);
        if (rc != LIBUSB_SUCCESS) {
            m_context = nullptr;
            *error = libusbText(rc);
            return nullptr;
        }
    }
    libusb_device **list = nullptr;
    const ssize_t count = libusb_get_device_list(m_context, &list);
    if (count < 0) {
        *error = libusbText(int(count));
        return nullptr;
    }
    libusb_device_handle *handle = nullptr;
    // This stands as the reason when no listed device has both IDs; a failed libusb_open replaces
    // it, and the loop goes on to the next match.
    int openResult = LIBUSB_ERROR_NO_DEVICE;
    for (ssize_t i = 0; i < count && !handle; ++i) {
        libusb_device_descriptor descriptor;
        if (libusb_get_device_descriptor(list[i], &descriptor) != LIBUSB_SUCCESS)
            continue;
        if (descriptor.idVendor != found->second.vendorId
            || descriptor.idProduct != found->second.productId)
            continue;
        openResult = libusb_open(list[i], &handle);
        if (openResult != LIBUSB_SUCCESS)
            handle = nullptr;
    }
    // The 1 also drops the list's reference on each device; an opened handle holds its own, so it
    // outlives the list.
    libusb_free_device_list(list, 1);
    if (!handle) {
        *error = libusbText(openResult);
        return nullptr;
    }
    found->second.control = handle;
    return handle;
}

int UsbHidapiBackend::getStringDescriptor(hid_device *device, unsigned char index,
                                          unsigned short languageId, unsigned char *data,
                                          int length, QString *error)
{
    if (length < 0 || length > 0xFFFF) {
        *error = QStringLiteral("request length out of range");
        return -1;
    }
    libusb_device_handle *handle = controlHandle(device, error);
    if (!handle)
        return -1;
    // The request value holds the descriptor type in its high byte and the index in its low byte:
    // index 5 gives 0x0305.
    const int rc = libusb_control_transfer(
        handle, LIBUSB_ENDPOINT_IN | LIBUSB_REQUEST_TYPE_STANDARD | LIBUSB_RECIPIENT_DEVICE,
        LIBUSB_REQUEST_GET_DESCRIPTOR, uint16_t((LIBUSB_DT_STRING << 8) | index), languageId,
        data, uint16_t(length), kControlTimeoutMs);
    if (rc < 0) {
        *error = libusbText(rc);
        return -1;
    }
    return rc;
}

void UsbHidapiBackend::close(hid_device *device)
{
    if (!device)
        return;
    const auto found = m_opened.find(device);
    if (found != m_opened.end()) {
        if (found->second.control)
            libusb_close(found->second.control);
        // Without this the destructor would close both handles a second time.
        m_opened.erase(found);
    }
    hid_close(device);
}

void UsbHidapiBackend::exit()
{
    hid_exit();
    releaseContextIfIdle();
}

void UsbHidapiBackend::releaseContextIfIdle()
{
    // One open control handle is enough to keep the context it depends on. After a release,
    // controlHandle makes a new one.
    for (const auto &entry : m_opened) {
        if (entry.second.control)
            return;
    }
    if (m_context)
        libusb_exit(m_context);
    m_context = nullptr;
}
