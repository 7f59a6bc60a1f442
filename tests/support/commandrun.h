#pragma once

// Running a helper command of a test (chown, useradd) to its end.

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
