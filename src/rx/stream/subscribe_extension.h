#pragma once

#include "base/core/log.h"
#include "rx/stream/observer.h"
#include "rx/stream/subscription_guard.h"
#include "rx/token/wait_token.h"

/// Attaches plain callables to streams. A disposed stream logs its refusal: the handle is then null, and the
/// token stays pending.
///
///     SubscribeExtension::SubscribeUntilDestroy(stream, [this](int coins) { Show(coins); }, this);
namespace Rungs::SubscribeExtension {

using Brask::RxSystem::DisposablePtr;
using Brask::RxSystem::EmitAction;
using Brask::RxSystem::Observable;

/// Until the handle is disposed.
template <class... T>
DisposablePtr Subscribe(Observable<T...>& stream, EmitAction<T...> callback) {
    return stream.Subscribe(std::make_shared<Brask::RxSystem::ObserverAction<T...>>(std::move(callback)));
}

namespace Detail {

template <class... T>
DisposablePtr SubscribeLimited(Observable<T...>& stream, EmitAction<T...> callback, bool once,
                               std::optional<Ref<const Referable>> owner, Callback<> onOwnerGone = {}) {
    using Guard = Brask::RxSystem::SubscriptionGuard;
    const auto guard = std::make_shared<Guard>(once, std::move(owner));
    DisposablePtr handle =
        Subscribe(stream, [guard, callback = std::move(callback), onOwnerGone](const T&... value) {
            const Guard::Verdict verdict = guard->OnEmission();
            if (verdict == Guard::Verdict::Deliver) callback(value...);
            if (verdict == Guard::Verdict::OwnerGone) onOwnerGone();
        });
    guard->Attach(handle);
    return handle;
}

template <class... T>
WaitToken<T...> NextEmission(Observable<T...>& stream, std::optional<Ref<const Referable>> owner) {
    const WaitToken<T...> token;
    SubscribeLimited(
        stream, [token](const T&... value) { token.SetResult(value...); }, true, std::move(owner),
        [token] { token.Cancel(); });
    return token;
}

inline bool CheckOwner(const Ref<const Referable>& owner) {
    if (!owner) Log::Error("Cannot subscribe with object null!");
    return static_cast<bool>(owner);
}

}  // namespace Detail

/// For the next emission only.
template <class... T>
DisposablePtr SubscribeOnce(Observable<T...>& stream, EmitAction<T...> callback) {
    return Detail::SubscribeLimited(stream, std::move(callback), true, std::nullopt);
}

/// Never calls back once the owner, an object or a component, is destroyed. If it already is, an error is
/// logged and the handle is null.
template <class... T>
DisposablePtr SubscribeUntilDestroy(Observable<T...>& stream, EmitAction<T...> callback,
                                    const Ref<const Referable>& owner) {
    if (!Detail::CheckOwner(owner)) return nullptr;
    return Detail::SubscribeLimited(stream, std::move(callback), false, owner);
}

template <class... T>
DisposablePtr SubscribeOnceUntilDestroy(Observable<T...>& stream, EmitAction<T...> callback,
                                        const Ref<const Referable>& owner) {
    if (!Detail::CheckOwner(owner)) return nullptr;
    return Detail::SubscribeLimited(stream, std::move(callback), true, owner);
}

/// A token that the next emission completes.
template <class... T>
WaitToken<T...> WaitEmit(Observable<T...>& stream) {
    return Detail::NextEmission(stream, std::nullopt);
}

/// An emission that finds the owner gone cancels the token. If a scene load finds that first, the token
/// stays pending.
template <class... T>
WaitToken<T...> WaitEmitUntilDestroy(Observable<T...>& stream, const Ref<const Referable>& owner) {
    return Detail::NextEmission(stream, owner);
}

}  // namespace Rungs::SubscribeExtension
