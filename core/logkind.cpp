/*
 * Maps a log kind's number to its fixed name; the case numbers must match LogKind, and an unknown
 * kind gives a null string.
 */
#include "core/logkind.h"

QString logKindName(int kind)
{
    switch (kind) {
    case 0: return QStringLiteral("NoDataBaseType");
    case 1: return QStringLiteral("SPhUPSAnalog");
    case 2: return QStringLiteral("SPhUPSAlarm");
    case 3: return QStringLiteral("TPhUPSAnalog");
    case 4: return QStringLiteral("TPhUPSAlarm");
    case 5: return QStringLiteral("schedule");
    default: return QString();
    }
}
