#pragma once

// Reads close_file.db back for the window-closing tests.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "core/apppaths.h"

// The first column of every row of one table of close_file.db, or {"missing"} when the
// table cannot be read.
inline QStringList tableRows(const QString &table)
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(appPaths[closeFileDbPath]);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("select * from %1").arg(table)))
                while (q.next())
                    rows << q.value(0).toString();
            else
                rows << QStringLiteral("missing");
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return rows;
}
