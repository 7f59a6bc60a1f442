/*
 * Plays a UPS at the level of HID calls, with its whole state in memory. A write is recorded,
 * decoded to a command, answered by the simulator and cut into input reports, which reads then
 * take from the front of one queue. String requests skip that queue: the index picks the query and
 * its reply comes back in the same call. Between open and close the caller must pass the handle
 * open gave, or the call fails, though it is still logged.
 */
#include "tests/support/fakeusbups.h"

#include <algorithm>
#include <cstring>

#include "link/linkqueries.h"

namespace {
constexpr unsigned short kVendorId = 0x0001;
constexpr unsigned short kProductId = 0x0000;
constexpr int kInputReportSize = 8;
}

FakeUsbUps::FakeUsbUps() = default;
FakeUsbUps::~FakeUsbUps() = default;

// Leaves m_open alone, so a handle held while unplugged works again once the UPS is back.
void FakeUsbUps::setPresent(bool present) { m_present = present; }
void FakeUsbUps::setFault(const QByteArray &command, const SimFault &fault) { m_faults.insert(command, fault); }
void FakeUsbUps::clearFaults() { m_faults.clear(); }
void FakeUsbUps::setPadTo(int bytes) { m_padTo = bytes; }
void FakeUsbUps::queueReports(const QList<QByteArray> &reports) { m_input += reports; }
void FakeUsbUps::setWriteResult(int result) { m_hasWriteResult = true; m_writeResult = result; }
void FakeUsbUps::clearWriteResult() { m_hasWriteResult = false; }
void FakeUsbUps::setReadErrorAfter(int reads) { m_readErrorAfter = reads; }
void FakeUsbUps::setStringError(const QString &error) { m_stringError = error; }
void FakeUsbUps::setStringReply(int index, const QString &text) { m_stringReplies.insert(index, text); }
void FakeUsbUps::setRawDescriptor(int index, const QByteArray &bytes) { m_rawDescriptors.insert(index, bytes); }

// Only the record goes: the open count, the faults and the queued input stay, so it can be cleared
// in mid-session.
void FakeUsbUps::clearRecord()
{
    m_calls.clear();
    m_reports.clear();
    m_commands.clear();
    m_strings.clear();
}

bool FakeUsbUps::usable(hid_device *device) const
{
    return m_present && m_open && device == reinterpret_cast<const hid_device *>(&m_token);
}

QByteArray FakeUsbUps::commandOf(const QByteArray &report)
{
    if (report.size() != 9)
        return QByteArray();
    // The output-off-and-restore report carries "S" in byte 2 and six digits after it.
    if (uchar(report.at(2)) == 0x53)
        return "S" + report.mid(3, 2) + "R" + report.mid(5, 4);
    // Byte 3 counts one more than the command's characters, which start at byte 5: 3 gives two, as
    // for "Q1". The clamp turns 0 into no characters and keeps byte 8 out of the command.
    const int chars = std::clamp(int(uchar(report.at(3))) - 1, 0, 3);
    QByteArray command = report.mid(5, chars);
    const int nul = command.indexOf('\0');
    return nul < 0 ? command : command.left(nul);
}

QByteArray FakeUsbUps::queryOfIndex(int index)
{
    switch (index) {
    case RezaQueryIndex::Q1: return "Q1";
    case RezaQueryIndex::F: return "F";
    case RezaQueryIndex::BL: return "BL";
    case RezaQueryIndex::I: return "I";
    default: return QByteArray();
    }
}

QByteArray FakeUsbUps::answer(const QByteArray &command) const
{
    if (command.isEmpty())
        return QByteArray();
    const QByteArray reply = m_sim.replyFor(command);
    const SimFault fault = m_faults.value(command);
    if (reply.isEmpty() || fault.silent)
        return QByteArray();
    QByteArray out = UpsSimulator::applyFault(reply, fault);
    // Padding follows the fault, so it fills up what the fault left; a silent or unanswered
    // command returned above and stays empty.
    if (out.size() < m_padTo)
        out.append(QByteArray(m_padTo - out.size(), '\0'));
    return out;
}

hid_device *FakeUsbUps::open(unsigned short vendorId, unsigned short productId)
{
    if (!m_present || vendorId != kVendorId || productId != kProductId) {
        m_calls << QStringLiteral("open-none");
        return nullptr;
    }
    m_calls << QStringLiteral("open");
    m_open = true;
    ++m_opens;
    // Reports left from an earlier session are dropped, so queueReports has to come after open.
    m_input.clear();
    return reinterpret_cast<hid_device *>(&m_token);
}

int FakeUsbUps::setNonblocking(hid_device *device, int nonblock)
{
    m_calls << QStringLiteral("nonblocking %1").arg(nonblock);
    return usable(device) ? 0 : -1;
}

int FakeUsbUps::write(hid_device *device, const unsigned char *data, size_t length)
{
    m_calls << QStringLiteral("write");
    if (!usable(device))
        return -1;
    const QByteArray report(reinterpret_cast<const char *>(data), int(length));
    m_reports << report;
    const QByteArray command = commandOf(report);
    m_commands << command;
    // The forced result holds for one write, which queues no reply and leaves the read count
    // alone.
    if (m_hasWriteResult) {
        m_hasWriteResult = false;
        return m_writeResult;
    }
    // The reply comes as whole input reports, the last one filled up with NULs.
    const QByteArray reply = answer(command);
    m_readsOfReply = 0;
    // A 47-byte reply makes six reports, the last with 7 bytes and one NUL. An empty reply adds
    // none, so a read returns 0 unless older reports still wait.
    for (int at = 0; at < reply.size(); at += kInputReportSize) {
        QByteArray piece = reply.mid(at, kInputReportSize);
        piece.append(QByteArray(kInputReportSize - piece.size(), '\0'));
        m_input << piece;
    }
    return int(length);
}

int FakeUsbUps::readTimeout(hid_device *device, unsigned char *data, size_t length, int milliseconds)
{
    m_calls << QStringLiteral("read %1 %2").arg(length).arg(milliseconds);
    if (!usable(device))
        return -1;
    // The count restarts when a write is answered and includes reads that found nothing. With
    // m_readErrorAfter at 2, two reads pass, the third fails and the error is disarmed.
    if (m_readErrorAfter >= 0 && m_readsOfReply >= m_readErrorAfter) {
        // The failed transfer takes the rest of the reply with it.
        m_readErrorAfter = -1;
        m_input.clear();
        return -1;
    }
    ++m_readsOfReply;
    if (m_input.isEmpty())
        return 0;
    // The whole report leaves the queue, so bytes beyond length are lost to later reads.
    const QByteArray report = m_input.takeFirst();
    const int n = std::min(int(length), report.size());
    std::memcpy(data, report.constData(), size_t(n));
    return n;
}

int FakeUsbUps::getStringDescriptor(hid_device *device, unsigned char index, unsigned short languageId,
                                    unsigned char *data, int length, QString *error)
{
    m_calls << QStringLiteral("string %1 %2").arg(index).arg(length);
    m_strings << StringRequest{index, languageId, length};
    if (!usable(device)) {
        *error = QStringLiteral("No such device (it may have been disconnected)");
        return -1;
    }
    if (!m_stringError.isEmpty()) {
        *error = m_stringError;
        return -1;
    }
    QByteArray descriptor;
    // A raw descriptor wins over a fixed text, and that over the simulator. An index without a
    // query, or a silent one, still succeeds with the two header bytes alone.
    if (m_rawDescriptors.contains(index)) {
        descriptor = m_rawDescriptors.value(index);
    } else {
        QString text;
        if (m_stringReplies.contains(index))
            text = m_stringReplies.value(index);
        else
            text = QString::fromLatin1(answer(queryOfIndex(index)));
        // Two header bytes plus two for each character: 46 characters give 94. From 127 characters
        // on the value stays at 255, the most one byte holds.
        descriptor.append(char(std::min(255, 2 + 2 * text.size())));
        descriptor.append(char(0x03));
        for (const QChar c : text) {
            descriptor.append(char(c.unicode() & 0xFF));
            descriptor.append(char(c.unicode() >> 8));
        }
    }
    const int n = std::min(length, descriptor.size());
    // A negative length would turn into a huge size_t here, so it copies nothing and returns 0.
    std::memcpy(data, descriptor.constData(), size_t(std::max(n, 0)));
    return std::max(n, 0);
}

// A foreign handle is logged but closes nothing.
void FakeUsbUps::close(hid_device *device)
{
    m_calls << QStringLiteral("close");
    if (device == reinterpret_cast<hid_device *>(&m_token))
        m_open = false;
}

void FakeUsbUps::exit()
{
    m_calls << QStringLiteral("exit");
}
