/*
 * Returns plain text unchanged and quotes the rest, so a"b becomes "a""b".
 */
#include "core/csvfield.h"

QString csvField(const QString &text)
{
    for (const QChar ch : text) {
        if (ch == QLatin1Char(',') || ch == QLatin1Char('"') || ch == QLatin1Char('\n')
            || ch == QLatin1Char('\r')) {
            QString quoted = text;
            // Doubled before wrapping, or the outer quotes would be doubled too.
            quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
            return QLatin1Char('"') + quoted + QLatin1Char('"');
        }
    }
    return text;
}
