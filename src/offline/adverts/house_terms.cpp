/*
 * Settles which requests the house networks fill, and delays their answers.
 */
#include "offline/adverts/house_terms.h"

#include "rx/runner/nork_rx.h"
#include "services/ads/ad_config.h"

namespace Rungs {
namespace {

constexpr float kAnswerSeconds = 0.15f;

const std::string& ConfiguredUnit(const AdConfig& config, AdFormat format) {
    if (format == AdFormat::Interstitial) return config.AndroidInter();
    if (format == AdFormat::Rewarded) return config.AndroidReward();
    return format == AdFormat::AppOpen ? config.AndroidAppOpenAds() : config.AndroidBanner();
}

}  // namespace

// The two identifiers are not compared: any non-empty `unitId` will do if the format has a
// configured one.
bool HouseTerms::Fills(AdFormat format, const std::string& unitId) {
    return !unitId.empty() && !ConfiguredUnit(*AdConfig::Load(), format).empty();
}

void HouseTerms::AnswerSoon(Callback<> answer) {
    // On scaled time, an answer would wait for as long as a `HouseCard` holds the time scale at 0.
    NorkRx::RunActionDelayUnscaledTime(std::move(answer), kAnswerSeconds);
}

}  // namespace Rungs
