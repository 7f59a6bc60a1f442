/*
 * Checks the name that logKindName() returns for every kind from 0 to 5, for the neighbours on
 * both sides and for the int extremes.
 */
#include <climits>

#include <QtTest>

#include "core/logkind.h"

// The connection name of each log kind; nothing for a kind that does not exist.
class LogKindTest : public QObject {
    Q_OBJECT
private slots:
    void logKindNames_data();
    void logKindNames();
};

void LogKindTest::logKindNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "NoDataBaseType";
    QTest::newRow("1") << 1 << "SPhUPSAnalog";
    QTest::newRow("2") << 2 << "SPhUPSAlarm";
    QTest::newRow("3") << 3 << "TPhUPSAnalog";
    QTest::newRow("4") << 4 << "TPhUPSAlarm";
    QTest::newRow("5") << 5 << "schedule";
    QTest::newRow("6") << 6 << "";
    QTest::newRow("-1") << -1 << "";
    // The extremes catch a range check that covers one end only.
    QTest::newRow("INT_MIN") << INT_MIN << "";
    QTest::newRow("INT_MAX") << INT_MAX << "";
}

void LogKindTest::logKindNames()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    // A null and an empty QString compare equal, so either passes for an unknown kind.
    QCOMPARE(logKindName(kind), name);
}

QTEST_GUILESS_MAIN(LogKindTest)
#include "tst_logkind.moc"
