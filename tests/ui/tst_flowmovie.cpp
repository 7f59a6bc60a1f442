// The power-flow movie: frames decoded once, each new frame repaints only the part of
// the label that changed (in small squares), and the loop goes on playing from the kept
// frames.

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include "tests/support/waitfor.h"
#include "ui/flowmovie.h"

namespace {
const QString onInverter = QStringLiteral(":/image/gif/On_inv.gif");

// Collects the rectangles of the paint events a widget receives.
class PaintRecorder final : public QObject {
public:
    QVector<QRect> rects;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            rects << static_cast<QPaintEvent *>(event)->region().boundingRect();
        return false;
    }
};
} // namespace

class FlowMovieTest : public QObject {
    Q_OBJECT
private slots:
    void changedRect_data();
    void changedRect();
    void changedRegionHoldsEveryChange_data();
    void changedRegionHoldsEveryChange();
    void shownPictureFollowsEveryFrame();
    void nextFrameRepaintsItsChangeOnly();
    void jumpRepaintsWholePicture();
    void loopPlaysOnFromKeptFrames();
    void hiddenLabelPaintsNothing();
    void opaqueOnlyWhenFramesFillLabel();
    void labelShowsTheFrameItself();
    void sheetAboveStillStylesLabel_data();
    void sheetAboveStillStylesLabel();
};

void FlowMovieTest::changedRect_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<QRect>("rect");
    // Worked out from the file's frames, each against the one before (frame 0 against 5).
    QTest::newRow("0") << 0 << QRect(61, 64, 232, 34);
    QTest::newRow("1") << 1 << QRect(64, 64, 231, 34);
    QTest::newRow("2") << 2 << QRect(53, 64, 245, 35);
    QTest::newRow("3") << 3 << QRect(53, 64, 245, 36);
    QTest::newRow("4") << 4 << QRect(56, 64, 231, 38);
    QTest::newRow("5") << 5 << QRect(58, 64, 232, 38);
    QTest::newRow("past the end: whole") << 6 << QRect(0, 0, 350, 137);
}

void FlowMovieTest::changedRect()
{
    QFETCH(int, frame);
    QFETCH(QRect, rect);
    FlowMovie movie(onInverter);
    QVERIFY(movie.isValid());
    QCOMPARE(movie.cacheMode(), QMovie::CacheAll);
    QCOMPARE(movie.changedRect(frame), rect);
}

void FlowMovieTest::changedRegionHoldsEveryChange_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("on inverter") << onInverter;
    QTest::newRow("on bypass") << QStringLiteral(":/image/gif/On_pass.gif");
    QTest::newRow("backup on battery") << QStringLiteral(":/image/gif/BU_batt.gif");
    QTest::newRow("three-phase, bypass failed") << QStringLiteral(":/image/gif/three/On_pass_fail.gif");
}

void FlowMovieTest::changedRegionHoldsEveryChange()
{
    QFETCH(QString, file);
    FlowMovie movie(file);
    QImageReader reader(file);
    QVector<QImage> frames;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames << frame.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(frames.size(), 6);
    for (int i = 0; i < frames.size(); ++i) {
        const QImage &before = frames.at(i > 0 ? i - 1 : frames.size() - 1);
        const QImage &after = frames.at(i);
        const QRegion changed = movie.changedRegion(i);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(changed.boundingRect(), movie.changedRect(i));
        int differing = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) == after.pixel(x, y))
                    continue;
                ++differing;
                QVERIFY2(changed.contains(QPoint(x, y)), qPrintable(QStringLiteral("frame %1 at %2,%3").arg(i).arg(x).arg(y)));
            }
        }
        // No more than the squares of 4 x 4 that hold a change, and few enough bytes
        // (4 a pixel, and a clip rectangle and an image request of 32 a part) to go to
        // the X server in one write out of libxcb's buffer of 16 KiB.
        int area = 0;
        for (const QRect &r : changed)
            area += r.width() * r.height();
        QVERIFY(area <= differing * 16);
        QVERIFY(area * 4 + changed.rectCount() * 32 < 16384);
    }
}

// What the label's window holds after each frame (its backing store, not a fresh
// rendering) is the frame itself: no changed pixel is left out of a repaint.
void FlowMovieTest::shownPictureFollowsEveryFrame()
{
    QLabel label;
    label.resize(350, 137);
    FlowMovie movie(QStringLiteral(":/image/gif/On_pass.gif"));
    movie.showOn(&label);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QVERIFY(movie.jumpToFrame(0));
    QCoreApplication::processEvents();
    for (int step = 1; step <= 7; ++step) {
        QVERIFY(movie.jumpToNextFrame());
        const QImage held = label.screen()->grabWindow(label.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage frame = movie.currentImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(held.copy(0, 0, 350, 137), frame);
    }
}

void FlowMovieTest::nextFrameRepaintsItsChangeOnly()
{
    QLabel label;
    label.setGeometry(150, 10, 350, 137);
    FlowMovie movie(onInverter);
    movie.showOn(&label);
    QCOMPARE(label.movie(), &movie);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QVERIFY(movie.jumpToFrame(0));
    QVERIFY(movie.jumpToNextFrame());
    QCoreApplication::processEvents();

    PaintRecorder paints;
    label.installEventFilter(&paints);
    QVERIFY(movie.jumpToNextFrame());
    QCOMPARE(movie.currentFrameNumber(), 2);
    WAIT_VERIFY(!paints.rects.isEmpty(), 5000);
    QCOMPARE(paints.rects, QVector<QRect>{QRect(53, 64, 245, 35)});
}

void FlowMovieTest::jumpRepaintsWholePicture()
{
    QLabel label;
    label.resize(350, 137);
    FlowMovie movie(onInverter);
    movie.showOn(&label);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QVERIFY(movie.jumpToFrame(1));
    QCoreApplication::processEvents();

    PaintRecorder paints;
    label.installEventFilter(&paints);
    QVERIFY(movie.jumpToFrame(4));
    WAIT_VERIFY(!paints.rects.isEmpty(), 5000);
    QCOMPARE(paints.rects, QVector<QRect>{QRect(0, 0, 350, 137)});
}

void FlowMovieTest::loopPlaysOnFromKeptFrames()
{
    QLabel label;
    label.resize(350, 137);
    FlowMovie movie(onInverter);
    movie.showOn(&label);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QVector<int> frames;
    connect(&movie, &QMovie::frameChanged, &movie, [&frames](int n) { frames << n; });
    movie.start();
    // Through the end of the file and round again, from the kept frames.
    WAIT_VERIFY(frames.size() >= 11, 10000);
    movie.stop();
    for (int i = 0; i < 11; ++i)
        QCOMPARE(frames.at(i), i % 6);
}

void FlowMovieTest::hiddenLabelPaintsNothing()
{
    QLabel label;
    label.resize(350, 137);
    FlowMovie movie(onInverter);
    movie.showOn(&label);
    PaintRecorder paints;
    label.installEventFilter(&paints);
    for (int i = 0; i < 3; ++i)
        QVERIFY(movie.jumpToNextFrame());
    QCoreApplication::processEvents();
    QVERIFY(paints.rects.isEmpty());
}

// Opaque frames over the whole label spare the painting of what lies behind it; a
// larger label shows the background around the picture.
void FlowMovieTest::opaqueOnlyWhenFramesFillLabel()
{
    QLabel fitting;
    fitting.resize(350, 137);
    FlowMovie movie(onInverter);
    movie.showOn(&fitting);
    QVERIFY(fitting.testAttribute(Qt::WA_OpaquePaintEvent));

    QLabel larger;
    larger.resize(400, 200);
    FlowMovie other(onInverter);
    other.showOn(&larger);
    QVERIFY(!larger.testAttribute(Qt::WA_OpaquePaintEvent));
}

QTEST_MAIN(FlowMovieTest)
#include "tst_flowmovie.moc"

void FlowMovieTest::labelShowsTheFrameItself()
{
    // Centred in a larger label, as the label lays out a picture.
    QLabel label;
    label.resize(360, 147);
    label.setAlignment(Qt::AlignCenter);
    FlowMovie movie(onInverter);
    movie.showOn(&label);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QVERIFY(movie.jumpToFrame(2));
    QVERIFY(movie.jumpToNextFrame());
    QCoreApplication::processEvents();

    const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage frame = movie.currentImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(frame.size(), QSize(350, 137));
    QCOMPARE(shown.copy(5, 5, 350, 137), frame);
}

void FlowMovieTest::sheetAboveStillStylesLabel_data()
{
    QTest::addColumn<QString>("sheet");
    // A background beside the picture, which the label leaves to its style.
    QTest::newRow("label class") << QStringLiteral("QLabel { background: #ff0000; }");
    QTest::newRow("base class") << QStringLiteral("QTabBar::tab { color: blue; } QFrame { background: #ff0000; }");
    QTest::newRow("by name") << QStringLiteral("QWidget#flow { background: #ff0000; }");
    QTest::newRow("any class") << QStringLiteral("*[objectName=\"flow\"] { background: #ff0000; }");
    QTest::newRow("descendant") << QStringLiteral("QWidget > QLabel { background: #ff0000; }");
}

void FlowMovieTest::sheetAboveStillStylesLabel()
{
    QFETCH(QString, sheet);
    QWidget page;
    page.resize(400, 200);
    page.setStyleSheet(sheet);
    auto *label = new QLabel(&page);
    label->setObjectName(QStringLiteral("flow"));
    label->setGeometry(10, 10, 360, 147);
    FlowMovie movie(onInverter);
    movie.showOn(label);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(movie.jumpToFrame(1));
    QCoreApplication::processEvents();

    const QImage shown = label->grab().toImage();
    QCOMPARE(QColor(shown.pixel(355, 70)), QColor(255, 0, 0));
}
