#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

#include "logs/logpageio.h"
#include "logs/sqlitehandles.h"

// What a log page shows of its file: every record of table, newest first by timeColumn
// ("select * from <table> order by <timeColumn> desc"), columns texts per row, the code in
// eventColumn (-1: none) shown as its event text.
struct LogFileQuery {
    QString table;
    QString timeColumn;
    int columns = 0;
    int eventColumn = -1;
};

// Keeps a log page's rows the same as a whole read of its file would give them, reading
// the file only when it changed: SQLite's data version and the file's identity, size and
// time tell. When the file only gained records, those records alone are read: put on top
// when all of them are newer than every row held, otherwise (a clock set back) each in
// its place, where the rows hold every time as an ASCII text that SQLite compares byte
// by byte and the table has no index. Any other change (records deleted, the file
// replaced, vacuumed or its schema changed) reads the file whole. The file stays open
// between updates, read-only and without a lock. GUI thread.
class LogFileReader final {
public:
    enum class Outcome { Unchanged, Appended, Reloaded, Failed };

    explicit LogFileReader(const LogFileQuery &query);
    ~LogFileReader();

    // Brings rows up to date with file. rows are expected as the last update left them
    // for the same file; other rows, or another file, are read whole. A whole read lets
    // go of rows before it reads, so that a file is never held twice. Failed: the file
    // does not open or a read fails; rows are then empty.
    Outcome update(const QString &file, LogRows *rows);
    // Closes the file; the next update reads it whole.
    void forget();

    // Reads so far, for tests and benchmarks: whole reads, reads of added records, and
    // looks into a file that had changed.
    int wholeReads() const { return m_wholeReads; }
    int appendReads() const { return m_appendReads; }
    int changeChecks() const { return m_changeChecks; }

private:
    struct Stamp;
    struct State;
    enum class Check { Same, Added, ReadWhole };

    bool open(const QString &file);
    Outcome readWhole(LogRows *rows);
    Check readAdded(LogRows *rows);

    LogFileQuery m_query;
    QString m_file;
    SqliteConnection m_db;
    std::unique_ptr<Stamp> m_stamp;
    std::unique_ptr<State> m_state;
    int m_wholeReads = 0;
    int m_appendReads = 0;
    int m_changeChecks = 0;
};
