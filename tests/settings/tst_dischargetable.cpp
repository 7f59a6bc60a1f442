#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "settings/constantpowerdischargetabledialog.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/settingstestsupport.h"
#include "tests/support/waitfor.h"

// The constant-power discharge table dialog offscreen: the rows it shows for a count, what
// OK hands back, and the counts it refuses.
class TstDischargeTable : public QObject {
    Q_OBJECT

private:
    static BatteryParam shipped()
    {
        BatteryParam p;
        const float times[] = {5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 300, 360, 600, 1200, 0, 0, 0, 0, 0};
        const float powers[] = {106, 78, 61, 52, 40, 29, 23, 15, 12, 9, 7, 6, 5, 3, 2, 0, 0, 0, 0, 0};
        for (int i = 0; i < BatteryParam::kTableRows; ++i) {
            p.dischargetable_time[i] = times[i];
            p.dischargetable_power[i] = powers[i];
        }
        p.ParamEffectiveNum = 2;
        p.ConstPowerSelectFlag = 1;
        p.CellCount = 16;
        p.ReplaceBatTime = "2023/06/01";
        return p;
    }

    static QLineEdit *edit(QDialog &d, const QString &name) { return d.findChild<QLineEdit *>(name); }
    static QLineEdit *time(QDialog &d, int row) { return edit(d, QString("time%1_edit").arg(row)); }
    static QLineEdit *power(QDialog &d, int row) { return edit(d, QString("power%1_edit").arg(row)); }

    // Rows 1..used show "time/power" pairs and are enabled; the others show "0" and are not.
    static void checkRows(QDialog &d, const QStringList &pairs)
    {
        for (int r = 1; r <= 20; ++r) {
            const bool used = r <= pairs.size();
            const QString want = used ? pairs.at(r - 1) : QString("0/0");
            QCOMPARE(time(d, r)->text() + "/" + power(d, r)->text(), want);
            QCOMPARE(time(d, r)->isEnabled(), used);
            QCOMPARE(power(d, r)->isEnabled(), used);
        }
    }

private slots:
    void opensOnTheShippedTable()
    {
        BoxAnswerer boxes;
        ConstantPowerDischargeTableDialog d(nullptr);
        d.setParam(shipped());
        QCOMPARE(d.windowTitle(), QString("Constant Power Discharge Table"));
        QCOMPARE(edit(d, "parameffectivenumber_edit")->text(), QString("2"));
        checkRows(d, {"5/106", "10/78"});
        QVERIFY(boxes.texts().isEmpty());
    }

    // A larger count shows the stored pairs, and puts back rows typed over but not confirmed.
    void countShowsStoredRows()
    {
        BoxAnswerer boxes;
        ConstantPowerDischargeTableDialog d(nullptr);
        d.setParam(shipped());
        time(d, 1)->setText("8");
        edit(d, "parameffectivenumber_edit")->setText("5");
        checkRows(d, {"5/106", "10/78", "15/61", "20/52", "30/40"});
        QCOMPARE(d.param().ParamEffectiveNum, 5);
        edit(d, "parameffectivenumber_edit")->setText("20");
        QCOMPARE(time(d, 15)->text() + "/" + power(d, 15)->text(), QString("1200/2"));
        QVERIFY(time(d, 20)->isEnabled());
        QVERIFY(boxes.texts().isEmpty());
    }

    // Counts the table cannot hold are reported on every change and never reach the copy.
    void countOutOfRange_data()
    {
        QTest::addColumn<QString>("count");
        QTest::newRow("empty") << "";
        QTest::newRow("0") << "0";
        QTest::newRow("1") << "1";
        QTest::newRow("21") << "21";
        QTest::newRow("-1") << "-1";
        QTest::newRow("1000") << "1000";
        QTest::newRow("not a number") << "x";
    }

    void countOutOfRange()
    {
        QFETCH(QString, count);
        BoxAnswerer boxes;
        ConstantPowerDischargeTableDialog d(nullptr);
        d.setParam(shipped());
        edit(d, "parameffectivenumber_edit")->setText("3");
        edit(d, "parameffectivenumber_edit")->setText(count);
        QCOMPARE(boxes.texts(), QStringList{"The set num beyond 2-20,please change it!"});
        QCOMPARE(edit(d, "parameffectivenumber_edit")->text(), count);
        QCOMPARE(d.param().ParamEffectiveNum, 3);
        checkRows(d, {"5/106", "10/78", "15/61"});

        // OK refuses it too: the dialog stays open and its copy keeps the last good count.
        d.show();
        d.findChild<QPushButton *>("bt_ok")->click();
        WAIT_COMPARE(boxes.texts().size(), 2, 5000);
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), 0);
        QCOMPARE(d.param().ParamEffectiveNum, 3);
    }

    // Typing 12 over an emptied field: the empty field and the 1 are refused, 12 is taken.
    void typingACount()
    {
        BoxAnswerer boxes;
        ConstantPowerDischargeTableDialog d(nullptr);
        d.setParam(shipped());
        QLineEdit *count = edit(d, "parameffectivenumber_edit");
        count->clear();
        QTest::keyClicks(count, "12");
        WAIT_COMPARE(boxes.texts().size(), 2, 5000);
        QCOMPARE(d.param().ParamEffectiveNum, 12);
        QCOMPARE(time(d, 12)->text(), QString("300"));
        QVERIFY(time(d, 12)->isEnabled());
        QVERIFY(!time(d, 13)->isEnabled());
    }

    // A count from a hand-edited file that the table cannot hold: reported on opening, only
    // the twenty rows are shown, and OK is refused until it is changed.
    void storedCountBeyondTable()
    {
        BoxAnswerer boxes;
        BatteryParam p = shipped();
        p.ParamEffectiveNum = 25;
        ConstantPowerDischargeTableDialog d(nullptr);
        d.setParam(p);
        QCOMPARE(boxes.texts().size(), 1);
        QCOMPARE(time(d, 20)->text(), QString("0"));
        QVERIFY(time(d, 20)->isEnabled());
        d.show();
        d.findChild<QPushButton *>("bt_ok")->click();
        WAIT_COMPARE(boxes.texts().size(), 2, 5000);
        QVERIFY(d.isVisible());
        edit(d, "parameffectivenumber_edit")->setText("4");
        d.findChild<QPushButton *>("bt_ok")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.param().ParamEffectiveNum, 4);
    }

    // OK reads the rows in use; the rows above the count and the other fields pass through.
    void okReadsRowsInUse()
    {
        BoxAnswerer boxes;
        ConstantPowerDischargeTableDialog d(nullptr);
        d.setParam(shipped());
        edit(d, "parameffectivenumber_edit")->setText("3");
        time(d, 3)->setText("7");
        power(d, 3)->setText("-2.5");
        time(d, 2)->setText("");
        power(d, 1)->setText("abc");
        // Not a number the settings file loads back (nor one the estimator can truncate).
        time(d, 1)->setText("inf");
        power(d, 2)->setText("1e20");
        time(d, 4)->setText("99");   // disabled row: not read
        d.show();
        d.findChild<QPushButton *>("bt_ok")->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        const BatteryParam p = d.param();
        QCOMPARE(p.ParamEffectiveNum, 3);
        QCOMPARE(p.dischargetable_time[0], 0.0f);
        QCOMPARE(p.dischargetable_power[1], 0.0f);
        QCOMPARE(p.dischargetable_power[0], 0.0f);
        QCOMPARE(p.dischargetable_time[1], 0.0f);
        QCOMPARE(p.dischargetable_time[2], 7.0f);
        QCOMPARE(p.dischargetable_power[2], -2.5f);
        QCOMPARE(p.dischargetable_time[3], 20.0f);
        QCOMPARE(p.dischargetable_power[14], 2.0f);
        QCOMPARE(p.CellCount, 16);
        QCOMPARE(p.ReplaceBatTime, QString("2023/06/01"));
        QVERIFY(boxes.texts().isEmpty());
    }

    void cancelRejects()
    {
        BoxAnswerer boxes;
        ConstantPowerDischargeTableDialog d(nullptr);
        d.setParam(shipped());
        d.show();
        time(d, 1)->setText("50");
        d.findChild<QPushButton *>("bt_cancel")->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TstDischargeTable)
#include "tst_dischargetable.moc"
