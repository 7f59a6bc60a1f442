/*
 * Replaces the desktop and system services by objects in memory whose results a test presets and
 * whose calls it reads back. The window fake keeps one flat list in which each entry names its
 * parent; queries filter that list, and scripted actions log themselves before they take effect.
 * Its list, log and set of running processes share one mutex, which is let go before a test's
 * reaction runs. Constructing the full set installs it as the current platform, and destroying it
 * puts the former one back.
 */
#include "platform/fakeplatform.h"

bool FakeDiskSpace::query(const QString &path, quint64 *available, quint64 *total)
{
    paths.append(path);
    if (!ok)
        return false;
    if (available)
        *available = availableBytes;
    if (total)
        *total = totalBytes;
    return true;
}

bool FakeAutoStart::write(const QString &prog, bool tray, QString *error)
{
    calls.append(QStringLiteral("write"));
    // The call is logged even when refused, but the entry's state stays as it was.
    if (!result) {
        if (error)
            *error = QStringLiteral("refused");
        return false;
    }
    present = true;
    program = prog;
    trayStart = tray;
    return true;
}

bool FakeAutoStart::remove(QString *error)
{
    calls.append(QStringLiteral("remove"));
    if (!result) {
        if (error)
            *error = QStringLiteral("refused");
        return false;
    }
    present = false;
    return true;
}

bool FakePowerOff::powerOff(QString *error)
{
    ++calls;
    if (!result && error)
        *error = QStringLiteral("refused");
    return result;
}

QList<DesktopWindow> FakeWindowSystem::topLevelWindows()
{
    QMutexLocker lock(&m_mutex);
    QList<DesktopWindow> list;
    // Iterating as const keeps Qt from detaching, that is copying, the list while a copy handed
    // out by all() still shares its data.
    for (const Window &w : qAsConst(m_windows))
        if (w.parent == 0)
            list.append(w.w);
    return list;
}

QList<DesktopWindow> FakeWindowSystem::childWindows(quint64 id)
{
    QMutexLocker lock(&m_mutex);
    QList<DesktopWindow> list;
    // Depth first, in insertion order: all descendants, as the toolkit lists them.
    std::function<void(quint64)> walk = [&](quint64 parent) {
        // A child is listed before its own children and its next sibling: with 2 and 4 under 1,
        // and 3 under 2, the order is 2, 3, 4.
        for (const Window &w : qAsConst(m_windows)) {
            if (w.parent == parent) {
                list.append(w.w);
                walk(w.w.id);
            }
        }
    };
    walk(id);
    return list;
}

bool FakeWindowSystem::isVisible(quint64 id)
{
    QMutexLocker lock(&m_mutex);
    const int i = indexOf(id);
    return i >= 0 && m_windows.at(i).w.visible;
}

void FakeWindowSystem::bringToFront(quint64 id)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(QStringLiteral("front %1").arg(id));
}

bool FakeWindowSystem::requestClose(quint64 id)
{
    {
        // The inner block ends the lock before onClose runs. The mutex is recursive, so a reaction
        // could re-enter on this thread anyway, but holding it would block other threads for as
        // long as the reaction takes.
        QMutexLocker lock(&m_mutex);
        m_calls.append(QStringLiteral("close %1").arg(id));
        // An unknown window leaves its log entry but triggers no reaction, unlike click and
        // pressReturn, which do not look the id up.
        if (indexOf(id) < 0)
            return false;
    }
    if (onClose)
        onClose(id);
    return true;
}

void FakeWindowSystem::click(quint64 id)
{
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append(QStringLiteral("click %1").arg(id));
    }
    if (onClick)
        onClick(id);
}

void FakeWindowSystem::pressReturn(quint64 id)
{
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append(QStringLiteral("return %1").arg(id));
    }
    if (onReturn)
        onReturn(id);
}

void FakeWindowSystem::typeText(quint64 id, const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(QStringLiteral("type %1 %2").arg(id).arg(text));
    const int i = indexOf(id);
    if (i < 0)
        return;
    Window &w = m_windows[i];
    // Typing appends to what the field holds, then cuts the end: with a limit of 5, "abc" followed
    // by "defg" leaves "abcde". A negative limit means no cut.
    w.text += text;
    if (w.textLimit >= 0)
        w.text.truncate(w.textLimit);
}

QString FakeWindowSystem::text(quint64 id)
{
    return textOf(id);
}

void FakeWindowSystem::setText(quint64 id, const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(QStringLiteral("settext %1 %2").arg(id).arg(text));
    const int i = indexOf(id);
    // Replaces the whole contents and does not apply textLimit, which only typing obeys.
    if (i >= 0)
        m_windows[i].text = text;
}

bool FakeWindowSystem::processRunning(qint64 pid)
{
    QMutexLocker lock(&m_mutex);
    return m_running.contains(pid);
}

bool FakeWindowSystem::terminateProcess(qint64 pid)
{
    {
        QMutexLocker lock(&m_mutex);
        m_calls.append(QStringLiteral("terminate %1").arg(pid));
        if (!terminateResult)
            return false;
    }
    // Called after the block above has released the lock. The windows of the process vanish with
    // it, and onClose is not called for them.
    endProcess(pid);
    return true;
}

QList<qint64> FakeWindowSystem::ancestorProcesses()
{
    QMutexLocker lock(&m_mutex);
    return ancestors;
}

void FakeWindowSystem::add(const DesktopWindow &w, quint64 parent, bool atBack)
{
    QMutexLocker lock(&m_mutex);
    Window entry;
    entry.w = w;
    entry.parent = parent;
    // The front of the list is the topmost window. Children are appended even without atBack,
    // which keeps siblings in the order they were added.
    if (atBack || parent != 0)
        m_windows.append(entry);
    else
        m_windows.prepend(entry);
    // A pid of 0 means the window has no process to track.
    if (w.pid != 0)
        m_running.insert(w.pid);
}

void FakeWindowSystem::remove(quint64 id)
{
    QMutexLocker lock(&m_mutex);
    QList<quint64> gone{id};
    // gone grows while it is walked, so the size is read anew each round. With 2 under 1 and 3
    // under 2, removing 1 makes it {1}, {1, 2}, {1, 2, 3}. The process stays in m_running.
    for (int n = 0; n < gone.size(); ++n)
        for (const Window &w : qAsConst(m_windows))
            if (w.parent == gone.at(n))
                gone.append(w.w.id);
    // Going backwards keeps the indexes still to be visited valid after a removeAt.
    for (int i = m_windows.size() - 1; i >= 0; --i)
        if (gone.contains(m_windows.at(i).w.id))
            m_windows.removeAt(i);
}

void FakeWindowSystem::endProcess(qint64 pid)
{
    QMutexLocker lock(&m_mutex);
    m_running.remove(pid);
    for (int i = m_windows.size() - 1; i >= 0; --i)
        if (m_windows.at(i).w.pid == pid)
            m_windows.removeAt(i);
}

void FakeWindowSystem::setTextLimit(quint64 id, int limit)
{
    QMutexLocker lock(&m_mutex);
    const int i = indexOf(id);
    if (i >= 0)
        m_windows[i].textLimit = limit;
}

QList<FakeWindowSystem::Window> FakeWindowSystem::all() const
{
    QMutexLocker lock(&m_mutex);
    return m_windows;
}

QStringList FakeWindowSystem::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

QString FakeWindowSystem::textOf(quint64 id) const
{
    QMutexLocker lock(&m_mutex);
    const int i = indexOf(id);
    return i < 0 ? QString() : m_windows.at(i).text;
}

int FakeWindowSystem::indexOf(quint64 id) const
{
    // Takes no lock itself: the caller must hold m_mutex, and the index is good only until the
    // list changes. With duplicate ids the frontmost entry wins.
    for (int i = 0; i < m_windows.size(); ++i)
        if (m_windows.at(i).w.id == id)
            return i;
    return -1;
}

FakePlatform::FakePlatform()
    : m_previous(platform())
{
    // The installed set points at members of this object, so they are valid only while it lives.
    Platform p;
    p.singleInstance = &singleInstance;
    p.serialPorts = &serialPorts;
    p.diskSpace = &diskSpace;
    p.autoStart = &autoStart;
    p.powerOff = &powerOff;
    p.powerOffPermission = &powerOffPermission;
    p.windows = &windows;
    p.visibility = &visibility;
    p.help = &help;
    installPlatform(p);
}

FakePlatform::~FakePlatform()
{
    // Nested instances must end in reverse order of creation, or a set whose fakes are already
    // gone would be installed again.
    installPlatform(m_previous);
}
