// The line chart offscreen: how many values each series keeps for a width, shown or
// hidden; the doubled first value; the value labels; where a value is drawn; the time
// labels, whose right edge is now.

#include <QImage>
#include <QtTest>

#include "tests/support/waitfor.h"
#include "widgets/dynamicchart.h"

namespace {
// The text size the program's style sheets give every widget.
QFont appFont()
{
    QFont f;
    f.setPixelSize(12);
    return f;
}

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

const QColor seriesThree(0, 0, 255);

} // namespace

class TstDynamicChart : public QObject {
    Q_OBJECT
private slots:
    void keepsWhatFitsTheWidth_data();
    void keepsWhatFitsTheWidth();
    void firstValueDoubled();
    void otherSeriesNumbersInsertNothing();
    void recordsWhileHidden();
    void clearAllSeries();
    void yLabels_data();
    void yLabels();
    void drawsValueAtItsHeight();
    void timeLabels_data();
    void timeLabels();
    void lowChartShowsWholeTimeLabels();
};

void TstDynamicChart::keepsWhatFitsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("kept");
    // The plot is 11/13 of the width, 5 pixels a value.
    QTest::newRow("600 px") << 600 << 101;
    QTest::newRow("650 px") << 650 << 110;
    QTest::newRow("280 px") << 280 << 47;
}

void TstDynamicChart::keepsWhatFitsTheWidth()
{
    QFETCH(int, width);
    QFETCH(int, kept);
    DynamicChart chart;
    chart.resize(width, 300);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCOMPARE(chart.valuesKept(), kept);
    for (int n = 0; n < 300; ++n)
        chart.addValue(1, n);
    const QVector<double> values = chart.seriesValues(1);
    QCOMPARE(values.size(), kept);
    QCOMPARE(values.first(), 299.0);   // newest first
    QCOMPARE(values.last(), double(300 - kept));
}

void TstDynamicChart::firstValueDoubled()
{
    DynamicChart chart;
    chart.resize(600, 300);
    chart.show();
    chart.addValue(2, 230);
    QCOMPARE(chart.seriesValues(2), (QVector<double>{230, 230}));
    chart.addValue(2, 231);
    QCOMPARE(chart.seriesValues(2), (QVector<double>{231, 230, 230}));
    QVERIFY(chart.seriesValues(0).isEmpty());
}

void TstDynamicChart::otherSeriesNumbersInsertNothing()
{
    DynamicChart chart;
    chart.resize(600, 300);
    chart.addValue(4, 1);
    chart.addValue(-1, 1);
    for (int s = 0; s < 4; ++s)
        QVERIFY(chart.seriesValues(s).isEmpty());
}

void TstDynamicChart::recordsWhileHidden()
{
    DynamicChart chart;
    chart.resize(600, 300);
    for (int n = 0; n < 60; ++n)
        chart.addValue(0, n);
    QCOMPARE(chart.seriesValues(0).size(), 61);

    // Shown at its width, everything fits; made narrower, it keeps the newest.
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCOMPARE(chart.seriesValues(0).size(), 61);
    chart.resize(200, 300);   // plot 169 px: 33 values
    WAIT_COMPARE(chart.seriesValues(0).size(), 33, 5000);
    QCOMPARE(chart.seriesValues(0).first(), 59.0);
}

void TstDynamicChart::clearAllSeries()
{
    DynamicChart chart;
    chart.resize(600, 300);
    for (int s = 0; s < 4; ++s)
        chart.addValue(s, 10);
    chart.clearAllSeries();
    for (int s = 0; s < 4; ++s)
        QVERIFY(chart.seriesValues(s).isEmpty());
    chart.addValue(3, 7);   // a fresh start doubles again
    QCOMPARE(chart.seriesValues(3).size(), 2);
}

void TstDynamicChart::yLabels_data()
{
    QTest::addColumn<int>("yMax");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("200") << 200
                         << QStringList{"200", "180", "160", "140", "120", "100", "80", "60", "40", "20", "0"};
    QTest::newRow("400") << 400
                         << QStringList{"400", "360", "320", "280", "240", "200", "160", "120", "80", "40", "0"};
    // The step is a whole number: the bottom label is what is left.
    QTest::newRow("205") << 205
                         << QStringList{"205", "185", "165", "145", "125", "105", "85", "65", "45", "25", "5"};
}

void TstDynamicChart::yLabels()
{
    QFETCH(int, yMax);
    QFETCH(QStringList, labels);
    QCOMPARE(DynamicChart::yLabels(yMax), labels);
}

void TstDynamicChart::drawsValueAtItsHeight()
{
    // 650 x 260: margins 50 and 20, plot (50, 20, 550, 220), right edge x = 600.
    DynamicChart chart;
    chart.setFont(appFont());
    chart.resize(650, 260);
    chart.setYAxisMax(200);
    chart.setUseAntialiasing(false);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    // 50 of 200: a quarter up the plot, y = 20 + 220 - 55 = 185. The first value alone
    // is a 5-pixel segment at the right edge.
    chart.addValue(3, 50);
    QImage image = chart.grab().toImage();
    QRgb pixel = image.pixel(598, 185);
    QVERIFY2(near(pixel, seriesThree, 0), qPrintable(describe(pixel)));
    pixel = image.pixel(590, 185);
    QVERIFY2(!near(pixel, seriesThree, 60), qPrintable(describe(pixel)));
    pixel = image.pixel(598, 175);
    QVERIFY2(!near(pixel, seriesThree, 60), qPrintable(describe(pixel)));

    // Twenty values reach 100 pixels back from the right edge.
    for (int n = 0; n < 19; ++n)
        chart.addValue(3, 50);
    image = chart.grab().toImage();
    pixel = image.pixel(510, 185);
    QVERIFY2(near(pixel, seriesThree, 0), qPrintable(describe(pixel)));
    pixel = image.pixel(490, 185);
    QVERIFY2(!near(pixel, seriesThree, 60), qPrintable(describe(pixel)));
}

void TstDynamicChart::timeLabels_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<double>("plotWidth");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("penultimate");
    QTest::addColumn<QString>("right");
    // 500 px: 100 s across, a label every 10 s.
    QTest::newRow("500 px") << QTime(12, 34, 56) << 500.0 << "33:16" << "34:06" << "34:46" << "34:56";
    // A 600 px chart: 507.7 px, 101.5 s across, a label every 10.15 s.
    QTest::newRow("600 px chart") << QTime(12, 34, 56) << 600 * 11 / 13.0
                                  << "33:14" << "34:05" << "34:46" << "34:56";
    // A 1300 px chart: 1100 px, 220 s across, a label every 22 s, back over the hour.
    QTest::newRow("1300 px chart over the hour") << QTime(10, 1, 0) << 1100.0
                                                 << "57:20" << "59:10" << "00:38" << "01:00";
}

void TstDynamicChart::timeLabels()
{
    QFETCH(QTime, now);
    QFETCH(double, plotWidth);
    QFETCH(QString, left);
    QFETCH(QString, middle);
    QFETCH(QString, penultimate);
    QFETCH(QString, right);
    const QStringList labels = DynamicChart::timeLabels(now, plotWidth);
    QCOMPARE(labels.size(), 11);
    QCOMPARE(labels.at(0), left);
    QCOMPARE(labels.at(5), middle);
    QCOMPARE(labels.at(9), penultimate);
    QCOMPARE(labels.at(10), right);
}

// 650 x 180 in the program's 12 px text, as the charts under the three-phase tabs: the time labels under the plot
// are drawn whole, so their digits end above the chart's last rows; a label cut at the
// widget's edge has ink down to its last row.
void TstDynamicChart::lowChartShowsWholeTimeLabels()
{
    DynamicChart chart;
    chart.setFont(appFont());
    chart.resize(650, 180);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor background = QColor(image.pixel(2, image.height() - 1));
    const auto inkInRow = [&](int y) {
        int ink = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < qGray(background.rgb()) - 60)
                ++ink;
        }
        return ink;
    };
    QCOMPARE(inkInRow(image.height() - 1), 0);
    QCOMPARE(inkInRow(image.height() - 2), 0);
    int labelInk = 0;
    for (int y = image.height() - 20; y < image.height(); ++y)
        labelInk += inkInRow(y);
    QVERIFY(labelInk > 50);
}

QTEST_MAIN(TstDynamicChart)
#include "tst_dynamicchart.moc"
