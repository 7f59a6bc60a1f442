#pragma once

#include <QWidget>

#include "ui/liveview.h"

class DataChart;
class DynamicChart;
class QLabel;
class QTabWidget;

// The three-phase "Curve View": gauges for temperature and the three phase loads above
// four tabbed trend charts (input, output, bypass, load) with value labels. The main
// window drives it; it has no timer of its own. GUI thread.
class ThreePhaseCurveView : public QWidget, public LiveView {
    Q_OBJECT
public:
    explicit ThreePhaseCurveView(QWidget *parent = nullptr);
    ~ThreePhaseCurveView() override;

    void updateData() override;
    void resetData();
    void showNoLink() override { resetData(); }

private slots:
    void on_tabWidget_currentChanged(int index);

private:
    struct Tab {
        DynamicChart *chart = nullptr;
        QLabel *values[4] = {};   // R, S, T, F (no F on the load tab)
        int sources[4] = {};      // snapshot slots of series 0 to 3; -1: none
    };

    void buildForm();
    void initCharts();
    void refreshTab(int index);

    QWidget *m_gaugeArea = nullptr;
    QTabWidget *tabWidget = nullptr;
    Tab m_tabs[4];
    QLabel *gaugeCaptions[4] = {};
    DataChart *gauges[4] = {};
    int m_gaugeLeft = 0;
    int m_gaugeTop = 0;
    int m_gaugeWidth = 0;
    int m_gaugeHeight = 0;
    int m_gaugeStep = 0;
};
