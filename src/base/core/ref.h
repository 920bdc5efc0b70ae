#pragma once

#include <atomic>
#include <memory>
#include <type_traits>

namespace Rungs {

/// Something that a `Ref` can point to. Its life may end before its memory is freed.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { EndLife(); }

    bool IsAlive() const { return *alive; }

protected:
    /// Makes every `Ref` to this false.
    void EndLife() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<std::atomic<bool>> alive = std::make_shared<std::atomic<bool>>(true);
};

[[noreturn]] void ThrowDeadRef(bool wasSet);

/// A weak handle: false when empty and once its target is destroyed. Following it then throws
/// `NullReferenceError`. Any thread may test one; following it is for the target's own thread.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (target) alive = static_cast<const Referable*>(target)->alive;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target(other.Get()), alive(other.alive) {}

    explicit operator bool() const { return alive && *alive; }
    /// Null when the handle is false.
    T* Get() const { return *this ? target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowDeadRef(alive != nullptr);
        return target;
    }

    /// Empty unless the target is alive and a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Tells targets apart, also after their destruction; null for a handle that was never set.
    const void* Identity() const { return alive.get(); }
    /// By identity, so a handle to something destroyed can still be found in a container.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const std::atomic<bool>> alive;
};

}  // namespace Rungs

template <class T>
struct std::hash<Rungs::Ref<T>> {
    std::size_t operator()(const Rungs::Ref<T>& ref) const {
        return std::hash<const void*>()(ref.Identity());
    }
};
