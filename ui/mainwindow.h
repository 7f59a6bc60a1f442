#pragma once

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QSystemTrayIcon>

#include "battery/batterythread.h"
#include "link/linkthread.h"
#include "notify/emailthread.h"
#include "notify/smsthread.h"
#include "recording/recordingthread.h"
#include "ui/alarmpopupfactory.h"
#include "ui/liveview.h"
#include "ui/liveviewtabs.h"
#include "ui/powerflowpicture.h"
#include "ui/toolbuttonrow.h"
#include "ui/windowexposure.h"

class QCloseEvent;
class QHideEvent;
class QLabel;
class QShowEvent;
class QTimer;
class ShutdownCountdown;
class ShutdownGuard;
class StatusBarPanel;
class TrayIcon;

// "State", translated when the first window is built.
extern QString stateCaption;
// Seconds since the first display refresh, one per refresh.
extern int runSeconds;

// The monitor's main window: owner of the five worker threads, the three one-second
// timers, the tool-button row with its dialogs, the tab sets of live views with the
// power-flow picture, the status bar and the tray icon. GUI thread.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // guard: the monitor's shutdown guard, handed to the link; none (tests) leaves the
    // power-off to the monitor alone.
    explicit MainWindow(QWidget *parent = nullptr, ShutdownGuard *guard = nullptr);
    ~MainWindow() override;

    // Completes the window and starts the worker threads; called once.
    void init();
    // The demo of tools/run --simulator: its title, tray tip and exit question name it so,
    // to tell it from a real monitor beside it. Before init().
    void markAsDemo();
    // The tray start: hidden with only the tray icon showing, or minimised where no
    // system tray exists, so that the window stays reachable.
    void startHidden();
    // Refreshes the port label, the tray icon and the power-flow picture; with restart
    // also restarts the communication thread with a fresh communication state.
    void restartCommunication(bool restart);

    // Sizes the window to the picture at once; the picture itself is decoded and set as
    // the background when the window is first seen.
    void setBackgroundPicture(const QString &path);

    // The live views the refresh serves, by family.
    void setLiveViews(const FamilyViews &single, const FamilyViews &three);

    // The worker threads in the order they are held: recording, communication, SMS,
    // e-mail, battery.
    QList<QThread *> workerThreads();
    // The tray icon shows the crossed-out logo while the link is not up.
    TrayIcon &trayIcon() const { return *m_tray; }
    // Adds or removes the SMS page of the device type's tab set by the SMS setting.
    void updateSmsTab(int type);
    // Shows in the status bar that a power-off would fail; an empty text hides it.
    void setPowerOffWarning(const QString &text, const QString &detail);
    // Shows in the port's place why the COM port named port did not open; an empty text
    // shows the port again.
    void setComPortProblem(const QString &port, const QString &text);

public slots:
    void mainTimer();
    void sDeskAlarm_Parsing();
    void ShowMessageClicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void handleBCountdown();
    void forAbout();
    void handleabout();
    void handlewizard();
    void onExit();

protected:
    void closeEvent(QCloseEvent *event) override;
    // Showing or restoring the window brings its display up to date at once.
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The power-flow picture pauses while the window cannot be seen.
    void hideEvent(QHideEvent *event) override;
    // Starts one worker thread; the seam through which the start order is observed.
    virtual void startWorker(QThread &thread);

private:
    void setupForm();
    // The product's name as the exit question and the tray tip give it.
    QString shownName() const;
    void initAnalogTexts();
    void initEventTexts();
    void initBatteryParamTexts();
    void initMainTexts();
    void initLayoutMetrics();
    void loadPortSettings();
    void createStatusBar();
    void applyBackground();
    // Shown, restored or minimised: builds what the first sight needs and catches up.
    void seeingChanged();
    void createTrayIcon();
    // The refresh in parts: the display copy and the tray picture (every second), and
    // the window's labels and views (only while the window is seen).
    int takeSnapshot();
    void refreshDisplay();
    // The window can be seen, or not, anew.
    void exposureChanged();
    void catchUpDisplay();
    void setDeviceType(int type);
    void recheckPortSettings();
    // After an accepted settings dialog: restart the link on a port or type change,
    // re-place the battery rows, bring the SMS tab in line.
    void applySettingsFollowUp();
    // Shows the configured port in the status bar.
    void showPort();

    // Worker threads, constructed in this order.
    RecordingThread m_recordingThread;
    LinkThread m_linkThread;
    SmsThread m_smsThread;
    EmailThread m_emailThread;
    BatteryThread m_batteryThread;

    // The countdown's pop-up windows; the countdown uses it only while the window runs.
    AlarmPopupFactory m_alarmPopups;
    // The shutdown countdown and the battery discharge counter; owns the pop-up.
    ShutdownCountdown *m_countdown = nullptr;
    QTimer *displayTimer = nullptr;
    QTimer *countdownTimer = nullptr;
    QTimer *dischargeTimer = nullptr;

    int deviceType = 0;
    int lastDeviceType = 0;
    QString lastComName;
    QString currentComName;
    int battFlag = 0;

    // The six tool buttons and the dialogs they open.
    ToolButtonRow m_toolButtons{*this, m_linkThread};
    ToolButtonMetrics toolButtonMetrics;

    StatusBarPanel *m_status = nullptr;
    QLabel *logoLabel = nullptr;

    TrayIcon *m_tray = nullptr;
    bool m_demo = false;
    // False while ticks have passed that the window's widgets did not show.
    bool m_displayCurrent = false;

    WindowExposure m_exposure{*this, [this] { exposureChanged(); }};
    // On the data pages; goes before the pages do.
    PowerFlowPicture m_flow{[this] { return m_exposure.seen(); }};
    // The two tab sets of live views, made when the window is first seen.
    LiveViewTabs m_viewTabs{*this, m_flow, [this] { return m_exposure.shown(); }};

    QString m_backgroundPath;
    bool m_backgroundApplied = false;
};
