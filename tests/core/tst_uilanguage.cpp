/*
 * Walks the uiLanguages table in both directions. row() goes from an entry out to its catalogues,
 * style sheet and locale, and everyCatalogueHasARow() goes from the files back to the entries. The
 * remaining tests hold the table's size and order against code that uses a row number: the
 * Language setting's range and the lookup by index. initTestCase() has to pass first, since it
 * registers the resources and finds the source folder that later tests read; Qt Test skips the
 * test functions when it fails.
 */
#include <limits>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include "core/settingsfields.h"
#include "core/uilanguage.h"

// The language table against what the build and the sources hold: each row's catalogues
// are among the resources and its translation source exists, every catalogue there has
// its row, and the parts that follow the table (the Language setting, the locale) do.
class UiLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void row_data();
    void row();
    void rowsAreDistinct();
    void everyCatalogueHasARow();
    void languageSettingSpansTheTable();
    void outOfRangeIsTheFirstRow_data();
    void outOfRangeIsTheFirstRow();
};

namespace {

QString translationsFolder()
{
    // With the variable unset this gives "/resources/translations", which initTestCase() turns
    // into a failure naming the variable.
    return qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/resources/translations");
}

} // namespace

void UiLanguageTest::initTestCase()
{
    // Registers the resource collection by hand, which Qt requires when it is linked in from a
    // static library; the ":/language/..." paths below depend on it.
    Q_INIT_RESOURCE(language);
    QVERIFY2(QDir(translationsFolder()).exists(), "CORVANE_SOURCE_DIR is not set");
    QVERIFY(uiLanguageCount > 1);
    // The first row stands for numbers out of range: it speaks the source texts.
    QVERIFY(!uiLanguages[0].catalogue);
}

void UiLanguageTest::row_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < uiLanguageCount; ++i)
        QTest::newRow(uiLanguages[i].name) << i;
}

void UiLanguageTest::row()
{
    QFETCH(int, index);
    const UiLanguage &language = uiLanguages[index];

    // A row may go without a catalogue only at index 0, where the source texts are used as they
    // are; the else branch enforces that.
    if (language.catalogue) {
        const QString name = QString::fromLatin1(language.catalogue);
        QVERIFY2(QFile::exists(translationsFolder() + "/" + name + ".ts"), qPrintable(name + ".ts is missing"));
        QTranslator own;
        QVERIFY2(own.load(":/language/" + name + ".qm"), qPrintable(name + ".qm is not among the resources"));
        QVERIFY(!own.isEmpty());
        // The settings list names every language in this one.
        for (const UiLanguage &listed : uiLanguages)
            QVERIFY2(!own.translate("SysSetDialog", listed.name).isEmpty(), listed.name);
    } else {
        QCOMPARE(index, 0);
    }

    // Loading proves the file is there; looking up "Cancel" in Qt's own QPlatformTheme context
    // proves it holds the texts of standard dialog buttons.
    if (language.qtCatalogue) {
        const QString file = ":/language/qt_" + QString::fromLatin1(language.qtCatalogue) + ".qm";
        QTranslator qt;
        QVERIFY2(qt.load(file), qPrintable(file + " is not among the resources"));
        QVERIFY(!qt.translate("QPlatformTheme", "Cancel").isEmpty());
    }

    // Checking the size as well as the open catches a style sheet that was built in empty.
    QFile sheet(QString::fromLatin1(language.styleSheet));
    QVERIFY2(sheet.open(QIODevice::ReadOnly), language.styleSheet);
    QVERIFY(sheet.size() > 0);

    // Qt knows the locale as written: a name it does not know would fall back to C.
    const QLocale locale = localeOf(language);
    QCOMPARE(locale.language(), language.language);
    QCOMPARE(locale.country(), language.country);
    if (language.script != QLocale::AnyScript)
        QCOMPARE(locale.script(), language.script);
    // languageIndex is shared by the whole program, so it is set just for this comparison and put
    // back to 0 before the next data row.
    languageIndex = index;
    QCOMPARE(uiLocale(), locale);
    languageIndex = 0;

    // qstrlen() gives 0 for a null pointer too, so a row that leaves either field out fails here
    // instead of crashing.
    QVERIFY(qstrlen(language.mailLanguages) > 0);
    QVERIFY(qstrlen(language.helpSuffix) > 0);
}

void UiLanguageTest::rowsAreDistinct()
{
    // Keys are QString, so equal texts collide even when they sit at different addresses. Null
    // catalogues are skipped and never count as duplicates.
    QSet<QString> names, catalogues, qtCatalogues;
    for (const UiLanguage &language : uiLanguages) {
        QVERIFY2(!names.contains(language.name), language.name);
        names.insert(language.name);
        if (language.catalogue) {
            QVERIFY2(!catalogues.contains(language.catalogue), language.catalogue);
            catalogues.insert(language.catalogue);
        }
        if (language.qtCatalogue) {
            QVERIFY2(!qtCatalogues.contains(language.qtCatalogue), language.qtCatalogue);
            qtCatalogues.insert(language.qtCatalogue);
        }
    }
}

// A catalogue added to the build or the sources without its row would never be loaded.
void UiLanguageTest::everyCatalogueHasARow()
{
    // For a catalogue "zh" the resources must hold zh.qm and the sources zh.ts. A Qt catalogue
    // adds a qt_ .qm file but no .ts, as its source is not expected in this folder.
    QSet<QString> expected;
    QSet<QString> sources;
    for (const UiLanguage &language : uiLanguages) {
        if (language.catalogue) {
            expected << QString::fromLatin1(language.catalogue) + ".qm";
            sources << QString::fromLatin1(language.catalogue) + ".ts";
        }
        if (language.qtCatalogue)
            expected << "qt_" + QString::fromLatin1(language.qtCatalogue) + ".qm";
    }
    // No name filter here: any other file put under :/language fails the comparison as well. Sets
    // are compared because the listing order has no meaning.
    const QStringList built = QDir(QStringLiteral(":/language")).entryList(QDir::Files);
    QCOMPARE(QSet<QString>(built.begin(), built.end()), expected);
    const QStringList written = QDir(translationsFolder()).entryList({QStringLiteral("*.ts")}, QDir::Files);
    QCOMPARE(QSet<QString>(written.begin(), written.end()), sources);
}

void UiLanguageTest::languageSettingSpansTheTable()
{
    // Counting the matches makes both a missing Language field and a second one fail.
    int found = 0;
    for (const ParamField<SysConfig> &field : sysConfigFields) {
        if (qstrcmp(field.key, ParamKey::Language) != 0)
            continue;
        ++found;
        // get_if yields null when the field is of another kind, so the check on spec must come
        // before its limits are read. With three rows the setting would have to run from 0 to 2.
        const auto *spec = std::get_if<IntField<SysConfig>>(&field.spec);
        QVERIFY(spec);
        QCOMPARE(spec->min, 0);
        QCOMPARE(spec->max, uiLanguageCount - 1);
        QCOMPARE(spec->def, 0);
    }
    QCOMPARE(found, 1);
}

void UiLanguageTest::outOfRangeIsTheFirstRow_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last") << uiLanguageCount - 1 << uiLanguageCount - 1;
    QTest::newRow("one past the last") << uiLanguageCount << 0;
    QTest::newRow("negative") << -1 << 0;
    // The smallest int has no positive counterpart, so a range check that negates the index would
    // go wrong on this value.
    QTest::newRow("most negative") << std::numeric_limits<int>::min() << 0;
}

void UiLanguageTest::outOfRangeIsTheFirstRow()
{
    QFETCH(int, index);
    QFETCH(int, row);
    // Addresses are compared, not contents: the lookup has to return the table's own element and
    // not a copy.
    QCOMPARE(&uiLanguageAt(index), &uiLanguages[row]);
}

// A core application is enough, as nothing here opens a window. The moc output is included below
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(UiLanguageTest)

#include "tst_uilanguage.moc"
