#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Naming and table layout of the analog and alarm log files. The recording thread
// writes them; the log pages and the reports read them.

// Column type words of the log tables.
extern const QString logTypeVarchar;
extern const QString logTypeInteger;

// Column names of the table of a log kind, Time first; empty for kinds without a table.
QStringList logColumnNames(int kind);

// Creates the analog and the alarm log folders when they are missing.
void ensureLogDirs();

// Log kinds of a UPS type: single-phase 1, 3, 5 and three-phase 2, 4; 0 for any other.
int analogLogKindFor(int deviceComMode);
int alarmLogKindFor(int deviceComMode);
// The same for the configured UPS type.
int analogLogKind();
int alarmLogKind();

// True when the link of the kind's UPS family is up and the family's main status reply
// was read on the present link, so that its readings are the UPS's and not the cleared
// values.
bool isLogKindOnline(int kind);

// The file of a kind on a date; for a kind without a file, path is left as it was.
void buildLogDbPath(int kind, QString &path, const QDate &date = QDate::currentDate());

// The table statement of a kind; empty for kinds without a table.
QString buildCreateTableSql(int kind);
