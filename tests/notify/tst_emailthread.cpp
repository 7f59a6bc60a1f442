// The e-mail thread's tick with an injected clock, against aiosmtpd on loopback: the
// daily and monthly reports, the event mails, the queue and the results in the alarm log.
#include <QFile>
#include <QJsonArray>
#include <QReadLocker>
#include <QScopeGuard>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/events.h"
#include "core/logkind.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/vocabulary.h"
#include "notify/emailthread.h"
#include "recording/logfiles.h"
#include "tests/support/eventselectionrows.h"
#include "tests/support/logdbreader.h"
#include "tests/support/smtptestserver.h"
#include "tests/support/threadwakesupport.h"
#include "tests/support/waitfor.h"

// Drives an EmailThread by hand at chosen 2018 dates and checks which mails reach a local SMTP
// server and which result codes land in the shared alarm queue. A test points the global
// emailConfig at the server, posts event records, calls tick() and compares the mails, the
// remaining e-mail queue and AlarmEventQueue, where 79 stands for a sent mail and 80 for a failed
// one. Sending ends before tick() returns, so queues are read at once while the server's mail
// count is polled. The last two tests start the real thread and run on the wall clock. Settings
// and queues are process-wide, so init() empties the queues before each test.
class EmailThreadTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void dailyReportOncePerDay();
    void dailyReportOnTheSecond_data();
    void dailyReportOnTheSecond();
    void monthlyReportOnReportDay();
    void selectedEventsMailedOthersDropped();
    void selectionHoldsForEveryCode_data();
    void selectionHoldsForEveryCode();
    void queueKeptWhileEmailOff();
    void backlogBoundedWhenEmailOff();
    void everyFailedSendLogged();
    void noRecipientsDropsOneSelectedEvent();
    void threadTicksAndStops();
    void offThreadSleepsUntilWoken();

private:
    static void configure(bool on, const QString &dataTime, int reportDay, int eventFlag,
                          const QStringList &recipients);
    static void queueEvents(const QList<int> &codes);
    static QList<int> alarmCodes();
    static int emailQueueSize();
    QStringList subjects() const;

    // One directory serves the whole run, so log files written by one test are still there for the
    // next.
    QTemporaryDir m_dir;
    // Replaced before each test, so mail numbers start again at 1 and the port has to be read
    // anew.
    std::unique_ptr<SmtpTestServer> m_server;
};

namespace {
QDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// One step of a run: a tick at a time with e-mail on or off, and whether it sends the
// day's report; or a restart of the program (a new thread object).
struct TickStep {
    // Restart carries no time: the run loop replaces the thread and skips the tick for it.
    enum Kind { On, Off, Restart } kind = On;
    QDateTime time;
    bool sends = false;
};

TickStep on(const QDateTime &time) { return {TickStep::On, time, false}; }
// Implies e-mail on; a step that expects a report with e-mail off cannot be written with these
// helpers.
TickStep sends(const QDateTime &time) { return {TickStep::On, time, true}; }
TickStep off(const QDateTime &time) { return {TickStep::Off, time, false}; }
TickStep restart() { return {TickStep::Restart, QDateTime(), false}; }
} // namespace

// QTest::addColumn and QFETCH need the step list as a metatype. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TickStep)
Q_DECLARE_METATYPE(QList<TickStep>)

void EmailThreadTest::initTestCase()
{
    // The paths must point into the temporary directory before ensureLogDirs() runs, or it would
    // work on other directories.
    appPaths[analogLogDir] = m_dir.filePath("analogLogdb");
    appPaths[alarmLogDir] = m_dir.filePath("alarmLogdb");
    ensureLogDirs();
    initEventTexts();
    QWriteLocker lock(&commConfig.lock);
    // Single-phase is the mode the tests assume; selectionHoldsForEveryCode changes it per row and
    // puts 1 back.
    commConfig.DeviceComMode = 1;
}

void EmailThreadTest::init()
{
    // A fresh server per test keeps mails of an earlier test out of the counts. It turns down one
    // address, which everyFailedSendLogged uses to make sends fail.
    m_server.reset(new SmtpTestServer);
    QVERIFY(m_server->start({"--refuse", "refused@example.com"}));
    { QWriteLocker l(&AlarmEventQueue.lock); AlarmEventQueue.items.clear(); }
    { QWriteLocker l(&EmailEventQueue.lock); EmailEventQueue.items.clear(); }
    { QWriteLocker l(&smsConfig.lock); smsConfig.SmsEventQueue.clear(); }
}

// Sets the e-mail settings under one write lock, but not the port: this is a static method and
// cannot reach m_server, so tests that send store the port themselves. An empty dataTime leaves
// out the daily report and reportDay 0 the monthly one.
void EmailThreadTest::configure(bool on, const QString &dataTime, int reportDay, int eventFlag,
                                const QStringList &recipients)
{
    QWriteLocker lock(&emailConfig.lock);
    emailConfig.Emailflag = on;
    emailConfig.DataTime = dataTime;
    emailConfig.ReportDay = reportDay;
    emailConfig.EventFlag = eventFlag;
    emailConfig.recipients = recipients;
    emailConfig.SenderAdr = QStringLiteral("ups@example.com");
    emailConfig.SenderName = QStringLiteral("UPS");
    emailConfig.ServerHostaddr = QStringLiteral("127.0.0.1");
    emailConfig.Emailauthflag = false;
    emailConfig.Emailsecureflag = false;
}

// Posts the codes as one batch in the given order. The batch reaches the alarm, e-mail and SMS
// queues, so the posted codes come first in alarmCodes(), ahead of any send results. The fixed
// time shows up again in the mail body.
void EmailThreadTest::queueEvents(const QList<int> &codes)
{
    QList<EventRecord> records;
    for (int code : codes) {
        EventRecord r;
        r.code = code;
        r.time = at(2018, 3, 5, 9, 7, 3);
        records << r;
    }
    postEventRecords(records);
}

// Returns posted events and send results together, in queue order; a test therefore has to expect
// its own posted codes too.
QList<int> EmailThreadTest::alarmCodes()
{
    QList<int> codes;
    QReadLocker l(&AlarmEventQueue.lock);
    for (const EventRecord &r : AlarmEventQueue.items)
        codes << r.code;
    return codes;
}

int EmailThreadTest::emailQueueSize()
{
    QReadLocker l(&EmailEventQueue.lock);
    return EmailEventQueue.items.size();
}

// The server numbers its mails from 1, in the order the comparisons rely on.
QStringList EmailThreadTest::subjects() const
{
    QStringList out;
    for (int i = 1; i <= m_server->mailCount(); ++i)
        out << m_server->mail(i).value("subject").toString();
    return out;
}

void EmailThreadTest::dailyReportOncePerDay()
{
    { QWriteLocker l(&emailConfig.lock); emailConfig.ServerHostPort = m_server->port; }
    configure(true, "08:30:00", 0, 0, {"ops@example.com"});
    // The report reads today's log: the attachment must hold its rows byte for byte.
    const QString day = QDate::currentDate().toString("yyyyMMdd");
    // The log is picked by the real date although the ticks are dated 2018, so both the file and
    // the expected attachment name are built from today.
    const QString log = m_dir.filePath("analogLogdb/SphUPSAnalog" + day + ".db");
    QVERIFY(execOnLog(log, buildCreateTableSql(LogSphAnalog)));
    QVERIFY(execOnLog(log, "insert into data values('2018-03-05 08:00:00','230.0','0.0',"
                           "'229.5','35.0','50.0','27.1','30.5','100.0','45.0')"));

    EmailThread thread;
    // Gives the thread an earlier tick in the same run; without it the tick at 08:30:02 would be
    // the first one and send nothing.
    thread.tick(at(2018, 3, 5, 8, 29, 59));
    QCOMPARE(m_server->mailCount(), 0);
    // 08:30:00 itself was missed: the next tick still sends, and only once.
    thread.tick(at(2018, 3, 5, 8, 30, 2));
    // The tick before this one was already past 08:30:00, so the report time is not crossed again,
    // here or at 23:00.
    thread.tick(at(2018, 3, 5, 8, 30, 3));
    thread.tick(at(2018, 3, 5, 23, 0, 0));
    WAIT_COMPARE(m_server->mailCount(), 1, 5000);
    const QJsonObject mail = m_server->mail(1);
    QCOMPARE(mail.value("subject").toString(), QStringLiteral("UPS Report"));
    const QJsonArray files = mail.value("attachments").toArray();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.at(0)["filename"].toString(), "SphUPSAnalog" + day + ".csv");
    // The attachment is compared after base64 decoding, so the header row, the column order and
    // the CRLF line ends all count.
    QCOMPARE(QByteArray::fromBase64(files.at(0)["base64"].toString().toLatin1()),
             QByteArray("Date/Time,InputVolt,InputUnnormalVolt,OutputVolt,Load,InputFreq,"
                        "BatteryVolt,Temperature,BatteryCapacity,BatRemainingtime\r\n"
                        "2018-03-05 08:00:00,230.0,0.0,229.5,35.0,50.0,27.1,30.5,100.0,45.0\r\n"));
    // Sent: the CSV is gone.
    QVERIFY(!QFile::exists(m_dir.filePath("analogLogdb/SphUPSAnalog" + day + ".csv")));

    // Still before the report time on the new day. The next tick, at 08:31:00, is the first past
    // it and sends the second report.
    thread.tick(at(2018, 3, 6, 8, 29, 0));
    QCOMPARE(m_server->mailCount(), 1);
    thread.tick(at(2018, 3, 6, 8, 31, 0));
    WAIT_COMPARE(m_server->mailCount(), 2, 5000);
    QCOMPARE(alarmCodes(), (QList<int>{79, 79}));
}

// Report time 08:30:00, days 5 and 6 March: the report goes on the tick that reads that
// second, or on the tick after one that came before it in the same run with e-mail on;
// never on the first tick of a run or after switching e-mail on.
void EmailThreadTest::dailyReportOnTheSecond_data()
{
    QTest::addColumn<QList<TickStep>>("steps");
    QTest::newRow("started past the time")
        << QList<TickStep>{on(at(2018, 3, 5, 8, 30, 1)), on(at(2018, 3, 5, 8, 30, 2)),
                           on(at(2018, 3, 5, 23, 59, 59))};
    // The new thread knows nothing of the tick at 08:30:00, so 08:30:05 is a first tick and the
    // report is not sent twice.
    QTest::newRow("restarted past the time")
        << QList<TickStep>{sends(at(2018, 3, 5, 8, 30, 0)), restart(),
                           on(at(2018, 3, 5, 8, 30, 5)), on(at(2018, 3, 5, 8, 30, 6))};
    // The tick at 08:30:00.600 reads the same second as the one that sent, and must not send
    // again.
    QTest::newRow("started past the time, the second itself next day")
        << QList<TickStep>{on(at(2018, 3, 5, 12, 0, 0)), on(at(2018, 3, 5, 12, 0, 1)),
                           on(at(2018, 3, 6, 8, 29, 59)), sends(at(2018, 3, 6, 8, 30, 0)),
                           on(at(2018, 3, 6, 8, 30, 0, 600)), on(at(2018, 3, 6, 8, 30, 1))};
    // From 12:00:00 to 08:29:59 the next day no report time is passed; from 08:29:59 to 08:30:01
    // one is, so only the later tick sends.
    QTest::newRow("started past the time, the second skipped next day")
        << QList<TickStep>{on(at(2018, 3, 5, 12, 0, 0)), on(at(2018, 3, 6, 8, 29, 59)),
                           sends(at(2018, 3, 6, 8, 30, 1)), on(at(2018, 3, 6, 8, 30, 2))};
    // The tick at 08:00:00 came before the report time, but the off tick at 08:10:00 ends that
    // stretch. 09:00:00 thus counts as the first tick after switching on, and the next report is
    // the one of 6 March.
    QTest::newRow("switched on past the time")
        << QList<TickStep>{on(at(2018, 3, 5, 8, 0, 0)), off(at(2018, 3, 5, 8, 10, 0)),
                           on(at(2018, 3, 5, 9, 0, 0)), on(at(2018, 3, 5, 9, 0, 1)),
                           sends(at(2018, 3, 6, 8, 30, 0))};
    // The off tick falls on the report second itself, so that day's report is lost rather than
    // made up at 08:30:01.
    QTest::newRow("off on the second")
        << QList<TickStep>{on(at(2018, 3, 5, 8, 29, 59)), off(at(2018, 3, 5, 8, 30, 0)),
                           on(at(2018, 3, 5, 8, 30, 1)), on(at(2018, 3, 5, 8, 30, 2))};
}

void EmailThreadTest::dailyReportOnTheSecond()
{
    QFETCH(QList<TickStep>, steps);
    { QWriteLocker l(&emailConfig.lock); emailConfig.ServerHostPort = m_server->port; }
    configure(true, "08:30:00", 0, 0, {"ops@example.com"});
    // Held by pointer so that a restart step can put a new object, with no memory of earlier
    // ticks, in its place.
    auto thread = std::make_unique<EmailThread>();
    // Grows by one 79 per expected report and is compared after each tick, so a report sent too
    // early or too late fails at the step where it happens.
    QList<int> results;
    QStringList reportSubjects;
    for (const TickStep &step : qAsConst(steps)) {
        if (step.kind == TickStep::Restart) {
            thread = std::make_unique<EmailThread>();
            continue;
        }
        { QWriteLocker l(&emailConfig.lock); emailConfig.Emailflag = step.kind == TickStep::On; }
        thread->tick(step.time);
        if (step.sends) {
            results << 79;
            reportSubjects << QStringLiteral("UPS Report");
        }
        // A send is over when tick returns, its result logged.
        QVERIFY2(alarmCodes() == results, qPrintable(step.time.toString(Qt::ISODateWithMs)));
    }
    // Mails are counted once at the end, since the server may record them a little after the send
    // is over.
    WAIT_COMPARE(m_server->mailCount(), results.size(), 5000);
    QCOMPARE(subjects(), reportSubjects);
}

void EmailThreadTest::monthlyReportOnReportDay()
{
    { QWriteLocker l(&emailConfig.lock); emailConfig.ServerHostPort = m_server->port; }
    // With no daily time set, each mail counted here is a monthly report.
    configure(true, QString(), 20, 0, {"ops@example.com"});
    EmailThread thread;
    thread.tick(at(2018, 3, 19, 23, 59, 59));
    // The first tick of the day sends; the rest of the day does not.
    thread.tick(at(2018, 3, 20, 10, 0, 0));
    thread.tick(at(2018, 3, 20, 10, 0, 1));
    thread.tick(at(2018, 3, 20, 23, 0, 0));
    WAIT_COMPARE(m_server->mailCount(), 1, 5000);
    // The day after the report day sends nothing, even on its first tick.
    thread.tick(at(2018, 3, 21, 0, 0, 0));
    // A new month makes the report due again: 20 April is the next day numbered 20, and five
    // seconds past midnight is its first tick.
    thread.tick(at(2018, 4, 20, 0, 0, 5));
    WAIT_COMPARE(m_server->mailCount(), 2, 5000);
    const QJsonArray files = m_server->mail(2).value("attachments").toArray();
    QCOMPARE(files.size(), 1);
    // The monthly report carries the alarm log, named by the real year and month and not by the
    // tick's April 2018.
    QCOMPARE(files.at(0)["filename"].toString(),
             "SphUPSAlarm" + QDate::currentDate().toString("yyyyMM") + ".csv");
    QCOMPARE(alarmCodes(), (QList<int>{79, 79}));
}

void EmailThreadTest::selectedEventsMailedOthersDropped()
{
    { QWriteLocker l(&emailConfig.lock); emailConfig.ServerHostPort = m_server->port; }
    // Bit 7 selects events 14 and 15 of a single-phase UPS; 2 is not selected; 64 is a
    // command event and always goes.
    configure(true, QString(), 0, 1 << 7, {"ops@example.com"});
    // The unselected 2 sits between two selected codes, so the test also shows that a dropped
    // event does not stop the drain.
    queueEvents({15, 2, BatteryTestEventCode});
    EmailThread thread;
    thread.tick(at(2018, 3, 5, 9, 7, 4));
    // One tick empties the whole queue: 15 and 64 are mailed, 2 is discarded without a mail or a
    // result code.
    QCOMPARE(emailQueueSize(), 0);
    WAIT_COMPARE(m_server->mailCount(), 2, 5000);
    QCOMPARE(subjects(), (QStringList{"Corvane:Utility supply fault",
                                      "Corvane:Battery test command"}));
    QCOMPARE(m_server->mail(1).value("html").toString(),
             QStringLiteral("\r\n\r\nTime:2018-03-05 09:07:03<br/>Log Event:Utility supply fault\r\n"));
    // Every send's result, not just the first of the drain.
    QCOMPARE(alarmCodes(), (QList<int>{15, 2, BatteryTestEventCode, 79, 79}));
}

void EmailThreadTest::selectionHoldsForEveryCode_data()
{
    eventselection::addRows();
    eventselection::addEdgeRows();
}

// Each row gives a device mode, an event mask and the codes that must be mailed. Codes the mask
// can switch off are posted together with one command event, and a single tick has to sort them.
void EmailThreadTest::selectionHoldsForEveryCode()
{
    QFETCH(int, mode);
    QFETCH(int, mask);
    QFETCH(QList<int>, sent);
    {
        QWriteLocker l(&commConfig.lock);
        commConfig.DeviceComMode = mode;
    }
    // A failing comparison returns from the function early; the guard still restores the mode, so
    // later rows and tests are not run in the wrong one.
    const auto singlePhase = qScopeGuard([] {
        QWriteLocker l(&commConfig.lock);
        commConfig.DeviceComMode = 1;
    });
    { QWriteLocker l(&emailConfig.lock); emailConfig.ServerHostPort = m_server->port; }
    configure(true, QString(), 0, mask, {"ops@example.com"});
    // The command event is posted last and goes whatever the mask, so a row's sent list has to
    // name it as well.
    queueEvents(eventselection::deselectableCodes(mode) + QList<int>{BatteryTestEventCode});
    EmailThread thread;
    thread.tick(at(2018, 3, 5, 9, 7, 4));
    QCOMPARE(emailQueueSize(), 0);
    QStringList expected;
    // Texts are looked up by event code, which needs the table filled by initEventTexts(). The
    // order of sent must match the posting order, because the subjects are compared as a list.
    for (int code : sent)
        expected << QStringLiteral("Corvane:") + eventTexts.at(code);
    WAIT_COMPARE(m_server->mailCount(), sent.size(), 5000);
    QCOMPARE(subjects(), expected);
}

void EmailThreadTest::queueKeptWhileEmailOff()
{
    { QWriteLocker l(&emailConfig.lock); emailConfig.ServerHostPort = m_server->port; }
    // Report time, report day and event mask all fit the ticks below, so the off flag is the one
    // thing holding mail back.
    configure(false, "08:30:00", 5, 1 << 7, {"ops@example.com"});
    queueEvents({15, 14});
    EmailThread thread;
    thread.tick(at(2018, 3, 5, 8, 30, 0));
    thread.tick(at(2018, 3, 5, 8, 30, 1));
    QCOMPARE(emailQueueSize(), 2);
    // Leaves time for a stray mail to arrive; a count read at once could miss it.
    QTest::qWait(200);
    QCOMPARE(m_server->mailCount(), 0);
    QCOMPARE(alarmCodes(), (QList<int>{15, 14}));

    // Switched on later that day: the monthly report, then the backlog oldest first; the
    // daily report's second passed while e-mail was off.
    configure(true, "08:30:00", 5, 1 << 7, {"ops@example.com"});
    // The monthly report needs no earlier tick with e-mail on, so it goes here, while the daily
    // one does not. That gives one report and two events, hence three 79 codes after the posted 15
    // and 14.
    thread.tick(at(2018, 3, 5, 12, 0, 0));
    QCOMPARE(emailQueueSize(), 0);
    QCOMPARE(alarmCodes(), (QList<int>{15, 14, 79, 79, 79}));
    WAIT_COMPARE(m_server->mailCount(), 3, 5000);
    QCOMPARE(subjects(), (QStringList{"UPS Report", "Corvane:Utility supply fault",
                                      "Corvane:Utility supply normal"}));
    QCOMPARE(m_server->mail(1).value("attachments").toArray().at(0)["filename"].toString(),
             "SphUPSAlarm" + QDate::currentDate().toString("yyyyMM") + ".csv");
}

// A backlog queued while e-mail was on is cut to the newest 20 by the first tick that
// finds e-mail off, with one serial.log line.
void EmailThreadTest::backlogBoundedWhenEmailOff()
{
    setSerialLogPath(m_dir.filePath("serial.log"));
    resetSerialLog();
    // Puts the log path back even when a comparison fails, so later tests do not write into this
    // file.
    const auto restore = qScopeGuard([] { setSerialLogPath(QString()); });
    configure(true, QString(), 0, 0, {"ops@example.com"});
    QList<int> codes;
    // The codes run 64, 65, 66 over and over. The newest 20 start at index 10 with 65 and end with
    // 66, while the oldest 20 would start with 64, so the comparison shows which end was cut.
    for (int i = 0; i < 30; ++i)
        codes << 64 + i % 3;
    queueEvents(codes);
    // Posting with e-mail on does not cut the backlog: all 30 are still there before the first off
    // tick.
    QCOMPARE(emailQueueSize(), 30);
    configure(false, QString(), 0, 0, {"ops@example.com"});
    EmailThread thread;
    thread.tick(at(2018, 3, 5, 9, 7, 4));
    // With 20 events left there is nothing more to cut, so this tick must not add a second log
    // line.
    thread.tick(at(2018, 3, 5, 9, 7, 5));
    QList<int> kept;
    {
        QReadLocker l(&EmailEventQueue.lock);
        for (const EventRecord &r : EmailEventQueue.items)
            kept << r.code;
    }
    QCOMPARE(kept, codes.mid(10));
    QFile log(m_dir.filePath("serial.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(log.readAll()).count("Email: off;"), 1);
    QCOMPARE(m_server->mailCount(), 0);
}

void EmailThreadTest::everyFailedSendLogged()
{
    { QWriteLocker l(&emailConfig.lock); emailConfig.ServerHostPort = m_server->port; }
    // The server started in init() refuses this address, so each of the three sends fails.
    configure(true, QString(), 0, 0, {"refused@example.com"});
    queueEvents({BatteryTestEventCode, BuzzerEventCode, CancelTestEventCode});
    EmailThread thread;
    thread.tick(at(2018, 3, 5, 9, 7, 4));
    // A failed event is not put back for another try; it leaves the queue and shows up as one 80
    // in the alarm log.
    QCOMPARE(emailQueueSize(), 0);
    QCOMPARE(m_server->mailCount(), 0);
    QCOMPARE(alarmCodes(), (QList<int>{BatteryTestEventCode, BuzzerEventCode, CancelTestEventCode, 80, 80, 80}));
    // The results go to the alarm log only.
    { QReadLocker l(&smsConfig.lock); QCOMPARE(smsConfig.SmsEventQueue.size(), 3); }
}

void EmailThreadTest::noRecipientsDropsOneSelectedEvent()
{
    { QWriteLocker l(&emailConfig.lock); emailConfig.ServerHostPort = m_server->port; }
    // With no recipients a selected event cannot be mailed. It is taken off the queue and the tick
    // stops there, while unselected events before it are dropped on the way.
    configure(true, QString(), 0, 0, {});
    queueEvents({2, BatteryTestEventCode, BuzzerEventCode});
    EmailThread thread;
    thread.tick(at(2018, 3, 5, 9, 7, 4));
    // The unselected 2 and the selected 64 are gone; 65 waits for the next tick.
    QCOMPARE(emailQueueSize(), 1);
    thread.tick(at(2018, 3, 5, 9, 7, 5));
    QCOMPARE(emailQueueSize(), 0);
    // No 79 or 80 follows the posted codes, as no send was tried.
    QCOMPARE(alarmCodes(), (QList<int>{2, BatteryTestEventCode, BuzzerEventCode}));
    QCOMPARE(m_server->mailCount(), 0);
}

void EmailThreadTest::threadTicksAndStops()
{
    // The running thread drains on its own tick and stops on exit(0).
    { QWriteLocker l(&emailConfig.lock); emailConfig.ServerHostPort = m_server->port; }
    // Reports stay off because the running thread ticks on the real clock, and a report due today
    // would add a mail.
    configure(true, QString(), 0, 0, {"ops@example.com"});
    queueEvents({BatteryTestEventCode});
    EmailThread thread;
    thread.start();
    WAIT_COMPARE(m_server->mailCount(), 1, 10000);
    // The result is logged after the server has taken the mail, on another thread, so it is polled
    // too.
    WAIT_COMPARE(alarmCodes(), (QList<int>{BatteryTestEventCode, 79}), 5000);
    thread.requestInterruption();
    thread.exit(0);
    // A QThread must have finished before its object is destroyed, so the test waits for it here.
    QVERIFY(thread.wait(10000));
}

void EmailThreadTest::offThreadSleepsUntilWoken()
{
    { QWriteLocker l(&emailConfig.lock); emailConfig.ServerHostPort = m_server->port; }
    configure(false, QString(), 0, 0, {"ops@example.com"});
    queueEvents({BatteryTestEventCode});
    EmailThread thread;
    thread.start();
    // Declared after the thread, so it runs first on leaving the function and stops the thread
    // before its destructor, also when a check fails.
    const auto stop = qScopeGuard([&thread] { thread.stopAndWait(); });
    // A count of zero or more means the thread named "email" is up and its switches can be read.
    WAIT_VERIFY(threadtest::voluntarySwitches(QStringLiteral("email")) >= 0, 5000);
    // Past its first tick, which finds e-mail off and stops its one-second timer.
    QTest::qWait(1500);
    QVERIFY(threadtest::waitUntilAsleep(QStringLiteral("email"), 1200));
    const qint64 before = threadtest::voluntarySwitches(QStringLiteral("email"));
    // Longer than two timer periods: a one-second timer still running would wake the thread and
    // raise the count.
    QTest::qWait(2500);
    const qint64 sleeps = threadtest::voluntarySwitches(QStringLiteral("email")) - before;
    QVERIFY2(sleeps == 0, qPrintable(QString::number(sleeps)));
    QCOMPARE(emailQueueSize(), 1);

    { QWriteLocker l(&emailConfig.lock); emailConfig.Emailflag = true; }
    // The flag has to be set before the wake; otherwise the thread could find e-mail still off and
    // go back to sleep with its event unsent.
    EmailThread::wake();
    WAIT_COMPARE(m_server->mailCount(), 1, 10000);
    WAIT_COMPARE(alarmCodes(), (QList<int>{BatteryTestEventCode, 79}), 5000);
}

// Runs under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(EmailThreadTest)
#include "tst_emailthread.moc"
