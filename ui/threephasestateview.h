#pragma once

#include <QRect>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "ui/liveview.h"

class QGroupBox;
class QLabel;
class QLineEdit;

// The three-phase "State View": four status items as texts in the Status box, the rest
// as lamps with captions in three panels of the Alarm box, with the link row and a
// battery summary. The main window drives it. GUI thread.
class ThreePhaseStateView : public QWidget, public LiveView {
    Q_OBJECT
public:
    explicit ThreePhaseStateView(QWidget *parent = nullptr);
    ~ThreePhaseStateView() override;

    void updateData() override;
    void showNoComm();
    void showNoLink() override { showNoComm(); }

    // Which lamp rule a status item follows: 0 Status box, 1 red when 0, 2 red when 1,
    // 3 the others.
    static int statusItemGroup(int item);

private:
    enum Lamp { Green, Red, Gray, Yellow };
    struct Row {
        QLabel *lamp = nullptr;
        QLabel *caption = nullptr;
        QLabel *value = nullptr;   // panel 1 only
    };

    void initGeometry();
    void buildWidgets();
    static void setLamp(QLabel *lamp, Lamp colour);

    QStringList commStateTexts;
    QVector<int> statusBoxItems;
    QVector<int> commPanelItems;
    QVector<int> batteryPanelItems;
    QVector<int> shutdownPanelItems;

    QGroupBox *m_statusBox = nullptr;
    QGroupBox *m_alarmBox = nullptr;
    QVector<QLabel *> m_statusCaptions;
    QVector<QLineEdit *> m_statusValues;
    QWidget *m_panels[3] = {};
    QVector<Row> m_panelRows[3];

    QRect m_statusBoxRect;
    QRect m_alarmBoxRect;
    QRect m_statusCaptionColumn;   // first row; rows follow at m_statusRowPitch
    QRect m_statusValueColumn;
    int m_statusRowPitch = 0;
    QPoint m_panelOrigin;
};
