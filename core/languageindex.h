#pragma once

#include <QLocale>

// The UI language of this run: 0 English, 1 Simplified Chinese, 2 Traditional Chinese,
// 3 Portuguese, 4 Italian, 5 Russian, 6 Spanish, 7 Polish. Written once during start-up,
// before any worker thread exists; read without a lock afterwards.
extern int languageIndex;

// The locale of the UI language, for dates and day names shown in it.
QLocale uiLocale();
