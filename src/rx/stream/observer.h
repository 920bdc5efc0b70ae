#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "rx/handle/disposable.h"

// Each of these comes without a value, as `Observer<>`, and with one, as `Observer<int>`.
namespace Rungs::Brask::RxSystem {

template <class... T>
class Observer {
    static_assert(sizeof...(T) <= 1);

public:
    virtual ~Observer() = default;
    virtual void Emit(const T&... value) = 0;
};

/// The side of a stream that listeners see. subscribe_extension.h attaches plain callables to it.
template <class... T>
class Observable {
public:
    virtual ~Observable() = default;
    /// Disposing the result removes the observer again. Null when the subscription is refused.
    virtual DisposablePtr Subscribe(std::shared_ptr<Observer<T...>> observer) = 0;
};

template <class... T>
class ISubject : public Observer<T...>, public Observable<T...>, public Disposable {};

/// What can receive the emissions of a stream of `T`. It takes no part in deducing `T`.
template <class... T>
using EmitAction = std::type_identity_t<std::function<void(const T&...)>>;

template <class... T>
class ObserverAction final : public Observer<T...> {
public:
    explicit ObserverAction(EmitAction<T...> action) : action(std::move(action)) {}
    void Emit(const T&... value) override { action(value...); }

private:
    EmitAction<T...> action;
};

}  // namespace Rungs::Brask::RxSystem
