#pragma once

#include <QByteArray>
#include <QString>

// What the GSM modem's replies to AT commands say: when a reply is whole, and the
// fields the SMS thread reads from it. Plain functions of the reply bytes.
class ModemReply final {
public:
    // True once the reply holds a final result code ("OK", "ERROR", "+CMS ERROR:",
    // "+CME ERROR:" on a line of its own), the start-up notice or the send prompt.
    static bool isComplete(const QByteArray &reply);
    // "\r\n...OK\r\n".
    static bool isWellFormed(const QByteArray &reply);
    // The SIM answered AT+CPIN?: "OK" anywhere in the reply. One that waits for its PIN
    // answers too, and is then found not registered.
    static bool simPresent(const QByteArray &reply);
    static bool isRegistered(const QByteArray &reply);
    // True when the reply carries the modem's "+CMGS: <mr>".
    static bool isSendConfirmed(const QByteArray &reply);
    // The first line of a well-formed reply, up to a zero byte; "" otherwise.
    static QString lineField(const QByteArray &reply);
    // The first quoted text of a well-formed reply; "" otherwise.
    static QString quotedField(const QByteArray &reply);
    // The signal of a "+CSQ:" reply in percent; 0 for none or not known.
    static int signalQuality(const QByteArray &reply);
    // The bytes as Latin-1 text, up to the first zero byte.
    static QString latin1UpToZero(const QByteArray &bytes);
};
