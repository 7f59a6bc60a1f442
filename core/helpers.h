#pragma once

#include <QByteArray>
#include <QString>

// Free and total size of the volume that holds a path, in GiB; 0 when unreadable.
class DiskSpace {
public:
    float availableGB(const QString &path) const;
    float totalGB(const QString &path) const;
};

extern DiskSpace diskSpace;

// Log kinds of the recording thread and their connection names.
enum LogKind {
    LogNone = 0,
    LogSphAnalog = 1,
    LogSphAlarm = 2,
    LogTphAnalog = 3,
    LogTphAlarm = 4,
    LogSchedule = 5
};
QString logKindName(int kind);

// One entry of the machine's serial port list: what "key" gives its description,
// "value" the name to open; "nokey" past the end, the empty text for any other what.
QString readSerialCommEntry(int index, const QString &what);

// The reversible scrambling of the stored e-mail password: decode 0 scrambles,
// any other value restores.
QString scrambleString(const QString &text, int decode);

QByteArray toUtf8Bytes(const QString &text);
QString fromUtf8Bytes(const QByteArray &bytes);
