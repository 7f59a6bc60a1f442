/*
 * Builds the row of picture buttons with captions in the main window and opens a modal dialog for
 * each of the six handled button ids. The index given to a button at creation selects its pictures
 * and caption, and later its action in onBtnClick. Mouse events pass through eventFilter, which
 * swaps the picture while the click itself arrives by signal. The dialogs share runToolDialog for
 * their look and execution, and accepted settings are then applied to the running window.
 */
#include <QBrush>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QReadLocker>
#include <QTimer>
#include <QWindow>

#include "core/settingsrecords.h"
#include "logs/logwindow.h"
#include "power/closedialog.h"
#include "power/controldialog.h"
#include "power/scheduledialog.h"
#include "settings/aboutdialog.h"
#include "settings/paramsetdialog.h"
#include "ui/mainwindow.h"
#include "ui/singlephasedataview.h"
#include "widgets/numberedtoolbutton.h"

void MainWindow::createToolButtons()
{
    const ToolButtonMetrics::Row &b = toolButtonMetrics.buttons;
    const ToolButtonMetrics::Row &c = toolButtonMetrics.captions;
    for (int i = 0; i < int(toolButtons.size()); ++i) {
        auto *button = new NumberedToolButton(this);
        // onBtnClick switches on this number, so the order of toolButtonDirs and
        // toolButtonCaptions must match its cases.
        button->id = i;
        button->setObjectName(QStringLiteral("toolButton%1").arg(i));
        // Positions step evenly: with x at 10 and stepX at 80, button 2 starts at 170.
        button->setGeometry(b.x + b.stepX * i, b.y, b.width, b.height);
        setButtonImage(toolButtonDirs.value(i), button, 2);
        button->installEventFilter(this);
        button->setStyleSheet(QStringLiteral("background:transparent;border:0px;"));
        connect(button, &QAbstractButton::clicked, this, &MainWindow::onBtnClick);

        auto *caption = new QLabel(toolButtonCaptions.value(i), this);
        caption->setObjectName(QStringLiteral("toolCaption%1").arg(i));
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet(QStringLiteral("font:12;"));
        caption->setGeometry(c.x + c.stepX * i, c.y, c.width, c.height);
        toolButtons[size_t(i)] = {button, caption};
    }
}

// States count from 0 but picture files from 1, so state 2 loads 3.png. The icon size follows the
// picture, which is then not scaled to a default size.
void MainWindow::setButtonImage(const QString &folder, NumberedToolButton *button, int state)
{
    const QPixmap picture(QStringLiteral(":/image/%1/%2.png").arg(folder).arg(state + 1));
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    for (size_t i = 0; i < toolButtons.size(); ++i) {
        NumberedToolButton *button = toolButtons[i].button;
        if (!button || watched != button)
            continue;
        // Stays -1 for events that leave the picture alone, such as a press of the right button.
        int state = -1;
        switch (event->type()) {
        case QEvent::Enter:
            state = 1;
            break;
        case QEvent::Leave:
            state = 0;
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                state = 2;
            break;
        // Release returns to the hover picture rather than the idle one; a Leave event brings
        // state 0.
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                state = 1;
            break;
        default:
            break;
        }
        if (state >= 0)
            setButtonImage(toolButtonDirs.value(int(i)), button, state);
        break;
    }
    // The event is passed on, not consumed, so the button still handles the press and emits
    // clicked.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::onBtnClick()
{
    // sender is null outside a signal call, and the cast then gives null too, so a direct call
    // does nothing.
    const auto *button = dynamic_cast<NumberedToolButton *>(sender());
    if (!button)
        return;
    switch (button->id) {
    case 0:
        openSettings();
        break;
    case 1:
        openSchedule();
        break;
    case 2:
        openLogFile();
        break;
    case 3:
        openCloseFileReport();
        break;
    case 4:
        openControl();
        break;
    case 5:
        openAbout();
        break;
    default:
        break;
    }
}

int MainWindow::runToolDialog(QDialog &dialog, const QString &title, const QString &icon)
{
    QPalette palette;
    const QBrush background(QPixmap(QStringLiteral(":/image/dcurve.png")));
    // Set for each group so that the background stays when the dialog loses focus or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, background);
    dialog.setPalette(palette);
    // The flags are set before exec because changing them hides a widget that is already shown.
    dialog.setWindowFlags(windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinimizeButtonHint));
    dialog.setWindowTitle(title);
    dialog.setWindowIcon(QIcon(icon));
    // Blocks in a nested event loop until the dialog closes, which is why callers can keep the
    // dialog on the stack.
    return dialog.exec();
}

void MainWindow::openSettings()
{
    ParamSetDialog dialog(this);
    if (runToolDialog(dialog, tr("Settings"), QStringLiteral(":/image/set/1.png")) == QDialog::Accepted)
        applySettingsFollowUp();
}

void MainWindow::openSchedule()
{
    ScheduleDialog dialog(this);
    runToolDialog(dialog, tr("Schedule management"), QStringLiteral(":/image/schedule/1.png"));
}

void MainWindow::openLogFile()
{
    LogWindow dialog(this);
    runToolDialog(dialog, tr("Log File"), QStringLiteral(":/image/log/1.png"));
}

void MainWindow::openCloseFileReport()
{
    CloseDialog dialog(this);
    runToolDialog(dialog, tr("Close File"), QStringLiteral(":/image/close/1.png"));
}

// The queued connection runs onLogId in the dialog's own thread, from the event loop of exec. It
// ends when the dialog is destroyed.
void MainWindow::openControl()
{
    ControlDialog dialog(this);
    // The result of an automatic start-up or shutdown setting comes from the link thread.
    connect(&m_linkThread, &LinkThread::sigLogId, &dialog, &ControlDialog::onLogId, Qt::QueuedConnection);
    runToolDialog(dialog, tr("UPS Control"), QStringLiteral(":/image/control/1.png"));
}

void MainWindow::openAbout()
{
    AboutDialog dialog(this);
    // Connected before runToolDialog, which returns only after the dialog has closed.
    connect(&dialog, &AboutDialog::about, this, &MainWindow::handleabout);
    runToolDialog(dialog, tr("About"), QStringLiteral(":/image/about/1.png"));
}

// The display timer is stopped during the changes and then restarted with a full interval of 1000
// ms.
void MainWindow::applySettingsFollowUp()
{
    displayTimer->stop();
    recheckPortSettings();
    int flag;
    {
        QReadLocker lock(&batteryParamLock);
        flag = batteryParam.Battflag;
    }
    // The layout is applied only when the flag differs from the last one seen. The cast gives null
    // for a missing or different view, and the new flag is remembered all the same.
    if (flag != battFlag) {
        battFlag = flag;
        if (auto *data = dynamic_cast<SinglePhaseDataView *>(m_singleViews.data))
            data->applyBattLayout(battFlag);
    }
    updateSmsTab(deviceType);
    displayTimer->start(1000);
}
