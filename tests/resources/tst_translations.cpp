/*
 * Checks the translation sources against each other and against the compiled catalogues in the
 * resources. The folder comes from the CORVANE_SOURCE_DIR environment variable, and the .ts files
 * found there decide which languages are tested. readCatalogue turns one file into Entry records,
 * which catalogue() examines one by one and compares with the loaded .qm, while
 * sameTextsInEveryLanguage() compares the sets of source texts. The remaining tests take only the
 * names from the sources and ask the compiled catalogue for a few texts that have to agree with
 * each other.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

// The translation sources: every entry of every language is finished, keeps the
// placeholders of its source, and the build compiled them into the resources.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void sameTextsInEveryLanguage();
    void settingsWindowOneName_data();
    void settingsWindowOneName();
    void emptyTableCount_data();
    void emptyTableCount();
};

namespace {

// One message element of a .ts file. The line is kept only so that a failure can point into the
// source.
struct Entry {
    QString context;
    QString source;
    QStringList translations;   // one, or the plural forms
    QString type;               // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
    qint64 line = 0;
};

QString tsFolder()
{
    return qEnvironmentVariable("CORVANE_SOURCE_DIR") + "/resources/translations/";
}

QString tsPath(const QString &name)
{
    return tsFolder() + name + ".ts";
}

// Every catalogue in the sources, by its base name.
QStringList catalogues()
{
    // Sorted by name, so sameTextsInEveryLanguage always takes the same catalogue as its
    // reference.
    QStringList names;
    for (const QFileInfo &file : QDir(tsFolder()).entryInfoList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
        names << file.completeBaseName();
    return names;
}

// Appends the messages in file order and returns false with a text in *error when the file cannot
// be opened or is not well-formed. In the second case the entries read up to that point stay in
// the list.
bool readCatalogue(const QString &path, QList<Entry> *entries, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot open " + path;
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starts from a fresh entry, so that translations of the previous message are not
                // carried over.
                entry = Entry();
                entry.context = context;
                entry.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
                entry.line = xml.lineNumber();
            } else if (name == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                entry.type = xml.attributes().value("type").toString();
                // A plural message keeps its texts in numerusform children, which the branch below
                // collects. Reading it as plain text here would be an error, because
                // readElementText does not accept child elements by default.
                if (!entry.numerus)
                    entry.translations.append(xml.readElementText());
            } else if (name == QLatin1String("numerusform")) {
                entry.translations.append(xml.readElementText());
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Stored only at the closing tag, when all children have been read. A message without
            // any translation is stored too, with an empty list that catalogue() reports.
            entries->append(entry);
        }
    }
    // The loop ends on a syntax error just as it does at the end of the document, so the two have
    // to be told apart here.
    if (xml.hasError()) {
        *error = path + ": " + xml.errorString() + " at line " + QString::number(xml.lineNumber());
        return false;
    }
    return true;
}

// Unfinished entries count as in use, so catalogue() reports them and does not skip them.
bool inUse(const Entry &e)
{
    return e.type != QLatin1String("vanished") && e.type != QLatin1String("obsolete");
}

// Returns each placeholder once, in sorted order, so a translation may reorder or repeat them: "%2
// of %1, %2" gives the same list as "%1 of %2".
QList<QString> placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%(\\d+|n)"));
    QList<QString> found;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(0));
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace

void TranslationsTest::catalogue_data()
{
    QTest::addColumn<QString>("name");
    const QStringList names = catalogues();
    // Without this check an empty or wrong folder would add no rows and no language would be
    // looked at.
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TranslationsTest::catalogue()
{
    QFETCH(QString, name);
    QList<Entry> entries;
    QString error;
    QVERIFY2(readCatalogue(tsPath(name), &entries, &error), qPrintable(error));

    QTranslator compiled;
    QVERIFY2(compiled.load(":/language/" + name + ".qm"), "the compiled catalogue is not among the resources");

    int used = 0;
    for (const Entry &e : entries) {
        if (!inUse(e))
            continue;
        ++used;
        // Context and source go in together in the last step. The source may hold "%1" itself, and
        // a later arg() would replace it.
        const QString where = QStringLiteral("%1.ts line %2 [%3] \"%4\"").arg(name).arg(e.line).arg(e.context, e.source);
        QVERIFY2(e.type.isEmpty(), qPrintable(where + ": not finished (" + e.type + ")"));
        QVERIFY2(!e.translations.isEmpty(), qPrintable(where + ": no translation"));
        for (const QString &t : e.translations) {
            // Only a blank source may have a blank translation.
            QVERIFY2(!t.isEmpty(), qPrintable(where + ": empty translation"));
            QVERIFY2(!t.trimmed().isEmpty() || e.source.trimmed().isEmpty(),
                     qPrintable(where + ": blank translation"));
            // For a plural message every form is held to the placeholders of the source.
            QVERIFY2(placeholders(t) == placeholders(e.source),
                     qPrintable(where + ": placeholders differ in \"" + t + "\""));
        }
        // Plural messages are left out because looking them up needs a count to choose the form.
        // first() is valid here, since an empty list has already failed above.
        if (!e.numerus)
            QVERIFY2(compiled.translate(e.context.toUtf8(), e.source.toUtf8()) == e.translations.first(),
                     qPrintable(where + ": the build's catalogue differs from the source"));
    }
    // Catches a catalogue that can be read but holds no entry in use, for which the loop would
    // have checked nothing.
    QVERIFY2(used > 0, "no texts in the catalogue");
}

void TranslationsTest::sameTextsInEveryLanguage()
{
    QSet<QString> first;
    QString firstName;
    for (const QString &name : catalogues()) {
        QList<Entry> entries;
        QString error;
        QVERIFY2(readCatalogue(tsPath(name), &entries, &error), qPrintable(error));
        QSet<QString> keys;
        // The null character between context and source keeps the keys unambiguous: without it,
        // "ab" with "c" and "a" with "bc" would be the same key.
        for (const Entry &e : entries)
            if (inUse(e))
                keys.insert(e.context + QChar(0) + e.source);
        // The first catalogue becomes the reference and is not compared itself. Since all others
        // must equal it, they also equal each other.
        if (firstName.isEmpty()) {
            first = keys;
            firstName = name;
            continue;
        }
        QSet<QString> missing = first - keys;
        QSet<QString> extra = keys - first;
        QVERIFY2(missing.isEmpty() && extra.isEmpty(),
                 qPrintable(QStringLiteral("%1 differs from %2: %3 missing, %4 extra: %5")
                                .arg(name, firstName)
                                .arg(missing.size())
                                .arg(extra.size())
                                .arg((missing + extra).values().join(", ").replace(QChar(0), "::"))));
    }
}

// The settings window takes its title and its tool-bar caption from the main window's
// "Settings": every text that sends the user there names it the same way.
void TranslationsTest::settingsWindowOneName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("whole");   // the text is the name itself, not a sentence naming it

    struct Naming {
        const char *context;
        const char *source;
        bool whole;
    };
    // The source texts are lookup keys, so they have to match the catalogue letter by letter,
    // including line breaks, odd wording and the trailing space.
    const Naming texts[] = {
        {"ParamSetDialog", "Settings", true},
        {"ControlDialog",
         "Shutdown OS and UPS ?\nTip:you had checked shutdown parameters \nin 'Settings' before execute the command ",
         false},
        {"ScheduleDialog",
         "Tip:can't alone setup time of startup UPS,and make sure that you had\n"
         "setup shutdown parameters in Settings before schedule manager",
         false},
    };
    for (const QString &name : catalogues())
        for (const Naming &t : texts)
            QTest::newRow(qPrintable(name + " " + t.context)) << name << t.context << t.source << t.whole;
}

void TranslationsTest::settingsWindowOneName()
{
    QFETCH(QString, name);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(bool, whole);

    QTranslator compiled;
    QVERIFY(compiled.load(":/language/" + name + ".qm"));
    const QString window = compiled.translate("MainWindow", "Settings");
    // Checked first, because every text contains an empty string and the comparison below would
    // then prove nothing.
    QVERIFY2(!window.isEmpty(), "the main window's \"Settings\" is not translated");
    const QString text = compiled.translate(context.toUtf8(), source.toUtf8());
    QVERIFY2(!text.isEmpty(), qPrintable(context + ": \"" + source + "\" is not in the catalogue"));
    // A caption has to equal the window's name, while a sentence only has to contain it in exactly
    // that form.
    if (whole)
        QCOMPARE(text, window);
    else
        QVERIFY2(text.contains(window), qPrintable("\"" + text + "\" does not name the window \"" + window + "\""));
}

// The paged table's count before its first load reads as the count of an empty load.
void TranslationsTest::emptyTableCount_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : catalogues())
        QTest::newRow(qPrintable(name)) << name;
}

void TranslationsTest::emptyTableCount()
{
    QFETCH(QString, name);
    QTranslator compiled;
    QVERIFY(compiled.load(":/language/" + name + ".qm"));
    // Puts the count together from its parts, with 0 as the number that selects the plural form of
    // "pages".
    const QString loaded = compiled.translate("TableWidget", "Total:") + QString::number(0)
        + compiled.translate("TableWidget", "pages", nullptr, 0);
    QCOMPARE(compiled.translate("TableWidget", "All pages:0"), loaded);
}

// No widgets or pictures are used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
