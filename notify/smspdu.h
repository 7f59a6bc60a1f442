#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// SMS-SUBMIT PDUs as the modem takes them in PDU mode, and the checks of the numbers
// they go to. Plain functions of their inputs and of the interface language.
class SmsPdu final {
public:
    static constexpr int kMaxParts = 3;

    // The PDU of one SMS-SUBMIT up to its validity period; ucs2 chooses the coding,
    // userDataHeader marks a part of a concatenated message. The number must be valid.
    static QString buildPduHeader(const QString &number, bool ucs2, bool userDataHeader = false);
    static QString buildUserData(const QString &text, bool ucs2);
    static QString encodeUcs2(const QString &text);
    // The GSM default alphabet: the septets of the text (the extension table after its
    // escape, "?" for a character it lacks) and their packed octets in hexadecimal.
    static QByteArray gsm7Septets(const QString &text);
    static QString encode7Bit(const QString &text);
    // The text as one message, or as up to kMaxParts parts of a concatenated one.
    static QStringList splitText(const QString &text, bool ucs2);
    // The PDUs (without Ctrl-Z) that carry the text: UCS2 while the interface language
    // (languageIndex) is not English, GSM 7-bit while it is; several parts share the
    // 8-bit reference.
    static QStringList buildPdus(const QString &number, const QString &text, int reference);
    // "AT+CMGS=<octets after the service-centre field>\r" for a PDU.
    static QString cmgsCommand(const QString &pdu);

    // 1 to 15 digits.
    static bool isValidNumber(const QString &number);
    // The country code as digits, without a leading "+" or "00"; "" for none; a null
    // string when it holds anything but digits.
    static QString normaliseCountryCode(const QString &code);
};
