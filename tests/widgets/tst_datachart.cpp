// The dial gauge offscreen: its scale numbers, the zone colour it paints on each side of a
// bound, the clamp at the maximum, one repaint per change of value, and a timer that runs
// one step right after construction, shown or not, and never again, so a value set before
// the first show is drawn as it is.

#include <QImage>
#include <QTimer>
#include <QtTest>

#include "tests/support/waitfor.h"
#include "widgets/datachart.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

bool near(QRgb pixel, const QColor &expected, int tolerance)
{
    return qAbs(qRed(pixel) - expected.red()) <= tolerance
        && qAbs(qGreen(pixel) - expected.green()) <= tolerance
        && qAbs(qBlue(pixel) - expected.blue()) <= tolerance;
}

QString describe(QRgb pixel)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// A 300 x 150 gauge: R = 150, dial centre (150, 140), dial radius 105.
constexpr int gaugeWidth = 300;
constexpr int gaugeHeight = 150;
// 50 px from the centre at 140 degrees, clear of the value box and the ticks, filled once
// the value passes 3/16 of the range; the gradient there is 0.476 of the dial radius.
const QPoint nearMinimumEnd(112, 108);
// 80 px from the centre at 25 degrees: filled only near the maximum (15/16 of the range).
const QPoint nearMaximumEnd(222, 106);

const QColor unfilled(238, 238, 221);

} // namespace

class TstDataChart : public QObject {
    Q_OBJECT
private slots:
    void scaleNumbers_data();
    void scaleNumbers();
    void zoneColour_data();
    void zoneColour();
    void clampsAtMaximum();
    void repaintsOncePerChange();
    void stepsOnceAfterConstruction();
    void valueBeforeFirstShowDrawnAsIs();
};

void TstDataChart::scaleNumbers_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("0 to 150") << 0.0 << 150.0 << QStringList{"0", "30", "60", "90", "120", "150"};
    QTest::newRow("0 to 120") << 0.0 << 120.0 << QStringList{"0", "24", "48", "72", "96", "120"};
    QTest::newRow("defaults 60 to 300") << 60.0 << 300.0
                                        << QStringList{"60", "108", "156", "204", "252", "300"};
    // 1.4 a step, truncated after every mark.
    QTest::newRow("0 to 7") << 0.0 << 7.0 << QStringList{"0", "1", "2", "3", "4", "5"};
    QTest::newRow("fractional minimum") << 45.9 << 65.0
                                        << QStringList{"45", "48", "51", "54", "57", "60"};
}

void TstDataChart::scaleNumbers()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QStringList, numbers);
    QCOMPARE(DataChart::scaleNumbers(minimum, maximum), numbers);
}

void TstDataChart::zoneColour_data()
{
    QTest::addColumn<QList<int>>("colours");
    QTest::addColumn<QList<int>>("bounds");
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("expected");

    // The gradient 0.476 of the way out: 0.68 of the way from the 0.0 stop to the 0.7 stop.
    const QColor green(122, 215, 32);
    const QColor yellow(255, 215, 22);
    const QColor red(226, 96, 34);
    const QList<int> three{0, 1, 2};
    const QList<int> threeBounds{80, 100};
    QTest::newRow("three zones, 79 below the first bound") << three << threeBounds << 79.0 << green;
    QTest::newRow("three zones, 80 at the first bound") << three << threeBounds << 80.0 << yellow;
    QTest::newRow("three zones, 100 at the second bound") << three << threeBounds << 100.0 << yellow;
    QTest::newRow("three zones, 101 above the second bound") << three << threeBounds << 101.0 << red;
    const QList<int> two{0, 2};
    const QList<int> twoBounds{50, 120};
    QTest::newRow("two zones, 49 below the bound") << two << twoBounds << 49.0 << green;
    QTest::newRow("two zones, 50 at the bound") << two << twoBounds << 50.0 << red;
    QTest::newRow("two zones, 121 past the unused bound") << two << twoBounds << 121.0 << red;
}

void TstDataChart::zoneColour()
{
    QFETCH(QList<int>, colours);
    QFETCH(QList<int>, bounds);
    QFETCH(double, value);
    QFETCH(QColor, expected);

    DataChart gauge;
    gauge.resize(gaugeWidth, gaugeHeight);
    gauge.setMinimum(0);
    gauge.setMaximum(150);
    gauge.setZones(colours, bounds);
    gauge.setValue(value);
    const QImage image = gauge.grab().toImage();
    const QRgb pixel = image.pixel(nearMinimumEnd);
    QVERIFY2(near(pixel, expected, 8), qPrintable(describe(pixel)));
}

void TstDataChart::clampsAtMaximum()
{
    DataChart gauge;
    gauge.resize(gaugeWidth, gaugeHeight);
    gauge.setMinimum(0);
    gauge.setMaximum(150);
    gauge.setZones({0, 1, 2}, {80, 100});

    gauge.setValue(75);
    QRgb pixel = gauge.grab().toImage().pixel(nearMaximumEnd);
    QVERIFY2(near(pixel, unfilled, 2), qPrintable(describe(pixel)));

    gauge.setValue(500);
    QCOMPARE(gauge.value(), 150.0);
    // Filled to the end, red: 0.21 of the way from the 0.7 stop to the 1.0 stop.
    pixel = gauge.grab().toImage().pixel(nearMaximumEnd);
    QVERIFY2(near(pixel, QColor(218, 75, 38), 8), qPrintable(describe(pixel)));

    // Below the minimum the value is kept as it is and nothing is filled.
    gauge.setMinimum(20);
    gauge.setValue(5);
    QCOMPARE(gauge.value(), 5.0);
    pixel = gauge.grab().toImage().pixel(nearMinimumEnd);
    QVERIFY2(near(pixel, unfilled, 2), qPrintable(describe(pixel)));
}

void TstDataChart::repaintsOncePerChange()
{
    DataChart gauge;
    gauge.resize(gaugeWidth, gaugeHeight);
    gauge.setMinimum(0);
    gauge.setMaximum(150);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    auto *timer = gauge.findChild<QTimer *>();
    QVERIFY(timer);
    WAIT_VERIFY(!timer->isActive(), 5000);
    QTest::qWait(50);   // the step's repaint

    PaintCounter counter;
    gauge.installEventFilter(&counter);
    gauge.setValue(100);
    gauge.setValue(100);
    WAIT_COMPARE(counter.paints, 1, 5000);
    gauge.setValue(100);
    QTest::qWait(100);
    QCOMPARE(counter.paints, 1);
    QVERIFY(!timer->isActive());

    gauge.setValue(90);
    WAIT_COMPARE(counter.paints, 2, 5000);
    QVERIFY(!timer->isActive());
}

void TstDataChart::stepsOnceAfterConstruction()
{
    DataChart gauge;
    gauge.resize(gaugeWidth, gaugeHeight);
    auto *timer = gauge.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(!gauge.isVisible());
    QVERIFY(timer->isActive());   // never shown, running all the same
    QCOMPARE(timer->interval(), 10);
    WAIT_VERIFY(!timer->isActive(), 5000);

    // Neither a value nor the first show starts it again.
    gauge.setValue(40);
    QVERIFY(!timer->isActive());
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    QVERIFY(!timer->isActive());
    gauge.hide();
    gauge.show();
    QVERIFY(!timer->isActive());
}

void TstDataChart::valueBeforeFirstShowDrawnAsIs()
{
    // A short range, so that half a unit moves the edge of the fill by several pixels.
    auto makeGauge = [](DataChart *gauge) {
        gauge->resize(gaugeWidth, gaugeHeight);
        gauge->setMinimum(0);
        gauge->setMaximum(50);
        gauge->setZones({0, 1, 2}, {40, 45});
    };

    // Fed while hidden, as a gauge on a page not yet opened is.
    DataChart early;
    makeGauge(&early);
    auto *earlyTimer = early.findChild<QTimer *>();
    QVERIFY(earlyTimer);
    WAIT_VERIFY(!earlyTimer->isActive(), 5000);
    early.setValue(30);
    early.show();
    QVERIFY(QTest::qWaitForWindowExposed(&early));
    QTest::qWait(50);   // room for any step the show might bring
    QVERIFY(!earlyTimer->isActive());

    // Fed once shown and its step ran.
    DataChart late;
    makeGauge(&late);
    late.show();
    QVERIFY(QTest::qWaitForWindowExposed(&late));
    auto *lateTimer = late.findChild<QTimer *>();
    QVERIFY(lateTimer);
    WAIT_VERIFY(!lateTimer->isActive(), 5000);
    late.setValue(30);

    const QImage earlyImage = early.grab().toImage();
    const QImage lateImage = late.grab().toImage();
    QCOMPARE(earlyImage.size(), lateImage.size());
    QVERIFY(earlyImage == lateImage);
}

QTEST_MAIN(TstDataChart)
#include "tst_datachart.moc"
