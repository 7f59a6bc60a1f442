/*
 * Turns one string-descriptor request, sent through the selected backend, into zero-ended wide
 * text. A failed request leaves its message in a map keyed by device, which a mutex guards; a
 * later success does not clear it, so the text alone does not tell how the latest call ended.
 */
#include "link/usbhid.h"

#include <algorithm>
#include <vector>

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include "link/usbbackend.h"

namespace {

// The request's language: English (United States).
constexpr unsigned short kLanguageId = 0x0409;
constexpr unsigned char kStringDescriptorType = 0x03;

QMutex g_errorsLock;
QHash<hid_device *, QString> g_errors;

void setErrorText(hid_device *device, const QString &text)
{
    const int cr = text.indexOf(QLatin1Char('\r'));
    QMutexLocker lock(&g_errorsLock);
    g_errors.insert(device, cr < 0 ? text : text.left(cr));
}

} // namespace

extern "C" int hid_get_megatec_string(hid_device *device, int index, wchar_t *buffer, size_t length)
{
    if (length <= 3)
        return -1;
    if (!device || !buffer)
        return -1;
    const size_t requestBytes = length - 2;
    if (requestBytes > 0xFFFF) {
        setErrorText(device, QStringLiteral("buffer larger than a descriptor request can ask for"));
        return -1;
    }
    std::vector<unsigned char> raw(requestBytes, 0);
    QString error;
    const int received = usbBackend().getStringDescriptor(
        device, static_cast<unsigned char>(index), kLanguageId, raw.data(), int(requestBytes), &error);
    if (received < 0) {
        setErrorText(device, error);
        return -1;
    }
    // The type byte means something only once both header bytes have arrived, so the count is
    // tested first.
    if (received < 2 || raw[1] != kStringDescriptorType) {
        setErrorText(device, QStringLiteral("no string descriptor in the reply"));
        return -1;
    }
    // The descriptor's own length bounds the text; a device may send less than it says.
    const size_t descriptorBytes = std::min<size_t>({size_t(received), size_t(raw[0]), requestBytes});
    // A stated length of 0 or 1 would wrap round in the unsigned subtraction, so it counts as
    // empty text.
    const size_t units = descriptorBytes >= 2 ? (descriptorBytes - 2) / 2 : 0;
    // Room in characters, the ending zero included: a length of 10 requests 8 bytes and gives 4,
    // so at most 3 units are copied, just what a full 8-byte descriptor carries.
    const size_t capacity = requestBytes / 2;
    size_t written = 0;
    for (; written < units && written + 1 < capacity; ++written) {
        const size_t at = 2 + 2 * written;
        buffer[written] = wchar_t(raw[at] | (raw[at + 1] << 8));
    }
    buffer[written] = 0;
    return 0;
}

QString megatecErrorText(hid_device *device)
{
    QMutexLocker lock(&g_errorsLock);
    return g_errors.value(device);
}

void forgetMegatecError(hid_device *device)
{
    QMutexLocker lock(&g_errorsLock);
    g_errors.remove(device);
}
