// Asks an X11 window to close the way a window manager does: a
// WM_DELETE_WINDOW client message, which the program handles as a close
// request. Destroying the window instead would skip the program's own close.
// Usage: close_window WINDOW_ID (decimal or 0x-prefixed hexadecimal)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

int failWith(const char* message) {
    std::fprintf(stderr, "close_window: %s\n", message);
    return 1;
}

bool supportsProtocol(Display* display, Window window, Atom protocol) {
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0) return false;
    bool found = false;
    for (int i = 0; i < count; ++i) found = found || protocols[i] == protocol;
    XFree(protocols);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return failWith("usage: close_window WINDOW_ID");
    char* end = nullptr;
    const Window window = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0' || window == 0) return failWith("not a window id");

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return failWith("cannot open the X display");

    const Atom wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!supportsProtocol(display, window, wmDeleteWindow)) {
        XCloseDisplay(display);
        return failWith("the window does not take WM_DELETE_WINDOW");
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? 0 : failWith("XSendEvent failed");
}
