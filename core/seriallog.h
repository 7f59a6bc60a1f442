#pragma once

#include <QDateTime>
#include <QString>

// Appends one time-stamped line to "serial.log" beside the program. The first line
// of a run starts the file afresh, and so does the line after one that found the file
// larger than 1 MiB. The file stays open between lines and is opened again when its
// name no longer leads to it. Safe to call from any thread.
void serialLog(const QString &text);

// Where the lines go; tests point it elsewhere. Empty: the program folder.
void setSerialLogPath(const QString &path);
// The file the lines go to now.
QString serialLogPath();
// The run's last line, written without Qt (it may come from an exit hook while exit()
// tears the statics down) just before the process ends: a thread that logs after it
// waits for good.
void serialLogLastLine(const char *text);
// Readies what serialLogLastLine needs (its state, the time zone), so that a fault's
// handler may call it afterwards: it then allocates nothing.
void prepareSerialLogLastLine();

// Forgets that this run has written, so that the next line starts the file afresh.
void resetSerialLog();
// The next line appends to the file rather than start it afresh: lines of an earlier run
// that still matter (a shutdown guard's) stay.
void keepSerialLog();

// A line's time stamp: yyyy-MM-dd hh:mm:ss.zzz, as QDateTime writes it in the system
// locale.
QString serialLogStamp(const QDateTime &time);
// The stamp of that instant in local time, equal to serialLogStamp of the QDateTime.
QString serialLogStampAt(qint64 msecsSinceEpoch);
