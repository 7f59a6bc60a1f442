// An import of settings through the whole monitor in the test process: what it takes shows
// at the next start (no queued command runs, no old journal is played into it, a cut-off
// import is undone), and a mains failure during the import of a huge archive powers the
// computer off all the same, the window's countdown ticking on through the import.

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "settings/settingsfolder.h"
#include "settings/syssetdialog.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/monitorsession.h"
#include "tests/support/waitfor.h"
#include "tests/support/zipwriter.h"

namespace {

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Imports zip into the settings folder of the program folder root, as the monitor there
// would: the settings files' names come from the program folder's paths, and serial.log
// is the program folder's (until the test sets it back).
ImportResult importIntoProgram(const QString &zip, const QString &root)
{
    derivePaths(root);
    setSerialLogPath(root + "/serial.log");
    QString detail;
    return importSettingsZip(zip, root + "/Corvane/db", &detail);
}

// Runs python's sqlite3 on path: a table of that name with rows, and, with hot, an update
// of every row cut off by the process's end, which leaves a hot journal beside the file.
bool makeTable(const QString &path, const QString &table, const QStringList &rows, bool hot)
{
    const QString script = QStringLiteral(R"py(
import os, sqlite3, sys
path, table, hot = sys.argv[1:4]
db = sqlite3.connect(path, isolation_level=None)
db.execute("create table %s(user varchar)" % table)
db.execute("begin")
for row in sys.argv[4:]:
    db.execute("insert into %s values(?)" % table, (row,))
db.execute("commit")
if hot == "hot":
    db.execute("pragma cache_size=2")
    db.execute("begin")
    db.execute("update %s set user = 'changed' || user" % table)
    os._exit(0)
)py");
    QStringList args{QStringLiteral("-c"), script, path, table, hot ? QStringLiteral("hot") : QStringLiteral("cold")};
    args << rows;
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), args);
    return python.waitForFinished(30000) && python.exitCode() == 0
        && (!hot || QFileInfo::exists(path + QStringLiteral("-journal")));
}

// The old phone list: enough rows that the cut-off update spills into the file and its
// journal.
QStringList oldPhones()
{
    QStringList rows;
    for (int i = 0; i < 300; ++i)
        rows << QStringLiteral("+100 old %1 ").arg(i, 3, 10, QLatin1Char('0')) + QString(500, QLatin1Char('x'));
    return rows;
}

// The imported settings keep the simulator's terminal, so that the monitor talks to it.
QByteArray importedIni(const QString &port)
{
    return QStringLiteral("[General]\nDeviceComMode=1\nComName=%1\nRInterval=1\nfirststart=false\nSMSPort=new\n")
        .arg(port)
        .toUtf8();
}

// The hidden staging folders an import leaves while it runs.
QStringList stagingFolders(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".import-*")}, QDir::Dirs | QDir::Hidden);
}

} // namespace

class ImportRoadTest : public monitortest::MonitorTest {
    Q_OBJECT
public:
    using MonitorTest::MonitorTest;

private slots:
    void importedQueueRunsNothing();
    void oldJournalIsNotPlayedIntoTheImport();
    void cutOffImportIsUndoneAtTheNextStart_data();
    void cutOffImportIsUndoneAtTheNextStart();
    void mainsFailureDuringAHugeImport();
};

using namespace monitortest;

// An archive's control.db (an output off at once) is not taken: the next start sends the
// UPS nothing and powers nothing off.
void ImportRoadTest::importedQueueRunsNothing()
{
    MonitorSession session;
    QVERIFY(session.prepare(roadSettings()));
    const QString folder = session.root() + "/Corvane/db";
    const QString queue = session.root() + "/queue/control.db";
    QVERIFY(QDir().mkpath(QFileInfo(queue).path()));
    QCOMPARE(QProcess::execute("sqlite3", {queue, "create table control(type int, minutes int);"
                                                  "insert into control values(6, 0);"}),
             0);
    const QString zip = session.root() + "/settings.zip";
    QVERIFY(writeZip(zip, {{"param.ini", readFile(folder + "/param.ini")}, {"control.db", readFile(queue)}}));
    QCOMPARE(importIntoProgram(zip, session.root()), ImportResult::Written);

    bool played = false;
    const int result = session.run(m_app, [&] {
        QVERIFY(waittest::waitFor([] { return liveCommState() == CommOk; }, 10000));
        // A queued row goes out within a tick or two of the link: five more polls.
        const int seen = session.sim.frames().size();
        QVERIFY(waittest::waitFor([&] { return session.sim.frames().size() >= seen + 5; }, 30000));
        played = true;
    });
    setSerialLogPath(QString());
    QCOMPARE(result, 0);
    QVERIFY(played);
    QVERIFY(session.shutdownFrames().isEmpty());
    QCOMPARE(session.sim.controlCommands().size(), 0);
    QCOMPARE(session.powerOffCount(), 0);
    QVERIFY(!QFileInfo::exists(folder + "/control.db"));
}

// The old sms.db's hot journal stays with the old file: the next start reads the
// imported phone list, not the old pages played over it.
void ImportRoadTest::oldJournalIsNotPlayedIntoTheImport()
{
    MonitorSession session;
    QVERIFY(session.prepare(roadSettings()));
    const QString folder = session.root() + "/Corvane/db";
    QVERIFY(makeTable(folder + "/sms.db", "smsuser", oldPhones(), true));
    const QString fresh = session.root() + "/new/sms.db";
    QVERIFY(QDir().mkpath(QFileInfo(fresh).path()));
    QVERIFY(makeTable(fresh, "smsuser", {"+200 new"}, false));
    const QString zip = session.root() + "/settings.zip";
    QVERIFY(writeZip(zip, {{"param.ini", importedIni(session.sim.slavePath())}, {"sms.db", readFile(fresh)}}));
    QCOMPARE(importIntoProgram(zip, session.root()), ImportResult::Written);

    bool played = false;
    const int result = session.run(m_app, [&] {
        QCOMPARE(smsConfig.snapshot().phones, QStringList{"+200 new"});
        played = true;
    });
    setSerialLogPath(QString());
    QCOMPARE(result, 0);
    QVERIFY(played);
    QCOMPARE(readFile(folder + "/sms.db"), readFile(fresh));
}

void ImportRoadTest::cutOffImportIsUndoneAtTheNextStart_data()
{
    // The import runs in a process of its own, ended by SIGKILL as it enters its nth
    // rename (old param.ini and sms.db, the latter with a hot journal: param.ini moves
    // first, then the journal goes aside, then sms.db moves), or its first unlink (the
    // record of the moves, once every file is in).
    QTest::addColumn<QString>("syscall");
    QTest::addColumn<int>("when");
    QTest::newRow("before param.ini moves") << "rename" << 1;
    QTest::newRow("param.ini in, before the journal goes aside") << "rename" << 2;
    QTest::newRow("journal aside, before sms.db moves") << "rename" << 3;
    QTest::newRow("every file in, before the record goes") << "unlink" << 1;
}

// Killed between two moves, an import leaves a mix of old and new files; the next start
// puts the folder back as it was before the import, and leaves no staging folder behind.
void ImportRoadTest::cutOffImportIsUndoneAtTheNextStart()
{
    QFETCH(QString, syscall);
    QFETCH(int, when);
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("strace(1) is needed to end the import between two of its steps");
    {
        // A container may forbid tracing.
        QProcess probe;
        probe.start(strace, {"-f", "-qq", "-o", "/dev/null", "/bin/true"});
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            QSKIP("strace(1) cannot trace a process here");
    }
    MonitorSession session;
    QVERIFY(session.prepare(roadSettings()));
    const QString folder = session.root() + "/Corvane/db";
    const QByteArray oldIni = readFile(folder + "/param.ini");
    QVERIFY(makeTable(folder + "/sms.db", "smsuser", oldPhones(), true));
    const QString fresh = session.root() + "/new/sms.db";
    QVERIFY(QDir().mkpath(QFileInfo(fresh).path()));
    QVERIFY(makeTable(fresh, "smsuser", {"+200 new"}, false));
    const QString zip = session.root() + "/settings.zip";
    QVERIFY(writeZip(zip, {{"param.ini", importedIni(session.sim.slavePath())}, {"sms.db", readFile(fresh)}}));

    const QString calls = syscall == QLatin1String("rename") ? QStringLiteral("rename,renameat,renameat2")
                                                             : QStringLiteral("unlink,unlinkat");
    QProcess import;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_IMPORT_ARCHIVE", zip);
    env.insert("CORVANE_IMPORT_FOLDER", folder);
    import.setProcessEnvironment(env);
    import.setProcessChannelMode(QProcess::MergedChannels);
    import.start(strace, {"-f", "-qq", "-o", "/dev/null", "-e", "trace=" + calls, "-e",
                          QStringLiteral("inject=%1:signal=KILL:when=%2").arg(calls).arg(when),
                          QCoreApplication::applicationFilePath()});
    QVERIFY(import.waitForFinished(60000));
    QVERIFY2(!import.readAll().contains("imported"), "the import ran to its end");
    QCOMPARE(stagingFolders(folder).size(), 1);

    setSerialLogPath(session.root() + "/serial.log");
    bool played = false;
    const int result = session.run(m_app, [&] {
        QCOMPARE(commConfig.snapshot().ComName, session.sim.slavePath());
        // The old list, its own journal rolled back as SQLite does.
        QCOMPARE(smsConfig.snapshot().phones, oldPhones());
        played = true;
    });
    setSerialLogPath(QString());
    QCOMPARE(result, 0);
    QVERIFY(played);
    QCOMPARE(readFile(folder + "/param.ini"), oldIni);
    QCOMPARE(stagingFolders(folder), QStringList());
    const QByteArray log = readFile(session.root() + "/serial.log");
    QVERIFY2(log.contains("an import of settings was cut off while its files moved"), log.constData());
}

// The window's thread runs the shutdown countdown: while the page imports an archive of a
// million entries, the countdown goes on ticking as the link goes on polling, and the
// power-off comes.
void ImportRoadTest::mainsFailureDuringAHugeImport()
{
    MonitorSession session;
    QVERIFY(session.prepare(roadSettings()));
    const QString folder = session.root() + "/Corvane/db";
    const QString zip = session.root() + "/huge.zip";
    QVERIFY(writeZip(zip, {{"param.ini", importedIni(session.sim.slavePath())}}, 1000000));
    const QByteArray oldIni = readFile(folder + "/param.ini");

    const auto polls = [&] {
        int n = 0;
        for (const SimFrame &f : session.sim.frames())
            n += f.command.startsWith("Q1") ? 1 : 0;
        return n;
    };
    bool played = false;
    const int result = session.run(m_app, [&] {
        QVERIFY(waittest::waitFor([] { return liveCommState() == CommOk; }, 10000));
        session.sim.setStatusBit(7, true);
        QVERIFY(waittest::waitFor(countdownShown, 6000));

        SysSetDialog page;
        const auto ask = [zip](QWidget *, const QString &, const QString &, const QString &) { return zip; };
        page.setFileNameAskers(ask, ask);
        BoxAnswerer boxes(QStringLiteral("OK"));
        const int pollsBefore = polls();
        const int ticksBefore = countdownState.mainsFailElapsed;
        page.findChild<QPushButton *>(QStringLiteral("bt_browse"))->click();
        const int polled = polls() - pollsBefore;
        const int ticked = countdownState.mainsFailElapsed - ticksBefore;
        // One poll and one tick a second each: one apart at most, whatever the pace.
        QVERIFY2(ticked >= polled - 1, qPrintable(QStringLiteral("%1 polls, %2 ticks").arg(polled).arg(ticked)));
        QCOMPARE(boxes.seen.size(), 2);
        QVERIFY2(boxes.seen.at(1).text.contains("1000001 entries"), qPrintable(boxes.seen.at(1).text));

        QVERIFY2(waittest::waitFor([&] { return session.powerOffCount() == 1; }, 150000), timeText().constData());
        played = true;
    });
    QCOMPARE(result, 0);
    QVERIFY(played);
    QCOMPARE(session.shutdownFrames().size(), 1);
    QCOMPARE(session.powerOffCount(), 1);
    QCOMPARE(readFile(folder + "/param.ini"), oldIni);
}

int main(int argc, char **argv)
{
    // The import of cutOffImportIsUndoneAtTheNextStart, in a process of its own.
    if (qEnvironmentVariableIsSet("CORVANE_IMPORT_ARCHIVE")) {
        QCoreApplication app(argc, argv);
        // The settings files' names come from the program folder's paths.
        const QString folder = qEnvironmentVariable("CORVANE_IMPORT_FOLDER");
        derivePaths(QDir(folder + QStringLiteral("/../..")).absolutePath());
        QString detail;
        const ImportResult result = importSettingsZip(qEnvironmentVariable("CORVANE_IMPORT_ARCHIVE"), folder, &detail);
        std::printf("%s\n", result == ImportResult::Written ? "imported" : qPrintable(detail));
        return 0;
    }
    return execWithApp<ImportRoadTest>(argc, argv);
}

#include "tst_importroad.moc"
