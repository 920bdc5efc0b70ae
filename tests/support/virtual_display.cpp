#include "tests/support/virtual_display.h"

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
    const std::string reportTo = std::to_string(ends[1]);
    server = fork();
    if (server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", reportTo.c_str(), "-noreset", "-screen", "0", "1280x720x24",
               nullptr);
        _exit(1);
    }
    close(ends[1]);
    std::string name = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);
    if (name == ":") throw Error("Xvfb did not start");
    setenv("DISPLAY", name.c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

std::vector<std::string> VirtualDisplay::TopWindows() {
    // Through a file, not a pipe: a process forked meanwhile would hold the pipe open. And by class, since a
    // window named in UTF-8 alone escapes xdotool's search by name.
    const std::filesystem::path listing =
        std::filesystem::temp_directory_path() / ("windows of " + std::to_string(getpid()));
    const std::string command =
        "xdotool search --onlyvisible --maxdepth 1 --classname '' >'" + listing.string() + "'";
    std::vector<std::string> windows;
    if (std::system(command.c_str()) == 0) {
        std::ifstream lines(listing);
        for (std::string line; std::getline(lines, line);) windows.push_back(line);
    }
    std::filesystem::remove(listing);
    return windows;
}

}  // namespace Rungs
