#pragma once

// A UPS on USB for the tests: it answers the communication thread's calls at the level
// of HID reports and string descriptors, with the simulator's replies, and records what
// it was asked.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "link/usbbackend.h"
#include "tools/upssim/upssimulator.h"

struct StringRequest {
    int index = 0;
    int languageId = 0;
    int length = 0;
};

class FakeUsbUps final : public UsbBackend {
public:
    FakeUsbUps();
    ~FakeUsbUps() override;
    FakeUsbUps(const FakeUsbUps &) = delete;
    FakeUsbUps &operator=(const FakeUsbUps &) = delete;

    // The reply source: its state, fixed replies and responders (never started).
    UpsSimulator &simulator() { return m_sim; }

    // Plugged in or not: unplugging makes every call on an open device fail.
    void setPresent(bool present);
    // Faults applied to the reply of one command, as the simulator applies them;
    // pieces and gaps do not apply: the reply always comes as input reports.
    void setFault(const QByteArray &command, const SimFault &fault);
    void clearFaults();
    // Pads every reply with NUL bytes up to this many bytes before it is cut into
    // reports (0: only the last report is filled up).
    void setPadTo(int bytes);
    // Input reports queued as they are, after those of the reply in progress.
    void queueReports(const QList<QByteArray> &reports);
    // What the next write reports instead of the bytes written (none: the normal count).
    void setWriteResult(int result);
    void clearWriteResult();
    // A read that fails with -1 after this many reads of the next reply (-1: never).
    void setReadErrorAfter(int reads);
    // Every string request fails with this text (empty: they succeed).
    void setStringError(const QString &error);
    // A fixed text for one string index instead of the simulator's reply.
    void setStringReply(int index, const QString &text);
    // A raw descriptor for one string index, bytes as the device sends them.
    void setRawDescriptor(int index, const QByteArray &bytes);

    // What happened, in order: "open", "open-none", "nonblocking 1", "write",
    // "read 8 500", "string 3 100", "close", "exit".
    QStringList calls() const { return m_calls; }
    QList<QByteArray> reports() const { return m_reports; }
    // The commands the reports carried, without the carriage return.
    QList<QByteArray> commands() const { return m_commands; }
    QList<StringRequest> stringRequests() const { return m_strings; }
    bool isOpen() const { return m_open; }
    int openCount() const { return m_opens; }
    void clearRecord();

    hid_device *open(unsigned short vendorId, unsigned short productId) override;
    int setNonblocking(hid_device *device, int nonblock) override;
    int write(hid_device *device, const unsigned char *data, size_t length) override;
    int readTimeout(hid_device *device, unsigned char *data, size_t length,
                    int milliseconds) override;
    int getStringDescriptor(hid_device *device, unsigned char index, unsigned short languageId,
                            unsigned char *data, int length, QString *error) override;
    void close(hid_device *device) override;
    void exit() override;

    // The command a 9-byte output report carries.
    static QByteArray commandOf(const QByteArray &report);
    // The query of a Reza(VUD) string index, or an empty array.
    static QByteArray queryOfIndex(int index);

private:
    bool usable(hid_device *device) const;
    QByteArray answer(const QByteArray &command) const;

    UpsSimulator m_sim;
    char m_token = 0; // its address is the device handle
    bool m_present = true;
    bool m_open = false;
    int m_opens = 0;
    QMap<QByteArray, SimFault> m_faults;
    int m_padTo = 0;
    bool m_hasWriteResult = false;
    int m_writeResult = 0;
    int m_readErrorAfter = -1;
    int m_readsOfReply = 0;
    QString m_stringError;
    QMap<int, QString> m_stringReplies;
    QMap<int, QByteArray> m_rawDescriptors;
    QList<QByteArray> m_input;

    QStringList m_calls;
    QList<QByteArray> m_reports;
    QList<QByteArray> m_commands;
    QList<StringRequest> m_strings;
};

// Puts a backend in place for one scope and returns to hidapi after it. Declare it
// after the backend and before the LinkThread or LinkExchange, so the link closes its
// device through the backend before either goes.
class ScopedUsbBackend final {
public:
    explicit ScopedUsbBackend(UsbBackend &backend) { setUsbBackend(&backend); }
    ~ScopedUsbBackend() { setUsbBackend(nullptr); }
    ScopedUsbBackend(const ScopedUsbBackend &) = delete;
    ScopedUsbBackend &operator=(const ScopedUsbBackend &) = delete;
};
