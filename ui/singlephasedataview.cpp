/*
 * Shows the single-phase readings as a fixed arrangement of value fields, status lamps and time
 * rows. The constructor builds the widgets from tables and then arranges the time rows by the
 * battery flag. From then on updateData() shows a live snapshot, showNoComm() a missing link and
 * clearData() a neutral page; the last two share the helpers that zero the values and gray the
 * lamps. The member m_countdownDays carries the choice between live and not live over to
 * showCountdown().
 */
#include "ui/singlephasedataview.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QReadLocker>

#include "battery/battbridge.h"
#include "core/countdownstate.h"
#include "core/logging.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "ui/windowtexts.h"
#include "widgets/fittext.h"

namespace {
// One reading: its slot in the analog table, the places of caption and field in the view's own
// coordinates, and the text shown while there is no value.
struct ValuePlace {
    int slot;
    QRect caption;
    Qt::Alignment captionAlign;
    QRect value;
    const char *zeroText;
};

// Left column, right column, then the bottom line. The battery captions have room for two
// lines, for the longer languages; their centres are where the design puts them.
const ValuePlace valuePlaces[7] = {
    {SphInputVolt, {20, 40, 130, 28}, Qt::AlignHCenter, {30, 65, 120, 28}, "0.0 V"},
    {SphInputFreq, {20, 100, 130, 28}, Qt::AlignHCenter, {30, 125, 120, 28}, "0.0 Hz"},
    {SphOutputVolt, {500, 40, 120, 28}, Qt::AlignHCenter, {500, 65, 120, 28}, "0.0 V"},
    {SphLoad, {500, 100, 120, 28}, Qt::AlignHCenter, {500, 125, 120, 28}, "0.0 %"},
    {SphBatteryVolt, {15, 186, 130, 48}, Qt::AlignCenter, {145, 195, 80, 28}, "0.0 V"},
    {SphTemperature, {225, 196, 130, 28}, Qt::AlignCenter, {355, 195, 80, 28}, "0.0 C"},
    {SphBatteryCapacity, {435, 186, 130, 48}, Qt::AlignCenter, {565, 195, 80, 28}, "0.0 %"},
};

// Status items of lamps 1 to 5: UPS status, utility status, battery low, test, shutdown.
const int lampItems[5] = {SphStatus::UpsFault, SphStatus::UtilityFail, SphStatus::BatteryLow,
                          SphStatus::TestInProgress, SphStatus::ShutdownActive};

// These paths are also stored in each lamp's "picture" property, where setLamp() compares them.
const QString gray = QStringLiteral(":/image/gray.png");
const QString green = QStringLiteral(":/image/green.png");
const QString red = QStringLiteral(":/image/red.png");
const QString yellow = QStringLiteral(":/image/yellow.png");

QString minutesUnit()
{
    return sphAnalogTexts[SphBatteryRemainingtime].unit;
}
}

SinglePhaseDataView::SinglePhaseDataView(QWidget *parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SinglePhaseDataView"));
    resize(382, 281);
    setWindowTitle(tr("Form"));
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    // Indexed by the snapshot's commState, so the order must follow its values. The look-ups use
    // value(), which gives an empty text for an index out of range.
    m_linkTexts = QStringList{tr("No Communication"), tr("Connecting"), tr("Successful Communication"),
                            tr("Communication Failure"), tr("Disconnecting")};
    buildWidgets();

    bool battflag;
    {
        // The read lock covers only the copy of the flag; the widgets are arranged after it is
        // released.
        QReadLocker lock(&batteryParamLock);
        battflag = batteryParam.Battflag;
    }
    // Needs the time rows that buildWidgets() has just created.
    applyBattLayout(battflag);
}

SinglePhaseDataView::~SinglePhaseDataView() = default;

void SinglePhaseDataView::buildWidgets()
{
    m_statusBox = new QGroupBox(this);
    m_statusBox->setObjectName(QStringLiteral("statusBox"));
    m_statusBox->setTitle(QString());
    m_statusBox->setAlignment(Qt::AlignHCenter);
    m_statusBox->setStyleSheet(QStringLiteral("border-image: url(:/image/bg1.png);"));
    m_statusBox->setGeometry(10, 302, 655, 85);

    QPalette captionPalette(QColor(255, 255, 255, 255));

    for (int i = 0; i < 7; ++i) {
        const ValuePlace &place = valuePlaces[i];
        auto *caption = new QLabel(this);
        caption->setPalette(captionPalette);
        caption->setAttribute(Qt::WA_TranslucentBackground);
        caption->setProperty("infotxt", true);
        caption->setGeometry(place.caption);
        caption->setAlignment(place.captionAlign);
        fitText(caption, sphAnalogTexts[place.slot].label);
        auto *value = new QLineEdit(this);
        value->setEnabled(false);
        value->setAlignment(Qt::AlignHCenter);
        value->setProperty("line", false);
        value->setGeometry(place.value);
        value->setText(QLatin1String(place.zeroText));
        m_valuePairs[i] = {caption, value};
    }

    for (int k = 0; k < 6; ++k) {
        // Lamps fill two rows of three: lamp 4 lands in column 1 of the second row, with its
        // picture at x 250, its caption at x 290 and y 48.
        const int column = k % 3;
        const int y = k < 3 ? 10 : 48;
        auto *caption = new QLabel(m_statusBox);
        caption->setGeometry(70 + 220 * column, y, 240, 28);
        caption->setProperty("infotxt", true);
        auto *picture = new QLabel(m_statusBox);
        picture->setGeometry(30 + 220 * column, y, 30, 30);
        picture->setPixmap(QPixmap(gray));
        // Set together with the pixmap. If the two differed, setLamp() could skip a change that is
        // needed.
        picture->setProperty("picture", gray);
        m_lamps[k] = {caption, picture};
    }

    // The rows are discharge time, shutdown countdown and remaining time. Their geometry here is
    // provisional, as the constructor goes on to call applyBattLayout().
    for (int i = 0; i < 3; ++i) {
        auto *caption = new QLineEdit(this);
        caption->setEnabled(false);
        caption->setAlignment(Qt::AlignHCenter);
        caption->setProperty("value", false);
        caption->setText(timeRowCaptions.value(i));
        caption->setGeometry(11 + 217 * i, 244, 216, 23);
        auto *value = new QLineEdit(this);
        value->setEnabled(false);
        value->setAlignment(Qt::AlignHCenter);
        value->setProperty("value", true);
        value->setText(i < 2 ? QStringLiteral("00:00:00")
                             : QStringLiteral("0 ") + minutesUnit());
        value->setGeometry(11 + 217 * i, 266, 216, 23);
        m_timeRows[i] = {caption, value};
    }
    static const char *const rowNames[3] = {"discharge", "countdown", "remaining"};
    for (int i = 0; i < 3; ++i) {
        m_timeRows[i].caption->setObjectName(QLatin1String(rowNames[i]) + QLatin1String("Caption"));
        m_timeRows[i].value->setObjectName(QLatin1String(rowNames[i]) + QLatin1String("Value"));
    }
    for (int i = 0; i < 7; ++i) {
        // The name carries the slot number, not the position in valuePlaces, so moving a reading
        // within the table does not rename its widgets.
        const QString name = QStringLiteral("analog%1").arg(valuePlaces[i].slot);
        m_valuePairs[i].caption->setObjectName(name + QLatin1String("Caption"));
        m_valuePairs[i].value->setObjectName(name + QLatin1String("Value"));
    }
    for (int k = 0; k < 6; ++k) {
        m_lamps[k].caption->setObjectName(QStringLiteral("lamp%1Caption").arg(k));
        m_lamps[k].picture->setObjectName(QStringLiteral("lamp%1Picture").arg(k));
    }
}

// With the flag set, three rows stand at x 11, 231 and 451. Without it the remaining time is
// hidden and the other two move to 132 and 354. The hidden row is placed too, which does no harm,
// and a later call with the flag set puts it back.
void SinglePhaseDataView::applyBattLayout(bool battflag)
{
    qCDebug(lcUi) << "flagflagflag" << (battflag ? "true" : "false");
    m_timeRows[2].caption->setVisible(battflag);
    m_timeRows[2].value->setVisible(battflag);
    const int x0 = battflag ? 11 : 132;
    const int step = battflag ? 220 : 222;
    const int width = battflag ? 219 : 221;
    for (int i = 0; i < 3; ++i) {
        m_timeRows[i].caption->setGeometry(x0 + step * i, 244, width, 23);
        m_timeRows[i].value->setGeometry(x0 + step * i, 266, width, 23);
    }
}

namespace {
// Loads the pixmap only when the file changes, so repeated updates with the same status cost just
// a comparison.
void setLamp(QLabel *picture, const QString &file)
{
    // The property lets a look-up tell which picture a lamp shows.
    if (picture->property("picture").toString() == file)
        return;
    picture->setPixmap(QPixmap(file));
    picture->setProperty("picture", file);
}
}

void SinglePhaseDataView::updateData()
{
    const SphDisplaySnapshot &snap = sphDisplaySnapshot;
    m_timeRows[0].value->setText(batteryDischargeTime.toString(Qt::TextDate));
    // Set before showCountdown(), which reads it, and kept for later calls of that method.
    m_countdownDays = true;
    showCountdown();
    m_timeRows[2].value->setText(QString::number(BattEstimatorIo.remainEstimate.load()));

    m_lamps[0].caption->setText(m_linkTexts.value(snap.commState));
    setLamp(m_lamps[0].picture, green);

    for (int i = 0; i < 7; ++i) {
        const int slot = valuePlaces[i].slot;
        // One decimal, a space and the unit: 229.96 is shown as 230.0.
        m_valuePairs[i].value->setText(QString::number(double(snap.analog[slot].value()), 'f', 1)
                                     + QLatin1Char(' ') + sphAnalogTexts[slot].unit);
    }

    // Lamp 0 is the link and was set above, so lamp k takes the item at k - 1: lamp 3 shows the
    // low battery.
    for (int k = 1; k < 6; ++k) {
        const TextRow &row = sphStatusTexts[lampItems[k - 1]];
        const short v = snap.status[lampItems[k - 1]].value();
        if (k <= 2) {
            // UPS and utility status name their state; the other rows keep their label.
            m_lamps[k].caption->setText(v >= 0 && v < 3 ? row.stateTexts[v] : QString());
            setLamp(m_lamps[k].picture, v == 0 ? green : red);
        } else {
            m_lamps[k].caption->setText(row.statusLabel);
            // For battery low, test and shutdown, 0 means the condition is absent, so the lamp
            // goes gray rather than green.
            setLamp(m_lamps[k].picture, v == 0 ? gray : red);
        }
    }
}

// The discharge and countdown rows are left out; showNoComm() sets them itself.
void SinglePhaseDataView::showZeroValues()
{
    for (int i = 0; i < 7; ++i)
        m_valuePairs[i].value->setText(QLatin1String(valuePlaces[i].zeroText));
    m_timeRows[2].value->setText(QStringLiteral("0 ") + minutesUnit());
}

void SinglePhaseDataView::showStatusLabels()
{
    // Starts at 1 because the link lamp has a caption and colour of its own in each caller.
    for (int k = 1; k < 6; ++k) {
        m_lamps[k].caption->setText(sphStatusTexts[lampItems[k - 1]].statusLabel);
        setLamp(m_lamps[k].picture, gray);
    }
}

// Yellow is kept for a link being set up; every other state reaching this method is red. Readings
// and status lamps are neutral, but the discharge time and countdown are still shown, as they do
// not come from the snapshot.
void SinglePhaseDataView::showNoComm()
{
    const int state = sphDisplaySnapshot.commState;
    m_lamps[0].caption->setText(m_linkTexts.value(state));
    setLamp(m_lamps[0].picture, state == CommConnecting ? yellow : red);
    showZeroValues();
    showStatusLabels();
    m_timeRows[0].value->setText(batteryDischargeTime.toString(Qt::TextDate));
    m_countdownDays = false;
    showCountdown();
}

// Uses the choice last made by updateData(), showNoComm() or clearData(), so it can refresh the
// countdown on its own.
void SinglePhaseDataView::showCountdown()
{
    // The day count shows only beside live values.
    m_timeRows[1].value->setText(countdownText(m_countdownDays));
}

QString SinglePhaseDataView::countdownText(bool withDays)
{
    const QString time = shutdownCountdownTime.toString(Qt::TextDate);
    // Zero days are left out. With 2 days and a time reading 03:04:05, the untranslated result is
    // "2Day,03:04:05"; with 0 days or withDays false it is the time alone.
    if (withDays && shutdownCountdownDays != 0)
        return QString::number(shutdownCountdownDays) + tr("Day,") + time;
    return time;
}

void SinglePhaseDataView::clearData()
{
    showZeroValues();
    showStatusLabels();
    m_lamps[0].caption->setText(tr("Communication status"));
    setLamp(m_lamps[0].picture, gray);
    // Only the choice is changed here; the countdown field gets its new text at the next
    // showCountdown().
    m_countdownDays = false;
}
