#include "app/language.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QTranslator>

#include "core/languageindex.h"
#include "core/settingsrecords.h"

QTranslator *appTranslator = nullptr;
QTranslator *qtTranslator = nullptr;

namespace {

enum LanguageNumber { English, SimplifiedChinese, TraditionalChinese, Portuguese, Italian, Russian, Spanish, Polish };

struct LanguageResources {
    const char *appCatalogue;   // nullptr: none
    const char *qtCatalogue;    // nullptr: none
    const char *styleSheet;     // nullptr: none
};

// In languageIndex order. Qt has no Russian catalogue among the resources, so that
// load fails and Qt's own texts stay in English. Polish takes the sheet of the other
// Latin-script languages: without its font sizes the Polish texts overflow their room.
const LanguageResources languages[8] = {
    {nullptr, nullptr, ":/qss/style_en.css"},
    {":/language/zh.qm", ":/language/qt_zh_CN.qm", ":/qss/style_cn.css"},
    {":/language/zh_tw.qm", ":/language/qt_zh_TW.qm", ":/qss/style_cn.css"},
    {":/language/pt.qm", ":/language/qt_pt.qm", ":/qss/style_en.css"},
    {":/language/it.qm", ":/language/qt_lt.qm", ":/qss/style_en.css"},
    {":/language/ru.qm", ":/language/qt_ru.qm", ":/qss/style_en.css"},
    {":/language/sp.qm", ":/language/qt_es.qm", ":/qss/style_en.css"},
    {":/language/pl.qm", nullptr, ":/qss/style_en.css"},
};

QTranslator *installCatalogue(const char *path)
{
    // A catalogue that does not load is installed all the same and translates nothing.
    auto *translator = new QTranslator;
    translator->load(QString::fromLatin1(path));
    QCoreApplication::installTranslator(translator);
    return translator;
}

void applyStyleSheet(const char *path)
{
    if (!path)
        return;
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray sheet = file.readAll();
    const int end = sheet.indexOf('\0');
    if (end >= 0)
        sheet.truncate(end);
    qApp->setStyleSheet(QString::fromUtf8(sheet));
    file.close();
}

} // namespace

int chooseLanguage(int language, bool langFlag, const QLocale &systemLocale)
{
    if (langFlag)
        return unsigned(language) <= Polish ? language : English;
    switch (systemLocale.country()) {
    case QLocale::China:
        return SimplifiedChinese;
    case QLocale::Italy:
        return Italian;
    case QLocale::Taiwan:
        return TraditionalChinese;
    default:
        break;
    }
    // A system in Italian or Portuguese outside those countries gets its language too.
    switch (systemLocale.language()) {
    case QLocale::Italian:
        return Italian;
    case QLocale::Portuguese:
        return Portuguese;
    default:
        return English;
    }
}

void selectUiLanguage()
{
    // Load the catalogues even where the resources sit in a static library.
    Q_INIT_RESOURCE(language);

    const SysConfig sys = sysConfig.snapshot();
    const int index = chooseLanguage(sys.Language, sys.LangFlag, QLocale());
    const LanguageResources &res = languages[index];

    if (index == Polish) {
        QFont font;
        font.setFamily(QStringLiteral("Microsoft YaHei"));
        QApplication::setFont(font);
    }
    if (res.appCatalogue)
        appTranslator = installCatalogue(res.appCatalogue);
    if (res.qtCatalogue)
        qtTranslator = installCatalogue(res.qtCatalogue);
    languageIndex = index;
    applyStyleSheet(res.styleSheet);
}
