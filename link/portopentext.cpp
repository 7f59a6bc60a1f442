/*
 * Turns the outcome of a ComPort's last open into a sentence a user can act on. PortOpenText::of
 * picks a message pattern by the kind of failure and stores it, untranslated, with its values;
 * english and translated later fill that one pattern, so the log and the window give the same
 * reason. The port must have tried to open before, since the reason is read from what that attempt
 * left in it. removedLockLines stands apart: it reads the locks the open removed and returns
 * finished English lines.
 */
#include "link/portopentext.h"

#include <grp.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>

#include "link/comport.h"

namespace {

// The group whose members may read and write the device the name leads to; empty when
// there is none or it cannot be told.
QString deviceGroup(const QString &name)
{
    // stat follows symbolic links, so a link's target is examined.
    struct stat info;
    if (::stat(QFile::encodeName(name).constData(), &info) != 0)
        return QString();
    // Both rights are needed: mode 0660 passes, while 0640 gives no group, as joining it would not
    // allow writing.
    if ((info.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP))
        return QString();
    struct group entry;
    struct group *found = nullptr;
    char buffer[4096];
    // A missing group returns 0 with found left null, so both are tested. The entry's strings lie
    // in buffer, hence the copy before returning.
    if (::getgrgid_r(info.st_gid, &entry, buffer, sizeof buffer, &found) != 0 || !found)
        return QString();
    return QString::fromLocal8Bit(found->gr_name);
}

} // namespace

PortOpenText PortOpenText::of(const ComPort &port)
{
    const QString shown = ComPort::printableName(port.name());
    const ComPort::StaleLock &stale = port.staleLock();
    const QString staleFile = ComPort::printableName(stale.file);
    PortOpenText why;
    // Keeps the pointer, not a copy of the text, so source must be a string literal.
    // QT_TRANSLATE_NOOP only marks the text for translation and yields it unchanged.
    auto set = [&why](const char *source, const QStringList &args) {
        why.m_source = source;
        why.m_args = args;
    };
    switch (port.openFailure()) {
    // m_source stays null here, which is what isEmpty tests.
    case ComPort::OpenFailure::None:
    case ComPort::OpenFailure::NoPort:
        break;
    case ComPort::OpenFailure::Missing:
        set(QT_TRANSLATE_NOOP("LinkThread", "%1: the port does not exist; the device is unplugged or the name is wrong"),
            {shown});
        break;
    case ComPort::OpenFailure::Busy: {
        const ComPort::Process holder = port.holder();
        // A pid of 0 or less means the holder is not known.
        if (holder.pid <= 0)
            set(QT_TRANSLATE_NOOP("LinkThread", "%1: the port is busy; another program holds it"), {shown});
        else if (holder.program.isEmpty())
            set(QT_TRANSLATE_NOOP("LinkThread", "%1: the port is busy; process %2 holds it"),
                {shown, QString::number(holder.pid)});
        else
            set(QT_TRANSLATE_NOOP("LinkThread", "%1: the port is busy; %2 (process %3) holds it"),
                {shown, holder.program, QString::number(holder.pid)});
        break;
    }
    case ComPort::OpenFailure::StaleLock:
        if (stale.process.program.isEmpty())
            set(QT_TRANSLATE_NOOP("LinkThread",
                                  "%1: the lock file %2 of user %3 is stale: its process %4 has ended; "
                                  "remove it as root, or restart the computer"),
                {shown, staleFile, stale.owner, QString::number(stale.process.pid)});
        else
            set(QT_TRANSLATE_NOOP("LinkThread",
                                  "%1: the lock file %2 of user %3 is stale: its process %4 (%5) has ended; "
                                  "remove it as root, or restart the computer"),
                {shown, staleFile, stale.owner, QString::number(stale.process.pid), stale.process.program});
        break;
    case ComPort::OpenFailure::BadLock:
        if (stale.readable)
            set(QT_TRANSLATE_NOOP("LinkThread",
                                  "%1: the lock file %2 of user %3 names no process; if no other program "
                                  "uses the port, remove it (as root if need be) or restart the computer"),
                {shown, staleFile, stale.owner});
        else
            set(QT_TRANSLATE_NOOP("LinkThread",
                                  "%1: the lock file %2 of user %3 cannot be read; if no other program "
                                  "uses the port, remove it (as root if need be) or restart the computer"),
                {shown, staleFile, stale.owner});
        break;
    case ComPort::OpenFailure::Refused: {
        // The real device path is needed here; shown is only for display.
        const QString group = deviceGroup(ComPort::devicePath(port.name()));
        if (group.isEmpty())
            set(QT_TRANSLATE_NOOP("LinkThread", "%1: permission denied; this user has no right to open it"), {shown});
        else
            set(QT_TRANSLATE_NOOP("LinkThread",
                                  "%1: permission denied; this user may open it after joining group \"%2\" "
                                  "and logging in again"),
                {shown, group});
        break;
    }
    case ComPort::OpenFailure::Other:
        set(QT_TRANSLATE_NOOP("LinkThread", "%1: the port cannot be opened: %2"), {shown, port.openError()});
        break;
    }
    return why;
}

QStringList PortOpenText::removedLockLines(const ComPort &port)
{
    QStringList lines;
    const QString shown = ComPort::printableName(port.name());
    for (const ComPort::StaleLock &removed : port.removedLocks()) {
        // Gives "812 (name)", or "812" alone when the program is not known.
        const QString process = removed.process.program.isEmpty()
            ? QString::number(removed.process.pid)
            : QStringLiteral("%1 (%2)").arg(QString::number(removed.process.pid), removed.process.program);
        lines << QStringLiteral("%1: removed the stale lock file %2 of user %3; its process %4 had ended")
                     .arg(shown, ComPort::printableName(removed.file), removed.owner, process);
    }
    return lines;
}

QString PortOpenText::english() const
{
    return isEmpty() ? QString() : filled(QString::fromUtf8(m_source));
}

// Looks the pattern up at each call, so the text follows the translators installed at that time.
// The context must be the one given to QT_TRANSLATE_NOOP in of.
QString PortOpenText::translated() const
{
    return isEmpty() ? QString() : filled(QCoreApplication::translate("LinkThread", m_source));
}

QString PortOpenText::filled(const QString &pattern) const
{
    // One arg call takes all the values: chained calls would also search the values already
    // inserted. The patterns in of have one to five values.
    switch (m_args.size()) {
    case 1: return pattern.arg(m_args.at(0));
    case 2: return pattern.arg(m_args.at(0), m_args.at(1));
    case 3: return pattern.arg(m_args.at(0), m_args.at(1), m_args.at(2));
    case 4: return pattern.arg(m_args.at(0), m_args.at(1), m_args.at(2), m_args.at(3));
    case 5: return pattern.arg(m_args.at(0), m_args.at(1), m_args.at(2), m_args.at(3), m_args.at(4));
    default: return QString();
    }
}
