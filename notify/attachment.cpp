#include "notify/attachment.h"

Attachment::Attachment(QFile *file)
    : MailFile(file)
{
    partHeader = QStringLiteral("Content-transfer-encoding:Base64\r\n"
                                "Content-type:application/octet-stream;name=\"%1\"\r\n"
                                "Content-disposition:attachment;filename=\"%1\"\r\n\r\n\r\n")
                     .arg(fileName);
}

Attachment::~Attachment() = default;

QString &Attachment::content()
{
    partText = partHeader + MailFile::content() + QStringLiteral("\r\n");
    return partText;
}
