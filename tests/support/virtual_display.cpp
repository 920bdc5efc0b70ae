/*
 * Starts an Xvfb process, points DISPLAY at it and ends it on destruction. `Capture` and
 * `TopWindows` are static and reach the server through DISPLAY alone, so they need a living
 * object. DISPLAY belongs to the whole process, so two of these objects cannot be used side by
 * side.
 */
#include "tests/support/virtual_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/core/error.h"

namespace Rungs {

VirtualDisplay::VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) throw Error("No pipe");
    // Made before the fork, so that the child has nothing to allocate before it becomes the
    // server.
    const std::string reportTo = std::to_string(ends[1]);
    server = fork();
    if (server == 0) {
        // Ends the server even if the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // With `-displayfd` the server picks a free display number and writes it, with a newline,
        // to the inherited pipe once it is ready. `-noreset` keeps it from resetting when its last
        // client leaves.
        execlp("Xvfb", "Xvfb", "-displayfd", reportTo.c_str(), "-noreset", "-screen", "0", "1280x720x24",
               nullptr);
        // Reached only if Xvfb could not be run. Unlike `exit`, this does not run the exit
        // handlers or flush the buffers copied from the parent.
        _exit(1);
    }
    // While the parent held a writing end, the read below would never see the end of the pipe, and
    // would hang if the server died.
    close(ends[1]);
    std::string name = ":";
    // "99" and a newline give ":99". If the fork or the server fails, the pipe ends without a
    // digit and the name stays ":".
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    if (name == ":") throw Error("Xvfb did not start");
    setenv("DISPLAY", name.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(server, SIGTERM);
    // Waits until the server is gone, and leaves no zombie process.
    waitpid(server, nullptr, 0);
}

Pixels VirtualDisplay::Capture(PixelRect area) {
    // Loaded rather than linked, like the renderer's own use of it, so that no program of the tests needs it.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!xlib) throw Error("No X library");
    const auto open = reinterpret_cast<::Display* (*)(const char*)>(dlsym(xlib, "XOpenDisplay"));
    const auto close = reinterpret_cast<int (*)(::Display*)>(dlsym(xlib, "XCloseDisplay"));
    const auto getImage =
        reinterpret_cast<XImage* (*)(::Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int)>(
            dlsym(xlib, "XGetImage"));
    ::Display* const display = open && close && getImage ? open(nullptr) : nullptr;
    // The area must lie within the root window, since `XGetImage` rejects any other.
    XImage* const image = display ? getImage(display, DefaultRootWindow(display), area.x, area.y, area.width,
                                             area.height, AllPlanes, ZPixmap)
                                  : nullptr;
    Pixels pixels(area.width, area.height);
    if (image) {
        // Shifts the mask down to bit 0 and the pixel with it: for pixel 0x123456 and mask 0xFF00
        // that is eight steps, giving 0x34. The result is right for channels of eight bits, as the
        // server's 24-bit screen has.
        const auto channel = [](unsigned long pixel, unsigned long mask) {
            while (mask && !(mask & 1)) {
                mask >>= 1;
                pixel >>= 1;
            }
            return static_cast<std::uint8_t>(pixel & mask);
        };
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                pixels.At(x, y) = {channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                   channel(pixel, image->blue_mask)};
            }
        }
        // This macro, like `XGetPixel`, calls through pointers in the image into the library, so
        // it must run before `dlclose`.
        XDestroyImage(image);
    }
    if (display) close(display);
    dlclose(xlib);
    // Thrown only here, so that the connection and the library are released on failure too.
    if (!image) throw Error("The screen cannot be read");
    return pixels;
}

std::vector<std::string> VirtualDisplay::TopWindows() {
    // Through a file, not a pipe: a process forked meanwhile would hold the pipe open. And by class, since a
    // window named in UTF-8 alone escapes xdotool's search by name.
    const std::filesystem::path listing =
        std::filesystem::temp_directory_path() / ("windows of " + std::to_string(getpid()));
    // The quotes are needed because the file's name contains spaces.
    const std::string command =
        "xdotool search --onlyvisible --maxdepth 1 --classname '' >'" + listing.string() + "'";
    std::vector<std::string> windows;
    // If the command fails for any reason, the list is empty.
    if (std::system(command.c_str()) == 0) {
        std::ifstream lines(listing);
        for (std::string line; std::getline(lines, line);) windows.push_back(line);
    }
    std::filesystem::remove(listing);
    return windows;
}

}  // namespace Rungs
