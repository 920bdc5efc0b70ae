/*
 * Holds event names as compile-time constants, already trimmed and lower-case, so normalising
 * leaves them as they are. The text is also the key in the save: changing one starts a new counter
 * and leaves the old count under the old key.
 */
#pragma once

#include <string_view>

/// The names of the events that `UEHistory` counts.
namespace Rungs::UEHLibrary {

inline constexpr std::string_view plus_gem = "plus_gem";
inline constexpr std::string_view plus_coin = "plus_coin";
inline constexpr std::string_view minus_gem = "minus_gem";
inline constexpr std::string_view minus_coin = "minus_coin";
inline constexpr std::string_view online = "online";
inline constexpr std::string_view watch_rewarded_ads = "watch_rewarded_ads";
inline constexpr std::string_view watch_inter_ads = "watch_inter_ads";
inline constexpr std::string_view purchase_iap = "purchase_iap";
inline constexpr std::string_view minus_energy = "minus_energy";

}  // namespace Rungs::UEHLibrary
