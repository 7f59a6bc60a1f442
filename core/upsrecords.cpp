/*
 * Holds the live UPS records and the display snapshots filled from them. Clearing blanks the
 * readings but keeps the status items and commState; filling a snapshot goes through one
 * intermediate copy of the live record, then value by value. Both record kinds share the same
 * templates, and small overloads cover what differs.
 */
#include "core/upsrecords.h"

SphUpsData sphUpsData;
TphUpsData tphUpsData;
SphDisplaySnapshot sphDisplaySnapshot;
TphDisplaySnapshot tphDisplaySnapshot;

short TphUpsData::restingValue(int item)
{
    // These six items rest at 1 and the others at 0, so a new record does not start with all items
    // at zero.
    switch (item) {
    case TphStatus::Rectifier:
    case TphStatus::BatteryCharging:
    case TphStatus::Inverter:
    case TphStatus::StaticSwitch:
    case TphStatus::BypassAc:
    case TphStatus::BypassBreaker:
        return 1;
    default:
        return 0;
    }
}

TphUpsData::TphUpsData()
{
    for (int i = 0; i < kStatusCount; ++i)
        status[size_t(i)] = StatusItem(restingValue(i));
}

namespace {
template <typename Record>
void clearRecordValues(Record &r)
{
    for (auto &v : r.analog)
        v.clear();
    for (auto &v : r.rating)
        v.clear();
    for (auto &v : r.info)
        v.clear();
}
}

void SphUpsData::clearValues()
{
    clearRecordValues(*this);
}

void TphUpsData::clearValues()
{
    clearRecordValues(*this);
    // The flag must fall with the values, or it would still vouch for cleared readings.
    phasesCurrent = false;
}

namespace {
// Empty on purpose: copyRecord calls copyFlags for both record kinds, and this one has no further
// flag to carry over.
void copyFlags(const SphUpsData &, SphDisplaySnapshot &) {}

void copyFlags(const TphUpsData &live, TphDisplaySnapshot &snap)
{
    snap.phasesCurrent = live.phasesCurrent;
}

template <typename Live, typename Snap>
void copyRecord(const Live &live, Snap &snap)
{
    // Everything below reads this copy, so the live record is not touched again while the snapshot
    // is being set.
    const Live copy = live.snapshot();
    snap.commState = copy.commState;
    copyFlags(copy, snap);
    // The loops run to the live arrays' sizes, so the snapshot's arrays must be at least as long.
    for (size_t i = 0; i < copy.status.size(); ++i)
        snap.status[i].setValue(copy.status[i].value());
    for (size_t i = 0; i < copy.analog.size(); ++i)
        snap.analog[i].setValue(copy.analog[i].value());
    for (size_t i = 0; i < copy.rating.size(); ++i)
        snap.rating[i].setValue(copy.rating[i].value());
    for (size_t i = 0; i < copy.info.size(); ++i)
        snap.info[i].setValue(copy.info[i].value());
}
}

void copyToSnapshot(SphUpsData &live, SphDisplaySnapshot &snap)
{
    copyRecord(live, snap);
}

void copyToSnapshot(TphUpsData &live, TphDisplaySnapshot &snap)
{
    copyRecord(live, snap);
}
