// The report CSVs against log files written here: headers, rows newest first, quoting,
// CR LF, UTF-8 and unknown event codes.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/apppaths.h"
#include "core/csvfield.h"
#include "core/logkind.h"
#include "core/vocabulary.h"
#include "notify/reportcsv.h"
#include "recording/logfiles.h"
#include "tests/support/logdbreader.h"

// The tests share one temporary directory and leave their files in it, so each one uses its own
// dates. A new test that expects no log must pick a day and a month that no other test writes.
class ReportCsvTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void singlePhaseDataReport();
    void threePhaseDataReport();
    void eventReport();
    void missingLogGivesHeaderOnly_data();
    void missingLogGivesHeaderOnly();
    void noReportForUnknownType();
    void fieldQuoting_data();
    void fieldQuoting();

private:
    static QByteArray readAll(const QString &path);
    QTemporaryDir m_dir;
};

// Opened without the Text flag, so CR LF arrives unchanged. A file that cannot be opened gives an
// empty array, which no expected CSV equals, since each has at least a header.
QByteArray ReportCsvTest::readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs once before the other slots. The paths are global and must point into the temporary
// directory before ensureLogDirs creates the directories from them.
void ReportCsvTest::initTestCase()
{
    appPaths[analogLogDir] = m_dir.filePath("analogLogdb");
    appPaths[alarmLogDir] = m_dir.filePath("alarmLogdb");
    ensureLogDirs();
    eventTexts.clear();
    // Fills codes 0 to 94, so 95 is the first code without a text. Three entries are then replaced
    // by ones that test a plain text, the quoting and a letter outside ASCII.
    for (int i = 0; i < 95; ++i)
        eventTexts << QStringLiteral("Event %1").arg(i);
    eventTexts[15] = QStringLiteral("Utility supply fault");
    eventTexts[16] = QStringLiteral("Fault, \"cleared\"");
    eventTexts[79] = QStringLiteral("Envoi réussi");
}

void ReportCsvTest::singlePhaseDataReport()
{
    const QString log = m_dir.filePath("analogLogdb/SphUPSAnalog20180305.db");
    // The table is created with the SQL for this kind of log. The rows that follow give the time
    // and nine values, in the order of the CSV columns.
    QVERIFY(execOnLog(log, buildCreateTableSql(LogSphAnalog)));
    // Written oldest first; two rows share a second.
    QVERIFY(execOnLog(log, "insert into data values('2018-03-05 09:00:00','230.0','0.0',"
                           "'229.5','35.0','50.0','27.1','30.5','100.0','45.0')"));
    QVERIFY(execOnLog(log, "insert into data values('2018-03-05 09:00:10','231.0','0.0',"
                           "'229.6','36.0','50.1','27.2','30.6','99.0','44.0')"));
    QVERIFY(execOnLog(log, "insert into data values('2018-03-05 09:00:10','0.0','0.0',"
                           "'229.7','37.0','50.2','27.3','30.7','98.0','43.0')"));
    QString path;
    // Mode 3 leads to the single-phase log, as mode 1 does in missingLogGivesHeaderOnly; modes 2
    // and 4 lead to the three-phase one.
    QVERIFY(ReportCsv::writeDataReport(3, QDate(2018, 3, 5), &path));
    QCOMPARE(path, m_dir.filePath("analogLogdb/SphUPSAnalog20180305.csv"));
    // Of the two rows at 09:00:10, the one inserted last comes first. Ordering by time alone would
    // leave that open, so the order of insertion counts as well.
    QCOMPARE(readAll(path),
             QByteArray("Date/Time,InputVolt,InputUnnormalVolt,OutputVolt,Load,InputFreq,"
                        "BatteryVolt,Temperature,BatteryCapacity,BatRemainingtime\r\n"
                        "2018-03-05 09:00:10,0.0,0.0,229.7,37.0,50.2,27.3,30.7,98.0,43.0\r\n"
                        "2018-03-05 09:00:10,231.0,0.0,229.6,36.0,50.1,27.2,30.6,99.0,44.0\r\n"
                        "2018-03-05 09:00:00,230.0,0.0,229.5,35.0,50.0,27.1,30.5,100.0,45.0\r\n"));
}

void ReportCsvTest::threePhaseDataReport()
{
    const QString log = m_dir.filePath("analogLogdb/TphUPSAnalog20180306.db");
    QVERIFY(execOnLog(log, buildCreateTableSql(LogTphAnalog)));
    QStringList values{"'2018-03-06 10:00:00'"};
    // Each column gets its own number, 1.0 to 20.0, so two swapped columns cannot go unnoticed:
    // 13.0 has to stand under BatteryVolt and 20.0 under OutputFreq.
    for (int i = 1; i <= 20; ++i)
        values << QStringLiteral("'%1.0'").arg(i);
    QVERIFY(execOnLog(log, "insert into data values(" + values.join(',') + ")"));
    QString path;
    QVERIFY(ReportCsv::writeDataReport(4, QDate(2018, 3, 6), &path));
    QCOMPARE(path, m_dir.filePath("analogLogdb/TphUPSAnalog20180306.csv"));
    QCOMPARE(readAll(path),
             QByteArray("Date/Time,InputVoltR,InputVoltS,InputVoltT,BypassVoltR,BypassVoltS,"
                        "BypassVoltT,OutputVoltR,OutputVoltS,OutputVoltT,LoadR,LoadS,LoadT,"
                        "BatteryVolt,BatteryCapacity,BatRemainTime,BatDisChargeCur,Temperature,"
                        "InputFreq,BypassFreq,OutputFreq\r\n"
                        "2018-03-06 10:00:00,1.0,2.0,3.0,4.0,5.0,6.0,7.0,8.0,9.0,10.0,11.0,12.0,"
                        "13.0,14.0,15.0,16.0,17.0,18.0,19.0,20.0\r\n"));
}

void ReportCsvTest::eventReport()
{
    const QString log = m_dir.filePath("alarmLogdb/SphUPSAlarm201803.db");
    QVERIFY(execOnLog(log, buildCreateTableSql(LogSphAlarm)));
    QVERIFY(execOnLog(log, "insert into data values('2018-03-01 08:00:00',15)"));
    QVERIFY(execOnLog(log, "insert into data values('2018-03-02 08:00:00',16)"));
    QVERIFY(execOnLog(log, "insert into data values('2018-03-03 08:00:00',79)"));
    // 95 lies just past the end of eventTexts and -3 before its start. Neither may be used as an
    // index; the report prints the number itself.
    QVERIFY(execOnLog(log, "insert into data values('2018-03-04 08:00:00',95)"));
    QVERIFY(execOnLog(log, "insert into data values('2018-03-05 08:00:00',-3)"));
    QString path;
    // Event logs are kept by month, so any day in March 2018 selects the file 201803.
    QVERIFY(ReportCsv::writeEventReport(QDate(2018, 3, 20), &path));
    QCOMPARE(path, m_dir.filePath("alarmLogdb/SphUPSAlarm201803.csv"));
    // The text of code 16 holds a comma and quotes, so the field is put in quotes and the inner
    // ones are doubled. The accented letter of code 79 is the two bytes C3 A9 in UTF-8.
    QCOMPARE(readAll(path), QByteArray("Date/Time,Event\r\n"
                                       "2018-03-05 08:00:00,-3\r\n"
                                       "2018-03-04 08:00:00,95\r\n"
                                       "2018-03-03 08:00:00,Envoi r\xc3\xa9ussi\r\n"
                                       "2018-03-02 08:00:00,\"Fault, \"\"cleared\"\"\"\r\n"
                                       "2018-03-01 08:00:00,Utility supply fault\r\n"));
}

// A day or month without a log: the CSV holds the header alone, and the log file is left
// behind as an empty SQLite database, which the recording thread then fills.
void ReportCsvTest::missingLogGivesHeaderOnly_data()
{
    QTest::addColumn<int>("deviceComMode");   // 0: the event report
    // Used only at the end of the test, to create the matching table in the file that was left
    // behind.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QByteArray>("csv");
    QTest::newRow("single-phase day")
        << 1 << int(LogSphAnalog) << "analogLogdb/SphUPSAnalog20190701.db"
        << QByteArray("Date/Time,InputVolt,InputUnnormalVolt,OutputVolt,Load,InputFreq,"
                      "BatteryVolt,Temperature,BatteryCapacity,BatRemainingtime\r\n");
    QTest::newRow("three-phase day")
        << 2 << int(LogTphAnalog) << "analogLogdb/TphUPSAnalog20190701.db"
        << QByteArray("Date/Time,InputVoltR,InputVoltS,InputVoltT,BypassVoltR,BypassVoltS,"
                      "BypassVoltT,OutputVoltR,OutputVoltS,OutputVoltT,LoadR,LoadS,LoadT,"
                      "BatteryVolt,BatteryCapacity,BatRemainTime,BatDisChargeCur,Temperature,"
                      "InputFreq,BypassFreq,OutputFreq\r\n");
    QTest::newRow("month of events")
        << 0 << int(LogSphAlarm) << "alarmLogdb/SphUPSAlarm201907.db"
        << QByteArray("Date/Time,Event\r\n");
}

void ReportCsvTest::missingLogGivesHeaderOnly()
{
    QFETCH(int, deviceComMode);
    QFETCH(int, kind);
    QFETCH(QString, log);
    QFETCH(QByteArray, csv);
    const QString logPath = m_dir.filePath(log);
    // Guards the premise: with a log already there, the test would no longer show what happens
    // when it is missing.
    QVERIFY(!QFile::exists(logPath));
    QString path;
    // Mode 0 is only this table's mark for the event report and is not passed on.
    if (deviceComMode == 0)
        QVERIFY(ReportCsv::writeEventReport(QDate(2019, 7, 1), &path));
    else
        QVERIFY(ReportCsv::writeDataReport(deviceComMode, QDate(2019, 7, 1), &path));
    // The CSV lies beside the log under the same name, with the 3 characters of ".db" replaced.
    QCOMPARE(path, logPath.left(logPath.size() - 3) + ".csv");
    QCOMPARE(readAll(path), csv);

    QVERIFY(QFile::exists(logPath));
    // SQLite reads it as a database without tables (a file it cannot read gives no row).
    QCOMPARE(readLogRows(logPath, "select count(*) from sqlite_master"),
             (QList<QVariantList>{{0}}));
    // The recording thread's table goes into it like into a new file.
    QVERIFY(execOnLog(logPath, buildCreateTableSql(kind)));
}

void ReportCsvTest::noReportForUnknownType()
{
    // Starts with a value so that the test can tell a cleared path from one that was left alone.
    QString path = QStringLiteral("x");
    QVERIFY(!ReportCsv::writeDataReport(0, QDate(2018, 3, 5), &path));
    QVERIFY(path.isEmpty());
}

void ReportCsvTest::fieldQuoting_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("field");
    // A value is quoted only if it holds a comma, a quote, a line feed or a carriage return. Line
    // ends stay inside the quotes unchanged, and an empty value stays empty, without quotes.
    QTest::newRow("plain") << "230.0" << "230.0";
    QTest::newRow("comma") << "a,b" << "\"a,b\"";
    QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("line feed") << "a\nb" << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
    QTest::newRow("empty") << "" << "";
}

void ReportCsvTest::fieldQuoting()
{
    QFETCH(QString, value);
    QFETCH(QString, field);
    QCOMPARE(csvField(value), field);
}

QTEST_GUILESS_MAIN(ReportCsvTest)
#include "tst_reportcsv.moc"
