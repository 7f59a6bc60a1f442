#pragma once

#include <QLocale>

class QTranslator;

// The program's and Qt's translators of the chosen language; installed once and kept
// for the rest of the process (nullptr for the languages that use none).
extern QTranslator *appTranslator;
extern QTranslator *qtTranslator;

// The language index a start chooses: the stored choice when langFlag is set (English
// when out of range), otherwise by the system locale.
int chooseLanguage(int language, bool langFlag, const QLocale &systemLocale);

// Chooses the UI language from the settings and the system locale, installs the
// catalogues, the style sheet and the font of that language and sets languageIndex.
// Once per process, during start-up, after the settings are loaded.
void selectUiLanguage();
