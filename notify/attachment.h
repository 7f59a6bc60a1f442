#pragma once

#include "notify/mailfile.h"

// One MIME attachment part: its header lines and the encoded file.
class Attachment : public MailFile {
public:
    explicit Attachment(QFile *file);
    ~Attachment() override;

    // Part header, encoded lines, CR LF. Take it once (see MailFile::content).
    QString &content() override;

private:
    QString m_partHeader;
    QString m_partText;
};
