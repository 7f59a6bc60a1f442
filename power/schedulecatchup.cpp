#include "power/schedulecatchup.h"

#include "core/apppaths.h"
#include "core/seriallog.h"
#include "power/schedulestore.h"

#include <QWriteLocker>

namespace {

// The first occurrence of time after the minute nowKey, stepping by the frequency.
QString firstAfter(const QDateTime &time, int frequency, const QString &nowKey, const QDateTime &now)
{
    QDateTime t = time;
    // Whole days and weeks can be skipped at once; months step one by one, since a day
    // clamped to a short month stays clamped.
    if (frequency == 1 || frequency == 2) {
        const qint64 step = frequency == 1 ? 1 : 7;
        const qint64 periods = t.date().daysTo(now.date()) / step - 1;
        if (periods > 0)
            t = t.addDays(periods * step);
    }
    QString text = formatScheduleTime(t);
    while (!(nowKey < scheduleMinuteKey(text))) {
        const QDateTime next = frequency == 3 ? t.addMonths(1) : t.addDays(frequency == 1 ? 1 : 7);
        const QString nextText = formatScheduleTime(next);
        // A step that does not move forward would never end.
        if (!scheduleTimeEarlier(text, nextText))
            return QString();
        t = next;
        text = nextText;
    }
    return text;
}

void catchUpTime(QString &time, int frequency, const QDateTime &now, const char *what)
{
    if (time.isEmpty())
        return;
    const QDateTime parsed = parseScheduleTime(time);
    if (!parsed.isValid()) {
        serialLog(QStringLiteral("schedule.db: %1 time \"%2\" cannot be read; it is dropped")
                      .arg(QLatin1String(what), time));
        time.clear();
        return;
    }
    const QString nowKey = scheduleMinuteKey(formatScheduleTime(now));
    if (nowKey < scheduleMinuteKey(time))
        return;   // still ahead
    if (frequency == 0)
        time.clear();
    else if (frequency >= 1 && frequency <= 3)
        time = firstAfter(parsed, frequency, nowKey, now);
}

} // namespace

void catchUpEntry(ScheduleEntry &entry, const QDateTime &now)
{
    catchUpTime(entry.nextSelftestTime, entry.Frequency, now, "self-test");
    catchUpTime(entry.nextShutdownTime, entry.Frequency, now, "shutdown");
    catchUpTime(entry.nextStartupTime, entry.Frequency, now, "start-up");
}

void catchUpSchedules()
{
    catchUpSchedules(QDateTime::currentDateTime());
}

void catchUpSchedules(const QDateTime &now)
{
    QList<ScheduleEntry> entries;
    const ScheduleReadResult read =
        readScheduleTable(appPaths[scheduleDbPath], QStringLiteral("schedule_main"), &entries);

    QWriteLocker lock(&scheduleState.lock);
    scheduleState.taskList.clear();
    scheduleState.weeklyList.clear();
    for (ScheduleEntry &e : entries) {
        catchUpEntry(e, now);
        if (e.weekday == -1)
            scheduleState.taskList << e;
        else
            scheduleState.weeklyList << e;
    }
    computeNextScheduleTimes(scheduleState);
    if (read == ScheduleReadResult::Unreadable)
        return;   // the stored table is all there is of the schedules: keep it
    saveSchedule(scheduleState, appPaths[paramIniPath], appPaths[scheduleDbPath],
                 QStringLiteral("schedule_data"));
}
