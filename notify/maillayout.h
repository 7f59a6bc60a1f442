#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The text of a mail as it goes after DATA: header block, HTML part and, for a report,
// the CSV attachment. Every line ends in CR LF and every line that begins with a dot has
// it doubled, so the text can be sent as it stands. Plain functions of their inputs.
class MailLayout final {
public:
    static const QString boundary;

    // "Date: Mon, 5 Mar 2018 09:07:03 +0800" for the local time now, without line end.
    static QString mailDateHeader(const QDateTime &now);

    // Date, User-Agent, X-Accept-Language (by UI language), MIME-Version, Message-ID (a
    // new one when messageId is empty), To (the receivers joined by "," without blanks),
    // From and Subject, each line ended by LF and folded at 78 characters.
    static QString headerBlock(const QDateTime &now, int languageIndex,
                               const QStringList &receivers, const QString &senderName,
                               const QString &senderAddress, const QString &subject,
                               const QString &messageId = QString());
    // "Name: piece piece" (the pieces joined by separator), folded before a piece that
    // would pass 78 characters: a line end and a blank in place of the separator.
    static QString foldHeader(const QString &name, const QStringList &pieces,
                              const QString &separator = QStringLiteral(" "));
    // The text as UTF-8 Base64 encoded words of at most 64 characters.
    static QStringList encodedWords(const QString &text);

    // A single-part HTML mail.
    static QString eventMail(const QString &headerBlock, const QString &htmlBody);
    // A multipart/mixed mail; attachmentPart is Attachment::content or empty for none.
    static QString reportMail(const QString &headerBlock, const QString &htmlBody,
                              const QString &attachmentPart);

    // Every CR LF, lone CR and lone LF becomes CR LF.
    static QString toCrlf(const QString &text);
    // Doubles the dot at the start of every line of a CR LF text.
    static QString stuffDots(const QString &text);

    // Base64 of the UTF-8 bytes, one line.
    static QString encodeBase64(const QString &text);
};
