#include "ui/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QHideEvent>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QReadLocker>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QWriteLocker>

#include "core/apppaths.h"
#include "core/autostart.h"
#include "core/corvaneservice.h"
#include "core/countdownstate.h"
#include "core/debugmemory.h"
#include "core/devicemode.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "notify/smsthread.h"
#include "power/shutdowncountdown.h"
#include "ui/statusbarpanel.h"
#include "ui/trayicon.h"
#include "ui/windowtexts.h"
#include "widgets/branding.h"

QString stateCaption;
int runSeconds = 0;

namespace {
const QString productName = QStringLiteral("Corvane");
}

MainWindow::MainWindow(QWidget *parent, ShutdownGuard *guard)
    : QMainWindow(parent)
    , m_linkThread(guard)
{
    setupForm();

    {
        QReadLocker lock(&batteryParamLock);
        battFlag = batteryParam.Battflag;
    }

    m_countdown = new ShutdownCountdown(ShutdownCountdown::readSettings().PInterval, &m_alarmPopups, this);

    displayTimer = new QTimer(this);
    displayTimer->setObjectName(QStringLiteral("displayTimer"));
    displayTimer->start(1000);
    countdownTimer = new QTimer(this);
    countdownTimer->setObjectName(QStringLiteral("countdownTimer"));
    countdownTimer->start(1000);
    dischargeTimer = new QTimer(this);
    dischargeTimer->setObjectName(QStringLiteral("dischargeTimer"));
    dischargeTimer->start(1000);

    createTrayIcon();

    connect(dischargeTimer, &QTimer::timeout, this, &MainWindow::handleBCountdown);
    connect(displayTimer, &QTimer::timeout, this, &MainWindow::mainTimer);
    connect(countdownTimer, &QTimer::timeout, this, &MainWindow::sDeskAlarm_Parsing);
    connect(&m_linkThread, &LinkThread::comPortProblem, this, &MainWindow::setComPortProblem,
            Qt::QueuedConnection);
    connect(&m_toolButtons, &ToolButtonRow::settingsAccepted, this, &MainWindow::applySettingsFollowUp);
    connect(&m_toolButtons, &ToolButtonRow::aboutQuickSet, this, &MainWindow::handleabout);

    stateCaption = tr("State");
}

// Every worker stops before the window and the trace database go away, so that none
// outlives what it reads or writes; the order of the stops is the designed one.
MainWindow::~MainWindow()
{
    // The desktop stops telling whether the window can be seen: nothing calls back into it.
    m_exposure.stop();
    // The recording thread first: while it runs it owns the alarm log's connection, and
    // writeLeftoverEvents writes nothing; from here on this thread writes the queue.
    m_recordingThread.stopAndWait();
    // The link posts events and trace rows until it stops. What it posted after the
    // recording thread stopped (a utility failure read just before a SIGTERM) is written
    // at once, before the slower stops below could hang or be cut short by a kill.
    m_linkThread.stopAndWait();
    m_recordingThread.writeLeftoverEvents(QDateTime::currentDateTime());
    // SMS: the stop flag (with a rouse of its sleep) ends its loop within about a second.
    m_smsThread.stopAndWait();
    // E-mail: a drain in progress ends after its current mail, whose result it posts.
    m_emailThread.stopAndWait();
    // Battery: only a running one (a stop left over would end a later start); the stop
    // cuts its one-second wait short.
    m_batteryThread.stopAndWait();
    // And the e-mail results posted while those threads stopped.
    m_recordingThread.writeLeftoverEvents(QDateTime::currentDateTime());
    // Only now: the link and the SMS thread wrote their traffic into it until they stopped.
    DebugMemory::destroy();
    // What the window holds without a parent: the pop-up. The picture's movie and the
    // tray's menu go with their owners.
    deleteAlarmPopup();
}

void MainWindow::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    setWindowModality(Qt::NonModal);
    setEnabled(true);
    resize(800, 600);
    setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    setStyleSheet(QString());

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);

    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menubar"));
    bar->setGeometry(QRect(0, 0, 800, 23));
    setMenuBar(bar);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusbar"));
    status->setSizeGripEnabled(false);
    setStatusBar(status);
    m_status = new StatusBarPanel(*status);

    setWindowTitle(tr("MainWindow"));
}

void MainWindow::init()
{
    createDebugMemoryDb();
    initAnalogTexts();
    initEventTexts();
    initBatteryParamTexts();
    initMainTexts();

    startWorker(m_recordingThread);
    startWorker(m_linkThread);
    startWorker(m_emailThread);
    startWorker(m_smsThread);
    startWorker(m_batteryThread);

    applyAutoStart();
    loadPortSettings();
    initLayoutMetrics();
    setWindowTitle(m_demo ? tr("%1 (demo)").arg(Branding::title()) : Branding::title());
    m_toolButtons.createToolButtons(toolButtonMetrics);
    createStatusBar();
    m_viewTabs.createTabs(toolButtonMetrics.tabArea);
    restartCommunication(false);
    m_viewTabs.showTabsForDevice(deviceType);

    logoLabel = new QLabel(this);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    logoLabel->setText(QString());
    logoLabel->setGeometry(18, 2, 60, 60);
    const QPixmap logo = Branding::logo();
    if (!logo.isNull())
        logoLabel->setPixmap(logo.scaled(logoLabel->size()));
}

void MainWindow::markAsDemo()
{
    m_demo = true;
    m_tray->setToolTip(shownName());
}

QString MainWindow::shownName() const
{
    return m_demo ? tr("%1 (demo)").arg(productName) : productName;
}

void MainWindow::startWorker(QThread &thread)
{
    thread.start(QThread::InheritPriority);
}

QList<QThread *> MainWindow::workerThreads()
{
    return {&m_recordingThread, &m_linkThread, &m_smsThread, &m_emailThread, &m_batteryThread};
}

void MainWindow::startHidden()
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        hide();
    } else {
        // Nothing to paint until it is first seen: a platform that exposes a minimised
        // window would otherwise draw (and load) it all for no one.
        setUpdatesEnabled(false);
        showMinimized();
    }
}

void MainWindow::setLiveViews(const FamilyViews &single, const FamilyViews &three)
{
    m_viewTabs.setLiveViews(single, three);
}

void MainWindow::initAnalogTexts()
{
    ::initAnalogTexts();
}

void MainWindow::initEventTexts()
{
    ::initEventTexts();
}

void MainWindow::initBatteryParamTexts()
{
    batteryParamTexts = QStringList{tr("Number of Battery"), tr("Group of Battery")};
}

void MainWindow::initMainTexts()
{
    m_toolButtons.initTexts();
    timeRowCaptions = QStringList{tr("Battery Discharge Time"), tr("Shutdown System Countdown"),
                                  tr("Battery Remaining Time")};
}

void MainWindow::initLayoutMetrics()
{
    toolButtonMetrics.buttons = {210, -7, 64, 64, 80};
    toolButtonMetrics.captions = {195, 49, 100, 20, 80};
    toolButtonMetrics.tabArea = QRect(8, 68, 688, 425);
}

void MainWindow::loadPortSettings()
{
    const CommConfig comm = commConfig.snapshot();
    setDeviceType(comm.DeviceComMode);
    currentComName = comm.ComName;
    lastDeviceType = deviceType;
    lastComName = currentComName;
    const QString folder = appPaths[dataFolder];
    if (!folder.isEmpty() && !QDir(folder).exists())
        QDir().mkdir(folder);
}

void MainWindow::createStatusBar()
{
    int commState = -1;
    if (isSinglePhase(deviceType)) {
        QReadLocker lock(&sphUpsData.lock);
        commState = sphUpsData.commState;
    } else if (isThreePhase(deviceType)) {
        QReadLocker lock(&tphUpsData.lock);
        commState = tphUpsData.commState;
    }
    m_status->build(commState);
}

void MainWindow::showPort()
{
    QString comName;
    {
        QReadLocker lock(&commConfig.lock);
        comName = commConfig.ComName;
    }
    m_status->showPort(deviceType, comName);
}

void MainWindow::setComPortProblem(const QString &port, const QString &text)
{
    m_status->setComPortProblem(port, text);
    showPort();
}

void MainWindow::setPowerOffWarning(const QString &text, const QString &detail)
{
    m_status->setPowerOffWarning(text, detail);
}

void MainWindow::restartCommunication(bool restart)
{
    showPort();

    m_tray->setCrossed(false);

    if (restart && (isSinglePhase(deviceType) || isThreePhase(deviceType))) {
        // Stopped before the records are set back: its tick would write over them.
        m_linkThread.stopAndWait();
        int commState;
        if (isSinglePhase(deviceType)) {
            {
                QWriteLocker lock(&sphUpsData.lock);
                sphUpsData.commState = CommConnecting;
                sphUpsData.previousCommState = CommConnecting;
            }
            {
                QWriteLocker lock(&sphUpsData.lock);
                sphUpsData.clearValues();
            }
            QReadLocker lock(&sphUpsData.lock);
            commState = sphUpsData.commState;
        } else {
            {
                QWriteLocker lock(&tphUpsData.lock);
                tphUpsData.commState = CommConnecting;
                tphUpsData.previousCommState = CommConnecting;
            }
            QReadLocker lock(&tphUpsData.lock);
            commState = tphUpsData.commState;
        }
        m_status->showState(commState);
        if (m_linkThread.isFinished())
            m_linkThread.start(QThread::InheritPriority);
    }

    m_viewTabs.resetFlowPicture();
}

void MainWindow::mainTimer()
{
    if (!m_status->isBuilt())
        return;   // not initialised yet

    ++runSeconds;
    takeSnapshot();
    // The tray stays on show; the window's own widgets wait until it is seen.
    m_displayCurrent = m_exposure.seen();
    if (m_displayCurrent)
        refreshDisplay();
}

int MainWindow::takeSnapshot()
{
    int commState = -1;
    if (isSinglePhase(deviceType)) {
        copyToSnapshot(sphUpsData, sphDisplaySnapshot);
        commState = sphDisplaySnapshot.commState;
    } else if (isThreePhase(deviceType)) {
        copyToSnapshot(tphUpsData, tphDisplaySnapshot);
        commState = tphDisplaySnapshot.commState;
    }
    if (commState != -1)
        m_tray->setCrossed(commState != CommOk);
    return commState;
}

void MainWindow::refreshDisplay()
{
    showPort();
    m_status->showRunTime(unsigned(runSeconds));

    int commState = -1;
    if (isSinglePhase(deviceType))
        commState = sphDisplaySnapshot.commState;
    else if (isThreePhase(deviceType))
        commState = tphDisplaySnapshot.commState;
    m_status->showState(commState);

    const SmsConfig sms = smsConfig.snapshot();
    m_status->showSms(sms.enabled, sms.modemState, sms.simState, SmsThread::modemPortIsUpsPort());

    m_viewTabs.updateStateDiagram(deviceType);
}

void MainWindow::setBackgroundPicture(const QString &path)
{
    const QSize size = QImageReader(path).size();
    if (!size.isValid())
        return;
    m_backgroundPath = path;
    resize(size);
    setMinimumSize(size);
    setMaximumSize(size);
    m_status->fit();
    applyBackground();
}

void MainWindow::applyBackground()
{
    if (m_backgroundApplied || m_backgroundPath.isEmpty() || !m_exposure.shown())
        return;
    const QPixmap background(m_backgroundPath);
    if (background.isNull())
        return;
    m_backgroundApplied = true;
    QPalette picture = palette();
    picture.setBrush(QPalette::Window, QBrush(background));
    setPalette(picture);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Shown or restored: exposed, unless the window system says otherwise.
    m_exposure.windowShown();
    seeingChanged();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        seeingChanged();
}

void MainWindow::seeingChanged()
{
    // What a window first seen builds, and what a seen window brings up to date.
    if (m_exposure.shown() && !updatesEnabled())
        setUpdatesEnabled(true);
    applyBackground();
    m_status->fit();
    m_viewTabs.seeingChanged(deviceType);
    // A tray or minimised start leaves the window unseen, so the picture's first frame
    // is decoded only when the window is first seen.
    if (m_exposure.shown())
        m_flow.load();
    catchUpDisplay();
    m_flow.sync();
}

void MainWindow::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    // A window the window manager unmaps may still count as visible: pause regardless.
    m_flow.pause();
}

void MainWindow::exposureChanged()
{
    catchUpDisplay();
    m_flow.sync();
}

void MainWindow::catchUpDisplay()
{
    // What the hidden seconds left out, at once rather than at the next tick.
    if (!m_status->isBuilt() || m_displayCurrent || !m_exposure.seen())
        return;
    m_displayCurrent = true;
    takeSnapshot();
    refreshDisplay();
}

void MainWindow::createTrayIcon()
{
    m_tray = new TrayIcon(productName, this);
    connect(m_tray, &TrayIcon::activated, this, &MainWindow::iconActivated);
    connect(m_tray, &TrayIcon::restoreRequested, this, &MainWindow::showNormal);
    connect(m_tray, &TrayIcon::minimizeRequested, this, &MainWindow::hide);
    connect(m_tray, &TrayIcon::aboutRequested, this, &MainWindow::forAbout);
    connect(m_tray, &TrayIcon::quitRequested, this, &MainWindow::onExit);
}

void MainWindow::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if ((reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) && isHidden())
        showNormal();
}

void MainWindow::forAbout()
{
    m_toolButtons.openAbout();
}

void MainWindow::recheckPortSettings()
{
    const CommConfig comm = commConfig.snapshot();
    setDeviceType(comm.DeviceComMode);
    currentComName = comm.ComName;
    if (deviceType != lastDeviceType) {
        lastDeviceType = deviceType;
        restartCommunication(true);
        m_viewTabs.showTabsForDevice(deviceType);
    }
    if (currentComName != lastComName) {
        lastComName = currentComName;
        restartCommunication(true);
        m_viewTabs.showTabsForDevice(deviceType);
    }
}

void MainWindow::handleabout()
{
    recheckPortSettings();
}

void MainWindow::handlewizard()
{
    recheckPortSettings();
}

void MainWindow::sDeskAlarm_Parsing()
{
    m_countdown->sDeskAlarm_Parsing();
    // The data page's countdown follows this tick at once, as the pop-up does: the
    // display refresh, on a timer of its own, would show it a second apart.
    if (!m_status->isBuilt() || !m_exposure.seen())
        return;
    if (LiveView *data = m_viewTabs.dataView(deviceType))
        data->showCountdown();
}

void MainWindow::ShowMessageClicked()
{
    m_countdown->ShowMessageClicked();
}

void MainWindow::handleBCountdown()
{
    setDeviceType(m_countdown->handleBCountdown());
}

void MainWindow::setDeviceType(int type)
{
    deviceType = type;
    m_flow.setDeviceType(type);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMessageBox box(QMessageBox::Warning, tr("Exit"), tr("Do you want to exit ") + shownName() + QStringLiteral("?"),
                    QMessageBox::NoButton, nullptr);
    box.setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    QAbstractButton *yes = box.addButton(tr("Yes"), QMessageBox::AcceptRole);
    box.addButton(tr("No"), QMessageBox::RejectRole);
    box.setWindowFlags(windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinimizeButtonHint));
    box.exec();
    if (box.clickedButton() == yes) {
        close();
        onExit();
        deleteAlarmPopup();
        event->accept();
    } else {
        event->ignore();
        showMinimized();
    }
}

void MainWindow::applySettingsFollowUp()
{
    displayTimer->stop();
    recheckPortSettings();
    int flag;
    {
        QReadLocker lock(&batteryParamLock);
        flag = batteryParam.Battflag;
    }
    if (flag != battFlag) {
        battFlag = flag;
        m_viewTabs.applyBattLayout(battFlag);
    }
    updateSmsTab(deviceType);
    displayTimer->start(1000);
}

void MainWindow::updateSmsTab(int type)
{
    if (!m_viewTabs.hasTabs(type))
        return;   // another type, or the tabs are not built yet
    const bool enabled = LiveViewTabs::smsEnabled();
    m_status->setSmsEnabled(enabled);
    m_viewTabs.updateSmsPage(type, enabled);
}

void MainWindow::onExit()
{
    CorvaneService service;
    service.stop();
    QCoreApplication::quit();
}
