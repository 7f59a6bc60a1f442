#include "logs/sqlitehandles.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QFile>

void SqliteCloser::operator()(sqlite3 *db) const
{
    sqlite3_close(db);
}

void SqliteFinalizer::operator()(sqlite3_stmt *st) const
{
    sqlite3_finalize(st);
}

SqliteConnection openLogFileReadOnly(const QString &file)
{
    sqlite3 *opened = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &opened, SQLITE_OPEN_READONLY, nullptr);
    SqliteConnection db(opened);   // a failed open still hands back a handle to close
    if (rc != SQLITE_OK)
        return nullptr;
    // The writer may be inside its insert: wait for it rather than fail the read.
    sqlite3_busy_timeout(db.get(), 500);
    return db;
}

SqliteStatement prepareStatement(sqlite3 *db, const QString &sql)
{
    sqlite3_stmt *prepared = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &prepared, nullptr);
    SqliteStatement st(prepared);
    if (rc != SQLITE_OK)
        return nullptr;
    return st;
}
