/*
 * Wraps a file as one MIME part: the header is built once from the file name, and content() joins
 * it to the text from MailFile.
 */
#include "notify/attachment.h"

Attachment::Attachment(QFile *file)
    : MailFile(file)
{
    m_partHeader = QStringLiteral("Content-transfer-encoding:Base64\r\n"
                                "Content-type:application/octet-stream;name=\"%1\"\r\n"
                                "Content-disposition:attachment;filename=\"%1\"\r\n\r\n\r\n")
                     .arg(m_fileName);
}

Attachment::~Attachment() = default;

QString &Attachment::content()
{
    m_partText = m_partHeader + MailFile::content() + QStringLiteral("\r\n");
    return m_partText;
}
