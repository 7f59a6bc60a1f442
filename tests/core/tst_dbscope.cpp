/*
 * Checks withDb, which opens an SQLite file under a connection name, hands the open database to a
 * callback and removes the connection afterwards. Its result is true only if the file opened and
 * the callback returned true; an open failure also fills the error text, which tells the two cases
 * apart. The tests make their files in temporary folders and look for leftover connection names
 * after success, failed work and a failed open.
 */
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "core/dbscope.h"

// The open-work-close-remove scope of the SQLite files.
class DbScopeTest : public QObject {
    Q_OBJECT
private slots:
    void workRunsAndConnectionIsRemoved();
    void workFailureIsReturned();
    void unopenableFileSkipsWork();
    void optionsReachTheDriver();
};

namespace {
// Stays at -1 if the file does not open or the query fails, so that an empty table, 0, can be told
// from an error.
int countRows(const QString &file)
{
    int rows = -1;
    withDb(file, QStringLiteral("count"), QString(), [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("select count(*) from t")) || !q.next())
            return false;
        rows = q.value(0).toInt();
        return true;
    });
    return rows;
}
}

void DbScopeTest::workRunsAndConnectionIsRemoved()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("a.db"));
    bool ranOnOpenDb = false;
    QString openError;
    const bool ok = withDb(file, QStringLiteral("writer"), QString(), [&](QSqlDatabase &db) {
        ranOnOpenDb = db.isOpen() && db.connectionName() == QLatin1String("writer");
        // The query is local to the callback and so is gone before the connection is removed. Qt
        // warns about removing a connection that a query still uses.
        QSqlQuery q(db);
        return q.exec(QStringLiteral("create table t(x INTEGER)"))
            && q.exec(QStringLiteral("insert into t values(7)"))
            && q.exec(QStringLiteral("insert into t values(8)"));
    }, &openError);
    QVERIFY(ok);
    QVERIFY(ranOnOpenDb);
    QVERIFY(openError.isNull());
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("writer")));
    QCOMPARE(countRows(file), 2);
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("count")));
}

void DbScopeTest::workFailureIsReturned()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString openError;
    const bool ok = withDb(dir.filePath(QStringLiteral("b.db")), QStringLiteral("failing"), QString(),
                           [](QSqlDatabase &) { return false; }, &openError);
    QVERIFY(!ok);
    // The file did open, so a callback returning false must not leave an error text.
    QVERIFY(openError.isNull());
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("failing")));
}

void DbScopeTest::unopenableFileSkipsWork()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    bool ran = false;
    QString openError;
    // SQLite creates a missing file but not missing folders, so this open fails and the callback
    // must not run.
    const bool ok = withDb(dir.filePath(QStringLiteral("no/such/folder/c.db")), QStringLiteral("missing"),
                           QString(), [&](QSqlDatabase &) {
        ran = true;
        return true;
    }, &openError);
    QVERIFY(!ok);
    QVERIFY(!ran);
    QVERIFY(!openError.isEmpty());
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("missing")));
}

void DbScopeTest::optionsReachTheDriver()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("d.db"));
    // The table is made first with a writable connection, because a read-only open cannot create
    // the file.
    QVERIFY(withDb(file, QStringLiteral("make"), QString(), [](QSqlDatabase &db) {
        return QSqlQuery(db).exec(QStringLiteral("create table t(x INTEGER)"));
    }));
    const bool wrote = withDb(file, QStringLiteral("readonly"), QStringLiteral("QSQLITE_OPEN_READONLY"),
                              [](QSqlDatabase &db) {
        return QSqlQuery(db).exec(QStringLiteral("insert into t values(1)"));
    });
    QVERIFY(!wrote);
    // Reading through a fresh connection gives 0 and not -1: the table is intact and the rejected
    // insert left no row.
    QCOMPARE(countRows(file), 0);
}

QTEST_GUILESS_MAIN(DbScopeTest)
#include "tst_dbscope.moc"
