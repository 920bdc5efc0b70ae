#pragma once

#include "rx/token/token_parts.h"

namespace Rungs {

template <class TWaitToken = void>
class WaitTokenBase;

/// Any wait token, whatever its results. token_parts.h has the operations that it inherits.
template <>
class WaitTokenBase<void> : public TokenHandle {
public:
    using TokenHandle::TokenHandle;

    bool HasResulted() const { return core->GetOutcome() == TokenCore::Outcome::Resulted; }
    bool HasResultedOrUnfinished() const { return !IsFaultedOrCanceled(); }
    bool IsUnfinished() const { return !IsFinished(); }

    /// Faults `other` with this token's code, message and exception, even if it has none.
    void SetFaultToOther(const WaitTokenBase& other) const { other.core->SetFault(core->GetFault()); }

    TokenTask<WaitTokenBase> WaitTaskBase() const { return {core->WaitTask(), *this}; }
};

template <class TWaitToken>
class WaitTokenBase : public TypedToken<TWaitToken, WaitTokenBase<>> {
    using Base = TypedToken<TWaitToken, WaitTokenBase<>>;
    using Action = Callback<const TWaitToken&>;

public:
    using Base::Base;

    /// Runs `action` once, in the first frame that finds the token finished or more than `timeOut` seconds
    /// gone. A time-out leaves the token pending, which is how the action tells the two apart.
    TWaitToken OnFinishTimeOut(Action action, float timeOut, bool useUnscaledTime) const {
        const TWaitToken self = this->Self();
        this->core->OnFinishTimeOut(Base::Listening(std::move(action)), timeOut, useUnscaledTime);
        return self;
    }
    TWaitToken OnFinishTimeOutScaledTime(Action action, float timeOut) const {
        return OnFinishTimeOut(std::move(action), timeOut, false);
    }
    TWaitToken OnFinishTimeOutUnscaledTime(Action action, float timeOut) const {
        return OnFinishTimeOut(std::move(action), timeOut, true);
    }

    /// The child takes over this token's outcome, after this token's callbacks and on the completing thread.
    /// The token itself, or another token's child, is refused with an error.
    void AddChild(const TWaitToken& child) const { this->core->AddChild(child.core); }
    void SetParent(const TWaitToken& parent) const { parent.AddChild(this->Self()); }
    TWaitToken CreateChild() const {
        const TWaitToken child;
        AddChild(child);
        return child;
    }
};

/// A one-shot completion: `WaitToken<>` without a result, `WaitToken<T>` with one, `WaitToken<T1, T2>` with
/// two. A new one is pending; "no token" is an empty `std::optional`.
template <class... T>
class WaitToken final : public TokenResults<WaitTokenBase<WaitToken<T...>>, T...> {
    using Base = TokenResults<WaitTokenBase<WaitToken>, T...>;

public:
    using Base::Base;
    WaitToken() : WaitToken(true) {}
    explicit WaitToken(bool startWaitNow) : Base(Base::NewCore(startWaitNow)) {}

    using Base::SetResult;
    void SetResult() const requires(sizeof...(T) == 0) { this->StoreAll(); }

    static WaitToken CreateHasResulted(T... results) {
        const WaitToken token;
        token.StoreAll(std::move(results)...);
        return token;
    }
};

}  // namespace Rungs
