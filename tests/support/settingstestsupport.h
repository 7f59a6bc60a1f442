#pragma once

// Shared fixture of the settings tests: a settings folder in a temporary program folder,
// param.ini read back key by key, side tables read back with the sqlite3 tool.

#include <QDir>
#include <QFile>
#include <QMap>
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
