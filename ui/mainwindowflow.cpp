// The power-flow picture of the main window's data views: the animation of the power
// path, the battery symbol with its count and group texts, and for three-phase UPSs the
// rectifier, inverter and bypass pictures. GUI thread.

#include "ui/mainwindow.h"

#include "core/devicemode.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "platform/platform.h"
#include "ui/flowmovie.h"
#include "ui/windowtexts.h"

#include <QLabel>
#include <QMovie>
#include <QReadLocker>
#include <QWindow>

namespace {
// The path doubles as the picture's identity: chooseFlow and resetFlowPicture compare it with the
// file name of the movie in place to decide whether to load anew.
const QString singleInit = QStringLiteral(":/image/gif/On_init.gif");
const QString threeInit = QStringLiteral(":/image/gif/three/On_init.gif");

// setSheet compares these texts with the sheet a label already has, so a picture needs one fixed
// spelling, or the label is repolished for nothing.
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

// The battery symbol sits elsewhere for a Backup UPS: 3 pixels further right and 20 higher, at the
// same size.
const QRect singleBatteryOnline(239, 110, 60, 70);
const QRect singleBatteryBackup(242, 90, 60, 70);

void fillView(LiveView *view)
{
    if (view)
        view->updateData();
}

void emptyView(LiveView *view)
{
    if (view)
        view->showNoLink();
}

// A new style sheet repolishes the label: only a change is set.
void setSheet(QLabel *label, const QString &sheet)
{
    if (label->styleSheet() != sheet)
        label->setStyleSheet(sheet);
}

QLabel *newLabel(QWidget *page, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(page);
    label->setObjectName(QLatin1String(name));
    label->setText(QString());
    label->setGeometry(geometry);
    return label;
}

// The entry picks the caption in batteryParamTexts: 0 for the cell count, 1 for the groups. The
// bare caption stays hidden until setBatteryTexts adds a number and shows the label.
QLabel *newBatteryTextLabel(QWidget *page, const char *name, const QRect &geometry, int entry)
{
    QLabel *label = newLabel(page, name, geometry);
    // The application style sheet gives these labels their font.
    label->setProperty("main", true);
    label->setText(batteryParamTexts.value(entry));
    label->hide();
    return label;
}

// Single-phase rules. Online UPS: the first matching row; an empty result cannot occur.
QString onlineAnimation(const SphDisplaySnapshot &s)
{
    const short test = s.status[2].value();
    const short mode = s.status[5].value();
    const short utility = s.status[7].value();
    if (test == 1)
        return QStringLiteral(":/image/gif/On_batt.gif");
    if (utility == 1 && mode == 1)
        return singleInit;
    // With status 7 set and status 5 not, the output voltage decides: 230 picks On_batt, while 10
    // or less falls to the standby row below.
    if (utility == 1 && s.analog[SphOutputVolt].value() > 10.0f)
        return QStringLiteral(":/image/gif/On_batt.gif");
    if (utility == 1)
        return QStringLiteral(":/image/gif/On_batt_standby.gif");
    if (mode == 1)
        return QStringLiteral(":/image/gif/On_pass.gif");
    // From here on neither status 7 nor status 5 is 1, so the voltages alone decide.
    float output;
    float input;
    {
        // These two come from the live record, not the snapshot.
        QReadLocker lock(&sphUpsData.lock);
        // Both voltages are copied under one read lock, which is released before they are
        // compared.
        output = sphUpsData.analog[SphOutputVolt].value();
        input = sphUpsData.analog[SphInputVolt].value();
    }
    if (output > 10.0f)
        return QStringLiteral(":/image/gif/On_inv.gif");
    // An input of exactly 0 picks On_inv even with a low output; S_Standby needs an output of at
    // most 10 and an input other than 0.
    if (input == 0.0f)
        return QStringLiteral(":/image/gif/On_inv.gif");
    return QStringLiteral(":/image/gif/S_Standby.gif");
}

// The battery picture comes first: with status 7 or 2 at 1, status 5 no longer matters. BU_norm is
// the fallback, so the result is never empty.
QString backupAnimation(const SphDisplaySnapshot &s)
{
    if (s.status[7].value() == 1 || s.status[2].value() == 1)
        return QStringLiteral(":/image/gif/BU_batt.gif");
    if (s.status[5].value() == 1)
        return QStringLiteral(":/image/gif/BU_avr.gif");
    return QStringLiteral(":/image/gif/BU_norm.gif");
}

// Three-phase rules below the EPO row; the empty text keeps the running animation.
QString threeAnimation(const TphDisplaySnapshot &s)
{
    const auto item = [&s](int i) { return s.status[size_t(i)].value(); };
    const auto volt = [&s](int i) { return s.analog[size_t(i)].value(); };
    // Dead means exactly 0 on all three phases; a single phase at 0.5 makes the output count as
    // live. A dead input needs a frequency of 0 as well.
    const bool outputDead = volt(TphOutputVoltR) == 0.0f && volt(TphOutputVoltS) == 0.0f
        && volt(TphOutputVoltT) == 0.0f;
    const bool inputDead = volt(TphInputVoltR) == 0.0f && volt(TphInputVoltS) == 0.0f
        && volt(TphInputVoltT) == 0.0f && volt(TphInputFreq) == 0.0f;
    const QString onBattery = QStringLiteral(":/image/gif/three/On_batt.gif");

    // Item 20 outranks the inverter and bypass rows. Unless item 7 is also 1 the result is empty,
    // and updateThreeFlow then leaves the present animation alone.
    if (item(20) == 1)
        return item(7) == 1 ? onBattery : QString();
    // Item 22 at 1 leads to the bypass rows even when item 8 is nonzero; item 8 at 0 leads there
    // by itself.
    if (item(8) != 0 && item(22) != 1) {
        // On inverter.
        if (item(19) == 1 || item(2) == 1)
            return item(7) == 1 ? onBattery : QString();
        // A value other than 0 and 1 decides nothing: with item 19 at 2 and item 2 at 0 the
        // picture stays as it is. The rows below can count on both being 0.
        if (item(19) != 0 || item(2) != 0)
            return QString();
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
    // Items 9 and 0 span four cases: both set gives On_pass_charge, 9 alone On_pass, 0 alone
    // On_pass_fail_charge, neither On_pass_fail. updateThreeFlow colours the bypass and rectifier
    // symbols by the same two items.
    if (item(9) == 1 && item(0) == 1)
        return QStringLiteral(":/image/gif/three/On_pass_charge.gif");
    if (item(9) == 1)
        return QStringLiteral(":/image/gif/three/On_pass.gif");
    if (item(0) == 1)
        return QStringLiteral(":/image/gif/three/On_pass_fail_charge.gif");
    return QStringLiteral(":/image/gif/three/On_pass_fail.gif");
}
}

// The page owns the labels as its children. The animation label is made first because later
// siblings lie on top, and the battery symbol overlaps it. Other methods test singleBatteryLabel
// alone to learn whether this set exists, so the labels must be made together.
void MainWindow::createSingleFlowWidgets(QWidget *page)
{
    singleFlowLabel = newLabel(page, "singleFlowLabel", QRect(150, 10, 350, 137));
    singleCellCountLabel = newBatteryTextLabel(page, "singleCellCountLabel", QRect(310, 160, 180, 20), 0);
    singleCellGroupLabel = newBatteryTextLabel(page, "singleCellGroupLabel", QRect(310, 135, 180, 20), 1);
    singleBatteryLabel = newLabel(page, "singleBatteryLabel", singleBatteryOnline);
    setSheet(singleBatteryLabel, batteryGray);
}

// The stacking order matters here too: the animation lies at the bottom, the unit symbols and the
// battery above it. updateThreeFlow takes a non-null threeBatteryLabel as proof that the whole set
// is there.
void MainWindow::createThreeFlowWidgets(QWidget *page)
{
    threeFlowLabel = newLabel(page, "threeFlowLabel", QRect(160, 70, 350, 137));
    bypassLabel = newLabel(page, "bypassLabel", QRect(293, 68, 80, 42));
    setSheet(bypassLabel, bypassGray);
    rectifierLabel = newLabel(page, "rectifierLabel", QRect(240, 117, 80, 42));
    setSheet(rectifierLabel, rectifierGray);
    inverterLabel = newLabel(page, "inverterLabel", QRect(354, 117, 80, 42));
    setSheet(inverterLabel, inverterGray);
    threeBatteryLabel = newLabel(page, "threeBatteryLabel", QRect(249, 170, 60, 70));
    setSheet(threeBatteryLabel, batteryGray);
    threeCellCountLabel = newBatteryTextLabel(page, "threeCellCountLabel", QRect(320, 220, 180, 20), 0);
    threeCellGroupLabel = newBatteryTextLabel(page, "threeCellGroupLabel", QRect(320, 195, 180, 20), 1);
}

// Null both for a device type of neither family and for a family whose label is not built, so
// callers must test the result.
QLabel *MainWindow::familyFlowLabel() const
{
    if (isSinglePhase(deviceType))
        return singleFlowLabel;
    if (isThreePhase(deviceType))
        return threeFlowLabel;
    return nullptr;
}

void MainWindow::chooseFlow(const QString &path)
{
    // The same file goes on playing: a steady state reloads nothing.
    if (flowMovie && flowMovie->fileName() == path)
        return;
    // Only a first movie or a change of file gets this far and sets flowPlaying. A still
    // singleInit from loadFlowMovie or resetFlowPicture thus stays still when singleInit is chosen
    // again.
    delete flowMovie;
    flowMovie = new FlowMovie(path);
    if (QLabel *label = familyFlowLabel())
        flowMovie->showOn(label);
    flowPlaying = true;
    syncFlowMovie();
}

// isVisible is also false when a parent of the label is hidden, so a picture on a hidden page
// counts as unseen.
bool MainWindow::flowSeen() const
{
    const QLabel *label = familyFlowLabel();
    return windowSeen() && label && label->isVisible();
}

void MainWindow::windowExposeChanged()
{
    exposeAnswered = true;
    const QWindow *handle = windowHandle();
    // The desktop is asked about the window once it stands on the screen.
    WindowVisibility *desktop = platform().visibility;
    // winId would create a native window if there were none, so the handle is tested first.
    // Comparing ids avoids a second watch on the same window, yet starts a new one when the window
    // is recreated under another id.
    if (desktop && handle && handle->isExposed() && watchedWindow != quint64(winId())) {
        watchedWindow = quint64(winId());
        // Cleared before the watch starts, so that a report arriving during that call is not
        // overwritten.
        windowUnseen = false;
        desktop->watch(watchedWindow, [this](bool unseen) { windowUnseenChanged(unseen); });
    }
    catchUpDisplay();
    // Comes last so that it acts on the movie as catchUpDisplay leaves it; windowUnseenChanged
    // keeps the same order.
    syncFlowMovie();
}

void MainWindow::windowUnseenChanged(bool unseen)
{
    windowUnseen = unseen;
    catchUpDisplay();
    syncFlowMovie();
}

// Brings the movie in line with flowPlaying and flowSeen. When they already agree it changes
// nothing, so it can be called after any event that may alter either.
void MainWindow::syncFlowMovie()
{
    if (!flowMovie)
        return;
    // Not a frame is painted, nor a timer run, for a picture no one can see; it goes on
    // from the frame it stopped at, or from the first of an animation chosen meanwhile.
    if (flowPlaying && flowSeen()) {
        // The two states need different calls: setPaused has no effect on a movie that is not
        // running, and start is for one that was stopped or never begun.
        if (flowMovie->state() == QMovie::Paused)
            flowMovie->setPaused(false);
        else if (flowMovie->state() == QMovie::NotRunning)
            flowMovie->start();
    } else if (flowMovie->state() == QMovie::Running) {
        flowMovie->setPaused(true);
    }
}

void MainWindow::loadFlowMovie()
{
    // A tray or minimised start leaves the window unseen, so the first frame is
    // decoded only when the window is first seen.
    if (flowMovie || !singleBatteryLabel || !displayShown())
        return;
    flowMovie = new FlowMovie(singleInit);
    if (QLabel *label = familyFlowLabel())
        flowMovie->showOn(label);
    // Starting shows the first frame and stopping at once keeps it standing. With flowPlaying
    // false, syncFlowMovie will not set it moving.
    flowMovie->start();
    flowMovie->stop();
    flowPlaying = false;
}

void MainWindow::resetFlowPicture()
{
    if (!flowMovie || !singleBatteryLabel)
        return;   // not built or not shown yet
    // The battery symbol and the curve view are reset only if another animation was in place; a
    // movie already on singleInit is kept.
    if (flowMovie->fileName() != singleInit) {
        delete flowMovie;
        flowMovie = new FlowMovie(singleInit);
        setSheet(singleBatteryLabel, batteryGray);
        emptyView(singleViews.curve);
        singleBatteryLabel->setGeometry(singleBatteryOnline);
    }
    // Done for a kept movie too, since the device family, and with it the label, may have changed.
    if (QLabel *label = familyFlowLabel())
        flowMovie->showOn(label);
    // The first frame stands still until a state is chosen.
    flowMovie->start();
    flowMovie->stop();
    flowPlaying = false;
}

void MainWindow::setBatteryTexts(QLabel *count, QLabel *group)
{
    // Copied out so that the lock is not held while the labels are changed.
    int cells;
    int groups;
    {
        QReadLocker lock(&batteryParamLock);
        cells = batteryParam.CellCount;
        groups = batteryParam.CellGroup;
    }
    // Entry 0 with number 16 gives the first caption, a colon and a coloured 16.
    const auto text = [](int entry, int number) {
        return batteryParamTexts.value(entry) + QStringLiteral(": <span style=\"color:#006699;\">")
            + QString::number(number) + QStringLiteral("</span></color>");
    };
    count->setText(text(0, cells));
    group->setText(text(1, groups));
    count->show();
    group->show();
}

// A device type outside both families leaves the views and pictures as they were.
void MainWindow::updateStateDiagram()
{
    if (isSinglePhase(deviceType))
        updateSingleFlow();
    else if (isThreePhase(deviceType))
        updateThreeFlow();
}

// The views are refreshed before the label test because they do not depend on the picture being
// built. After that test the animation, the battery place and the texts are chosen together.
void MainWindow::updateSingleFlow()
{
    const SphDisplaySnapshot &s = sphDisplaySnapshot;
    if (s.commState != CommOk) {
        emptyView(singleViews.data);
        emptyView(singleViews.curve);
        emptyView(singleViews.rating);
        if (!singleBatteryLabel)
            return;
        // Undoes the place that a Backup UPS may have given the symbol.
        singleBatteryLabel->setGeometry(singleBatteryOnline);
        setSheet(singleBatteryLabel, batteryGray);
        chooseFlow(singleInit);
        singleCellCountLabel->hide();
        singleCellGroupLabel->hide();
        return;
    }
    fillView(singleViews.data);
    fillView(singleViews.rating);
    fillView(singleViews.curve);
    if (!singleBatteryLabel)
        return;

    // Any value but 1 counts as Online, and only that kind shows the battery texts.
    if (s.status[3].value() != 1) {
        // Online UPS.
        singleBatteryLabel->setGeometry(singleBatteryOnline);
        chooseFlow(onlineAnimation(s));
        setBatteryTexts(singleCellCountLabel, singleCellGroupLabel);
    } else {
        // Backup UPS.
        singleCellCountLabel->hide();
        singleCellGroupLabel->hide();
        singleBatteryLabel->setGeometry(singleBatteryBackup);
        chooseFlow(backupAnimation(s));
    }
    // With the link up, status 6 alone chooses between low and green; gray is not used in this
    // state.
    setSheet(singleBatteryLabel, s.status[6].value() == 1 ? batteryLow : batteryGreen);
}

void MainWindow::updateThreeFlow()
{
    const TphDisplaySnapshot &s = tphDisplaySnapshot;
    if (s.commState != CommOk) {
        emptyView(threeViews.state);
        emptyView(threeViews.data);
        emptyView(threeViews.curve);
        emptyView(threeViews.rating);
        if (!threeBatteryLabel)
            return;
        // A lost link puts the three units in their normal pictures and turns only the battery
        // gray, unlike the emergency row below.
        setSheet(inverterLabel, inverterNormal);
        setSheet(rectifierLabel, rectifierNormal);
        setSheet(bypassLabel, bypassNormal);
        setSheet(threeBatteryLabel, batteryGray);
        chooseFlow(threeInit);
        threeCellCountLabel->hide();
        threeCellGroupLabel->hide();
        return;
    }
    fillView(threeViews.data);
    fillView(threeViews.rating);
    fillView(threeViews.state);
    fillView(threeViews.curve);
    if (!threeBatteryLabel)
        return;

    const auto item = [&s](int i) { return s.status[size_t(i)].value(); };
    if (item(18) == 1) {
        // Emergency power off: everything stands still and gray.
        chooseFlow(threeInit);
        setSheet(inverterLabel, inverterGray);
        setSheet(rectifierLabel, rectifierGray);
        setSheet(bypassLabel, bypassGray);
    } else {
        // An empty result keeps the animation, but the three unit symbols below still follow the
        // new snapshot.
        const QString animation = threeAnimation(s);
        if (!animation.isEmpty())
            chooseFlow(animation);
        setSheet(inverterLabel, item(7) == 1 ? inverterNormal : inverterGray);
        setSheet(rectifierLabel, item(0) == 1 ? rectifierNormal : rectifierGray);
        // A bypass item other than 1 turns the symbol red, where the other two units turn gray.
        setSheet(bypassLabel, item(9) == 1 ? bypassNormal : bypassRed);
    }
    // Low wins over off when items 4 and 5 are both 1. The battery symbol and texts are updated
    // during emergency power off as well.
    if (item(4) == 1)
        setSheet(threeBatteryLabel, batteryLow);
    else if (item(5) == 1)
        setSheet(threeBatteryLabel, batteryOff);
    else
        setSheet(threeBatteryLabel, batteryGreen);
    setBatteryTexts(threeCellCountLabel, threeCellGroupLabel);
}
