#pragma once

#include "ui/liveview.h"

#include <QRect>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;

// The three-phase "Data View": measured values as read-only fields at fixed places,
// a battery box and three time rows. The main window drives it. GUI thread.
class ThreePhaseDataView : public QWidget, public LiveView {
    Q_OBJECT
public:
    explicit ThreePhaseDataView(QWidget *parent = nullptr);
    ~ThreePhaseDataView() override;

    void updateData() override;
    void showNoComm();
    void clearData() override;
    void showNoLink() override { showNoComm(); }

private:
    struct Pair {
        QLabel *caption = nullptr;
        QLineEdit *value = nullptr;
    };
    struct TimePair {
        QLineEdit *caption = nullptr;
        QLineEdit *value = nullptr;
    };

    void initGeometry();
    void buildWidgets();
    Pair newPair(QWidget *parent, const QString &caption, const QRect &captionRect,
                 const QRect &valueRect, const QString &initial, bool onForm);
    TimePair newTimePair(const QString &caption, int x);
    // The zero texts; the display times come from the caller.
    void showZeros(const QString &dischargeTime, const QString &countdown);

    QGroupBox *batteryBox = nullptr;
    Pair inputVolt, inputFreq, bypassVolt, bypassFreq, outputVolt, load, outputFreq;
    Pair batteryVolt, chargeCurrent, temperature, batteryCapacity;
    TimePair dischargeTime, countdown, remainTime;

    QRect batteryBoxRect;
    int batteryTop = 0;
    int batteryCaptionWidth = 0;
    int batteryCaptionHeight = 0;
    int batteryRowSpacing = 0;
    int batteryLeft = 0;
};
