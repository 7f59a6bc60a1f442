#pragma once

// Start-up loaders of param.ini and the SQLite side tables in the settings folder, with
// their paths from appPaths. They run on the GUI thread before any worker thread exists,
// store each settings group under its own write lock and write nothing of their own (a
// side file's cut-off write is rolled back by SQLite): a missing key gives its default, a
// missing or unreadable side table is skipped.

// param.ini into the settings groups; the phone list (sms.db) is read right after the
// SMS keys and the recipient list (smtp.db) right after the e-mail keys.
void loadSettings();

// Empties the command queue, then queues one command per row of table control in
// control.db: column 0 the type, column 1 the minutes, every other field 0.
void loadStartupCommands();

// Appends one trap receiver per row of table snmp in snmp.db to the trap list.
void loadSnmpTraps();
