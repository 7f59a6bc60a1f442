/*
 * Drives the battery settings page through its real widgets and checks what ends up in the shared
 * edit copy, editBuffers.battery. The page reads that copy while it is being built, so each test
 * first prepares the copy, then creates the page, then types, clicks or picks. Data-driven rows
 * cover the limits of the numeric fields, and separate tests cover the enable switch, the table
 * choice, the date and the nested table dialog. The edit copy is global and outlives each page,
 * which is why it is refilled before every test and every data row.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "core/parameditbuffers.h"
#include "settings/batterysetdialog.h"
#include "settings/constantpowerdischargetabledialog.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/settingstestsupport.h"
#include "widgets/datefield.h"

// The battery page offscreen: its range rules, the switches and the discharge-table button,
// all against the battery edit copy.
class TstBatterySetDialog : public QObject {
    Q_OBJECT

private:
    // The baseline battery. Its HighVoltage of 2.25 and TerminateVoltage of 1.5 differ from the
    // 1.8 and 1.75 that an accepted capacity sets, so a test can tell whether the capacity rule
    // ran.
    static BatteryParam known()
    {
        BatteryParam p;
        p.Battflag = true;
        p.CellCount = 12;
        p.CellGroup = 2;
        p.FullVoltage = 13.5f;
        p.EodVoltage = 10.5f;
        p.HighVoltage = 2.25f;
        p.TerminateVoltage = 1.5f;
        p.BoostTime = 60;
        p.FloatTime = 120;
        p.CellCapacity = 100;
        p.UPSPower = 3.0f;
        // Fifteen real rows followed by five zero rows. Both arrays must have at least kTableRows
        // entries, because the loop below indexes them up to that bound.
        const float times[] = {5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 300, 360, 600, 1200, 0, 0, 0, 0, 0};
        const float powers[] = {106, 78, 61, 52, 40, 29, 23, 15, 12, 9, 7, 6, 5, 3, 2, 0, 0, 0, 0, 0};
        for (int i = 0; i < BatteryParam::kTableRows; ++i) {
            p.dischargetable_time[i] = times[i];
            p.dischargetable_power[i] = powers[i];
        }
        // Two rows in use although fifteen are filled, so raising the count to 5 in tableButton
        // reveals rows that already hold data.
        p.ParamEffectiveNum = 2;
        p.ConstPowerSelectFlag = 1;
        return p;
    }

    // The edit-copy field a range row stores into.
    static double stored(const QString &field)
    {
        // Everything is returned as double so integer and float fields can share one expected
        // column. A float widens with its rounding error, so expectations for values such as 0.1
        // have to be written double(0.1f); a plain 0.1 would not compare equal.
        const BatteryParam &b = editBuffers.battery;
        if (field == "CellCount") return b.CellCount;
        if (field == "CellGroup") return b.CellGroup;
        if (field == "UPSPower") return b.UPSPower;
        if (field == "CellCapacity") return b.CellCapacity;
        if (field == "FullVoltage") return b.FullVoltage;
        if (field == "EodVoltage") return b.EodVoltage;
        if (field == "BoostTime") return b.BoostTime;
        if (field == "FloatTime") return b.FloatTime;
        // A misspelt field name in a data row aborts the run here instead of passing as a stored
        // 0.
        qFatal("unknown field");
        return 0;
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so a value
    // stored by one row cannot become the old value of the next.
    void init() { editBuffers.battery = known(); }

    // Each row names the edit to type into, the label that shows its range (empty if it has none),
    // the field that stores it, the text, and the outcome. A refused row expects the value from
    // known(), for example 12 cells or 2 groups.
    void rangeRules_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("rangeLabel");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("expected");   // stored value, or the old one when refused

        const QString numcell = "lineEdit_numcell", lbNum = "lb_numcell";
        QTest::newRow("cells 0") << numcell << lbNum << "CellCount" << "0" << false << 12.0;
        QTest::newRow("cells 100") << numcell << lbNum << "CellCount" << "100" << false << 12.0;
        QTest::newRow("cells abc") << numcell << lbNum << "CellCount" << "abc" << false << 12.0;
        QTest::newRow("cells empty") << numcell << lbNum << "CellCount" << "" << false << 12.0;
        QTest::newRow("cells 1") << numcell << lbNum << "CellCount" << "1" << true << 1.0;
        QTest::newRow("cells 99") << numcell << lbNum << "CellCount" << "99" << true << 99.0;
        // The whole text has to be a number: the leading 2 would be in range by itself, yet
        // nothing is stored.
        QTest::newRow("cells 2x") << numcell << lbNum << "CellCount" << "2x" << false << 12.0;
        QTest::newRow("groups 0") << "lineEdit_groupcell" << "lb_groupcell" << "CellGroup" << "0" << false << 2.0;
        QTest::newRow("groups 99") << "lineEdit_groupcell" << "lb_groupcell" << "CellGroup" << "99" << true << 99.0;
        QTest::newRow("groups 100") << "lineEdit_groupcell" << "lb_groupcell" << "CellGroup" << "100" << false << 2.0;

        const QString power = "lineEdit_upspower", lbPower = "lb_upspower";
        // The power limits are 0.1 to 1000, both included; 0.05 and 1000.5 lie just outside them.
        QTest::newRow("power 0.05") << power << lbPower << "UPSPower" << "0.05" << false << 3.0;
        QTest::newRow("power 1000.5") << power << lbPower << "UPSPower" << "1000.5" << false << 3.0;
        QTest::newRow("power 0.1") << power << lbPower << "UPSPower" << "0.1" << true << double(0.1f);
        QTest::newRow("power 1000") << power << lbPower << "UPSPower" << "1000" << true << 1000.0;
        // Power is stored to one decimal. The field still shows 12.34 afterwards, because only the
        // stored value is rounded.
        QTest::newRow("power 12.34 to 12.3") << power << lbPower << "UPSPower" << "12.34" << true << double(12.3f);

        const QString cap = "lineEdit_ratedcapacity", lbCap = "lb_ratedcapacity";
        QTest::newRow("capacity 0") << cap << lbCap << "CellCapacity" << "0" << false << 100.0;
        QTest::newRow("capacity minus") << cap << lbCap << "CellCapacity" << "-" << false << 100.0;
        QTest::newRow("capacity 1") << cap << lbCap << "CellCapacity" << "1" << true << 1.0;
        QTest::newRow("capacity 250") << cap << lbCap << "CellCapacity" << "250" << true << 250.0;
        // 250 is the largest capacity taken, so this is the first whole number refused above it.
        QTest::newRow("capacity 251") << cap << lbCap << "CellCapacity" << "251" << false << 100.0;
        // Its prefixes 3 and 30 are valid; the whole text is not, and nothing is stored.
        QTest::newRow("capacity 300") << cap << lbCap << "CellCapacity" << "300" << false << 100.0;
        QTest::newRow("capacity empty") << cap << lbCap << "CellCapacity" << "" << false << 100.0;

        const QString full = "lineEdit_chargevolt", lbFull = "label_chargevolt";
        QTest::newRow("full 0.009") << full << lbFull << "FullVoltage" << "0.009" << false << 13.5;
        QTest::newRow("full 0.01") << full << lbFull << "FullVoltage" << "0.01" << true << double(0.01f);
        QTest::newRow("full 99.99") << full << lbFull << "FullVoltage" << "99.99" << true << double(99.99f);
        QTest::newRow("full 100") << full << lbFull << "FullVoltage" << "100" << false << 13.5;
        // Voltages are stored to two decimals, rounded to the nearest: 13.456 becomes 13.46, where
        // cutting off digits would give 13.45.
        QTest::newRow("full 13.456 to 13.46") << full << lbFull << "FullVoltage" << "13.456" << true << double(13.46f);
        QTest::newRow("eod 0.009") << "lineEdit_dischargevolt" << "label_dischargevolt" << "EodVoltage" << "0.009" << false << 10.5;
        QTest::newRow("eod 1.755 to 1.75") << "lineEdit_dischargevolt" << "label_dischargevolt" << "EodVoltage" << "1.7549" << true << double(1.75f);

        // The times have no label: 0 to 65535 (what the next start loads), text that is no number is 0.
        QTest::newRow("boost -5") << "lineEdit_boosttime" << "" << "BoostTime" << "-5" << false << 60.0;
        QTest::newRow("boost 65535") << "lineEdit_boosttime" << "" << "BoostTime" << "65535" << true << 65535.0;
        QTest::newRow("float 65536") << "lineEdit_floattime" << "" << "FloatTime" << "65536" << false << 120.0;
        // Unlike the cell count, which refuses the same text, a time accepts it: 0 is stored and
        // the text stays in the field.
        QTest::newRow("boost abc") << "lineEdit_boosttime" << "" << "BoostTime" << "abc" << true << 0.0;
        QTest::newRow("float 0") << "lineEdit_floattime" << "" << "FloatTime" << "0" << true << 0.0;
    }

    // One pass per data row: build the page, enter the text, then compare the stored value, the
    // text left in the field, the label colour and, for the capacity, the two voltages that depend
    // on it.
    void rangeRules()
    {
        QFETCH(QString, edit);
        QFETCH(QString, rangeLabel);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, expected);

        BatterySetDialog page;
        auto *e = page.findChild<QLineEdit *>(edit);
        QVERIFY(e);
        typeAndFinish(e, typed);

        QCOMPARE(stored(field), expected);
        // An accepted entry is left as typed and a refused one empties the field, so for the
        // empty-text rows both outcomes look alike here and the label tells them apart.
        QCOMPARE(e->text(), accepted ? typed : QString());
        if (!rangeLabel.isEmpty()) {
            auto *l = page.findChild<QLabel *>(rangeLabel);
            QVERIFY(l);
            QCOMPARE(l->styleSheet(), accepted ? QString("color: #666666;") : QString("color: red;"));
        }
        // An accepted capacity also sets the two cell voltages, to the same pair for 1 and for
        // 250. A refused one must leave the values from known() alone.
        if (field == "CellCapacity") {
            QCOMPARE(editBuffers.battery.HighVoltage, accepted ? 1.8f : 2.25f);
            QCOMPARE(editBuffers.battery.TerminateVoltage, accepted ? 1.75f : 1.5f);
        }
    }

    // A red label turns grey again with the next accepted entry.
    void redLabelTurnsGrey()
    {
        BatterySetDialog page;
        auto *e = page.findChild<QLineEdit *>("lineEdit_numcell");
        auto *l = page.findChild<QLabel *>("lb_numcell");
        // A fresh label carries its initial sheet, written without a space after the colon. The
        // sheets are compared as text, so this differs from the grey set after an accepted entry.
        QCOMPARE(l->styleSheet(), QString("color:#666666;"));
        typeAndFinish(e, "0");
        QCOMPARE(l->styleSheet(), QString("color: red;"));
        typeAndFinish(e, "7");
        QCOMPARE(l->styleSheet(), QString("color: #666666;"));
        QCOMPARE(editBuffers.battery.CellCount, 7);
    }

    // A refused capacity empties the field as it is typed, before the edit is finished.
    void capacityRefusedWhileTyping()
    {
        BatterySetDialog page;
        auto *e = page.findChild<QLineEdit *>("lineEdit_ratedcapacity");
        // Emptying the field from code is not a finished edit; the stored 100 has to survive it.
        e->clear();
        QTest::keyClicks(e, "30");
        QCOMPARE(e->text(), QString("30"));
        // 30 is a valid capacity, but it is not stored while the user may still be typing.
        QCOMPARE(editBuffers.battery.CellCapacity, 100);
        // The third key makes the text 300, above the limit of 250, so the field is emptied at
        // once and the label turns red without the focus leaving the field.
        QTest::keyClicks(e, "0");
        QCOMPARE(e->text(), QString());
        QCOMPARE(page.findChild<QLabel *>("lb_ratedcapacity")->styleSheet(), QString("color: red;"));
        QCOMPARE(editBuffers.battery.CellCapacity, 100);
    }

    void opensFromTheEditCopy()
    {
        // Changed before the page is built, because the fields are filled during construction.
        // Both values differ from known(), so the texts below must come from the edit copy.
        editBuffers.battery.CellCapacity = 40;
        editBuffers.battery.UPSPower = 1.5f;
        BatterySetDialog page;
        QCOMPARE(page.findChild<QLineEdit *>("lineEdit_numcell")->text(), QString("12"));
        QCOMPARE(page.findChild<QLineEdit *>("lineEdit_groupcell")->text(), QString("2"));
        QCOMPARE(page.findChild<QLineEdit *>("lineEdit_upspower")->text(), QString("1.5"));
        QCOMPARE(page.findChild<QLineEdit *>("lineEdit_ratedcapacity")->text(), QString("40"));
        QCOMPARE(page.findChild<QLineEdit *>("lineEdit_chargevolt")->text(), QString("13.5"));
        QCOMPARE(page.findChild<QLineEdit *>("lineEdit_boosttime")->text(), QString("60"));
        // Flag 1 selects the second entry, and that entry is the one that enables the table
        // button.
        QCOMPARE(page.findChild<QComboBox *>("comboBox_table")->currentText(), QString("User-Defined"));
        QVERIFY(page.findChild<QPushButton *>("bt_set")->isEnabled());
        // Filling the form never runs the capacity rule.
        QCOMPARE(editBuffers.battery.HighVoltage, 2.25f);
        QCOMPARE(editBuffers.battery.TerminateVoltage, 1.5f);
        QCOMPARE(editBuffers.battery.CellCapacity, 40);
    }

    void tableChoice()
    {
        BatterySetDialog page;
        auto *combo = page.findChild<QComboBox *>("comboBox_table");
        auto *set = page.findChild<QPushButton *>("bt_set");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QString("Default"));
        // The combo starts on entry 1, so this is a real change; selecting the current index again
        // would emit no signal and store nothing.
        combo->setCurrentIndex(0);
        QCOMPARE(editBuffers.battery.ConstPowerSelectFlag, 0);
        QVERIFY(!set->isEnabled());
        combo->setCurrentIndex(1);
        QCOMPARE(editBuffers.battery.ConstPowerSelectFlag, 1);
        QVERIFY(set->isEnabled());
    }

    void tableChoiceOutOfRange()
    {
        // The combo has two entries, so 5 matches none. The page must show no selection and
        // disable the button, and must not write the -1 back over the stored flag.
        editBuffers.battery.ConstPowerSelectFlag = 5;
        BatterySetDialog page;
        QCOMPARE(page.findChild<QComboBox *>("comboBox_table")->currentIndex(), -1);
        QVERIFY(!page.findChild<QPushButton *>("bt_set")->isEnabled());
        QCOMPARE(editBuffers.battery.ConstPowerSelectFlag, 5);
    }

    void estimateSwitch()
    {
        // With the flag off the whole tab is disabled, and the fields inside it with it, since Qt
        // disables children along with their parent. The cell and group counts stay editable.
        editBuffers.battery.Battflag = false;
        BatterySetDialog page;
        auto *tab = page.findChild<QWidget *>("tab");
        auto *box = page.findChild<QCheckBox *>("checkBox");
        QVERIFY(!box->isChecked());
        QVERIFY(!tab->isEnabled());
        QVERIFY(!page.findChild<QLineEdit *>("lineEdit_upspower")->isEnabled());
        QVERIFY(page.findChild<QLineEdit *>("lineEdit_numcell")->isEnabled());
        QVERIFY(page.findChild<QLineEdit *>("lineEdit_groupcell")->isEnabled());
        box->click();
        QVERIFY(editBuffers.battery.Battflag);
        QVERIFY(tab->isEnabled());
        box->click();
        QVERIFY(!editBuffers.battery.Battflag);
        QVERIFY(!tab->isEnabled());
    }

    // Under the program's sheet, which makes every label black, the captions beside the
    // disabled estimate fields are drawn grey like their fields.
    void captionsGreyWhenDisabled()
    {
        // Set on the application before the page exists, so the labels are styled by it together
        // with whatever sheet the page has.
        qApp->setStyleSheet(QStringLiteral("QLabel { color: #000000; }"));
        editBuffers.battery.Battflag = false;
        BatterySetDialog page;
        for (const char *name : {"label_upspower", "label_ratedcapacity", "label_battinstall",
                                 "label_chargevolt_caption", "label_dischargevolt_caption", "label_boosttime",
                                 "label_floattime", "label_table"}) {
            auto *label = page.findChild<QLabel *>(name);
            QVERIFY2(label, name);
            // No label is disabled here by the test itself; the state has to come from the
            // switched-off estimate.
            QVERIFY2(!label->isEnabled(), name);
            // Grabbing renders the label without the page being shown.
            const QImage image = label->grab().toImage();
            // Looks for the darkest pixel, starting from white. Black text would bring this close
            // to 0, while grey text must stay above 0x40, which is 64 of 255.
            int darkest = 255;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    darkest = qMin(darkest, qGray(image.pixel(x, y)));
            }
            QVERIFY2(darkest > 0x40, qPrintable(QStringLiteral("%1 is drawn with grey %2").arg(name).arg(darkest)));
        }
        // The sheet belongs to the application and would otherwise still apply to pages built by
        // later tests.
        qApp->setStyleSheet(QString());
    }

    // With no stored date the field shows today, but that is display only: the edit copy stays
    // empty until a date is picked.
    void installationDate()
    {
        BatterySetDialog page;
        auto *date = page.findChild<DateField *>("lineEdit_battinstall");
        QVERIFY(date);
        QCOMPARE(date->text(), QDate::currentDate().toString("yyyy/MM/dd"));
        QVERIFY(editBuffers.battery.ReplaceBatTime.isEmpty());
        // Emits the field's own signal to act as a picked date, so no calendar has to be opened.
        emit date->returnDate(QDate(2024, 3, 5));
        QCOMPARE(date->text(), QString("2024/03/05"));
        QCOMPARE(editBuffers.battery.ReplaceBatTime, QString("2024/03/05"));

        // A stored date takes precedence over today, which a newly built page shows; the first
        // page is still alive but is not looked at again.
        editBuffers.battery.ReplaceBatTime = "2020/01/31";
        BatterySetDialog second;
        QCOMPARE(second.findChild<DateField *>("lineEdit_battinstall")->text(), QString("2020/01/31"));
    }

    // The button runs the table dialog on a copy; OK brings back the count and the rows in
    // use, Cancel nothing.
    void tableButton_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }

    // The click on the button does not return until the table dialog closes, so the dialog is
    // operated from a timer that fires inside its event loop.
    void tableButton()
    {
        QFETCH(bool, ok);
        editBuffers.battery.CellCount = 7;
        BatterySetDialog page;
        bool ran = false;
        // Queued before the click, since nothing after the click runs while the dialog is open.
        // Capturing by reference is fine because the timer fires before this function leaves.
        QTimer::singleShot(0, this, [&] {
            auto *d = qobject_cast<ConstantPowerDischargeTableDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            // A failed QVERIFY in here leaves only the lambda, so the outer function checks this
            // flag to know the dialog was really found.
            ran = true;
            // The count goes first: changing it refills the rows from the stored table, which
            // would wipe out row texts typed earlier.
            d->findChild<QLineEdit *>("parameffectivenumber_edit")->setText("5");
            // Edit names count from 1 and the arrays from 0, so time5_edit is
            // dischargetable_time[4].
            d->findChild<QLineEdit *>("time5_edit")->setText("35");
            d->findChild<QLineEdit *>("power5_edit")->setText("37.5");
            d->findChild<QLineEdit *>("time6_edit")->setText("999");
            d->findChild<QPushButton *>(ok ? "bt_ok" : "bt_cancel")->click();
        });
        page.findChild<QPushButton *>("bt_set")->click();
        QVERIFY(ran);
        // The closed dialog must not remain as a child of the page, or each click would leave one
        // more behind.
        QVERIFY(page.findChildren<ConstantPowerDischargeTableDialog *>().isEmpty());

        const BatteryParam &b = editBuffers.battery;
        QCOMPARE(b.ParamEffectiveNum, ok ? 5 : 2);
        // Rows 1 and 4 were in use but not edited, so they read back the same with OK as with
        // Cancel.
        QCOMPARE(b.dischargetable_time[0], 5.0f);
        QCOMPARE(b.dischargetable_power[3], 52.0f);
        QCOMPARE(b.dischargetable_time[4], ok ? 35.0f : 30.0f);
        QCOMPARE(b.dischargetable_power[4], ok ? 37.5f : 40.0f);
        QCOMPARE(b.dischargetable_time[5], 45.0f);   // row 6 is past the count: never read
        QCOMPARE(b.dischargetable_time[14], 1200.0f);
        QCOMPARE(b.CellCount, 7);
    }
};

// Creates a QApplication rather than a core application, which the widgets in these tests need.
QTEST_MAIN(TstBatterySetDialog)
#include "tst_batterysetdialog.moc"
