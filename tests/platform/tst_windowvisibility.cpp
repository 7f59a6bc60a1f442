// The X11 side of a window's visibility, on a private Xvfb with no window manager: the
// test plays the other windows and the window manager's desktop properties, and the
// watcher answers on its own connection.

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

#include <QtTest>

#include "platform/linuxwindowvisibility.h"
#include "tests/support/waitfor.h"
#include "tests/support/xcbproperties.h"
#include "tests/support/xvfbserver.h"

class WindowVisibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void coveredWholly_data();
    void coveredWholly();
    void otherDesktop_data();
    void otherDesktop();
    void hiddenState();
    void stopEndsAnswers();
    void noSuchWindow();
    void serverGoneAnswersSeen();

private:
    quint32 newWindow(int x, int y, int width, int height);
    void setCardinal(quint32 window, const char *name, quint32 value);
    void setAtoms(quint32 window, const char *name, const QList<quint32> &atoms);
    void deleteProperty(quint32 window, const char *name);
    quint32 atom(const char *name);
    void coverWholeThenUncover();
    // Waits until the server has done everything asked so far.
    void sync();

    std::unique_ptr<XvfbServer> m_server;
    xcb_connection_t *m_x = nullptr;
    quint32 m_root = 0;
    quint32 m_window = 0;
    QList<bool> m_answers;
    std::unique_ptr<LinuxWindowVisibility> m_watcher;
};

void WindowVisibilityTest::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("Xvfb is not installed");
    m_server = std::make_unique<XvfbServer>();
    QVERIFY2(!m_server->display().isEmpty(), "Xvfb gave no display number");
    m_x = xcb_connect(m_server->display().toLatin1().constData(), nullptr);
    QVERIFY(!xcb_connection_has_error(m_x));
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
}

void WindowVisibilityTest::cleanupTestCase()
{
    m_watcher.reset();
    if (m_x)
        xcb_disconnect(m_x);
    m_server.reset();
}

void WindowVisibilityTest::init()
{
    m_answers.clear();
    m_window = newWindow(100, 100, 200, 150);
    sync();
    m_watcher = std::make_unique<LinuxWindowVisibility>(m_server->display());
    m_watcher->watch(m_window, [this](bool unseen) { m_answers.append(unseen); });
}

void WindowVisibilityTest::cleanup()
{
    m_watcher.reset();
    deleteProperty(m_root, "_NET_CURRENT_DESKTOP");
    xcb_destroy_window(m_x, m_window);
    sync();
}

quint32 WindowVisibilityTest::newWindow(int x, int y, int width, int height)
{
    const quint32 id = xcb_generate_id(m_x);
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data;
    const uint32_t values[] = {screen->black_pixel, 1};
    xcb_create_window(m_x, XCB_COPY_FROM_PARENT, id, m_root, int16_t(x), int16_t(y), uint16_t(width),
                      uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(m_x, id);
    return id;
}

// A window over the whole screen, then gone: the watcher answers unseen, then seen.
void WindowVisibilityTest::coverWholeThenUncover()
{
    const quint32 whole = newWindow(0, 0, 800, 600);
    sync();
    WAIT_COMPARE(m_answers, QList<bool>{true}, 5000);
    xcb_destroy_window(m_x, whole);
    sync();
    WAIT_COMPARE(m_answers, (QList<bool>{true, false}), 5000);
}

quint32 WindowVisibilityTest::atom(const char *name)
{
    return xcbAtom(m_x, name);
}

void WindowVisibilityTest::setCardinal(quint32 window, const char *name, quint32 value)
{
    xcbSetCardinal(m_x, window, name, value);
    sync();
}

void WindowVisibilityTest::setAtoms(quint32 window, const char *name, const QList<quint32> &atoms)
{
    const QVector<quint32> values = atoms.toVector();
    xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, window, atom(name), XCB_ATOM_ATOM, 32, uint32_t(values.size()),
                        values.constData());
    sync();
}

void WindowVisibilityTest::deleteProperty(quint32 window, const char *name)
{
    xcb_delete_property(m_x, window, atom(name));
    sync();
}

void WindowVisibilityTest::sync()
{
    std::free(xcb_get_input_focus_reply(m_x, xcb_get_input_focus(m_x), nullptr));
}

void WindowVisibilityTest::coveredWholly_data()
{
    QTest::addColumn<QRect>("other");
    QTest::addColumn<bool>("unseen");
    QTest::newRow("whole window and more") << QRect(50, 50, 400, 300) << true;
    QTest::newRow("exactly the window") << QRect(100, 100, 200, 150) << true;
    QTest::newRow("all but a column") << QRect(101, 100, 200, 150) << false;
    QTest::newRow("beside it") << QRect(400, 100, 100, 100) << false;
}

void WindowVisibilityTest::coveredWholly()
{
    QFETCH(QRect, other);
    QFETCH(bool, unseen);
    const quint32 cover = newWindow(other.x(), other.y(), other.width(), other.height());
    sync();
    if (unseen) {
        WAIT_COMPARE(m_answers, QList<bool>{true}, 5000);
        // The other window goes: seen again.
        xcb_unmap_window(m_x, cover);
        sync();
        WAIT_COMPARE(m_answers, (QList<bool>{true, false}), 5000);
    } else {
        // A second cover over everything comes after the first in the watcher's events:
        // the first answer is its own.
        coverWholeThenUncover();
        if (QTest::currentTestFailed())
            return;
    }
    xcb_destroy_window(m_x, cover);
    sync();
}

void WindowVisibilityTest::otherDesktop_data()
{
    QTest::addColumn<quint32>("windowDesktop");
    QTest::addColumn<quint32>("currentDesktop");
    QTest::addColumn<bool>("unseen");
    QTest::newRow("same desktop") << 1u << 1u << false;
    QTest::newRow("another desktop") << 2u << 0u << true;
    QTest::newRow("on every desktop") << 0xFFFFFFFFu << 3u << false;
}

void WindowVisibilityTest::otherDesktop()
{
    QFETCH(quint32, windowDesktop);
    QFETCH(quint32, currentDesktop);
    QFETCH(bool, unseen);
    // The window manager names the desktops, then puts the window on one.
    setCardinal(m_root, "_NET_CURRENT_DESKTOP", 1);
    setCardinal(m_window, "_NET_WM_DESKTOP", windowDesktop);
    setCardinal(m_root, "_NET_CURRENT_DESKTOP", currentDesktop);
    if (unseen) {
        WAIT_COMPARE(m_answers, QList<bool>{true}, 5000);
        // The user switches to the window's desktop.
        setCardinal(m_root, "_NET_CURRENT_DESKTOP", windowDesktop);
        WAIT_COMPARE(m_answers, (QList<bool>{true, false}), 5000);
        // And away again; then the window leaves the manager's desktops altogether.
        setCardinal(m_root, "_NET_CURRENT_DESKTOP", windowDesktop + 1);
        WAIT_COMPARE(m_answers, (QList<bool>{true, false, true}), 5000);
        deleteProperty(m_window, "_NET_WM_DESKTOP");
        WAIT_COMPARE(m_answers, (QList<bool>{true, false, true, false}), 5000);
    } else {
        // A cover over everything comes after the desktops in the watcher's events: the
        // first answer is its own.
        coverWholeThenUncover();
        if (QTest::currentTestFailed())
            return;
        // Another desktop becomes the current one.
        setCardinal(m_root, "_NET_CURRENT_DESKTOP", currentDesktop + 1);
        if (windowDesktop != 0xFFFFFFFFu)
            WAIT_COMPARE(m_answers, (QList<bool>{true, false, true}), 5000);
        // On every desktop: still seen, which a cover shows once more.
        const quint32 again = newWindow(0, 0, 800, 600);
        sync();
        if (windowDesktop == 0xFFFFFFFFu)
            WAIT_COMPARE(m_answers, (QList<bool>{true, false, true}), 5000);
        xcb_destroy_window(m_x, again);
        sync();
    }
    deleteProperty(m_window, "_NET_WM_DESKTOP");
}

// A window manager that leaves a minimised or shaded window mapped marks it hidden.
void WindowVisibilityTest::hiddenState()
{
    const quint32 above = atom("_NET_WM_STATE_ABOVE");
    const quint32 hidden = atom("_NET_WM_STATE_HIDDEN");
    setAtoms(m_window, "_NET_WM_STATE", {above});
    setAtoms(m_window, "_NET_WM_STATE", {above, hidden});
    WAIT_COMPARE(m_answers, QList<bool>{true}, 5000);
    setAtoms(m_window, "_NET_WM_STATE", {above});
    WAIT_COMPARE(m_answers, (QList<bool>{true, false}), 5000);
    setAtoms(m_window, "_NET_WM_STATE", {hidden});
    WAIT_COMPARE(m_answers, (QList<bool>{true, false, true}), 5000);
    deleteProperty(m_window, "_NET_WM_STATE");
    WAIT_COMPARE(m_answers, (QList<bool>{true, false, true, false}), 5000);
}

void WindowVisibilityTest::stopEndsAnswers()
{
    setCardinal(m_root, "_NET_CURRENT_DESKTOP", 0);
    setCardinal(m_window, "_NET_WM_DESKTOP", 1);
    WAIT_COMPARE(m_answers, QList<bool>{true}, 5000);
    m_watcher->stop();
    setCardinal(m_window, "_NET_WM_DESKTOP", 0);
    const quint32 cover = newWindow(0, 0, 800, 600);
    sync();
    // Watched again, the window is followed anew: its desktop is the current one, and
    // the cover comes off.
    m_watcher->watch(m_window, [this](bool unseen) { m_answers.append(unseen); });
    xcb_unmap_window(m_x, cover);
    sync();
    xcb_map_window(m_x, cover);
    sync();
    WAIT_COMPARE(m_answers, (QList<bool>{true, true}), 5000);
    xcb_destroy_window(m_x, cover);
    sync();
    WAIT_COMPARE(m_answers, (QList<bool>{true, true, false}), 5000);
    deleteProperty(m_window, "_NET_WM_DESKTOP");
}

void WindowVisibilityTest::noSuchWindow()
{
    LinuxWindowVisibility watcher(m_server->display());
    QList<bool> answers;
    watcher.watch(m_window + 1000, [&answers](bool unseen) { answers.append(unseen); });
    // The window that is watched (the test's) goes behind a cover: only its watcher answers.
    const quint32 cover = newWindow(0, 0, 800, 600);
    sync();
    WAIT_COMPARE(m_answers, QList<bool>{true}, 5000);
    QCOMPARE(answers, QList<bool>());
    xcb_destroy_window(m_x, cover);
    sync();
}

// The X server ends under a covered window: the watcher answers seen once, lets its
// socket watch go from inside that watch's own signal, and is then destroyed cleanly.
void WindowVisibilityTest::serverGoneAnswersSeen()
{
    auto server = std::make_unique<XvfbServer>();
    QVERIFY(!server->display().isEmpty());
    xcb_connection_t *x = xcb_connect(server->display().toLatin1().constData(), nullptr);
    QVERIFY(!xcb_connection_has_error(x));
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t values[] = {screen->black_pixel, 1};
    const auto makeWindow = [&](int16_t at, uint16_t width, uint16_t height) {
        const quint32 id = xcb_generate_id(x);
        xcb_create_window(x, XCB_COPY_FROM_PARENT, id, screen->root, at, at, width, height, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT,
                          values);
        xcb_map_window(x, id);
        std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
        return id;
    };
    const quint32 window = makeWindow(100, 200, 150);
    QList<bool> answers;
    auto watcher = std::make_unique<LinuxWindowVisibility>(server->display());
    watcher->watch(window, [&answers](bool unseen) { answers.append(unseen); });
    makeWindow(0, 800, 600);
    WAIT_COMPARE(answers, QList<bool>{true}, 5000);

    server.reset();
    WAIT_COMPARE(answers, (QList<bool>{true, false}), 5000);
    QTest::qWait(100);   // the deferred deletion runs; nothing fires after it
    QCOMPARE(answers, (QList<bool>{true, false}));
    watcher.reset();
    xcb_disconnect(x);
}

QTEST_MAIN(WindowVisibilityTest)
#include "tst_windowvisibility.moc"
