#include "notify/mailfile.h"

#include <QFile>
#include <QFileInfo>

MailFile::MailFile(QFile *file)
{
    fileName = QFileInfo(file->fileName()).fileName();
    if (file->open(QIODevice::ReadOnly)) {
        encoded = QString::fromLatin1(file->readAll().toBase64());
        file->close();
    }
}

MailFile::~MailFile() = default;

QString &MailFile::content()
{
    // The step of 76 counts the two characters just inserted.
    for (int p = 75; p < encoded.size(); p += 76)
        encoded.insert(p, QStringLiteral("\r\n"));
    return encoded;
}
