#pragma once

#include <QLocale>

// The UI language of this run: an index into uiLanguages (core/uilanguage.h), 0 English.
// Written once during start-up, before any worker thread exists; read without a lock
// afterwards.
extern int languageIndex;

// The locale of the UI language, for dates and day names shown in it.
QLocale uiLocale();
