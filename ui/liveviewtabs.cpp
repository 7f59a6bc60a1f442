/*
 * Keeps two overlaid tab sets, one per UPS family, and passes the display snapshots to the views
 * on them. createTabs makes the empty tab widgets first; showFamilyTabs then waits until the
 * window is shown, has createViewPages fill both sets once, and from there on shows the set that
 * fits the device type. updateStateDiagram reads the family's snapshot and fills or empties its
 * views through the two FamilyViews records, whose pointers stay null until pages are made or
 * views are injected. The SMS pages are the one part that comes and goes later, through
 * updateSmsPage.
 */
#include "ui/liveviewtabs.h"

#include <initializer_list>
#include <utility>

#include <QBrush>
#include <QCoreApplication>
#include <QPalette>
#include <QPixmap>
#include <QReadLocker>
#include <QTabWidget>

#include "core/devicemode.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "notify/smsdialog.h"
#include "ui/powerflowpicture.h"
#include "ui/rateform.h"
#include "ui/singlephasecurveview.h"
#include "ui/singlephasedataview.h"
#include "ui/threephasecurveview.h"
#include "ui/threephasedataview.h"
#include "ui/threephasestateview.h"
#include "ui/threerateform.h"

// The tab captions keep the main window's translation context: the catalogues hold them
// there.

namespace {
// The selected tab differs by its own image and black text; hovering changes just the text colour.
const QString tabStyle = QStringLiteral("QTabBar::tab {font:12px ;width:100px;height:23px;")
    + QStringLiteral("color:#ffffff;border: 2px solid rgb(68,66,64);")
    + QStringLiteral("border-image: url(:/image/tab.png);}QTabBar::tab:!selected {")
    + QStringLiteral("border-image: url(:/image/tab.png);}QTabBar::tab:hover {")
    + QStringLiteral("color:#000000;}QTabBar::tab:selected {color:#000000;")
    + QStringLiteral("border-image: url(:/image/tab-sel.png); }");

// A view as a tab page: it fills its page with the page colour.
template<class View>
View *asViewPage(View *view, const QPalette &palette)
{
    // Without auto-fill a child widget does not paint its palette's Window brush, and the main
    // window's background would show through.
    view->setAutoFillBackground(true);
    view->setPalette(palette);
    return view;
}

QTabWidget *newTabs(QWidget *parent, const char *name, const QRect &area)
{
    auto *tabs = new QTabWidget(parent);
    tabs->setObjectName(QLatin1String(name));
    tabs->setStyleSheet(tabStyle);
    tabs->setGeometry(area);
    return tabs;
}

// Null is normal here: showTabsForDevice also runs before the pages exist.
void resetView(LiveView *view)
{
    if (view)
        view->clearData();
}

// In the order given; a role without a view is skipped.
void fillViews(std::initializer_list<LiveView *> views)
{
    for (LiveView *view : views) {
        if (view)
            view->updateData();
    }
}

// The counterpart of fillViews for a link that is not up, with the same skipping of null roles.
void emptyViews(std::initializer_list<LiveView *> views)
{
    for (LiveView *view : views) {
        if (view)
            view->showNoLink();
    }
}
}

// Creates no widgets. The window and the picture are held by reference and must outlive this
// object; windowShown is asked again at each attempt until it first returns true.
LiveViewTabs::LiveViewTabs(QWidget &window, PowerFlowPicture &flow, std::function<bool()> windowShown)
    : m_window(window)
    , m_flow(flow)
    , m_windowShown(std::move(windowShown))
{
}

// Reads the setting under its lock; the result is copied out before the lock is released.
bool LiveViewTabs::smsEnabled()
{
    QReadLocker lock(&smsConfig.lock);
    return smsConfig.enabled;
}

// Both widgets get the same area, so they lie on top of each other and showFamilyTabs has to hide
// one. They are made together, which is why the other methods test singleTabs alone before using
// both.
void LiveViewTabs::createTabs(const QRect &area)
{
    // The pages come when the window is first seen (createViewPages): a tray start never
    // builds them.
    singleTabs = newTabs(&m_window, "singleTabs", area);
    // The power-flow picture is on the data page: it plays only while that page shows.
    QObject::connect(singleTabs, &QTabWidget::currentChanged, &m_flow, &PowerFlowPicture::sync);
    threeTabs = newTabs(&m_window, "threeTabs", area);
    QObject::connect(threeTabs, &QTabWidget::currentChanged, &m_flow, &PowerFlowPicture::sync);
}

// The flag keeps createViewPages from overwriting these pointers, even if they are null. The pages
// are still built and shown, but the refresh no longer reaches them. Nothing here deletes the
// injected views.
void LiveViewTabs::setLiveViews(const FamilyViews &single, const FamilyViews &three)
{
    m_singleViews = single;
    m_threeViews = three;
    m_liveViewsInjected = true;
}

void LiveViewTabs::createViewPages()
{
    // Runs at most once, and a call before createTabs does not use up that one run.
    if (m_viewPagesMade || !singleTabs)
        return;
    m_viewPagesMade = true;

    QPalette white;
    white.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(255, 255, 255, 255)));

    auto *singleData = asViewPage(new SinglePhaseDataView(&m_window), white);
    auto *singleCurve = asViewPage(new SinglePhaseCurveView(&m_window), white);
    auto *singleRate = asViewPage(new RateForm(&m_window), white);
    // Inserting the first page makes it current and emits currentChanged, so the picture's sync
    // runs here before its build below.
    singleTabs->insertTab(0, singleData, QCoreApplication::translate("MainWindow", "Data View"));
    singleTabs->insertTab(1, singleCurve, QCoreApplication::translate("MainWindow", "Curve View"));
    singleTabs->insertTab(2, singleRate, QCoreApplication::translate("MainWindow", "Rate View"));
    singleTabs->setCurrentIndex(0);

    auto *threeData = asViewPage(new ThreePhaseDataView(&m_window), white);
    auto *threeCurve = asViewPage(new ThreePhaseCurveView(&m_window), white);
    auto *threeState = asViewPage(new ThreePhaseStateView(&m_window), white);
    auto *threeRate = asViewPage(new ThreeRateForm(&m_window), white);
    m_flow.build(singleData, threeData);
    threeTabs->insertTab(0, threeData, QCoreApplication::translate("MainWindow", "Data View"));
    threeTabs->insertTab(1, threeCurve, QCoreApplication::translate("MainWindow", "Curve View"));
    threeTabs->insertTab(2, threeState, QCoreApplication::translate("MainWindow", "State View"));
    threeTabs->insertTab(3, threeRate, QCoreApplication::translate("MainWindow", "Rate View"));
    threeTabs->setCurrentIndex(0);

    // The setting is read at this moment, so an SMS change made before the window was first seen
    // is picked up here.
    if (smsEnabled()) {
        singleSmsPage = new SmsDialog(&m_window);
        singleSmsPage->setObjectName(QStringLiteral("singleSmsPage"));
        singleTabs->addTab(singleSmsPage, QCoreApplication::translate("MainWindow", "SMS"));
        threeSmsPage = new SmsDialog(&m_window);
        threeSmsPage->setObjectName(QStringLiteral("threeSmsPage"));
        threeTabs->addTab(threeSmsPage, QCoreApplication::translate("MainWindow", "SMS"));
    }

    // Views that a test put in place stay.
    if (!m_liveViewsInjected) {
        // The null entry is the state view, which the single-phase set does not have.
        m_singleViews = FamilyViews{singleData, singleCurve, nullptr, singleRate};
        m_threeViews = FamilyViews{threeData, threeCurve, threeState, threeRate};
    }
}

// MainWindow copies the live records into the snapshot on this same thread before calling, so it
// is read here without a lock. The picture gets the snapshot whether the link is up or not. A type
// of neither family changes nothing.
void LiveViewTabs::updateStateDiagram(int deviceType)
{
    if (isSinglePhase(deviceType)) {
        const SphDisplaySnapshot &s = sphDisplaySnapshot;
        if (s.commState == CommOk)
            fillViews({m_singleViews.data, m_singleViews.rating, m_singleViews.curve});
        else
            emptyViews({m_singleViews.data, m_singleViews.curve, m_singleViews.rating});
        m_flow.showSingle(s);
    } else if (isThreePhase(deviceType)) {
        const TphDisplaySnapshot &s = tphDisplaySnapshot;
        if (s.commState == CommOk)
            fillViews({m_threeViews.data, m_threeViews.rating, m_threeViews.state, m_threeViews.curve});
        else
            emptyViews({m_threeViews.state, m_threeViews.data, m_threeViews.curve, m_threeViews.rating});
        m_flow.showThree(s);
    }
}

// reset() stands first in the condition so that the picture is set back even when there is no
// curve view.
void LiveViewTabs::resetFlowPicture()
{
    // A picture set back from another animation leaves the curve view without a link.
    if (m_flow.reset() && m_singleViews.curve)
        m_singleViews.curve->showNoLink();
}

LiveView *LiveViewTabs::dataView(int deviceType) const
{
    if (isSinglePhase(deviceType))
        return m_singleViews.data;
    if (isThreePhase(deviceType))
        return m_threeViews.data;
    return nullptr;
}

// The cast yields null before the pages exist and for an injected view of another class; the call
// then does nothing.
void LiveViewTabs::applyBattLayout(bool battflag)
{
    if (auto *data = dynamic_cast<SinglePhaseDataView *>(m_singleViews.data))
        data->applyBattLayout(battflag);
}

void LiveViewTabs::showTabsForDevice(int deviceType)
{
    // Both families are cleared, so the set being left keeps no old readings for a later switch
    // back.
    resetView(m_singleViews.data);
    resetView(m_threeViews.data);
    resetView(m_singleViews.curve);
    resetView(m_threeViews.curve);
    if (!singleTabs)
        return;
    singleTabs->setCurrentIndex(0);
    threeTabs->setCurrentIndex(0);
    showFamilyTabs(deviceType);
}

// Does nothing once the tabs have been seen: minimising and restoring neither rebuilds pages nor
// changes the current tab.
void LiveViewTabs::seeingChanged(int deviceType)
{
    if (!m_tabsSeen && singleTabs)
        showFamilyTabs(deviceType);
}

// Callers must have checked that the tab widgets exist.
void LiveViewTabs::showFamilyTabs(int deviceType)
{
    // Until the window is first seen neither set is laid out or painted (a minimised
    // window may still be drawn); then both stand as built until a family is known.
    if (!m_tabsSeen) {
        if (!m_windowShown()) {
            singleTabs->setVisible(false);
            threeTabs->setVisible(false);
            return;
        }
        // Set only once the window is shown; an earlier call leaves it false, so the next
        // seeingChanged tries again.
        m_tabsSeen = true;
        createViewPages();
        singleTabs->setVisible(true);
        threeTabs->setVisible(true);
    }
    // A type of neither family leaves the visibility as it was.
    if (isSinglePhase(deviceType)) {
        singleTabs->setVisible(true);
        threeTabs->setVisible(false);
    } else if (isThreePhase(deviceType)) {
        threeTabs->setVisible(true);
        singleTabs->setVisible(false);
    }
}

// True as soon as createTabs has run, even while the sets have no pages.
bool LiveViewTabs::hasTabs(int deviceType) const
{
    if (isSinglePhase(deviceType))
        return singleTabs;
    if (isThreePhase(deviceType))
        return threeTabs;
    return false;
}

void LiveViewTabs::updateSmsPage(int deviceType, bool enabled)
{
    QTabWidget *tabs;
    // Points at the family's member, so the code below can store or clear the page for either set.
    SmsDialog **page;
    const char *name;
    if (isSinglePhase(deviceType)) {
        tabs = singleTabs;
        page = &singleSmsPage;
        name = "singleSmsPage";
    } else if (isThreePhase(deviceType)) {
        tabs = threeTabs;
        page = &threeSmsPage;
        name = "threeSmsPage";
    } else {
        return;
    }
    if (!tabs)
        return;   // the tabs are not built yet

    // Repeated calls are harmless: enabling twice finds the page and adds no second tab, and
    // disabling twice finds null. The other family's page is not touched.
    if (enabled) {
        // Before the window is first seen there are no pages: the SMS page comes with the
        // views.
        if (!*page && m_viewPagesMade) {
            auto *sms = new SmsDialog(&m_window);
            sms->setObjectName(QLatin1String(name));
            QPalette palette;
            palette.setBrush(QPalette::All, sms->backgroundRole(),
                             QBrush(QPixmap(QStringLiteral(":/image/dcurve.png"))));
            sms->setAutoFillBackground(true);
            sms->setPalette(palette);
            tabs->addTab(sms, QCoreApplication::translate("MainWindow", "SMS"));
            *page = sms;
        }
    } else if (*page) {
        // The tab widget drops the tab of a deleted page.
        delete *page;
        *page = nullptr;
    }
}
