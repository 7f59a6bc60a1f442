// The shutdown countdown as the user sees it in the main window, offscreen: the data
// page's countdown and the slide-in pop-up's give one remaining time at every tick,
// whichever of the window's two timers fires first; the pop-up's close button works while
// a modal dialog of the program is open (a tool window, the log window's print dialog),
// and the countdown goes on meanwhile.

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/countdownstate.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "platform/fakeplatform.h"
#include "tests/support/logfixtures.h"
#include "tests/support/waitfor.h"
#include "tests/support/windowsupport.h"
#include "ui/alarmpopup.h"
#include "ui/mainwindow.h"
#include "ui/singlephasedataview.h"
#include "ui/threephasedataview.h"

namespace {

// A mains failure on the family's live record, on a link that is up; or none, on a link
// that is connecting.
void setMainsFailure(int type, bool on)
{
    const short fail = on ? 1 : 0;
    const int state = on ? CommOk : CommConnecting;
    {
        QWriteLocker lock(&sphUpsData.lock);
        sphUpsData.commState = type == 1 ? state : CommConnecting;
        sphUpsData.statusCurrent = true;
        sphUpsData.status[SphStatus::UtilityFail].setValue(type == 1 ? fail : short(0));
    }
    QWriteLocker lock(&tphUpsData.lock);
    tphUpsData.commState = type == 2 ? state : CommConnecting;
    tphUpsData.statusCurrent = true;
    tphUpsData.status[TphStatus::UtilityFail].setValue(type == 2 ? fail : short(0));
}

AlarmPopup *popup()
{
    return qobject_cast<AlarmPopup *>(countdownState.alarmPopup.data());
}

// The time of the pop-up's countdown line, "" without a pop-up.
QString popupTime()
{
    AlarmPopup *p = popup();
    if (!p)
        return QString();
    const QString line = p->findChild<QLabel *>(QStringLiteral("countdown_label"))->text();
    const QString head = QStringLiteral("Shutdown countdown:");
    return line.startsWith(head) ? line.mid(head.size()) : QStringLiteral("<%1>").arg(line);
}

QLineEdit *windowCountdown(MainWindow &w, int type)
{
    QWidget *page = type == 1 ? static_cast<QWidget *>(w.findChild<SinglePhaseDataView *>())
                              : static_cast<QWidget *>(w.findChild<ThreePhaseDataView *>());
    return page ? page->findChild<QLineEdit *>(QStringLiteral("countdownValue")) : nullptr;
}

// Runs act on the next modal widget of which match says yes, once it shows; gives up after
// a minute without one.
void onNextModal(std::function<bool(QWidget *)> match, std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, match, act] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool found = modal && match(modal);
        if (!found && clock->elapsed() < 60000)
            return;
        poll->stop();
        poll->deleteLater();
        if (found)
            act(modal);
    });
    poll->start(10);
}

// A left click through the window system, as a user's: a window that a modal dialog blocks
// does not get it.
void clickThroughWindowSystem(QWidget *target)
{
    QWidget *top = target->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target->mapTo(top, target->rect().center()));
}

} // namespace

class CountdownShownTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowAndPopupAgree_data();
    void windowAndPopupAgree();
    void popupClosesOverAModalDialog_data();
    void popupClosesOverAModalDialog();

private:
    // The window of the family, shown, its countdown running on a mains failure of
    // MainFaileTime 1.
    std::unique_ptr<MainWindow> makeCountingWindow(int type);

    QTemporaryDir m_dir;
    std::unique_ptr<FakePlatform> m_fakes;
};

void CountdownShownTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    derivePaths(m_dir.path());
    // An event of today: the log window's event page has something to print.
    const QDate today = QDate::currentDate();
    QVERIFY(QDir().mkpath(appPaths[alarmLogDir]));
    QVERIFY(writeEventLog(appPaths[alarmLogDir] + "/SphUPSAlarm" + today.toString(QStringLiteral("yyyyMM")) + ".db",
                          {{today.toString(QStringLiteral("yyyy-MM-dd")) + " 00:00:01", QStringLiteral("1")}}));
}

void CountdownShownTest::init()
{
    m_fakes = std::make_unique<FakePlatform>();
    setSmsEnabled(false);
    QWriteLocker lock(&sysConfig.lock);
    sysConfig.AutoStart = false;
    sysConfig.trayAuto = false;
    sysConfig.MainFaileTime = 1;
    sysConfig.PopupAlarmFlag = true;
    sysConfig.PInterval = 600;
    sysConfig.ShutDownFlag = false;
    sysConfig.ExternalFlag = false;
}

void CountdownShownTest::cleanup()
{
    setMainsFailure(1, false);
    countdownState.popupClosedByUser = false;
    countdownState.popupReshowCounter = 0;
    m_fakes.reset();
}

std::unique_ptr<MainWindow> CountdownShownTest::makeCountingWindow(int type)
{
    auto w = makeQuietWindow(type);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    // A tick without the link sets back what an earlier window counted.
    w->sDeskAlarm_Parsing();
    setMainsFailure(type, true);
    return w;
}

void CountdownShownTest::windowAndPopupAgree_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("displayFirst");   // the display refresh fires before the countdown
    QTest::addColumn<int>("minutes");         // MainFaileTime
    QTest::newRow("single-phase, display first") << 1 << true << 1;
    QTest::newRow("single-phase, countdown first") << 1 << false << 1;
    QTest::newRow("three-phase, display first") << 2 << true << 1;
    QTest::newRow("three-phase, countdown first") << 2 << false << 1;
    QTest::newRow("single-phase, a day and more") << 1 << true << 1500;
    QTest::newRow("three-phase, a day and more") << 2 << true << 1500;
}

void CountdownShownTest::windowAndPopupAgree()
{
    QFETCH(int, type);
    QFETCH(bool, displayFirst);
    QFETCH(int, minutes);
    {
        QWriteLocker lock(&sysConfig.lock);
        sysConfig.MainFaileTime = minutes;
    }
    auto w = makeCountingWindow(type);
    QVERIFY(w);
    QLineEdit *shown = windowCountdown(*w, type);
    QVERIFY(shown);
    for (int tick = 0; tick < 4; ++tick) {
        if (displayFirst)
            w->mainTimer();
        w->sDeskAlarm_Parsing();
        if (!displayFirst)
            w->mainTimer();
        const int left = minutes * 60 - tick;
        const QString expected = (left >= 86400 ? QStringLiteral("%1Day,").arg(left / 86400) : QString())
            + QTime(0, 0).addSecs(left % 86400).toString(QStringLiteral("hh:mm:ss"));
        QCOMPARE(popupTime(), expected);
        QCOMPARE(shown->text(), expected);
    }
}

void CountdownShownTest::popupClosesOverAModalDialog_data()
{
    QTest::addColumn<int>("button");       // the tool button that opens the dialog
    QTest::addColumn<QString>("dialog");   // its class
    QTest::addColumn<bool>("print");       // and inside it the event log's print dialog
    QTest::newRow("log window") << 2 << "LogWindow" << false;
    QTest::newRow("the log window's print dialog") << 2 << "LogWindow" << true;
    QTest::newRow("control dialog") << 4 << "ControlDialog" << false;
}

void CountdownShownTest::popupClosesOverAModalDialog()
{
    QFETCH(int, button);
    QFETCH(QString, dialog);
    QFETCH(bool, print);
    auto w = makeCountingWindow(1);
    QVERIFY(w);
    w->sDeskAlarm_Parsing();
    QPointer<AlarmPopup> shownPopup = popup();
    QVERIFY(shownPopup);
    QVERIFY(QTest::qWaitForWindowExposed(shownPopup.data()));
    auto *close = shownPopup->findChild<QToolButton *>(QStringLiteral("m_pButtonClose"));
    QVERIFY(close);
    auto *countdownTimer = w->findChild<QTimer *>(QStringLiteral("countdownTimer"));
    QVERIFY(countdownTimer);

    // Inside the innermost dialog: one tick of the countdown's own timer, then the click.
    QString modalClass;
    bool ticked = false;
    bool modalOpen = false;
    bool popupGone = false;
    const auto closeThePopup = [&](QWidget *modal) {
        modalClass = QLatin1String(modal->metaObject()->className());
        modalOpen = modal->isVisible() && modal->isModal();
        const QString before = popupTime();
        countdownTimer->start(1000);
        ticked = waittest::waitFor([&] { return popupTime() != before; }, 30000);
        countdownTimer->stop();
        clickThroughWindowSystem(close);
        popupGone = waittest::waitFor([&] { return shownPopup.isNull(); }, 10000);
    };
    QPointer<QWidget> toolDialog;
    onNextModal([&](QWidget *m) { return m->inherits(qPrintable(dialog)); }, [&](QWidget *m) {
        toolDialog = m;
        if (print) {
            onNextModal([](QWidget *p) { return p->inherits("QPrintDialog"); }, [&](QWidget *p) {
                closeThePopup(p);
                static_cast<QDialog *>(p)->reject();
            });
            QPushButton *printButton = m->findChild<QPushButton *>(QStringLiteral("SphEventPrintBtn"));
            if (printButton && waittest::waitFor([&] { return printButton->isEnabled(); }, 30000))
                printButton->click();
        } else {
            closeThePopup(m);
        }
        if (toolDialog)
            static_cast<QDialog *>(toolDialog.data())->reject();
    });
    auto *tool = w->findChild<QAbstractButton *>(QStringLiteral("toolButton%1").arg(button));
    QVERIFY(tool);
    tool->click();

    QCOMPARE(modalClass, print ? QStringLiteral("QPrintDialog") : dialog);
    QVERIFY(modalOpen);
    QVERIFY2(ticked, "the countdown did not tick under the dialog");
    QVERIFY2(popupGone, "the pop-up's close button did nothing under the dialog");
    QVERIFY(!countdownState.alarmPopup);
    QVERIFY(countdownState.popupClosedByUser);
    QVERIFY(toolDialog.isNull());
}

QTEST_MAIN(CountdownShownTest)
#include "tst_countdownshown.moc"
