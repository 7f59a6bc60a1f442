/*
 * Checks that applyAutoStart() creates, rewrites or removes the log-in entry according to the two
 * flags in sysConfig, and that the program path is quoted correctly in it. XDG_CONFIG_HOME is
 * pointed at a temporary folder once, before any test, so the user's own entry is not touched. The
 * tests then set the flags, apply them and read the Exec line back from the file. The quoting test
 * goes to LinuxAutoStart directly, because applyAutoStart() uses the path of the running program.
 */
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/autostart.h"
#include "core/settingsrecords.h"
#include "platform/linuxplatform.h"

// The log-in start entry follows AutoStart and trayAuto, through the Linux entry in a
// private XDG_CONFIG_HOME.
class AutoStartTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void entry_data();
    void entry();
    void execQuotesProgram_data();
    void execQuotesProgram();
    void turningOffRemovesTheEntry();
    void turningOffWithoutEntryLeavesNothing();

private:
    QString entryPath() const { return m_config.path() + "/autostart/Corvane.desktop"; }
    QString execLine() const;
    // Lives as long as the test object, so all tests share the folder; init() just removes the
    // entry from it.
    QTemporaryDir m_config;
};

namespace {
void setFlags(bool autoStart, bool trayAuto)
{
    QWriteLocker lock(&sysConfig.lock);
    sysConfig.AutoStart = autoStart;
    sysConfig.trayAuto = trayAuto;
}
}

void AutoStartTest::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

void AutoStartTest::init()
{
    // The result is ignored on purpose: there is often no entry to remove.
    QFile::remove(entryPath());
}

// Returns the text after "Exec=" exactly as it stands in the file, escapes included. The string is
// null when the file cannot be opened or has no such line, so a comparison with a real command
// fails.
QString AutoStartTest::execLine() const
{
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (const QString &line : lines)
        if (line.startsWith("Exec="))
            return line.mid(5);
    return QString();
}

void AutoStartTest::entry_data()
{
    QTest::addColumn<bool>("autoStart");
    QTest::addColumn<bool>("trayAuto");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("start shown") << true << false << true << "";
    QTest::newRow("start in the tray") << true << true << true << " -min";
    QTest::newRow("off") << false << false << false << "";
    // trayAuto only chooses the argument; without AutoStart it must not create an entry.
    QTest::newRow("off, tray flag alone") << false << true << false << "";
}

void AutoStartTest::entry()
{
    QFETCH(bool, autoStart);
    QFETCH(bool, trayAuto);
    QFETCH(bool, present);
    QFETCH(QString, suffix);
    setFlags(autoStart, trayAuto);
    applyAutoStart();
    QCOMPARE(QFile::exists(entryPath()), present);
    if (present)
        QCOMPARE(execLine(), "\"" + QCoreApplication::applicationFilePath() + "\"" + suffix);
}

void AutoStartTest::execQuotesProgram_data()
{
    // Worked by hand: inside the quotes " ` $ \ take a backslash, then every backslash of
    // the value is doubled for the entry file; % is written %%.
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("trayStart");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << R"(/opt/corvane/CorvaneUi)" << false
                           << R"("/opt/corvane/CorvaneUi")";
    QTest::newRow("space") << R"(/opt/my corvane/CorvaneUi)" << false
                           << R"("/opt/my corvane/CorvaneUi")";
    QTest::newRow("double quote") << R"(/opt/a"b/CorvaneUi)" << false
                                  << R"("/opt/a\\"b/CorvaneUi")";
    QTest::newRow("backslash") << R"(/opt/a\b/CorvaneUi)" << false
                               << R"("/opt/a\\\\b/CorvaneUi")";
    QTest::newRow("dollar") << R"(/opt/$HOME/CorvaneUi)" << false
                            << R"("/opt/\\$HOME/CorvaneUi")";
    QTest::newRow("backtick") << R"(/opt/`id`/CorvaneUi)" << false
                              << R"("/opt/\\`id\\`/CorvaneUi")";
    QTest::newRow("percent") << R"(/opt/100%/%f/CorvaneUi)" << false
                             << R"("/opt/100%%/%%f/CorvaneUi")";
    // The path holds a real line feed, while the raw string on the expected side holds a backslash
    // and an n: the entry must stay on one line.
    QTest::newRow("line feed") << QStringLiteral("/opt/a\nb/CorvaneUi") << false
                               << R"("/opt/a\nb/CorvaneUi")";
    // Piece by piece: the quote gives two backslashes and the quote, the backslash gives four,
    // dollar and backtick get two each, and the percent sign is doubled. The argument stands
    // outside the quotes.
    QTest::newRow("all, tray start") << R"(/opt/a b"\$`%/CorvaneUi)" << true
                                     << R"("/opt/a b\\"\\\\\\$\\`%%/CorvaneUi" -min)";
}

void AutoStartTest::execQuotesProgram()
{
    QFETCH(QString, program);
    QFETCH(bool, trayStart);
    QFETCH(QString, exec);
    LinuxAutoStart entry;
    QString error;
    QVERIFY2(entry.write(program, trayStart, &error), qPrintable(error));
    QCOMPARE(execLine(), exec);
}

void AutoStartTest::turningOffRemovesTheEntry()
{
    // Begins with the tray argument present, so that the second step can show it disappearing.
    setFlags(true, true);
    applyAutoStart();
    QVERIFY(QFile::exists(entryPath()));
    // Tray start switched off alone rewrites the entry without the tray argument.
    setFlags(true, false);
    applyAutoStart();
    QCOMPARE(execLine(), "\"" + QCoreApplication::applicationFilePath() + "\"");
    setFlags(false, false);
    applyAutoStart();
    QVERIFY(!QFile::exists(entryPath()));
}

// Removing an entry that is not there must leave no file behind. The autostart folder may be
// absent or empty.
void AutoStartTest::turningOffWithoutEntryLeavesNothing()
{
    setFlags(false, true);
    applyAutoStart();
    QVERIFY(!QFile::exists(entryPath()));
    QVERIFY(!QFile::exists(m_config.path() + "/autostart") || QDir(m_config.path() + "/autostart").isEmpty());
}

QTEST_GUILESS_MAIN(AutoStartTest)
#include "tst_autostart.moc"
