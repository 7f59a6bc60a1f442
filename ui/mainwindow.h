#pragma once

#include <array>

#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>

#include "battery/batterythread.h"
#include "link/linkthread.h"
#include "notify/emailthread.h"
#include "notify/smsthread.h"
#include "recording/recordingthread.h"
#include "ui/alarmpopupfactory.h"
#include "ui/liveview.h"
#include "ui/powerflowpicture.h"
#include "ui/windowexposure.h"

class NumberedToolButton;
class QCloseEvent;
class QDialog;
class QHideEvent;
class QLabel;
class QShowEvent;
class QTabWidget;
class QTimer;
class ShutdownCountdown;
class ShutdownGuard;
class SmsDialog;
class StatusBarPanel;
class TrayIcon;

// "State", translated when the first window is built.
extern QString stateCaption;
// Seconds since the first display refresh, one per refresh.
extern int runSeconds;

// Pixel positions of the tool buttons, their captions and the tab area.
struct ToolButtonMetrics {
    struct Row {
        int x = 0;       // x of item 0
        int y = 0;
        int width = 0;
        int height = 0;
        int stepX = 0;   // x step per item
    };
    Row buttons;
    Row captions;
    QRect tabArea;
};

// The monitor's main window: owner of the five worker threads, the three one-second
// timers, the tool buttons and their dialogs, the tabs of live views with the power-flow
// picture, the status bar and the tray icon. GUI thread.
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
    void onBtnClick();
    void sDeskAlarm_Parsing();
    void ShowMessageClicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void handleBCountdown();
    void forAbout();
    void handleabout();
    void handlewizard();
    void onExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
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
    void createToolButtons();
    void createStatusBar();
    void createTabs();
    void createViewPages();
    void applyBackground();
    // Shown, restored or minimised: builds what the first sight needs and catches up.
    void seeingChanged();
    void showTabsForDevice();
    void createTrayIcon();
    // Fills or empties the family's live views and sets the power-flow picture.
    void updateStateDiagram();
    // The refresh in parts: the display copy and the tray picture (every second), and
    // the window's labels and views (only while the window is seen).
    int takeSnapshot();
    void refreshDisplay();
    // The window can be seen, or not, anew.
    void exposureChanged();
    void catchUpDisplay();
    void resetFlowPicture();
    void showFamilyTabs();
    void setDeviceType(int type);
    void recheckPortSettings();
    // Sets the button's picture for state 0 (pointer outside), 1 (over) or 2 (pressed).
    void setButtonImage(const QString &folder, NumberedToolButton *button, int state);
    // The tool buttons' dialogs: each built anew, run modally and destroyed on return.
    void openSettings();
    void openSchedule();
    void openLogFile();
    void openCloseFileReport();
    void openControl();
    void openAbout();
    // Gives a launched dialog the window's background, flags, title and icon, and runs it.
    int runToolDialog(QDialog &dialog, const QString &title, const QString &icon);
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

    struct ToolButton {
        NumberedToolButton *button = nullptr;
        QLabel *caption = nullptr;
    };
    std::array<ToolButton, 6> toolButtons;
    QStringList toolButtonDirs;
    QStringList toolButtonCaptions;
    ToolButtonMetrics toolButtonMetrics;

    StatusBarPanel *m_status = nullptr;
    QLabel *logoLabel = nullptr;

    TrayIcon *m_tray = nullptr;
    bool m_demo = false;
    // False while ticks have passed that the window's widgets did not show.
    bool m_displayCurrent = false;

    QTabWidget *singleTabs = nullptr;
    QTabWidget *threeTabs = nullptr;
    SmsDialog *singleSmsPage = nullptr;
    SmsDialog *threeSmsPage = nullptr;

    WindowExposure m_exposure{*this, [this] { exposureChanged(); }};
    // On the data pages; goes before the pages do.
    PowerFlowPicture m_flow{[this] { return m_exposure.seen(); }};
    bool m_tabsSeen = false;

    FamilyViews m_singleViews;
    FamilyViews m_threeViews;
    bool m_viewPagesMade = false;
    QString m_backgroundPath;
    bool m_backgroundApplied = false;
    bool m_liveViewsInjected = false;
};
