#include "widgets/dynamicchart.h"

#include <cmath>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int pixelsPerValue = 5;   // one value a second

// The plot's share of a width: one thirteenth is left free on either side.
double plotWidthOf(int width)
{
    return width - 2 * (width / 13.0);
}

} // namespace

DynamicChart::DynamicChart(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("background-color: rgb(222, 237, 253);"));
    m_pens = {QPen(QColor(227, 122, 8), 1), QPen(QColor(0, 170, 0), 1),
              QPen(QColor(170, 0, 0), 1), QPen(QColor(0, 0, 255), 1)};
}

QSize DynamicChart::sizeHint() const
{
    return QSize(350, 350);
}

QSize DynamicChart::minimumSizeHint() const
{
    return QSize(280, 280);
}

void DynamicChart::setUseAntialiasing(bool use)
{
    m_antialiasing = use;
    update();
}

// As many values as the plot is wide at 5 pixels each. A hidden chart may not have its
// final width yet (a page never shown keeps its first size): it keeps as many as the
// widest plot its screen allows, and the first resize once shown trims to the real width.
int DynamicChart::valuesKept() const
{
    int width = this->width();
    if (!isVisible()) {
        const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen)
            width = qMax(width, screen->availableVirtualGeometry().width());
    }
    return int(plotWidthOf(width) / pixelsPerValue);
}

void DynamicChart::addValue(int series, double v)
{
    if (series >= 0 && series < 4) {
        QVector<double> &values = m_series[series];
        const bool wasEmpty = values.isEmpty();
        values.prepend(v);
        // A new series shows its first segment at once.
        if (wasEmpty)
            values.prepend(v);
    }
    trim(series);
}

void DynamicChart::clearAllSeries()
{
    for (QVector<double> &values : m_series)
        values.clear();
    for (int s = 0; s < 4; ++s)
        trim(s);
}

void DynamicChart::trim(int series)
{
    const int kept = valuesKept();
    if (series >= 0 && series < 4 && m_series[series].size() > kept)
        m_series[series].resize(kept);
    for (int s = 0; s < 4; ++s)
        m_drawn[s] = m_series[s];
    update();
}

void DynamicChart::setYAxisMax(int max)
{
    if (max > 0)
        m_yMax = max;
}

void DynamicChart::resizeEvent(QResizeEvent *)
{
    for (int s = 0; s < 4; ++s)
        trim(s);
}

// What was recorded while hidden may be more than the width shown now.
void DynamicChart::showEvent(QShowEvent *)
{
    for (int s = 0; s < 4; ++s)
        trim(s);
}

QStringList DynamicChart::yLabels(int yMax)
{
    QStringList labels;
    for (int k = 0; k <= 10; ++k)
        labels << tr("%1").arg(yMax - k * (yMax / 10), 0, 10);
    return labels;
}

QStringList DynamicChart::timeLabels(const QTime &now, double plotWidth)
{
    // Mark i stands i tenths of the plot from its left edge; the right edge is the newest
    // value, drawn now, and each pixel to the left is a fifth of a second older.
    QStringList labels;
    for (int i = 0; i <= 10; ++i) {
        const double secondsAgo = (10 - i) * plotWidth / 10 / pixelsPerValue;
        labels << now.addSecs(-int(std::lround(secondsAgo))).toString(QStringLiteral("mm:ss"));
    }
    return labels;
}

void DynamicChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_antialiasing)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const QFontMetricsF metrics(font());
    const double mx = width() / 13.0;
    const double my = height() / 13.0;
    // Below the plot: the ticks and whole time labels, however low the chart.
    const double below = qMax(my, 5 + metrics.height());
    const QRectF plot(mx, my, width() - 2 * mx, height() - my - below);

    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    for (int k = 1; k < 10; ++k) {
        const double y = plot.y() + k * plot.height() / 10;
        painter.drawLine(QPointF(plot.x(), y), QPointF(plot.right(), y));
    }

    painter.setPen(QPen());
    const QStringList values = yLabels(m_yMax);
    for (int k = 0; k <= 10; ++k) {
        const QString &text = values.at(k);
        const double w = metrics.horizontalAdvance(text);
        const double h = metrics.height();
        painter.drawText(QPointF(plot.x() - 5 - w, plot.y() + k * plot.height() / 10 + h / 2), text);
    }

    const QStringList times = timeLabels(QTime::currentTime(), plot.width());
    const int bottom = int(plot.y() + plot.height());
    for (int i = 0; i <= 10; ++i) {
        const int x = int(plot.x() + i * plot.width() / 10) + (i < 10 ? 1 : 0);
        painter.drawLine(x, bottom, x, bottom + 5);
        painter.drawText(QRect(x - 50, bottom + 5, 100, int(metrics.height() + 1)), Qt::AlignHCenter | Qt::AlignTop,
                         times.at(i));
    }

    for (auto it = m_drawn.cbegin(); it != m_drawn.cend(); ++it) {
        const QVector<double> &series = it.value();
        if (series.size() < 2)
            continue;
        QVector<QPointF> points;
        points.reserve(series.size());
        for (int j = 0; j < series.size(); ++j)
            points << QPointF(plot.x() + plot.width() - pixelsPerValue * j,
                              plot.y() + plot.height() - plot.height() * series.at(j) / m_yMax);
        painter.setPen(m_pens.value(it.key()));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points.constData(), points.size());
    }
}
