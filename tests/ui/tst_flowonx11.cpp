// The power-flow movie of the main window on a real X server (a private Xvfb, Qt's xcb
// platform, no window manager): the test plays the other windows and the window
// manager. The movie stops while the window is covered wholly, unmapped (as a window
// manager hides the windows of another desktop), on another desktop by its properties,
// iconified or marked hidden, and goes on once the window is seen again; each frame
// reaches the X server in one write.

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/syscall.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QTemporaryDir>
#include <QWriteLocker>
#include <QtTest>

#include "core/apppaths.h"
#include "core/upsrecords.h"
#include "platform/fakeplatform.h"
#include "platform/linuxwindowvisibility.h"
#include "tests/support/waitfor.h"
#include "tests/support/windowsupport.h"
#include "tests/support/xcbproperties.h"
#include "tests/support/xvfbserver.h"
#include "ui/mainwindow.h"

namespace {
enum class Hiding { Covered, Unmapped, OtherDesktop, Iconified, HiddenState };
}
Q_DECLARE_METATYPE(Hiding)

namespace {
void setOnInverter()
{
    QWriteLocker lock(&sphUpsData.lock);
    sphUpsData.commState = CommOk;
    for (int i = 0; i < SphUpsData::kStatusCount; ++i)
        sphUpsData.status[size_t(i)].setValue(0);
    sphUpsData.analog[SphOutputVolt].setValue(230);
    sphUpsData.analog[SphInputVolt].setValue(230);
}

// Write calls of the calling thread so far (the requests it sent to the X server among them).
qint64 threadWrites()
{
    QFile io(QStringLiteral("/proc/self/task/%1/io").arg(long(syscall(SYS_gettid))));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("syscw:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}
} // namespace

class FlowOnX11Test : public QObject {
    Q_OBJECT
public:
    explicit FlowOnX11Test(QString display) : m_display(std::move(display)) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void stopsWhileUnseen_data();
    void stopsWhileUnseen();
    void oneWritePerFrame();

private:
    void hide(Hiding how, bool hidden);
    quint32 atom(const char *name);
    void setCardinal(quint32 window, const char *name, quint32 value);
    void sync();

    QString m_display;
    QTemporaryDir m_dir;
    xcb_connection_t *m_x = nullptr;
    quint32 m_root = 0;
    quint32 m_cover = 0;
    std::unique_ptr<FakePlatform> m_fakes;
    std::unique_ptr<LinuxWindowVisibility> m_visibility;
    std::unique_ptr<MainWindow> m_window;
};

void FlowOnX11Test::initTestCase()
{
    if (m_display.isEmpty())
        QSKIP("Xvfb is not installed or did not start");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(m_dir.isValid());
    derivePaths(m_dir.path());
    m_x = xcb_connect(m_display.toLatin1().constData(), nullptr);
    QVERIFY(!xcb_connection_has_error(m_x));
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
    // The fakes for everything but the desktop's answers, which come from the server.
    m_fakes = std::make_unique<FakePlatform>();
    m_visibility = std::make_unique<LinuxWindowVisibility>(m_display);
    Platform services = platform();
    services.visibility = m_visibility.get();
    installPlatform(services);
}

void FlowOnX11Test::cleanupTestCase()
{
    m_window.reset();
    m_fakes.reset();
    m_visibility.reset();
    if (m_x)
        xcb_disconnect(m_x);
}

void FlowOnX11Test::init()
{
    m_window.reset();   // left by a failed start before
    setSmsEnabled(false);
    m_window = makeQuietWindow(1);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    setOnInverter();
    m_window->mainTimer();
    QMovie *movie = m_window->findChild<QLabel *>(QStringLiteral("singleFlowLabel"))->movie();
    QCOMPARE(movie->fileName(), QStringLiteral(":/image/gif/On_inv.gif"));
    QCOMPARE(movie->state(), QMovie::Running);
}

void FlowOnX11Test::cleanup()
{
    m_window.reset();
    if (m_cover) {
        xcb_destroy_window(m_x, m_cover);
        m_cover = 0;
    }
    xcb_delete_property(m_x, m_root, atom("_NET_CURRENT_DESKTOP"));
    sync();
}

quint32 FlowOnX11Test::atom(const char *name)
{
    return xcbAtom(m_x, name);
}

void FlowOnX11Test::setCardinal(quint32 window, const char *name, quint32 value)
{
    xcbSetCardinal(m_x, window, name, value);
}

void FlowOnX11Test::sync()
{
    std::free(xcb_get_input_focus_reply(m_x, xcb_get_input_focus(m_x), nullptr));
}

void FlowOnX11Test::hide(Hiding how, bool hidden)
{
    const quint32 window = quint32(m_window->winId());
    switch (how) {
    case Hiding::Covered:
        if (hidden) {
            // Another program's window over the whole screen.
            m_cover = xcb_generate_id(m_x);
            xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data;
            const uint32_t values[] = {screen->white_pixel, 1};
            xcb_create_window(m_x, XCB_COPY_FROM_PARENT, m_cover, m_root, 0, 0, screen->width_in_pixels,
                              screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                              XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
            xcb_map_window(m_x, m_cover);
        } else {
            xcb_destroy_window(m_x, m_cover);
            m_cover = 0;
        }
        break;
    case Hiding::Unmapped:
        // A window manager that hides the windows of other desktops by unmapping them.
        if (hidden)
            xcb_unmap_window(m_x, window);
        else
            xcb_map_window(m_x, window);
        break;
    case Hiding::OtherDesktop:
        // One that leaves them mapped and says where they are.
        setCardinal(m_root, "_NET_CURRENT_DESKTOP", 0);
        setCardinal(window, "_NET_WM_DESKTOP", 1);
        setCardinal(m_root, "_NET_CURRENT_DESKTOP", hidden ? 0 : 1);
        break;
    case Hiding::HiddenState: {
        // One that leaves minimised windows mapped and marks them hidden.
        const quint32 hiddenState = atom("_NET_WM_STATE_HIDDEN");
        xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                            hidden ? 1 : 0, &hiddenState);
        break;
    }
    case Hiding::Iconified: {
        // ICCCM's iconic state, as a window manager grants a minimise.
        const quint32 wmState = atom("WM_STATE");
        const uint32_t state[] = {hidden ? 3u : 1u, 0};
        if (hidden)
            xcb_unmap_window(m_x, window);
        xcb_change_property(m_x, XCB_PROP_MODE_REPLACE, window, wmState, wmState, 32, 2, state);
        if (!hidden)
            xcb_map_window(m_x, window);
        break;
    }
    }
    sync();
}

void FlowOnX11Test::stopsWhileUnseen_data()
{
    QTest::addColumn<Hiding>("how");
    QTest::newRow("covered") << Hiding::Covered;
    QTest::newRow("unmapped") << Hiding::Unmapped;
    QTest::newRow("on another desktop") << Hiding::OtherDesktop;
    QTest::newRow("iconified") << Hiding::Iconified;
    QTest::newRow("marked hidden") << Hiding::HiddenState;
}

void FlowOnX11Test::stopsWhileUnseen()
{
    QFETCH(Hiding, how);
    QMovie *movie = m_window->findChild<QLabel *>(QStringLiteral("singleFlowLabel"))->movie();
    hide(how, true);
    WAIT_VERIFY(movie->state() != QMovie::Running, 5000);
    const int frame = movie->currentFrameNumber();
    QTest::qWait(300);   // several frames' worth
    QVERIFY(movie->state() != QMovie::Running);
    QCOMPARE(movie->currentFrameNumber(), frame);

    hide(how, false);
    WAIT_COMPARE(movie->state(), QMovie::Running, 5000);
    QVERIFY(m_window->findChild<QLabel *>(QStringLiteral("singleFlowLabel"))->movie() == movie);
}

void FlowOnX11Test::oneWritePerFrame()
{
    QMovie *movie = m_window->findChild<QLabel *>(QStringLiteral("singleFlowLabel"))->movie();
    // From the third frame on, each is a change against the one before it.
    WAIT_VERIFY(movie->currentFrameNumber() >= 2, 10000);
    int frames = 0;
    const qint64 before = threadWrites();
    QVERIFY(before >= 0);
    connect(movie, &QMovie::frameChanged, this, [&frames] { ++frames; });
    WAIT_VERIFY(frames >= 12, 20000);
    const qint64 writes = threadWrites() - before;
    movie->stop();
    // Each frame reaches the server, in one write; a stray wake-up of the event loop or
    // two is allowed for.
    QVERIFY2(writes >= frames && writes <= frames + 2,
             qPrintable(QStringLiteral("%1 writes for %2 frames").arg(writes).arg(frames)));
}

int main(int argc, char **argv)
{
    // The server first: the application connects to it.
    XvfbServer server;
    if (!server.display().isEmpty()) {
        qputenv("DISPLAY", server.display().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        // As the program runs: plain image uploads, no shared memory.
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    QApplication app(argc, argv);
    FlowOnX11Test test(server.display());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_flowonx11.moc"
