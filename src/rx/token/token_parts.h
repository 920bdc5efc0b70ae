#pragma once

#include <tuple>

#include "base/core/error.h"
#include "engine/routine/waits.h"
#include "rx/token/token_core.h"

// The operations that both families of wait token have. Include wait_token.h, not this.
namespace Rungs {

/// A token ends once: with its results, canceled or faulted. A later attempt is logged and changes nothing.
/// Copies are the same token, any thread may use it, and a routine may `co_await` it.
class TokenHandle : public CustomWait {
public:
    explicit TokenHandle(TokenCore::Ptr core) : core(std::move(core)) {}
    TokenHandle(const TokenHandle&) = default;
    TokenHandle& operator=(const TokenHandle&) = default;
    bool operator==(const TokenHandle& other) const { return core == other.core; }

    bool IsFinished() const { return core->IsFinished(); }
    bool IsCanceled() const { return core->GetOutcome() == TokenCore::Outcome::Canceled; }
    bool IsFaulted() const { return core->GetOutcome() == TokenCore::Outcome::Faulted; }
    bool IsFaultedOrCanceled() const { return IsFaulted() || IsCanceled(); }
    bool KeepWaiting() override { return !IsFinished(); }

    /// A flag for the token's users; the token itself takes no notice of it.
    void StartWait() const { core->isStartedWait = true; }
    bool IsStartedWait() const { return core->isStartedWait; }
    bool IsWaiting() const { return IsStartedWait() && !IsFinished(); }

    void Cancel() const { core->Cancel(); }
    void SetFault(std::optional<std::int64_t> errorCode, std::optional<std::string> errorMessage,
                  std::exception_ptr rawException = nullptr) const {
        core->SetFault({errorCode, std::move(errorMessage), std::move(rawException)});
    }
    void SetFault(std::exception_ptr rawException) const { SetFault({}, {}, std::move(rawException)); }
    void SetFault(std::int64_t errorCode) const { SetFault(errorCode, {}); }
    void SetFault(std::string errorMessage) const { SetFault({}, std::move(errorMessage)); }

    std::optional<std::int64_t> ErrorCode() const { return core->GetFault().errorCode; }
    std::optional<std::string> ErrorMessage() const { return core->GetFault().errorMessage; }
    /// Null unless faulted; then the exception that was given, or an `Error` with the fault's text.
    std::exception_ptr Exception() const { return core->Exception(); }
    /// A line for each part that the fault has. Logs an error and gives nothing unless faulted.
    std::optional<std::string> FaultToString() const { return core->FaultToString(); }

protected:
    TokenCore::Ptr core;
};

/// A task that ends when its token does, however that ends. It is not for starting or canceling.
template <class Token>
class TokenTask : public Task<> {
public:
    TokenTask(Task<> task, Token token) : Task<>(std::move(task)), token(std::move(token)) {}

    /// Blocks. Throws `InvalidOperationError` if the engine ends first.
    Token Result() const {
        WaitForSuccess();
        return token;
    }

private:
    Token token;
};

/// The operations that take or give the concrete `Token`.
template <class Token, class Base>
class TypedToken : public Base {
public:
    using Base::Base;

    /// Runs `action` once on the main thread, after those registered before it; what it throws is logged.
    /// It is given the token so that it need not hold one, which would keep a pending token alive for ever.
    Token OnFinish(Callback<const Token&> action) const {
        const Token self = Self();
        this->core->OnFinish(Listening(std::move(action)));
        return self;
    }

    TokenTask<Token> WaitTask() const { return {this->core->WaitTask(), Self()}; }

    static Token CreateCanceled() {
        const Token token;
        token.Cancel();
        return token;
    }
    /// Takes the arguments of any form of `SetFault`.
    template <class... Parts>
    static Token CreateFaulted(Parts... parts) {
        const Token token;
        token.SetFault(std::move(parts)...);
        return token;
    }

protected:
    Token Self() const { return Token(this->core); }

    static TokenCore::Listener Listening(Callback<const Token&> action) {
        return [action = std::move(action)](const TokenCore::Ptr& finished) {
            if (action == nullptr) throw NullReferenceError("The token's callback is empty");
            action(Token(finished));
        };
    }
};

/// The results of a token that has one or two. With two it finishes when both are set, in either order.
/// Reading throws `NullReferenceError` while it is pending, `Error` if canceled and `Exception()` if faulted.
template <class Base, class... T>
class TokenResults : public Base {
    static constexpr std::size_t kCount = sizeof...(T);
    static_assert(kCount <= 2);

    template <int Index>
    using Nth = std::tuple_element_t<Index, std::tuple<T..., std::nullptr_t, std::nullptr_t>>;

public:
    using Base::Base;

    void SetResult(Nth<0> result) const requires(kCount == 1) { Store<0>(std::move(result)); }
    Nth<0> Result() const requires(kCount == 1) { return Read<0>(); }

    void SetResult1(Nth<0> result1) const requires(kCount == 2) { Store<0>(std::move(result1)); }
    void SetResult2(Nth<1> result2) const requires(kCount == 2) { Store<1>(std::move(result2)); }
    Nth<0> Result1() const requires(kCount == 2) { return Read<0>(); }
    Nth<1> Result2() const requires(kCount == 2) { return Read<1>(); }

protected:
    static TokenCore::Ptr NewCore(bool startWaitNow, const char* refusal = TokenCore::kResultRefusal) {
        return std::make_shared<TokenCore>(kCount == 2 ? 2 : 1, startWaitNow, refusal);
    }

    void StoreAll(T... results) const {
        [[maybe_unused]] int index = 0;
        (this->core->SetResult(index++, std::make_shared<T>(std::move(results))), ...);
        if constexpr (kCount == 0) this->core->SetResult(0, nullptr);
    }

private:
    template <int Index>
    void Store(Nth<Index> result) const {
        this->core->SetResult(Index, std::make_shared<Nth<Index>>(std::move(result)));
    }
    template <int Index>
    Nth<Index> Read() const {
        return *static_cast<const Nth<Index>*>(this->core->Result(Index));
    }
};

}  // namespace Rungs
