#pragma once

#include <memory>
#include <vector>

#include <QByteArray>

#include "logs/logpageio.h"

struct sqlite3_stmt;

// Turns the records a statement steps through into rows of texts, each value as the Qt
// driver gives it (numbers in their shortest form, NULL as an empty text). Equal texts of
// a column share one QString: a day of readings repeats a few hundred values per column,
// and a string of its own for each value was most of the time and memory of a load. One
// reader per load; GUI thread.
class LogRowReader final {
public:
    // columns texts per row; with eventColumn >= 0 that column's code becomes its event
    // text. With keyColumn >= 0 the first record's value of that column is kept.
    LogRowReader(int columns, int eventColumn, int keyColumn = -1);
    ~LogRowReader();

    // Steps st to its end, appending one row per record; false when a step fails.
    bool readAll(sqlite3_stmt *st, LogRows *rows);

    // The key column's value in the first record read: its SQLite type (0 when no
    // record was read) and, for a text, its UTF-8 bytes.
    int firstKeyType() const { return m_firstKeyType; }
    const QByteArray &firstKey() const { return m_firstKey; }
    // Whether the key column of every record read was a text of ASCII characters alone
    // (true when none was read): its texts in the rows then compare as SQLite compares
    // them byte by byte.
    bool keysAscii() const { return m_keysAscii; }

private:
    class TextPool;
    QString text(sqlite3_stmt *st, int column);

    int m_columns;
    int m_eventColumn;
    int m_keyColumn;
    int m_firstKeyType = 0;
    QByteArray m_firstKey;
    bool m_keysAscii = true;
    std::vector<std::unique_ptr<TextPool>> m_pools;
};
