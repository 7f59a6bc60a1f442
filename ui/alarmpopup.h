#pragma once

#include <memory>

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QTime>

namespace Ui { class AlarmPopup; }

// The slide-in alarm pop-up of the shutdown countdown: a small frameless window that
// stays on top, slides up into the bottom-right corner of the primary screen's work area
// and shows a title, a message and a countdown line. It keeps no clock of its own; its
// owner refreshes it and deletes it. The program's modal dialogs leave it usable. GUI
// thread.
class AlarmPopup : public QDialog {
    Q_OBJECT
public:
    // Regions of the pointer along the window's edges.
    enum Region {
        TopEdge = 0, BottomEdge, LeftEdge, RightEdge,
        TopLeftCorner, BottomLeftCorner, BottomRightCorner, TopRightCorner,
        Inside
    };

    explicit AlarmPopup(const QString &title, QWidget *parent = nullptr);
    ~AlarmPopup() override;

    void setCountdown(const QString &text, const QTime &remaining, int days);

    // Where the window starts and where it ends sliding, for a work area.
    static QPoint slideStart(const QRect &workArea, const QSize &size);
    static QPoint slideEnd(const QRect &workArea, const QSize &size);
    // The region of the pointer for a window whose pixels span frame.
    static int regionAt(const QRect &frame, const QPoint &pointer);
    // The window's rectangle after dragging the edges of region to the pointer.
    static QRect draggedEdges(const QRect &frame, int region, const QPoint &pointer,
                              const QSize &minimum);
    // The countdown line shown under the message.
    static QString countdownText(const QTime &remaining, int days);

signals:
    // The pop-up was closed by its close button, by Escape or by the window system. Nothing
    // of the pop-up is touched after it, so a receiver may release the pop-up (deleteLater).
    void CloseBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_m_pButtonClose_clicked();

private:
    void showAnimated(const QPoint &end);
    void updateResizeCursor(const QPoint &pointer);
    QRect screenRect() const;

    std::unique_ptr<Ui::AlarmPopup> m_ui;
    bool leftButtonDown = false;
    QPoint dragOffset;
    int resizeRegion = Inside;
};
