#pragma once

// The end of a port lock test that may start a process holding the port and plant a lock
// file for it.

#include <stdio.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QString>

// At the end of the scope: the holder, where it runs, is killed and waited for, and the
// lock file (a file, an empty folder or a FIFO), where planted, removed.
inline auto tidyHolder(QProcess &holder, const QString &lockFile, const bool &planted)
{
    return qScopeGuard([&holder, path = QFile::encodeName(lockFile), &planted] {
        if (holder.state() != QProcess::NotRunning) {
            holder.kill();
            holder.waitForFinished(10000);
        }
        if (planted)
            ::remove(path.constData());
    });
}
