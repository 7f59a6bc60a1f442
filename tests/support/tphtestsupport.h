#pragma once

// Helpers of the three-phase link tests: a copy of every field of the three-phase
// record for before/after comparisons, sentinel values no reply produces, and
// replies built column by column.

#include <QByteArray>
#include <QStringList>
#include <QWriteLocker>

#include "core/upsrecords.h"
#include "tests/support/linktestsupport.h"

namespace tphtest {

using TphCopy = linktest::RecordCopy<QStringList>;

inline TphCopy copyTph() { return linktest::copyRecord<QStringList>(tphUpsData); }
inline float tphAnalog(int slot) { return linktest::slotValue(tphUpsData, &TphUpsData::analog, slot); }
inline short tphStatus(int item) { return linktest::slotValue(tphUpsData, &TphUpsData::status, item); }
inline int tphCommState() { return linktest::commStateOf(tphUpsData); }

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
