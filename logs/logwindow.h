#pragma once

#include <QDialog>

class QLabel;
class QTabWidget;
class TracePage;
class SmsLogPage;
class SinglePhaseAnalogPage;
class EventLogPage;
class ThreePhaseAnalogPage;

// The log window: one tab per log page of the configured UPS family and a line about the
// disk that holds the data. Escape anywhere in it closes the window. GUI thread; made for
// one opening and destroyed after it.
class LogWindow : public QDialog {
    Q_OBJECT
public:
    explicit LogWindow(QWidget *parent = nullptr);
    ~LogWindow() override;

    // Closing lets go of every page's rows (a day of readings is some hundred MB).
    void done(int result) override;

public slots:
    void closeFromPage();

private:
    void updateDiskSpace();

    QTabWidget *m_tabs = nullptr;
    QLabel *m_availableName = nullptr;
    QLabel *m_available = nullptr;
    QLabel *m_totalName = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_warning = nullptr;

    EventLogPage *m_event = nullptr;
    SinglePhaseAnalogPage *m_sphAnalog = nullptr;
    ThreePhaseAnalogPage *m_tphAnalog = nullptr;
    SmsLogPage *m_sms = nullptr;
    TracePage *m_debug = nullptr;
};
