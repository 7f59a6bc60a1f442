#pragma once

#include <iterator>

#include <QLocale>

// One UI language: what each part that adapts to the language takes from it.
struct UiLanguage {
    // The name the settings list shows, translated there (context "SysSetDialog").
    const char *name;
    // The program's catalogue: resources/translations/<catalogue>.ts, built into
    // ":/language/<catalogue>.qm" (listed in resources/CMakeLists.txt); nullptr: none, the
    // source texts.
    const char *catalogue;
    // Qt's name of the language: its own catalogue qtbase_<qtCatalogue>.qm (or one merged
    // from two, see resources/CMakeLists.txt), bundled as ":/language/qt_<qtCatalogue>.qm";
    // nullptr: none.
    const char *qtCatalogue;
    const char *styleSheet;      // the application style sheet, a resource
    const char *fontFamily;      // the application font's family; nullptr: Qt's default
    // The locale of dates and day names shown in the language.
    QLocale::Language language;
    QLocale::Script script;
    QLocale::Country country;
    // Without a stored choice a system locale of this country picks the language, else
    // one of this language; AnyCountry and AnyLanguage pick none.
    QLocale::Country systemCountry;
    QLocale::Language systemLanguage;
    const char *mailLanguages;   // X-Accept-Language of the mails
    const char *helpSuffix;      // the user manual help_<helpSuffix>.chm
};

// The UI languages in languageIndex order, which is the order of the Language setting's
// numbers and of the settings list. The first also stands for a number out of range.
// A new language goes last (the numbers are stored) and needs: its row here; its
// catalogue resources/translations/<catalogue>.ts; its entry in CORVANE_LANGUAGES of
// resources/CMakeLists.txt; and its name (the row's first field) translated in the
// context "SysSetDialog" of every other catalogue.
inline constexpr UiLanguage uiLanguages[] = {
    {QT_TRANSLATE_NOOP("SysSetDialog", "English"), nullptr, nullptr, ":/qss/style_en.css", nullptr,
     QLocale::English, QLocale::AnyScript, QLocale::UnitedStates,
     QLocale::AnyCountry, QLocale::AnyLanguage, "en,en-us", "en"},
    {QT_TRANSLATE_NOOP("SysSetDialog", "Simplified Chinese"), "zh", "zh_CN", ":/qss/style_cn.css", nullptr,
     QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China,
     QLocale::China, QLocale::AnyLanguage, "zh,zh-cn,zh-sg", "cn"},
    {QT_TRANSLATE_NOOP("SysSetDialog", "Traditional Chinese"), "zh_tw", "zh_TW", ":/qss/style_cn.css", nullptr,
     QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan,
     QLocale::Taiwan, QLocale::AnyLanguage, "zh-hk,zh-mo,zh-tw", "tw"},
    // Qt's dialogs: the older European Portuguese catalogue over the Brazilian one, which
    // fills what it lacks.
    {QT_TRANSLATE_NOOP("SysSetDialog", "Portuguese"), "pt", "pt_PT", ":/qss/style_en.css", nullptr,
     QLocale::Portuguese, QLocale::AnyScript, QLocale::Portugal,
     QLocale::AnyCountry, QLocale::Portuguese, "en,en-us", "en"},
    {QT_TRANSLATE_NOOP("SysSetDialog", "Italian"), "it", "it", ":/qss/style_en.css", nullptr,
     QLocale::Italian, QLocale::AnyScript, QLocale::Italy,
     QLocale::Italy, QLocale::Italian, "en,en-us", "en"},
    {QT_TRANSLATE_NOOP("SysSetDialog", "Russian"), "ru", "ru", ":/qss/style_en.css", nullptr,
     QLocale::Russian, QLocale::AnyScript, QLocale::Russia,
     QLocale::AnyCountry, QLocale::AnyLanguage, "en,en-us", "en"},
    {QT_TRANSLATE_NOOP("SysSetDialog", "Spanish"), "sp", "es", ":/qss/style_en.css", nullptr,
     QLocale::Spanish, QLocale::AnyScript, QLocale::Spain,
     QLocale::AnyCountry, QLocale::AnyLanguage, "en,en-us", "en"},
    // The sheet of the other Latin-script languages: without its font sizes the Polish
    // texts overflow their room.
    {QT_TRANSLATE_NOOP("SysSetDialog", "Polish"), "pl", "pl", ":/qss/style_en.css", "Microsoft YaHei",
     QLocale::Polish, QLocale::AnyScript, QLocale::Poland,
     QLocale::AnyCountry, QLocale::AnyLanguage, "en,en-us", "en"},
};

constexpr int uiLanguageCount = int(std::size(uiLanguages));

// A language index as it is, or 0 for one out of range.
constexpr int validUiLanguage(int index)
{
    return unsigned(index) < unsigned(uiLanguageCount) ? index : 0;
}

// The row of a language index; the first row for one out of range.
constexpr const UiLanguage &uiLanguageAt(int index)
{
    return uiLanguages[validUiLanguage(index)];
}

// The locale of a language, for dates and day names shown in it.
QLocale localeOf(const UiLanguage &language);

// The language index a system locale picks when no choice is stored: the first row of its
// country, else the first of its language, else the first row.
int systemUiLanguage(const QLocale &systemLocale);

// The UI language of this run: an index into uiLanguages, 0 English. Written once during
// start-up, before any worker thread exists; read without a lock afterwards.
extern int languageIndex;

// The locale of the UI language, for dates and day names shown in it.
QLocale uiLocale();
