#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

namespace Rungs {

/// The process-wide state of one engine: at most one value of each type.
class Slots {
public:
    /// Those of the running engine. Throws `InvalidOperationError` when there is none.
    static Slots& Current();

    template <class T>
    T& Get() {
        static const std::size_t index = NewIndex();
        void* value = values[index].load(std::memory_order_acquire);
        if (!value) {
            value = Make(
                index, []() -> void* { return new T(); }, [](void* made) { delete static_cast<T*>(made); });
        }
        return *static_cast<T*>(value);
    }

    /// Destroys the values, the newest first, including any that their destructors make.
    void Clear();

private:
    static constexpr std::size_t kCapacity = 1024;

    struct Made {
        std::size_t index;
        void (*destroy)(void*);
    };

    static std::size_t NewIndex();
    void* Make(std::size_t index, void* (*make)(), void (*destroy)(void*));

    std::array<std::atomic<void*>, kCapacity> values{};
    std::recursive_mutex lock;
    std::vector<Made> made;
};

/// The running engine's one `T`, made on first use from any thread. Slots are destroyed after every scene
/// object, the newest first, so a slot outlives those whose constructors used it.
template <class T>
T& Slot() {
    return Slots::Current().Get<T>();
}

}  // namespace Rungs
