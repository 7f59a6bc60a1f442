// The three-phase data view: number formats, the one-output case, the remaining time,
// and the texts without a link and after the tabs were selected.

#include <QLineEdit>
#include <QWriteLocker>
#include <QtTest>

#include "core/countdownstate.h"
#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "ui/threephasedataview.h"

namespace {

// The value field whose top-left corner lies at (x, y) of the form.
QString field(const QWidget &form, int x, int y)
{
    // Fields are identified by their place, not by name. mapTo() converts the corner to form
    // coordinates, so a field nested in a panel is found as well.
    for (QLineEdit *e : form.findChildren<QLineEdit *>())
        if (e->mapTo(&form, QPoint(0, 0)) == QPoint(x, y))
            return e->text();
    return QStringLiteral("<none>");
}

QString inputVolt(const QWidget &f) { return field(f, 10, 95); }
QString inputFreq(const QWidget &f) { return field(f, 10, 150); }
QString outputVolt(const QWidget &f) { return field(f, 505, 95); }
QString load(const QWidget &f) { return field(f, 505, 150); }
QString outputFreq(const QWidget &f) { return field(f, 505, 205); }
QString bypassVolt(const QWidget &f) { return field(f, 169, 31); }
QString bypassFreq(const QWidget &f) { return field(f, 334, 31); }
// The sums split the position into the panel's offset (60, 250) and the place within it: this
// field lies at (210, 261) of the form.
QString batteryVolt(const QWidget &f) { return field(f, 60 + 150, 250 + 11); }
QString chargeCurrent(const QWidget &f) { return field(f, 60 + 150, 250 + 41); }
QString temperature(const QWidget &f) { return field(f, 60 + 410, 250 + 11); }
QString capacity(const QWidget &f) { return field(f, 60 + 410, 250 + 41); }
QString discharge(const QWidget &f) { return field(f, 10, 361); }
QString countdown(const QWidget &f) { return field(f, 220, 361); }
QString remaining(const QWidget &f) { return field(f, 430, 361); }

void setAnalog(int slot, float v) { tphDisplaySnapshot.analog[slot].setValue(v); }

// The UPS type is read from the shared tphUpsData, not from the display snapshot, so it is written
// under that structure's lock.
void setUpsType(short type)
{
    QWriteLocker lock(&tphUpsData.lock);
    tphUpsData.status[TphStatus::UpsType].setValue(type);
}

void fillSnapshot()
{
    // Several values probe the rounding to one decimal: 219.04 must become 219.0, 229.96 must
    // become 230.0, and the frequencies 49.95 and 50.04 must both become 50.0.
    const float values[20] = {220, 221.5f, 219.04f, 230, 231, 232, 230, 229.96f, 231, 35, 40.3f, 45,
                              240, 100, 45, 2.5f, 31.4f, 50, 49.95f, 50.04f};
    for (int i = 0; i < 20; ++i)
        setAnalog(i, values[i]);
    tphDisplaySnapshot.commState = CommOk;
}

} // namespace

class ThreePhaseDataViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initAnalogTexts(); }
    // The UPS type and the two times are globals outside the snapshot, so they are reset here too.
    // Without this the type 1 set by threeInOneOut() would carry over into the later tests.
    void init()
    {
        fillSnapshot();
        setUpsType(0);
        batteryDischargeTime = QTime(0, 1, 5);
        shutdownCountdownTime = QTime(0, 4, 30);
    }

    // The form is read before updateData(). The snapshot already holds real values, so the zeros
    // prove that construction does not display them.
    void initialTexts()
    {
        ThreePhaseDataView form;
        QCOMPARE(inputVolt(form), QStringLiteral("0/0/0 V"));
        QCOMPARE(load(form), QStringLiteral("0/0/0 %"));
        QCOMPARE(inputFreq(form), QStringLiteral("0.0 Hz"));
        QCOMPARE(batteryVolt(form), QStringLiteral("0.0 V"));
        QCOMPARE(discharge(form), QStringLiteral("00:00:00"));
        // The remaining time starts in clock form, but changes to minutes after a refresh and to
        // "0 min" after showNoComm() or clearData().
        QCOMPARE(remaining(form), QStringLiteral("00:00:00"));
    }

    // UPS type 0 shows three output phases. Each reading has one decimal, except the remaining
    // time, which drops a needless fraction.
    void threeInThreeOut()
    {
        ThreePhaseDataView form;
        form.updateData();
        QCOMPARE(inputVolt(form), QStringLiteral("220.0/221.5/219.0 V"));
        QCOMPARE(inputFreq(form), QStringLiteral("50.0 Hz"));
        QCOMPARE(bypassVolt(form), QStringLiteral("230.0/231.0/232.0 V"));
        QCOMPARE(bypassFreq(form), QStringLiteral("50.0 Hz"));
        QCOMPARE(outputVolt(form), QStringLiteral("230.0/230.0/231.0 V"));
        QCOMPARE(load(form), QStringLiteral("35.0/40.3/45.0 %"));
        QCOMPARE(outputFreq(form), QStringLiteral("50.0 Hz"));
        QCOMPARE(batteryVolt(form), QStringLiteral("240.0 V"));
        QCOMPARE(chargeCurrent(form), QStringLiteral("2.5 A"));
        QCOMPARE(temperature(form), QStringLiteral("31.4 C"));
        QCOMPARE(capacity(form), QStringLiteral("100.0 %"));
        QCOMPARE(discharge(form), QStringLiteral("00:01:05"));
        QCOMPARE(countdown(form), QStringLiteral("00:04:30"));
        QCOMPARE(remaining(form), QStringLiteral("45min"));
    }

    // With UPS type 1 the output voltage and the load shrink to one value, taken from the first
    // phase: 35.0 out of 35, 40.3 and 45.
    void threeInOneOut()
    {
        setUpsType(1);
        ThreePhaseDataView form;
        form.updateData();
        QCOMPARE(outputVolt(form), QStringLiteral("230.0 V"));
        QCOMPARE(load(form), QStringLiteral("35.0 %"));
        // The input side keeps its three phases.
        QCOMPARE(inputVolt(form), QStringLiteral("220.0/221.5/219.0 V"));
        // The texts without a link have three parts whatever the UPS type, so the single output
        // value goes back to "0/0/0".
        form.showNoComm();
        QCOMPARE(outputVolt(form), QStringLiteral("0/0/0 V"));
        QCOMPARE(load(form), QStringLiteral("0/0/0 %"));
    }

    // The minutes are written as short as possible: 45 has no decimals and 12.5 has one. A
    // refreshed zero reads "0min", without the space that the text for a lost link has.
    void remainingMinutes_data()
    {
        QTest::addColumn<float>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 45.0f << QStringLiteral("45min");
        QTest::newRow("half") << 12.5f << QStringLiteral("12.5min");
        QTest::newRow("zero") << 0.0f << QStringLiteral("0min");
        QTest::newRow("long") << 1234.5f << QStringLiteral("1234.5min");
    }
    void remainingMinutes()
    {
        QFETCH(float, minutes);
        QFETCH(QString, text);
        // The slot must be set before updateData(), which builds the text from the snapshot.
        setAnalog(TphBatRemainTime, minutes);
        ThreePhaseDataView form;
        form.updateData();
        QCOMPARE(remaining(form), text);
    }

    // Readings are shown as they come: a negative temperature keeps its sign, and a large voltage
    // is neither clamped nor put in exponent form, unlike the labels of the curve view.
    void unrangedValues()
    {
        setAnalog(TphTemperature, -5.3f);
        setAnalog(TphBatteryVolt, 123456.0f);
        ThreePhaseDataView form;
        form.updateData();
        QCOMPARE(temperature(form), QStringLiteral("-5.3 C"));
        QCOMPARE(batteryVolt(form), QStringLiteral("123456.0 V"));
    }

    // A refresh comes first so that each zero checked afterwards is the work of showNoComm() and
    // not a leftover initial text.
    void lostLink()
    {
        ThreePhaseDataView form;
        form.updateData();
        form.showNoComm();
        QCOMPARE(inputVolt(form), QStringLiteral("0/0/0 V"));
        QCOMPARE(bypassVolt(form), QStringLiteral("0/0/0 V"));
        QCOMPARE(outputFreq(form), QStringLiteral("0.0 Hz"));
        QCOMPARE(capacity(form), QStringLiteral("0.0 %"));
        QCOMPARE(chargeCurrent(form), QStringLiteral("0.0 A"));
        QCOMPARE(remaining(form), QStringLiteral("0 min"));
        // The display times go on showing.
        QCOMPARE(discharge(form), QStringLiteral("00:01:05"));
        QCOMPARE(countdown(form), QStringLiteral("00:04:30"));
    }

    // clearData() goes further than showNoComm(): it also sets the discharge time and the
    // countdown to zero, although the globals behind them still hold 00:01:05 and 00:04:30.
    void clearedAfterTabSelection()
    {
        ThreePhaseDataView form;
        form.updateData();
        form.clearData();
        QCOMPARE(inputVolt(form), QStringLiteral("0/0/0 V"));
        QCOMPARE(remaining(form), QStringLiteral("0 min"));
        QCOMPARE(discharge(form), QStringLiteral("00:00:00"));
        QCOMPARE(countdown(form), QStringLiteral("00:00:00"));
    }
};

QTEST_MAIN(ThreePhaseDataViewTest)
#include "tst_threephasedataview.moc"
