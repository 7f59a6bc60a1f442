#pragma once

#include "core/stopflag.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

class QSerialPort;

// How far the modem has come (SmsConfig::modemState).
enum SmsModemState {
    SmsPortClosed = 0,
    SmsPortFailed = 1,
    SmsPortOpen = 2,
    SmsModemSetUp = 3,
    SmsModemReady = 4
};

// SIM and network registration (SmsConfig::simState).
enum SmsSimState {
    SmsNoSim = 0,
    SmsSimNotRegistered = 1,
    SmsSimRegistered = 2
};

// The GSM modem thread: follows the SMS settings in smsConfig, brings the modem up,
// polls its signal and sends the queued events as SMS. It has no event loop: the serial
// port moves bytes only inside its blocking waits, and every time-out is measured here.
// While SMS is off it blocks until wake() or stopThread().
class sms_thread : public QThread {
    Q_OBJECT
public:
    explicit sms_thread(QObject *parent = nullptr);
    ~sms_thread() override;
    void stopThread();
    // stopThread, then waits: the loop ends within about a second.
    void stopAndWait()
    {
        stopThread();
        exit(0);
        wait();
    }
    // Wakes every SMS thread that sleeps because SMS is off, so that it reads the
    // settings again; the settings commit calls it after switching SMS on.
    static void wake();

    // The PDU of one SMS-SUBMIT up to its validity period; ucs2 chooses the coding,
    // userDataHeader marks a part of a concatenated message. The number must be valid.
    static QString buildPduHeader(const QString &number, bool ucs2, bool userDataHeader = false);
    static QString buildUserData(const QString &text, bool ucs2);
    static QString encodeUcs2(const QString &text);
    // The GSM default alphabet: the septets of the text (the extension table after its
    // escape) and their packed octets in hexadecimal.
    static QByteArray gsm7Septets(const QString &text);
    static QString encode7Bit(const QString &text);
    // True when every character is in the GSM default alphabet or its extension table.
    static bool fitsGsm7(const QString &text);
    // The text as one message, or as up to MaxParts parts of a concatenated one.
    static QStringList splitText(const QString &text, bool ucs2);
    // The PDUs (without Ctrl-Z) that carry the text: GSM 7-bit when it fits, else UCS2;
    // several parts share the 8-bit reference.
    static QStringList buildPdus(const QString &number, const QString &text, int reference);
    // "AT+CMGS=<octets after the service-centre field>\r" for a PDU.
    static QString cmgsCommand(const QString &pdu);
    // True when the reply carries the modem's "+CMGS: <mr>".
    static bool isSendConfirmed(const QByteArray &reply);
    static constexpr int MaxParts = 3;
    // 1 to 15 digits.
    static bool isValidNumber(const QString &number);
    // The country code as digits, without a leading "+" or "00"; "" for none; a null
    // string when it holds anything but digits.
    static QString normaliseCountryCode(const QString &code);

    // Reply tests and fields.
    static bool isWellFormed(const QByteArray &reply);
    static bool simReady(const QByteArray &reply);
    static bool isRegistered(const QByteArray &reply);
    static QString lineField(const QByteArray &reply);
    static QString quotedField(const QByteArray &reply);
    static int signalQuality(const QByteArray &reply);

    // Appends one row to the month's SMS log in folder dir; false when nothing was written.
    static bool logSmsAt(const QString &dir, const QDateTime &now, const QString &number,
                         int code, int flag);

protected:
    void run() override;

private:
    bool openPort(const QString &name, int modemType);
    void closePort();
    bool portUsable() const;
    bool writeCommand(const QString &command);
    QByteArray readReply(int timeoutMs);
    bool checkSim();
    bool checkRegistration();
    bool initModem();
    bool readModemInfo();
    bool readSignalQuality();
    // Sends the text in as many parts as it needs, one log row per part.
    void sendSms(const QString &number, const QString &text, int code);
    bool sendPdu(const QString &pdu);
    void restartModem();
    void logSms(const QString &number, int code, int flag);
    void logModemTraffic(bool receive, const QString &text);

    // One pass of the loop; false to leave it. pauseAfter tells whether the pass
    // ends with the one-second pause.
    bool pass(quint64 wakeCount);
    void runState(bool *pauseAfter);
    void sendQueue();
    void setModemState(int state);
    int currentModemState() const;
    void clearAfterFailure();
    bool pause(int ms);
    // Blocks while SMS is off, until wake() came after seen or a stop.
    void sleepUntilWoken(quint64 seen);
    static quint64 wakeCount();

    StopFlag stopFlag;
    QString openPortName;
    std::atomic<bool> replyTimedOut{false};
    int openModemType = 100;
    quint8 m_reference = 0;
    std::unique_ptr<QSerialPort> modemPort;
};
