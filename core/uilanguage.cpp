/*
 * Turns a language index into a locale, and a system locale into a language index.
 */
#include "core/uilanguage.h"

int languageIndex = 0;

QLocale uiLocale()
{
    return localeOf(uiLanguageAt(languageIndex));
}

QLocale localeOf(const UiLanguage &language)
{
    return QLocale(language.language, language.script, language.country);
}

int systemUiLanguage(const QLocale &systemLocale)
{
    // Countries get a full pass first, so a later row's country beats an earlier row's language:
    // Portuguese in Italy gives 4 (Italian), not 3.
    for (int i = 0; i < uiLanguageCount; ++i) {
        const QLocale::Country country = uiLanguages[i].systemCountry;
        if (country != QLocale::AnyCountry && country == systemLocale.country())
            return i;
    }
    for (int i = 0; i < uiLanguageCount; ++i) {
        const QLocale::Language language = uiLanguages[i].systemLanguage;
        if (language != QLocale::AnyLanguage && language == systemLocale.language())
            return i;
    }
    return 0;
}
