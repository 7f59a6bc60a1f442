#pragma once

#include <QString>

// Appends one time-stamped line to "serial.log" beside the program. The first line
// of a run starts the file afresh, and so does the line after one that found the file
// larger than 1 MiB. Communication thread only, or the start-up loaders before any
// worker thread runs.
void serialLog(const QString &text);

// Where the lines go; tests point it elsewhere. Empty: the program folder.
void setSerialLogPath(const QString &path);
// Forgets that this run has written, so that the next line starts the file afresh.
void resetSerialLog();
