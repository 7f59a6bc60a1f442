/*
 * Encodes a whole file when constructed, closing it again after a successful open, and puts line
 * breaks into the stored text only when the content is asked for.
 */
#include "notify/mailfile.h"

#include <QFile>
#include <QFileInfo>

MailFile::MailFile(QFile *file)
{
    m_fileName = QFileInfo(file->fileName()).fileName();
    if (file->open(QIODevice::ReadOnly)) {
        m_encoded = QString::fromLatin1(file->readAll().toBase64());
        file->close();
    }
}

MailFile::~MailFile() = default;

QString &MailFile::content()
{
    // The step of 76 counts the two characters just inserted.
    for (int p = 75; p < m_encoded.size(); p += 76)
        m_encoded.insert(p, QStringLiteral("\r\n"));
    return m_encoded;
}
