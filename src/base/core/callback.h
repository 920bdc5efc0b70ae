#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/core/log.h"
#include "base/core/ref.h"

namespace Rungs {

template <class F, class Owner, class... Args>
concept CallableFor = (std::is_member_function_pointer_v<F> && std::is_invocable_v<F, Owner*, Args...>) ||
                      (!std::is_member_function_pointer_v<F> && std::is_invocable_v<F&, Args...>);

/// A callable with an identity and, optionally, an owner. Calling one that is empty, or whose owner
/// has been destroyed, does nothing. Copies are cheap and never allocate.
///
///     list.Add({this, &Menu::OnPlay});          // equal to any other {this, &Menu::OnPlay}
///     list.Add({this, [this] { Show(3); }});    // ends with `this`; equal only to its copies
///     list.Add([] { Log::Info("tick"); });      // has no owner
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Args...>) Callback(F function) {
        if constexpr (std::is_constructible_v<bool, F> && std::is_default_constructible_v<F> &&
                      !std::is_empty_v<F>) {
            if (!function) return;
        }
        body = std::make_shared<Holder<F>>(std::move(function));
    }

    /// `function` is a method of `owner`, or any callable. An owner that is not `Referable` must outlive
    /// the callback.
    template <class Owner, CallableFor<Owner, Args...> F>
    Callback(Owner* owner, F function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            body = std::make_shared<Holder<Method<F>>>(
                Method<F>{const_cast<std::remove_const_t<Owner>*>(owner), function});
        } else {
            body = std::make_shared<Holder<F>>(std::move(function));
        }
        if constexpr (std::is_base_of_v<Referable, Owner>) body->owner = owner;
    }

    /// Whether a call would reach anything.
    explicit operator bool() const { return body && (!body->owner.Identity() || body->owner); }

    /// Empty for a callback without one.
    Ref<const Referable> GetOwner() const { return body ? body->owner : nullptr; }

    /// The callable may reassign or destroy this callback while it runs.
    void operator()(Args... arguments) const {
        if (!*this) return;
        const std::shared_ptr<Body> running = body;
        running->Call(std::forward<Args>(arguments)...);
    }

    bool operator==(const Callback& other) const {
        return body == other.body ||
               (body && other.body && body->owner == other.body->owner && body->Equals(*other.body));
    }

private:
    struct Body {
        virtual ~Body() = default;
        virtual void Call(Args... arguments) = 0;
        virtual bool Equals(const Body& other) const = 0;
        Ref<const Referable> owner;
    };

    template <class F>
    struct Method;

    /// Holds the object as the method's own class, so that it is equal whichever class it was named by.
    template <class Signature, class Class>
    struct Method<Signature Class::*> {
        using HasIdentity = void;
        void operator()(Args... arguments) const { (object->*method)(std::forward<Args>(arguments)...); }
        bool operator==(const Method&) const = default;
        Class* object;
        Signature Class::*method;
    };

    template <class F>
    struct Holder final : Body {
        explicit Holder(F function) : function(std::move(function)) {}
        void Call(Args... arguments) override { function(std::forward<Args>(arguments)...); }
        bool Equals([[maybe_unused]] const Body& other) const override {
            if constexpr (std::is_pointer_v<F> || requires { typename F::HasIdentity; }) {
                return typeid(other) == typeid(Holder) &&
                       static_cast<const Holder&>(other).function == function;
            } else {
                return false;
            }
        }
        F function;
    };

    std::shared_ptr<Body> body;
};

/// Callbacks that are called in the order added. A call sees the list as it was when the call began,
/// so a listener may change the list, or destroy it; calling and copying allocate nothing. Not locked.
template <class... Args>
class CallbackList {
public:
    void Add(Callback<Args...> callback) {
        if (!callback) return;
        Entries& all = Writable();
        if (all.size() == all.capacity()) std::erase_if(all, [](const auto& entry) { return !entry; });
        all.push_back(std::move(callback));
    }

    /// Removes the last entry equal to `callback`, if there is one.
    void Remove(const Callback<Args...>& callback) {
        if (!Contains(callback)) return;
        Entries& all = Writable();
        all.erase(std::find(all.rbegin(), all.rend(), callback).base() - 1);
    }

    bool Contains(const Callback<Args...>& callback) const {
        return entries && std::find(entries->begin(), entries->end(), callback) != entries->end();
    }
    void Clear() { entries.reset(); }
    bool IsEmpty() const {
        return !entries ||
               std::none_of(entries->begin(), entries->end(), [](const auto& entry) { return !!entry; });
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        if (const auto snapshot = entries) {
            for (const auto& callback : *snapshot) visit(callback);
        }
    }

    /// An exception ends the call and goes to the caller.
    void Invoke(Args... arguments) const {
        ForEach([&](const auto& callback) { callback(arguments...); });
    }

    /// An exception is logged, and the remaining callbacks still run.
    void InvokeGuarded(Args... arguments) const {
        ForEach([&](const auto& callback) { Guarded([&] { callback(arguments...); }); });
    }

private:
    using Entries = std::vector<Callback<Args...>>;

    Entries& Writable() {
        if (entries.use_count() != 1) entries = std::make_shared<Entries>(entries ? *entries : Entries());
        return *entries;
    }

    std::shared_ptr<Entries> entries;
};

}  // namespace Rungs
