#include <csignal>
#include <functional>
#include <sys/types.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/companionport.h"
#include "tests/support/logdbreader.h"
#include "tests/support/programsupport.h"
#include "tests/support/waitfor.h"

// The built monitor, copied into a folder of its own and run offscreen against the upssim
// program on a pseudo-terminal: readings reach the daily analog log, the link's coming and
// going reach the monthly alarm log, and SIGTERM ends the run cleanly with the exit lines
// in "log.log"; a SIGTERM just after a status edge still leaves its events in the file.
class ProgramLinkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void logsReadingsAndLinkEvents();
    void sigtermKeepsTheLastEvents_data();
    void sigtermKeepsTheLastEvents();

private:
    QString m_buildDir;
};

using namespace programtest;

namespace {
// The day's (or, around midnight, the next day's) file of the pattern.
QString datedFile(const QString &folder, const QString &pattern, const QString &dateFormat,
                  const QDate &first)
{
    for (const QDate &d : {first, QDate::currentDate()}) {
        const QString path = folder + QLatin1Char('/') + pattern.arg(d.toString(dateFormat));
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

QList<int> alarmCodes(const QString &file)
{
    QList<int> codes;
    for (const QVariantList &row : readLogRows(file))
        codes << row.value(1).toInt();
    return codes;
}

bool companionListens()
{
    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), 3154);
    return probe.waitForConnected(1000);
}
}

void ProgramLinkTest::initTestCase()
{
    m_buildDir = qEnvironmentVariable("CORVANE_BUILD_DIR");
    QVERIFY(QFile::exists(m_buildDir + "/CorvaneUi"));
    QVERIFY(QFile::exists(m_buildDir + "/upssim"));
}

void ProgramLinkTest::logsReadingsAndLinkEvents()
{
    // The monitor's exit notice must find nothing on port 3154: no other test run listens
    // there meanwhile.
    const companiontest::CompanionPortTurn turn;
    QVERIFY2(turn.held(), "no turn at port 3154 within 90 s");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QDate firstDay = QDate::currentDate();

    // The UPS, with readings no default would give.
    QProcess ups;
    ups.start(m_buildDir + "/upssim",
              {"--input-volt", "221.5", "--fault-volt", "140", "--output-volt", "219.8", "--load", "37",
               "--input-freq", "49.9", "--temperature", "31.5", "--link", root + "/ttyUPS"});
    QVERIFY(ups.waitForStarted(5000));
    QVERIFY(waittest::waitFor([&] { return ups.canReadLine(); }, 5000));
    // Opened through the link: a name no other run has, so no stale serial lock meets it.
    const QString upsPort = root + "/ttyUPS";
    QVERIFY2(QFileInfo(upsPort).canonicalFilePath().startsWith("/dev/pts/"), qPrintable(upsPort));

    QVERIFY(prepareProgramFolder(root, upsPort, {{"RInterval", 1}}));
    const QString powerOffLog = root + "/poweroff.log";
    QProcess monitor;
    monitor.setProcessEnvironment(programEnvironment(root, "echo poweroff >> '" + powerOffLog + "'"));
    monitor.setWorkingDirectory(root);
    monitor.start(root + "/CorvaneUi", QStringList());
    QVERIFY(monitor.waitForStarted(5000));

    // Readings: one row a second while the link is up, each with the UPS's values.
    const QString analogDir = root + "/analogLogdb";
    QString analogFile;
    QVERIFY2(waittest::waitFor([&] {
                 analogFile = datedFile(analogDir, "SphUPSAnalog%1.db", "yyyyMMdd", firstDay);
                 return !analogFile.isEmpty() && readLogRows(analogFile).size() >= 3;
             }, 20000),
             "no analog rows");
    const QStringList expected{"221.5", "140.0", "219.8", "37.0", "49.9"};
    const QList<QVariantList> rows = readLogRows(analogFile);
    for (const QVariantList &row : rows) {
        QCOMPARE(row.size(), 10);
        QVERIFY2(QDateTime::fromString(row.at(0).toString(), "yyyy-MM-dd hh:mm:ss").isValid(),
                 qPrintable(row.at(0).toString()));
        for (int column = 0; column < expected.size(); ++column)
            QCOMPARE(row.at(column + 1).toString(), expected.at(column));
        QCOMPARE(row.at(7).toString(), QStringLiteral("31.5"));
    }

    const QString alarmDir = root + "/alarmLogdb";
    QString alarmFile;
    QVERIFY2(waittest::waitFor([&] {
                 alarmFile = datedFile(alarmDir, "SphUPSAlarm%1.db", "yyyyMM", firstDay);
                 return !alarmFile.isEmpty() && alarmCodes(alarmFile).contains(73);
             }, 10000),
             "no link event");

    // The UPS goes away: its terminal vanishes.
    ups.terminate();
    QVERIFY(ups.waitForFinished(5000));
    QVERIFY2(waittest::waitFor([&] { return alarmCodes(alarmFile).contains(74); }, 15000), "no link-lost event");
    const QList<int> codes = alarmCodes(alarmFile);
    QCOMPARE(codes.count(73), 1);
    QCOMPARE(codes.count(74), 1);
    QVERIFY(codes.indexOf(73) < codes.indexOf(74));
    // No readings without a link.
    const int rowsWhenLost = readLogRows(analogFile).size();
    QTest::qWait(2500);
    QCOMPARE(readLogRows(analogFile).size(), rowsWhenLost);

    const bool companion = companionListens();
    QVERIFY(catchesSignal(monitor.processId(), SIGTERM));
    QCOMPARE(monitor.state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(monitor.processId()), SIGTERM), 0);
    QVERIFY(monitor.waitForFinished(20000));
    const QByteArray errors = monitor.readAllStandardError();
    QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(monitor.exitCode(), 0);
    QVERIFY2(!errors.contains("QThread: Destroyed while thread"), errors.constData());
    QVERIFY(!QFile::exists(powerOffLog));

    QFile log(root + "/log.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    const QRegularExpression exitLines(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} : exit\n: (\\w+)\n$"));
    const QRegularExpressionMatch m = exitLines.match(text);
    QVERIFY2(m.hasMatch(), qPrintable(text));
    if (companion)
        QSKIP("something listens on port 3154 of the local host");
    QCOMPARE(m.captured(1), QStringLiteral("failed"));
}

void ProgramLinkTest::sigtermKeepsTheLastEvents_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::newRow("0.2 s after the edge") << 200;
    QTest::newRow("0.3 s after the edge") << 300;
    QTest::newRow("0.4 s after the edge") << 400;
}

void ProgramLinkTest::sigtermKeepsTheLastEvents()
{
    QFETCH(int, delayMs);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path();
    const QDate firstDay = QDate::currentDate();

    // A UPS on battery from the start: its first Q1 reply is the utility-fail edge.
    QProcess ups;
    ups.start(m_buildDir + "/upssim", {"--status", "10000000", "--trace", "--link", root + "/ttyUPS"});
    QVERIFY(ups.waitForStarted(5000));
    QVERIFY(waittest::waitFor([&] { return ups.canReadLine(); }, 5000));
    ups.readLine();
    const QString upsPort = root + "/ttyUPS";

    QVERIFY(prepareProgramFolder(root, upsPort));
    const QString powerOffLog = root + "/poweroff.log";
    QProcess monitor;
    monitor.setProcessEnvironment(programEnvironment(root, "echo poweroff >> '" + powerOffLog + "'"));
    monitor.setWorkingDirectory(root);
    monitor.start(root + "/CorvaneUi", QStringList());
    QVERIFY(monitor.waitForStarted(5000));
    QVERIFY(waittest::waitFor([&] { return catchesSignal(monitor.processId(), SIGTERM); }, 15000));

    bool q1Seen = false;
    QVERIFY2(waittest::waitFor([&] {
                 while (!q1Seen && ups.canReadLine())
                     q1Seen = ups.readLine().trimmed().endsWith(" Q1");
                 return q1Seen;
             }, 15000),
             "no Q1 query");
    QTest::qWait(delayMs);
    QCOMPARE(::kill(pid_t(monitor.processId()), SIGTERM), 0);
    QVERIFY(monitor.waitForFinished(20000));
    QCOMPARE(monitor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(monitor.exitCode(), 0);

    const QString alarmFile = datedFile(root + "/alarmLogdb", "SphUPSAlarm%1.db", "yyyyMM", firstDay);
    QVERIFY(!alarmFile.isEmpty());
    const QList<int> codes = alarmCodes(alarmFile);
    QCOMPARE(codes.count(15), 1);
    QCOMPARE(codes.count(73), 1);
    QVERIFY(!QFile::exists(powerOffLog));

    ups.terminate();
    QVERIFY(ups.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(ProgramLinkTest)
#include "tst_programlink.moc"
