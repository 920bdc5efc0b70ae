/*
 * Gathers the platform's events once per poll into one shared state, which the query functions
 * then read without changing it. `Poll` first drops what belonged to the previous frame, then
 * feeds each event to the mouse, touch and key records and keeps it in the event list. Held
 * buttons, held keys and the mouse position carry over from poll to poll.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <set>
#include <vector>

#include "engine/core/engine.h"
#include "platform/device/device_services.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace Rungs {
namespace {

struct InputState {
    using Buttons = std::bitset<3>;

    // A lifted touch stays in the list until the next poll, so that one frame can see it as
    // lifted.
    void BeginFrame() {
        events.clear();
        pressed.reset();
        released.reset();
        std::erase_if(touches, [](const Touch& touch) { return touch.lifted; });
    }

    void Take(const PointerEvent& event) {
        // The mouse skips `Track` by short circuit; any other pointer is recorded as a touch even
        // when it goes no further.
        if (event.pointer != PointerEvent::kMouse && &Track(event) != &touches.front()) return;
        mousePosition = event.position;
        if (event.action == PointerAction::Move) return;
        const bool down = event.action == PointerAction::Press;
        // `held` follows the latest event, while the other two sets only gather. A press and
        // release in one poll leave the button not held, yet both pressed and released. `set`
        // throws for a button outside 0 to 2.
        held.set(event.button, down);
        (down ? pressed : released).set(event.button);
    }

    void Take(const KeyEvent& event) {
        if (event.pressed) {
            keysHeld.insert(event.key);
        } else {
            keysHeld.erase(event.key);
        }
    }

    Touch& Track(const PointerEvent& event) {
        // A pointer already listed keeps its place and has its whole entry overwritten; a new one
        // goes to the end, which keeps the order of arrival.
        auto touch = std::ranges::find(touches, event.pointer, &Touch::pointer);
        if (touch == touches.end()) touch = touches.emplace(touches.end());
        return *touch = {event.pointer, event.position, event.action == PointerAction::Release};
    }

    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    Vec2 mousePosition;
    Buttons held, pressed, released;
    std::set<std::string, std::less<>> keysHeld;
};

}  // namespace

void Input::Poll() {
    Engine& engine = Engine::Current();
    InputState& state = Slot<InputState>();
    state.BeginFrame();
    while (auto event = engine.GetPlatform().GetDisplay().PollEvent()) {
        // A life cycle event ends the poll and is not added to the event list. Events behind it
        // are left for a later poll.
        if (const auto* change = std::get_if<LifeCycleEvent>(&*event)) {
            *change == LifeCycleEvent::Quit ? engine.Quit()
                                            : engine.SetPaused(*change == LifeCycleEvent::Pause);
            // What follows a resume belongs to the frame after it.
            return;
        }
        if (const auto* pointer = std::get_if<PointerEvent>(&*event)) state.Take(*pointer);
        if (const auto* key = std::get_if<KeyEvent>(&*event)) state.Take(*key);
        // Moved only after both `Take` calls, because `pointer` and `key` point into `event`.
        state.events.push_back(std::move(*event));
    }
}

std::span<const InputEvent> Input::Events() {
    return Slot<InputState>().events;
}

Vec2 Input::MousePosition() {
    return Slot<InputState>().mousePosition;
}

bool Input::IsButtonHeld(int button) {
    return Slot<InputState>().held.test(button);
}

bool Input::WasButtonPressed(int button) {
    return Slot<InputState>().pressed.test(button);
}

bool Input::WasButtonReleased(int button) {
    return Slot<InputState>().released.test(button);
}

bool Input::IsKeyHeld(std::string_view key) {
    return Slot<InputState>().keysHeld.contains(key);
}

bool Input::WasKeyPressed(std::string_view key) {
    // Searches the events and not `keysHeld`, so a key that went down and up again within the
    // frame still counts.
    return std::ranges::any_of(Events(), [key](const InputEvent& event) {
        const auto* change = std::get_if<KeyEvent>(&event);
        return change && change->pressed && change->key == key;
    });
}

std::span<const Touch> Input::Touches() {
    return Slot<InputState>().touches;
}

Vec3 Input::Acceleration() {
    return Engine::Current().GetPlatform().GetDevice().Acceleration();
}

}  // namespace Rungs
