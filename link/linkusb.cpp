// The USB HID and Reza(VUD) transports of the communication thread.

#include <vector>

#include "core/logging.h"
#include "core/seriallog.h"
#include "core/upsrecords.h"
#include "link/commtrace.h"
#include "link/linkthread.h"
#include "link/replytext.h"
#include "link/usbbackend.h"
#include "link/usbhid.h"

namespace {
constexpr unsigned short kUpsVendorId = 0x0001;
constexpr unsigned short kUpsProductId = 0x0000;
// The most bytes asked for in one read; hidReadReply joins as many reads as the reply takes.
constexpr int kReportSize = 8;
// Also what the end of a reply costs: one that does not fill the buffer ends only when one more
// read waits this long in vain or fails.
constexpr int kReadTimeoutMs = 500;
constexpr int kReplyBufferSize = 128;
// Every Reza(VUD) query asks for this length.
constexpr int kMegaQueryLength = 102;

// Two lower-case hexadecimal digits per byte, each followed by one space.
QString spacedHex(const unsigned char *bytes, int count)
{
    QString text;
    text.reserve(count * 3);
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("%1 ").arg(uint(bytes[i]), 2, 16, QLatin1Char('0'));
    return text;
}

} // namespace

// Leaves hidDevice either open or null. A handle still open is closed first, so two are never
// held.
bool LinkThread::openUsbHid()
{
    UsbBackend &usb = usbBackend();
    if (hidDevice) {
        forgetMegatecError(hidDevice);
        usb.close(hidDevice);
        usb.exit();
        hidDevice = nullptr;
    }
    hidDevice = usb.open(kUpsVendorId, kUpsProductId);
    const QString ids = QStringLiteral("%1/%2").arg(kUpsVendorId, 4, 16, QLatin1Char('0'))
                            .arg(kUpsProductId, 4, 16, QLatin1Char('0'));
    if (!hidDevice) {
        // Once until one opens: a missing UPS is asked for every second.
        if (!m_usbMissingLogged)
            serialLog(tr("USB: no UPS with vendor/product id %1 was found (none plugged in, or this "
                         "user may not open it)").arg(ids));
        m_usbMissingLogged = true;
        return false;
    }
    if (m_usbMissingLogged)
        serialLog(tr("USB: the UPS with vendor/product id %1 was found").arg(ids));
    // Cleared so that a later failure to find the device is logged again.
    m_usbMissingLogged = false;
    usb.setNonblocking(hidDevice, 1);
    return true;
}

// Nulls the handle so that the next hidWriteReport or megaGetString opens the device anew; a call
// with none open does nothing.
void LinkThread::closeUsbHid()
{
    if (!hidDevice)
        return;
    UsbBackend &usb = usbBackend();
    forgetMegatecError(hidDevice);
    usb.close(hidDevice);
    usb.exit();
    hidDevice = nullptr;
}

bool LinkThread::hidWriteReport(const HidReport &report)
{
    // Traced before the device is opened, so the trace also shows reports that could not be sent.
    logCommTrace(1, 0, spacedHex(report.data(), int(report.size())));
    if (!hidDevice && !openUsbHid())
        return false;
    // A short write counts as a failure too: the device is closed, and the next call starts with a
    // fresh open.
    if (usbBackend().write(hidDevice, report.data(), report.size()) == int(report.size()))
        return true;
    closeUsbHid();
    return false;
}

QByteArray LinkThread::hidReadReply()
{
    unsigned char buffer[kReplyBufferSize] = {};
    int filled = 0;
    int last = 0;
    // The reply ends with the first read that times out, fails, or fills the buffer.
    while (hidDevice && filled < kReplyBufferSize) {
        // Never asks past the buffer's end: with 123 bytes held after short reads, only 5 are
        // asked for.
        const size_t ask = size_t(qMin(kReportSize, kReplyBufferSize - filled));
        last = usbBackend().readTimeout(hidDevice, buffer + filled, ask, kReadTimeoutMs);
        if (last <= 0)
            break;
        filled += qMin(last, int(ask));
    }
    const QByteArray reply(reinterpret_cast<const char *>(buffer), filled);
    const QString text = replyText(reply);
    serialLog(text);
    qCDebug(lcLink) << "kkkkkkkkkkkkkkkkk" << text << last;
    logCommTrace(1, 1, text);
    // The text stops at the first NUL and has one character per byte, so this cuts the padding: 48
    // bytes read with a NUL last give a 47-byte reply.
    return reply.left(text.size());
}

QString LinkThread::megaGetString(unsigned char index, int length)
{
    // Built for the trace only; the query itself goes through hid_get_megatec_string. A length of
    // 102 shows as 00 66 at the end.
    const unsigned char request[8] = {0x80, 0x06, index, 0x03, 0x09, 0x04,
                                      static_cast<unsigned char>((length >> 8) & 0xFF),
                                      static_cast<unsigned char>(length & 0xFF)};
    logCommTrace(1, 0, spacedHex(request, 8));
    if (!hidDevice && !openUsbHid())
        return QString();
    // One wide character per UTF-16 code unit: room for length bytes of them and more.
    std::vector<wchar_t> buffer(size_t(qMax(length, 0)) / 2 + 1, 0);
    if (hid_get_megatec_string(hidDevice, index, buffer.data(), size_t(qMax(length, 0))) != 0) {
        // The error text has to be read here, since closeUsbHid forgets it along with the device.
        qCDebug(lcLink) << "megaGetString" << index << megatecErrorText(hidDevice);
        closeUsbHid();
        return QString();
    }
    QString text;
    // Ends at the first zero or at the buffer's end, which is 52 characters for a length of 102.
    for (wchar_t unit : buffer) {
        if (unit == 0)
            break;
        text += QChar(ushort(unit));
    }
    logCommTrace(1, 1, text);
    return text;
}

bool LinkThread::MegaUsbGetDataParsing(unsigned char index)
{
    const QString text = megaGetString(index, kMegaQueryLength);
    const QByteArray reply = text.toLatin1();
    // The reply's length tells which answer it is, whatever the index asked for.
    switch (reply.size()) {
    case 47:
        if (parseQ1Reply(reply))
            return true;
        serialLog(QStringLiteral("%1:%2 q1 read file failure")
                      .arg(QStringLiteral("bool serial::MegaUsbGetDataParsing(unsigned char)"), text));
        return false;
    case 39:
        return parseIReply(reply, 0);
    case 22:
        return parseFReply(reply);
    case 6:
        return parseBLReply(reply);
    default:
        return false;
    }
}
