/*
 * Replaces a one-table SQLite side file within a single transaction. rewriteSideTable checks that
 * writing is allowed and that the folder exists, opens the database through withDb, and lets
 * fillTable drop, create and fill the table. The commit comes after the last row, so a failure on
 * the way ends in a rollback.
 */
#include "settings/sidetable.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "core/apppaths.h"
#include "core/dbscope.h"
#include "core/logging.h"
#include "core/settingswrite.h"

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
        // One placeholder per value, so a row of three gives "insert into t values(?,?,?)". The
        // row's length must match the column count of createStatement, or SQLite refuses it and
        // the rewrite fails.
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
    const SettingsFileWrite writing;
    if (!writing.allowed(qPrintable(QFileInfo(path).fileName())))
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder))
        QDir().mkdir(folder);
    QString openError;
    const bool ok = withDb(path, connection, QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"), [&](QSqlDatabase &db) {
        // SQLite's drop and create take part in the transaction, which is why the rollback below
        // brings the old table back.
        if (!db.transaction()) {
            qCWarning(lcSettings) << path << db.lastError().text();
            return false;
        }
        if (fillTable(db, table, createStatement, rows) && db.commit())
            return true;
        qCWarning(lcSettings) << path << db.lastError().text();
        db.rollback();
        return false;
    }, &openError);
    // openError tells a file that could not be opened from a failure inside the lambda, which has
    // logged its own.
    if (!openError.isEmpty())
        qCWarning(lcSettings) << path << openError;
    return ok;
}
