/*
 * Pins down what each stored UPS type number selects: whether it is known, its phase family, and
 * whether it uses a COM port or USB. The six functions are called with the same number in each
 * row, so their answers have to agree with one another.
 */
#include <QtTest>

#include "core/devicemode.h"

// The UPS type numbers as stored in param.ini, and what each one selects.
class DeviceModeTest : public QObject {
    Q_OBJECT
private slots:
    void modes_data();
    void modes();
};

void DeviceModeTest::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("known");
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("single");
    QTest::addColumn<bool>("three");
    QTest::addColumn<bool>("com");
    QTest::addColumn<bool>("usb");

    // Numbers next to and far outside the known range 1 to 5 must give family 0 and false for
    // every question, so a damaged setting selects no device.
    QTest::newRow("-1") << -1 << false << 0 << false << false << false << false;
    QTest::newRow("0 unset") << 0 << false << 0 << false << false << false << false;
    QTest::newRow("1 single-phase COM") << 1 << true << 1 << true << false << true << false;
    QTest::newRow("2 three-phase COM") << 2 << true << 2 << false << true << true << false;
    QTest::newRow("3 single-phase USB") << 3 << true << 1 << true << false << false << true;
    QTest::newRow("4 three-phase USB") << 4 << true << 2 << false << true << false << true;
    // Type 5 gives the same answers as type 3.
    QTest::newRow("5 Reza(VUD)") << 5 << true << 1 << true << false << false << true;
    QTest::newRow("6") << 6 << false << 0 << false << false << false << false;
    QTest::newRow("99") << 99 << false << 0 << false << false << false << false;
}

void DeviceModeTest::modes()
{
    QFETCH(int, mode);
    QFETCH(bool, known);
    QFETCH(int, family);
    QFETCH(bool, single);
    QFETCH(bool, three);
    QFETCH(bool, com);
    QFETCH(bool, usb);

    QCOMPARE(isDeviceMode(mode), known);
    // Converted to int so that the family can be compared with the number in the table.
    QCOMPARE(int(phaseFamilyOf(mode)), family);
    QCOMPARE(isSinglePhase(mode), single);
    QCOMPARE(isThreePhase(mode), three);
    QCOMPARE(usesComPort(mode), com);
    QCOMPARE(usesUsbHid(mode), usb);
}

QTEST_GUILESS_MAIN(DeviceModeTest)
#include "tst_devicemode.moc"
