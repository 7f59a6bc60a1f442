#include "app/language.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/languageindex.h"
#include "core/settingsrecords.h"

QTranslator *appTranslator = nullptr;
QTranslator *qtTranslator = nullptr;

namespace {

enum LanguageNumber { English, SimplifiedChinese, TraditionalChinese, Portuguese, Italian, Russian, Spanish, Polish };

struct LanguageResources {
    const char *appCatalogue;   // nullptr: none
    const char *qtCatalogue;    // Qt's name of the language (loadQtCatalogue); nullptr: none
    const char *styleSheet;     // nullptr: none
};

// In languageIndex order. Qt's dialogs take Brazilian Portuguese: Qt 5 has no European
// Portuguese catalogue. Polish takes the sheet of the other Latin-script languages: without
// its font sizes the Polish texts overflow their room.
const LanguageResources languages[8] = {
    {nullptr, nullptr, ":/qss/style_en.css"},
    {":/language/zh.qm", "zh_CN", ":/qss/style_cn.css"},
    {":/language/zh_tw.qm", "zh_TW", ":/qss/style_cn.css"},
    {":/language/pt.qm", "pt_BR", ":/qss/style_en.css"},
    {":/language/it.qm", "it", ":/qss/style_en.css"},
    {":/language/ru.qm", "ru", ":/qss/style_en.css"},
    {":/language/sp.qm", "es", ":/qss/style_en.css"},
    {":/language/pl.qm", "pl", ":/qss/style_en.css"},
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

bool loadQtCatalogue(QTranslator &translator, const QString &name, const QString &bundledFolder,
                     const QString &systemFolder)
{
    const QString files[] = {bundledFolder + QStringLiteral("/qt_%1.qm").arg(name),
                             systemFolder + QStringLiteral("/qtbase_%1.qm").arg(name)};
    for (const QString &file : files) {
        if (QFileInfo::exists(file) && translator.load(file))
            return true;
    }
    return false;
}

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
    if (res.qtCatalogue) {
        // Installed even when none loads, as the program's own catalogue is.
        qtTranslator = new QTranslator;
        loadQtCatalogue(*qtTranslator, QString::fromLatin1(res.qtCatalogue), QStringLiteral(":/language"),
                        QLibraryInfo::location(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(qtTranslator);
    }
    languageIndex = index;
    applyStyleSheet(res.styleSheet);
}
