#include "notify/smspdu.h"

#include <QRegularExpression>

#include "core/uilanguage.h"

namespace {

constexpr int kGsm7Limit = 160;
constexpr int kUcs2Limit = 70;
// A part of a concatenated message gives 6 octets to its header.
constexpr int kGsm7PartLimit = 153;
constexpr int kUcs2PartLimit = 67;

// The GSM default alphabet, by septet (0x1b is the escape to the extension table).
const char16_t gsmBasic[128] = {
    u'@',    u'\u00a3', u'$',    u'\u00a5', u'\u00e8', u'\u00e9', u'\u00f9', u'\u00ec',
    u'\u00f2', u'\u00c7', u'\n',   u'\u00d8', u'\u00f8', u'\r',   u'\u00c5', u'\u00e5',
    u'\u0394', u'_',    u'\u03a6', u'\u0393', u'\u039b', u'\u03a9', u'\u03a0', u'\u03a8',
    u'\u03a3', u'\u0398', u'\u039e', 0,       u'\u00c6', u'\u00e6', u'\u00df', u'\u00c9',
    u' ',    u'!',    u'"',    u'#',    u'\u00a4', u'%',    u'&',    u'\'',
    u'(',    u')',    u'*',    u'+',    u',',    u'-',    u'.',    u'/',
    u'0',    u'1',    u'2',    u'3',    u'4',    u'5',    u'6',    u'7',
    u'8',    u'9',    u':',    u';',    u'<',    u'=',    u'>',    u'?',
    u'\u00a1', u'A',    u'B',    u'C',    u'D',    u'E',    u'F',    u'G',
    u'H',    u'I',    u'J',    u'K',    u'L',    u'M',    u'N',    u'O',
    u'P',    u'Q',    u'R',    u'S',    u'T',    u'U',    u'V',    u'W',
    u'X',    u'Y',    u'Z',    u'\u00c4', u'\u00d6', u'\u00d1', u'\u00dc', u'\u00a7',
    u'\u00bf', u'a',    u'b',    u'c',    u'd',    u'e',    u'f',    u'g',
    u'h',    u'i',    u'j',    u'k',    u'l',    u'm',    u'n',    u'o',
    u'p',    u'q',    u'r',    u's',    u't',    u'u',    u'v',    u'w',
    u'x',    u'y',    u'z',    u'\u00e4', u'\u00f6', u'\u00f1', u'\u00fc', u'\u00e0',
};

// The extension table: the character and its septet after the escape.
struct GsmExtension {
    char16_t ch;
    quint8 septet;
};
const GsmExtension gsmExtension[] = {
    {u'\f', 0x0a}, {u'^', 0x14}, {u'{', 0x28}, {u'}', 0x29}, {u'\\', 0x2f},
    {u'[', 0x3c}, {u'~', 0x3d}, {u']', 0x3e}, {u'|', 0x40}, {u'\u20ac', 0x65},
};

// The septets of one character: 1 or 2 (escape first), 0 when it has none.
int gsmSeptets(QChar ch, quint8 out[2])
{
    const char16_t u = ch.unicode();
    for (int i = 0; i < 128; ++i) {
        if (i != 0x1b && gsmBasic[i] == u) {
            out[0] = quint8(i);
            return 1;
        }
    }
    for (const GsmExtension &e : gsmExtension) {
        if (e.ch == u) {
            out[0] = 0x1b;
            out[1] = e.septet;
            return 2;
        }
    }
    return 0;
}

// The septets of the character at i of text: those of gsmSeptets, "?" for a character
// the alphabet lacks, none for the second half of a surrogate pair (the pair is one
// character, and one "?").
int charSeptets(const QString &text, int i, quint8 out[2])
{
    const QChar ch = text.at(i);
    if (ch.isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
        return 0;
    const int n = gsmSeptets(ch, out);
    if (n > 0)
        return n;
    out[0] = 0x3f;
    return 1;
}

// Packs the header octets, the fill bits up to a septet boundary and the septets, low bit first.
QString packSeptets(const QByteArray &header, const QByteArray &septets)
{
    QByteArray out;
    quint32 acc = 0;
    int bits = 0;
    auto put = [&](quint32 value, int width) {
        acc |= value << bits;
        bits += width;
        while (bits >= 8) {
            out.append(char(acc & 0xff));
            acc >>= 8;
            bits -= 8;
        }
    };
    for (const char c : header)
        put(uchar(c), 8);
    const int fill = (7 - (header.size() * 8) % 7) % 7;
    if (fill)
        put(0, fill);
    for (const char c : septets)
        put(uchar(c) & 0x7f, 7);
    if (bits > 0)
        out.append(char(acc & 0xff));
    return QString::fromLatin1(out.toHex());
}

QString twoHex(int n)
{
    return QStringLiteral("%1").arg(n, 2, 16, QLatin1Char('0'));
}

} // namespace

bool SmsPdu::isValidNumber(const QString &number)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,15}$"));
    return digits.match(number).hasMatch();
}

QString SmsPdu::normaliseCountryCode(const QString &code)
{
    QString c = code.trimmed();
    if (c.startsWith(QLatin1Char('+')))
        c.remove(0, 1);
    else if (c.startsWith(QLatin1String("00")))
        c.remove(0, 2);
    for (const QChar ch : c) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return QString();
    }
    return c.isNull() ? QStringLiteral("") : c;
}

QString SmsPdu::buildPduHeader(const QString &number, bool ucs2, bool userDataHeader)
{
    QString digits = number;
    if (digits.size() % 2)
        digits += QLatin1Char('F');
    for (int i = 0; i + 1 < digits.size(); i += 2) {
        const QChar low = digits.at(i);
        digits[i] = digits.at(i + 1);
        digits[i + 1] = low;
    }
    return QStringLiteral("00") + (userDataHeader ? QStringLiteral("51") : QStringLiteral("11"))
        + QStringLiteral("00") + twoHex(number.size()) + QStringLiteral("91") + digits
        + (ucs2 ? QStringLiteral("000801") : QStringLiteral("000001"));
}

QString SmsPdu::buildUserData(const QString &text, bool ucs2)
{
    if (ucs2) {
        const QString data = encodeUcs2(text);
        return twoHex(data.size() / 2) + data;
    }
    return twoHex(gsm7Septets(text).size()) + encode7Bit(text);
}

QString SmsPdu::encodeUcs2(const QString &text)
{
    QString out;
    for (const QChar ch : text)
        out += QStringLiteral("%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
    return out;
}

QByteArray SmsPdu::gsm7Septets(const QString &text)
{
    QByteArray out;
    for (int i = 0; i < text.size(); ++i) {
        quint8 s[2];
        const int n = charSeptets(text, i, s);
        out.append(reinterpret_cast<const char *>(s), n);
    }
    return out;
}

QString SmsPdu::encode7Bit(const QString &text)
{
    return packSeptets(QByteArray(), gsm7Septets(text));
}

QStringList SmsPdu::splitText(const QString &text, bool ucs2)
{
    // The length of each character in its coding: an escaped one takes two septets.
    auto weight = [ucs2, &text](int i) {
        quint8 s[2];
        return ucs2 ? 1 : charSeptets(text, i, s);
    };
    int total = 0;
    for (int i = 0; i < text.size(); ++i)
        total += weight(i);
    if (total <= (ucs2 ? kUcs2Limit : kGsm7Limit))
        return {text};
    const int limit = ucs2 ? kUcs2PartLimit : kGsm7PartLimit;
    QStringList parts;
    int i = 0;
    while (i < text.size() && parts.size() < kMaxParts) {
        int used = 0;
        int end = i;
        while (end < text.size() && used + weight(end) <= limit) {
            used += weight(end);
            ++end;
        }
        if (end == i)
            ++end;
        // Never split a surrogate pair.
        if (end < text.size() && end > i + 1 && text.at(end - 1).isHighSurrogate())
            --end;
        parts << text.mid(i, end - i);
        i = end;
    }
    return parts;
}

QStringList SmsPdu::buildPdus(const QString &number, const QString &text, int reference)
{
    const bool ucs2 = languageIndex != 0;
    const QStringList parts = splitText(text, ucs2);
    if (parts.size() == 1)
        return {buildPduHeader(number, ucs2, false) + buildUserData(parts.first(), ucs2)};
    QStringList pdus;
    for (int i = 0; i < parts.size(); ++i) {
        // Concatenation, 8-bit reference: IEI 00, length 3, reference, parts, this part.
        QByteArray header;
        header.append(char(5));
        header.append(char(0));
        header.append(char(3));
        header.append(char(reference & 0xff));
        header.append(char(parts.size()));
        header.append(char(i + 1));
        QString userData;
        if (ucs2) {
            const QString data = encodeUcs2(parts.at(i));
            userData = twoHex(header.size() + data.size() / 2) + QString::fromLatin1(header.toHex()) + data;
        } else {
            const QByteArray septets = gsm7Septets(parts.at(i));
            // The header fills 7 septets (48 bits and one fill bit).
            userData = twoHex(7 + septets.size()) + packSeptets(header, septets);
        }
        pdus << buildPduHeader(number, ucs2, true) + userData;
    }
    return pdus;
}

QString SmsPdu::cmgsCommand(const QString &pdu)
{
    // The octets after the service-centre field, whose first octet gives its length.
    bool ok = false;
    const int centre = pdu.left(2).toInt(&ok, 16);
    return QString::asprintf("AT+CMGS=%03d\r", pdu.size() / 2 - 1 - (ok ? centre : 0));
}
