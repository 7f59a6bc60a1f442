#pragma once

#include <QDialog>

class QLabel;
class QTabWidget;
class QDebugForm;
class SPhSMSDialog;
class SphAnalogDialog;
class SpheventDialog;
class TphAnalogDialog;

// The log window: one tab per log page of the configured UPS family and a line about the
// disk that holds the data. Escape anywhere in it closes the window. GUI thread; made for
// one opening and destroyed after it.
class DASDialog : public QDialog {
    Q_OBJECT
public:
    explicit DASDialog(QWidget *parent = nullptr);
    ~DASDialog() override;

    // Closing lets go of every page's rows (a day of readings is some hundred MB).
    void done(int result) override;

public slots:
    void handleCloseDAS();

private:
    void updateDiskSpace();

    QTabWidget *m_tabs = nullptr;
    QLabel *m_availableName = nullptr;
    QLabel *m_available = nullptr;
    QLabel *m_totalName = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_warning = nullptr;

    SpheventDialog *m_event = nullptr;
    SphAnalogDialog *m_sphAnalog = nullptr;
    TphAnalogDialog *m_tphAnalog = nullptr;
    SPhSMSDialog *m_sms = nullptr;
    QDebugForm *m_debug = nullptr;
};
