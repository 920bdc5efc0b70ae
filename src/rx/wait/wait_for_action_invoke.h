#pragma once

#include <atomic>

#include "base/core/callback.h"
#include "engine/routine/waits.h"

namespace Rungs::Brask::RxSystem {

/// Lets a routine wait until a list of callbacks is next invoked, on any thread.
class WaitForActionInvoke final : public CustomWait {
public:
    /// Adds an entry to `action` for good; it is harmless after this wait is gone.
    explicit WaitForActionInvoke(CallbackList<>& action) {
        action.Add([flag = invoked] { *flag = true; });
    }

    bool KeepWaiting() override { return !*invoked; }

private:
    std::shared_ptr<std::atomic<bool>> invoked = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Rungs::Brask::RxSystem
