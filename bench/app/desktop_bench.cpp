// The real game in a real window, beside a bare one. Needs an X server of 1280 x 1024, and xdotool.
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "base/core/error.h"
#include "bench/support/target.h"
#include "data/prefs/pref_saver.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/driver.h"

namespace Rungs {
namespace {

namespace fs = std::filesystem;

/// What the game chooses on that screen, where it is centred.
constexpr int kWidth = 513, kHeight = 912;
const Vec2 kWindowCorner((1280 - kWidth) / 2, (1024 - kHeight) / 2);

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// A program of the build, running with the present probe.
class Process {
public:
    Process(const std::string& command, const fs::path& home) {
        const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
        int ends[2];
        if (pipe(ends) != 0) throw Error("Cannot make a pipe");
        const std::string script = "LD_PRELOAD=./libpresent_probe.so exec ./" + command + " 2>/dev/null";
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        setenv("XDG_STATE_HOME", home.c_str(), 1);
        id = fork();
        if (id == 0) {
            dup2(ends[1], STDOUT_FILENO);
            if (chdir(folder.c_str()) == 0) execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        presents = ends[0];
    }

    ~Process() {
        kill(id, SIGTERM);
        waitpid(id, nullptr, 0);
        close(presents);
    }

    void AwaitFirstFrame() const {
        if (char mark = 0; read(presents, &mark, 1) != 1) throw Error("The program presented no frame");
        fcntl(presents, F_SETFL, O_NONBLOCK);
    }

    /// Clicks, and makes sure that the screen answered. Returns the processor's seconds spent meanwhile.
    double Click(Vec2 point, double seconds = 5) const {
        TakeFrames();
        const double before = CpuSeconds();
        const Vec2 at = kWindowCorner + point;
        if (std::system(fmt::format("xdotool mousemove {:.0f} {:.0f} click 1", at.x, at.y).c_str()) != 0)
            throw Error("Cannot click");
        Sleep(seconds);
        const double spent = CpuSeconds() - before;
        if (TakeFrames() < 10) throw Error("A click had no effect");
        return spent;
    }

    /// The processor's seconds spent in that long, which must show at least that many frames.
    double CpuSecondsFor(double seconds, long frames) const {
        TakeFrames();
        const double before = CpuSeconds();
        Sleep(seconds);
        const double spent = CpuSeconds() - before;
        if (TakeFrames() < frames) throw Error("The screen stood still");
        return spent;
    }

    double PeakMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", id));
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }

    /// Of all its threads.
    double CpuSeconds() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(id, &clock);
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

private:
    long TakeFrames() const {
        char marks[65536];
        return std::max<long>(read(presents, marks, sizeof marks), 0);
    }

    pid_t id = 0;
    int presents = -1;
};

double SecondsToFirstFrame(const std::string& command, const fs::path& home) {
    std::optional<Process> process;
    return Bench::SecondsOnce([&] { process.emplace(command, home).AwaitFirstFrame(); });
}

struct Buttons {
    Vec2 closeAdvert, play, setting;
};

/// Makes the data of a returning player who has no gift to take, and finds the buttons on their way.
Buttons Rehearse(const fs::path& home) {
    DriverOptions options{
        .device = {.dataFolder = home / "fifteen-rungs", .width = kWidth, .height = kHeight}};
    {
        const Driver firstLaunch(options);
        PrefSaver::instance.SetTimeLogin(DateTime(9000, 1, 1));
        PrefSaver::instance.SetCanTakeDaily(false);
    }
    Driver game(options);
    game.Wait(3);
    const Vec2 closeAdvert = game.Find("House Advert/buttonClose").value().rect.Center();
    game.Tap(closeAdvert);
    game.Wait(5);
    return {closeAdvert, game.Find("buttonPlay").value().rect.Center(),
            game.Find("buttonSetting").value().rect.Center()};
}

void MeasureDesktop() {
    const TempFolder home;
    const Buttons buttons = Rehearse(home.Get());
    const std::string bare = fmt::format("bare-window {} {}", kWidth, kHeight);

    Bench::Race launching;
    for (int round = 0; round < 15; ++round) {
        launching.Add([&] { return SecondsToFirstFrame("rungs", home.Get()); },
                      [&] { return SecondsToFirstFrame(bare, home.Get()); });
    }
    Bench::Report("game.first_frame_vs_bare_window", launching.Ratio(), 1.5);

    const double bareMegabytes = [&] {
        const Process window(bare, home.Get());
        window.AwaitFirstFrame();
        return window.PeakMegabytes();
    }();
    const Process game("rungs", home.Get());
    game.AwaitFirstFrame();
    Sleep(3);
    game.Click(buttons.closeAdvert);

    constexpr double kRestSeconds = 5;
    const double before = game.CpuSeconds();
    Sleep(kRestSeconds);
    Bench::Report("game.resting_menu_percent_of_a_core", (game.CpuSeconds() - before) / kRestSeconds * 100,
                  3);

    game.Click(buttons.play);
    Bench::Report("game.peak_megabytes_above_bare_window", game.PeakMegabytes() - bareMegabytes, 60);
}

/// The processor's seconds a second of a window that redraws all of itself each frame, as a game that knows
/// no better would.
double BareRedrawCpuSecondsPerSecond() {
    const TempFolder home;
    const Process window(fmt::format("bare-window {} {} redraw", kWidth, kHeight), home.Get());
    window.AwaitFirstFrame();
    Sleep(1);
    constexpr double kSeconds = 8;
    return window.CpuSecondsFor(kSeconds, static_cast<long>(kSeconds * 30)) / kSeconds;
}

void MeasureAnimatedScreens() {
    const double bareRate = BareRedrawCpuSecondsPerSecond();
    {
        // A first launch goes straight to a question, with the timer on; its digits change every second.
        const TempFolder home;
        const Process game("rungs", home.Get());
        game.AwaitFirstFrame();
        Sleep(4);
        constexpr double kSeconds = 8;
        const double rate = game.CpuSecondsFor(kSeconds, static_cast<long>(kSeconds)) / kSeconds;
        fmt::print(stderr, "A timed question takes {:.1f}% of a core, and the bare window {:.1f}%\n",
                   rate * 100, bareRate * 100);
        Bench::Report("game.timed_question_cpu_vs_bare_redraw", rate / bareRate, 0.5);
    }
    const TempFolder home;
    const Buttons buttons = Rehearse(home.Get());
    const Process game("rungs", home.Get());
    game.AwaitFirstFrame();
    Sleep(3);
    game.Click(buttons.closeAdvert);
    constexpr double kSeconds = 3;
    Bench::Report("game.popup_opening_cpu_vs_bare_redraw",
                  game.Click(buttons.setting, kSeconds) / (bareRate * kSeconds), 0.5);
}

const Bench::Measurement kDesktop(MeasureDesktop), kAnimatedScreens(MeasureAnimatedScreens);

}  // namespace
}  // namespace Rungs
