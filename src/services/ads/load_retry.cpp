/*
 * Counts the failure before computing the delay, so the first wait is 2 seconds, not 1.
 */
#include "services/ads/load_retry.h"

#include <algorithm>
#include <cmath>

#include "services/ads/ad_mgr.h"

namespace Rungs {

void LoadRetry::Failed(Callback<> load) {
    failures = std::min(failures + 1, maxDoublings);
    AdMgr::Instance().CallDeLayAction(std::ldexp(1.0f, failures), std::move(load));
}

}  // namespace Rungs
