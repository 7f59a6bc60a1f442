#include "app/language.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "core/settingsrecords.h"
#include "core/uilanguage.h"

QTranslator *appTranslator = nullptr;
QTranslator *qtTranslator = nullptr;

namespace {

QTranslator *installCatalogue(const QString &path)
{
    // A catalogue that does not load is installed all the same and translates nothing.
    auto *translator = new QTranslator;
    translator->load(path);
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
        return validUiLanguage(language);
    return systemUiLanguage(systemLocale);
}

void selectUiLanguage()
{
    // Load the catalogues even where the resources sit in a static library.
    Q_INIT_RESOURCE(language);

    const SysConfig sys = sysConfig.snapshot();
    const int index = chooseLanguage(sys.Language, sys.LangFlag, QLocale::system());
    const UiLanguage &res = uiLanguages[index];

    if (res.fontFamily) {
        QFont font;
        font.setFamily(QString::fromLatin1(res.fontFamily));
        QApplication::setFont(font);
    }
    if (res.catalogue)
        appTranslator = installCatalogue(QStringLiteral(":/language/%1.qm").arg(QLatin1String(res.catalogue)));
    if (res.qtCatalogue) {
        // Installed even when none loads, as the program's own catalogue is.
        qtTranslator = new QTranslator;
        loadQtCatalogue(*qtTranslator, QString::fromLatin1(res.qtCatalogue), QStringLiteral(":/language"),
                        QLibraryInfo::location(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(qtTranslator);
    }
    languageIndex = index;
    // Qt's dialogs (file dates and sizes, say) format in the UI language. Stored numbers
    // and times are written and read in the C or the system locale, never this one.
    QLocale::setDefault(uiLocale());
    applyStyleSheet(res.styleSheet);
}
