#pragma once

#include <cstddef>
#include <hidapi.h>

#include <QString>

// The USB calls of the communication thread: the HID device by vendor and product ID,
// its output and input reports, and the string-descriptor request made beside it.
// The program uses hidapi and libusb; tests put a fake UPS behind the same calls.
class UsbBackend {
public:
    virtual ~UsbBackend() = default;

    // The first device with both IDs, or nullptr.
    virtual hid_device *open(unsigned short vendorId, unsigned short productId) = 0;
    virtual int setNonblocking(hid_device *device, int nonblock) = 0;
    // Bytes written, or -1.
    virtual int write(hid_device *device, const unsigned char *data, size_t length) = 0;
    // Bytes read, 0 on time-out, -1 on error.
    virtual int readTimeout(hid_device *device, unsigned char *data, size_t length,
                            int milliseconds) = 0;
    // A standard GET_DESCRIPTOR request for string descriptor `index` in language
    // `languageId`, asking for `length` bytes into `data`. Returns the bytes received
    // (the descriptor with its two header bytes), or -1 with *error set.
    virtual int getStringDescriptor(hid_device *device, unsigned char index,
                                    unsigned short languageId, unsigned char *data,
                                    int length, QString *error) = 0;
    virtual void close(hid_device *device) = 0;
    // Releases the library; the next open initialises it again.
    virtual void exit() = 0;
};

// The backend in use: hidapi and libusb unless another one was set.
UsbBackend &usbBackend();
// Selects the backend for the whole process; nullptr returns to hidapi and libusb.
// The caller keeps ownership. Only while no device of the old backend is open.
void setUsbBackend(UsbBackend *backend);
