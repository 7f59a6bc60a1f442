#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

class ComPort;
struct hid_device_;

// Transport of one query: the COM port or USB HID reports. Any other value sends
// nothing and fails.
enum ComType : int { ComTypeCom = 0, ComTypeUsb = 1 };

// The link's transports: the COM port, the USB HID device with its reports and the
// Reza(VUD) string requests, and the exchange of one query over either. It opens what it
// needs on a send and closes what fails.
//
// Used by the communication thread's worker only, or by tests while no thread runs.
class LinkExchange final {
public:
    using HidReport = std::array<unsigned char, 9>;
    // The queries, in the order of comFrames.
    enum class Query { Q1, F, I, G1, G2, G3, GF, BL };
    // Outcome of sending one query and reading its reply.
    enum class Outcome { SendFailed, Replied, NoTransport };
    // Told why the COM port named port did not open, in the user's language; an empty
    // text once it opened or no port is chosen. Called when the reason changes.
    using ComPortProblemHandler = std::function<void(const QString &port, const QString &text)>;

    LinkExchange();
    // Closes both transports.
    ~LinkExchange();
    LinkExchange(const LinkExchange &) = delete;
    LinkExchange &operator=(const LinkExchange &) = delete;

    void setComPortProblemHandler(ComPortProblemHandler handler);
    // Called each time the COM port (its flock) or the USB HID device (the interface hidapi's
    // libusb side claims, which one process at a time may hold) opened: this process holds
    // the UPS's device.
    void setUpsOpenedHandler(std::function<void()> handler) { m_upsOpened = std::move(handler); }
    // How long a COM reply is waited for, in ms; tests shorten it.
    void setReplyWindow(int ms) { m_replyWindowMs = ms; }
    // Where the COM port's lock files are looked for; tests use their own folder.
    void setComLockFolder(const QString &folder) { m_comLockFolder = folder; }

    // Fills comFrames.
    void buildCommandFrames();

    // COM transport.
    bool openComPort();
    void closeComPort();
    bool comSend(const QByteArray &frame);
    QByteArray comReceive(int length);
    // Bytes the COM port holds on our side; 0 without a port.
    qint64 comBuffered() const;

    // USB HID and string-descriptor transports.
    bool openUsbHid();
    void closeUsbHid();
    bool hidWriteReport(const HidReport &report);
    QByteArray hidReadReply();
    QString megaGetString(unsigned char index, int length);

    // Sends the query over the transport and reads a reply of length bytes into reply.
    Outcome exchange(ComType comType, Query query, int length, QByteArray *reply);

private:
    std::unique_ptr<ComPort> port;
    hid_device_ *hidDevice = nullptr;
    std::array<QByteArray, 8> comFrames;

    int m_replyWindowMs = 550;
    // The last open failure's reason as logged; empty once the port opened.
    QString m_openFailureText;
    // The system's, ComPort::kLockFolder, unless a test set its own.
    QString m_comLockFolder;
    // A USB open failure was logged; cleared when the UPS opens.
    bool m_usbMissingLogged = false;
    ComPortProblemHandler m_comPortProblem;
    std::function<void()> m_upsOpened;
};
