#include <QTranslator>
#include <QtTest>

#include "core/vocabulary.h"

// The vocabulary tables, in English and through an installed catalogue.
class VocabularyTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void eventTextsInEnglish_data();
    void eventTextsInEnglish();
    void eventTableShape();
    void labelRows_data();
    void labelRows();
    void rowKindsKeepTheirFields();
    void translatedTables();
};

namespace {

struct Table {
    const char *name;
    const TextRow *rows;
    int count;
    bool status;
};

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

const TextRow &rowOf(const QString &table, int row)
{
    for (const Table &t : allTables())
        if (table == QLatin1String(t.name))
            return t.rows[row];
    qFatal("no table %s", qPrintable(table));
    return sphAnalogTexts[0];
}

void fillAll()
{
    eventTexts.clear();
    initAnalogTexts();
    initEventTexts();
}

struct EventRow {
    int code;
    const char *text;
};

const EventRow englishEvents[] = {
        {0, "Buzzer alarm close"},
        {1, "Buzzer alarm turn on"},
        {2, "Shutdown mode inactive"},
        {3, "Shutdown mode active"},
        {4, "Test in progress disappeared"},
        {5, "Test in progress happen"},
        {6, "Online UPS"},
        {7, "Backup UPS"},
        {8, "UPS normal"},
        {9, "UPS fault"},
        {10, "UPS inverter mode"},
        {11, "UPS bypass mode"},
        {12, "Battery voltage normal"},
        {13, "Battery voltage low"},
        {14, "Utility supply normal"},
        {15, "Utility supply fault"},
        {16, " "},
        {17, " "},
        {18, " "},
        {19, " "},
        {20, "Rectifier run stop"},
        {21, "Rectifier operating"},
        {22, "Battery float charge"},
        {23, "Battery boost charge"},
        {24, "Systen AC normal"},
        {25, "System backup up"},
        {26, "Three in three out"},
        {27, "Three in one out"},
        {28, "Battery normal"},
        {29, "Low battery"},
        {30, "Low battery shutdown disappeared"},
        {31, "Low battery shutdown happen"},
        {32, "Rectifier rotation error disappeared"},
        {33, "Rectifier rotation error happen"},
        {34, "Inverter run stop"},
        {35, "Inverter operating"},
        {36, "Static switch in bypass mode"},
        {37, "Static switch in inverter mode"},
        {38, "Bypass AC abnormal"},
        {39, "Bypass AC normal"},
        {40, "Bypass breaker open"},
        {41, "Bypass breaker on"},
        {42, "Bypass frequency normal"},
        {43, "Bypass frequency abnormal"},
        {44, "Short circuit shutdown disappeared"},
        {45, "Short circuit shutdown happen"},
        {46, "Over temperature shutdown disappeared"},
        {47, "Over temperature shutdown happen"},
        {48, "Fail shutdown disappeared"},
        {49, "Fail shutdown happen"},
        {50, "Over load shutdown disappeared"},
        {51, "Over load shutdown happen"},
        {52, "Bypass breaker on shutdown disappeared"},
        {53, "Bypass breaker on shutdown happen"},
        {54, "High DC disappeared"},
        {55, "High DC happen"},
        {56, "EPO disappeared"},
        {57, "EPO happen"},
        {58, "Utility normal"},
        {59, "Utility fail"},
        {60, "Test in progress disappeared"},
        {61, "Test in progress happen"},
        {62, "Shutdown inactive"},
        {63, "Shutdown active"},
        {64, "Battery test command"},
        {65, "Buzzer close command"},
        {66, "Cancel test command"},
        {67, "Cancel shutdown command"},
        {68, "UPS shutdown command"},
        {69, "UPS standby command"},
        {70, "Schedule start UPS command"},
        {71, "Schedule shutdown UPS command"},
        {72, "Schedule test command"},
        {73, "UPS connected"},
        {74, "UPS unconnected"},
        {75, "This is test SMS!"},
        {76, "This is test Email"},
        {77, "Shutdown OS"},
        {78, "Open Failed"},
        {79, "Email send success"},
        {80, "Email send failed"},
        {81, "Schedule countdown start"},
        {82, "Schedule countdown cancel"},
        {83, "Auto startingup set success"},
        {84, "Auto startingup set failed"},
        {85, "Auto startingup power set success"},
        {86, "Auto startingup power set failed"},
        {87, "Auto startingup delaytime set success"},
        {88, "Auto startingup delaytime set failed"},
        {89, "Auto shutdown set success"},
        {90, "Auto shutdown set failed"},
        {91, "Auto shutdown power set success"},
        {92, "Auto shutdown power set failed"},
        {93, "Auto shutdown delaytime set success"},
        {94, "Auto shutdown delaytime set failed"},
};

} // namespace

void VocabularyTest::init()
{
    fillAll();
}

void VocabularyTest::eventTextsInEnglish_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    for (const EventRow &e : englishEvents)
        QTest::addRow("%d", e.code) << e.code << QString::fromLatin1(e.text);
}

void VocabularyTest::eventTextsInEnglish()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QVERIFY(code < eventTexts.size());
    QCOMPARE(eventTexts.at(code), text);
}

void VocabularyTest::eventTableShape()
{
    QCOMPARE(eventTexts.size(), 95);
    for (int code = 16; code <= 19; ++code)
        QCOMPARE(eventTexts.at(code), QStringLiteral(" "));
    // The three-phase test edges repeat the single-phase texts.
    QCOMPARE(eventTexts.at(60), eventTexts.at(4));
    QCOMPARE(eventTexts.at(61), eventTexts.at(5));
    QCOMPARE(eventTexts.at(24), QStringLiteral("Systen AC normal"));
}

void VocabularyTest::labelRows_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("statusLabel");
    QTest::addColumn<QStringList>("states");

    const QStringList none{"", "", ""};
    QTest::newRow("sph input voltage") << "sphAnalog" << 0 << "Input Voltage" << "V" << "" << none;
    QTest::newRow("sph load") << "sphAnalog" << 3 << "Load Level" << "%" << "" << none;
    QTest::newRow("sph temperature") << "sphAnalog" << 6 << "Temperature" << "C" << "" << none;
    QTest::newRow("sph surplus time") << "sphAnalog" << 8 << "SurplusTime" << "min" << "" << none;
    QTest::newRow("sph beeper") << "sphStatus" << 0 << "" << "" << "Beeper Alarm"
                                << QStringList{"Beeper Close", "Beeper Turn On", ""};
    QTest::newRow("sph shutdown") << "sphStatus" << 1 << "" << "" << "Shutdown Active" << none;
    QTest::newRow("sph ups status") << "sphStatus" << 4 << "" << "" << "UPS Status"
                                    << QStringList{"UPS Normal", "UPS Fault", ""};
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
    QTest::newRow("tph static switch") << "tphStatus" << 8 << "" << "" << "Static Switch Status"
                                       << QStringList{"Bypass Mode", "Inverter Mode", ""};
    QTest::newRow("tph breaker") << "tphStatus" << 10 << "" << "" << "Bypass Breaker Status"
                                 << QStringList{"Open", "On", ""};
    QTest::newRow("tph EPO") << "tphStatus" << 18 << "" << "" << "EPO" << none;
    QTest::newRow("tph utility") << "tphStatus" << 19 << "" << "" << "Utility Status"
                                 << QStringList{"Normal", "Fail", ""};
    QTest::newRow("tph operating mode") << "tphStatus" << 22 << "" << "" << "UPS Operating Mode"
                                        << QStringList{"Inverter Mode", "Bypass Mode", ""};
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
    QCOMPARE((QStringList{r.stateTexts[0], r.stateTexts[1], r.stateTexts[2]}), states);
}

void VocabularyTest::rowKindsKeepTheirFields()
{
    for (const Table &t : allTables()) {
        for (int i = 0; i < t.count; ++i) {
            const TextRow &r = t.rows[i];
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
    QStringList englishEvents = eventTexts;
    QList<TextRow> english;
    for (const Table &t : allTables())
        for (int i = 0; i < t.count; ++i)
            english.append(t.rows[i]);

    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/language/zh.qm")));
    QVERIFY(QCoreApplication::installTranslator(&chinese));
    fillAll();
    QCoreApplication::removeTranslator(&chinese);

    QCOMPARE(eventTexts.size(), 95);
    for (int code = 0; code < 95; ++code) {
        if (code >= 16 && code <= 19)
            QCOMPARE(eventTexts.at(code), QStringLiteral(" "));
        else
            QVERIFY2(eventTexts.at(code) != englishEvents.at(code), qPrintable(englishEvents.at(code)));
    }
    QCOMPARE(eventTexts.at(60), eventTexts.at(4));
    QCOMPARE(eventTexts.at(61), eventTexts.at(5));

    // Captions and state names are translated; units only where marked.
    int k = 0;
    for (const Table &t : allTables()) {
        for (int i = 0; i < t.count; ++i, ++k) {
            const TextRow &now = t.rows[i];
            const TextRow &was = english.at(k);
            const QByteArray where = QByteArray(t.name) + " row " + QByteArray::number(i);
            QVERIFY2(now.label.isEmpty() == was.label.isEmpty(), where);
            if (!was.label.isEmpty())
                QVERIFY2(now.label != was.label, where);
            if (!was.statusLabel.isEmpty())
                QVERIFY2(now.statusLabel != was.statusLabel, where);
            for (int v = 0; v < 3; ++v) {
                QVERIFY2(now.stateTexts[v].isEmpty() == was.stateTexts[v].isEmpty(), where);
                if (!was.stateTexts[v].isEmpty())
                    QVERIFY2(now.stateTexts[v] != was.stateTexts[v], where);
            }
        }
    }
    QCOMPARE(sphAnalogTexts[0].unit, QStringLiteral("V"));
    QCOMPARE(sphAnalogTexts[6].unit, QStringLiteral("C"));
    QCOMPARE(sphRatingTexts[1].unit, QStringLiteral("A"));
    QCOMPARE(tphAnalogTexts[17].unit, QStringLiteral("Hz"));
    QVERIFY(sphAnalogTexts[8].unit != QStringLiteral("min"));
    QVERIFY(tphAnalogTexts[14].unit != QStringLiteral("min"));
    QVERIFY(tphAnalogTexts[16].unit != QStringLiteral("C"));
    QCOMPARE(sphAnalogTexts[8].unit, tphAnalogTexts[14].unit);
}

QTEST_GUILESS_MAIN(VocabularyTest)
#include "tst_vocabulary.moc"
