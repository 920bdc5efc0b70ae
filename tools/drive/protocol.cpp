/*
 * Turns program arguments into driver options, and command lines into driver calls with a JSON
 * answer. Answer splits a line into a verb and the rest, Perform reads the rest and calls the
 * driver, and what it returns is merged into the answer after the common fields. A command that
 * throws still gets an answer, with "ok" false and the message. Bad program arguments are thrown
 * to the caller instead.
 */
#include "tools/drive/protocol.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/files/file_system.h"
#include "platform/image_codec.h"
#include "platform/renderer.h"

namespace Rungs {
namespace {

using Json = nlohmann::ordered_json;

/// A year: anything longer is a mistake, and would never end.
constexpr double kLongestSeconds = 366 * 86400.0;

/// Reads the whole of `text` into `values`, or throws an error that shows `usage`.
template <class... T>
void Scan(const std::string& text, const std::string& usage, T&... values) {
    std::istringstream stream(text);
    std::string extra;
    // Text left over is an error too, so "1 2" is refused where one number is wanted. With no
    // values to read, this only checks that the text is blank.
    if (!((stream >> values) && ...) || stream >> extra) throw ArgumentError("usage: " + usage);
}

double Duration(double seconds) {
    if (seconds < 0 || seconds > kLongestSeconds)
        throw ArgumentError("The number of seconds is out of range");
    return seconds;
}

// Sets one option from its pair of arguments. A repeated option overwrites the earlier value.
void SetOption(DriverOptions& options, const std::string& name, const std::string& value) {
    HeadlessOptions& device = options.device;
    if (name == "--data") {
        // An empty value stays empty, so that ParseDriverArguments refuses it as a missing folder.
        device.dataFolder = value.empty() ? Path() : std::filesystem::absolute(value);
    } else if (name == "--locale") {
        device.locale = value;
    } else if (name == "--now") {
        const auto now = DateTime::TryParseExact(value, "yyyy-MM-ddTHH:mm:ss");
        if (!now) throw ArgumentError("usage: --now 2026-03-05T10:00:00");
        device.now = *now;
    } else if (name == "--size") {
        char times = 0;
        // Reading the first number stops at the "x", which goes into the character: "540x960"
        // gives 540, 'x' and 960.
        Scan(value, "--size 540x960", device.width, times, device.height);
        // Checking the shorter side against the lower limit and the longer against the upper
        // covers both sides, whichever way the screen is turned.
        const auto [shorter, longer] = std::minmax(device.width, device.height);
        if (times != 'x' || shorter < 1 || longer > Renderer::kMaxTextureSide)
            throw ArgumentError("usage: --size 540x960, with sides from 1 to 4096");
    } else if (name == "--seed") {
        Scan(value, "--seed N", device.seed);
    } else if (name == "--adverts") {
        if (value != "house" && value != "none") throw ArgumentError("usage: --adverts house|none");
        options.game.houseAdverts = value == "house";
    } else if (name == "--demo") {
        options.demo = value;
    } else {
        throw ArgumentError("Unknown option " + name);
    }
}

Json ToJson(const ScreenItem& item) {
    const Rect& rect = item.rect;
    Json json{
        {"path", item.path},
        {"rect",
         {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)}}};
    if (item.text) json["text"] = *item.text;
    json["tappable"] = item.tappable;
    json["clipped"] = item.clipped;
    json["missingGlyphs"] = item.missingGlyphs;
    return json;
}

/// Gives what the command adds to the answer.
Json Perform(Driver& driver, const std::string& verb, const std::string& rest) {
    // Each branch checks its arguments before it calls the driver, so a command refused for its
    // arguments has done nothing.
    Json added = Json::object();
    Vec2 from, to;
    double seconds = 0;
    if (verb == "wait") {
        Scan(rest, "wait SECONDS", seconds);
        driver.Wait(Duration(seconds));
    } else if (verb == "tap") {
        Scan(rest, "tap X Y", from.x, from.y);
        driver.Tap(from);
    } else if (verb == "drag") {
        Scan(rest, "drag X1 Y1 X2 Y2 SECONDS", from.x, from.y, to.x, to.y, seconds);
        driver.Drag(from, to, Duration(seconds));
    } else if (verb == "key") {
        driver.Key(KeyName(rest));
    } else if (verb == "shot") {
        // The whole rest of the line is the file name, so it may contain spaces.
        if (rest.empty()) throw ArgumentError("usage: shot FILE");
        FileSystem::Disk().Write(rest, EncodePng(driver.Shot()));
    } else if (verb == "look") {
        Scan(rest, verb);
        added["items"] = Json::array();
        for (const ScreenItem& item : driver.Look()) {
            // A button counts as seen while it can be tapped, even if its own face lies over it.
            if (!item.covered || item.tappable) added["items"].push_back(ToJson(item));
        }
    } else if (verb == "pause" || verb == "resume" || verb == "quit") {
        Scan(rest, verb);
        verb == "pause" ? driver.Pause() : verb == "resume" ? driver.Resume() : driver.Quit();
    } else {
        throw ArgumentError("Unknown command \"" + verb + "\"");
    }
    return added;
}

}  // namespace

DriverOptions ParseDriverArguments(std::span<const std::string> arguments) {
    DriverOptions options;
    // Takes the arguments two at a time. A name without a value is left over and leads to the
    // usage error below.
    for (; arguments.size() >= 2; arguments = arguments.subspan(2))
        SetOption(options, arguments[0], arguments[1]);
    if (!arguments.empty() || options.device.dataFolder.empty()) {
        throw ArgumentError(
            "usage: rungs-drive --data DIR [--locale en_US] [--now 2026-03-05T10:00:00] [--size 540x960] "
            "[--seed N] [--adverts house|none] [--demo NAME]");
    }
    return options;
}

std::string Answer(Driver& driver, const std::string& command) {
    std::istringstream words(command);
    std::string verb, rest;
    // The verb ends at the first white space, and the rest keeps its inner spaces. A blank line
    // leaves the verb empty, which Perform refuses as unknown.
    std::getline(words >> verb >> std::ws, rest);
    // Drops trailing blanks and the carriage return of a Windows line end. If nothing else is
    // there, the search gives npos, and adding 1 wraps it to 0, which clears the string.
    rest.erase(rest.find_last_not_of(" \t\r") + 1);

    Json answer{{"ok", true}}, added = Json::object();
    try {
        added = Perform(driver, verb, rest);
    } catch (const std::exception& error) {
        // Replaces the whole answer; what was to be added stays an empty object, as Perform did
        // not return.
        answer = {{"ok", false}, {"message", error.what()}};
    }
    // Read after the command, so these fields show the state it left, even when it failed.
    // Rounding to microseconds hides floating-point noise: 0.30000000000000004 is printed as 0.3.
    answer["time"] = std::round(driver.Seconds() * 1e6) / 1e6;
    answer["scene"] = driver.Scene();
    answer["errors"] = driver.TakeErrors();
    answer["sounds"] = driver.TakeSounds();
    answer.update(added);
    // An indent of -1 keeps the JSON on one line, as the protocol needs. Invalid UTF-8 is
    // replaced, where the default handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Rungs
