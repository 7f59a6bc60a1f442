#pragma once

// Writes the archives the settings import tests feed it, with QuaZip.

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A zip at path of the entries (name, content), then emptyEntries empty entries named
// "e0", "e1", ... stored uncompressed.
inline bool writeZip(const QString &path, const QList<QPair<QString, QByteArray>> &entries, int emptyEntries = 0)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const auto &entry : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)) || file.write(entry.second) != entry.second.size())
            return false;
        file.close();
    }
    for (int i = 0; i < emptyEntries; ++i) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("e%1").arg(i)), nullptr, 0, 0))
            return false;
        file.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}
