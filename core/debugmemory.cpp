#include "core/debugmemory.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QThreadStorage>
#include <QVariant>

namespace {
const char *const kGuiConnection = "debug_memory";
const char *const kUri = "file:debug_memory?mode=memory&cache=shared";

QMutex &statementMutex()
{
    static QMutex m;
    return m;
}

bool alive = false;            // guarded by statementMutex
QThread *ownerThread = nullptr; // the thread that holds "debug_memory"

const char *const kTables[] = {"uart", "usb", "sms"};
constexpr int kTableCount = 3;

// Index of a known table, -1 for any other name.
int tableIndex(const QString &t)
{
    for (int i = 0; i < kTableCount; ++i) {
        if (t == QLatin1String(kTables[i]))
            return i;
    }
    return -1;
}

// Every row of each table as (rowid, id) in insertion order (guarded by
// statementMutex): the prune finds the rows it removes here instead of scanning the
// table. Inserts and prunes are the only writers, so it matches the table exactly.
// The first `expired` rows are past the bound: reads skip them by rowid, and they are
// deleted together once there are enough of them (or before a different prune).
struct TableMirror {
    std::deque<std::pair<qint64, qint64>> rows;
    int expired = 0;
    bool sorted = true;   // ids never fall along the rows
};
TableMirror mirrors[kTableCount];

void recomputeSorted(TableMirror &m)
{
    m.sorted = std::is_sorted(m.rows.begin(), m.rows.end(),
                              [](const auto &a, const auto &b) { return a.second < b.second; });
}

// Deletes the expired rows of a table with prune (bound to the last one's rowid);
// statementMutex is held.
bool deleteExpired(TableMirror &m, QSqlQuery &prune)
{
    if (m.expired == 0)
        return true;
    prune.addBindValue(m.rows[m.expired - 1].first);
    const bool ok = prune.exec();
    prune.finish();
    if (ok) {
        m.rows.erase(m.rows.begin(), m.rows.begin() + m.expired);
        m.expired = 0;
    }
    return ok;
}

int preparedCount = 0;   // guarded by statementMutex

// The insert and prune statements of one connection, prepared on first use and kept
// while the connection stays open (the link writes a few rows every second).
struct TraceStatements {
    QSqlQuery insert[kTableCount];
    QSqlQuery prune[kTableCount];
    QSqlQuery pruneHead[kTableCount];
    bool prepared[kTableCount] = {};

    bool prepare(const QSqlDatabase &db, int table)
    {
        if (prepared[table])
            return true;
        const QString name = QLatin1String(kTables[table]);
        insert[table] = QSqlQuery(db);
        prune[table] = QSqlQuery(db);
        pruneHead[table] = QSqlQuery(db);
        prepared[table] = insert[table].prepare(QStringLiteral("insert into %1 values(?,?,?)").arg(name))
            && prune[table].prepare(QStringLiteral("DELETE FROM %1 WHERE id < ?").arg(name))
            && pruneHead[table].prepare(QStringLiteral("DELETE FROM %1 WHERE rowid <= ?").arg(name));
        ++preparedCount;
        return prepared[table];
    }
};

// The GUI thread's statements; dropped before its connection is removed.
std::unique_ptr<TraceStatements> guiStatements;

QSqlDatabase openConnection(const QString &name)
{
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                    : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (!db.isOpen()) {
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        db.setDatabaseName(QString::fromLatin1(kUri));
        db.open();
    }
    return db;
}

// A worker thread's own connection, removed when the thread ends.
struct ThreadConnection {
    QString name;
    std::unique_ptr<TraceStatements> statements;
    ~ThreadConnection()
    {
        statements.reset();
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
};

QThreadStorage<ThreadConnection *> &threadConnections()
{
    static QThreadStorage<ThreadConnection *> storage;
    return storage;
}

// The calling thread's connection; statementMutex is held.
QSqlDatabase connectionForThisThread()
{
    if (QThread::currentThread() == ownerThread)
        return QSqlDatabase::database(QString::fromLatin1(kGuiConnection), false);
    if (!threadConnections().hasLocalData()) {
        auto *c = new ThreadConnection;
        c->name = QStringLiteral("debug_memory_%1").arg(quintptr(QThread::currentThreadId()), 0, 16);
        threadConnections().setLocalData(c);
    }
    return openConnection(threadConnections().localData()->name);
}

// The calling thread's statements for db; statementMutex is held. A connection that had
// to be opened again starts with fresh statements.
TraceStatements &statementsForThisThread(bool reopened)
{
    std::unique_ptr<TraceStatements> &slot = QThread::currentThread() == ownerThread
        ? guiStatements
        : threadConnections().localData()->statements;
    if (!slot || reopened)
        slot = std::make_unique<TraceStatements>();
    return *slot;
}
}

namespace DebugMemory {

bool create()
{
    QMutexLocker lock(&statementMutex());
    QSqlDatabase db = openConnection(QString::fromLatin1(kGuiConnection));
    if (!db.isOpen())
        return false;
    ownerThread = QThread::currentThread();
    QSqlQuery q(db);
    q.exec(QStringLiteral("create table uart(id INTEGER,type varchar,string varchar)"));
    q.exec(QStringLiteral("create table usb(id INTEGER,type varchar,string varchar)"));
    q.exec(QStringLiteral("create table sms(id INTEGER,type varchar,string varchar)"));
    // Tables left by a close that could not drop them keep their rows.
    for (int i = 0; i < kTableCount; ++i) {
        TableMirror &m = mirrors[i];
        m.rows.clear();
        m.expired = 0;
        if (q.exec(QStringLiteral("select rowid,id from %1 order by rowid").arg(QLatin1String(kTables[i])))) {
            while (q.next())
                m.rows.emplace_back(q.value(0).toLongLong(), q.value(1).toLongLong());
        }
        recomputeSorted(m);
    }
    q.finish();
    alive = true;
    return true;
}

void destroy()
{
    QMutexLocker lock(&statementMutex());
    alive = false;
    ownerThread = nullptr;
    guiStatements.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(kGuiConnection), false);
        // A worker's connection may still hold the shared database open: empty it, so
        // that the traffic ends with the connection that owns it.
        if (db.isOpen()) {
            QSqlQuery q(db);
            for (int i = 0; i < kTableCount; ++i) {
                q.prepare(QStringLiteral("DELETE FROM %1 WHERE rowid <= ?").arg(QLatin1String(kTables[i])));
                deleteExpired(mirrors[i], q);
            }
            q.exec(QStringLiteral("drop table uart"));
            q.exec(QStringLiteral("drop table usb"));
            q.exec(QStringLiteral("drop table sms"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QString::fromLatin1(kGuiConnection));
}

bool isOpen()
{
    QMutexLocker lock(&statementMutex());
    return alive;
}

bool insert(const QString &table, const QString &type, const QString &text, qint64 now)
{
    const int index = tableIndex(table);
    if (index < 0)
        return false;
    QMutexLocker lock(&statementMutex());
    if (!alive)
        return false;
    const bool ownConnection = QThread::currentThread() == ownerThread;
    const bool wasOpen = ownConnection
        || (threadConnections().hasLocalData()
            && QSqlDatabase::database(threadConnections().localData()->name, false).isOpen());
    QSqlDatabase db = connectionForThisThread();
    if (!db.isOpen())
        return false;
    TraceStatements &statements = statementsForThisThread(!wasOpen);
    if (!statements.prepare(db, index))
        return false;
    QSqlQuery &q = statements.insert[index];
    q.addBindValue(now);
    q.addBindValue(type);
    q.addBindValue(text.isNull() ? QLatin1String("") : text);
    const bool ok = q.exec();
    const qint64 rowid = ok ? q.lastInsertId().toLongLong() : 0;
    q.finish();
    TableMirror &m = mirrors[index];
    if (ok) {
        if (!m.rows.empty() && now < m.rows.back().second)
            m.sorted = false;
        m.rows.emplace_back(rowid, now);
    }
    const qint64 limit = now - 100;
    if (m.sorted) {
        // The rows older than the limit are the first ones.
        while (m.expired < int(m.rows.size()) && m.rows[m.expired].second < limit)
            ++m.expired;
        if (m.expired >= DebugMemory::kExpiredRowsHeld)
            deleteExpired(m, statements.pruneHead[index]);
    } else if (std::any_of(m.rows.begin() + m.expired, m.rows.end(),
                           [limit](const auto &r) { return r.second < limit; })
               && deleteExpired(m, statements.pruneHead[index])) {
        QSqlQuery &prune = statements.prune[index];
        prune.addBindValue(limit);
        if (prune.exec()) {
            m.rows.erase(std::remove_if(m.rows.begin(), m.rows.end(),
                                        [limit](const auto &r) { return r.second < limit; }),
                         m.rows.end());
            recomputeSorted(m);
        }
        prune.finish();
    }
    return ok;
}

int preparedStatementCount()
{
    QMutexLocker lock(&statementMutex());
    return preparedCount;
}

QList<TraceRow> rows(const QString &table)
{
    QList<TraceRow> result;
    const int index = tableIndex(table);
    if (index < 0)
        return result;
    QMutexLocker lock(&statementMutex());
    if (!alive)
        return result;
    const TableMirror &m = mirrors[index];
    const qint64 lastExpired = m.expired > 0 ? m.rows[m.expired - 1].first : std::numeric_limits<qint64>::min();
    QSqlDatabase db = connectionForThisThread();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select id,type,string from %1 where rowid > ? order by rowid").arg(table));
    q.addBindValue(lastExpired);
    if (!q.exec())
        return result;
    while (q.next()) {
        TraceRow r;
        r.id = q.value(0).toLongLong();
        r.type = q.value(1).toString();
        r.string = q.value(2).toString();
        result.append(r);
    }
    return result;
}

}

void createDebugMemoryDb()
{
    DebugMemory::create();
}
