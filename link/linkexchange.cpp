#include "link/linkexchange.h"

#include <vector>

#include <QElapsedTimer>
#include <QReadLocker>

#include "core/logging.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "link/commtrace.h"
#include "link/comport.h"
#include "link/portopentext.h"
#include "link/replytext.h"
#include "link/usbbackend.h"
#include "link/usbhid.h"

// The link's texts keep the communication thread's translation context.

namespace {

constexpr unsigned short kUpsVendorId = 0x0001;
constexpr unsigned short kUpsProductId = 0x0000;
constexpr int kReportSize = 8;
constexpr int kReadTimeoutMs = 500;
constexpr int kReplyBufferSize = 128;

// The USB output report of each query, in the order of LinkExchange::Query.
const LinkExchange::HidReport kQueryReports[] = {
    {0x00, 0x80, 0x06, 0x03, 0x03, 0x51, 0x31, 0x00, 0x2F}, // Q1
    {0x00, 0x80, 0x06, 0x02, 0x03, 0x46, 0x00, 0x00, 0x16}, // F
    {0x00, 0x80, 0x06, 0x02, 0x03, 0x49, 0x00, 0x00, 0x27}, // I
    {0x00, 0x80, 0x06, 0x03, 0x03, 0x47, 0x31, 0x00, 0x29}, // G1
    {0x00, 0x80, 0x06, 0x03, 0x03, 0x47, 0x32, 0x00, 0x1C}, // G2
    {0x00, 0x80, 0x06, 0x03, 0x03, 0x47, 0x33, 0x00, 0x49}, // G3
    {0x00, 0x80, 0x06, 0x03, 0x03, 0x47, 0x46, 0x00, 0x49}, // GF
    {0x00, 0x80, 0x06, 0x03, 0x03, 0x42, 0x4C, 0x00, 0x06}, // BL
};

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

LinkExchange::LinkExchange()
    : m_comLockFolder(QString::fromLatin1(ComPort::kLockFolder))
{
    buildCommandFrames();
}

LinkExchange::~LinkExchange()
{
    closeComPort();
    closeUsbHid();
}

void LinkExchange::setComPortProblemHandler(ComPortProblemHandler handler)
{
    m_comPortProblem = std::move(handler);
}

void LinkExchange::buildCommandFrames()
{
    comFrames = {QByteArray("Q1\r"), QByteArray("F\r"), QByteArray("I\r"), QByteArray("G1\r"),
                 QByteArray("G2\r"), QByteArray("G3\r"), QByteArray("GF\r"), QByteArray("BL\r")};
}

bool LinkExchange::openComPort()
{
    closeComPort();
    QString name;
    {
        QReadLocker lock(&commConfig.lock);
        name = commConfig.ComName;
    }
    // The name is the device the platform lists (or the user typed); it is opened as is.
    port = std::make_unique<ComPort>(name, m_comLockFolder);
    const bool ok = port->open();
    serialLog(ok ? QStringLiteral("open ok") : QStringLiteral("open failure"));
    // The name as read from the settings may hold any character: the texts show it
    // printable, on one line (PortOpenText).
    for (const QString &line : PortOpenText::removedLockLines(*port))
        serialLog(line);
    // The port and the reason, once for each new reason until the port opens: serial.log
    // in English, the status bar in the user's language.
    const PortOpenText why = PortOpenText::of(*port);
    const QString logged = why.english();
    if (logged != m_openFailureText) {
        if (!logged.isEmpty())
            serialLog(logged);
        if (m_comPortProblem)
            m_comPortProblem(name, why.translated());
    }
    m_openFailureText = logged;
    if (ok && m_upsOpened)
        m_upsOpened();
    return ok;
}

void LinkExchange::closeComPort()
{
    if (!port)
        return;
    port->close();
    port.reset();
}

bool LinkExchange::comSend(const QByteArray &frame)
{
    const QString text = replyText(frame);
    logCommTrace(0, 0, text);
    if (!port) {
        if (!openComPort())
            return false;
    } else if (!port->isOpen()) {
        closeComPort();
        return false;
    }
    // Stale bytes (a late reply) must not be taken for the answer to this frame.
    port->drain();
    if (!port->write(frame)) {
        closeComPort();
        serialLog(QStringLiteral("SendData failure"));
        return false;
    }
    serialLog(QStringLiteral("SendData:%1").arg(text));
    return true;
}

qint64 LinkExchange::comBuffered() const
{
    return port ? port->buffered() : 0;
}

QByteArray LinkExchange::comReceive(int length)
{
    QElapsedTimer timer;
    timer.start();
    // One blocking wait per piece that comes, bounded by the reply window.
    while (port && port->isOpen() && port->buffered() < qMax(length, 1)) {
        const qint64 left = m_replyWindowMs - timer.elapsed();
        if (left <= 0)
            break;
        port->waitForInput(int(left));
    }
    const qint64 ready = port ? port->buffered() : 0;
    if (ready >= length && ready > 0) {
        const QByteArray data = port->readAll();
        logCommTrace(0, 1, replyText(data));
        return data;
    }
    if (port)
        port->readAll();
    logCommTrace(0, 1, QString());
    return QByteArray();
}

bool LinkExchange::openUsbHid()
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
            serialLog(QStringLiteral("USB: no UPS with vendor/product id %1 was found (none plugged in, or this "
                                     "user may not open it)")
                          .arg(ids));
        m_usbMissingLogged = true;
        return false;
    }
    if (m_usbMissingLogged)
        serialLog(QStringLiteral("USB: the UPS with vendor/product id %1 was found").arg(ids));
    m_usbMissingLogged = false;
    usb.setNonblocking(hidDevice, 1);
    if (m_upsOpened)
        m_upsOpened();
    return true;
}

void LinkExchange::closeUsbHid()
{
    if (!hidDevice)
        return;
    UsbBackend &usb = usbBackend();
    forgetMegatecError(hidDevice);
    usb.close(hidDevice);
    usb.exit();
    hidDevice = nullptr;
}

bool LinkExchange::hidWriteReport(const HidReport &report)
{
    logCommTrace(1, 0, spacedHex(report.data(), int(report.size())));
    if (!hidDevice && !openUsbHid())
        return false;
    if (usbBackend().write(hidDevice, report.data(), report.size()) == int(report.size()))
        return true;
    closeUsbHid();
    return false;
}

QByteArray LinkExchange::hidReadReply()
{
    unsigned char buffer[kReplyBufferSize] = {};
    int filled = 0;
    int last = 0;
    // The reply ends with the first read that times out, fails, or fills the buffer.
    while (hidDevice && filled < kReplyBufferSize) {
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
    return reply.left(text.size());
}

QString LinkExchange::megaGetString(unsigned char index, int length)
{
    const unsigned char request[8] = {0x80, 0x06, index, 0x03, 0x09, 0x04,
                                      static_cast<unsigned char>((length >> 8) & 0xFF),
                                      static_cast<unsigned char>(length & 0xFF)};
    logCommTrace(1, 0, spacedHex(request, 8));
    if (!hidDevice && !openUsbHid())
        return QString();
    // One wide character per UTF-16 code unit: room for length bytes of them and more.
    std::vector<wchar_t> buffer(size_t(qMax(length, 0)) / 2 + 1, 0);
    if (hid_get_megatec_string(hidDevice, index, buffer.data(), size_t(qMax(length, 0))) != 0) {
        qCDebug(lcLink) << "megaGetString" << index << megatecErrorText(hidDevice);
        closeUsbHid();
        return QString();
    }
    QString text;
    for (wchar_t unit : buffer) {
        if (unit == 0)
            break;
        text += QChar(ushort(unit));
    }
    logCommTrace(1, 1, text);
    return text;
}

LinkExchange::Outcome LinkExchange::exchange(ComType comType, Query query, int length, QByteArray *reply)
{
    const int index = int(query);
    if (comType == ComTypeCom) {
        if (!comSend(comFrames[size_t(index)]))
            return Outcome::SendFailed;
        *reply = comReceive(length);
        return Outcome::Replied;
    }
    if (comType == ComTypeUsb) {
        if (!hidWriteReport(kQueryReports[index]))
            return Outcome::SendFailed;
        *reply = hidReadReply();
        return Outcome::Replied;
    }
    return Outcome::NoTransport;
}
