#include <QWidget>
#include <QWindow>
#include <QtTest>

#include "platform/fakeplatform.h"
#include "ui/windowexposure.h"

// Whether a window can be seen, from its own state, the window system's expose events and
// the desktop's answers (a fake desktop), offscreen.
class WindowExposureTest : public QObject {
    Q_OBJECT
private slots:
    void hiddenIsNotSeen();
    void shownAndExposedIsSeen();
    void desktopAnswers();
    void minimisedIsNotSeen();
    void exposeEventTellsChange();
    void stopEndsTheWatch();
};

namespace {
// A window that tells its exposure of each show, as a main window does.
class Window : public QWidget {
public:
    Window() { resize(200, 100); }
    WindowExposure exposure{*this, [this] { ++changes; }};
    int changes = 0;

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        exposure.windowShown();
    }
};
}

void WindowExposureTest::hiddenIsNotSeen()
{
    FakePlatform fakes;
    Window window;
    QVERIFY(!window.exposure.shown());
    QVERIFY(!window.exposure.seen());
    QCOMPARE(fakes.visibility.watches, 0);
}

void WindowExposureTest::shownAndExposedIsSeen()
{
    FakePlatform fakes;
    Window window;
    window.show();
    // Until the window system answers, a shown window counts as seen.
    QVERIFY(window.exposure.shown());
    QVERIFY(window.exposure.seen());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.changes > 0);
    QVERIFY(window.exposure.seen());
    // The desktop is asked about the window once it stands on the screen, and only once.
    QCOMPARE(fakes.visibility.watches, 1);
    QCOMPARE(fakes.visibility.watched, quint64(window.winId()));
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(fakes.visibility.watches, 1);
}

void WindowExposureTest::desktopAnswers()
{
    FakePlatform fakes;
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int before = window.changes;
    fakes.visibility.setUnseen(true);
    QVERIFY(window.exposure.shown());
    QVERIFY(!window.exposure.seen());
    QCOMPARE(window.changes, before + 1);
    fakes.visibility.setUnseen(false);
    QVERIFY(window.exposure.seen());
    QCOMPARE(window.changes, before + 2);
}

void WindowExposureTest::minimisedIsNotSeen()
{
    FakePlatform fakes;
    Window window;
    window.showMinimized();
    QVERIFY(!window.exposure.shown());
    QVERIFY(!window.exposure.seen());
    window.showNormal();
    QVERIFY(window.exposure.shown());
    QVERIFY(window.exposure.seen());
}

void WindowExposureTest::exposeEventTellsChange()
{
    FakePlatform fakes;
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int before = window.changes;
    // Each answer of the window system is passed on; the desktop is not asked again.
    QExposeEvent exposed{QRegion(0, 0, 200, 100)};
    QCoreApplication::sendEvent(window.windowHandle(), &exposed);
    QCOMPARE(window.changes, before + 1);
    QCOMPARE(fakes.visibility.watches, 1);
    // Another window's expose events are not its own.
    QWindow other;
    QCoreApplication::sendEvent(&other, &exposed);
    QCOMPARE(window.changes, before + 1);
}

void WindowExposureTest::stopEndsTheWatch()
{
    FakePlatform fakes;
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    fakes.visibility.setUnseen(true);
    QVERIFY(!window.exposure.seen());
    window.exposure.stop();
    QCOMPARE(fakes.visibility.watched, quint64(0));
    // The desktop's answers reach it no more, and the last one is forgotten.
    const int before = window.changes;
    fakes.visibility.setUnseen(false);
    fakes.visibility.setUnseen(true);
    QCOMPARE(window.changes, before);
    QVERIFY(window.exposure.seen());
}

QTEST_MAIN(WindowExposureTest)
#include "tst_windowexposure.moc"
