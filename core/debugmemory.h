#pragma once

#include <QList>
#include <QString>

// The in-memory traffic database shared by the GUI, communication and SMS threads:
// one shared-cache SQLite database, one connection per thread, one mutex around every
// statement. The GUI thread's connection "debug_memory" keeps it alive.
struct TraceRow {
    qint64 id = 0;
    QString type;
    QString string;
};

namespace DebugMemory {
// Creates the database and its tables uart, usb and sms (GUI thread).
bool create();
// Drops the GUI thread's connection; writers then write nothing.
void destroy();
bool isOpen();
// Inserts one row into table ("uart", "usb" or "sms"); the rows older than 100 seconds
// before now (seconds since 1970) are gone for every reader from then on. They are
// deleted from the table in batches: it holds at most this many of them besides.
constexpr int kExpiredRowsHeld = 32;
bool insert(const QString &table, const QString &type, const QString &text, qint64 now);
// How many times a thread has prepared a table's insert and prune statements since the
// program started: once per thread and table, not once per row.
int preparedStatementCount();
// The rows of a table in insertion order.
QList<TraceRow> rows(const QString &table);
}

// Creates the "debug_memory" connection and its three tables.
void createDebugMemoryDb();
