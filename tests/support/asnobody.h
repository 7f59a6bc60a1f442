#pragma once

// Running a command as user nobody, for the tests that check what an ordinary user is
// refused or may do.

#include <pwd.h>
#include <sys/types.h>

#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The command that runs the rest as user nobody, and nobody's ids where asked for; false
// where it cannot be built.
inline bool nobodyCommand(QStringList *runAs, uid_t *uid = nullptr, gid_t *gid = nullptr)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const struct passwd *nobody = ::getpwnam("nobody");
    if (setpriv.isEmpty() || !nobody)
        return false;
    *runAs = QStringList{setpriv, QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                         QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                         QStringLiteral("--")};
    if (uid)
        *uid = nobody->pw_uid;
    if (gid)
        *gid = nobody->pw_gid;
    return true;
}
