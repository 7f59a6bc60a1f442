/*
 * Checks the status bar's texts first as strings and then in the labels that show them. Most tests
 * make their own Bar, a small main window with a panel, call build and then the show functions,
 * and read the labels by object name, so no label text passes from one test to the next. The
 * labels exist only after build, except the power-off warning, which appears on first use. The
 * last tests show the window, because shared widths and painted colours can be judged only in a
 * laid-out bar.
 */
#include <QLabel>
#include <QMainWindow>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include "core/devicemode.h"
#include "tests/support/waitfor.h"
#include "tests/support/widgettestsupport.h"
#include "ui/mainwindow.h"
#include "ui/statusbarpanel.h"
#include "ui/windowtexts.h"
#include "widgets/elidedlabel.h"

// The status bar on its own, in a bare main window offscreen: the texts for the port, the
// link's and the modem's states, the power-off warning, and the width they share.
class StatusBarPanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void smsText_data();
    void smsText();
    void upsPortTranslated_data();
    void upsPortTranslated();
    void portText_data();
    void portText();
    void stateText_data();
    void stateText();
    void labelsBuiltOnce();
    void smsStateWithoutTextKeepsLast();
    void powerOffWarning();
    void textsShareWindowWidth();
    void redTextsReadOnBar_data();
    void redTextsReadOnBar();
};

namespace {
// Holds a window and its panel for one test. The panel starts without labels, and each test calls
// build itself, since the state before it is tested too.
struct Bar {
    QMainWindow window;
    StatusBarPanel *panel = nullptr;
    Bar()
    {
        // A fixed starting size gives the texts a known width to share.
        window.resize(640, 480);
        window.setStatusBar(new QStatusBar(&window));
        panel = new StatusBarPanel(*window.statusBar());
    }
    // Gives null when there is no elided label of that name, which powerOffWarning uses to see
    // that the warning has not been made yet. The run-time text is looked up as a plain QLabel
    // instead.
    ElidedLabel *label(const char *name) const
    {
        return window.findChild<ElidedLabel *>(QLatin1String(name));
    }
};

// Lets a rich-text document strip the tags and resolve the entities, leaving the words as a user
// reads them.
QString plainOf(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

}

void StatusBarPanelTest::initTestCase()
{
    // The caption is a global that the panel puts in front of each state. The colon is not part of
    // it; the panel adds that.
    stateCaption = QStringLiteral("State");
}

// The rows follow the order of the decisions. Switched off gives no text whatever the rest says.
// State 0 is a closed port, 1 a failed open, 2 leaves the choice to the SIM state, and from 3 up
// the modem counts as connected. A negative state gives no text.
void StatusBarPanelTest::smsText_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("modemState");
    QTest::addColumn<int>("simState");
    QTest::addColumn<bool>("upsPort");
    QTest::addColumn<QString>("text");
    QTest::newRow("off") << false << 3 << 0 << false << QString();
    QTest::newRow("off, modem port the UPS's") << false << 1 << 0 << true << QString();
    QTest::newRow("port closed") << true << 0 << 0 << false << "SMS:Serial port close";
    QTest::newRow("open failed") << true << 1 << 0 << false
                                 << "SMS:<font color=#ff8a80>Serial port open failure</font>";
    QTest::newRow("modem port the UPS's") << true << 1 << 0 << true
                                          << "SMS:<font color=#ff8a80>Serial port is the UPS's port</font>";
    // The flag names why an open failed; any other state keeps its own text.
    QTest::newRow("port closed, flag set") << true << 0 << 0 << true << "SMS:Serial port close";
    QTest::newRow("connected, flag set") << true << 3 << 0 << true << "SMS:Modem connection successful";
    QTest::newRow("no SIM") << true << 2 << 0 << false << "SMS:No SIM";
    QTest::newRow("not registered") << true << 2 << 1 << false << "SMS:SIM not register";
    QTest::newRow("modem fails") << true << 2 << 2 << false << "SMS:Modem connection failure";
    // An SIM state outside 0 to 2 has no text of its own; smsStateWithoutTextKeepsLast shows what
    // the label does then.
    QTest::newRow("unknown SIM state") << true << 2 << 7 << false << QString();
    QTest::newRow("connected") << true << 3 << 0 << false << "SMS:Modem connection successful";
    QTest::newRow("beyond connected") << true << 9 << 0 << false << "SMS:Modem connection successful";
    QTest::newRow("negative modem state") << true << -1 << 0 << false << QString();
}

void StatusBarPanelTest::smsText()
{
    QFETCH(bool, enabled);
    QFETCH(int, modemState);
    QFETCH(int, simState);
    QFETCH(bool, upsPort);
    QFETCH(QString, text);
    // The function is static and works from its arguments alone, so no bar is needed here.
    QCOMPARE(StatusBarPanel::smsText(enabled, modemState, simState, upsPort), text);
}

void StatusBarPanelTest::upsPortTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    // One row for each catalogue, named after it, so a failure names the language.
    for (const char *language : {"zh", "zh_tw", "pt", "it", "ru", "sp", "pl"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// A modem port that is the UPS's is named in the bar in every language, apart from a port
// that merely failed; the catalogues' red parts take the bar's red.
void StatusBarPanelTest::upsPortTranslated()
{
    QFETCH(QString, catalogue);
    QTranslator translator;
    QVERIFY(translator.load(":/language/" + catalogue + ".qm"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // A failing check returns from the test at once. The guard takes the translator out on that
    // way too; otherwise later tests, which expect English, would fail with it.
    const auto untranslate = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const QString page = QCoreApplication::translate("MainWindow", "Serial port is the UPS's port");
    // When a catalogue lacks an entry, translate hands back the source text, so a difference shows
    // that the entry is there.
    QVERIFY2(page != QLatin1String("Serial port is the UPS's port"), qPrintable(page));
    const QString caption = QCoreApplication::translate("MainWindow", "SMS:");
    // The expected text is put together from the two translated parts and the bar's red, so a
    // catalogue cannot change the colour or drop the caption.
    QCOMPARE(StatusBarPanel::smsText(true, 1, 0, true), caption + "<font color=#ff8a80>" + page + "</font>");
    QVERIFY(StatusBarPanel::smsText(true, 1, 0, true) != StatusBarPanel::smsText(true, 1, 0, false));
    Bar bar;
    bar.panel->build(-1);
    bar.panel->showSms(true, 1, 0, true);
    // The label is read without its markup: a user must see the translated caption and reason and
    // no leftover tags.
    QCOMPARE(plainOf(bar.label("smsLabel")->fullText()), caption + page);
    // These texts come with red parts in the catalogues. Each must hold the bar's own shade and no
    // trace of the named colour.
    for (const QString &text : {StatusBarPanel::smsText(true, 1, 0, false), bar.panel->stateText(0),
                                bar.panel->stateText(3), bar.panel->stateText(4)}) {
        QVERIFY2(text.contains(QLatin1String("<font color=#ff8a80>")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("color=red")), qPrintable(text));
    }
}

// A stored problem replaces the port's name only if the type is a COM type, the problem belongs to
// the port being shown and its text is not empty. With COM3 shown, a problem of COM9 leaves
// "Port:COM3".
void StatusBarPanelTest::portText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("problemPort");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("text");
    const int com = int(DeviceMode::SinglePhaseCom);
    QTest::newRow("COM port") << com << QString() << QString() << "Port:COM3";
    QTest::newRow("three-phase COM port") << int(DeviceMode::ThreePhaseCom) << QString() << QString() << "Port:COM3";
    // The reason is put into rich text, so its angle brackets must be escaped; otherwise
    // "<locked>" would be taken for a tag and vanish.
    QTest::newRow("problem of the port") << com << "COM3" << "Busy <locked>"
                                         << "Port:<font color=#ff8a80>Busy &lt;locked&gt;</font>";
    QTest::newRow("problem of another port") << com << "COM9" << "Busy" << "Port:COM3";
    QTest::newRow("problem forgotten") << com << "COM3" << QString() << "Port:COM3";
    QTest::newRow("USB ignores the problem") << int(DeviceMode::SinglePhaseUsb) << "COM3" << "Busy" << "Port:USB";
    QTest::newRow("three-phase USB") << int(DeviceMode::ThreePhaseUsb) << QString() << QString() << "Port:USB";
    QTest::newRow("Reza(VUD)") << int(DeviceMode::RezaVud) << QString() << QString() << "Port:Reza(VUD)";
    QTest::newRow("unknown type") << 99 << QString() << QString() << QString();
}

void StatusBarPanelTest::portText()
{
    QFETCH(int, type);
    QFETCH(QString, problemPort);
    QFETCH(QString, problem);
    QFETCH(QString, text);
    Bar bar;
    bar.panel->build(-1);
    // Set before the port is shown, because portText looks the problem up at the time it is
    // called.
    bar.panel->setComPortProblem(problemPort, problem);
    QCOMPARE(bar.panel->portText(type, QStringLiteral("COM3")), text);
    bar.panel->showPort(type, QStringLiteral("COM3"));
    // An unknown type leaves the label as it was.
    QCOMPARE(bar.label("portLabel")->fullText(), text);
}

// States 0, 3 and 4 are red, 1 is yellow and 2 has no colour. A number outside the table gives the
// caption alone and must not read past its ends.
void StatusBarPanelTest::stateText_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::newRow("no communication") << 0 << "State: <font color=#ff8a80>No Communication</font>";
    QTest::newRow("connecting") << 1 << "State: <font color=yellow>Connecting</font>";
    QTest::newRow("successful") << 2 << "State: Successful";
    QTest::newRow("failure") << 3 << "State: <font color=#ff8a80>Failure</font>";
    QTest::newRow("open failed") << 4 << "State: <font color=#ff8a80>Open Failed</font>";
    QTest::newRow("beyond the table") << 5 << "State: ";
    QTest::newRow("negative") << -2 << "State: ";
}

void StatusBarPanelTest::stateText()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    Bar bar;
    bar.panel->build(-1);
    QCOMPARE(bar.panel->stateText(state), text);
    bar.panel->showState(state);
    QCOMPARE(bar.label("stateLabel")->fullText(), text);
    // -1 is "no family": the last text stays.
    bar.panel->showState(-1);
    QCOMPARE(bar.label("stateLabel")->fullText(), text);
}

void StatusBarPanelTest::labelsBuiltOnce()
{
    // Follows one panel from before build to after a second build, so the order of the calls below
    // matters.
    Bar bar;
    QVERIFY(!bar.panel->isBuilt());
    QVERIFY(!bar.window.findChild<QLabel *>(QStringLiteral("runTimeLabel")));
    // Nothing to show before the labels exist, and nothing breaks.
    bar.panel->showPort(int(DeviceMode::SinglePhaseCom), QStringLiteral("COM3"));
    bar.panel->showRunTime(5);
    bar.panel->setSmsEnabled(false);
    bar.panel->fit();

    bar.panel->build(2);
    QVERIFY(bar.panel->isBuilt());
    // The text written by build has no space after the colon, unlike the "State: Successful" that
    // stateText gives.
    QCOMPARE(bar.label("stateLabel")->fullText(), QStringLiteral("State:Successful"));
    // A second build must leave the existing labels in place; the loop finds exactly one of each
    // name.
    bar.panel->build(2);
    for (const char *name : {"runTimeLabel", "stateLabel", "portLabel", "smsLabel"})
        QCOMPARE(bar.window.findChildren<QLabel *>(QLatin1String(name)).size(), 1);
    auto *run = bar.window.findChild<QLabel *>(QStringLiteral("runTimeLabel"));
    // The size is taken while a short time is shown. The longest text tried, 999d:23:59:59, must
    // fit without changing it, so the other texts do not move as the days add up.
    const QSize room = run->size();
    bar.panel->showRunTime(999u * 86400u + 86399u);
    QCOMPARE(run->text(), QStringLiteral("Run time:") + formatRunTime(999u * 86400u + 86399u));
    QCOMPARE(run->size(), room);
}

// Two cases give an empty text but are treated differently: an unknown SIM state leaves the last
// message standing, while switching the messages off clears the label.
void StatusBarPanelTest::smsStateWithoutTextKeepsLast()
{
    Bar bar;
    bar.panel->build(-1);
    bar.panel->showSms(true, 2, 0, false);
    QCOMPARE(bar.label("smsLabel")->fullText(), QStringLiteral("SMS:No SIM"));
    bar.panel->showSms(true, 2, 7, false);
    QCOMPARE(bar.label("smsLabel")->fullText(), QStringLiteral("SMS:No SIM"));
    bar.panel->showSms(false, 2, 0, false);
    QCOMPARE(bar.label("smsLabel")->fullText(), QString());
}

void StatusBarPanelTest::powerOffWarning()
{
    Bar bar;
    bar.panel->build(-1);
    // An empty warning with no label yet must not create one.
    bar.panel->setPowerOffWarning(QString(), QString());
    QVERIFY(!bar.label("powerOffLabel"));
    bar.panel->setPowerOffWarning(QStringLiteral("No power-off"), QStringLiteral("The guard is not running."));
    ElidedLabel *warning = bar.label("powerOffLabel");
    QVERIFY(warning);
    QCOMPARE(warning->fullText(), QStringLiteral("No power-off"));
    // The first argument is what the bar shows, the second the longer explanation the label keeps
    // as its whole text.
    QCOMPARE(warning->wholeText(), QStringLiteral("The guard is not running."));
    QVERIFY(warning->styleSheet().contains(QStringLiteral("rgb(255, 200, 0)")));
    bar.panel->setPowerOffWarning(QString(), QString());
    // The window is not shown in this test, so isVisible would be false in any case; isHidden
    // tells whether the label itself was hidden.
    QVERIFY(warning->isHidden());
    bar.panel->setPowerOffWarning(QStringLiteral("Again"), QString());
    // The hidden label is used again, so the pointer taken earlier must still be the one found.
    QCOMPARE(bar.label("powerOffLabel"), warning);
    QVERIFY(!warning->isHidden());
}

void StatusBarPanelTest::textsShareWindowWidth()
{
    Bar bar;
    bar.window.show();
    // The bar has its real width only once the window is on screen, and the shares are worked out
    // from that.
    QVERIFY(QTest::qWaitForWindowExposed(&bar.window));
    bar.panel->build(-1);
    // 138 characters, far more than the window has room for, so the port text has to be cut.
    const QString longPort = QStringLiteral("/dev/serial/by-id/") + QString(120, QLatin1Char('x'));
    bar.panel->showPort(int(DeviceMode::SinglePhaseCom), longPort);
    bar.panel->showState(4);
    bar.panel->showSms(true, 1, 0, false);
    bar.panel->setPowerOffWarning(QStringLiteral("The shutdown guard cannot run: ") + QString(80, QLatin1Char('y')),
                                  QString());
    auto *run = bar.window.findChild<QLabel *>(QStringLiteral("runTimeLabel"));
    // The run time counts with the width it has, the others with the most they are allowed. If
    // even those limits add up to no more than the window, no mix of texts can push it wider.
    int total = run->width();
    for (const char *name : {"portLabel", "stateLabel", "smsLabel", "powerOffLabel"})
        total += bar.label(name)->maximumWidth();
    QVERIFY2(total <= bar.window.width(), qPrintable(QString::number(total)));
    // The cut port is read whole.
    ElidedLabel *port = bar.label("portLabel");
    // hasMore tells that the label shows less than it holds; the full name must still be in its
    // whole text.
    QVERIFY(port->hasMore());
    QVERIFY(port->wholeText().contains(longPort));
}

// Each row turns one label red by one cause. A state of none is not passed to the panel at all, so
// that label keeps what build gave it.
void StatusBarPanelTest::redTextsReadOnBar_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("commState");
    QTest::addColumn<int>("modemState");
    QTest::addColumn<bool>("upsPort");
    const int none = -1;
    QTest::newRow("port reason") << "portLabel" << "Busy" << none << none << false;
    QTest::newRow("failure") << "stateLabel" << QString() << 3 << none << false;
    QTest::newRow("no communication") << "stateLabel" << QString() << 0 << none << false;
    QTest::newRow("open failed") << "stateLabel" << QString() << 4 << none << false;
    QTest::newRow("modem port failed") << "smsLabel" << QString() << none << 1 << false;
    QTest::newRow("modem port the UPS's") << "smsLabel" << QString() << none << 1 << true;
}

// A red text short enough to show whole has neither tool tip nor box: as painted on the
// window's own picture, its glyphs stand out from the bar at 4.5:1 at least.
void StatusBarPanelTest::redTextsReadOnBar()
{
    QFETCH(QString, label);
    QFETCH(QString, problem);
    QFETCH(int, commState);
    QFETCH(int, modemState);
    QFETCH(bool, upsPort);
    Bar bar;
    // The colours are judged against the real background picture, not the plain grey of a default
    // palette.
    const QPixmap picture(QStringLiteral(":/image/bg.png"));
    QVERIFY(!picture.isNull());
    QPalette palette = bar.window.palette();
    palette.setBrush(QPalette::Window, QBrush(picture));
    bar.window.setPalette(palette);
    // The window takes the picture's exact size, so the picture is neither repeated nor cut and
    // the bar lies over the part meant for it.
    bar.window.setFixedSize(picture.size());
    bar.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar.window));
    bar.panel->build(-1);
    // An empty reason counts as no problem, so in the rows for the other labels the port reads
    // plainly.
    bar.panel->setComPortProblem(QStringLiteral("COM3"), problem);
    bar.panel->showPort(int(DeviceMode::SinglePhaseCom), QStringLiteral("COM3"));
    if (commState != -1)
        bar.panel->showState(commState);
    if (modemState != -1)
        bar.panel->showSms(true, modemState, 0, upsPort);
    ElidedLabel *shown = bar.label(label.toLatin1().constData());
    QVERIFY(shown);
    // The bar laid out again: each text in its own place, this one given its room and
    // shown whole, so with no tool tip and no box.
    const auto settled = [&] {
        // Every visible label with a width is compared with each of the others, because before the
        // layout has run they may still lie on top of one another.
        const QList<QLabel *> labels = bar.window.statusBar()->findChildren<QLabel *>();
        for (QLabel *a : labels) {
            for (QLabel *b : labels) {
                if (a != b && a->isVisible() && b->isVisible() && a->width() > 0 && b->width() > 0
                    && a->geometry().intersects(b->geometry()))
                    return false;
            }
        }
        // The label is wide enough for its text and shows the full text, not a shortened one.
        return shown->isVisible() && shown->width() >= shown->sizeHint().width() && shown->text() == shown->fullText();
    };
    // Layout work runs through the event loop, so the condition is waited for and not tested just
    // once.
    WAIT_VERIFY(settled(), 5000);
    QVERIFY(!shown->hasMore());
    QVERIFY(shown->toolTip().isEmpty());

    // The whole window is grabbed and the label's area cut out of it, so that the background
    // painted by the window is there behind the glyphs. The label's corner is mapped to window
    // coordinates for that.
    const QImage window = bar.window.grab().toImage();
    const QImage area = window.copy(QRect(shown->mapTo(&bar.window, QPoint(0, 0)), shown->size()));
    // Glyphs cover less of the label than the ground behind them, so the commonest colour is the
    // background.
    const QRgb background = commonestColour(area, area.rect());
    // The bar's dark band, not the window's light body.
    QVERIFY2(luminance(background) < 0.05, qPrintable(QColor(background).name()));
    // The glyphs of the red part: red well above green and blue (the white caption's
    // pixels are grey). The most saturated of them is fully covered: the colour the text
    // is painted in.
    int redPixels = 0;
    int mostRed = 0;
    QRgb painted = 0;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const QRgb p = area.pixel(x, y);
            // How far red stands above the stronger of the other two. The bar's red, ff8a80, gives
            // 255 - 138 = 117, while white and greys give 0. Below 40 a pixel is caption,
            // background or a faint glyph edge and is passed over.
            const int red = qRed(p) - qMax(qGreen(p), qBlue(p));
            if (red < 40)
                continue;
            ++redPixels;
            // Pixels at a glyph's edge are mixed with the background and come out less red, so the
            // largest value belongs to one that shows the pure text colour.
            if (red > mostRed) {
                mostRed = red;
                painted = p;
            }
        }
    }
    // Makes sure that red text was painted at all. With no red pixel, painted would still be 0,
    // and the ratio below would say nothing about the text.
    QVERIFY2(redPixels >= 10, qPrintable(QString::number(redPixels)));
    const double ratio = contrast(painted, background);
    // The message gives both colours and the ratio with two decimals, so a failure can be
    // understood without the picture.
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                          .arg(QColor(painted).name(), QColor(background).name())
                                          .arg(ratio, 0, 'f', 2)));
}

// The bar is built from widgets and painted, so a full QApplication is needed; the moc file
// follows for the class declared in this source file.
QTEST_MAIN(StatusBarPanelTest)
#include "tst_statusbarpanel.moc"
