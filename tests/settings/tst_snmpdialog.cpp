/*
 * Checks the SNMP page through its widgets and the global snmpSettings, where the page works on
 * snmpStartupFlagEdit and trapsEdit. Each test puts its starting state there before it builds a
 * page, because the page loads its rows when it is constructed. Edits are then made as text steps
 * on numbered rows, and the resulting list is compared as strings, order included. The live traps
 * and start flag stay empty and false throughout, so a write to them by the page would show.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

#include "core/settingsrecords.h"
#include "settings/snmpdialog.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/settingstestsupport.h"
#include "tests/support/waitfor.h"

// Lets QTest carry a list of entries as a data column, which needs the type known to QVariant.
Q_DECLARE_METATYPE(QList<SnmpTrapEntry>)

namespace {
// Row r's IP edit, community edit and "Receive" combo, as named in the form.
const char *const ipEdits[] = {"lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_5",
                               "lineEdit_6", "lineEdit_7", "lineEdit_8", "lineEdit"};
const char *const communityEdits[] = {"lineEdit_9", "lineEdit_10", "lineEdit_11", "lineEdit_12",
                                      "lineEdit_13", "lineEdit_14", "lineEdit_15", "lineEdit_16"};
// The order of the names is the mapping from row to widget, and it does not follow their numbers:
// row 2 is comboBox_8, and the IP edit of row 8 is plain lineEdit. Sorting an array would pair the
// wrong widgets.
const char *const combos[] = {"comboBox", "comboBox_8", "comboBox_2", "comboBox_3",
                              "comboBox_4", "comboBox_5", "comboBox_6", "comboBox_7"};

SnmpTrapEntry entry(int row, const QString &ip, const QString &community)
{
    SnmpTrapEntry e;
    e.row = static_cast<qint16>(row);
    e.ip = ip;
    e.community = community;
    return e;
}

// "row:ip:community" for each entry, in list order.
QStringList describe(const QList<SnmpTrapEntry> &list)
{
    QStringList out;
    for (const SnmpTrapEntry &e : list)
        out << QString("%1:%2:%3").arg(e.row).arg(e.ip, e.community);
    return out;
}

// Compared letter for letter with the box the page shows, including the missing space after the
// comma.
const QString ipError = "Ip input error,Please input again!";
const QString ipRepeat = "IP repeat,Please input again!";
} // namespace

// The SNMP page offscreen: the IP rule, the rows it fills and the changes it makes to the
// trap list's edit copy.
class TstSnmpDialog : public QObject {
    Q_OBJECT

private:
    // Rows count from 1 to 8 and the arrays from 0, hence row - 1; a row outside that range would
    // read past the array.
    static QLineEdit *ipEdit(SnmpDialog &p, int row) { return p.findChild<QLineEdit *>(ipEdits[row - 1]); }
    static QLineEdit *communityEdit(SnmpDialog &p, int row) { return p.findChild<QLineEdit *>(communityEdits[row - 1]); }
    static QComboBox *combo(SnmpDialog &p, int row) { return p.findChild<QComboBox *>(combos[row - 1]); }

    // Applies one step of the form "ip R TEXT", "community R TEXT" or "receive R Yes|No".
    static void apply(SnmpDialog &page, const QString &step)
    {
        // Empty parts are kept, so "ip 2 " splits into "ip", "2" and "" and empties the field of
        // row 2. Joining from the third part on keeps spaces inside a value.
        const QStringList w = step.split(' ');
        const int row = w.at(1).toInt();
        const QString value = w.mid(2).join(' ');
        if (w.at(0) == "ip") {
            typeAndFinish(ipEdit(page, row), value);
        } else if (w.at(0) == "community") {
            typeAndFinish(communityEdit(page, row), value);
        } else {
            // Index 1 is Yes and 0 is No. The combo signals a change only when the index differs
            // from the one it has.
            combo(page, row)->setCurrentIndex(value == "Yes" ? 1 : 0);
        }
    }

private slots:
    // snmpSettings outlives each test, so all five fields are reset. The edit flag starts as true
    // because the IP rule refuses nothing while the agent is off.
    void init()
    {
        snmpSettings.snmpStartupFlagEdit = true;
        snmpSettings.trapsEdit.clear();
        snmpSettings.trapListChanged = false;
        snmpSettings.traps.clear();
        snmpSettings.snmpStartupFlag = false;
    }

    // The accepted rows mark the limits: the first part runs from 1 to 223 and the last may be 0
    // or 255. The refused ones step just outside, as 224 and 256 do, or have a missing part or the
    // wrong number of parts.
    void ipRule_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("10.0.0.1") << "10.0.0.1" << true;
        QTest::newRow("192.168.0.10") << "192.168.0.10" << true;
        QTest::newRow("1.0.0.1") << "1.0.0.1" << true;
        QTest::newRow("1.0.0.0") << "1.0.0.0" << true;
        QTest::newRow("223.255.255.255") << "223.255.255.255" << true;
        QTest::newRow("zeros in front") << "010.001.001.001" << true;
        QTest::newRow("first part 0") << "0.1.1.1" << false;
        QTest::newRow("first part 224") << "224.0.0.1" << false;
        QTest::newRow("last part 256") << "1.1.1.256" << false;
        QTest::newRow("second part 300") << "1.300.1.1" << false;
        // Four parts, all without digits: the text an unfilled IP field shows.
        QTest::newRow("empty") << "..." << false;
        QTest::newRow("part without digits") << "10..0.1" << false;
        QTest::newRow("three parts") << "1.2.3" << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false;
    }

    void ipRule()
    {
        QFETCH(QString, ip);
        QFETCH(bool, accepted);
        QCOMPARE(checkTrapIp(ip), accepted);
        snmpSettings.snmpStartupFlagEdit = false;
        QVERIFY(checkTrapIp(ip));   // agent off: anything goes
    }

    // An unused row shows "...", the default community and No. Filling in these defaults must not
    // count as an edit or create entries.
    void emptyListFillsNothing()
    {
        SnmpDialog page(nullptr);
        for (int r = 1; r <= 8; ++r) {
            QCOMPARE(ipEdit(page, r)->text(), QString("..."));
            QCOMPARE(communityEdit(page, r)->text(), QString("mirelt"));
            QCOMPARE(combo(page, r)->currentText(), QString("No"));
        }
        QVERIFY(snmpSettings.trapsEdit.isEmpty());
        QVERIFY(!snmpSettings.trapListChanged);
        QVERIFY(page.findChild<QGroupBox *>("trapNofiyGroupBox")->isEnabled());
        QVERIFY(page.findChild<QCheckBox *>("checkBox")->isChecked());
    }

    // Rows 3 and 7 are shown; rows 0 and 9 have no place and stay in the list; nothing
    // counts as changed, and a flag left set by an earlier opening is cleared.
    void loadLeavesAConsistentListAlone()
    {
        // The entries are out of row order on purpose: each is shown by its row number, not by its
        // position, and the list has to keep the order 7, 0, 3, 9.
        snmpSettings.trapsEdit = {entry(7, "10.0.0.7", "public"), entry(0, "1.1.1.1", "zero"),
                                  entry(3, "192.168.0.3", "mirelt"), entry(9, "2.2.2.2", "nine")};
        snmpSettings.trapListChanged = true;
        const QStringList before = describe(snmpSettings.trapsEdit);
        SnmpDialog page(nullptr);
        QCOMPARE(ipEdit(page, 3)->text(), QString("192.168.0.3"));
        QCOMPARE(combo(page, 3)->currentText(), QString("Yes"));
        QCOMPARE(ipEdit(page, 7)->text(), QString("10.0.0.7"));
        QCOMPARE(communityEdit(page, 7)->text(), QString("public"));
        QCOMPARE(combo(page, 7)->currentText(), QString("Yes"));
        QCOMPARE(ipEdit(page, 1)->text(), QString("..."));
        QCOMPARE(combo(page, 1)->currentText(), QString("No"));
        QCOMPARE(describe(snmpSettings.trapsEdit), before);
        QVERIFY(!snmpSettings.trapListChanged);
    }

    // Each click on the check box reaches the edit flag and the group at once. Turning the agent
    // off only disables the rows; the entry of row 2 survives both clicks.
    void startFlag()
    {
        snmpSettings.snmpStartupFlagEdit = false;
        snmpSettings.trapsEdit = {entry(2, "10.0.0.2", "abc")};
        SnmpDialog page(nullptr);
        auto *box = page.findChild<QCheckBox *>("checkBox");
        auto *group = page.findChild<QGroupBox *>("trapNofiyGroupBox");
        QVERIFY(!box->isChecked());
        QVERIFY(!group->isEnabled());
        box->click();
        QVERIFY(snmpSettings.snmpStartupFlagEdit);
        QVERIFY(group->isEnabled());
        box->click();
        QVERIFY(!snmpSettings.snmpStartupFlagEdit);
        QVERIFY(!group->isEnabled());
        QCOMPARE(describe(snmpSettings.trapsEdit), QStringList{"2:10.0.0.2:abc"});
        QVERIFY(!snmpSettings.trapListChanged);
    }

    // Steps on the rows, and the list, flag and messages they leave.
    void rows_data()
    {
        // start is the list before the page opens and steps are in the form apply() reads; the
        // other three columns are what must be left afterwards.
        QTest::addColumn<QList<SnmpTrapEntry>>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("messages");

        const QList<SnmpTrapEntry> none;
        const QList<SnmpTrapEntry> two = {entry(2, "10.0.0.2", "abc"), entry(4, "10.0.0.4", "def")};

        // Yes alone cannot make an entry while the IP is "...", and the page stays silent about
        // it.
        QTest::newRow("yes on an empty IP, then an IP")
            << none << QStringList{"receive 1 Yes"} << QStringList{} << false << QStringList{};
        // The community was never typed, so the entry takes the default the row displays.
        QTest::newRow("add")
            << none << QStringList{"receive 1 Yes", "ip 1 10.0.0.1"}
            << QStringList{"1:10.0.0.1:mirelt"} << true << QStringList{};
        QTest::newRow("IP without yes adds nothing")
            << none << QStringList{"ip 1 10.0.0.1"} << QStringList{} << false << QStringList{};
        QTest::newRow("bad IP")
            << none << QStringList{"receive 1 Yes", "ip 1 224.1.1.1"} << QStringList{} << false
            << QStringList{ipError};
        // Clearing the field is neither an error nor a removal: no message appears and the stored
        // IP stays. Only No removes an entry.
        QTest::newRow("emptied IP keeps the entry")
            << two << QStringList{"ip 2 "} << QStringList{"2:10.0.0.2:abc", "4:10.0.0.4:def"} << false
            << QStringList{};
        // A changed entry is taken out and appended, so row 2 ends up behind row 4.
        QTest::newRow("community replaces and moves to the end")
            << two << QStringList{"community 2 xyz"} << QStringList{"4:10.0.0.4:def", "2:10.0.0.2:xyz"}
            << true << QStringList{};
        // Row 4 was already last, so the same move leaves the order as it was.
        QTest::newRow("IP replaces")
            << two << QStringList{"ip 4 10.0.0.40"} << QStringList{"2:10.0.0.2:abc", "4:10.0.0.40:def"}
            << true << QStringList{};
        // Finishing an edit with equal text must leave the entry in place; a needless replacement
        // would show as row 2 moving to the end and as a set flag.
        QTest::newRow("same values change nothing")
            << two << QStringList{"ip 2 10.0.0.2", "community 2 abc"}
            << QStringList{"2:10.0.0.2:abc", "4:10.0.0.4:def"} << false << QStringList{};
        QTest::newRow("no removes")
            << two << QStringList{"receive 2 No"} << QStringList{"4:10.0.0.4:def"} << true << QStringList{};
        // Yes comes first because the row already shows No, and choosing No again would signal
        // nothing.
        QTest::newRow("no on a row without entry")
            << two << QStringList{"receive 5 Yes", "receive 5 No"}
            << QStringList{"2:10.0.0.2:abc", "4:10.0.0.4:def"} << false << QStringList{};
        QTest::newRow("duplicate on a new row")
            << two << QStringList{"receive 5 Yes", "ip 5 10.0.0.2"}
            << QStringList{"2:10.0.0.2:abc", "4:10.0.0.4:def"} << false << QStringList{ipRepeat};
        // The refused IP leaves the old entry whole: row 4 keeps 10.0.0.4.
        QTest::newRow("duplicate on a row with entry")
            << two << QStringList{"ip 4 10.0.0.2"} << QStringList{"2:10.0.0.2:abc", "4:10.0.0.4:def"}
            << false << QStringList{ipRepeat};
        QTest::newRow("same digits, other text")
            << two << QStringList{"receive 6 Yes", "ip 6 10.0.000.2"}
            << QStringList{"2:10.0.0.2:abc", "4:10.0.0.4:def", "6:10.0.000.2:mirelt"} << true
            << QStringList{};
        // The digit of "ab1" does not reach the entry. What remains, "ab", differs from "abc", so
        // the entry is replaced and moves to the end.
        QTest::newRow("community not letters")
            << two << QStringList{"community 2 ab1"} << QStringList{"4:10.0.0.4:def", "2:10.0.0.2:ab"}
            << true << QStringList{};
    }

    void rows()
    {
        QFETCH(QList<SnmpTrapEntry>, start);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, list);
        QFETCH(bool, changed);
        QFETCH(QStringList, messages);

        // Set before the page is built, since the constructor reads the list and clears the
        // changed flag.
        snmpSettings.trapsEdit = start;
        BoxAnswerer boxes;
        SnmpDialog page(nullptr);
        page.show();
        for (const QString &step : steps)
            apply(page, step);
        // Waits up to five seconds for the expected messages before the list and flag are judged.
        WAIT_COMPARE(boxes.texts(), messages, 5000);
        QCOMPARE(describe(snmpSettings.trapsEdit), list);
        QCOMPARE(snmpSettings.trapListChanged, changed);
        // The live values are the commit's business, never the page's.
        QVERIFY(snmpSettings.traps.isEmpty());
        QVERIFY(!snmpSettings.snmpStartupFlag);
    }
};

QTEST_MAIN(TstSnmpDialog)
#include "tst_snmpdialog.moc"
