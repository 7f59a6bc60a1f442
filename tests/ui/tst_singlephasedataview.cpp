// The single-phase data view: readings, time rows and lamps for the states of a UPS
// and its link, and the two layouts of the time rows.

#include <memory>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWriteLocker>
#include <QtTest>

#include "battery/battbridge.h"
#include "core/countdownstate.h"
#include "core/settingsrecords.h"
#include "core/upsrecords.h"
#include "core/vocabulary.h"
#include "ui/singlephasedataview.h"
#include "ui/windowtexts.h"

namespace {
// batteryParam is shared under a lock, so the flag is written with the write lock held. The locker
// releases it when the function returns.
void setBattflag(bool on)
{
    QWriteLocker lock(&batteryParamLock);
    batteryParam.Battflag = on;
}

// A healthy UPS on a working link.
void setHealthySnapshot()
{
    SphDisplaySnapshot &s = sphDisplaySnapshot;
    s.commState = CommOk;
    // Several values have more than one decimal on purpose, so that values can check the rounding:
    // 230.04 goes down to 230.0, 27.36 up to 27.4.
    const float values[9] = {229.5f, 0, 230.04f, 37, 50, 27.36f, 31.25f, 100, 0};
    for (int i = 0; i < 9; ++i)
        s.analog[i].setValue(values[i]);
    for (StatusItem &item : s.status)
        item.setValue(0);
}

// Tells a lamp's colour by its pixels, since the label holds a pixmap and not the name of its
// file. The shown picture is compared with each of the four lamp images; a question mark means
// that none matched, which makes the caller's comparison fail with a readable result.
QString lampFile(const QLabel *picture)
{
    const QImage shown = picture->pixmap(Qt::ReturnByValue).toImage();
    for (const char *name : {"gray", "green", "red", "yellow"}) {
        // Images of different pixel formats do not compare equal, so the loaded file is first
        // brought to the format of the shown one.
        if (shown == QImage(QStringLiteral(":/image/%1.png").arg(QLatin1String(name))).convertToFormat(shown.format()))
            return QLatin1String(name);
    }
    return QStringLiteral("?");
}
}

// Besides the snapshot, the view reads further globals: the battery flag, the discharge and
// countdown times, the day count and the remaining-time estimate. init puts all of them back
// before each row, and the tests then tell apart three ways of filling the view: updateData,
// showNoComm and clearData.
class SinglePhaseDataViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void construction();
    void values();
    void lamps_data();
    void lamps();
    void noLink_data();
    void noLink();
    void timeRows_data();
    void timeRows();
    void clearKeepsTimes();
    void layouts_data();
    void layouts();

private:
    std::unique_ptr<SinglePhaseDataView> m_form;
    QLineEdit *edit(const QString &name) { return m_form->findChild<QLineEdit *>(name); }
    QLabel *label(const QString &name) { return m_form->findChild<QLabel *>(name); }
};

void SinglePhaseDataViewTest::initTestCase()
{
    // Fixes the decimal point in the texts compared below before the first view is built.
    QLocale::setDefault(QLocale::c());
    initAnalogTexts();
    // The captions of the time rows come from a global list, in the order discharge, countdown,
    // remaining. It is filled here because the views built in init take their captions from it.
    timeRowCaptions = QStringList{"Battery Discharge Time", "Shutdown System Countdown",
                                  "Battery Remaining Time"};
}

void SinglePhaseDataViewTest::init()
{
    // The flag has to be set before the view is built, because the constructor chooses the layout
    // of the time rows by it.
    setBattflag(true);
    setHealthySnapshot();
    batteryDischargeTime = QTime(0, 0, 0);
    shutdownCountdownTime = QTime(0, 0, 0);
    shutdownCountdownDays = 0;
    BattEstimatorIo.remainEstimate = 0;
    m_form = std::make_unique<SinglePhaseDataView>();
}

// Where each widget stands is the design's; that no text is cut or covered and no widget
// leaves its page or lies over another, tst_textsfit checks in every language.
void SinglePhaseDataViewTest::construction()
{
    QCOMPARE(m_form->objectName(), QString("SinglePhaseDataView"));
    QCOMPARE(m_form->windowTitle(), QString("Form"));
    QLabel *caption = label("analog0Caption");
    QCOMPARE(caption->text(), QString("Input Voltage"));
    QCOMPARE(caption->property("infotxt"), QVariant(true));
    QVERIFY(caption->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(label("analog6Caption")->text(), QString("Temperature"));
    QLineEdit *box = edit("analog7Value");
    QVERIFY(!box->isEnabled());
    QCOMPARE(box->property("line"), QVariant(false));
    // The snapshot already holds 100 for this reading, yet a new view shows zero: the readings
    // wait for the first updateData.
    QCOMPARE(box->text(), QString("0.0 %"));
    QCOMPARE(edit("remainingValue")->text(), QString("0 min"));
    QCOMPARE(edit("remainingValue")->property("value"), QVariant(true));
    QCOMPARE(edit("countdownCaption")->text(), QString("Shutdown System Countdown"));
    QCOMPARE(edit("countdownCaption")->property("value"), QVariant(false));
    // The lamps stand in the status box, each picture just left of its own caption.
    auto *statusBox = m_form->findChild<QGroupBox *>();
    QVERIFY(statusBox);
    // Pictures and captions are paired by the number in their names, from 0 to 5, and both must be
    // direct children of the status box so that their positions can be compared.
    for (int k = 0; k < 6; ++k) {
        QLabel *picture = label(QStringLiteral("lamp%1Picture").arg(k));
        QLabel *text = label(QStringLiteral("lamp%1Caption").arg(k));
        QVERIFY(picture && text);
        QCOMPARE(picture->parentWidget(), statusBox);
        QCOMPARE(text->parentWidget(), statusBox);
        const QRect p = picture->geometry();
        const QRect t = text->geometry();
        // The caption starts after the picture, with a gap no wider than the picture itself. A
        // picture 16 wide at x 10 has its right edge at 25, so the caption may start from 26 to
        // 41.
        QVERIFY2(p.right() < t.left() && t.left() - p.right() <= p.width(), qPrintable(QString::number(k)));
        // The picture's middle must fall within the height of its caption, which puts the two on
        // one line.
        QVERIFY2(p.center().y() >= t.top() && p.center().y() <= t.bottom(), qPrintable(QString::number(k)));
    }
    // A lamp has no colour before the first update, even though the link in the snapshot is
    // working.
    QCOMPARE(lampFile(label("lamp0Picture")), QString("gray"));
}

void SinglePhaseDataViewTest::values()
{
    m_form->updateData();
    QCOMPARE(edit("analog0Value")->text(), QString("229.5 V"));
    QCOMPARE(edit("analog4Value")->text(), QString("50.0 Hz"));
    QCOMPARE(edit("analog2Value")->text(), QString("230.0 V"));
    QCOMPARE(edit("analog3Value")->text(), QString("37.0 %"));
    QCOMPARE(edit("analog5Value")->text(), QString("27.4 V"));
    // 31.25 lies exactly half way between two tenths and must be rounded up.
    QCOMPARE(edit("analog6Value")->text(), QString("31.3 C"));
    QCOMPARE(edit("analog7Value")->text(), QString("100.0 %"));
}

// Item is the index of the one status item set to 1, or -1 for none. The UPS and utility lamps
// change both caption and colour, from green to red. The last three keep their caption and go from
// gray to red.
void SinglePhaseDataViewTest::lamps_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("pictures");
    const QStringList healthyCaptions{"Successful Communication", "UPS Normal", "Utility Normal",
                                      "Battery Low", "Test in Progress", "Shutdown Active"};
    QTest::newRow("healthy") << -1 << healthyCaptions
                             << QStringList{"green", "green", "green", "gray", "gray", "gray"};
    QTest::newRow("UPS fault") << 4
        << QStringList{"Successful Communication", "UPS Fault", "Utility Normal",
                       "Battery Low", "Test in Progress", "Shutdown Active"}
        << QStringList{"green", "red", "green", "gray", "gray", "gray"};
    QTest::newRow("utility fault") << 7
        << QStringList{"Successful Communication", "UPS Normal", "Utility Fault",
                       "Battery Low", "Test in Progress", "Shutdown Active"}
        << QStringList{"green", "green", "red", "gray", "gray", "gray"};
    QTest::newRow("battery low") << 6 << healthyCaptions
                                 << QStringList{"green", "green", "green", "red", "gray", "gray"};
    QTest::newRow("test") << 2 << healthyCaptions
                          << QStringList{"green", "green", "green", "gray", "red", "gray"};
    QTest::newRow("shutdown active") << 1 << healthyCaptions
                                     << QStringList{"green", "green", "green", "gray", "gray", "red"};
}

void SinglePhaseDataViewTest::lamps()
{
    QFETCH(int, item);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, pictures);
    // init has set all items to 0, so at most one is on and a change in any other lamp would be a
    // fault of the mapping.
    if (item >= 0)
        sphDisplaySnapshot.status[item].setValue(1);
    m_form->updateData();
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(label(QStringLiteral("lamp%1Caption").arg(k))->text(), captions.at(k));
        QCOMPARE(lampFile(label(QStringLiteral("lamp%1Picture").arg(k))), pictures.at(k));
    }
}

// The state is the number stored in commState. Only connecting is yellow; a lost link and one that
// was never there are both red but have different texts.
void SinglePhaseDataViewTest::noLink_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::newRow("connecting") << 1 << "Connecting" << "yellow";
    QTest::newRow("lost") << 3 << "Communication Failure" << "red";
    QTest::newRow("no communication") << 0 << "No Communication" << "red";
}

void SinglePhaseDataViewTest::noLink()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    // Two alarms and an estimate are put on screen with the link still up. Without them the gray
    // lamps and zeros after showNoComm would prove little.
    sphDisplaySnapshot.status[SphStatus::UpsFault].setValue(1);
    sphDisplaySnapshot.status[SphStatus::ShutdownActive].setValue(1);
    BattEstimatorIo.remainEstimate = 37;
    m_form->updateData();
    // A running estimate is written as the bare number, while the cleared box reads "0 min" with
    // its unit.
    QCOMPARE(edit("remainingValue")->text(), QString("37"));

    sphDisplaySnapshot.commState = state;
    // The times change after the update, so the texts below show that showNoComm reads them anew
    // while it clears the measured values.
    batteryDischargeTime = QTime(0, 12, 5);
    shutdownCountdownTime = QTime(2, 3, 4);
    shutdownCountdownDays = 1;
    m_form->showNoComm();
    QCOMPARE(label("lamp0Caption")->text(), text);
    QCOMPARE(lampFile(label("lamp0Picture")), picture);
    // With no link the first two of these captions name what the lamp stands for and not a state:
    // "UPS Status" in place of "UPS Fault". The list starts at lamp 1, hence k - 1.
    const QStringList labels{"UPS Status", "Utility Status", "Battery Low", "Test in Progress",
                             "Shutdown Active"};
    for (int k = 1; k < 6; ++k) {
        QCOMPARE(label(QStringLiteral("lamp%1Caption").arg(k))->text(), labels.at(k - 1));
        QCOMPARE(lampFile(label(QStringLiteral("lamp%1Picture").arg(k))), QString("gray"));
    }
    QCOMPARE(edit("analog0Value")->text(), QString("0.0 V"));
    QCOMPARE(edit("analog4Value")->text(), QString("0.0 Hz"));
    QCOMPARE(edit("analog6Value")->text(), QString("0.0 C"));
    QCOMPARE(edit("analog3Value")->text(), QString("0.0 %"));
    QCOMPARE(edit("remainingValue")->text(), QString("0 min"));
    QCOMPARE(edit("dischargeValue")->text(), QString("00:12:05"));
    // No day count while the link is down.
    QCOMPARE(edit("countdownValue")->text(), QString("02:03:04"));
}

// The day count appears only when it is not 0: one day with 02:03:04 gives "1Day,02:03:04", and no
// days the time alone.
void SinglePhaseDataViewTest::timeRows_data()
{
    QTest::addColumn<QTime>("discharge");
    QTest::addColumn<QTime>("countdown");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("dischargeText");
    QTest::addColumn<QString>("countdownText");
    QTest::newRow("with days") << QTime(1, 0, 9) << QTime(2, 3, 4) << 1 << "01:00:09"
                               << "1Day,02:03:04";
    QTest::newRow("without days") << QTime(0, 0, 59) << QTime(2, 3, 4) << 0 << "00:00:59"
                                  << "02:03:04";
    // A QTime made without arguments is invalid, and its text is empty, so the boxes stay blank
    // and do not show midnight.
    QTest::newRow("invalid times") << QTime() << QTime() << 0 << "" << "";
}

void SinglePhaseDataViewTest::timeRows()
{
    QFETCH(QTime, discharge);
    QFETCH(QTime, countdown);
    QFETCH(int, days);
    batteryDischargeTime = discharge;
    shutdownCountdownTime = countdown;
    shutdownCountdownDays = days;
    m_form->updateData();
    QTEST(edit("dischargeValue")->text(), "dischargeText");
    QTEST(edit("countdownValue")->text(), "countdownText");
}

// clearData differs from showNoComm in the time rows: it leaves the texts that stand there and
// does not read the times again. The readings, the estimate and the lamps go back to their
// starting look.
void SinglePhaseDataViewTest::clearKeepsTimes()
{
    batteryDischargeTime = QTime(0, 5, 0);
    shutdownCountdownTime = QTime(0, 1, 30);
    BattEstimatorIo.remainEstimate = 12;
    sphDisplaySnapshot.status[SphStatus::UtilityFail].setValue(1);
    m_form->updateData();
    // Changed after the update on purpose. The box must go on reading 00:05:00; 00:09:00 would
    // mean that clearData had read the new time.
    batteryDischargeTime = QTime(0, 9, 0);
    m_form->clearData();
    QCOMPARE(edit("dischargeValue")->text(), QString("00:05:00"));
    QCOMPARE(edit("countdownValue")->text(), QString("00:01:30"));
    QCOMPARE(edit("remainingValue")->text(), QString("0 min"));
    QCOMPARE(edit("analog2Value")->text(), QString("0.0 V"));
    // The first lamp gets a neutral caption here, where showNoComm writes the state of the link.
    QCOMPARE(label("lamp0Caption")->text(), QString("Communication status"));
    QCOMPARE(lampFile(label("lamp0Picture")), QString("gray"));
    QCOMPARE(label("lamp2Caption")->text(), QString("Utility Status"));
    QCOMPARE(lampFile(label("lamp2Picture")), QString("gray"));
}

void SinglePhaseDataViewTest::layouts_data()
{
    QTest::addColumn<bool>("battflag");
    QTest::newRow("estimation on") << true;
    QTest::newRow("estimation off") << false;
}

// The time rows: caption above value, the shown columns side by side left to right, the
// same whether built for the setting or re-laid out from the other one, and the two
// layouts apart.
void SinglePhaseDataViewTest::layouts()
{
    QFETCH(bool, battflag);
    QStringList faults;
    // Checks one layout and returns the places of its six boxes for comparison. Faults are
    // gathered in a list and reported at the end, because a failing QVERIFY leaves by a plain
    // return, which a lambda that returns a value cannot do.
    const auto rows = [this, &faults](bool estimation) {
        const char *const names[3] = {"discharge", "countdown", "remaining"};
        QList<QRect> places;
        QRect previous;
        for (int i = 0; i < 3; ++i) {
            QLineEdit *caption = edit(QLatin1String(names[i]) + QLatin1String("Caption"));
            QLineEdit *value = edit(QLatin1String(names[i]) + QLatin1String("Value"));
            // Discharge and countdown show in both layouts; only the remaining time depends on the
            // estimation.
            const bool shown = i < 2 || estimation;
            if (caption->isVisible() != shown || value->isVisible() != shown)
                faults << QStringLiteral("%1 shown: %2").arg(QLatin1String(names[i])).arg(value->isVisible());
            // Caption and value must share their left edge and width, and the caption's middle
            // must lie above the top of the value.
            if (caption->x() != value->x() || caption->width() != value->width()
                || caption->geometry().center().y() >= value->y())
                faults << QStringLiteral("%1 caption not above its value").arg(QLatin1String(names[i]));
            // Each shown column starts beyond the right edge of the one before, at the same
            // height. The first has no predecessor, so it is left out.
            if (shown && i > 0 && (value->x() <= previous.right() || value->y() != previous.y()))
                faults << QStringLiteral("%1 not right of the column before").arg(QLatin1String(names[i]));
            // Hidden boxes are recorded too, so both layouts give lists of the same length.
            places << caption->geometry() << value->geometry();
            previous = value->geometry();
        }
        return places;
    };
    setBattflag(battflag);
    // init has built a view with the estimation on, so the view is built again to let the
    // constructor see this row's setting.
    m_form = std::make_unique<SinglePhaseDataView>();
    // A child counts as visible only when its window is shown, so the visibility checks in rows
    // need this.
    m_form->show();
    const QList<QRect> built = rows(battflag);
    // Goes over to the other layout and back. The places must differ in between and then match
    // those of the constructor exactly, so both ways of laying out agree.
    m_form->applyBattLayout(!battflag);
    QVERIFY(rows(!battflag) != built);
    m_form->applyBattLayout(battflag);
    QCOMPARE(rows(battflag), built);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    // The hidden remaining-time box still follows the estimate.
    BattEstimatorIo.remainEstimate = 41;
    m_form->updateData();
    QCOMPARE(edit("remainingValue")->text(), QString("41"));
}

// Creates the QApplication that the widgets and pixmaps need; the moc file comes last because the
// test class stands in this source file.
QTEST_MAIN(SinglePhaseDataViewTest)
#include "tst_singlephasedataview.moc"
