// The compiled-in pictures: every path the monitor opens loads, with the size its widget
// expects; the animations move; states stay apart without colour; texts stay legible.

#include <cmath>

#include <QDirIterator>
#include <QImageReader>
#include <QMovie>
#include <QPainter>
#include <QPicture>
#include <QPixmap>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One picture to load and the exact pixel size it must have; stillLoads compares the size, and the
// resource inventory uses the path alone.
struct Still {
    QString path;
    QSize size;
};

// Returns 51 pictures: 14 named one by one and the rest built from name patterns. A picture added
// to the resources has to be entered here, or in animations() or svgFaces(), because
// resourcesHoldExactlyTheListedPictures rejects a file that none of them names.
QList<Still> stills()
{
    QList<Still> list = {
        {":/image/bg.png", {704, 524}},
        {":/image/dcurve.png", {32, 32}},
        {":/image/tab.png", {100, 23}},
        {":/image/tab-sel.png", {100, 23}},
        {":/image/logo/logo.png", {60, 60}},
        {":/image/1.png", {32, 32}},
        {":/image/gtk-remove.png", {16, 16}},
        {":/image/gtk-about.png", {16, 16}},
        {":/image/gtk-fullscreen.png", {16, 16}},
        {":/image/stop.png", {16, 16}},
        {":/image/countdown_backg.png", {280, 180}},
        {":/image/BackTile1_IconExitPress.bmp", {22, 22}},
        {":/image/sms-line.png", {4, 32}},
        {":/image/clear.png", {360, 120}},
    };
    // Six folders with three pictures each. The first arg() fills the folder and the second the
    // number, so "set" and 1 give ":/image/set/1.png".
    for (const char *folder : {"set", "schedule", "log", "close", "control", "about"})
        for (int n = 1; n <= 3; ++n)
            list.append({QStringLiteral(":/image/%1/%2.png").arg(QLatin1String(folder)).arg(n),
                         {64, 64}});
    // Every lamp colour exists in two sizes, 30 and 20 pixels square, under the same base name.
    for (const char *lamp : {"gray", "green", "red", "yellow"}) {
        list.append({QStringLiteral(":/image/%1.png").arg(QLatin1String(lamp)), {30, 30}});
        list.append({QStringLiteral(":/image/%1_small.png").arg(QLatin1String(lamp)), {20, 20}});
    }
    for (const char *state : {"gray", "green", "low", "off"})
        list.append({QStringLiteral(":/image/batt/%1.png").arg(QLatin1String(state)), {60, 70}});
    for (const char *path : {":/image/by/gray.png", ":/image/by/normal.png", ":/image/by/red.png",
                             ":/image/rec/gray.png", ":/image/rec/normal.png",
                             ":/image/inv/gray.png", ":/image/inv/normal.png"})
        list.append({QString::fromLatin1(path), {80, 42}});
    return list;
}

// The names are bare because both the loading rows and the battery text rows build their own paths
// and row names from them. The static list is built on the first call and then shared by
// reference.
const QStringList &singleFlows()
{
    static const QStringList names = {"On_init", "On_batt", "On_batt_standby", "On_pass",
                                      "On_inv", "S_Standby"};
    return names;
}

const QStringList &backupFlows()
{
    static const QStringList names = {"BU_batt", "BU_avr", "BU_norm"};
    return names;
}

// Some names here also occur in singleFlows(), such as On_batt and On_pass. The pictures are
// different files, kept apart by the "three" folder.
const QStringList &threeFlows()
{
    static const QStringList names = {"On_init", "On_batt", "On_standby", "On_norm",
                                      "On_pass_standby", "On_pass_charge", "On_pass",
                                      "On_pass_fail_charge", "On_pass_fail"};
    return names;
}

// Joins the three name lists into 18 full paths: nine directly under gif and nine under gif/three.
QStringList animations()
{
    QStringList list;
    for (const QString &n : singleFlows() + backupFlows())
        list << QStringLiteral(":/image/gif/%1.gif").arg(n);
    for (const QString &n : threeFlows())
        list << QStringLiteral(":/image/gif/three/%1.gif").arg(n);
    return list;
}

// The order matters: buttonFacesDraw takes entry 0 as the normal face and entry 1 as the pressed
// one.
const QStringList &svgFaces()
{
    static const QStringList faces = {":/svg/btn/normal.svg", ":/svg/btn/pressed.svg"};
    return faces;
}

// Decodes the frames in order and stops at the first one that fails, so a damaged file gives a
// shorter list and no error. Callers have to check the count. All frames end up in ARGB32, which
// lets them be compared byte by byte and pixel by pixel.
QList<QImage> readFrames(const QString &path)
{
    QList<QImage> frames;
    QImageReader reader(path);
    while (reader.canRead()) {
        QImage frame = reader.read();
        if (frame.isNull())
            break;
        frames.append(frame.convertToFormat(QImage::Format_ARGB32));
    }
    return frames;
}

// Each frame costs a repaint while the window is seen: no more than about eight a
// second, and one loop still takes 720 ms, so the chevrons keep their speed. The delays
// are read as stored in the file: a player hands them back less its decoding time.
// Empty when the timing holds, else what is wrong.
QString loopTimingError(const QString &path)
{
    QImageReader reader(path);
    int frames = 0;
    int loopMs = 0;
    while (reader.canRead()) {
        if (reader.read().isNull())
            return QStringLiteral("frame %1 does not decode: %2").arg(frames).arg(reader.errorString());
        // Asked for after read(), the delay belongs to the frame just decoded. The "one frame
        // shorter" row relies on this: the changed second delay has to be reported as frame 1.
        const int delay = reader.nextImageDelay();
        // The floor is checked for each frame before the total, so a short frame is named even
        // when the loop as a whole would add up.
        if (delay < 120)
            return QStringLiteral("frame %1 lasts %2 ms").arg(frames).arg(delay);
        loopMs += delay;
        ++frames;
    }
    // A still picture, or a file with nothing readable in it, ends here with its frame count as
    // the message.
    if (frames < 2)
        return QStringLiteral("%1 frames").arg(frames);
    // The total has to match exactly. Together with the floor of 120 ms this allows at most six
    // frames, since 6 x 120 = 720.
    if (loopMs != 720)
        return QStringLiteral("one loop lasts %1 ms").arg(loopMs);
    return QString();
}

// Where each Graphic Control Extension of a GIF keeps its delay (two bytes, low first).
QList<int> delayOffsets(const QByteArray &gif)
{
    QList<int> offsets;
    // Reads past the end give 0, so a file cut short ends the walk and does not index outside the
    // array.
    auto byte = [&gif](int i) { return i < gif.size() ? quint8(gif[i]) : 0; };
    // Sub-blocks are a length byte followed by that many bytes, and a zero length closes the
    // chain. The result is the position just after that zero.
    auto skipSubBlocks = [&](int i) {
        while (i < gif.size() && byte(i) != 0)
            i += byte(i) + 1;
        return i + 1;
    };
    if (!gif.startsWith("GIF"))
        return offsets;
    // The signature takes 6 bytes and the logical screen descriptor 7, so the first block starts
    // at 13 unless a global colour table comes in between.
    int i = 13;
    // The top bit of byte 10 says that a global colour table follows, and its low three bits hold
    // the size. A value of 7 gives 3 << 8 = 768 bytes, which is 256 colours of three bytes.
    if (byte(10) & 0x80)
        i += 3 << ((byte(10) & 0x07) + 1);
    while (i < gif.size()) {
        const int kind = byte(i);
        if (kind == 0x21) {
            // From the introducer at i come the label, the block size 4 and a flags byte, so the
            // delay starts at i + 4.
            if (byte(i + 1) == 0xf9 && byte(i + 2) == 4)
                offsets.append(i + 4);
            // The size byte at i + 2 is the length of the first sub-block, so the same skip passes
            // over extensions of other kinds too.
            i = skipSubBlocks(i + 2);
        } else if (kind == 0x2c) {
            // An image descriptor is 10 bytes long with its flags in the last one. These announce
            // a local colour table in the same way as the global one.
            const int flags = byte(i + 9);
            i += 10;
            if (flags & 0x80)
                i += 3 << ((flags & 0x07) + 1);
            // One byte with the LZW code size stands before the image data, and the data itself is
            // again a chain of sub-blocks.
            i = skipSubBlocks(i + 1);
        } else {
            break;   // the trailer, or something that is no block
        }
    }
    return offsets;
}

// The picture laid on white and seen without hue, as a grey level 0..255 per pixel.
QVector<double> greyOnWhite(const QImage &image)
{
    // A null image stays null through the conversion and has no pixels, so the result is empty;
    // meanGreyDifference relies on that to notice a picture that did not load.
    QImage img = image.convertToFormat(QImage::Format_ARGB32);
    QVector<double> grey;
    grey.reserve(img.width() * img.height());
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const double a = qAlpha(p) / 255.0;
            const double g = 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
            // Transparent parts count as the white behind them. A black pixel with alpha 128 gives
            // about 255 x (1 - 0.502) = 127.
            grey.append(g * a + 255.0 * (1.0 - a));
        }
    }
    return grey;
}

// Averages the absolute grey difference over all pixels, from 0 for equal pictures to 255 for
// black against white.
double meanGreyDifference(const QString &a, const QString &b)
{
    const QVector<double> ga = greyOnWhite(QImage(a));
    const QVector<double> gb = greyOnWhite(QImage(b));
    // A missing picture or a different number of pixels counts as no difference, so it fails the
    // caller's threshold and cannot pass as a clear contrast.
    if (ga.isEmpty() || ga.size() != gb.size())
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < ga.size(); ++i)
        sum += std::abs(ga[i] - gb[i]);
    return sum / ga.size();
}

// Turns an 8-bit sRGB value into linear light from 0 to 1. Values up to 10 (10 / 255 = 0.0392)
// take the straight part of the curve, and from 11 on the power applies.
double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1. Alpha is ignored, which is why
// worstContrast flattens each pixel first.
double luminance(QRgb p)
{
    return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p));
}

// The lighter colour always goes on top, so the order of the arguments does not matter. Equal
// colours give 1, and black on white gives 1.05 / 0.05 = 21.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Lowest contrast between a text colour and any pixel of the rectangle (laid on white).
double worstContrast(const QString &path, const QRect &area, QRgb text)
{
    QImage img(path);
    img = img.convertToFormat(QImage::Format_ARGB32);
    // Starts above any possible contrast, so the first pixel examined replaces it.
    double worst = 1e9;
    // Clipping keeps pixel() inside the picture. A picture that did not load has an empty
    // rectangle and leaves nothing to examine.
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            const double a = qAlpha(p) / 255.0;
            // The pixel is mixed with white before it is measured, so a fully transparent one
            // counts as white and gives white text a contrast of only 1.
            const QRgb flat = qRgb(qRound(qRed(p) * a + 255 * (1 - a)),
                                   qRound(qGreen(p) * a + 255 * (1 - a)),
                                   qRound(qBlue(p) * a + 255 * (1 - a)));
            worst = qMin(worst, contrast(flat, text));
        }
    }
    // With no pixel examined the start value would look like perfect contrast. Returning 0 makes a
    // missing picture or a misplaced area fail.
    return r.isEmpty() ? 0.0 : worst;
}

// Records an SVG face into a unit square and plays it scaled, as the command buttons do.
QImage playFace(const QString &path, int side)
{
    QPicture face;
    QSvgRenderer renderer;
    // The recording painter lives only in this block, so the recording is finished before the
    // picture is played below. A face that does not load leaves the recording empty and the image
    // transparent, which the alpha checks in buttonFacesDraw catch.
    if (renderer.load(path)) {
        QPainter rec(&face);
        renderer.render(&rec, QRectF(0, 0, 1, 1));
    }
    QImage out(side, side, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    // The face was recorded one unit wide, so scaling by the side length makes it fill the whole
    // image.
    p.scale(side, side);
    p.drawPicture(0, 0, face);
    p.end();
    return out.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test runs each private slot as a test and, where a slot with the same name plus "_data"
// exists, calls it first and repeats the test for every row it adds.
class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void stillLoads_data();
    void stillLoads();
    void animationPlays_data();
    void animationPlays();
    void loopTimingReadFromTheFile_data();
    void loopTimingReadFromTheFile();
    void animationLeavesBatteryTextsClear_data();
    void animationLeavesBatteryTextsClear();
    void buttonFacesDraw();
    void statesDifferWithoutColour_data();
    void statesDifferWithoutColour();
    void textsStayLegible_data();
    void textsStayLegible();
    void resourcesHoldExactlyTheListedPictures();
};

void ArtworkTest::stillLoads_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const Still &s : stills())
        QTest::newRow(qPrintable(s.path)) << s.path << s.size;
}

void ArtworkTest::stillLoads()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QPixmap pixmap(path);
    // Checked before the size, so that a missing or undecodable picture is reported by its path
    // and not as a size mismatch.
    QVERIFY2(!pixmap.isNull(), qPrintable(path));
    QCOMPARE(pixmap.size(), size);
}

void ArtworkTest::animationPlays_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &p : animations())
        QTest::newRow(qPrintable(p)) << p;
}

void ArtworkTest::animationPlays()
{
    QFETCH(QString, path);
    QMovie movie(path);
    QVERIFY2(movie.isValid(), qPrintable(path));
    QVERIFY(movie.frameCount() > 1);
    QCOMPARE(movie.loopCount(), -1);    // a state picture keeps playing
    // A movie holds no picture until a frame has been loaded, so the jump has to come before
    // currentImage().
    QVERIFY(movie.jumpToFrame(0));
    QCOMPARE(movie.currentImage().size(), QSize(350, 137));

    const QList<QImage> frames = readFrames(path);
    // readFrames stops at a frame that does not decode, so a shorter list than the movie announces
    // means a damaged frame.
    QCOMPARE(frames.size(), movie.frameCount());
    // Collects the raw bytes of each frame. Equal frames fall together in the set, so a file with
    // several identical frames ends with one entry.
    QSet<QByteArray> distinct;
    for (const QImage &f : frames) {
        QCOMPARE(f.size(), QSize(350, 137));
        distinct.insert(QByteArray(reinterpret_cast<const char *>(f.constBits()),
                                   int(f.sizeInBytes())));
    }
    QVERIFY2(distinct.size() > 1, "every frame is the same");

    const QString timing = loopTimingError(path);
    QVERIFY2(timing.isEmpty(), qPrintable(timing));
}

void ArtworkTest::loopTimingReadFromTheFile_data()
{
    // A copy of a state picture with the delays of its frames rewritten (1/100 s each).
    QTest::addColumn<QList<int>>("delays");
    QTest::addColumn<QString>("error");
    QTest::newRow("as drawn") << QList<int>{12, 12, 12, 12, 12, 12} << QString();
    // The short delay is reported as 10 x 10 = 100 ms before the loop total is looked at.
    QTest::newRow("one frame shorter") << QList<int>{12, 10, 12, 12, 12, 12}
                                       << QStringLiteral("frame 1 lasts 100 ms");
    // Every frame is long enough here, and only the sum is wrong: 5 x 12 + 14 = 74 hundredths, or
    // 740 ms.
    QTest::newRow("one frame longer") << QList<int>{12, 12, 12, 12, 12, 14}
                                      << QStringLiteral("one loop lasts 740 ms");
    // 6 x 13 = 78 hundredths, or 780 ms. No single frame breaks the floor, so only the total can
    // show it.
    QTest::newRow("every frame slower") << QList<int>{13, 13, 13, 13, 13, 13}
                                        << QStringLiteral("one loop lasts 780 ms");
}

void ArtworkTest::loopTimingReadFromTheFile()
{
    QFETCH(QList<int>, delays);
    QFETCH(QString, error);
    QFile original(QStringLiteral(":/image/gif/On_batt.gif"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QByteArray gif = original.readAll();
    const QList<int> at = delayOffsets(gif);
    // Has to hold before the loop, which uses the same index for the offsets and the delays.
    QCOMPARE(at.size(), delays.size());
    for (int i = 0; i < at.size(); ++i) {
        // Confirms that the offset really points at a delay of 12 before anything is overwritten,
        // so a wrong walk through the blocks cannot damage other bytes unnoticed.
        QCOMPARE(quint8(gif[at[i]]) | quint8(gif[at[i] + 1]) << 8, 12);
        gif[at[i]] = char(delays[i] & 0xff);
        gif[at[i] + 1] = char(delays[i] >> 8);
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile copy(dir.filePath(QStringLiteral("changed.gif")));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    QCOMPARE(copy.write(gif), qint64(gif.size()));
    // Closing writes out what is still buffered; loopTimingError opens the file again by its name.
    copy.close();

    const QString found = loopTimingError(copy.fileName());
    if (error.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(error), qPrintable(found));
}

void ArtworkTest::animationLeavesBatteryTextsClear_data()
{
    // The battery texts lie over the animation from (160, 125) to the right edge; the backup
    // UPS animations hide them.
    QTest::addColumn<QString>("path");
    // On_init of the single-phase set is left out, while the one in the "three" folder is tested
    // below. The prefix there keeps row names apart where both sets use the same name.
    for (const QString &n : singleFlows())
        if (n != QLatin1String("On_init"))
            QTest::newRow(qPrintable(n)) << QStringLiteral(":/image/gif/%1.gif").arg(n);
    for (const QString &n : threeFlows())
        QTest::newRow(qPrintable("three/" + n))
            << QStringLiteral(":/image/gif/three/%1.gif").arg(n);
}

void ArtworkTest::animationLeavesBatteryTextsClear()
{
    QFETCH(QString, path);
    const QList<QImage> frames = readFrames(path);
    QVERIFY(!frames.isEmpty());
    // Every frame is searched, because a moving part may enter the area only for a moment. The
    // last ten of the 350 columns are left out, and since qRgb is opaque a transparent pixel fails
    // as well.
    for (int i = 0; i < frames.size(); ++i)
        for (int y = 125; y < 137; ++y)
            for (int x = 160; x < 340; ++x)
                QVERIFY2(frames[i].pixel(x, y) == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("frame %1 at (%2, %3)").arg(i).arg(x).arg(y)));
}

void ArtworkTest::buttonFacesDraw()
{
    for (const QString &path : svgFaces()) {
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        // The face is recorded into a square, so a view box that is not square would be drawn
        // distorted.
        QCOMPARE(renderer.viewBoxF().width(), renderer.viewBoxF().height());
    }
    const QImage normal = playFace(svgFaces()[0], 64);
    const QImage pressed = playFace(svgFaces()[1], 64);
    for (const QImage &face : {normal, pressed}) {
        QCOMPARE(qAlpha(face.pixel(32, 32)), 255);     // filled to the middle
        QCOMPARE(qAlpha(face.pixel(10, 32)), 255);     // and out to the rim
        QCOMPARE(qAlpha(face.pixel(0, 0)), 0);         // a round face on a square
    }
    // This only proves that some pixel differs; the rim check that follows asks for more than 60
    // of 255 grey levels.
    QVERIFY(normal != pressed);
    // The pressed face reads as "on" without colour too: its rim is clearly darker.
    QVERIFY(std::abs(qGray(normal.pixel(10, 32)) - qGray(pressed.pixel(10, 32))) > 60);
}

void ArtworkTest::statesDifferWithoutColour_data()
{
    // Each pair is shown in the same place for different states; people who cannot tell red
    // from green still have to tell them apart.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // Adds each pair of states once and never a state with itself: four states give 6 rows, three
    // give 3 and two give 1.
    auto pairs = [](const QString &pattern, const QStringList &states) {
        for (int i = 0; i < states.size(); ++i)
            for (int j = i + 1; j < states.size(); ++j) {
                const QString a = pattern.arg(states[i]), b = pattern.arg(states[j]);
                QTest::newRow(qPrintable(a + " / " + b)) << a << b;
            }
    };
    const QStringList lamps = {"gray", "green", "red", "yellow"};
    pairs(":/image/%1.png", lamps);
    pairs(":/image/%1_small.png", lamps);
    pairs(":/image/batt/%1.png", {"gray", "green", "low", "off"});
    pairs(":/image/by/%1.png", {"gray", "normal", "red"});
    pairs(":/image/rec/%1.png", {"gray", "normal"});
    pairs(":/image/inv/%1.png", {"gray", "normal"});
    // The literal "%1" put in for the second placeholder survives as the place for the state:
    // ":/image/set/%1.png" later becomes ":/image/set/2.png".
    for (const char *folder : {"set", "schedule", "log", "close", "control", "about"})
        pairs(QStringLiteral(":/image/%1/%2.png").arg(QLatin1String(folder), "%1"),
              {"1", "2", "3"});
}

void ArtworkTest::statesDifferWithoutColour()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    const double d = meanGreyDifference(a, b);
    // The difference is averaged over the whole picture, so a small mark on a large unchanged area
    // may not reach 10. A picture that does not load counts as 0 and fails.
    QVERIFY2(d > 10.0, qPrintable(QStringLiteral("mean grey difference %1").arg(d)));
}

void ArtworkTest::textsStayLegible_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("text");
    const QColor white(255, 255, 255), black(0, 0, 0);
    // status bar texts along the bottom of the main window
    QTest::newRow("status bar") << ":/image/bg.png" << QRect(0, 500, 704, 22) << white;
    // tool button captions, black, at y 49..69; their letters sit in the upper part
    QTest::newRow("captions") << ":/image/bg.png" << QRect(195, 50, 500, 14) << black;
    // the unselected tab shows white text, black while hovered
    QTest::newRow("tab") << ":/image/tab.png" << QRect(10, 5, 80, 14) << white;
    // The same area has to carry both white and black text at 4.5 or more. That leaves a narrow
    // band for the background's luminance, from 0.175 (0.225 / 0.05 = 4.5) to about 0.183 (1.05 /
    // 0.2333 = 4.5), so even a slight change of its shade can fail one of the two rows.
    QTest::newRow("tab hovered") << ":/image/tab.png" << QRect(10, 5, 80, 14) << black;
    QTest::newRow("selected tab") << ":/image/tab-sel.png" << QRect(10, 5, 80, 14) << black;
    // the pop-up's white title and its dark message text
    QTest::newRow("pop-up title") << ":/image/countdown_backg.png" << QRect(30, 8, 120, 16)
                                  << white;
    QTest::newRow("dialogs") << ":/image/dcurve.png" << QRect(0, 0, 32, 32) << black;
    QTest::newRow("clear dialog") << ":/image/clear.png" << QRect(4, 8, 352, 108)
                                  << QColor(5, 83, 213);
    QTest::newRow("fields") << ":/image/sms-line.png" << QRect(0, 0, 4, 32) << black;
}

void ArtworkTest::textsStayLegible()
{
    QFETCH(QString, path);
    QFETCH(QRect, area);
    QFETCH(QColor, text);
    const double c = worstContrast(path, area, text.rgb());
    // 4.5 is the WCAG minimum for text of normal size. The worst pixel decides, so a single light
    // or dark spot under the text is enough to fail.
    QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(c)));
}

void ArtworkTest::resourcesHoldExactlyTheListedPictures()
{
    // Set against the folders in both directions: the first comparison finds files that no list
    // names, the second finds listed paths without a file.
    QSet<QString> listed;
    for (const Still &s : stills())
        listed.insert(s.path);
    for (const QString &p : animations())
        listed.insert(p);
    for (const QString &p : svgFaces())
        listed.insert(p);

    QSet<QString> found;
    for (const char *root : {":/image", ":/svg"}) {
        QDirIterator it(QString::fromLatin1(root), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.insert(it.next());
    }
    QCOMPARE(found - listed, QSet<QString>());
    QCOMPARE(listed - found, QSet<QString>());
    // The status boxes name this picture but are meant to be drawn without it.
    QVERIFY(!QFile::exists(QStringLiteral(":/image/bg1.png")));
}

// The pixmaps need a GUI application object, which this macro creates before the tests run.
QTEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"
