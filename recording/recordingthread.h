#pragma once

#include <QDateTime>
#include <QString>
#include <QThread>
#include <QVariantList>

#include "recording/logfiles.h"

// One insert statement of a log file and the values bound to its placeholders.
struct LogInsert {
    QString sql;
    QVariantList values;
};

// The recording thread. Once a second, on its own thread: an analog row every
// RInterval ticks while the link is up, then the alarm-log flush, then the schedule
// runner. Each step takes the current time as an argument so that one tick can be run
// directly.
// A posted event also wakes the thread to write it at once.
class RecordingThread : public QThread {
    Q_OBJECT
public:
    explicit RecordingThread(QObject *parent = nullptr);
    ~RecordingThread() override;

    // Ends the event loop and waits, without a time limit, for the tick in progress.
    void stopAndWait();

    // One tick's work at the time now (local or UTC: each step that writes or compares
    // works in local time).
    void tick(const QDateTime &now);

    // Writes one analog row when the link of the configured family is up.
    void recordAnalog(const QDateTime &now);
    bool writeAnalogRecord(int kind, const QString &connection, const QDateTime &now);

    // Writes the queued events into the month's alarm log. An event leaves the queue
    // only once its row is committed; the rest wait for the next tick or post.
    void flushAlarmEvents(const QDateTime &now);
    bool writeAlarmEvents(int kind, const QString &connection, const QDateTime &now);

    // Writes one serial.log line with the number of events the queue's bound dropped
    // since the last report, if any: one line per tick at most, however many.
    void reportDroppedEvents();

    // The last write of the queue at teardown, once this thread and the threads that
    // post events have stopped; on the owner's thread. Does nothing while running.
    void writeLeftoverEvents(const QDateTime &now);

    // The schedule runner, last step of each tick, at now. Due and past times move on
    // through rollDueScheduleTime.
    static void checkSchedule(const QDateTime &now);

    static LogInsert buildInsertSql(int kind, const QDateTime &now);
    static LogInsert buildSphAnalogInsertSql(const QDateTime &now);
    static LogInsert buildTphAnalogInsertSql(const QDateTime &now);
    static LogInsert buildAlarmInsertSql(int code, const QDateTime &time);

    // Ticks since the last analog row.
    int tickCounter() const { return m_tickCounter; }

public slots:
    void threadTimer();

protected:
    void run() override;

private:
    int m_tickCounter = 0;
};
