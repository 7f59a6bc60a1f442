#include "core/debugmemory.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QThreadStorage>
#include <QVariant>

#include <atomic>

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

bool isKnownTable(const QString &t)
{
    return t == QLatin1String("uart") || t == QLatin1String("usb") || t == QLatin1String("sms");
}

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
    ~ThreadConnection()
    {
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
    alive = true;
    return true;
}

void destroy()
{
    QMutexLocker lock(&statementMutex());
    alive = false;
    ownerThread = nullptr;
    {
        QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(kGuiConnection), false);
        // A worker's connection may still hold the shared database open: empty it, so
        // that the traffic ends with the connection that owns it.
        if (db.isOpen()) {
            QSqlQuery q(db);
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
    if (!isKnownTable(table))
        return false;
    QMutexLocker lock(&statementMutex());
    if (!alive)
        return false;
    QSqlDatabase db = connectionForThisThread();
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into %1 values(?,?,?)").arg(table));
    q.addBindValue(now);
    q.addBindValue(type);
    q.addBindValue(text.isNull() ? QLatin1String("") : text);
    const bool ok = q.exec();
    q.finish();
    QSqlQuery prune(db);
    prune.prepare(QStringLiteral("DELETE FROM %1 WHERE id < ?").arg(table));
    prune.addBindValue(now - 100);
    prune.exec();
    return ok;
}

QList<TraceRow> rows(const QString &table)
{
    QList<TraceRow> result;
    if (!isKnownTable(table))
        return result;
    QMutexLocker lock(&statementMutex());
    if (!alive)
        return result;
    QSqlDatabase db = connectionForThisThread();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select id,type,string from %1 order by rowid").arg(table)))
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
