// The main window's two tab sets: captions and order by UPS type, the visible set, the
// SMS page that comes and goes with the SMS setting, and the switch between families.

#include <memory>

#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "core/apppaths.h"
#include "core/countdownstate.h"
#include "notify/smsdialog.h"
#include "platform/fakeplatform.h"
#include "tests/support/windowsupport.h"

namespace {
QTabWidget *tabs(MainWindow &w, const char *name)
{
    return w.findChild<QTabWidget *>(QLatin1String(name));
}

QStringList captions(QTabWidget *t)
{
    QStringList list;
    for (int i = 0; i < t->count(); ++i)
        list << t->tabText(i);
    return list;
}

QStringList pageNames(QTabWidget *t)
{
    QStringList list;
    for (int i = 0; i < t->count(); ++i)
        list << t->widget(i)->objectName();
    return list;
}

const QStringList singleCaptions{"Data View", "Curve View", "Rate View"};
const QStringList threeCaptions{"Data View", "Curve View", "State View", "Rate View"};
}

class ViewTabsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setsByType_data();
    void setsByType();
    void unseenUntilShown_data();
    void unseenUntilShown();
    void tabLook();
    void smsPagesAtStart();
    void smsPagesUnmadeUntilShown();
    void smsSwitchedOff_data();
    void smsSwitchedOff();
    void smsSwitchedOn();
    void smsOtherType();
    void switchFamily();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FakePlatform> m_fakes;
};

void ViewTabsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    derivePaths(m_dir.path());
}

void ViewTabsTest::init()
{
    m_fakes = std::make_unique<FakePlatform>();
    setSmsEnabled(false);
    countdownState.alarmPopup = nullptr;
}

void ViewTabsTest::cleanup()
{
    m_fakes.reset();
}

void ViewTabsTest::setsByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("shown");   // the visible set; empty: both stay visible
    QTest::newRow("1 single-phase COM") << 1 << "singleTabs";
    QTest::newRow("2 three-phase COM") << 2 << "threeTabs";
    QTest::newRow("3 single-phase USB") << 3 << "singleTabs";
    QTest::newRow("4 three-phase USB") << 4 << "threeTabs";
    QTest::newRow("5 Reza") << 5 << "singleTabs";
    QTest::newRow("7 unknown") << 7 << "";
}

void ViewTabsTest::setsByType()
{
    QFETCH(int, type);
    QFETCH(QString, shown);
    auto w = makeQuietWindow(type);
    w->show();
    QTabWidget *single = tabs(*w, "singleTabs");
    QTabWidget *three = tabs(*w, "threeTabs");
    QVERIFY(single && three);
    QCOMPARE(captions(single), singleCaptions);
    QCOMPARE(captions(three), threeCaptions);
    QCOMPARE(pageNames(single), (QStringList{"SinglePhaseDataView", "SinglePhaseCurveView", "RateForm"}));
    QCOMPARE(pageNames(three), (QStringList{"ThreePhaseDataView", "ThreePhaseCurveView", "ThreePhaseStateView", "ThreeRateForm"}));
    QCOMPARE(single->currentIndex(), 0);
    QCOMPARE(three->currentIndex(), 0);
    QCOMPARE(single->isVisible(), shown != "threeTabs");
    QCOMPARE(three->isVisible(), shown != "singleTabs");
    if (shown.isEmpty()) {
        // Both visible: the three-phase set, built last, lies on top.
        const QObjectList children = w->children();
        QVERIFY(children.indexOf(three) > children.indexOf(single));
    }
}

void ViewTabsTest::unseenUntilShown_data()
{
    setsByType_data();
}

void ViewTabsTest::unseenUntilShown()
{
    // A tray or minimised start lays out and paints neither set until the window is seen.
    QFETCH(int, type);
    QFETCH(QString, shown);
    auto w = makeQuietWindow(type);
    w->startHidden();
    QTabWidget *single = tabs(*w, "singleTabs");
    QTabWidget *three = tabs(*w, "threeTabs");
    QVERIFY(single && three);
    QVERIFY(single->isHidden());
    QVERIFY(three->isHidden());
    // Nor are the views built before then.
    QVERIFY(!w->findChild<QWidget *>("SinglePhaseDataView"));
    QVERIFY(!w->findChild<QWidget *>("ThreePhaseDataView"));

    if (w->isMinimized())
        w->showNormal();   // no system tray: the start was minimised
    else
        w->show();
    QCOMPARE(single->isVisible(), shown != "threeTabs");
    QCOMPARE(three->isVisible(), shown != "singleTabs");
    QCOMPARE(pageNames(single), (QStringList{"SinglePhaseDataView", "SinglePhaseCurveView", "RateForm"}));
    QCOMPARE(pageNames(three), (QStringList{"ThreePhaseDataView", "ThreePhaseCurveView", "ThreePhaseStateView", "ThreeRateForm"}));
}

void ViewTabsTest::tabLook()
{
    auto w = makeQuietWindow(1);
    // The window at its picture's size, as a start shows it.
    w->setBackgroundPicture(QStringLiteral(":/image/bg.png"));
    w->show();
    const QString style = QStringLiteral(
        "QTabBar::tab {font:12px ;width:100px;height:23px;color:#ffffff;border: 2px solid rgb(68,66,64);"
        "border-image: url(:/image/tab.png);}QTabBar::tab:!selected {border-image: url(:/image/tab.png);}"
        "QTabBar::tab:hover {color:#000000;}QTabBar::tab:selected {color:#000000;"
        "border-image: url(:/image/tab-sel.png); }");
    for (const char *name : {"singleTabs", "threeTabs"}) {
        QTabWidget *t = tabs(*w, name);
        QCOMPARE(t->parentWidget(), static_cast<QWidget *>(w.get()));
        // Both sets take the one tab area: inside the window, under the tool row and
        // above the status bar.
        QCOMPARE(t->geometry(), tabs(*w, "singleTabs")->geometry());
        QVERIFY(w->rect().contains(t->geometry()));
        const QList<QLabel *> toolCaptions =
            w->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^toolCaption")));
        QCOMPARE(toolCaptions.size(), 6);
        for (QLabel *caption : toolCaptions)
            QVERIFY2(t->y() > caption->geometry().center().y(), qPrintable(caption->text()));
        QVERIFY(t->geometry().bottom() < w->statusBar()->y());
        QCOMPARE(t->styleSheet(), style);
        for (int i = 0; i < t->count(); ++i) {
            QWidget *page = t->widget(i);
            QVERIFY(page->autoFillBackground());
            QCOMPARE(page->palette().brush(QPalette::Active, QPalette::Window).color(), QColor(255, 255, 255));
            QCOMPARE(page->palette().brush(QPalette::Inactive, QPalette::Window).color(), QColor(255, 255, 255));
            QCOMPARE(page->palette().brush(QPalette::Disabled, QPalette::Window).color(), QColor(255, 255, 255));
        }
    }
}

void ViewTabsTest::smsPagesAtStart()
{
    setSmsEnabled(true);
    auto w = makeQuietWindow(2);
    w->show();
    QTabWidget *single = tabs(*w, "singleTabs");
    QTabWidget *three = tabs(*w, "threeTabs");
    QCOMPARE(captions(single), singleCaptions + QStringList{"SMS"});
    QCOMPARE(captions(three), threeCaptions + QStringList{"SMS"});
    for (QTabWidget *t : {single, three}) {
        auto *sms = qobject_cast<SmsDialog *>(t->widget(t->count() - 1));
        QVERIFY(sms);
        // A page inside the tab, not a window of its own; the dialog's own background.
        QVERIFY(!sms->isWindow());
        QVERIFY(!sms->autoFillBackground());
    }
}

// A tray start with SMS on builds no SMS page either until the window is seen, also
// when the settings are applied meanwhile; then each set has one, at its end, with the
// look of a page made at start.
void ViewTabsTest::smsPagesUnmadeUntilShown()
{
    setSmsEnabled(true);
    auto w = makeQuietWindow(1);
    w->startHidden();
    QVERIFY(!w->findChild<SmsDialog *>());
    w->updateSmsTab(1);
    w->updateSmsTab(2);
    QVERIFY(!w->findChild<SmsDialog *>());
    QVERIFY(w->findChild<QLabel *>("smsLabel")->isEnabled());

    if (w->isMinimized())
        w->showNormal();   // no system tray: the start was minimised
    else
        w->show();
    QTabWidget *single = tabs(*w, "singleTabs");
    QTabWidget *three = tabs(*w, "threeTabs");
    QCOMPARE(captions(single), singleCaptions + QStringList{"SMS"});
    QCOMPARE(captions(three), threeCaptions + QStringList{"SMS"});
    QCOMPARE(w->findChildren<SmsDialog *>().size(), 2);
    for (QTabWidget *t : {single, three}) {
        auto *sms = qobject_cast<SmsDialog *>(t->widget(t->count() - 1));
        QVERIFY(sms);
        QVERIFY(!sms->autoFillBackground());
    }
    // Applied again once seen: still one page each.
    w->updateSmsTab(1);
    QCOMPARE(captions(single), singleCaptions + QStringList{"SMS"});
}

void ViewTabsTest::smsSwitchedOff_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("single-phase") << 1;
    QTest::newRow("three-phase") << 4;
}

void ViewTabsTest::smsSwitchedOff()
{
    QFETCH(int, type);
    const bool single = type % 2 == 1;
    setSmsEnabled(true);
    auto w = makeQuietWindow(type);
    w->show();
    QTabWidget *current = tabs(*w, single ? "singleTabs" : "threeTabs");
    QTabWidget *other = tabs(*w, single ? "threeTabs" : "singleTabs");
    QPointer<QWidget> page = current->widget(current->count() - 1);
    QPointer<QWidget> otherPage = other->widget(other->count() - 1);
    QLabel *smsLabel = w->findChild<QLabel *>("smsLabel");

    setSmsEnabled(false);
    w->updateSmsTab(type);
    QVERIFY(page.isNull());
    QCOMPARE(captions(current), single ? singleCaptions : threeCaptions);
    QVERIFY(!smsLabel->isEnabled());
    // The other family's set keeps its SMS page.
    QVERIFY(!otherPage.isNull());
    QCOMPARE(captions(other), (single ? threeCaptions : singleCaptions) + QStringList{"SMS"});

    // Off again: nothing left to remove.
    w->updateSmsTab(type);
    QCOMPARE(captions(current), single ? singleCaptions : threeCaptions);
}

void ViewTabsTest::smsSwitchedOn()
{
    auto w = makeQuietWindow(3);
    w->show();
    QTabWidget *single = tabs(*w, "singleTabs");
    QTabWidget *three = tabs(*w, "threeTabs");
    QLabel *smsLabel = w->findChild<QLabel *>("smsLabel");
    smsLabel->setEnabled(false);

    setSmsEnabled(true);
    w->updateSmsTab(3);
    QCOMPARE(captions(single), singleCaptions + QStringList{"SMS"});
    QCOMPARE(captions(three), threeCaptions);
    QVERIFY(smsLabel->isEnabled());
    auto *sms = qobject_cast<SmsDialog *>(single->widget(3));
    QVERIFY(sms);
    QVERIFY(!sms->isWindow());
    // A page added later has the curve background picture.
    QVERIFY(sms->autoFillBackground());
    const QBrush brush = sms->palette().brush(QPalette::Active, sms->backgroundRole());
    QCOMPARE(brush.style(), Qt::TexturePattern);
    QCOMPARE(brush.texture().size(), QSize(32, 32));
    QCOMPARE(brush.texture().toImage(), QPixmap(":/image/dcurve.png").toImage());

    // On again: still one SMS page.
    w->updateSmsTab(3);
    QCOMPARE(captions(single), singleCaptions + QStringList{"SMS"});
    QCOMPARE(single->widget(3), static_cast<QWidget *>(sms));
}

void ViewTabsTest::smsOtherType()
{
    setSmsEnabled(true);
    auto w = makeQuietWindow(1);
    w->show();
    QLabel *smsLabel = w->findChild<QLabel *>("smsLabel");
    setSmsEnabled(false);
    for (int type : {0, 6, -1}) {
        w->updateSmsTab(type);
        QCOMPARE(captions(tabs(*w, "singleTabs")), singleCaptions + QStringList{"SMS"});
        QCOMPARE(captions(tabs(*w, "threeTabs")), threeCaptions + QStringList{"SMS"});
        QVERIFY(smsLabel->isEnabled());
    }
}

void ViewTabsTest::switchFamily()
{
    QStringList log;
    RecordingView sd("sd", &log), sc("sc", &log), sr("sr", &log);
    RecordingView td("td", &log), tc("tc", &log), ts("ts", &log), tr("tr", &log);
    sc.asCurve();
    tc.asCurve();
    FamilyViews singleViews;
    singleViews.data = &sd;
    singleViews.curve = &sc;
    singleViews.rating = &sr;
    FamilyViews threeViews;
    threeViews.data = &td;
    threeViews.curve = &tc;
    threeViews.state = &ts;
    threeViews.rating = &tr;

    auto w = makeQuietWindow(2);
    w->show();
    w->setLiveViews(singleViews, threeViews);
    QTabWidget *single = tabs(*w, "singleTabs");
    QTabWidget *three = tabs(*w, "threeTabs");
    single->setCurrentIndex(2);
    three->setCurrentIndex(3);

    // The quick set changes the UPS type to single-phase.
    setWindowLink(1);
    w->handlewizard();
    QVERIFY(single->isVisible());
    QVERIFY(!three->isVisible());
    QCOMPARE(single->currentIndex(), 0);
    QCOMPARE(three->currentIndex(), 0);
    QCOMPARE(single->tabText(single->currentIndex()), QStringLiteral("Data View"));
    // The restart found the three-phase start-up picture and reset the single-phase
    // picture with its curve view; then both data views cleared, both curve views reset,
    // the others not touched.
    QCOMPARE(log, (QStringList{"sc:empty", "sd:clear", "td:clear", "sc:empty", "tc:empty"}));

    // And back to three-phase over USB.
    log.clear();
    single->setCurrentIndex(1);
    setWindowLink(4);
    w->handleabout();
    QVERIFY(three->isVisible());
    QVERIFY(!single->isVisible());
    QCOMPARE(single->currentIndex(), 0);
    QCOMPARE(log, (QStringList{"sd:clear", "td:clear", "sc:empty", "tc:empty"}));
}

QTEST_MAIN(ViewTabsTest)
#include "tst_viewtabs.moc"
