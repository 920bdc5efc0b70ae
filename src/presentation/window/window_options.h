#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Rungs {
class FieldList;
}

namespace Rungs::Brask::WindowSystem {

inline constexpr float kDefaultWindowDuration = 0.35f;

/// `Null` is a window that has never been opened or closed.
enum class WindowState { Null = -1, Opening, Opened, Closing, Closed };

using WindowParameterKey = std::variant<std::string, std::int64_t>;
using WindowParameterMap = std::map<WindowParameterKey, std::any>;
/// Whatever a request wants its animation and its events to know. Shared between them, and null when absent.
using WindowParameters = std::shared_ptr<WindowParameterMap>;

/// A request to a window; `Target` only keeps the two kinds apart.
template <WindowState Target>
struct WindowOption {
    /// The copy shares the parameters.
    WindowOption Clone() const { return *this; }

    /// Seconds of animation; 0 or less is immediate.
    float duration = kDefaultWindowDuration;
    /// More than 0 defers the whole request, which cannot then be withdrawn.
    float delay = 0;
    bool fireEvent = true;
    WindowParameters parameters = nullptr;
};

using OpenOption = WindowOption<WindowState::Opened>;
using CloseOption = WindowOption<WindowState::Closed>;

/// What a window does by itself when it comes to life, unless something has opened or closed it before.
struct FirstAction {
    /// `FirstFrame` is one frame after the window is enabled.
    enum class WhenType { Created, FirstEnable, FirstFrame };
    enum class ActionType { Open, OpenImmediate, Close, CloseImmediate };

    void Fields(FieldList& fields);

    WhenType when = WhenType::FirstFrame;
    ActionType actionType = ActionType::Open;
    bool fireEvent = true;
    float delay = 0;
};

}  // namespace Rungs::Brask::WindowSystem
