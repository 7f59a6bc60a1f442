/*
 * Walks the database's schema and refuses the file at the first entry that is not allowed, leaving
 * the reason in why; a schema that cannot be read is refused too.
 */
#include "core/sidetablecheck.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

bool holdsOnlyTable(QSqlDatabase &db, const QString &table, QString *why, const QStringList &besides)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select type, name, tbl_name from sqlite_master"))) {
        *why = q.lastError().text();
        return false;
    }
    // With an empty table name nothing has to be found, so a database without tables passes.
    bool found = table.isEmpty();
    while (q.next()) {
        const QString type = q.value(0).toString();
        const QString name = q.value(1).toString();
        const QString of = q.value(2).toString();
        if (type == QLatin1String("table") && (table.isEmpty() || name == table)) {
            found = true;
            continue;
        }
        if (type == QLatin1String("table") && besides.contains(name))
            continue;
        // An index is judged by the table it belongs to, since its own name may be anything.
        if (type == QLatin1String("index") && (table.isEmpty() || of == table || besides.contains(of)))
            continue;
        // A view can bear the wanted name: for table snmp, a view snmp gives "its snmp is a view,
        // not a table".
        if (!table.isEmpty() && name == table)
            *why = QStringLiteral("its %1 is a %2, not a table").arg(name, type);
        else if (table.isEmpty())
            *why = QStringLiteral("it holds the %1 %2").arg(type, name);
        else
            *why = QStringLiteral("it holds the %1 %2 beside the table %3").arg(type, name, table);
        return false;
    }
    // next() also returns false on an error, so a listing cut short must not pass as complete.
    if (q.lastError().isValid()) {
        *why = q.lastError().text();
        return false;
    }
    if (!found) {
        *why = QStringLiteral("it holds no table %1").arg(table);
        return false;
    }
    return true;
}
