// The UPS control dialog offscreen, with its message boxes answered by the test: the
// manual commands and their confirmations, the power fields and their ranges for
// several power rates, the set buttons' arming, the results and the stored test minutes.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QReadLocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"
#include "core/vocabulary.h"
#include "power/controldialog.h"
#include "tests/support/dialoganswer.h"
#include "widgets/svgbutton.h"

namespace {

// A plain copy of the command fields the tests compare, usable after the queue has been emptied
// and its lock released.
struct Cmd {
    int type, minutes, subtype, loadpercent, delaytime, enable;
};

// Copies and clears under one write lock, so a command is returned once and the next call reports
// just what was queued since. Tests use it both to check the queue and to reset it.
QList<Cmd> takeQueued()
{
    QWriteLocker l(&UpsCommandQueue.lock);
    QList<Cmd> out;
    for (const UpsCommand &c : UpsCommandQueue.items)
        out.append({c.type, c.minutes, c.subtype, c.loadpercent, c.delaytime, c.enable});
    UpsCommandQueue.items.clear();
    return out;
}

// The fields a command of its type carries, as text for readable failures.
QString describe(const QList<Cmd> &cmds)
{
    QStringList parts;
    for (const Cmd &c : cmds) {
        // An outlet setting with subtype 1 and load 29 becomes "8/1 load 29 delay 0 enable 0", and
        // a seven minute battery test becomes "5 min 7". An empty queue gives an empty string,
        // which is how the data rows say that nothing was sent.
        if (c.type == int(UpsCommandType::OutletSetting))
            parts << QStringLiteral("8/%1 load %2 delay %3 enable %4")
                         .arg(c.subtype).arg(c.loadpercent).arg(c.delaytime).arg(c.enable);
        else
            parts << QStringLiteral("%1 min %2").arg(c.type).arg(c.minutes);
    }
    return parts.join(QStringLiteral("; "));
}

// Must be called before a dialog is built if the test depends on the minutes that dialog shows,
// since the spin box gets its value when the dialog is constructed.
void setControlTime(int minutes)
{
    QWriteLocker l(&controlTimeLock);
    controlTime = minutes;
}

// Never returns null: a wrong object name stops the test program with that name in the message.
// QVERIFY could not do this here, because it returns without a value and this function has to
// return a pointer.
template <typename W>
W *child(ControlDialog &d, const char *name)
{
    W *w = d.findChild<W *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

} // namespace

class ControlDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void opensOnTheAutoPage();
    void manualCommands_data();
    void manualCommands();
    void powerFields_data();
    void powerFields();
    void powerRanges_data();
    void powerRanges();
    void shutdownRangeFromTheGivenStartingUpPower_data();
    void shutdownRangeFromTheGivenStartingUpPower();
    void delaysAndSwitches_data();
    void delaysAndSwitches();
    void setButtonsArmAndDisarm();
    void resultTexts_data();
    void resultTexts();
    void controlTimeClampedAndSavedOnOk_data();
    void controlTimeClampedAndSavedOnOk();

private:
    // One directory serves the whole class, unlike the settings file in it, which init() removes
    // before each test.
    QTemporaryDir m_dir;
};

void ControlDialogTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    appPaths[paramIniPath] = m_dir.filePath(QStringLiteral("param.ini"));
    initEventTexts();
}

void ControlDialogTest::init()
{
    // Commands left by a test that stopped early would otherwise appear in the next test's queue.
    takeQueued();
    // One minute lies inside the 1 to 99 range of the spin box, so the dialog opens without
    // clamping unless a test stores another value.
    setControlTime(1);
    QFile::remove(appPaths[paramIniPath]);
}

void ControlDialogTest::opensOnTheAutoPage()
{
    ControlDialog d(nullptr);
    // Designed 413 x 343; wider only where the font makes a page's texts need it.
    QCOMPARE(d.height(), 343);
    QVERIFY(d.width() >= 413);
    auto *tabs = child<QTabWidget>(d, "CtrlTab");
    // The dialog and its tabs have to widen together: whatever the font, the 22 pixels between
    // their widths stay.
    QCOMPARE(d.width() - tabs->width(), 413 - 391);
    // A page whose layout needs more than the tab width less 4 pixels would have its texts cut
    // off.
    for (int i = 0; i < tabs->count(); ++i)
        QVERIFY(tabs->widget(i)->layout()->minimumSize().width() <= tabs->width() - 4);
    QCOMPARE(child<QTabWidget>(d, "CtrlTab")->currentIndex(), 1);
    auto *tip = child<QLabel>(d, "label_tip");
    QCOMPARE(tip->text(),
             QStringLiteral("Tip:The function support for high frequency series only and work on Bypass or Standby mode!"));
    // These are the values for 1 kVA, taken as 900 W: 270 W is 30 % and 90 W is 10 %.
    QCOMPARE(child<QLineEdit>(d, "startinguppower")->text(), QStringLiteral("270"));
    QCOMPARE(child<QLineEdit>(d, "shutdownpower")->text(), QStringLiteral("90"));
    QCOMPARE(child<QLineEdit>(d, "startingupdelay")->text(), QStringLiteral("2"));
    QCOMPARE(child<QLineEdit>(d, "shutdowndelay")->text(), QStringLiteral("2"));
    QCOMPARE(child<QLineEdit>(d, "startingupdelay")->toolTip(), QStringLiteral("1~99"));
    QCOMPARE(child<QComboBox>(d, "comboBox_startingup")->currentText(), QStringLiteral("Disable"));

    // Leaving the page and coming back shows that the tip follows the current page in both
    // directions.
    child<QTabWidget>(d, "CtrlTab")->setCurrentIndex(0);
    QCOMPARE(tip->text(), QStringLiteral("Tip:some machines don't support for those command!"));
    child<QTabWidget>(d, "CtrlTab")->setCurrentIndex(1);
    QCOMPARE(tip->text(),
             QStringLiteral("Tip:The function support for high frequency series only and work on Bypass or Standby mode!"));
    // Opening the dialog and changing pages must not send anything to the UPS.
    QVERIFY(takeQueued().isEmpty());
}

void ControlDialogTest::manualCommands_data()
{
    QTest::addColumn<QString>("button");
    // The spin box is set in every row, but its value belongs to Ctrl_5 alone. The other rows set
    // 3 and still expect "min 0", so a command that picked up the minutes by mistake would fail.
    QTest::addColumn<int>("minutes"); // in Ctrl_5_Time
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("queued"); // describe() of the queue afterwards
    QTest::addColumn<int>("mode");       // DeviceComMode

    QTest::newRow("10 s test") << "Ctrl_0" << 3 << true << "Battery test 10 seconds ?" << "0 min 0" << 1;
    QTest::newRow("low voltage test") << "Ctrl_1" << 3 << true << "Battery low voltage test ?" << "1 min 0" << 1;
    QTest::newRow("buzzer") << "Ctrl_2" << 3 << true << "Switch buzzer?" << "2 min 0" << 1;
    QTest::newRow("cancel test") << "Ctrl_3" << 3 << true << "Cancel test ?" << "3 min 0" << 1;
    QTest::newRow("cancel shutdown") << "Ctrl_4" << 3 << true << "Cancel shutdown ?" << "4 min 0" << 1;
    QTest::newRow("timed test 7") << "Ctrl_5" << 7 << true << "Battery test 7 minutes ?" << "5 min 7" << 1;
    QTest::newRow("timed test 99") << "Ctrl_5" << 99 << true << "Battery test 99 minutes ?" << "5 min 99" << 1;
    // Answering No must leave the queue empty, even though the question has already named the 7
    // minutes.
    QTest::newRow("timed test, No") << "Ctrl_5" << 7 << false << "Battery test 7 minutes ?" << "" << 1;
    QTest::newRow("shutdown")
        << "Ctrl_6" << 3 << true
        << "Shutdown OS and UPS ?\nTip:you had checked shutdown parameters \nin 'Settings' before execute the command "
        << "6 min 0" << 1;
    QTest::newRow("shutdown, No")
        << "Ctrl_6" << 3 << false
        << "Shutdown OS and UPS ?\nTip:you had checked shutdown parameters \nin 'Settings' before execute the command "
        << "" << 1;
    QTest::newRow("buzzer, No") << "Ctrl_2" << 3 << false << "Switch buzzer?" << "" << 1;
    // The string-request link has no cancel: the dialog says so and queues nothing.
    QTest::newRow("cancel shutdown, Reza/VUD")
        << "Ctrl_4" << 3 << true
        << "This UPS link has no cancel command. The UPS still turns its output off when its delay runs out, and a "
           "power-off that has begun still comes before that."
        << "" << 5;
}

void ControlDialogTest::manualCommands()
{
    QFETCH(QString, button);
    QFETCH(int, minutes);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QFETCH(QString, queued);
    QFETCH(int, mode);

    {
        // The inner block releases the lock before the dialog is built. A read of commConfig under
        // its lock on this same thread would otherwise wait for ever.
        QWriteLocker lock(&commConfig.lock);
        commConfig.DeviceComMode = mode;
    }
    ControlDialog d(nullptr);
    child<QSpinBox>(d, "Ctrl_5_Time")->setValue(minutes);
    // In place before the click, because the question comes up during it and needs an answer for
    // the click to finish.
    BoxAnswerer answerer(yes ? QMessageBox::Yes : QMessageBox::No);
    // The temporary byte array lives until the end of the full statement, so the name pointer is
    // valid throughout the lookup.
    child<SvgButton>(d, button.toLatin1().constData())->click();

    QCOMPARE(answerer.seen.size(), 1);
    const SeenBox box = answerer.seen.at(0);
    QCOMPARE(box.title, QStringLiteral("Corvane"));
    QCOMPARE(box.text, question);
    QCOMPARE(box.icon, QMessageBox::Information);
    // In mode 5 the box is a notice with nothing to confirm, so it has just an OK button. The
    // other mode used here asks with Yes and No.
    QCOMPARE(box.standardButtons, mode == 5 ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No);
    QVERIFY(!box.hasParent);
    QCOMPARE(describe(takeQueued()), queued);
}

void ControlDialogTest::powerFields_data()
{
    QTest::addColumn<int>("kva");
    QTest::addColumn<QString>("startingUp");
    QTest::addColumn<QString>("shutdown");
    QTest::addColumn<QString>("startingUpTip");
    QTest::addColumn<QString>("shutdownTip");

    // The figures follow from 900 W per kVA. For 1 kVA the starting up power is 30 %, 270 W,
    // within 6 % to 99 %, 54 to 891 W. The shutdown power is 10 %, 90 W, from 10 W per kVA up to
    // 25 %, 225 W, which is 5 points under the starting up load.
    QTest::newRow("1 kVA") << 1 << "270" << "90" << "54~891" << "10~225";
    QTest::newRow("3 kVA") << 3 << "810" << "270" << "162~2673" << "30~675";
    // At 7 kVA the active power is 6300 W: 30 % is 1890, 99 % is 6237 and 25 % is 1575, while the
    // lowest shutdown power is 7 times 10 W.
    QTest::newRow("7 kVA") << 7 << "1890" << "630" << "378~6237" << "70~1575";
    QTest::newRow("30 kVA") << 30 << "8100" << "2700" << "1620~26730" << "300~6750";
}

void ControlDialogTest::powerFields()
{
    QFETCH(int, kva);
    QFETCH(QString, startingUp);
    QFETCH(QString, shutdown);
    QFETCH(QString, startingUpTip);
    QFETCH(QString, shutdownTip);

    ControlDialog d(nullptr);
    auto *up = child<QLineEdit>(d, "startinguppower");
    auto *down = child<QLineEdit>(d, "shutdownpower");
    auto *rate = child<QSpinBox>(d, "spinBox");
    // A spin box signals nothing when it is set to the value it already has. This picks another
    // rate within 1 to 30 first, 1 giving 2 and 30 giving 1, so that setting kva below is a real
    // change and refills the fields.
    rate->setValue(kva % 30 + 1);
    up->setText(QStringLiteral("12345")); // typed values are replaced
    rate->setValue(kva);
    QCOMPARE(up->text(), startingUp);
    QCOMPARE(down->text(), shutdown);
    QCOMPARE(up->toolTip(), startingUpTip);
    QCOMPARE(down->toolTip(), shutdownTip);

    // Text typed but never sent leaves the shutdown range as it is.
    up->setText(QStringLiteral("1000"));
    QCOMPARE(down->toolTip(), shutdownTip);
    up->setText(QStringLiteral("x"));
    QCOMPARE(down->toolTip(), shutdownTip);
}

void ControlDialogTest::powerRanges_data()
{
    QTest::addColumn<QString>("setButton");
    QTest::addColumn<int>("kva");
    QTest::addColumn<QString>("startingUp"); // typed into startinguppower
    QTest::addColumn<QString>("shutdown");   // typed into shutdownpower
    // The trailing space in the expected messages is part of the text and is compared too.
    QTest::addColumn<QString>("message");    // empty: accepted
    QTest::addColumn<QString>("queued");

    const QString up = QStringLiteral("startinguppowerset");
    const QString down = QStringLiteral("shutdownpowerset");
    QTest::newRow("up 1 kVA upper end") << up << 1 << "891" << "" << "" << "8/1 load 99 delay 0 enable 0";
    QTest::newRow("up 1 kVA one past") << up << 1 << "892" << "" << "the value out of range 54~891 " << "";
    QTest::newRow("up 1 kVA lower end") << up << 1 << "54" << "" << "" << "8/1 load 6 delay 0 enable 0";
    QTest::newRow("up 1 kVA one below") << up << 1 << "53" << "" << "the value out of range 54~891 " << "";
    // 261 W of 900 W is exactly 29 %. Dividing first in floating point gives slightly less than 29
    // after multiplying by 100, which truncation would turn into 28.
    QTest::newRow("up 261 W is 29 %") << up << 1 << "261" << "" << "" << "8/1 load 29 delay 0 enable 0";
    // 455 * 100 / 900 is 50.56, and the load sent is 50: the fraction is dropped, not rounded.
    QTest::newRow("up 455 W truncated") << up << 1 << "455" << "" << "" << "8/1 load 50 delay 0 enable 0";
    QTest::newRow("up not a number") << up << 1 << "abc" << "" << "the value out of range 54~891 " << "";
    // A fraction is refused as a whole, although 455 alone would be in range.
    QTest::newRow("up a fraction") << up << 1 << "455.5" << "" << "the value out of range 54~891 " << "";
    QTest::newRow("up 3 kVA upper end") << up << 3 << "2673" << "" << "" << "8/1 load 99 delay 0 enable 0";
    QTest::newRow("up 3 kVA one past") << up << 3 << "2674" << "" << "the value out of range 162~2673 " << "";
    QTest::newRow("up 3 kVA lower end") << up << 3 << "162" << "" << "" << "8/1 load 6 delay 0 enable 0";
    QTest::newRow("up 7 kVA upper end") << up << 7 << "6237" << "" << "" << "8/1 load 99 delay 0 enable 0";
    QTest::newRow("up 7 kVA 2331 W is 37 %") << up << 7 << "2331" << "" << "" << "8/1 load 37 delay 0 enable 0";
    QTest::newRow("up 30 kVA upper end") << up << 30 << "26730" << "" << "" << "8/1 load 99 delay 0 enable 0";
    QTest::newRow("up 30 kVA one past") << up << 30 << "26731" << "" << "the value out of range 1620~26730 " << "";

    QTest::newRow("down 1 kVA upper end") << down << 1 << "270" << "225" << "" << "8/4 load 25 delay 0 enable 0";
    QTest::newRow("down 1 kVA one past") << down << 1 << "270" << "226" << "the value out of range 10~225 " << "";
    // 10 W of 900 W is 1.1 %, sent as 1, the smallest load that goes out for a shutdown power.
    QTest::newRow("down 1 kVA lower end") << down << 1 << "270" << "10" << "" << "8/4 load 1 delay 0 enable 0";
    QTest::newRow("down 1 kVA one below") << down << 1 << "270" << "9" << "the value out of range 10~225 " << "";
    // 261 W is typed but not sent, so the range still ends at 225 W. 216 W lies inside it and is
    // 24 % of 900 W.
    QTest::newRow("down with 261 W typed") << down << 1 << "261" << "216" << "" << "8/4 load 24 delay 0 enable 0";
    // 5000 W typed, never sent: 950 W would be a load of 105 %, which the UPS cannot take.
    QTest::newRow("down 950 W with 5000 W typed") << down << 1 << "5000" << "950" << "the value out of range 10~225 "
                                                  << "";
    QTest::newRow("down 3 kVA upper end") << down << 3 << "810" << "675" << "" << "8/4 load 25 delay 0 enable 0";
    QTest::newRow("down 3 kVA one past") << down << 3 << "810" << "676" << "the value out of range 30~675 " << "";
    QTest::newRow("down 7 kVA upper end") << down << 7 << "1890" << "1575" << "" << "8/4 load 25 delay 0 enable 0";
    // The shutdown power is checked without reading the starting up field, so unusable text there
    // does not stop 90 W, 10 %, from going out.
    QTest::newRow("down with a starting up text that is no number") << down << 1 << "abc" << "90" << ""
                                                                     << "8/4 load 10 delay 0 enable 0";
    QTest::newRow("down not a number") << down << 1 << "270" << "" << "the value out of range 10~225 " << "";
}

void ControlDialogTest::powerRanges()
{
    QFETCH(QString, setButton);
    QFETCH(int, kva);
    QFETCH(QString, startingUp);
    QFETCH(QString, shutdown);
    QFETCH(QString, message);
    QFETCH(QString, queued);

    ControlDialog d(nullptr);
    // The rate comes first, because changing it overwrites both power fields and would discard the
    // texts typed below.
    child<QSpinBox>(d, "spinBox")->setValue(kva);
    child<QLineEdit>(d, "startinguppower")->setText(startingUp);
    child<QLineEdit>(d, "shutdownpower")->setText(shutdown);
    BoxAnswerer answerer;
    child<QPushButton>(d, setButton.toLatin1().constData())->click();

    QCOMPARE(describe(takeQueued()), queued);
    // An accepted value has to be silent as well as queued. The rest of the test applies to
    // refusals.
    if (message.isEmpty()) {
        QCOMPARE(answerer.seen.size(), 0);
        return;
    }
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.at(0).text, message);
    QCOMPARE(answerer.seen.at(0).title, QStringLiteral("Corvane"));
    QCOMPARE(answerer.seen.at(0).icon, QMessageBox::Information);
    QCOMPARE(answerer.seen.at(0).standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!answerer.seen.at(0).hasParent);
    // A refusal leaves the buttons armed: a valid value goes out next.
    child<QSpinBox>(d, "spinBox")->setValue(1);
    // 270 W of 900 W is 30 %, a value valid for the 1 kVA just set. Had the refusal disarmed the
    // buttons, the click would queue nothing.
    child<QLineEdit>(d, "startinguppower")->setText(QStringLiteral("270"));
    child<QPushButton>(d, "startinguppowerset")->click();
    QCOMPARE(describe(takeQueued()), QStringLiteral("8/1 load 30 delay 0 enable 0"));
}

void ControlDialogTest::shutdownRangeFromTheGivenStartingUpPower_data()
{
    QTest::addColumn<QString>("startingUp");   // set, then answered
    QTest::addColumn<int>("answer");           // 85 taken, 86 refused
    QTest::addColumn<QString>("tip");          // of shutdownpower afterwards
    QTest::addColumn<QString>("shutdown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("queued");
    // 1 kVA: 900 W active power.
    QTest::newRow("54 W taken: 10 W still goes") << "54" << 85 << "10~10" << "10" << ""
                                                 << "8/4 load 1 delay 0 enable 0";
    QTest::newRow("54 W taken: 11 W refused") << "54" << 85 << "10~10" << "11" << "the value out of range 10~10 "
                                              << "";
    // 891 W is 99 %, so the shutdown power may go up to 94 %, which is 846 W. The next row tries
    // one watt more.
    QTest::newRow("891 W taken: 846 W goes") << "891" << 85 << "10~846" << "846" << ""
                                             << "8/4 load 94 delay 0 enable 0";
    QTest::newRow("891 W taken: 847 W refused") << "891" << 85 << "10~846" << "847"
                                                << "the value out of range 10~846 " << "";
    // With code 86 the UPS did not take the 455 W, so the limit must still come from the 270 W
    // default: 25 %, or 225 W.
    QTest::newRow("455 W refused by the UPS: the range stays") << "455" << 86 << "10~225" << "226"
                                                               << "the value out of range 10~225 " << "";
}

void ControlDialogTest::shutdownRangeFromTheGivenStartingUpPower()
{
    QFETCH(QString, startingUp);
    QFETCH(int, answer);
    QFETCH(QString, tip);
    QFETCH(QString, shutdown);
    QFETCH(QString, message);
    QFETCH(QString, queued);

    ControlDialog d(nullptr);
    child<QSpinBox>(d, "spinBox")->setValue(1);
    child<QLineEdit>(d, "startinguppower")->setText(startingUp);
    child<QPushButton>(d, "startinguppowerset")->click();
    // Confirms that the starting up power was sent and also empties the queue, so that the
    // comparison further down sees just the shutdown command.
    QCOMPARE(takeQueued().size(), 1);
    {
        // This answerer takes the result message and is gone before the next one starts counting.
        // The result also re-arms the set buttons, which the click above disarmed; without it the
        // shutdown button would do nothing.
        BoxAnswerer answerer;
        d.onLogId(answer);
    }
    QCOMPARE(child<QLineEdit>(d, "shutdownpower")->toolTip(), tip);
    // Other text in the starting up field, typed but not sent, changes nothing.
    child<QLineEdit>(d, "startinguppower")->setText(QStringLiteral("5000"));
    child<QLineEdit>(d, "shutdownpower")->setText(shutdown);
    BoxAnswerer answerer;
    child<QPushButton>(d, "shutdownpowerset")->click();
    QCOMPARE(describe(takeQueued()), queued);
    QCOMPARE(answerer.seen.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(answerer.seen.at(0).text, message);
}

void ControlDialogTest::delaysAndSwitches_data()
{
    QTest::addColumn<QString>("setButton");
    QTest::addColumn<QString>("field"); // line edit or combo box
    QTest::addColumn<QString>("value"); // text, or the combo index
    QTest::addColumn<QString>("message");
    // The number after "8/" tells the settings apart: 0 to 2 are the starting up switch, power and
    // delay, and 3 to 5 the same for shutdown. The fields that a setting does not use stay 0.
    QTest::addColumn<QString>("queued");

    QTest::newRow("up delay 1") << "startingupdelayset" << "startingupdelay" << "1" << "the value out of range 2~99 " << "";
    QTest::newRow("up delay 2") << "startingupdelayset" << "startingupdelay" << "2" << "" << "8/2 load 0 delay 2 enable 0";
    QTest::newRow("up delay 99") << "startingupdelayset" << "startingupdelay" << "99" << "" << "8/2 load 0 delay 99 enable 0";
    QTest::newRow("up delay 100") << "startingupdelayset" << "startingupdelay" << "100" << "the value out of range 2~99 " << "";
    // 2.5 lies between the limits but is not a whole number, so it is refused rather than cut to
    // 2.
    QTest::newRow("up delay 2.5") << "startingupdelayset" << "startingupdelay" << "2.5" << "the value out of range 2~99 " << "";
    QTest::newRow("down delay empty") << "shutdowndelayset" << "shutdowndelay" << "" << "the value out of range 2~99 " << "";
    QTest::newRow("down delay 30") << "shutdowndelayset" << "shutdowndelay" << "30" << "" << "8/5 load 0 delay 30 enable 0";
    QTest::newRow("down delay 99") << "shutdowndelayset" << "shutdowndelay" << "99" << "" << "8/5 load 0 delay 99 enable 0";
    // The combo index goes out as the enable value: 1 switches the function on and 0, shown as
    // "Disable", switches it off.
    QTest::newRow("auto up on") << "startingupset" << "comboBox_startingup" << "1" << "" << "8/0 load 0 delay 0 enable 1";
    QTest::newRow("auto up off") << "startingupset" << "comboBox_startingup" << "0" << "" << "8/0 load 0 delay 0 enable 0";
    QTest::newRow("auto down on") << "shutdownset" << "comboBox_shutdown" << "1" << "" << "8/3 load 0 delay 0 enable 1";
    QTest::newRow("auto down off") << "shutdownset" << "comboBox_shutdown" << "0" << "" << "8/3 load 0 delay 0 enable 0";
}

void ControlDialogTest::delaysAndSwitches()
{
    QFETCH(QString, setButton);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, queued);

    ControlDialog d(nullptr);
    // The lookup by type picks the branch: a line edit's name finds no combo box and falls through
    // to child(), which also stops the run if the name fits neither.
    if (auto *combo = d.findChild<QComboBox *>(field))
        combo->setCurrentIndex(value.toInt());
    else
        child<QLineEdit>(d, field.toLatin1().constData())->setText(value);
    BoxAnswerer answerer;
    child<QPushButton>(d, setButton.toLatin1().constData())->click();
    QCOMPARE(describe(takeQueued()), queued);
    QCOMPARE(answerer.seen.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(answerer.seen.at(0).text, message);
}

// Follows one dialog through several rounds: an accepted setting disarms all six set buttons
// together, and a result code from onLogId() arms them again. The steps build on each other, so
// their order matters.
void ControlDialogTest::setButtonsArmAndDisarm()
{
    ControlDialog d(nullptr);
    BoxAnswerer answerer;
    const char *setButtons[] = {"startingupset", "startinguppowerset", "startingupdelayset",
                                "shutdownset", "shutdownpowerset", "shutdowndelayset"};
    child<QPushButton>(d, "startingupdelayset")->click();
    QCOMPARE(describe(takeQueued()), QStringLiteral("8/2 load 0 delay 2 enable 0"));

    // Disarmed: no button queues or says anything, not even for a bad value.
    child<QLineEdit>(d, "shutdowndelay")->setText(QStringLiteral("1"));
    for (const char *name : setButtons)
        child<QPushButton>(d, name)->click();
    QVERIFY(takeQueued().isEmpty());
    QCOMPARE(answerer.seen.size(), 0);
    // The manual commands are not gated.
    answerer.setAnswer(QMessageBox::Yes);
    // This confirmation is recorded by the same answerer, which is why the list is cleared
    // afterwards and the counts below start from zero.
    child<SvgButton>(d, "Ctrl_3")->click();
    QCOMPARE(describe(takeQueued()), QStringLiteral("3 min 0"));
    answerer.seen.clear();

    // A failure result re-arms as well.
    answerer.setAnswer(QMessageBox::Ok);
    d.onLogId(88);
    QCOMPARE(answerer.seen.size(), 1);
    child<QPushButton>(d, "shutdowndelayset")->click(); // "1": refused, stays armed
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).text, QStringLiteral("the value out of range 2~99 "));
    // The refused delay used up nothing, so this button still works: the default 90 W is 10 % of
    // 900 W. Being accepted, it disarms the buttons again, and the click on shutdownset that
    // follows queues nothing.
    child<QPushButton>(d, "shutdownpowerset")->click();
    QCOMPARE(describe(takeQueued()), QStringLiteral("8/4 load 10 delay 0 enable 0"));
    child<QPushButton>(d, "shutdownset")->click();
    QVERIFY(takeQueued().isEmpty());

    // A code without a text re-arms silently.
    d.onLogId(500);
    // The count is still 2, so code 500 opened no box, yet the next click is accepted.
    QCOMPARE(answerer.seen.size(), 2);
    child<QPushButton>(d, "shutdownset")->click();
    QCOMPARE(describe(takeQueued()), QStringLiteral("8/3 load 0 delay 0 enable 0"));
}

void ControlDialogTest::resultTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text"); // empty: no box

    QTest::newRow("85 success") << 85 << "Auto startingup power set success";
    QTest::newRow("86 failure") << 86 << "Auto startingup power set failed";
    QTest::newRow("83 success") << 83 << "Auto startingup set success";
    QTest::newRow("94 failure") << 94 << "Auto shutdown delaytime set failed";
    // A negative code and one far beyond the table must both be ignored without a message, which
    // covers an index check at either end.
    QTest::newRow("-1") << -1 << "";
    QTest::newRow("past the table") << 100000 << "";
}

void ControlDialogTest::resultTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);

    ControlDialog d(nullptr);
    BoxAnswerer answerer;
    // The slot is called directly with no setting sent before, so a result shows its text whether
    // or not the dialog was waiting for one.
    d.onLogId(code);
    if (text.isEmpty()) {
        QCOMPARE(answerer.seen.size(), 0);
        return;
    }
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.at(0).text, text);
    QCOMPARE(answerer.seen.at(0).title, QStringLiteral("Corvane"));
    QCOMPARE(answerer.seen.at(0).icon, QMessageBox::Information);
    QCOMPARE(answerer.seen.at(0).standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!answerer.seen.at(0).hasParent);
}

void ControlDialogTest::controlTimeClampedAndSavedOnOk_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    // 0 can serve as the mark for "not typed" because it lies below the spin box's range of 1 to
    // 99.
    QTest::addColumn<int>("typed"); // 0: left as shown

    QTest::newRow("150 clamped") << 150 << 99 << 0;
    QTest::newRow("0 clamped") << 0 << 1 << 0;
    QTest::newRow("12 changed to 45") << 12 << 12 << 45;
}

void ControlDialogTest::controlTimeClampedAndSavedOnOk()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, typed);

    setControlTime(stored);
    {
        // Closed without OK: nothing stored.
        ControlDialog d(nullptr);
        // A stored 150 is shown as 99 and a stored 0 as 1, but showing the clamped value does not
        // yet change controlTime.
        QCOMPARE(child<QSpinBox>(d, "Ctrl_5_Time")->value(), shown);
        // 7 differs from the shown value in each data row, so a cancelled dialog that stored its
        // spin box would be noticed.
        child<QSpinBox>(d, "Ctrl_5_Time")->setValue(7);
        d.reject();
        QReadLocker l(&controlTimeLock);
        QCOMPARE(controlTime, stored);
    }
    QVERIFY(!QFile::exists(appPaths[paramIniPath]));

    ControlDialog d(nullptr);
    if (typed)
        child<QSpinBox>(d, "Ctrl_5_Time")->setValue(typed);
    // open() shows the dialog without blocking, so the test can click OK itself. It also gives the
    // visibility check below a meaning, as a dialog that was never shown is not visible either.
    d.open();
    child<QPushButton>(d, "CtrlOK")->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Without typing, OK stores the clamped value: 150 becomes 99 in the shared variable and in
    // the file.
    const int expected = typed ? typed : shown;
    {
        QReadLocker l(&controlTimeLock);
        QCOMPARE(controlTime, expected);
    }
    QFile ini(appPaths[paramIniPath]);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    // The line break after the number makes the match exact, so 450 would not pass for 45. The
    // section header directly before it requires controlTime to be the first key there. On failure
    // the file's content is printed.
    QVERIFY2(text.contains("[General]\ncontrolTime=" + QByteArray::number(expected) + "\n"), text.constData());
}

QTEST_MAIN(ControlDialogTest)
#include "tst_controldialog.moc"
