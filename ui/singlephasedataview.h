#pragma once

#include <array>

#include <QStringList>
#include <QWidget>

#include "ui/liveview.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

// The single-phase "Data View" page: seven readings, the three time rows and six status
// lamps, all at fixed positions. It shows the display snapshot and the countdown's
// display values; it keeps no data of its own. GUI thread.
class SinglePhaseDataView final : public QWidget, public LiveView {
    Q_OBJECT
public:
    explicit SinglePhaseDataView(QWidget *parent = nullptr);
    ~SinglePhaseDataView() override;

    // Shows the remaining-time row only when battery estimation is on, and re-places
    // the three time rows.
    void applyBattLayout(bool battflag);

    void updateData() override;
    void showNoComm();
    void showNoLink() override { showNoComm(); }
    void clearData() override;
    void showCountdown() override;
    // The countdown's display time; withDays puts its day count before it (as the pop-up
    // does), beside live values only: a countdown of days must not read as one of hours.
    static QString countdownText(bool withDays);

private:
    void buildWidgets();
    void showZeroValues();
    void showStatusLabels();

    struct ValuePair {
        QLabel *caption = nullptr;
        QLineEdit *value = nullptr;
    };
    struct TimeRow {
        QLineEdit *caption = nullptr;
        QLineEdit *value = nullptr;
    };
    struct Lamp {
        QLabel *caption = nullptr;
        QLabel *picture = nullptr;
    };

    QGridLayout *gridLayout = nullptr;
    std::array<ValuePair, 7> m_valuePairs;   // in the order of valueSlots
    std::array<TimeRow, 3> m_timeRows;
    QGroupBox *m_statusBox = nullptr;
    std::array<Lamp, 6> m_lamps;
    QStringList m_linkTexts;
    // The countdown row shows its day count (the page shows live values).
    bool m_countdownDays = false;
};
