#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "core/debugmemory.h"
#include "core/seriallog.h"
#include "core/stopflag.h"
#include "notify/gsmmodem.h"
#include "notify/smspdu.h"
#include "tests/support/fakemodemrun.h"

// The modem driver alone, on the test's own thread, against the scripted GSM modem on a
// pseudo-terminal (tests/support/fakemodem.py): the AT dialogue, replies it must refuse,
// and a port that goes under it.
class GsmModemTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dialogue();
    void refusesReply_data();
    void refusesReply();
    void openRefuses_data();
    void openRefuses();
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

namespace {

// The set-up's pauses a twentieth as long; the reply windows keep their length.
constexpr int fastTimes = 20;

enum Ask { AskSim, AskRegistration, AskSetUp, AskInfo, AskSignal, AskSend };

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

void GsmModemTest::refusesReply_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("ask");

    QTest::newRow("SIM wants its PIN") << "sim" << "pin" << int(AskSim);
    QTest::newRow("no SIM") << "sim" << "none" << int(AskSim);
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
    case AskSim:
        QVERIFY(!m_driver->checkSim());
        break;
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

void GsmModemTest::portGoes_data()
{
    QTest::addColumn<bool>("unplug");
    QTest::addColumn<QString>("reason");
    // Its name removed and its descriptor reading EBADF, as for a device pulled out.
    QTest::newRow("device gone") << true << "the device %1 is gone";
    // The far end closed: the modem's process ends.
    QTest::newRow("modem ended") << false << "%2";
}

// The port fails under an ask: the failure is logged once with its reason, the port
// closed, the handler told once, and the asks after it fail at once without a word more.
void GsmModemTest::portGoes()
{
    QFETCH(bool, unplug);
    QFETCH(QString, reason);
    QVERIFY(m_modem.start());
    QVERIFY(m_driver->open(m_modem.pty(), 0));
    QVERIFY(m_driver->checkSim());
    if (unplug) {
        const int port = descriptorOf(m_modem.log("SLAVE").value(0));
        QVERIFY(port >= 0);
        QVERIFY(QFile::remove(m_modem.pty()));
        const int gone = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        QVERIFY(gone >= 0);
        QCOMPARE(::dup2(gone, port), port);
        ::close(gone);
    } else {
        m_modem.process().kill();
        QVERIFY(m_modem.process().waitForFinished(10000));
    }
    QVERIFY(!m_driver->checkSim());
    QCOMPARE(m_failures, 1);
    QVERIFY(!m_driver->isUsable());
    QVERIFY(!m_driver->hasPort());
    QCOMPARE(serialLogCount("SMS: modem port failed"), 1);
    if (reason.contains("%1"))
        QCOMPARE(serialLogCount(QStringLiteral("SMS: modem port failed: ") + reason.arg(m_modem.pty()) + "\n"), 1);
    else
        QVERIFY(serialLogCount(QStringLiteral("SMS: modem port failed: the device hung up\n"))
                    + serialLogCount(QStringLiteral("SMS: modem port failed: the device %1 is gone\n").arg(m_modem.pty()))
                == 1);

    QVERIFY(!m_driver->checkRegistration());
    QVERIFY(!m_driver->setUp());
    QVERIFY(!m_driver->sendPdu(QStringLiteral("00")));
    QCOMPARE(m_failures, 1);
    QCOMPARE(serialLogCount("SMS: modem port failed"), 1);
}

QTEST_GUILESS_MAIN(GsmModemTest)

#include "tst_gsmmodem.moc"
