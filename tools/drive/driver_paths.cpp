// The driver's calls that name what is on the screen by its path.
#include <algorithm>

#include "base/core/error.h"
#include "tools/drive/driver.h"

namespace Rungs {
namespace {

// The order matters: Find compares these values with <, from no match to the best one.
enum class Match { None, Inside, Itself };

// Cuts the first name off the path: "Menu/Play" gives "Menu" and leaves "Play". The last name has
// no slash after it, hence the cap on what is removed.
std::string_view TakeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    return name;
}

// Looks for the wanted names in order and lets other names lie between them. For the item
// "Canvas/Menu/Play", "Canvas/Play" gives Itself, "Menu" gives Inside because "Play" is left over,
// and "Play/Menu" gives None.
Match Compare(std::string_view itemPath, std::string_view wanted) {
    while (!wanted.empty()) {
        const std::string_view name = TakeName(wanted);
        do {
            if (itemPath.empty()) return Match::None;
        } while (TakeName(itemPath) != name);
    }
    return itemPath.empty() ? Match::Itself : Match::Inside;
}

}  // namespace

std::optional<ScreenItem> Driver::Find(std::string_view path) {
    std::optional<ScreenItem> found;
    Match best = Match::Inside;
    for (ScreenItem& item : Look()) {
        const Match match = Compare(item.path, path);
        // An equal match replaces the earlier one, so the last in the list wins, but an item
        // inside never replaces the item itself.
        if (match < best) continue;
        best = match;
        found = std::move(item);
    }
    return found;
}

std::string Driver::Text(std::string_view path) {
    for (const ScreenItem& item : Look()) {
        if (item.text && Compare(item.path, path) != Match::None) return *item.text;
    }
    throw KeyNotFoundError("No label can be seen at \"" + std::string(path) + "\"");
}

void Driver::Tap(std::string_view path, double limitSeconds) {
    std::optional<Vec2> centre;
    const auto settled = [&] {
        const std::optional<Vec2> before = std::exchange(centre, std::nullopt);
        for (const ScreenItem& item : Look()) {
            if (item.tappable && !item.text && Compare(item.path, path) != Match::None)
                centre = item.rect.Center();
        }
        // Two looks in a row must find a button, its centre moved by less than 1 in x and y
        // together, so one that still slides is not tapped. The first look has nothing to compare
        // with.
        return centre && before && std::abs(centre->x - before->x) + std::abs(centre->y - before->y) < 1;
    };
    if (WaitUntil(settled, limitSeconds)) return Tap(*centre);

    std::string message = "\"" + std::string(path) + "\" cannot be tapped in \"" + scene + "\". These can:";
    for (const ScreenItem& item : Look()) {
        if (item.tappable && !item.text) message += "\n  " + item.path;
    }
    throw KeyNotFoundError(message);
}

}  // namespace Rungs
