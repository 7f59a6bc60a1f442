/*
 * Checks the window title, the logo read from a file, the built-in logo used in its place and the
 * crossed-out picture drawn from the logo. Qt Test runs initTestCase first, which writes a plain
 * 64 by 48 picture that later tests set as the logo and compare pixel by pixel. Title and logo are
 * static state of Branding and outlive a test, so the tests set what they depend on before
 * looking. The last test goes through setTitleAndLogo, which does the same from a program folder.
 */
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "app/monitor.h"
#include "core/apppaths.h"
#include "widgets/branding.h"

// Title, logo file and the crossed-out logo of a lost link.
class BrandingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void title_data();
    void title();
    void logoFile_data();
    void logoFile();
    void crossedLogoPixels();
    void crossedLogoLeavesLogoAlone();
    void titleAndLogoAtStartup_data();
    void titleAndLogoAtStartup();

private:
    QTemporaryDir m_dir;
    QString m_validLogo;
};

namespace {
// The tests compare these colours exactly. The picture's green is far from the red and the pink of
// the two strokes, so a row splits into clean runs.
const QColor logoColour(20, 120, 40);
const QColor red(233, 13, 13);
const QColor pink(249, 180, 180);

// Returns path, or an empty string when saving fails, so that callers can check it with isEmpty().
// PNG is lossless, so the colour reads back exactly.
QString writePicture(const QString &path, int width, int height, const QColor &colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG") ? path : QString();
}

QString writeBytes(const QString &path, const QByteArray &bytes)
{
    // Opening for writing creates the file even when bytes is empty, which the "empty file" row
    // needs.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(bytes);
    return path;
}

QImage builtInLogo()
{
    return QPixmap(QStringLiteral(":/image/logo/logo.png")).toImage();
}

// The runs of one row as (colour, length), from left to right.
QList<QPair<QRgb, int>> runs(const QImage &image, int y)
{
    QList<QPair<QRgb, int>> out;
    for (int x = 0; x < image.width(); ++x) {
        // Forces the alpha byte to opaque, so that pixels are compared by colour alone whatever
        // the image's format.
        const QRgb c = image.pixel(x, y) | 0xff000000u;
        // Three pixels a, a, b give (a, 2), (b, 1): an equal neighbour lengthens the last run,
        // another colour starts a new one.
        if (!out.isEmpty() && out.last().first == c)
            ++out.last().second;
        else
            out.append({c, 1});
    }
    return out;
}
}

void BrandingTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Written here because Qt Test calls initTestCase before the data functions, and logoFile_data
    // already reads m_validLogo.
    m_validLogo = writePicture(m_dir.filePath("valid.png"), 64, 48, logoColour);
    QVERIFY(!m_validLogo.isEmpty());
}

void BrandingTest::title_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty gives the product") << "" << "Corvane";
    QTest::newRow("null gives the product") << QString() << "Corvane";
    QTest::newRow("kept") << "Power Watch V1" << "Power Watch V1";
    // Only an empty title falls back; a blank must come through untrimmed.
    QTest::newRow("a blank is a title") << " " << " ";
}

void BrandingTest::title()
{
    QFETCH(QString, set);
    QFETCH(QString, expected);
    // A different title first, so that an empty one is seen to reset the title and not merely to
    // leave it alone.
    Branding::setTitle(QStringLiteral("something else"));
    Branding::setTitle(set);
    QCOMPARE(Branding::title(), expected);
}

void BrandingTest::logoFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("loads");
    QTest::newRow("valid") << m_validLogo << true;
    QTest::newRow("missing") << m_dir.filePath("missing.png") << false;
    QTest::newRow("empty file") << writeBytes(m_dir.filePath("empty.png"), QByteArray()) << false;
    QTest::newRow("not a picture") << writeBytes(m_dir.filePath("text.png"), "this is no picture\n") << false;
    // The length must be given, as a plain C string would end at the first zero after the 8
    // signature bytes. The 16 bytes are the signature, a chunk length of 13 and the chunk's name,
    // with none of its 13 data bytes.
    QTest::newRow("cut-off png")
        << writeBytes(m_dir.filePath("cut.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)) << false;
    QTest::newRow("empty path") << QString() << false;
}

void BrandingTest::logoFile()
{
    QFETCH(QString, path);
    QFETCH(bool, loads);
    // Start from the valid file, so a fallback is seen as a change.
    QVERIFY(Branding::setLogo(m_validLogo));
    QCOMPARE(Branding::setLogo(path), loads);
    const QImage logo = Branding::logo().toImage();
    if (loads) {
        QCOMPARE(logo.size(), QSize(64, 48));
        QCOMPARE(QColor(logo.pixel(10, 10)), logoColour);
    } else {
        // The built-in logo, whatever it is (it may not be drawn yet in this build).
        QCOMPARE(logo.isNull(), builtInLogo().isNull());
        if (!logo.isNull())
            QCOMPARE(logo, builtInLogo());
        // With no built-in logo the size already differs; with one of 64 by 48 the pixels have to.
        QVERIFY(logo.size() != QSize(64, 48) || logo != QPixmap(m_validLogo).toImage());
        QCOMPARE(Branding::crossedLogo().isNull(), logo.isNull());
    }
}

void BrandingTest::crossedLogoPixels()
{
    QVERIFY(Branding::setLogo(m_validLogo));
    const QImage crossed = Branding::crossedLogo().toImage();
    QCOMPARE(crossed.size(), QSize(64, 48));

    // Both diagonals end in the corners.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(63, 47), QPoint(63, 0), QPoint(0, 47)})
        QCOMPARE(QColor(crossed.pixel(corner)), red);
    // Away from the lines the picture is untouched.
    for (const QPoint &p : {QPoint(31, 2), QPoint(31, 45), QPoint(4, 23), QPoint(59, 23)})
        QCOMPARE(QColor(crossed.pixel(p)), logoColour);

    // Row 10 crosses the falling diagonal near x 13 and the rising one near x 50: each
    // crossing is pink, red, pink between the picture's own colour.
    const QRgb bg = logoColour.rgb() | 0xff000000u;
    const QRgb r = red.rgb() | 0xff000000u;
    const QRgb p = pink.rgb() | 0xff000000u;
    const auto row = runs(crossed, 10);
    // Checked before the loops below, which index up to run 8; a failed comparison leaves the test
    // here.
    QCOMPARE(row.size(), 9);
    const QRgb expected[] = {bg, p, r, p, bg, p, r, p, bg};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(row.at(i).first, expected[i]);
    // A 4 px red line across a slope of 47/63 is about 6.7 px wide in a row; the 6 px
    // pale one about 10 px, so about 1.7 px of pink shows on each side.
    for (int i : {2, 6})
        QVERIFY2(row.at(i).second >= 5 && row.at(i).second <= 8, qPrintable(QString::number(row.at(i).second)));
    for (int i : {1, 3, 5, 7})
        QVERIFY2(row.at(i).second >= 1 && row.at(i).second <= 3, qPrintable(QString::number(row.at(i).second)));
    // Everything left of the red run plus half its width. The falling line passes row 10 at 10 *
    // 63 / 47, about 13.4.
    const int firstCentre = row.at(0).second + row.at(1).second + row.at(2).second / 2;
    // Measured from the right edge: the rising line mirrors the falling one, at 63 - 13.4, about
    // 49.6. One pixel of tolerance covers the rounding.
    const int secondCentre = 64 - (row.at(8).second + row.at(7).second + row.at(6).second / 2);
    QVERIFY(qAbs(firstCentre - 13) <= 1);
    QVERIFY(qAbs(secondCentre - 50) <= 1);
}

void BrandingTest::crossedLogoLeavesLogoAlone()
{
    QVERIFY(Branding::setLogo(m_validLogo));
    const QImage first = Branding::crossedLogo().toImage();
    const QImage logo = Branding::logo().toImage();
    // This corner and the point (31, 23) both lie on the cross, so they would be red had it been
    // drawn into the logo itself.
    QCOMPARE(QColor(logo.pixel(0, 0)), logoColour);
    QCOMPARE(QColor(logo.pixel(31, 23)), logoColour);
    QCOMPARE(Branding::crossedLogo().toImage(), first);

    // The logo is read afresh: a replaced file shows at the next call.
    QVERIFY(!writePicture(m_validLogo, 64, 48, Qt::blue).isEmpty());
    QCOMPARE(QColor(Branding::logo().toImage().pixel(31, 23)), QColor(Qt::blue));
    QCOMPARE(QColor(Branding::crossedLogo().toImage().pixel(31, 2)), QColor(Qt::blue));
    // Puts the shared picture back, since other tests expect its green and can be run in a
    // different order.
    QVERIFY(!writePicture(m_validLogo, 64, 48, logoColour).isEmpty());
}

void BrandingTest::titleAndLogoAtStartup_data()
{
    QTest::addColumn<bool>("withLogo");
    QTest::newRow("logo beside the program") << true;
    QTest::newRow("no logo file") << false;
}

void BrandingTest::titleAndLogoAtStartup()
{
    QFETCH(bool, withLogo);
    QTemporaryDir program;
    // 40 by 30 differs from the 64 by 48 of the other tests, so a logo left over from them cannot
    // pass.
    if (withLogo)
        QVERIFY(!writePicture(program.filePath("logo.png"), 40, 30, Qt::yellow).isEmpty());
    Branding::setTitle(QString());
    setTitleAndLogo(program.path());

    QCOMPARE(Branding::title(), QStringLiteral("Corvane") + appVersion);
    // Pins the version text too: the line above would follow a changed appVersion, this one fails.
    QCOMPARE(Branding::title(), QStringLiteral("CorvaneV2.0(20181030)"));
    const QIcon icon = QApplication::windowIcon();
    if (withLogo) {
        QCOMPARE(Branding::logo().size(), QSize(40, 30));
        QVERIFY(!icon.isNull());
        // value(0) yields an invalid size when the icon has none, so the comparison fails where an
        // index would be out of range.
        QCOMPARE(icon.availableSizes().value(0), QSize(40, 30));
        QCOMPARE(QColor(icon.pixmap(40, 30).toImage().pixel(5, 5)), QColor(Qt::yellow));
    } else {
        QCOMPARE(Branding::logo().isNull(), builtInLogo().isNull());
        QCOMPARE(icon.isNull(), builtInLogo().isNull());
    }
}

QTEST_MAIN(BrandingTest)
#include "tst_branding.moc"
