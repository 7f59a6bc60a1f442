#include "settings/sidetable.h"

#include "core/apppaths.h"
#include "core/logging.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {
bool fillTable(QSqlDatabase &db, const QString &table, const QString &createStatement,
               const QList<QVariantList> &rows)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("drop table if exists %1").arg(table)) || !q.exec(createStatement)) {
        qCWarning(lcSettings) << table << q.lastError().text();
        return false;
    }
    for (const QVariantList &row : rows) {
        QStringList marks;
        for (int n = 0; n < row.size(); ++n)
            marks << QStringLiteral("?");
        if (!q.prepare(QStringLiteral("insert into %1 values(%2)").arg(table, marks.join(QLatin1Char(','))))) {
            qCWarning(lcSettings) << table << q.lastError().text();
            return false;
        }
        for (const QVariant &value : row)
            q.addBindValue(value);
        if (!q.exec()) {
            qCWarning(lcSettings) << table << q.lastError().text();
            return false;
        }
    }
    return true;
}
} // namespace

bool rewriteSideTable(const QString &path, const QString &connection, const QString &table,
                      const QString &createStatement, const QList<QVariantList> &rows)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder))
        QDir().mkdir(folder);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
        db.setDatabaseName(path);
        if (!db.open()) {
            qCWarning(lcSettings) << path << db.lastError().text();
        } else if (!db.transaction()) {
            qCWarning(lcSettings) << path << db.lastError().text();
            db.close();
        } else {
            ok = fillTable(db, table, createStatement, rows) && db.commit();
            if (!ok) {
                qCWarning(lcSettings) << path << db.lastError().text();
                db.rollback();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}
