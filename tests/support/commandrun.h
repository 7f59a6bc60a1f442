#pragma once

// Running a helper command of a test (chown, useradd, sqlite3) to its end.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// True where program ran with args and exited with 0 within 30 s.
inline bool runCommand(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// What program wrote on its standard output when run with args; empty, with a warning
// that names it, when it did not end within ms (it is killed then, not left to QProcess's
// destructor, which would wait 30 s more).
inline QByteArray commandOutput(const QString &program, const QStringList &args, int ms = 30000)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(1000);
        qWarning("%s did not end within %d ms", qPrintable(program), ms);
        return QByteArray();
    }
    return p.readAllStandardOutput();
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
