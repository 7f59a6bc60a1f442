#pragma once

#include <array>

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

class LinkThread;
class NumberedToolButton;
class QDialog;
class QEvent;
class QLabel;
class QWidget;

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

// The six picture buttons with captions across the top of the main window and the modal
// dialogs they open. The buttons, captions and dialogs are the window's children; what a
// dialog changes for the window comes back as a signal. GUI thread.
class ToolButtonRow final : public QObject {
    Q_OBJECT
public:
    // window: the main window, parent of the widgets; link: the communication thread,
    // whose results the control dialog shows.
    ToolButtonRow(QWidget &window, LinkThread &link);

    // The picture folders and the captions, in the language of the moment.
    void initTexts();
    // Builds the six buttons and their captions; once, after initTexts.
    void createToolButtons(const ToolButtonMetrics &metrics);

    // The About box; also the tray menu's About.
    void openAbout();

signals:
    // The settings dialog was accepted: the live settings may have changed.
    void settingsAccepted();
    // The About box's quick set changed the settings.
    void aboutQuickSet();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onBtnClick();

private:
    // Sets the button's picture for state 0 (pointer outside), 1 (over) or 2 (pressed).
    void setButtonImage(const QString &folder, NumberedToolButton *button, int state);
    // The buttons' dialogs: each built anew, run modally and destroyed on return.
    void openSettings();
    void openSchedule();
    void openLogFile();
    void openCloseFileReport();
    void openControl();
    // Gives a launched dialog the window's background, flags, title and icon, and runs it.
    int runToolDialog(QDialog &dialog, const QString &title, const QString &icon);

    QWidget &m_window;
    LinkThread &m_link;

    struct ToolButton {
        NumberedToolButton *button = nullptr;
        QLabel *caption = nullptr;
    };
    std::array<ToolButton, 6> toolButtons;
    QStringList toolButtonDirs;
    QStringList toolButtonCaptions;
};
