#include "power/schedulecatchup.h"

#include <QWriteLocker>

#include "core/apppaths.h"
#include "core/seriallog.h"
#include "power/schedulestore.h"

namespace {

// A monthly date moved on by months steps of one month each: a day clamped to a short
// month stays clamped, so the day is the smallest month end met on the way. Any five
// years hold a February of 28 days, so no longer walk can clamp further.
QDate monthsOn(const QDate &date, qint64 months)
{
    const QDate first(date.year(), date.month(), 1);
    int day = date.day();
    for (qint64 m = 1; m <= qMin<qint64>(months, 60); ++m)
        day = qMin(day, first.addMonths(int(m)).daysInMonth());
    const QDate target = first.addMonths(int(months));
    return QDate(target.year(), target.month(), qMin(day, target.daysInMonth()));
}

// The first occurrence of the stored time after the minute nowKey, stepping by the
// frequency. The periods are counted, not walked: a row from years ago costs no more
// than one from yesterday.
QString firstAfter(const QString &stored, int frequency, const QString &nowKey, const QDate &today)
{
    QDate date;
    QTime time;
    if (!splitScheduleTime(stored, &date, &time))
        return QString();
    if (frequency == 1 || frequency == 2) {
        const qint64 step = frequency == 1 ? 1 : 7;
        const qint64 periods = date.daysTo(today) / step;
        if (periods > 0)
            date = date.addDays(periods * step);
    } else {
        const qint64 months = qint64(today.year() - date.year()) * 12 + today.month() - date.month();
        if (months > 0)
            date = monthsOn(date, months);
    }
    // The date is now at most one period before today's: a few steps reach past now.
    for (int i = 0; i < 4; ++i) {
        const QString text = scheduleTimeText(date, time);
        if (nowKey < scheduleMinuteKey(text))
            return text;
        date = frequency == 3 ? monthsOn(date, 1) : date.addDays(frequency == 1 ? 1 : 7);
    }
    return QString();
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
        time = firstAfter(time, frequency, nowKey, now.date());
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

    // Worked out on a copy: the link and the recording thread already run, and the live
    // state changes in one step from before the catch-up to after it.
    ScheduleState caughtUp;
    for (ScheduleEntry &e : entries) {
        catchUpEntry(e, now);
        if (e.weekday == -1)
            caughtUp.taskList << e;
        else
            caughtUp.weeklyList << e;
    }
    computeNextScheduleTimes(caughtUp);

    QWriteLocker lock(&scheduleState.lock);
    scheduleState = caughtUp;
    if (read == ScheduleReadResult::Unreadable)
        return;   // the stored table is all there is of the schedules: keep it
    saveScheduleSnapshot();
}
