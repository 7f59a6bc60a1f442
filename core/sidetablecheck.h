#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

// True when the open database holds the table and nothing else but that table's indexes:
// no trigger (it would run with the program's own statements), no view and no other table.
// An empty table name allows tables and indexes only. why: what else it holds, or the
// error that kept its schema from being read.
bool holdsOnlyTable(QSqlDatabase &db, const QString &table, QString *why);
// The same, where the program writes other tables into the file beside the one it reads
// (close_file.db's savedfile and time): those and their indexes are allowed too.
bool holdsOnlyTables(QSqlDatabase &db, const QString &table, const QStringList &besides, QString *why);
