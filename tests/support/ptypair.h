#pragma once

// A pseudo-terminal pair the test holds for as long as it lives: the slave's name stands
// for a serial device that no program answers on.

#include <pty.h>
#include <unistd.h>

#include <QString>

class PtyPair final {
public:
    PtyPair()
    {
        char name[256] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) == 0)
            m_name = QString::fromLocal8Bit(name);
    }
    ~PtyPair()
    {
        if (m_master >= 0)
            ::close(m_master);
        if (m_slave >= 0)
            ::close(m_slave);
    }
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isValid() const { return !m_name.isEmpty(); }
    // The slave's device path, as /dev/pts/N.
    QString name() const { return m_name; }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_name;
};
