#pragma once

// How often a thread of this process went to sleep, read from /proc: each wait that
// blocks counts once, so a thread that wakes in short steps shows many.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

namespace threadtest {

// Voluntary context switches in a thread's status file from /proc; -1 when unreadable.
inline qint64 voluntarySwitchesIn(const QString &statusFile)
{
    QFile status(statusFile);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(int(qstrlen("voluntary_ctxt_switches:"))).trimmed().toLongLong();
    }
    return -1;
}

// Voluntary context switches of the thread of that name (its object name); -1 while
// no thread has it.
inline qint64 voluntarySwitches(const QString &threadName)
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll().trimmed()) == threadName)
            return voluntarySwitchesIn(tasks.filePath(tid + QStringLiteral("/status")));
    }
    return -1;
}

// Voluntary context switches of the calling thread so far.
inline qint64 voluntarySwitchesOfThisThread()
{
    return voluntarySwitchesIn(QStringLiteral("/proc/thread-self/status"));
}

// Waits until the thread goes a whole window without a wait that blocks: it has gone to
// sleep until woken. A window longer than the thread's tick shows a ticking thread, which
// keeps it waiting; false when no quiet window came before timeoutMs.
inline bool waitUntilAsleep(const QString &threadName, int windowMs, int timeoutMs = 20000)
{
    const QDeadlineTimer deadline(timeoutMs);
    qint64 before = voluntarySwitches(threadName);
    while (!deadline.hasExpired()) {
        QTest::qWait(windowMs);
        const qint64 now = voluntarySwitches(threadName);
        if (now >= 0 && now == before)
            return true;
        before = now;
    }
    return false;
}

} // namespace threadtest
