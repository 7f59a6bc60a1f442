#pragma once

// Helpers of the port lock tests (the UPS's link and the SMS modem): a pid no process has,
// and a user's name as the lock texts give it.

#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>

namespace locktest {

// The pid of a child that has ended: no process has it for a while.
inline qint64 endedPid()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    if (pid < 0)
        return -1;
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid ? pid : -1;
}

inline QString userNameOf(uid_t uid)
{
    const struct passwd *pw = ::getpwuid(uid);
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(uid);
}

} // namespace locktest
