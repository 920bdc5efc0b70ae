/*
 * Gives each type an index and makes its value at most once, under a lock.
 */
#include "engine/core/slot.h"

#include "base/core/error.h"

namespace Rungs {

std::size_t Slots::NewIndex() {
    static std::atomic<std::size_t> count = 0;
    const std::size_t index = count++;
    if (index >= kCapacity) throw InvalidOperationError("Too many slot types");
    return index;
}

void* Slots::Make(std::size_t index, void* (*make)(), void (*destroy)(void*)) {
    const std::lock_guard guard(lock);
    // Another thread may have made it since the unlocked look in `Get`.
    if (void* madeMeanwhile = values[index]) return madeMeanwhile;
    void* value = make();
    // Recorded after `make` returns, so slots that the constructor used come earlier and are
    // destroyed later.
    made.push_back({index, destroy});
    values[index] = value;
    return value;
}

void Slots::Clear() {
    std::unique_lock guard(lock);
    while (!made.empty()) {
        const Made newest = made.back();
        made.pop_back();
        // A destructor may join a thread that is asking for a slot.
        guard.unlock();
        newest.destroy(values[newest.index]);
        guard.lock();
        // Until here the destructor could still reach its own slot.
        values[newest.index] = nullptr;
    }
}

}  // namespace Rungs
