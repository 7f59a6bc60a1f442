/*
 * Cuts fields out of a UPS reply by column and converts them to numbers or text. Positions outside
 * the reply and fields that do not convert give 0, false or empty text rather than an error, so a
 * caller that must tell a bad field from a real zero has to use the digit and character tests
 * first.
 */
#include "link/replytext.h"

#include <cmath>

namespace {
QByteArray upToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return nul < 0 ? bytes : bytes.left(nul);
}
}

QString replyText(const QByteArray &bytes)
{
    return QString::fromLatin1(upToNul(bytes));
}

QString hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

float midToFloat(const QByteArray &reply, int pos, int len)
{
    bool ok = false;
    // A field past the end of the reply is empty and fails here, giving 0.
    const float v = QString::fromLatin1(upToNul(reply.mid(pos, len))).trimmed().toFloat(&ok);
    // "nan" and "inf" convert, but are no reading.
    if (!ok || !std::isfinite(v))
        return 0.0f;
    return v;
}

short midToShort(const QByteArray &reply, int pos)
{
    return isDigitAt(reply, pos) ? short(reply.at(pos) - '0') : short(0);
}

QString midToText(const QByteArray &reply, int pos, int len)
{
    return QString::fromLatin1(upToNul(reply.mid(pos, len)));
}

bool isDigitAt(const QByteArray &reply, int pos)
{
    return pos >= 0 && pos < reply.size() && reply.at(pos) >= '0' && reply.at(pos) <= '9';
}

bool digitsAt(const QByteArray &reply, int from, int to)
{
    // An empty range, with from above to, counts as all digits.
    for (int i = from; i <= to; ++i) {
        if (!isDigitAt(reply, i))
            return false;
    }
    return true;
}

bool charAt(const QByteArray &reply, int pos, char c)
{
    return pos >= 0 && pos < reply.size() && reply.at(pos) == c;
}

bool bitAt(const QByteArray &reply, int pos)
{
    return charAt(reply, pos, '0') || charAt(reply, pos, '1');
}
