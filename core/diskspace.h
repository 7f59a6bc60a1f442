#pragma once

#include <QString>

// Free and total size of the volume that holds a path, in GiB; 0 when unreadable.
class DiskSpace {
public:
    float availableGB(const QString &path) const;
    float totalGB(const QString &path) const;
};

extern DiskSpace diskSpace;
