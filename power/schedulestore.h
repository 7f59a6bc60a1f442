#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "power/schedulestate.h"

// The two stores of the schedules: seven keys of param.ini and table schedule of
// schedule.db. Plain functions on a given state; the callers hold the state's lock.

// The create statement of table schedule, with its column order and declared types
// (start-up time before shutdown time).
extern const QString scheduleCreateSql;

// Writes NextSD_Time, NextSU_Time, NextST_Time, NextTType, TestTime,
// listorlist1ShutdownFlag and listorlist1StartupFlag. False when the file was not written.
bool writeScheduleKeys(const ScheduleState &state, const QString &iniPath);

// Drops, creates and fills table schedule under the connection name: task entries, then
// weekly entries, each in list order, values bound. Creates the folder when missing.
bool rewriteScheduleTable(const ScheduleState &state, const QString &dbPath,
                          const QString &connection);

// The keys, then the table.
bool saveSchedule(const ScheduleState &state, const QString &iniPath, const QString &dbPath,
                  const QString &connection);

// The save of the live state through "schedule_data", by the catch-up and the runner.
// The caller holds the state's write lock across its change and this save, so that no
// save interleaves with another and no reader sees a half-changed state.
void saveScheduleSnapshot();

enum class ScheduleReadResult {
    Missing,    // no schedule.db: nothing stored
    Read,       // the table was read (rows that fail their checks are left out)
    Unreadable  // the file exists but could not be opened or read
};

// Checks one row of "select * from schedule" (columns in the table's order) and makes
// it an entry. False, with the reason, for a row that must not be used: a number that
// is no whole number or lies outside its range, or a time in a field that the task
// does not use. An unreadable time is not a reason: it is left for the caller.
bool scheduleEntryFromRow(const QList<QVariant> &row, ScheduleEntry *entry, QString *why);

// Reads every usable row in table order, opening the file read-only under the
// connection name; each skipped row gives a line in serial.log. When rows are skipped the
// file is first copied to "<file>.rejected" (Unreadable, with the usable rows, when no copy
// can be made, so that nobody rewrites it).
ScheduleReadResult readScheduleTable(const QString &dbPath, const QString &connection,
                                     QList<ScheduleEntry> *entries);
