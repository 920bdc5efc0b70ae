#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace Rungs::Brask::RxSystem {

/// Something that can be ended, such as a subscription.
class Disposable {
public:
    virtual ~Disposable() = default;
    virtual void Dispose() = 0;
};

/// Null is "no handle". Dropping a handle does not dispose it.
using DisposablePtr = std::shared_ptr<Disposable>;

/// Runs its action at the first disposal. Usable from any thread.
class DisposableAction final : public Disposable {
public:
    explicit DisposableAction(std::function<void()> action) : action(std::move(action)) {}

    /// What the action throws goes to the caller, and the next disposal tries it again.
    void Dispose() override;

private:
    std::mutex mutex;
    std::function<void()> action;
};

}  // namespace Rungs::Brask::RxSystem
