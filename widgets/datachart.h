#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

class QTimer;

// The half-dial gauge of the curve views: a 160-degree dial filled from the scale minimum
// to the value in the colour of the value's zone, two tick scales, six numbered marks and
// the value in a box under the dial. GUI thread; it repaints only when the value changes.
class DataChart final : public QWidget {
    Q_OBJECT
public:
    explicit DataChart(QWidget *parent = nullptr);

    void setValue(double v);
    double value() const { return m_value; }
    void setMinimum(double v) { m_minimum = v; }
    void setMaximum(double v) { m_maximum = v; }
    double maximum() const { return m_maximum; }
    // Zone colour indexes (0 green, 1 yellow, 2 red) and the bounds between the zones.
    void setZones(const QList<int> &colours, const QList<int> &bounds);

    // The six numbers of the major scale marks, from the minimum to the maximum.
    static QStringList scaleNumbers(double minimum, double maximum);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void UpdateGraph();

private:
    int zoneColour() const;

    double m_value = 0;
    double m_maximum = 300;
    double m_minimum = 60;
    double m_shownValue = 0;
    bool m_falling = false;
    QTimer *m_timer = nullptr;
    QList<int> m_zoneColours{0, 1, 2};
    QList<int> m_zoneBounds{1, 1, 1};
    QRectF m_dialRect;
};
