#include <QImage>
#include <QLabel>
#include <QSystemTrayIcon>

#include "tests/support/monitorsession.h"
#include "tests/support/waitfor.h"
#include "ui/trayicon.h"
#include "widgets/branding.h"
#include "widgets/elidedlabel.h"

// The whole monitor in the test process against the simulated UPS, for what only the
// window shows: its title, the status bar's state and port texts and the tray picture
// following the link as it comes, goes and comes back.
class MonitorWindowTest : public monitortest::MonitorTest {
    Q_OBJECT
public:
    using MonitorTest::MonitorTest;

private slots:
    void windowFollowsTheLink();
};

using namespace monitortest;

namespace {
QImage argb(const QPixmap &p)
{
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The whole text: a long port name (a link in a deep temporary folder) is cut on screen.
QString labelText(MainWindow *w, const char *name)
{
    if (auto *elided = w->findChild<ElidedLabel *>(QLatin1String(name)))
        return elided->fullText();
    auto *label = w->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label>");
}
}

void MonitorWindowTest::windowFollowsTheLink()
{
    MonitorSession session;
    QVERIFY(session.prepare({}));
    const QString successful = QStringLiteral("State: Successful");
    const QString failure = QStringLiteral("State: <font color=#ff8a80>Failure</font>");

    bool played = false;
    const int result = session.run(m_app, [&] {
        MainWindow *w = mainWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("CorvaneV2.0(20181030)"));
        auto *tray = w->findChild<QSystemTrayIcon *>();
        QVERIFY(tray);
        const QImage logo = argb(Branding::logo());
        const QImage crossed = argb(Branding::crossedLogo());
        QVERIFY(!logo.isNull());
        QVERIFY(logo != crossed);
        const auto trayPicture = [&] { return argb(tray->icon().pixmap(logo.size())); };

        QVERIFY2(waittest::waitFor([&] { return labelText(w, "stateLabel") == successful; }, 10000),
                 qPrintable(labelText(w, "stateLabel")));
        QCOMPARE(labelText(w, "portLabel"), QStringLiteral("Port:") + session.sim.slavePath());
        QVERIFY(!w->trayIcon().showsCrossedLogo());
        QCOMPARE(trayPicture(), logo);
        QVERIFY(QRegularExpression(QStringLiteral("^Run time:00:00:\\d\\d$"))
                    .match(labelText(w, "runTimeLabel")).hasMatch());

        // The UPS stops answering: two failed polls lose the link.
        SimFault silent;
        silent.silent = true;
        session.sim.setFault(silent);
        QVERIFY2(waittest::waitFor([&] { return labelText(w, "stateLabel") == failure; }, 10000),
                 qPrintable(labelText(w, "stateLabel")));
        QVERIFY(w->trayIcon().showsCrossedLogo());
        QCOMPARE(trayPicture(), crossed);

        session.sim.clearFaults();
        QVERIFY2(waittest::waitFor([&] { return labelText(w, "stateLabel") == successful; }, 10000),
                 qPrintable(labelText(w, "stateLabel")));
        QVERIFY(!w->trayIcon().showsCrossedLogo());
        QCOMPARE(trayPicture(), logo);
        QVERIFY(waittest::waitFor([&] { return inOrder(session.alarmLogCodes(), {73, 74, 73}); }, 5000));
        played = true;
    });
    QCOMPARE(result, 0);
    QVERIFY(played);
}

int main(int argc, char **argv)
{
    return execWithApp<MonitorWindowTest>(argc, argv);
}

#include "tst_monitorwindow.moc"
