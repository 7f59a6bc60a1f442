#pragma once

// A printed PDF's text, read back by pdftotext (poppler-utils).

#include <QProcess>
#include <QString>
#include <QStringList>

// The text as pdftotext gives it (laid out as printed, with layout); empty when pdftotext
// fails.
inline QString pdfText(const QString &pdf, bool layout = true)
{
    QStringList args{pdf, QStringLiteral("-")};
    if (layout)
        args.prepend(QStringLiteral("-layout"));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), args);
    if (!text.waitForFinished(30000) || text.exitStatus() != QProcess::NormalExit || text.exitCode() != 0)
        return QString();
    return QString::fromUtf8(text.readAllStandardOutput());
}
