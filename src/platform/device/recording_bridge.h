#pragma once

#include <deque>
#include <map>

#include "platform/device/platform_bridge.h"

namespace Rungs {

/// The bridge of a device that has no such objects: every call is accepted and noted. An object result is a
/// handle named after the class, field or method that gave it; any other result is its type's default.
class RecordingBridge : public PlatformBridge {
public:
    /// The most recent calls, oldest first.
    const std::deque<PlatformCall>& Calls() const { return calls; }
    /// Fixes what the field or method `name` gives.
    void SetResult(const std::string& name, PlatformValue result) { results[name] = std::move(result); }

protected:
    void Perform(const PlatformCall& call, PlatformValue& result) override;

private:
    std::deque<PlatformCall> calls;
    std::map<std::string, PlatformValue> results;
};

}  // namespace Rungs
