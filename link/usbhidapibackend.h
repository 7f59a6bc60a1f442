#pragma once

#include <map>

#include "link/usbbackend.h"

struct libusb_context;
struct libusb_device_handle;

// The program's USB backend: hidapi (libusb build) for the HID device, and a libusb
// control transfer on the same device for the string-descriptor request, because
// hidapi's device object does not expose its handle. Communication thread only.
class UsbHidapiBackend final : public UsbBackend {
public:
    UsbHidapiBackend() = default;
    ~UsbHidapiBackend() override;
    UsbHidapiBackend(const UsbHidapiBackend &) = delete;
    UsbHidapiBackend &operator=(const UsbHidapiBackend &) = delete;

    hid_device *open(unsigned short vendorId, unsigned short productId) override;
    int setNonblocking(hid_device *device, int nonblock) override;
    int write(hid_device *device, const unsigned char *data, size_t length) override;
    int readTimeout(hid_device *device, unsigned char *data, size_t length,
                    int milliseconds) override;
    int getStringDescriptor(hid_device *device, unsigned char index, unsigned short languageId,
                            unsigned char *data, int length, QString *error) override;
    void close(hid_device *device) override;
    void exit() override;

private:
    struct Opened {
        unsigned short vendorId = 0;
        unsigned short productId = 0;
        libusb_device_handle *control = nullptr;
    };

    libusb_device_handle *controlHandle(hid_device *device, QString *error);
    void releaseContextIfIdle();

    libusb_context *m_context = nullptr;
    std::map<hid_device *, Opened> m_opened;
};
