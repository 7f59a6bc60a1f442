#pragma once

#include <QString>

class QSqlDatabase;

// True when the open database holds the table and nothing else but that table's indexes:
// no trigger (it would run with the program's own statements), no view and no other table.
// An empty table name allows tables and indexes only. why: what else it holds, or the
// error that kept its schema from being read.
bool holdsOnlyTable(QSqlDatabase &db, const QString &table, QString *why);
