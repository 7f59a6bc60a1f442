// The system settings page offscreen: its fields and the edit copies they write, and the
// export, import and restore of the settings folder against real files, real zips (checked
// with unzip, or written with QuaZip) and hostile archives made with python's zipfile.

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QWriteLocker>

#include "core/apppaths.h"
#include "core/parameditbuffers.h"
#include "core/serialportentry.h"
#include "core/settingsrecords.h"
#include "core/uilanguage.h"
#include "platform/fakeplatform.h"
#include "settings/settingsfolder.h"
#include "settings/syssetdialog.h"
#include "tests/support/asnobody.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/waitfor.h"
#include "tests/support/widgettestsupport.h"

namespace {

void setLive(int mode, const QString &port, int rInterval = 60, int pInterval = 30,
             int language = 0)
{
    {
        QWriteLocker lock(&commConfig.lock);
        commConfig.DeviceComMode = mode;
        commConfig.ComName = port;
    }
    QWriteLocker lock(&sysConfig.lock);
    sysConfig.RInterval = rInterval;
    sysConfig.PInterval = pInterval;
    sysConfig.PopupAlarmFlag = true;
    sysConfig.AlarmTime = 5;
    sysConfig.AutoStart = true;
    sysConfig.trayAuto = true;
    sysConfig.LangFlag = false;
    sysConfig.Language = language;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every entry below root, hidden ones included: files by content, links by target,
// folders by a mark.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> all;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString rel = QDir(root).relativeFilePath(path);
        if (info.isSymLink())
            all[rel] = "-> " + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            all[rel] = "<dir>";
        else
            all[rel] = readFile(path);
    }
    return all;
}

QString run(const QString &program, const QStringList &args, int *exitCode)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(30000)) {
        *exitCode = -1;
        return QStringLiteral("did not finish");
    }
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAll());
}

using ZipEntries = QList<QPair<QString, QByteArray>>;

// Writes the entries in order with QuaZip, deflated; a name ending in "/" is a folder.
void writeZip(const QString &path, const ZipEntries &entries)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        qFatal("cannot create %s", qPrintable(path));
    for (const auto &entry : entries) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first))
            || file.write(entry.second) != entry.second.size())
            qFatal("cannot pack %s", qPrintable(entry.first));
        file.close();
    }
    zip.close();
    if (zip.getZipError() != 0)
        qFatal("cannot finish %s", qPrintable(path));
}

// A real SQLite file as bytes: one table of that name holding one row with value, or a
// view of that name where view is set; besides, when given, runs after.
QByteArray sqliteFile(const QString &table, const QByteArray &value, bool view = false,
                      const QString &besides = QString())
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QSqlQuery q(db);
        const bool ok = db.open()
            && (view ? q.exec(QStringLiteral("create view %1 as select 1").arg(table))
                     : q.exec(QStringLiteral("create table %1(value)").arg(table))
                         && q.prepare(QStringLiteral("insert into %1 values(?)").arg(table))
                         && (q.addBindValue(value), q.exec()))
            && (besides.isEmpty() || q.exec(besides));
        if (!ok)
            qFatal("cannot make a table %s", qPrintable(table));
        q.clear();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return readFile(path);
}

// The table the program reads from a side table of that name.
QString tableNameFor(const QString &name)
{
    static const QMap<QString, QString> tables{
        {"schedule.db", "schedule"}, {"control.db", "control"},       {"sms.db", "smsuser"}, {"smtp.db", "emailuser"},
        {"param.db", "param"},       {"close_file.db", "closedfile"}, {"snmp.db", "snmp"}};
    return tables.value(name);
}

SysSetDialog::FileNameAsker answer(const QString &name, QStringList *captions)
{
    return [name, captions](QWidget *, const QString &caption, const QString &start,
                            const QString &filter) {
        *captions << caption + QLatin1Char('|') + start + QLatin1Char('|') + filter;
        return name;
    };
}

} // namespace

class SysSetDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void loadsTheLiveValues_data();
    void loadsTheLiveValues();
    void fieldsWriteTheEditCopies();
    void noneIsStoredUntranslated();
    void exportThenImportRoundTrip();
    void exportFailureIsReported_data();
    void exportFailureIsReported();
    void hostileZipIsRefused_data();
    void hostileZipIsRefused();
    void oversizedZipIsNotUnpacked();
    void damagedZipAfterGoodImportIsRefused_data();
    void damagedZipAfterGoodImportIsRefused();
    void refusedArchive_data();
    void refusedArchive();
    void settingsTextIsImported_data();
    void settingsTextIsImported();
    void onlySettingsFilesAreTaken();
    void skippedEntriesAreCounted();
    void failedReplaceLeavesTheFolder();
    void cancelledImportChangesNothing();
    void closingPassFileImportsBack();
    void restoreEmptiesTheFolder();
    void controlDbIsNeverTaken();
    void tooManyEntriesAreNotRead_data();
    void tooManyEntriesAreNotRead();
    void stalledArchiveLeavesTheWindowTurning_data();
    void stalledArchiveLeavesTheWindowTurning();
    void longArchivePathIsCutInTheProgress();
    void manyValuesSetAsideKeepTheMessageShort();
    void exportPacksOnlySettings_data();
    void exportPacksOnlySettings();
    void failureSaysWhatAndWhere_data();
    void failureSaysWhatAndWhere();

private:
    void makeSettings();
    // Imports zip through the page, every box answered with OK; the boxes seen.
    QList<SeenBox> importThroughPage(const QString &zip);
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<FakePlatform> m_fakes;
    QString m_folder;
};

void SysSetDialogTest::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    derivePaths(m_tmp->path());
    m_folder = appPaths[dataFolder];
    QVERIFY(QDir().mkpath(m_folder));
    m_fakes.reset();   // the old set restores its predecessor first
    m_fakes = std::make_unique<FakePlatform>();
    m_fakes->serialPorts.list = {{QStringLiteral("USB serial"), QStringLiteral("/dev/ttyUSB0")},
                                 {QStringLiteral("ttyS4"), QStringLiteral("/dev/ttyS4")}};
    languageIndex = 0;
    settingsImportedFlag = false;
    setLive(1, QStringLiteral("/dev/ttyS4"));
}

void SysSetDialogTest::makeSettings()
{
    writeFile(m_folder + "/param.ini", "[General]\nDeviceComMode=1\nComName=/dev/ttyS4\nRInterval=60\n");
    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary.append(char((i * 7) % 256));
    writeFile(m_folder + "/sms.db", sqliteFile(QStringLiteral("smsuser"), binary));
    writeFile(m_folder + "/sub/x.db", "below");
    writeFile(m_folder + "/.hidden", "hidden");
    writeFile(m_folder + "/db.zip", "never exported");
}

QList<SeenBox> SysSetDialogTest::importThroughPage(const QString &zip)
{
    SysSetDialog page;
    QStringList captions;
    page.setFileNameAskers(answer(zip, &captions), answer(zip, &captions));
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "bt_browse")->click();
    return boxes.seen;
}

void SysSetDialogTest::loadsTheLiveValues_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("rInterval");
    QTest::addColumn<int>("pInterval");
    QTest::addColumn<int>("uiLanguage");
    QTest::addColumn<QString>("shownPort");
    QTest::addColumn<bool>("portEnabled");
    QTest::addColumn<QString>("portLabelStyle");
    QTest::addColumn<int>("shownRInterval");
    QTest::addColumn<int>("shownPInterval");
    QTest::addColumn<int>("copyRInterval");
    QTest::addColumn<int>("copyPInterval");
    QTest::addColumn<int>("copyLanguage");

    // Stored language 3 (Portuguese) throughout: the list shows the language in use.
    QTest::newRow("single-phase COM on a listed port")
        << 1 << "/dev/ttyS4" << 60 << 30 << 0 << "/dev/ttyS4" << true << "color:#000000;" << 60 << 30 << 60 << 30 << 3;
    QTest::newRow("three-phase COM, second port")
        << 2 << "/dev/ttyUSB0" << 60 << 30 << 0 << "/dev/ttyUSB0" << true << "color:#000000;" << 60 << 30 << 60 << 30 << 3;
    QTest::newRow("USB mode keeps the port shown, list disabled")
        << 3 << "/dev/ttyS4" << 60 << 30 << 0 << "/dev/ttyS4" << false << "color:#666666;" << 60 << 30 << 60 << 30 << 3;
    QTest::newRow("Reza mode")
        << 5 << "/dev/ttyS4" << 60 << 30 << 0 << "/dev/ttyS4" << false << "color:#666666;" << 60 << 30 << 60 << 30 << 3;
    QTest::newRow("port not listed: shown and kept")
        << 1 << "/dev/ttyACM9" << 60 << 30 << 0 << "/dev/ttyACM9" << true << "color:#000000;" << 60 << 30 << 60 << 30 << 3;
    // Below the ranges both show their minimum, which is also the spin boxes' initial
    // value: nothing changes, so the copies keep the stored values. Above them the shown
    // maximum is a change that the copies take.
    QTest::newRow("values below the ranges")
        << 1 << "/dev/ttyS4" << 5 << 5 << 0 << "/dev/ttyS4" << true << "color:#000000;" << 30 << 10 << 5 << 5 << 3;
    QTest::newRow("values above the ranges")
        << 1 << "/dev/ttyS4" << 20000 << 900 << 0 << "/dev/ttyS4" << true << "color:#000000;" << 9999 << 600 << 9999 << 600 << 3;
    QTest::newRow("Russian in use")
        << 1 << "/dev/ttyS4" << 60 << 30 << 5 << "/dev/ttyS4" << true << "color:#000000;" << 60 << 30 << 60 << 30 << 5;
}

void SysSetDialogTest::loadsTheLiveValues()
{
    QFETCH(int, mode);
    QFETCH(QString, port);
    QFETCH(int, rInterval);
    QFETCH(int, pInterval);
    QFETCH(int, uiLanguage);
    QFETCH(QString, shownPort);
    QFETCH(bool, portEnabled);
    QFETCH(QString, portLabelStyle);
    QFETCH(int, shownRInterval);
    QFETCH(int, shownPInterval);
    QFETCH(int, copyRInterval);
    QFETCH(int, copyPInterval);
    QFETCH(int, copyLanguage);

    setLive(mode, port, rInterval, pInterval, 3);
    languageIndex = uiLanguage;
    // Stale copies: the page reloads them from the live records.
    editBuffers.comm.ComName = QStringLiteral("stale");
    editBuffers.sys.AlarmTime = 29;

    SysSetDialog page;
    auto *modes = child<QComboBox>(&page, "SP_Mode");
    auto *ports = child<QComboBox>(&page, "SP_Port");
    QCOMPARE(modes->count(), 5);
    QCOMPARE(modes->itemText(4), QStringLiteral("Reza(VUD)"));
    // A port the system does not list is added after the listed ones.
    const bool listed = port == "/dev/ttyS4" || port == "/dev/ttyUSB0";
    QCOMPARE(ports->count(), listed ? 3 : 4);
    if (!listed)
        QCOMPARE(ports->itemText(3), port);
    QCOMPARE(ports->itemText(1), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(ports->itemText(2), QStringLiteral("/dev/ttyS4"));
    QVERIFY(!ports->isEditable());
    QCOMPARE(comPortCount, 2);

    QCOMPARE(modes->currentIndex(), mode - 1);
    QCOMPARE(ports->currentText(), shownPort);
    QCOMPARE(ports->isEnabled(), portEnabled);
    QCOMPARE(child<QLabel>(&page, "label_Port")->styleSheet(), portLabelStyle);
    QCOMPARE(child<QSpinBox>(&page, "SP_Record_Time")->value(), shownRInterval);
    QCOMPARE(child<QSpinBox>(&page, "SP_Alarm_Time")->value(), shownPInterval);
    QCOMPARE(child<QSpinBox>(&page, "Alarm_Time")->value(), 5);
    QVERIFY(child<QCheckBox>(&page, "SP_Alarm")->isChecked());
    QVERIFY(child<QSpinBox>(&page, "SP_Alarm_Time")->isEnabled());
    QVERIFY(child<QCheckBox>(&page, "Auto_Start")->isChecked());
    QVERIFY(child<QCheckBox>(&page, "trayAutoCheck")->isChecked());
    QVERIFY(child<QCheckBox>(&page, "trayAutoCheck")->isEnabled());
    QVERIFY(!child<QCheckBox>(&page, "checkBox_en_lang")->isChecked());
    QVERIFY(!child<QComboBox>(&page, "comboBox_lang")->isEnabled());
    QCOMPARE(child<QComboBox>(&page, "comboBox_lang")->currentIndex(), uiLanguage);

    QCOMPARE(editBuffers.comm.DeviceComMode, mode);
    QCOMPARE(editBuffers.comm.ComName, port);
    QCOMPARE(editBuffers.sys.RInterval, copyRInterval);
    QCOMPARE(editBuffers.sys.PInterval, copyPInterval);
    QCOMPARE(editBuffers.sys.AlarmTime, 5);
    QCOMPARE(editBuffers.sys.Language, copyLanguage);
}

void SysSetDialogTest::fieldsWriteTheEditCopies()
{
    SysSetDialog page;
    auto *modes = child<QComboBox>(&page, "SP_Mode");
    auto *ports = child<QComboBox>(&page, "SP_Port");
    auto *portLabel = child<QLabel>(&page, "label_Port");

    modes->setCurrentIndex(3);
    QCOMPARE(editBuffers.comm.DeviceComMode, 4);
    QVERIFY(!ports->isEnabled());
    QCOMPARE(portLabel->styleSheet(), QStringLiteral("color:#666666;"));
    QCOMPARE(editBuffers.comm.ComName, QStringLiteral("/dev/ttyS4"));
    modes->setCurrentIndex(1);
    QCOMPARE(editBuffers.comm.DeviceComMode, 2);
    QVERIFY(ports->isEnabled());
    QCOMPARE(portLabel->styleSheet(), QStringLiteral("color:#000000;"));

    ports->setCurrentIndex(1);
    QCOMPARE(editBuffers.comm.ComName, QStringLiteral("/dev/ttyUSB0"));
    ports->setCurrentIndex(0);
    QCOMPARE(editBuffers.comm.ComName, QStringLiteral("None"));

    child<QSpinBox>(&page, "SP_Record_Time")->setValue(120);
    child<QSpinBox>(&page, "SP_Alarm_Time")->setValue(45);
    child<QSpinBox>(&page, "Alarm_Time")->setValue(12);
    QCOMPARE(editBuffers.sys.RInterval, 120);
    QCOMPARE(editBuffers.sys.PInterval, 45);
    QCOMPARE(editBuffers.sys.AlarmTime, 12);

    child<QCheckBox>(&page, "SP_Alarm")->click();
    QCOMPARE(editBuffers.sys.PopupAlarmFlag, false);
    QVERIFY(!child<QSpinBox>(&page, "SP_Alarm_Time")->isEnabled());

    // Auto start off greys the tray box without unchecking it.
    auto *tray = child<QCheckBox>(&page, "trayAutoCheck");
    child<QCheckBox>(&page, "Auto_Start")->click();
    QCOMPARE(editBuffers.sys.AutoStart, false);
    QVERIFY(!tray->isEnabled());
    QVERIFY(tray->isChecked());
    QCOMPARE(editBuffers.sys.trayAuto, true);
    child<QCheckBox>(&page, "Auto_Start")->click();
    tray->click();
    QCOMPARE(editBuffers.sys.trayAuto, false);

    auto *languages = child<QComboBox>(&page, "comboBox_lang");
    child<QCheckBox>(&page, "checkBox_en_lang")->click();
    QCOMPARE(editBuffers.sys.LangFlag, true);
    QVERIFY(languages->isEnabled());
    languages->setCurrentIndex(7);
    QCOMPARE(editBuffers.sys.Language, 7);

    // The live records are left alone.
    QReadLocker lock(&sysConfig.lock);
    QCOMPARE(sysConfig.RInterval, 60);
    QCOMPARE(sysConfig.AutoStart, true);
    QReadLocker commLock(&commConfig.lock);
    QCOMPARE(commConfig.DeviceComMode, 1);
    QCOMPARE(commConfig.ComName, QStringLiteral("/dev/ttyS4"));
}

void SysSetDialogTest::noneIsStoredUntranslated()
{
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/language/zh.qm")));
    QCoreApplication::installTranslator(&chinese);
    setLive(1, QStringLiteral("None"));
    {
        SysSetDialog page;
        auto *ports = child<QComboBox>(&page, "SP_Port");
        QCOMPARE(ports->currentIndex(), 0);
        QVERIFY2(ports->currentText() != QLatin1String("None"), qPrintable(ports->currentText()));
        QCOMPARE(editBuffers.comm.ComName, QStringLiteral("None"));
        ports->setCurrentIndex(2);
        ports->setCurrentIndex(0);
        QCOMPARE(editBuffers.comm.ComName, QStringLiteral("None"));
    }
    QCoreApplication::removeTranslator(&chinese);
}

void SysSetDialogTest::exportThenImportRoundTrip()
{
    makeSettings();
    const QMap<QString, QByteArray> before = snapshot(m_folder);
    const QString outDir = m_tmp->path() + "/out";
    QVERIFY(QDir().mkpath(outDir));
    const QString zip = outDir + "/config.zip";
    writeFile(zip, "an older export, replaced");

    SysSetDialog page;
    QStringList captions;
    page.setFileNameAskers(answer(zip, &captions), answer(zip, &captions));
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "bt_save")->click();
    // The user's documents folder or home, never the working folder (which may be "/").
    QCOMPARE(captions.size(), 1);
    const QString proposed = captions.first().section(QLatin1Char('|'), 1, 1);
    QVERIFY2(proposed == QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/config.zip"
                 || proposed == QDir::homePath() + "/config.zip",
             qPrintable(proposed));
    QVERIFY(proposed != QStringLiteral("/config.zip"));
    QCOMPARE(captions.first().section(QLatin1Char('|'), 2), QStringLiteral("Configuration File(*.zip)"));
    QVERIFY(boxes.seen.isEmpty());
    QCOMPARE(QDir(outDir).entryList(QDir::Files | QDir::Hidden), QStringList{"config.zip"});

    int code = 0;
    QString out = run(QStringLiteral("unzip"), {"-t", zip}, &code);
    QVERIFY2(code == 0, qPrintable(out));
    out = run(QStringLiteral("unzip"), {"-Z1", zip}, &code);
    QCOMPARE(code, 0);
    QStringList names = out.split('\n', Qt::SkipEmptyParts);
    names.sort();
    QCOMPARE(names, (QStringList{"param.ini", "sms.db", "sub/x.db"}));
    QVERIFY(!settingsImportedFlag);

    // Change the folder, then import: a shorter param.ini must hold exactly the old bytes.
    writeFile(m_folder + "/param.ini", QByteArray(500, 'z'));
    QFile::remove(m_folder + "/sms.db");
    QDir(m_folder + "/sub").removeRecursively();
    captions.clear();
    child<QPushButton>(&page, "bt_browse")->click();
    QCOMPARE(captions, QStringList{"Open|/*.zip|Configuration File(*.zip)"});
    QCOMPARE(boxes.seen.size(), 2);
    QCOMPARE(boxes.seen.at(1).text,
             QStringLiteral("The settings of %1 were imported. They take effect when the program starts again.")
                 .arg(zip));
    QCOMPARE(boxes.seen.at(1).icon, QMessageBox::Information);
    const SeenBox &box = boxes.seen.first();
    QCOMPARE(box.title, QStringLiteral("Parameter Settings"));
    QCOMPARE(box.text, QStringLiteral("The current configuration will be lost  if use this configuration file,confirm to continue?"));
    QCOMPARE(box.buttons, (QStringList{"OK", "Cancel"}));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.styleSheet, QStringLiteral("background-color: rgb(255, 255, 255);"));
    QVERIFY(box.flags & Qt::WindowStaysOnTopHint);
    QVERIFY(settingsImportedFlag);
    // The settings files come back byte for byte; a sub-folder is none of them and stays out.
    QMap<QString, QByteArray> expected = before;
    expected.remove("sub");
    expected.remove("sub/x.db");
    QCOMPARE(snapshot(m_folder), expected);

    // The settings folder itself as the target: the zip does not pack itself.
    settingsImportedFlag = false;
    const QString inside = m_folder + "/db.zip";
    page.setFileNameAskers(answer(inside, &captions), answer(inside, &captions));
    child<QPushButton>(&page, "bt_save")->click();
    out = run(QStringLiteral("unzip"), {"-Z1", inside}, &code);
    QCOMPARE(code, 0);
    names = out.split('\n', Qt::SkipEmptyParts);
    names.sort();
    QCOMPARE(names, (QStringList{"param.ini", "sms.db"}));
}

void SysSetDialogTest::exportFailureIsReported_data()
{
    // reason: what follows "could not be exported to <file>: "; "*" is the system's text.
    QTest::addColumn<bool>("parentIsFile");
    QTest::addColumn<bool>("emptyFolder");
    QTest::addColumn<QString>("reason");
    // Root may write anywhere: a parent that is a file fails for every user.
    QTest::newRow("target folder is a file") << true << false << "*";
    QTest::newRow("nothing to export, old file kept") << false << true
                                                      << "there are no settings files to export yet.";
}

void SysSetDialogTest::exportFailureIsReported()
{
    QFETCH(bool, parentIsFile);
    QFETCH(bool, emptyFolder);
    QFETCH(QString, reason);
    if (!emptyFolder)
        makeSettings();
    writeFile(m_tmp->path() + "/afile", "a file, not a folder");
    const QString outDir = m_tmp->path() + "/out";
    QVERIFY(QDir().mkpath(outDir));
    writeFile(outDir + "/config.zip", "the previous export");
    writeFile(outDir + "/db.zip", "someone else's db.zip");
    const QString target = parentIsFile ? m_tmp->path() + "/afile/config.zip" : outDir + "/config.zip";
    const QMap<QString, QByteArray> before = snapshot(m_tmp->path());

    SysSetDialog page;
    QStringList captions;
    page.setFileNameAskers(answer(target, &captions), answer(target, &captions));
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "bt_save")->click();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.first().title, QStringLiteral("Parameter Settings"));
    const QString said = QStringLiteral("The settings could not be exported to %1: ").arg(target);
    QVERIFY2(boxes.seen.first().text.startsWith(said), qPrintable(boxes.seen.first().text));
    if (reason == QLatin1String("*"))
        QVERIFY2(boxes.seen.first().text.size() > said.size() + 3, qPrintable(boxes.seen.first().text));
    else
        QCOMPARE(boxes.seen.first().text.mid(said.size()), reason);
    QCOMPARE(snapshot(m_tmp->path()), before);
    QVERIFY(!settingsImportedFlag);
}

void SysSetDialogTest::hostileZipIsRefused_data()
{
    QTest::addColumn<QString>("entryKind");
    QTest::newRow("parent folder") << "dotdot";
    QTest::newRow("parent folder deeper") << "deep";
    QTest::newRow("absolute path") << "absolute";
    QTest::newRow("symbolic link") << "symlink";
}

void SysSetDialogTest::hostileZipIsRefused()
{
    QFETCH(QString, entryKind);
    makeSettings();
    const QString outside = m_tmp->path() + "/outside";
    QVERIFY(QDir().mkpath(outside));
    const QString zip = m_tmp->path() + "/hostile.zip";
    // A good entry first, so that writing anything before the check would show.
    const QString script = QStringLiteral(R"(
import sys, zipfile
path, kind, outside = sys.argv[1:4]
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("param.ini", "[General]\nRInterval=999\n")
    if kind == "dotdot":
        z.writestr("../x", "escaped")
    elif kind == "deep":
        z.writestr("sub/../../../outside/y", "escaped")
    elif kind == "absolute":
        z.writestr(outside + "/abs", "escaped")
    else:
        info = zipfile.ZipInfo("link")
        info.create_system = 3
        info.external_attr = 0o120777 << 16
        z.writestr(info, outside)
    z.writestr("zz.db", "after")
)");
    int code = 0;
    const QString out = run(QStringLiteral("/usr/bin/python3"), {"-c", script, zip, entryKind, outside}, &code);
    QVERIFY2(code == 0, qPrintable(out));
    const QMap<QString, QByteArray> before = snapshot(m_tmp->path());

    SysSetDialog page;
    QStringList captions;
    page.setFileNameAskers(answer(zip, &captions), answer(zip, &captions));
    BoxAnswerer boxes(QStringLiteral("OK"));
    settingsImportedFlag = true;   // an earlier import in the same dialog
    child<QPushButton>(&page, "bt_browse")->click();
    QCOMPARE(boxes.seen.size(), 2);
    QCOMPARE(boxes.seen.at(1).text,
             QStringLiteral("%1 holds entries outside the settings folder; nothing was imported.").arg(zip));
    QCOMPARE(snapshot(m_tmp->path()), before);
    // The earlier import wrote the folder: the refusal leaves it standing.
    QVERIFY(settingsImportedFlag);
}

// An archive that unpacks to more than a settings folder can hold (a zip bomb) is not
// unpacked at all: nothing is read into memory or written.
void SysSetDialogTest::oversizedZipIsNotUnpacked()
{
    makeSettings();
    const QString zip = m_tmp->path() + "/big.zip";
    const QString script = QStringLiteral(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("param.ini", "[General]\nRInterval=999\n")
    with z.open("zz.db", "w", force_zip64=True) as f:
        block = bytes(1 << 20)
        for _ in range(65):
            f.write(block)
)");
    int code = 0;
    const QString out = run(QStringLiteral("/usr/bin/python3"), {"-c", script, zip}, &code);
    QVERIFY2(code == 0, qPrintable(out));
    QVERIFY(QFileInfo(zip).size() < 1024 * 1024);
    const QMap<QString, QByteArray> before = snapshot(m_folder);

    SysSetDialog page;
    QStringList captions;
    page.setFileNameAskers(answer(zip, &captions), answer(zip, &captions));
    BoxAnswerer boxes(QStringLiteral("OK"));
    settingsImportedFlag = true;   // an earlier import in the same dialog
    child<QPushButton>(&page, "bt_browse")->click();
    QCOMPARE(boxes.seen.size(), 2);
    QCOMPARE(boxes.seen.at(1).text,
             QStringLiteral("%1 could not be unpacked: it is damaged or larger than a settings folder can be. "
                            "Nothing was imported.").arg(zip));
    QCOMPARE(boxes.seen.at(1).icon, QMessageBox::Warning);
    QCOMPARE(snapshot(m_folder), before);
    QVERIFY(settingsImportedFlag);
}

void SysSetDialogTest::damagedZipAfterGoodImportIsRefused_data()
{
    QTest::addColumn<QString>("damage");
    // The deflated param.ini's first block has a reserved type: inflating it fails, while
    // the headers and the CRC field are intact.
    QTest::newRow("corrupt deflated data") << "deflate";
    QTest::newRow("archive cut in half") << "truncate";
    // Headers declare 100 bytes more than the entry holds; its CRC is the real data's.
    QTest::newRow("entry shorter than declared") << "short";
    QTest::newRow("empty param.ini") << "empty";
}

// A damaged archive after a good import: refused with the damaged message, and the good
// import's files stay byte for byte.
void SysSetDialogTest::damagedZipAfterGoodImportIsRefused()
{
    QFETCH(QString, damage);
    makeSettings();
    const QString good = m_tmp->path() + "/good.zip";
    const QString bad = m_tmp->path() + "/bad.zip";
    const QString script = QStringLiteral(R"(
import os, sqlite3, struct, sys, tempfile, zipfile
good, bad, damage = sys.argv[1:4]
table = os.path.join(tempfile.mkdtemp(), "sms.db")
db = sqlite3.connect(table)
db.execute("create table smsuser (phone) ")
db.execute("insert into smsuser values ('+300') ")
db.commit()
db.close()
text = "".join("[General]\nRInterval=%d\nDeviceComMode=1\nComName=/dev/ttyS0\n" % i for i in range(40))
with zipfile.ZipFile(good, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("param.ini", text)
    z.write(table, "sms.db")
with zipfile.ZipFile(bad, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("sms.db", "other sms table")
    z.writestr("param.ini", "" if damage == "empty" else text.replace("ttyS0", "ttyS9"))
data = bytearray(open(bad, "rb").read())
with zipfile.ZipFile(bad) as z:
    info = z.getinfo("param.ini")
local = info.header_offset
name_len, extra_len = struct.unpack_from("<HH", data, local + 26)
start = local + 30 + name_len + extra_len
if damage == "deflate":
    data[start] = 0x07
elif damage == "truncate":
    data = data[:len(data) // 2]
elif damage == "short":
    struct.pack_into("<I", data, local + 22, info.file_size + 100)
    central = data.rfind(b"PK\x01\x02")
    struct.pack_into("<I", data, central + 24, info.file_size + 100)
open(bad, "wb").write(bytes(data))
)");
    int code = 0;
    setLive(1, QStringLiteral("/dev/ttyS0"));
    const QString out = run(QStringLiteral("/usr/bin/python3"), {"-c", script, good, bad, damage}, &code);
    QVERIFY2(code == 0, qPrintable(out));

    SysSetDialog page;
    QString chosen = good;
    page.setFileNameAskers([&](QWidget *, const QString &, const QString &, const QString &) { return chosen; },
                           [&](QWidget *, const QString &, const QString &, const QString &) { return chosen; });
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "bt_browse")->click();
    QCOMPARE(boxes.seen.size(), 2);
    QCOMPARE(boxes.seen.at(1).text,
             QStringLiteral("The settings of %1 were imported. They take effect when the program starts again.")
                 .arg(good));
    const QMap<QString, QByteArray> imported = snapshot(m_folder);
    QVERIFY(imported.value("param.ini").contains("ComName=/dev/ttyS0"));

    chosen = bad;
    child<QPushButton>(&page, "bt_browse")->click();
    QCOMPARE(boxes.seen.size(), 4);
    QCOMPARE(boxes.seen.at(3).text,
             QStringLiteral("%1 could not be unpacked: it is damaged or larger than a settings folder can be. "
                            "Nothing was imported.").arg(bad));
    QCOMPARE(boxes.seen.at(3).icon, QMessageBox::Warning);
    // Byte for byte, and no staging folder left behind.
    QCOMPARE(snapshot(m_folder), imported);
    QVERIFY(settingsImportedFlag);
}

void SysSetDialogTest::refusedArchive_data()
{
    // file: the archive's bytes as they are, where entries is empty; replaced: a side table
    // of the folder the archive would replace; message: what the box says, %1 the archive.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ZipEntries>("entries");
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("message");

    const QString empty = QStringLiteral("%1 is not a settings archive or holds no files; nothing was imported.");
    QTest::newRow("not a zip") << QByteArray("[General]\nRInterval=999\n") << ZipEntries() << QString() << empty;
    QTest::newRow("empty file") << QByteArray() << ZipEntries() << QString() << empty;
    // An end-of-archive record and nothing else: a zip with no entries.
    QTest::newRow("zip without entries") << QByteArray("PK\x05\x06" + QByteArray(18, '\0')) << ZipEntries()
                                         << QString() << empty;

    // A param.ini that the start-up loader would set aside (every setting at its default,
    // the wizard at the next start), behind a good side table, so that writing anything
    // before the check would show.
    const QString noSettings = QStringLiteral(
        "%1 is not a settings archive: its param.ini does not hold this program's settings. Nothing was imported.");
    const auto junkIni = [&](const char *name, const QByteArray &paramIni) {
        QTest::newRow(name) << QByteArray() << ZipEntries{{"sms.db", "imported sms table"}, {"param.ini", paramIni}}
                            << QString() << noSettings;
    };
    junkIni("binary junk", QByteArray("\0\1binary junk, not an ini", 25));
    junkIni("blanks and newlines", QByteArray(" \n\n\t  \r\n\n   "));
    junkIni("NUL after good settings", QByteArray("[General]\nRInterval=60\n\0\n", 25));
    junkIni("control character", QByteArray("[General]\nRInterval=60\x1b\n"));
    junkIni("UTF-16 settings",
            QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char *>(u"RInterval=60\n"), 26));
    junkIni("no key of the program", QByteArray("[General]\nholiday=beach\nrinterval=60\n"));
    junkIni("its keys only in another section", QByteArray("[Battery]\nRInterval=60\nComName=/dev/ttyS0\n"));
    junkIni("section header only", QByteArray("[General]\n"));
    junkIni("comments only", QByteArray("; RInterval=60\n# ComName=/dev/ttyS0\n"));
    junkIni("section header not closed", QByteArray("[General\nRInterval=60\n"));
    junkIni("larger than a settings file", QByteArray("RInterval=60\n") + QByteArray(1 << 20, ';') + QByteArray("\n"));

    const QString noParamIni = QStringLiteral(
        "%1 is not a settings archive: it holds no param.ini at its top level. Nothing was imported.");
    const QByteArray settings("[General]\nDeviceComMode=2\nComName=/dev/ttyS9\n");
    QTest::newRow("a photo only") << QByteArray() << ZipEntries{{"holiday-photo.txt", "sunny"}} << QString()
                                  << noParamIni;
    // What zipping the Corvane folder by hand gives.
    QTest::newRow("the folder zipped by hand")
        << QByteArray() << ZipEntries{{"db/", QByteArray()}, {"db/param.ini", settings}, {"db/sms.db", "sms"}}
        << QString() << noParamIni;
    QTest::newRow("side tables only") << QByteArray() << ZipEntries{{"sms.db", "sms"}, {"snmp.db", "snmp"}}
                                      << QString() << noParamIni;
    QTest::newRow("name in other case") << QByteArray() << ZipEntries{{"Param.ini", settings}} << QString()
                                        << noParamIni;
    QTest::newRow("a folder named param.ini")
        << QByteArray() << ZipEntries{{"param.ini/", QByteArray()}, {"param.ini/x", settings}} << QString()
        << noParamIni;

    // A side table the program could not read at its next start, packed after a good
    // param.ini and a good table: the table it would replace stays byte for byte.
    const auto junkTable = [](const QString &row, const QString &name, const QByteArray &bytes) {
        QTest::newRow(qPrintable(row))
            << QByteArray()
            << ZipEntries{{"param.ini", "[General]\nDeviceComMode=1\nComName=/dev/ttyS4\nRInterval=90\n"},
                          {"smtp.db", sqliteFile(QStringLiteral("emailuser"), "a@example.org")},
                          {name, bytes}}
            << name
            << QStringLiteral("%1 is not a settings archive: its %2 is not a table this program can read. "
                              "Nothing was imported.").arg(QStringLiteral("%1"), name);
    };
    const QByteArray junk("not a database, only text where a table should be\n");
    for (const char *name : {"schedule.db", "sms.db", "smtp.db", "param.db", "close_file.db", "snmp.db"})
        junkTable(QString::fromLatin1(name), QString::fromLatin1(name), junk);
    junkTable("empty", "smtp.db", QByteArray());
    junkTable("a database cut short", "sms.db", sqliteFile(QStringLiteral("smsuser"), QByteArray(9000, 'x')).left(5000));
    junkTable("another table", "schedule.db", sqliteFile(QStringLiteral("holiday"), "beach"));
    junkTable("the table in another file's name", "snmp.db", sqliteFile(QStringLiteral("smsuser"), "+1"));
    junkTable("a view in place of the table", "snmp.db", sqliteFile(QStringLiteral("snmp"), QByteArray(), true));
    // Nothing but the table and its indexes: a trigger runs with the program's statements.
    const auto beside = [](const QString &table, const QString &statement) {
        return sqliteFile(table, "+1", false, statement);
    };
    junkTable("a trigger beside the table", "sms.db",
              beside("smsuser", "create trigger grow after insert on smsuser begin select 1; end"));
    junkTable("a view beside the table", "smtp.db", beside("emailuser", "create view extra as select * from emailuser"));
    junkTable("another table beside the table", "snmp.db", beside("snmp", "create table extra(value)"));
    junkTable("a trigger in the unread param.db", "param.db",
              beside("param", "create trigger grow after insert on param begin select 1; end"));
}

// An archive that is no settings archive is refused with a warning that says why: nothing
// written, every file byte for byte.
void SysSetDialogTest::refusedArchive()
{
    QFETCH(QByteArray, file);
    QFETCH(ZipEntries, entries);
    QFETCH(QString, replaced);
    QFETCH(QString, message);
    makeSettings();
    if (!replaced.isEmpty())
        writeFile(m_folder + "/" + replaced, sqliteFile(tableNameFor(replaced), "old row"));
    const QString zip = m_tmp->path() + "/refused.zip";
    if (entries.isEmpty())
        writeFile(zip, file);
    else
        writeZip(zip, entries);
    const QMap<QString, QByteArray> before = snapshot(m_tmp->path());

    const QList<SeenBox> boxes = importThroughPage(zip);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(1).title, QStringLiteral("Parameter Settings"));
    QCOMPARE(boxes.at(1).text, message.arg(zip));
    QCOMPARE(boxes.at(1).icon, QMessageBox::Warning);
    QCOMPARE(snapshot(m_tmp->path()), before);
    QVERIFY(!settingsImportedFlag);
}

void SysSetDialogTest::settingsTextIsImported_data()
{
    // changes: what the message adds to "were imported", the current link being no port
    // in the default mode.
    QTest::addColumn<QByteArray>("paramIni");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("entry");
    QTest::newRow("one key, no section header") << QByteArray("RInterval=120\n") << QString() << QString();
    // What "zip -r x.zip ./*" writes: the folder itself.
    QTest::newRow("named ./param.ini") << QByteArray("RInterval=120\n") << QString() << "./param.ini";
    QTest::newRow("CRLF line ends") << QByteArray("[General]\r\nComName=/dev/ttyS1\r\nRInterval=120\r\n")
                                    << "\n\nThe program will then use port /dev/ttyS1 in mode Reza(VUD) "
                                       "(now port None in mode Reza(VUD))." << QString();
    QTest::newRow("a discharge table row only") << QByteArray("Time19=5\n") << QString() << QString();
    QTest::newRow("a schedule key only") << QByteArray("NextTType=1\n") << QString() << QString();
    QTest::newRow("strange keys beside one of ours")
        << QByteArray("[General]\nholiday=beach\nSMSflag=true\n[Other]\nx=1\n") << QString() << QString();
    // The loader skips a key without a name and reads the rest.
    QTest::newRow("a key without a name beside ours") << QByteArray("=5\nRInterval=60\n") << QString() << QString();
    // Ranges are the loader's business, key by key; the message lists what it sets aside.
    QTest::newRow("one key out of its range")
        << QByteArray("RInterval=-5\n")
        << "\n\nThese values of the archive are not valid; their defaults will be used:\nRInterval=-5 (default 30)" << QString();
    QTest::newRow("another port and mode")
        << QByteArray("DeviceComMode=2\nComName=/dev/ttyUSB0\n")
        << "\n\nThe program will then use port /dev/ttyUSB0 in mode Three-Phase UPS(COM) "
           "(now port None in mode Reza(VUD))." << QString();
    QTest::newRow("a mode, a time and a delay out of range")
        << QByteArray("DeviceComMode=7\nComName=/dev/ttyS4\nMainFaileTime=-5\nDelayOFFTime=12345678901234567890\n")
        << "\n\nThe program will then use port /dev/ttyS4 in mode Reza(VUD) (now port None in mode Reza(VUD))."
           "\n\nThese values of the archive are not valid; their defaults will be used:"
           "\nDeviceComMode=7 (default 5)\nDelayOFFTime=12345678901234567890 (default 1)\nMainFaileTime=-5 (default 5)"
        << QString();
}

void SysSetDialogTest::settingsTextIsImported()
{
    QFETCH(QByteArray, paramIni);
    QFETCH(QString, changes);
    QFETCH(QString, entry);
    makeSettings();
    setLive(5, QStringLiteral("None"));
    const QString zip = m_tmp->path() + "/settings.zip";
    writeZip(zip, {{entry.isEmpty() ? QStringLiteral("param.ini") : entry, paramIni}});

    const QList<SeenBox> boxes = importThroughPage(zip);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(1).text,
             QStringLiteral("The settings of %1 were imported. They take effect when the program starts again.")
                     .arg(zip)
                 + changes);
    QCOMPARE(readFile(m_folder + "/param.ini"), paramIni);
    QVERIFY(settingsImportedFlag);
}

// Only the files an export of the program's own folder holds are taken; other entries
// are never written, so the next export does not carry them either.
void SysSetDialogTest::onlySettingsFilesAreTaken()
{
    makeSettings();
    writeFile(m_folder + "/snmp.db", "old snmp table");
    const QMap<QString, QByteArray> before = snapshot(m_folder);
    const QByteArray settings("[General]\nDeviceComMode=2\nComName=/dev/ttyS9\n");
    const QString zip = m_tmp->path() + "/mixed.zip";
    writeZip(zip, {{"holiday-photo.txt", "sunny"},
                   {"param.ini", settings},
                   {"db/", QByteArray()},
                   {"db/param.ini", "[General]\nRInterval=1\n"},
                   {"sms.db", sqliteFile(QStringLiteral("smsuser"), "+100")},
                   {"sub/x.db", "new below"},
                   {"notes/", QByteArray()},
                   {".hidden", "new hidden"},
                   {"param.ini.bak", "RInterval=2\n"},
                   {"db.zip", "a zip in the zip"},
                   {"snmp.db", sqliteFile(QStringLiteral("snmp"), "10.0.0.1")}});

    const QList<SeenBox> boxes = importThroughPage(zip);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(1).text,
             QStringLiteral("The settings of %1 were imported. They take effect when the program starts again."
                            "\n\nThe program will then use port /dev/ttyS9 in mode Three-Phase UPS(COM) "
                            "(now port /dev/ttyS4 in mode Single-phase UPS(COM)).")
                 .arg(zip));
    QVERIFY(settingsImportedFlag);
    QMap<QString, QByteArray> expected = before;
    expected["param.ini"] = settings;
    expected["sms.db"] = sqliteFile(QStringLiteral("smsuser"), "+100");
    expected["snmp.db"] = sqliteFile(QStringLiteral("snmp"), "10.0.0.1");
    QCOMPARE(snapshot(m_folder), expected);

    const QString exported = m_tmp->path() + "/export.zip";
    SysSetDialog page;
    QStringList captions;
    page.setFileNameAskers(answer(exported, &captions), answer(exported, &captions));
    child<QPushButton>(&page, "bt_save")->click();
    int code = 0;
    const QString out = run(QStringLiteral("unzip"), {"-Z1", exported}, &code);
    QVERIFY2(code == 0, qPrintable(out));
    QStringList names = out.split('\n', Qt::SkipEmptyParts);
    names.sort();
    QCOMPARE(names, (QStringList{"param.ini", "sms.db", "snmp.db", "sub/x.db"}));
    QCOMPARE(readFile(m_folder + "/sub/x.db"), QByteArray("below"));
}

// close_file.db as the closing pass writes it holds two more lists beside the one read
// back: an archive of a folder that has seen a pass imports whole.
void SysSetDialogTest::closingPassFileImportsBack()
{
    const QByteArray closeFile = sqliteFile(QStringLiteral("closedfile"), "editor", false,
                                            QStringLiteral("create table savedfile(name varchar)"));
    const QString path = m_tmp->path() + "/close_file.db";
    writeFile(path, closeFile);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("third"));
        db.setDatabaseName(path);
        QSqlQuery q(db);
        QVERIFY(db.open() && q.exec(QStringLiteral("create table time(time varchar)")));
        q.clear();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("third"));
    const QString zip = m_tmp->path() + "/passed.zip";
    writeZip(zip, {{"param.ini", "RInterval=120\n"}, {"close_file.db", readFile(path)}});
    QString detail;
    QCOMPARE(importSettingsZip(zip, m_folder, &detail), ImportResult::Written);
    QCOMPARE(readFile(m_folder + "/close_file.db"), readFile(path));
}

// The entries left out are counted and a few named: many make one short line.
void SysSetDialogTest::skippedEntriesAreCounted()
{
    ZipEntries entries{{"param.ini", "RInterval=120\n"}};
    for (int i = 0; i < 200; ++i)
        entries.append({QStringLiteral("photos/p%1.txt").arg(i, 4, 10, QLatin1Char('0')), "x"});
    const QString zip = m_tmp->path() + "/many.zip";
    writeZip(zip, entries);
    QString detail;
    QCOMPARE(importSettingsZip(zip, m_folder, &detail), ImportResult::Written);
    QCOMPARE(detail, QStringLiteral("skipped 200 entries: photos/p0000.txt, photos/p0001.txt, photos/p0002.txt, "
                                    "photos/p0003.txt, photos/p0004.txt, ..."));
    QCOMPARE(readFile(m_folder + "/param.ini"), QByteArray("RInterval=120\n"));
}

// A file that cannot take its place after others did: the ones moved in are taken back and
// the old ones put back, so the folder is as it was, and the message names the file.
void SysSetDialogTest::failedReplaceLeavesTheFolder()
{
    makeSettings();
    // A folder where snmp.db should be: rename() cannot put a file in its place.
    writeFile(m_folder + "/snmp.db/inside", "a folder's file");
    const QString zip = m_tmp->path() + "/settings.zip";
    writeZip(zip, {{"param.ini", "[General]\nDeviceComMode=1\nComName=/dev/ttyS4\nRInterval=90\n"},
                   {"sms.db", sqliteFile(QStringLiteral("smsuser"), "+200")},
                   {"smtp.db", sqliteFile(QStringLiteral("emailuser"), "b@example.org")},
                   {"snmp.db", sqliteFile(QStringLiteral("snmp"), "10.0.0.2")}});
    const QMap<QString, QByteArray> before = snapshot(m_tmp->path());

    const QList<SeenBox> boxes = importThroughPage(zip);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(1).text,
             QStringLiteral("The settings of %1 could not be imported: snmp.db in the settings folder could not be "
                            "replaced (%2/snmp.db: %3). The settings folder was left as it was.")
                 .arg(zip, m_folder, QString::fromLocal8Bit(std::strerror(EISDIR))));
    QCOMPARE(boxes.at(1).icon, QMessageBox::Warning);
    QCOMPARE(snapshot(m_tmp->path()), before);
    QVERIFY(!settingsImportedFlag);
}

void SysSetDialogTest::cancelledImportChangesNothing()
{
    makeSettings();
    const QMap<QString, QByteArray> before = snapshot(m_folder);
    SysSetDialog page;
    QStringList captions;
    page.setFileNameAskers(answer(QString(), &captions), answer(QString(), &captions));
    settingsImportedFlag = true;
    {
        BoxAnswerer boxes(QStringLiteral("Cancel"));
        child<QPushButton>(&page, "bt_browse")->click();
        child<QPushButton>(&page, "bt_restore")->click();
        QCOMPARE(boxes.seen.size(), 2);
        QVERIFY(captions.isEmpty());
    }
    {
        // Confirmed, but no file chosen.
        BoxAnswerer boxes(QStringLiteral("OK"));
        child<QPushButton>(&page, "bt_browse")->click();
        QCOMPARE(captions.size(), 1);
    }
    QVERIFY(settingsImportedFlag);
    QCOMPARE(snapshot(m_folder), before);
}

void SysSetDialogTest::restoreEmptiesTheFolder()
{
    makeSettings();
    writeFile(m_tmp->path() + "/elsewhere.ini", "linked to");
    QVERIFY(QFile::link(m_tmp->path() + "/elsewhere.ini", m_folder + "/link.ini"));
    SysSetDialog page;
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "bt_restore")->click();
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.first().text,
             QStringLiteral("The current configuration will be lost if restore default configuration,confirm to continue?"));
    QVERIFY(settingsImportedFlag);
    // Files of the folder itself go, hidden ones too; sub-folders and links stay.
    const QMap<QString, QByteArray> after = snapshot(m_folder);
    QCOMPARE(after.keys(), (QStringList{"link.ini", "sub", "sub/x.db"}));
    QCOMPARE(after.value("sub/x.db"), QByteArray("below"));
    QCOMPARE(readFile(m_tmp->path() + "/elsewhere.ini"), QByteArray("linked to"));
}

// control.db is a queue of commands for the next start, never a setting: an archive's
// rows (an output off at once) are not taken, and the folder's own queue stays as it was.
void SysSetDialogTest::controlDbIsNeverTaken()
{
    makeSettings();
    const QByteArray queue = sqliteFile(QStringLiteral("control"), "queued here");
    writeFile(m_folder + "/control.db", queue);
    const QString zip = m_tmp->path() + "/withcontrol.zip";
    QByteArray offNow;
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("control.db"));
        int code = 0;
        const QString out = run(QStringLiteral("sqlite3"),
                                {path, "create table control(type int, minutes int); insert into control values(6, 0);"},
                                &code);
        QVERIFY2(code == 0, qPrintable(out));
        offNow = readFile(path);
    }
    writeZip(zip, {{"param.ini", "RInterval=90\n"}, {"control.db", offNow}});

    const QList<SeenBox> boxes = importThroughPage(zip);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(1).icon, QMessageBox::Information);
    QCOMPARE(readFile(m_folder + "/param.ini"), QByteArray("RInterval=90\n"));
    QCOMPARE(readFile(m_folder + "/control.db"), queue);
}

void SysSetDialogTest::tooManyEntriesAreNotRead_data()
{
    QTest::addColumn<int>("entries");
    QTest::newRow("one past the bound") << kMaxImportEntries + 1;
    QTest::newRow("a million empty entries") << 1000000;
}

// A settings archive holds a handful of entries: one with more is refused unread, with
// its count.
void SysSetDialogTest::tooManyEntriesAreNotRead()
{
    QFETCH(int, entries);
    makeSettings();
    const QString zip = m_tmp->path() + "/many.zip";
    {
        QuaZip out(zip);
        QVERIFY(out.open(QuaZip::mdCreate));
        QuaZipFile first(&out);
        QVERIFY(first.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("param.ini"))));
        first.write("RInterval=120\n");
        first.close();
        for (int i = 1; i < entries; ++i) {
            QuaZipFile entry(&out);
            QVERIFY(entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("e%1").arg(i)), nullptr, 0, 0));
            entry.close();
        }
        out.close();
        QCOMPARE(out.getZipError(), 0);
    }
    const QMap<QString, QByteArray> before = snapshot(m_folder);

    const QList<SeenBox> boxes = importThroughPage(zip);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(1).text,
             QStringLiteral("%1 is not a settings archive: it holds %2 entries, and a settings archive holds at most "
                            "%3. Nothing was imported.").arg(zip).arg(entries).arg(kMaxImportEntries));
    QCOMPARE(boxes.at(1).icon, QMessageBox::Warning);
    QCOMPARE(snapshot(m_folder), before);
    QVERIFY(!settingsImportedFlag);
}

// Threads of this process named name.
int threadsNamed(const QByteArray &name)
{
    int n = 0;
    const QStringList tasks = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++n;
    }
    return n;
}

// An archive's path of hundreds of characters is cut in the middle in the progress
// dialog, which stays narrower than a screen.
void SysSetDialogTest::longArchivePathIsCutInTheProgress()
{
    makeSettings();
    QString folder = m_tmp->path();
    for (int i = 0; i < 4; ++i)
        folder += QLatin1Char('/') + QString(60, QLatin1Char('a' + i));
    QVERIFY(QDir().mkpath(folder));
    const QString fifo = folder + "/stalled.zip";
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    SysSetDialog page;
    QStringList captions;
    page.setFileNameAskers(answer(fifo, &captions), answer(fifo, &captions));
    int width = -1;
    QString label;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        auto *progress = page.findChild<QProgressDialog *>();
        if (!progress || !progress->isVisible() || width >= 0)
            return;
        width = progress->width();
        label = progress->labelText();
        progress->findChild<QPushButton *>()->click();
    });
    watch.start();
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "bt_browse")->click();
    watch.stop();
    // The import's thread waits on the FIFO: writers that come and go let it end, also when
    // it reaches its open only after the first of them.
    const auto releasedAndGone = [&] {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        return threadsNamed("settings import") == 0;
    };
    WAIT_VERIFY(releasedAndGone(), 60000);
    QVERIFY2(width > 0 && width <= 800, qPrintable(QString::number(width)));
    QVERIFY2(label.contains(QChar(0x2026)) && label.endsWith(QLatin1String("stalled.zip...")), qPrintable(label));
}

void SysSetDialogTest::stalledArchiveLeavesTheWindowTurning_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("Cancel") << false;
    QTest::newRow("the program quits") << true;
}

// An archive whose reading stalls (a FIFO no one writes, as a hung network file would)
// is read off the window's thread: the window's timers go on ticking under the progress
// dialog, and Cancel, or the program's quitting, ends the import at once, while its
// thread still waits on the archive; that thread writes nothing when it wakes, and goes.
void SysSetDialogTest::stalledArchiveLeavesTheWindowTurning()
{
    QFETCH(bool, quit);
    makeSettings();
    const QMap<QString, QByteArray> before = snapshot(m_folder);
    const QString fifo = m_tmp->path() + "/stalled.zip";
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The reader blocks until a writer comes: writers come and go once the test lets them
    // (or, should the page never come back, after a generous wait), until the test ends.
    std::atomic<bool> release{false};
    std::atomic<bool> over{false};
    std::atomic<bool> written{false};
    std::thread writer([&] {
        QDeadlineTimer bound(60000);
        while (!over.load()) {
            if (release.load() || bound.hasExpired()) {
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    written = true;
                    ::close(fd);
                }
            }
            QThread::msleep(20);
        }
    });
    const auto joinWriter = qScopeGuard([&] {
        over = true;
        writer.join();
    });

    // The window's own countdown stand-in: a timer of the window's thread. Once it has
    // ticked ten times while the progress dialog shows, Cancel is pressed.
    SysSetDialog page;
    QStringList captions;
    page.setFileNameAskers(answer(fifo, &captions), answer(fifo, &captions));
    int ticksWhileImporting = 0;
    bool cancelled = false;
    QTimer countdown;
    countdown.setInterval(10);
    QObject::connect(&countdown, &QTimer::timeout, &countdown, [&] {
        auto *progress = page.findChild<QProgressDialog *>();
        if (!progress || !progress->isVisible())
            return;
        if (++ticksWhileImporting == 10 && !cancelled) {
            cancelled = true;
            if (quit) {
                QCoreApplication::exit(0);
                return;
            }
            auto *cancel = progress->findChild<QPushButton *>();
            QVERIFY(cancel);
            cancel->click();
        }
    });
    countdown.start();
    BoxAnswerer boxes(QStringLiteral("OK"));
    if (quit) {
        // The program's own loop, which the quit ends with every loop inside it.
        bool returned = false;
        QTimer::singleShot(0, &page, [&] {
            child<QPushButton>(&page, "bt_browse")->click();
            returned = true;
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        WAIT_VERIFY(returned, 60000);
    } else {
        child<QPushButton>(&page, "bt_browse")->click();
    }
    countdown.stop();
    QVERIFY2(ticksWhileImporting >= 10, qPrintable(QString::number(ticksWhileImporting)));
    QVERIFY(cancelled);
    // Back from the page with the archive still stalled: the import's thread waits on.
    QVERIFY(!written);
    QCOMPARE(threadsNamed("settings import"), 1);
    // The confirmation only: a cancelled import says nothing more.
    QCOMPARE(boxes.seen.size(), 1);

    release = true;
    WAIT_VERIFY(written && threadsNamed("settings import") == 0, 60000);
    QCOMPARE(snapshot(m_folder), before);
    QVERIFY(QDir(m_folder).entryList({QStringLiteral(".import-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
    QVERIFY(!settingsImportedFlag);
}

// Values set aside for their defaults: a few named in the message, all of them in its
// details, however many there are.
void SysSetDialogTest::manyValuesSetAsideKeepTheMessageShort()
{
    makeSettings();
    setLive(1, QStringLiteral("/dev/ttyS4"));
    QByteArray ini("DeviceComMode=1\nComName=/dev/ttyS4\n");
    for (int n = 0; n < 40; ++n) {
        ini += QStringLiteral("Time%1=ten\n").arg(n).toLatin1();
        ini += QStringLiteral("Power%1=lots\n").arg(n).toLatin1();
    }
    const QString zip = m_tmp->path() + "/setaside.zip";
    writeZip(zip, {{"param.ini", ini}});
    const SettingsPreview preview = [&] {
        QTemporaryDir dir;
        writeFile(dir.filePath("param.ini"), ini);
        return previewSettings(dir.filePath("param.ini"));
    }();
    QVERIFY2(preview.setAside.size() >= 40, qPrintable(QString::number(preview.setAside.size())));

    const QList<SeenBox> boxes = importThroughPage(zip);
    QCOMPARE(boxes.size(), 2);
    const QStringList lines = boxes.at(1).text.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() <= 10, qPrintable(boxes.at(1).text));
    const QString first = QStringLiteral("%1=%2 (default %3)")
                              .arg(preview.setAside.first().key, preview.setAside.first().value,
                                   preview.setAside.first().used);
    QVERIFY2(lines.contains(first), qPrintable(boxes.at(1).text));
    QCOMPARE(lines.last(), QStringLiteral("and %1 more (all of them are listed in the details)")
                               .arg(preview.setAside.size() - 5));
    const QStringList details = boxes.at(1).detailedText.split(QLatin1Char('\n'));
    QCOMPARE(details.size(), preview.setAside.size());
    for (const SetAsideValue &v : preview.setAside)
        QVERIFY(details.contains(QStringLiteral("%1=%2 (default %3)").arg(v.key, v.value, v.used)));
}

void SysSetDialogTest::exportPacksOnlySettings_data()
{
    // kind: what stands in the folder beside the settings; packed: the entries expected,
    // with param.ini's content, or empty when the export is refused naming refusedFile.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("packed");
    QTest::addColumn<QString>("refusedFile");
    const QStringList plain{"param.ini", "sms.db", "sub/x.db"};
    QTest::newRow("an earlier export in the folder") << "export" << plain << QString();
    QTest::newRow("journals beside a table") << "journals" << plain << QString();
    QTest::newRow("param.ini a link to a file") << "link to file" << plain << QString();
    QTest::newRow("param.ini a link to a folder") << "link to folder" << QStringList() << "param.ini";
    QTest::newRow("param.ini a link to nothing") << "dangling link" << QStringList() << "param.ini";
}

void SysSetDialogTest::exportPacksOnlySettings()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, packed);
    QFETCH(QString, refusedFile);
    makeSettings();
    const QByteArray settings = readFile(m_folder + "/param.ini");
    const QString elsewhere = m_tmp->path() + "/elsewhere";
    QVERIFY(QDir().mkpath(elsewhere));
    if (kind == QLatin1String("export")) {
        writeFile(m_folder + "/config.zip", "the export before");
        writeFile(m_folder + "/sub/older.ZIP", "an export in a sub-folder");
    } else if (kind == QLatin1String("journals")) {
        for (const char *suffix : {"-journal", "-wal", "-shm"})
            writeFile(m_folder + "/sms.db" + suffix, "transient");
    } else {
        QVERIFY(QFile::remove(m_folder + "/param.ini"));
        QString target = elsewhere + "/param.ini";
        if (kind == QLatin1String("link to file"))
            writeFile(target, settings);
        else if (kind == QLatin1String("link to folder"))
            QVERIFY(QDir().mkpath(target));
        else
            target = elsewhere + "/gone.ini";
        QVERIFY(QFile::link(target, m_folder + "/param.ini"));
    }
    // Into the settings folder itself, where the earlier exports stand.
    const QString zip = m_folder + "/config.zip";
    SysSetDialog page;
    QStringList captions;
    page.setFileNameAskers(answer(zip, &captions), answer(zip, &captions));
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "bt_save")->click();
    if (packed.isEmpty()) {
        QCOMPARE(boxes.texts(), QStringList{QStringLiteral("The settings could not be exported to %1: %2/%3 is a link "
                                                           "to something that is not a file.")
                                                .arg(zip, m_folder, refusedFile)});
        return;
    }
    QCOMPARE(boxes.texts(), QStringList());
    int code = 0;
    const QString out = run(QStringLiteral("unzip"), {"-Z1", zip}, &code);
    QVERIFY2(code == 0, qPrintable(out));
    QStringList names = out.split('\n', Qt::SkipEmptyParts);
    names.sort();
    QCOMPARE(names, packed);
    const QString unpacked = m_tmp->path() + "/unpacked";
    run(QStringLiteral("unzip"), {"-q", zip, "-d", unpacked}, &code);
    QCOMPARE(code, 0);
    QCOMPARE(readFile(unpacked + "/param.ini"), settings);
}

namespace {

bool chownToNobody(const QString &path)
{
    const struct passwd *nobody = ::getpwnam("nobody");
    return nobody && ::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0;
}

// Separates the boxes the pressing child prints.
const char kBoxEnd = '\x1e';

// The child's part: presses the button CORVANE_PAGE_CHILD names on the page of the
// program folder CORVANE_PAGE_ROOT, the file dialog answering CORVANE_PAGE_FILE and every
// box OK, and prints the boxes' texts.
int pressAsChild()
{
    FakePlatform fakes;
    derivePaths(qEnvironmentVariable("CORVANE_PAGE_ROOT"));
    SysSetDialog page;
    const QString file = qEnvironmentVariable("CORVANE_PAGE_FILE");
    const auto asker = [file](QWidget *, const QString &, const QString &, const QString &) { return file; };
    page.setFileNameAskers(asker, asker);
    BoxAnswerer boxes(QStringLiteral("OK"));
    page.findChild<QPushButton *>(qEnvironmentVariable("CORVANE_PAGE_CHILD"))->click();
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    for (const QString &text : boxes.texts())
        out.write(text.toUtf8() + kBoxEnd);
    return 0;
}

} // namespace

void SysSetDialogTest::failureSaysWhatAndWhere_data()
{
    // how: "nobody" runs the page as user nobody; "full" and "read-only" mount a small
    // tmpfs of the page's own on where (below the test folder), filled to the last byte or
    // read-only. button: the page's button. Placeholders: %zip the archive, %folder the
    // settings folder, %out the export's folder.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    const QString notImported = "The settings of %zip could not be imported: %1. Nothing was imported.";
    QTest::newRow("import into a folder of root") << "nobody" << "folder of root" << "bt_browse"
                                                  << notImported.arg("this user is not allowed to change %folder");
    QTest::newRow("import into a read-only folder") << "nobody" << "read-only folder" << "bt_browse"
                                                    << notImported.arg("this user is not allowed to change %folder");
    QTest::newRow("import over a param.ini of root")
        << "nobody" << "param.ini of root" << "bt_browse"
        << "The settings of %zip could not be imported: param.ini in the settings folder could not be replaced "
           "(this user is not allowed to change %folder/param.ini). The settings folder was left as it was.";
    QTest::newRow("import of an archive of root") << "nobody" << "archive of root" << "bt_browse"
                                                  << "%zip could not be read: this user is not allowed to read %zip. "
                                                     "Nothing was imported.";
    QTest::newRow("import into a full disk") << "full" << "settings" << "bt_browse"
                                             << notImported.arg("there is no space left on the disk of %folder");
    QTest::newRow("import into a read-only disk") << "read-only" << "settings" << "bt_browse"
                                                  << notImported.arg("%folder is on a read-only disk");
    QTest::newRow("export onto a full disk")
        << "full" << "out" << "bt_save"
        << "The settings could not be exported to %out/config.zip: there is no space left on the disk of %out";
}

// A failure names what failed and where: the page runs in a process of its own, as
// another user or on a disk of its own, and its boxes are read back.
void SysSetDialogTest::failureSaysWhatAndWhere()
{
    QFETCH(QString, how);
    QFETCH(QString, setup);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    if (::geteuid() != 0)
        QSKIP("only root can run the page as another user or on a disk of its own");
    QStringList command;
    if (how == QLatin1String("nobody") && !nobodyCommand(&command))
        QSKIP("setpriv and user nobody are needed to run the page as another user");
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (how != QLatin1String("nobody") && unshare.isEmpty())
        QSKIP("unshare(1) is needed for a disk of the page's own");

    makeSettings();
    const QString root = m_tmp->path();
    const QString zip = root + "/settings.zip";
    writeZip(zip, {{"param.ini", "RInterval=90\n"}, {"sms.db", sqliteFile(QStringLiteral("smsuser"), "+1")}});
    const QString out = root + "/out";
    QVERIFY(QDir().mkpath(out));
    QCOMPARE(::chmod(QFile::encodeName(root).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(m_folder).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(zip).constData(), 0644), 0);
    if (how == QLatin1String("nobody")) {
        if (setup != QLatin1String("folder of root")) {
            QVERIFY(chownToNobody(m_folder));
            for (const QString &name : QDir(m_folder).entryList(QDir::Files | QDir::Hidden))
                QVERIFY(chownToNobody(m_folder + "/" + name));
        }
        if (setup == QLatin1String("read-only folder"))
            QCOMPARE(::chmod(QFile::encodeName(m_folder).constData(), 0555), 0);
        if (setup == QLatin1String("param.ini of root"))
            QCOMPARE(::chown(QFile::encodeName(m_folder + "/param.ini").constData(), 0, 0), 0);
        if (setup == QLatin1String("archive of root"))
            QCOMPARE(::chmod(QFile::encodeName(zip).constData(), 0600), 0);
    } else {
        // The mount hides what stood there: the seed's copy stands in its place.
        const QString where = setup == QLatin1String("out") ? out : m_folder;
        const QString seed = root + "/seed";
        QCOMPARE(QProcess::execute("cp", {"-a", where, seed}), 0);
        command = QStringList{unshare, "--mount", "--propagation", "private", "--", "/bin/sh", "-c",
                              "mount -t tmpfs -o size=256k corvane-settings \"$1\" || { echo cannot mount; exit 97; }\n"
                              "cp -a \"$2\"/. \"$1\"/ || exit 98\n"
                              "if [ \"$3\" = full ]; then head -c 1M /dev/zero >\"$1/.fill\" 2>/dev/null; fi\n"
                              "if [ \"$3\" = read-only ]; then mount -o remount,ro \"$1\" || exit 98; fi\n"
                              "shift 3\n"
                              "exec \"$@\"",
                              "sh", where, seed, how};
    }
    QProcess page;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_PAGE_CHILD", button);
    env.insert("CORVANE_PAGE_ROOT", root);
    env.insert("CORVANE_PAGE_FILE", button == QLatin1String("bt_save") ? out + "/config.zip" : zip);
    if (how == QLatin1String("nobody")) {
        // A runtime folder of the other user's own.
        const QString runtime = root + "/runtime";
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(chownToNobody(runtime));
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("HOME", runtime);
    }
    page.setProcessEnvironment(env);
    command << QCoreApplication::applicationFilePath();
    page.start(command.takeFirst(), command);
    QVERIFY2(page.waitForFinished(60000), "the page's process did not end");
    const QByteArray said = page.readAllStandardOutput();
    if (said.startsWith("cannot mount"))
        QSKIP("a tmpfs of the page's own cannot be mounted here");
    QVERIFY2(page.exitStatus() == QProcess::NormalExit && page.exitCode() == 0,
             page.readAllStandardError().constData());
    QStringList texts = QString::fromUtf8(said).split(QLatin1Char(kBoxEnd), Qt::SkipEmptyParts);
    expected.replace("%zip", zip).replace("%folder", m_folder).replace("%out", out);
    // The import asks first.
    if (button == QLatin1String("bt_browse") && !texts.isEmpty())
        texts.removeFirst();
    QCOMPARE(texts, QStringList{expected});
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The page in a process of its own (as another user, on a disk of its own).
    if (qEnvironmentVariableIsSet("CORVANE_PAGE_CHILD"))
        return pressAsChild();
    SysSetDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_syssetdialog.moc"
