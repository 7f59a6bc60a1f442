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
#include <QWindow>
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
#include "notify/smsdialog.h"
#include "platform/platform.h"
#include "power/shutdowncountdown.h"
#include "ui/trayicon.h"
#include "ui/windowtexts.h"
#include "widgets/branding.h"
#include "widgets/elidedlabel.h"

QString stateCaption;
int runSeconds = 0;

namespace {
const QString productName = QStringLiteral("Corvane");
const QString statusTextColour = QStringLiteral("rgb(255, 255, 255)");
const QString warningTextColour = QStringLiteral("rgb(255, 200, 0)");

// The bar's light colours for the label itself only: its tool tip and its pop-up box take
// their colours from the label's sheet too, and are dark on pale.
QString statusLabelStyle(const QString &name, const QString &colour)
{
    return QStringLiteral("#%1 { color: %2; font: 11; }").arg(name, colour) + readableToolTipStyle();
}

template <typename Label = QLabel>
Label *newStatusLabel(QWidget *parent, const char *name)
{
    auto *label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(statusLabelStyle(label->objectName(), statusTextColour));
    return label;
}

}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setupForm();

    {
        QReadLocker lock(&batteryParamLock);
        battFlag = batteryParam.Battflag;
    }
    singleSmsPage = nullptr;
    threeSmsPage = nullptr;
    smsLabel = nullptr;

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

    stateCaption = tr("State");
}

// Every worker stops before the window and the trace database go away, so that none
// outlives what it reads or writes; the order of the stops is the designed one.
MainWindow::~MainWindow()
{
    // The desktop stops telling whether the window can be seen: nothing calls back into it.
    if (m_watchedWindow && platform().visibility)
        platform().visibility->stop();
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

    singleSmsPage = nullptr;
    applyAutoStart();
    loadPortSettings();
    initLayoutMetrics();
    setWindowTitle(m_demo ? tr("%1 (demo)").arg(Branding::title()) : Branding::title());
    createToolButtons();
    createStatusBar();
    createTabs();
    restartCommunication(false);
    showTabsForDevice();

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
    m_singleViews = single;
    m_threeViews = three;
    m_liveViewsInjected = true;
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
    toolButtonDirs = QStringList{QStringLiteral("set"), QStringLiteral("schedule"), QStringLiteral("log"),
                                 QStringLiteral("close"), QStringLiteral("control"), QStringLiteral("about")};
    toolButtonCaptions = QStringList{tr("Settings"), tr("Schedule"), tr("Log File"),
                                     tr("Close File"), tr("Control"), tr("About")};
    commStateTexts = {tr("<font color=red>No Communication</font>"),
                      tr("<font color=yellow>Connecting</font>"),
                      tr("Successful"),
                      tr("<font color=red>Failure</font>"),
                      tr("<font color=red>Open Failed</font>")};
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

QString MainWindow::portText(const QString &comName) const
{
    switch (DeviceMode(deviceType)) {
    case DeviceMode::SinglePhaseCom:
    case DeviceMode::ThreePhaseCom:
        // The reason names the port; the label shows it whole as its tool tip when cut.
        if (!m_comProblem.isEmpty() && m_comProblemPort == comName)
            return tr("Port:") + QStringLiteral("<font color=red>%1</font>").arg(m_comProblem.toHtmlEscaped());
        return tr("Port:") + comName;
    case DeviceMode::SinglePhaseUsb:
    case DeviceMode::ThreePhaseUsb:
        return tr("Port:") + QStringLiteral("USB");
    case DeviceMode::RezaVud:
        return tr("Port:") + QStringLiteral("Reza(VUD)");
    }
    return QString();
}

QString MainWindow::stateText(int commState) const
{
    const QString text = commState >= 0 && commState < int(commStateTexts.size())
        ? commStateTexts[size_t(commState)] : QString();
    return stateCaption + QStringLiteral(": ") + text;
}

void MainWindow::createStatusBar()
{
    runTimeLabel = newStatusLabel(this, "runTimeLabel");
    // Sized once for either caption and a three-digit day count: a label whose size
    // follows its text would lay the whole bar out and repaint it every second.
    runTimeLabel->ensurePolished();
    QSize room;
    for (const QString &caption : {tr("Run Time:"), tr("Run time:")}) {
        runTimeLabel->setText(caption + formatRunTime(999u * 86400u + 86399u));
        room = room.expandedTo(runTimeLabel->sizeHint());
    }
    runTimeLabel->setFixedSize(room);
    runTimeLabel->setText(tr("Run Time:") + formatRunTime(unsigned(runSeconds)));
    stateLabel = newStatusLabel<ElidedLabel>(this, "stateLabel");
    portLabel = newStatusLabel<ElidedLabel>(this, "portLabel");
    smsLabel = newStatusLabel<ElidedLabel>(this, "smsLabel");

    int commState = -1;
    if (isSinglePhase(deviceType)) {
        QReadLocker lock(&sphUpsData.lock);
        commState = sphUpsData.commState;
    } else if (isThreePhase(deviceType)) {
        QReadLocker lock(&tphUpsData.lock);
        commState = tphUpsData.commState;
    }
    if (commState >= 0 && commState < int(commStateTexts.size()))
        stateLabel->setFullText(stateCaption + QStringLiteral(":") + commStateTexts[size_t(commState)]);

    QStatusBar *bar = statusBar();
    bar->setStyleSheet(QStringLiteral("QStatusBar::item{border:0px}"));
    bar->addPermanentWidget(runTimeLabel);
    bar->addWidget(portLabel);
    bar->addWidget(stateLabel);
    bar->addWidget(smsLabel);
    bar->setSizeGripEnabled(false);
    fitStatusBar();
}

void MainWindow::fitStatusBar()
{
    if (!runTimeLabel)
        return;
    // The run time keeps its room; the texts left of it share the rest of the window's
    // width, less the bar's margins and the spacing beside each item.
    QList<ElidedLabel *> texts;
    for (ElidedLabel *label : {portLabel, stateLabel, smsLabel, m_powerOffLabel}) {
        if (label && !label->isHidden())
            texts.append(label);
    }
    const int spacing = 6;
    const int margins = 2 + 2 + 2;
    shareWidth(texts, width() - runTimeLabel->width() - margins - spacing * texts.size());
}

void MainWindow::setComPortProblem(const QString &port, const QString &text)
{
    m_comProblemPort = port;
    m_comProblem = text;
    QString comName;
    {
        QReadLocker lock(&commConfig.lock);
        comName = commConfig.ComName;
    }
    const QString shown = portText(comName);
    if (portLabel && !shown.isNull()) {
        portLabel->setFullText(shown);
        fitStatusBar();
    }
}

void MainWindow::setPowerOffWarning(const QString &text, const QString &detail)
{
    if (!m_powerOffLabel) {
        if (text.isEmpty())
            return;
        m_powerOffLabel = newStatusLabel<ElidedLabel>(this, "powerOffLabel");
        m_powerOffLabel->setStyleSheet(statusLabelStyle(m_powerOffLabel->objectName(), warningTextColour));
        statusBar()->addWidget(m_powerOffLabel);
    }
    m_powerOffLabel->setFullText(text, detail);
    m_powerOffLabel->setVisible(!text.isEmpty());
    fitStatusBar();
}

void MainWindow::restartCommunication(bool restart)
{
    QString comName;
    {
        QReadLocker lock(&commConfig.lock);
        comName = commConfig.ComName;
    }
    const QString port = portText(comName);
    if (portLabel && !port.isNull())
        portLabel->setFullText(port);
    fitStatusBar();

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
        if (stateLabel)
            stateLabel->setFullText(stateText(commState));
        if (m_linkThread.isFinished())
            m_linkThread.start(QThread::InheritPriority);
    }

    resetFlowPicture();
}

void MainWindow::mainTimer()
{
    if (!runTimeLabel)
        return;   // not initialised yet

    ++runSeconds;
    takeSnapshot();
    // The tray stays on show; the window's own widgets wait until it is seen.
    m_displayCurrent = windowSeen();
    if (m_displayCurrent)
        refreshDisplay();
}

bool MainWindow::displayShown() const
{
    return isVisible() && !isMinimized();
}

bool MainWindow::windowSeen() const
{
    const QWindow *handle = windowHandle();
    const bool exposed = !m_exposeAnswered || (handle && handle->isExposed());
    return displayShown() && exposed && !m_windowUnseen;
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
    QString comName;
    {
        QReadLocker lock(&commConfig.lock);
        comName = commConfig.ComName;
    }
    const QString port = portText(comName);
    if (!port.isNull())
        portLabel->setFullText(port);

    runTimeLabel->setText(tr("Run time:") + formatRunTime(unsigned(runSeconds)));
    if (runSeconds >= 1000 * 86400 && runTimeLabel->sizeHint().width() > runTimeLabel->width())
        runTimeLabel->setFixedSize(runTimeLabel->sizeHint().expandedTo(runTimeLabel->size()));

    int commState = -1;
    if (isSinglePhase(deviceType))
        commState = sphDisplaySnapshot.commState;
    else if (isThreePhase(deviceType))
        commState = tphDisplaySnapshot.commState;
    if (commState != -1)
        stateLabel->setFullText(stateText(commState));

    const SmsConfig sms = smsConfig.snapshot();
    if (!sms.enabled) {
        smsLabel->setFullText(QString());
    } else if (sms.modemState == 0) {
        smsLabel->setFullText(tr("SMS:") + tr("Serial port close"));
    } else if (sms.modemState == 1) {
        smsLabel->setFullText(tr("SMS:") + tr("<font color=red>Serial port open failure</font>"));
    } else if (sms.modemState == 2) {
        if (sms.simState == 0)
            smsLabel->setFullText(tr("SMS:") + tr("No SIM"));
        else if (sms.simState == 1)
            smsLabel->setFullText(tr("SMS:") + tr("SIM not register"));
        else if (sms.simState == 2)
            smsLabel->setFullText(tr("SMS:") + tr("Modem connection failure"));
    } else if (sms.modemState >= 3) {
        smsLabel->setFullText(tr("SMS:") + tr("Modem connection successful"));
    }
    fitStatusBar();

    updateStateDiagram();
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
    fitStatusBar();
    applyBackground();
}

void MainWindow::applyBackground()
{
    if (m_backgroundApplied || m_backgroundPath.isEmpty() || !displayShown())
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
    m_exposeAnswered = false;
    if (QWindow *handle = windowHandle())
        handle->installEventFilter(this);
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
    if (displayShown() && !updatesEnabled())
        setUpdatesEnabled(true);
    applyBackground();
    fitStatusBar();
    if (!m_tabsSeen && singleTabs)
        showFamilyTabs();
    // A tray or minimised start leaves the window unseen, so the picture's first frame
    // is decoded only when the window is first seen.
    if (displayShown())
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

void MainWindow::windowExposeChanged()
{
    m_exposeAnswered = true;
    const QWindow *handle = windowHandle();
    // The desktop is asked about the window once it stands on the screen.
    WindowVisibility *desktop = platform().visibility;
    if (desktop && handle && handle->isExposed() && m_watchedWindow != quint64(winId())) {
        m_watchedWindow = quint64(winId());
        m_windowUnseen = false;
        desktop->watch(m_watchedWindow, [this](bool unseen) { windowUnseenChanged(unseen); });
    }
    catchUpDisplay();
    m_flow.sync();
}

void MainWindow::windowUnseenChanged(bool unseen)
{
    m_windowUnseen = unseen;
    catchUpDisplay();
    m_flow.sync();
}

void MainWindow::resetFlowPicture()
{
    // A picture set back from another animation leaves the curve view without a link.
    if (m_flow.reset() && m_singleViews.curve)
        m_singleViews.curve->showNoLink();
}

void MainWindow::catchUpDisplay()
{
    // What the hidden seconds left out, at once rather than at the next tick.
    if (!runTimeLabel || m_displayCurrent || !windowSeen())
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
    openAbout();
}

void MainWindow::recheckPortSettings()
{
    const CommConfig comm = commConfig.snapshot();
    setDeviceType(comm.DeviceComMode);
    currentComName = comm.ComName;
    if (deviceType != lastDeviceType) {
        lastDeviceType = deviceType;
        restartCommunication(true);
        showTabsForDevice();
    }
    if (currentComName != lastComName) {
        lastComName = currentComName;
        restartCommunication(true);
        showTabsForDevice();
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

void MainWindow::onExit()
{
    CorvaneService service;
    service.stop();
    QCoreApplication::quit();
}
