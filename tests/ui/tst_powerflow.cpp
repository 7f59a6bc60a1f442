// The power-flow picture of the main window: the animation chosen from the status items
// and voltages of each UPS family, the battery and component pictures, the battery
// texts, and the movie that plays only while its picture can be seen, one paint pass a
// frame.

#include <memory>

#include <QLabel>
#include <QMovie>
#include <QReadLocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/countdownstate.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "platform/fakeplatform.h"
#include "tests/support/waitfor.h"
#include "tests/support/windowsupport.h"
#include "ui/mainwindow.h"

namespace {
// These strings are compared with QLabel::styleSheet() as plain text, so they must match what the
// window sets character for character, down to the blank after the colon. Gray is what a battery
// label starts with and returns to when the link is down. Green, low and off follow the status
// items.
const QString battGray = QStringLiteral("border-image: url(:/image/batt/gray.png)");
const QString battGreen = QStringLiteral("border-image: url(:/image/batt/green.png)");
const QString battLow = QStringLiteral("border-image: url(:/image/batt/low.png)");
const QString battOff = QStringLiteral("border-image: url(:/image/batt/off.png)");
const QString invNormal = QStringLiteral("border-image: url(:/image/inv/normal.png)");
const QString invGray = QStringLiteral("border-image: url(:/image/inv/gray.png)");
const QString recNormal = QStringLiteral("border-image: url(:/image/rec/normal.png)");
const QString recGray = QStringLiteral("border-image: url(:/image/rec/gray.png)");
const QString byNormal = QStringLiteral("border-image: url(:/image/by/normal.png)");
const QString byGray = QStringLiteral("border-image: url(:/image/by/gray.png)");
const QString byRed = QStringLiteral("border-image: url(:/image/by/red.png)");

// Single-phase live record: status items as digits, item 0 first.
void setSingle(int commState, const QString &items, float outputVolt, float inputVolt)
{
    // The lock is held until the function returns, so the link state, the status items and the
    // voltages change as one and a reader that takes the lock cannot meet a half-written record.
    QWriteLocker lock(&sphUpsData.lock);
    sphUpsData.commState = commState;
    // The string needs at least kStatusCount characters, since at() does not check its index in a
    // release build. A character that is no digit would be stored as -1. "00000011" sets items 6
    // and 7 to 1 and the others to 0.
    for (int i = 0; i < SphUpsData::kStatusCount; ++i)
        sphUpsData.status[size_t(i)].setValue(short(items.at(i).digitValue()));
    sphUpsData.analog[SphOutputVolt].setValue(outputVolt);
    sphUpsData.analog[SphInputVolt].setValue(inputVolt);
}

// An aggregate, so that a caller can write {220, 220, 50} in place. One output and one input
// figure stand for all three phases, and the member order is the order of the values in the
// braces.
struct PhaseVolts {
    float output;
    float input;
    float inputFreq;
};

// Three-phase live record: 23 status digits, item 0 first (blanks ignored).
void setThree(int commState, QString items, PhaseVolts v)
{
    // The blanks only group the digits for the reader, and they must go before the loop counts
    // positions. "10000001 11000000 0000000" has 25 characters, and 23 remain. With the blanks
    // left in, item 8 would read a blank as -1 and the later items would be shifted. The string is
    // taken by value because it is changed here.
    items.remove(QLatin1Char(' '));
    QWriteLocker lock(&tphUpsData.lock);
    tphUpsData.commState = commState;
    for (int i = 0; i < TphUpsData::kStatusCount; ++i)
        tphUpsData.status[size_t(i)].setValue(short(items.at(i).digitValue()));
    // R, S and T get the same figure, so a row can describe an output that is wholly alive or
    // wholly dead, but not one with a single phase missing.
    for (int a : {TphOutputVoltR, TphOutputVoltS, TphOutputVoltT})
        tphUpsData.analog[size_t(a)].setValue(v.output);
    for (int a : {TphInputVoltR, TphInputVoltS, TphInputVoltT})
        tphUpsData.analog[size_t(a)].setValue(v.input);
    tphUpsData.analog[TphInputFreq].setValue(v.inputFreq);
}

// Writes the global battery settings under their own lock, apart from the live records. A window
// that already exists shows the new numbers at its next mainTimer(), which batteryTexts() relies
// on.
void setCells(int count, int group)
{
    QWriteLocker lock(&batteryParamLock);
    batteryParam.CellCount = count;
    batteryParam.CellGroup = group;
}

// Searches the whole tree below the window by object name and returns null if there is no such
// label. The picture's labels do not exist until the window is first shown, so a test that
// dereferences the result must have shown the window before.
QLabel *label(MainWindow &w, const char *name)
{
    return w.findChild<QLabel *>(QLatin1String(name));
}

// Gives an empty string when the label is missing or holds no movie, so a comparison then fails
// with a readable message instead of a crash. The name is the path the movie was given and says
// nothing about whether the file could be read, which is why several tests check isValid() as
// well.
QString movieName(MainWindow &w, const char *flowLabel)
{
    QLabel *l = label(w, flowLabel);
    return l && l->movie() ? l->movie()->fileName() : QString();
}

// Null means either no such label or a label without a movie, and a caller cannot tell which. The
// window may delete the movie at a later refresh, so tests that keep the pointer across a change
// of state hold it in a QPointer.
QMovie *movie(MainWindow &w, const char *flowLabel)
{
    QLabel *l = label(w, flowLabel);
    return l ? l->movie() : nullptr;
}

// Notes each paint event of the widgets it watches, with the number of frames the movie
// had shown when it came.
class FramePaints final : public QObject {
public:
    // Counting begins at construction, whatever frame the movie has reached. The connection has
    // this object as its context and so ends with it. A label that hears of a new frame only
    // queues its repaint, so the counter has already gone up when the paint event for that frame
    // arrives.
    explicit FramePaints(QMovie *movie)
    {
        connect(movie, &QMovie::frameChanged, this, [this] { ++frames; });
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the note is taken. The filter returns false in every case, so the watched widget
        // still gets its event and paints as usual. The stored pointer is not owned, and the
        // widgets must still exist when the counts are read.
        if (event->type() == QEvent::Paint)
            paints.append({frames, watched});
        return false;
    }
    // How often each widget was painted after frame number 'frame' came and before the next.
    QHash<QObject *, int> during(int frame) const
    {
        // A widget that was not painted in that interval has no entry at all, so value() on the
        // result gives 0 for it. For the notes (1, A), (1, B), (2, A), during(1) returns A and B
        // with one paint each.
        QHash<QObject *, int> counts;
        for (const auto &p : paints) {
            if (p.first == frame)
                ++counts[p.second];
        }
        return counts;
    }
    // Frames since construction, which keeps rising when the movie loops, unlike
    // QMovie::currentFrameNumber(), which starts again at 0.
    int frames = 0;
    QVector<QPair<int, QObject *>> paints;
};
}

// Each test writes the global live records through the helpers above, calls mainTimer() itself in
// place of the passing second, and then reads the labels by object name. Many tests first bring up
// a different picture and check it, so that the result proves a change and not a leftover. Qt Test
// runs init() and cleanup() around each data row. The windows are locals of the test functions, so
// they are gone before cleanup() releases the fake platform they ran on.
class PowerFlowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void widgetsAtCreation();
    void singleOnline_data();
    void singleOnline();
    void singleBackup_data();
    void singleBackup();
    void singleLinkDown_data();
    void singleLinkDown();
    void threePhase_data();
    void threePhase();
    void threeLinkDown();
    void batteryTexts_data();
    void batteryTexts();
    void steadyStateKeepsMovie();
    void restartResetsPicture();
    void noMovieWhileUnseen_data();
    void noMovieWhileUnseen();
    void hiddenStartPlaysNothing();
    void noMovieWhileCoveredOrElsewhere_data();
    void noMovieWhileCoveredOrElsewhere();
    void onePaintPassPerFrame_data();
    void onePaintPassPerFrame();

private:
    std::unique_ptr<MainWindow> shownWindow(int type);

    // Lives as long as the test object and removes its directory when that is destroyed, so paths
    // derived from it stay good for the whole run.
    QTemporaryDir m_dir;
    // Made anew for each data row, so that what one row does to a fake, such as marking the window
    // unseen, does not reach the next.
    std::unique_ptr<FakePlatform> m_fakes;
};

void PowerFlowTest::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, so none runs with paths derived
    // from a directory that could not be made.
    QVERIFY(m_dir.isValid());
    derivePaths(m_dir.path());
}

void PowerFlowTest::init()
{
    // The fakes are put in place before a test builds its window. The rest of this function sets
    // globals that outlive a window and would otherwise carry the values of the row before.
    m_fakes = std::make_unique<FakePlatform>();
    setSmsEnabled(false);
    setCells(16, 2);
    // Both families start with the link not yet up and all values at zero. A test must therefore
    // set CommOk itself before mainTimer() can choose an animation from status items.
    setSingle(CommConnecting, "00000000", 0, 0);
    setThree(CommConnecting, "00000000 00000000 0000000", {0, 0, 0});
    countdownState.alarmPopup = nullptr;
}

void PowerFlowTest::cleanup()
{
    // Runs after the test function has returned, even after a failed check, so the local window
    // has been destroyed by then.
    m_fakes.reset();
}

// The caller owns the window. Showing it is what builds the picture's labels, so label() finds
// them from here on. A test about the time before the first showing has to call makeQuietWindow()
// directly.
std::unique_ptr<MainWindow> PowerFlowTest::shownWindow(int type)
{
    auto w = makeQuietWindow(type);
    w->show();
    return w;
}

void PowerFlowTest::widgetsAtCreation()
{
    // Nothing of the picture exists before the window is first seen.
    auto w = makeQuietWindow(1);
    // Either name would be found wherever it sat in the tree, so the two checks cover the pages of
    // both families.
    QVERIFY(!w->findChild<QLabel *>("singleFlowLabel"));
    QVERIFY(!w->findChild<QLabel *>("threeFlowLabel"));
    // A restart must cope with a window whose picture has not been built, and must not build it
    // either.
    w->restartCommunication(false);
    QVERIFY(!w->findChild<QLabel *>("singleFlowLabel"));
    w->show();
    auto *singleData = w->findChild<QWidget *>("SinglePhaseDataView");
    auto *threeData = w->findChild<QWidget *>("ThreePhaseDataView");
    QVERIFY(singleData && threeData);
    // Positions are relative to the data page that is the label's parent, so the parent is checked
    // together with the geometry. Both families' labels are expected although the window is of
    // type 1: the labels are built for both, and only the movie depends on the type.
    const struct {
        const char *name;
        QWidget *page;
        QRect geometry;
        QString sheet;
    } expected[] = {
        {"singleFlowLabel", singleData, {150, 10, 350, 137}, ""},
        {"singleCellCountLabel", singleData, {310, 160, 180, 20}, ""},
        {"singleCellGroupLabel", singleData, {310, 135, 180, 20}, ""},
        {"singleBatteryLabel", singleData, {239, 110, 60, 70}, battGray},
        {"threeFlowLabel", threeData, {160, 70, 350, 137}, ""},
        {"bypassLabel", threeData, {293, 68, 80, 42}, byGray},
        {"rectifierLabel", threeData, {240, 117, 80, 42}, recGray},
        {"inverterLabel", threeData, {354, 117, 80, 42}, invGray},
        {"threeBatteryLabel", threeData, {249, 170, 60, 70}, battGray},
        {"threeCellCountLabel", threeData, {320, 220, 180, 20}, ""},
        {"threeCellGroupLabel", threeData, {320, 195, 180, 20}, ""},
    };
    for (const auto &e : expected) {
        QLabel *l = label(*w, e.name);
        QVERIFY2(l, e.name);
        QCOMPARE(l->parentWidget(), e.page);
        QCOMPARE(l->geometry(), e.geometry);
        QCOMPARE(l->styleSheet(), e.sheet);
    }
    for (const char *name : {"singleCellCountLabel", "threeCellCountLabel"}) {
        QCOMPARE(label(*w, name)->text(), QStringLiteral("Number of Battery"));
        // isHidden() asks about the label's own flag, not whether it is on the screen. isVisible()
        // would be false for any label on a page that is not shown and so could not prove that the
        // window hid this one.
        QVERIFY(label(*w, name)->isHidden());
        QCOMPARE(label(*w, name)->property("main"), QVariant(true));
    }
    for (const char *name : {"singleCellGroupLabel", "threeCellGroupLabel"}) {
        QCOMPARE(label(*w, name)->text(), QStringLiteral("Group of Battery"));
        QVERIFY(label(*w, name)->isHidden());
        QCOMPARE(label(*w, name)->property("main"), QVariant(true));
    }
    // The family's page holds the first frame of the start-up picture, standing still.
    QMovie *m = movie(*w, "singleFlowLabel");
    // Type 1 is single-phase, so only that family's label gets a movie and the other stays empty.
    QVERIFY(m);
    QVERIFY(!movie(*w, "threeFlowLabel"));
    QCOMPARE(m->fileName(), QStringLiteral(":/image/gif/On_init.gif"));
    QVERIFY(m->isValid());
    QCOMPARE(m->state(), QMovie::NotRunning);
    // A movie that has read nothing reports frame -1. Frame 0 together with NotRunning shows that
    // the first frame was loaded without starting the movie.
    QCOMPARE(m->currentFrameNumber(), 0);
}

void PowerFlowTest::singleOnline_data()
{
    // Items: 0 utility... by index: 2 test, 3 UPS type, 5 mode, 6 battery low, 7 utility.
    QTest::addColumn<QString>("items");
    QTest::addColumn<float>("output");
    QTest::addColumn<float>("input");
    QTest::addColumn<QString>("animation");
    QTest::addColumn<QString>("battery");
    //                                   items 0..7
    QTest::newRow("inverter, 230 V out") << "00000000" << 230.0f << 230.0f << "On_inv" << battGreen;
    // With an output at or below the limit, the input decides: both at zero keep the inverter
    // picture, while 230 V in, or as little as 0.1 V, makes it standby.
    QTest::newRow("inverter, 0 V out and in") << "00000000" << 0.0f << 0.0f << "On_inv" << battGreen;
    QTest::newRow("inverter, 0 V out, 230 V in") << "00000000" << 0.0f << 230.0f << "S_Standby" << battGreen;
    // The limit itself counts as no output: 10 V still gives standby. The on-battery rows show the
    // other side of it, where 10.5 V gives On_batt and 10 V gives On_batt_standby.
    QTest::newRow("inverter, 10 V out") << "00000000" << 10.0f << 230.0f << "S_Standby" << battGreen;
    QTest::newRow("inverter, 0 V out, 0.1 V in") << "00000000" << 0.0f << 0.1f << "S_Standby" << battGreen;
    QTest::newRow("test in progress") << "00100000" << 230.0f << 230.0f << "On_batt" << battGreen;
    // Items 2, 5 and 7 are all set. Without the test, items 5 and 7 together give On_init, as the
    // next row shows, so On_batt proves that the test is looked at first.
    QTest::newRow("test beats utility and bypass") << "00100101" << 0.0f << 0.0f << "On_batt" << battGreen;
    QTest::newRow("utility fail in bypass mode") << "00000101" << 230.0f << 0.0f << "On_init" << battGreen;
    QTest::newRow("on battery, 230 V out") << "00000001" << 230.0f << 0.0f << "On_batt" << battGreen;
    QTest::newRow("on battery, 10.5 V out") << "00000001" << 10.5f << 0.0f << "On_batt" << battGreen;
    QTest::newRow("on battery, 10 V out") << "00000001" << 10.0f << 0.0f << "On_batt_standby" << battGreen;
    // Item 6 changes the battery picture alone. The animation is the same as in the row with 230 V
    // out and no low battery.
    QTest::newRow("on battery, low") << "00000011" << 230.0f << 0.0f << "On_batt" << battLow;
    QTest::newRow("bypass mode") << "00000100" << 230.0f << 230.0f << "On_pass" << battGreen;
    QTest::newRow("bypass mode, battery low") << "00000110" << 230.0f << 230.0f << "On_pass" << battLow;
    // Only the value 1 in item 3 selects the backup pictures. A 2 falls to the online side with 0.
    QTest::newRow("UPS type 2 counts as online") << "00020000" << 230.0f << 230.0f << "On_inv" << battGreen;
}

void PowerFlowTest::singleOnline()
{
    QFETCH(QString, items);
    QFETCH(float, output);
    QFETCH(float, input);
    QFETCH(QString, animation);
    QFETCH(QString, battery);
    // The three single-phase types must behave alike, and each gets a window of its own. A failed
    // check leaves the whole function, so the types after it are not tried.
    for (int type : {1, 3, 5}) {
        auto w = shownWindow(type);
        // From a backup picture first, so that every part of the online one is seen to move.
        setSingle(CommOk, "00010000", 230, 230);
        w->mainTimer();
        QCOMPARE(movieName(*w, "singleFlowLabel"), QStringLiteral(":/image/gif/BU_norm.gif"));

        setSingle(CommOk, items, output, input);
        w->mainTimer();
        QCOMPARE(movieName(*w, "singleFlowLabel"), ":/image/gif/" + animation + ".gif");
        // The movie keeps its file name even when the resource is missing or unreadable, so the
        // name alone would not prove that there is a picture to play.
        QVERIFY(movie(*w, "singleFlowLabel")->isValid());
        QLabel *batt = label(*w, "singleBatteryLabel");
        // The backup picture put the battery at (242, 90), so this position has to be set again on
        // the way to online and is not just left from creation.
        QCOMPARE(batt->geometry(), QRect(239, 110, 60, 70));
        QCOMPARE(batt->styleSheet(), battery);
        QVERIFY(!label(*w, "singleCellCountLabel")->isHidden());
        QVERIFY(!label(*w, "singleCellGroupLabel")->isHidden());
        // The three-phase picture is not touched.
        QCOMPARE(label(*w, "threeBatteryLabel")->styleSheet(), battGray);
        QVERIFY(label(*w, "threeCellCountLabel")->isHidden());
    }
}

// Item 3 is 1 in each row, which selects the backup pictures. Item 5, bypass mode for an online
// UPS, stands for AVR here, and item 7 or item 2 takes precedence over it: "00010101" has both 5
// and 7 set and gives BU_batt.
void PowerFlowTest::singleBackup_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("animation");
    QTest::addColumn<QString>("battery");
    QTest::newRow("normal") << "00010000" << "BU_norm" << battGreen;
    QTest::newRow("utility fail") << "00010001" << "BU_batt" << battGreen;
    QTest::newRow("test in progress") << "00110000" << "BU_batt" << battGreen;
    QTest::newRow("utility fail beats AVR") << "00010101" << "BU_batt" << battGreen;
    QTest::newRow("AVR") << "00010100" << "BU_avr" << battGreen;
    QTest::newRow("on battery, low") << "00010011" << "BU_batt" << battLow;
    QTest::newRow("normal, battery low") << "00010010" << "BU_norm" << battLow;
}

void PowerFlowTest::singleBackup()
{
    QFETCH(QString, items);
    QFETCH(QString, animation);
    QFETCH(QString, battery);
    auto w = shownWindow(1);
    // From an online picture with its battery texts showing.
    setSingle(CommOk, "00000000", 230, 230);
    w->mainTimer();
    QVERIFY(!label(*w, "singleCellCountLabel")->isHidden());

    // Both voltages stay at 230 V in every row, utility failure included, so these animations are
    // shown to follow from the status items alone.
    setSingle(CommOk, items, 230, 230);
    w->mainTimer();
    QCOMPARE(movieName(*w, "singleFlowLabel"), ":/image/gif/" + animation + ".gif");
    QVERIFY(movie(*w, "singleFlowLabel")->isValid());
    QCOMPARE(label(*w, "singleBatteryLabel")->geometry(), QRect(242, 90, 60, 70));
    QCOMPARE(label(*w, "singleBatteryLabel")->styleSheet(), battery);
    // The online picture showed both texts a moment ago, and the switch to a backup UPS has to
    // hide them again.
    QVERIFY(label(*w, "singleCellCountLabel")->isHidden());
    QVERIFY(label(*w, "singleCellGroupLabel")->isHidden());
}

void PowerFlowTest::singleLinkDown_data()
{
    QTest::addColumn<QString>("before");   // the items of the healthy second before
    QTest::addColumn<int>("commState");
    QTest::newRow("online, lost") << "00000000" << int(CommLost);
    QTest::newRow("online on battery, lost") << "00000011" << int(CommLost);
    QTest::newRow("backup, lost") << "00010000" << int(CommLost);
    QTest::newRow("backup, connecting") << "00010011" << int(CommConnecting);
}

void PowerFlowTest::singleLinkDown()
{
    QFETCH(QString, before);
    QFETCH(int, commState);
    QStringList log;
    // Each view writes its name and what was asked of it into the shared list, which records the
    // order across views. They are declared before the window, and locals are destroyed in reverse
    // order, so the pointers handed to it outlast it.
    RecordingView sd("sd", &log), sc("sc", &log), sr("sr", &log);
    FamilyViews views;
    views.data = &sd;
    views.curve = &sc;
    views.rating = &sr;
    auto w = shownWindow(1);
    // The first argument is the single-phase set and the second the three-phase one. The state
    // view is left out of this set, and so no entry for it is expected in the log.
    w->setLiveViews(views, FamilyViews());
    setSingle(CommOk, before, 230, 230);
    w->mainTimer();
    // Makes sure the picture has left the start-up animation. Otherwise the same name after the
    // link is lost would prove nothing.
    QVERIFY(movieName(*w, "singleFlowLabel") != QStringLiteral(":/image/gif/On_init.gif"));

    // Digits and voltages stay as they were and only the link state changes, so the reset cannot
    // come from the status items. With "00010011" the stale record still says backup, utility
    // failed and battery low.
    setSingle(commState, before, 230, 230);
    log.clear();
    w->mainTimer();
    QCOMPARE(log, (QStringList{"sd:empty", "sc:empty", "sr:empty"}));
    QCOMPARE(movieName(*w, "singleFlowLabel"), QStringLiteral(":/image/gif/On_init.gif"));
    // The start-up animation plays while the link is down. After a restart the same picture stands
    // still, as restartResetsPicture() checks.
    QCOMPARE(movie(*w, "singleFlowLabel")->state(), QMovie::Running);
    QCOMPARE(label(*w, "singleBatteryLabel")->geometry(), QRect(239, 110, 60, 70));
    QCOMPARE(label(*w, "singleBatteryLabel")->styleSheet(), battGray);
    QVERIFY(label(*w, "singleCellCountLabel")->isHidden());
    QVERIFY(label(*w, "singleCellGroupLabel")->isHidden());
}

void PowerFlowTest::threePhase_data()
{
    // Items by index: 0 rectifier, 2 system on battery, 4 low battery, 5 low-battery
    // shutdown, 7 inverter, 8 static switch, 9 bypass AC, 18 EPO, 19 utility, 20 test,
    // 22 operating mode. Written in groups of eight.
    QTest::addColumn<QString>("items");
    QTest::addColumn<float>("output");   // R, S and T alike
    QTest::addColumn<float>("input");
    QTest::addColumn<float>("freq");
    QTest::addColumn<QString>("animation");
    QTest::addColumn<QString>("inverter");
    QTest::addColumn<QString>("rectifier");
    QTest::addColumn<QString>("bypass");
    QTest::addColumn<QString>("battery");
    // The second before shows ":/image/gif/three/On_pass_fail.gif": a "no change" row keeps it.
    const QString keep = QStringLiteral("On_pass_fail");

    //                                             0-7      8-15     16-22
    QTest::newRow("EPO") << "10000001 11000000 0010000" << 220.f << 220.f << 50.f
                         << "On_init" << invGray << recGray << byGray << battGreen;
    QTest::newRow("EPO, low battery") << "10001001 11000000 0010000" << 220.f << 220.f << 50.f
                                      << "On_init" << invGray << recGray << byGray << battLow;
    // The shutdown item turns the battery picture off even under EPO, while the other three
    // components go gray. The animation is On_init here as in the EPO rows with full voltages.
    QTest::newRow("EPO, low-battery shutdown") << "00000100 00000000 0010000" << 0.f << 0.f << 0.f
                                               << "On_init" << invGray << recGray << byGray << battOff;
    QTest::newRow("test, inverter on") << "10000001 11000000 0000100" << 220.f << 220.f << 50.f
                                       << "On_batt" << invNormal << recNormal << byNormal << battGreen;
    // Rectifier and bypass are still on, but without item 7 the test selects no animation and the
    // earlier one stays. Compare the row before, where the inverter runs and On_batt is chosen.
    QTest::newRow("test, inverter stopped") << "10000000 11000000 0000100" << 220.f << 220.f << 50.f
                                            << keep << invGray << recNormal << byNormal << battGreen;
    QTest::newRow("inverter, utility fail") << "00000001 10000000 0001000" << 220.f << 0.f << 0.f
                                            << "On_batt" << invNormal << recGray << byRed << battGreen;
    QTest::newRow("inverter, utility fail, inverter off") << "00000000 10000000 0001000" << 0.f << 0.f << 0.f
                                                          << keep << invGray << recGray << byRed << battGreen;
    QTest::newRow("inverter, system on battery") << "00100001 10000000 0000000" << 220.f << 0.f << 0.f
                                                 << "On_batt" << invNormal << recGray << byRed << battGreen;
    // Item 19 is 2, neither normal nor failed. Although all voltages are healthy, no animation is
    // chosen, and the next row shows the same for a 2 in item 2. The component pictures are still
    // updated from their own items.
    QTest::newRow("inverter, utility 2") << "10000001 11000000 0002000" << 220.f << 220.f << 50.f
                                         << keep << invNormal << recNormal << byNormal << battGreen;
    QTest::newRow("inverter, system 2") << "10200001 11000000 0000000" << 220.f << 220.f << 50.f
                                        << keep << invNormal << recNormal << byNormal << battGreen;
    // Output, input and input frequency are all zero, which gives On_init. The inverter picture
    // stays normal, since it follows item 7 and not the voltage.
    QTest::newRow("inverter, all dead") << "00000001 10000000 0000000" << 0.f << 0.f << 0.f
                                        << "On_init" << invNormal << recGray << byRed << battGreen;
    QTest::newRow("inverter, output dead") << "10000001 11000000 0000000" << 0.f << 220.f << 50.f
                                           << "On_standby" << invNormal << recNormal << byNormal << battGreen;
    // With 0 V in and out, 50 Hz at the input is enough to make this standby and not the all-dead
    // case above.
    QTest::newRow("inverter, output dead, input frequency") << "10000001 11000000 0000000" << 0.f << 0.f << 50.f
                                                            << "On_standby" << invNormal << recNormal << byNormal
                                                            << battGreen;
    QTest::newRow("inverter, normal") << "10000001 11000000 0000000" << 220.f << 220.f << 50.f
                                      << "On_norm" << invNormal << recNormal << byNormal << battGreen;
    // A 2 in item 8 takes the inverter path just as a 1 does. The bypass rows further down have
    // item 8 at 0.
    QTest::newRow("static switch 2") << "10000001 21000000 0000000" << 220.f << 220.f << 50.f
                                     << "On_norm" << invNormal << recNormal << byNormal << battGreen;
    QTest::newRow("inverter, low battery") << "10001001 11000000 0000000" << 220.f << 220.f << 50.f
                                           << "On_norm" << invNormal << recNormal << byNormal << battLow;
    // The static switch and the inverter are both on, yet a 1 in item 22 moves the choice to the
    // bypass animations. The running rectifier then selects the charging form.
    QTest::newRow("switch on, bypass mode") << "10000001 11000000 0000001" << 220.f << 220.f << 50.f
                                            << "On_pass_charge" << invNormal << recNormal << byNormal << battGreen;
    QTest::newRow("bypass, all dead") << "10000000 01000000 0000000" << 0.f << 0.f << 0.f
                                      << "On_init" << invGray << recNormal << byNormal << battGreen;
    QTest::newRow("bypass, output dead") << "10000000 01000000 0000000" << 0.f << 220.f << 50.f
                                         << "On_pass_standby" << invGray << recNormal << byNormal << battGreen;
    QTest::newRow("bypass AC and rectifier") << "10000000 01000000 0000000" << 220.f << 220.f << 50.f
                                             << "On_pass_charge" << invGray << recNormal << byNormal << battGreen;
    QTest::newRow("bypass AC") << "00000000 01000000 0000000" << 220.f << 220.f << 50.f
                               << "On_pass" << invGray << recGray << byNormal << battGreen;
    // From here item 9 is 0 as well, so the failed-bypass animations are chosen and the bypass
    // turns red. The rectifier again decides whether the charging form is used.
    QTest::newRow("bypass failed, rectifier") << "10000000 00000000 0000000" << 220.f << 220.f << 50.f
                                              << "On_pass_fail_charge" << invGray << recNormal << byRed << battGreen;
    QTest::newRow("bypass failed") << "00000000 00000000 0000000" << 220.f << 220.f << 50.f
                                   << "On_pass_fail" << invGray << recGray << byRed << battGreen;
    // Items 4 and 5 are both set, and the low picture wins over the off picture that item 5 gives
    // alone in the next row.
    QTest::newRow("low battery beats shutdown") << "00001100 00000000 0000000" << 220.f << 220.f << 50.f
                                                << "On_pass_fail" << invGray << recGray << byRed << battLow;
    QTest::newRow("low-battery shutdown") << "00000100 00000000 0000000" << 220.f << 220.f << 50.f
                                          << "On_pass_fail" << invGray << recGray << byRed << battOff;
}

void PowerFlowTest::threePhase()
{
    QFETCH(QString, items);
    QFETCH(float, output);
    QFETCH(float, input);
    QFETCH(float, freq);
    QFETCH(QString, animation);
    QFETCH(QString, inverter);
    QFETCH(QString, rectifier);
    QFETCH(QString, bypass);
    QFETCH(QString, battery);
    for (int type : {2, 4}) {
        auto w = shownWindow(type);
        // All status items at zero with 220 V present gives On_pass_fail, the picture that the "no
        // change" rows must keep.
        setThree(CommOk, "00000000 00000000 0000000", {220, 220, 50});
        w->mainTimer();
        QCOMPARE(movieName(*w, "threeFlowLabel"), QStringLiteral(":/image/gif/three/On_pass_fail.gif"));

        setThree(CommOk, items, {output, input, freq});
        w->mainTimer();
        QCOMPARE(movieName(*w, "threeFlowLabel"), ":/image/gif/three/" + animation + ".gif");
        QVERIFY(movie(*w, "threeFlowLabel")->isValid());
        QCOMPARE(label(*w, "inverterLabel")->styleSheet(), inverter);
        QCOMPARE(label(*w, "rectifierLabel")->styleSheet(), rectifier);
        QCOMPARE(label(*w, "bypassLabel")->styleSheet(), bypass);
        QCOMPARE(label(*w, "threeBatteryLabel")->styleSheet(), battery);
        // The battery texts are expected in each row, including EPO, because for this family they
        // depend on the link being up and not on the animation.
        QVERIFY(!label(*w, "threeCellCountLabel")->isHidden());
        QVERIFY(!label(*w, "threeCellGroupLabel")->isHidden());
        // The single-phase picture is not touched.
        QCOMPARE(label(*w, "singleBatteryLabel")->styleSheet(), battGray);
    }
}

void PowerFlowTest::threeLinkDown()
{
    QStringList log;
    RecordingView td("td", &log), tc("tc", &log), ts("ts", &log), tr("tr", &log);
    FamilyViews views;
    views.data = &td;
    views.curve = &tc;
    views.state = &ts;
    views.rating = &tr;
    auto w = shownWindow(2);
    w->setLiveViews(FamilyViews(), views);
    setThree(CommOk, "10001001 11000000 0000000", {220, 220, 50});
    w->mainTimer();
    // The whole list is compared, so the order counts too. Filling goes data, rating, state,
    // curve, while emptying below starts with the state view. Moving a call in the window would
    // fail this test.
    QCOMPARE(log, (QStringList{"td:fill", "tr:fill", "ts:fill", "tc:fill"}));
    QCOMPARE(movieName(*w, "threeFlowLabel"), QStringLiteral(":/image/gif/three/On_norm.gif"));
    QCOMPARE(label(*w, "threeBatteryLabel")->styleSheet(), battLow);

    // The second round begins with the start-up picture already showing and the views already
    // emptied. It still expects all four to be emptied, so the refresh does this each second while
    // the link is down.
    for (int state : {int(CommLost), int(CommConnecting)}) {
        setThree(state, "10001001 11000000 0000000", {220, 220, 50});
        log.clear();
        w->mainTimer();
        QCOMPARE(log, (QStringList{"ts:empty", "td:empty", "tc:empty", "tr:empty"}));
        QCOMPARE(movieName(*w, "threeFlowLabel"), QStringLiteral(":/image/gif/three/On_init.gif"));
        QVERIFY(movie(*w, "threeFlowLabel")->isValid());
        // No link: the components in their normal colours, the battery gray.
        QCOMPARE(label(*w, "inverterLabel")->styleSheet(), invNormal);
        QCOMPARE(label(*w, "rectifierLabel")->styleSheet(), recNormal);
        QCOMPARE(label(*w, "bypassLabel")->styleSheet(), byNormal);
        QCOMPARE(label(*w, "threeBatteryLabel")->styleSheet(), battGray);
        QVERIFY(label(*w, "threeCellCountLabel")->isHidden());
        QVERIFY(label(*w, "threeCellGroupLabel")->isHidden());
    }
}

// The texts are compared as raw rich text, markup included, so any change in how the window builds
// them must be made here too. The USB rows show that types 3 and 4 use the labels of types 1 and
// 2.
void PowerFlowTest::batteryTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("countText");
    QTest::addColumn<QString>("groupText");
    QTest::newRow("single, 16 cells in 2 groups")
        << 1 << 16 << 2 << "Number of Battery: <span style=\"color:#006699;\">16</span></color>"
        << "Group of Battery: <span style=\"color:#006699;\">2</span></color>";
    QTest::newRow("single USB, 1 cell")
        << 3 << 1 << 1 << "Number of Battery: <span style=\"color:#006699;\">1</span></color>"
        << "Group of Battery: <span style=\"color:#006699;\">1</span></color>";
    QTest::newRow("three, 32 cells in 4 groups")
        << 2 << 32 << 4 << "Number of Battery: <span style=\"color:#006699;\">32</span></color>"
        << "Group of Battery: <span style=\"color:#006699;\">4</span></color>";
    QTest::newRow("three USB, 99 cells in 12 groups")
        << 4 << 99 << 12 << "Number of Battery: <span style=\"color:#006699;\">99</span></color>"
        << "Group of Battery: <span style=\"color:#006699;\">12</span></color>";
}

void PowerFlowTest::batteryTexts()
{
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(int, group);
    QFETCH(QString, countText);
    QFETCH(QString, groupText);
    // Odd types are single-phase and even ones three-phase, so 3 % 2 == 1 picks the single labels
    // and 4 the three-phase ones.
    const bool single = type % 2 == 1;
    auto w = shownWindow(type);
    // Neither 7 nor 3 occurs in any row, so a text left from the first refresh cannot match the
    // expected one.
    setCells(7, 3);
    if (single)
        setSingle(CommOk, "00000000", 230, 230);
    else
        setThree(CommOk, "10000001 11000000 0000000", {220, 220, 50});
    w->mainTimer();
    // The settings are read each second: a change shows at the next one.
    setCells(count, group);
    w->mainTimer();
    QLabel *countLabel = label(*w, single ? "singleCellCountLabel" : "threeCellCountLabel");
    QLabel *groupLabel = label(*w, single ? "singleCellGroupLabel" : "threeCellGroupLabel");
    QCOMPARE(countLabel->text(), countText);
    QCOMPARE(groupLabel->text(), groupText);
    // Unlike isHidden(), this also needs the page and the window to be showing, so the texts are
    // proved to be on view.
    QVERIFY(countLabel->isVisible());
    QVERIFY(groupLabel->isVisible());
}

void PowerFlowTest::steadyStateKeepsMovie()
{
    auto w = shownWindow(1);
    setSingle(CommOk, "00000000", 230, 230);
    w->mainTimer();
    // A QPointer turns null when the movie is deleted, which the end of this test uses. A plain
    // pointer would be left dangling.
    QPointer<QMovie> first = movie(*w, "singleFlowLabel");
    QVERIFY(first);
    QCOMPARE(first->state(), QMovie::Running);
    // The movie must have moved off its first frame. Otherwise one reloaded at the next refresh
    // would look the same as one that simply went on.
    WAIT_VERIFY(first->currentFrameNumber() > 0, 5000);
    const int frame = first->currentFrameNumber();
    // The same state second after second: the same movie goes on, not reloaded.
    w->mainTimer();
    w->mainTimer();
    QCOMPARE(movie(*w, "singleFlowLabel"), first.data());
    QVERIFY(first->currentFrameNumber() >= frame || first->currentFrameNumber() == 0);
    // A new state replaces it.
    setSingle(CommOk, "00000001", 230, 0);
    w->mainTimer();
    // Null straight after the refresh means that the old movie was deleted within it. A deletion
    // left to the event loop would still be pending here.
    QVERIFY(first.isNull());
    QCOMPARE(movieName(*w, "singleFlowLabel"), QStringLiteral(":/image/gif/On_batt.gif"));
}

void PowerFlowTest::restartResetsPicture()
{
    QStringList log;
    RecordingView sd("sd", &log), sc("sc", &log), sr("sr", &log);
    FamilyViews views;
    views.data = &sd;
    views.curve = &sc;
    views.rating = &sr;
    auto w = shownWindow(1);
    w->setLiveViews(views, FamilyViews());

    // Already the start-up picture: the same movie, nothing else touched.
    QPointer<QMovie> initial = movie(*w, "singleFlowLabel");
    // Puts the label where the window would not put it. A restart that rebuilt the picture would
    // move it back to (239, 110), so finding it still at (1, 2) proves that nothing was touched.
    label(*w, "singleBatteryLabel")->setGeometry(1, 2, 60, 70);
    w->restartCommunication(false);
    QCOMPARE(movie(*w, "singleFlowLabel"), initial.data());
    QCOMPARE(label(*w, "singleBatteryLabel")->geometry(), QRect(1, 2, 60, 70));
    QVERIFY(log.isEmpty());

    // From a backup UPS on battery with a low battery.
    setSingle(CommOk, "00010011", 230, 0);
    w->mainTimer();
    QCOMPARE(movieName(*w, "singleFlowLabel"), QStringLiteral(":/image/gif/BU_batt.gif"));
    QCOMPARE(label(*w, "singleBatteryLabel")->styleSheet(), battLow);
    // Drops the entries made by the refresh above, so that the list holds only what the restart
    // itself does.
    log.clear();
    w->restartCommunication(false);
    QMovie *m = movie(*w, "singleFlowLabel");
    QCOMPARE(m->fileName(), QStringLiteral(":/image/gif/On_init.gif"));
    // A restart goes back to the state at creation: the first frame loaded and the movie not
    // started. Losing the link, by contrast, leaves this movie running.
    QCOMPARE(m->state(), QMovie::NotRunning);
    QCOMPARE(m->currentFrameNumber(), 0);
    QCOMPARE(label(*w, "singleBatteryLabel")->styleSheet(), battGray);
    QCOMPARE(label(*w, "singleBatteryLabel")->geometry(), QRect(239, 110, 60, 70));
    // A restart empties the curve alone. The data and rating views get no call here.
    QCOMPARE(log, QStringList{"sc:empty"});
}

void PowerFlowTest::noMovieWhileUnseen_data()
{
    QTest::addColumn<bool>("minimise");
    QTest::newRow("hidden") << false;
    QTest::newRow("minimised") << true;
}

void PowerFlowTest::noMovieWhileUnseen()
{
    QFETCH(bool, minimise);
    auto w = shownWindow(1);
    // The window must really have been exposed by the window system before the test can tell a
    // seen window from an unseen one.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    setSingle(CommOk, "00000000", 230, 230);
    w->mainTimer();
    QPointer<QMovie> m = movie(*w, "singleFlowLabel");
    QCOMPARE(m->fileName(), QStringLiteral(":/image/gif/On_inv.gif"));
    QCOMPARE(m->state(), QMovie::Running);

    if (minimise)
        w->showMinimized();
    else
        w->hide();
    // No events are processed between hiding and this check, so the movie has to stop as part of
    // the hide or minimise call.
    QVERIFY(m->state() != QMovie::Running);
    const int frame = m->currentFrameNumber();
    w->mainTimer();
    QTest::qWait(300);   // several frames' worth
    QVERIFY(m->state() != QMovie::Running);
    QCOMPARE(m->currentFrameNumber(), frame);

    // The UPS goes on battery while nobody looks: nothing is loaded until the window shows.
    setSingle(CommOk, "00000001", 230, 0);
    w->mainTimer();
    w->mainTimer();
    // Two refreshes with a new state must leave the old movie in place. Its replacement is put off
    // until the window can be seen, which the check after the next show confirms.
    QCOMPARE(movie(*w, "singleFlowLabel"), m.data());
    QVERIFY(m->state() != QMovie::Running);

    if (minimise)
        w->showNormal();
    else
        w->show();
    QCOMPARE(movieName(*w, "singleFlowLabel"), QStringLiteral(":/image/gif/On_batt.gif"));
    QCOMPARE(movie(*w, "singleFlowLabel")->state(), QMovie::Running);

    // Hidden and shown again in the same state: the same movie resumes where it was.
    QMovie *batt = movie(*w, "singleFlowLabel");
    if (minimise)
        w->showMinimized();
    else
        w->hide();
    // Paused and not NotRunning: a paused movie goes on from its frame, while a stopped one would
    // begin again from the first.
    QCOMPARE(batt->state(), QMovie::Paused);
    if (minimise)
        w->showNormal();
    else
        w->show();
    QCOMPARE(movie(*w, "singleFlowLabel"), batt);
    QCOMPARE(batt->state(), QMovie::Running);
}

void PowerFlowTest::hiddenStartPlaysNothing()
{
    auto w = makeQuietWindow(2);
    // Used in place of show(), so this window has not been seen when the refreshes below run.
    w->startHidden();
    setThree(CommOk, "10000001 11000000 0000000", {220, 220, 50});
    for (int i = 0; i < 3; ++i)
        w->mainTimer();
    // Nothing decoded while unseen.
    QVERIFY(!movie(*w, "threeFlowLabel"));
    // movie() returns null for a missing label as well as for an empty one, so this holds whether
    // or not the labels have been built by now.
    QVERIFY(!movie(*w, "singleFlowLabel"));
    // The tray click shows the window, and the picture of the present state plays.
    w->iconActivated(QSystemTrayIcon::Trigger);
    if (w->isMinimized())
        w->showNormal();   // no system tray: the start was minimised instead
    QCOMPARE(movieName(*w, "threeFlowLabel"), QStringLiteral(":/image/gif/three/On_norm.gif"));
    QCOMPARE(movie(*w, "threeFlowLabel")->state(), QMovie::Running);
}

void PowerFlowTest::noMovieWhileCoveredOrElsewhere_data()
{
    // Covered wholly by other windows or on another desktop, as the desktop tells; or
    // the window seen with another page than the picture's in front.
    QTest::addColumn<bool>("desktop");
    QTest::newRow("covered or on another desktop") << true;
    QTest::newRow("another page") << false;
}

void PowerFlowTest::noMovieWhileCoveredOrElsewhere()
{
    QFETCH(bool, desktop);
    QStringList log;
    RecordingView sd("sd", &log), sc("sc", &log), sr("sr", &log);
    auto w = shownWindow(1);
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Asked about the window once it is on the screen.
    QCOMPARE(m_fakes->visibility.watched, quint64(w->winId()));
    setSingle(CommOk, "00000000", 230, 230);
    w->mainTimer();
    QPointer<QMovie> m = movie(*w, "singleFlowLabel");
    QCOMPARE(m->fileName(), QStringLiteral(":/image/gif/On_inv.gif"));
    QCOMPARE(m->state(), QMovie::Running);
    QLabel *flow = label(*w, "singleFlowLabel");
    auto *tabs = w->findChild<QTabWidget *>(QStringLiteral("singleTabs"));
    // One switch for both ways of losing sight of the picture: the fake platform reports the
    // window unseen, or tab 1 comes forward in place of the picture's tab 0. The window itself
    // stays shown in both cases.
    const auto hidePicture = [&](bool hidden) {
        if (desktop)
            m_fakes->visibility.setUnseen(hidden);
        else
            tabs->setCurrentIndex(hidden ? 1 : 0);
    };

    hidePicture(true);
    QCOMPARE(m->state(), QMovie::Paused);
    const int frame = m->currentFrameNumber();
    // The refresh's own pending layout and paint go first.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents();
    // Made once the movie is paused, so its frame count should stay 0. An entry in its list would
    // be a repaint of the label that no frame asked for.
    FramePaints paints(m);
    flow->installEventFilter(&paints);
    QTest::qWait(300);   // several frames' worth
    QCOMPARE(m->currentFrameNumber(), frame);
    QVERIFY(paints.paints.isEmpty());
    // Seen again in the same state: the movie goes on from its frame.
    hidePicture(false);
    QCOMPARE(m->state(), QMovie::Running);
    QCOMPARE(m->currentFrameNumber(), frame);

    // The views are filled only while the window is seen (the other page is seen).
    w->setLiveViews(FamilyViews{&sd, &sc, nullptr, &sr}, FamilyViews());
    // The views were connected just before, so the log covers only what follows. Two refreshes
    // tell a skipped fill from one done once: unseen gives no entries, another page gives two full
    // rounds.
    hidePicture(true);
    setSingle(CommOk, "00000001", 230, 0);
    w->mainTimer();
    w->mainTimer();
    if (desktop) {
        QCOMPARE(log, QStringList());
        QCOMPARE(movie(*w, "singleFlowLabel"), m.data());
    } else {
        QCOMPARE(log, (QStringList{"sd:fill", "sr:fill", "sc:fill", "sd:fill", "sr:fill", "sc:fill"}));
    }
    QVERIFY(movie(*w, "singleFlowLabel")->state() != QMovie::Running);
    // Seen again after the UPS went on battery: the battery's animation from its first
    // frame, and the views caught up at once.
    log.clear();
    hidePicture(false);
    QCOMPARE(movieName(*w, "singleFlowLabel"), QStringLiteral(":/image/gif/On_batt.gif"));
    QCOMPARE(movie(*w, "singleFlowLabel")->state(), QMovie::Running);
    // A movie loaded for the new state starts at its beginning and does not take over the frame
    // number of the one it replaces.
    QCOMPARE(movie(*w, "singleFlowLabel")->currentFrameNumber(), 0);
    // An unseen window missed its fills and makes them up in the moment it is seen. With only the
    // page changed, the views were filled all along and turning back adds nothing.
    QCOMPARE(log, desktop ? (QStringList{"sd:fill", "sr:fill", "sc:fill"}) : QStringList());
}

void PowerFlowTest::onePaintPassPerFrame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("flowLabel");
    QTest::newRow("single-phase, on inverter") << 1 << "singleFlowLabel";
    // The component pictures over the picture are painted in the same pass.
    QTest::newRow("three-phase, normal") << 2 << "threeFlowLabel";
}

void PowerFlowTest::onePaintPassPerFrame()
{
    QFETCH(int, type);
    QFETCH(QString, flowLabel);
    auto w = shownWindow(type);
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Both records are filled whatever the type, and the window takes the one of its own family.
    // This spares the test a branch.
    setSingle(CommOk, "00000000", 230, 230);
    setThree(CommOk, "10000001 11000000 0000000", {220, 220, 50});
    w->mainTimer();
    // Lets layout and painting left over from showing the window finish first, so that they are
    // not counted against a frame.
    QCoreApplication::processEvents();
    QLabel *flow = label(*w, flowLabel.toLatin1().constData());
    QMovie *m = flow->movie();
    QCOMPARE(m->state(), QMovie::Running);

    FramePaints paints(m);
    // The window is watched as well as all its descendants, since a repaint of any of them beside
    // the picture would be wasted work. Widgets created after this point would go unnoticed.
    w->installEventFilter(&paints);
    for (QWidget *child : w->findChildren<QWidget *>())
        child->installEventFilter(&paints);
    // Eight frames through the movie's own timer: the loop of six and round again.
    WAIT_VERIFY(paints.frames >= 9, 20000);
    // No further frame can begin while the notes are read. The loop leaves out count 0, whose
    // paints came before the first counted frame, and stops at 7, so that the last frame, perhaps
    // not painted yet, is not judged.
    m->stop();
    // The paints after frame k came belong to frame k + 1: it paints its picture's label
    // once, in the pass of its frame, and no widget twice.
    for (int k = 1; k < 8; ++k) {
        const QHash<QObject *, int> counts = paints.during(k);
        // Fails on 0 as well as on 2: a frame that was never painted is as wrong as one painted
        // twice. The loop below needs no such check, because widgets without a paint are not in
        // the hash.
        QCOMPARE(counts.value(flow), 1);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()->objectName()));
    }
}

// Supplies main() with a QApplication, which the widgets need. The class is declared in a source
// file, so its moc output has to be included below for the slots to be found and linked.
QTEST_MAIN(PowerFlowTest)
#include "tst_powerflow.moc"
