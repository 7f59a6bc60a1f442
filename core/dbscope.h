#pragma once

#include <functional>

#include <QString>

class QSqlDatabase;

// Opens the SQLite file under the connection name (with the driver's connect options,
// empty for none), runs work on it, closes it and removes the connection: no handle
// outlives the call. A name is only ever used from one thread at a time. work runs only
// on an open database and logs its own query errors. False when the file cannot be
// opened (*openError then holds the driver's text, never empty; untouched otherwise) or
// work returns false.
bool withDb(const QString &file, const QString &connection, const QString &options,
            const std::function<bool(QSqlDatabase &)> &work, QString *openError = nullptr);
