#pragma once

#include <string>

#include "base/core/callback.h"
#include "services/sdk/direct_ad_sdk.h"
#include "services/sdk/mediation_sdk.h"

/// What both house networks have in common.
namespace Rungs::HouseTerms {

/// Not for an empty identifier, nor for a format that `AdConfig` leaves without one.
bool Fills(AdFormat format, const std::string& unitId);

/// After a fraction of a second of real time.
void AnswerSoon(Callback<> answer);

inline AdValue Revenue() {
    return {0, "USD"};
}

}  // namespace Rungs::HouseTerms
