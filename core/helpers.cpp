#include "core/helpers.h"

#include "platform/platform.h"

#include <QTextCodec>

DiskSpace diskSpace;

namespace {
float toGiB(quint64 bytes)
{
    float v = float(bytes);
    v *= 1.0f / 1024;
    v *= 1.0f / 1024;
    v *= 1.0f / 1024;
    return v;
}

// The volume's available (or total) size in GiB; 0 when it cannot be read.
float volumeGiB(const QString &path, bool total)
{
    quint64 availableBytes = 0;
    quint64 totalBytes = 0;
    DiskSpaceProvider *p = platform().diskSpace;
    if (!p || !p->query(path, &availableBytes, &totalBytes))
        return 0;
    return toGiB(total ? totalBytes : availableBytes);
}
}

float DiskSpace::availableGB(const QString &path) const
{
    return volumeGiB(path, false);
}

float DiskSpace::totalGB(const QString &path) const
{
    return volumeGiB(path, true);
}

QString logKindName(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("NoDataBaseType");
    case 1: return QStringLiteral("SPhUPSAnalog");
    case 2: return QStringLiteral("SPhUPSAlarm");
    case 3: return QStringLiteral("TPhUPSAnalog");
    case 4: return QStringLiteral("TPhUPSAlarm");
    case 5: return QStringLiteral("schedule");
    default: return QString();
    }
}

QString readSerialCommEntry(int index, const QString &what)
{
    SerialPortList *list = platform().serialPorts;
    if (!list)
        return QStringLiteral("Cannot open regedit!");
    const QList<SerialPortEntry> ports = list->ports();
    if (index < 0 || index >= ports.size())
        return QStringLiteral("nokey");
    if (what == QLatin1String("key"))
        return ports.at(index).key;
    if (what == QLatin1String("value"))
        return ports.at(index).value;
    return QString();
}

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
