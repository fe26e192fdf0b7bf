// What the end-to-end test needs of the X server that xdotool lacks:
//   x11_probe pixels WINDOW X Y [X Y ...]  prints each pixel as RRGGBB
//   x11_probe save WINDOW FILE.ppm         writes the window's picture
//   x11_probe close WINDOW                 asks the window to close the way a
//       window manager does, with a WM_DELETE_WINDOW message; destroying the
//       window instead would skip the program's own close.
//   x11_probe cell WINDOW X Y SHEET.ppm W H
//       prints the index of the first W x H cell of the picture sheet (cells
//       counted row by row from the top left) whose pixels all equal the
//       window's W x H area at (X, Y), or -1 when none does.
// WINDOW is a window id, decimal or 0x-prefixed hexadecimal; X and Y are
// pixels of the window.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "x11_probe: %s\n", message.c_str());
    return 1;
}

bool ParseNumber(const char* text, unsigned long& value) {
    char* end = nullptr;
    value = std::strtoul(text, &end, 0);
    return end != text && *end == '\0';
}

// XDestroyImage is a macro, so it is wrapped for unique_ptr.
struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<XImage, ImageDeleter>;

ImagePtr GrabWindow(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) return nullptr;
    return ImagePtr(XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
}

// The red, green and blue bytes of a pixel of a 24-bit TrueColor image.
void Rgb(XImage* image, int x, int y, unsigned char rgb[3]) {
    const unsigned long pixel = XGetPixel(image, x, y);
    rgb[0] = static_cast<unsigned char>((pixel & image->red_mask) >> 16);
    rgb[1] = static_cast<unsigned char>((pixel & image->green_mask) >> 8);
    rgb[2] = static_cast<unsigned char>(pixel & image->blue_mask);
}

int PrintPixels(Display* display, Window window, int count, char** coordinates) {
    if (count == 0 || count % 2 != 0) return Fail("pixels needs pairs of X Y");
    const ImagePtr image = GrabWindow(display, window);
    if (!image) return Fail("cannot read the window's picture");
    for (int i = 0; i < count; i += 2) {
        unsigned long x = 0;
        unsigned long y = 0;
        if (!ParseNumber(coordinates[i], x) || !ParseNumber(coordinates[i + 1], y) ||
            x >= static_cast<unsigned long>(image->width) ||
            y >= static_cast<unsigned long>(image->height)) {
            return Fail(std::string("not a pixel of the window: ") + coordinates[i] + " " +
                        coordinates[i + 1]);
        }
        unsigned char rgb[3];
        Rgb(image.get(), static_cast<int>(x), static_cast<int>(y), rgb);
        std::printf("%02X%02X%02X\n", rgb[0], rgb[1], rgb[2]);
    }
    return 0;
}

int Save(Display* display, Window window, const char* path) {
    const ImagePtr image = GrabWindow(display, window);
    if (!image) return Fail("cannot read the window's picture");
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return Fail(std::string("cannot write ") + path);
    std::fprintf(file, "P6\n%d %d\n255\n", image->width, image->height);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            unsigned char rgb[3];
            Rgb(image.get(), x, y, rgb);
            std::fwrite(rgb, 1, 3, file);
        }
    }
    return std::fclose(file) == 0 ? 0 : Fail(std::string("cannot write ") + path);
}

// A binary PPM (P6, maxval 255) as rows of red, green and blue bytes.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

bool ReadPpm(const char* path, Picture& picture) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    file >> magic;
    // Comment lines may come between the header's numbers.
    const auto skipComments = [&file] {
        file >> std::ws;
        while (file.peek() == '#') {
            file.ignore(1 << 20, '\n');
            file >> std::ws;
        }
    };
    skipComments();
    file >> picture.width;
    skipComments();
    file >> picture.height;
    skipComments();
    file >> maxval;
    file.get();
    if (!file || magic != "P6" || maxval != 255 || picture.width <= 0 || picture.height <= 0) {
        return false;
    }
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    file.read(reinterpret_cast<char*>(picture.rgb.data()),
              static_cast<std::streamsize>(picture.rgb.size()));
    return static_cast<bool>(file);
}

int FindCell(Display* display, Window window, int count, char** arguments) {
    unsigned long x = 0, y = 0, width = 0, height = 0;
    if (count != 5 || !ParseNumber(arguments[0], x) || !ParseNumber(arguments[1], y) ||
        !ParseNumber(arguments[3], width) || !ParseNumber(arguments[4], height) || width == 0 ||
        height == 0) {
        return Fail("cell needs X Y SHEET.ppm W H");
    }
    Picture sheet;
    if (!ReadPpm(arguments[2], sheet)) return Fail(std::string("not a P6 PPM: ") + arguments[2]);
    const ImagePtr image = GrabWindow(display, window);
    if (!image) return Fail("cannot read the window's picture");
    if (x + width > static_cast<unsigned long>(image->width) ||
        y + height > static_cast<unsigned long>(image->height)) {
        return Fail("the area lies outside the window");
    }
    const int columns = sheet.width / static_cast<int>(width);
    const int rows = sheet.height / static_cast<int>(height);
    for (int cell = 0; cell < columns * rows; ++cell) {
        const int left = (cell % columns) * static_cast<int>(width);
        const int top = (cell / columns) * static_cast<int>(height);
        bool same = true;
        for (int dy = 0; same && dy < static_cast<int>(height); ++dy) {
            for (int dx = 0; same && dx < static_cast<int>(width); ++dx) {
                unsigned char rgb[3];
                Rgb(image.get(), static_cast<int>(x) + dx, static_cast<int>(y) + dy, rgb);
                const std::size_t at =
                    (static_cast<std::size_t>(top + dy) * sheet.width + left + dx) * 3;
                same = std::memcmp(rgb, &sheet.rgb[at], 3) == 0;
            }
        }
        if (same) {
            std::printf("%d\n", cell);
            return 0;
        }
    }
    std::printf("-1\n");
    return 0;
}

int Close(Display* display, Window window) {
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    if (XSendEvent(display, window, False, NoEventMask, &event) == 0) {
        return Fail("cannot send the close request");
    }
    XSync(display, False);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Fail("usage: x11_probe pixels|save|close|cell WINDOW ...");
    unsigned long window = 0;
    if (!ParseNumber(argv[2], window) || window == 0) return Fail("not a window id");
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return Fail("cannot open the X display");

    int result = 0;
    if (std::strcmp(argv[1], "pixels") == 0) {
        result = PrintPixels(display, window, argc - 3, argv + 3);
    } else if (std::strcmp(argv[1], "save") == 0 && argc == 4) {
        result = Save(display, window, argv[3]);
    } else if (std::strcmp(argv[1], "close") == 0 && argc == 3) {
        result = Close(display, window);
    } else if (std::strcmp(argv[1], "cell") == 0) {
        result = FindCell(display, window, argc - 3, argv + 3);
    } else {
        result = Fail("usage: x11_probe pixels|save|close|cell WINDOW ...");
    }
    XCloseDisplay(display);
    return result;
}
