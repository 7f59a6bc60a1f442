/*
 * Holds the caption lists shared by the views and formats a count of seconds as a run time.
 */
#include "ui/windowtexts.h"

#include <QObject>

QStringList timeRowCaptions;
QStringList batteryParamTexts;

// Each unit is taken out before the next: 93784 leaves 7384 after one day, giving "01d:02:03:04"
// untranslated.
QString formatRunTime(unsigned int seconds)
{
    const unsigned int days = seconds / 86400;
    seconds -= days * 86400;
    const unsigned int hours = seconds / 3600;
    seconds -= hours * 3600;
    const unsigned int minutes = seconds / 60;
    seconds -= minutes * 60;

    const QLatin1Char zero('0');
    QString text = QStringLiteral("%1:%2:%3")
                       .arg(hours, 2, 10, zero)
                       .arg(minutes, 2, 10, zero)
                       .arg(seconds, 2, 10, zero);
    if (days >= 1)
        text.prepend(QStringLiteral("%1").arg(days, 2, 10, zero) + QObject::tr("d:"));
    return text;
}
