#pragma once

#include <QString>
#include <QStringList>

class ComPort;

// Why a COM port's last open failed and which stale lock files it removed, in the words
// both the UPS's link and the SMS modem use: English for serial.log, the user's language
// (the communication thread's context, "LinkThread") for a window. Names are shown
// printable. Plain values; any thread.
class PortOpenText final {
public:
    // The reason of port's last open; empty when it opened or no port was chosen.
    static PortOpenText of(const ComPort &port);
    // One line for each stale lock file the last open removed, in English.
    static QStringList removedLockLines(const ComPort &port);

    bool isEmpty() const { return m_source == nullptr; }
    QString english() const;
    QString translated() const;

private:
    // The text with its values filled in at once: a value that holds "%2" stays as it is.
    QString filled(const QString &pattern) const;

    const char *m_source = nullptr;
    QStringList m_args;
};
