/*
 * Takes the action out under the lock and runs it outside, so concurrent callers cannot both get
 * it; a throw puts it back.
 */
#include "rx/handle/disposable.h"

#include <utility>

namespace Rungs::Brask::RxSystem {

void DisposableAction::Dispose() {
    std::unique_lock lock(mutex);
    std::function<void()> taken = std::exchange(action, nullptr);
    lock.unlock();
    try {
        if (taken) taken();
    } catch (...) {
        lock.lock();
        action = std::move(taken);
        throw;
    }
}

}  // namespace Rungs::Brask::RxSystem
