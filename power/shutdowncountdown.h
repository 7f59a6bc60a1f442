#pragma once

#include <functional>

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVector>

#include "power/countdownpopupfactory.h"

// The shutdown settings that the countdown reads each second.
struct CountdownSettings {
    int MainFaileTime = 0;
    int BatLowTime = 0;
    bool PopupAlarmFlag = false;
    int PInterval = 0;
    bool ShutDownFlag = false;
    bool ExternalFlag = false;
    int ExternalTime = 0;
    QString ExternalParam;
};

// The configured UPS family as read for one second: its link state and status values.
struct FamilyStatus {
    int deviceType = 0;
    int commState = 0;
    bool statusCurrent = true;   // the status items were read on the present link
    QVector<short> status;
};

// One second's inputs of the countdown.
struct CountdownInputs {
    bool linkUp = false;        // the configured family's link is up
    bool mainsFail = false;     // mains failure, of the configured family
    bool battLow = false;       // battery low, of the configured family
    QString nextShutdownTime;   // the next scheduled shutdown, schedule time text
    CountdownSettings settings;
};

// The countdown's own variables; the ones that a settings change resets live in
// countdownState.
struct CountdownVars {
    bool mainsFailCondition = false;
    bool battLowCondition = false;
    bool scheduleCondition = false;
    bool scheduleCountdownAnnounced = false;
    int scheduleSecsLeft = 0;
    int countdownRemaining = 0;
    QString lastAlarmText;
    bool externalProgramArmed = true;
    int batteryDischargeSeconds = 0;
    bool shutdownCommandArmed = false;
    int popupInterval = 0;
};

// The shutdown countdown (mains failure, battery low, scheduled shutdown) and the battery
// discharge counter. Decides once a second what to show, when to warn, when to start the
// external program and when to queue the output-off command, and when a pop-up shows, is
// refreshed and goes; the pop-up windows are made by a factory. GUI thread only.
class ShutdownCountdown final : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;
    using ProgramStarter = std::function<void(const QString &program)>;

    // popups is not owned and outlives the countdown.
    ShutdownCountdown(int popupInterval, CountdownPopupFactory *popups,
                      QObject *parent = nullptr);
    ~ShutdownCountdown() override;

    void setClock(Clock clock);
    void setProgramStarter(ProgramStarter starter);

    // Readers of the live records, one lock at a time.
    static CountdownSettings readSettings();
    static FamilyStatus readFamilyStatus();
    static CountdownInputs readInputs();
    static CountdownInputs inputsFrom(const FamilyStatus &family, const QString &nextShutdownTime,
                                      const CountdownSettings &settings);
    // Whether this second counts as time on battery.
    static bool dischargeCounts(const FamilyStatus &family);

    // One check of the countdown timer, on the live records or on given inputs.
    void sDeskAlarm_Parsing();
    void sDeskAlarm_Parsing(const CountdownInputs &inputs);
    void evaluateShutdownCountdown(int n);
    // Shows s seconds left for the conditions in text; scheduleFirst when the schedule
    // heads them (no shutdown command of its own at zero).
    void showShutdownCountdown(const QString &text, int s, bool scheduleFirst);
    void expireShutdownCountdown();
    void closeAlarmPopup();

    // One second of the discharge counter; returns the configured UPS type it read.
    int handleBCountdown();
    void handleBCountdown(const FamilyStatus &family);

    const CountdownVars &vars() const { return m_vars; }

public slots:
    // The pop-up reports that it was closed.
    void ShowMessageClicked();

private:
    void createPopup();
    void updatePopup();
    void deletePopup();
    void queueOutputOff();
    void postAlarmEvent(int code);

    CountdownVars m_vars;
    CountdownSettings m_settings;
    QDateTime m_now;
    Clock m_clock;
    ProgramStarter m_startProgram;
    CountdownPopupFactory *m_popups = nullptr;
};
