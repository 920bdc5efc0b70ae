/*
 * Notes each call, then settles its result.
 */
#include "platform/device/recording_bridge.h"

namespace Rungs {
namespace {

constexpr std::size_t kCallsKept = 256;

}  // namespace

void RecordingBridge::Perform(const PlatformCall& call, PlatformValue& result) {
    // Dropping the oldest first keeps at most 256.
    if (calls.size() == kCallsKept) calls.pop_front();
    calls.push_back(call);

    if (const auto fixed = results.find(call.name); fixed != results.end()) {
        // This replaces the type too: one the caller does not expect makes std::get throw.
        result = fixed->second;
    } else if (auto* object = std::get_if<PlatformObject>(&result)) {
        object->handle = call.name;
    }
}

}  // namespace Rungs
