// The SMS settings page offscreen: the fields and the edit copy they write, the phone
// dialog's checks, the event selection masks of both channels, and the test message,
// queued and sent by an SMS thread to the scripted modem of tests/support/fakemodem.py.

#include <pty.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "core/apppaths.h"
#include "core/debugmemory.h"
#include "core/devicemode.h"
#include "core/events.h"
#include "core/parameditbuffers.h"
#include "core/settingsrecords.h"
#include "core/settingswrite.h"
#include "core/uilanguage.h"
#include "core/vocabulary.h"
#include "notify/eventsetdialog.h"
#include "notify/recipiententrydialog.h"
#include "notify/smssetdialog.h"
#include "notify/smsthread.h"
#include "platform/fakeplatform.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/fakemodemrun.h"
#include "tests/support/waitfor.h"
#include "tests/support/widgettestsupport.h"

namespace {

// Resets the live communication and SMS records to a known start. It doesn't touch the edit copy:
// the page fills that from the live record while it is constructed, so a test calls this before it
// builds a page. The UPS's port becomes "None", so no name left by an earlier test can match the
// modem's. The inner block releases the first lock before the second is taken, so the two are not
// held together.
void setLive(bool enabled, const QString &port, const QStringList &phones = {})
{
    {
        QWriteLocker lock(&commConfig.lock);
        commConfig.DeviceComMode = 3;
        commConfig.ComName = QStringLiteral("None");
    }
    QWriteLocker lock(&smsConfig.lock);
    smsConfig.enabled = enabled;
    smsConfig.port = port;
    smsConfig.modemType = 1;
    smsConfig.eventMask = 0;
    smsConfig.phones = phones;
    smsConfig.testNumber.clear();
    smsConfig.countryCode.clear();
    smsConfig.SmsEventQueue.clear();
    smsConfig.modemState = 0;
}

// Each comparison adds 0 or 1, so events of other codes in the queue don't count.
int queuedTests()
{
    QReadLocker lock(&smsConfig.lock);
    int n = 0;
    for (const EventRecord &e : smsConfig.SmsEventQueue)
        n += e.code == SmsTestEventCode;
    return n;
}

} // namespace

// Qt Test runs the slots in the order declared here. They work on process-wide state: the live
// records, the edit buffers, the current settings tab and the paths. A test therefore sets
// whatever it depends on beyond what init() resets.
class SmsSetDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void loadsAndEditsTheCopy();
    void upsPortShowsAsFree_data();
    void upsPortShowsAsFree();
    void noneIsStoredUntranslated();
    void countryCodeDigitsOnly_data();
    void countryCodeDigitsOnly();
    void phoneDialog_data();
    void phoneDialog();
    void eventRows_data();
    void eventRows();
    void eventButtonsKeepUpperBits();
    void eventButtonRunsEventSelection();
    void testNeedsBothFields();
    void placeholderReadsAsPlaceholder_data();
    void placeholderReadsAsPlaceholder();
    void testQueuedAndSent();
    // Last: the folder's replacement lasts the run.
    void testWritesNoSettingsOverAnImport();

private:
    // One folder for the whole run: param.ini, the alarm log folder, the terminal's link and the
    // scripted modem's files share it, so leftovers of one test are there for the next.
    QTemporaryDir m_dir;
    // Supplies the serial ports that the page lists. A test that adds a port takes it out again,
    // as other tests rely on the count and the order.
    FakePlatform m_platform;
};

// Runs once, before the first test. The event names that eventRows() expects are the texts for
// language index 0.
void SmsSetDialogTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    languageIndex = 0;
    initEventTexts();
    initAnalogTexts();
    QVERIFY(DebugMemory::create());
    appPaths[paramIniPath] = m_dir.filePath(QStringLiteral("param.ini"));
    QVERIFY(QDir().mkpath(m_dir.filePath("alarmLogdb")));
    appPaths[alarmLogDir] = m_dir.filePath("alarmLogdb");
    // With "None" in front, the page's port box has three entries: index 0 is "None", 1 is
    // /dev/ttyS0 and 2 is /dev/ttyUSB0.
    m_platform.serialPorts.list = {{"serial0", "/dev/ttyS0"}, {"usb0", "/dev/ttyUSB0"}};
}

// Runs before each test and each data row. With param.ini gone, a file found later was written by
// the test itself. The event masks for e-mail, the edited UPS type and the settings tab are not
// reset here.
void SmsSetDialogTest::init()
{
    QFile::remove(appPaths[paramIniPath]);
    editBuffers.sms.countryCode.clear();
    setLive(false, "None");
}

void SmsSetDialogTest::loadsAndEditsTheCopy()
{
    setLive(true, "/dev/ttyUSB0", {"111", "2222"});
    SmsSetDialog page;
    auto *port = child<QComboBox>(&page, "ComPort");
    QCOMPARE(port->count(), 3);
    QCOMPARE(port->currentText(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(child<QComboBox>(&page, "ModemType")->currentText(), QStringLiteral("115200"));
    QCOMPARE(child<QTableWidget>(&page, "PhoneTable")->rowCount(), 2);
    QVERIFY(child<QCheckBox>(&page, "SMSEnabled")->isChecked());
    // No row of the phone table is selected yet, so there is nothing to modify.
    QVERIFY(!child<QPushButton>(&page, "SMSModify")->isEnabled());

    port->setCurrentIndex(1);
    child<QComboBox>(&page, "ModemType")->setCurrentIndex(2);
    // The "x" is dropped, which leaves the eleven digits checked below.
    typeAndFinish(child<QLineEdit>(&page, "TestNumber"), "139x12345678");
    child<QCheckBox>(&page, "SMSEnabled")->click();
    QCOMPARE(editBuffers.sms.port, QStringLiteral("/dev/ttyS0"));
    QCOMPARE(editBuffers.sms.modemType, 2);
    QCOMPARE(editBuffers.sms.testNumber, QStringLiteral("13912345678"));
    QVERIFY(!editBuffers.sms.enabled);
    QVERIFY(!child<QWidget>(&page, "PhoneTab")->isEnabled());
    QVERIFY(!child<QWidget>(&page, "Sendbtn")->isEnabled());

    auto *table = child<QTableWidget>(&page, "PhoneTable");
    // Switches SMS back on: the click above disabled the phone tab, and disabled widgets take no
    // mouse clicks.
    child<QCheckBox>(&page, "SMSEnabled")->click();
    table->show();
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the table. It selects row 0, "111", which the delete button then removes.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
    child<QPushButton>(&page, "SMSDel")->click();
    QCOMPARE(editBuffers.sms.phones, QStringList{"2222"});
    QCOMPARE(table->rowCount(), 1);

    // A port no longer listed shows "None" but stays in the copy.
    setLive(true, "/dev/ttyACM9");
    SmsSetDialog again;
    QCOMPARE(child<QComboBox>(&again, "ComPort")->currentIndex(), 0);
    QCOMPARE(editBuffers.sms.port, QStringLiteral("/dev/ttyACM9"));
    QReadLocker lock(&smsConfig.lock);
    QCOMPARE(smsConfig.modemType, 1);
}

void SmsSetDialogTest::upsPortShowsAsFree_data()
{
    // ups and modem: "first" a terminal's /dev/pts name, "alias" a link to it, "second"
    // another terminal; mode: the UPS's link.
    QTest::addColumn<QString>("ups");
    QTest::addColumn<QString>("modem");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("free");
    const int com = int(DeviceMode::SinglePhaseCom);
    const int usb = int(DeviceMode::SinglePhaseUsb);
    QTest::newRow("same name") << "first" << "first" << com << true;
    QTest::newRow("another name of the UPS's device") << "first" << "alias" << com << true;
    // The link can be on either side, so comparing the names as text, or resolving just one of
    // them, would not be enough.
    QTest::newRow("the UPS's name a link") << "alias" << "first" << com << true;
    QTest::newRow("another device") << "first" << "second" << com << false;
    // ComName still names the modem's device here, but on a USB link that name doesn't count, so
    // the stored port is kept.
    QTest::newRow("UPS on USB") << "first" << "alias" << usb << false;
}

// A stored modem port that the UPS uses on a COM link, under any name of its device,
// shows as free ("None") and is "None" in the copy; any other is kept.
void SmsSetDialogTest::upsPortShowsAsFree()
{
    QFETCH(QString, ups);
    QFETCH(QString, modem);
    QFETCH(int, mode);
    QFETCH(bool, free);
    int fds[4] = {-1, -1, -1, -1};
    char first[256] = {};
    char second[256] = {};
    QCOMPARE(::openpty(&fds[0], &fds[1], first, nullptr, nullptr), 0);
    QCOMPARE(::openpty(&fds[2], &fds[3], second, nullptr, nullptr), 0);
    // Runs on every later way out, including a failed check, which returns from the function at
    // once. The terminals have to stay open until then, because their device names exist only as
    // long as they do.
    const auto closePtys = qScopeGuard([&fds] {
        for (int fd : fds)
            ::close(fd);
    });
    const QString alias = m_dir.filePath(QStringLiteral("ttyAlias"));
    // The link of the previous data row is still in the folder, and QFile::link() fails when the
    // name is taken.
    QFile::remove(alias);
    QVERIFY(QFile::link(QString::fromLocal8Bit(first), alias));
    const QMap<QString, QString> names{{"first", QString::fromLocal8Bit(first)},
                                       {"second", QString::fromLocal8Bit(second)},
                                       {"alias", alias}};
    // Comes before the block below, because setLive() sets the UPS's port to "None" and would wipe
    // the values under test. Both have to be in place before the page is built.
    setLive(true, names.value(modem));
    {
        QWriteLocker lock(&commConfig.lock);
        commConfig.DeviceComMode = mode;
        commConfig.ComName = names.value(ups);
    }
    SmsSetDialog page;
    QCOMPARE(editBuffers.sms.port, free ? QStringLiteral("None") : names.value(modem));
    // Index 0 in every row: the terminals are not in the fake port list, so even a port that is
    // kept shows as "None". Only the copy, checked above, tells the cases apart.
    QCOMPARE(child<QComboBox>(&page, "ComPort")->currentIndex(), 0);
    QReadLocker lock(&smsConfig.lock);
    // Freeing the port changes the copy alone; the live record still has the stored name.
    QCOMPARE(smsConfig.port, names.value(modem));
}

void SmsSetDialogTest::noneIsStoredUntranslated()
{
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/language/zh.qm")));
    QCoreApplication::installTranslator(&chinese);
    // Starts on a real port, so that choosing index 0 below is a change of selection and the
    // page's handler runs.
    setLive(true, "/dev/ttyS0");
    {
        SmsSetDialog page;
        auto *port = child<QComboBox>(&page, "ComPort");
        // Makes sure the translation is in effect; with an English entry the check of the stored
        // word below would prove nothing.
        QVERIFY2(port->itemText(0) != QLatin1String("None"), qPrintable(port->itemText(0)));
        port->setCurrentIndex(0);
        QCOMPARE(editBuffers.sms.port, QStringLiteral("None"));
    }
    QCoreApplication::removeTranslator(&chinese);
}

void SmsSetDialogTest::countryCodeDigitsOnly_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("digits") << "86" << "86";
    QTest::newRow("plus") << "+44" << "+44";
    QTest::newRow("letters dropped") << "4a9" << "49";
    QTest::newRow("only letters") << "xy" << "";
}

void SmsSetDialogTest::countryCodeDigitsOnly()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    setLive(true, "None");
    SmsSetDialog page;
    typeAndFinish(child<QLineEdit>(&page, "countrycode_lineedit"), typed);
    QCOMPARE(child<QLineEdit>(&page, "countrycode_lineedit")->text(), stored);
    // For "xy" nothing is left, and only the emptied field is checked, not the copy.
    if (!stored.isEmpty())
        QCOMPARE(editBuffers.sms.countryCode, stored);
}

// The row counts only when "modify" is set; otherwise the dialog is opened to append.
void SmsSetDialogTest::phoneDialog_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("repeatBox");
    const QStringList start{"111", "2222"};
    QTest::newRow("append") << false << 0 << "333" << true << QStringList{"111", "2222", "333"} << false;
    QTest::newRow("replace") << true << 1 << "444" << true << QStringList{"111", "444"} << false;
    QTest::newRow("duplicate") << false << 0 << "2222" << false << start << true;
    // The number's own row takes part in the check for repeats, so confirming "111" over itself is
    // refused like any other duplicate.
    QTest::newRow("unchanged modify") << true << 0 << "111" << false << start << true;
    QTest::newRow("empty stays open") << false << 0 << "" << false << start << false;
    // Row 2 lies past the end of the two-entry list, as if the entry had been deleted in the
    // meantime; the number is added at the end instead.
    QTest::newRow("gone row appends") << true << 2 << "555" << true << QStringList{"111", "2222", "555"} << false;
    QTest::newRow("letters dropped") << false << 0 << "6a6" << true << QStringList{"111", "2222", "66"} << false;
}

void SmsSetDialogTest::phoneDialog()
{
    QFETCH(bool, modify);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QStringList, after);
    QFETCH(bool, repeatBox);
    const QStringList start{"111", "2222"};
    // A row of -1 asks for a new entry.
    RecipientEntryDialog dialog(RecipientKind::Phone, start, modify ? row : -1);
    auto *field = child<QLineEdit>(&dialog, "SMSNumber");
    QCOMPARE(field->text(), modify && row < start.size() ? start.at(row) : QString());
    // When modifying, the field already holds the old number, and the keys would be added to it.
    field->clear();
    QTest::keyClicks(field, typed);
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&dialog, "SMSOk")->click();
    // A refused entry leaves the dialog open, so its result is not Accepted and its list is the
    // one it started with.
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.list(), after);
    QCOMPARE(boxes.seen.size(), repeatBox ? 1 : 0);
    if (repeatBox)
        QCOMPARE(boxes.seen.at(0).text, QStringLiteral("The telephone number repeat!"));
    if (typed.isEmpty())
        QCOMPARE(field->placeholderText(), QStringLiteral("Please input the phone number!"));
}

// Bit n of a mask belongs to row n: 0x81 has bits 0 and 7, and 0x200008 has bits 3 and 21. UPS
// type 1 has 8 rows, types 2 and 4 have 22, and the unknown type 7 has none, so its "OK" must
// leave 0xff as it is.
void SmsSetDialogTest::eventRows_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("lastRow");
    QTest::newRow("e-mail single-phase 0x81") << 2 << 1 << 0x81 << 8 << QList<int>{0, 7} << "Utility Status";
    QTest::newRow("SMS three-phase") << 3 << 4 << 0x200008 << 22 << QList<int>{3, 21} << "Shutdown Active";
    QTest::newRow("other tab shows unchecked") << 0 << 2 << 0 << 22 << QList<int>{} << "Shutdown Active";
    QTest::newRow("unknown UPS type") << 2 << 7 << 0xff << 0 << QList<int>{} << "";
}

void SmsSetDialogTest::eventRows()
{
    QFETCH(int, tab);
    QFETCH(int, mode);
    QFETCH(int, mask);
    QFETCH(int, rows);
    QFETCH(QList<int>, checked);
    QFETCH(QString, lastRow);
    // The tab picks the mask the dialog edits: 2 is e-mail, 3 is SMS. On any other tab neither is
    // shown or written.
    currentSettingsTab = tab;
    editBuffers.comm.DeviceComMode = mode;
    // The channel not under test gets 0x5. Were the dialog to read the wrong mask, rows 0 and 2
    // would be checked; were it to write it, the checks at the end would differ.
    editBuffers.email.EventFlag = tab == 2 ? mask : 0x5;
    editBuffers.sms.eventMask = tab == 3 ? mask : 0x5;
    EventSetDialog dialog;
    auto *table = child<QTableWidget>(&dialog, "EventTable");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Event Setting"));
    QCOMPARE(table->rowCount(), rows);
    QList<int> on;
    for (int i = 0; i < rows; ++i) {
        if (table->item(i, 0)->checkState() == Qt::Checked)
            on << i;
    }
    QCOMPARE(on, checked);
    if (rows)
        QCOMPARE(table->item(rows - 1, 0)->text(), lastRow);
    // "OK" with the rows as shown changes nothing.
    child<QPushButton>(&dialog, "EventOk")->click();
    QCOMPARE(editBuffers.email.EventFlag, tab == 2 ? mask : 0x5);
    QCOMPARE(editBuffers.sms.eventMask, tab == 3 ? mask : 0x5);
}

void SmsSetDialogTest::eventButtonsKeepUpperBits()
{
    editBuffers.comm.DeviceComMode = 2;
    currentSettingsTab = 3;
    editBuffers.sms.eventMask = 0x40000000;
    editBuffers.email.EventFlag = 0;
    {
        EventSetDialog dialog;
        child<QPushButton>(&dialog, "slectAllBtn")->click();
        // The 22 rows cover bits 0 to 21, which is 0x3fffff; bit 30 has no row and survives,
        // giving 0x403fffff. The button writes the copy at once, before "OK", and the reject()
        // that follows doesn't take it back.
        QCOMPARE(editBuffers.sms.eventMask, 0x403fffff);
        dialog.reject();
    }
    QCOMPARE(editBuffers.sms.eventMask, 0x403fffff);
    {
        // Row 3 unchecked by hand, then OK: only bit 3 goes.
        EventSetDialog dialog;
        child<QTableWidget>(&dialog, "EventTable")->item(3, 0)->setCheckState(Qt::Unchecked);
        child<QPushButton>(&dialog, "EventOk")->click();
        // 0x403fffff without bit 3, which is 0x8, is 0x403ffff7.
        QCOMPARE(editBuffers.sms.eventMask, 0x403ffff7);
    }
    editBuffers.comm.DeviceComMode = 5;
    currentSettingsTab = 2;
    editBuffers.email.EventFlag = 0x100;
    {
        EventSetDialog dialog;
        child<QPushButton>(&dialog, "slectAllBtn")->click();
        // This UPS type has 8 rows, so selecting all adds 0xff to the 0x100 already there.
        QCOMPARE(editBuffers.email.EventFlag, 0x1ff);
        child<QPushButton>(&dialog, "cancelAllBtn")->click();
        // Unlike selecting all, cancelling all sets the whole mask to 0, bit 8 included, though no
        // row stands for it.
        QCOMPARE(editBuffers.email.EventFlag, 0);
        QCOMPARE(child<QTableWidget>(&dialog, "EventTable")->item(0, 0)->checkState(), Qt::Unchecked);
    }
    // The e-mail tab's buttons left the SMS mask alone.
    QCOMPARE(editBuffers.sms.eventMask, 0x403ffff7);
}

// The page's event button runs the event selection on the SMS mask.
void SmsSetDialogTest::eventButtonRunsEventSelection()
{
    setLive(true, "None");
    editBuffers.comm.DeviceComMode = 2;
    currentSettingsTab = 3;
    SmsSetDialog page;
    QCOMPARE(editBuffers.sms.eventMask, 0);
    // Set up before the click on the page's button, because the event dialog is opened and
    // answered within that click.
    DialogAnswerer<EventSetDialog> events([](EventSetDialog *dialog) {
        QTest::mouseClick(child<QPushButton>(dialog, "slectAllBtn"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(dialog, "EventOk"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(&page, "EventSel"), Qt::LeftButton);
    QCOMPARE(events.answered(), 1);
    QCOMPARE(events.leftOpen(), 0);
    QCOMPARE(editBuffers.sms.eventMask, 0x3fffff);
}

// One message for each click: with both fields empty the country code is asked for first, and the
// phone number only once a code is there. A refused test queues nothing and saves no settings.
void SmsSetDialogTest::testNeedsBothFields()
{
    setLive(true, "None");
    SmsSetDialog page;
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "Sendbtn")->click();
    typeAndFinish(child<QLineEdit>(&page, "countrycode_lineedit"), "86");
    child<QPushButton>(&page, "Sendbtn")->click();
    WAIT_COMPARE(boxes.seen.size(), 2, 5000);
    QCOMPARE(boxes.seen.at(0).text, QStringLiteral("Please input country code before test phone NO.!"));
    QCOMPARE(boxes.seen.at(1).text, QStringLiteral("Please input the test phone NO.!"));
    QCOMPARE(queuedTests(), 0);
    QVERIFY(!QFile::exists(appPaths[paramIniPath]));
}

void SmsSetDialogTest::placeholderReadsAsPlaceholder_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::newRow("English sheet") << "en";
    QTest::newRow("Chinese sheet") << "cn";
}

// Under the program's style sheets the country code's placeholder is drawn lighter than a
// typed code, and "Send" with only the placeholder showing asks for a code.
void SmsSetDialogTest::placeholderReadsAsPlaceholder()
{
    QFETCH(QString, sheet);
    QFile file(QStringLiteral(":/qss/style_%1.css").arg(sheet));
    QVERIFY(file.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    // The style sheet belongs to the whole application, so it is taken off again on every way out,
    // or later tests would run with it.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });

    setLive(true, "None");
    SmsSetDialog page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *code = child<QLineEdit>(&page, "countrycode_lineedit");
    // Takes the focus off the code field, so that no text cursor is drawn into the grabbed images.
    child<QPushButton>(&page, "Sendbtn")->setFocus();
    QVERIFY(code->text().isEmpty());
    QCOMPARE(code->placeholderText(), QStringLiteral("86"));
    const QImage placeholder = code->grab().toImage();
    // The same "86" is now drawn as real text, so the two images differ in how the text is drawn
    // and not in its characters.
    code->setText(code->placeholderText());
    const QImage typed = code->grab().toImage();

    // Works out the rectangle inside the field's frame, so that only the text area is compared.
    QStyleOptionFrame option;
    option.initFrom(code);
    option.rect = code->rect();
    option.lineWidth = code->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, code);
    const QRect area = code->style()->subElementRect(QStyle::SE_LineEditContents, &option, code);
    const QPair<int, int> ink = inkLightness(typed, placeholder, area);
    QVERIFY2(ink.first >= 0, "no text drawn");
    // The first value is the typed text's lightness, the second the placeholder's. For example, 40
    // and 100 differ by 60 and pass, while 40 and 80 differ by 40 and fail.
    QVERIFY2(ink.second - ink.first >= 48,
             qPrintable(QStringLiteral("typed text at lightness %1, placeholder at %2").arg(ink.first).arg(ink.second)));

    // The field still holds "86" as text from the comparison; without this "Send" would find a
    // code.
    code->clear();
    BoxAnswerer boxes(QStringLiteral("OK"));
    child<QPushButton>(&page, "Sendbtn")->click();
    WAIT_COMPARE(boxes.seen.size(), 1, 5000);
    QCOMPARE(boxes.seen.at(0).text, QStringLiteral("Please input country code before test phone NO.!"));
    QCOMPARE(queuedTests(), 0);
}

void SmsSetDialogTest::testQueuedAndSent()
{
    FakeModemRun modem(m_dir.path());
    QVERIFY(modem.start());
    const QString pty = modem.pty();
    // Has to be listed before the page is built, as findText() below looks for the name in the
    // page's box.
    m_platform.serialPorts.list.append({"modem", pty});

    // The thread starts with SMS off and sleeps until the page wakes it.
    setLive(false, "None");
    SmsThread thread;
    thread.start();
    {
        SmsSetDialog page;
        auto *port = child<QComboBox>(&page, "ComPort");
        port->setCurrentIndex(port->findText(pty));
        child<QCheckBox>(&page, "SMSEnabled")->click();
        typeAndFinish(child<QLineEdit>(&page, "countrycode_lineedit"), "+86");
        typeAndFinish(child<QLineEdit>(&page, "TestNumber"), "13912345678");
        // The page is destroyed right after this click, so the sending rests on the thread and the
        // live record alone.
        child<QPushButton>(&page, "Sendbtn")->click();
    }
    {
        QSettings ini(appPaths[paramIniPath], QSettings::IniFormat);
        // "Send" has saved the page's port and switch. A switch that is on is stored as 2, and the
        // modem type is the 1 from setLive(), which the page was not asked to change.
        QCOMPARE(ini.value("SMSflag").toInt(), 2);
        QCOMPARE(ini.value("SMScomName").toString(), pty);
        QCOMPARE(ini.value("smsType").toInt(), 1);
    }
    // The number sent is the country code without its plus sign followed by the test number: "+86"
    // and "13912345678" give 8613912345678.
    WAIT_COMPARE(smsLogRows(appPaths[alarmLogDir]), QStringList{"8613912345678|75|1"}, 90000);
    QCOMPARE(queuedTests(), 0);
    // The test wrote the live record only; the edit copy keeps the page's own edits.
    QCOMPARE(editBuffers.sms.enabled, true);
    // The thread must have ended before its object goes out of scope, since destroying a running
    // QThread aborts the program.
    thread.stopThread();
    QVERIFY(thread.wait(10000));
    QVERIFY(modem.stop());
    m_platform.serialPorts.list.removeLast();
}

// Settings imported in this run apply at the next start: the test message still goes, but
// the page's port and switch are not written over the imported param.ini.
void SmsSetDialogTest::testWritesNoSettingsOverAnImport()
{
    setLive(false, "None");
    {
        QFile ini(appPaths[paramIniPath]);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The port and the switch differ from what the page will hold, so a write by the page
        // would show in the file.
        ini.write("[General]\nSMScomName=/dev/ttyUSB7\nSMSflag=0\n");
    }
    const QByteArray imported = [] {
        QFile f(appPaths[paramIniPath]);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
        // Reports the settings folder as replaced, which holds for the rest of the process.
        SettingsFolderReplace replace;
        replace.replaced();
    }
    SmsSetDialog page;
    child<QCheckBox>(&page, "SMSEnabled")->click();
    typeAndFinish(child<QLineEdit>(&page, "countrycode_lineedit"), "+86");
    typeAndFinish(child<QLineEdit>(&page, "TestNumber"), "13912345678");
    child<QPushButton>(&page, "Sendbtn")->click();
    // No SMS thread runs in this test, so the queued message stays there to be counted.
    QCOMPARE(queuedTests(), 1);
    QFile after(appPaths[paramIniPath]);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Compared byte for byte, so even a rewrite with the same values in another layout would be
    // noticed.
    QCOMPARE(after.readAll(), imported);
}

// Provides the QApplication that widgets need. The .moc file is included below because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(SmsSetDialogTest)
#include "tst_smssetdialog.moc"
