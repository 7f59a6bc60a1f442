// The slide-in pop-up, offscreen: its countdown line, where it slides, its close signal and
// dragging it by the inside and by an edge.

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include "ui/alarmpopup.h"

namespace {

// Delivers the event synchronously, so a check can follow the call at once. The local position is
// worked out from the window's place at that moment: after a drag has moved the pop-up, the same
// global point gives another local one. For a move, button is NoButton and buttons says what is
// held.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Lets the slide-in run to its end at once.
void finishSlide(AlarmPopup &msg)
{
    auto *animation = msg.findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    // Setting the time to the full duration puts the pop-up at its end position and stops the
    // animation, so no later animation step can override a position that a test sets or drags to.
    animation->setCurrentTime(animation->duration());
}

QRect workArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

// Geometry is tested twice: as static functions on made-up rectangles, which need no matching
// screen, and on a real pop-up against the actual work area. Each slot ending in _data supplies
// the rows for the slot of the same name.
class AlarmPopupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void countdownLine_data();
    void countdownLine();
    void slideGeometry_data();
    void slideGeometry();
    void slidesIntoPrimaryCorner();
    void closeSignalOncePerClose();
    void dragByInside();
    void regionAt_data();
    void regionAt();
    void dragByLeftEdge();
};

void AlarmPopupTest::initTestCase()
{
    // Set before any pop-up exists, so that the expected texts do not depend on the regional
    // settings of the machine.
    QLocale::setDefault(QLocale::c());
}

void AlarmPopupTest::countdownLine_data()
{
    QTest::addColumn<QTime>("remaining");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("line");

    QTest::newRow("minutes") << QTime(0, 4, 59) << 0
                             << QStringLiteral("Shutdown countdown:00:04:59");
    // With days above 0 the count and "Day," come before the time, without a space; with 0 days
    // that part is left out altogether.
    QTest::newRow("days") << QTime(3, 0, 0) << 2 << QStringLiteral("Shutdown countdown:2Day,03:00:00");
    QTest::newRow("day and time") << QTime(2, 3, 4) << 1
                                  << QStringLiteral("Shutdown countdown:1Day,02:03:04");
    QTest::newRow("zero") << QTime(0, 0) << 0 << QStringLiteral("Shutdown countdown:00:00:00");
    // A default QTime is invalid, which is not the same as midnight in the row above, yet both
    // must read as zeros.
    QTest::newRow("passed deadline") << QTime() << 0
                                     << QStringLiteral("Shutdown countdown:00:00:00");
}

void AlarmPopupTest::countdownLine()
{
    QFETCH(QTime, remaining);
    QFETCH(int, days);
    QFETCH(QString, line);

    AlarmPopup msg(QStringLiteral("Alarm Dialog"));
    // The line break must reach the label unchanged. The child named textBrowser is a plain
    // QLabel, so it is looked up as one.
    const QString text = QStringLiteral("Utility supply fault\nBattery voltage low");
    msg.setCountdown(text, remaining, days);
    QCOMPARE(msg.findChild<QLabel *>(QStringLiteral("countdown_label"))->text(), line);
    QCOMPARE(msg.findChild<QLabel *>(QStringLiteral("textBrowser"))->text(), text);
}

void AlarmPopupTest::slideGeometry_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");

    // The end is flush with the corner: x 1920 - 280 = 1640, y 1040 - 180 = 860. The start has the
    // same x but y 1040, just below the work area, so the slide is purely vertical.
    QTest::newRow("task bar at the bottom") << QRect(0, 0, 1920, 1040) << QPoint(1640, 1040)
                                            << QPoint(1640, 860);
    // With the task bar at the left or top the pop-up still ends flush with the work
    // area's bottom-right corner: x 48 + 1872 - 280, y 40 + 1040 - 180.
    QTest::newRow("task bar at the left") << QRect(48, 0, 1872, 1080) << QPoint(1640, 1080)
                                          << QPoint(1640, 900);
    QTest::newRow("task bar at the top") << QRect(0, 40, 1920, 1040) << QPoint(1640, 1080)
                                         << QPoint(1640, 900);
    // Positions are in desktop coordinates, so the area's own left counts: x 1920 + 1280 - 280 =
    // 2920, y 984 - 180 = 804.
    QTest::newRow("screen right of another") << QRect(1920, 0, 1280, 984)
                                             << QPoint(2920, 984) << QPoint(2920, 804);
}

void AlarmPopupTest::slideGeometry()
{
    QFETCH(QRect, area);
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QCOMPARE(AlarmPopup::slideStart(area, QSize(280, 180)), start);
    QCOMPARE(AlarmPopup::slideEnd(area, QSize(280, 180)), end);
}

void AlarmPopupTest::slidesIntoPrimaryCorner()
{
    AlarmPopup msg(QStringLiteral("Alarm Dialog"));
    QCOMPARE(msg.size(), QSize(280, 180));
    // Equal minimum and maximum sizes fix the window's size; the edge drag further down relies on
    // that.
    QCOMPARE(msg.minimumSize(), QSize(280, 180));
    QCOMPARE(msg.maximumSize(), QSize(280, 180));
    QCOMPARE(msg.objectName(), QStringLiteral("BaseFrame"));
    QCOMPARE(msg.findChild<QLabel *>(QStringLiteral("label_title"))->text(),
             QStringLiteral("Alarm Dialog"));
    const Qt::WindowFlags flags = msg.windowFlags();
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    // The window type is a value of several bits that overlap between types, so it is compared
    // whole under the mask instead of being tested as a flag.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(!msg.isVisible());   // the owner shows it
    QVERIFY(!msg.palette().brush(msg.backgroundRole()).texture().isNull());

    const QRect area = workArea();
    // QRect::right() and bottom() give the last pixel inside, hence the + 1. The slide already
    // runs after construction, but no event has been processed yet, so the pop-up is still at its
    // start.
    QCOMPARE(msg.pos(), QPoint(area.right() + 1 - 280, area.bottom() + 1));
    auto *animation = msg.findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    QCOMPARE(animation->duration(), 500);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // The guard turns null when the animation is destroyed, where the plain pointer would dangle.
    QPointer<QPropertyAnimation> guard = animation;
    // Half of the 500 ms must give half of the 180 pixels, 90, which holds the slide to an even
    // speed.
    animation->setCurrentTime(250);
    QCOMPARE(msg.pos(), QPoint(area.right() + 1 - 280, area.bottom() + 1 - 90));
    animation->setCurrentTime(500);
    QCOMPARE(msg.pos(), QPoint(area.right() + 1 - 280, area.bottom() + 1 - 180));
    // The animation is deleted through a posted event, so that event has to be delivered before
    // the guard is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);   // the finished slide removes itself
}

void AlarmPopupTest::closeSignalOncePerClose()
{
    AlarmPopup msg(QStringLiteral("Alarm Dialog"));
    QSignalSpy spy(&msg, &AlarmPopup::CloseBtn_clicked);
    msg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&msg));

    auto *button = msg.findChild<QToolButton *>(QStringLiteral("m_pButtonClose"));
    QVERIFY(button);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QVERIFY(msg.isVisible());   // the owner decides

    // Unlike the button, close() hides the window as well as sending the signal. The spy is never
    // cleared, so its counts run on: 1, 2, 3.
    QVERIFY(msg.close());
    QCOMPARE(spy.count(), 2);
    QVERIFY(!msg.isVisible());

    // Escape is the close button: one signal, and the owner decides.
    msg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&msg));
    QTest::keyClick(&msg, Qt::Key_Escape);
    QCOMPARE(spy.count(), 3);
    QVERIFY(msg.isVisible());
}

void AlarmPopupTest::dragByInside()
{
    AlarmPopup msg(QStringLiteral("Alarm Dialog"));
    // The slide has to be over before the drag, or it would go on setting the position too.
    finishSlide(msg);
    msg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&msg));
    const QPoint origin = msg.pos();
    // The centre of the 280 by 180 window, far from the bands along its edges.
    const QPoint grip = msg.mapToGlobal(QPoint(140, 90));

    sendMouse(&msg, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    sendMouse(&msg, QEvent::MouseMove, grip + QPoint(-30, -20), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(msg.pos(), origin + QPoint(-30, -20));
    // The offset counts from the press, not from the previous move: the window ends at (-75, -100)
    // from its origin, not at the sum of both moves, (-105, -120).
    sendMouse(&msg, QEvent::MouseMove, grip + QPoint(-75, -100), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(msg.pos(), origin + QPoint(-75, -100));
    QCOMPARE(msg.mapToGlobal(QPoint(140, 90)), grip + QPoint(-75, -100));
    sendMouse(&msg, QEvent::MouseButtonRelease, grip + QPoint(-75, -100), Qt::LeftButton,
              Qt::NoButton);

    // Right-button presses and middle-button releases do nothing.
    const QPoint at = msg.pos();
    sendMouse(&msg, QEvent::MouseButtonPress, grip, Qt::RightButton, Qt::RightButton);
    sendMouse(&msg, QEvent::MouseButtonRelease, grip, Qt::MiddleButton, Qt::NoButton);
    QCOMPARE(msg.pos(), at);
    QCOMPARE(msg.size(), QSize(280, 180));
}

// The rows pin the bands at three pixels: 100 to 102 on the left with 103 inside, 277 to 279 at
// the bottom with 276 inside. Where two bands meet, the corner wins over either edge.
void AlarmPopupTest::regionAt_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<int>("region");

    // The window's pixels span (100, 100) to (379, 279).
    QTest::newRow("top-left corner") << QPoint(100, 100) << int(AlarmPopup::TopLeftCorner);
    QTest::newRow("bottom-left corner") << QPoint(102, 277) << int(AlarmPopup::BottomLeftCorner);
    QTest::newRow("left edge") << QPoint(101, 200) << int(AlarmPopup::LeftEdge);
    QTest::newRow("bottom-right corner") << QPoint(379, 279)
                                         << int(AlarmPopup::BottomRightCorner);
    QTest::newRow("top-right corner") << QPoint(377, 102) << int(AlarmPopup::TopRightCorner);
    QTest::newRow("right edge") << QPoint(378, 150) << int(AlarmPopup::RightEdge);
    QTest::newRow("top edge") << QPoint(200, 102) << int(AlarmPopup::TopEdge);
    QTest::newRow("bottom edge") << QPoint(200, 279) << int(AlarmPopup::BottomEdge);
    QTest::newRow("just inside the left band") << QPoint(103, 150) << int(AlarmPopup::Inside);
    QTest::newRow("just inside the bottom band") << QPoint(200, 276) << int(AlarmPopup::Inside);
    QTest::newRow("middle") << QPoint(240, 190) << int(AlarmPopup::Inside);
}

void AlarmPopupTest::regionAt()
{
    QFETCH(QPoint, pointer);
    QFETCH(int, region);
    // A QRect made from two points includes both, so this one is 280 by 180, the size of the
    // pop-up.
    QCOMPARE(AlarmPopup::regionAt(QRect(QPoint(100, 100), QPoint(379, 279)), pointer), region);
}

void AlarmPopupTest::dragByLeftEdge()
{
    AlarmPopup msg(QStringLiteral("Alarm Dialog"));
    finishSlide(msg);
    msg.move(400, 300);
    msg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&msg));
    const QPoint origin = msg.pos();
    // One pixel in from the left lies in the edge band, and half-way down is clear of both
    // corners.
    const QPoint edge = msg.mapToGlobal(QPoint(1, 90));

    // Pointer moves arrive only while a button is held: the right button finds the edge.
    sendMouse(&msg, QEvent::MouseMove, edge, Qt::NoButton, Qt::RightButton);
    QCOMPARE(msg.cursor().shape(), Qt::SizeHorCursor);

    sendMouse(&msg, QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
    // The left edge goes to the pointer; the fixed size makes that a move.
    sendMouse(&msg, QEvent::MouseMove, edge + QPoint(-10, 0), Qt::NoButton, Qt::LeftButton);
    // The edge lands on the pointer itself, so the one pixel between edge and grip is not kept:
    // from x 400 the grip is 401, the pointer goes to 391, and so does the window.
    const QPoint moved(edge.x() - 10, origin.y());
    QCOMPARE(msg.pos(), moved);
    QCOMPARE(msg.size(), QSize(280, 180));
    // Dragging the left edge inwards would make the window narrower: it stays.
    sendMouse(&msg, QEvent::MouseMove, edge + QPoint(20, 0), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(msg.pos(), moved);
    sendMouse(&msg, QEvent::MouseButtonRelease, edge + QPoint(20, 0), Qt::LeftButton,
              Qt::NoButton);
    // The release ends the drag and brings back the normal cursor, even though the sizing cursor
    // was set before the press.
    QCOMPARE(msg.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(msg.size(), QSize(280, 180));
}

QTEST_MAIN(AlarmPopupTest)
#include "tst_alarmpopup.moc"
