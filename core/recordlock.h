#pragma once

#include <QReadWriteLock>

// The lock of a shared record. Copying a record copies its fields, never its lock:
// a copy gets a fresh lock of its own and assignment leaves the target's lock alone.
// Records hold it mutable, so that snapshot() can be const.
class RecordLock : public QReadWriteLock {
public:
    RecordLock() = default;
    RecordLock(const RecordLock &) : QReadWriteLock() {}
    RecordLock &operator=(const RecordLock &) { return *this; }
};

// A whole copy of a record's values, taken under its read lock: the one way a reader
// copies more than one field.
template <typename Record>
Record lockedCopy(const Record &record, RecordLock &lock)
{
    QReadLocker locker(&lock);
    return record;
}
