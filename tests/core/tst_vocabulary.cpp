/*
 * Checks the global event texts and the eight label tables against fixed expectations, first in
 * English and then with a catalogue installed. The tables hold finished strings, so a language
 * change shows up only after they are filled again; fillAll() does that, and init() calls it
 * before each test to undo what a translation test left behind. The translation tests copy the
 * English state, install a translator, refill, remove the translator and compare. The label tests
 * reach the tables through allTables(), which also tells status tables from the others.
 */
#include <QTranslator>
#include <QtTest>

#include "core/events.h"
#include "core/uilanguage.h"
#include "core/vocabulary.h"

// The vocabulary tables, in English and through an installed catalogue.
class VocabularyTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void eventTextAnchors_data();
    void eventTextAnchors();
    void eventTableShape();
    void eventTextsTranslated_data();
    void eventTextsTranslated();
    void labelRows_data();
    void labelRows();
    void rowKindsKeepTheirFields();
    void translatedTables();
};

namespace {

// A view of one global table: it owns nothing and points at the table's first row. The status flag
// says which fields the rows use, as rowKindsKeepTheirFields() checks.
struct Table {
    const char *name;
    const TextRow *rows;
    int count;
    bool status;
};

// The order matters within translatedTables(), which walks this list twice and pairs the rows by
// position. A new table has to be added here to be covered by the loops.
QList<Table> allTables()
{
    return {
        {"sphAnalog", sphAnalogTexts.data(), int(sphAnalogTexts.size()), false},
        {"sphStatus", sphStatusTexts.data(), int(sphStatusTexts.size()), true},
        {"sphRating", sphRatingTexts.data(), int(sphRatingTexts.size()), false},
        {"sphInfo", sphInfoTexts.data(), int(sphInfoTexts.size()), false},
        {"tphAnalog", tphAnalogTexts.data(), int(tphAnalogTexts.size()), false},
        {"tphStatus", tphStatusTexts.data(), int(tphStatusTexts.size()), true},
        {"tphRating", tphRatingTexts.data(), int(tphRatingTexts.size()), false},
        {"tphInfo", tphInfoTexts.data(), int(tphInfoTexts.size()), false},
    };
}

// The reference is to a row of the global table, so it outlives the temporary list searched here.
// The row number must lie within the table, as it is not checked.
const TextRow &rowOf(const QString &table, int row)
{
    for (const Table &t : allTables())
        if (table == QLatin1String(t.name))
            return t.rows[row];
    // qFatal() ends the program, so a misspelt table name in the test data cannot pass unnoticed;
    // the return after it just gives the function a value on this path.
    qFatal("no table %s", qPrintable(table));
    return sphAnalogTexts[0];
}

void fillAll()
{
    // Starting from an empty list keeps the result independent of earlier fills. The init calls
    // take the texts of whatever translator is installed at that moment.
    eventTexts.clear();
    initAnalogTexts();
    initEventTexts();
}

// Event codes without a text of their own: blank rows kept so that the codes after them
// stay where they are.
bool isBlankCode(int code)
{
    // Both ends count, so the blank codes are 16, 17, 18 and 19.
    return code >= 16 && code <= 19;
}

} // namespace

void VocabularyTest::init()
{
    // Qt Test runs init() before each test function and before each of its data rows. No
    // translator is installed at that point, so every test starts with English tables, and the
    // translation tests rely on this for their English copy.
    fillAll();
}

void VocabularyTest::eventTextAnchors_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("named");   // the code's name in core/events.h, -1 where it has none
    QTest::addColumn<QString>("text");
    // A few anchors: every code the program posts by name, with its number written out so
    // that the tests that use the names stand on them, and the ends of the table.
    QTest::newRow("first") << 0 << -1 << "Buzzer alarm close";
    // The spelling is part of the key by which the catalogues are searched, so correcting it in
    // the source alone would lose the translation.
    QTest::newRow("kept misspelt") << 24 << -1 << "Systen AC normal";
    QTest::newRow("battery test") << 64 << int(BatteryTestEventCode) << "Battery test command";
    QTest::newRow("buzzer") << 65 << int(BuzzerEventCode) << "Buzzer close command";
    QTest::newRow("cancel test") << 66 << int(CancelTestEventCode) << "Cancel test command";
    QTest::newRow("cancel shutdown") << 67 << int(CancelShutdownEventCode) << "Cancel shutdown command";
    QTest::newRow("output off") << 68 << int(OutputOffEventCode) << "UPS shutdown command";
    QTest::newRow("output off with restore") << 69 << int(OutputOffRestoreEventCode) << "UPS standby command";
    QTest::newRow("UPS connected") << 73 << -1 << "UPS connected";
    QTest::newRow("SMS test") << 75 << int(SmsTestEventCode) << "This is test SMS!";
    QTest::newRow("e-mail test") << 76 << int(EmailTestEventCode) << "This is test Email";
    QTest::newRow("shutdown OS") << 77 << int(ShutdownOsEventCode) << "Shutdown OS";
    QTest::newRow("first outlet result") << 83 << int(FirstOutletResultEventCode) << "Auto startingup set success";
    QTest::newRow("last") << 94 << -1 << "Auto shutdown delaytime set failed";
}

void VocabularyTest::eventTextAnchors()
{
    QFETCH(int, code);
    QFETCH(int, named);
    QFETCH(QString, text);
    // For codes with a name this ties the constant to the number written in the data; -1 skips the
    // comparison.
    if (named >= 0)
        QCOMPARE(named, code);
    // The size is checked first because at() must not be called with an index past the end.
    QVERIFY(code < eventTexts.size());
    QCOMPARE(eventTexts.at(code), text);
}

void VocabularyTest::eventTableShape()
{
    // One text for every code 0 to 94, without gaps.
    QCOMPARE(eventTexts.size(), 95);
    // A blank row is exactly one space, not an empty string. Other texts are trimmed before the
    // check, so one made of spaces fails.
    for (int code = 0; code < eventTexts.size(); ++code) {
        if (isBlankCode(code))
            QCOMPARE(eventTexts.at(code), QStringLiteral(" "));
        else
            QVERIFY2(!eventTexts.at(code).trimmed().isEmpty(), qPrintable(QString::number(code)));
    }
    // Every code posted by name has a text of its own.
    for (int code : {BatteryTestEventCode, BuzzerEventCode, CancelTestEventCode, CancelShutdownEventCode,
                     OutputOffEventCode, OutputOffRestoreEventCode, SmsTestEventCode, EmailTestEventCode,
                     ShutdownOsEventCode, FirstOutletResultEventCode})
        QVERIFY2(code < eventTexts.size() && !isBlankCode(code), qPrintable(QString::number(code)));
    // The three-phase test edges repeat the single-phase texts; no other two codes share one.
    QCOMPARE(eventTexts.at(60), eventTexts.at(4));
    // Code 61 repeats 5 as 60 repeats 4; these two pairs are the exceptions in the loop below.
    QCOMPARE(eventTexts.at(61), eventTexts.at(5));
    for (int a = 0; a < eventTexts.size(); ++a) {
        // b starts above a, so each pair is met once with the smaller code first. That is why the
        // exceptions are written as 4 with 60 and 5 with 61, and not the other way round as well.
        for (int b = a + 1; b < eventTexts.size(); ++b) {
            if ((isBlankCode(a) && isBlankCode(b)) || (a == 4 && b == 60) || (a == 5 && b == 61))
                continue;
            QVERIFY2(eventTexts.at(a) != eventTexts.at(b), qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
        }
    }
    // The outlet results: success then failure for each subtype, up to the last code.
    for (int code = FirstOutletResultEventCode; code < eventTexts.size(); code += 2) {
        // The codes 83 to 94 make six pairs, 83 with 84 up to 93 with 94. The count is even, so
        // code + 1 stays inside the table.
        QVERIFY2(eventTexts.at(code).endsWith(QLatin1String(" success")), qPrintable(eventTexts.at(code)));
        QVERIFY2(eventTexts.at(code + 1).endsWith(QLatin1String(" failed")), qPrintable(eventTexts.at(code + 1)));
        // Drops " failed" (7 characters) and " success" (8) and compares what is left. "Auto
        // shutdown delaytime set failed" at 94 leaves "Auto shutdown delaytime set", which the
        // text at 93 must leave too.
        QCOMPARE(eventTexts.at(code + 1).chopped(7), eventTexts.at(code).chopped(8));
    }
}

void VocabularyTest::eventTextsTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    // Languages without a catalogue are passed over, since there is nothing to load for them. The
    // catalogue's name also serves as the data row's name.
    for (const UiLanguage &language : uiLanguages) {
        if (language.catalogue)
            QTest::newRow(language.catalogue) << QString::fromLatin1(language.catalogue);
    }
}

// Every catalogue translates every event text, and the table takes the translations.
void VocabularyTest::eventTextsTranslated()
{
    QFETCH(QString, catalogue);
    // A copy that the refill does not touch; its strings are the keys for the lookups below.
    const QStringList english = eventTexts;
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/language/%1.qm").arg(catalogue)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    fillAll();
    // The translator goes before the checks, because a failing check returns from the function at
    // once. The table keeps its translated strings after the removal.
    QCoreApplication::removeTranslator(&translator);

    // Equal sizes make it valid to read both lists with the same code.
    QCOMPARE(eventTexts.size(), english.size());
    for (int code = 0; code < english.size(); ++code) {
        if (isBlankCode(code)) {
            QCOMPARE(eventTexts.at(code), QStringLiteral(" "));
            continue;
        }
        // The translator is asked directly because it returns an empty string for a missing text,
        // where tr() would quietly hand back the English one. "MainWindow" is the context the
        // event texts are filed under.
        const QString expected = translator.translate("MainWindow", english.at(code).toUtf8().constData());
        QVERIFY2(!expected.trimmed().isEmpty(), qPrintable(QStringLiteral("%1 \"%2\" has no translation")
                                                                  .arg(code)
                                                                  .arg(english.at(code))));
        QCOMPARE(eventTexts.at(code), expected);
    }
}

void VocabularyTest::labelRows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("statusLabel");
    QTest::addColumn<QStringList>("states");

    // Each row has three state texts, so a row without any is compared with three empty strings
    // and not with an empty list.
    const QStringList none{"", "", ""};
    QTest::newRow("sph input voltage") << "sphAnalog" << 0 << "Input Voltage" << "V" << "" << none;
    QTest::newRow("sph load") << "sphAnalog" << 3 << "Load Level" << "%" << "" << none;
    QTest::newRow("sph temperature") << "sphAnalog" << 6 << "Temperature" << "C" << "" << none;
    QTest::newRow("sph surplus time") << "sphAnalog" << 8 << "SurplusTime" << "min" << "" << none;
    QTest::newRow("sph beeper") << "sphStatus" << 0 << "" << "" << "Beeper Alarm"
                                << QStringList{"Beeper Close", "Beeper Turn On", ""};
    // A status row can have a caption and no state texts.
    QTest::newRow("sph shutdown") << "sphStatus" << 1 << "" << "" << "Shutdown Active" << none;
    QTest::newRow("sph ups status") << "sphStatus" << 4 << "" << "" << "UPS Status"
                                    << QStringList{"UPS Normal", "UPS Fault", ""};
    // The position in the list is the state's index in the row. This is the one anchor that fills
    // the third place.
    QTest::newRow("sph operating mode") << "sphStatus" << 5 << "" << "" << "UPS Operating Mode"
                                        << QStringList{"Inverter Mode", "Bypass Mode", "Buck Active"};
    QTest::newRow("sph utility") << "sphStatus" << 7 << "" << "" << "Utility Status"
                                 << QStringList{"Utility Normal", "Utility Fault", ""};
    QTest::newRow("sph rating current") << "sphRating" << 1 << "Rating Current" << "A" << "" << none;
    QTest::newRow("sph rating frequency") << "sphRating" << 3 << "Frequency" << "Hz" << "" << none;
    QTest::newRow("sph model") << "sphInfo" << 1 << "UPS Model" << "" << "" << none;
    QTest::newRow("tph R input") << "tphAnalog" << 0 << "R Phase Input Voltage" << "V" << "" << none;
    QTest::newRow("tph T bypass") << "tphAnalog" << 5 << "T Phase Bypass Voltage" << "V" << "" << none;
    QTest::newRow("tph loading T") << "tphAnalog" << 11 << "Loading Of T" << "%" << "" << none;
    QTest::newRow("tph time remaining") << "tphAnalog" << 14 << "Time Remaining" << "min" << "" << none;
    QTest::newRow("tph charge current") << "tphAnalog" << 15 << "Charge Current" << "A" << "" << none;
    QTest::newRow("tph temperature") << "tphAnalog" << 16 << "Temperature" << "C" << "" << none;
    QTest::newRow("tph output frequency") << "tphAnalog" << 19 << "Output Frequency" << "Hz" << "" << none;
    QTest::newRow("tph rectifier") << "tphStatus" << 0 << "" << "" << "Rectifier Status"
                                   << QStringList{"Run Stop", "Operating", ""};
    QTest::newRow("tph low battery") << "tphStatus" << 4 << "" << "" << "Low Battery" << none;
    // States run the other way round from "UPS Operating Mode": here 0 is bypass and 1 is
    // inverter. Swapping them to match would change what a given value shows.
    QTest::newRow("tph static switch") << "tphStatus" << 8 << "" << "" << "Static Switch Status"
                                       << QStringList{"Bypass Mode", "Inverter Mode", ""};
    QTest::newRow("tph breaker") << "tphStatus" << 10 << "" << "" << "Bypass Breaker Status"
                                 << QStringList{"Open", "On", ""};
    QTest::newRow("tph EPO") << "tphStatus" << 18 << "" << "" << "EPO" << none;
    // Same caption as the sph row, but with shorter state texts, so the two tables cannot share
    // one set.
    QTest::newRow("tph utility") << "tphStatus" << 19 << "" << "" << "Utility Status"
                                 << QStringList{"Normal", "Fail", ""};
    QTest::newRow("tph operating mode") << "tphStatus" << 22 << "" << "" << "UPS Operating Mode"
                                        << QStringList{"Inverter Mode", "Bypass Mode", ""};
    // The empty unit is expected here, although "Battery Voltage" in the same table has "V".
    QTest::newRow("tph rect voltage") << "tphRating" << 0 << "Rect. Voltage" << "" << "" << none;
    QTest::newRow("tph rect frequency") << "tphRating" << 1 << "Rect. Frequency" << "Hz" << "" << none;
    QTest::newRow("tph battery voltage") << "tphRating" << 6 << "Battery Voltage" << "V" << "" << none;
    QTest::newRow("tph power rating") << "tphRating" << 7 << "Power Rating" << "" << "" << none;
    QTest::newRow("tph version") << "tphInfo" << 2 << "Version" << "" << "" << none;
}

void VocabularyTest::labelRows()
{
    QFETCH(QString, table);
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, unit);
    QFETCH(QString, statusLabel);
    QFETCH(QStringList, states);
    const TextRow &r = rowOf(table, row);
    QCOMPARE(r.label, label);
    QCOMPARE(r.unit, unit);
    QCOMPARE(r.statusLabel, statusLabel);
    // The extra parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    QCOMPARE((QStringList{r.stateTexts[0], r.stateTexts[1], r.stateTexts[2]}), states);
}

// Each kind of table uses its own fields: a status row is captioned by statusLabel, any other row
// by label. Units and state texts may be empty where they belong, so they are checked only where
// they must be absent.
void VocabularyTest::rowKindsKeepTheirFields()
{
    for (const Table &t : allTables()) {
        for (int i = 0; i < t.count; ++i) {
            const TextRow &r = t.rows[i];
            // The loop runs as a single test, so the message has to name the row, for example
            // "sphStatus row 4".
            const QByteArray where = QByteArray(t.name) + " row " + QByteArray::number(i);
            if (t.status) {
                QVERIFY2(!r.statusLabel.isEmpty(), where);
                QVERIFY2(r.label.isEmpty() && r.unit.isEmpty(), where);
            } else {
                QVERIFY2(!r.label.isEmpty(), where);
                QVERIFY2(r.statusLabel.isEmpty(), where);
                for (const QString &s : r.stateTexts)
                    QVERIFY2(s.isEmpty(), where);
            }
        }
    }
}

void VocabularyTest::translatedTables()
{
    // Rows are copied by value, because the refill below overwrites the tables that t.rows points
    // into.
    QList<TextRow> english;
    for (const Table &t : allTables())
        for (int i = 0; i < t.count; ++i)
            english.append(t.rows[i]);

    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/language/zh.qm")));
    QVERIFY(QCoreApplication::installTranslator(&chinese));
    fillAll();
    QCoreApplication::removeTranslator(&chinese);

    // Captions and state names are translated; units only where marked.
    int k = 0;
    // k runs on across the tables without a reset, matching the flat list built above: the first
    // row of the second table has k equal to the first table's count.
    for (const Table &t : allTables()) {
        for (int i = 0; i < t.count; ++i, ++k) {
            const TextRow &now = t.rows[i];
            const TextRow &was = english.at(k);
            const QByteArray where = QByteArray(t.name) + " row " + QByteArray::number(i);
            // A caption must neither vanish nor appear through translation, and one that exists
            // must differ from the English. A catalogue entry that repeats the English text would
            // therefore fail.
            QVERIFY2(now.label.isEmpty() == was.label.isEmpty(), where);
            if (!was.label.isEmpty())
                QVERIFY2(now.label != was.label, where);
            if (!was.statusLabel.isEmpty())
                QVERIFY2(now.statusLabel != was.statusLabel, where);
            // States are compared index by index, so an unused third place has to stay empty in
            // the translation.
            for (int v = 0; v < 3; ++v) {
                QVERIFY2(now.stateTexts[v].isEmpty() == was.stateTexts[v].isEmpty(), where);
                if (!was.stateTexts[v].isEmpty())
                    QVERIFY2(now.stateTexts[v] != was.stateTexts[v], where);
            }
        }
    }
    // These unit symbols must come through unchanged.
    QCOMPARE(sphAnalogTexts[0].unit, QStringLiteral("V"));
    QCOMPARE(sphAnalogTexts[6].unit, QStringLiteral("C"));
    QCOMPARE(sphRatingTexts[1].unit, QStringLiteral("A"));
    QCOMPARE(tphAnalogTexts[17].unit, QStringLiteral("Hz"));
    // Both "min" units are translated, and the last check wants the same translation for each.
    QVERIFY(sphAnalogTexts[8].unit != QStringLiteral("min"));
    QVERIFY(tphAnalogTexts[14].unit != QStringLiteral("min"));
    // The "C" of this row is translated, while the one in sphAnalogTexts[6] stays as it is; the
    // two rows are deliberately held to different results.
    QVERIFY(tphAnalogTexts[16].unit != QStringLiteral("C"));
    QCOMPARE(sphAnalogTexts[8].unit, tphAnalogTexts[14].unit);
}

// Supplies the QCoreApplication that installTranslator() needs; no GUI is involved.
QTEST_GUILESS_MAIN(VocabularyTest)
#include "tst_vocabulary.moc"
