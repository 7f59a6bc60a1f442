/*
 * Builds the three-phase measurement page once at fixed positions and afterwards just rewrites the
 * texts of its value fields. A live refresh formats the shared display snapshot into them, while
 * the no-communication and clear paths both go through one routine that writes zeros with the
 * units kept. Those three paths also set a flag that decides how the countdown is worded, so a
 * countdown tick between refreshes keeps the form that suits what the page shows.
 */
#include "ui/threephasedataview.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QReadLocker>
#include <QVariant>

#include "core/countdownstate.h"
#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "ui/singlephasedataview.h"
#include "widgets/fittext.h"

namespace {

QString unitOf(int slot)
{
    return tphAnalogTexts[slot].unit;
}

// One decimal, so 229.96 reads "230.0". The slot indexes the snapshot unchecked, so pass one of
// the Tph slot constants or a small offset from one, as triple does.
QString f1(int slot)
{
    return QString::number(double(tphDisplaySnapshot.analog[slot].value()), 'f', 1);
}

// Relies on the three phases of a quantity lying in consecutive slots, so r must be the slot of
// the first phase. Slots holding 220, 221.5 and 219.9 give "220.0/221.5/219.9"; the unit is left
// to withUnit, which adds it once behind the whole text.
QString triple(int r)
{
    return QStringLiteral("%1/%2/%3").arg(f1(r)).arg(f1(r + 1)).arg(f1(r + 2));
}

// The zeros have no decimal here, so this text differs from three measured zeros, which triple
// writes as "0.0/0.0/0.0".
QString zeroTriple(int slot)
{
    return QStringLiteral("0/0/0 ") + unitOf(slot);
}

QString zeroSingle(int slot)
{
    return QStringLiteral("0.0 ") + unitOf(slot);
}

QString withUnit(const QString &value, int slot)
{
    return value + QLatin1Char(' ') + unitOf(slot);
}

} // namespace

ThreePhaseDataView::ThreePhaseDataView(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ThreePhaseDataView"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    // Has to come before buildWidgets, which reads the box rectangle and the battery offsets;
    // until then they are zero and the battery grid would collapse.
    initGeometry();
    buildWidgets();
}

ThreePhaseDataView::~ThreePhaseDataView() = default;

void ThreePhaseDataView::initGeometry()
{
    m_batteryBoxRect = QRect(60, 250, 535, 75);
    m_batteryTop = 6;
    m_batteryCaptionWidth = 125;
    m_batteryCaptionHeight = 23;
    m_batteryRowSpacing = 25;
    m_batteryLeft = 10;
}

// Both rectangles are relative to parent, which also owns the two widgets, so a Pair is a plain
// set of pointers that can be copied and needs no clean-up. With onForm the caption is centred and
// the value centred both ways; without it, as in the battery box, the caption keeps the label's
// default alignment.
ThreePhaseDataView::Pair ThreePhaseDataView::newPair(QWidget *parent, const QString &caption,
                                       const QRect &captionRect, const QRect &valueRect,
                                       const QString &initial, bool onForm)
{
    Pair p;
    p.caption = new QLabel(parent);
    p.caption->setGeometry(captionRect);
    p.caption->setProperty("infotxt", true);
    p.caption->setAttribute(Qt::WA_TranslucentBackground);
    if (onForm)
        p.caption->setAlignment(Qt::AlignCenter);
    fitText(p.caption, caption);
    p.value = new QLineEdit(initial, parent);
    p.value->setGeometry(valueRect);
    // A disabled field can neither be edited nor take the focus; setText from the code still
    // works.
    p.value->setEnabled(false);
    p.value->setProperty("line", false);
    p.value->setAlignment(onForm ? Qt::AlignCenter : Qt::AlignHCenter);
    return p;
}

// Both halves are line edits, told apart by the "value" property. The caption covers y 335 to 359
// and the value starts at 361, so one pixel row stays free between them. Callers pass x 10, 220
// and 430, steps equal to the width of 210, so the three columns touch.
ThreePhaseDataView::TimePair ThreePhaseDataView::newTimePair(const QString &caption, int x)
{
    TimePair p;
    p.caption = new QLineEdit(caption, this);
    p.caption->setGeometry(x, 335, 210, 25);
    p.caption->setEnabled(false);
    p.caption->setProperty("value", false);
    p.caption->setAlignment(Qt::AlignHCenter);
    p.value = new QLineEdit(QStringLiteral("00:00:00"), this);
    p.value->setGeometry(x, 361, 210, 25);
    p.value->setEnabled(false);
    p.value->setProperty("value", true);
    p.value->setAlignment(Qt::AlignHCenter);
    return p;
}

void ThreePhaseDataView::buildWidgets()
{
    // Created before the pairs because the battery pairs become its children.
    m_batteryBox = new QGroupBox(this);
    m_batteryBox->setGeometry(m_batteryBoxRect);
    m_batteryBox->setTitle(QString());
    m_batteryBox->setAlignment(Qt::AlignHCenter);
    m_batteryBox->setStyleSheet(QStringLiteral("border-image: url(:/image/bg1.png);"));

    m_inputVolt = newPair(this, tr("Input Voltage"), QRect(10, 70, 150, 23), QRect(10, 95, 150, 30),
                        zeroTriple(TphInputVoltR), true);
    m_inputFreq = newPair(this, tr("Input Frequency"), QRect(10, 125, 150, 23),
                        QRect(10, 150, 150, 30), zeroSingle(TphInputFreq), true);
    // The right-hand captions start clear of the power-flow picture, which ends at x 509.
    m_outputVolt = newPair(this, tr("Output Voltage"), QRect(511, 70, 148, 23),
                         QRect(505, 95, 150, 30), zeroTriple(TphOutputVoltR), true);
    m_load = newPair(this, tr("Load Percentage"), QRect(511, 125, 148, 23), QRect(505, 150, 150, 30),
                   zeroTriple(TphLoadR), true);
    m_outputFreq = newPair(this, tr("Output Frequency"), QRect(511, 180, 148, 23),
                         QRect(505, 205, 150, 30), zeroSingle(TphOutputFreq), true);
    m_bypassVolt = newPair(this, tr("Bypass Voltage"), QRect(169, 6, 160, 23), QRect(169, 31, 150, 30),
                         zeroTriple(TphBypassVoltR), true);
    m_bypassFreq = newPair(this, tr("Bypass Frequency"), QRect(334, 6, 160, 23),
                         QRect(334, 31, 150, 30), zeroSingle(TphBypassFreq), true);

    // The battery grid: two columns of two rows inside the box.
    auto batteryPair = [this](int slot, int column, int row) {
        // Coordinates inside the box: the columns start at x 10 + 10 = 20 and 10 + 270 = 280, the
        // rows at y 6 + 5 = 11 and 11 + 30 = 41. A field in column 0 runs from 150 to 265, clear
        // of column 1, and the lower row ends at 66 in a box 75 high.
        const int x = m_batteryLeft + (column == 0 ? 10 : 270);
        const int y = m_batteryTop + 5 + (m_batteryRowSpacing + 5) * row;
        return newPair(m_batteryBox, tphAnalogTexts[slot].label,
                       QRect(x, y, m_batteryCaptionWidth, m_batteryCaptionHeight),
                       QRect(x + 130, y, m_batteryCaptionWidth - 10, m_batteryCaptionHeight + 2),
                       zeroSingle(slot), false);
    };
    m_batteryVolt = batteryPair(TphBatteryVolt, 0, 0);
    m_chargeCurrent = batteryPair(TphBatDisChargeCur, 0, 1);
    m_temperature = batteryPair(TphTemperature, 1, 0);
    m_batteryCapacity = batteryPair(TphBatteryCapacity, 1, 1);

    // The main window's caption texts for the three times.
    m_dischargeTime = newTimePair(QCoreApplication::translate("MainWindow", "Battery Discharge Time"), 10);
    m_countdown = newTimePair(QCoreApplication::translate("MainWindow", "Shutdown System Countdown"), 220);
    m_countdown.value->setObjectName(QStringLiteral("countdownValue"));
    m_remainTime = newTimePair(QCoreApplication::translate("MainWindow", "Battery Remaining Time"), 430);
}

// Measurements are read from tphDisplaySnapshot without a lock; the UPS type alone comes from
// tphUpsData and needs one.
void ThreePhaseDataView::updateData()
{
    const TphDisplaySnapshot &s = tphDisplaySnapshot;
    m_dischargeTime.value->setText(batteryDischargeTime.toString(Qt::TextDate));
    // Set before showCountdown, which passes the flag on to countdownText.
    m_countdownDays = true;
    showCountdown();
    // The general format drops trailing zeros, so 30 reads "30" and 12.5 reads "12.5", where f1
    // would write "30.0". The unit follows without a space.
    m_remainTime.value->setText(QString::number(double(s.analog[TphBatRemainTime].value()), 'g', 6)
                              + unitOf(TphBatRemainTime));
    m_inputVolt.value->setText(withUnit(triple(TphInputVoltR), TphInputVoltR));
    m_inputFreq.value->setText(withUnit(f1(TphInputFreq), TphInputFreq));

    short upsType;
    {
        // The inner block releases the lock as soon as the value is copied, so it is not held
        // during the widget calls that follow.
        QReadLocker lock(&tphUpsData.lock);
        upsType = tphUpsData.status[TphStatus::UpsType].value();
    }
    if (upsType == 0) {
        m_outputVolt.value->setText(withUnit(triple(TphOutputVoltR), TphOutputVoltR));
        m_load.value->setText(withUnit(triple(TphLoadR), TphLoadR));
    } else {
        // Three in, one out: only the R phase carries the output.
        m_outputVolt.value->setText(withUnit(QStringLiteral("%1").arg(f1(TphOutputVoltR)), TphOutputVoltR));
        m_load.value->setText(withUnit(QStringLiteral("%1").arg(f1(TphLoadR)), TphLoadR));
    }
    m_outputFreq.value->setText(withUnit(f1(TphOutputFreq), TphOutputFreq));
    m_bypassVolt.value->setText(withUnit(triple(TphBypassVoltR), TphBypassVoltR));
    m_bypassFreq.value->setText(withUnit(f1(TphBypassFreq), TphBypassFreq));
    m_batteryVolt.value->setText(withUnit(f1(TphBatteryVolt), TphBatteryVolt));
    m_chargeCurrent.value->setText(withUnit(f1(TphBatDisChargeCur), TphBatDisChargeCur));
    m_temperature.value->setText(withUnit(f1(TphTemperature), TphTemperature));
    m_batteryCapacity.value->setText(withUnit(f1(TphBatteryCapacity), TphBatteryCapacity));
}

// Leaves m_countdownDays alone, so a caller sets it to match the countdown text it passes.
void ThreePhaseDataView::showZeros(const QString &discharge, const QString &count)
{
    m_dischargeTime.value->setText(discharge);
    m_countdown.value->setText(count);
    m_remainTime.value->setText(QStringLiteral("0 ") + unitOf(TphBatRemainTime));
    m_inputVolt.value->setText(zeroTriple(TphInputVoltR));
    m_outputVolt.value->setText(zeroTriple(TphOutputVoltR));
    m_load.value->setText(zeroTriple(TphLoadR));
    m_bypassVolt.value->setText(zeroTriple(TphBypassVoltR));
    m_inputFreq.value->setText(zeroSingle(TphInputFreq));
    m_outputFreq.value->setText(zeroSingle(TphOutputFreq));
    m_bypassFreq.value->setText(zeroSingle(TphBypassFreq));
    m_batteryVolt.value->setText(zeroSingle(TphBatteryVolt));
    m_chargeCurrent.value->setText(zeroSingle(TphBatDisChargeCur));
    m_temperature.value->setText(zeroSingle(TphTemperature));
    m_batteryCapacity.value->setText(zeroSingle(TphBatteryCapacity));
}

// The measurements go to zero, but the discharge time and the countdown keep their current values,
// since both are kept outside this page.
void ThreePhaseDataView::showNoComm()
{
    m_countdownDays = false;
    showZeros(batteryDischargeTime.toString(Qt::TextDate), SinglePhaseDataView::countdownText(m_countdownDays));
}

// Writes zero times instead of asking for the current ones. The flag is still reset, because a
// later showCountdown would use it.
void ThreePhaseDataView::clearData()
{
    m_countdownDays = false;
    showZeros(QStringLiteral("00:00:00"), QStringLiteral("00:00:00"));
}

void ThreePhaseDataView::showCountdown()
{
    m_countdown.value->setText(SinglePhaseDataView::countdownText(m_countdownDays));
}
