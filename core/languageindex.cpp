#include "core/languageindex.h"

int languageIndex = 0;

QLocale uiLocale()
{
    switch (languageIndex) {
    case 1:
        return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    case 2:
        return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    case 3:
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    case 4:
        return QLocale(QLocale::Italian, QLocale::Italy);
    case 5:
        return QLocale(QLocale::Russian, QLocale::Russia);
    case 6:
        return QLocale(QLocale::Spanish, QLocale::Spain);
    case 7:
        return QLocale(QLocale::Polish, QLocale::Poland);
    default:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}
