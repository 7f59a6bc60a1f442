#pragma once

#include <QRect>
#include <QWidget>

#include "ui/liveview.h"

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
    void showCountdown() override;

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

    QGroupBox *m_batteryBox = nullptr;
    Pair m_inputVolt, m_inputFreq, m_bypassVolt, m_bypassFreq, m_outputVolt, m_load, m_outputFreq;
    Pair m_batteryVolt, m_chargeCurrent, m_temperature, m_batteryCapacity;
    TimePair m_dischargeTime, m_countdown, m_remainTime;

    QRect m_batteryBoxRect;
    int m_batteryTop = 0;
    int m_batteryCaptionWidth = 0;
    int m_batteryCaptionHeight = 0;
    int m_batteryRowSpacing = 0;
    int m_batteryLeft = 0;
    // The countdown shows its day count (the page shows live values).
    bool m_countdownDays = false;
};
