// The settings folder once an import or a restore has replaced its files: no writer of the
// running program writes a settings file any more, whatever it still holds in memory.
// Real files, real archives made with QuaZip, the real import and writers.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWriteLocker>

#include "battery/batterythread.h"
#include "core/apppaths.h"
#include "core/parameditbuffers.h"
#include "core/settingsrecords.h"
#include "core/settingswrite.h"
#include "power/schedulestate.h"
#include "power/schedulestore.h"
#include "settings/paramsave.h"
#include "settings/settingsfolder.h"
#include "tests/support/commandrun.h"
#include "tests/support/settingstestsupport.h"
#include "tests/support/zipwriter.h"

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file below root by its content.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> all;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        all[QDir(root).relativeFilePath(path)] = readFile(path);
    }
    return all;
}

QByteArray smsTable(const QString &phone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sms.db"));
    sqliteRows(path, QStringLiteral("create table smsuser(user varchar); insert into smsuser values('%1');").arg(phone));
    return readFile(path);
}

// The latch lasts the process's run: a row that needs it unset runs in a process of its
// own. True in that process; the calling one checks its outcome and returns false.
bool inOwnProcess()
{
    if (qEnvironmentVariableIsSet("CORVANE_OWN_PROCESS"))
        return true;
    QProcess row;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVANE_OWN_PROCESS"), QStringLiteral("1"));
    row.setProcessEnvironment(env);
    row.setProcessChannelMode(QProcess::MergedChannels);
    row.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("%1:%2").arg(QLatin1String(QTest::currentTestFunction()),
                                           QLatin1String(QTest::currentDataTag()))});
    const bool finished = row.waitForFinished(60000);
    const QByteArray said = row.readAll();
    const QByteArray passed = QByteArray("PASS   : SettingsFolderTest::") + QTest::currentTestFunction() + '('
        + QTest::currentDataTag() + ')';
    if (!finished || row.exitStatus() != QProcess::NormalExit || row.exitCode() != 0 || !said.contains(passed))
        QTest::qFail(said.constData(), __FILE__, __LINE__);
    return false;
}

} // namespace

class SettingsFolderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void writersWriteNothingOnceReplaced_data();
    void writersWriteNothingOnceReplaced();

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
};

void SettingsFolderTest::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    derivePaths(m_tmp->path());
    QVERIFY(QDir().mkpath(appPaths[dataFolder]));
}

void SettingsFolderTest::writersWriteNothingOnceReplaced_data()
{
    // replace: "import" or "restore"; writer: the writer that runs afterwards with the
    // old settings the program holds.
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("writer");
    for (const char *replace : {"import", "restore"}) {
        for (const char *writer : {"battery state", "schedule", "link group", "system group", "battery group",
                                   "SMS group", "e-mail group"})
            QTest::newRow(qPrintable(QStringLiteral("%1, then %2").arg(QLatin1String(replace), QLatin1String(writer))))
                << QString::fromLatin1(replace) << QString::fromLatin1(writer);
    }
}

void SettingsFolderTest::writersWriteNothingOnceReplaced()
{
    QFETCH(QString, replace);
    QFETCH(QString, writer);
    if (!inOwnProcess())
        return;
    QVERIFY(!settingsFolderReplaced());
    // The program's old settings, in memory and on disk.
    writeIni({{"ComName", "/dev/ttyS0"}, {"RInterval", "60"}, {"NextST_Time", ""}});
    {
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.RInterval = 60;
    }
    AllParamLoad();
    editBuffers.sms.phones = QStringList{"+100 old"};
    {
        QWriteLocker lock(&scheduleState.lock);
        scheduleState.NextST_Time = QStringLiteral("2031-01-01 10:00 Wednesday");
        ScheduleEntry old;
        old.nextSelftestTime = scheduleState.NextST_Time;
        old.SchelTast = 2;
        scheduleState.taskList = {old};
    }

    if (replace == QLatin1String("import")) {
        const QString zip = m_tmp->path() + "/new.zip";
        QVERIFY(writeZip(zip, {{"param.ini", "ComName=/dev/ttyUSB7\nRInterval=300\n"}, {"sms.db", smsTable("+200 new")}}));
        QString detail;
        QCOMPARE(importSettingsZip(zip, appPaths[dataFolder], &detail), ImportResult::Written);
    } else {
        restoreSettingsFolder(appPaths[dataFolder]);
    }
    QVERIFY(settingsFolderReplaced());
    const QMap<QString, QByteArray> replaced = snapshot(m_tmp->path());

    if (writer == QLatin1String("battery state"))
        battStoreState(55, 90, 1234);
    else if (writer == QLatin1String("schedule"))
        saveScheduleSnapshot();
    else if (writer == QLatin1String("link group"))
        QVERIFY(!ComParamSave());
    else if (writer == QLatin1String("system group"))
        QVERIFY(!SysParamSave());
    else if (writer == QLatin1String("battery group"))
        QVERIFY(!BatteryParamSave());
    else if (writer == QLatin1String("SMS group"))
        QVERIFY(!SmsParamSave());
    else if (writer == QLatin1String("e-mail group"))
        QVERIFY(!EmailParamSave());
    QCOMPARE(snapshot(m_tmp->path()), replaced);
    // The values the writers stand for are still committed in memory where they did so.
    if (writer == QLatin1String("battery state"))
        QCOMPARE(batteryParamSnapshot().SaveSoc, 55);
}

QTEST_GUILESS_MAIN(SettingsFolderTest)
#include "tst_settingsfolder.moc"
