#pragma once

#include <array>

#include <QObject>
#include <QString>

class ElidedLabel;
class QLabel;
class QStatusBar;

// The main window's status bar: the run time on the right, and the port, the link's state,
// the SMS modem's state and the power-off warning sharing the rest. A text cut short is
// read whole in its tool tip or in the box a click opens. The texts keep the main
// window's translation context. GUI thread.
class StatusBarPanel final : public QObject {
    Q_OBJECT
public:
    // Adds nothing to bar until build(); the bar's window gives the width to share.
    explicit StatusBarPanel(QStatusBar &bar);

    // Makes the run time, state, port and SMS labels; commState is the link's state now
    // (-1 for none). Once.
    void build(int commState);
    bool isBuilt() const { return m_runTime != nullptr; }

    // The port's text for the device type, with the last open problem of comName in the
    // light red that reads on the dark bar.
    QString portText(int deviceType, const QString &comName) const;
    // "State: " and the state's text; an unknown state leaves the text empty.
    QString stateText(int commState) const;
    // The SMS text for the modem and SIM states; empty while SMS is off. upsPort: the
    // modem's port is the UPS's, so that it was not opened (SmsThread::modemPortIsUpsPort),
    // which an open failure (modemState 1) then names.
    static QString smsText(bool enabled, int modemState, int simState, bool upsPort);

    void showPort(int deviceType, const QString &comName);
    void showState(int commState);
    void showSms(bool enabled, int modemState, int simState, bool upsPort);
    void showRunTime(unsigned seconds);
    // The SMS label greys out while the device type has no SMS page.
    void setSmsEnabled(bool enabled);
    // Keeps why the COM port named port did not open; an empty text forgets it.
    void setComPortProblem(const QString &port, const QString &text);
    // Shows that a power-off would fail; an empty text hides it.
    void setPowerOffWarning(const QString &text, const QString &detail);
    // Shares the window's width out again among the texts shown.
    void fit();

private:
    QStatusBar &m_bar;
    std::array<QString, 5> m_commStateTexts;
    QLabel *m_runTime = nullptr;
    ElidedLabel *m_state = nullptr;
    ElidedLabel *m_port = nullptr;
    ElidedLabel *m_sms = nullptr;
    ElidedLabel *m_powerOff = nullptr;
    // The link's last reason why the COM port of that name did not open.
    QString m_comProblemPort;
    QString m_comProblem;
};
