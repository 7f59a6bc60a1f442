/*
 * Checks the log functions on plain files, with no page or window involved. Each test builds its
 * input in a temporary folder of its own, calls one of the functions under test and compares the
 * full result: rows, bytes, HTML text or the files left behind. The event texts are the one piece
 * of state the tests share, filled before the first of them runs. The clearing tests pass in a
 * fixed day, so their results do not depend on when they run.
 */
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "core/csvfield.h"
#include "core/vocabulary.h"
#include "logs/logpageio.h"
#include "tests/support/logfixtures.h"
#include "tests/support/pdftext.h"

// The plain work behind the log pages: loading, CSV, printouts and clearing by age.
class TestLogPageIo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Test mode points the writable standard paths at test locations, so the user's own
        // settings and data stay untouched.
        QStandardPaths::setTestModeEnabled(true);
        eventTexts = fixtureEventTexts();
    }

    // The records go in out of order and the query's "order by" puts them newest first. A code
    // with a text shows that text, 94 as E94, while 95, -1 and 4294967300 show an empty one. The
    // last is 2^32 + 4: cut to 32 bits it would wrongly show E4. The text 'x' counts as code 0 and
    // shows E0.
    void loadsNewestFirstWithEventTexts()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("SphUPSAlarm202405.db"));
        QVERIFY(writeEventLog(file, {{"2024-05-03 10:00:00", "4"},
                                     {"2024-05-17 08:30:05", "94"},
                                     {"2024-05-01 00:00:01", "95"},
                                     {"2024-05-09 23:59:59", "-1"},
                                     {"2024-05-10 12:00:00", "'x'"},
                                     {"2024-05-02 06:00:00", "4294967300"}}));
        LogRows rows;
        // Two columns are asked for, and column 1 holds the event code to be replaced by its text.
        QVERIFY(loadLogRows(file, QStringLiteral("select * from data order by Time desc"), 2, 1, &rows));
        const LogRows expected{{"2024-05-17 08:30:05", "E94"},
                               {"2024-05-10 12:00:00", "E0"},
                               {"2024-05-09 23:59:59", ""},
                               {"2024-05-03 10:00:00", "E4"},
                               {"2024-05-02 06:00:00", ""},
                               {"2024-05-01 00:00:01", ""}};
        QCOMPARE(rows, expected);
    }

    void missingColumnsAndBadFiles()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("short.db"));
        QVERIFY(writeAnalogLog(file, 3, {"2024-05-05 10:00:00"}));
        LogRows rows;
        // The log has three columns and five are asked for, so the two it lacks come back as empty
        // texts. With -1 no column is taken for an event code, and the values stay as stored.
        QVERIFY(loadLogRows(file, QStringLiteral("select * from data"), 5, -1, &rows));
        QCOMPARE(rows, LogRows({{"2024-05-05 10:00:00", "0.1", "0.2", "", ""}}));
        // No table data: the query fails and gives no rows.
        QVERIFY(execOnLog(dir.filePath(QStringLiteral("empty.db")), QStringLiteral("create table other(a)")));
        QVERIFY(!loadLogRows(dir.filePath(QStringLiteral("empty.db")), QStringLiteral("select * from data"), 5, -1, &rows));
        // The rows still held the record of the load before, so a failed load has to empty them,
        // not just return false.
        QVERIFY(rows.isEmpty());
        QFile garbage(dir.filePath(QStringLiteral("garbage.db")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
        // Closing flushes the bytes to disk before the loader opens the same path.
        garbage.close();
        QVERIFY(!loadLogRows(garbage.fileName(), QStringLiteral("select * from data"), 5, -1, &rows));
        // A month without a file: nothing read, and no file made.
        const QString missing = dir.filePath(QStringLiteral("missing.db"));
        QVERIFY(!loadLogRows(missing, QStringLiteral("select * from data"), 5, -1, &rows));
        // SQLite makes a missing database file when it opens one for writing, so the loader must
        // not leave an empty log behind for a month without one.
        QVERIFY(!QFile::exists(missing));
    }

    // A field is quoted when it holds a comma, a quote, a line feed or a carriage return, and
    // quotes inside it are doubled: say "hi" becomes "say ""hi""". Blanks and semicolons alone
    // need no quotes.
    void csvField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "230.1" << "230.1";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("comma") << "Mains, lost" << "\"Mains, lost\"";
        QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\r" << "\"a\r\"";
        QTest::newRow("blank and semicolon") << "a b;c" << "a b;c";
    }
    void csvField()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        // The leading :: is needed: inside the class the plain name means this test slot, not the
        // function under test.
        QCOMPARE(::csvField(text), field);
    }

    void csvFileBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SPhEventLog202405.csv"));
        QString error;
        QVERIFY(writeCsvFile(path, {"Date/Time", "Event"},
                             {{"2024-05-17 08:30:05", "Überlast, \"Bypass\""}, {"2024-05-01 00:00:01", ""}},
                             &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The bytes are UTF-8 without a byte order mark, lines end in a bare line feed, and an
        // empty last field leaves its comma. The literal is split after \x9c because the b and e
        // that follow are hex digits and would be read into the escape.
        QCOMPARE(f.readAll(), QByteArray("Date/Time,Event\n"
                                         "2024-05-17 08:30:05,\"\xc3\x9c" "berlast, \"\"Bypass\"\"\"\n"
                                         "2024-05-01 00:00:01,\n"));
        // A folder that does not exist is reported through the error text and is not created on
        // the way.
        QVERIFY(!writeCsvFile(dir.filePath(QStringLiteral("no/such/folder/x.csv")), {"a"}, {}, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("no/such/folder/x.csv"))));
    }

    // Compares the whole HTML, so a change to tags, widths or spacing shows up here. Cell texts
    // are escaped, or "<50%" and "<cr>" would be taken for markup and vanish from the printout.
    void printHtmlEscapes()
    {
        const QString html = logTableHtml(QStringLiteral("Date/Time:2024-05"),
                                          {{"Date/Time", 40}, {"Event", 60}},
                                          {{"2024-05-17 08:30:05", "Load <50% & \"ok\""}});
        QCOMPARE(html, QStringLiteral(
            "<table width=\"100%\" style=\"font-weight:bolder; border:0px\"><tr><td width=\"30%\">"
            "Date/Time:2024-05</td></tr></table><br><table width=\"100%\" border=1 cellspacing=0>"
            "<tr style=\"font-weight:bolder\"><td width=\"40%\">Date/Time</td><td width=\"60%\">Event</td></tr>"
            "<tr><td>2024-05-17 08:30:05</td><td>Load &lt;50% &amp; &quot;ok&quot;</td></tr></table>"));
        // The trace printout has no caption: its headings are the first row of the one table,
        // without a border.
        const QString trace = traceTableHtml({{"Date/Time", 30}, {"State", 30}, {"Command", 40}},
                                             {{"2024.05.17 08:30:05", "Send", "Q1<cr>"}});
        QCOMPARE(trace, QStringLiteral(
            "<table width=\"100%\" style=\"font-weight:bolder; border:0px\"><tr><td width=\"30%\">Date/Time</td>"
            "<td width=\"30%\">State</td><td width=\"40%\">Command</td></tr>"
            "<tr><td>2024.05.17 08:30:05</td><td>Send</td><td>Q1&lt;cr&gt;</td></tr></table>"));
    }

    void printsToPdf()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("events.pdf"));
        LogRows rows;
        // Row 0 is 08:59:00 and row 29 is 08:30:00, so the list runs newest first as the pages
        // hold it.
        for (int i = 0; i < 30; ++i)
            rows.append({QStringLiteral("2024-05-17 08:%1:00").arg(59 - i, 2, 10, QLatin1Char('0')),
                         i == 0 ? QStringLiteral("Mains <lost> & back") : QStringLiteral("Event %1").arg(i)});
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printHtmlOn(&printer, logTableHtml(QStringLiteral("Date/Time:2024-05"),
                                           {{"Date/Time", 40}, {"Event", 60}}, rows));
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Date/Time:2024-05")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Mains <lost> & back")));
        QVERIFY(text.contains(QStringLiteral("2024-05-17 08:59:00")));
        QVERIFY(text.contains(QStringLiteral("Event 29")));
        // The rows keep their order on paper. A missing 08:30:00 would give index -1 and fail here
        // too.
        QVERIFY(text.indexOf(QStringLiteral("08:59:00")) < text.indexOf(QStringLiteral("08:30:00")));
    }

    // The result is the oldest month that is kept, with the current month counted as the first:
    // three months from May 2024 are March, April and May, so 202403. Clearing everything and an
    // unknown range both give an empty text, so the caller has to tell those two apart by the
    // range itself.
    void thresholds()
    {
        const QDate may17(2024, 5, 17);
        QCOMPARE(clearThresholdMonth(OneMonthAgo, may17), QStringLiteral("202405"));
        QCOMPARE(clearThresholdMonth(ThreeMonthAgo, may17), QStringLiteral("202403"));
        QCOMPARE(clearThresholdMonth(SixMonthAgo, may17), QStringLiteral("202312"));
        QCOMPARE(clearThresholdMonth(OneYearAgo, may17), QStringLiteral("202306"));
        QCOMPARE(clearThresholdMonth(ClearAll, may17), QString());
        QCOMPARE(clearThresholdMonth(7, may17), QString());
    }

    void clearByAge_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("range");
        QTest::addColumn<QStringList>("removed");
        // Kept in date order, because the rows below take the removed files as the first few of
        // this list: three months keep 202403 and later, which leaves the first six to go.
        const QStringList oldEvents{"SphUPSAlarm202212.db", "SphUPSAlarm202305.db", "SphUPSAlarm202306.db",
                                    "SphUPSAlarm202311.db", "SphUPSAlarm202312.db", "SphUPSAlarm202402.db",
                                    "SphUPSAlarm202403.db", "SphUPSAlarm202404.db"};
        QTest::newRow("event, one month") << "SphUPSAlarm" << 0 << oldEvents;
        QTest::newRow("event, three months") << "SphUPSAlarm" << 1 << QStringList(oldEvents.mid(0, 6));
        QTest::newRow("event, six months") << "SphUPSAlarm" << 2 << QStringList(oldEvents.mid(0, 4));
        QTest::newRow("event, one year") << "SphUPSAlarm" << 3 << QStringList(oldEvents.mid(0, 2));
        QTest::newRow("event, all") << "SphUPSAlarm" << 4 << (oldEvents + QStringList{"SphUPSAlarm202405.db"});
        QTest::newRow("event, unknown range") << "SphUPSAlarm" << 5 << QStringList();
        QTest::newRow("sms, one month") << "sms_log_s" << 0 << QStringList{"sms_log_s202404.db"};
        QTest::newRow("sms, all") << "sms_log_s" << 4 << QStringList{"sms_log_s202404.db", "sms_log_s202405.db"};
        // Day files are judged by their month: at one month 20240430 goes and 20240501 stays,
        // though both are more than two weeks old.
        QTest::newRow("single-phase days, one month") << "SphUPSAnalog" << 0
            << QStringList{"SphUPSAnalog20240331.db", "SphUPSAnalog20240430.db"};
        QTest::newRow("single-phase days, all") << "SphUPSAnalog" << 4
            << QStringList{"SphUPSAnalog20240331.db", "SphUPSAnalog20240430.db", "SphUPSAnalog20240501.db",
                           "SphUPSAnalog20240517.db"};
        QTest::newRow("three-phase days, three months") << "TphUPSAnalog" << 1
            << QStringList{"TphUPSAnalog20240229.db"};
    }
    void clearByAge()
    {
        QFETCH(QString, prefix);
        QFETCH(int, range);
        QFETCH(QStringList, removed);
        QTemporaryDir dir;
        const QStringList all{
            "SphUPSAlarm202212.db", "SphUPSAlarm202305.db", "SphUPSAlarm202306.db", "SphUPSAlarm202311.db",
            "SphUPSAlarm202312.db", "SphUPSAlarm202402.db", "SphUPSAlarm202403.db", "SphUPSAlarm202404.db",
            "SphUPSAlarm202405.db", "sms_log_s202404.db", "sms_log_s202405.db",
            "SphUPSAnalog20240331.db", "SphUPSAnalog20240430.db", "SphUPSAnalog20240501.db",
            "SphUPSAnalog20240517.db", "TphUPSAnalog20240229.db", "TphUPSAnalog20240517.db",
            // Files that share a name stem but are no log files of ours: never touched.
            "SphUPSAlarm202301.csv", "SphUPSAlarm202301.db.bak", "SphUPSAlarm.db", "old_SphUPSAlarm202301.db",
            "SphUPSAlarm2023.db", "SphUPSAlarm202301x.db", "sms_log_s202301.csv", "SphUPSAnalog20240101.csv",
            "Report_SphUPSAnalog20240101.db", ".SphUPSAlarm202301.db"};
        // The files are empty and were all made just now, so the age can come from the name alone,
        // not from the contents or the file time.
        for (const QString &name : all) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList gone = clearLogsByAge(dir.path(), prefix, range, QDate(2024, 5, 17));
        gone.sort();
        QStringList expected = removed;
        expected.sort();
        QCOMPARE(gone, expected);
        // Hidden files are listed as well, or the one starting with a dot would be missing from
        // the comparison.
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QStringList expectedLeft = all;
        for (const QString &name : removed)
            expectedLeft.removeOne(name);
        expectedLeft.sort();
        left.sort();
        QCOMPARE(left, expectedLeft);
    }

    void clearMissingFolder()
    {
        // A missing folder is no error: even "clear all" just reports nothing removed.
        QCOMPARE(clearLogsByAge(QStringLiteral("/no/such/folder"), QStringLiteral("SphUPSAlarm"), 4,
                                QDate(2024, 5, 17)),
                 QStringList());
    }
};

// QTEST_MAIN makes the application object and runs the slots. The .moc include after it is needed
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestLogPageIo)
#include "tst_logpageio.moc"
