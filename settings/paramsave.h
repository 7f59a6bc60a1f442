#pragma once

// Commit and save of the settings groups: each copies its edit copy (core/parameditbuffers.h)
// into the live record under the group's write lock, then writes the group's keys to
// param.ini and, for the groups with lists, rewrites the side file. The live values are
// committed whether or not the files can be written; the result is false when a file could
// not be written. GUI thread; never two locks at once, no lock while a file is written.
bool ComParamSave();
bool SysParamSave();
bool SmsParamSave();
bool EmailParamSave();
bool BatteryParamSave();
// Writes only what changed: the start flag when it differs from the live one, the trap
// list when the agent is on and the list was edited.
bool SnmpParamSave();
