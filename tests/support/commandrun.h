#pragma once

// Running a helper command of a test (chown, useradd, sqlite3, pdftotext) to its end.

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
