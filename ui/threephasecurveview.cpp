/*
 * Draws the three-phase readings held in the shared tphDisplaySnapshot as four gauges, twelve
 * phase curves, three frequency curves and their value labels. The constructor builds the widgets
 * from a table, gives the charts and gauges their scales and then empties them. After that each
 * updateData call copies the snapshot into the gauges and passes each tab to refreshTab, which
 * adds to the curves and rewrites the labels. Switching tabs runs the same refresh for the tab
 * just opened. Tab number and series number tie the parts together: tab 3 is the load tab, and
 * series 0 to 3 are R, S, T and F.
 */
#include "ui/threephasecurveview.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTabWidget>

#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "widgets/datachart.h"
#include "widgets/dynamicchart.h"
#include "widgets/fittext.h"

namespace {

// The literals join into one sheet: the brace opened in the first closes in the third, so a piece
// can't be moved or dropped alone.
const QString tabStyle = QStringLiteral("QTabBar::tab {font:10px ;width:80px;height:20px;")
    + QStringLiteral("color:#ffffff;border: 2px solid rgb(0,255,0);")
    + QStringLiteral("border-image: url(:/image/tab.png);}QTabBar::tab:!selected {")
    + QStringLiteral("border-image: url(:/image/tab.png);}QTabBar::tab:hover {")
    + QStringLiteral("color:#000000;}QTabBar::tab:selected {color:#000000;")
    + QStringLiteral("border-image: url(:/image/tab-sel.png); }")
    + QStringLiteral("QTabWidget::tab-bar {alignment: center;}");

// Value labels: 12 px, coloured like their chart series.
const QString pageStyle = QStringLiteral(
    "QLabel#label_infre, QLabel#label_outfre, QLabel#label_byfre,"
    " QLabel#label_invol_r, QLabel#label_outvol_r, QLabel#label_byvol_r, QLabel#label_load_r,"
    " QLabel#label_invol_s, QLabel#label_outvol_s, QLabel#label_byvol_s, QLabel#label_load_s,"
    " QLabel#label_invol_t, QLabel#label_outvol_t, QLabel#label_byvol_t, QLabel#label_load_t"
    " {font: 12px;}"
    "QLabel#label_infre, QLabel#label_outfre, QLabel#label_byfre {color: rgb(0, 0, 255);}"
    "QLabel#label_invol_r, QLabel#label_outvol_r, QLabel#label_byvol_r, QLabel#label_load_r"
    " {color: rgb(227, 122, 8);}"
    "QLabel#label_invol_s, QLabel#label_outvol_s, QLabel#label_byvol_s, QLabel#label_load_s"
    " {color: rgb(0, 170, 0);}"
    "QLabel#label_invol_t, QLabel#label_outvol_t, QLabel#label_byvol_t, QLabel#label_load_t"
    " {color: rgb(170, 0, 0);}");

// Reads the snapshot at the moment of the call and keeps six significant digits without trailing
// zeros: 230.50 gives 230.5, and 1234567 gives 1.23457e+06. The slot is not checked, so callers
// must keep the -1 of a missing source away from it.
QString g6(int slot)
{
    return QString::number(double(tphDisplaySnapshot.analog[slot].value()), 'g', 6);
}

// The label starts without a parent and gets one when its layout is installed on a page. The
// object name matters: pageStyle selects the value labels by it, and initCharts finds the titles
// by it.
QLabel *namedLabel(const char *name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

ThreePhaseCurveView::ThreePhaseCurveView(QWidget *parent)
    : QWidget(parent)
{
    // The order counts: initCharts uses the widgets made here, and its final tab switch already
    // runs refreshTab, so resetData comes after it to clear the points that switch plotted.
    buildForm();
    initCharts();
    resetData();
    tabWidget->setStyleSheet(tabStyle);
}

ThreePhaseCurveView::~ThreePhaseCurveView() = default;

// The page: the gauge row on top, the four tabs under it.
void ThreePhaseCurveView::buildForm()
{
    setObjectName(QStringLiteral("ThreePhaseCurveView"));
    resize(584, 352);
    setWindowTitle(tr("Form"));
    setStyleSheet(pageStyle);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_gaugeArea = new QWidget(this);
    m_gaugeArea->setObjectName(QStringLiteral("widget"));
    // The gauges are placed by hand, with no layout to report a height for them, so the area
    // states its own minimum.
    m_gaugeArea->setMinimumSize(0, 100);
    grid->addWidget(m_gaugeArea, 0, 0);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tabWidget->setLayoutDirection(Qt::LeftToRight);
    tabWidget->setTabPosition(QTabWidget::North);
    // The rounded shape, whose tabs the sheet paints with its images: the triangular one
    // leaves the unselected white captions on a near-white tab.
    tabWidget->setTabShape(QTabWidget::Rounded);
    tabWidget->setElideMode(Qt::ElideLeft);
    grid->addWidget(tabWidget, 1, 0);

    // The recipe for one tab. Column i of labels, designerTexts and sources describes series i, so
    // the three lists must stay in step.
    struct ChartTab {
        const char *page;
        QString caption;
        const char *title;
        QString titleText;
        const char *chart;
        const char *labels[4];
        const char *designerTexts[4];
        int sources[4];
    };
    // The row order is the tab index used elsewhere: initCharts sets the axis limits by it, and
    // index 3 selects the percent unit. A tab without a frequency has nullptr in both text lists
    // and -1 as its source.
    const ChartTab chartTabs[4] = {
        {"tab", tr("Input"), "label_in", tr("Input Information"), "widget_in",
         {"label_invol_r", "label_invol_s", "label_invol_t", "label_infre"},
         {"R(V)", "S(V)", "T(V)", "F(Hz)"},
         {TphInputVoltR, TphInputVoltS, TphInputVoltT, TphInputFreq}},
        {"tab_2", tr("Output"), "label_out", tr("Output Information"), "widget_out",
         {"label_outvol_r", "label_outvol_s", "label_outvol_t", "label_outfre"},
         {"R(V)", "S(V)", "T(V)", "F(Hz)"},
         {TphOutputVoltR, TphOutputVoltS, TphOutputVoltT, TphOutputFreq}},
        {"tab_3", tr("Bypass"), "label_by", tr("Bypass Information"), "widget_bypass",
         {"label_byvol_r", "label_byvol_s", "label_byvol_t", "label_byfre"},
         {"R(V)", "S(V)", "T(V)", "F(Hz)"},
         {TphBypassVoltR, TphBypassVoltS, TphBypassVoltT, TphBypassFreq}},
        {"tab_4", tr("Load"), "label_other", tr("Load Level"), "widget_in_2",
         {"label_load_r", "label_load_s", "label_load_t", nullptr},
         {"R(%)", "S(%)", "T(%)", nullptr},
         {TphLoadR, TphLoadS, TphLoadT, -1}},
    };

    for (int k = 0; k < 4; ++k) {
        const ChartTab &chartTab = chartTabs[k];
        auto *page = new QWidget;
        page->setObjectName(QLatin1String(chartTab.page));
        auto *pageGrid = new QGridLayout(page);
        pageGrid->setObjectName(QStringLiteral("gridLayout_%1").arg(k + 2));
        QLabel *title = namedLabel(chartTab.title, chartTab.titleText);
        title->setAlignment(Qt::AlignCenter);
        pageGrid->addWidget(title, 0, 0);
        auto *chart = new DynamicChart(page);
        chart->setObjectName(QLatin1String(chartTab.chart));
        chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        pageGrid->addWidget(chart, 1, 0);
        auto *row = new QHBoxLayout;
        row->setObjectName(QStringLiteral("horizontalLayout_%1").arg(18 + k));
        // This spacer and its twin after the labels expand equally, which keeps the labels centred
        // under the chart.
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        Tab &tab = m_tabs[k];
        tab.chart = chart;
        for (int i = 0; i < 4; ++i) {
            tab.sources[i] = chartTab.sources[i];
            if (!chartTab.labels[i])
                continue;
            // These texts last only until initCharts writes the zero readings. A skipped label
            // leaves its pointer null, and later code tests for that.
            tab.values[i] = namedLabel(chartTab.labels[i], QLatin1String(chartTab.designerTexts[i]));
            row->addWidget(tab.values[i]);
        }
        row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        // Installing the row in the page's grid also makes the page the parent of the labels in
        // it.
        pageGrid->addLayout(row, 2, 0);
        tabWidget->addTab(page, chartTab.caption);
    }
    // Done before the connect, so this change refreshes nothing. It also leaves initCharts a real
    // change to make when it returns to tab 0.
    tabWidget->setCurrentIndex(3);
    connect(tabWidget, &QTabWidget::currentChanged, this, &ThreePhaseCurveView::on_tabWidget_currentChanged);
}

void ThreePhaseCurveView::initCharts()
{
    // Voltages and frequency share one axis up to 400 on the first three tabs; the load tab, in
    // percent, goes up to 200.
    m_tabs[0].chart->setYAxisMax(400);
    m_tabs[1].chart->setYAxisMax(400);
    m_tabs[3].chart->setYAxisMax(200);
    m_tabs[2].chart->setYAxisMax(400);

    // Gauge i starts at x = i * 160, so the third is at 320. The negative top puts each gauge from
    // y = -40 to 80, clipping its upper 40 pixels, and the captions at y = 120 - 35 = 85 fall just
    // below.
    m_gaugeLeft = 0;
    m_gaugeTop = -40;
    m_gaugeWidth = 150;
    m_gaugeHeight = 120;
    m_gaugeStep = 160;

    // Same order as the list in updateData: the index chosen here decides which reading a gauge
    // and its caption stand for.
    const int gaugeSlots[4] = {TphTemperature, TphLoadR, TphLoadS, TphLoadT};
    for (int i = 0; i < 4; ++i) {
        const int s = gaugeSlots[i];
        auto *caption = new QLabel(m_gaugeArea);
        caption->setAttribute(Qt::WA_TranslucentBackground);
        caption->setAlignment(Qt::AlignHCenter);
        caption->setGeometry(m_gaugeLeft + i * m_gaugeStep, m_gaugeHeight - 35, m_gaugeWidth, 20);
        fitText(caption, tphAnalogTexts[s].label + QLatin1Char('(') + tphAnalogTexts[s].unit + QLatin1Char(')'));
        gaugeCaptions[i] = caption;

        auto *gauge = new DataChart(m_gaugeArea);
        gauges[i] = gauge;
        // Temperature has a shorter scale than the loads; each maximum set below equals the last
        // number in that gauge's second zone list.
        if (i == 0)
            gauge->setZones({0, 2}, {100, 120});
        else
            gauge->setZones({0, 2, 2}, {100, 120, 150});
        gauge->setMinimum(0);
        gauge->setMaximum(i == 0 ? 120 : 150);
        gauge->setValue(0);
        gauge->setGeometry(m_gaugeLeft + i * m_gaugeStep, m_gaugeTop, m_gaugeWidth, m_gaugeHeight);
    }

    for (int k = 0; k < 4; ++k) {
        const QString unit = k == 3 ? QStringLiteral(" %)") : QStringLiteral(" V)");
        // The zero is part of the phase text, so joining the unit gives "R(0 V)", or "R(0 %)" on
        // the load tab.
        const char *const phases[3] = {"R(0", "S(0", "T(0"};
        if (m_tabs[k].values[3]) {
            m_tabs[k].values[3]->setText(QStringLiteral("F(0 Hz)"));
            m_tabs[k].values[3]->setAttribute(Qt::WA_TranslucentBackground);
        }
        for (int i = 0; i < 3; ++i) {
            m_tabs[k].values[i]->setText(QLatin1String(phases[i]) + unit);
            m_tabs[k].values[i]->setAttribute(Qt::WA_TranslucentBackground);
        }
    }
    // These names must match the titles in buildForm's table, as the pointer findChild returns is
    // used without a test.
    for (const char *name : {"label_in", "label_by", "label_out", "label_other"})
        findChild<QLabel *>(QLatin1String(name))->setAttribute(Qt::WA_TranslucentBackground);
    tabWidget->setAttribute(Qt::WA_TranslucentBackground);

    // The slot is connected by now, so going from tab 3 to tab 0 runs refreshTab(0) at once.
    tabWidget->setCurrentIndex(0);
}

// Refreshes the hidden tabs too, so their curves keep growing while another tab is open. Each call
// adds values even when the snapshot has not changed.
void ThreePhaseCurveView::updateData()
{
    const int gaugeSlots[4] = {TphTemperature, TphLoadR, TphLoadS, TphLoadT};
    for (int i = 0; i < 4; ++i) {
        const double v = tphDisplaySnapshot.analog[gaugeSlots[i]].value();
        // An R load beyond the scale widens it for good.
        if (i == 1 && v > gauges[1]->maximum())
            gauges[1]->setMaximum(710);
        // Set after the scale check: an R load of 160 first takes the maximum from 150 to 710,
        // then is shown.
        gauges[i]->setValue(v);
    }
    for (int k = 0; k < 4; ++k)
        refreshTab(k);
}

void ThreePhaseCurveView::refreshTab(int k)
{
    Tab &tab = m_tabs[k];
    // R, S and T come from the phase readings reply: until it has been read on this link
    // they are zeros, not readings, and their curves wait for it.
    for (int series = 0; series < 4; ++series) {
        // The missing source is tested first so that -1 never indexes the snapshot. Before the
        // phase readings arrive, an input tab still plots F, while the load tab plots nothing.
        if (tab.sources[series] < 0 || (series < 3 && !tphDisplaySnapshot.phasesCurrent))
            continue;
        tab.chart->addValue(series, tphDisplaySnapshot.analog[tab.sources[series]].value());
    }

    const QString unit = k == 3 ? QStringLiteral(" %)") : QStringLiteral(" V)");
    // The null test also keeps the load tab's -1 out of g6. Unlike the curves, the labels are
    // written even while the phase readings are awaited.
    if (tab.values[3])
        tab.values[3]->setText(QStringLiteral("F(") + g6(tab.sources[3]) + QStringLiteral(" Hz)"));
    const char *const phases[3] = {"R(", "S(", "T("};
    for (int i = 0; i < 3; ++i)
        tab.values[i]->setText(QLatin1String(phases[i]) + g6(tab.sources[i]) + unit);
}

// Connected explicitly in buildForm. Opening a tab adds its current readings to the curves, beyond
// those added by updateData. Qt reports -1 when no tab is current, which the range test drops.
void ThreePhaseCurveView::on_tabWidget_currentChanged(int index)
{
    if (index >= 0 && index < 4)
        refreshTab(index);
}

// Also serves as the lost-link display through showNoLink. It empties values and curves but leaves
// the scales as they are, including a widened R gauge.
void ThreePhaseCurveView::resetData()
{
    for (DataChart *gauge : gauges)
        gauge->setValue(0);
    m_tabs[0].chart->clearAllSeries();
    m_tabs[1].chart->clearAllSeries();
    m_tabs[2].chart->clearAllSeries();
    m_tabs[3].chart->clearAllSeries();
}
