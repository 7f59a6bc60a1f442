#pragma once

#include <QObject>
#include <QString>

class QFile;

// The Base64 form of one whole file and the file's name, for a mail attachment.
class MailFile : public QObject {
public:
    // Reads the named file at once; one that cannot be read gives an empty text.
    explicit MailFile(QFile *file);
    ~MailFile() override;

    // The encoded text broken into lines: 75 characters, then 74 each, joined by CR LF.
    // The break is made in place, so take it once.
    virtual QString &content();

protected:
    QString m_encoded;
    QString m_fileName;
};
