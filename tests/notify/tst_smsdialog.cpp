/*
 * Checks the SMS page by writing a modem state into the shared smsConfig record, making the dialog
 * refresh, and reading its line edits back by object name. Most tests never show the dialog and
 * trigger the refresh themselves; one shows and hides it to check the timer. The last test also
 * runs a real SmsThread against a pseudo-terminal, with commConfig naming the same terminal as the
 * UPS's port. Both records are global and outlive a test, so the state has to be set before each
 * refresh.
 */
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include "core/devicemode.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "notify/smsdialog.h"
#include "notify/smsthread.h"
#include "tests/support/ptypair.h"
#include "tests/support/waitfor.h"

// The SMS tab, offscreen: its status line and quality colours per modem state, and the
// line of an SMS thread that keeps the modem off the UPS's port, in every language.
class SmsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void captions();
    void status_data();
    void status();
    void qualityColour_data();
    void qualityColour();
    void setUpKeepsLineAndQuality();
    void upsPortShown_data();
    void upsPortShown();
};

namespace {

// The two styles differ only in the colour at the end. They are compared as exact strings, so a
// changed semicolon in the dialog fails the tests.
const QString plain = QStringLiteral("background-image: url(:/image/sms-line.png);");
const QString red = QStringLiteral("background-image: url(:/image/sms-line.png);color:red");

void setRecord(bool enabled, int modemState, int simState, int quality)
{
    // All fields are written under one hold of the lock, so a reader that takes it sees them all
    // old or all new. The port is not among them; upsPortShown sets it on its own.
    QWriteLocker l(&smsConfig.lock);
    smsConfig.enabled = enabled;
    smsConfig.modemState = modemState;
    smsConfig.simState = simState;
    smsConfig.signalQuality = quality;
    smsConfig.maker = QStringLiteral("ACME\r");
    smsConfig.model = QStringLiteral("MG323\r");
    smsConfig.revision = QStringLiteral("REV1.0\r");
    smsConfig.operatorName = QStringLiteral("TestNet");
    smsConfig.smsCentre = QStringLiteral("+8613800000000");
}

QLineEdit *edit(SmsDialog &d, const char *name)
{
    // Gives null when no line edit has this name, and the callers use the result unchecked. The
    // names must therefore match the dialog's spelling exactly.
    return d.findChild<QLineEdit *>(QLatin1String(name));
}

void refresh(SmsDialog &d)
{
    // Calls the slot by name, in place of a timer tick. Dialog and caller share a thread, so the
    // call is direct and the fields are up to date on return. The result is false if no such slot
    // can be invoked.
    QVERIFY(QMetaObject::invokeMethod(&d, "forTimer"));
}

} // namespace

void SmsDialogTest::captions()
{
    SmsDialog d(nullptr);
    QCOMPARE(d.findChild<QLabel *>("cStatelabel")->text(), QStringLiteral("Communication Status"));
    QCOMPARE(d.findChild<QLabel *>("sQuqlitylabel")->text(), QStringLiteral("The Signal Quality"));
    QCOMPARE(d.findChild<QLabel *>("smcAddresslabel")->text(), QStringLiteral("Short Message Center Address"));
    QVERIFY(!edit(d, "mTypelineEdit")->isEnabled());
    // The page refreshes only while it is shown: at once when shown, then from its timer.
    auto *timer = d.findChild<QTimer *>("refreshTimer");
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    // Written before show(), because the page refreshes as soon as it is shown and the next line
    // already expects the text.
    setRecord(true, 4, 2, 64);
    d.show();
    QCOMPARE(edit(d, "cStatelineEdit")->text(), QStringLiteral("Communication OK"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    d.hide();
    QVERIFY(!timer->isActive());
}

void SmsDialogTest::status_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("modemState");
    QTest::addColumn<int>("simState");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");
    // With SMS off the line is empty, even though the modem state of 4 would otherwise read
    // "Communication OK".
    QTest::newRow("off") << false << 4 << 2 << "" << plain;
    QTest::newRow("closed") << true << 0 << 0 << "Serial port close" << red;
    QTest::newRow("open failed") << true << 1 << 0 << "Serial port open failure" << red;
    // In state 2 the SIM state picks the text: 0 for no SIM, 1 for not registered. The style here
    // is the colour alone, without the background image. SIM state 2 is covered by
    // setUpKeepsLineAndQuality.
    QTest::newRow("no SIM") << true << 2 << 0 << "No SIM" << "color:red";
    QTest::newRow("not registered") << true << 2 << 1 << "SIM not register" << "color:red";
    QTest::newRow("set up") << true << 3 << 2 << "Communication OK" << plain;
    QTest::newRow("ready") << true << 4 << 2 << "Communication OK" << plain;
}

void SmsDialogTest::status()
{
    QFETCH(bool, enabled);
    QFETCH(int, modemState);
    QFETCH(int, simState);
    QFETCH(QString, text);
    QFETCH(QString, style);
    SmsDialog d(nullptr);
    setRecord(enabled, modemState, simState, 50);
    refresh(d);
    QCOMPARE(edit(d, "cStatelineEdit")->text(), text);
    QCOMPARE(edit(d, "cStatelineEdit")->styleSheet(), style);
    // The information is shown exactly, carriage returns included, in every state.
    QCOMPARE(edit(d, "mTypelineEdit")->text(), QStringLiteral("MG323\r"));
    QCOMPARE(edit(d, "mmNamelineEdit")->text(), QStringLiteral("ACME\r"));
    QCOMPARE(edit(d, "sVersionlineEdit")->text(), QStringLiteral("REV1.0\r"));
    QCOMPARE(edit(d, "operatorlineEdit")->text(), QStringLiteral("TestNet"));
    QCOMPARE(edit(d, "smcAddresslineEdit")->text(), QStringLiteral("+8613800000000"));
}

void SmsDialogTest::qualityColour_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("style");
    const QString orange = QStringLiteral("background-image: url(:/image/sms-line.png);color:#f49c14");
    // The rows sit on both sides of each limit: red up to 20, orange from 21 to 60, and from 61 on
    // no style at all, not even the background image.
    QTest::newRow("0") << 0 << red;
    QTest::newRow("20") << 20 << red;
    QTest::newRow("21") << 21 << orange;
    QTest::newRow("60") << 60 << orange;
    QTest::newRow("61") << 61 << "";
    QTest::newRow("100") << 100 << "";
}

void SmsDialogTest::qualityColour()
{
    QFETCH(int, quality);
    QFETCH(QString, style);
    SmsDialog d(nullptr);
    setRecord(true, 4, 2, quality);
    refresh(d);
    QCOMPARE(edit(d, "sQulitylineEdit")->text(), QString::number(quality));
    QCOMPARE(edit(d, "sQulitylineEdit")->styleSheet(), style);
}

void SmsDialogTest::setUpKeepsLineAndQuality()
{
    SmsDialog d(nullptr);
    // The first refresh fills the line and the number, so that the second has something to keep.
    setRecord(true, 4, 2, 87);
    refresh(d);
    // Fallen back to set-up with no signal: the line keeps its text, the number stays,
    // its colour follows the current quality.
    setRecord(true, 2, 2, 0);
    refresh(d);
    QCOMPARE(edit(d, "cStatelineEdit")->text(), QStringLiteral("Communication OK"));
    QCOMPARE(edit(d, "sQulitylineEdit")->text(), QStringLiteral("87"));
    // The number on show is still 87, but the colour is worked out from the new quality 0, which
    // lies in the red range.
    QCOMPARE(edit(d, "sQulitylineEdit")->styleSheet(), red);
}

void SmsDialogTest::upsPortShown_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("English") << QString();
    for (const char *language : {"zh", "zh_tw", "pt", "it", "ru", "sp", "pl"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// An SMS thread whose modem port is another name of the UPS's terminal: the line says
// so, in red, in the user's language, where a port that merely failed says that.
void SmsDialogTest::upsPortShown()
{
    QFETCH(QString, catalogue);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    setSerialLogPath(dir.path() + "/serial.log");
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(":/language/" + catalogue + ".qm"));
        QCoreApplication::installTranslator(&translator);
    }
    // A failed check returns from the test at once, so the clean-up is tied to the scope. It runs
    // before the translator is destroyed, and does nothing for English, where none was installed.
    const auto untranslate = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const PtyPair upsPort;
    QVERIFY(upsPort.isValid());
    const QString modemPort = dir.path() + "/ttyModem";
    // The link gives the terminal a second name, so comparing the two port names as text would
    // find them different. Only following the link shows that they are one device.
    QVERIFY(QFile::link(upsPort.name(), modemPort));
    {
        // The inner braces release the lock at the end of the block, so the thread started later
        // can read the record.
        QWriteLocker l(&commConfig.lock);
        commConfig.DeviceComMode = int(DeviceMode::SinglePhaseCom);
        commConfig.ComName = upsPort.name();
    }
    setRecord(true, 0, 0, 0);
    {
        QWriteLocker l(&smsConfig.lock);
        smsConfig.port = modemPort;
    }
    SmsThread thread;
    // Declared after the thread, so it runs first: the thread is stopped before it is destroyed
    // and before the terminal closes. commConfig is then reset, so that no UPS port is left behind
    // for a later test.
    const auto stop = qScopeGuard([&] {
        thread.stopAndWait();
        QWriteLocker l(&commConfig.lock);
        commConfig.DeviceComMode = 0;
        commConfig.ComName.clear();
    });
    thread.start();
    // The thread finds the clash in its own time. Refreshing the dialog before that could show the
    // text of another state.
    WAIT_VERIFY(SmsThread::modemPortIsUpsPort(), 20000);
    SmsDialog d(nullptr);
    refresh(d);
    const QString text = edit(d, "cStatelineEdit")->text();
    QCOMPARE(text, SmsDialog::tr("Serial port is the UPS's port"));
    QCOMPARE(edit(d, "cStatelineEdit")->styleSheet(), red);
    // tr returns the source text when a catalogue has no entry, so the comparison above would pass
    // even without a translation. This check makes sure there is one.
    if (!catalogue.isEmpty())
        QVERIFY2(text != QLatin1String("Serial port is the UPS's port"), qPrintable(text));
    QVERIFY(text != SmsDialog::tr("Serial port open failure"));
    // The line is as wide as its longest text.
    QVERIFY(edit(d, "cStatelineEdit")->minimumWidth() > edit(d, "cStatelineEdit")->fontMetrics().horizontalAdvance(text));
}

QTEST_MAIN(SmsDialogTest)
#include "tst_smsdialog.moc"
