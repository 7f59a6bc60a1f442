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

bool FakeWindowSystem::requestClose(quint64 id)
{
    closeRequests.append(id);
    return true;
}

FakePlatform::FakePlatform()
    : m_previous(platform())
{
    Platform p;
    p.singleInstance = &singleInstance;
    p.serialPorts = &serialPorts;
    p.diskSpace = &diskSpace;
    p.autoStart = &autoStart;
    p.powerOff = &powerOff;
    p.windows = &windows;
    p.help = &help;
    installPlatform(p);
}

FakePlatform::~FakePlatform()
{
    installPlatform(m_previous);
}
