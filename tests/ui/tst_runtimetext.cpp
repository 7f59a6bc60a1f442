/*
 * Checks formatRunTime at the points where its text changes shape: below 86400 seconds it is
 * hours, minutes and seconds, and from there on a day count stands in front, padded to two digits
 * but not cut at three.
 */
#include <QtTest>

#include "ui/windowtexts.h"

// The status bar's run-time text.
class RunTimeTextTest : public QObject {
    Q_OBJECT
private slots:
    void format_data();
    void format();
};

void RunTimeTextTest::format_data()
{
    QTest::addColumn<uint>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << 0u << "00:00:00";
    QTest::newRow("one minute less a second") << 59u << "00:00:59";
    QTest::newRow("one minute") << 60u << "00:01:00";
    QTest::newRow("one hour") << 3600u << "01:00:00";
    QTest::newRow("last second of a day") << 86399u << "23:59:59";
    QTest::newRow("one day") << 86400u << "01d:00:00:00";
    // 90061 is 86400 + 3600 + 60 + 1, so each part of the text must read 1.
    QTest::newRow("a day, an hour, a minute, a second") << 90061u << "01d:01:01:01";
    QTest::newRow("99 days") << 99u * 86400u + 3599u << "99d:00:59:59";
    QTest::newRow("100 days written in full") << 8640000u << "100d:00:00:00";
}

void RunTimeTextTest::format()
{
    QFETCH(uint, seconds);
    QFETCH(QString, text);
    QCOMPARE(formatRunTime(seconds), text);
}

QTEST_GUILESS_MAIN(RunTimeTextTest)
#include "tst_runtimetext.moc"
