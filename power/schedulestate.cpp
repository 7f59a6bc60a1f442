#include "power/schedulestate.h"

#include <QReadLocker>

ScheduleState scheduleState;

QString nextScheduledShutdownText()
{
    QReadLocker lock(&scheduleState.lock);
    return scheduleState.NextSD_Time;
}

QDateTime parseScheduleTime(const QString &text)
{
    static const QString format = QStringLiteral("yyyy-MM-dd hh:mm");
    if (text.size() < format.size())
        return QDateTime();
    // Anything after the minute must be a separate word (the day name).
    if (text.size() > format.size() && text.at(format.size()) != QLatin1Char(' '))
        return QDateTime();
    const QDateTime time = QDateTime::fromString(text.left(format.size()), format);
    return time.isValid() ? time : QDateTime();
}
