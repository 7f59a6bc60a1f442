/*
 * Shows live single-phase readings as four gauges and a three-line trend chart with a numeric
 * legend. Tables at the top tie each gauge and legend entry to a slot of the analog readings, and
 * the same slot picks its caption and unit. The constructor first creates the widgets and then
 * configures them from these tables. After that updateData() reads the shared display snapshot,
 * sets the gauges and legend and appends to the chart, while resetData() returns all three to an
 * empty state.
 */
#include "ui/singlephasecurveview.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "widgets/datachart.h"
#include "widgets/dynamicchart.h"

namespace {
// One gauge's scale. Colours and bounds are parallel lists: the colour at an index belongs to the
// bound at the same index, and the last bound equals the maximum.
struct GaugeSetup {
    // Index into both the snapshot's analog readings and sphAnalogTexts.
    int slot;
    double maximum;
    QList<int> colours;
    QList<int> bounds;
};

// The position in this table is the gauge's column, from left to right. A new maximum needs its
// last bound changed as well.
const GaugeSetup gaugeSetups[4] = {
    {SphLoad, 150, {0, 1, 2}, {100, 120, 150}},
    {SphTemperature, 120, {0, 2}, {100, 120}},
    {SphBatteryCapacity, 100, {2, 1, 0}, {30, 60, 100}},
    {SphInputFreq, 100, {2, 0, 2}, {40, 60, 100}},
};

// The legend's voltages, in the order of chart series 1 to 3.
const int legendSlots[3] = {SphInputVolt, SphOutputVolt, SphBatteryVolt};
// Parallel to legendSlots: the style at an index colours the value of the voltage at that index.
const char *const legendStyles[3] = {
    "font: 14px 'LcdD';color: #00aa00;",
    "font: 14px 'LcdD';color: #aa0000;",
    "font: 14px 'LcdD';color: #0000ff;",
};

// Each use needs a spacer of its own, because the layout takes ownership of the item and deletes
// it.
QSpacerItem *legendSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
}

SinglePhaseCurveView::SinglePhaseCurveView(QWidget *parent)
    : QWidget(parent)
{
    // initCharts() writes to the gauges and labels, so they must exist first.
    setupForm();
    initCharts();
}

SinglePhaseCurveView::~SinglePhaseCurveView() = default;

void SinglePhaseCurveView::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SinglePhaseCurveView"));
    resize(807, 530);
    setWindowTitle(tr("Form"));

    auto *gridLayout3 = new QGridLayout(this);
    gridLayout3->setObjectName(QStringLiteral("gridLayout_3"));
    // Left, top and right keep the margins given by the style; only the bottom one is set to 4.
    const QMargins margins = gridLayout3->contentsMargins();
    gridLayout3->setContentsMargins(margins.left(), margins.top(), margins.right(), 4);

    auto *gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    static const char *const columnNames[4] = {"verticalLayout_2", "verticalLayout_3",
                                               "verticalLayout_6", "verticalLayout_4"};
    // Each column holds a gauge above its caption. Object names count from 1, so index 0 is
    // widget_1 and label_1.
    for (int c = 0; c < 4; ++c) {
        auto *column = new QVBoxLayout();
        column->setObjectName(QLatin1String(columnNames[c]));
        m_gauges[c] = new DataChart(this);
        m_gauges[c]->setObjectName(QStringLiteral("widget_%1").arg(c + 1));
        m_gauges[c]->setMinimumSize(0, 100);
        column->addWidget(m_gauges[c]);
        m_gaugeCaptions[c] = new QLabel(this);
        m_gaugeCaptions[c]->setObjectName(QStringLiteral("label_%1").arg(c + 1));
        m_gaugeCaptions[c]->setStyleSheet(QStringLiteral("background:transparent;border:0px;"));
        m_gaugeCaptions[c]->setAlignment(Qt::AlignCenter);
        column->addWidget(m_gaugeCaptions[c]);
        gridLayout->addLayout(column, 0, c);
    }
    gridLayout3->addLayout(gridLayout, 0, 0);

    auto *gridLayout2 = new QGridLayout();
    gridLayout2->setObjectName(QStringLiteral("gridLayout_2"));
    auto *chartColumn = new QVBoxLayout();
    chartColumn->setObjectName(QStringLiteral("verticalLayout_12"));
    m_chart = new DynamicChart(this);
    m_chart->setObjectName(QStringLiteral("widget_single"));
    // Expanding vertically lets the chart take the spare height, leaving the legend below it at
    // its natural size.
    m_chart->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    chartColumn->addWidget(m_chart);

    auto *legend = new QHBoxLayout();
    legend->setObjectName(QStringLiteral("horizontalLayout_6"));
    // Two spacers at each end and one between neighbouring pairs share the free width in six
    // parts, so the outer gaps are twice as wide as the inner ones.
    legend->addItem(legendSpacer());
    legend->addItem(legendSpacer());
    static const char *const pairNames[3] = {"horizontalLayout_2", "horizontalLayout_3",
                                             "horizontalLayout_4"};
    static const char *const captionNames[3] = {"label_in", "label_out", "label_by"};
    static const char *const valueNames[3] = {"label_input_vol", "label_output_vol",
                                              "label_batt_vol"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            legend->addItem(legendSpacer());
        auto *pair = new QHBoxLayout();
        pair->setObjectName(QLatin1String(pairNames[i]));
        m_legendCaptions[i] = new QLabel(this);
        m_legendCaptions[i]->setObjectName(QLatin1String(captionNames[i]));
        pair->addWidget(m_legendCaptions[i]);
        m_legendValues[i] = new QLabel(this);
        m_legendValues[i]->setObjectName(QLatin1String(valueNames[i]));
        pair->addWidget(m_legendValues[i]);
        legend->addLayout(pair);
    }
    legend->addItem(legendSpacer());
    legend->addItem(legendSpacer());
    chartColumn->addLayout(legend);
    gridLayout2->addLayout(chartColumn, 0, 0);
    gridLayout3->addLayout(gridLayout2, 1, 0);
}

void SinglePhaseCurveView::initCharts()
{
    for (int c = 0; c < 4; ++c) {
        const GaugeSetup &setup = gaugeSetups[c];
        m_gauges[c]->setMinimum(0);
        m_gauges[c]->setMaximum(setup.maximum);
        m_gauges[c]->setZones(setup.colours, setup.bounds);
        const TextRow &row = sphAnalogTexts[setup.slot];
        // The unit follows in brackets, in the form label(unit).
        m_gaugeCaptions[c]->setText(row.label + QLatin1Char('(') + row.unit + QLatin1Char(')'));
        m_gaugeCaptions[c]->setAttribute(Qt::WA_TranslucentBackground);
    }
    for (int i = 0; i < 3; ++i) {
        m_legendValues[i]->setAttribute(Qt::WA_TranslucentBackground);
        m_legendValues[i]->setStyleSheet(QLatin1String(legendStyles[i]));
    }
    for (int i = 0; i < 3; ++i) {
        m_legendCaptions[i]->setAttribute(Qt::WA_TranslucentBackground);
        m_legendCaptions[i]->setText(sphAnalogTexts[legendSlots[i]].label + QLatin1Char(':'));
    }
    // The legend is filled from the current snapshot so that it is not blank before the first
    // update; no point is added to the chart here.
    const SphDisplaySnapshot &snap = sphDisplaySnapshot;
    showLegend(snap.analog[SphInputVolt].value(), snap.analog[SphOutputVolt].value(),
               snap.analog[SphBatteryVolt].value());
}

void SinglePhaseCurveView::showLegend(double input, double output, double battery)
{
    // The parameter order has to follow legendSlots, since the index picks the unit as well as the
    // label.
    const double values[3] = {input, output, battery};
    for (int i = 0; i < 3; ++i)
        m_legendValues[i]->setText(QString::number(values[i], 'g', 6)
                                 + sphAnalogTexts[legendSlots[i]].unit);
}

void SinglePhaseCurveView::updateData()
{
    const SphDisplaySnapshot &snap = sphDisplaySnapshot;
    for (int c = 0; c < 4; ++c)
        m_gauges[c]->setValue(snap.analog[gaugeSetups[c].slot].value());
    const double input = snap.analog[SphInputVolt].value();
    const double output = snap.analog[SphOutputVolt].value();
    const double battery = snap.analog[SphBatteryVolt].value();
    showLegend(input, output, battery);
    // Series numbers start at 1, one above the legend index. Each call adds one point to all three
    // series, so they stay equally long, and a repeated call for the same snapshot adds the same
    // values again.
    m_chart->addValue(1, input);
    m_chart->addValue(2, output);
    m_chart->addValue(3, battery);
}

void SinglePhaseCurveView::resetData()
{
    // Gauges, chart and legend are reset together so that no old reading stays beside an empty
    // chart.
    for (int c = 0; c < 4; ++c)
        m_gauges[c]->setValue(0);
    m_chart->clearAllSeries();
    for (int i = 0; i < 3; ++i)
        m_legendValues[i]->setText(QStringLiteral("0") + sphAnalogTexts[legendSlots[i]].unit);
}
