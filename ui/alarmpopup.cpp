/*
 * Places a frameless window just below the work area, slides it up, and does by hand the moving
 * and edge dragging a window frame would give. A mouse move with no button down stores
 * resizeRegion and sets the cursor; a left press starts a drag from that region, later moves apply
 * it and the release ends it. The close button, Escape and a window-system close all end in
 * CloseBtn_clicked, but only the last hides the window by itself.
 */
#include "ui/alarmpopup.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>

#include "widgets/branding.h"

#include "ui_alarmpopup.h"

namespace {
constexpr int kSlideMillis = 500;
constexpr int kBand = 3;   // width of the edge bands, in pixels
}

AlarmPopup::AlarmPopup(const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AlarmPopup>())
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowStaysOnTopHint);
    // A window group of its own: the program's modal dialogs (the tool windows, a print or
    // file dialog) block only their own group, so the pop-up can still be closed or moved
    // while one is open.
    setAttribute(Qt::WA_GroupLeader);
    m_ui->setupUi(this);
    QPalette pal = palette();
    pal.setBrush(backgroundRole(), QBrush(QPixmap(QStringLiteral(":/image/countdown_backg.png"))));
    setPalette(pal);
    setObjectName(QStringLiteral("BaseFrame"));

    QRect workArea;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        workArea = screen->availableGeometry();
    // The slide points need the size setupUi has just given, and showAnimated reads pos() as its
    // start, so this move comes between the two.
    move(slideStart(workArea, size()));
    QLabel *label = m_ui->label_title;
    label->setText(title);
    // The title takes the room up to the close button where it needs it.
    label->ensurePolished();
    const int titleWidth = label->fontMetrics().horizontalAdvance(title) + 4;
    label->resize(qBound(label->minimumWidth(), titleWidth, label->maximumWidth()), label->height());
    showAnimated(slideEnd(workArea, size()));

    QFont font = m_ui->textBrowser->font();
    font.setBold(true);
    font.setPixelSize(13);
    m_ui->textBrowser->setFont(font);
    m_ui->textBrowser->setWordWrap(true);

    m_ui->lb_logo->setPixmap(Branding::logo().scaled(m_ui->lb_logo->size()));
}

// Defined here, where Ui::AlarmPopup is complete, as unique_ptr needs the full type to delete it.
AlarmPopup::~AlarmPopup() = default;

QPoint AlarmPopup::slideStart(const QRect &workArea, const QSize &size)
{
    // A 300x200 window in a 1920x1040 work area at (0,0) starts at (1620,1040) and ends at
    // (1620,840).
    return QPoint(workArea.x() + workArea.width() - size.width(),
                  workArea.y() + workArea.height());
}

QPoint AlarmPopup::slideEnd(const QRect &workArea, const QSize &size)
{
    return slideStart(workArea, size) - QPoint(0, size.height());
}

void AlarmPopup::showAnimated(const QPoint &end)
{
    // The slide runs on the event loop, after the constructor returns. As a child of the pop-up,
    // an unfinished animation is destroyed with it; a finished one deletes itself.
    auto *animation = new QPropertyAnimation(this, "pos", this);
    animation->setDuration(kSlideMillis);
    animation->setStartValue(pos());
    animation->setEndValue(end);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QString AlarmPopup::countdownText(const QTime &remaining, int days)
{
    // An invalid time (a deadline already passed) reads as zero.
    const int h = qMax(0, remaining.hour());
    const int m = qMax(0, remaining.minute());
    const int s = qMax(0, remaining.second());
    // Untranslated, 2 days and 01:05:09 give "Shutdown countdown:2Day,01:05:09"; 0 days leave the
    // day part out.
    QString line = tr("Shutdown countdown:");
    if (days != 0)
        line += QString::number(days) + tr("Day,");
    line += tr("%1:%2:%3")
                .arg(h, 2, 10, QLatin1Char('0'))
                .arg(m, 2, 10, QLatin1Char('0'))
                .arg(s, 2, 10, QLatin1Char('0'));
    return line;
}

void AlarmPopup::setCountdown(const QString &text, const QTime &remaining, int days)
{
    m_ui->textBrowser->setText(text);
    m_ui->countdown_label->setText(countdownText(remaining, days));
}

// setupUi connects this slot by the button's object name, so renaming just one of them breaks the
// link without a compile error.
void AlarmPopup::on_m_pButtonClose_clicked()
{
    emit CloseBtn_clicked();
}

void AlarmPopup::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // The base handler may ignore the event if the dialog is still visible; this accepts it
    // regardless.
    event->accept();
    emit CloseBtn_clicked();
}

void AlarmPopup::keyPressEvent(QKeyEvent *event)
{
    // A dialog's own Escape would only hide the pop-up, unseen by its owner, which then
    // never shows it again: Escape is the close button.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        emit CloseBtn_clicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

QRect AlarmPopup::screenRect() const
{
    return QRect(mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
}

// Bands are inclusive: for x from 0 to 99 they are 0 to 2 and 97 to 99. Corners are tested before
// their edges, which would otherwise claim them. Each band checks one axis, so p is expected to
// lie within frame.
int AlarmPopup::regionAt(const QRect &frame, const QPoint &p)
{
    const bool left = p.x() >= frame.left() && p.x() <= frame.left() + kBand - 1;
    const bool right = p.x() >= frame.right() - (kBand - 1) && p.x() <= frame.right();
    const bool top = p.y() >= frame.top() && p.y() <= frame.top() + kBand - 1;
    const bool bottom = p.y() >= frame.bottom() - (kBand - 1) && p.y() <= frame.bottom();
    if (left && top)
        return TopLeftCorner;
    if (left && bottom)
        return BottomLeftCorner;
    if (left)
        return LeftEdge;
    if (right && bottom)
        return BottomRightCorner;
    if (right && top)
        return TopRightCorner;
    if (right)
        return RightEdge;
    if (top)
        return TopEdge;
    if (bottom)
        return BottomEdge;
    return Inside;
}

QRect AlarmPopup::draggedEdges(const QRect &frame, int region, const QPoint &p,
                                 const QSize &minimum)
{
    QRect r = frame;
    const auto setTop = [&] {
        // With bottom 299 and a minimum of 150, p.y() = 148 moves the top and gives height 152,
        // while 149 leaves the top alone.
        if (frame.bottom() - p.y() > minimum.height())
            r.setTop(p.y());
    };
    const auto setLeft = [&] {
        if (frame.right() - p.x() > minimum.width())
            r.setLeft(p.x());
    };
    switch (region) {
    case TopEdge:
        setTop();
        break;
    case BottomEdge:
        // The new last row is the one before the pointer: p.y() = 300 gives bottom 299.
        r.setBottom(p.y() - 1);
        break;
    case LeftEdge:
        setLeft();
        break;
    case RightEdge:
        r.setRight(p.x() - 1);
        break;
    case TopLeftCorner:
        setLeft();
        setTop();
        break;
    case BottomLeftCorner:
        r.setLeft(p.x());
        r.setBottom(p.y() - 1);
        break;
    case BottomRightCorner:
        r.setRight(p.x() - 1);
        r.setBottom(p.y() - 1);
        break;
    case TopRightCorner:
        r.setRight(p.x() - 1);
        r.setTop(p.y());
        break;
    default:
        break;
    }
    return r;
}

void AlarmPopup::updateResizeCursor(const QPoint &pointer)
{
    // Kept for mousePressEvent, which does not work the region out again.
    resizeRegion = regionAt(screenRect(), pointer);
    switch (resizeRegion) {
    case TopEdge:
    case BottomEdge:
        setCursor(Qt::SizeVerCursor);
        break;
    case LeftEdge:
    case RightEdge:
        setCursor(Qt::SizeHorCursor);
        break;
    case TopLeftCorner:
    case BottomRightCorner:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case BottomLeftCorner:
    case TopRightCorner:
        setCursor(Qt::SizeBDiagCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void AlarmPopup::mousePressEvent(QMouseEvent *event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        leftButtonDown = true;
        // The offset keeps the pressed point under the pointer: (1650,850) on a window at
        // (1620,840) stores (30,10), so moving to (1700,900) puts the window at (1670,890).
        if (resizeRegion == Inside)
            dragOffset = event->globalPos() - frameGeometry().topLeft();
        else
            grabMouse();
        break;
    case Qt::RightButton:
        break;
    default:
        QDialog::mousePressEvent(event);
        break;
    }
}

void AlarmPopup::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pointer = event->globalPos();
    // The region stays fixed while the button is down, so a drag keeps its edge after the pointer
    // leaves the band.
    if (!leftButtonDown) {
        updateResizeCursor(pointer);
        QDialog::mouseMoveEvent(event);
    } else if (resizeRegion == Inside) {
        move(pointer - dragOffset);
    } else {
        // The fixed size bounds the rectangle: only its position can change.
        setGeometry(draggedEdges(screenRect(), resizeRegion, pointer, minimumSize()));
    }
}

void AlarmPopup::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    leftButtonDown = false;
    // Unchanged since the press, the region tells whether grabMouse was called there.
    if (resizeRegion != Inside) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
    }
}
