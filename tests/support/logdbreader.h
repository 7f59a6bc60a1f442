#pragma once

#include <QDate>
#include <QFileInfo>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

// Reads a log file back, read-only, through a connection of the test's own.
// A missing file gives no rows and is not created.
inline QList<QVariantList> readLogRows(const QString &file,
                                       const QString &sql = QStringLiteral(
                                           "select * from data order by rowid"))
{
    QList<QVariantList> rows;
    if (!QFileInfo::exists(file))
        return rows;
    const QString conn = QStringLiteral("test-reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql)) {
                while (q.next()) {
                    QVariantList row;
                    for (int i = 0; i < q.record().count(); ++i)
                        row << q.value(i);
                    rows << row;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(conn);
    return rows;
}

// (name, declared type) of every column of table data, in order.
inline QList<QPair<QString, QString>> readLogSchema(const QString &file)
{
    QList<QPair<QString, QString>> columns;
    for (const QVariantList &row : readLogRows(file, QStringLiteral("pragma table_info(data)")))
        columns << qMakePair(row.at(1).toString(), row.at(2).toString());
    return columns;
}

// Runs the statements in turn on one connection of the test's own (so that "begin" and
// "commit" enclose the ones between); stops at the first that fails.
inline bool execAllOnLog(const QString &file, const QStringList &statements)
{
    bool ok = false;
    const QString conn = QStringLiteral("test-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(file);
        if (db.open()) {
            ok = true;
            QSqlQuery q(db);
            for (const QString &s : statements) {
                if (!q.exec(s)) {
                    ok = false;
                    break;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(conn);
    return ok;
}

// Runs one statement on the file through a connection of the test's own.
inline bool execOnLog(const QString &file, const QString &sql)
{
    return execAllOnLog(file, {sql});
}

// Holds an exclusive lock on an SQLite file, through a connection of its own, until it is
// released or goes.
class DbLock {
public:
    explicit DbLock(const QString &path, const QString &connection = QStringLiteral("holder"))
        : m_connection(connection)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        m_ok = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~DbLock() { release(); }
    DbLock(const DbLock &) = delete;
    DbLock &operator=(const DbLock &) = delete;

    bool ok() const { return m_ok; }

    void release()
    {
        if (m_connection.isEmpty())
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
        m_connection.clear();
    }

private:
    QString m_connection;
    bool m_ok = false;
};

// A program folder's alarm log file of the month.
inline QString alarmLogFile(const QString &root, const QDate &month)
{
    return root + QStringLiteral("/alarmLogdb/SphUPSAlarm%1.db").arg(month.toString("yyyyMM"));
}

// The rows (time text, code) of a program folder's alarm log, in the order written, from
// the first of the months' files that exists (so that a month's turn during a test is
// followed); empty while there is none.
inline QList<QVariantList> alarmLogRows(const QString &root, const QList<QDate> &months)
{
    for (const QDate &d : months) {
        const QString file = alarmLogFile(root, d);
        if (QFileInfo::exists(file))
            return readLogRows(file);
    }
    return {};
}

// The codes of those rows.
inline QList<int> alarmLogCodes(const QString &root, const QList<QDate> &months)
{
    QList<int> codes;
    for (const QVariantList &row : alarmLogRows(root, months))
        codes << row.value(1).toInt();
    return codes;
}
