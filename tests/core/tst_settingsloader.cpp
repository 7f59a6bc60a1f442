/*
 * Runs the start-up loaders loadSettings(), loadStartupCommands() and loadSnmpTraps() on a
 * settings folder the test has prepared, from empty to damaged. Before a case, init() rebuilds the
 * folder and clears the log. The case then writes param.ini or an SQLite side file, fills the
 * global records with junk where a leftover could pass for a loaded value, runs the loader and
 * looks at the records, serial.log and the folder. The table from keyCases() supplies keys and
 * values, and fields() turns a key into a read of its record. The records are shared by the whole
 * process and are reached under their locks.
 */
#include <functional>
#include <memory>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QReadLocker>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/scramble.h"
#include "core/seriallog.h"
#include "core/settingsloader.h"
#include "core/settingsrecords.h"
#include "core/uilanguage.h"
#include "core/upscommand.h"
#include "tests/support/commandrun.h"
#include "tests/support/logdbreader.h"
#include "tests/support/sqlfixture.h"

// Loading param.ini and the side tables of the settings folder at start.
class SettingsLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void emptyFolderGivesDefaults_data();
    void emptyFolderGivesDefaults();
    void fullFileGivesEveryValue_data();
    void fullFileGivesEveryValue();
    void storedTexts_data();
    void storedTexts();
    void hostileIntegers_data();
    void hostileIntegers();
    void hostileFlagsAndReals_data();
    void hostileFlagsAndReals();
    void unusableSettingsFile_data();
    void unusableSettingsFile();
    void modemStateUntouched();
    void phonesAndRecipients();
    void unusableListTable_data();
    void unusableListTable();
    void startupCommands_data();
    void startupCommands();
    void staleShutdownRowRunsOnce_data();
    void staleShutdownRowRunsOnce();
    void unwritableControlDbQueuesNoShutdown();
    void hostileControlTable_data();
    void hostileControlTable();
    void trapReceivers();
    void unusableTrapTable_data();
    void unusableTrapTable();
    void cutOffSaveIsRolledBack_data();
    void cutOffSaveIsRolledBack();

private:
    // Valid only after derivePaths() has run, which init() does for each case.
    QString folder() const { return appPaths[dataFolder]; }
    // The path stays the same for the whole run, so data functions may build expected values from
    // it; init() replaces only what is inside.
    QTemporaryDir m_program;
    // Kept apart from the program folder on purpose: the log lines a load writes would otherwise
    // show up as a change when folderState() compares that folder before and after.
    QTemporaryDir m_logDir;
};

namespace {
using Getter = std::function<QVariant()>;

// Copies one field out under the read lock and wraps it in a QVariant, so that fields of different
// types fit in one table. The lock is passed separately because some records carry their own while
// the battery parameters are guarded by a lock beside them.
template <typename Record, typename Lock, typename Field>
QVariant read(Record &record, Lock &lock, Field Record::*field)
{
    QReadLocker locker(&lock);
    return QVariant::fromValue(record.*field);
}

// Each key of param.ini and the record field it lands in.
const QHash<QString, Getter> &fields()
{
    // Built once, on the first call. The entries hold functions and not values, so each call reads
    // the record as it is at that moment, after whichever load ran last.
    static const QHash<QString, Getter> map = [] {
        QHash<QString, Getter> m;
        m["ComName"] = [] { return read(commConfig, commConfig.lock, &CommConfig::ComName); };
        m["DeviceComMode"] = [] { return read(commConfig, commConfig.lock, &CommConfig::DeviceComMode); };

        // Takes a pointer to a member and returns a getter for it. The pointer is captured by
        // value, so the getter does not depend on this local helper once the map is built.
        auto bp = [](auto field) { return Getter([field] { return read(batteryParam, batteryParamLock, field); }); };
        m["Battflag"] = bp(&BatteryParam::Battflag);
        m["CellCount"] = bp(&BatteryParam::CellCount);
        m["CellGroup"] = bp(&BatteryParam::CellGroup);
        m["CellSingle"] = bp(&BatteryParam::CellSingle);
        m["UPSPower"] = bp(&BatteryParam::UPSPower);
        m["CellCapacity"] = bp(&BatteryParam::CellCapacity);
        m["FullVoltage"] = bp(&BatteryParam::FullVoltage);
        m["EodVoltage"] = bp(&BatteryParam::EodVoltage);
        m["HighVoltage"] = bp(&BatteryParam::HighVoltage);
        m["TerminateVoltage"] = bp(&BatteryParam::TerminateVoltage);
        m["BoostTime"] = bp(&BatteryParam::BoostTime);
        m["FloatTime"] = bp(&BatteryParam::FloatTime);
        m["ReplaceBatTime"] = bp(&BatteryParam::ReplaceBatTime);
        m["ConstPowerSelectFlag"] = bp(&BatteryParam::ConstPowerSelectFlag);
        m["ParamEffectiveNum"] = bp(&BatteryParam::ParamEffectiveNum);
        // The discharge table is stored as numbered keys, Time0 and Power0 upwards, one pair per
        // row. The index is captured by value; a reference would dangle after the loop.
        for (int n = 0; n < BatteryParam::kTableRows; ++n) {
            m[QStringLiteral("Time%1").arg(n)] = [n] {
                QReadLocker l(&batteryParamLock);
                return QVariant(batteryParam.dischargetable_time[size_t(n)]);
            };
            m[QStringLiteral("Power%1").arg(n)] = [n] {
                QReadLocker l(&batteryParamLock);
                return QVariant(batteryParam.dischargetable_power[size_t(n)]);
            };
        }
        m["CellQuality"] = bp(&BatteryParam::CellQuality);
        m["BatCapacity"] = bp(&BatteryParam::BatCapacity);
        m["SaveSoc"] = bp(&BatteryParam::SaveSoc);
        m["SaveSoh"] = bp(&BatteryParam::SaveSoh);
        m["SavePt"] = bp(&BatteryParam::SavePt);

        // A plain global with a lock of its own and no record around it, so read() cannot be used.
        m["controlTime"] = [] {
            QReadLocker l(&controlTimeLock);
            return QVariant(controlTime);
        };

        auto sys = [](auto field) { return Getter([field] { return read(sysConfig, sysConfig.lock, field); }); };
        m["BatLowTime"] = sys(&SysConfig::BatLowTime);
        m["DelayOFFTime"] = sys(&SysConfig::DelayOFFTime);
        m["ExternalFlag"] = sys(&SysConfig::ExternalFlag);
        m["ExternalParam"] = sys(&SysConfig::ExternalParam);
        m["ExternalTime"] = sys(&SysConfig::ExternalTime);
        m["MainFaileTime"] = sys(&SysConfig::MainFaileTime);
        m["OFFOutputFlag"] = sys(&SysConfig::OFFOutputFlag);
        m["PInterval"] = sys(&SysConfig::PInterval);
        m["PopupAlarmFlag"] = sys(&SysConfig::PopupAlarmFlag);
        m["RInterval"] = sys(&SysConfig::RInterval);
        m["SaveFlag"] = sys(&SysConfig::SaveFlag);
        m["ShutDownFlag"] = sys(&SysConfig::ShutDownFlag);
        m["AlarmTime"] = sys(&SysConfig::AlarmTime);
        // Stands among the system keys but lands in the SNMP record, under that record's lock.
        m["snmpStartupFlag"] = [] { return read(snmpSettings, snmpSettings.lock, &SnmpSettings::snmpStartupFlag); };
        m["SavedfileDir"] = sys(&SysConfig::SavedfileDir);
        m["AutoStart"] = sys(&SysConfig::AutoStart);
        m["trayAuto"] = sys(&SysConfig::trayAuto);
        m["Language"] = sys(&SysConfig::Language);
        m["LangFlag"] = sys(&SysConfig::LangFlag);
        m["firststart"] = sys(&SysConfig::firststart);

        // Record is named explicitly because these members belong to the base SmsSettings: the
        // member pointers have the base's type, and deducing Record from smsConfig as well would
        // give two different answers.
        auto sms = [](auto field) {
            return Getter([field] { return read<SmsSettings>(smsConfig, smsConfig.lock, field); });
        };
        m["SMScomName"] = sms(&SmsConfig::port);
        m["SMSflag"] = sms(&SmsConfig::enabled);
        m["SMSlog_choose"] = sms(&SmsConfig::eventMask);
        m["smsType"] = sms(&SmsConfig::modemType);

        auto mail = [](auto field) { return Getter([field] { return read(emailConfig, emailConfig.lock, field); }); };
        m["EventFlag"] = mail(&EmailConfig::EventFlag);
        m["Emailflag"] = mail(&EmailConfig::Emailflag);
        m["Emailauthflag"] = mail(&EmailConfig::Emailauthflag);
        m["Emailsecureflag"] = mail(&EmailConfig::Emailsecureflag);
        m["SenderUsername"] = mail(&EmailConfig::SenderUsername);
        m["SenderAdr"] = mail(&EmailConfig::SenderAdr);
        m["SenderName"] = mail(&EmailConfig::SenderName);
        m["ServerHostaddr"] = mail(&EmailConfig::ServerHostaddr);
        m["ServerHostPort"] = mail(&EmailConfig::ServerHostPort);
        m["SenderPassword"] = mail(&EmailConfig::SenderPassword);
        m["TestAddr"] = mail(&EmailConfig::TestAddr);
        m["DataTime"] = mail(&EmailConfig::DataTime);
        m["ReportDay"] = mail(&EmailConfig::ReportDay);
        return m;
    }();
    return map;
}

// One key of param.ini with its values along the way. The type held in def matters as much as the
// value: the hostile data functions pick their keys by it, so a real must be written 1.0f and not
// 1.0, or its rows would silently be left out.
struct KeyCase {
    QString key;
    QVariant def;      // loaded from an empty folder
    QVariant stored;   // what the test writes with QSettings
    QVariant loaded;   // what the full file gives
};

// The folder is needed for one entry alone, SavedfileDir, whose default lies below the program
// folder.
QList<KeyCase> keyCases(const QString &programDir)
{
    // Holds characters with a meaning in an INI file or in SQL (quote, comma, equals sign) and one
    // outside ASCII, so the scrambled text has to survive being escaped, stored and read back.
    const QString password = QStringLiteral("pa'ss,w0rd=\u00e4");
    QList<KeyCase> c{
        {"ComName", QString("None"), QString("/dev/ttyUSB1"), QString("/dev/ttyUSB1")},
        {"DeviceComMode", 5, 2, 2},
        {"Battflag", false, true, true},
        {"CellCount", 4, 16, 16},
        {"CellGroup", 1, 3, 3},
        {"CellSingle", 6, 12, 12},
        {"UPSPower", 1.0f, QString("2.5"), 2.5f},
        {"CellCapacity", 7, 65, 65},
        {"FullVoltage", 13.5f, QString("13.8"), 13.8f},
        {"EodVoltage", 10.5f, QString("10.2"), 10.2f},
        {"HighVoltage", 1.8f, QString("1.85"), 1.85f},
        {"TerminateVoltage", 1.75f, QString("1.6"), 1.6f},
        {"BoostTime", 30, 45, 45},
        {"FloatTime", 3, 7, 7},
        {"ReplaceBatTime", QString(""), QString("2024-03-01"), QString("2024-03-01")},
        {"ConstPowerSelectFlag", 1, 0, 0},
        {"ParamEffectiveNum", 2, 15, 15},
    };
    // Fifteen filled rows and five zeros, twenty in all to match the numbered keys. The fourth
    // value, 20, is the default that storedTexts_data() expects for an unreadable Time3.
    const float times[20] = {5, 10, 15, 20, 30, 45, 60, 90, 120, 180, 240, 300, 360, 600, 1200, 0, 0, 0, 0, 0};
    const float powers[20] = {106, 78, 61, 52, 40, 29, 23, 15, 12, 9, 7, 6, 5, 3, 2, 0, 0, 0, 0, 0};
    for (int n = 0; n < 20; ++n) {
        // Multiples of a half are exact in a float, and "1000.5" to "1019.5" fit in the six digits
        // asked for. The text therefore gives back the very same float and the comparison can be
        // exact.
        const float t = 1000.5f + n;
        c.append({QStringLiteral("Time%1").arg(n), times[n], QString::number(double(t), 'g', 6), t});
    }
    for (int n = 0; n < 20; ++n) {
        // Six digits are just enough here: "2000.25" to "2019.25". One digit more before the point
        // and the stored text would be rounded.
        const float p = 2000.25f + n;
        c.append({QStringLiteral("Power%1").arg(n), powers[n], QString::number(double(p), 'g', 6), p});
    }
    // The stored and loaded columns differ where the file's form is not the record's: reals are
    // kept as text, two flags as integers and the password scrambled.
    c += QList<KeyCase>{
        {"CellQuality", 100, 80, 80},
        {"BatCapacity", 100.0f, QString("65.5"), 65.5f},
        {"SaveSoc", 100, 42, 42},
        {"SaveSoh", 100, 91, 91},
        {"SavePt", 0, 1234, 1234},
        {"controlTime", 1, 9, 9},
        {"BatLowTime", 5, 3, 3},
        {"DelayOFFTime", 1, 2, 2},
        {"ExternalFlag", false, true, true},
        {"ExternalParam", QString(""), QString("/usr/local/bin/prepare"), QString("/usr/local/bin/prepare")},
        {"ExternalTime", 1, 4, 4},
        {"MainFaileTime", 5, 8, 8},
        {"OFFOutputFlag", false, true, true},
        {"PInterval", 10, 15, 15},
        {"PopupAlarmFlag", false, true, true},
        {"RInterval", 30, 60, 60},
        {"SaveFlag", false, true, true},
        {"ShutDownFlag", false, true, true},
        {"AlarmTime", 1, 6, 6},
        {"snmpStartupFlag", false, true, true},
        {"SavedfileDir", QString(programDir) + "/Corvane/Temp",
         QString("/home/u/saved docs"), QString("/home/u/saved docs")},
        {"AutoStart", false, true, true},
        {"trayAuto", false, true, true},
        {"Language", 0, uiLanguageCount - 1, uiLanguageCount - 1},
        {"LangFlag", false, true, true},
        {"firststart", true, false, false},
        {"SMScomName", QString("None"), QString("/dev/ttyUSB2"), QString("/dev/ttyUSB2")},
        {"SMSflag", false, 1, true},   // the SMS test button writes an integer
        {"SMSlog_choose", 0, 255, 255},
        {"smsType", 0, 2, 2},
        {"EventFlag", 0, 4194303, 4194303},
        {"Emailflag", false, 1, true}, // so does the e-mail test button
        {"Emailauthflag", false, true, true},
        {"Emailsecureflag", false, true, true},
        {"SenderUsername", QString(""), QString("ups-user"), QString("ups-user")},
        {"SenderAdr", QString(""), QString("alerts@example.com"), QString("alerts@example.com")},
        {"SenderName", QString(""), QString("Server room, rack 2"), QString("Server room, rack 2")},
        {"ServerHostaddr", QString(""), QString("smtp.example.com"), QString("smtp.example.com")},
        {"ServerHostPort", 25, 465, 465},
        {"SenderPassword", QString(""), scrambleString(password, 0), password},
        {"TestAddr", QString(""), QString("test@example.com"), QString("test@example.com")},
        {"DataTime", QString(""), QString("23:30:00"), QString("23:30:00")},
        {"ReportDay", 20, 28, 28},
    };
    return c;
}

// Fills every loaded field with a value no load gives, flags with the value given.
void scribble(bool flags)
{
    {
        // One block for each record, so that only one lock is held at a time.
        QWriteLocker l(&commConfig.lock);
        commConfig.ComName = "junk";
        commConfig.DeviceComMode = -77;
    }
    {
        QWriteLocker l(&batteryParamLock);
        BatteryParam &p = batteryParam;
        // A bool has no value that is plainly junk. Cases that check every flag therefore scribble
        // twice, with false and with true: a flag the loader fails to set disagrees with the
        // expected value in one of the two passes.
        p.Battflag = flags;
        p.CellCount = p.CellGroup = p.CellSingle = p.BoostTime = p.FloatTime = p.CellCapacity = -77;
        p.CellQuality = p.ParamEffectiveNum = p.ConstPowerSelectFlag = p.SaveSoc = p.SaveSoh = p.SavePt = -77;
        p.FullVoltage = p.EodVoltage = p.HighVoltage = p.TerminateVoltage = p.UPSPower = p.BatCapacity = -77.5f;
        p.ReplaceBatTime = "junk";
        // Every row of both tables, since a load that filled only some of them would otherwise
        // leave zeros that look like defaults.
        p.dischargetable_time.fill(-77.5f);
        p.dischargetable_power.fill(-77.5f);
    }
    {
        QWriteLocker l(&controlTimeLock);
        controlTime = -77;
    }
    {
        QWriteLocker l(&sysConfig.lock);
        SysConfig &s = sysConfig;
        s.RInterval = s.PInterval = s.ExternalTime = s.MainFaileTime = s.BatLowTime = s.DelayOFFTime = -77;
        s.AlarmTime = s.Language = -77;
        s.PopupAlarmFlag = s.ShutDownFlag = s.ExternalFlag = s.SaveFlag = s.OFFOutputFlag = flags;
        s.AutoStart = s.trayAuto = s.firststart = s.LangFlag = flags;
        s.SavedfileDir = s.ExternalParam = "junk";
    }
    {
        QWriteLocker l(&snmpSettings.lock);
        // The trap list is not filled here. loadSnmpTraps() adds to it, so init() empties it and
        // the trap cases set their own first entry.
        snmpSettings.snmpStartupFlag = flags;
    }
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.port = "junk";
        smsConfig.enabled = flags;
        smsConfig.eventMask = smsConfig.modemType = -77;
        // An entry the loader must clear: a list that is merely added to would still show it.
        smsConfig.phones = QStringList{"junk phone"};
    }
    {
        QWriteLocker l(&emailConfig.lock);
        EmailConfig &e = emailConfig;
        e.Emailflag = e.Emailauthflag = e.Emailsecureflag = flags;
        e.SenderUsername = e.SenderPassword = e.ServerHostaddr = e.SenderAdr = e.SenderName = "junk";
        e.TestAddr = e.DataTime = "junk";
        e.ServerHostPort = e.EventFlag = e.ReportDay = -77;
        e.recipients = QStringList{"junk@example.com"};
    }
}

// Every file below dir with a hash of its content.
QMap<QString, QByteArray> folderState(const QString &dir)
{
    // Keyed by path, so a file that appears or goes changes the map as surely as one with new
    // content. File times are not part of it.
    QMap<QString, QByteArray> state;
    // Hidden and system entries are included so that no side file a load might leave behind
    // escapes the comparison.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // Stands for folders and for files that cannot be opened. A file turned into a folder, or
        // the reverse, thus changes its entry.
        QByteArray hash = "unreadable or folder";
        if (QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly))
            hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
        state.insert(path, hash);
    }
    return state;
}

// The first row a query gives, read with the sqlite3 tool.
QString sqliteAnswer(const QString &path, const QString &query)
{
    // A query that gives no row yields an empty string, which differs from the "0" of a count over
    // an empty table.
    return sqliteRows(path, query).value(0);
}


// Writes a file with a time stamp of its own: QSettings keeps a parsed file per path
// and reads it again only when its size or time changes.
bool writeFile(const QString &path, const QByteArray &content)
{
    // Starts a day back and moves on one second per file. "Battflag=1" and "Battflag=0" are
    // equally long and go to the same path in successive rows; with equal times QSettings could
    // answer the second from what it kept of the first.
    static QDateTime stamp = QDateTime::currentDateTime().addDays(-1);
    stamp = stamp.addSecs(1);
    QFile f(path);
    // The flush comes before the time is set: data still in the buffer would be written on closing
    // and give the file the current time again.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size()
        && f.flush() && f.setFileTime(stamp, QFileDevice::FileModificationTime);
}

// Leaves the side file as a save that was cut off mid-rewrite leaves it: the rows rewritten
// inside a transaction that never ended, with the rollback journal beside it.
bool cutOffRewrite(const QString &path, const QString &table)
{
    // The interrupted save is played on a copy. The open connection can then be ended in good
    // order without touching the state left at path.
    const QString scratch = path + ".saving";
    bool ok = QFile::copy(path, scratch);
    {
        // The block ends the life of db and q before removeDatabase() below, which needs a
        // connection nobody uses any more.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "saver");
        db.setDatabaseName(scratch);
        ok = ok && db.open();
        QSqlQuery q(db);
        // The rows written back in reverse order. A small cache makes the saver write its
        // pages into the file before the commit.
        for (const QString &s : {QString("PRAGMA cache_size=2"), QString("BEGIN"),
                                 QString("create table halfsaved as select * from %1 order by rowid desc").arg(table),
                                 QString("delete from %1").arg(table),
                                 QString("insert into %1 select * from halfsaved").arg(table)})
            ok = ok && q.exec(s);
        // The process dies here: the file and its journal stay as they are.
        ok = ok && QFile::remove(path) && QFile::copy(scratch, path)
            && QFile::copy(scratch + "-journal", path + "-journal");
        // Ends the transaction on the scratch file only and takes its journal away. The copies at
        // path were made before this and stay half written.
        q.exec("ROLLBACK");
        // Lets go of the statement first, so that nothing keeps the connection busy when it is
        // closed.
        q.clear();
        db.close();
    }
    QSqlDatabase::removeDatabase("saver");
    QFile::remove(scratch);
    // Without a filled journal there would be nothing to roll back and the case would test an
    // ordinary file, so an empty one counts as failure.
    return ok && QFileInfo(path + "-journal").size() > 0;
}

// Returns a copy made under the lock, and the lock is released on return. A test can therefore
// compare the list and call the loader again, which needs the lock for writing.
QStringList phones()
{
    QReadLocker l(&smsConfig.lock);
    return smsConfig.phones;
}

QStringList recipients()
{
    QReadLocker l(&emailConfig.lock);
    return emailConfig.recipients;
}

QList<SnmpTrapEntry> traps()
{
    QReadLocker l(&snmpSettings.lock);
    return snmpSettings.traps;
}

// Copies the queue without taking anything out, so a test may look at it several times.
QList<UpsCommand> queuedCommands()
{
    QReadLocker l(&UpsCommandQueue.lock);
    return UpsCommandQueue.items;
}

// Set once by initTestCase(). It stands outside the class because logLines() is a free function.
QString m_serialLogFile;

// The lines written to serial.log since the last case began.
QStringList logLines()
{
    // A missing file counts as no lines. That is the usual state when a load had nothing to
    // report, as init() deletes the file before each case.
    QFile f(m_serialLogFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
}

void SettingsLoaderTest::initTestCase()
{
    QVERIFY(m_program.isValid());
    QVERIFY(m_logDir.isValid());
    QVERIFY(QSqlDatabase::isDriverAvailable("QSQLITE"));
    m_serialLogFile = m_logDir.filePath("serial.log");
    // Set once for all cases, since the log's folder is not rebuilt between them.
    setSerialLogPath(m_serialLogFile);
}

void SettingsLoaderTest::init()
{
    // A fresh program folder with an empty settings folder for every case.
    QDir(m_program.path()).removeRecursively();
    // Clearing the folder removed the folder itself too, so it has to be made again before paths
    // below it can be.
    QVERIFY(QDir().mkpath(m_program.path()));
    // Must come before folder() is used: this call fills the paths that folder() and the cases
    // read.
    derivePaths(m_program.path());
    QVERIFY(QDir().mkpath(folder()));
    {
        QWriteLocker l(&snmpSettings.lock);
        // loadSnmpTraps() adds to the list without emptying it, so entries of an earlier case
        // would be counted in this one.
        snmpSettings.traps.clear();
    }
    // Both steps are needed. The reset only makes the next line start a new file; a case that logs
    // nothing would still read the lines of the case before.
    QFile::remove(m_serialLogFile);
    resetSerialLog();
}

void SettingsLoaderTest::emptyFolderGivesDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    for (const KeyCase &c : keyCases(m_program.path()))
        QTest::newRow(qPrintable(c.key)) << c.key << c.def;
}

// Each row loads everything but compares one key, so a failure names the key it belongs to.
void SettingsLoaderTest::emptyFolderGivesDefaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    // An unknown key would give an empty function further down, and calling that throws instead of
    // failing with a message.
    QVERIFY2(fields().contains(key), qPrintable(key));
    const auto before = folderState(m_program.path());
    for (bool flags : {false, true}) {
        scribble(flags);
        loadSettings();
        QCOMPARE(fields().value(key)(), expected);
        QCOMPARE(phones(), QStringList());
        // Empty although scribble() has just put an entry in: with no side file the list is
        // cleared, not kept.
        QCOMPARE(recipients(), QStringList());
    }
    // Loading must leave no trace. Neither a settings file with defaults nor an empty database may
    // appear.
    QCOMPARE(folderState(m_program.path()), before);
    QVERIFY(!QFile::exists(appPaths[paramIniPath]));
}

void SettingsLoaderTest::fullFileGivesEveryValue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    const QList<KeyCase> cases = keyCases(m_program.path());
    // Ties the two tables together: a key added to keyCases() or to fields() alone stops the test
    // here. With equal counts, a misspelt key would still be absent from the map.
    QCOMPARE(cases.size(), fields().size());
    for (const KeyCase &c : cases) {
        // A key whose stored value equalled its default would pass even if the file were never
        // read.
        QVERIFY2(c.loaded != c.def, qPrintable(c.key));
        QTest::newRow(qPrintable(c.key)) << c.key << c.loaded;
    }
}

void SettingsLoaderTest::fullFileGivesEveryValue()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    {
        // The block makes QSettings write the file before anything is compared or loaded, since it
        // saves at the latest when it is destroyed.
        QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
        for (const KeyCase &c : keyCases(m_program.path()))
            ini.setValue(c.key, c.stored);
        // Keys the start-up load leaves alone.
        ini.setValue("NextSD_Time", "2024-01-01 10:00 Monday");
        ini.setValue("NextTType", 3);
    }
    const auto before = folderState(m_program.path());
    for (bool flags : {false, true}) {
        scribble(flags);
        loadSettings();
        QCOMPARE(fields().value(key)(), expected);
    }
    // Taken before the first load and compared after the second: reading settings must not rewrite
    // them, the keys left alone included.
    QCOMPARE(folderState(m_program.path()), before);
}

void SettingsLoaderTest::storedTexts_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");

    // An int that is no whole number in its range loads as its default.
    QTest::newRow("int from text") << QByteArray("DeviceComMode=abc\n") << "DeviceComMode" << QVariant(5);
    QTest::newRow("int empty") << QByteArray("DeviceComMode=\n") << "DeviceComMode" << QVariant(5);
    // Whole in value but not in form. Integers are read strictly, so "3.0" is refused and the
    // default 30 is used.
    QTest::newRow("int with decimals") << QByteArray("RInterval=3.0\n") << "RInterval" << QVariant(30);
    QTest::newRow("int negative") << QByteArray("NextTType=1\nRInterval=-5\n") << "RInterval" << QVariant(30);
    // The quotes keep the spaces through the INI parser; they are then trimmed and 7 remains.
    QTest::newRow("int padded in quotes") << QByteArray("ReportDay=\" 7 \"\n") << "ReportDay" << QVariant(7);
    QTest::newRow("int with plus sign") << QByteArray("MainFaileTime=+12\n") << "MainFaileTime" << QVariant(12);
    // The end of the range still counts as inside, as does the 0 in the next row.
    QTest::newRow("int at the top of its range") << QByteArray("MainFaileTime=99999\n") << "MainFaileTime"
                                                 << QVariant(99999);
    QTest::newRow("int at the bottom of its range") << QByteArray("BatLowTime=0\n") << "BatLowTime" << QVariant(0);
    // Valid values run from 0 to uiLanguageCount - 1, so the count itself is the first one too
    // many and gives the default 0.
    QTest::newRow("enumeration past its values") << QByteArray("Language=") + QByteArray::number(uiLanguageCount) + '\n'
                                                 << "Language" << QVariant(0);
    // The UPS's output-off delay is 1 to 10 minutes: 0 would cut the power at once.
    QTest::newRow("output-off delay 0") << QByteArray("DelayOFFTime=0\n") << "DelayOFFTime" << QVariant(1);
    QTest::newRow("output-off delay 99") << QByteArray("DelayOFFTime=99\n") << "DelayOFFTime" << QVariant(1);
    QTest::newRow("output-off delay 11") << QByteArray("DelayOFFTime=11\n") << "DelayOFFTime" << QVariant(1);
    // The upper end of the range is accepted; 11, one more, was refused in the row above.
    QTest::newRow("output-off delay 10") << QByteArray("DelayOFFTime=10\n") << "DelayOFFTime" << QVariant(10);
    // Key names are matched with their case. The 2 is not taken, and DeviceComMode keeps its
    // default 5.
    QTest::newRow("key spelled otherwise") << QByteArray("devicecommode=2\n") << "DeviceComMode" << QVariant(5);
    QTest::newRow("general section") << QByteArray("[General]\nComName=/dev/ttyS4\n") << "ComName"
                                     << QVariant(QString("/dev/ttyS4"));
    // Keys count only at the top of the file or under [General]; the same name in another section
    // is ignored.
    QTest::newRow("other section") << QByteArray("[Other]\nComName=/dev/ttyS4\n") << "ComName"
                                   << QVariant(QString("None"));
    QTest::newRow("spaces around") << QByteArray("ComName = /dev/ttyS4 \n") << "ComName"
                                   << QVariant(QString("/dev/ttyS4"));
    QTest::newRow("bool yes") << QByteArray("Battflag=yes\n") << "Battflag" << QVariant(true);
    QTest::newRow("bool 1") << QByteArray("Battflag=1\n") << "Battflag" << QVariant(true);
    QTest::newRow("bool 0") << QByteArray("Battflag=0\n") << "Battflag" << QVariant(false);
    QTest::newRow("bool false") << QByteArray("Battflag=false\n") << "Battflag" << QVariant(false);
    QTest::newRow("bool FALSE") << QByteArray("Battflag=FALSE\n") << "Battflag" << QVariant(false);
    // An empty text means not set. firststart is used because its default is true: reading the
    // empty text as false would show.
    QTest::newRow("bool empty") << QByteArray("firststart=\n") << "firststart" << QVariant(true);
    QTest::newRow("bool padded") << QByteArray("Battflag=\" On \"\n") << "Battflag" << QVariant(true);
    QTest::newRow("SMSflag 1") << QByteArray("SMSflag=1\n") << "SMSflag" << QVariant(true);
    QTest::newRow("Emailflag 0") << QByteArray("Emailflag=0\n") << "Emailflag" << QVariant(false);
    // The test buttons write a checked box's state, 2.
    QTest::newRow("SMSflag 2") << QByteArray("SMSflag=2\n") << "SMSflag" << QVariant(true);
    QTest::newRow("Emailflag 2") << QByteArray("Emailflag=2\n") << "Emailflag" << QVariant(true);
    QTest::newRow("real") << QByteArray("UPSPower=2.5\n") << "UPSPower" << QVariant(2.5f);
    // The INI parser splits a value at a comma, so this arrives as the list 1 and 5. It is neither
    // 1.5 nor 1, and the default applies.
    QTest::newRow("real decimal comma") << QByteArray("UPSPower=1,5\n") << "UPSPower" << QVariant(1.0f);
    QTest::newRow("real from text") << QByteArray("Time3=abc\n") << "Time3" << QVariant(20.0f);
    // The file holds "\\srv\\Saved" in quotes. Unescaping gives \srv\Saved, and the loader then
    // turns the backslashes into slashes: /srv/Saved.
    QTest::newRow("saved folder backslashes") << QByteArray("SavedfileDir=\"\\\\srv\\\\Saved\"\n") << "SavedfileDir"
                                              << QVariant(QString("/srv/Saved"));
    // For a text, empty is a value of its own. The folder becomes empty and does not fall back to
    // the default, unlike an empty number or flag.
    QTest::newRow("saved folder empty") << QByteArray("SavedfileDir=\n") << "SavedfileDir" << QVariant(QString(""));
    QTest::newRow("external path keeps slashes") << QByteArray("ExternalParam=/opt/a/b\n") << "ExternalParam"
                                                 << QVariant(QString("/opt/a/b"));
    QTest::newRow("scrambled password") << QByteArray("SenderPassword=efc\n") << "SenderPassword"
                                        << QVariant(QString("abc"));
    // The loader cannot tell a plain password from a scrambled one and unscrambles either, so
    // "abc" typed into the file does not come back as "abc".
    QTest::newRow("plain password by hand") << QByteArray("SenderPassword=abc\n") << "SenderPassword"
                                            << QVariant(QString("afg"));
    // The carriage return must not become part of the value, or "3" followed by it would be no
    // whole number and the default 20 would be used.
    QTest::newRow("Windows line ends") << QByteArray("[General]\r\nReportDay=3\r\nDataTime=08:00:00\r\n")
                                       << "ReportDay" << QVariant(3);
    // Edited by hand: a tab is text, as a space is.
    QTest::newRow("indented with a tab") << QByteArray("[General]\n\tReportDay=4\n") << "ReportDay" << QVariant(4);
    QTest::newRow("indented with spaces") << QByteArray("[General]\n    ReportDay=4\n") << "ReportDay"
                                          << QVariant(4);
    QTest::newRow("tab before a value") << QByteArray("ComName=\t/dev/ttyS4\n") << "ComName"
                                        << QVariant(QString("/dev/ttyS4"));
    // White space on both sides of the sign belongs to neither the key nor the value.
    QTest::newRow("tabs around the sign") << QByteArray("MainFaileTime\t=\t12\n") << "MainFaileTime"
                                          << QVariant(12);
}

void SettingsLoaderTest::storedTexts()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    QVERIFY(writeFile(appPaths[paramIniPath], content));
    const auto before = folderState(m_program.path());
    scribble(true);
    loadSettings();
    QCOMPARE(fields().value(key)(), expected);
    // A refused text stays in the file as it was; the default is used in memory and not written
    // back.
    QCOMPARE(folderState(m_program.path()), before);
}

void SettingsLoaderTest::hostileIntegers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("logged");

    // None of these is a whole number inside any int key's range.
    const QList<QPair<const char *, QByteArray>> hostile{
        {"text", "abc"},
        {"decimals", "1.5"},
        {"unit", "5min"},
        {"overflows times 60", "71582789"},
        {"most negative", "-2147483648"},
        {"negative", "-1"},
        {"huge", "99999999999999999999"},
        {"inner space", "1 0"},
        {"hex", "0x10"},
        {"list", "5,5"},
    };
    // Blank values are treated as not set: the default applies as for the texts above, but nothing
    // is logged.
    const QList<QPair<const char *, QByteArray>> blank{{"empty", ""}, {"spaces only", "   "}};
    for (const KeyCase &c : keyCases(m_program.path())) {
        // Integer keys are recognised by the type of their default. A new one in keyCases() thus
        // gets its twelve rows here without further work.
        if (c.def.userType() != QMetaType::Int)
            continue;
        // The number 71582789 is the one to watch: times 60 it is 4294967340, which in 32 bits
        // wraps round to 44. Minutes turned into seconds would become less than one minute.
        for (const auto &h : hostile)
            QTest::newRow(qPrintable(c.key + ", " + h.first)) << c.key << h.second << c.def << true;
        for (const auto &b : blank)
            QTest::newRow(qPrintable(c.key + ", " + b.first)) << c.key << b.second << c.def << false;
    }
}

void SettingsLoaderTest::hostileIntegers()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    QFETCH(QVariant, expected);
    QFETCH(bool, logged);
    // A sound key beside it still loads.
    const QByteArray other = key == "ReportDay" ? "ServerHostPort=587\n" : "ReportDay=3\n";
    // The key under test stands first, so the sound key after it also shows that a refused value
    // does not end the reading.
    QVERIFY(writeFile(appPaths[paramIniPath], "[General]\n" + key.toLatin1() + "=" + stored + "\n" + other));
    scribble(true);
    loadSettings();
    QCOMPARE(fields().value(key)(), expected);
    if (key == "ReportDay")
        QCOMPARE(fields().value("ServerHostPort")(), QVariant(587));
    else
        QCOMPARE(fields().value("ReportDay")(), QVariant(3));

    const QStringList lines = logLines();
    if (!logged) {
        QCOMPARE(lines, QStringList());
        return;
    }
    QCOMPARE(lines.size(), 1);
    // The log quotes the text as it stands in the file, for the list "5,5" with its comma as well,
    // so that the line can be found there.
    QVERIFY2(lines.first().contains(key + "=" + stored.trimmed()), qPrintable(lines.first()));
    // The line also names the value taken instead. For RInterval=-1 it has to contain "30 used".
    QVERIFY2(lines.first().contains(QString("%1 used").arg(expected.toInt())), qPrintable(lines.first()));
}

void SettingsLoaderTest::hostileFlagsAndReals_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QVariant>("expected");

    // Not a flag, and not a finite number.
    const QList<QPair<const char *, QByteArray>> hostile{
        {"text", "abc"},
        {"decimal comma", "1,5"},
        {"unit", "12V"},
        {"not a number", "nan"},
        {"infinite", "inf"},
        {"huge", "1e40"},
        {"list", "1,0"},
    };
    for (const KeyCase &c : keyCases(m_program.path())) {
        // Flags and reals share the hostile texts, as none of them is either one. Text and integer
        // keys are passed over by the type of their default.
        const int type = c.def.userType();
        if (type != QMetaType::Bool && type != QMetaType::Float)
            continue;
        // 1e40 is a finite double but lies beyond the largest float, about 3.4e38. A check made
        // before narrowing to float would let it through as infinity.
        for (const auto &h : hostile)
            QTest::newRow(qPrintable(c.key + ", " + h.first)) << c.key << h.second << c.def;
        // The SMS and e-mail test buttons store a checked box as 2 (see storedTexts).
        if (type == QMetaType::Bool && c.key != "SMSflag" && c.key != "Emailflag")
            QTest::newRow(qPrintable(c.key + ", two")) << c.key << QByteArray("2") << c.def;
    }
}

void SettingsLoaderTest::hostileFlagsAndReals()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    QFETCH(QVariant, expected);
    QVERIFY(writeFile(appPaths[paramIniPath], "[General]\n" + key.toLatin1() + "=" + stored + "\nReportDay=3\n"));
    scribble(true);
    loadSettings();
    QCOMPARE(fields().value(key)(), expected);
    QCOMPARE(fields().value("ReportDay")(), QVariant(3));
    const QStringList lines = logLines();
    // One line for the refused value and none for ReportDay. Logging both or neither would fail
    // here.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(key + "=" + stored), qPrintable(lines.first()));
}

void SettingsLoaderTest::unusableSettingsFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("logged");   // "could not be read" in serial.log
    QTest::newRow("folder in its place") << "folder" << true;
    QTest::newRow("empty file") << "empty" << true;
    QTest::newRow("binary") << "binary" << true;
    QTest::newRow("random bytes") << "random" << true;
    QTest::newRow("UTF-16") << "utf-16" << true;
    QTest::newRow("UTF-16 without byte order mark") << "utf-16 no bom" << true;
    // The file is well formed, but none of its keys is one the loader looks up. That is reported
    // like an unreadable file, not passed over as an empty set of settings.
    QTest::newRow("keys outside [General]") << "other section" << true;
    QTest::newRow("broken lines") << "broken" << true;
    QTest::newRow("DEL in a value") << "del" << true;
    QTest::newRow("escape in a value") << "escape" << true;
    QTest::newRow("larger than any settings file") << "large" << true;
    // The first start: no file yet, nothing to report.
    QTest::newRow("settings folder missing") << "no folder" << false;
}

void SettingsLoaderTest::unusableSettingsFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, logged);
    const QString ini = appPaths[paramIniPath];
    // Each would shut the machine down after a minute of mains failure, were it read.
    const QString settings = "[General]\r\nMainFaileTime=1\r\nShutDownFlag=true\r\nComName=/dev/ttyS1\r\n";
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(ini));
    } else if (kind == "empty") {
        QVERIFY(writeFile(ini, QByteArray()));
    } else if (kind == "binary") {
        QByteArray junk;
        // Every seventh byte is zero and the others lie between 0x80 and 0xfe, so there is no line
        // end, no equals sign and no ASCII letter for a parser to hold on to.
        for (int i = 0; i < 4096; ++i)
            junk.append(char(i % 7 == 0 ? 0 : 0x80 + (i * 37) % 0x7f));
        QVERIFY(writeFile(ini, junk));
    } else if (kind == "random") {
        // A fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator random(7);
        QByteArray junk(8192, Qt::Uninitialized);
        for (char &c : junk)
            c = char(random.bounded(256));
        QVERIFY(writeFile(ini, junk));
    } else if (kind == "utf-16") {
        // Two bytes for each UTF-16 unit, after the little-endian byte order mark. For these plain
        // characters one byte of each pair is zero.
        QVERIFY(writeFile(ini, QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(settings.utf16()),
                                                                     settings.size() * 2)));
    } else if (kind == "utf-16 no bom") {
        QVERIFY(writeFile(ini, QByteArray(reinterpret_cast<const char *>(settings.utf16()), settings.size() * 2)));
    } else if (kind == "other section") {
        // The same sound lines under another heading, so that only the section decides.
        QByteArray text = settings.toLatin1();
        text.replace("[General]", "[Shutdown]");
        QVERIFY(writeFile(ini, text));
    } else if (kind == "large") {
        // Complete settings followed by 2 MiB of spaces. The part that could be read comes first
        // and must still not be used, since the file is refused as a whole.
        QVERIFY(writeFile(ini, settings.toLatin1() + QByteArray(2 << 20, ' ') + "\n"));
    } else if (kind == "del" || kind == "escape") {
        QByteArray text = settings.toLatin1();
        // A single control character in ComName is enough: MainFaileTime and ShutDownFlag, which
        // are in good order, must take their defaults as well.
        text.replace("ttyS1", kind == "del" ? "ttyS1\x7f" : "tty\x1bS1");
        QVERIFY(writeFile(ini, text));
    } else if (kind == "broken") {
        // A heading without its bracket, lines without a key, a key without a value, an open quote
        // and a lone backslash.
        QVERIFY(writeFile(ini, "[General\n=\n==5\n[\nComName\n\"unterminated\n\\\n"));
    } else {
        // What is left is the missing folder. Here the load must neither create it nor complain.
        QVERIFY(QDir(folder()).removeRecursively());
    }
    const auto before = folderState(m_program.path());
    for (bool flags : {false, true}) {
        scribble(flags);
        loadSettings();
        // Looks at every key and not one per row: taking a single setting out of a damaged file
        // would already be wrong.
        for (const KeyCase &c : keyCases(m_program.path()))
            QVERIFY2(fields().value(c.key)() == c.def, qPrintable(c.key));
    }
    QCOMPARE(folderState(m_program.path()), before);
    // One line for each of the two loads, and nothing else.
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), logged ? 2 : 0);
    for (const QString &line : lines) {
        QVERIFY2(line.contains(ini + " could not be read"), qPrintable(line));
        QVERIFY2(line.contains("every setting takes its default"), qPrintable(line));
    }
}

void SettingsLoaderTest::modemStateUntouched()
{
    {
        QWriteLocker l(&smsConfig.lock);
        // These members share the SMS record with the loaded settings but describe the running
        // modem. A loader that replaced the record as a whole would wipe them.
        smsConfig.modemState = 4;
        smsConfig.simState = 2;
        smsConfig.testNumber = "+49170";
        smsConfig.countryCode = "49";
        smsConfig.SmsEventQueue = {EventRecord()};
    }
    loadSettings();
    // Locked only after the load, which needs the same lock for writing and would otherwise wait
    // for ever.
    QReadLocker l(&smsConfig.lock);
    QCOMPARE(smsConfig.modemState, 4);
    QCOMPARE(smsConfig.simState, 2);
    QCOMPARE(smsConfig.testNumber, QString("+49170"));
    QCOMPARE(smsConfig.countryCode, QString("49"));
    QCOMPARE(smsConfig.SmsEventQueue.size(), 1);
}

void SettingsLoaderTest::phonesAndRecipients()
{
    // The doubled quote is SQL for a single one. The empty row is there because it has to come
    // through as an entry of its own and not be dropped.
    QVERIFY(makeDb(appPaths[smsDbPath], {"create table smsuser(user varchar)",
                                         "insert into smsuser values('+4917012345')",
                                         "insert into smsuser values('0171 555''1')",
                                         "insert into smsuser values('')",
                                         "insert into smsuser values('13800000000')"}));
    QVERIFY(makeDb(appPaths[smtpDbPath], {"create table emailuser(user varchar)",
                                          "insert into emailuser values('ops@example.com')",
                                          "insert into emailuser values('boss@example.com')"}));
    QVERIFY(writeFile(appPaths[paramIniPath], "SMSflag=true\nReportDay=5\n"));
    const auto before = folderState(m_program.path());
    scribble(false);
    loadSettings();
    // The order of the rows is kept, and the entry from scribble() is gone.
    QCOMPARE(phones(), (QStringList{"+4917012345", "0171 555'1", "", "13800000000"}));
    QCOMPARE(recipients(), (QStringList{"ops@example.com", "boss@example.com"}));
    QCOMPARE(fields().value("SMSflag")(), QVariant(true));
    QCOMPARE(fields().value("ReportDay")(), QVariant(5));
    QCOMPARE(folderState(m_program.path()), before);

    // Loading again gives the same lists, not twice the rows.
    loadSettings();
    // Four and two as before, because each load replaces the lists.
    QCOMPARE(phones().size(), 4);
    QCOMPARE(recipients().size(), 2);
}

void SettingsLoaderTest::unusableListTable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("not a database") << "text";
    QTest::newRow("folder in its place") << "folder";
    QTest::newRow("no such table") << "no table";
    QTest::newRow("empty table") << "empty table";
    QTest::newRow("locked") << "locked";
}

void SettingsLoaderTest::unusableListTable()
{
    QFETCH(QString, kind);
    QVERIFY(writeFile(appPaths[paramIniPath], "ComName=/dev/ttyUSB0\nReportDay=3\n"));
    // Held by pointer so that a lock can be released in the middle of the test; any still held
    // ends with the function.
    std::unique_ptr<DbLock> locks[2];
    const QString paths[2] = {appPaths[smsDbPath], appPaths[smtpDbPath]};
    const QString tables[2] = {"smsuser", "emailuser"};
    // Both side files get the same treatment. For "missing" no branch applies and neither file is
    // made.
    for (int i = 0; i < 2; ++i) {
        const QString &path = paths[i];
        if (kind == "empty") {
            QVERIFY(writeFile(path, QByteArray()));
        } else if (kind == "text") {
            QVERIFY(writeFile(path, "+4917012345\nops@example.com\n"));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "no table") {
            QVERIFY(makeDb(path, {"create table other(user varchar)", "insert into other values('x')"}));
        } else if (kind == "empty table") {
            QVERIFY(makeDb(path, {QString("create table %1(user varchar)").arg(tables[i])}));
        } else if (kind == "locked") {
            QVERIFY(makeDb(path, {QString("create table %1(user varchar)").arg(tables[i]),
                                  QString("insert into %1 values('x')").arg(tables[i])}));
        }
    }
    if (kind == "locked") {
        // One holder at a time: lock the SMS list here, the recipient list below.
        locks[0].reset(new DbLock(paths[0]));
        QVERIFY(locks[0]->ok());
    }
    // Taken after the lock is in place, so that anything the lock itself adds to the folder is not
    // put down to the load.
    const auto before = folderState(m_program.path());
    scribble(true);
    QElapsedTimer timer;
    timer.start();
    loadSettings();
    // Waiting for a locked file is allowed, but only for a while: ten seconds is the limit for the
    // whole load.
    QVERIFY2(timer.elapsed() < 10000, "a locked list must not hold up the start");
    QCOMPARE(phones(), QStringList());
    // The recipient list is not locked in this pass. Its one row must arrive although the list
    // before it could not be read.
    if (kind == "locked")
        QCOMPARE(recipients(), QStringList{"x"});
    else
        QCOMPARE(recipients(), QStringList());
    // The settings around the lists load all the same.
    QCOMPARE(fields().value("ComName")(), QVariant(QString("/dev/ttyUSB0")));
    QCOMPARE(fields().value("ReportDay")(), QVariant(3));
    QCOMPARE(fields().value("SMScomName")(), QVariant(QString("None")));
    QCOMPARE(folderState(m_program.path()), before);
    // Opening an SQLite file that does not exist normally creates it, so the loader must take care
    // not to.
    QCOMPARE(QFileInfo::exists(paths[0]), kind != "missing");

    if (kind == "locked") {
        // Released before the second lock is taken, as only one can be held at a time.
        locks[0].reset();
        locks[1].reset(new DbLock(paths[1]));
        QVERIFY(locks[1]->ok());
        loadSettings();
        QCOMPARE(phones(), QStringList{"x"});
        // The load before had put "x" here. An unreadable list ends up empty and does not keep
        // what an earlier load found.
        QCOMPARE(recipients(), QStringList());
    }
}

void SettingsLoaderTest::startupCommands_data()
{
    QTest::addColumn<QStringList>("statements");   // empty: no control.db
    QTest::addColumn<QList<QPoint>>("expected");   // (type, minutes)

    // Holds more columns than the loader uses. The last four carry values other than the defaults
    // checked in startupCommands(), so reading them would be noticed.
    const QString sixColumns = "create table control(type int, minutes int, subtype int, loadpercent int,"
                               " delaytime int, enable int)";
    QTest::newRow("no file") << QStringList() << QList<QPoint>();
    QTest::newRow("test, then 20-minute test")
        << QStringList{"create table control(type int, minutes int)", "insert into control values(0,0)",
                       "insert into control values(5,20)"}
        << QList<QPoint>{{0, 0}, {5, 20}};
    QTest::newRow("more columns are not read")
        << QStringList{sixColumns, "insert into control values(8,3,4,50,7,1)"} << QList<QPoint>{{8, 3}};
    // Only rows whose type (0 to 8) and minutes are whole numbers are queued.
    QTest::newRow("texts and nulls")
        << QStringList{"create table control(a, b)", "insert into control values('7','3')",
                       "insert into control values('x',null)", "insert into control values(null,'12abc')",
                       "insert into control values(null,5)", "insert into control values(' 2 ', ' 0')",
                       "insert into control values(0, null)"}
        << QList<QPoint>{{7, 3}, {2, 0}};
    // There are no minutes to read, so the row cannot become a command. It is removed from the
    // table all the same.
    QTest::newRow("one column") << QStringList{"create table control(a)", "insert into control values(2)"}
                                << QList<QPoint>();
    // 4294967296 is 2 to the power of 32 and would shrink to 0, a valid type, if it were cut to 32
    // bits before the check. Of the five rows only (8, 1) and (0, 0) remain.
    QTest::newRow("types outside 0 to 8")
        << QStringList{"create table control(type int, minutes int)", "insert into control values(9,0)",
                       "insert into control values(-1,0)", "insert into control values(8,1)",
                       "insert into control values(4294967296,0)", "insert into control values(0,0)"}
        << QList<QPoint>{{8, 1}, {0, 0}};
    // 99999 is the last value accepted and 100000 the first refused. The longest number is the
    // largest a 64-bit integer holds.
    QTest::newRow("minutes outside 0 to 99999")
        << QStringList{"create table control(type int, minutes int)", "insert into control values(5,-1)",
                       "insert into control values(7,100000)", "insert into control values(7,99999)",
                       "insert into control values(5,9223372036854775807)"}
        << QList<QPoint>{{7, 99999}};
    // The columns have no type, so SQLite keeps each value as it was given. 5.0 stays a real and
    // is refused although it is whole; the blob is refused too, and (1, 0) is the one row taken.
    QTest::newRow("reals and blobs")
        << QStringList{"create table control(type, minutes)", "insert into control values(1.5, 0)",
                       "insert into control values(5.0, 10)", "insert into control values(x'05', 10)",
                       "insert into control values(5, 2.5)", "insert into control values(1, 0)"}
        << QList<QPoint>{{1, 0}};
    QTest::newRow("wrong schema")
        << QStringList{"create table control(name text, note text)", "insert into control values('test','soon')",
                       "insert into control values('off','now')"}
        << QList<QPoint>();
    QTest::newRow("empty table") << QStringList{"create table control(type int, minutes int)"} << QList<QPoint>();
    QTest::newRow("no table control") << QStringList{"create table other(type int)", "insert into other values(1)"}
                                      << QList<QPoint>();
    // "TEXT" is not SQL but a sign to startupCommands() to write a plain text file.
    QTest::newRow("not a database") << QStringList{"TEXT"} << QList<QPoint>();
}

void SettingsLoaderTest::startupCommands()
{
    QFETCH(QStringList, statements);
    QFETCH(QList<QPoint>, expected);
    const QString path = appPaths[controlDbPath];
    if (statements == QStringList{"TEXT"})
        QVERIFY(writeFile(path, "0,0\n5,20\n"));
    else if (!statements.isEmpty())
        QVERIFY(makeDb(path, statements));

    // Whatever was queued before start-up goes.
    UpsCommand stale;
    // Left in the queue beforehand. It would be one too many in the count below if the loader only
    // added to the queue.
    stale.type = int(UpsCommandType::CancelTest);
    queueUpsCommand(stale);
    const auto before = folderState(m_program.path());
    loadStartupCommands();
    const QList<UpsCommand> queued = queuedCommands();
    QCOMPARE(queued.size(), expected.size());
    for (int i = 0; i < queued.size(); ++i) {
        QCOMPARE(queued.at(i).type, expected.at(i).x());
        QCOMPARE(queued.at(i).minutes, expected.at(i).y());
        // No auto setting is named by a row, so none is changed by it.
        QCOMPARE(queued.at(i).subtype, -1);
        QCOMPARE(queued.at(i).loadpercent, 0);
        QCOMPARE(queued.at(i).delaytime, 0);
        QCOMPARE(queued.at(i).enable, 0);
    }
    // Nothing but control.db is written, and it stays in its place.
    auto after = folderState(m_program.path());
    // remove() returns how many entries it took out, so this compares the file's presence before
    // and after. It also drops the entry from the map, because the content of control.db is meant
    // to change.
    QCOMPARE(after.remove(path), before.contains(path) ? 1 : 0);
    auto untouched = before;
    untouched.remove(path);
    // With control.db left out on both sides nothing may differ; a journal left beside it would
    // show here.
    QCOMPARE(after, untouched);
    QCOMPARE(QFileInfo::exists(path), !statements.isEmpty());

    // One line per command queued, with its type and minutes.
    const QStringList lines = logLines();
    // Rows that were skipped may be logged too, but not with the word " queued".
    QCOMPARE(lines.filter(" queued").size(), expected.size());
    for (const QPoint &c : expected)
        QVERIFY2(!lines.filter(QString("control.db: command type %1 with %2 minutes queued").arg(c.x()).arg(c.y())).isEmpty(),
                 qPrintable(lines.join('\n')));
    // A file that is no database, or one without table control, says so once.
    if (QTest::currentDataTag() == QByteArray("no table control")
        || QTest::currentDataTag() == QByteArray("not a database")) {
        QCOMPARE(lines.filter("control.db").size(), 1);
        QVERIFY2(!lines.filter("cannot be read").isEmpty(), qPrintable(lines.join('\n')));
    }

    // Each row is a command given once: the table is left empty and the next start
    // queues nothing.
    if (!statements.isEmpty() && statements.first().startsWith("create table control")) {
        // Also zero where rows were skipped: an unusable row is removed with the others and is not
        // met again at the next start.
        QCOMPARE(sqliteAnswer(path, "select count(*) from control"), QString("0"));
        loadStartupCommands();
        QCOMPARE(queuedCommands().size(), 0);
    }
}

void SettingsLoaderTest::staleShutdownRowRunsOnce_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("output off") << 6;
    QTest::newRow("output off and restore") << 7;
}

void SettingsLoaderTest::staleShutdownRowRunsOnce()
{
    // A (6, 0) row left in control.db once powered the machine off at every start.
    QFETCH(int, type);
    const QString path = appPaths[controlDbPath];
    // The minutes are in range, so the row is a valid command and has to be run once.
    QVERIFY(makeDb(path, {"create table control(type int, minutes int)",
                          QString("insert into control values(%1, 30)").arg(type)}));
    loadStartupCommands();
    QCOMPARE(queuedCommands().size(), 1);
    QCOMPARE(queuedCommands().first().type, type);
    QVERIFY(QFile::exists(path));
    // The rows go, the file stays.
    QCOMPARE(sqliteAnswer(path, "select count(*) from control"), QString("0"));
    // The second start finds the file the first left: nothing is queued.
    loadStartupCommands();
    QCOMPARE(queuedCommands().size(), 0);
}

void SettingsLoaderTest::unwritableControlDbQueuesNoShutdown()
{
    // Rows that cannot be removed (here while another program holds the file for writing)
    // would run their shutdown at every start.
    const QString path = appPaths[controlDbPath];
    // Two rows that switch the output off, types 6 and 7, with a test of type 5 between them.
    QVERIFY(makeDb(path, {"create table control(type int, minutes int)",
                          "insert into control values(6, 0), (5, 10), (7, 30)"}));
    const QString writer = QStringLiteral("writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", writer);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        // Reserves the file for writing while others may still read it. The loader thus sees the
        // three rows but fails to delete them.
        QVERIFY(QSqlQuery(db).exec("begin immediate"));
    }
    // Runs on every way out, also when a check below fails, so the connection does not stay
    // registered for later cases.
    const auto release = qScopeGuard([&] {
        {
            // The second argument keeps this from opening the connection again. The inner block
            // drops the handle before the connection is removed.
            QSqlDatabase db = QSqlDatabase::database(writer, false);
            QSqlQuery(db).exec("rollback");
            db.close();
        }
        QSqlDatabase::removeDatabase(writer);
    });
    loadStartupCommands();
    const QList<UpsCommand> queued = queuedCommands();
    // Of the three rows only the test is queued. Running it again at the next start does little
    // harm, while a repeated shutdown would keep the machine from staying up.
    QCOMPARE(queued.size(), 1);
    QCOMPARE(queued.first().type, 5);
    QCOMPARE(queued.first().minutes, 10);
    const QStringList lines = logLines();
    QVERIFY2(!lines.filter("cannot be removed").isEmpty(), qPrintable(lines.join('\n')));
    QVERIFY2(!lines.filter("2 shutdown rows are not run").isEmpty(), qPrintable(lines.join('\n')));
}

void SettingsLoaderTest::hostileControlTable_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<int>("queued");      // all of them type 5 with the minutes 1, 2, ...
    QTest::addColumn<QString>("logged");  // a part of the serial.log line, or empty for none

    // Columns without a type, so NULL and text reach the loader as they are.
    const QString table = "create table control(type, minutes)";
    // n(i) counts up from 1 for ever unless cut off.
    const QString counter = "with recursive n(i) as (select 1 union all select i+1 from n";
    // The valid row comes last, as number 5001. Only the first 64 rows are looked at, so nothing
    // is queued.
    QTest::newRow("5000 rows of an unknown type")
        << QStringList{table, counter + " where i<5000) insert into control select 99, 1 from n",
                       "insert into control values(5, 1)"}
        << 0 << "only the first 64 rows";
    // The valid row comes first: 1 queued and 64 - 1 = 63 skipped.
    QTest::newRow("a valid row among 5000 unknown ones")
        << QStringList{table, "insert into control values(5, 1)",
                       counter + " where i<5000) insert into control select 99, 1 from n"}
        << 1 << "63 rows skipped";
    // The limit holds for valid rows too. Those with the minutes 1 to 64 are queued.
    QTest::newRow("5000 valid rows")
        << QStringList{table, counter + " where i<5000) insert into control select 5, i from n"} << 64
        << "only the first 64 rows";
    QTest::newRow("NULL types")
        << QStringList{table, counter + " where i<5000) insert into control select null, i from n"} << 0
        << "64 rows skipped";
    QTest::newRow("text types")
        << QStringList{table, counter + " where i<5000) insert into control select 'T', i from n"} << 0
        << "64 rows skipped";
    // A view in the table's place is no table: nothing of it is read.
    QTest::newRow("endless view")
        << QStringList{"create view control as " + counter + ") select 5, i from n"} << 0
        << "its control is a view, not a table";
    // Sorting has to see the last row before it can give the first. A limit on the number of rows
    // would not end this query, so the view must be turned away before it is read.
    QTest::newRow("endless sorted view")
        << QStringList{"create view control as " + counter + ") select 5, i from n order by i desc"} << 0
        << "its control is a view, not a table";
    // Counting over an endless join gives no first row either.
    QTest::newRow("view joining itself without end")
        << QStringList{"create view control as " + counter + ") select 5, count(*) from n, n as m"} << 0
        << "its control is a view, not a table";
    // A trigger would run with the rows' removal: one that puts them back would power the
    // machine off at every start.
    QTest::newRow("trigger putting the rows back")
        << QStringList{table, "insert into control values(5, 1)",
                       "create table kept(type, minutes)",
                       "create trigger keep after delete on control begin insert into kept values(old.type, "
                       "old.minutes); end"}
        << 0 << "it holds the table kept beside the table control";
    // This trigger changes nothing, yet the file is refused: the loader goes by the trigger being
    // there, not by what it does.
    QTest::newRow("trigger alone beside the table")
        << QStringList{table, "insert into control values(5, 1)",
                       "create trigger keep after delete on control begin select 1; end"}
        << 0 << "it holds the trigger keep beside the table control";
    // An index runs no statements of its own, so it does not stand in the way.
    QTest::newRow("an index of the table is fine")
        << QStringList{table, "insert into control values(5, 1)", "create index byType on control(type)"} << 1
        << "command type 5 with 1 minutes queued";
}

void SettingsLoaderTest::hostileControlTable()
{
    QFETCH(QStringList, statements);
    QFETCH(int, queued);
    QFETCH(QString, logged);
    QVERIFY(makeDb(appPaths[controlDbPath], statements));
    UpsCommand stale;
    stale.type = int(UpsCommandType::CancelTest);
    queueUpsCommand(stale);

    // Without a bound these run until memory is gone; a minute is far beyond the bound.
    QElapsedTimer timer;
    timer.start();
    loadStartupCommands();
    QVERIFY2(timer.elapsed() < 60000, "start-up must go on");

    const QList<UpsCommand> commands = queuedCommands();
    QCOMPARE(commands.size(), queued);
    for (int i = 0; i < commands.size(); ++i) {
        QCOMPARE(commands.at(i).type, 5);
        // The rows were numbered from 1, so this checks both their order and that the first ones
        // were taken.
        QCOMPARE(commands.at(i).minutes, i + 1);
    }
    const QStringList lines = logLines();
    if (logged.isEmpty()) {
        QCOMPARE(lines, QStringList());
    } else {
        QVERIFY2(!lines.filter(logged).isEmpty(), qPrintable(lines.join('\n')));
        // Besides one line per command queued, two at most.
        QCOMPARE(lines.filter(" queued").size(), queued);
        // Skipped rows are reported together. 5000 of them must not turn into 5000 lines.
        QVERIFY2(lines.size() - queued <= 2, qPrintable(lines.join('\n')));
    }
    // The next start reads the same file the same way.
    QVERIFY(QFile::exists(appPaths[controlDbPath]));
}

void SettingsLoaderTest::trapReceivers()
{
    // The second row has a text where a number belongs, and the third an empty community. Neither
    // is a reason to leave the row out.
    QVERIFY(makeDb(appPaths[snmpDbPath],
                   {"create table snmp(row int, snmpTrapIp varchar(20), SnmpTrapCommunity varcar(20))",
                    "insert into snmp values(3,'192.168.1.20','public')",
                    "insert into snmp values('x','10.0.0.2','it''s private')",
                    "insert into snmp values(8,'10.0.0.8','')"}));
    {
        QWriteLocker l(&snmpSettings.lock);
        snmpSettings.traps = {SnmpTrapEntry{1, "127.0.0.1", "kept"}};
    }
    const auto before = folderState(m_program.path());
    loadSnmpTraps();
    const QList<SnmpTrapEntry> list = traps();
    // The entry set above and three rows from the file.
    QCOMPARE(list.size(), 4);
    // The list is not emptied first: the new rows follow what was there.
    QCOMPARE(list.at(0).community, QString("kept"));
    QCOMPARE(list.at(1).row, qint16(3));
    QCOMPARE(list.at(1).ip, QString("192.168.1.20"));
    QCOMPARE(list.at(1).community, QString("public"));
    // The text "x" is no number and gives row 0; the address and the community beside it are still
    // taken.
    QCOMPARE(list.at(2).row, qint16(0));
    QCOMPARE(list.at(2).ip, QString("10.0.0.2"));
    QCOMPARE(list.at(2).community, QString("it's private"));
    QCOMPARE(list.at(3).row, qint16(8));
    QCOMPARE(list.at(3).community, QString(""));
    QCOMPARE(folderState(m_program.path()), before);
}

void SettingsLoaderTest::unusableTrapTable_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("not a database") << "text";
    QTest::newRow("no such table") << "no table";
    QTest::newRow("locked") << "locked";
}

void SettingsLoaderTest::unusableTrapTable()
{
    QFETCH(QString, kind);
    const QString path = appPaths[snmpDbPath];
    std::unique_ptr<DbLock> lock;
    if (kind == "text") {
        QVERIFY(writeFile(path, "3,192.168.1.20,public\n"));
    } else if (kind == "no table") {
        QVERIFY(makeDb(path, {"create table traps(row int)", "insert into traps values(1)"}));
    } else if (kind == "locked") {
        QVERIFY(makeDb(path, {"create table snmp(row int, snmpTrapIp varchar(20), SnmpTrapCommunity varcar(20))",
                              "insert into snmp values(3,'192.168.1.20','public')"}));
        lock.reset(new DbLock(path));
        QVERIFY(lock->ok());
    }
    {
        QWriteLocker l(&snmpSettings.lock);
        snmpSettings.traps = {SnmpTrapEntry{1, "127.0.0.1", "kept"}};
    }
    const auto before = folderState(m_program.path());
    loadSnmpTraps();
    // The entry from before the load survives. This differs from the phone and recipient lists,
    // which end up empty when their file cannot be read.
    QCOMPARE(traps().size(), 1);
    QCOMPARE(traps().first().community, QString("kept"));
    QCOMPARE(folderState(m_program.path()), before);
    QCOMPARE(QFileInfo::exists(path), kind != "missing");
}

void SettingsLoaderTest::cutOffSaveIsRolledBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("phones") << "sms";
    QTest::newRow("recipients") << "smtp";
    QTest::newRow("start-up commands") << "control";
    QTest::newRow("trap receivers") << "snmp";
}

void SettingsLoaderTest::cutOffSaveIsRolledBack()
{
    QFETCH(QString, file);
    // Enough rows to overflow the two-page cache in cutOffRewrite(), so that changed pages reach
    // the file before any commit.
    const int rows = 2000;
    // The table, the rows as they were saved last, and each row as the loader gives it back.
    QString path, table, columns, values;
    // Runs the loader that belongs to the file and gives its result as texts, so one comparison
    // serves all four files.
    std::function<QStringList()> loaded;
    std::function<QString(int)> expected;
    if (file == "sms") {
        path = appPaths[smsDbPath], table = "smsuser", columns = "user varchar", values = "'+49'||i";
        loaded = [] { loadSettings(); return phones(); };
        expected = [](int i) { return QString("+49%1").arg(i); };
    } else if (file == "smtp") {
        path = appPaths[smtpDbPath], table = "emailuser", columns = "user varchar";
        values = "'u'||i||'@example.com'";
        loaded = [] { loadSettings(); return recipients(); };
        expected = [](int i) { return QString("u%1@example.com").arg(i); };
    } else if (file == "control") {
        // The minutes are kept as text in this table and must still be read as whole numbers.
        path = appPaths[controlDbPath], table = "control", columns = "type int, minutes varchar", values = "5, i";
        loaded = [] {
            loadStartupCommands();
            QStringList l;
            for (const UpsCommand &c : queuedCommands())
                l << QString("%1/%2").arg(c.type).arg(c.minutes);
            return l;
        };
        expected = [](int i) { return QString("5/%1").arg(i); };
    } else {
        path = appPaths[snmpDbPath], table = "snmp";
        columns = "row int, snmpTrapIp varchar(20), SnmpTrapCommunity varcar(20)";
        values = "1+i%8, '10.0.'||(i/250)||'.'||(i%250), 'c'||i";
        loaded = [] {
            loadSnmpTraps();
            QStringList l;
            for (const SnmpTrapEntry &t : traps())
                l << QString("%1/%2/%3").arg(t.row).arg(t.ip, t.community);
            return l;
        };
        expected = [](int i) { return QString("%1/10.0.%2.%3/c%4").arg(1 + i % 8).arg(i / 250).arg(i % 250).arg(i); };
    }
    // The counter starts at 0 and its last step is taken from i = 1998, so i ends at 1999 and
    // there are 2000 rows.
    QVERIFY(makeDb(path, {QString("create table %1(%2)").arg(table, columns),
                          QString("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<%1)"
                                  " INSERT INTO %2 SELECT %3 FROM n").arg(rows - 1).arg(table, values)}));
    // From here on the file holds the rows in reverse and a further table, halfsaved. Only the
    // journal beside it leads back to the saved state.
    QVERIFY(cutOffRewrite(path, table));

    // At most 64 start-up commands are taken.
    const int taken = file == "control" ? 64 : rows;
    QStringList want;
    for (int i = 0; i < taken; ++i)
        want << expected(i);
    // Order counts: rows read without the rollback would come in another order or in part. In
    // control.db the extra table would also make the loader refuse the file.
    QCOMPARE(loaded(), want);
    // SQLite deletes the journal once it has rolled back. That it is gone shows the file was
    // really repaired and not just read around.
    QVERIFY(!QFile::exists(path + "-journal"));
}

// Uses an application object without a GUI, so the tests run where there is no display.
QTEST_GUILESS_MAIN(SettingsLoaderTest)
#include "tst_settingsloader.moc"
