/*
 * Runs one piece of work on a short-lived SQLite connection and passes its result back.
 */
#include "core/dbscope.h"

#include <QSqlDatabase>
#include <QSqlError>

bool withDb(const QString &file, const QString &connection, const QString &options,
            const std::function<bool(QSqlDatabase &)> &work, QString *openError)
{
    bool ok = false;
    {
        // The inner block destroys this handle before removeDatabase, which needs the connection
        // unused; work must not keep a copy or a query either.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(options);
        db.setDatabaseName(file);
        if (db.open())
            ok = work(db);
        else if (openError)
            *openError = db.lastError().text().isEmpty() ? QStringLiteral("cannot open") : db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}
