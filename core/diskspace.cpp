/*
 * Fetches a volume's byte counts from the platform's provider and scales the chosen one to GiB;
 * both public methods go through volumeGiB.
 */
#include "core/diskspace.h"

#include "platform/platform.h"

DiskSpace diskSpace;

namespace {
float toGiB(quint64 bytes)
{
    // A float keeps 24 significant bits, so large byte counts are rounded here; 1073741824 bytes
    // give exactly 1.
    float v = float(bytes);
    v *= 1.0f / 1024;
    v *= 1.0f / 1024;
    v *= 1.0f / 1024;
    return v;
}

// The volume's available (or total) size in GiB; 0 when it cannot be read.
float volumeGiB(const QString &path, bool total)
{
    quint64 availableBytes = 0;
    quint64 totalBytes = 0;
    DiskSpaceProvider *p = platform().diskSpace;
    if (!p || !p->query(path, &availableBytes, &totalBytes))
        return 0;
    return toGiB(total ? totalBytes : availableBytes);
}
}

float DiskSpace::availableGB(const QString &path) const
{
    return volumeGiB(path, false);
}

float DiskSpace::totalGB(const QString &path) const
{
    return volumeGiB(path, true);
}
