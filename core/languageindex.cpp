/*
 * Resolves the locale afresh on each call from the current languageIndex.
 */
#include "core/languageindex.h"

#include "core/uilanguage.h"

int languageIndex = 0;

QLocale uiLocale()
{
    return localeOf(uiLanguageAt(languageIndex));
}
