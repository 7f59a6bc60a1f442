#pragma once

#include <QList>
#include <QtTest>

// Rows for the tests of the event selection of mail and SMS: a UPS type (mode), a mask and
// the codes that go out when every code the user can deselect for that type is queued,
// then the command event 64, which always goes. Single-phase: codes 0..15 on bits 0..7;
// three-phase: codes 20..63 on bits 0..21. The rows of addRows deselect every one of
// those codes once and select it once; addEdgeRows adds none and the last bit alone.
namespace eventselection {

inline QList<int> deselectableCodes(int mode)
{
    QList<int> codes;
    const int first = mode == 1 ? 0 : 20;
    const int last = mode == 1 ? 15 : 63;
    for (int code = first; code <= last; ++code)
        codes << code;
    return codes;
}

inline void addRows()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("sent");

    using L = QList<int>;
    QTest::newRow("single-phase, even bits") << 1 << 0x55 << L{0, 1, 4, 5, 8, 9, 12, 13, 64};
    QTest::newRow("single-phase, odd bits") << 1 << 0xaa << L{2, 3, 6, 7, 10, 11, 14, 15, 64};
    QTest::newRow("three-phase, even bits")
        << 2 << 0x155555
        << L{20, 21, 24, 25, 28, 29, 32, 33, 36, 37, 40, 41, 44, 45, 48, 49, 52, 53, 56, 57, 60, 61, 64};
    QTest::newRow("three-phase, odd bits")
        << 2 << 0x2aaaaa
        << L{22, 23, 26, 27, 30, 31, 34, 35, 38, 39, 42, 43, 46, 47, 50, 51, 54, 55, 58, 59, 62, 63, 64};
}

// After addRows: the same columns.
inline void addEdgeRows()
{
    using L = QList<int>;
    QTest::newRow("single-phase, none") << 1 << 0 << L{64};
    QTest::newRow("three-phase, all but the last bit")
        << 2 << 0x1fffff
        << L{20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
             41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 64};
    QTest::newRow("three-phase, the last bit only") << 2 << 0x200000 << L{62, 63, 64};
}

} // namespace eventselection
