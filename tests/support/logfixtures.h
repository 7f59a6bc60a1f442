#pragma once

// Log files as the recording and SMS threads write them, for the log page tests.

#include <QStringList>

#include "tests/support/logdbreader.h"

inline bool writeEventLog(const QString &file, const QList<QPair<QString, QString>> &events)
{
    if (!execOnLog(file, QStringLiteral("create table data(Time varchar,AlarmString INTEGER)")))
        return false;
    for (const auto &e : events)
        if (!execOnLog(file, QStringLiteral("insert into data values('%1',%2)").arg(e.first, e.second)))
            return false;
    return true;
}

inline bool writeSmsLog(const QString &file, const QList<QStringList> &records)
{
    if (!execOnLog(file, QStringLiteral("create table sms(time varchar,user varchar,event INTEGER,flag INTEGER)")))
        return false;
    for (const QStringList &r : records)
        if (!execOnLog(file, QStringLiteral("insert into sms values('%1','%2',%3,%4)").arg(r.at(0), r.at(1), r.at(2), r.at(3))))
            return false;
    return true;
}

// A day of analog readings with columns values each, time texts from times (any order).
inline bool writeAnalogLog(const QString &file, int columns, const QStringList &times)
{
    QStringList decl{QStringLiteral("Time varchar")};
    for (int c = 1; c < columns; ++c)
        decl << QStringLiteral("V%1 varchar").arg(c);
    if (!execOnLog(file, QStringLiteral("create table data(%1)").arg(decl.join(','))))
        return false;
    QString sql = QStringLiteral("begin;");
    int n = 0;
    for (const QString &t : times) {
        QStringList values{QLatin1Char('\'') + t + QLatin1Char('\'')};
        for (int c = 1; c < columns; ++c)
            values << QStringLiteral("'%1.%2'").arg(n % 1000).arg(c % 10);
        ++n;
        sql += QStringLiteral("insert into data values(%1);").arg(values.join(','));
    }
    sql += QStringLiteral("commit;");
    // One statement per exec: run them one by one on one connection.
    bool ok = false;
    const QString conn = QStringLiteral("fixture-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(file);
        if (db.open()) {
            ok = true;
            QSqlQuery q(db);
            for (const QString &s : sql.split(';', Qt::SkipEmptyParts))
                ok = q.exec(s) && ok;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(conn);
    return ok;
}

// eventTexts as "E0".."E94", independent of any translation.
inline QStringList fixtureEventTexts()
{
    QStringList texts;
    for (int i = 0; i < 95; ++i)
        texts << QStringLiteral("E%1").arg(i);
    return texts;
}
