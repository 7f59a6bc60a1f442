/*
 * Places a row of picture buttons with captions on a host window and opens a modal dialog for the
 * one clicked. initTexts has to run before createToolButtons, which takes the picture folders and
 * captions from its lists. A button's index links everything: it selects folder, caption and
 * position and, stored as the id, the dialog. An event filter swaps the pictures as the mouse
 * moves and presses, while the click itself travels through the clicked signal, and the dialogs
 * share one routine that styles and runs them.
 */
#include "ui/toolbuttonrow.h"

#include <QAbstractButton>
#include <QBrush>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>

#include "link/linkthread.h"
#include "logs/logwindow.h"
#include "power/closedialog.h"
#include "power/controldialog.h"
#include "power/scheduledialog.h"
#include "settings/aboutdialog.h"
#include "settings/paramsetdialog.h"
#include "widgets/numberedtoolbutton.h"

// The texts keep the main window's translation context: the catalogues hold them there.

ToolButtonRow::ToolButtonRow(QWidget &window, LinkThread &link)
    : m_window(window)
    , m_link(link)
{
}

// The two lists run in parallel, and their order must match the ids in onBtnClick: "log" is entry
// 2 in both, and id 2 opens the log. A new button needs a change in all three places. Captions
// that are already on the window are not updated here.
void ToolButtonRow::initTexts()
{
    toolButtonDirs = QStringList{QStringLiteral("set"), QStringLiteral("schedule"), QStringLiteral("log"),
                                 QStringLiteral("close"), QStringLiteral("control"), QStringLiteral("about")};
    toolButtonCaptions = QStringList{QCoreApplication::translate("MainWindow", "Settings"),
                                     QCoreApplication::translate("MainWindow", "Schedule"),
                                     QCoreApplication::translate("MainWindow", "Log File"),
                                     QCoreApplication::translate("MainWindow", "Close File"),
                                     QCoreApplication::translate("MainWindow", "Control"),
                                     QCoreApplication::translate("MainWindow", "About")};
}

// Buttons and captions are children of the window, which owns them; this object just keeps the
// pointers. Positions grow by a fixed step, so with x 10 and stepX 60 button 2 stands at x 130.
void ToolButtonRow::createToolButtons(const ToolButtonMetrics &metrics)
{
    const ToolButtonMetrics::Row &b = metrics.buttons;
    const ToolButtonMetrics::Row &c = metrics.captions;
    for (int i = 0; i < int(toolButtons.size()); ++i) {
        auto *button = new NumberedToolButton(&m_window);
        button->id = i;
        button->setObjectName(QStringLiteral("toolButton%1").arg(i));
        button->setGeometry(b.x + b.stepX * i, b.y, b.width, b.height);
        setButtonImage(toolButtonDirs.value(i), button, 2);
        // The filter recognises a button by its pointer in toolButtons, which is stored at the end
        // of this pass; events before that go by without a picture change.
        button->installEventFilter(this);
        button->setStyleSheet(QStringLiteral("background:transparent;border:0px;"));
        connect(button, &QAbstractButton::clicked, this, &ToolButtonRow::onBtnClick);

        auto *caption = new QLabel(toolButtonCaptions.value(i), &m_window);
        caption->setObjectName(QStringLiteral("toolCaption%1").arg(i));
        caption->setAlignment(Qt::AlignCenter);
        caption->setStyleSheet(QStringLiteral("font:12;"));
        caption->setGeometry(c.x + c.stepX * i, c.y, c.width, c.height);
        toolButtons[size_t(i)] = {button, caption};
    }
}

// States count from 0 but the picture files from 1, so state 1 of folder "log" loads
// ":/image/log/2.png". The icon size follows the picture, which is therefore not scaled down to a
// default icon size.
void ToolButtonRow::setButtonImage(const QString &folder, NumberedToolButton *button, int state)
{
    const QPixmap picture(QStringLiteral(":/image/%1/%2.png").arg(folder).arg(state + 1));
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
}

bool ToolButtonRow::eventFilter(QObject *watched, QEvent *event)
{
    for (size_t i = 0; i < toolButtons.size(); ++i) {
        NumberedToolButton *button = toolButtons[i].button;
        if (!button || watched != button)
            continue;
        // Stays -1 for events that do not concern the picture, which then is left as it is.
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
        // Back to the hover picture and not the idle one, since the cursor is normally still over
        // the button; Leave brings the idle one.
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                state = 1;
            break;
        default:
            break;
        }
        if (state >= 0)
            setButtonImage(toolButtonDirs.value(int(i)), button, state);
        // A watched object matches one button at most, so the search ends here.
        break;
    }
    // The event always goes on to the button.
    return QObject::eventFilter(watched, event);
}

// One slot serves the whole row and finds the button through sender(), which is null when the slot
// is called directly and not by a signal; such a call does nothing.
void ToolButtonRow::onBtnClick()
{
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

// Blocks until the dialog is closed and returns its result code, so the callers can keep their
// dialogs on the stack.
int ToolButtonRow::runToolDialog(QDialog &dialog, const QString &title, const QString &icon)
{
    // The brush is set for the three colour groups so that the background stays the same when the
    // dialog loses the focus or is disabled.
    QPalette palette;
    const QBrush background(QPixmap(QStringLiteral(":/image/dcurve.png")));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, background);
    dialog.setPalette(palette);
    // Takes over the window's own flags without the help and minimize buttons. Changing flags
    // hides a widget that is already visible, so this belongs before exec.
    dialog.setWindowFlags(m_window.windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinimizeButtonHint));
    dialog.setWindowTitle(title);
    dialog.setWindowIcon(QIcon(icon));
    return dialog.exec();
}

// Cancelling emits nothing. On acceptance the signal goes out after the dialog has closed but
// before it is destroyed.
void ToolButtonRow::openSettings()
{
    ParamSetDialog dialog(&m_window);
    if (runToolDialog(dialog, QCoreApplication::translate("MainWindow", "Settings"),
                      QStringLiteral(":/image/set/1.png"))
        == QDialog::Accepted)
        emit settingsAccepted();
}

void ToolButtonRow::openSchedule()
{
    ScheduleDialog dialog(&m_window);
    runToolDialog(dialog, QCoreApplication::translate("MainWindow", "Schedule management"),
                  QStringLiteral(":/image/schedule/1.png"));
}

void ToolButtonRow::openLogFile()
{
    LogWindow dialog(&m_window);
    runToolDialog(dialog, QCoreApplication::translate("MainWindow", "Log File"), QStringLiteral(":/image/log/1.png"));
}

void ToolButtonRow::openCloseFileReport()
{
    CloseDialog dialog(&m_window);
    runToolDialog(dialog, QCoreApplication::translate("MainWindow", "Close File"),
                  QStringLiteral(":/image/close/1.png"));
}

// The connection is made before exec, whose event loop delivers the queued result to the dialog in
// the GUI thread. It ends by itself when the dialog is destroyed on return, so the link thread can
// go on emitting.
void ToolButtonRow::openControl()
{
    ControlDialog dialog(&m_window);
    // The result of an automatic start-up or shutdown setting comes from the link thread.
    connect(&m_link, &LinkThread::sigLogId, &dialog, &ControlDialog::onLogId, Qt::QueuedConnection);
    runToolDialog(dialog, QCoreApplication::translate("MainWindow", "UPS Control"),
                  QStringLiteral(":/image/control/1.png"));
}

// The dialog's signal is passed on as aboutQuickSet. Connected before exec, it can reach the
// receivers while the dialog is still open.
void ToolButtonRow::openAbout()
{
    AboutDialog dialog(&m_window);
    connect(&dialog, &AboutDialog::about, this, &ToolButtonRow::aboutQuickSet);
    runToolDialog(dialog, QCoreApplication::translate("MainWindow", "About"), QStringLiteral(":/image/about/1.png"));
}
