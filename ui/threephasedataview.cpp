#include "ui/threephasedataview.h"
#include "widgets/fittext.h"

#include "core/countdownstate.h"
#include "core/upsrecords.h"
#include "core/vocabulary.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QReadLocker>
#include <QVariant>

namespace {

QString unitOf(int slot)
{
    return tphAnalogTexts[slot].unit;
}

QString f1(int slot)
{
    return QString::number(double(tphDisplaySnapshot.analog[slot].value()), 'f', 1);
}

QString triple(int r)
{
    return QStringLiteral("%1/%2/%3").arg(f1(r)).arg(f1(r + 1)).arg(f1(r + 2));
}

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
    initGeometry();
    buildWidgets();
}

ThreePhaseDataView::~ThreePhaseDataView() = default;

void ThreePhaseDataView::initGeometry()
{
    batteryBoxRect = QRect(60, 250, 535, 75);
    batteryTop = 6;
    batteryCaptionWidth = 125;
    batteryCaptionHeight = 23;
    batteryRowSpacing = 25;
    batteryLeft = 10;
}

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
    p.value->setEnabled(false);
    p.value->setProperty("line", false);
    p.value->setAlignment(onForm ? Qt::AlignCenter : Qt::AlignHCenter);
    return p;
}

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
    batteryBox = new QGroupBox(this);
    batteryBox->setGeometry(batteryBoxRect);
    batteryBox->setTitle(QString());
    batteryBox->setAlignment(Qt::AlignHCenter);
    batteryBox->setStyleSheet(QStringLiteral("border-image: url(:/image/bg1.png);"));

    inputVolt = newPair(this, tr("Input Voltage"), QRect(10, 70, 150, 23), QRect(10, 95, 150, 30),
                        zeroTriple(TphInputVoltR), true);
    inputFreq = newPair(this, tr("Input Frequency"), QRect(10, 125, 150, 23),
                        QRect(10, 150, 150, 30), zeroSingle(TphInputFreq), true);
    // The right-hand captions start clear of the power-flow picture, which ends at x 509.
    outputVolt = newPair(this, tr("Output Voltage"), QRect(511, 70, 148, 23),
                         QRect(505, 95, 150, 30), zeroTriple(TphOutputVoltR), true);
    load = newPair(this, tr("Load Percentage"), QRect(511, 125, 148, 23), QRect(505, 150, 150, 30),
                   zeroTriple(TphLoadR), true);
    outputFreq = newPair(this, tr("Output Frequency"), QRect(511, 180, 148, 23),
                         QRect(505, 205, 150, 30), zeroSingle(TphOutputFreq), true);
    bypassVolt = newPair(this, tr("Bypass Voltage"), QRect(169, 6, 160, 23), QRect(169, 31, 150, 30),
                         zeroTriple(TphBypassVoltR), true);
    bypassFreq = newPair(this, tr("Bypass Frequency"), QRect(334, 6, 160, 23),
                         QRect(334, 31, 150, 30), zeroSingle(TphBypassFreq), true);

    // The battery grid: two columns of two rows inside the box.
    auto batteryPair = [this](int slot, int column, int row) {
        const int x = batteryLeft + (column == 0 ? 10 : 270);
        const int y = batteryTop + 5 + (batteryRowSpacing + 5) * row;
        return newPair(batteryBox, tphAnalogTexts[slot].label,
                       QRect(x, y, batteryCaptionWidth, batteryCaptionHeight),
                       QRect(x + 130, y, batteryCaptionWidth - 10, batteryCaptionHeight + 2),
                       zeroSingle(slot), false);
    };
    batteryVolt = batteryPair(TphBatteryVolt, 0, 0);
    chargeCurrent = batteryPair(TphBatDisChargeCur, 0, 1);
    temperature = batteryPair(TphTemperature, 1, 0);
    batteryCapacity = batteryPair(TphBatteryCapacity, 1, 1);

    // The main window's caption texts for the three times.
    dischargeTime = newTimePair(QCoreApplication::translate("MainWindow", "Battery Discharge Time"), 10);
    countdown = newTimePair(QCoreApplication::translate("MainWindow", "Shutdown System Countdown"), 220);
    remainTime = newTimePair(QCoreApplication::translate("MainWindow", "Battery Remaining Time"), 430);
}

void ThreePhaseDataView::updateData()
{
    const TphDisplaySnapshot &s = tphDisplaySnapshot;
    dischargeTime.value->setText(batteryDischargeTime.toString(Qt::TextDate));
    countdown.value->setText(shutdownCountdownTime.toString(Qt::TextDate));
    remainTime.value->setText(QString::number(double(s.analog[TphBatRemainTime].value()), 'g', 6)
                              + unitOf(TphBatRemainTime));
    inputVolt.value->setText(withUnit(triple(TphInputVoltR), TphInputVoltR));
    inputFreq.value->setText(withUnit(f1(TphInputFreq), TphInputFreq));

    short upsType;
    {
        QReadLocker lock(&tphUpsData.lock);
        upsType = tphUpsData.status[3].value();
    }
    if (upsType == 0) {
        outputVolt.value->setText(withUnit(triple(TphOutputVoltR), TphOutputVoltR));
        load.value->setText(withUnit(triple(TphLoadR), TphLoadR));
    } else {
        // Three in, one out: only the R phase carries the output.
        outputVolt.value->setText(withUnit(QStringLiteral("%1").arg(f1(TphOutputVoltR)), TphOutputVoltR));
        load.value->setText(withUnit(QStringLiteral("%1").arg(f1(TphLoadR)), TphLoadR));
    }
    outputFreq.value->setText(withUnit(f1(TphOutputFreq), TphOutputFreq));
    bypassVolt.value->setText(withUnit(triple(TphBypassVoltR), TphBypassVoltR));
    bypassFreq.value->setText(withUnit(f1(TphBypassFreq), TphBypassFreq));
    batteryVolt.value->setText(withUnit(f1(TphBatteryVolt), TphBatteryVolt));
    chargeCurrent.value->setText(withUnit(f1(TphBatDisChargeCur), TphBatDisChargeCur));
    temperature.value->setText(withUnit(f1(TphTemperature), TphTemperature));
    batteryCapacity.value->setText(withUnit(f1(TphBatteryCapacity), TphBatteryCapacity));
}

void ThreePhaseDataView::showZeros(const QString &discharge, const QString &count)
{
    dischargeTime.value->setText(discharge);
    countdown.value->setText(count);
    remainTime.value->setText(QStringLiteral("0 ") + unitOf(TphBatRemainTime));
    inputVolt.value->setText(zeroTriple(TphInputVoltR));
    outputVolt.value->setText(zeroTriple(TphOutputVoltR));
    load.value->setText(zeroTriple(TphLoadR));
    bypassVolt.value->setText(zeroTriple(TphBypassVoltR));
    inputFreq.value->setText(zeroSingle(TphInputFreq));
    outputFreq.value->setText(zeroSingle(TphOutputFreq));
    bypassFreq.value->setText(zeroSingle(TphBypassFreq));
    batteryVolt.value->setText(zeroSingle(TphBatteryVolt));
    chargeCurrent.value->setText(zeroSingle(TphBatDisChargeCur));
    temperature.value->setText(zeroSingle(TphTemperature));
    batteryCapacity.value->setText(zeroSingle(TphBatteryCapacity));
}

void ThreePhaseDataView::showNoComm()
{
    showZeros(batteryDischargeTime.toString(Qt::TextDate), shutdownCountdownTime.toString(Qt::TextDate));
}

void ThreePhaseDataView::clearData()
{
    showZeros(QStringLiteral("00:00:00"), QStringLiteral("00:00:00"));
}
