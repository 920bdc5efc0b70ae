/*
 * Keeps the place that loading has reached as one string and puts it into the errors.
 */
#include "engine/stored/load_context.h"

#include "engine/assets/object_path.h"

namespace Rungs {

Referable* LoadContext::Resolve(std::string_view path, Accepts accepts) {
    return &ResolveObjectPath(nullptr, path, accepts);
}

// Steps "items", "[2]" and "speed" build "items[2] > speed"; `Within` cuts back to the returned
// length.
std::size_t LoadContext::Enter(std::string_view step) {
    const std::size_t length = place.size();
    if (length > 0 && !step.starts_with('[')) place += " > ";
    place += step;
    return length;
}

void LoadContext::Fail(std::string_view reason) const {
    throw AssetError(source + ": " + (place.empty() ? "" : place + ": ") + std::string(reason));
}

}  // namespace Rungs
