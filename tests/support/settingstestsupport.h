#pragma once

// Shared fixture of the settings tests: a settings folder in a temporary program folder,
// param.ini read back key by key, side tables read back with the sqlite3 tool.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "core/apppaths.h"
#include "tests/support/widgettestsupport.h"

// Every top-level key of param.ini with its text as the file holds it.
inline QMap<QString, QString> iniLines()
{
    QMap<QString, QString> keys;
    QFile file(appPaths[paramIniPath]);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            keys.insert(line.left(eq), line.mid(eq + 1));
    }
    return keys;
}

// Starts param.ini afresh with the given keys.
inline void writeIni(const QMap<QString, QString> &keys)
{
    QDir().mkpath(appPaths[dataFolder]);
    QFile::remove(appPaths[paramIniPath]);
    QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        ini.setValue(it.key(), it.value());
}

// The rows of a query as the sqlite3 tool prints them ("|" between columns); the tool's
// error text as the only row when it fails.
inline QStringList sqliteRows(const QString &file, const QString &sql)
{
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {file, sql});
    if (!tool.waitForFinished(10000))
        return {QStringLiteral("sqlite3 did not finish")};
    if (tool.exitCode() != 0)
        return {QString::fromUtf8(tool.readAllStandardError()).trimmed()};
    return QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
