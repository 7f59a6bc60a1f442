#pragma once

#include <QWidget>

#include "ui/liveview.h"

class DataChart;
class DynamicChart;
class QLabel;

// The single-phase "Curve View" page: four dial gauges (load, temperature, battery
// capacity, input frequency) over a trend chart of input, output and battery voltage
// with a legend of the latest three voltages. GUI thread.
class SinglePhaseCurveView final : public QWidget, public LiveView {
    Q_OBJECT
public:
    explicit SinglePhaseCurveView(QWidget *parent = nullptr);
    ~SinglePhaseCurveView() override;

    void updateData() override;
    void resetData();
    void showNoLink() override { resetData(); }

private:
    void setupForm();
    void initCharts();
    void showLegend(double input, double output, double battery);

    DataChart *m_gauges[4] = {};
    QLabel *m_gaugeCaptions[4] = {};
    DynamicChart *m_chart = nullptr;
    QLabel *m_legendCaptions[3] = {};
    QLabel *m_legendValues[3] = {};
};
