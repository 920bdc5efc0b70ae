#pragma once

#include "rx/token/token_parts.h"

namespace Rungs::Brask::RxSystem::OldWaitToken {

/// The older family of wait token, without time-outs or parents. New code uses `Rungs::WaitToken`.
/// token_parts.h has the operations that it inherits.
template <class... T>
class WaitToken final : public TokenResults<TypedToken<WaitToken<T...>, TokenHandle>, T...> {
    using Base = TokenResults<TypedToken<WaitToken, TokenHandle>, T...>;
    static constexpr const char* kRefusal =
        sizeof...(T) == 0 ? "WaitToken finished, cannot set success!" : TokenCore::kResultRefusal;

public:
    using Base::Base;
    WaitToken() : WaitToken(true) {}
    explicit WaitToken(bool startWaitNow) : Base(Base::NewCore(startWaitNow, kRefusal)) {}

    bool IsSucceeded() const { return this->core->GetOutcome() == TokenCore::Outcome::Resulted; }
    void SetSuccess() const requires(sizeof...(T) == 0) { this->StoreAll(); }

    /// `other` takes over this token's outcome, and any result that is already stored. It may follow several
    /// tokens: the first to finish decides, and it logs its refusal of the others.
    void NotifyOtherWhenFinished(const WaitToken& other) const { this->core->Notify(other.core); }
    void WaitOtherFinished(const WaitToken& other) const { other.NotifyOtherWhenFinished(*this); }

    static WaitToken CreateSucceeded(T... results) {
        const WaitToken token;
        token.StoreAll(std::move(results)...);
        return token;
    }
};

}  // namespace Rungs::Brask::RxSystem::OldWaitToken
