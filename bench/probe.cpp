// The bench's eyes and hands on the X server: it starts a program and times its first top-level window
// from X events (the map, then the first damage), finds windows by caption and size, and clicks, focuses
// and types through XTest. Every wait is on events, never on polling the server.
//
//   bench_probe run REPORT TIMEOUT_MS -- EXE [ARG...]
//       Starts EXE, writes "PID MAP_US PAINT_US W H CAPTION" (microseconds from the start; the window's
//       size) to REPORT once its first top-level window is mapped and painted, or "FAIL reason", then
//       waits for EXE and exits with its status.
//   bench_probe wait   TITLE W H TIMEOUT_MS          a viewable window of that caption and size
//   bench_probe gone   TITLE W H TIMEOUT_MS          no such window any more
//   bench_probe focus  TITLE W H TIMEOUT_MS          gives it the input focus, as a window manager would
//   bench_probe click  TITLE W H X Y TIMEOUT_MS      clicks at (X, Y) pixels of its designed client area
//   bench_probe type   TITLE W H TEXT TIMEOUT_MS     focuses it and types TEXT (letters, digits, space)
//   bench_probe press  TITLE W H KEY TIMEOUT_MS      focuses it and presses KEY, an X key name (Return, F1)
//   bench_probe draws  TITLE W H SECONDS TIMEOUT_MS [RECTS]
//                                                    prints how many drawing requests reached it in SECONDS;
//                                                    RECTS gets each rectangle drawn (client pixels) and
//                                                    how often
//   bench_probe drawn  TITLE W H X Y RW RH TIMEOUT_MS
//                                                    a drawing request inside that rectangle of the client
//                                                    area (a text cursor blinking there) within TIMEOUT_MS
//   bench_probe close  TITLE W H TIMEOUT_MS          asks it to close, as its close box would
//
// W x H is the designed client size in pixels. A window may be taller by a menu bar above its client
// area, so that area is taken to be the window's lowest H pixels; its width is exact. Under a window
// manager the caption is on the client window inside the manager's frame, and that window is the one
// matched. With BENCH_APP_PID set, only that process's windows are.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kMenuBarAllowance = 60;  // pixels a menu bar may add above a client area

long long nowUs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

// Windows come and go while we look at them: a BadWindow or BadDamage on one is no failure.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

[[noreturn]] void die(const std::string& message)
{
    std::fprintf(stderr, "bench_probe: %s\n", message.c_str());
    std::exit(2);
}

// Sleeps until the X connection fd has something to read or leftUs microseconds have passed.
void waitReadable(int fd, long long leftUs)
{
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval tv{static_cast<time_t>(leftUs / 1000000), static_cast<suseconds_t>(leftUs % 1000000)};
    if (select(fd + 1, &readable, nullptr, nullptr, &tv) < 0 && errno != EINTR)
        die("select failed");
}

Display* openDisplay()
{
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        die("cannot open the display");
    XSetErrorHandler(ignoreErrors);
    return dpy;
}

std::string captionOf(Display* dpy, Window w)
{
    const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string caption;
    if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success
        && data && type == utf8 && format == 8) {
        caption.assign(reinterpret_cast<char*>(data), count);
    } else {
        char* name = nullptr;
        if (XFetchName(dpy, w, &name) && name) {
            caption = name;
            XFree(name);
        }
    }
    if (data)
        XFree(data);
    return caption;
}

// The process that owns the window (_NET_WM_PID, which Qt sets before it maps a window); 0 when unset.
long pidOf(Display* dpy, Window w)
{
    const Atom netPid = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(dpy, w, netPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success
        && data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

// BENCH_APP_PID names the program under test: windows of any other client on the server are not its.
long wantedPid()
{
    const char* text = std::getenv("BENCH_APP_PID");
    return text && *text ? std::strtol(text, nullptr, 10) : 0;
}

struct Found {
    Window window = None;
    int x = 0, y = 0, width = 0, height = 0;  // x, y: its top left corner on the root window
};

bool sizeMatches(int width, int height, int wantW, int wantH)
{
    return width == wantW && height >= wantH && height <= wantH + kMenuBarAllowance;
}

std::vector<Window> childrenOf(Display* dpy, Window w)
{
    Window rootReturn = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> list;
    if (XQueryTree(dpy, w, &rootReturn, &parent, &children, &count) && children)
        list.assign(children, children + count);
    if (children)
        XFree(children);
    return list;
}

// The window of that caption and size at w or, when w is a window manager's frame, just inside it.
bool matchClient(Display* dpy, Window w, const std::string& title, int wantW, int wantH, int depth, Found& found)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy, w, &attributes) || attributes.map_state != IsViewable)
        return false;
    XSelectInput(dpy, w, PropertyChangeMask | SubstructureNotifyMask);
    if (sizeMatches(attributes.width, attributes.height, wantW, wantH) && captionOf(dpy, w) == title
        && (wantedPid() == 0 || pidOf(dpy, w) == wantedPid())) {
        Window child = None;
        int x = 0, y = 0;
        if (!XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child))
            return false;
        found = {w, x, y, attributes.width, attributes.height};
        return true;
    }
    if (depth > 0) {
        const std::vector<Window> inner = childrenOf(dpy, w);
        for (auto it = inner.rbegin(); it != inner.rend(); ++it)
            if (matchClient(dpy, *it, title, wantW, wantH, depth - 1, found))
                return true;
    }
    return false;
}

// The viewable top-level windows of that caption and size, the top of the stacking order first. Each
// one seen gets PropertyChangeMask, so that a change of caption wakes the waiter, and SubstructureNotify
// for the windows a frame maps inside itself.
Found findWindow(Display* dpy, const std::string& title, int wantW, int wantH)
{
    Found found;
    const std::vector<Window> top = childrenOf(dpy, DefaultRootWindow(dpy));
    for (auto it = top.rbegin(); it != top.rend(); ++it) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(dpy, *it, &attributes) || attributes.override_redirect)
            continue;
        if (matchClient(dpy, *it, title, wantW, wantH, 2, found))
            break;
    }
    return found;
}

// Waits until a matching window is there (present) or gone (!present); false at the time-out.
bool awaitWindow(Display* dpy, const std::string& title, int wantW, int wantH, bool present, long timeoutMs,
                 Found& found)
{
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    const long long deadline = nowUs() + timeoutMs * 1000LL;
    const int fd = ConnectionNumber(dpy);
    for (;;) {
        found = findWindow(dpy, title, wantW, wantH);
        if ((found.window != None) == present)
            return true;
        XSync(dpy, False);
        while (XPending(dpy)) {  // drain: any of these may be the change we wait for; look again
            XEvent event;
            XNextEvent(dpy, &event);
        }
        const long long left = deadline - nowUs();
        if (left <= 0)
            return false;
        waitReadable(fd, left);
    }
}

Found requireWindow(Display* dpy, const std::string& title, int w, int h, long timeoutMs)
{
    Found found;
    if (!awaitWindow(dpy, title, w, h, true, timeoutMs, found))
        die("no window \"" + title + "\" of " + std::to_string(w) + "x" + std::to_string(h) + " (client) within "
            + std::to_string(timeoutMs) + " ms");
    return found;
}

void focusWindow(Display* dpy, const Found& found)
{
    XSetInputFocus(dpy, found.window, RevertToParent, CurrentTime);
    XSync(dpy, False);
}

void click(Display* dpy, const Found& found, int wantH, int x, int y)
{
    const int top = wantH > 0 ? found.height - wantH : 0;
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), found.x + x, found.y + top + y, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XSync(dpy, False);
}

// What a window manager sends when the close box is clicked.
void closeWindow(Display* dpy, const Found& found)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = found.window;
    event.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, found.window, False, NoEventMask, &event);
    XSync(dpy, False);
}

void typeText(Display* dpy, const std::string& text)
{
    const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
    for (char ch : text) {
        const char name[2] = {ch, '\0'};
        const KeySym sym = ch == ' ' ? XK_space : XStringToKeysym(name);
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
        if (code == 0)
            die(std::string("no key for '") + ch + "'");
        const bool shifted = XkbKeycodeToKeysym(dpy, code, 0, 0) != sym;
        if (shifted)
            XTestFakeKeyEvent(dpy, shift, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(dpy, shift, False, CurrentTime);
    }
    XSync(dpy, False);
}

void pressKey(Display* dpy, const std::string& name)
{
    const KeySym sym = XStringToKeysym(name.c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(dpy, sym);
    if (code == 0)
        die("no key " + name);
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XSync(dpy, False);
}

// Every drawing request on the window reports its rectangles, the last one with more == False. Calls
// onRect with each rectangle, in client pixels, and onRequest at the end of each request, until the
// deadline or until onRequest returns false.
template <typename OnRect, typename OnRequest>
void watchDraws(Display* dpy, const Found& found, int wantH, long long deadline, OnRect onRect, OnRequest onRequest)
{
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError))
        die("the X server has no Damage extension");
    const int top = found.height - wantH;
    const Damage damage = XDamageCreate(dpy, found.window, XDamageReportRawRectangles);
    // The server reports the whole window as damaged when the damage object is made; no drawing it is.
    XSync(dpy, False);
    std::vector<XEvent> held;
    while (XPending(dpy)) {
        XEvent event;
        XNextEvent(dpy, &event);
        const auto& notify = reinterpret_cast<XDamageNotifyEvent&>(event);
        if (event.type != damageEvent + XDamageNotify || notify.area.x != 0 || notify.area.y != 0
            || notify.area.width != found.width || notify.area.height != found.height)
            held.push_back(event);
    }
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        XPutBackEvent(dpy, &*it);
    const int fd = ConnectionNumber(dpy);
    for (bool going = true; going;) {
        while (going && XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type != damageEvent + XDamageNotify)
                continue;
            const auto& notify = reinterpret_cast<XDamageNotifyEvent&>(event);
            onRect(notify.area.x, notify.area.y - top, notify.area.width, notify.area.height);
            if (!notify.more)
                going = onRequest();
        }
        const long long left = deadline - nowUs();
        if (!going || left <= 0)
            break;
        waitReadable(fd, left);
    }
    XDamageDestroy(dpy, damage);
}

long countDraws(Display* dpy, const Found& found, int wantH, long seconds, const char* rectsPath)
{
    std::map<std::string, long> rects;
    long draws = 0;
    watchDraws(
        dpy, found, wantH, nowUs() + seconds * 1000000LL,
        [&](int x, int y, int w, int h) {
            if (rectsPath)
                ++rects[std::to_string(w) + "x" + std::to_string(h) + "+" + std::to_string(x) + "+" + std::to_string(y)];
        },
        [&] {
            ++draws;
            return true;
        });
    if (rectsPath) {
        FILE* out = std::fopen(rectsPath, "w");
        if (!out)
            die(std::string("cannot write ") + rectsPath);
        for (const auto& entry : rects)
            std::fprintf(out, "%ld %s\n", entry.second, entry.first.c_str());
        std::fclose(out);
    }
    return draws;
}

// True once every rectangle of one drawing request falls inside the rectangle (client pixels).
bool awaitDrawn(Display* dpy, const Found& found, int wantH, int x, int y, int w, int h, long timeoutMs)
{
    bool inside = true, seen = false;
    watchDraws(
        dpy, found, wantH, nowUs() + timeoutMs * 1000LL,
        [&](int rx, int ry, int rw, int rh) {
            inside = inside && rx >= x && ry >= y && rx + rw <= x + w && ry + rh <= y + h;
        },
        [&] {
            seen = inside;
            inside = true;
            return !seen;
        });
    return seen;
}

int sigchldPipe[2] = {-1, -1};

void onSigchld(int)
{
    const int saved = errno;
    const char byte = 0;
    (void)!write(sigchldPipe[1], &byte, 1);
    errno = saved;
}

void report(const char* path, const std::string& line)
{
    FILE* out = std::fopen(path, "w");
    if (!out)
        die(std::string("cannot write ") + path);
    std::fprintf(out, "%s\n", line.c_str());
    std::fclose(out);
}

int exitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

int runCommand(const char* reportPath, long timeoutMs, char** argv)
{
    Display* dpy = openDisplay();
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError))
        die("the X server has no Damage extension");
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    if (pipe(sigchldPipe) != 0)
        die("pipe failed");
    fcntl(sigchldPipe[0], F_SETFD, FD_CLOEXEC);
    fcntl(sigchldPipe[1], F_SETFD, FD_CLOEXEC);
    struct sigaction action {};
    action.sa_handler = onSigchld;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigaction(SIGCHLD, &action, nullptr);

    const long long t0 = nowUs();
    const pid_t child = fork();
    if (child < 0)
        die("fork failed");
    if (child == 0) {
        close(ConnectionNumber(dpy));
        execvp(argv[0], argv);
        std::fprintf(stderr, "bench_probe: cannot run %s: %s\n", argv[0], std::strerror(errno));
        _exit(127);
    }

    // Damage is asked for at creation, before the window can be drawn: a first paint cannot slip by.
    std::map<Window, Damage> damages;
    Window first = None;
    long long mapUs = -1, paintUs = -1;
    const long long deadline = t0 + timeoutMs * 1000LL;
    const int fd = ConnectionNumber(dpy);
    int status = 0;
    bool exited = false;
    while (paintUs < 0) {
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root
                && !event.xcreatewindow.override_redirect) {
                damages[event.xcreatewindow.window]
                    = XDamageCreate(dpy, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && first == None && event.xmap.event == root
                       && !event.xmap.override_redirect && damages.count(event.xmap.window)
                       && pidOf(dpy, event.xmap.window) == child) {
                first = event.xmap.window;
                mapUs = nowUs() - t0;
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (first != None && damage.drawable == first && paintUs < 0)
                    paintUs = nowUs() - t0;
            }
        }
        if (paintUs >= 0)
            break;
        if (waitpid(child, &status, WNOHANG) == child) {
            exited = true;
            break;
        }
        const long long left = deadline - nowUs();
        if (left <= 0)
            break;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        FD_SET(sigchldPipe[0], &readable);
        timeval tv{static_cast<time_t>(left / 1000000), static_cast<suseconds_t>(left % 1000000)};
        if (select(std::max(fd, sigchldPipe[0]) + 1, &readable, nullptr, nullptr, &tv) < 0 && errno != EINTR)
            die("select failed");
        if (FD_ISSET(sigchldPipe[0], &readable)) {
            char drain[16];
            (void)!read(sigchldPipe[0], drain, sizeof drain);
        }
    }

    if (paintUs >= 0) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(dpy, first, &attributes);
        report(reportPath, std::to_string(child) + " " + std::to_string(mapUs) + " " + std::to_string(paintUs) + " "
                               + std::to_string(attributes.width) + " " + std::to_string(attributes.height) + " "
                               + captionOf(dpy, first));
    } else if (exited) {
        report(reportPath, "FAIL exited with status " + std::to_string(exitStatus(status)) + " before showing a window");
        return exitStatus(status);
    } else {
        kill(child, SIGKILL);
        report(reportPath, "FAIL showed no painted window within " + std::to_string(timeoutMs) + " ms");
    }
    for (const auto& entry : damages)
        XDamageDestroy(dpy, entry.second);
    XCloseDisplay(dpy);  // the server runs with -noreset: leaving costs the program nothing
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return 1;
    }
    return exitStatus(status);
}

long number(const char* text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end)
        die(std::string("not a number: ") + text);
    return value;
}

[[noreturn]] void usage()
{
    die("usage: bench_probe run REPORT TIMEOUT_MS -- EXE [ARG...] | wait|gone|focus|close TITLE W H TIMEOUT_MS"
        " | click TITLE W H X Y TIMEOUT_MS | type|press TITLE W H TEXT|KEY TIMEOUT_MS"
        " | draws TITLE W H SECONDS TIMEOUT_MS [RECTS] | drawn TITLE W H X Y RW RH TIMEOUT_MS");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        usage();
    const std::string command = argv[1];
    if (command == "run") {
        if (argc < 6 || std::strcmp(argv[4], "--") != 0)
            usage();
        return runCommand(argv[2], number(argv[3]), argv + 5);
    }
    if (argc < 6)
        usage();
    const std::string title = argv[2];
    const int w = static_cast<int>(number(argv[3]));
    const int h = static_cast<int>(number(argv[4]));
    Display* dpy = openDisplay();
    Found found;
    if (command == "wait" && argc == 6) {
        requireWindow(dpy, title, w, h, number(argv[5]));
    } else if (command == "gone" && argc == 6) {
        if (!awaitWindow(dpy, title, w, h, false, number(argv[5]), found))
            die("window \"" + title + "\" still there");
    } else if (command == "focus" && argc == 6) {
        focusWindow(dpy, requireWindow(dpy, title, w, h, number(argv[5])));
    } else if (command == "click" && argc == 8) {
        found = requireWindow(dpy, title, w, h, number(argv[7]));
        click(dpy, found, h, static_cast<int>(number(argv[5])), static_cast<int>(number(argv[6])));
    } else if (command == "type" && argc == 7) {
        found = requireWindow(dpy, title, w, h, number(argv[6]));
        focusWindow(dpy, found);
        typeText(dpy, argv[5]);
    } else if (command == "press" && argc == 7) {
        found = requireWindow(dpy, title, w, h, number(argv[6]));
        focusWindow(dpy, found);
        pressKey(dpy, argv[5]);
    } else if (command == "close" && argc == 6) {
        closeWindow(dpy, requireWindow(dpy, title, w, h, number(argv[5])));
    } else if (command == "draws" && (argc == 7 || argc == 8)) {
        found = requireWindow(dpy, title, w, h, number(argv[6]));
        std::printf("%ld\n", countDraws(dpy, found, h, number(argv[5]), argc == 8 ? argv[7] : nullptr));
    } else if (command == "drawn" && argc == 10) {
        found = requireWindow(dpy, title, w, h, number(argv[9]));
        if (!awaitDrawn(dpy, found, h, static_cast<int>(number(argv[5])), static_cast<int>(number(argv[6])),
                        static_cast<int>(number(argv[7])), static_cast<int>(number(argv[8])), number(argv[9])))
            die("nothing drawn inside " + std::string(argv[7]) + "x" + argv[8] + "+" + argv[5] + "+" + argv[6]
                + " of \"" + title + "\" within " + argv[9] + " ms");
    } else {
        usage();
    }
    XCloseDisplay(dpy);
    return 0;
}
