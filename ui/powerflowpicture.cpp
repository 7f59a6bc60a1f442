/*
 * Turns a UPS status snapshot into the power-flow picture: a rule function picks one animation
 * file, and battery and component symbols are set beside it. showSingle() and showThree() pass the
 * chosen path to chooseFlow(), which replaces the movie when the file differs, and sync() then
 * decides whether it runs. One movie is shared by both families, so setDeviceType() has to name
 * the family before a movie is shown. build() comes first: until its labels exist, load(), reset()
 * and the show methods return without doing anything.
 */
#include "ui/powerflowpicture.h"

#include <utility>

#include <QLabel>
#include <QMovie>

#include "core/devicemode.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "ui/flowmovie.h"
#include "ui/windowtexts.h"

namespace {
const QString singleInit = QStringLiteral(":/image/gif/On_init.gif");
const QString threeInit = QStringLiteral(":/image/gif/three/On_init.gif");

const QString batteryGray = QStringLiteral("border-image: url(:/image/batt/gray.png)");
const QString batteryGreen = QStringLiteral("border-image: url(:/image/batt/green.png)");
const QString batteryLow = QStringLiteral("border-image: url(:/image/batt/low.png)");
const QString batteryOff = QStringLiteral("border-image: url(:/image/batt/off.png)");
const QString inverterNormal = QStringLiteral("border-image: url(:/image/inv/normal.png)");
const QString inverterGray = QStringLiteral("border-image: url(:/image/inv/gray.png)");
const QString rectifierNormal = QStringLiteral("border-image: url(:/image/rec/normal.png)");
const QString rectifierGray = QStringLiteral("border-image: url(:/image/rec/gray.png)");
const QString bypassNormal = QStringLiteral("border-image: url(:/image/by/normal.png)");
const QString bypassGray = QStringLiteral("border-image: url(:/image/by/gray.png)");
const QString bypassRed = QStringLiteral("border-image: url(:/image/by/red.png)");

// The backup layout moves the battery 3 pixels right and 20 up; the size stays 60 by 70.
const QRect singleBatteryOnline(239, 110, 60, 70);
const QRect singleBatteryBackup(242, 90, 60, 70);

// A new style sheet repolishes the label: only a change is set.
void setSheet(QLabel *label, const QString &sheet)
{
    if (label->styleSheet() != sheet)
        label->setStyleSheet(sheet);
}

// The page becomes the parent and so deletes the label. The position is fixed in page coordinates,
// with no layout involved.
QLabel *newLabel(QWidget *page, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(page);
    label->setObjectName(QLatin1String(name));
    label->setText(QString());
    label->setGeometry(geometry);
    return label;
}

QLabel *newBatteryTextLabel(QWidget *page, const char *name, const QRect &geometry, int entry)
{
    QLabel *label = newLabel(page, name, geometry);
    // The application style sheet gives these labels their font.
    label->setProperty("main", true);
    // Only the bare caption until setBatteryTexts() appends the number and shows the label.
    label->setText(batteryParamTexts.value(entry));
    label->hide();
    return label;
}

// Single-phase rules. Online UPS: the first matching row; an empty result cannot occur.
QString onlineAnimation(const SphDisplaySnapshot &s)
{
    // The order of the rows is the rule, as several conditions can hold at once. A running test
    // wins over everything below it, even over operating mode 1.
    const short test = s.status[SphStatus::TestInProgress].value();
    const short mode = s.status[SphStatus::OperatingMode].value();
    const short utility = s.status[SphStatus::UtilityFail].value();
    if (test == 1)
        return QStringLiteral(":/image/gif/On_batt.gif");
    if (utility == 1 && mode == 1)
        return singleInit;
    // With the utility failed and the mode not 1, the output voltage separates the two battery
    // pictures: 230 V gives On_batt, while 5 V or exactly 10 V falls through to On_batt_standby.
    if (utility == 1 && s.analog[SphOutputVolt].value() > 10.0f)
        return QStringLiteral(":/image/gif/On_batt.gif");
    if (utility == 1)
        return QStringLiteral(":/image/gif/On_batt_standby.gif");
    // From here on the utility status is not 1, so mode 1 means the bypass picture whatever the
    // voltages are.
    if (mode == 1)
        return QStringLiteral(":/image/gif/On_pass.gif");
    // These two come from the live record, not the display copy.
    const SphUpsData live = sphUpsData.snapshot();
    if (live.analog[SphOutputVolt].value() > 10.0f)
        return QStringLiteral(":/image/gif/On_inv.gif");
    // Reached only with an output of 10 V or less. An input of exactly 0 still shows the inverter
    // picture; output 0 with input 230 goes on to standby.
    if (live.analog[SphInputVolt].value() == 0.0f)
        return QStringLiteral(":/image/gif/On_inv.gif");
    return QStringLiteral(":/image/gif/S_Standby.gif");
}

// Battery operation is tested before the mode: utility status 1 together with mode 1 gives
// BU_batt, not BU_avr.
QString backupAnimation(const SphDisplaySnapshot &s)
{
    if (s.status[SphStatus::UtilityFail].value() == 1 || s.status[SphStatus::TestInProgress].value() == 1)
        return QStringLiteral(":/image/gif/BU_batt.gif");
    if (s.status[SphStatus::OperatingMode].value() == 1)
        return QStringLiteral(":/image/gif/BU_avr.gif");
    return QStringLiteral(":/image/gif/BU_norm.gif");
}

// Three-phase rules below the EPO row; the empty text keeps the running animation.
QString threeAnimation(const TphDisplaySnapshot &s)
{
    const auto item = [&s](int i) { return s.status[size_t(i)].value(); };
    const auto volt = [&s](int i) { return s.analog[size_t(i)].value(); };
    // Exact comparison with zero on all three phases: a single phase reading 0.1 V already counts
    // as a live output.
    const bool outputDead = volt(TphOutputVoltR) == 0.0f && volt(TphOutputVoltS) == 0.0f
        && volt(TphOutputVoltT) == 0.0f;
    // The input must also show no frequency: three zero voltages with 50 Hz do not count as dead.
    const bool inputDead = volt(TphInputVoltR) == 0.0f && volt(TphInputVoltS) == 0.0f
        && volt(TphInputVoltT) == 0.0f && volt(TphInputFreq) == 0.0f;
    const QString onBattery = QStringLiteral(":/image/gif/three/On_batt.gif");

    // During a test nothing below is consulted. If the inverter item is not 1 the empty text is
    // returned, and showThree() leaves the movie alone.
    if (item(TphStatus::TestInProgress) == 1)
        return item(TphStatus::Inverter) == 1 ? onBattery : QString();
    // Both conditions are needed for the inverter rules: static switch 1 with operating mode 1 is
    // handled by the bypass rules below.
    if (item(TphStatus::StaticSwitch) != 0 && item(TphStatus::OperatingMode) != 1) {
        // On inverter.
        if (item(TphStatus::UtilityFail) == 1 || item(TphStatus::OnBattery) == 1)
            return item(TphStatus::Inverter) == 1 ? onBattery : QString();
        // The value 1 was dealt with above, so this catches other nonzero values, such as 2, and
        // keeps the running animation rather than claiming a normal supply.
        if (item(TphStatus::UtilityFail) != 0 || item(TphStatus::OnBattery) != 0)
            return QString();
        // The stricter test comes first; after the plain outputDead row it could never match.
        if (outputDead && inputDead)
            return threeInit;
        if (outputDead)
            return QStringLiteral(":/image/gif/three/On_standby.gif");
        return QStringLiteral(":/image/gif/three/On_norm.gif");
    }
    // On bypass.
    if (outputDead && inputDead)
        return threeInit;
    if (outputDead)
        return QStringLiteral(":/image/gif/three/On_pass_standby.gif");
    // With a live output, bypass and rectifier give four pictures: 1 and 1 is On_pass_charge, 1
    // and 0 On_pass, 0 and 1 On_pass_fail_charge, 0 and 0 On_pass_fail.
    if (item(TphStatus::BypassAc) == 1 && item(TphStatus::Rectifier) == 1)
        return QStringLiteral(":/image/gif/three/On_pass_charge.gif");
    if (item(TphStatus::BypassAc) == 1)
        return QStringLiteral(":/image/gif/three/On_pass.gif");
    if (item(TphStatus::Rectifier) == 1)
        return QStringLiteral(":/image/gif/three/On_pass_fail_charge.gif");
    return QStringLiteral(":/image/gif/three/On_pass_fail.gif");
}
}


// The callback is kept and called whenever a playing movie is synced, so it must not be empty and
// whatever it captures must outlive this object.
PowerFlowPicture::PowerFlowPicture(std::function<bool()> windowSeen, QObject *parent)
    : QObject(parent)
    , m_windowSeen(std::move(windowSeen))
{
}

PowerFlowPicture::~PowerFlowPicture()
{
    // The movie has no QObject parent, so nothing else deletes it.
    delete m_movie;
}

void PowerFlowPicture::build(QWidget *singleDataPage, QWidget *threeDataPage)
{
    QWidget *page = singleDataPage;
    // Siblings created later are stacked above earlier ones. The flow label is made first on each
    // page so that the symbols overlapping it are drawn on top.
    m_singleFlowLabel = newLabel(page, "singleFlowLabel", QRect(150, 10, 350, 137));
    m_singleCellCountLabel = newBatteryTextLabel(page, "singleCellCountLabel", QRect(310, 160, 180, 20), 0);
    m_singleCellGroupLabel = newBatteryTextLabel(page, "singleCellGroupLabel", QRect(310, 135, 180, 20), 1);
    // This pointer doubles as the sign that build() has run: load(), reset() and showSingle() test
    // it, as showThree() tests m_threeBatteryLabel.
    m_singleBatteryLabel = newLabel(page, "singleBatteryLabel", singleBatteryOnline);
    setSheet(m_singleBatteryLabel, batteryGray);

    page = threeDataPage;
    m_threeFlowLabel = newLabel(page, "threeFlowLabel", QRect(160, 70, 350, 137));
    m_bypassLabel = newLabel(page, "bypassLabel", QRect(293, 68, 80, 42));
    setSheet(m_bypassLabel, bypassGray);
    m_rectifierLabel = newLabel(page, "rectifierLabel", QRect(240, 117, 80, 42));
    setSheet(m_rectifierLabel, rectifierGray);
    m_inverterLabel = newLabel(page, "inverterLabel", QRect(354, 117, 80, 42));
    setSheet(m_inverterLabel, inverterGray);
    m_threeBatteryLabel = newLabel(page, "threeBatteryLabel", QRect(249, 170, 60, 70));
    setSheet(m_threeBatteryLabel, batteryGray);
    m_threeCellCountLabel = newBatteryTextLabel(page, "threeCellCountLabel", QRect(320, 220, 180, 20), 0);
    m_threeCellGroupLabel = newBatteryTextLabel(page, "threeCellGroupLabel", QRect(320, 195, 180, 20), 1);
}

// Only records the mode. The movie moves to the new family's label at the next standStill(), or
// when chooseFlow() loads a different file.
void PowerFlowPicture::setDeviceType(int type)
{
    m_deviceType = type;
}

QLabel *PowerFlowPicture::familyFlowLabel() const
{
    if (isSinglePhase(m_deviceType))
        return m_singleFlowLabel;
    if (isThreePhase(m_deviceType))
        return m_threeFlowLabel;
    // A mode of neither family has no label; flowSeen() then reports false, so the movie does not
    // run.
    return nullptr;
}

// The early return also leaves m_playing as it is: after reset(), choosing the start-up file again
// keeps the still frame, while another file starts playing.
void PowerFlowPicture::chooseFlow(const QString &path)
{
    // The same file goes on playing: a steady state reloads nothing.
    if (m_movie && m_movie->fileName() == path)
        return;
    delete m_movie;
    m_movie = new FlowMovie(path);
    if (QLabel *label = familyFlowLabel())
        m_movie->showOn(label);
    // Set before sync(), which starts the new movie only if this flag is true and the picture can
    // be seen.
    m_playing = true;
    sync();
}

bool PowerFlowPicture::flowSeen() const
{
    const QLabel *label = familyFlowLabel();
    // isVisible() is false while any ancestor is hidden, so a page that is not the current one
    // counts as unseen.
    return m_windowSeen() && label && label->isVisible();
}

void PowerFlowPicture::sync()
{
    // May be called at any time, also before load() has made a movie.
    if (!m_movie)
        return;
    // Not a frame is painted, nor a timer run, for a picture no one can see; it goes on
    // from the frame it stopped at, or from the first of an animation chosen meanwhile.
    if (m_playing && flowSeen()) {
        if (m_movie->state() == QMovie::Paused)
            m_movie->setPaused(false);
        else if (m_movie->state() == QMovie::NotRunning)
            m_movie->start();
    } else if (m_movie->state() == QMovie::Running) {
        // Reached when the movie should not play or cannot be seen. Pausing instead of stopping
        // keeps the current frame for the next resume.
        m_movie->setPaused(true);
    }
}

// m_playing stays true, so the next sync() resumes the movie if the picture can be seen by then.
void PowerFlowPicture::pause()
{
    if (m_movie && m_movie->state() == QMovie::Running)
        m_movie->setPaused(true);
}

void PowerFlowPicture::load()
{
    // An animation already chosen by a show method is not overwritten by the start-up picture.
    if (m_movie || !m_singleBatteryLabel)
        return;
    m_movie = new FlowMovie(singleInit);
    standStill();
}

bool PowerFlowPicture::reset()
{
    if (!m_movie || !m_singleBatteryLabel)
        return false;   // not built or not shown yet
    bool replaced = false;
    // Only a different file is replaced: called while On_pass plays, this returns true; a second
    // call finds the start-up file and returns false.
    if (m_movie->fileName() != singleInit) {
        delete m_movie;
        m_movie = new FlowMovie(singleInit);
        setSheet(m_singleBatteryLabel, batteryGray);
        m_singleBatteryLabel->setGeometry(singleBatteryOnline);
        replaced = true;
    }
    // Needed in both cases, as the start-up file itself may be playing or the family may have
    // changed since it was shown.
    standStill();
    return replaced;
}

// Expects a movie to exist; load() and reset() make sure of it.
void PowerFlowPicture::standStill()
{
    if (QLabel *label = familyFlowLabel())
        m_movie->showOn(label);
    // The first frame stands still until a state is chosen.
    m_movie->start();
    // start() decodes the first frame, and stop() leaves the movie in NotRunning. With m_playing
    // false, sync() will not start it again.
    m_movie->stop();
    m_playing = false;
}

void PowerFlowPicture::setBatteryTexts(QLabel *count, QLabel *group)
{
    // One snapshot serves both texts, so count and group belong to the same set of parameters.
    const BatteryParam battery = batteryParamSnapshot();
    const auto text = [](int entry, int number) {
        return batteryParamTexts.value(entry) + QStringLiteral(": <span style=\"color:#006699;\">")
            + QString::number(number) + QStringLiteral("</span></color>");
    };
    count->setText(text(0, battery.CellCount));
    group->setText(text(1, battery.CellGroup));
    count->show();
    group->show();
}

void PowerFlowPicture::showSingle(const SphDisplaySnapshot &s)
{
    if (!m_singleBatteryLabel)
        return;
    // Without communication the status items are not looked at: the picture returns to its
    // start-up look and the method ends here.
    if (s.commState != CommOk) {
        m_singleBatteryLabel->setGeometry(singleBatteryOnline);
        setSheet(m_singleBatteryLabel, batteryGray);
        chooseFlow(singleInit);
        m_singleCellCountLabel->hide();
        m_singleCellGroupLabel->hide();
        return;
    }

    // Only type 1 is a backup UPS; any other value, even an unknown one, takes the online rules.
    if (s.status[SphStatus::UpsType].value() != 1) {
        // Online UPS.
        m_singleBatteryLabel->setGeometry(singleBatteryOnline);
        chooseFlow(onlineAnimation(s));
        setBatteryTexts(m_singleCellCountLabel, m_singleCellGroupLabel);
    } else {
        // Backup UPS.
        m_singleCellCountLabel->hide();
        m_singleCellGroupLabel->hide();
        m_singleBatteryLabel->setGeometry(singleBatteryBackup);
        chooseFlow(backupAnimation(s));
    }
    // Shared by both types. Only the value 1 shows a low battery, everything else is green.
    setSheet(m_singleBatteryLabel, s.status[SphStatus::BatteryLow].value() == 1 ? batteryLow : batteryGreen);
}

void PowerFlowPicture::showThree(const TphDisplaySnapshot &s)
{
    if (!m_threeBatteryLabel)
        return;
    // The component pictures go to normal, not gray, when communication is lost; only the battery
    // turns gray.
    if (s.commState != CommOk) {
        setSheet(m_inverterLabel, inverterNormal);
        setSheet(m_rectifierLabel, rectifierNormal);
        setSheet(m_bypassLabel, bypassNormal);
        setSheet(m_threeBatteryLabel, batteryGray);
        chooseFlow(threeInit);
        m_threeCellCountLabel->hide();
        m_threeCellGroupLabel->hide();
        return;
    }

    const auto item = [&s](int i) { return s.status[size_t(i)].value(); };
    // Tested before threeAnimation(), whose rules do not look at this item.
    if (item(TphStatus::EmergencyPowerOff) == 1) {
        // Emergency power off: everything stands still and gray.
        chooseFlow(threeInit);
        setSheet(m_inverterLabel, inverterGray);
        setSheet(m_rectifierLabel, rectifierGray);
        setSheet(m_bypassLabel, bypassGray);
    } else {
        const QString animation = threeAnimation(s);
        // Empty means no rule fits, so the running animation stays, while the component pictures
        // below still follow the new snapshot.
        if (!animation.isEmpty())
            chooseFlow(animation);
        setSheet(m_inverterLabel, item(TphStatus::Inverter) == 1 ? inverterNormal : inverterGray);
        setSheet(m_rectifierLabel, item(TphStatus::Rectifier) == 1 ? rectifierNormal : rectifierGray);
        // Unlike inverter and rectifier, which turn gray, a bypass item other than 1 is shown in
        // red.
        setSheet(m_bypassLabel, item(TphStatus::BypassAc) == 1 ? bypassNormal : bypassRed);
    }
    // Runs after either branch, so the battery keeps following its own items during emergency
    // power off. A low battery wins over the low-battery shutdown when both are 1.
    if (item(TphStatus::LowBattery) == 1)
        setSheet(m_threeBatteryLabel, batteryLow);
    else if (item(TphStatus::LowBatteryShutdown) == 1)
        setSheet(m_threeBatteryLabel, batteryOff);
    else
        setSheet(m_threeBatteryLabel, batteryGreen);
    setBatteryTexts(m_threeCellCountLabel, m_threeCellGroupLabel);
}
