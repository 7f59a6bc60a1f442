#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "core/debugmemory.h"
#include "core/seriallog.h"
#include "core/stopflag.h"
#include "link/comport.h"
#include "notify/gsmmodem.h"
#include "notify/smspdu.h"
#include "tests/support/asnobody.h"
#include "tests/support/fakemodemrun.h"
#include "tests/support/holdertidy.h"
#include "tests/support/locktestsupport.h"

// The modem driver alone, on the test's own thread, against the scripted GSM modem on a
// pseudo-terminal (tests/support/fakemodem.py): the AT dialogue, replies it must refuse,
// the line speed of each modem type, a port another program holds, and a port that goes
// under it.
class GsmModemTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dialogue();
    void simAndRegistration_data();
    void simAndRegistration();
    void refusesReply_data();
    void refusesReply();
    void openRefuses_data();
    void openRefuses();
    void lineSpeed_data();
    void lineSpeed();
    void heldPortIsLeftAlone_data();
    void heldPortIsLeftAlone();
    void portGoes_data();
    void portGoes();

private:
    int serialLogCount(const QString &text) const;

    QTemporaryDir m_dir;
    FakeModemRun m_modem{m_dir.path()};
    StopFlag m_stop;
    std::unique_ptr<GsmModem> m_driver;
    int m_failures = 0;
};

using namespace locktest;

namespace {

// The set-up's pauses a twentieth as long; the reply windows keep their length.
constexpr int fastTimes = 20;

enum Ask { AskRegistration, AskSetUp, AskInfo, AskSignal, AskSend };

// The lock file of a port name in the system's folder, named as QSerialPort names it.
QString systemLockFile(const QString &port)
{
    QString name = port.startsWith(QLatin1String("/dev/")) ? port.mid(5) : port;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QString::fromLatin1(ComPort::kLockFolder) + QStringLiteral("/LCK..") + name;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Hangs the terminal of fd up, as its master's close does, while its name stays: every
// open file of it reads nothing and fails its writes from now on. Empty when it did, or
// why not.
QString hangUp(int fd)
{
    if (::ioctl(fd, TIOCVHANGUP) != 0)
        return QStringLiteral("TIOCVHANGUP: %1 (it needs root)").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}

// A process of this test started with these set opens the modem's port there once and
// prints the outcome, then ends.
constexpr char childPortVar[] = "CORVANE_GSM_OPEN_PORT";
constexpr char childLogVar[] = "CORVANE_GSM_OPEN_LOG";

// The open of a held port, by modem at port, as "key value" pairs: "opened"; "logged",
// the bytes of log after the first open; where it opened, the pid its lock file names
// ("lockPid") and its own ("pid"), and whether the modem answers ("sim"); where it did
// not, whether it counts as usable, the descriptor it keeps of the terminal ("fd") and
// a second open ("again"); last the port failures and the user it ran as ("uid").
QMap<QByteArray, QByteArray> heldPortOutcome(GsmModem &modem, const QString &port, const int &failures,
                                             const QString &log)
{
    QMap<QByteArray, QByteArray> outcome;
    const QString slave = QFileInfo(port).canonicalFilePath();
    const bool opened = modem.open(port, 0);
    outcome["opened"] = opened ? "1" : "0";
    outcome["logged"] = QByteArray::number(QFileInfo(log).size());
    if (opened) {
        outcome["lockPid"] = fileBytes(systemLockFile(port)).split('\n').value(0).trimmed();
        outcome["pid"] = QByteArray::number(QCoreApplication::applicationPid());
        outcome["sim"] = modem.checkSim() ? "1" : "0";
    } else {
        outcome["usable"] = modem.isUsable() ? "1" : "0";
        outcome["fd"] = QByteArray::number(descriptorOf(slave));
        outcome["again"] = modem.open(port, 0) ? "1" : "0";
    }
    outcome["failures"] = QByteArray::number(failures);
    outcome["uid"] = QByteArray::number(::geteuid());
    return outcome;
}

int openHeldPort()
{
    const QString log = qEnvironmentVariable(childLogVar);
    setSerialLogPath(log);
    resetSerialLog();
    StopFlag stop;
    GsmModem modem(stop);
    modem.setTimeDivisor(fastTimes);
    int failures = 0;
    modem.setFailureHandler([&failures] { ++failures; });
    const QMap<QByteArray, QByteArray> outcome = heldPortOutcome(modem, qEnvironmentVariable(childPortVar), failures, log);
    for (auto it = outcome.cbegin(); it != outcome.cend(); ++it)
        std::printf("%s %s\n", it.key().constData(), it.value().constData());
    return 0;
}

// The outcome printed by openHeldPort.
QMap<QByteArray, QByteArray> outcomeOf(const QByteArray &printed)
{
    QMap<QByteArray, QByteArray> outcome;
    for (const QByteArray &row : printed.split('\n')) {
        const int space = row.indexOf(' ');
        if (space > 0)
            outcome[row.left(space)] = row.mid(space + 1);
    }
    return outcome;
}

} // namespace

void GsmModemTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(DebugMemory::create());
}

void GsmModemTest::init()
{
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.path()));
    m_modem.clearControl();
    m_failures = 0;
    setSerialLogPath(m_dir.path() + "/serial.log");
    resetSerialLog();
    m_driver = std::make_unique<GsmModem>(m_stop);
    m_driver->setTimeDivisor(fastTimes);
    m_driver->setFailureHandler([this] { ++m_failures; });
}

void GsmModemTest::cleanup()
{
    m_driver.reset();
    m_modem.stop();
}




int GsmModemTest::serialLogCount(const QString &text) const
{
    QFile f(m_dir.path() + "/serial.log");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(f.readAll()).count(text);
}

// A modem that answers as it should: every step of the dialogue in order, what it tells of
// itself, a message sent, and the trace of both directions.
void GsmModemTest::dialogue()
{
    QVERIFY(m_modem.start());
    QVERIFY(m_driver->open(m_modem.pty(), 0));
    QVERIFY(m_driver->isUsable());
    QVERIFY(m_driver->checkSim());
    QVERIFY(m_driver->checkRegistration());
    QVERIFY(m_driver->setUp());
    QCOMPARE(m_modem.log("CMD"),
             (QStringList{"AT+CPIN?", "AT+CREG?", "AT", "ATE0", "AT+CMGF=0", "AT+CPMS=\"SM\",\"SM\",\"SM\"",
                          "AT+CGMM", "AT+CNMI=0,1,0,0,1"}));

    const std::optional<GsmModemInfo> info = m_driver->readInfo();
    QVERIFY(info);
    QCOMPARE(info->maker, QStringLiteral("ACME\r"));
    QCOMPARE(info->model, QStringLiteral("MG323\r"));
    QCOMPARE(info->revision, QStringLiteral("REV1.0\r"));
    QCOMPARE(info->operatorName, QStringLiteral("TestNet"));
    QCOMPARE(info->smsCentre, QStringLiteral("+8613800000000"));
    QCOMPARE(info->signalQuality, 64);
    QVERIFY(info->isComplete());
    QCOMPARE(m_driver->signalQuality(), 64);

    const QString pdu = SmsPdu::buildPdus(QStringLiteral("8613912345678"), QStringLiteral("hello"), 0).value(0);
    QVERIFY(!pdu.isEmpty());
    QVERIFY(m_driver->sendPdu(pdu));
    QCOMPARE(m_modem.log("PDU"), QStringList{pdu});
    QCOMPARE(m_modem.log("CMD").filter("AT+CMGS=").size(), 1);

    // The restart waits for the modem's start notice and sets it up again.
    QVERIFY(m_driver->restart());
    const QStringList commands = m_modem.log("CMD");
    QVERIFY(commands.contains("AT+CFUN=1,1"));
    QCOMPARE(commands.last(), QStringLiteral("AT+CNMI=0,1,0,0,1"));

    bool sentPin = false;
    bool readPin = false;
    for (const TraceRow &r : DebugMemory::rows(QStringLiteral("sms"))) {
        sentPin |= r.type == "Send" && r.string == "AT+CPIN?\r";
        readPin |= r.type == "Receive" && r.string == "\r\n+CPIN: READY\r\n\r\nOK\r\n";
    }
    QVERIFY(sentPin);
    QVERIFY(readPin);
    QCOMPARE(m_failures, 0);
    QVERIFY(m_driver->isUsable());
}

void GsmModemTest::simAndRegistration_data()
{
    QTest::addColumn<QString>("sim");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("registered");
    // Its "OK" counts it as there; the modem cannot register with it.
    QTest::newRow("waits for its PIN") << "pin" << true << false;
    QTest::newRow("none") << "none" << false << false;
}

// A SIM counts as there when the modem's reply to AT+CPIN? holds "OK"; the registration
// is asked apart. Neither answer is a failure of the port.
void GsmModemTest::simAndRegistration()
{
    QFETCH(QString, sim);
    QFETCH(bool, present);
    QFETCH(bool, registered);
    QVERIFY(m_modem.start());
    m_modem.setControl(QStringLiteral("sim"), sim);
    QVERIFY(m_driver->open(m_modem.pty(), 0));
    QCOMPARE(m_driver->checkSim(), present);
    QCOMPARE(m_driver->checkRegistration(), registered);
    QCOMPARE(m_modem.log("CMD"), (QStringList{"AT+CPIN?", "AT+CREG?"}));
    QCOMPARE(m_failures, 0);
    QVERIFY(m_driver->isUsable());
}

void GsmModemTest::refusesReply_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("ask");

    QTest::newRow("not registered") << "creg" << "0,0" << int(AskRegistration);
    QTest::newRow("registration denied") << "creg" << "0,3" << int(AskRegistration);
    QTest::newRow("CREG with a stray field") << "creg" << "0,1,x" << int(AskRegistration);
    QTest::newRow("unknown model") << "model" << "XYZ100" << int(AskSetUp);
    QTest::newRow("signal not known") << "rssi" << "99" << int(AskSignal);
    QTest::newRow("signal out of range") << "rssi" << "40" << int(AskSignal);
    QTest::newRow("info without signal") << "rssi" << "99" << int(AskInfo);
    QTest::newRow("send refused") << "failsends" << "1" << int(AskSend);
}

// Each reply is refused, and none of them counts as a port that failed.
void GsmModemTest::refusesReply()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, ask);
    QVERIFY(m_modem.start());
    m_modem.setControl(key, value);
    QVERIFY(m_driver->open(m_modem.pty(), 1));
    const QString pdu = SmsPdu::buildPdus(QStringLiteral("111"), QStringLiteral("x"), 0).value(0);
    switch (Ask(ask)) {
    case AskRegistration:
        QVERIFY(!m_driver->checkRegistration());
        break;
    case AskSetUp:
        QVERIFY(!m_driver->setUp());
        // No new-message indication for a model it does not know.
        QVERIFY(m_modem.log("CMD").contains("AT+CGMM"));
        QVERIFY(m_modem.log("CMD").filter("AT+CNMI").isEmpty());
        break;
    case AskSignal:
        QCOMPARE(m_driver->signalQuality(), 0);
        break;
    case AskInfo: {
        const std::optional<GsmModemInfo> info = m_driver->readInfo();
        QVERIFY(info);
        QCOMPARE(info->maker, QStringLiteral("ACME\r"));
        QCOMPARE(info->signalQuality, 0);
        QVERIFY(!info->isComplete());
        break;
    }
    case AskSend:
        QVERIFY(!m_driver->sendPdu(pdu));
        QCOMPARE(m_modem.log("PDU"), QStringList{pdu});
        // The failure was the modem's: the next send goes through.
        QVERIFY(m_driver->sendPdu(pdu));
        break;
    }
    QCOMPARE(m_failures, 0);
    QVERIFY(m_driver->isUsable());
    QCOMPARE(serialLogCount("SMS: modem port failed"), 0);
}

void GsmModemTest::openRefuses_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("none") << "None";
    QTest::newRow("empty") << "";
    QTest::newRow("no such path") << "/nonexistent/ttyGSM";
    QTest::newRow("no such device") << "ttyNoSuchModem0";
}

// A port that cannot be opened is no failure of an open one: nothing is logged, and every
// ask fails at once.
void GsmModemTest::openRefuses()
{
    QFETCH(QString, name);
    QVERIFY(!m_driver->open(name, 0));
    QVERIFY(!m_driver->isUsable());
    QVERIFY(m_driver->hasPort());
    QVERIFY(!m_driver->checkSim());
    QCOMPARE(m_driver->signalQuality(), 0);
    QVERIFY(!m_driver->readInfo());
    QVERIFY(!m_driver->sendPdu(QStringLiteral("00")));
    QCOMPARE(m_failures, 0);
    QCOMPARE(serialLogCount("SMS: modem port failed"), 0);
    m_driver->close();
    QVERIFY(!m_driver->hasPort());
}

void GsmModemTest::lineSpeed_data()
{
    QTest::addColumn<int>("modemType");
    QTest::addColumn<int>("speed");
    QTest::newRow("9600") << 0 << int(B9600);
    QTest::newRow("115200") << 1 << int(B115200);
    QTest::newRow("CDMA") << 2 << int(B115200);
}

// The speed each modem type asks for is the one the line gets: the far end of the
// terminal (the pair shares one termios) reads it back. The line starts at 2400, the
// UPS's speed, so a port left at ComPort's own speed is seen too.
void GsmModemTest::lineSpeed()
{
    QFETCH(int, modemType);
    QFETCH(int, speed);
    int master = -1;
    int slave = -1;
    char name[256] = {};
    QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    const auto closeMaster = qScopeGuard([master] { ::close(master); });
    ::close(slave);
    termios tio;
    QCOMPARE(::tcgetattr(master, &tio), 0);
    QCOMPARE(::cfsetspeed(&tio, B2400), 0);
    QCOMPARE(::tcsetattr(master, TCSANOW, &tio), 0);
    // Through a name of this run's own: no lock file another run left meets it.
    const QString port = m_dir.path() + "/ttySpeed";
    QVERIFY(QFile::link(QString::fromLocal8Bit(name), port));

    QVERIFY(m_driver->open(port, modemType));
    QCOMPARE(::tcgetattr(master, &tio), 0);
    QCOMPARE(int(::cfgetospeed(&tio)), speed);
    QCOMPARE(int(::cfgetispeed(&tio)), speed);
    m_driver->close();
}

void GsmModemTest::heldPortIsLeftAlone_data()
{
    // holder: "sleep", a live process a lock file names; "flock", one holding the
    // device's flock (it runs sleep); "none"; "ended", a process that has ended. %pid is
    // the live holder's pid, %ended the ended one's. The log line's %dev is the port,
    // %file the lock file, %owner its owner. The modem is opened in this process as this
    // user, and in one of its own as user nobody (where this is root).
    QTest::addColumn<bool>("asNobody");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("line");
    const QString busy = QStringLiteral("SMS: %dev: the port is busy; sleep (process %pid) holds it");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    for (const bool asNobody : {false, true}) {
        const QByteArray who = asNobody ? "nobody: " : "";
        const auto row = [&](const char *name, const char *holder, const QByteArray &content, bool opens,
                             const QString &line) {
            QTest::newRow(who + name) << asNobody << QString::fromLatin1(holder) << content << opens << line;
        };
        row("live UUCP lock", "sleep", "%pid\n", false, busy);
        row("live Qt lock naming another program", "sleep", "%pid\nminicom\n" + host + "\n", false, busy);
        row("device flocked", "flock", QByteArray(), false, busy);
        row("lock naming no process", "none", "not a pid\n", false,
            QStringLiteral("SMS: %dev: the lock file %file of user %owner names no process; if no other program "
                           "uses the port, remove it (as root if need be) or restart the computer"));
        row("lock of an ended process", "ended", "%ended\nCorvaneUi\n" + host + "\n", true,
            QStringLiteral("SMS: %dev: removed the stale lock file %file of user %owner; its process %ended "
                           "(CorvaneUi) had ended"));
    }
}

// The modem's port is judged as the UPS's: a lock file of a live program, whatever its
// format or the program it names, and a device another process holds are left alone, the
// port is not opened, and serial.log names the holder once; a stale lock file is removed
// and said so.
void GsmModemTest::heldPortIsLeftAlone()
{
    QFETCH(bool, asNobody);
    QFETCH(QString, holder);
    QFETCH(QByteArray, content);
    QFETCH(bool, opens);
    QFETCH(QString, line);
    QStringList runAs;
    uid_t nobodyUid = 0;
    gid_t nobodyGid = 0;
    if (asNobody && ::geteuid() != 0)
        QSKIP("only root can open the modem as user nobody and give it the terminal");
    if (asNobody && !nobodyCommand(&runAs, &nobodyUid, &nobodyGid))
        QSKIP("setpriv and user nobody are needed to open the modem as another user");
    QVERIFY(m_modem.start());
    // The terminal the modem's link leads to, made before the modem said its name.
    const QString slave = QFileInfo(m_modem.pty()).canonicalFilePath();
    QVERIFY2(slave.startsWith("/dev/pts/"), qPrintable(slave));
    const QString file = systemLockFile(m_modem.pty());
    QProcess other;
    bool planted = false;
    const auto tidy = tidyHolder(other, file, planted);
    if (holder == QLatin1String("sleep")) {
        other.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        QVERIFY2(other.waitForStarted(10000), "the holder did not start");
    } else if (holder == QLatin1String("flock")) {
        const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
        if (flock.isEmpty())
            QSKIP("flock(1) is needed to hold the device's flock in another process");
        // --no-fork: one process, which the test ends.
        other.start(flock, {QStringLiteral("--exclusive"), QStringLiteral("--no-fork"), slave, QStringLiteral("-c"),
                            QStringLiteral("echo held; exec sleep 600")});
        QVERIFY2(other.waitForReadyRead(15000), "the flock holder did not say it holds the device");
        QCOMPARE(other.readLine().trimmed(), QByteArray("held"));
        // The shell that said so becomes sleep, the name serial.log is to give.
        QFile comm(QStringLiteral("/proc/%1/comm").arg(other.processId()));
        QVERIFY2(QTest::qWaitFor([&] {
                     comm.close();
                     return comm.open(QIODevice::ReadOnly) && comm.readAll() == "sleep\n";
                 }, 10000),
                 "the flock holder did not become sleep");
    }
    const qint64 ended = endedPid();
    QVERIFY(ended > 0);
    content.replace("%pid", QByteArray::number(other.processId()));
    content.replace("%ended", QByteArray::number(ended));
    if (!content.isEmpty()) {
        QFile lock(file);
        if (!lock.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            QSKIP("a lock file for this terminal is in the way");
        planted = true;
        QCOMPARE(lock.write(content), qint64(content.size()));
    }
    // For user nobody a process's lock file is nobody's: one it could remove as QSerialPort
    // does, and must remove where stale.
    uid_t owner = ::geteuid();
    if (asNobody && planted && holder != QLatin1String("none")) {
        QCOMPARE(::chown(QFile::encodeName(file).constData(), nobodyUid, nobodyGid), 0);
        owner = nobodyUid;
    }
    line.replace("%dev", m_modem.pty())
        .replace("%pid", QString::number(other.processId()))
        .replace("%ended", QString::number(ended))
        .replace("%file", file)
        .replace("%owner", userNameOf(owner));

    QString log = m_dir.path() + "/serial.log";
    QMap<QByteArray, QByteArray> outcome;
    if (asNobody) {
        // Nobody reaches the modem's link and terminal, and a folder for its serial.log.
        const QString logs = m_dir.path() + "/logs";
        QVERIFY(QDir().mkpath(logs));
        QCOMPARE(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
        QCOMPARE(::chmod(QFile::encodeName(logs).constData(), 0777), 0);
        QCOMPARE(::chmod(QFile::encodeName(slave).constData(), 0666), 0);
        log = logs + "/serial.log";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(childPortVar), m_modem.pty());
        env.insert(QLatin1String(childLogVar), log);
        QProcess child;
        child.setProcessEnvironment(env);
        const QString program = runAs.takeFirst();
        child.start(program, runAs << QCoreApplication::applicationFilePath());
        const bool finished = child.waitForFinished(60000);
        if (!finished)
            child.kill();
        QVERIFY2(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardError().constData());
        outcome = outcomeOf(child.readAllStandardOutput());
        // It ended, and its close removed the lock file it took.
        if (opens)
            QVERIFY(!QFile::exists(file));
    } else {
        outcome = heldPortOutcome(*m_driver, m_modem.pty(), m_failures, log);
    }
    const QByteArray said = fileBytes(log);
    QCOMPARE(outcome.value("uid"), QByteArray::number(asNobody ? nobodyUid : ::geteuid()));
    QCOMPARE(outcome.value("opened"), QByteArray(opens ? "1" : "0"));
    // Said at the first open, and once.
    QCOMPARE(QString::fromUtf8(said.left(outcome.value("logged").toInt())).count(line + "\n"), 1);
    QCOMPARE(outcome.value("failures"), QByteArray("0"));
    if (opens) {
        // The file was the port's own, which the close removes.
        planted = asNobody;
        QCOMPARE(outcome.value("lockPid"), outcome.value("pid"));
        QCOMPARE(outcome.value("sim"), QByteArray("1"));
        return;
    }
    QCOMPARE(outcome.value("usable"), QByteArray("0"));
    QCOMPARE(outcome.value("fd"), QByteArray("-1"));
    if (planted)
        QCOMPARE(fileBytes(file), content);
    // Tried again for the same reason: nothing more in the log.
    QCOMPARE(outcome.value("again"), QByteArray("0"));
    QCOMPARE(QString::fromUtf8(said).count(line + "\n"), 1);
    QCOMPARE(QString::fromUtf8(said).count(QStringLiteral("SMS: ")), 1);
    QVERIFY(m_modem.log("CMD").isEmpty());
}

void GsmModemTest::portGoes_data()
{
    QTest::addColumn<QString>("how");
    // The reason the line gives: %1 the port's name (a link to the modem's terminal).
    QTest::addColumn<QString>("reason");
    // The system error whose text ends the reason; 0 for none.
    QTest::addColumn<int>("systemError");
    // The link removed and its descriptor reading EBADF, as for a device pulled out.
    QTest::newRow("device link removed") << "unplug" << "the device %1 is gone" << 0;
    // The far end closed: the modem's process ends, and the terminal's /dev/pts entry
    // (which the name leads to) goes with it; either may be seen first.
    QTest::newRow("modem ended") << "end" << QString() << 0;
    // The line hangs up while its name stays (as the far end's close does to a terminal
    // whose name outlives it): found at the next command, or in the wait for a reply.
    QTest::newRow("hung up, name stays, next command") << "hangup" << "the device hung up" << 0;
    QTest::newRow("hung up, name stays, waiting for a reply") << "hangup-waiting" << "the device hung up" << 0;
    // The descriptor turned into something that is no terminal, the name still there: a
    // folder refuses the write and any question of its bytes, a read-only file the write,
    // a write-only file the read.
    QTest::newRow("no answer to a question") << "folder" << "the port does not answer" << int(ENOTTY);
    QTest::newRow("write fails") << "read-only" << "write error" << int(EBADF);
    QTest::newRow("read fails") << "write-only" << "read error" << int(EBADF);
}

// The port fails under an ask: the failure is logged once with its reason, the port
// closed, the handler told once, and the asks after it fail at once without a word more.
void GsmModemTest::portGoes()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    QFETCH(int, systemError);
    if (how.startsWith(QLatin1String("hangup")) && ::geteuid() != 0)
        QSKIP("hanging a terminal up while its name stays (TIOCVHANGUP) needs root");
    QVERIFY(m_modem.start());
    QVERIFY(m_driver->open(m_modem.pty(), 0));
    QVERIFY(m_driver->checkSim());
    // Noted by the modem before it answered.
    const QString slave = m_modem.log("SLAVE").value(0);
    const int fd = descriptorOf(slave);
    QVERIFY(fd >= 0);
    // Puts the file in place of the port's descriptor.
    const auto replace = [fd](const QString &file, int flags) {
        const int other = ::open(QFile::encodeName(file).constData(), flags | O_CLOEXEC);
        if (other < 0)
            return false;
        const bool done = ::dup2(other, fd) == fd;
        ::close(other);
        return done;
    };
    const QString plain = m_dir.path() + "/plain";
    if (how.endsWith(QLatin1String("-only"))) {
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write("OK\r\n"), 4);
    }
    if (how == QLatin1String("unplug")) {
        QVERIFY(QFile::remove(m_modem.pty()));
        QVERIFY(replace(QStringLiteral("/dev/null"), O_WRONLY));
    } else if (how == QLatin1String("folder")) {
        QVERIFY(replace(m_dir.path(), O_RDONLY | O_DIRECTORY));
    } else if (how == QLatin1String("read-only")) {
        QVERIFY(replace(plain, O_RDONLY));
    } else if (how == QLatin1String("write-only")) {
        QVERIFY(replace(plain, O_WRONLY));
    } else if (how == QLatin1String("end")) {
        QVERIFY(m_modem.stop());
    } else if (how == QLatin1String("hangup")) {
        const QString why = hangUp(fd);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    if (how == QLatin1String("hangup-waiting")) {
        // The modem never answers the send; the line hangs up while the driver waits for
        // the prompt (10 s at most), from a thread of the test's own.
        m_modem.setControl(QStringLiteral("prompt"), QStringLiteral("0"));
        QString why = QStringLiteral("no AT+CMGS reached the modem within 30 s");
        std::thread hanger([this, fd, &why] {
            const QDeadlineTimer deadline(30000);
            while (!deadline.hasExpired()) {
                if (!m_modem.log("CMD").filter(QStringLiteral("AT+CMGS=")).isEmpty()) {
                    why = hangUp(fd);
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        const bool sent = m_driver->sendPdu(SmsPdu::buildPdus(QStringLiteral("111"), QStringLiteral("x"), 0).value(0));
        hanger.join();
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(!sent);
    } else {
        QVERIFY(!m_driver->checkSim());
    }
    if (how.startsWith(QLatin1String("hangup"))) {
        QVERIFY(QFile::exists(m_modem.pty()));
        QCOMPARE(descriptorOf(slave), -1);
    }
    QCOMPARE(m_failures, 1);
    QVERIFY(!m_driver->isUsable());
    QVERIFY(!m_driver->hasPort());
    QCOMPARE(serialLogCount("SMS: modem port failed"), 1);
    QStringList lines;
    if (how == QLatin1String("end"))
        lines << QStringLiteral("the device hung up") << QStringLiteral("the device %1 is gone").arg(m_modem.pty());
    else if (systemError != 0)
        lines << reason + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(systemError));
    else
        lines << reason.arg(m_modem.pty());
    int named = 0;
    for (const QString &line : lines)
        named += serialLogCount(QStringLiteral("SMS: modem port failed: ") + line + "\n");
    QVERIFY2(named == 1, qPrintable(fileBytes(m_dir.path() + "/serial.log")));

    QVERIFY(!m_driver->checkRegistration());
    QVERIFY(!m_driver->setUp());
    QVERIFY(!m_driver->sendPdu(QStringLiteral("00")));
    QCOMPARE(m_failures, 1);
    QCOMPARE(serialLogCount("SMS: modem port failed"), 1);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // heldPortIsLeftAlone's open as user nobody.
    if (qEnvironmentVariableIsSet(childPortVar))
        return openHeldPort();
    GsmModemTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gsmmodem.moc"
