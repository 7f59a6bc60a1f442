#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

// True when the open database holds the table and nothing else but that table's indexes:
// no trigger (it would run with the program's own statements), no view and no other table.
// An empty table name allows tables and indexes only. besides: tables the program writes
// into the file beside the one it reads (close_file.db's savedfile and time), allowed with
// their indexes. why: what else it holds, or the error that kept its schema from being read.
bool holdsOnlyTable(QSqlDatabase &db, const QString &table, QString *why,
                    const QStringList &besides = QStringList());

// The journals SQLite may keep beside a database file, by the suffix of their names.
inline constexpr const char *kJournalSuffixes[] = {"-journal", "-wal", "-shm"};
