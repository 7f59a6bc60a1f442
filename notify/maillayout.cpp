#include "notify/maillayout.h"

#include <QLocale>

const QString MailLayout::boundary = QStringLiteral("===qeltestformail");

namespace {
const char *const dayNames[] = {"giorno_NULL", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char *const monthNames[] = {"mese_NULL", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QString htmlPartHeader()
{
    return QStringLiteral("Content-Type: text/html; charset=UTF-8;\n"
                          "Content-transfer-encoding: 7BIT\n\n\n\n");
}

QString finish(const QString &text)
{
    return MailLayout::stuffDots(MailLayout::toCrlf(text));
}
} // namespace

QString MailLayout::mailDateHeader(const QDateTime &now)
{
    const QDate date = now.date();
    const int weekday = date.isValid() ? date.dayOfWeek() : 0;
    const int month = date.isValid() ? date.month() : 0;
    const int offset = now.offsetFromUtc();
    const int size = offset < 0 ? -offset : offset;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(size / 3600, 2, 10, QLatin1Char('0'))
                             .arg(size % 3600 / 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("Date: %1, %2 %3 %4 %5 %6")
        .arg(QLatin1String(dayNames[weekday]))
        .arg(date.day())
        .arg(QLatin1String(monthNames[month]))
        .arg(date.year())
        .arg(QLocale::c().toString(now.time(), QStringLiteral("hh:mm:ss")), zone);
}

QString MailLayout::headerBlock(const QDateTime &now, int languageIndex,
                                const QStringList &receivers, const QString &senderName,
                                const QString &senderAddress, const QString &subject)
{
    QString language;
    switch (languageIndex) {
    case 1: language = QStringLiteral("zh,zh-cn,zh-sg"); break;
    case 2: language = QStringLiteral("zh-hk,zh-mo,zh-tw"); break;
    default: language = QStringLiteral("en,en-us"); break;
    }
    QStringList to;
    for (const QString &r : receivers)
        to << QLatin1Char('<') + r + QLatin1Char('>');

    QString text;
    text += mailDateHeader(now) + QLatin1Char('\n');
    text += QStringLiteral("User-Agent: Mozilla Thunderbird 1.0.6 (Macintosh/20050716)\n");
    text += QStringLiteral("X-Accept-Language: ") + language + QLatin1Char('\n');
    text += QStringLiteral("MIME-Version: 1.0\n");
    text += QStringLiteral("To: ") + to.join(QLatin1Char(',')) + QLatin1Char('\n');
    text += QStringLiteral("From: \"=?utf-8?B?") + encodeBase64(senderName)
            + QStringLiteral("?=\" <") + senderAddress + QStringLiteral(">\n");
    text += QStringLiteral("Subject: =?utf-8?B?") + encodeBase64(subject)
            + QStringLiteral("?=\n");
    return text;
}

QString MailLayout::eventMail(const QString &headerBlock, const QString &htmlBody)
{
    return finish(headerBlock + htmlPartHeader() + htmlBody);
}

QString MailLayout::reportMail(const QString &headerBlock, const QString &htmlBody,
                               const QString &attachmentPart)
{
    const QString separator = QStringLiteral("--") + boundary + QLatin1Char('\n');
    QString text = headerBlock;
    text += QStringLiteral("Content-type:multipart/mixed;boundary=\"") + boundary
            + QStringLiteral("\"\n\n\n");
    text += separator;
    text += htmlPartHeader();
    text += htmlBody;
    text += QStringLiteral("\n\n");
    if (!attachmentPart.isEmpty())
        text += separator + attachmentPart + QLatin1Char('\n');
    text += QStringLiteral("--") + boundary + QStringLiteral("--\n");
    return finish(text);
}

QString MailLayout::toCrlf(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 32);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out += QStringLiteral("\r\n");
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

QString MailLayout::stuffDots(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    bool lineStart = true;
    for (const QChar c : text) {
        if (lineStart && c == QLatin1Char('.'))
            out += QLatin1Char('.');
        out += c;
        lineStart = c == QLatin1Char('\n');
    }
    return out;
}

QString MailLayout::encodeBase64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}
