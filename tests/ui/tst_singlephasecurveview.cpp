// The single-phase curve view: gauge captions and values, the voltage legend and its
// colours, the chart series it feeds, and its reset.

#include <memory>

#include <QLabel>
#include <QtTest>

#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "ui/singlephasecurveview.h"
#include "widgets/datachart.h"
#include "widgets/dynamicchart.h"

namespace {
// Fills the nine analog slots in index order and marks the link as working. The status items are
// left alone.
void setSnapshot(const std::array<float, 9> &values)
{
    sphDisplaySnapshot.commState = CommOk;
    for (int i = 0; i < 9; ++i)
        sphDisplaySnapshot.analog[i].setValue(values[i]);
}
}

// Every test reads the view through its child widgets, found by object name, after writing the
// global snapshot. init gives each row the same snapshot and a view with an empty chart history,
// on which the exact series in legend depend.
class SinglePhaseCurveViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void captions();
    void gauges_data();
    void gauges();
    void legend_data();
    void legend();
    void reset();

private:
    std::unique_ptr<SinglePhaseCurveView> m_form;
    // Searches by type and name together, so a name that belongs to another widget type gives
    // null.
    template <class T> T *child(const char *name) { return m_form->findChild<T *>(QLatin1String(name)); }
};

void SinglePhaseCurveViewTest::initTestCase()
{
    // Set before a view is built, so that a number formatted with the default locale has a decimal
    // point on any machine.
    QLocale::setDefault(QLocale::c());
    initAnalogTexts();
}

void SinglePhaseCurveViewTest::init()
{
    // The snapshot comes before the view because the view's constructor already reads it: captions
    // expects the 230 and 13.6 given here without calling updateData.
    setSnapshot({230, 0, 220, 40, 50, 13.6f, 30, 90, 0});
    m_form = std::make_unique<SinglePhaseCurveView>();
}

void SinglePhaseCurveViewTest::captions()
{
    QCOMPARE(m_form->objectName(), QString("SinglePhaseCurveView"));
    QCOMPARE(m_form->windowTitle(), QString("Form"));
    QCOMPARE(child<QLabel>("label_1")->text(), QString("Load Level(%)"));
    QCOMPARE(child<QLabel>("label_2")->text(), QString("Temperature(C)"));
    QCOMPARE(child<QLabel>("label_3")->text(), QString("Battery Capacity(%)"));
    QCOMPARE(child<QLabel>("label_4")->text(), QString("Input Frequency(Hz)"));
    QCOMPARE(child<QLabel>("label_in")->text(), QString("Input Voltage:"));
    QCOMPARE(child<QLabel>("label_out")->text(), QString("Output Voltage:"));
    QCOMPARE(child<QLabel>("label_by")->text(), QString("Battery Voltage:"));
    // The legend starts from the snapshot at hand.
    QCOMPARE(child<QLabel>("label_input_vol")->text(), QString("230V"));
    // 13.6f widened to double is slightly more than 13.6; the legend must not show those extra
    // digits.
    QCOMPARE(child<QLabel>("label_batt_vol")->text(), QString("13.6V"));
    // These maxima are also the limits at which the gauges stop, which the "clamped" row in
    // gauges_data relies on.
    QCOMPARE(child<DataChart>("widget_1")->maximum(), 150.0);
    QCOMPARE(child<DataChart>("widget_2")->maximum(), 120.0);
    QCOMPARE(child<DataChart>("widget_3")->maximum(), 100.0);
    QCOMPARE(child<DataChart>("widget_4")->maximum(), 100.0);
}

void SinglePhaseCurveViewTest::gauges_data()
{
    // Load, frequency, temperature and capacity are analog slots 3, 4, 6 and 7.
    QTest::addColumn<QList<double>>("values");
    // The expected values are in gauge order, not slot order: load, temperature, capacity,
    // frequency. For the first row that takes slots 3, 6, 7 and 4, giving 40, 30, 90 and 50.
    QTest::addColumn<QList<double>>("shown");
    QTest::newRow("in range") << QList<double>{230, 0, 220, 40, 50, 13.5, 30, 90, 0}
                              << QList<double>{40, 30, 90, 50};
    // A load of 180 stops at 150, a temperature of 130 at 120 and a frequency of 130 at 100. The
    // capacity of 100 stands exactly on its limit and passes unchanged.
    QTest::newRow("clamped") << QList<double>{230, 0, 220, 180, 130, 13.5, 130, 100, 0}
                             << QList<double>{150, 120, 100, 100};
}

void SinglePhaseCurveViewTest::gauges()
{
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, shown);
    std::array<float, 9> v;
    for (int i = 0; i < 9; ++i)
        v[i] = float(values.at(i));
    setSnapshot(v);
    m_form->updateData();
    QCOMPARE(child<DataChart>("widget_1")->value(), shown.at(0));
    QCOMPARE(child<DataChart>("widget_2")->value(), shown.at(1));
    QCOMPARE(child<DataChart>("widget_3")->value(), shown.at(2));
    QCOMPARE(child<DataChart>("widget_4")->value(), shown.at(3));
}

// The legend writes as many decimals as the value has and no trailing zeros, unlike the fixed
// single decimal of the data view: 230.0 gives "230V" and 219.25 gives "219.25V".
void SinglePhaseCurveViewTest::legend_data()
{
    QTest::addColumn<float>("input");
    QTest::addColumn<float>("output");
    QTest::addColumn<float>("battery");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("whole and tenths") << 230.5f << 230.0f << 13.6f
                                      << QStringList{"230.5V", "230V", "13.6V"};
    QTest::newRow("zero") << 0.0f << 219.25f << 27.0f << QStringList{"0V", "219.25V", "27V"};
}

void SinglePhaseCurveViewTest::legend()
{
    QFETCH(float, input);
    QFETCH(float, output);
    QFETCH(float, battery);
    QFETCH(QStringList, texts);
    sphDisplaySnapshot.analog[SphInputVolt].setValue(input);
    sphDisplaySnapshot.analog[SphOutputVolt].setValue(output);
    sphDisplaySnapshot.analog[SphBatteryVolt].setValue(battery);
    // Two updates with the same values: the first starts each series with two points and the
    // second adds one, which makes the three equal values expected below. The constructor must
    // therefore have recorded none.
    m_form->updateData();
    m_form->updateData();
    QCOMPARE(child<QLabel>("label_input_vol")->text(), texts.at(0));
    QCOMPARE(child<QLabel>("label_output_vol")->text(), texts.at(1));
    QCOMPARE(child<QLabel>("label_batt_vol")->text(), texts.at(2));
    // The whole style sheet is compared, so a changed font or size fails here just as a changed
    // colour does.
    QCOMPARE(child<QLabel>("label_input_vol")->styleSheet(),
             QString("font: 14px 'LcdD';color: #00aa00;"));
    QCOMPARE(child<QLabel>("label_output_vol")->styleSheet(),
             QString("font: 14px 'LcdD';color: #aa0000;"));
    QCOMPARE(child<QLabel>("label_batt_vol")->styleSheet(),
             QString("font: 14px 'LcdD';color: #0000ff;"));
    // The hidden chart records series 1 to 3 only, newest first; a new series starts
    // with its first value twice.
    auto *chart = child<DynamicChart>("widget_single");
    QVERIFY(!chart->isVisible());
    QCOMPARE(chart->seriesValues(0), QVector<double>());
    // The expected points are the floats widened to double. A literal 13.6 would be a slightly
    // different number from the 13.6f that was stored.
    QCOMPARE(chart->seriesValues(1), (QVector<double>{double(input), double(input), double(input)}));
    QCOMPARE(chart->seriesValues(2), (QVector<double>{double(output), double(output), double(output)}));
    QCOMPARE(chart->seriesValues(3), (QVector<double>{double(battery), double(battery), double(battery)}));
}

void SinglePhaseCurveViewTest::reset()
{
    // Gives the gauges, legend and series something to lose, so that the checks below can tell a
    // reset from a view that was never filled.
    m_form->updateData();
    m_form->resetData();
    for (const char *name : {"widget_1", "widget_2", "widget_3", "widget_4"})
        QCOMPARE(child<DataChart>(name)->value(), 0.0);
    auto *chart = child<DynamicChart>("widget_single");
    for (int s = 0; s < 4; ++s)
        QVERIFY(chart->seriesValues(s).isEmpty());
    // After a reset the legend reads zero volts; it is not blanked.
    for (const char *name : {"label_input_vol", "label_output_vol", "label_batt_vol"})
        QCOMPARE(child<QLabel>(name)->text(), QString("0V"));
}

// The views are widgets and need the QApplication made here; the moc file follows because the test
// class is declared in this source file.
QTEST_MAIN(SinglePhaseCurveViewTest)
#include "tst_singlephasecurveview.moc"
