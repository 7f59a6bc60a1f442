// The e-mail settings page offscreen: the fields and the edit copy they write, the receiver
// and login dialogs with their checks, and the test mail against a loopback aiosmtpd.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include "core/apppaths.h"
#include "core/parameditbuffers.h"
#include "core/settingsrecords.h"
#include "core/uilanguage.h"
#include "core/vocabulary.h"
#include "notify/authdialog.h"
#include "notify/emaildialog.h"
#include "notify/eventsetdialog.h"
#include "notify/recipiententrydialog.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/smtptestserver.h"
#include "tests/support/waitfor.h"
#include "tests/support/widgettestsupport.h"

namespace {

void setLive(const QStringList &recipients = {}, int reportDay = 5, const QString &time = "06:30:00")
{
    QWriteLocker lock(&emailConfig.lock);
    emailConfig.Emailflag = true;
    emailConfig.Emailauthflag = false;
    emailConfig.Emailsecureflag = false;
    emailConfig.SenderUsername = QStringLiteral("ups");
    emailConfig.SenderPassword = QStringLiteral("secret");
    emailConfig.ServerHostaddr = QStringLiteral("127.0.0.1");
    emailConfig.SenderAdr = QStringLiteral("ups@example.com");
    emailConfig.SenderName = QStringLiteral("UPS Room");
    emailConfig.ServerHostPort = 25;
    emailConfig.EventFlag = 0;
    emailConfig.recipients = recipients;
    // Kept empty so that a test can tell from this field whether a refused test mail left anything
    // behind in the live record.
    emailConfig.TestAddr.clear();
    emailConfig.DataTime = time;
    emailConfig.ReportDay = reportDay;
}

} // namespace

// Qt Test runs the private slots in declared order, calling initTestCase once and init before each
// test function and each data row. A slot ending in _data fills the table that the slot of the
// same name reads with QFETCH. The tests share the global emailConfig, editBuffers and appPaths,
// so a test that needs other starting values must set them before it builds its page.
class EmailDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void loadsAndEditsTheCopy();
    void portAcceptsOneTo65535_data();
    void portAcceptsOneTo65535();
    void senderAddressWarnsButKeeps();
    void receiverTableButtons();
    void receiverDialog_data();
    void receiverDialog();
    void loginDialog();
    void pageButtonsRunTheirDialogs_data();
    void pageButtonsRunTheirDialogs();
    void disabledButtonsLookDisabled_data();
    void disabledButtonsLookDisabled();
    void testMailNeedsSenderSet();
    void testMailSucceeds();
    void testMailFails();
    void testMailLeavesTheWindowThreadFree();
    void testRefusesPortOutsideRange_data();
    void testRefusesPortOutsideRange();

private:
    // Holds param.ini for the whole run. As a member it outlives all the test functions, which
    // matters because appPaths points into it; the directory is removed together with the test
    // object.
    QTemporaryDir m_dir;
};

void EmailDialogTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Index 0 selects the language in which the expected box texts are written. The event texts
    // are filled next because the mail test compares the subject and body with entry 76.
    languageIndex = 0;
    initEventTexts();
    // Redirects the settings file into the temporary directory, so that a test can create, compare
    // or miss the file without touching a real configuration.
    appPaths[paramIniPath] = m_dir.filePath(QStringLiteral("param.ini"));
}

void EmailDialogTest::init()
{
    // Several tests take the absence of param.ini as proof that nothing was saved, so a file left
    // by an earlier row has to go first.
    QFile::remove(appPaths[paramIniPath]);
    editBuffers.email.recipients.clear();
    setLive();
}

void EmailDialogTest::loadsAndEditsTheCopy()
{
    // Day 31 is the last entry of the day box, and 23:15:07 has three different non-zero parts, so
    // a lost or swapped hour, minute or second would show up.
    setLive({"a@example.com", "b@example.com"}, 31, "23:15:07");
    EmailDialog page;
    QCOMPARE(child<QCheckBox>(&page, "EnabledBox")->isChecked(), true);
    QCOMPARE(child<QLineEdit>(&page, "serverPortEdit")->text(), QStringLiteral("25"));
    QCOMPARE(child<QLineEdit>(&page, "sAddressEdit")->text(), QStringLiteral("ups@example.com"));
    QCOMPARE(child<QTimeEdit>(&page, "timeEdit")->time(), QTime(23, 15, 7));
    QCOMPARE(child<QComboBox>(&page, "comboBox_date")->currentText(), QStringLiteral("31"));
    QCOMPARE(child<QComboBox>(&page, "comboBox_date")->count(), 31);
    auto *table = child<QTableWidget>(&page, "UserTable");
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("b@example.com"));
    // setLive turns login off and no row has been clicked yet, so both the login button and Modify
    // start disabled.
    QVERIFY(!child<QPushButton>(&page, "authSetbutton")->isEnabled());
    QVERIFY(!child<QPushButton>(&page, "EmailMod")->isEnabled());
    QCOMPARE(editBuffers.email.recipients, (QStringList{"a@example.com", "b@example.com"}));

    typeAndFinish(child<QLineEdit>(&page, "senderNameEdit"), "Rack 7");
    typeAndFinish(child<QLineEdit>(&page, "serverAddrEdit"), "mail.example.org");
    // The text is stored as a number, so the leading zero disappears: "0587" becomes 587.
    typeAndFinish(child<QLineEdit>(&page, "serverPortEdit"), "0587");
    // The day box counts from 0 while ReportDay counts from 1, so index 2 is day 3.
    child<QComboBox>(&page, "comboBox_date")->setCurrentIndex(2);
    // Turning login on writes the flag to the edit copy and also enables the button that opens the
    // login dialog.
    child<QCheckBox>(&page, "authcheckBox")->click();
    QCOMPARE(editBuffers.email.SenderName, QStringLiteral("Rack 7"));
    QCOMPARE(editBuffers.email.ServerHostaddr, QStringLiteral("mail.example.org"));
    QCOMPARE(editBuffers.email.ServerHostPort, 587);
    QCOMPARE(editBuffers.email.ReportDay, 3);
    QVERIFY(editBuffers.email.Emailauthflag);
    QVERIFY(child<QPushButton>(&page, "authSetbutton")->isEnabled());

    // Switching e-mail off greys out both groups but keeps what was entered; the port checked
    // below is still 587.
    child<QCheckBox>(&page, "EnabledBox")->click();
    QVERIFY(!editBuffers.email.Emailflag);
    QVERIFY(!child<QWidget>(&page, "SendGroup")->isEnabled());
    QVERIFY(!child<QWidget>(&page, "RecGroup")->isEnabled());
    QCOMPARE(editBuffers.email.ServerHostPort, 587);

    // The live record is untouched until the settings dialog commits.
    QReadLocker lock(&emailConfig.lock);
    // Read under the lock that is taken last in this function, so it is released before the page
    // is destroyed.
    QCOMPARE(emailConfig.SenderName, QStringLiteral("UPS Room"));
    QCOMPARE(emailConfig.ServerHostPort, 25);
}

void EmailDialogTest::portAcceptsOneTo65535_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("lowest") << "1" << 1;
    QTest::newRow("highest") << "65535" << 65535;
    // For the refused rows the expected value is the 25 loaded from the live record, which means a
    // bad number leaves the edit copy as it was.
    QTest::newRow("zero refused") << "0" << 25;
    // Five digits fit into the field, so this row reaches the range check one step above the limit
    // instead of being stopped while typing.
    QTest::newRow("above range refused") << "65536" << 25;
    QTest::newRow("five nines refused") << "99999" << 25;
    // The letters are dropped one by one and the digits close up: 4, 6 and 5 give 465.
    QTest::newRow("letters dropped") << "4a6b5" << 465;
    // The field stops after five characters, and the remaining 12345 is a valid port and is
    // stored.
    QTest::newRow("sixth digit cannot be typed") << "123456" << 12345;
}

void EmailDialogTest::portAcceptsOneTo65535()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    EmailDialog page;
    typeAndFinish(child<QLineEdit>(&page, "serverPortEdit"), typed);
    QCOMPARE(editBuffers.email.ServerHostPort, stored);
}

// A doubtful sender address is reported but not refused: the edit copy takes it anyway. This
// differs from the port field, where a bad value never reaches the copy.
void EmailDialogTest::senderAddressWarnsButKeeps()
{
    EmailDialog page;
    BoxAnswerer boxes(QStringLiteral("&Yes"));
    // The address has an @ but no dot in its domain, which is enough to raise the warning.
    typeAndFinish(child<QLineEdit>(&page, "sAddressEdit"), "ups@localhost");
    WAIT_COMPARE(boxes.seen.size(), 1, 5000);
    QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Tip"));
    QCOMPARE(boxes.seen.at(0).text, QStringLiteral("The form of email user is error !"));
    QCOMPARE(editBuffers.email.SenderAdr, QStringLiteral("ups@localhost"));
    typeAndFinish(child<QLineEdit>(&page, "sAddressEdit"), "ops.team@example.co.uk");
    QCOMPARE(editBuffers.email.SenderAdr, QStringLiteral("ops.team@example.co.uk"));
    // Still the one box from the first address, so dots in the local part and a domain of several
    // labels pass without a warning.
    QCOMPARE(boxes.seen.size(), 1);
}

void EmailDialogTest::receiverTableButtons()
{
    setLive({"a@example.com", "b@example.com", "c@example.com"});
    EmailDialog page;
    auto *table = child<QTableWidget>(&page, "UserTable");
    auto *del = child<QPushButton>(&page, "EmailDel");
    table->show();
    // Item views take mouse events on their viewport, so the click goes there, at the centre of
    // the third row's cell. Selecting the row through the API would not show that a user's click
    // enables Delete.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(2, 0)).center());
    // click() does nothing on a disabled button, so without this check a failed row click would
    // only show up later as a list that did not shrink.
    QVERIFY(del->isEnabled());
    del->click();
    QCOMPARE(editBuffers.email.recipients, (QStringList{"a@example.com", "b@example.com"}));
    QCOMPARE(table->rowCount(), 2);
    // The row now names the end of the list: Delete does nothing more.
    del->click();
    QCOMPARE(editBuffers.email.recipients.size(), 2);
    QReadLocker lock(&emailConfig.lock);
    // All three receivers are still in the live record, since Delete changes the edit copy alone.
    QCOMPARE(emailConfig.recipients.size(), 3);
}

// Each row gives the mode, the row to modify, the typed text and the expected outcome. The row
// number is ignored when adding. An empty box text means that no message may appear, and
// fieldAfter is then not compared.
void EmailDialogTest::receiverDialog_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("fieldAfter");
    const QStringList start{"a@example.com", "b@example.com"};
    QTest::newRow("append") << false << 0 << "c@example.com" << true
                            << QStringList{"a@example.com", "b@example.com", "c@example.com"} << "" << "";
    QTest::newRow("case differs is new") << false << 0 << "A@example.com" << true
                                         << QStringList{"a@example.com", "b@example.com", "A@example.com"} << "" << "";
    QTest::newRow("replace") << true << 1 << "z@example.org" << true
                             << QStringList{"a@example.com", "z@example.org"} << "" << "";
    QTest::newRow("duplicate") << false << 0 << "b@example.com" << false << start
                               << " Repeat address!" << "b@example.com";
    // The duplicate check includes the row being modified, so confirming an unchanged address is
    // refused like any other repeat.
    QTest::newRow("unchanged modify is a duplicate") << true << 0 << "a@example.com" << false << start
                                                    << " Repeat address!" << "a@example.com";
    // After a format error the field goes back to what it showed on opening: empty when adding,
    // the old address when modifying, as the next row shows. A duplicate, by contrast, stays in
    // the field.
    QTest::newRow("no dot in domain, add") << false << 0 << "c@localhost" << false << start
                                           << "The form of address is error !" << "";
    QTest::newRow("bad in modify restores") << true << 1 << "not an address" << false << start
                                            << "The form of address is error !" << "b@example.com";
    // An empty field is no error. The dialog closes as accepted and returns the list unchanged, so
    // clearing the field does not delete the receiver.
    QTest::newRow("empty accepts unchanged") << true << 0 << "" << true << start << "" << "";
    // Row 5 does not exist in a list of two, so the address is appended as the third entry instead
    // of replacing anything.
    QTest::newRow("gone row appends") << true << 5 << "d@example.com" << true
                                      << QStringList{"a@example.com", "b@example.com", "d@example.com"} << "" << "";
}

void EmailDialogTest::receiverDialog()
{
    QFETCH(bool, modify);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QStringList, after);
    QFETCH(QString, box);
    QFETCH(QString, fieldAfter);
    const QStringList start{"a@example.com", "b@example.com"};
    // A row of -1 means add. The dialog works on the list it is given and hands back its result
    // through list().
    RecipientEntryDialog dialog(RecipientKind::Email, start, modify ? row : -1);
    auto *field = child<QLineEdit>(&dialog, "AddrEdit");
    // The size test covers the row that is gone: row 5 of two entries expects an empty field, and
    // at() would assert on it.
    QCOMPARE(field->text(), modify && row < start.size() ? start.at(row) : QString());
    field->setText(typed);
    BoxAnswerer boxes(box.startsWith("The form") ? QStringLiteral("&Yes") : QStringLiteral("OK"));
    child<QPushButton>(&dialog, "EmailOk")->click();
    // A QDialog that has not been closed reports 0, which equals Rejected, so a refused entry
    // counts as not accepted even though the dialog stays open.
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.list(), after);
    if (box.isEmpty()) {
        QVERIFY(boxes.seen.isEmpty());
    } else {
        WAIT_COMPARE(boxes.seen.size(), 1, 5000);
        QCOMPARE(boxes.seen.at(0).text, box);
        QCOMPARE(field->text(), fieldAfter);
    }
}

void EmailDialogTest::loginDialog()
{
    // The page is built first because its construction loads the edit copy from the live record;
    // built later, it would overwrite the "old" and "pw" set below.
    EmailDialog page;
    editBuffers.email.SenderUsername = QStringLiteral("old");
    editBuffers.email.SenderPassword = QStringLiteral("pw");
    editBuffers.email.Emailsecureflag = false;
    AuthDialog dialog;
    auto *name = child<QLineEdit>(&dialog, "AccountNameEdit");
    auto *password = child<QLineEdit>(&dialog, "PasswordEdit");
    QCOMPARE(name->text(), QStringLiteral("old"));
    QCOMPARE(password->text(), QStringLiteral("pw"));
    // These limits match the numbers in the two messages checked below, so a change to one needs a
    // change to the other.
    QCOMPARE(name->maxLength(), 100);
    QCOMPARE(password->maxLength(), 32);
    BoxAnswerer boxes(QStringLiteral("OK"));
    // The password is still "pw" here, so the first refusal can come from the name alone. The
    // second one, after the name is filled in, comes from the password alone.
    name->clear();
    child<QPushButton>(&dialog, "OKButton")->click();
    WAIT_COMPARE(boxes.seen.size(), 1, 5000);
    QCOMPARE(boxes.seen.at(0).text,
             QStringLiteral("The content can't be empty,the length is not more than 100."));
    name->setText(QStringLiteral("new"));
    password->clear();
    child<QPushButton>(&dialog, "OKButton")->click();
    WAIT_COMPARE(boxes.seen.size(), 2, 5000);
    QCOMPARE(boxes.seen.at(1).text,
             QStringLiteral("The content can't be empty,the length is not more than 32."));
    // Neither refusal closed the dialog, so the result still has its initial value and the same
    // dialog can be corrected and accepted.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    password->setText(QStringLiteral("pw2"));
    child<QCheckBox>(&dialog, "secureCheckBox")->click();
    child<QPushButton>(&dialog, "OKButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.userName, QStringLiteral("new"));
    QCOMPARE(dialog.password, QStringLiteral("pw2"));
    QVERIFY(dialog.secure);
    // The dialog itself leaves the copy alone; the page copies after an accepted run.
    QCOMPARE(editBuffers.email.SenderUsername, QStringLiteral("old"));
}

// The login and event buttons of the page run their dialogs, whose buttons decide what
// reaches the edit copy.
void EmailDialogTest::pageButtonsRunTheirDialogs_data()
{
    QTest::addColumn<QString>("pageButton");
    QTest::addColumn<QString>("dialogButton");
    QTest::addColumn<QString>("user");    // SenderUsername afterwards
    QTest::addColumn<int>("eventFlag");   // EventFlag afterwards
    // The event flag is not compared in the two login rows; there the test expects the 0x4 it sets
    // itself.
    QTest::newRow("login, OK") << "authSetbutton" << "OKButton" << "new" << 0;
    QTest::newRow("login, Cancel") << "authSetbutton" << "cancelButton" << "ups" << 0;
    // "Select all" sets the eight low bits, 0xff, and "cancel all" clears them to 0. Starting from
    // 0x4, both rows have to change the value.
    QTest::newRow("events, select all") << "EventSet" << "slectAllBtn" << "ups" << 0xff;
    QTest::newRow("events, cancel all") << "EventSet" << "cancelAllBtn" << "ups" << 0;
}

void EmailDialogTest::pageButtonsRunTheirDialogs()
{
    QFETCH(QString, pageButton);
    QFETCH(QString, dialogButton);
    QFETCH(QString, user);
    QFETCH(int, eventFlag);
    {
        QWriteLocker lock(&emailConfig.lock);
        // Written before the page is built, because the page takes its copy at construction. The
        // inner block gives the lock back before that happens.
        emailConfig.EventFlag = 0x4;
    }
    editBuffers.comm.DeviceComMode = 5;
    currentSettingsTab = 2;
    EmailDialog page;
    QCOMPARE(editBuffers.email.EventFlag, 0x4);
    // setLive leaves login off, which keeps the login button disabled, and a mouse click on a
    // disabled button would open no dialog.
    child<QCheckBox>(&page, "authcheckBox")->click();
    // Both answerers must be in place before the page button is clicked, since the click runs the
    // dialog and the test gets control back after it has closed. The name and password are typed
    // for Cancel as well, which shows that Cancel discards them.
    DialogAnswerer<AuthDialog> login([&](AuthDialog *dialog) {
        child<QLineEdit>(dialog, "AccountNameEdit")->setText(QStringLiteral("new"));
        child<QLineEdit>(dialog, "PasswordEdit")->setText(QStringLiteral("pw9"));
        QTest::mouseClick(child<QPushButton>(dialog, qPrintable(dialogButton)), Qt::LeftButton);
    });
    DialogAnswerer<EventSetDialog> events([&](EventSetDialog *dialog) {
        QTest::mouseClick(child<QPushButton>(dialog, qPrintable(dialogButton)), Qt::LeftButton);
        // The select and cancel buttons merely change the choice inside the dialog; EventOk then
        // carries it to the edit copy.
        QTest::mouseClick(child<QPushButton>(dialog, "EventOk"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(&page, qPrintable(pageButton)), Qt::LeftButton);
    // Exactly one dialog, of either kind, may have been answered, and none may be left open.
    QCOMPARE(login.answered() + events.answered(), 1);
    QCOMPARE(login.leftOpen() + events.leftOpen(), 0);
    QCOMPARE(editBuffers.email.SenderUsername, user);
    QCOMPARE(editBuffers.email.EventFlag, pageButton == QLatin1String("EventSet") ? eventFlag : 0x4);
}

void EmailDialogTest::disabledButtonsLookDisabled_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("button");
    // Two sheets with three buttons each give six rows, named for example "en sheet, EmailMod".
    for (const char *sheet : {"en", "cn"}) {
        for (const char *button : {"authSetbutton", "EmailMod", "EmailDel"})
            QTest::addRow("%s sheet, %s", sheet, button) << sheet << button;
    }
}

// Under the program's style sheets a button the page disables draws its caption lighter
// than the same button enabled.
void EmailDialogTest::disabledButtonsLookDisabled()
{
    QFETCH(QString, sheet);
    QFETCH(QString, button);
    QFile file(QStringLiteral(":/qss/style_%1.css").arg(sheet));
    QVERIFY(file.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    // The style sheet applies to the whole application and a failing QVERIFY returns early, so a
    // scope guard takes it off on each way out. It is declared before the page, so the page is
    // destroyed first.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });

    // Login off and no row clicked: "Settings", "Modify" and "Delete" start disabled.
    setLive({"a@example.com"});
    EmailDialog page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *b = child<QPushButton>(&page, qPrintable(button));
    QVERIFY(!b->isEnabled());
    const QImage disabled = b->grab().toImage();
    // The same button is enabled by hand, bypassing the page's own rules, so the two pictures
    // differ by state and not by caption or size.
    b->setEnabled(true);
    const QImage enabled = b->grab().toImage();

    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    // Limits the comparison to the contents rectangle, so that a changed border or frame does not
    // pass for a changed caption.
    const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    const QPair<int, int> ink = inkLightness(enabled, disabled, area);
    QVERIFY2(ink.first >= 0, "no caption drawn");
    // The first value belongs to the enabled caption and the second to the disabled one. With 40
    // and 90 the difference is 50 and the test passes; with 40 and 80 it is 40 and fails.
    QVERIFY2(ink.second - ink.first >= 48,
             qPrintable(QStringLiteral("enabled caption at lightness %1, disabled at %2").arg(ink.first).arg(ink.second)));
}

void EmailDialogTest::testMailNeedsSenderSet()
{
    EmailDialog page;
    // clear() does not emit editingFinished, unlike a user leaving the field, yet the test mail
    // must still notice that the server address is empty.
    child<QLineEdit>(&page, "serverAddrEdit")->clear();
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "TestSend")->click();
    WAIT_COMPARE(boxes.seen.size(), 1, 5000);
    QCOMPARE(boxes.seen.at(0).text, QStringLiteral("The \"Sender Set\" tab can't be empty!"));
    QVERIFY(!QFile::exists(appPaths[paramIniPath]));
    QReadLocker lock(&emailConfig.lock);
    QVERIFY(emailConfig.TestAddr.isEmpty());
}

void EmailDialogTest::testMailSucceeds()
{
    SmtpTestServer server;
    QVERIFY(server.start());
    setLive({"someone@example.com"});
    EmailDialog page;
    // The server picks its own port, so it is typed into the page and not fixed in setLive.
    typeAndFinish(child<QLineEdit>(&page, "serverPortEdit"), QString::number(server.port));
    typeAndFinish(child<QLineEdit>(&page, "sAddressEdit"), "tester@example.net");
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "TestSend")->click();
    WAIT_COMPARE(boxes.seen.size(), 1, 20000);
    QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Email"));
    QCOMPARE(boxes.seen.at(0).text, QStringLiteral("Successfully send email !"));
    QCOMPARE(server.mailCount(), 1);
    const QJsonObject mail = server.mail(1);
    QCOMPARE(mail.value("to").toString(), QStringLiteral("tester@example.net"));
    QCOMPARE(mail.value("subject").toString(), "Corvane:" + eventTexts.at(76));
    QVERIFY2(mail.value("html").toString().contains("<br/>Log Event:" + eventTexts.at(76)),
             qPrintable(mail.value("html").toString()));

    // The test takes the fields as they stand and changes nothing live or on disk.
    QVERIFY(!QFile::exists(appPaths[paramIniPath]));
    QReadLocker lock(&emailConfig.lock);
    QCOMPARE(emailConfig.SenderAdr, QStringLiteral("ups@example.com"));
    QCOMPARE(emailConfig.ServerHostPort, 25);
}

void EmailDialogTest::testRefusesPortOutsideRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("0") << "0";
    QTest::newRow("65536") << "65536";
    QTest::newRow("99999") << "99999";
}

// A bad port must stop the test mail before it writes anything: the settings file is compared byte
// by byte, and the live port and address are checked too.
void EmailDialogTest::testRefusesPortOutsideRange()
{
    QFETCH(QString, typed);
    {
        // QSettings writes pending values when it is destroyed, so the block has to end before the
        // file is read.
        QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
        ini.setValue("ServerHostPort", 25);
        ini.setValue("SenderAdr", "ups@example.com");
    }
    const QByteArray before = [] {
        QFile f(appPaths[paramIniPath]);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Without this, a file that was never written would compare as equal, empty against empty.
    QVERIFY(!before.isEmpty());
    EmailDialog page;
    typeAndFinish(child<QLineEdit>(&page, "serverPortEdit"), typed);
    // The refused text stays in the field although the edit copy keeps 25, so the check has to
    // look at the field to catch it.
    QCOMPARE(child<QLineEdit>(&page, "serverPortEdit")->text(), typed);
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "TestSend")->click();
    WAIT_COMPARE(boxes.seen.size(), 1, 5000);
    QCOMPARE(boxes.seen.at(0).text, QStringLiteral("The SMTP server port must be a number from 1 to 65535."));
    QFile f(appPaths[paramIniPath]);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    {
        QReadLocker lock(&emailConfig.lock);
        QCOMPARE(emailConfig.ServerHostPort, 25);
        QCOMPARE(emailConfig.SenderAdr, QStringLiteral("ups@example.com"));
    }
    // OK asks the page the same and is refused.
    QVERIFY(!page.portFieldAcceptable());
    // portFieldAcceptable() shows a message itself when it refuses, which makes this the second
    // box. The valid 587 below adds no third.
    WAIT_COMPARE(boxes.seen.size(), 2, 5000);
    typeAndFinish(child<QLineEdit>(&page, "serverPortEdit"), "587");
    QVERIFY(page.portFieldAcceptable());
    QCOMPARE(boxes.seen.size(), 2);
}

void EmailDialogTest::testMailFails()
{
    SmtpTestServer server;
    // Refuses the very address that setLive puts into the sender field, so the server is reachable
    // but the mail is rejected.
    QVERIFY(server.start({"--refuse", "ups@example.com"}));
    EmailDialog page;
    typeAndFinish(child<QLineEdit>(&page, "serverPortEdit"), QString::number(server.port));
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "TestSend")->click();
    WAIT_COMPARE(boxes.seen.size(), 1, 20000);
    QCOMPARE(boxes.seen.at(0).text,
             QStringLiteral("Send email failed,network error or configure error!"));
    QCOMPARE(server.mailCount(), 0);
}

// The window's thread runs the shutdown countdown: while the test mail waits for a server
// that answers 4.5 s late, the click has returned and the thread's timers go on ticking.
// Closing the page then ends the mail at its next wait.
void EmailDialogTest::testMailLeavesTheWindowThreadFree()
{
    SmtpTestServer server;
    QVERIFY(server.start({"--mode", "slow"}));
    // Declared outside the page's block so that it would still catch a box that appears after the
    // page is gone.
    BoxAnswerer boxes(QStringLiteral("OK"));
    int ticks = 0;
    QTimer countdown;
    connect(&countdown, &QTimer::timeout, &countdown, [&ticks] { ++ticks; });
    countdown.start(100);
    {
        EmailDialog page;
        typeAndFinish(child<QLineEdit>(&page, "serverPortEdit"), QString::number(server.port));
        child<QPushButton>(&page, "TestSend")->click();
        QCOMPARE(boxes.seen.size(), 0);
        // Ten ticks of 100 ms take about one second, and the limit of 4000 ms is still below the
        // server's 4.5 s delay. The ticks therefore have to arrive while the mail is waiting.
        WAIT_VERIFY(ticks >= 10, 4000);
        QCOMPARE(boxes.seen.size(), 0);
    }
    // Delivers events that were queued while the page was closing, so a late result box would be
    // counted by the next check.
    QCoreApplication::processEvents();
    QCOMPARE(boxes.seen.size(), 0);
    QCOMPARE(server.mailCount(), 0);
}

// Supplies main() with a QApplication, which the widgets and qApp need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(EmailDialogTest)
#include "tst_emaildialog.moc"
