#pragma once

#include <QList>
#include <QMap>
#include <QPen>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <QWidget>

// The trend chart of the curve views: up to four series scrolling right to left, the
// newest value at the right edge of the plot and each older one 5 pixels (one second)
// further left, with value labels on the left and clock times underneath. GUI thread.
// A hidden chart goes on recording; it only paints when shown.
class DynamicChart final : public QWidget {
    Q_OBJECT
public:
    explicit DynamicChart(QWidget *parent = nullptr);

    void addValue(int series, double v);
    void clearAllSeries();
    // The top of the value scale; the bottom is 0. Only a positive maximum is taken.
    void setYAxisMax(int max);
    // The values of series 0 to 3, newest first.
    QVector<double> seriesValues(int series) const { return m_series.value(series); }
    // How many values each series keeps at the present width.
    int valuesKept() const;

    // The eleven value labels from the top of the plot down.
    static QStringList yLabels(int yMax);
    // The eleven time labels from the left edge of the plot to the right edge, which is now.
    static QStringList timeLabels(const QTime &now, double plotWidth);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setUseAntialiasing(bool use);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void trim(int series);

    QVector<QVector<double>> m_series{4};
    QMap<int, QVector<double>> m_drawn;
    QList<QPen> m_pens;
    bool m_antialiasing = true;
    int m_yMax = 400;
};
