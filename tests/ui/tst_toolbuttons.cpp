/*
 * Drives the main window's tool buttons without a user: synthetic events check the pictures, and
 * real clicks open the modal dialogs. A click returns only when its dialog has closed, so each
 * test first arms a timer that finds the dialog from inside its nested event loop, inspects it and
 * closes it. What the dialog changed is then checked after the click. Link settings, SMS, battery
 * flag and link states are globals shared by the tests, so init() puts them back before every test
 * and data row.
 */
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/settingsrecords.h"
#include "core/upscommand.h"
#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "link/linkthread.h"
#include "notify/smsdialog.h"
#include "platform/fakeplatform.h"
#include "tests/support/dialoganswer.h"
#include "tests/support/windowsupport.h"
#include "ui/mainwindow.h"
#include "ui/singlephasedataview.h"
#include "widgets/numberedtoolbutton.h"

// The six tool buttons: their pictures, the dialogs they open and what an accepted
// settings dialog changes in the window.
class ToolButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void countdownTicksUnderTheControlBoxes();

    void buttonsAndCaptions();
    void pictureFollowsPointer_data();
    void pictureFollowsPointer();
    void launchers_data();
    void launchers();
    void settingsFollowUp_data();
    void settingsFollowUp();
    void controlDialogHearsTheLink();

private:
    // Holds the paths derived in initTestCase(), so it has to live as long as the test object,
    // which removes it at the end.
    QTemporaryDir m_dir;
    std::unique_ptr<FakePlatform> m_fakes;
};

namespace {
// Indexed by button id: entry i is the resource folder with the pictures of toolButton i.
// Reordering it breaks the picture, icon and row-name lookups together.
const QStringList folders{"set", "schedule", "log", "close", "control", "about"};

// Images of different formats compare unequal even when they look alike, so both sides of a
// comparison are brought to one format first.
QImage image(const QPixmap &p)
{
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage resourceImage(const QString &folder, int n)
{
    return image(QPixmap(QStringLiteral(":/image/%1/%2.png").arg(folder).arg(n)));
}

// Takes the picture at the button's own icon size. A picture scaled down to fit would no longer
// equal its resource, so the comparisons also cover the size.
QImage shownImage(NumberedToolButton *button)
{
    return image(button->icon().pixmap(button->iconSize()));
}

// Gives null both when no such widget exists and when it has another class.
NumberedToolButton *toolButton(MainWindow &w, int id)
{
    return dynamic_cast<NumberedToolButton *>(w.findChild<QWidget *>(QStringLiteral("toolButton%1").arg(id)));
}

// Runs 'answer' on the next modal dialog once it shows; gives up after ten seconds.
void answerNextDialog(std::function<void(QDialog *)> answer)
{
    // Must be armed before the click that opens the dialog, since that click blocks. The function
    // returns at once and the timer fires later, in the dialog's own loop.
    auto *poll = new QTimer(qApp);
    // On the heap because the handler outlives this function. It is deleted in the branch that
    // stops the timer, so exactly once.
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, answer] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog || clock->elapsed() > 10000) {
            // Stopped before the answer runs, because the answer may open nested loops in which a
            // live timer would fire again. deleteLater is needed as this code runs inside the
            // timer's own signal.
            poll->stop();
            poll->deleteLater();
            delete clock;
            if (dialog)
                answer(dialog);
        }
    });
    poll->start(10);
}

void setLinkState(int state)
{
    {
        QWriteLocker lock(&sphUpsData.lock);
        sphUpsData.commState = state;
    }
    QWriteLocker lock(&tphUpsData.lock);
    tphUpsData.commState = state;
}

void setBattflag(bool on)
{
    QWriteLocker lock(&batteryParamLock);
    batteryParam.Battflag = on;
}
}

void ToolButtonsTest::initTestCase()
{
    // A failure here makes QtTest skip all the tests, so none runs without its own directory.
    QVERIFY(m_dir.isValid());
    derivePaths(m_dir.path());
}

void ToolButtonsTest::init()
{
    // A row of settingsFollowUp() may leave type 2, COM5 and SMS on behind. Without this reset the
    // next row would start from those.
    m_fakes = std::make_unique<FakePlatform>();
    setWindowLink(1, QStringLiteral("COM3"));
    setSmsEnabled(false);
    setBattflag(false);
    setLinkState(CommOk);
}

void ToolButtonsTest::cleanup()
{
    // Runs after the test function has returned, when its local window is already gone, so the
    // fakes outlast the window that uses them.
    m_fakes.reset();
}

void ToolButtonsTest::buttonsAndCaptions()
{
    auto w = makeQuietWindow(1);
    const QStringList captions{"Settings", "Schedule", "Log File", "Close File", "Control", "About"};
    // One row, left to right in id order, none over another; each caption under its own
    // button, nearer its middle than the next button's. Whether the captions' texts fit
    // and keep apart, tst_textsfit checks in every language.
    QVERIFY(toolButton(*w, 0) && toolButton(*w, 1));
    // The first pair sets the distance which the later pairs must repeat exactly, hence the null
    // check on both buttons just before.
    const int pitch = toolButton(*w, 1)->geometry().center().x() - toolButton(*w, 0)->geometry().center().x();
    QRect previous;
    for (int i = 0; i < 6; ++i) {
        NumberedToolButton *button = toolButton(*w, i);
        QVERIFY(button);
        QCOMPARE(button->id, i);
        QCOMPARE(button->parentWidget(), static_cast<QWidget *>(w.get()));
        const QRect place = button->geometry();
        if (i > 0) {
            // QRect::right() is the last column inside the rectangle, so buttons that touch pass:
            // one covering 0 to 49 allows the next to start at 50.
            QVERIFY2(place.left() > previous.right(), qPrintable(QString::number(i)));
            QCOMPARE(place.top(), previous.top());
            QCOMPARE(place.center().x() - previous.center().x(), pitch);
        }
        previous = place;
        // A freshly built button shows its third picture.
        QCOMPARE(shownImage(button), resourceImage(folders[i], 3));
        auto *caption = w->findChild<QLabel *>(QStringLiteral("toolCaption%1").arg(i));
        QVERIFY(caption);
        QCOMPARE(caption->text(), captions[i]);
        // With a pitch of 80 a caption may be up to 39 pixels off its button's middle. At 40 it
        // would be as near to the neighbour.
        QVERIFY2(qAbs(caption->geometry().center().x() - place.center().x()) < pitch / 2, qPrintable(captions[i]));
        QVERIFY2(caption->geometry().top() > place.center().y(), qPrintable(captions[i]));
        QCOMPARE(caption->alignment(), Qt::AlignCenter);
    }
}

void ToolButtonsTest::pictureFollowsPointer_data()
{
    QTest::addColumn<int>("id");
    for (int i = 0; i < 6; ++i)
        QTest::newRow(qPrintable(folders[i])) << i;
}

void ToolButtonsTest::pictureFollowsPointer()
{
    QFETCH(int, id);
    auto w = makeQuietWindow(1);
    NumberedToolButton *button = toolButton(*w, id);
    const QString folder = folders[id];

    // Outside the button, so that a press and release make no click.
    const QPoint outside(-5, -5);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QMouseEvent leftPress(QEvent::MouseButtonPress, outside, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent leftRelease(QEvent::MouseButtonRelease, outside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent rightPress(QEvent::MouseButtonPress, outside, Qt::RightButton, Qt::RightButton, Qt::NoModifier);

    // The events go straight to the button, so neither a shown window nor a real pointer is
    // needed. From the initial picture 3 the sequence is 2 on entering, 3 while pressed, 2 on
    // release and 1 on leaving.
    QApplication::sendEvent(button, &enter);
    QCOMPARE(shownImage(button), resourceImage(folder, 2));
    QApplication::sendEvent(button, &leftPress);
    QCOMPARE(shownImage(button), resourceImage(folder, 3));
    QApplication::sendEvent(button, &leftRelease);
    QCOMPARE(shownImage(button), resourceImage(folder, 2));
    // Only the left button counts.
    QApplication::sendEvent(button, &rightPress);
    QCOMPARE(shownImage(button), resourceImage(folder, 2));
    QApplication::sendEvent(button, &leave);
    QCOMPARE(shownImage(button), resourceImage(folder, 1));
}

void ToolButtonsTest::launchers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("className");
    QTest::newRow("settings") << 0 << "Settings" << "ParamSetDialog";
    QTest::newRow("schedule") << 1 << "Schedule management" << "ScheduleDialog";
    QTest::newRow("log") << 2 << "Log File" << "LogWindow";
    QTest::newRow("close") << 3 << "Close File" << "CloseDialog";
    QTest::newRow("control") << 4 << "UPS Control" << "ControlDialog";
    QTest::newRow("about") << 5 << "About" << "AboutDialog";
}

void ToolButtonsTest::launchers()
{
    QFETCH(int, id);
    QFETCH(QString, title);
    QFETCH(QString, className);
    auto w = makeQuietWindow(1);

    // Turns null by itself when the dialog is destroyed, which is how the last check can tell
    // without touching a dangling pointer.
    QPointer<QDialog> seen;
    QString seenTitle;
    QString seenClass;
    QImage seenIcon;
    Qt::WindowFlags seenFlags;
    QWidget *seenParent = nullptr;
    bool backgroundSet = false;
    // Everything is copied out before reject(), because the dialog no longer exists when click()
    // returns.
    answerNextDialog([&](QDialog *dialog) {
        seen = dialog;
        seenTitle = dialog->windowTitle();
        seenClass = QLatin1String(dialog->metaObject()->className());
        const QIcon icon = dialog->windowIcon();
        // first() on an empty list is not allowed. A dialog without an icon leaves seenIcon null,
        // and the comparison with the resource then fails.
        if (!icon.availableSizes().isEmpty())
            seenIcon = image(icon.pixmap(icon.availableSizes().first()));
        seenFlags = dialog->windowFlags();
        seenParent = dialog->parentWidget();
        backgroundSet = !dialog->palette().brush(QPalette::Inactive, QPalette::Window).texture().isNull();
        dialog->reject();
    });
    toolButton(*w, id)->click();

    QCOMPARE(seenClass, className);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenIcon, resourceImage(folders[id], 1));
    QCOMPARE(seenParent, static_cast<QWidget *>(w.get()));
    QVERIFY(!(seenFlags & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(seenFlags & Qt::WindowMinimizeButtonHint));
    QVERIFY(backgroundSet);
    // Each opening builds its dialog anew and destroys it on return.
    QVERIFY(seen.isNull());
}

void ToolButtonsTest::settingsFollowUp_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("newType");
    QTest::addColumn<QString>("newPort");
    QTest::addColumn<bool>("newBattflag");
    QTest::addColumn<bool>("newSms");
    QTest::addColumn<bool>("singleRestarted");
    QTest::addColumn<bool>("threeRestarted");
    QTest::addColumn<bool>("remainingRow");
    QTest::addColumn<bool>("smsPage");
    QTest::addColumn<QString>("portLabel");
    // Before each row: single-phase on COM3, battery estimation and SMS off.
    QTest::newRow("nothing changed") << true << 1 << "COM3" << false << false << false << false << false << false << "Port:COM3";
    QTest::newRow("port only") << true << 1 << "COM4" << false << false << true << false << false << false << "Port:COM4";
    QTest::newRow("type only") << true << 2 << "COM3" << false << false << false << true << false << false << "Port:COM3";
    // The restart goes to the family of the new type alone: the port changes as well, yet the
    // single-phase link stays CommOk.
    QTest::newRow("type and port") << true << 2 << "COM5" << false << false << false << true << false << false << "Port:COM5";
    QTest::newRow("Battflag on") << true << 1 << "COM3" << true << false << false << false << true << false << "Port:COM3";
    QTest::newRow("SMS on") << true << 1 << "COM3" << false << true << false << false << false << true << "Port:COM3";
    // The live settings do change here, but the dialog is rejected, so the window must not act on
    // them and the label stays at COM3.
    QTest::newRow("cancelled") << false << 2 << "COM5" << true << true << false << false << false << false << "Port:COM3";
}

void ToolButtonsTest::settingsFollowUp()
{
    QFETCH(bool, accept);
    QFETCH(int, newType);
    QFETCH(QString, newPort);
    QFETCH(bool, newBattflag);
    QFETCH(bool, newSms);
    QFETCH(bool, singleRestarted);
    QFETCH(bool, threeRestarted);
    QFETCH(bool, remainingRow);
    QFETCH(bool, smsPage);
    QFETCH(QString, portLabel);

    auto w = makeQuietWindow(1, QStringLiteral("COM3"));
    w->show();
    // Declared after the window, so it is destroyed first and leaves its parent's child list. In
    // the other order the window would delete an object on the stack.
    SinglePhaseDataView data(w.get());
    data.applyBattLayout(false);
    FamilyViews single;
    single.data = &data;
    w->setLiveViews(single, FamilyViews());
    // Set again after the window has been built and shown, so that a CommConnecting found below
    // comes from the settings dialog.
    setLinkState(CommOk);

    // The dialog's commit stands in as the live settings changing while it is open.
    answerNextDialog([&](QDialog *dialog) {
        setWindowLink(newType, newPort);
        setBattflag(newBattflag);
        setSmsEnabled(newSms);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    toolButton(*w, 0)->click();

    QCOMPARE(sphUpsData.commState, singleRestarted ? int(CommConnecting) : int(CommOk));
    QCOMPARE(tphUpsData.commState, threeRestarted ? int(CommConnecting) : int(CommOk));
    QCOMPARE(w->findChild<QLabel *>("portLabel")->text(), portLabel);
    // isHidden() reads the caption's own state. isVisible() would also be false whenever the data
    // view around it is not shown.
    QCOMPARE(!data.findChild<QWidget *>("remainingCaption")->isHidden(), remainingRow);
    QCOMPARE(w->findChild<SmsDialog *>("singleSmsPage") != nullptr, smsPage);
    auto *displayTimer = w->findChild<QTimer *>("displayTimer");
    // Accepting starts the timer even in the "nothing changed" row, while cancelling leaves it
    // stopped.
    QCOMPARE(displayTimer->isActive(), accept);
    if (accept) {
        QCOMPARE(displayTimer->interval(), 1000);
        // A restart also brings the restarted family's tabs back to their first page.
        if (singleRestarted || threeRestarted)
            QCOMPARE(w->findChild<QTabWidget *>(threeRestarted ? "threeTabs" : "singleTabs")->currentIndex(), 0);
    }
}

void ToolButtonsTest::controlDialogHearsTheLink()
{
    // The result of an automatic start-up setting reaches the open control dialog from
    // the communication thread's signal.
    auto w = makeQuietWindow(1);
    // Relies on the link thread being second in the list. Any other class there gives null and
    // stops the test at the next line.
    auto *link = qobject_cast<LinkThread *>(w->workerThreads().at(1));
    QVERIFY(link);
    BoxAnswerer boxes;
    answerNextDialog([&](QDialog *dialog) {
        // The test emits the signal itself, so no device has to produce event 83.
        emit link->sigLogId(83);
        auto *poll = new QTimer(dialog);
        QElapsedTimer clock;
        clock.start();
        // The clock is captured by value because it dies when the outer handler returns, long
        // before the timer fires. The boxes object is captured by reference, as it outlives the
        // dialog. Rejecting waits for a box, or for ten seconds, after which the text comparison
        // fails.
        connect(poll, &QTimer::timeout, dialog, [&boxes, dialog, clock] {
            if (!boxes.seen.isEmpty() || clock.elapsed() > 10000)
                dialog->reject();
        });
        poll->start(10);
    });
    toolButton(*w, 4)->click();
    QCOMPARE(boxes.texts(), QStringList{eventTexts.at(83)});
    // Makes sure the match above was not between two empty texts.
    QVERIFY(!eventTexts.at(83).isEmpty());
}

// Control, then Cancel shutdown on a Reza/VUD link: the dialog and its box run nested
// loops on the window's thread, and the countdown's timer goes on ticking under both.
// Escape closes the box, then the dialog; nothing is queued.
void ToolButtonsTest::countdownTicksUnderTheControlBoxes()
{
    auto w = makeQuietWindow(5, QStringLiteral("Reza(VUD)"));
    auto *countdown = w->findChild<QTimer *>(QStringLiteral("countdownTimer"));
    QVERIFY(countdown);
    countdown->start(1000);
    QSignalSpy ticks(countdown, &QTimer::timeout);
    // Doubles as the step reached: -1 before the click on Ctrl_4, -2 once that click is posted,
    // and from 0 up the tick count when the box was first seen.
    int ticksUnderTheBox = -1;
    bool boxClosed = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || clock.elapsed() > 20000)
            return;
        // The active modal widget is the innermost one, so the box hides the dialog from this
        // handler until it has closed.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (ticksUnderTheBox < 0)
                ticksUnderTheBox = ticks.size();
            // Two ticks of the countdown while the box waits, then Escape.
            if (ticks.size() >= ticksUnderTheBox + 2) {
                QTest::keyClick(box, Qt::Key_Escape);
                boxClosed = true;
            }
        } else if (!boxClosed && ticksUnderTheBox == -1) {
            modal->findChild<QTabWidget *>(QStringLiteral("CtrlTab"))->setCurrentIndex(0);
            // The click opens the box: leave this timeout first.
            QTimer::singleShot(0, modal, [modal] { modal->findChild<QAbstractButton *>(QStringLiteral("Ctrl_4"))->click(); });
            // Keeps later timeouts from clicking again while the box has yet to appear: with -2
            // and no box, no branch applies.
            ticksUnderTheBox = -2;
        } else if (boxClosed) {
            // Closing the dialog ends the outer nested loop and lets the click on the tool button
            // return.
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    });
    poll.start();
    toolButton(*w, 4)->click();
    poll.stop();
    QVERIFY(boxClosed);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(ticks.size() >= 2);
    QReadLocker lock(&UpsCommandQueue.lock);
    QVERIFY(UpsCommandQueue.items.isEmpty());
}

QTEST_MAIN(ToolButtonsTest)
#include "tst_toolbuttons.moc"
