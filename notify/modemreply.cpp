/*
 * Interprets the raw bytes of modem replies by searching and splitting them, keeping nothing
 * between calls. isComplete tells whether reading can stop; the field readers first demand
 * isWellFormed and otherwise return an empty text or 0, so an error reply yields no value.
 */
#include "notify/modemreply.h"

#include <QList>
#include <QRegularExpression>

bool ModemReply::isComplete(const QByteArray &reply)
{
    // The send prompt comes without a line end, so it is looked for at the very end of the bytes,
    // before the split into lines.
    if (reply.endsWith("> ") || reply.endsWith(">"))
        return true;
    const QList<QByteArray> lines = reply.split('\n');
    // The last piece has no line end yet.
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line == "OK" || line == "ERROR" || line.startsWith("+CMS ERROR:")
            || line.startsWith("+CME ERROR:") || line == "^SYSSTART")
            return true;
    }
    return false;
}

bool ModemReply::isWellFormed(const QByteArray &reply)
{
    return reply.startsWith("\r\n") && reply.endsWith("OK\r\n");
}

bool ModemReply::simPresent(const QByteArray &reply)
{
    return reply.contains("OK");
}

bool ModemReply::isRegistered(const QByteArray &reply)
{
    // +CREG: <n>,<stat>[,<lac>,<ci>[,<act>]] and nothing else on the line.
    static const QRegularExpression creg(QStringLiteral(
        "^\\+CREG: ?\\d,(\\d)(,\"?[0-9A-Fa-f]{1,4}\"?,\"?[0-9A-Fa-f]{1,8}\"?(,\\d)?)?$"));
    for (const QByteArray &line : reply.split('\n')) {
        // The CR goes first, because the pattern must reach the end of the line right after the
        // last field.
        const QRegularExpressionMatch m = creg.match(QString::fromLatin1(line).remove(QLatin1Char('\r')));
        if (m.hasMatch()) {
            // 1 is registered in the home network and 5 is roaming: "+CREG: 0,5" gives true. The
            // first matching line decides.
            const int stat = m.captured(1).toInt();
            return stat == 1 || stat == 5;
        }
    }
    return false;
}

QString ModemReply::lineField(const QByteArray &reply)
{
    if (!isWellFormed(reply))
        return QString();
    const QList<QByteArray> pieces = reply.split('\n');
    // Piece 0 is the lone CR that opens a well-formed reply, so piece 1 is the first line, still
    // with its own CR.
    return pieces.size() > 2 ? latin1UpToZero(pieces.at(1)) : QString();
}

QString ModemReply::quotedField(const QByteArray &reply)
{
    if (!isWellFormed(reply))
        return QString();
    const QList<QByteArray> pieces = reply.split('"');
    return pieces.size() > 2 ? QString::fromLatin1(pieces.at(1)) : QString();
}

int ModemReply::signalQuality(const QByteArray &reply)
{
    if (!isWellFormed(reply))
        return 0;
    // "+CSQ: 17,99" splits at its only blank; the text before the comma gives 17, and 17 * 100 /
    // 31 is 54 percent.
    const QList<QByteArray> pieces = reply.split(' ');
    // Only a signal reply carries a signal.
    if (pieces.size() != 2 || !pieces.at(0).endsWith("+CSQ:"))
        return 0;
    bool ok = false;
    const int rssi = pieces.at(1).split(',').first().toInt(&ok);
    // 99 is "not known"; anything outside 0..31 is no reading either.
    if (!ok || rssi < 0 || rssi > 31)
        return 0;
    return rssi * 100 / 31;
}

bool ModemReply::isSendConfirmed(const QByteArray &reply)
{
    // "+CMGS: <mr>" is the modem's receipt; an error after it is no failure of the send.
    for (const QByteArray &line : reply.split('\n')) {
        const QByteArray l = line.trimmed();
        if (l.startsWith("+CMGS:")) {
            bool ok = false;
            // The number must be there: "+CMGS: 12" counts, a bare "+CMGS:" does not.
            l.mid(6).trimmed().toInt(&ok);
            if (ok)
                return true;
        }
    }
    return false;
}

QString ModemReply::latin1UpToZero(const QByteArray &bytes)
{
    const int zero = bytes.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero));
}
