// The main window's two tab sets of live views, one per UPS family, each with an
// optional SMS page, and their refresh. GUI thread.

#include <initializer_list>

#include <QBrush>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QReadLocker>
#include <QTabWidget>

#include "core/devicemode.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "notify/smsdialog.h"
#include "ui/mainwindow.h"
#include "ui/rateform.h"
#include "ui/singlephasecurveview.h"
#include "ui/singlephasedataview.h"
#include "ui/statusbarpanel.h"
#include "ui/threephasecurveview.h"
#include "ui/threephasedataview.h"
#include "ui/threephasestateview.h"
#include "ui/threerateform.h"
#include "widgets/elidedlabel.h"

namespace {
const QString tabStyle = QStringLiteral("QTabBar::tab {font:12px ;width:100px;height:23px;")
    + QStringLiteral("color:#ffffff;border: 2px solid rgb(68,66,64);")
    + QStringLiteral("border-image: url(:/image/tab.png);}QTabBar::tab:!selected {")
    + QStringLiteral("border-image: url(:/image/tab.png);}QTabBar::tab:hover {")
    + QStringLiteral("color:#000000;}QTabBar::tab:selected {color:#000000;")
    + QStringLiteral("border-image: url(:/image/tab-sel.png); }");

bool smsEnabled()
{
    QReadLocker lock(&smsConfig.lock);
    return smsConfig.enabled;
}

// A view as a tab page: it fills its page with the page colour.
template<class View>
View *asViewPage(View *view, const QPalette &palette)
{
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

void emptyViews(std::initializer_list<LiveView *> views)
{
    for (LiveView *view : views) {
        if (view)
            view->showNoLink();
    }
}
}

void MainWindow::createTabs()
{
    // The pages come when the window is first seen (createViewPages): a tray start never
    // builds them.
    singleTabs = newTabs(this, "singleTabs", toolButtonMetrics.tabArea);
    // The power-flow picture is on the data page: it plays only while that page shows.
    connect(singleTabs, &QTabWidget::currentChanged, &m_flow, &PowerFlowPicture::sync);
    threeTabs = newTabs(this, "threeTabs", toolButtonMetrics.tabArea);
    connect(threeTabs, &QTabWidget::currentChanged, &m_flow, &PowerFlowPicture::sync);
}

void MainWindow::createViewPages()
{
    if (m_viewPagesMade || !singleTabs)
        return;
    m_viewPagesMade = true;

    QPalette white;
    white.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(255, 255, 255, 255)));

    auto *singleData = asViewPage(new SinglePhaseDataView(this), white);
    auto *singleCurve = asViewPage(new SinglePhaseCurveView(this), white);
    auto *singleRate = asViewPage(new RateForm(this), white);
    singleTabs->insertTab(0, singleData, tr("Data View"));
    singleTabs->insertTab(1, singleCurve, tr("Curve View"));
    singleTabs->insertTab(2, singleRate, tr("Rate View"));
    singleTabs->setCurrentIndex(0);

    auto *threeData = asViewPage(new ThreePhaseDataView(this), white);
    auto *threeCurve = asViewPage(new ThreePhaseCurveView(this), white);
    auto *threeState = asViewPage(new ThreePhaseStateView(this), white);
    auto *threeRate = asViewPage(new ThreeRateForm(this), white);
    m_flow.build(singleData, threeData);
    threeTabs->insertTab(0, threeData, tr("Data View"));
    threeTabs->insertTab(1, threeCurve, tr("Curve View"));
    threeTabs->insertTab(2, threeState, tr("State View"));
    threeTabs->insertTab(3, threeRate, tr("Rate View"));
    threeTabs->setCurrentIndex(0);

    if (smsEnabled()) {
        singleSmsPage = new SmsDialog(this);
        singleSmsPage->setObjectName(QStringLiteral("singleSmsPage"));
        singleTabs->addTab(singleSmsPage, tr("SMS"));
        threeSmsPage = new SmsDialog(this);
        threeSmsPage->setObjectName(QStringLiteral("threeSmsPage"));
        threeTabs->addTab(threeSmsPage, tr("SMS"));
    }

    // Views that a test put in place stay.
    if (!m_liveViewsInjected) {
        m_singleViews = FamilyViews{singleData, singleCurve, nullptr, singleRate};
        m_threeViews = FamilyViews{threeData, threeCurve, threeState, threeRate};
    }
}

void MainWindow::updateStateDiagram()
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

void MainWindow::showTabsForDevice()
{
    resetView(m_singleViews.data);
    resetView(m_threeViews.data);
    resetView(m_singleViews.curve);
    resetView(m_threeViews.curve);
    if (!singleTabs)
        return;
    singleTabs->setCurrentIndex(0);
    threeTabs->setCurrentIndex(0);
    showFamilyTabs();
}

void MainWindow::showFamilyTabs()
{
    // Until the window is first seen neither set is laid out or painted (a minimised
    // window may still be drawn); then both stand as built until a family is known.
    if (!m_tabsSeen) {
        if (!m_exposure.shown()) {
            singleTabs->setVisible(false);
            threeTabs->setVisible(false);
            return;
        }
        m_tabsSeen = true;
        createViewPages();
        singleTabs->setVisible(true);
        threeTabs->setVisible(true);
    }
    if (isSinglePhase(deviceType)) {
        singleTabs->setVisible(true);
        threeTabs->setVisible(false);
    } else if (isThreePhase(deviceType)) {
        threeTabs->setVisible(true);
        singleTabs->setVisible(false);
    }
}

void MainWindow::updateSmsTab(int type)
{
    QTabWidget *tabs;
    SmsDialog **page;
    const char *name;
    if (isSinglePhase(type)) {
        tabs = singleTabs;
        page = &singleSmsPage;
        name = "singleSmsPage";
    } else if (isThreePhase(type)) {
        tabs = threeTabs;
        page = &threeSmsPage;
        name = "threeSmsPage";
    } else {
        return;
    }
    if (!tabs)
        return;   // the tabs are not built yet

    if (smsEnabled()) {
        m_status->setSmsEnabled(true);
        // Before the window is first seen there are no pages: the SMS page comes with the
        // views.
        if (!*page && m_viewPagesMade) {
            auto *sms = new SmsDialog(this);
            sms->setObjectName(QLatin1String(name));
            QPalette palette;
            palette.setBrush(QPalette::All, sms->backgroundRole(),
                             QBrush(QPixmap(QStringLiteral(":/image/dcurve.png"))));
            sms->setAutoFillBackground(true);
            sms->setPalette(palette);
            tabs->addTab(sms, tr("SMS"));
            *page = sms;
        }
    } else {
        m_status->setSmsEnabled(false);
        if (*page) {
            // The tab widget drops the tab of a deleted page.
            delete *page;
            *page = nullptr;
        }
    }
}
