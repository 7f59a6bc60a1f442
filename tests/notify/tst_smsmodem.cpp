#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include "core/apppaths.h"
#include "core/debugmemory.h"
#include "core/devicemode.h"
#include "core/events.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/uilanguage.h"
#include "core/vocabulary.h"
#include "notify/smsthread.h"
#include "tests/support/eventselectionrows.h"
#include "tests/support/fakemodemrun.h"
#include "tests/support/gammudecode.h"
#include "tests/support/threadwakesupport.h"
#include "tests/support/waitfor.h"

// The SMS thread against a scripted GSM modem on a pseudo-terminal
// (tests/support/fakemodem.py): bring-up, sends, failures, the SMS log and the trace.
class SmsModemTest : public QObject {
    Q_OBJECT
private slots:
    // CMakeLists.txt lists these functions: the quick entry all but unplugAndReturn, which
    // runs as the slow entry smsunplug. A new function goes into one of the lists.
    void initTestCase();
    void init();
    void cleanup();
    void readySendsTestAndEvents();
    void simNotReady_data();
    void simNotReady();
    void codingFollowsLanguage_data();
    void codingFollowsLanguage();
    void notRegisteredKeepsQueue();
    void selectionHoldsForEveryCode_data();
    void selectionHoldsForEveryCode();
    void twoLongMessagesTakeTwoReferences();
    void portNoneFails();
    void offBlocksUntilWoken();
    void stopDuringReplyWait();
    void confirmationAfterPauseSentOnce();
    void goneWhileIdleDropsWhatWaited();
    void upsPortIsLeftToTheUps_data();
    void upsPortIsLeftToTheUps();
    void hangUpFailsThePort();
    void unplugAndReturn_data();
    void unplugAndReturn();

private:
    // The shortest time in seconds between two asks of command in a row, by the modem's
    // clock; 1e9 with fewer than two.
    double shortestGap(const QString &command) const;
    int modemState() const;
    QStringList smsLogRows() const;
    void post(int code, const QDateTime &time);
    // The SMS thread, started with its waits fastTimes shorter.
    void startFastThread();

    QTemporaryDir m_dir;
    FakeModemRun m_modem{m_dir.path()};
    SmsThread *m_thread = nullptr;
};

namespace {

// The test message's debug lines, from the SMS thread.
QMutex debugLinesMutex;
QStringList debugLines;

void keepTestLines(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg || !text.startsWith(QLatin1String("strteststrteststrteststrtest")))
        return;
    QMutexLocker lock(&debugLinesMutex);
    debugLines << text;
}

QStringList testLines()
{
    QMutexLocker lock(&debugLinesMutex);
    return debugLines;
}

// The pauses of the tests that do not time them, a twentieth as long. The reply windows
// keep their length: the fake modem answers at once, and its own delays (0.3 s and 0.4 s)
// stay well inside them however busy the machine.
constexpr int fastTimes = 20;

// The first event-mask bit that selects code (the rule's own test), or 0.
int maskSelecting(int code)
{
    for (int bit = 0; bit < 31; ++bit) {
        if (IsEventSelected(1 << bit, code))
            return 1 << bit;
    }
    return 0;
}

// SMS on, through port, to phones, for the events mask selects.
void enableSms(const QString &port, int mask, const QStringList &phones)
{
    QWriteLocker l(&smsConfig.lock);
    smsConfig.enabled = true;
    smsConfig.port = port;
    smsConfig.eventMask = mask;
    smsConfig.phones = phones;
}

} // namespace

void SmsModemTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    languageIndex = 0;
    initEventTexts();
    QVERIFY(DebugMemory::create());
}

void SmsModemTest::init()
{
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.path() + "/alarmLogdb"));
    appPaths[alarmLogDir] = m_dir.path() + "/alarmLogdb";
    m_modem.clearControl();
    QWriteLocker l(&smsConfig.lock);
    smsConfig.enabled = false;
    smsConfig.port = QStringLiteral("None");
    smsConfig.modemType = 0;
    smsConfig.modemState = 0;
    smsConfig.simState = 0;
    smsConfig.eventMask = 0;
    smsConfig.phones.clear();
    smsConfig.SmsEventQueue.clear();
    smsConfig.testNumber.clear();
    smsConfig.countryCode.clear();
    setSerialLogPath(m_dir.path() + "/serial.log");
    resetSerialLog();
}

void SmsModemTest::cleanup()
{
    // A test that waited on the modem in vain: the port's own word on why.
    if (QTest::currentTestFailed()) {
        QFile log(m_dir.path() + "/serial.log");
        if (log.open(QIODevice::ReadOnly))
            qWarning("serial.log of the failed test:\n%s", log.readAll().right(3000).constData());
    }
    if (m_thread) {
        m_thread->stopThread();
        // A thread that does not stop would run on into the next test, and hold the
        // process at its end: the run ends here, saying so.
        if (!m_thread->wait(10000))
            qFatal("the SMS thread did not stop within 10 s of its stop");
        delete m_thread;
        m_thread = nullptr;
    }
    m_modem.stop();
}

void SmsModemTest::startFastThread()
{
    m_thread = new SmsThread;
    m_thread->setTimeDivisor(fastTimes);
    m_thread->start();
}

double SmsModemTest::shortestGap(const QString &command) const
{
    double shortest = 1e9;
    const QByteArray asked = "CMD " + command.toLatin1();
    bool wanted = false;
    double last = -1;
    for (const QByteArray &line : m_modem.logLines()) {
        if (line.startsWith("CMD ")) {
            wanted = line == asked;
        } else if (wanted && line.startsWith("TIME ")) {
            const double at = line.mid(5).toDouble();
            if (last >= 0)
                shortest = qMin(shortest, at - last);
            last = at;
            wanted = false;
        }
    }
    return shortest;
}

int SmsModemTest::modemState() const
{
    QReadLocker l(&smsConfig.lock);
    return smsConfig.modemState;
}

// user|event|flag of every row of this month's SMS log.
QStringList SmsModemTest::smsLogRows() const
{
    return ::smsLogRows(m_dir.path() + QStringLiteral("/alarmLogdb"));
}

void SmsModemTest::post(int code, const QDateTime &time)
{
    EventRecord e;
    e.code = code;
    e.time = time;
    QWriteLocker l(&smsConfig.lock);
    smsConfig.SmsEventQueue.append(e);
}

void SmsModemTest::readySendsTestAndEvents()
{
    QVERIFY(m_modem.start());
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.enabled = true;
        smsConfig.port = m_modem.pty();
    }
    startFastThread();
    WAIT_COMPARE(modemState(), 4, 60000);
    {
        QReadLocker l(&smsConfig.lock);
        QCOMPARE(smsConfig.simState, 2);
        QCOMPARE(smsConfig.maker, QStringLiteral("ACME\r"));
        QCOMPARE(smsConfig.model, QStringLiteral("MG323\r"));
        QCOMPARE(smsConfig.revision, QStringLiteral("REV1.0\r"));
        QCOMPARE(smsConfig.operatorName, QStringLiteral("TestNet"));
        QCOMPARE(smsConfig.smsCentre, QStringLiteral("+8613800000000"));
        QCOMPARE(smsConfig.signalQuality, 64);
    }
    const QStringList setup = m_modem.log("CMD");
    QVERIFY(setup.contains("AT+CNMI=0,1,0,0,1"));
    QVERIFY(setup.indexOf("AT+CPIN?") < setup.indexOf("AT+CREG?"));

    // The trace holds the commands as written and the replies as read.
    bool sentPin = false;
    bool readPin = false;
    for (const TraceRow &r : DebugMemory::rows(QStringLiteral("sms"))) {
        sentPin |= r.type == "Send" && r.string == "AT+CPIN?\r";
        readPin |= r.type == "Receive" && r.string == "\r\n+CPIN: READY\r\n\r\nOK\r\n";
    }
    QVERIFY(sentPin);
    QVERIFY(readPin);

    // The test message: country code with its "+" dropped, then the test number; the
    // debug output names the destination and the result.
    QLoggingCategory::setFilterRules(QStringLiteral("ups.notify.debug=true"));
    const QtMessageHandler previous = qInstallMessageHandler(keepTestLines);
    const auto restore = qScopeGuard([previous] {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
    });
    PostTestSms(QStringLiteral("+86"), QStringLiteral("13912345678"));
    WAIT_COMPARE(m_modem.log("PDU").size(), 1, 20000);
    QJsonObject d = gammuDecode(m_modem.log("PDU").at(0));
    QCOMPARE(d.value("number").toString(), QStringLiteral("+8613912345678"));
    QVERIFY2(d.value("text").toString().endsWith("," + eventTexts.at(75)), qPrintable(d.value("text").toString()));
    WAIT_COMPARE(smsLogRows(), QStringList{"8613912345678|75|1"}, 10000);
    WAIT_COMPARE(testLines(), QStringList{"strteststrteststrteststrtest 8613912345678 true"}, 10000);
    QVERIFY(!m_modem.log("CMD").filter(QRegularExpression("^AT\\+CMGS=\\d{3}$")).isEmpty());

    // A selected event goes to every number, in table order.
    const int mask = maskSelecting(15);
    QVERIFY(mask);
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.eventMask = mask;
        smsConfig.phones = QStringList{"111", "2222", "33333"};
    }
    post(15, QDateTime(QDate(2018, 10, 30), QTime(14, 5, 9)));
    WAIT_COMPARE(m_modem.log("PDU").size(), 4, 20000);
    const QStringList numbers{"+111", "+2222", "+33333"};
    for (int i = 0; i < 3; ++i) {
        d = gammuDecode(m_modem.log("PDU").at(1 + i));
        QCOMPARE(d.value("number").toString(), numbers.at(i));
        QCOMPARE(d.value("text").toString(), "2018-10-30 14:05:09," + eventTexts.at(15));
    }
    WAIT_COMPARE(smsLogRows().size(), 4, 10000);
    QCOMPARE(smsLogRows().mid(1), (QStringList{"111|15|1", "2222|15|1", "33333|15|1"}));

    // An unselected event is dropped without a row.
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.eventMask = 0;
    }
    post(15, QDateTime::currentDateTime());

    // Three refusals: each followed by a restart; one row with flag 0.
    m_modem.setControl(QStringLiteral("failsends"), QStringLiteral("3"));
    PostTestSms(QStringLiteral("0044"), QStringLiteral("7700900123"));
    WAIT_COMPARE(smsLogRows().size(), 5, 90000);
    QCOMPARE(smsLogRows().last(), QStringLiteral("447700900123|75|0"));
    QCOMPARE(m_modem.log("CMD").count("AT+CFUN=1,1"), 3);
    QCOMPARE(m_modem.log("PDU").size(), 7);

    // Signal lost: no send; the information is read again, fails and is emptied.
    m_modem.setControl(QStringLiteral("rssi"), QStringLiteral("99"));
    WAIT_COMPARE(modemState(), 2, 30000);
    post(SmsTestEventCode, QDateTime::currentDateTime());
    WAIT_VERIFY(
        [] { QReadLocker l(&smsConfig.lock); return smsConfig.SmsEventQueue.isEmpty(); }(), 20000);
    {
        QReadLocker l(&smsConfig.lock);
        QCOMPARE(smsConfig.signalQuality, 0);
    }
    WAIT_VERIFY(
        [] { QReadLocker l(&smsConfig.lock); return smsConfig.maker.isEmpty() && smsConfig.model.isEmpty(); }(),
        20000);
    QCOMPARE(m_modem.log("PDU").size(), 7);
}

void SmsModemTest::simNotReady_data()
{
    QTest::addColumn<QString>("sim");
    QTest::addColumn<int>("simState");
    QTest::addColumn<bool>("queueKept");
    // No SIM: the queue is emptied and the SIM asked again after the pause.
    QTest::newRow("no SIM") << "none" << 0 << false;
    // A SIM that waits for its PIN answers "OK": it counts as there, and the modem, which
    // cannot register with it, as not registered; the queue waits, and the SIM and the
    // registration are asked again without the pause.
    QTest::newRow("PIN asked") << "pin" << 1 << true;
}

void SmsModemTest::simNotReady()
{
    QFETCH(QString, sim);
    QFETCH(int, simState);
    QFETCH(bool, queueKept);
    QVERIFY(m_modem.start());
    m_modem.setControl(QStringLiteral("sim"), sim);
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.enabled = true;
        smsConfig.port = m_modem.pty();
        smsConfig.simState = 2;
        smsConfig.countryCode = QStringLiteral("+86");
        smsConfig.testNumber = QStringLiteral("13912345678");
    }
    post(SmsTestEventCode, QDateTime::currentDateTime());
    startFastThread();
    // Asked again; it goes on asking, so the count only passes 2.
    WAIT_VERIFY(m_modem.log("CMD").count("AT+CPIN?") >= 2, 10000);
    {
        QReadLocker l(&smsConfig.lock);
        QCOMPARE(smsConfig.modemState, 2);
        QCOMPARE(smsConfig.simState, simState);
        QCOMPARE(smsConfig.SmsEventQueue.size(), queueKept ? 1 : 0);
    }
    QCOMPARE(m_modem.log("CMD").contains("AT+CREG?"), simState == 1);
    // Never set up while the SIM is not ready.
    QVERIFY(!m_modem.log("CMD").contains("AT"));

    // The SIM is ready (its PIN entered): the modem comes up and sends what waited.
    m_modem.setControl(QStringLiteral("sim"), QStringLiteral("ready"));
    WAIT_COMPARE(modemState(), 4, 60000);
    if (queueKept)
        WAIT_COMPARE(smsLogRows(), QStringList{"8613912345678|75|1"}, 20000);
    QCOMPARE(smsLogRows().size(), queueKept ? 1 : 0);
    QCOMPARE(m_modem.log("PDU").size(), queueKept ? 1 : 0);
}

void SmsModemTest::codingFollowsLanguage_data()
{
    // language: the interface language; start: the PDU up to its validity period for
    // the number 111, its data coding scheme 00 (GSM 7-bit) in English, 08 (UCS2) in any
    // other language, whatever the text holds.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("eventText");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("English, Chinese text") << 0 << QString::fromUtf8("UPS 市电异常") << "001100039111F1000001"
                                           << "2018-10-30 14:05:09,UPS ????";
    QTest::newRow("Simplified Chinese, English text") << 1 << "Utility supply fault" << "001100039111F1000801"
                                                      << "2018-10-30 14:05:09,Utility supply fault";
    QTest::newRow("Polish, a text the GSM alphabet carries") << 7 << "Awaria zasilania sieciowego"
                                                             << "001100039111F1000801"
                                                             << "2018-10-30 14:05:09,Awaria zasilania sieciowego";
}

// The SMS's coding follows the interface language: the PDU the modem takes.
void SmsModemTest::codingFollowsLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, eventText);
    QFETCH(QString, start);
    QFETCH(QString, decoded);
    const QString saved = eventTexts.at(15);
    // The thread, which reads both, ends before they go back.
    const auto restore = qScopeGuard([this, saved] {
        if (m_thread) {
            m_thread->stopThread();
            m_thread->wait();
        }
        eventTexts[15] = saved;
        languageIndex = 0;
    });
    eventTexts[15] = eventText;
    languageIndex = language;
    QVERIFY(m_modem.start());
    const int mask = maskSelecting(15);
    QVERIFY(mask);
    enableSms(m_modem.pty(), mask, QStringList{"111"});
    post(15, QDateTime(QDate(2018, 10, 30), QTime(14, 5, 9)));
    startFastThread();
    WAIT_COMPARE(smsLogRows(), QStringList{"111|15|1"}, 60000);
    const QStringList pdus = m_modem.log("PDU");
    QCOMPARE(pdus.size(), 1);
    QCOMPARE(pdus.at(0).left(start.size()), start);
    QCOMPARE(gammuDecode(pdus.at(0)).value("text").toString(), decoded);
}

void SmsModemTest::notRegisteredKeepsQueue()
{
    QVERIFY(m_modem.start());
    m_modem.setControl(QStringLiteral("creg"), QStringLiteral("0,2"));
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.enabled = true;
        smsConfig.port = m_modem.pty();
    }
    post(SmsTestEventCode, QDateTime::currentDateTime());
    m_thread = new SmsThread;
    m_thread->start();
    // Asked again within a tenth of a second, without the one-second pause: with the pause
    // no two asks could come less than a second apart, and a busy machine only spreads them.
    WAIT_VERIFY(m_modem.log("CMD").count("AT+CREG?") >= 10, 60000);
    QVERIFY2(shortestGap("AT+CREG?") < 0.9, qPrintable(QString::number(shortestGap("AT+CREG?"))));
    {
        QReadLocker l(&smsConfig.lock);
        QCOMPARE(smsConfig.modemState, 2);
        QCOMPARE(smsConfig.simState, 1);
        QCOMPARE(smsConfig.SmsEventQueue.size(), 1);
    }
    QVERIFY(!m_modem.log("CMD").contains("AT"));
    // Denied (n 1, status 3) is not registration either, although it holds a 1.
    m_modem.setControl(QStringLiteral("creg"), QStringLiteral("1,3"));
    const int asked = m_modem.log("CMD").count("AT+CREG?");
    WAIT_VERIFY(m_modem.log("CMD").count("AT+CREG?") >= asked + 3, 30000);
    QVERIFY(!m_modem.log("CMD").contains("AT"));
    // Again soon, but not as fast as the modem answers: a modem without coverage is
    // not kept busy, nor the thread.
    const int before = m_modem.log("CMD").count("AT+CREG?");
    QTest::qWait(2000);
    const int inTwoSeconds = m_modem.log("CMD").count("AT+CREG?") - before;
    QVERIFY2(inTwoSeconds <= 25, qPrintable(QString::number(inTwoSeconds)));
    // Roaming is.
    m_modem.setControl(QStringLiteral("creg"), QStringLiteral("0,5"));
    WAIT_VERIFY(m_modem.log("CMD").contains("AT"), 30000);
}

void SmsModemTest::selectionHoldsForEveryCode_data()
{
    eventselection::addRows();
}

void SmsModemTest::selectionHoldsForEveryCode()
{
    QFETCH(int, mode);
    QFETCH(int, mask);
    QFETCH(QList<int>, sent);
    {
        QWriteLocker l(&commConfig.lock);
        commConfig.DeviceComMode = mode;
    }
    const auto noMode = qScopeGuard([] {
        QWriteLocker l(&commConfig.lock);
        commConfig.DeviceComMode = 0;
    });
    QVERIFY(m_modem.start());
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.enabled = true;
        smsConfig.port = m_modem.pty();
        smsConfig.eventMask = mask;
        smsConfig.phones = QStringList{"111"};
    }
    const QDateTime time(QDate(2018, 10, 30), QTime(14, 5, 9));
    for (int code : eventselection::deselectableCodes(mode))
        post(code, time);
    post(BatteryTestEventCode, time);
    startFastThread();
    // 64 is the last one queued: once its row is there, every other one has been judged.
    WAIT_VERIFY(smsLogRows().contains("111|64|1"), 60000);
    QStringList expected;
    for (int code : sent)
        expected << QStringLiteral("111|%1|1").arg(code);
    QCOMPARE(smsLogRows(), expected);
    QCOMPARE(m_modem.log("PDU").size(), sent.size());
}

void SmsModemTest::twoLongMessagesTakeTwoReferences()
{
    // Two alarms too long for one message, to one phone: each goes in three parts under a
    // reference of its own, so that the phone joins each one's parts and no others.
    QVERIFY(m_modem.start());
    const int mask = maskSelecting(15);
    QVERIFY(mask);
    const QString saved = eventTexts.at(15);
    const auto restore = qScopeGuard([saved] { eventTexts[15] = saved; });
    QString longText;
    while (longText.size() < 320)
        longText += QString::fromUtf8("Spegnimento del sistema operativo non riuscita, ");
    eventTexts[15] = longText;
    enableSms(m_modem.pty(), mask, QStringList{"4444"});
    post(15, QDateTime(QDate(2018, 10, 30), QTime(14, 5, 9)));
    post(15, QDateTime(QDate(2018, 10, 30), QTime(14, 6, 10)));
    startFastThread();
    WAIT_COMPARE(smsLogRows().size(), 6, 60000);
    const QStringList pdus = m_modem.log("PDU");
    QCOMPARE(pdus.size(), 6);
    const QString script = QStringLiteral(
        "import gammu,sys\n"
        "d=[gammu.DecodePDU(bytes.fromhex(x),SMSC=True) for x in sys.argv[1:]]\n"
        "print(' '.join('%d/%d/%d'%(e['UDH']['ID8bit'],e['UDH']['PartNumber'],"
        "e['UDH']['AllParts']) for e in d))\n"
        "l=gammu.LinkSMS([[e] for e in d])\n"
        "print(' '.join(str(len(m)) for m in l))\n"
        "for m in sorted(''.join(e['Buffer'] or '' for e in "
        "gammu.DecodeSMS(m)['Entries']) for m in l): print(m)");
    const QStringList out = QString::fromUtf8(pythonOutput(script, pdus)).split('\n');
    // reference/part/parts of each PDU in the order sent.
    const QStringList udh = out.value(0).split(' ');
    QCOMPARE(udh.size(), 6);
    const QString first = udh.at(0).section('/', 0, 0);
    const QString second = udh.at(3).section('/', 0, 0);
    QVERIFY2(first != second, qPrintable(out.value(0)));
    QCOMPARE(udh, (QStringList{first + "/1/3", first + "/2/3", first + "/3/3",
                               second + "/1/3", second + "/2/3", second + "/3/3"}));
    QCOMPARE(out.value(1), QStringLiteral("3 3"));
    QCOMPARE(out.value(2), "2018-10-30 14:05:09," + longText);
    QCOMPARE(out.value(3), "2018-10-30 14:06:10," + longText);
}

void SmsModemTest::portNoneFails()
{
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.enabled = true;
        smsConfig.port = QStringLiteral("None");
    }
    post(15, QDateTime::currentDateTime());
    m_thread = new SmsThread;
    m_thread->start();
    WAIT_COMPARE(modemState(), 1, 5000);
    WAIT_VERIFY([] { QReadLocker l(&smsConfig.lock); return smsConfig.SmsEventQueue.isEmpty(); }(),
                             5000);
    QVERIFY(smsLogRows().isEmpty());
}

void SmsModemTest::offBlocksUntilWoken()
{
    QVERIFY(m_modem.start());
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.port = m_modem.pty();
    }
    post(15, QDateTime::currentDateTime());
    startFastThread();
    WAIT_VERIFY(threadtest::voluntarySwitches(QStringLiteral("sms")) >= 0, 5000);
    const qint64 before = threadtest::voluntarySwitches(QStringLiteral("sms"));
    QTest::qWait(1500);
    // Asleep: no pass, no port opened (an open sets the state to 1 or 2).
    QVERIFY(threadtest::voluntarySwitches(QStringLiteral("sms")) - before <= 1);
    QCOMPARE(modemState(), 0);
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.enabled = true;
    }
    SmsThread::wake();
    WAIT_VERIFY(m_modem.log("CMD").contains("AT+CPIN?"), 5000);
    // Switched off again: the port closes, the queue and the information are emptied.
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.enabled = false;
        smsConfig.maker = QStringLiteral("stale");
    }
    WAIT_COMPARE(modemState(), 0, 20000);
    QReadLocker l(&smsConfig.lock);
    QVERIFY(smsConfig.maker.isEmpty());
}

void SmsModemTest::stopDuringReplyWait()
{
    QVERIFY(m_modem.start());
    const int mask = maskSelecting(15);
    QVERIFY(mask);
    enableSms(m_modem.pty(), mask, QStringList{"111"});
    startFastThread();
    WAIT_COMPARE(modemState(), 4, 60000);
    // The prompt never comes: the thread waits in the longest reply window there is,
    // 10 s, which only the stop can cut short.
    m_modem.setControl(QStringLiteral("prompt"), QStringLiteral("0"));
    post(15, QDateTime::currentDateTime());
    WAIT_VERIFY(!m_modem.log("CMD").filter(QStringLiteral("AT+CMGS=")).isEmpty(), 20000);
    QElapsedTimer clock;
    clock.start();
    m_thread->stopThread();
    QVERIFY2(m_thread->wait(20000), "the stopped thread did not end");
    // Half the window: an end this early came from the stop, however busy the machine.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(m_modem.log("PDU").isEmpty());
}

void SmsModemTest::confirmationAfterPauseSentOnce()
{
    QVERIFY(m_modem.start());
    m_modem.setControl(QStringLiteral("split"), QStringLiteral("1"));
    const int mask = maskSelecting(15);
    QVERIFY(mask);
    enableSms(m_modem.pty(), mask, QStringList{"111", "2222", "33333"});
    startFastThread();
    WAIT_COMPARE(modemState(), 4, 60000);

    // "+CMGS: 7", then "OK" 0.3 s later: one PDU per number, each logged as sent.
    post(15, QDateTime(QDate(2018, 10, 30), QTime(14, 5, 9)));
    WAIT_COMPARE(smsLogRows().size(), 3, 60000);
    QCOMPARE(smsLogRows(), (QStringList{"111|15|1", "2222|15|1", "33333|15|1"}));
    QCOMPARE(m_modem.log("PDU").size(), 3);
    QCOMPARE(m_modem.log("CMD").count("AT+CFUN=1,1"), 0);

    // A text too long for one message: three parts, each announced with its own length
    // (the modem refuses a wrong one), each with its row; gammu joins them.
    const QString saved = eventTexts.at(15);
    QString longText;
    while (longText.size() < 320)
        longText += QString::fromUtf8("Spegnimento del sistema operativo non riuscita, ");
    eventTexts[15] = longText;
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.phones = QStringList{"4444"};
    }
    post(15, QDateTime(QDate(2018, 10, 30), QTime(14, 5, 9)));
    WAIT_COMPARE(smsLogRows().size(), 6, 60000);
    eventTexts[15] = saved;
    QCOMPARE(smsLogRows().mid(3), (QStringList{"4444|15|1", "4444|15|1", "4444|15|1"}));
    const QStringList pdus = m_modem.log("PDU").mid(3);
    QCOMPARE(pdus.size(), 3);
    QVERIFY(m_modem.log("REFUSED").isEmpty());
    const QString script = QStringLiteral(
        "import gammu,sys\n"
        "m=[[gammu.DecodePDU(bytes.fromhex(x),SMSC=True)] for x in sys.argv[1:]]\n"
        "l=gammu.LinkSMS(m)\n"
        "print(len(l),len(l[0]))\n"
        "print(''.join(e['Buffer'] or '' for e in gammu.DecodeSMS(l[0])['Entries']))");
    const QStringList out = QString::fromUtf8(pythonOutput(script, pdus)).split('\n');
    QCOMPARE(out.value(0), QStringLiteral("1 3"));
    QCOMPARE(out.value(1), "2018-10-30 14:05:09," + longText);
}

namespace {

// Whether a descriptor of this process still leads to the device.
bool holdsDevice(const QString &device)
{
    return descriptorOf(device) >= 0;
}

int countLines(const QString &file, const QString &text)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(f.readAll()).count(text);
}

} // namespace

// The device goes while the thread idles: its port's reads fail as the kernel fails them
// for a device pulled out, and QSerialPort reports a ResourceError. The port is taken as
// failed at once. An alarm raised while it is failed is dropped, not sent once the device
// is back; a test message the user asked for is sent, and so is an alarm raised after.
void SmsModemTest::goneWhileIdleDropsWhatWaited()
{
    QVERIFY(m_modem.start());
    const int mask = maskSelecting(15);
    QVERIFY(mask);
    enableSms(m_modem.pty(), mask, QStringList{"111"});
    startFastThread();
    WAIT_COMPARE(modemState(), 4, 60000);
    const QString slave = m_modem.log("SLAVE").value(0);
    const int port = descriptorOf(slave);
    QVERIFY(port >= 0);

    // Its name goes, and its descriptor answers every read with EBADF from now on. The
    // terminal that comes back is the same one, which the fake modem holds open: the
    // exclusive mode the port set on it is lifted, as a new device has none, so that a
    // user other than root may open it again.
    QCOMPARE(::ioctl(port, TIOCNXCL), 0);
    QVERIFY(QFile::remove(m_modem.pty()));
    const int gone = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    QVERIFY(gone >= 0);
    QCOMPARE(::dup2(gone, port), port);
    ::close(gone);
    WAIT_COMPARE(modemState(), 1, 10000);
    QCOMPARE(countLines(m_dir.path() + "/serial.log", QStringLiteral("SMS: modem port failed")), 1);
    QCOMPARE(countLines(m_dir.path() + "/serial.log",
                        QStringLiteral("SMS: modem port failed: the device %1 is gone\n").arg(m_modem.pty())),
             1);

    // An alarm and a test message are queued while the port still counts as failed, and
    // the name leads to the modem again in the same breath.
    {
        QWriteLocker l(&smsConfig.lock);
        QCOMPARE(smsConfig.modemState, 1);
        EventRecord alarm;
        alarm.code = 15;
        alarm.time = QDateTime(QDate(2018, 10, 30), QTime(14, 0, 0));
        smsConfig.SmsEventQueue.append(alarm);
        EventRecord test;
        test.code = SmsTestEventCode;
        smsConfig.SmsEventQueue.append(test);
        smsConfig.countryCode = QStringLiteral("+86");
        smsConfig.testNumber = QStringLiteral("13912345678");
        QVERIFY(QFile::link(slave, m_modem.pty()));
    }
    WAIT_COMPARE(modemState(), 4, 60000);
    QVERIFY(holdsDevice(slave));
    post(BatteryTestEventCode, QDateTime(QDate(2018, 10, 30), QTime(14, 5, 9)));
    // The queue is sent in order: once the later alarm is in the log, the earlier ones were
    // judged.
    WAIT_VERIFY(smsLogRows().contains("111|64|1"), 20000);
    QCOMPARE(smsLogRows(), (QStringList{"8613912345678|75|1", "111|64|1"}));
    QCOMPARE(m_modem.log("PDU").size(), 2);
    QCOMPARE(countLines(m_dir.path() + "/serial.log", QStringLiteral("while it had failed are not sent: 1\n")), 1);
}

void SmsModemTest::upsPortIsLeftToTheUps_data()
{
    // ups: the UPS's port as ComName names it, "slave" the terminal's /dev/pts name and
    // "link" the modem's own name; whileOpen: the UPS takes it once the modem is ready.
    QTest::addColumn<QString>("ups");
    QTest::addColumn<bool>("whileOpen");
    QTest::newRow("another name of the UPS's device") << "slave" << false;
    QTest::newRow("the UPS's name") << "link" << false;
    QTest::newRow("taken by the UPS while the modem is ready") << "slave" << true;
}

// The modem's port is the UPS's device on a COM link: the modem is never opened (or is
// closed at once), the state is an open failure that says why, serial.log names both
// ports once, and not one command reaches the device. Once the UPS talks over USB the
// modem comes up on it.
void SmsModemTest::upsPortIsLeftToTheUps()
{
    QFETCH(QString, ups);
    QFETCH(bool, whileOpen);
    const auto noLink = qScopeGuard([] {
        QWriteLocker l(&commConfig.lock);
        commConfig.DeviceComMode = 0;
        commConfig.ComName.clear();
    });
    QVERIFY(m_modem.start());
    const QString slave = QFileInfo(m_modem.pty()).canonicalFilePath();
    QVERIFY2(slave.startsWith("/dev/pts/"), qPrintable(slave));
    const QString upsPort = ups == QLatin1String("slave") ? slave : m_modem.pty();
    {
        QWriteLocker l(&commConfig.lock);
        commConfig.DeviceComMode = int(DeviceMode::SinglePhaseCom);
        commConfig.ComName = whileOpen ? QStringLiteral("None") : upsPort;
    }
    const int mask = maskSelecting(15);
    QVERIFY(mask);
    enableSms(m_modem.pty(), mask, QStringList{"111"});
    startFastThread();
    if (whileOpen) {
        WAIT_COMPARE(modemState(), 4, 60000);
        QVERIFY(holdsDevice(slave));
        QWriteLocker l(&commConfig.lock);
        commConfig.ComName = upsPort;
    }
    WAIT_VERIFY(modemState() == 1 && SmsThread::modemPortIsUpsPort(), 20000);
    const QString line = QStringLiteral("SMS: the modem port %1 is the UPS's port %2; the modem is not opened\n")
                             .arg(m_modem.pty(), upsPort);
    const QString log = m_dir.path() + "/serial.log";
    WAIT_COMPARE(countLines(log, line), 1, 10000);
    QVERIFY(!holdsDevice(slave));
    const int commands = m_modem.log("CMD").size();
    if (!whileOpen)
        QCOMPARE(commands, 0);
    // An alarm meanwhile goes nowhere: the pass that drops it leaves the modem shut.
    post(15, QDateTime::currentDateTime());
    WAIT_VERIFY([] { QReadLocker l(&smsConfig.lock); return smsConfig.SmsEventQueue.isEmpty(); }(), 10000);
    QCOMPARE(modemState(), 1);
    QVERIFY(!holdsDevice(slave));
    QCOMPARE(m_modem.log("CMD").size(), commands);
    QVERIFY(m_modem.log("PDU").isEmpty());

    // The UPS on USB: the port is the modem's.
    {
        QWriteLocker l(&commConfig.lock);
        commConfig.DeviceComMode = int(DeviceMode::SinglePhaseUsb);
    }
    WAIT_COMPARE(modemState(), 4, 60000);
    QVERIFY(!SmsThread::modemPortIsUpsPort());
    QVERIFY(holdsDevice(slave));
    QCOMPARE(m_modem.log("CMD").mid(commands).value(0), QStringLiteral("AT+CPIN?"));
    QCOMPARE(countLines(log, line), 1);
}

// The modem's line hangs up while its name stays (as the far end's close does): the port
// is taken as failed, serial.log says why, and the state stays an open failure while the
// port cannot be had again (the test holds the device's flock once the port let it go).
void SmsModemTest::hangUpFailsThePort()
{
    if (::geteuid() != 0)
        QSKIP("hanging a terminal up while its name stays (TIOCVHANGUP) needs root");
    QVERIFY(m_modem.start());
    enableSms(m_modem.pty(), 0, {});
    startFastThread();
    WAIT_COMPARE(modemState(), 4, 60000);
    const QString slave = QFileInfo(m_modem.pty()).canonicalFilePath();
    QVERIFY(holdsDevice(slave));

    // Root opens past the port's exclusive mode.
    const int mine = ::open(QFile::encodeName(slave).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(mine >= 0);
    QCOMPARE(::ioctl(mine, TIOCVHANGUP), 0);
    // Blocks until the port's own flock is gone, which the next failure or a stop ends.
    std::atomic<int> locked{-1};
    std::thread locker([mine, &locked] { locked = ::flock(mine, LOCK_EX); });
    const auto release = qScopeGuard([&] {
        if (locker.joinable()) {
            if (locked != 0 && m_thread)
                m_thread->stopThread();
            locker.join();
        }
        ::close(mine);
    });
    WAIT_COMPARE(modemState(), 1, 20000);
    locker.join();
    QCOMPARE(locked.load(), 0);
    const QString log = m_dir.path() + "/serial.log";
    QCOMPARE(countLines(log, QStringLiteral("SMS: modem port failed: ")), 1);
    QCOMPARE(countLines(log, QStringLiteral("SMS: modem port failed: the device hung up\n")), 1);
    QVERIFY(QFile::exists(m_modem.pty()));
    // Tried again and refused while the test holds the device.
    QFile comm(QStringLiteral("/proc/self/comm"));
    QVERIFY(comm.open(QIODevice::ReadOnly));
    const QString busy = QStringLiteral("SMS: %1: the port is busy; %2 (process %3) holds it\n")
                             .arg(m_modem.pty(), QString::fromLocal8Bit(comm.readAll().trimmed()))
                             .arg(QCoreApplication::applicationPid());
    WAIT_COMPARE(countLines(log, busy), 1, 20000);
    QCOMPARE(modemState(), 1);

    // Let go: the modem is taken up again.
    QCOMPARE(::flock(mine, LOCK_UN), 0);
    SmsThread::wake();
    WAIT_COMPARE(modemState(), 4, 60000);
}

void SmsModemTest::unplugAndReturn_data()
{
    QTest::addColumn<bool>("stopWhileAway");
    QTest::addColumn<bool>("testQueued");
    QTest::newRow("modem returns") << false << false;
    QTest::newRow("modem returns, test queued before") << false << true;
    QTest::newRow("stopped while away") << true << false;
}

// The modem is unplugged at the first AT+CMGS of a queue of four events to two numbers
// and comes back under the same name 8 s later. The pauses keep their real length: the
// bounds are the retry pace and the bring-up of the modem.
void SmsModemTest::unplugAndReturn()
{
    QFETCH(bool, stopWhileAway);
    QFETCH(bool, testQueued);
    QVERIFY(m_modem.start());
    m_modem.setControl(QStringLiteral("unplug"), QStringLiteral("cmgs"));
    m_modem.setControl(QStringLiteral("away"), QStringLiteral("8"));
    const int mask = maskSelecting(15);
    QVERIFY(mask);
    enableSms(m_modem.pty(), mask, QStringList{"111", "2222"});
    m_thread = new SmsThread;
    m_thread->start();
    WAIT_COMPARE(modemState(), 4, 90000);
    const QString firstSlave = m_modem.log("SLAVE").value(0);
    QVERIFY(holdsDevice(firstSlave));

    // The trace holds the earlier tests' traffic too; its ids are the seconds of the rows.
    const qint64 posted = QDateTime::currentSecsSinceEpoch();
    // In one go, so that the whole queue is there before the first send: a test message
    // asked for before the port failed goes with it, as the events do.
    {
        QWriteLocker l(&smsConfig.lock);
        for (int i = 0; i < 4; ++i) {
            EventRecord e;
            e.code = 15;
            e.time = QDateTime(QDate(2018, 10, 30), QTime(14, 0, i));
            smsConfig.SmsEventQueue.append(e);
        }
        if (testQueued) {
            smsConfig.countryCode = QStringLiteral("+86");
            smsConfig.testNumber = QStringLiteral("13912345678");
            EventRecord test;
            test.code = SmsTestEventCode;
            test.time = QDateTime::currentDateTime();
            smsConfig.SmsEventQueue.append(test);
        }
    }
    WAIT_VERIFY(m_modem.noted("UNPLUGGED"), 30000);
    // What failed, in words.
    WAIT_VERIFY(countLines(m_dir.path() + "/serial.log", QStringLiteral("SMS: modem port failed: ")) == 1,
                             10000);
    QCOMPARE(countLines(m_dir.path() + "/serial.log", QStringLiteral("SMS: modem port failed: the device hung up\n"))
                 + countLines(m_dir.path() + "/serial.log",
                              QStringLiteral("SMS: modem port failed: the device %1 is gone\n").arg(m_modem.pty())),
             1);

    // The dead port is left within seconds, and nothing waits for it.
    WAIT_VERIFY(!holdsDevice(firstSlave), 5000);
    WAIT_COMPARE(modemState(), 1, 5000);
    WAIT_VERIFY([] { QReadLocker l(&smsConfig.lock); return smsConfig.SmsEventQueue.isEmpty(); }(),
                             5000);
    if (stopWhileAway) {
        // The reopen sleep would end by itself within 5 s, too soon to tell on a busy
        // machine; that a stop ends a sleep at once is checked where it has no end of its own.
        QElapsedTimer exit;
        exit.start();
        m_thread->stopThread();
        QVERIFY2(m_thread->wait(20000), "the thread stopped while the modem was away did not end");
        qInfo("exit in %lld ms", exit.elapsed());
        return;
    }

    WAIT_VERIFY(m_modem.noted("RETURNED"), 30000);
    QElapsedTimer back;
    back.start();
    const auto commandsSinceReturn = [this] {
        QStringList out;
        bool returned = false;
        for (const QByteArray &line : m_modem.logLines()) {
            returned |= line == "RETURNED";
            if (returned && line.startsWith("CMD "))
                out << QString::fromLatin1(line.mid(4));
        }
        return out;
    };
    // Found on the reopen pace (5 s) by the thread itself: a thread that no longer
    // tries, or tries far more slowly, misses four of its tries.
    WAIT_VERIFY(!commandsSinceReturn().isEmpty(), 20000);
    qInfo("first command %lld ms after the modem's return", back.elapsed());

    // An event raised now reaches both numbers once the modem is brought up again (some
    // ten seconds of pauses).
    post(15, QDateTime(QDate(2018, 10, 30), QTime(14, 5, 9)));
    WAIT_COMPARE(m_modem.log("PDU").size(), 2, 30000);
    qInfo("next event's message %lld ms after the modem's return", back.elapsed());
    const QStringList numbers{"+111", "+2222"};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject d = gammuDecode(m_modem.log("PDU").at(i));
        QCOMPARE(d.value("number").toString(), numbers.at(i));
        QCOMPARE(d.value("text").toString(), "2018-10-30 14:05:09," + eventTexts.at(15));
    }
    // The message being sent counts failed once; the rest of the queue went with the port.
    WAIT_COMPARE(smsLogRows().size(), 3, 10000);
    QCOMPARE(smsLogRows(), (QStringList{"111|15|0", "111|15|1", "2222|15|1"}));
    QCOMPARE(countLines(m_dir.path() + "/serial.log", QStringLiteral("SMS: modem port failed")), 1);
    bool sinceUnplug = false;
    for (const TraceRow &r : DebugMemory::rows(QStringLiteral("sms"))) {
        sinceUnplug |= r.id >= posted;
        QVERIFY2(r.id < posted || !r.string.contains(QLatin1String("AT+CFUN")),
                 "a modem restart on a port that was gone");
    }
    QVERIFY(sinceUnplug);
    QVERIFY(holdsDevice(m_modem.log("SLAVE").value(1)));

    QElapsedTimer exit;
    exit.start();
    m_thread->stopThread();
    QVERIFY2(m_thread->wait(20000), "the thread stopped after the modem's return did not end");
    qInfo("exit in %lld ms", exit.elapsed());
}

QTEST_GUILESS_MAIN(SmsModemTest)

#include "tst_smsmodem.moc"
