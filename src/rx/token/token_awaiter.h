#pragma once

#include "rx/token/wait_token.h"

namespace Rungs::CustomAwaiterWaitToken {

template <class Token>
class Awaiter {
public:
    explicit Awaiter(Token token) : token(std::move(token)) {}

    bool await_ready() const { return token.IsFinished(); }
    void await_suspend(Routine::Frame routine) { CustomWait::Awaiter{&token}.await_suspend(routine); }
    void await_suspend(std::coroutine_handle<> coroutine) const {
        token.WaitTaskBase().ContinueWith([coroutine](const Task<>& task) {
            task.IsCanceled() ? coroutine.destroy() : coroutine.resume();
        });
    }
    Token await_resume() const { return token; }

private:
    Token token;
};

/// `co_await GetAwaiter(token)` yields the token once it is finished, and does not throw for a canceled or
/// faulted one. A routine goes on in its next step. Any other coroutine must own itself: it goes on in the
/// thread that finishes the token, or is destroyed if the engine ends first.
template <std::derived_from<WaitTokenBase<>> Token>
Awaiter<Token> GetAwaiter(Token waitToken) {
    return Awaiter<Token>(std::move(waitToken));
}

}  // namespace Rungs::CustomAwaiterWaitToken
