#pragma once

#include <QString>

// Value holders inside the live records and snapshots. They take no lock: the caller
// holds the lock of the record around them, or works on the GUI thread's snapshot.

class SafeFloat {
public:
    void clear() { m_value = 0.0f; }
    void setValue(float v) { m_value = v; }
    float value() const { return m_value; }

private:
    float m_value = 0.0f;
};

class SafeString {
public:
    void clear() { m_value = QLatin1String(""); }
    void setValue(const QString &v) { m_value = v; }
    QString value() const { return m_value; }

private:
    QString m_value = QLatin1String("");
};

// One UPS status bit with edge detection.
class StatusItem {
public:
    StatusItem() = default;
    explicit StatusItem(short initial) : m_value(initial), m_previous(initial) {}

    void setValue(short v) { m_value = v; }
    short value() const { return m_value; }
    short previous() const { return m_previous; }

    // 255 when nothing changed since the last reported edge; otherwise the new value
    // plus twice the item's index, and the edge counts as reported.
    int changeCode(int index)
    {
        if (m_value == m_previous)
            return 255;
        m_previous = m_value;
        return int(m_value) + 2 * index;
    }

private:
    short m_value = 0;
    short m_previous = 0;
};
