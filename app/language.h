#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// The program's and Qt's translators of the chosen language; installed once and kept
// for the rest of the process (nullptr for the languages that use none).
extern QTranslator *appTranslator;
extern QTranslator *qtTranslator;

// Loads Qt's own catalogue of a language, by Qt's name for it ("pl", "zh_CN"): the
// copy among the program's files (bundledFolder/qt_<name>.qm), else the system's
// (systemFolder/qtbase_<name>.qm). False when neither loads.
bool loadQtCatalogue(QTranslator &translator, const QString &name, const QString &bundledFolder,
                     const QString &systemFolder);

// The language index a start chooses: the stored choice when langFlag is set (English
// when out of range), otherwise by the system locale.
int chooseLanguage(int language, bool langFlag, const QLocale &systemLocale);

// Chooses the UI language from the settings and the system locale, installs the
// catalogues, the style sheet and the font of that language and sets languageIndex.
// Once per process, during start-up, after the settings are loaded.
void selectUiLanguage();
