/*
 * Runs in two roles: with a child variable in the environment the program does one language setup
 * and prints what came of it, otherwise it runs the tests. startLanguage() starts the program
 * again as that child and compares the printed lines by position, so it and runChild() have to
 * change together. The remaining tests stay in one process: they call chooseLanguage() and
 * loadQtCatalogue() directly, or put a style sheet on a widget and read back its palette, font and
 * pixels. The order of the rows in uiLanguages ties the tests together, as expected indexes and
 * the rows of qtTexts count by it.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWriteLocker>
#include <QtTest>

#include "app/language.h"
#include "core/settingsrecords.h"
#include "core/uilanguage.h"

// The UI language of a start: the choice, the catalogues, the style sheet and the font.
// Each start is a run of this program in child mode, with the settings and the system
// locale (LANG, LC_ALL) of the case.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests among the private slots and takes the rows of a test from the slot
    // with the same name plus _data, so the names have to stay in pairs.
    void startLanguage_data();
    void startLanguage();
    void choice_data();
    void choice();
    void qtCatalogue_data();
    void qtCatalogue();
    void portugueseQtTexts_data();
    void portugueseQtTexts();
    void styleSheetRules_data();
    void styleSheetRules();
};

namespace {

// A non-empty value selects the child role in main() and carries the stored setting: "5,1" is
// language 5 with the flag set, "0,0" is language 0 without it.
const char *const childVar = "CORVANE_LANGUAGE_CHILD";

// Gives an empty string when the file cannot be read. startLanguage() checks for that before it
// starts a child, and runChild() deals with an empty application sheet before it compares, so an
// unreadable file does not count as a match there.
QString sourceFile(const QString &relative)
{
    QFile f(qEnvironmentVariable("CORVANE_SOURCE_DIR") + "/" + relative);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Tells a translator that was never made from one that holds no catalogue. The English rows expect
// "none", so for them the pointer itself has to be null; an empty translator would fail the row.
QString translatorState(const QTranslator *t)
{
    if (!t)
        return QStringLiteral("none");
    return t->isEmpty() ? QStringLiteral("empty") : QStringLiteral("loaded");
}

// One start: the settings come in the child variable as "Language,LangFlag".
int runChild(int argc, char **argv)
{
    // The application object comes first, because the style sheet, the font and the translations
    // are read back through it after the choice.
    QApplication app(argc, argv);
    const QList<QByteArray> setting = qgetenv(childVar).split(',');
    {
        // The braces release the lock before selectUiLanguage() runs. A QReadWriteLock is not
        // recursive by default, so holding it over the call could block this thread on its own
        // lock.
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.Language = setting.value(0).toInt();
        sysConfig.LangFlag = setting.value(1) == "1";
    }
    // No row expects this index, so a selection that leaves languageIndex untouched fails the
    // first comparison instead of passing as some language.
    languageIndex = -99;
    selectUiLanguage();

    // The sheet is named by comparing its whole text with the source files; "other" remains when a
    // sheet is set but equals neither of them.
    QString sheet = QStringLiteral("other");
    if (app.styleSheet().isEmpty())
        sheet = QStringLiteral("none");
    else if (app.styleSheet() == sourceFile("resources/qss/style_cn.css"))
        sheet = QStringLiteral("cn");
    else if (app.styleSheet() == sourceFile("resources/qss/style_en.css"))
        sheet = QStringLiteral("en");

    // Read again after the selection, so that the parent can compare it with the value it passed
    // in.
    int storedLanguage;
    {
        QWriteLocker lock(&sysConfig.lock);
        storedLanguage = sysConfig.Language;
    }
    QTextStream out(stdout);
    // The parent decodes the output as UTF-8. Without this the stream would use the codec of the
    // child's locale, which differs from row to row and may not be able to hold Chinese or Russian
    // text.
    out.setCodec("UTF-8");
    out << languageIndex << '\n'
        << translatorState(appTranslator) << '\n'
        << translatorState(qtTranslator) << '\n'
        << sheet << '\n'
        << QApplication::font().family() << '\n'
        << QCoreApplication::translate("MainWindow", "Utility supply fault") << '\n'
        << QCoreApplication::translate("QPlatformTheme", "Cancel") << '\n'
        << QCoreApplication::translate("QFileDialog", "Look in:") << '\n'
        << QCoreApplication::translate("QPrintDialog", "Print") << '\n'
        << QCoreApplication::translate("QObject", "The application is running!") << '\n'
        << storedLanguage << '\n'
        << QLocale().name() << '\n'
        << QLocale::system().name() << '\n';
    return 0;
}

// Texts of Qt's own dialogs (button, file chooser, print dialog) in each language index.
const char *const qtTexts[8][3] = {
    {"Cancel", "Look in:", "Print"},
    {"取消", "查找范围：", "打印"},
    {"取消", "尋找於：", "列印"},
    {"Cancelar", "Procurar em:", "Imprimir"},
    {"Annulla", "Cerca in:", "Stampa"},
    {"Отмена", "Перейти к:", "Печать"},
    {"Cancelar", "Ver en:", "Imprimir"},
    {"Anuluj", "Szukaj w:", "Drukowanie"},
};

// The index of the table's row of that name.
int rowNamed(const char *name)
{
    // Looking a row up by name keeps the expectations in choice_data() right when rows of the
    // table move.
    for (int i = 0; i < uiLanguageCount; ++i) {
        if (qstrcmp(uiLanguages[i].name, name) == 0)
            return i;
    }
    // qFatal() ends the process, so a misspelt name stops the run while the rows are being built.
    qFatal("no language row named %s", name);
    return -1;
}

// A locale whose language and country no row of the table picks: it falls back to English.
QString lackingLocale()
{
    // The first candidate that passes is taken. Searching at run time keeps the tests valid when
    // the table gains a row: with a German row, de_DE is passed over and fr_FR is tried.
    for (const char *name : {"de_DE", "fr_FR", "nl_NL", "da_DK", "sv_SE", "fi_FI", "el_GR", "tr_TR"}) {
        const QLocale locale(QString::fromLatin1(name));
        bool picked = false;
        // Stricter than the choice itself: a locale is also refused when it merely shares the
        // language of a row, even if that row is not one the system locale can pick.
        for (const UiLanguage &row : uiLanguages) {
            if (row.systemCountry == locale.country() || row.systemLanguage == locale.language()
                || row.language == locale.language())
                picked = true;
        }
        if (!picked)
            return QString::fromLatin1(name);
    }
    qFatal("every candidate locale has a language row");
    return QString();
}

} // namespace

// The first three columns are the child's input, the other five what it should report. The fault
// text is translated by the application's catalogue, so it shows that the right catalogue is
// loaded and not just some catalogue.
void LanguageTest::startLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("langFlag");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("qt");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("fault");

    const QString englishFault = QStringLiteral("Utility supply fault");
    // Stored choice; the locale (Taiwan) must not matter.
    QTest::newRow("stored English") << 0 << true << "zh_TW.UTF-8" << 0 << "none" << "none" << "en" << englishFault;
    // A German locale would lead to English by itself, so a Chinese result can come only from the
    // stored 1. The other stored languages use the same locale for the same reason.
    QTest::newRow("stored Simplified Chinese") << 1 << true << "de_DE.UTF-8" << 1 << "loaded" << "loaded"
                                               << "cn" << QString::fromUtf8("市电异常");
    QTest::newRow("stored Traditional Chinese") << 2 << true << "de_DE.UTF-8" << 2 << "loaded" << "loaded"
                                                << "cn" << QString::fromUtf8("市電異常");
    QTest::newRow("stored Portuguese") << 3 << true << "de_DE.UTF-8" << 3 << "loaded" << "loaded" << "en"
                                       << QString::fromUtf8("Falha na rede elétrica");
    QTest::newRow("stored Italian") << 4 << true << "de_DE.UTF-8" << 4 << "loaded" << "loaded" << "en"
                                    << "Anomalia della rete elettrica";
    QTest::newRow("stored Russian") << 5 << true << "de_DE.UTF-8" << 5 << "loaded" << "loaded" << "en"
                                    << QString::fromUtf8("Сбой сетевого питания");
    QTest::newRow("stored Spanish") << 6 << true << "de_DE.UTF-8" << 6 << "loaded" << "loaded" << "en"
                                    << "Fallo de la red eléctrica";
    // Polish has the sheet of the other Latin-script languages, so its texts get the same sizes.
    QTest::newRow("stored Polish") << 7 << true << "de_DE.UTF-8" << 7 << "loaded" << "loaded" << "en"
                                   << "Awaria zasilania sieciowego";
    // uiLanguageCount is the first index past the last row. The locale is Chinese on purpose: an
    // invalid stored choice has to give index 0, and falling back to the system locale would show
    // up as index 1.
    QTest::newRow("stored past the table") << uiLanguageCount << true << "zh_CN.UTF-8" << 0 << "none" << "none"
                                           << "en" << englishFault;
    // The same at the lower end, where a check against the upper bound alone would let the index
    // through.
    QTest::newRow("stored -1") << -1 << true << "zh_CN.UTF-8" << 0 << "none" << "none" << "en" << englishFault;
    // No stored choice: the system locale decides, the stored language does not.
    QTest::newRow("China") << 5 << false << "zh_CN.UTF-8" << 1 << "loaded" << "loaded" << "cn"
                           << QString::fromUtf8("市电异常");
    QTest::newRow("Taiwan") << 0 << false << "zh_TW.UTF-8" << 2 << "loaded" << "loaded" << "cn"
                            << QString::fromUtf8("市電異常");
    QTest::newRow("Italy") << 0 << false << "it_IT.UTF-8" << 4 << "loaded" << "loaded" << "en"
                           << "Anomalia della rete elettrica";
    // The stored 1 would give Simplified Chinese if the cleared flag were ignored.
    QTest::newRow("a locale the table lacks") << 1 << false << lackingLocale() + ".UTF-8" << 0 << "none" << "none"
                                              << "en" << englishFault;
    QTest::newRow("United States") << 0 << false << "en_US.UTF-8" << 0 << "none" << "none" << "en" << englishFault;
    // The table has a Russian row, at index 5, but the system locale does not select it; that
    // language has to be stored.
    QTest::newRow("Russia") << 0 << false << "ru_RU.UTF-8" << 0 << "none" << "none" << "en" << englishFault;
    QTest::newRow("Brazil") << 0 << false << "pt_BR.UTF-8" << 3 << "loaded" << "loaded" << "en"
                            << QString::fromUtf8("Falha na rede elétrica");
    // Here the language decides, as Switzerland is not a country that leads to the Italian row.
    QTest::newRow("Italian in Switzerland") << 0 << false << "it_CH.UTF-8" << 4 << "loaded" << "loaded" << "en"
                                            << "Anomalia della rete elettrica";
    QTest::newRow("C locale") << 0 << false << "C" << 0 << "none" << "none" << "en" << englishFault;
}

void LanguageTest::startLanguage()
{
    QFETCH(int, language);
    QFETCH(bool, langFlag);
    QFETCH(QString, locale);
    QFETCH(int, index);
    QFETCH(QString, app);
    QFETCH(QString, qt);
    QFETCH(QString, sheet);
    QFETCH(QString, fault);
    // Checked first, because otherwise the child would report its sheet as "other" and the failure
    // would look like a wrong style sheet.
    QVERIFY2(!sourceFile("resources/qss/style_en.css").isEmpty(), "CORVANE_SOURCE_DIR is not set");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(childVar, QString::number(language) + "," + (langFlag ? "1" : "0"));
    // LC_ALL takes precedence over LANG and the other LC_ variables. Those that could name a
    // further language are removed below, so the environment of whoever runs the tests has no say
    // in the result.
    env.insert("LANG", locale);
    env.insert("LC_ALL", locale);
    env.remove("LC_MESSAGES");
    env.remove("LANGUAGE");
    QProcess start;
    start.setProcessEnvironment(env);
    // Warnings on standard error stay out of the output, where an extra line would shift the
    // numbering.
    start.setProcessChannelMode(QProcess::SeparateChannels);
    start.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(start.waitForFinished(20000));
    QCOMPARE(start.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(start.readAllStandardOutput()).split('\n');
    // Thirteen values, each followed by a line break, split into fourteen pieces with an empty
    // last one. The check keeps the at() calls below in range and shows the output of a child that
    // stopped early.
    QVERIFY2(lines.size() >= 13, qPrintable(lines.join('|')));

    QCOMPARE(lines.at(0).toInt(), index);
    QCOMPARE(lines.at(1), app);
    QCOMPARE(lines.at(2), qt);
    QCOMPARE(lines.at(3), sheet);
    // A null family means that the row asks for no font of its own; then the family is whatever
    // the system gives, and can only be checked for what it must not be.
    if (const char *family = uiLanguageAt(index).fontFamily)
        QCOMPARE(lines.at(4), QString::fromLatin1(family));
    else
        QVERIFY(lines.at(4) != QStringLiteral("Microsoft YaHei"));
    QCOMPARE(lines.at(5), fault);
    // Qt's own dialogs speak the same language.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lines.at(6 + i), QString::fromUtf8(qtTexts[index][i]));
    // The refusal of a second instance comes in the same language.
    QCOMPARE(lines.at(9) == QStringLiteral("The application is running!"), index == 0);
    // The stored choice is only read.
    QCOMPARE(lines.at(10).toInt(), language);
    // Qt formats in the UI language; the system locale stays the system's.
    QCOMPARE(lines.at(11), localeOf(uiLanguageAt(index)).name());
    // Both sides go through QLocale, which drops the encoding: "zh_TW.UTF-8" compares as "zh_TW".
    QCOMPARE(lines.at(12), QLocale(locale).name());
}

// Calls the choice without starting a process, so extreme values and many locales cost little
// here; what follows from an index is left to startLanguage().
void LanguageTest::choice_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("langFlag");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("index");
    // The Taiwanese locale would lead to Traditional Chinese, so the other rows show that a stored
    // index wins over it.
    for (int i = 0; i < uiLanguageCount; ++i)
        QTest::addRow("stored %s", uiLanguages[i].name) << i << true << "zh_TW" << i;
    QTest::newRow("stored past the table") << uiLanguageCount << true << "zh_CN" << 0;
    QTest::newRow("stored huge") << 0x7fffffff << true << "it_IT" << 0;
    // The hexadecimal literal is unsigned and the conversion makes it the lowest int. With the row
    // before it, both ends of the range have to give index 0.
    QTest::newRow("stored most negative") << int(0x80000000) << true << "it_IT" << 0;
    QTest::newRow("zh_CN") << 0 << false << "zh_CN" << rowNamed("Simplified Chinese");
    QTest::newRow("zh_TW") << 0 << false << "zh_TW" << rowNamed("Traditional Chinese");
    // Chinese as the language is not enough: China and Taiwan lead to a Chinese row, Hong Kong
    // leads to English.
    QTest::newRow("zh_HK") << 0 << false << "zh_HK" << 0;
    QTest::newRow("it_IT") << 0 << false << "it_IT" << rowNamed("Italian");
    // The country alone is enough for Italian. Together with the Swiss case in
    // startLanguage_data() this covers both ways to that row.
    QTest::newRow("de_IT") << 0 << false << "de_IT" << rowNamed("Italian");
    QTest::newRow("pt_PT") << 0 << false << "pt_PT" << rowNamed("Portuguese");
    QTest::newRow("pt_BR") << 0 << false << "pt_BR" << rowNamed("Portuguese");
    QTest::newRow("es_ES") << 0 << false << "es_ES" << 0;
    // The stored index is that of Polish and the locale is Polish too, and still the result is 0:
    // the flag is off, and the locale does not select that row.
    QTest::newRow("pl_PL") << rowNamed("Polish") << false << "pl_PL" << 0;
    QTest::newRow("a locale the table lacks") << 0 << false << lackingLocale() << 0;
    QTest::newRow("fr_GN") << 0 << false << "fr_GN" << 0;
}

void LanguageTest::choice()
{
    QFETCH(int, language);
    QFETCH(bool, langFlag);
    QFETCH(QString, locale);
    QFETCH(int, index);
    QCOMPARE(chooseLanguage(language, langFlag, QLocale(locale)), index);
}

void LanguageTest::qtCatalogue_data()
{
    // The folders: "resources" is the program's own, "qt" the system's (Debian's
    // qttranslations5-l10n, which the build needs), "bundle" and "system" temporary ones
    // holding the files named, each a copy of a catalogue among the resources.
    QTest::addColumn<QString>("bundled");
    // Each file is written as "target=source". In "qtbase_ru.qm=qt_it.qm" the Italian catalogue
    // lies under the Russian name; with nothing after the sign, the target gets bytes that are no
    // catalogue.
    QTest::addColumn<QString>("system");
    QTest::addColumn<QStringList>("bundleFiles");
    QTest::addColumn<QStringList>("systemFiles");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("cancel");

    const QString russianCancel = QString::fromUtf8("Отмена");
    QTest::newRow("among the resources")
        << "resources" << "system" << QStringList() << QStringList() << "pl" << true << "Anuluj";
    // The system's file holds Italian under the Russian name, so taking it by mistake gives
    // "Annulla" instead of the Russian text. With Russian in both folders the order would not
    // show.
    QTest::newRow("the bundled one before the system's")
        << "bundle" << "system" << QStringList{"qt_ru.qm=qt_ru.qm"} << QStringList{"qtbase_ru.qm=qt_it.qm"}
        << "ru" << true << russianCancel;
    QTest::newRow("the system's when none is bundled")
        << "bundle" << "system" << QStringList{"qt_it.qm=qt_it.qm"} << QStringList{"qtbase_pl.qm=qt_pl.qm"}
        << "pl" << true << "Anuluj";
    // Finding the bundled file is not enough: when it does not load, the search has to go on to
    // the system's folder.
    QTest::newRow("a damaged bundled one")
        << "bundle" << "system" << QStringList{"qt_ru.qm="} << QStringList{"qtbase_ru.qm=qt_ru.qm"}
        << "ru" << true << russianCancel;
    QTest::newRow("the system's own folder")
        << "bundle" << "qt" << QStringList() << QStringList() << "ru" << true << russianCancel;
    // The file has the right language and lies in the right folder, but the system's folder is
    // searched for names beginning with qtbase_, so nothing loads.
    QTest::newRow("the system's is qtbase, not qt")
        << "bundle" << "system" << QStringList() << QStringList{"qt_pl.qm=qt_pl.qm"} << "pl" << false << "Cancel";
    // A request for "pt" must not be met by a file for "pt_PT", in either folder.
    QTest::newRow("no other variant of the language")
        << "bundle" << "system" << QStringList{"qt_pt_PT.qm=qt_pt_PT.qm"}
        << QStringList{"qtbase_pt_PT.qm=qt_pt_PT.qm"} << "pt" << false << "Cancel";
    QTest::newRow("neither") << "bundle" << "system" << QStringList() << QStringList() << "ru" << false << "Cancel";
}

// Qt's own catalogue of a language, by Qt's name for it: the program's copy, else the system's.
void LanguageTest::qtCatalogue()
{
    QFETCH(QString, bundled);
    QFETCH(QString, system);
    QFETCH(QStringList, bundleFiles);
    QFETCH(QStringList, systemFiles);
    QFETCH(QString, name);
    QFETCH(bool, loads);
    QFETCH(QString, cancel);
    // Registers the resources by hand, as Qt requires when they are linked in from a static
    // library. fill() and the loading below both read from :/language.
    Q_INIT_RESOURCE(language);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A failed QVERIFY in here leaves only the lambda, not the test, which is why the test asks
    // for failures after both calls.
    const auto fill = [&](const QString &folder, const QStringList &files) {
        QVERIFY(QDir().mkpath(folder));
        for (const QString &file : files) {
            const QString target = file.section('=', 0, 0);
            const QString source = file.section('=', 1);
            // Local to the loop, so each file is closed and its contents flushed before the
            // catalogue is loaded.
            QFile out(folder + "/" + target);
            QVERIFY(out.open(QIODevice::WriteOnly));
            if (source.isEmpty()) {
                out.write("not a catalogue");
                continue;
            }
            QFile in(":/language/" + source);
            QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(source));
            out.write(in.readAll());
        }
    };
    fill(dir.filePath("bundle"), bundleFiles);
    fill(dir.filePath("system"), systemFiles);
    // Without this, a folder filled only in part would lead to a second, misleading failure in the
    // loading.
    if (QTest::currentTestFailed())
        return;

    QTranslator translator;
    const QString bundleFolder = bundled == "resources" ? QStringLiteral(":/language") : dir.filePath("bundle");
    const QString systemFolder =
        system == "qt" ? QLibraryInfo::location(QLibraryInfo::TranslationsPath) : dir.filePath("system");
    QCOMPARE(loadQtCatalogue(translator, name, bundleFolder, systemFolder), loads);
    // A failed attempt has to leave the translator without contents, also when a damaged file was
    // tried on the way.
    QCOMPARE(translator.isEmpty(), !loads);
    // The translator is asked directly, without being installed, and gives an empty string for a
    // text it lacks. The next line puts the source text in its place, as the application would
    // show it.
    const QString text = translator.translate("QPlatformTheme", "Cancel");
    QCOMPARE(text.isEmpty() ? QStringLiteral("Cancel") : text, cancel);
}

// The rows tell the two variants apart by their wording: "Guardar" for Save is European. "Page"
// comes from a context that only the Brazilian catalogue fills.
void LanguageTest::portugueseQtTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");

    // European over Brazilian; the Brazilian one fills the rest.
    QTest::newRow("file name") << "QFileDialog" << "File &name:" << "&Nome do Ficheiro:";
    QTest::newRow("file dialog save") << "QFileDialog" << "&Save" << "&Guardar";
    QTest::newRow("save button") << "QPlatformTheme" << "Save" << "Guardar";
    QTest::newRow("defaults button") << "QPlatformTheme" << "Restore Defaults" << QString::fromUtf8("Repor predefinições");
    QTest::newRow("cancel button") << "QPlatformTheme" << "Cancel" << "Cancelar";
    QTest::newRow("only Brazilian") << "QPrintPropertiesWidget" << "Page" << QString::fromUtf8("Página");
}

// The Portuguese row's Qt catalogue among the resources.
void LanguageTest::portugueseQtTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, text);
    Q_INIT_RESOURCE(language);

    QTranslator translator;
    // Row 3 is Portuguese, as in the stored case of startLanguage_data(). The system folder does
    // not exist, so the texts can come only from the bundled catalogue.
    QVERIFY(loadQtCatalogue(translator, QString::fromLatin1(uiLanguages[3].qtCatalogue), QStringLiteral(":/language"),
                            QStringLiteral("/nonexistent")));
    QCOMPARE(translator.translate(qPrintable(context), qPrintable(source)), text);
}

// The property column holds "name=value", or nothing for a widget without one. The text colours
// and sizes are the same for both sheets; where the sheets differ is checked in the test itself.
void LanguageTest::styleSheetRules_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("property");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("pixelSize");

    for (const QString sheet : {"cn", "en"}) {
        // addRow() formats like printf and needs a plain char pointer, so the converted name is
        // kept for the whole pass.
        const QByteArray s = sheet.toLatin1();
        QTest::addRow("%s any widget", s.constData()) << sheet << "checkbox" << "" << true << QColor("#333333") << 12;
        QTest::addRow("%s label", s.constData()) << sheet << "label" << "" << true << QColor("#000000") << 12;
        QTest::addRow("%s main label", s.constData()) << sheet << "label" << "main=true" << true << QColor("#000000") << 13;
        QTest::addRow("%s info caption", s.constData()) << sheet << "label" << "infotxt=true" << true << QColor("#000000") << 13;
        QTest::addRow("%s info value", s.constData()) << sheet << "label" << "infotxt=false" << true << QColor("#006699") << 12;
        QTest::addRow("%s line off", s.constData()) << sheet << "lineedit" << "line=false" << true << QColor("#006699") << 12;
        QTest::addRow("%s value false", s.constData()) << sheet << "lineedit" << "value=false" << true << QColor("#000000") << 12;
        QTest::addRow("%s value true", s.constData()) << sheet << "lineedit" << "value=true" << true << QColor("#006699") << 12;
        QTest::addRow("%s state", s.constData()) << sheet << "label" << "state=true" << true << QColor(Qt::white) << 12;
        // The grey of "off" applies only while the label is disabled; the next row has the same
        // property on an enabled label and expects the ordinary black.
        QTest::addRow("%s off disabled", s.constData()) << sheet << "label" << "off=true" << false << QColor("#666666") << 12;
        QTest::addRow("%s off enabled", s.constData()) << sheet << "label" << "off=true" << true << QColor("#000000") << 12;
        QTest::addRow("%s value button", s.constData()) << sheet << "button" << "value=true" << true << QColor("#333333") << 12;
        QTest::addRow("%s disabled button", s.constData()) << sheet << "button" << "" << false << QColor("#999999") << 12;
        QTest::addRow("%s disabled check box", s.constData()) << sheet << "checkbox" << "" << false << QColor("#999999") << 12;
    }
}

void LanguageTest::styleSheetRules()
{
    QFETCH(QString, sheet);
    QFETCH(QString, widget);
    QFETCH(QString, property);
    QFETCH(bool, enabled);
    QFETCH(QColor, text);
    QFETCH(int, pixelSize);

    QFile file(QStringLiteral(":/qss/style_%1.css").arg(sheet));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Set on the application and not on the widget, so that the rules reach it the way they do in
    // the program.
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));

    QWidget window;
    window.setStyleSheet(QString());
    window.resize(200, 60);
    QWidget *w = nullptr;
    // The kinds of widget paint their text with different palette roles, so the role to read back
    // is chosen along with the widget.
    QPalette::ColorRole role = QPalette::WindowText;
    if (widget == "label") {
        w = new QLabel(QStringLiteral("Text"), &window);
    } else if (widget == "lineedit") {
        w = new QLineEdit(&window);
        role = QPalette::Text;
    } else if (widget == "button") {
        w = new QPushButton(&window);
        role = QPalette::ButtonText;
    } else {
        w = new QCheckBox(QStringLiteral("Text"), &window);
    }
    if (!property.isEmpty()) {
        const QStringList kv = property.split('=');
        // The value is set as a bool, so "main=false" is a property that exists and is false,
        // which a rule can tell from one that is absent. It is set before the widget is shown,
        // because Qt does not apply the rules anew when a property changes later.
        w->setProperty(kv.at(0).toLatin1(), kv.at(1) == "true");
    }
    w->setEnabled(enabled);
    w->setGeometry(10, 10, 120, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Polishing is what carries the sheet's colours and font into the widget; before it, palette()
    // and font() may still hold the defaults.
    w->ensurePolished();

    // A disabled widget takes its colour from another group of the palette, so reading the active
    // one would miss the rules for the disabled state.
    QCOMPARE(w->palette().color(enabled ? QPalette::Active : QPalette::Disabled, role), text);
    QCOMPARE(w->font().pixelSize(), pixelSize);

    // What the sheets draw: line edit fields, the value button and the state frame.
    const QImage image = w->grab().toImage();
    // On a widget 120 by 30 pixels this is the point (114, 15): inside the right edge, on the
    // field's background. The next sample, (0, 15), lies on the left border.
    const QColor middle(image.pixel(image.width() - 6, image.height() / 2));
    const QColor edge(image.pixel(0, image.height() / 2));
    if (property == "line=false")
        QCOMPARE(middle, QColor("#f0f0f0"));
    if (property == "value=false" || property == "value=true") {
        // A line edit shows its background in the sampled pixel. The button's colour is read from
        // the palette instead, and it is one of the places where the sheets differ: only "cn" sets
        // this one.
        if (widget == "lineedit")
            QCOMPARE(middle, QColor("#f0f8ff"));
        else if (sheet == "cn")
            QCOMPARE(w->palette().color(QPalette::Button), QColor("#00B1B1"));
        else
            QVERIFY(w->palette().color(QPalette::Button) != QColor("#00B1B1"));
    }
    if (property == "state=true") {
        // Only the "en" sheet draws a grey frame round a state label, so for "cn" the test asks
        // that the edge has some other colour.
        if (sheet == "en")
            QCOMPARE(edge, QColor(180, 180, 180));
        else
            QVERIFY(edge != QColor(180, 180, 180));
    }
    // The sheet belongs to the application, which outlives the row, so it is taken off again
    // before other tests run.
    qApp->setStyleSheet(QString());
}

int main(int argc, char **argv)
{
    // Decided before the tests' own QApplication is made, as a process may hold only one and
    // runChild() makes its own. It also keeps a child from running the tests and starting children
    // in turn.
    if (!qEnvironmentVariableIsEmpty(childVar))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
