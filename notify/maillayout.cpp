/*
 * Assembles a mail from strings, ending its own lines with a bare LF, and converts the whole text
 * to its sending form in one last step. headerBlock makes the common headers but not the empty
 * line that closes them; eventMail or reportMail takes that block, adds the content headers and
 * the body, and passes everything through finish. The HTML goes out as it is or in Base64,
 * depending on its characters and line lengths. Nothing is remembered between calls.
 */
#include "notify/maillayout.h"

#include <QLocale>
#include <QUuid>

#include "core/uilanguage.h"

const QString MailLayout::boundary = QStringLiteral("===qeltestformail");

namespace {
// Entry 0 stands for an invalid date, so QDate's numbers, Monday as 1 and January as 1, index the
// tables directly. The names are fixed English because a mail date may not follow the user's
// locale.
const char *const dayNames[] = {"giorno_NULL", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char *const monthNames[] = {"mese_NULL", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr int foldAt = 78;
constexpr int maxLine = 998;
// UTF-8 bytes per encoded word: 52 Base64 characters, a 64-character word.
constexpr int wordBytes = 39;

// Decides between 7-bit and Base64. The limit works out at 996 characters: a line of 996 passes,
// and the 997th character sends the whole body to Base64. Empty text passes.
bool plainAscii(const QString &text)
{
    int line = 0;
    for (const QChar c : text) {
        if (c.unicode() > 0x7e || (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\r')
                                   && c != QLatin1Char('\t')))
            return false;
        // A lone CR resets the count just as LF does, because toCrlf later makes a line end of
        // either.
        line = (c == QLatin1Char('\n') || c == QLatin1Char('\r')) ? 0 : line + 1;
        if (line > maxLine - 2)
            return false;
    }
    return true;
}

// The HTML part: 7-bit as it stands when it is short-lined ASCII, else Base64 of its
// UTF-8 bytes (the same text after decoding, with its two opening empty lines).
QString htmlPart(const QString &htmlBody, bool closingLineEnd)
{
    if (plainAscii(htmlBody))
        return QStringLiteral("Content-Type: text/html; charset=UTF-8;\n"
                              "Content-transfer-encoding: 7BIT\n\n\n\n")
            + htmlBody + (closingLineEnd ? QStringLiteral("\n") : QString());
    // The line ends are converted before encoding, since finish sees only the Base64 characters
    // and cannot reach the ones inside. The closing CR LF is encoded too, whatever closingLineEnd
    // says; that flag counts only for the 7-bit form.
    const QByteArray bytes = (QStringLiteral("\r\n\r\n") + MailLayout::toCrlf(htmlBody)
                              + QStringLiteral("\r\n"))
                                 .toUtf8()
                                 .toBase64();
    QString text = QStringLiteral("Content-Type: text/html; charset=UTF-8\n"
                                  "Content-Transfer-Encoding: base64\n\n");
    // Each row of 76 characters carries 57 bytes. Base64 has no dot, so stuffDots leaves these
    // rows alone.
    for (int i = 0; i < bytes.size(); i += 76)
        text += QString::fromLatin1(bytes.mid(i, 76)) + QLatin1Char('\n');
    return text;
}

// Display names lose their control characters before they are encoded.
QString withoutControls(const QString &text)
{
    // Dropped characters leave no blank behind: "A", LF, "B" becomes "AB". The subject is passed
    // through here as well as the sender's name.
    QString out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            continue;
        out += c;
    }
    return out;
}

QString finish(const QString &text)
{
    // The order matters: stuffDots recognises a line start only after LF, so a dot behind a lone
    // CR would be missed if the line ends were not converted first.
    return MailLayout::stuffDots(MailLayout::toCrlf(text));
}
} // namespace

QString MailLayout::mailDateHeader(const QDateTime &now)
{
    const QDate date = now.date();
    const int weekday = date.isValid() ? date.dayOfWeek() : 0;
    const int month = date.isValid() ? date.month() : 0;
    // The sign is split off so that both divisions work on a positive number. An offset of -12600
    // seconds gives size 12600, 3 hours and 1800 / 60 = 30 minutes, hence "-0330".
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

// Fills each word with whole characters up to wordBytes, so that every word decodes by itself.
// Fourteen characters of three bytes make 42 bytes: thirteen fill the first word with 39 and the
// last one opens a second. Empty text still gives one word, with nothing between its marks.
QStringList MailLayout::encodedWords(const QString &text)
{
    QStringList words;
    QByteArray chunk;
    for (int i = 0; i < text.size(); ++i) {
        int n = 1;
        // Both halves of a surrogate pair must be converted together; one half alone has no valid
        // UTF-8 form.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            n = 2;
        const QByteArray bytes = text.mid(i, n).toUtf8();
        if (chunk.size() + bytes.size() > wordBytes) {
            words << QStringLiteral("=?utf-8?B?") + QString::fromLatin1(chunk.toBase64()) + QStringLiteral("?=");
            chunk.clear();
        }
        chunk += bytes;
        i += n - 1;
    }
    words << QStringLiteral("=?utf-8?B?") + QString::fromLatin1(chunk.toBase64()) + QStringLiteral("?=");
    return words;
}

// Keeps the length of the current line in line and folds before a piece that would not fit. With
// two 64-character words, "Subject:" and the first reach 8 + 1 + 64 = 73; the second would reach
// 138, so it starts a new line of 65. A piece is never cut, so one that is too long by itself
// stays whole.
QString MailLayout::foldHeader(const QString &name, const QStringList &pieces, const QString &separator)
{
    QString text = name + QLatin1Char(':');
    int line = text.size();
    for (int i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        const QString before = i == 0 ? QStringLiteral(" ") : separator;
        // The second condition keeps the first piece on the line of the name, however long it is.
        if (line + before.size() + piece.size() > foldAt && line > name.size() + 1) {
            // A fold needs the blank that starts the next line.
            text += QStringLiteral("\n ") + piece;
            line = 1 + piece.size();
            continue;
        }
        text += before + piece;
        line += before.size() + piece.size();
    }
    return text + QLatin1Char('\n');
}

QString MailLayout::headerBlock(const QDateTime &now, int languageIndex,
                                const QStringList &receivers, const QString &senderName,
                                const QString &senderAddress, const QString &subject,
                                const QString &messageId)
{
    const QString language = QLatin1String(uiLanguageAt(languageIndex).mailLanguages);
    QStringList to;
    // The comma belongs to the address before it, so it stays on the upper line when a fold comes
    // between two receivers.
    for (int i = 0; i < receivers.size(); ++i)
        to << QLatin1Char('<') + receivers.at(i) + QLatin1Char('>')
                + (i + 1 < receivers.size() ? QStringLiteral(",") : QString());
    QString id = messageId;
    if (id.isEmpty()) {
        // Takes what follows the last "@"; an address without one is used whole.
        const QString domain = senderAddress.section(QLatin1Char('@'), -1);
        id = QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('@')
             + (domain.isEmpty() || !plainAscii(domain) ? QStringLiteral("corvane.invalid") : domain);
    }

    QString text;
    text += mailDateHeader(now) + QLatin1Char('\n');
    text += QStringLiteral("User-Agent: Mozilla Thunderbird 1.0.6 (Macintosh/20050716)\n");
    text += QStringLiteral("X-Accept-Language: ") + language + QLatin1Char('\n');
    text += QStringLiteral("MIME-Version: 1.0\n");
    text += QStringLiteral("Message-ID: <") + id + QStringLiteral(">\n");
    text += foldHeader(QStringLiteral("To"), to, QString());
    // Only the display name is encoded. The address is a piece of its own in plain form, because
    // encoded words are not allowed inside an address.
    text += foldHeader(QStringLiteral("From"), encodedWords(withoutControls(senderName))
                                                   + QStringList{QLatin1Char('<') + senderAddress + QLatin1Char('>')});
    text += foldHeader(QStringLiteral("Subject"), encodedWords(withoutControls(subject)));
    // The block ends after the subject without an empty line, so that the content headers can
    // still join it.
    return text;
}

// The headers that htmlPart writes serve here as the mail's own content headers, and the empty
// line after them closes the header block.
QString MailLayout::eventMail(const QString &headerBlock, const QString &htmlBody)
{
    return finish(headerBlock + htmlPart(htmlBody, false));
}

QString MailLayout::reportMail(const QString &headerBlock, const QString &htmlBody,
                               const QString &attachmentPart)
{
    const QString separator = QStringLiteral("--") + boundary + QLatin1Char('\n');
    QString text = headerBlock;
    text += QStringLiteral("Content-type:multipart/mixed;boundary=\"") + boundary
            + QStringLiteral("\"\n\n\n");
    text += separator;
    text += htmlPart(htmlBody, true);
    text += QStringLiteral("\n");
    // Without an attachment its separator is left out too, so no empty part appears. The
    // attachment text has to begin with its own part headers, as it follows the separator
    // directly.
    if (!attachmentPart.isEmpty())
        text += separator + attachmentPart + QLatin1Char('\n');
    text += QStringLiteral("--") + boundary + QStringLiteral("--\n");
    return finish(text);
}

// A CR LF pair is taken as one line end, so text that already has such pairs, as an encoded
// attachment may, comes through unchanged. "a", CR, "b", LF becomes "a", CR LF, "b", CR LF.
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

// In SMTP a line holding a single dot ends the message, and the receiving side removes one leading
// dot from other lines. The text's very first character counts as a line start, and only the first
// dot of a line is doubled: "..x" becomes "...x".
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
