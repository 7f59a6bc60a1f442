#pragma once

// Helpers shared by the tests of the UPS link: resetting the process-wide records,
// reading the published events and the lines of "serial.log".

#include <cstring>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QReadLocker>
#include <QRegularExpression>
#include <QStringList>
#include <QWriteLocker>
#include <QtTest>

#include "battery/battbridge.h"
#include "core/events.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"
#include "core/upsrecords.h"
#include "platform/guardchannel.h"
#include "platform/platform.h"
#include "power/shutdownguard.h"

namespace linktest {

// A device under /dev that is not there, of this process alone: opening a port takes a
// lock file named after it, which another test opening the same name at that moment
// would hold.
inline QString missingDevice()
{
    return QStringLiteral("/dev/corvane-no-such-port-%1").arg(QCoreApplication::applicationPid());
}

// The build's shutdown guard for the link's power-off shutdowns, its socket named after
// folder; null, with why, when the program cannot run.
inline std::unique_ptr<ShutdownGuard> makeBuildGuard(GuardChannel &channel, const QString &folder, QString *why)
{
    auto guard = std::make_unique<ShutdownGuard>(channel, platform().powerOff,
                                                 qEnvironmentVariable("CORVANE_BUILD_DIR") + "/corvaneguard", folder);
    if (!guard->programReady(why))
        return nullptr;
    return guard;
}

inline void clearEventQueues()
{
    { QWriteLocker l(&AlarmEventQueue.lock); AlarmEventQueue.items.clear(); }
    { QWriteLocker l(&EmailEventQueue.lock); EmailEventQueue.items.clear(); }
    { QWriteLocker l(&smsConfig.lock); smsConfig.SmsEventQueue.clear(); }
}

inline void clearCommandQueue()
{
    QWriteLocker l(&UpsCommandQueue.lock);
    UpsCommandQueue.items.clear();
}

// Both live records back to their program-start values.
inline void resetRecords()
{
    {
        QWriteLocker l(&sphUpsData.lock);
        for (auto &v : sphUpsData.analog) v.clear();
        for (auto &v : sphUpsData.rating) v.clear();
        for (auto &v : sphUpsData.info) v.clear();
        for (auto &s : sphUpsData.status) s = StatusItem();
        sphUpsData.commState = CommConnecting;
        sphUpsData.previousCommState = CommConnecting;
    }
    {
        QWriteLocker l(&tphUpsData.lock);
        for (auto &v : tphUpsData.analog) v.clear();
        for (auto &v : tphUpsData.rating) v.clear();
        for (auto &v : tphUpsData.info) v.clear();
        for (int i = 0; i < TphUpsData::kStatusCount; ++i)
            tphUpsData.status[size_t(i)] = StatusItem(TphUpsData::restingValue(i));
        tphUpsData.commState = CommConnecting;
        tphUpsData.previousCommState = CommConnecting;
    }
    BattEstimatorIo.blValid = false;
    BattEstimatorIo.blLevel = 0;
    BattEstimatorIo.phaseFamily = 0;
    BattEstimatorIo.batteryVoltage = 0.0f;
    BattEstimatorIo.estimateEnabled = false;
    BattEstimatorIo.socEstimate = 0;
    BattEstimatorIo.remainEstimate = 0;
    // One cell per battery, one battery: a cell voltage stays what the reply says.
    {
        QWriteLocker l(&batteryParamLock);
        batteryParam.Battflag = false;
        batteryParam.CellCount = 1;
        batteryParam.CellSingle = 1;
        batteryParam.CellGroup = 1;
    }
}

inline void setLink(const QString &comName, int mode)
{
    QWriteLocker l(&commConfig.lock);
    commConfig.ComName = comName;
    commConfig.DeviceComMode = mode;
}

inline QList<EventRecord> alarmEvents()
{
    QReadLocker l(&AlarmEventQueue.lock);
    return AlarmEventQueue.items;
}

inline QList<int> alarmCodes()
{
    QList<int> codes;
    for (const EventRecord &e : alarmEvents())
        codes.append(e.code);
    return codes;
}

// One event for the rise of a status item and one for its fall, both of the category;
// active 1 then 0 where the item has that field, else -1 both times.
template <typename Event>
void compareEdgeEvents(const QList<Event> &on, const QList<Event> &off, int onCode, int offCode,
                       int category, bool hasActive)
{
    QCOMPARE(on.size(), 1);
    QCOMPARE(on.at(0).code, onCode);
    QCOMPARE(on.at(0).category, category);
    QCOMPARE(on.at(0).active, hasActive ? 1 : -1);
    QCOMPARE(off.size(), 1);
    QCOMPARE(off.at(0).code, offCode);
    QCOMPARE(off.at(0).category, category);
    QCOMPARE(off.at(0).active, hasActive ? 0 : -1);
}

// The texts of the lines of "serial.log", each checked for its time stamp.
inline QList<QByteArray> serialLogTexts(const QString &path, bool *wellFormed = nullptr)
{
    QFile f(path);
    QList<QByteArray> out;
    bool ok = true;
    if (!f.open(QIODevice::ReadOnly)) {
        if (wellFormed)
            *wellFormed = false;
        return out;
    }
    const QByteArray all = f.readAll();
    static const QRegularExpression stamp(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} : "));
    const QList<QByteArray> lines = all.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (i == lines.size() - 1) {
            if (!line.isEmpty())
                ok = false; // every line ends with a line feed
            break;
        }
        if (!stamp.match(QString::fromLatin1(line.left(26))).hasMatch()) {
            ok = false;
            continue;
        }
        out.append(line.mid(26));
    }
    if (wellFormed)
        *wellFormed = ok;
    return out;
}

// Compared bitwise: a NaN or a negative zero must count as a change.
inline bool sameBits(const std::vector<float> &a, const std::vector<float> &b)
{
    return a.size() == b.size() && memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

inline bool sameBits(const QStringList &a, const QStringList &b) { return a == b; }

// Every field of a live record, for before/after comparisons; Ratings is a list of
// numbers or of texts, as the record keeps them.
template <typename Ratings>
struct RecordCopy {
    std::vector<float> analog;
    Ratings rating;
    std::vector<short> status, previous;
    QStringList info;
    int commState = 0;
    int previousCommState = 0;
    bool operator==(const RecordCopy &o) const
    {
        return sameBits(analog, o.analog) && sameBits(rating, o.rating)
            && status == o.status && previous == o.previous && info == o.info
            && commState == o.commState && previousCommState == o.previousCommState;
    }
};

template <typename Ratings, typename Record>
RecordCopy<Ratings> copyRecord(Record &rec)
{
    RecordCopy<Ratings> c;
    QReadLocker l(&rec.lock);
    for (const auto &v : rec.analog) c.analog.push_back(v.value());
    for (const auto &v : rec.rating) c.rating.push_back(v.value());
    for (const auto &s : rec.status) { c.status.push_back(s.value()); c.previous.push_back(s.previous()); }
    for (const auto &v : rec.info) c.info.append(v.value());
    c.commState = rec.commState;
    c.previousCommState = rec.previousCommState;
    return c;
}

// One slot of one field of a live record, read under the record's lock.
template <typename Record, typename Field>
auto slotValue(Record &rec, Field Record::*field, int slot)
{
    QReadLocker l(&rec.lock);
    return (rec.*field)[size_t(slot)].value();
}

template <typename Record>
int commStateOf(Record &rec)
{
    QReadLocker l(&rec.lock);
    return rec.commState;
}

using SphCopy = RecordCopy<std::vector<float>>;

inline SphCopy copySph() { return copyRecord<std::vector<float>>(sphUpsData); }
inline float sphAnalog(int slot) { return slotValue(sphUpsData, &SphUpsData::analog, slot); }
inline float sphRating(int slot) { return slotValue(sphUpsData, &SphUpsData::rating, slot); }
inline QString sphInfo(int slot) { return slotValue(sphUpsData, &SphUpsData::info, slot); }
inline short sphStatus(int item) { return slotValue(sphUpsData, &SphUpsData::status, item); }
inline int sphCommState() { return commStateOf(sphUpsData); }

// Fills the single-phase record with values no reply produces.
inline void fillSphSentinels()
{
    QWriteLocker l(&sphUpsData.lock);
    for (size_t i = 0; i < sphUpsData.analog.size(); ++i) sphUpsData.analog[i].setValue(-100.0f - float(i));
    for (size_t i = 0; i < sphUpsData.rating.size(); ++i) sphUpsData.rating[i].setValue(-200.0f - float(i));
    for (size_t i = 0; i < sphUpsData.info.size(); ++i) sphUpsData.info[i].setValue(QStringLiteral("old%1").arg(i));
    for (auto &s : sphUpsData.status) s.setValue(7);
}

// The processes that have the terminal behind path open, as "pid (descriptors) command
// line", this test's own among them; said when a UPS saw frames the test's link did not
// send.
inline QStringList holdersOf(const QString &path)
{
    QStringList holders;
    const QString device = QFileInfo(path).canonicalFilePath();
    if (device.isEmpty())
        return holders;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        if (pid.toInt() <= 0)
            continue;
        const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
        int open = 0;
        for (const QString &fd : QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot))
            open += QFile::symLinkTarget(fds + QLatin1Char('/') + fd) == device ? 1 : 0;
        if (open == 0)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        QByteArray command;
        if (cmdline.open(QIODevice::ReadOnly))
            command = cmdline.readAll().replace('\0', ' ');
        holders << QStringLiteral("%1 (%2) %3").arg(pid).arg(open).arg(QString::fromLocal8Bit(command).trimmed());
    }
    return holders;
}

} // namespace linktest
