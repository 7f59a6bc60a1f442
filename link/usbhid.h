#pragma once

#include <cstddef>
#include <hidapi.h>

#include <QString>

// The indexed string request of the Reza(VUD) transport, beside hidapi. It asks the
// open device for string descriptor `index` with a buffer of exactly `length` - 2
// bytes (odd sizes included); a `length` of 3 or less fails at once without a request.
// On success `buffer` holds the text as UTF-16 code units, one per wide character,
// ended by a zero; it must hold at least (`length` - 2) / 2 wide characters.
// Returns 0, or -1 with the device's last error text replaced.
extern "C" __attribute__((visibility("default"))) int
hid_get_megatec_string(hid_device *device, int index, wchar_t *buffer, size_t length);

// The device's last error text (hidapi's own device object cannot carry it): the
// failure message of the last failed string request, cut at its first carriage return.
QString megatecErrorText(hid_device *device);
// Forgets the device's error text; called when the device is closed.
void forgetMegatecError(hid_device *device);
