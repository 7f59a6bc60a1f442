#include "core/scramble.h"

#include <QTextCodec>

QByteArray toUtf8Bytes(const QString &text)
{
    if (text.isEmpty())
        return QByteArray();
    return QTextCodec::codecForName("utf-8")->fromUnicode(text);
}

QString fromUtf8Bytes(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    return QTextCodec::codecForName("utf-8")->toUnicode(bytes);
}

// The scrambled bytes are carried one byte per character (Latin-1), so that every byte
// survives the trip through the settings file. For ASCII results this is the same text
// the UTF-8 codec gives; only results that UTF-8 could not hold differ.
QString scrambleString(const QString &text, int decode)
{
    const QByteArray b = decode == 0 ? toUtf8Bytes(text) : text.toLatin1();
    const int n = b.size();
    if (n == 0)
        return QString();
    QByteArray out(n, '\0');
    for (int j = 0; j < n; ++j) {
        const int keyIndex = decode == 0 ? j : n - 1 - j;
        const auto k = uchar((2 * keyIndex + 2) % 256);
        out[n - 1 - j] = char(uchar(b[j]) ^ k);
    }
    return decode == 0 ? QString::fromLatin1(out.constData(), n) : fromUtf8Bytes(out);
}
