// The small shared widgets offscreen: the clickable label's press, release, enter and
// leave; the date field's pop-up calendar and returnDate; the SVG button's square face,
// its size hint and the face setPressed chooses.

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include "tests/support/waitfor.h"
#include "widgets/clickablelabel.h"
#include "widgets/datefield.h"
#include "widgets/svgbutton.h"

namespace {

// Finds the calendar among the application's top-level widgets, hidden ones included, so it works
// before the pop-up is first shown. The first match wins, so only one calendar may exist at a
// time; null if there is none.
QCalendarWidget *popupCalendar()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *calendar = qobject_cast<QCalendarWidget *>(w))
            return calendar;
    return nullptr;
}

QString describe(QRgb pixel)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// Allows each channel to be 6 off, which absorbs blending at the ring's edges: a normal ring's red
// of 203 passes from 197 to 209. The pressed ring's red is 21, so the two faces cannot be mistaken
// for each other.
bool near(QRgb pixel, const QColor &expected)
{
    return qAbs(qRed(pixel) - expected.red()) <= 6 && qAbs(qGreen(pixel) - expected.green()) <= 6
        && qAbs(qBlue(pixel) - expected.blue()) <= 6;
}

// The faces' outer rings (resources/svg/btn).
const QColor normalRing(0xcb, 0xd2, 0xda);
const QColor pressedRing(0x15, 0x65, 0xc0);

} // namespace

class TstSmallWidgets : public QObject {
    Q_OBJECT
private slots:
    void labelClicks_data();
    void labelClicks();
    void labelEnterAndLeave();
    void dateFieldPopsUpCalendar();
    void svgButtonFace();
};

void TstSmallWidgets::labelClicks_data()
{
    QTest::addColumn<bool>("press");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    QTest::newRow("press and release") << true << QPoint(10, 10) << 1;
    QTest::newRow("release without a press") << false << QPoint(10, 10) << 0;
    // (-30, 200) lies outside the 80 x 20 label, yet a click is expected: what counts is the press
    // before the release, not where the release lands.
    QTest::newRow("press, move out, release") << true << QPoint(-30, 200) << 1;
}

void TstSmallWidgets::labelClicks()
{
    QFETCH(bool, press);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    ClickableLabel label;
    label.resize(80, 20);
    QSignalSpy clicked(&label, &ClickableLabel::clicked);
    if (press)
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    // The press alone must not signal; the click belongs to the release.
    QCOMPARE(clicked.count(), 0);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, releaseAt);
    QCOMPARE(clicked.count(), clicks);
    // A second release belongs to no press.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.count(), clicks);
}

void TstSmallWidgets::labelEnterAndLeave()
{
    ClickableLabel label;
    QSignalSpy entered(&label, &ClickableLabel::entered);
    QSignalSpy leaved(&label, &ClickableLabel::leaved);
    QEvent enter(QEvent::Enter);
    // sendEvent delivers at once, so the counts can be compared without running the event loop.
    QApplication::sendEvent(&label, &enter);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(leaved.count(), 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(leaved.count(), 1);
}

void TstSmallWidgets::dateFieldPopsUpCalendar()
{
    QWidget window;
    window.resize(300, 100);
    auto *field = new DateField(&window);
    field->setGeometry(20, 30, 200, 24);
    window.show();
    // The pop-up's place is compared in global coordinates below, so the window must be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(field->text(), QStringLiteral("Binary data"));
    QVERIFY(field->isReadOnly());

    QCalendarWidget *calendar = popupCalendar();
    QVERIFY(calendar);
    // The calendar is created along with the field and stays hidden until a press.
    QVERIFY(!calendar->isVisible());
    QCOMPARE(calendar->size(), QSize(300, 180));
    QCOMPARE(calendar->selectedDate(), QDate::currentDate());

    QTest::mousePress(field, Qt::LeftButton, {}, QPoint(50, 10));
    WAIT_VERIFY(calendar->isVisible(), 5000);
    // Under the field's bottom-left corner; the offscreen platform adds its 2-pixel window
    // frame to the popup as well.
    const QPoint offset = calendar->pos() - field->mapToGlobal(QPoint(0, 24));
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));

    // Day 15 shows once in any month page: click it.
    auto *view = calendar->findChild<QTableView *>();
    QVERIFY(view);
    QModelIndex day15;
    // The break leaves only the inner loop; the isValid() test in the outer condition then ends
    // the search.
    for (int r = 0; r < view->model()->rowCount() && !day15.isValid(); ++r)
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            const QModelIndex index = view->model()->index(r, c);
            if (index.data().toString() == QLatin1String("15")) {
                day15 = index;
                break;
            }
        }
    QVERIFY(day15.isValid());
    // Set up after the calendar has opened, so the spy counts only what choosing a day emits.
    QSignalSpy returned(field, &DateField::returnDate);
    // An item view takes its mouse events on the viewport, and visualRect() is in viewport
    // coordinates too.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(day15).center());
    QCOMPARE(returned.count(), 1);
    const QDate today = QDate::currentDate();
    // The calendar still shows the current month, so the chosen day is the 15th of this month.
    QCOMPARE(returned.at(0).at(0).toDate(), QDate(today.year(), today.month(), 15));
    QVERIFY(!calendar->isVisible());
    // The date leaves only through returnDate; the field's own text stays as it was.
    QCOMPARE(field->text(), QStringLiteral("Binary data"));
}

void TstSmallWidgets::svgButtonFace()
{
    SvgButton button;
    button.resize(200, 50);
    QCOMPARE(button.sizeHint(), QSize(100, 24));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);

    // A 50 x 50 face across x 75 to 125: its ring lies 21.5 to 24 px from (100, 25).
    QImage image = button.grab().toImage();
    // The pixel's centre is at y 2.5, 22.5 px above the face's centre and so inside the ring; (77,
    // 25) is as far to the left.
    QRgb pixel = image.pixel(100, 2);
    QVERIFY2(near(pixel, normalRing), qPrintable(describe(pixel)));
    pixel = image.pixel(77, 25);
    QVERIFY2(near(pixel, normalRing), qPrintable(describe(pixel)));
    pixel = image.pixel(70, 25);   // beside the square
    QVERIFY2(!near(pixel, normalRing), qPrintable(describe(pixel)));
    // Catches a face stretched to the full 200 px: its ring would lie 86 to 96 px left of the
    // centre, and this pixel is 89.5 px away.
    pixel = image.pixel(10, 25);
    QVERIFY2(!near(pixel, normalRing), qPrintable(describe(pixel)));

    button.setPressed(true);
    image = button.grab().toImage();
    pixel = image.pixel(100, 2);
    QVERIFY2(near(pixel, pressedRing), qPrintable(describe(pixel)));
    QCOMPARE(button.sizeHint(), QSize(100, 24));

    // A click signals but leaves the face alone.
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(100, 25));
    QCOMPARE(clicked.count(), 1);
    pixel = button.grab().toImage().pixel(100, 2);
    QVERIFY2(near(pixel, pressedRing), qPrintable(describe(pixel)));

    button.setPressed(false);
    pixel = button.grab().toImage().pixel(100, 2);
    QVERIFY2(near(pixel, normalRing), qPrintable(describe(pixel)));

    // Taller than wide: the square follows the width.
    button.resize(40, 120);
    // The 40 px square sits at the top, y 0 to 40. Its ring shrinks by 40 / 50 to 17.2 to 19.2 px
    // from (20, 20), and this pixel's centre is 17.5 px away.
    pixel = button.grab().toImage().pixel(20, 2);
    QVERIFY2(near(pixel, normalRing), qPrintable(describe(pixel)));
    // Halfway down the button, but already below the square.
    pixel = button.grab().toImage().pixel(20, 60);
    QVERIFY2(!near(pixel, normalRing), qPrintable(describe(pixel)));
}

QTEST_MAIN(TstSmallWidgets)
#include "tst_smallwidgets.moc"
