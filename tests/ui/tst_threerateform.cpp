// The three-phase rating view: strings as stored, with a blank and the unit, and empty
// fields without a link.

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "ui/threerateform.h"

namespace {
QString text(const QWidget &form, const char *name)
{
    auto *e = form.findChild<QLineEdit *>(QLatin1String(name));
    return e ? e->text() : QStringLiteral("<none>");
}
}

class ThreeRateFormTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initAnalogTexts(); }

    void labels()
    {
        ThreeRateForm form;
        QCOMPARE(form.findChild<QLabel *>("lb_upsModel")->text(), QStringLiteral("UPS Model"));
        QCOMPARE(form.findChild<QLabel *>("lb_manu")->text(), QStringLiteral("Manufacturer"));
        QCOMPARE(form.findChild<QLabel *>("lb_recFre")->text(), QStringLiteral("Rect. Frequency"));
        QCOMPARE(form.findChild<QLabel *>("lb_power")->text(), QStringLiteral("Power Rating"));
    }

    void values_data()
    {
        // Both lists run in the order of the names array in values(). Indexes 1, 3 and 5 gain "
        // Hz", index 6 gains " V" and the rest gain a lone blank, so "220/380" at index 4 is shown
        // as "220/380 ".
        QTest::addColumn<QStringList>("ratings");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("full") << QStringList{"380", "50", "220", "50.0", "220/380", "60", "240", "30KVA"}
                              << QStringList{"380 ", "50 Hz", "220 ", "50.0 Hz", "220/380 ", "60 Hz", "240 V", "30KVA "};
        // The suffix is added even to an empty string, so a view updated without data differs from
        // a cleared one, whose fields hold nothing.
        QTest::newRow("not received") << QStringList{"", "", "", "", "", "", "", ""}
                                      << QStringList{" ", " Hz", " ", " Hz", " ", " Hz", " V", " "};
        // The strings are not parsed as numbers: the leading blank, the leading zero and the "x"
        // come through unchanged.
        QTest::newRow("as stored") << QStringList{" 380", "050", "x", "", "", "", "0240", ""}
                                   << QStringList{" 380 ", "050 Hz", "x ", " Hz", " ", " Hz", "0240 V", " "};
    }
    void values()
    {
        QFETCH(QStringList, ratings);
        QFETCH(QStringList, shown);
        // The snapshot is global. Setting all eight entries keeps an earlier row's values out of
        // this one.
        for (int k = 0; k < 8; ++k)
            tphDisplaySnapshot.rating[k].setValue(ratings[k]);
        // The trailing blank must survive: info texts are neither trimmed nor given a suffix.
        tphDisplaySnapshot.info[0].setValue(QStringLiteral("Acme "));
        tphDisplaySnapshot.info[1].setValue(QStringLiteral("TP-30K"));
        tphDisplaySnapshot.info[2].setValue(QStringLiteral("V1.02"));
        ThreeRateForm form;
        form.updateData();
        const char *names[8] = {"val_recVol", "val_recFre", "val_byVol", "val_byFreq",
                                "val_opVol", "val_opFreq", "val_battVol", "val_power"};
        for (int k = 0; k < 8; ++k)
            QCOMPARE(text(form, names[k]), shown[k]);
        QCOMPARE(text(form, "val_manu"), QStringLiteral("Acme "));
        QCOMPARE(text(form, "val_upsModel"), QStringLiteral("TP-30K"));
        QCOMPARE(text(form, "val_version"), QStringLiteral("V1.02"));

        // Cleared after an update, so the fields had text to lose. The captions must stay.
        form.clearData();
        for (const char *name : names)
            QCOMPARE(text(form, name), QString());
        QCOMPARE(text(form, "val_manu"), QString());
        QCOMPARE(form.findChild<QLabel *>("lb_battVol")->text(), QStringLiteral("Battery Voltage"));
    }
};

QTEST_MAIN(ThreeRateFormTest)
#include "tst_threerateform.moc"
