// A small X client for the closing-pass tests. Its windows name it as toolkits do
// (_NET_WM_PID, WM_CLIENT_MACHINE). Options: windows that ignore close requests (each one
// is then printed as "close asked") or SIGTERM, that name another process or machine, a
// "Save changes?" dialog stacked below its main window (Return in it writes a file and
// ends the program), or a window that a window manager has put on another desktop
// (unmapped, WM_STATE Normal), or a client that grabs the whole server for a while once
// told to (a line on its standard input).
// Prints "ready" once its windows are in place, and "grabbed" once the grab holds.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void setCardinal(Display *d, Window w, const char *name, unsigned long value)
{
    XChangeProperty(d, w, XInternAtom(d, name, False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char *>(&value), 1);
}

// How the windows name their program.
struct Owner {
    long pid = 0;
    std::string machine;
};

Window makeWindow(Display *d, const std::string &title, int x, int y, const Owner &owner)
{
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), x, y, 160, 90, 1, 0, 0xffffff);
    XStoreName(d, w, title.c_str());
    XClassHint hint;
    hint.res_name = const_cast<char *>("xtestclient");
    hint.res_class = const_cast<char *>("XTestClient");
    XSetClassHint(d, w, &hint);
    Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, w, &deleteWindow, 1);
    XSelectInput(d, w, KeyPressMask | StructureNotifyMask);
    setCardinal(d, w, "_NET_WM_PID", static_cast<unsigned long>(owner.pid));
    XChangeProperty(d, w, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(owner.machine.c_str()),
                    static_cast<int>(owner.machine.size()));
    return w;
}

} // namespace

int main(int argc, char **argv)
{
    std::string title = "Test client";
    Owner owner;
    owner.pid = static_cast<long>(getpid());
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    owner.machine = host;
    bool ignoreClose = false;
    int windows = 1;
    std::string savedFile;
    bool otherDesktop = false;
    int grabSeconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--title" && i + 1 < argc)
            title = argv[++i];
        else if (a == "--net-wm-pid" && i + 1 < argc)
            owner.pid = std::atol(argv[++i]);
        else if (a == "--client-machine" && i + 1 < argc)
            owner.machine = argv[++i];
        else if (a == "--ignore-close")
            ignoreClose = true;
        else if (a == "--ignore-term")
            std::signal(SIGTERM, SIG_IGN);
        else if (a == "--windows" && i + 1 < argc)
            windows = std::atoi(argv[++i]);
        else if (a == "--dialog-below" && i + 1 < argc)
            savedFile = argv[++i];
        else if (a == "--other-desktop")
            otherDesktop = true;
        else if (a == "--grab-on-line" && i + 1 < argc)
            grabSeconds = std::atoi(argv[++i]);
    }
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return 2;

    Window dialog = None;
    std::vector<Window> mains;
    for (int i = 0; i < windows; ++i)
        mains.push_back(makeWindow(d, windows == 1 ? title : title + " " + std::to_string(i + 1), 10 + 20 * i, 10,
                                   owner));
    if (!savedFile.empty()) {
        dialog = makeWindow(d, "Save changes?", 40, 40, owner);
        XSetTransientForHint(d, dialog, mains.front());
        XMapWindow(d, dialog);
        // Below the main window, as some window managers stack it.
        XLowerWindow(d, dialog);
    }
    for (Window w : mains)
        XMapWindow(d, w);
    XSync(d, False);
    if (otherDesktop) {
        // What a window manager does to a window of desktop 2 while desktop 1 shows.
        const Atom wmState = XInternAtom(d, "WM_STATE", False);
        for (Window w : mains) {
            XUnmapWindow(d, w);
            unsigned long state[2] = {NormalState, None};
            XChangeProperty(d, w, wmState, wmState, 32, PropModeReplace, reinterpret_cast<unsigned char *>(state), 2);
            setCardinal(d, w, "_NET_WM_DESKTOP", 1);
        }
        XSync(d, False);
    }
    std::printf("ready\n");
    std::fflush(stdout);

    if (grabSeconds > 0) {
        char line[64];
        if (!std::fgets(line, sizeof line, stdin))
            return 3;
        // No other client is served until the ungrab or until this connection ends.
        XGrabServer(d);
        XSync(d, False);
        std::printf("grabbed\n");
        std::fflush(stdout);
        for (unsigned left = unsigned(grabSeconds); left > 0;)
            left = ::sleep(left);
        XUngrabServer(d);
        XSync(d, False);
        return 0;
    }

    const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == ClientMessage && e.xclient.message_type == protocols
            && Atom(e.xclient.data.l[0]) == deleteWindow) {
            if (!ignoreClose)
                return 0;
            std::printf("close asked\n");
            std::fflush(stdout);
        } else if (e.type == KeyPress && e.xkey.window == dialog && XLookupKeysym(&e.xkey, 0) == XK_Return) {
            if (FILE *f = std::fopen(savedFile.c_str(), "w")) {
                std::fputs("saved\n", f);
                std::fclose(f);
            }
            return 0;
        }
    }
}
