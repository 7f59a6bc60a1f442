// The three-phase curve view: the gauges and the R gauge's one-way range change, the
// value labels, the chart samples per refresh and per tab change, and the reset.

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "ui/threephasecurveview.h"
#include "widgets/datachart.h"
#include "widgets/dynamicchart.h"

namespace {

QString label(const QWidget &form, const char *name)
{
    auto *l = form.findChild<QLabel *>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<none>");
}

// The name must belong to an existing chart: sizes() and the tests use the returned pointer
// without a null check.
DynamicChart *chart(const QWidget &form, const char *name)
{
    return form.findChild<DynamicChart *>(QLatin1String(name));
}

// The tests index this list by position: 0 is the temperature gauge, 1 to 3 are the R, S and T
// load gauges. A gauge created in another order inside the form would shift these indexes.
QList<DataChart *> gauges(const QWidget &form)
{
    return form.findChildren<DataChart *>();
}

// Sizes of series 0 to 3.
QList<int> sizes(const DynamicChart *c)
{
    // Four counts are returned whichever chart is asked. The load chart draws three phases, so its
    // fourth count stays 0, while the other charts use the fourth series for the frequency.
    QList<int> n;
    for (int s = 0; s < 4; ++s)
        n << c->seriesValues(s).size();
    return n;
}

// The snapshot is global and is what the form reads on a refresh. A value set here stays until it
// is written again, so init() refills the snapshot before each test.
void setAnalog(int slot, float v) { tphDisplaySnapshot.analog[slot].setValue(v); }

void fillSnapshot()
{
    // The position in the array is the slot: 0 to 2 input volts, 3 to 5 bypass, 6 to 8 output, 9
    // to 11 load, 16 temperature, 17 to 19 the frequencies. Neighbouring phases differ so that a
    // swapped slot is noticed, and the S load of 180 lies above the gauge's 150.
    const float values[20] = {230, 231, 0, 220, 221, 222, 229, 230, 231, 35, 180, 45,
                              240, 100, 45, 2, 31.5f, 49.95f, 50.1f, 50};
    for (int i = 0; i < 20; ++i)
        setAnalog(i, values[i]);
    tphDisplaySnapshot.commState = CommOk;
    // With this flag set the R, S and T curves take samples. phaseCurvesStartAtFirstReading()
    // clears it to hold them back.
    tphDisplaySnapshot.phasesCurrent = true;
}

} // namespace

class ThreePhaseCurveViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initAnalogTexts(); }
    // Qt Test runs init() before each test function, so a slot changed by one test does not reach
    // the next.
    void init() { fillSnapshot(); }

    // Checks the form before any updateData(). The snapshot is already filled at this point, so a
    // label still showing 0 proves that its tab was not refreshed during construction.
    void construction()
    {
        ThreePhaseCurveView form;
        const QList<DataChart *> g = gauges(form);
        QCOMPARE(g.size(), 4);
        QCOMPARE(g[0]->maximum(), 120.0);
        QCOMPARE(g[1]->maximum(), 150.0);
        QCOMPARE(g[3]->maximum(), 150.0);
        for (DataChart *gauge : g)
            QCOMPARE(gauge->value(), 0.0);
        // The captions are read in child order, the same kind of order gauges() relies on, which
        // ties the gauge indexes to temperature, R, S and T.
        QStringList captions;
        for (QLabel *l : form.findChild<QWidget *>("widget")->findChildren<QLabel *>())
            captions << l->text();
        QCOMPARE(captions, (QStringList{"Temperature(C)", "Loading Of R(%)", "Loading Of S(%)", "Loading Of T(%)"}));
        // Selecting the first tab while building refreshed its labels; the others keep
        // their first texts.
        QCOMPARE(label(form, "label_invol_r"), QStringLiteral("R(230 V)"));
        QCOMPARE(label(form, "label_outvol_r"), QStringLiteral("R(0 V)"));
        QCOMPARE(label(form, "label_byfre"), QStringLiteral("F(0 Hz)"));
        QCOMPARE(label(form, "label_load_t"), QStringLiteral("T(0 %)"));
        QCOMPARE(label(form, "label_other"), QStringLiteral("Load Level"));
        auto *tabs = form.findChild<QTabWidget *>("tabWidget");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(3), QStringLiteral("Load"));
        // Selecting the first tab added a sample; the reset after it emptied the chart.
        QCOMPARE(sizes(chart(form, "widget_in")), (QList<int>{0, 0, 0, 0}));
    }

    // One refresh must reach the gauges, the labels of all tabs and all four charts, not just
    // those of the selected tab.
    void refresh()
    {
        ThreePhaseCurveView form;
        form.updateData();
        const QList<DataChart *> g = gauges(form);
        QCOMPARE(g[0]->value(), 31.5);
        QCOMPARE(g[1]->value(), 35.0);
        QCOMPARE(g[2]->value(), 150.0);   // 180 clamped by the gauge
        QCOMPARE(g[3]->value(), 45.0);
        QCOMPARE(label(form, "label_invol_r"), QStringLiteral("R(230 V)"));
        QCOMPARE(label(form, "label_invol_t"), QStringLiteral("T(0 V)"));
        // The slot holds a float, yet the label shows 49.95 without the float's extra digits,
        // because the text is cut to six significant digits.
        QCOMPARE(label(form, "label_infre"), QStringLiteral("F(49.95 Hz)"));
        QCOMPARE(label(form, "label_outvol_s"), QStringLiteral("S(230 V)"));
        QCOMPARE(label(form, "label_byfre"), QStringLiteral("F(50.1 Hz)"));
        QCOMPARE(label(form, "label_load_s"), QStringLiteral("S(180 %)"));
        // A new series draws its first segment at once: two points for the first value.
        QCOMPARE(sizes(chart(form, "widget_in")), (QList<int>{2, 2, 2, 2}));
        QCOMPARE(sizes(chart(form, "widget_in_2")), (QList<int>{2, 2, 2, 0}));
        // The chart keeps the raw 180 that the gauge clamps to 150.
        QCOMPARE(chart(form, "widget_in_2")->seriesValues(1).first(), 180.0);
        // The expected value is widened from the float, since double(50.1f) and 50.1 differ by
        // more than QCOMPARE tolerates for doubles.
        QCOMPARE(chart(form, "widget_bypass")->seriesValues(3).first(), double(50.1f));
        QCOMPARE(chart(form, "widget_out")->seriesValues(0).first(), 229.0);

        setAnalog(TphInputVoltS, 1234567.0f);
        form.updateData();
        // Six significant digits are not enough for 1234567, so the text switches to exponent
        // form.
        QCOMPARE(label(form, "label_invol_s"), QStringLiteral("S(1.23457e+06 V)"));
        // After the opening pair each further value adds one point: 2 + 1 = 3.
        QCOMPARE(sizes(chart(form, "widget_in")), (QList<int>{3, 3, 3, 3}));
    }

    // The R gauge widens from 150 to 710 once a load exceeds 150, and nothing in this sequence
    // takes it back.
    void rGaugeRange()
    {
        ThreePhaseCurveView form;
        DataChart *r = gauges(form)[1];
        // 150 is the boundary and must still fit the first range; 151 is the first whole value
        // that widens it.
        setAnalog(TphLoadR, 150);
        form.updateData();
        QCOMPARE(r->maximum(), 150.0);
        setAnalog(TphLoadR, 151);
        form.updateData();
        QCOMPARE(r->maximum(), 710.0);
        QCOMPARE(r->value(), 151.0);
        // A small load, a reset and another refresh are run in turn, to show that neither the
        // lower value nor resetData() narrows the range again.
        setAnalog(TphLoadR, 80);
        form.updateData();
        form.resetData();
        form.updateData();
        QCOMPARE(r->maximum(), 710.0);
        QCOMPARE(r->value(), 80.0);
        // The S and T gauges keep their range.
        QCOMPARE(gauges(form)[2]->maximum(), 150.0);
    }

    // updateData() feeds all charts, while a tab change feeds the chart of the tab being opened.
    // The counts tell the two paths apart.
    void sampleOnTabChange()
    {
        ThreePhaseCurveView form;
        form.updateData();
        auto *tabs = form.findChild<QTabWidget *>("tabWidget");
        // The output chart goes from 2 points to 3, and the input chart on the tab being left
        // stays at 2.
        tabs->setCurrentIndex(1);
        QCOMPARE(sizes(chart(form, "widget_out")), (QList<int>{3, 3, 3, 3}));
        QCOMPARE(sizes(chart(form, "widget_in")), (QList<int>{2, 2, 2, 2}));
        tabs->setCurrentIndex(3);
        QCOMPARE(sizes(chart(form, "widget_in_2")), (QList<int>{3, 3, 3, 0}));
        QCOMPARE(sizes(chart(form, "widget_out")), (QList<int>{3, 3, 3, 3}));
        // The tab refresh reads the snapshot whatever the link state.
        setAnalog(TphInputVoltR, 199);
        tabs->setCurrentIndex(0);
        QCOMPARE(label(form, "label_invol_r"), QStringLiteral("R(199 V)"));
        // The chart already held two points of 230, so finding 199 at the front shows that the
        // newest value is stored first.
        QCOMPARE(chart(form, "widget_in")->seriesValues(0).first(), 199.0);
        // QTabWidget reports -1 when no tab is current. The slot is called by name through the
        // meta object, so its name and int parameter must stay as they are; the index must add no
        // sample.
        QVERIFY(QMetaObject::invokeMethod(&form, "on_tabWidget_currentChanged", Q_ARG(int, -1)));
        QCOMPARE(sizes(chart(form, "widget_in")), (QList<int>{3, 3, 3, 3}));
    }

    // Just after a link-up the main reply is read but not yet the phase readings: the R,
    // S and T curves start with the first phase reading, never with the zeros before it.
    void phaseCurvesStartAtFirstReading()
    {
        ThreePhaseCurveView form;
        tphDisplaySnapshot.phasesCurrent = false;
        // The loop relies on the slots from TphInputVoltR to TphLoadT being consecutive. The
        // frequency slots lie outside it and keep their values.
        for (int slot = TphInputVoltR; slot <= TphLoadT; ++slot)
            setAnalog(slot, 0);
        form.updateData();
        form.updateData();
        // Two refreshes give the frequency series 2 + 1 = 3 points, while the phase series stay
        // empty because phasesCurrent is false.
        QCOMPARE(sizes(chart(form, "widget_in")), (QList<int>{0, 0, 0, 3}));
        QCOMPARE(sizes(chart(form, "widget_out")), (QList<int>{0, 0, 0, 3}));
        QCOMPARE(sizes(chart(form, "widget_bypass")), (QList<int>{0, 0, 0, 3}));
        QCOMPARE(sizes(chart(form, "widget_in_2")), (QList<int>{0, 0, 0, 0}));

        // Restores the phase values and sets phasesCurrent again, as the first phase reading
        // would.
        fillSnapshot();
        form.updateData();
        const DynamicChart *input = chart(form, "widget_in");
        // Both opening points carry the first real reading. A zero taken earlier would appear here
        // as an extra element.
        QCOMPARE(input->seriesValues(0), (QVector<double>{230, 230}));
        QCOMPARE(input->seriesValues(1), (QVector<double>{231, 231}));
        QCOMPARE(chart(form, "widget_out")->seriesValues(2), (QVector<double>{231, 231}));
        QCOMPARE(chart(form, "widget_in_2")->seriesValues(0), (QVector<double>{35, 35}));
        // The series of one chart may differ in length: the frequency has seen three refreshes (2
        // + 1 + 1 = 4), the phases one.
        QCOMPARE(sizes(input), (QList<int>{2, 2, 2, 4}));
    }

    // The unselected captions are white, the selected one black: each needs its tab's
    // picture behind it, slate for the unselected, light for the selected.
    void tabCaptionsReadable()
    {
        ThreePhaseCurveView form;
        form.resize(650, 420);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto *tabs = form.findChild<QTabWidget *>("tabWidget");
        for (int selected = 0; selected < 4; ++selected) {
            tabs->setCurrentIndex(selected);
            QTabBar *bar = tabs->tabBar();
            // A fixed 32-bit format makes the pixel values independent of the platform's own
            // pixmap format.
            const QImage image = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int i = 0; i < 4; ++i) {
                // Insetting by 4 pixels on each side leaves the tab's border and its neighbours
                // out of the average.
                const QRect r = bar->tabRect(i).adjusted(4, 4, -4, -4);
                qint64 sum = 0;
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        sum += qGray(image.pixel(x, y));
                // QRect's right() and bottom() are the last pixels inside, so the inclusive loops
                // visit exactly width times height pixels. The caption's own pixels count too,
                // which is why the limits 170 and 150 test a mean rather than one colour.
                const int mean = int(sum / (qint64(r.width()) * r.height()));
                const QString where = QStringLiteral("tab %1 with %2 selected: mean grey %3")
                                          .arg(i).arg(selected).arg(mean);
                if (i == selected)
                    QVERIFY2(mean > 170, qPrintable(where));
                else
                    QVERIFY2(mean < 150, qPrintable(where));
            }
        }
    }

    // showNoLink() clears what would look like live data, the gauges and curves, but leaves the
    // label texts alone.
    void linkDown()
    {
        ThreePhaseCurveView form;
        form.updateData();
        form.showNoLink();
        for (DataChart *gauge : gauges(form))
            QCOMPARE(gauge->value(), 0.0);
        for (const char *name : {"widget_in", "widget_out", "widget_bypass", "widget_in_2"})
            QCOMPARE(sizes(chart(form, name)), (QList<int>{0, 0, 0, 0}));
        // The labels keep the last readings.
        QCOMPARE(label(form, "label_invol_r"), QStringLiteral("R(230 V)"));
        QCOMPARE(label(form, "label_load_s"), QStringLiteral("S(180 %)"));
    }
};

QTEST_MAIN(ThreePhaseCurveViewTest)
#include "tst_threephasecurveview.moc"
