#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Rungs {

/// A handle of a class or an object of the operating system's own runtime.
struct PlatformObject {
    std::string handle;
    bool operator==(const PlatformObject&) const = default;
};

using PlatformValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string,
                                   std::vector<std::int64_t>, PlatformObject>;

/// One request across the bridge.
struct PlatformCall {
    enum class Kind { FindClass, StaticField, Method };

    Kind kind = Kind::Method;
    PlatformObject target;
    /// The class, field or method.
    std::string name;
    std::vector<PlatformValue> arguments;
};

/// Reaches the operating system's objects by name. Their errors are thrown to the caller. Main thread only.
///
///     auto vibrator = bridge.Call<PlatformObject>(activity, "getSystemService", {"vibrator"});
///     bridge.Call(vibrator, "vibrate", {std::int64_t{25}});
class PlatformBridge {
public:
    /// The class that hosts the game; its static field "currentActivity" holds the activity.
    static constexpr const char* kPlayerClass = "org.fifteenrungs.quiz.Player";

    virtual ~PlatformBridge() = default;

    PlatformObject FindClass(std::string name) {
        return Request<PlatformObject>({PlatformCall::Kind::FindClass, {}, std::move(name)});
    }

    template <class Result>
    Result GetStatic(const PlatformObject& type, std::string field) {
        return Request<Result>({PlatformCall::Kind::StaticField, type, std::move(field)});
    }

    /// On a class handle, calls a static method.
    template <class Result = std::monostate>
    Result Call(const PlatformObject& target, std::string method, std::vector<PlatformValue> arguments = {}) {
        return Request<Result>({PlatformCall::Kind::Method, target, std::move(method), std::move(arguments)});
    }

protected:
    /// `result` arrives holding the default value of the type that the caller expects.
    virtual void Perform(const PlatformCall& call, PlatformValue& result) = 0;

private:
    template <class Result>
    Result Request(const PlatformCall& call) {
        PlatformValue result = Result();
        Perform(call, result);
        return std::get<Result>(std::move(result));
    }
};

}  // namespace Rungs
