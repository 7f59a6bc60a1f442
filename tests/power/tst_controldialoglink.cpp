// The control dialog against the real communication thread and the UPS simulator on a
// pseudo-terminal: a starting up power set in the dialog goes out as its frame, and the
// UPS's answer comes back through the queued result signal as the dialog's message.

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "core/seriallog.h"
#include "core/upscommand.h"
#include "core/vocabulary.h"
#include "link/linkthread.h"
#include "power/controldialog.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/linktestsupport.h"
#include "tests/support/waitfor.h"
#include "tools/upssim/upssimulator.h"

using namespace linktest;

class ControlDialogLinkTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void settingReachesTheUpsAndItsResultTheDialog_data();
    void settingReachesTheUpsAndItsResultTheDialog();

private:
    QTemporaryDir m_dir;
};

void ControlDialogLinkTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    setSerialLogPath(m_dir.filePath(QStringLiteral("serial.log")));
    initEventTexts();
}

void ControlDialogLinkTest::settingReachesTheUpsAndItsResultTheDialog_data()
{
    QTest::addColumn<int>("answer"); // SimOutletAnswer
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("ACK") << int(SimOutletAnswer::Ack) << 85 << "Auto startingup power set success";
    QTest::newRow("refused") << int(SimOutletAnswer::Refuse) << 86 << "Auto startingup power set failed";
}

void ControlDialogLinkTest::settingReachesTheUpsAndItsResultTheDialog()
{
    QFETCH(int, answer);
    QFETCH(int, code);
    QFETCH(QString, text);

    resetRecords();
    clearEventQueues();
    clearCommandQueue();
    UpsSimulator sim;
    QVERIFY(sim.start());
    sim.setOutletAnswer(SimOutletAnswer(answer));
    setLink(sim.slavePath(), 1);

    LinkThread link;
    ControlDialog dialog(nullptr);
    // As the main window connects them.
    connect(&link, &LinkThread::sigLogId, &dialog, &ControlDialog::onLogId, Qt::QueuedConnection);
    link.start();

    BoxAnswerer answerer;
    dialog.findChild<QSpinBox *>(QStringLiteral("spinBox"))->setValue(1);
    dialog.findChild<QLineEdit *>(QStringLiteral("startinguppower"))->setText(QStringLiteral("261"));
    dialog.findChild<QPushButton *>(QStringLiteral("startinguppowerset"))->click();
    QCOMPARE(answerer.seen.size(), 0);

    // 261 W of 900 W is 29 %.
    WAIT_VERIFY(sim.commands().contains(QByteArray("ZLON<29>")), 10000);
    WAIT_COMPARE(answerer.seen.size(), 1, 10000);
    QCOMPARE(answerer.seen.at(0).text, text);
    QCOMPARE(answerer.seen.at(0).title, QStringLiteral("Corvane"));
    QVERIFY(alarmCodes().contains(code));

    // The result re-armed the set buttons: the next setting goes out as well.
    dialog.findChild<QPushButton *>(QStringLiteral("startingupdelayset"))->click();
    WAIT_VERIFY(sim.commands().contains(QByteArray("ZLTONT<02>")), 10000);
    WAIT_COMPARE(answerer.seen.size(), 2, 10000);

    link.exit(0);
    QVERIFY(link.wait(5000));
    const QList<QByteArray> commands = sim.commands();
    QVERIFY(commands.indexOf("ZLON<29>") < commands.indexOf("ZLTONT<02>"));
}

QTEST_MAIN(ControlDialogLinkTest)
#include "tst_controldialoglink.moc"
