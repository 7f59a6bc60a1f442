#include "core/seriallog.h"
#include "tests/support/monitorsession.h"
#include "tests/support/scheduletestsupport.h"
#include "tests/support/waitfor.h"

// A control.db row through the whole monitor in the test process: an output-off row
// reaches the UPS and powers the computer off once; the file it leaves behind gives the
// next start nothing to send.
class ControlDbRoadTest : public monitortest::MonitorTest {
    Q_OBJECT
public:
    using MonitorTest::MonitorTest;

private slots:
    void rowRunsAtOneStartOnly();
};

using namespace monitortest;

void ControlDbRoadTest::rowRunsAtOneStartOnly()
{
    QByteArray left;   // control.db as the first start leaves it
    {
        MonitorSession session;
        QVERIFY(session.prepare(roadSettings()));
        const QString db = session.root() + "/Corvane/db/control.db";
        QCOMPARE(scheduletest::sqlite(db, "create table control(type int, minutes int);"
                                          "insert into control values(6, 0);"),
                 QString());
        setSerialLogPath(session.root() + "/serial.log");
        bool played = false;
        const int result = session.run(m_app, [&] {
            QVERIFY(waittest::waitFor([&] { return session.powerOffCount() == 1; }, 15000));
            QCOMPARE(session.shutdownFrames().size(), 1);
            QCOMPARE(session.shutdownFrames().first().command, QByteArray("S02"));
            played = true;
        });
        QCOMPARE(result, 0);
        QVERIFY(played);
        // The file and its table stay, without the row.
        QCOMPARE(scheduletest::sqlite(db, "select count(*) from control;"), QString("0\n"));
        QFile file(db);
        QVERIFY(file.open(QIODevice::ReadOnly));
        left = file.readAll();
        QFile log(session.root() + "/serial.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray lines = log.readAll();
        setSerialLogPath(QString());
        QVERIFY2(lines.contains("control.db: command type 6 with 0 minutes queued"), lines.constData());
    }

    MonitorSession session;
    QVERIFY(session.prepare(roadSettings()));
    QFile copy(session.root() + "/Corvane/db/control.db");
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QCOMPARE(copy.write(left), qint64(left.size()));
    copy.close();
    bool played = false;
    const int result = session.run(m_app, [&] {
        QVERIFY(waittest::waitFor([] { return liveCommState() == CommOk; }, 10000));
        // The first start's row went out within a tick or two of the link; give it five.
        QTest::qWait(5000);
        played = true;
    });
    QCOMPARE(result, 0);
    QVERIFY(played);
    QVERIFY(session.shutdownFrames().isEmpty());
    QCOMPARE(session.sim.controlCommands().size(), 0);
    QCOMPARE(session.powerOffCount(), 0);
}

int main(int argc, char **argv)
{
    return execWithApp<ControlDbRoadTest>(argc, argv);
}

#include "tst_controldbroad.moc"
