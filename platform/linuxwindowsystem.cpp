#include "platform/linuxwindowsystem.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

// X11 after Qt: its macros (None, Bool, Status) clash with Qt's headers.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

// Xlib's error handlers belong to the whole process: ours are in place only while one of
// our calls runs, and one call runs at a time. A QBasicMutex has no destructor for exit()
// to run under a call in progress.
QBasicMutex xlibMutex;

int ignoreXError(Display *, XErrorEvent *)
{
    return 0;   // a window that vanished meanwhile is not worth a message
}

void keepProcessOnIoError(Display *, void *)
{
    // Returning leaves the connection dead instead of exiting the program: the power-off
    // must still follow when the X server goes away in the middle of a pass.
}

// One short-lived connection for one call.
class XConnection {
public:
    explicit XConnection(const QString &name)
        : m_lock(&xlibMutex)
    {
        if (name.isEmpty())
            return;
        m_display = XOpenDisplay(name.toLocal8Bit().constData());
        if (!m_display)
            return;
        XSetIOErrorExitHandler(m_display, keepProcessOnIoError, nullptr);
        m_previous = XSetErrorHandler(ignoreXError);
    }
    ~XConnection()
    {
        if (!m_display)
            return;
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
        XCloseDisplay(m_display);
    }
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    Display *display() const { return m_display; }
    Window root() const { return DefaultRootWindow(m_display); }
    Atom atom(const char *name) const { return XInternAtom(m_display, name, False); }

private:
    QMutexLocker m_lock;
    Display *m_display = nullptr;
    int (*m_previous)(Display *, XErrorEvent *) = nullptr;
};

// The items of a 32-bit property (windows, atoms, cardinals).
QList<unsigned long> longProperty(const XConnection &x, Window w, Atom property, Atom type)
{
    QList<unsigned long> items;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(x.display(), w, property, 0, 4096, False, type, &actualType, &format, &count,
                           &after, &data)
            == Success
        && data && format == 32) {
        const auto *values = reinterpret_cast<const unsigned long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            items.append(values[i]);
    }
    if (data)
        XFree(data);
    return items;
}

QString windowTitle(const XConnection &x, Window w)
{
    const Atom utf8 = x.atom("UTF8_STRING");
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    QString title;
    if (XGetWindowProperty(x.display(), w, x.atom("_NET_WM_NAME"), 0, 1024, False, utf8, &actualType,
                           &format, &count, &after, &data)
            == Success
        && data && actualType == utf8 && format == 8) {
        title = QString::fromUtf8(reinterpret_cast<const char *>(data), int(count));
    }
    if (data)
        XFree(data);
    if (!title.isEmpty())
        return title;

    XTextProperty text{};
    if (!XGetWMName(x.display(), w, &text) || !text.value)
        return title;
    if (text.encoding == XA_STRING) {
        title = QString::fromLatin1(reinterpret_cast<const char *>(text.value), int(text.nitems));
    } else if (text.encoding == utf8) {
        title = QString::fromUtf8(reinterpret_cast<const char *>(text.value), int(text.nitems));
    } else {
        char **list = nullptr;
        int n = 0;
        if (Xutf8TextPropertyToTextList(x.display(), &text, &list, &n) >= Success && list && n > 0)
            title = QString::fromUtf8(list[0]);
        if (list)
            XFreeStringList(list);
    }
    XFree(text.value);
    return title;
}

QString windowClass(const XConnection &x, Window w)
{
    XClassHint hint{};
    if (!XGetClassHint(x.display(), w, &hint))
        return QString();
    const QString name = hint.res_class ? QString::fromLocal8Bit(hint.res_class) : QString();
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return name;
}

// The process of the window's client as the X server knows it (XRes): the process at
// the local end of the connection. 0 when the server cannot say (no XRes, a client over
// the network).
qint64 clientPid(const XConnection &x, Window w)
{
    int event = 0;
    int error = 0;
    if (!XResQueryExtension(x.display(), &event, &error))
        return 0;
    XResClientIdSpec spec;
    spec.client = w;
    spec.mask = XRES_CLIENT_ID_PID_MASK;
    long count = 0;
    XResClientIdValue *values = nullptr;
    qint64 found = 0;
    if (XResQueryClientIds(x.display(), 1, &spec, &count, &values) == Success) {
        for (long i = 0; i < count && found <= 0; ++i) {
            if (XResGetClientIdType(&values[i]) == XRES_CLIENT_ID_PID)
                found = XResGetClientPid(&values[i]);
        }
        XResClientIdsDestroy(count, values);
    }
    return found > 0 ? found : 0;
}

bool isThisHost(const QByteArray &name)
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0 && name == host)
        return true;
    struct utsname system {};
    return ::uname(&system) == 0 && name == system.nodename;
}

// WM_CLIENT_MACHINE names this machine, or is not set.
bool runsOnThisHost(const XConnection &x, Window w)
{
    XTextProperty text{};
    if (!XGetWMClientMachine(x.display(), w, &text))
        return true;
    bool here = false;
    if (text.value && text.format == 8)
        here = isThisHost(QByteArray(reinterpret_cast<const char *>(text.value), int(text.nitems)));
    if (text.value)
        XFree(text.value);
    return here;
}

// The local process that owns the window, 0 when none can be named for sure. The X
// server's client is only the process at the local end of the connection: over ssh -X it
// is the forwarding ssh, not the program. The program's own claims (_NET_WM_PID,
// WM_CLIENT_MACHINE) can be written by any client. The owner is the process that both
// name, on this machine.
qint64 windowPid(const XConnection &x, Window w)
{
    const qint64 client = clientPid(x, w);
    if (client <= 0)
        return 0;
    const QList<unsigned long> claimed = longProperty(x, w, x.atom("_NET_WM_PID"), XA_CARDINAL);
    if (claimed.size() != 1 || qint64(claimed.first()) != client)
        return 0;
    return runsOnThisHost(x, w) ? client : 0;
}

// Mapped, or Normal or Iconic to the window manager: what Windows calls visible. A window
// manager unmaps the windows of the other virtual desktops but keeps them Normal.
bool windowShown(const XConnection &x, Window w, bool *exists = nullptr)
{
    XWindowAttributes attributes{};
    const bool ok = XGetWindowAttributes(x.display(), w, &attributes) != 0;
    if (exists)
        *exists = ok;
    if (!ok)
        return false;
    if (attributes.map_state == IsViewable)
        return true;
    const Atom wmState = x.atom("WM_STATE");
    const QList<unsigned long> state = longProperty(x, w, wmState, wmState);
    return !state.isEmpty() && (state.first() == NormalState || state.first() == IconicState);
}

WindowKind windowKind(const XConnection &x, Window w)
{
    const QList<unsigned long> types = longProperty(x, w, x.atom("_NET_WM_WINDOW_TYPE"), XA_ATOM);
    Window transientFor = None;
    const bool transient = XGetTransientForHint(x.display(), w, &transientFor) && transientFor != None;
    if (types.isEmpty())
        return transient ? WindowKind::Dialog : WindowKind::Ordinary;
    const Atom first = Atom(types.first());
    if (first == x.atom("_NET_WM_WINDOW_TYPE_DIALOG"))
        return WindowKind::Dialog;
    if (first == x.atom("_NET_WM_WINDOW_TYPE_NORMAL"))
        return transient ? WindowKind::Dialog : WindowKind::Ordinary;
    return WindowKind::Other;
}

// Top-level client windows, topmost first.
QList<Window> clientWindows(const XConnection &x)
{
    QList<Window> list;
    const QList<unsigned long> stacking =
        longProperty(x, x.root(), x.atom("_NET_CLIENT_LIST_STACKING"), XA_WINDOW);
    const QList<unsigned long> clients =
        stacking.isEmpty() ? longProperty(x, x.root(), x.atom("_NET_CLIENT_LIST"), XA_WINDOW) : stacking;
    if (!clients.isEmpty()) {
        for (auto it = clients.crbegin(); it != clients.crend(); ++it)
            list.append(Window(*it));
        return list;
    }
    // No window manager: the root's children that a program has named are its windows.
    Window rootReturn = None;
    Window parent = None;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(x.display(), x.root(), &rootReturn, &parent, &children, &count))
        return list;
    for (unsigned int i = count; i-- > 0;) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(x.display(), children[i], &attributes) || attributes.override_redirect
            || attributes.c_class != InputOutput)
            continue;
        XClassHint hint{};
        const bool named = XGetClassHint(x.display(), children[i], &hint);
        if (hint.res_name)
            XFree(hint.res_name);
        if (hint.res_class)
            XFree(hint.res_class);
        if (named)
            list.append(children[i]);
    }
    if (children)
        XFree(children);
    return list;
}

void sendRootMessage(const XConnection &x, Window w, Atom type, long a0, long a1 = 0, long a2 = 0)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = a0;
    event.xclient.data.l[1] = a1;
    event.xclient.data.l[2] = a2;
    XSendEvent(x.display(), x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

bool isWithin(const XConnection &x, Window w, Window ancestor)
{
    for (int depth = 0; w != None && depth < 64; ++depth) {
        if (w == ancestor)
            return true;
        Window rootReturn = None;
        Window parent = None;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(x.display(), w, &rootReturn, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        if (parent == rootReturn)
            return false;
        w = parent;
    }
    return false;
}

// Synthetic input goes only to a program's prompts (dialogs and windows transient for
// another): a Return or a click in a main window, such as a terminal with a half-typed
// command, could do anything.
bool isPrompt(const XConnection &x, Window w)
{
    return windowKind(x, w) == WindowKind::Dialog;
}

// Gives the window the keyboard, through the window manager when one runs; true only when
// the keyboard is then inside it, so that keys never land in another program.
bool focus(const XConnection &x, Window w)
{
    if (!windowShown(x, w))
        return false;
    sendRootMessage(x, w, x.atom("_NET_ACTIVE_WINDOW"), 2, CurrentTime);
    XRaiseWindow(x.display(), w);
    XSetInputFocus(x.display(), w, RevertToPointerRoot, CurrentTime);
    XSync(x.display(), False);
    Window focused = None;
    int revert = 0;
    XGetInputFocus(x.display(), &focused, &revert);
    return isWithin(x, focused, w);
}

void fakeKey(const XConnection &x, KeySym sym)
{
    const KeyCode code = XKeysymToKeycode(x.display(), sym);
    if (code == 0)
        return;
    const bool shifted = XkbKeycodeToKeysym(x.display(), code, 0, 0) != sym
        && XkbKeycodeToKeysym(x.display(), code, 0, 1) == sym;
    const KeyCode shift = XKeysymToKeycode(x.display(), XK_Shift_L);
    if (shifted && shift)
        XTestFakeKeyEvent(x.display(), shift, True, CurrentTime);
    XTestFakeKeyEvent(x.display(), code, True, CurrentTime);
    XTestFakeKeyEvent(x.display(), code, False, CurrentTime);
    if (shifted && shift)
        XTestFakeKeyEvent(x.display(), shift, False, CurrentTime);
}

bool hasXTest(const XConnection &x)
{
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    return XTestQueryExtension(x.display(), &event, &error, &major, &minor);
}

} // namespace

LinuxWindowSystem::LinuxWindowSystem(const QString &displayName)
    : m_display(displayName)
{
}

QString LinuxWindowSystem::displayName() const
{
    return m_display.isEmpty() ? qEnvironmentVariable("DISPLAY") : m_display;
}

QList<DesktopWindow> LinuxWindowSystem::topLevelWindows()
{
    QList<DesktopWindow> list;
    XConnection x(displayName());
    if (!x.display())
        return list;
    for (const Window w : clientWindows(x)) {
        bool exists = false;
        DesktopWindow d;
        d.id = w;
        d.visible = windowShown(x, w, &exists);
        if (!exists)
            continue;
        d.title = windowTitle(x, w);
        d.className = windowClass(x, w);
        d.pid = windowPid(x, w);
        d.kind = windowKind(x, w);
        list.append(d);
    }
    return list;
}

QList<DesktopWindow> LinuxWindowSystem::childWindows(quint64)
{
    return {};
}

bool LinuxWindowSystem::isVisible(quint64 id)
{
    XConnection x(displayName());
    return x.display() && windowShown(x, Window(id));
}

void LinuxWindowSystem::bringToFront(quint64 id)
{
    XConnection x(displayName());
    if (!x.display())
        return;
    const Window w = Window(id);
    if (!windowShown(x, w))
        return;
    XMapRaised(x.display(), w);   // de-iconifies under a window manager
    focus(x, w);
}

bool LinuxWindowSystem::requestClose(quint64 id)
{
    XConnection x(displayName());
    if (!x.display())
        return false;
    const Window w = Window(id);
    const Atom protocols = x.atom("WM_PROTOCOLS");
    const Atom deleteWindow = x.atom("WM_DELETE_WINDOW");
    Atom *atoms = nullptr;
    int count = 0;
    bool supported = false;
    if (XGetWMProtocols(x.display(), w, &atoms, &count)) {
        for (int i = 0; i < count; ++i)
            supported = supported || atoms[i] == deleteWindow;
        XFree(atoms);
    }
    if (!supported)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    return XSendEvent(x.display(), w, False, NoEventMask, &event) != 0;
}

void LinuxWindowSystem::click(quint64 id)
{
    XConnection x(displayName());
    if (!x.display() || !hasXTest(x) || !isPrompt(x, Window(id)))
        return;
    const Window w = Window(id);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(x.display(), w, &attributes) || attributes.map_state != IsViewable)
        return;
    int rootX = 0;
    int rootY = 0;
    Window child = None;
    XTranslateCoordinates(x.display(), w, x.root(), attributes.width / 2, attributes.height / 2, &rootX,
                          &rootY, &child);
    XTestFakeMotionEvent(x.display(), -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(x.display(), 1, True, CurrentTime);
    XTestFakeButtonEvent(x.display(), 1, False, CurrentTime);
}

void LinuxWindowSystem::pressReturn(quint64 id)
{
    XConnection x(displayName());
    if (!x.display() || !hasXTest(x) || !isPrompt(x, Window(id)))
        return;
    if (focus(x, Window(id)))
        fakeKey(x, XK_Return);
}

void LinuxWindowSystem::typeText(quint64 id, const QString &text)
{
    XConnection x(displayName());
    if (!x.display() || !hasXTest(x))
        return;
    if (!focus(x, Window(id)))
        return;
    for (const uint c : text.toUcs4()) {
        // Latin-1 keysyms are the code points; the rest are Unicode keysyms.
        const KeySym sym = c < 0x100 ? KeySym(c) : KeySym(0x01000000 + c);
        fakeKey(x, sym);
    }
}

// An X11 window carries no text of a field: no text field is ever reported.
QString LinuxWindowSystem::text(quint64)
{
    return QString();
}

void LinuxWindowSystem::setText(quint64, const QString &)
{
}

namespace {

// The parent named in /proc/<pid>/stat, 0 when it cannot be read.
qint64 parentProcess(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // "pid (name) state ppid ...": the name may hold spaces and parentheses.
    const QByteArray line = stat.read(4096);
    const int close = line.lastIndexOf(')');
    if (close < 0)
        return 0;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    bool ok = false;
    const qint64 parent = fields.size() >= 2 ? fields.at(1).toLongLong(&ok) : 0;
    return ok && parent > 0 ? parent : 0;
}

} // namespace

QList<qint64> LinuxWindowSystem::ancestorProcesses()
{
    QList<qint64> chain;
    // Bounded, whatever /proc says: a chain longer than this is not real.
    qint64 pid = qint64(::getpid());
    for (int depth = 0; depth < 256; ++depth) {
        pid = parentProcess(pid);
        if (pid <= 1 || chain.contains(pid))
            break;
        chain.append(pid);
    }
    return chain;
}

bool LinuxWindowSystem::processRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    // A zombie has ended; only its parent has yet to collect it.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const int close = line.lastIndexOf(')');
    return !(close >= 0 && line.size() > close + 2 && line.at(close + 2) == 'Z');
}

bool LinuxWindowSystem::terminateProcess(qint64 pid)
{
    if (pid <= 1 || pid == qint64(::getpid()))
        return false;
    if (!processRunning(pid))
        return true;
    ::kill(pid_t(pid), SIGTERM);
    // At most a second to go on its own, then half a second after SIGKILL.
    QDeadlineTimer grace(1000);
    while (processRunning(pid) && !grace.hasExpired())
        QThread::msleep(20);
    if (!processRunning(pid))
        return true;
    ::kill(pid_t(pid), SIGKILL);
    QDeadlineTimer killed(500);
    while (processRunning(pid) && !killed.hasExpired())
        QThread::msleep(20);
    return !processRunning(pid);
}
