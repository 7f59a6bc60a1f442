#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QThread>

#include "core/stopflag.h"
#include "notify/gsmmodem.h"

struct SmsSettings;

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

// The GSM modem thread: follows the SMS settings in smsConfig, brings the modem up
// through its GsmModem, polls its signal and sends the queued events as SMS. It has no
// event loop: the serial port moves bytes only inside the modem's blocking waits.
// While SMS is off it blocks until wake() or stopThread(); while its port cannot be
// opened it tries again every few seconds, or at once after wake(). A port that fails
// under it (write error, hang-up, device gone) is closed and goes the same way. A modem
// port that is the UPS's (a second name of its device, say) is never opened: the UPS's
// link keeps it, and the state shows an open failure until the settings change.
class SmsThread : public QThread {
    Q_OBJECT
public:
    explicit SmsThread(QObject *parent = nullptr);
    ~SmsThread() override;
    void stopThread();
    // stopThread, then waits: the loop ends within about a second.
    void stopAndWait()
    {
        stopThread();
        exit(0);
        wait();
    }
    // Wakes every SMS thread that sleeps because SMS is off or its port cannot be
    // opened, so that it reads the settings again; the settings commits call it.
    static void wake();
    // True while SMS is on and its port is the UPS's, so that the modem is not opened
    // (the state is then SmsPortFailed). Any thread.
    static bool modemPortIsUpsPort();
    // Divides every pause by divisor (1 keeps them as they are); tests shorten the waits
    // with it. Reply windows keep their length: a modem that answers is never cut off
    // because its host is busy. Call it before start().
    void setTimeDivisor(int divisor);

    // Appends one row to the month's SMS log in folder dir; false when nothing was written.
    static bool logSmsAt(const QString &dir, const QDateTime &now, const QString &number,
                         int code, int flag);

protected:
    void run() override;

private:
    // The modem's port failed and is closed: the state is open-failed, the queue empty.
    void portFailed();
    bool readModemInfo();
    bool readSignalQuality();
    // Sends the text in as many parts as it needs, one log row per part; true when every
    // part was sent.
    bool sendSms(const QString &number, const QString &text, int code);
    // Up to three sends, the modem restarted after each failed one.
    bool sendPdu(const QString &pdu);
    void restartModem();
    void logSms(const QString &number, int code, int flag);

    // One pass of the loop; false to leave it. pauseAfter tells whether the pass
    // ends with the one-second pause or only a short one.
    bool pass(quint64 wakeCount);
    // Keeps the modem off the UPS's port; false when the modem's port is another one.
    bool refuseUpsPort(const SmsSettings &settings);
    void runState(bool *pauseAfter);
    void sendQueue();
    void setModemState(int state);
    int currentModemState() const;
    void clearAfterFailure();
    // The port opened again after a failure: drops the events that waited for it and
    // sets the state to open.
    void portBack();
    bool pause(int ms);
    // Blocks until wake() came after seen, a stop or, unless it is negative, timeoutMs.
    void sleepUntilWoken(quint64 seen, int timeoutMs = -1);
    int scaled(int ms) const;
    static quint64 wakeCount();

    StopFlag stopFlag;
    QString openPortName;
    int openModemType = 100;
    // The clash last logged; empty while there is none.
    QString m_clashLogged;
    quint8 m_reference = 0;
    int m_timeDivisor = 1;
    GsmModem m_modem{stopFlag};
};
