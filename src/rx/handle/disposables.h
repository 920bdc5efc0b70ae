#pragma once

#include <concepts>
#include <unordered_set>

#include "rx/handle/disposable.h"

namespace Rungs::Brask::RxSystem {

/// Handles that are disposed together, in no fixed order. Destroying the group disposes nothing.
/// Usable from any thread.
class Disposables final : public Disposable {
public:
    /// False for null, and for a handle that is already in the group.
    bool Add(DisposablePtr handle);
    bool Remove(const DisposablePtr& handle);
    bool Contains(const DisposablePtr& handle) const;
    int Count() const;

    /// Leaves the group empty and usable. An exception goes to the caller, and every handle then stays.
    void Dispose() override;

private:
    mutable std::mutex objectLock;
    std::unordered_set<DisposablePtr> listDisposable;
};

}  // namespace Rungs::Brask::RxSystem

namespace Rungs::DisposableExtension {

/// Adds the handle to the group and hands it back.
template <std::derived_from<Brask::RxSystem::Disposable> Handle>
std::shared_ptr<Handle> AddTo(std::shared_ptr<Handle> handle, Brask::RxSystem::Disposables& group) {
    group.Add(handle);
    return handle;
}

/// For a handle that is a value, such as a stream: the group gets a copy.
template <std::derived_from<Brask::RxSystem::Disposable> Handle>
Handle AddTo(Handle handle, Brask::RxSystem::Disposables& group) {
    group.Add(std::make_shared<Handle>(handle));
    return handle;
}

}  // namespace Rungs::DisposableExtension
