/*
 * Checks the text and argument list derived from a screen's dpi by direct calls, then runs the
 * built launcher binary as a separate process in temporary folders. A shell script takes the
 * monitor's place and leaves its working folder and arguments in a file, which the test waits for
 * and compares. The binary is found through an environment variable that has to be set before the
 * run.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "launcher/launcher.h"
#include "tests/support/waitfor.h"

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void scaleFactor_data();
    void scaleFactor();
    void startsMonitorBesideItself();
    void missingMonitor();
};

namespace {
// A stand-in monitor that writes its arguments and working folder to record.
bool writeStandIn(const QString &path, const QString &record)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The lines go to a .tmp name first and mv renames it, so once the record exists it is
    // complete and a waiting test cannot read half of it.
    f.write(QStringLiteral("#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > '%1.tmp'\n"
                           "mv '%1.tmp' '%1'\n")
                .arg(record)
                .toUtf8());
    // Closing flushes the script out, and Linux will not execute a file that is still open for
    // writing.
    f.close();
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

QString launcherBinary()
{
    return qEnvironmentVariable("CORVANE_BUILD_DIR") + "/corvane";
}
}

void LauncherTest::scaleFactor_data()
{
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<QString>("text");
    QTest::newRow("96") << qreal(96) << "1";
    QTest::newRow("120") << qreal(120) << "1.25";
    QTest::newRow("144") << qreal(144) << "1.5";
    QTest::newRow("168") << qreal(168) << "1.75";
    QTest::newRow("192") << qreal(192) << "2";
    QTest::newRow("72") << qreal(72) << "0.75";
    // 100 / 96 = 1.041666..., rounded to six significant digits; a whole factor such as 192 / 96
    // carries no decimals.
    QTest::newRow("100") << qreal(100) << "1.04167";
}

void LauncherTest::scaleFactor()
{
    QFETCH(qreal, dpi);
    QFETCH(QString, text);
    QCOMPARE(scaleFactorText(dpi), text);
    QCOMPARE(monitorArguments(dpi), (QStringList{"1", text}));
}

// The launcher copied into a folder of its own, started from another folder with a PATH
// whose first entry holds another "CorvaneUi": the one beside the launcher runs, in the
// launcher's folder, with "1" and the offscreen screen's factor.
void LauncherTest::startsMonitorBesideItself()
{
    QTemporaryDir install;
    QTemporaryDir elsewhere;
    QTemporaryDir decoyDir;
    QVERIFY(QFile::copy(launcherBinary(), install.path() + "/corvane"));
    // The monitor's data folder stands beside the launcher.
    QVERIFY(QDir(install.path()).mkpath("Corvane/db"));
    const QString record = install.path() + "/record.txt";
    const QString decoyRecord = decoyDir.path() + "/decoy.txt";
    QVERIFY(writeStandIn(install.path() + "/CorvaneUi", record));
    QVERIFY(writeStandIn(decoyDir.path() + "/CorvaneUi", decoyRecord));

    QProcess launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", decoyDir.path() + ":" + env.value("PATH"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    launcher.setProcessEnvironment(env);
    launcher.setWorkingDirectory(elsewhere.path());
    // The two extra arguments must not reach the monitor: its record is expected to list only "1"
    // and the factor.
    launcher.start(install.path() + "/corvane", {"--unused", "x"});
    QVERIFY(launcher.waitForFinished(30000));
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), 0);
    QCOMPARE(launcher.readAllStandardOutput(), QByteArray());

    // The launcher may exit before the monitor has written anything, so its end alone does not
    // tell that the record is there.
    WAIT_VERIFY(QFile::exists(record), 30000);
    QFile f(record);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    // The offscreen screen reports 100 dpi.
    QCOMPARE(lines, (QStringList{QFileInfo(install.path()).canonicalFilePath(), "1", "1.04167"}));
    QVERIFY(!QFile::exists(decoyRecord));
}

void LauncherTest::missingMonitor()
{
    QTemporaryDir install;
    QVERIFY(QFile::copy(launcherBinary(), install.path() + "/corvane"));
    QProcess launcher;
    launcher.start(install.path() + "/corvane", QStringList());
    QVERIFY(launcher.waitForFinished(30000));
    QCOMPARE(launcher.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launcher.exitCode(), 0);
    // With no monitor to start, the launcher still ends with code 0 and leaves no new file beside
    // itself.
    QCOMPARE(QDir(install.path()).entryList(QDir::Files), QStringList{"corvane"});
}

QTEST_GUILESS_MAIN(LauncherTest)
#include "tst_launcher.moc"
