#pragma once

// What a monitor run leaves in its program folder, read back: the alarm codes it logged
// and its text files.

#include <QDate>
#include <QFile>
#include <QList>
#include <QString>

#include "tests/support/logdbreader.h"

// The codes of the alarm log in folder, this month's and last month's, in order.
inline QList<int> alarmCodes(const QString &folder)
{
    QList<int> codes;
    for (const QDate &d : {QDate::currentDate().addMonths(-1), QDate::currentDate()}) {
        const QString file = folder + QStringLiteral("/SphUPSAlarm%1.db").arg(d.toString("yyyyMM"));
        for (const QVariantList &row : readLogRows(file))
            codes << row.value(1).toInt();
    }
    return codes;
}

// A text file as UTF-8; empty where it cannot be read.
inline QString readText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
