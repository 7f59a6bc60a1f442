#pragma once

// Helpers of the three-phase link tests: a copy of every field of the three-phase
// record for before/after comparisons, sentinel values no reply produces, and
// replies built column by column.

#include "core/upsrecords.h"

#include <QByteArray>
#include <QReadLocker>
#include <QStringList>
#include <QWriteLocker>

#include <cstring>
#include <vector>

namespace tphtest {

struct TphCopy {
    std::vector<float> analog;
    std::vector<short> status, previous;
    QStringList rating, info;
    int commState = 0;
    int previousCommState = 0;
    bool operator==(const TphCopy &o) const
    {
        // Compared bitwise: a NaN or a negative zero must count as a change.
        return analog.size() == o.analog.size()
            && memcmp(analog.data(), o.analog.data(), analog.size() * sizeof(float)) == 0
            && status == o.status && previous == o.previous && rating == o.rating && info == o.info
            && commState == o.commState && previousCommState == o.previousCommState;
    }
};

inline TphCopy copyTph()
{
    TphCopy c;
    QReadLocker l(&tphUpsData.lock);
    for (const auto &v : tphUpsData.analog) c.analog.push_back(v.value());
    for (const auto &s : tphUpsData.status) { c.status.push_back(s.value()); c.previous.push_back(s.previous()); }
    for (const auto &v : tphUpsData.rating) c.rating.append(v.value());
    for (const auto &v : tphUpsData.info) c.info.append(v.value());
    c.commState = tphUpsData.commState;
    c.previousCommState = tphUpsData.previousCommState;
    return c;
}

inline float tphAnalog(int slot)
{
    QReadLocker l(&tphUpsData.lock);
    return tphUpsData.analog[size_t(slot)].value();
}

inline short tphStatus(int item)
{
    QReadLocker l(&tphUpsData.lock);
    return tphUpsData.status[size_t(item)].value();
}

inline int tphCommState()
{
    QReadLocker l(&tphUpsData.lock);
    return tphUpsData.commState;
}

// Values no reply produces, in every field a reply can write.
inline void fillTphSentinels()
{
    QWriteLocker l(&tphUpsData.lock);
    for (size_t i = 0; i < tphUpsData.analog.size(); ++i) tphUpsData.analog[i].setValue(-100.0f - float(i));
    for (size_t i = 0; i < tphUpsData.rating.size(); ++i) tphUpsData.rating[i].setValue(QStringLiteral("oldR%1").arg(i));
    for (size_t i = 0; i < tphUpsData.info.size(); ++i) tphUpsData.info[i].setValue(QStringLiteral("oldI%1").arg(i));
    for (auto &s : tphUpsData.status) s.setValue(7);
}

// G1 from its fields; the caller keeps the widths right.
inline QByteArray g1(const QByteArray &battery = "384", const QByteArray &capacity = "087",
                     const QByteArray &remain = "0123", const QByteArray &current = "012.5",
                     const QByteArray &temperature = "+25.5", const QByteArray &freqs = "50.0 49.9 50.1")
{
    return "!" + battery + " " + capacity + " " + remain + " " + current + " " + temperature + " " + freqs + "\r";
}

// G2 from its three groups of eight bits.
inline QByteArray g2(const QByteArray &a = "00000011", const QByteArray &b = "00001111",
                     const QByteArray &c = "00000000")
{
    return "!" + a + " " + b + " " + c + "\r";
}

// G3 with the twelve values 101.1, 102.2, ... 112.2 (the tenths repeat the last digit).
inline QByteArray g3()
{
    QByteArray r = "!";
    for (int i = 0; i < 12; ++i) {
        const int whole = 101 + i;
        r += QByteArray::number(whole) + "." + QByteArray::number(whole % 10) + (i == 11 ? "\r" : " ");
    }
    return r;
}

inline float g3Value(int i)
{
    const int whole = 101 + i;
    return float(whole) + float(whole % 10) / 10.0f;
}

// A Q1 line of a three-phase UPS with the given bits b7..b0 at columns 38-45.
inline QByteArray tphQ1(const QByteArray &bits = "00000000", char first = '(')
{
    return QByteArray(1, first) + "380.0 380.0 380.0 030 50.0 22.0 25.0 " + bits + "\r";
}

} // namespace tphtest
