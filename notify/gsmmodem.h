#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>

class ComPort;
class StopFlag;

// What the modem tells of itself (AT+GMI, +GMM, +GMR, +COPS?, +CSCA?, +CSQ).
struct GsmModemInfo {
    QString maker;
    QString model;
    QString revision;
    QString operatorName;
    QString smsCentre;
    int signalQuality = 0;

    // Every field there and a signal.
    bool isComplete() const
    {
        return !maker.isEmpty() && !model.isEmpty() && !revision.isEmpty() && !operatorName.isEmpty()
            && !smsCentre.isEmpty() && signalQuality != 0;
    }
};

// The GSM modem's side of the SMS thread: its serial port and the AT dialogue on it. It
// runs on the caller's thread and blocks in its waits; a stop on stopFlag ends them. The
// port is opened as the UPS's is (ComPort: its lock files judged, the device's flock
// taken, a holder named in serial.log). A port that fails under it (write error,
// hang-up, device gone) is logged with the reason ComPort gives, closed, and reported to
// the failure handler; every call after that fails until open() again.
class GsmModem final {
public:
    explicit GsmModem(StopFlag &stopFlag);
    ~GsmModem();
    GsmModem(const GsmModem &) = delete;
    GsmModem &operator=(const GsmModem &) = delete;

    // Called once the failed port is closed.
    void setFailureHandler(std::function<void()> handler) { m_onFailure = std::move(handler); }
    // Divides every pause by divisor; reply windows keep their length.
    void setTimeDivisor(int divisor);
    // Where the lock files of port names are looked for; tests use their own.
    void setLockFolder(const QString &folder) { m_lockFolder = folder; }

    // Opens name (a path, or a bare name under /dev) at 9600 baud for modemType 0 and
    // 115200 for the others; false for "None", a device that is not there or an open that
    // fails. Why it failed goes to serial.log, once until the reason changes or it opens.
    bool open(const QString &name, int modemType);
    void close();
    bool isUsable() const;
    // A port was opened or tried since the last close() or failure.
    bool hasPort() const { return m_port != nullptr; }

    // AT+CPIN?: a SIM answers, ready or waiting for its PIN.
    bool checkSim();
    // AT+CREG?: registered at home or roaming.
    bool checkRegistration();
    // Echo off, PDU mode, storage, and the new-message indication the model takes;
    // false when a step was refused or the model is none of the known ones.
    bool setUp();
    // What the modem tells of itself, fields it did not give empty; none when the port
    // failed before the last ask.
    std::optional<GsmModemInfo> readInfo();
    // AT+CSQ: the signal quality, 0 when there is none or the reply is not understood.
    int signalQuality();
    // One send of a PDU: AT+CMGS, the prompt, the PDU, the modem's confirmation.
    bool sendPdu(const QString &pdu);
    // AT+CFUN=1,1, up to ten waits for ^SYSSTART, then setUp(); false when the port
    // failed meanwhile or the set-up failed.
    bool restart();

private:
    // True, after failed() with ComPort's reason, when the port closed itself on an error.
    bool portBroken();
    void failed(const QString &why);
    bool writeBytes(const QByteArray &bytes);
    bool writeCommand(const QString &command);
    QByteArray readReply(int timeoutMs);
    bool pause(int ms);
    void logTraffic(bool receive, const QString &text);

    StopFlag &m_stopFlag;
    std::function<void()> m_onFailure;
    std::unique_ptr<ComPort> m_port;
    QString m_lockFolder;
    // The last open failure as logged; empty once the port opened.
    QString m_openFailureText;
    int m_timeDivisor = 1;
};
