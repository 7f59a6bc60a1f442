/*
 * Drives a real main window without its worker threads' interference: a test writes the shared
 * records (link state, SMS, settings, run seconds) as those threads would, calls mainTimer() by
 * hand for one second's refresh, and reads the labels, the tray picture or a log of view calls.
 * The records are globals that outlive a test, so init() puts those most tests depend on back to a
 * known start before each test and each data row. Fake platform services stand behind the window
 * and must outlive it, which holds because a window is local to its test and cleanup() runs later.
 * Tests that start threads, open boxes or enter the event loop bound their waits, so that a
 * failure ends the test instead of hanging it.
 */
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QReadLocker>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/countdownstate.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "notify/smsthread.h"
#include "platform/fakeplatform.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/ptypair.h"
#include "tests/support/waitfor.h"
#include "tests/support/widgettestsupport.h"
#include "tests/support/windowsupport.h"
#include "ui/liveview.h"
#include "ui/mainwindow.h"
#include "ui/trayicon.h"
#include "widgets/branding.h"
#include "widgets/elidedlabel.h"

// The main window offscreen: status bar, tray icon and menu, the refresh of the live
// views, the communication restart, the exit question and the exit path.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runTimeLabel();
    void runTimeTickLeavesBarLaidOut();
    void initialStateText();
    void statusBar_data();
    void statusBar();
    void smsLabel_data();
    void smsLabel();
    void smsLabelUpsPort();
    void trayMenuEntries();
    void trayMenuMinimizeAndResume();
    void trayPictureFollowsLink_data();
    void trayPictureFollowsLink();
    void refreshServesViewsOfTheFamily_data();
    void refreshServesViewsOfTheFamily();
    void unseenWindowWaitsForShow_data();
    void unseenWindowWaitsForShow();
    void restartSinglePhase();
    void restartThreePhase();
    void recheckAfterQuickSet_data();
    void recheckAfterQuickSet();
    void initAppliesTitleAndAutoStart();
    void startHiddenStaysReachable();
    void minimisedStartPaintsNothingUntilSeen();
    void backgroundWhenFirstSeen();
    void iconActivation_data();
    void iconActivation();
    void exitQuestionNoMinimises();
    void exitQuestionYesQuitsAndDeletesPopupOnce();
    void trayExitQuitsWithoutQuestion();
    void teardownDeletesPopup();
    void powerOffWarning();
    void comPortProblem();
    void wholeReasonReadable_data();
    void wholeReasonReadable();

private:
    // A window for the given link settings, initialised, with the communication and SMS
    // threads stopped so that only the test writes the live records.
    std::unique_ptr<MainWindow> makeWindow(int type, const QString &port = QStringLiteral("COM3"));
    // The same, shown: the refresh updates the labels and views of a window that is seen.
    std::unique_ptr<MainWindow> makeShownWindow(int type);
    // Finds a child by its object name and gives null when there is none. powerOffWarning() relies
    // on that null to show that no label has been made yet.
    QLabel *label(MainWindow &w, const char *name) { return w.findChild<QLabel *>(QLatin1String(name)); }

    // Holds the paths derived for the run, the logo file and the modem link of smsLabelUpsPort().
    // It lasts for the whole run, so a file left by one test is still there for the next.
    QTemporaryDir m_dir;
    QString m_logoPath;
    // Made anew in init(), so the calls a fake records, such as the auto-start write, belong to
    // one test only.
    std::unique_ptr<FakePlatform> m_fakes;
};

namespace {
// The refresh puts this after "State: " with a space, while the caption built at the start has
// "State:" without one. Tests add the prefix that fits the moment they look at.
const QString connecting = QStringLiteral("<font color=yellow>Connecting</font>");

// Sets the link state of both families. In the data tables 1 reads as connecting, 2 as successful
// and 3 as failure. The inner scope gives up the first lock before the second is taken, so the two
// are not held together.
void setCommState(int single, int three)
{
    {
        QWriteLocker lock(&sphUpsData.lock);
        sphUpsData.commState = single;
    }
    QWriteLocker lock(&tphUpsData.lock);
    tphUpsData.commState = three;
}

// Writes the three values under one lock, so that a reader taking the lock cannot see a new modem
// state with an old SIM state.
void setSms(bool enabled, int modemState, int simState)
{
    QWriteLocker lock(&smsConfig.lock);
    smsConfig.enabled = enabled;
    smsConfig.modemState = modemState;
    smsConfig.simState = simState;
}

// Brings pictures to one format before they are compared, as two images of different formats are
// unequal even when they look the same.
QImage argb(const QPixmap &p)
{
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The contrast of the text painted in a widget to its background: the background is the
// commonest colour inside its border, the text the pixel that stands out most from it.
double paintedContrast(QWidget *w, QString *why)
{
    const QImage image = argb(w->grab());
    // Leaves out three pixels on each side, so that a frame line is not taken for the text or the
    // background.
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    const QRgb background = commonestColour(image, inside);
    // Starts at the ratio of a colour to itself. If nothing stands out, the result stays 1.0 and
    // the text colour equals the background, which fails a demand for readable text.
    double best = 1.0;
    QRgb text = background;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Forces full opacity, so that leftover alpha in the grabbed picture does not enter
            // the comparison of colours.
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            const double c = contrast(pixel, background);
            if (c > best) {
                best = c;
                text = pixel;
            }
        }
    }
    *why = QStringLiteral("text %1 on %2: %3:1")
               .arg(QColor(text).name(), QColor(background).name())
               .arg(best, 0, 'f', 2);
    return best;
}

// Takes the markup off a rich text by laying it out in a document, so that the words of a tool tip
// can be compared with a plain string.
QString plainOf(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// Qt's tool tip class is private, so it is found by its class name among the top-level widgets and
// handed back as the QLabel it derives from. Null means that no tip is visible at the moment.
QLabel *shownToolTip()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible())
            return qobject_cast<QLabel *>(w);
    }
    return nullptr;
}

}

// Runs once, before any window exists: the paths and the logo must be in place by the time a
// window reads them.
void MainWindowTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    derivePaths(m_dir.path());
    // A logo of our own, so that the tray pictures can be compared without resources.
    QPixmap logo(48, 48);
    logo.fill(QColor(20, 120, 200));
    {
        // The scope ends the painter before the picture is saved. The light square on the blue
        // ground gives the logo some content, so that a comparison tests more than one flat
        // colour.
        QPainter p(&logo);
        p.fillRect(10, 10, 28, 28, QColor(250, 250, 250));
    }
    m_logoPath = m_dir.path() + "/logo.png";
    QVERIFY(logo.save(m_logoPath));
    QVERIFY(Branding::setLogo(m_logoPath));
}

// Runs before each test and each data row. Both families start as connecting, SMS is off and
// auto-start is off, so a test sets only what it is about. It leaves runSeconds alone: a test that
// checks the run time sets it itself.
void MainWindowTest::init()
{
    m_fakes = std::make_unique<FakePlatform>();
    setWindowLink(1, QStringLiteral("COM3"));
    setCommState(CommConnecting, CommConnecting);
    setSms(false, 0, 0);
    {
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.AutoStart = false;
        sysConfig.trayAuto = false;
    }
    // The pointer is global too: a pop-up left registered by an earlier test would be picked up by
    // the next window's teardown.
    countdownState.alarmPopup = nullptr;
}

void MainWindowTest::cleanup()
{
    m_fakes.reset();
}

std::unique_ptr<MainWindow> MainWindowTest::makeWindow(int type, const QString &port)
{
    return makeQuietWindow(type, port);
}

// Does not wait for the exposure, which tests of label texts and view calls do not need. Tests
// that need the window on the screen wait for it themselves.
std::unique_ptr<MainWindow> MainWindowTest::makeShownWindow(int type)
{
    auto w = makeWindow(type);
    w->show();
    return w;
}

void MainWindowTest::runTimeLabel()
{
    runSeconds = 0;
    auto w = makeWindow(1);
    QLabel *run = label(*w, "runTimeLabel");
    QVERIFY(run);
    // The caption built with the window has a capital T and no refresh behind it. The first tick
    // replaces it with "Run time:", so the two spellings tell which of them wrote the text.
    QCOMPARE(run->text(), QStringLiteral("Run Time:00:00:00"));
    w->show();
    w->mainTimer();
    QCOMPARE(run->text(), QStringLiteral("Run time:00:00:01"));
    // The tick adds one second before it writes: 90061 is one day (86400) and 3661 seconds, which
    // is 1 hour, 1 minute and 1 second. The first case has no day part, as it is under a day.
    runSeconds = 90060;
    w->mainTimer();
    QCOMPARE(run->text(), QStringLiteral("Run time:01d:01:01:01"));
    for (const char *name : {"runTimeLabel", "stateLabel", "portLabel", "smsLabel"})
        QCOMPARE(label(*w, name)->parentWidget(), static_cast<QWidget *>(w->statusBar()));
}

namespace {
// Counts the layout requests a widget receives.
class LayoutRequests final : public QObject {
public:
    int count = 0;
    // Returns false so that the event still reaches the widget: the filter counts the requests
    // without changing how the bar behaves.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};
}

void MainWindowTest::runTimeTickLeavesBarLaidOut()
{
    // The seconds change the label's text only: the bar keeps its layout, and the label
    // its size, up to a three-digit day count.
    runSeconds = 0;
    auto w = makeShownWindow(1);
    QLabel *run = label(*w, "runTimeLabel");
    QVERIFY(run);
    w->mainTimer();
    // The link's word on the port (COM3 does not exist here) arrives queued and lays the bar
    // out again: settled before the ticks are counted.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
    const QSize size = run->size();
    LayoutRequests requests;
    w->statusBar()->installEventFilter(&requests);
    // Each value is one second short of a step in the text: 9 gives 10 seconds, 86399 the first
    // day and 950399 day 11. The last, 86399998, becomes 86399999, one second short of 1000 days,
    // which reads 999d:23:59:59.
    for (int seconds : {9, 59, 3599, 86399, 950399, 86399998}) {
        runSeconds = seconds;
        w->mainTimer();
        // A layout request is posted, not sent at once. Without this delivery it would still be in
        // the queue when the count is read, and the test would pass whatever the label did.
        QCoreApplication::sendPostedEvents();
    }
    QCOMPARE(run->text(), QStringLiteral("Run time:999d:23:59:59"));
    QCOMPARE(requests.count, 0);
    QCOMPARE(run->size(), size);
    // An unchanged size could also mean that the text is cut, so the longest text is measured
    // against the label's room as well.
    QVERIFY(run->fontMetrics().horizontalAdvance(run->text()) <= run->contentsRect().width());
    w->statusBar()->removeEventFilter(&requests);
}

void MainWindowTest::initialStateText()
{
    // Lost is chosen because it differs from the connecting state that init() leaves, so the
    // caption shows that the record was read when the window was made.
    setCommState(CommLost, CommConnecting);
    auto w = makeWindow(1);
    // The caption shows the record's state when the bar is built; the link thread,
    // already started by then, may have set it to connecting first.
    const QString text = label(*w, "stateLabel")->text();
    QVERIFY2(text == QStringLiteral("State:<font color=#ff8a80>Failure</font>")
                 || text == QStringLiteral("State:") + connecting,
             qPrintable(text));
}

// The other family's record holds a different state in each row of a known type, so a refresh that
// read the wrong record would show the wrong text. Types 1, 3 and 5 go by the single record, 2 and
// 4 by the three-phase one.
void MainWindowTest::statusBar_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("single");
    QTest::addColumn<int>("three");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("crossed");
    const QString ok = QStringLiteral("State: Successful");
    const QString lost = QStringLiteral("State: <font color=#ff8a80>Failure</font>");
    const QString conn = QStringLiteral("State: ") + connecting;
    QTest::newRow("single COM, ok") << 1 << 2 << 3 << "Port:COM3" << ok << false;
    QTest::newRow("single COM, lost") << 1 << 3 << 2 << "Port:COM3" << lost << true;
    QTest::newRow("single COM, connecting") << 1 << 1 << 2 << "Port:COM3" << conn << true;
    QTest::newRow("three COM, ok") << 2 << 3 << 2 << "Port:COM3" << ok << false;
    QTest::newRow("three COM, lost") << 2 << 2 << 3 << "Port:COM3" << lost << true;
    QTest::newRow("single USB") << 3 << 2 << 3 << "Port:USB" << ok << false;
    QTest::newRow("three USB") << 4 << 2 << 1 << "Port:USB" << conn << true;
    QTest::newRow("Reza") << 5 << 3 << 2 << "Port:Reza(VUD)" << lost << true;
    // An unknown type leaves the port, the state and the tray picture as they were.
    QTest::newRow("unknown type") << 0 << 3 << 3 << "" << "" << false;
}

void MainWindowTest::statusBar()
{
    QFETCH(int, type);
    QFETCH(int, single);
    QFETCH(int, three);
    QFETCH(QString, port);
    QFETCH(QString, state);
    QFETCH(bool, crossed);
    auto w = makeShownWindow(type);
    QLabel *stateLabel = label(*w, "stateLabel");
    // Empties the label first, so that a known type has to write its text anew and the unknown
    // type shows, by an empty text, that it wrote nothing.
    stateLabel->clear();
    setCommState(single, three);
    w->mainTimer();
    QCOMPARE(label(*w, "portLabel")->text(), port);
    QCOMPARE(stateLabel->text(), state);
    QCOMPARE(w->trayIcon().showsCrossedLogo(), crossed);

    // The port follows the settings each second.
    setWindowLink(type, QStringLiteral("/dev/ttyUSB1"));
    w->mainTimer();
    // Only types 1 and 2 show the port from the settings. The others keep a fixed name, or no text
    // for the unknown type, however the setting changes.
    if (type == 1 || type == 2)
        QCOMPARE(label(*w, "portLabel")->text(), QStringLiteral("Port:/dev/ttyUSB1"));
    else
        QCOMPARE(label(*w, "portLabel")->text(), port);
}

// Modem state 2 is the one where the SIM state chooses the text: 0 is no SIM, 1 not registered, 2
// a failed connection. With SMS off the text is empty, even with the modem ready.
void MainWindowTest::smsLabel_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("modem");
    QTest::addColumn<int>("sim");
    QTest::addColumn<QString>("text");
    // The text the first tick in smsLabel() leaves. Rows with a state the label does not know
    // expect it back, which shows that such a state leaves the label as it is.
    const QString before = QStringLiteral("SMS:Serial port close");
    QTest::newRow("off, modem ready") << false << 4 << 0 << "";
    QTest::newRow("port closed") << true << 0 << 0 << "SMS:Serial port close";
    QTest::newRow("port open failed") << true << 1 << 0
                                      << "SMS:<font color=#ff8a80>Serial port open failure</font>";
    QTest::newRow("no SIM") << true << 2 << 0 << "SMS:No SIM";
    QTest::newRow("not registered") << true << 2 << 1 << "SMS:SIM not register";
    QTest::newRow("connection failure") << true << 2 << 2 << "SMS:Modem connection failure";
    QTest::newRow("testing, unknown SIM state") << true << 2 << 3 << before;
    QTest::newRow("initialised") << true << 3 << 0 << "SMS:Modem connection successful";
    QTest::newRow("ready") << true << 4 << 1 << "SMS:Modem connection successful";
    QTest::newRow("negative state") << true << -1 << 0 << before;
}

void MainWindowTest::smsLabel()
{
    QFETCH(bool, enabled);
    QFETCH(int, modem);
    QFETCH(int, sim);
    QFETCH(QString, text);
    auto w = makeShownWindow(1);
    // Puts a known text in the label before the row's own state is tried. Otherwise an unchanged
    // label could not be told from one that was never written.
    setSms(true, 0, 0);
    w->mainTimer();
    QCOMPARE(label(*w, "smsLabel")->text(), QStringLiteral("SMS:Serial port close"));
    setSms(enabled, modem, sim);
    w->mainTimer();
    QCOMPARE(label(*w, "smsLabel")->text(), text);
}

// An SMS thread that keeps the modem off the UPS's port (another name of the UPS's
// terminal) is named in the bar; once it stops, the same state reads as a plain failure.
void MainWindowTest::smsLabelUpsPort()
{
    const PtyPair upsPort;
    QVERIFY(upsPort.isValid());
    auto w = makeShownWindow(1);
    const QString modemPort = m_dir.path() + "/ttyModem";
    // A link cannot be made over an existing name, and the directory lasts for the whole run, so
    // an earlier link is removed first. Nothing there to remove is no failure.
    QFile::remove(modemPort);
    // The link gives one terminal two different names, so comparing the port names as text would
    // not find them to be the same port.
    QVERIFY(QFile::link(upsPort.name(), modemPort));
    setWindowLink(1, upsPort.name());
    setSms(true, 0, 0);
    const QString storedPort = smsConfig.snapshot().port;
    {
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.port = modemPort;
    }
    // A failed check returns from the function at once, so the stored port is put back by a guard.
    // init() does not reset it, and later tests would otherwise keep the link's name.
    const auto restore = qScopeGuard([&storedPort] {
        QWriteLocker lock(&smsConfig.lock);
        smsConfig.port = storedPort;
    });
    {
        SmsThread thread;
        // Declared after the thread, so it runs before the thread's destructor on every way out of
        // the scope. Destroying a QThread that is still running ends the program.
        const auto stop = qScopeGuard([&] { thread.stopAndWait(); });
        thread.start();
        WAIT_VERIFY(SmsThread::modemPortIsUpsPort(), 20000);
        w->mainTimer();
        // The whole text: how much of it shows depends on the width the other texts leave.
        QCOMPARE(w->findChild<ElidedLabel *>(QStringLiteral("smsLabel"))->fullText(),
                 QStringLiteral("SMS:<font color=#ff8a80>Serial port is the UPS's port</font>"));
    }
    // The mark goes when the thread stops, but modem state 1 stays in the record. The two together
    // choose the text: state 1 with the mark names the UPS's port, without it the plain open
    // failure.
    QVERIFY(!SmsThread::modemPortIsUpsPort());
    QCOMPARE(smsConfig.snapshot().modemState, 1);
    w->mainTimer();
    QCOMPARE(w->findChild<ElidedLabel *>(QStringLiteral("smsLabel"))->fullText(),
             QStringLiteral("SMS:<font color=#ff8a80>Serial port open failure</font>"));
}

void MainWindowTest::trayMenuEntries()
{
    // A plain window without init(): the tray menu is already there when the constructor returns.
    MainWindow w;
    QMenu *menu = w.trayIcon().contextMenu();
    QVERIFY(menu);
    QStringList entries;
    for (QAction *a : menu->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(entries, (QStringList{"Resume(&R)", "Minimize(&N)", "-", "About(&A)", "-", "Exit(&Q)"}));
    // The actions belong to the window, so they end with it.
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            QCOMPARE(a->parent(), &w);
}

void MainWindowTest::trayMenuMinimizeAndResume()
{
    auto w = makeWindow(1);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The entries are taken by position in the order that trayMenuEntries() checks: 0 is Resume
    // and 1 is Minimize. A new entry above them would shift these numbers.
    const QList<QAction *> actions = w->trayIcon().contextMenu()->actions();
    actions.at(1)->trigger();   // Minimize
    QVERIFY(w->isHidden());
    actions.at(0)->trigger();   // Resume
    QVERIFY(w->isVisible());
    QVERIFY(!w->isMinimized());
}

void MainWindowTest::trayPictureFollowsLink_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("states");   // the family's link state, second by second
    QTest::addColumn<QList<bool>>("crossed");
    QTest::newRow("single: ok, lost, ok") << 1 << QList<int>{2, 3, 2} << QList<bool>{false, true, false};
    QTest::newRow("single: connecting, ok") << 3 << QList<int>{1, 2} << QList<bool>{true, false};
    QTest::newRow("three: ok, lost, connecting") << 2 << QList<int>{2, 3, 1} << QList<bool>{false, true, true};
}

void MainWindowTest::trayPictureFollowsLink()
{
    QFETCH(int, type);
    QFETCH(QList<int>, states);
    QFETCH(QList<bool>, crossed);
    // The window is never shown here, so the test also covers a tray picture that follows the link
    // while the window is hidden.
    auto w = makeWindow(type);
    auto *tray = w->findChild<QSystemTrayIcon *>();
    QVERIFY(tray);
    const QImage logo = argb(Branding::logo());
    const QImage crossedLogo = argb(Branding::crossedLogo());
    QVERIFY(!logo.isNull());
    // If the two pictures were alike, the comparisons below would pass whichever of them the tray
    // showed.
    QVERIFY(logo != crossedLogo);
    // The start shows the plain logo.
    QCOMPARE(argb(tray->icon().pixmap(logo.size())), logo);
    for (int i = 0; i < states.size(); ++i) {
        // The other family is held at 2, so a tray that followed the wrong record would never show
        // the crossed logo.
        if (type == 2 || type == 4)
            setCommState(2, states[i]);
        else
            setCommState(states[i], 2);
        w->mainTimer();
        QCOMPARE(w->trayIcon().showsCrossedLogo(), crossed[i]);
        QCOMPARE(argb(tray->icon().pixmap(logo.size())), crossed[i] ? crossedLogo : logo);
    }
    // The communication restart puts the plain logo back.
    w->restartCommunication(false);
    QVERIFY(!w->trayIcon().showsCrossedLogo());
    QCOMPARE(argb(tray->icon().pixmap(logo.size())), logo);
}

void MainWindowTest::refreshServesViewsOfTheFamily_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("single");
    QTest::addColumn<int>("three");
    QTest::addColumn<QStringList>("calls");
    // The order of the calls is part of what is checked, and it differs between the two cases:
    // data, rating, curve when filling, but data, curve, rating when emptying. The three-phase
    // lists differ in the same way and have a state view besides.
    const QStringList singleFill{"sd:fill", "sr:fill", "sc:fill"};
    const QStringList singleEmpty{"sd:empty", "sc:empty", "sr:empty"};
    const QStringList threeFill{"td:fill", "tr:fill", "ts:fill", "tc:fill"};
    const QStringList threeEmpty{"ts:empty", "td:empty", "tc:empty", "tr:empty"};
    QTest::newRow("single, link up") << 1 << 2 << 3 << singleFill;
    QTest::newRow("single, lost") << 1 << 3 << 2 << singleEmpty;
    QTest::newRow("single USB, connecting") << 3 << 1 << 2 << singleEmpty;
    QTest::newRow("Reza, link up") << 5 << 2 << 1 << singleFill;
    QTest::newRow("three, link up") << 2 << 3 << 2 << threeFill;
    QTest::newRow("three USB, lost") << 4 << 2 << 3 << threeEmpty;
    QTest::newRow("unknown type") << 7 << 2 << 2 << QStringList{};
}

void MainWindowTest::refreshServesViewsOfTheFamily()
{
    QFETCH(int, type);
    QFETCH(int, single);
    QFETCH(int, three);
    QFETCH(QStringList, calls);
    QStringList log;
    // The views and their log are declared before the window, so the window, which is given
    // pointers to them, is destroyed first. All share one log, so a call to a view of the wrong
    // family shows up as an extra entry.
    RecordingView sd("sd", &log), sc("sc", &log), sr("sr", &log);
    RecordingView td("td", &log), tc("tc", &log), ts("ts", &log), tr("tr", &log);
    FamilyViews singleViews;
    singleViews.data = &sd;
    singleViews.curve = &sc;
    singleViews.rating = &sr;
    FamilyViews threeViews;
    threeViews.data = &td;
    threeViews.curve = &tc;
    threeViews.state = &ts;
    threeViews.rating = &tr;

    auto w = makeShownWindow(type);
    // The views are set after the window is shown, so the log holds the calls of the one tick
    // below and none from the showing.
    w->setLiveViews(singleViews, threeViews);
    setCommState(single, three);
    w->mainTimer();
    QCOMPARE(log, calls);
    // The display copy the views read was refreshed for the configured family only.
    if (type == 2 || type == 4)
        QCOMPARE(tphDisplaySnapshot.commState, three);
    else if (type == 1 || type == 3 || type == 5)
        QCOMPARE(sphDisplaySnapshot.commState, single);
}

void MainWindowTest::unseenWindowWaitsForShow_data()
{
    QTest::addColumn<QString>("unseen");
    QTest::newRow("hidden") << "hidden";
    QTest::newRow("minimised") << "minimised";
    QTest::newRow("shown, then hidden") << "shown, then hidden";
    QTest::newRow("shown, then minimised") << "shown, then minimised";
}

void MainWindowTest::unseenWindowWaitsForShow()
{
    QFETCH(QString, unseen);
    QStringList log;
    RecordingView sd("sd", &log), sc("sc", &log), sr("sr", &log);
    FamilyViews singleViews;
    singleViews.data = &sd;
    singleViews.curve = &sc;
    singleViews.rating = &sr;

    runSeconds = 0;
    auto w = makeWindow(1);
    // The rows that begin as shown get one tick while seen, so their labels hold a real refresh,
    // and their count of seconds is one ahead: 4 at the end instead of 3.
    if (unseen.startsWith("shown")) {
        w->show();
        w->mainTimer();
    }
    if (unseen.endsWith("hidden"))
        w->hide();
    else
        w->showMinimized();
    w->setLiveViews(singleViews, FamilyViews());
    QLabel *run = label(*w, "runTimeLabel");
    QLabel *state = label(*w, "stateLabel");
    QLabel *sms = label(*w, "smsLabel");
    const QString runBefore = run->text();
    const QString stateBefore = state->text();
    const QString smsBefore = sms->text();

    // The state and the SMS setting both change while the window is unseen, so labels that were
    // still written would differ from the texts kept above.
    setCommState(CommLost, CommOk);
    setSms(true, 0, 0);
    w->mainTimer();
    w->mainTimer();
    w->mainTimer();
    // Unseen: no label or view changes, but the seconds count and the tray follows.
    QCOMPARE(run->text(), runBefore);
    QCOMPARE(state->text(), stateBefore);
    QCOMPARE(sms->text(), smsBefore);
    QVERIFY(log.isEmpty());
    QCOMPARE(runSeconds, unseen.startsWith("shown") ? 4 : 3);
    QVERIFY(w->trayIcon().showsCrossedLogo());
    QCOMPARE(sphDisplaySnapshot.commState, int(CommLost));

    // Shown again: up to date at once, before any tick, from the records as they are now.
    setCommState(CommOk, CommLost);
    // Showing the window refreshes it but does not count a second: the run time reads 4 or 3, just
    // as the unseen ticks left it.
    if (unseen.endsWith("hidden"))
        w->show();
    else
        w->showNormal();
    QCOMPARE(run->text(), unseen.startsWith("shown") ? QStringLiteral("Run time:00:00:04")
                                                     : QStringLiteral("Run time:00:00:03"));
    QCOMPARE(state->text(), QStringLiteral("State: Successful"));
    QCOMPARE(sms->text(), QStringLiteral("SMS:Serial port close"));
    QCOMPARE(label(*w, "portLabel")->text(), QStringLiteral("Port:COM3"));
    QCOMPARE(log, (QStringList{"sd:fill", "sr:fill", "sc:fill"}));
    QVERIFY(!w->trayIcon().showsCrossedLogo());
}

void MainWindowTest::restartSinglePhase()
{
    auto w = makeWindow(1);
    // Worker thread 1 is the communication thread. makeWindow() has stopped it, and the check
    // before the restart makes sure of that, so a running thread afterwards is the work of the
    // restart.
    QThread *link = w->workerThreads().at(1);
    {
        // The values are non-zero so that clearing them can be seen. The scope gives up the lock
        // before the restart, which changes the same record.
        QWriteLocker lock(&sphUpsData.lock);
        sphUpsData.commState = CommOk;
        sphUpsData.previousCommState = CommOk;
        for (int i = 0; i < SphUpsData::kAnalogCount; ++i)
            sphUpsData.analog[size_t(i)].setValue(100.0f + i);
        for (int i = 0; i < SphUpsData::kRatingCount; ++i)
            sphUpsData.rating[size_t(i)].setValue(50.0f + i);
        for (int i = 0; i < SphUpsData::kInfoCount; ++i)
            sphUpsData.info[size_t(i)].setValue(QStringLiteral("info %1").arg(i));
        for (int i = 0; i < SphUpsData::kStatusCount; ++i)
            sphUpsData.status[size_t(i)].setValue(short(i % 2));
    }
    QVERIFY(!link->isRunning());
    w->restartCommunication(true);
    {
        QReadLocker lock(&sphUpsData.lock);
        QCOMPARE(sphUpsData.commState, int(CommConnecting));
        QCOMPARE(sphUpsData.previousCommState, int(CommConnecting));
        for (const SafeFloat &v : sphUpsData.analog)
            QCOMPARE(v.value(), 0.0f);
        for (const SafeFloat &v : sphUpsData.rating)
            QCOMPARE(v.value(), 0.0f);
        for (const SafeString &s : sphUpsData.info)
            QCOMPARE(s.value(), QString());
        // The status flags are the part a restart keeps: their pattern of 0 and 1 is still there,
        // while measured values, ratings and info texts are back to zero or empty.
        for (int i = 0; i < SphUpsData::kStatusCount; ++i)
            QCOMPARE(sphUpsData.status[size_t(i)].value(), short(i % 2));
    }
    // The window is hidden and no tick has run, so these texts come from the restart itself and
    // not from a refresh.
    QCOMPARE(label(*w, "stateLabel")->text(), QStringLiteral("State: ") + connecting);
    QCOMPARE(label(*w, "portLabel")->text(), QStringLiteral("Port:COM3"));
    // The finished communication thread runs again.
    QVERIFY(link->isRunning());
}

// Unlike the single-phase restart, this one keeps the measured values and ratings and resets only
// the two link states. The odd values, 231.5 and 10KVA, would show a clearing.
void MainWindowTest::restartThreePhase()
{
    auto w = makeWindow(2);
    QThread *link = w->workerThreads().at(1);
    {
        QWriteLocker lock(&tphUpsData.lock);
        tphUpsData.commState = CommLost;
        tphUpsData.previousCommState = CommLost;
        tphUpsData.analog[TphInputVoltR].setValue(231.5f);
        tphUpsData.rating[0].setValue(QStringLiteral("10KVA"));
    }
    w->restartCommunication(true);
    {
        QReadLocker lock(&tphUpsData.lock);
        QCOMPARE(tphUpsData.commState, int(CommConnecting));
        QCOMPARE(tphUpsData.previousCommState, int(CommConnecting));
        QCOMPARE(tphUpsData.analog[TphInputVoltR].value(), 231.5f);
        QCOMPARE(tphUpsData.rating[0].value(), QStringLiteral("10KVA"));
    }
    QCOMPARE(label(*w, "stateLabel")->text(), QStringLiteral("State: ") + connecting);
    QVERIFY(link->isRunning());
}

void MainWindowTest::recheckAfterQuickSet_data()
{
    QTest::addColumn<int>("newType");
    QTest::addColumn<QString>("newPort");
    QTest::addColumn<bool>("singleRestarted");
    QTest::addColumn<bool>("threeRestarted");
    QTest::addColumn<QString>("port");
    QTest::newRow("nothing changed") << 1 << "COM3" << false << false << "Port:COM3";
    QTest::newRow("port changed") << 1 << "COM4" << true << false << "Port:COM4";
    QTest::newRow("type changed") << 2 << "COM3" << false << true << "Port:COM3";
    QTest::newRow("to USB") << 3 << "COM3" << true << false << "Port:USB";
}

// The window starts with type 1 on COM3 and compares the settings with what it last acted on. With
// both states set to successful, a record that reads connecting afterwards shows which family was
// restarted.
void MainWindowTest::recheckAfterQuickSet()
{
    QFETCH(int, newType);
    QFETCH(QString, newPort);
    QFETCH(bool, singleRestarted);
    QFETCH(bool, threeRestarted);
    QFETCH(QString, port);
    auto w = makeWindow(1, QStringLiteral("COM3"));
    setCommState(CommOk, CommOk);
    setWindowLink(newType, newPort);
    w->handlewizard();
    QCOMPARE(sphUpsData.commState, singleRestarted ? int(CommConnecting) : int(CommOk));
    QCOMPARE(tphUpsData.commState, threeRestarted ? int(CommConnecting) : int(CommOk));
    QCOMPARE(w->workerThreads().at(1)->isRunning(), singleRestarted || threeRestarted);
    QCOMPARE(label(*w, "portLabel")->text(), port);
    // What was acted on is not acted on again.
    setCommState(CommOk, CommOk);
    // The new settings are remembered once acted on, so a second look with nothing changed leaves
    // both records successful.
    w->handleabout();
    QCOMPARE(sphUpsData.commState, int(CommOk));
    QCOMPARE(tphUpsData.commState, int(CommOk));
}

void MainWindowTest::initAppliesTitleAndAutoStart()
{
    {
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.AutoStart = true;
        sysConfig.trayAuto = true;
    }
    Branding::setTitle(QStringLiteral("CorvaneV2.0(20181030)"));
    // The constructor leaves the title and the auto-start entry alone. Both are applied in init(),
    // so the checks before and after that call show which step did the work.
    MainWindow w;
    QCOMPARE(w.windowTitle(), QStringLiteral("MainWindow"));
    QCOMPARE(w.objectName(), QStringLiteral("MainWindow"));
    QVERIFY(m_fakes->autoStart.calls.isEmpty());
    w.init();
    QCOMPARE(w.windowTitle(), QStringLiteral("CorvaneV2.0(20181030)"));
    QCOMPARE(m_fakes->autoStart.calls, QStringList{"write"});
    QVERIFY(m_fakes->autoStart.trayStart);
    QCOMPARE(m_fakes->autoStart.program, QCoreApplication::applicationFilePath());
    QLabel *logo = label(w, "logoLabel");
    QVERIFY(logo);
    // The logo stands in the window's top left corner: left of the whole tool row and above
    // the tab area.
    QVERIFY(w.rect().contains(logo->geometry()));
    const QList<QWidget *> tools =
        w.findChildren<QWidget *>(QRegularExpression(QStringLiteral("^tool(Button|Caption)\\d$")));
    // The count keeps the loop below from passing on an empty list, should the tool names stop
    // matching the pattern.
    QCOMPARE(tools.size(), 12);
    for (QWidget *tool : tools)
        QVERIFY2(logo->geometry().right() < tool->x(), qPrintable(tool->objectName()));
    for (QTabWidget *tabs : w.findChildren<QTabWidget *>())
        QVERIFY2(logo->geometry().bottom() < tabs->y(), qPrintable(tabs->objectName()));
    QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());
}

// A window may be hidden only where a tray icon can bring it back. Without a tray it is minimised
// instead, so that it can still be reached from the desktop.
void MainWindowTest::startHiddenStaysReachable()
{
    auto w = makeWindow(1);
    w->startHidden();
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        QVERIFY(w->isHidden());
    } else {
        QVERIFY(w->isVisible());
        QVERIFY(w->isMinimized());
    }
}

namespace {
// Counts the paint events a widget receives.
class Paints final : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};
}

void MainWindowTest::minimisedStartPaintsNothingUntilSeen()
{
    if (QSystemTrayIcon::isSystemTrayAvailable())
        QSKIP("a tray start hides the window; this is the start without a tray");
    auto w = makeWindow(1);
    Paints paints;
    QLabel *run = label(*w, "runTimeLabel");
    QVERIFY(run);
    // The filter is on before the start, so a paint caused by the minimised showing itself is
    // counted too.
    run->installEventFilter(&paints);
    w->startHidden();
    QVERIFY(w->isMinimized());
    runSeconds = 0;
    // This tick runs while the window is minimised: the second is counted but not painted, and the
    // text reads 00:00:01 once the window is seen.
    w->mainTimer();
    // The exposure of the new window, where the platform sends one.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);

    w->showNormal();
    QVERIFY(w->updatesEnabled());
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // The zero above would mean little if the label never painted at all. A paint after the
    // showing proves that the filter sees them.
    WAIT_VERIFY(paints.count > 0, 5000);
    QCOMPARE(run->text(), QStringLiteral("Run time:00:00:01"));
    run->removeEventFilter(&paints);
}

void MainWindowTest::backgroundWhenFirstSeen()
{
    // A hidden start is sized to the picture but does not hold it decoded.
    auto w = makeWindow(1);
    w->startHidden();
    w->setBackgroundPicture(m_logoPath);
    // Equal minimum and maximum sizes fix the window to the 48 x 48 picture, while the empty
    // texture shows that the picture itself waits for the first showing.
    QCOMPARE(w->size(), QSize(48, 48));
    QCOMPARE(w->minimumSize(), QSize(48, 48));
    QCOMPARE(w->maximumSize(), QSize(48, 48));
    QVERIFY(w->palette().brush(QPalette::Window).texture().isNull());
    w->showNormal();
    QCOMPARE(argb(w->palette().brush(QPalette::Window).texture()), argb(QPixmap(m_logoPath)));

    // A picture that cannot be read changes nothing.
    auto other = makeWindow(1);
    const QSize before = other->size();
    other->setBackgroundPicture(m_dir.path() + "/missing.png");
    QCOMPARE(other->size(), before);
}

void MainWindowTest::iconActivation_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("after");
    // Only a click or a double click opens the window, and only a hidden one: a minimised window
    // stays as it is on a click.
    QTest::newRow("hidden, click") << "hidden" << int(QSystemTrayIcon::Trigger) << "normal";
    QTest::newRow("hidden, double click") << "hidden" << int(QSystemTrayIcon::DoubleClick) << "normal";
    QTest::newRow("hidden, menu") << "hidden" << int(QSystemTrayIcon::Context) << "hidden";
    QTest::newRow("hidden, middle click") << "hidden" << int(QSystemTrayIcon::MiddleClick) << "hidden";
    QTest::newRow("minimised, click") << "minimised" << int(QSystemTrayIcon::Trigger) << "minimised";
}

void MainWindowTest::iconActivation()
{
    QFETCH(QString, before);
    QFETCH(int, reason);
    QFETCH(QString, after);
    auto w = makeWindow(1);
    if (before == "minimised")
        w->showMinimized();
    w->iconActivated(QSystemTrayIcon::ActivationReason(reason));
    // Hidden is asked first, because a window can be hidden and minimised at once, and then it
    // counts as hidden.
    const QString state = w->isHidden() ? "hidden" : w->isMinimized() ? "minimised" : "normal";
    QCOMPARE(state, after);
}

void MainWindowTest::exitQuestionNoMinimises()
{
    auto w = makeWindow(1);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // The answerer has to exist before close(), which does not return until the question is
    // answered.
    BoxAnswerer boxes(QStringLiteral("No"));
    QVERIFY(!w->close());
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen.first().title, QStringLiteral("Exit"));
    QCOMPARE(boxes.seen.first().text, QStringLiteral("Do you want to exit Corvane?"));
    QCOMPARE(boxes.seen.first().buttons, (QStringList{"Yes", "No"}));
    QVERIFY(w->isVisible());
    QVERIFY(w->isMinimized());
    QCOMPARE(quitting.count(), 0);
    // The monitor keeps running: its threads are still there.
    QVERIFY(w->workerThreads().at(0)->isRunning());
}

void MainWindowTest::exitQuestionYesQuitsAndDeletesPopupOnce()
{
    auto w = makeWindow(1);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto *popup = new QWidget;
    int destroyed = 0;
    // Counts how often the pop-up dies: once at the exit, and still once after the window's own
    // teardown.
    connect(popup, &QObject::destroyed, popup, [&destroyed] { ++destroyed; });
    countdownState.alarmPopup = popup;

    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    BoxAnswerer boxes(QStringLiteral("Yes"));
    // The close is put off until the event loop runs. A quit asked for before exec() has started
    // would not end it.
    QTimer::singleShot(0, w.get(), [&w] { w->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &guard, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(boxes.seen.size(), 1);
    QCOMPARE(quitting.count(), 1);
    QVERIFY(w->isHidden());
    QCOMPARE(destroyed, 1);
    QVERIFY(countdownState.alarmPopup.isNull());
    // The teardown that follows the exit finds no pop-up to delete again.
    w.reset();
    QCOMPARE(destroyed, 1);
}

void MainWindowTest::trayExitQuitsWithoutQuestion()
{
    auto w = makeWindow(1);
    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    // Exit is the last entry of the menu, as trayMenuEntries() checks. It is triggered inside the
    // loop, so that the quit has a running loop to end.
    QTimer::singleShot(0, w.get(), [&w] { w->trayIcon().contextMenu()->actions().last()->trigger(); });
    // A question would hold the loop until this guard ends it with another code.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &guard, [] { QCoreApplication::exit(99); });
    guard.start(3000);
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(quitting.count(), 1);
}

void MainWindowTest::teardownDeletesPopup()
{
    auto w = makeWindow(1);
    // The pop-up has no parent, so only the window's teardown can delete it. The QPointer turns
    // null when that happens.
    QPointer<QWidget> popup = new QWidget;
    countdownState.alarmPopup = popup.data();
    w.reset();
    QVERIFY(popup.isNull());
    QVERIFY(countdownState.alarmPopup.isNull());
}

void MainWindowTest::powerOffWarning()
{
    auto w = makeWindow(1);
    w->setPowerOffWarning(QString(), QString());
    // The label is made with the first real warning. An empty text before that creates nothing.
    QVERIFY(!label(*w, "powerOffLabel"));
    const QString text = QStringLiteral("A power-off would fail: systemd-logind cannot be asked");
    const QString detail = text + QStringLiteral(" (no system bus)");
    w->setPowerOffWarning(text, detail);
    QLabel *shown = label(*w, "powerOffLabel");
    QVERIFY(shown);
    QVERIFY(w->statusBar()->isAncestorOf(shown));
    QCOMPARE(shown->text(), text);
    QCOMPARE(shown->toolTip(), detail);
    QVERIFY(!shown->isHidden());
    // Allowed again: the text goes until the next answer that would fail.
    w->setPowerOffWarning(QString(), QString());
    QVERIFY(shown->isHidden());
    w->setPowerOffWarning(text, detail);
    // The label is hidden between warnings, not deleted, so a second warning uses the same one and
    // does not add another to the bar.
    QCOMPARE(label(*w, "powerOffLabel"), shown);
    QVERIFY(!shown->isHidden());
}

// Why the COM port did not open shows in the port's place, for the port in use only, and
// the port's name comes back once it opens.
void MainWindowTest::comPortProblem()
{
    auto w = makeWindow(1, QStringLiteral("COM3"));
    auto *port = w->findChild<ElidedLabel *>(QStringLiteral("portLabel"));
    QVERIFY(port);
    const QString reason = QStringLiteral("COM3: the port is busy; portholder (process 42) holds it");
    w->setComPortProblem(QStringLiteral("COM3"), reason);
    // The reason comes after the caption, in the same red as a lost link. The full text is
    // compared, as the bar may show it cut.
    QCOMPARE(port->fullText(), QStringLiteral("Port:<font color=#ff8a80>%1</font>").arg(reason));
    w->setComPortProblem(QStringLiteral("COM3"), QString());
    QCOMPARE(port->fullText(), QStringLiteral("Port:COM3"));
    // A word on another port than the one in use changes nothing.
    w->setComPortProblem(QStringLiteral("COM9"), reason);
    QCOMPARE(port->fullText(), QStringLiteral("Port:COM3"));
}

void MainWindowTest::wholeReasonReadable_data()
{
    const QString longPath = QStringLiteral("/tmp/a-rather-long-test-folder-name/with/several/levels/run-1234567890");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("detail");
    // An empty detail marks a row about the port, whose label shows the reason itself. In the last
    // row the bar shows a short text and the longer detail is what must be readable.
    QTest::newRow("busy port")
        << "portLabel" << "/dev/ttyUSB0"
        << "/dev/ttyUSB0: the port is busy; CorvaneUi (process 4242) holds it" << QString();
    QTest::newRow("stale lock, long path")
        << "portLabel" << longPath + "/ttyUPS"
        << longPath + "/ttyUPS: the lock file /run/lock/LCK..ttyUPS of user root is stale: its process 4242 "
           "(CorvaneUi) has ended; remove it as root, or restart the computer"
        << QString();
    QTest::newRow("guard, long path")
        << "powerOffLabel" << "/dev/ttyUSB0" << "The shutdown guard cannot run"
        << "The shutdown guard cannot run: " + longPath + "/corvaneguard is not an executable file";
}

// Whatever its length, a reason in the bar can be read whole: in a tool tip that wraps and
// is dark on pale, and in the box a click on it opens.
void MainWindowTest::wholeReasonReadable()
{
    QFETCH(QString, labelName);
    QFETCH(QString, port);
    QFETCH(QString, reason);
    QFETCH(QString, detail);
    auto w = makeWindow(1, port);
    // The picture fixes the window's size. The width check keeps the window narrow enough for the
    // long texts not to fit the bar.
    w->setBackgroundPicture(QStringLiteral(":/image/bg.png"));
    QVERIFY(w->width() < 1024);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    if (detail.isEmpty())
        w->setComPortProblem(port, reason);
    else
        w->setPowerOffWarning(reason, detail);
    QCoreApplication::sendPostedEvents();
    auto *shown = w->findChild<ElidedLabel *>(labelName);
    QVERIFY(shown);
    // The port label puts its caption before the reason, and the markup for the red is not part of
    // the whole text.
    const QString whole = detail.isEmpty() ? "Port:" + reason : detail;
    QCOMPARE(shown->wholeText(), whole);
    // Cut in the bar: the bar keeps its room.
    QVERIFY(shown->hasMore());
    QVERIFY(shown->geometry().right() <= w->width());

    // The tool tip: the whole text, wrapped within the screen, dark on pale.
    const QPoint inside = shown->rect().center();
    // The help event is sent straight to the label, so the test needs neither a resting pointer
    // nor the delay before a tool tip.
    QHelpEvent help(QEvent::ToolTip, inside, shown->mapToGlobal(inside));
    QCoreApplication::sendEvent(shown, &help);
    QLabel *tip = shownToolTip();
    QVERIFY2(tip, "no tool tip shows");
    // White space is evened out on both sides, since the tip may break its lines where the plain
    // text has a space.
    QCOMPARE(plainOf(tip->text()).simplified(), whole.simplified());
    QVERIFY(tip->wordWrap());
    const QRect screen = shown->screen()->availableGeometry();
    QVERIFY2(screen.contains(tip->geometry()), qPrintable(QStringLiteral("tip %1x%2 at %3,%4")
                                                            .arg(tip->width()).arg(tip->height())
                                                            .arg(tip->x()).arg(tip->y())));
    QString why;
    QVERIFY2(paintedContrast(tip, &why) >= 4.5, qPrintable(why));
    QToolTip::hideText();

    // A click opens the box with the whole text, wrapped, on the screen, dark on pale.
    QTest::mouseClick(shown, Qt::LeftButton, Qt::NoModifier, inside);
    auto *box = qobject_cast<QFrame *>(QApplication::activePopupWidget());
    QVERIFY2(box, "no box opens");
    auto *text = box->findChild<QLabel *>(QStringLiteral("wholeText"));
    QVERIFY(text);
    QCOMPARE(text->text(), whole);
    QVERIFY(text->wordWrap());
    QVERIFY2(screen.contains(box->geometry()), qPrintable(QStringLiteral("box %1x%2 at %3,%4")
                                                            .arg(box->width()).arg(box->height())
                                                            .arg(box->x()).arg(box->y())));
    // With word wrap on, the label must be at least as high as the text needs at this width, or
    // the last lines would be cut off.
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    QVERIFY2(paintedContrast(box, &why) >= 4.5, qPrintable(why));
    QTest::keyClick(box, Qt::Key_Escape);
    WAIT_VERIFY(!QApplication::activePopupWidget(), 5000);
}

// Makes the QApplication that widgets need and runs the private slots in the order they are
// declared.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
