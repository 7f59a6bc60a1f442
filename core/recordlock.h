#pragma once

#include <QReadWriteLock>

// The lock of a shared record. Copying a record copies its fields, never its lock:
// a copy gets a fresh lock of its own and assignment leaves the target's lock alone.
class RecordLock : public QReadWriteLock {
public:
    RecordLock() = default;
    RecordLock(const RecordLock &) : QReadWriteLock() {}
    RecordLock &operator=(const RecordLock &) { return *this; }
};
