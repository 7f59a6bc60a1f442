/*
 * Draws a half-dial gauge whose filled arc, zone colour and number follow one value. setValue
 * limits and stores the value and asks for a repaint; paintEvent then works in layers, each
 * covering the last: the whole dial in the zone colour, a pale pie over the unfilled part, ticks,
 * outer scale and value box. Limits and zones are only stored, so they show at the next repaint.
 */
#include "widgets/datachart.h"

#include <cmath>

#include <QPainter>
#include <QRadialGradient>
#include <QTimer>

namespace {

// An index outside 0 to 2, such as the -1 zoneColour gives for a missing colour, adds no stops.
void addZoneStops(QRadialGradient *gradient, int colourIndex)
{
    switch (colourIndex) {
    case 0:
        gradient->setColorAt(0.0, QColor(138, 226, 52));
        gradient->setColorAt(0.7, QColor(115, 210, 22));
        gradient->setColorAt(1.0, QColor(78, 154, 6));
        break;
    case 1:
        gradient->setColorAt(0.0, QColor(255, 235, 69));
        gradient->setColorAt(0.7, QColor(255, 205, 0));
        gradient->setColorAt(1.0, QColor(255, 166, 0));
        break;
    case 2:
        gradient->setColorAt(0.0, QColor(238, 119, 34));
        gradient->setColorAt(0.7, QColor(221, 85, 34));
        gradient->setColorAt(1.0, QColor(205, 34, 51));
        break;
    default:
        break;
    }
}

} // namespace

DataChart::DataChart(QWidget *parent)
    : QWidget(parent)
{
    // One step from 0 to 0.5, then the timer stops: setValue moves the dial at once and
    // never restarts it.
    m_timer = new QTimer(this);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &DataChart::UpdateGraph);
    m_timer->start();
}

void DataChart::setValue(double v)
{
    // Only the top is limited: with a maximum of 300, 320 becomes 300, and a following 350 changes
    // nothing. A value under the minimum is kept, and zoneColour and paintEvent handle it.
    const double c = v > m_maximum ? m_maximum : v;
    if (c > m_value) {
        m_value = c;
        m_falling = false;
    } else if (c < m_value) {
        m_value = c;
        m_falling = true;
    } else {
        return;   // the same value, or not a number
    }
    m_shownValue = c;
    update();
}

void DataChart::setZones(const QList<int> &colours, const QList<int> &bounds)
{
    m_zoneColours = colours;
    m_zoneBounds = bounds;
}

// Five equal steps give six marks: 60 to 300 steps by 48 and yields 60, 108, 156, 204, 252, 300.
QStringList DataChart::scaleNumbers(double minimum, double maximum)
{
    QStringList numbers;
    int n = int(minimum);
    for (int mark = 0; mark < 6; ++mark) {
        numbers << tr("%1").arg(n, 0, 10);
        n = int(n + (maximum - minimum) / 5);
    }
    return numbers;
}

// setValue has already put the shown value on the target, so the first tick passes it and stops
// the timer.
void DataChart::UpdateGraph()
{
    if (m_falling) {
        m_shownValue -= 0.5;
        if (m_value >= m_shownValue)
            m_timer->stop();
    } else {
        m_shownValue += 0.5;
        if (m_shownValue >= m_value)
            m_timer->stop();
    }
    update();
}

// With three colours, bounds 100 and 200 and minimum 60, a value of 80 takes the first colour, 100
// and 200 the second, 201 the third, and 50, being under the minimum, also the third. Otherwise
// the first colour covers the minimum up to the first bound, and the second everything else.
int DataChart::zoneColour() const
{
    const int b0 = m_zoneBounds.value(0, 1);
    const int b1 = m_zoneBounds.value(1, 1);
    const int c0 = m_zoneColours.value(0, -1);
    const int c1 = m_zoneColours.value(1, -1);
    if (m_zoneColours.size() == 3) {
        const int c2 = m_zoneColours.at(2);
        if (m_value < b0)
            return m_value >= m_minimum ? c0 : c2;
        return m_value <= b1 ? c1 : c2;
    }
    if (m_value < m_minimum)
        return c1;
    return m_value < b0 ? c0 : c1;
}

void DataChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const int halfWidth = width() / 2;
    const double R = qMin(halfWidth, height());
    const double dialRadius = 0.7 * R;
    const QPointF centre(halfWidth, height() - 10);
    m_dialRect = QRectF(halfWidth - dialRadius, height() - 10 - dialRadius,
                        2 * dialRadius, 2 * dialRadius);

    // Zone pie.
    QRadialGradient gradient(centre, dialRadius, centre);
    addZoneStops(&gradient, zoneColour());
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(gradient);
    // Qt counts pie angles in sixteenths of a degree, counter-clockwise from three o'clock, so the
    // dial runs from 10 degrees at the right to 170 at the left.
    painter.drawPie(m_dialRect, 10 * 16, 160 * 16);

    // The unfilled part, from the maximum end back to the shown value.
    double filled = 0;
    // Degrees filled: 180 on a scale of 60 to 300 gives 120 * 160 / 240 = 80, so the pale pie
    // below spans 2560 - 1280 sixteenths, also 80 degrees. The test on the limits prevents a
    // division by zero.
    if (m_shownValue >= m_minimum && m_maximum > m_minimum)
        filled = qMin(160.0, (m_shownValue - m_minimum) * 160 / (m_maximum - m_minimum));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(238, 238, 221));
    painter.drawPie(m_dialRect, 10 * 16, int(2560 - 16 * filled));

    // Inner ticks at 170 - 32 k degrees.
    painter.setPen(QColor(47, 47, 47));
    for (int k = 0; k < 6; ++k) {
        painter.save();
        painter.translate(centre);
        // Lines are drawn along the downward y axis; a clockwise turn of 100 degrees points them
        // at the minimum end, and 32 is a fifth of the dial.
        painter.rotate(100 + 32 * k);
        painter.drawLine(QPointF(0, dialRadius), QPointF(0, 1.5 * 0.35 * R));
        painter.restore();
    }

    // Outer scale: a long mark with its number every 20 steps, a short one every 5.
    const QStringList numbers = scaleNumbers(m_minimum, m_maximum);
    const QFontMetricsF metrics(font());
    QFont numberFont = font();
    numberFont.setPixelSize(11);
    const double scaleStart = dialRadius + R / 200;
    for (int i = 0; i <= 100; ++i) {
        if (i % 5 != 0)
            continue;
        // A hundred steps of 1.6 degrees make the 160 of the dial, so every twentieth step meets
        // an inner tick and i / 20 picks its number.
        const double angle = 100 + 1.6 * i;
        painter.save();
        painter.translate(centre);
        painter.rotate(angle);
        if (i % 20 == 0) {
            painter.setPen(QColor(16, 49, 98));
            painter.drawLine(QPointF(0, scaleStart), QPointF(0, scaleStart + R / 20));
            const QString text = numbers.at(i / 20);
            const double w = metrics.horizontalAdvance(text);
            const double h = metrics.height();
            painter.translate(-w / 2, dialRadius + R / 100 + R / 20 + h);
            // Undoes the turn of the scale so that the number stands upright.
            painter.rotate(-angle);
            painter.setPen(Qt::black);
            painter.setFont(numberFont);
            painter.drawText(QPointF(3 - w, h / 2 + 2), text);
        } else {
            painter.setPen(QColor(47, 47, 47));
            painter.drawLine(QPointF(0, scaleStart), QPointF(0, scaleStart + 0.035 * R));
        }
        painter.restore();
    }

    // Value box.
    const double t = (dialRadius - 0.35 * R) / 3;
    const QRectF box(halfWidth - 3 * t, height() - 2 * t, 6 * t, 2 * t);
    painter.setOpacity(0.7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::blue);
    const int roundness = int(t);
    // Qt::RelativeSize makes the roundness a percentage of half the box's sides, not pixels.
    painter.drawRoundedRect(box, roundness, roundness, Qt::RelativeSize);
    painter.setOpacity(1);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    painter.drawText(box, Qt::AlignCenter, tr("%1").arg(m_value));
}
