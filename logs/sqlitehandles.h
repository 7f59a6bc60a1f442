#pragma once

#include <memory>

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// Owners of the SQLite handles the log pages read their files through, and the opening
// and preparing every read starts with. GUI thread.
struct SqliteCloser {
    void operator()(sqlite3 *db) const;
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt *st) const;
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// file opened read-only, a read waiting up to half a second for a writer inside its
// insert; null when it does not open.
SqliteConnection openLogFileReadOnly(const QString &file);
// sql prepared on db; null when it does not prepare.
SqliteStatement prepareStatement(sqlite3 *db, const QString &sql);
