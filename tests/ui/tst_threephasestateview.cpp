// The three-phase state view: the operating mode and the battery summary by precedence,
// every lamp rule, the link texts and the look without a link, and a refresh that
// repaints only what changed.

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QtTest>

#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "ui/threephasestateview.h"

namespace {

// Panel p's child at (x, y) of the given type; panels at x 24, 286, 466 of the form.
template<class T>
T *at(const QWidget &form, int x, int y, int width = -1)
{
    // The width is compared when it is given, to tell a lamp from another label at the same
    // corner. With the default of -1 the first widget at that position is taken.
    for (T *w : form.findChildren<T *>())
        if (w->mapTo(&form, QPoint(0, 0)) == QPoint(x, y) && (width < 0 || w->width() == width))
            return w;
    return nullptr;
}

const int panelX[3] = {24, 286, 466};
// The lamp labels differ in width from panel to panel, so lampOf() passes the width along with the
// position.
const int lampWidth[3] = {24, 171, 183};

QString lampOf(const QWidget &form, int panel, int row)
{
    // Rows are 35 pixels apart below the panel's top. Panel 2, row 2 gives x = 466 + 4 = 470 and y
    // = 162 + 8 + 70 = 240.
    QLabel *lamp = at<QLabel>(form, panelX[panel] + 4, 162 + 8 + 35 * row, lampWidth[panel]);
    if (!lamp)
        return QStringLiteral("<none>");
    // The colour is found by comparing the shown picture pixel by pixel with the lamp images in
    // the resources, so a scaled or redrawn lamp comes out as "<other>".
    const QImage shown = lamp->pixmap(Qt::ReturnByValue).toImage();
    for (const char *colour : {"green", "red", "gray", "yellow"})
        if (shown == QPixmap(QStringLiteral(":/image/%1_small.png").arg(QLatin1String(colour))).toImage())
            return QLatin1String(colour);
    return QStringLiteral("<other>");
}

QString captionOf(const QWidget &form, int panel, int row)
{
    // The captions sit 27 pixels into panel 0 but 28 pixels into the other two.
    QLabel *l = at<QLabel>(form, panelX[panel] + (panel == 0 ? 27 : 28), 162 + 8 + 35 * row);
    return l ? l->text() : QStringLiteral("<none>");
}

// Reads the value column of panel 0, the one panel whose rows have a text beside the lamp.
QString panelValue(const QWidget &form, int row)
{
    QLabel *l = at<QLabel>(form, 24 + 161, 162 + 8 + 35 * row);
    return l ? l->text() : QStringLiteral("<none>");
}

// The widgets that got a paint event.
class PaintedWidgets final : public QObject {
public:
    // Holds each widget once, however often it is painted, in the order of the first paint.
    QList<QObject *> painted;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted.contains(watched))
            painted.append(watched);
        // Returning false lets the event through, so the watched widgets still paint normally.
        return false;
    }
};

// The paints that a refresh asked for, done.
void settle()
{
    // Handling one event can post another, such as an update request that leads to a paint, so a
    // single pass could leave work pending and spill it into the next measurement.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QString statusValue(const QWidget &form, int row)
{
    // The four status fields are 27 pixels apart: row 3 lies at y = 27 + 81 = 108.
    QLineEdit *e = at<QLineEdit>(form, 230, 27 + 27 * row);
    return e ? e->text() : QStringLiteral("<none>");
}

// All items at rest (static switch on the inverter, utility normal, all on), then the
// given item values.
void setItems(const QList<QPair<int, int>> &values)
{
    // All 23 items are written on each call, so nothing from an earlier call or test survives.
    for (int i = 0; i < 23; ++i)
        tphDisplaySnapshot.status[i].setValue(0);
    // For these items 1 is the resting state. At 0 they would show a stopped rectifier or
    // inverter, a static switch on bypass, or an abnormal or open bypass.
    for (int i : {0, 7, 8, 9, 10})
        tphDisplaySnapshot.status[i].setValue(1);
    // The given values are applied last and so override the resting ones; if an item is listed
    // twice, the later entry counts.
    for (const auto &v : values)
        tphDisplaySnapshot.status[v.first].setValue(short(v.second));
    tphDisplaySnapshot.commState = CommOk;
}

} // namespace

class ThreePhaseStateViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { initAnalogTexts(); }

    // Reads the form without calling updateData(), so these are the texts and the lamp it is built
    // with, independent of the snapshot.
    void beforeFirstRefresh()
    {
        ThreePhaseStateView form;
        QCOMPARE(panelValue(form, 0), QStringLiteral("DisConnect"));
        QCOMPARE(lampOf(form, 0, 0), QStringLiteral("gray"));
        QCOMPARE(panelValue(form, 1), QStringLiteral("Normal"));
        QCOMPARE(panelValue(form, 2), QStringLiteral("Run Stop"));
        QCOMPARE(panelValue(form, 3), QStringLiteral("Run Stop"));
        QCOMPARE(panelValue(form, 4), QStringLiteral("Abnormal"));
        QCOMPARE(panelValue(form, 5), QStringLiteral("Open"));
        QCOMPARE(captionOf(form, 1, 0), QStringLiteral("Battery Status"));
        QCOMPARE(captionOf(form, 0, 0), QStringLiteral("Communication status"));
        QCOMPARE(captionOf(form, 2, 4), QStringLiteral("EPO"));
    }

    // The rows fix the precedence: item 8 at 0 means bypass whatever the rest says, then item 22
    // at 1 means bypass, then item 2 at 1 means battery, and what remains is line mode.
    void operatingMode_data()
    {
        QTest::addColumn<int>("staticSwitch");
        QTest::addColumn<int>("upsMode");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("mode");
        QTest::newRow("static switch on bypass") << 0 << 0 << 0 << QStringLiteral("Bypass Mode");
        QTest::newRow("static switch before backup") << 0 << 0 << 1 << QStringLiteral("Bypass Mode");
        // Item 2 is set as well here, so this row shows that item 22 wins over the battery state.
        QTest::newRow("ups mode bypass") << 1 << 1 << 1 << QStringLiteral("Bypass Mode");
        QTest::newRow("on battery") << 1 << 0 << 1 << QStringLiteral("Battery Mode");
        QTest::newRow("line") << 1 << 0 << 0 << QStringLiteral("Line Mode");
    }
    void operatingMode()
    {
        QFETCH(int, staticSwitch);
        QFETCH(int, upsMode);
        QFETCH(int, system);
        QFETCH(QString, mode);
        setItems({{8, staticSwitch}, {22, upsMode}, {2, system}});
        ThreePhaseStateView form;
        form.updateData();
        QCOMPARE(statusValue(form, 1), mode);
    }

    void statusTexts()
    {
        setItems({{1, 1}, {3, 1}, {8, 1}});
        ThreePhaseStateView form;
        form.updateData();
        QCOMPARE(statusValue(form, 0), QStringLiteral("Boost Charge"));
        QCOMPARE(statusValue(form, 2), QStringLiteral("Three in One out"));
        QCOMPARE(statusValue(form, 3), QStringLiteral("Inverter Mode"));
        // The value 2 for item 1 has no text, and the field must become empty instead of keeping
        // "Boost Charge" from the refresh before.
        setItems({{1, 2}, {8, 0}});
        form.updateData();
        QCOMPARE(statusValue(form, 0), QString());
        QCOMPARE(statusValue(form, 3), QStringLiteral("Bypass Mode"));
    }

    void batterySummary_data()
    {
        QTest::addColumn<int>("lowShutdown");
        QTest::addColumn<int>("low");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("lamp");
        // With both items set the shutdown caption must win. The lamp is red either way, so the
        // caption alone reveals the order.
        QTest::newRow("both") << 1 << 1 << QStringLiteral("Low Battery Shutdown") << QStringLiteral("red");
        QTest::newRow("shutdown") << 1 << 0 << QStringLiteral("Low Battery Shutdown") << QStringLiteral("red");
        QTest::newRow("low") << 0 << 1 << QStringLiteral("Low Battery") << QStringLiteral("red");
        QTest::newRow("normal") << 0 << 0 << QStringLiteral("Battery Normal") << QStringLiteral("green");
    }
    void batterySummary()
    {
        QFETCH(int, lowShutdown);
        QFETCH(int, low);
        QFETCH(QString, caption);
        QFETCH(QString, lamp);
        setItems({{5, lowShutdown}, {4, low}});
        ThreePhaseStateView form;
        form.updateData();
        QCOMPARE(captionOf(form, 1, 0), caption);
        QCOMPARE(lampOf(form, 1, 0), lamp);
    }

    // Panel, row, item, value, lamp, panel 1 text.
    void lamps_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("lamp");
        QTest::addColumn<QString>("text");
        // Item 19 works the other way round from the rest of panel 0: here 0 is the good, green
        // state and 1 the fault.
        QTest::newRow("utility normal") << 0 << 1 << 19 << 0 << "green" << "Normal";
        QTest::newRow("utility fail") << 0 << 1 << 19 << 1 << "red" << "Fail";
        QTest::newRow("rectifier stopped") << 0 << 2 << 0 << 0 << "red" << "Run Stop";
        QTest::newRow("rectifier running") << 0 << 2 << 0 << 1 << "green" << "Operating";
        QTest::newRow("inverter stopped") << 0 << 3 << 7 << 0 << "red" << "Run Stop";
        QTest::newRow("inverter running") << 0 << 3 << 7 << 1 << "green" << "Operating";
        QTest::newRow("bypass ac abnormal") << 0 << 4 << 9 << 0 << "red" << "Abnormal";
        QTest::newRow("bypass ac normal") << 0 << 4 << 9 << 1 << "green" << "Normal";
        QTest::newRow("bypass breaker open") << 0 << 5 << 10 << 0 << "red" << "Open";
        QTest::newRow("bypass breaker on") << 0 << 5 << 10 << 1 << "green" << "On";
        // The items for rows 1 to 5, hence the index r - 1. Row 0 of this panel is the battery
        // summary, which depends on two items and is tested in batterySummary().
        const int battery[5] = {11, 20, 21, 6, 15};
        for (int r = 1; r <= 5; ++r) {
            QTest::addRow("battery panel %d set", r) << 1 << r << battery[r - 1] << 1 << "red" << "";
            QTest::addRow("battery panel %d clear", r) << 1 << r << battery[r - 1] << 0 << "gray" << "";
        }
        // This panel has no summary row, so the row number is the index. A set item is red and a
        // clear one gray, where panel 0 uses green for its good state.
        const int shutdown[6] = {17, 14, 12, 13, 18, 16};
        for (int r = 0; r <= 5; ++r) {
            QTest::addRow("shutdown panel %d set", r) << 2 << r << shutdown[r] << 1 << "red" << "";
            QTest::addRow("shutdown panel %d clear", r) << 2 << r << shutdown[r] << 0 << "gray" << "";
        }
    }
    void lamps()
    {
        QFETCH(int, panel);
        QFETCH(int, row);
        QFETCH(int, item);
        QFETCH(int, value);
        QFETCH(QString, lamp);
        QFETCH(QString, text);
        // One item leaves its resting value per row, so the lamp under test can be traced to that
        // item.
        setItems({{item, value}});
        ThreePhaseStateView form;
        form.updateData();
        QCOMPARE(lampOf(form, panel, row), lamp);
        if (panel == 0)
            QCOMPARE(panelValue(form, row), text);
    }

    // The refresh runs every second: values as they were repaint nothing; a lamp that
    // changes repaints itself.
    void steadyRefreshRepaintsNothing()
    {
        // Two faults are set so that the unchanged state also includes red lamps, not just resting
        // ones.
        setItems({{4, 1}, {19, 1}});
        ThreePhaseStateView form;
        form.resize(684, 396);   // its page in the window
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // This refresh changes the freshly built form and causes paints. They are settled before
        // the filter goes in, so that they are not counted.
        form.updateData();
        settle();
        PaintedWidgets paints;
        // The filter watches the child widgets and not the form itself, so a paint of the form's
        // own background is not recorded.
        for (QWidget *w : form.findChildren<QWidget *>())
            w->installEventFilter(&paints);
        form.updateData();
        settle();
        // The second refresh sees the same snapshot. A setter called without comparing old and new
        // values could trigger a paint and fail here.
        QCOMPARE(paints.painted, QList<QObject *>());

        // The earlier faults are repeated because setItems() resets the rest. The sole difference
        // is item 12, which drives row 2 of panel 2.
        setItems({{4, 1}, {19, 1}, {12, 1}});
        form.updateData();
        settle();
        QCOMPARE(lampOf(form, 2, 2), QStringLiteral("red"));
        QLabel *lamp = at<QLabel>(form, panelX[2] + 4, 162 + 8 + 35 * 2, lampWidth[2]);
        QVERIFY(paints.painted.contains(lamp));
        // The lamp one row above did not change and must stay unpainted, which shows that the
        // refresh does not repaint the whole panel.
        QVERIFY(!paints.painted.contains(at<QLabel>(form, panelX[2] + 4, 162 + 8 + 35 * 1, lampWidth[2])));
    }

    // The group lookup is static and needs no form. One item is checked for each of the groups 0
    // to 3.
    void itemGroups()
    {
        QCOMPARE(ThreePhaseStateView::statusItemGroup(8), 0);
        QCOMPARE(ThreePhaseStateView::statusItemGroup(10), 1);
        QCOMPARE(ThreePhaseStateView::statusItemGroup(19), 2);
        QCOMPARE(ThreePhaseStateView::statusItemGroup(22), 3);
    }

    // The states without a working link. The text and lamp for CommOk are checked at the start of
    // linkTexts(), before the state is changed.
    void linkTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lamp");
        QTest::newRow("none") << 0 << "<font color=red>No Communication</font>" << "red";
        QTest::newRow("connecting") << 1 << "<font color='#FFCC00'>Connecting</font>" << "yellow";
        QTest::newRow("lost") << 3 << "<font color=red>Failed</font>" << "red";
        QTest::newRow("disconnecting") << 4 << "<font color=red>Disconnecting</font>" << "red";
    }
    void linkTexts()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(QString, lamp);
        // Faults in all three panels light lamps first, so that the gray ones checked later prove
        // that showNoComm() cleared them.
        setItems({{4, 1}, {19, 1}, {12, 1}});
        ThreePhaseStateView form;
        form.updateData();
        QCOMPARE(panelValue(form, 0), QStringLiteral("<font color=green>Successful</font>"));
        QCOMPARE(lampOf(form, 0, 0), QStringLiteral("green"));
        QCOMPARE(statusValue(form, 1), QStringLiteral("Line Mode"));

        // showNoComm() takes its text and lamp from commState, so the state has to be set before
        // the call.
        tphDisplaySnapshot.commState = state;
        form.showNoComm();
        QCOMPARE(panelValue(form, 0), text);
        QCOMPARE(lampOf(form, 0, 0), lamp);
        QCOMPARE(panelValue(form, 1), QString());
        QCOMPARE(lampOf(form, 0, 1), QStringLiteral("gray"));
        QCOMPARE(lampOf(form, 1, 0), QStringLiteral("gray"));
        // The battery caption keeps the text of the last refresh while its lamp goes gray. The
        // values in panel 0 and the four status fields are emptied instead.
        QCOMPARE(captionOf(form, 1, 0), QStringLiteral("Low Battery"));
        QCOMPARE(lampOf(form, 2, 2), QStringLiteral("gray"));
        for (int row = 0; row < 4; ++row)
            QCOMPARE(statusValue(form, row), QString());
    }
};

QTEST_MAIN(ThreePhaseStateViewTest)
#include "tst_threephasestateview.moc"
