/*
 * Guards a set of handles with one mutex; handles compare by pointer, so the same object is held
 * once. `Dispose` first swaps the set for an empty one, so a handle added during the disposal
 * waits for the next.
 */
#include "rx/handle/disposables.h"

#include <utility>

namespace Rungs::Brask::RxSystem {

bool Disposables::Add(DisposablePtr handle) {
    if (!handle) return false;
    const std::lock_guard lock(objectLock);
    return listDisposable.insert(std::move(handle)).second;
}

bool Disposables::Remove(const DisposablePtr& handle) {
    const std::lock_guard lock(objectLock);
    return listDisposable.erase(handle) != 0;
}

bool Disposables::Contains(const DisposablePtr& handle) const {
    const std::lock_guard lock(objectLock);
    return listDisposable.contains(handle);
}

int Disposables::Count() const {
    const std::lock_guard lock(objectLock);
    return static_cast<int>(listDisposable.size());
}

void Disposables::Dispose() {
    // A disposal may wait for a delivery whose observer uses this group, so the lock is not held.
    std::unique_lock lock(objectLock);
    auto taken = std::exchange(listDisposable, {});
    lock.unlock();
    try {
        for (const DisposablePtr& handle : taken) handle->Dispose();
    } catch (...) {
        lock.lock();
        // Handles that were already disposed go back too and are disposed again next time, so
        // their `Dispose` must bear repetition.
        listDisposable.merge(taken);
        throw;
    }
}

}  // namespace Rungs::Brask::RxSystem
