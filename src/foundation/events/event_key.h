#pragma once

/// The event bus's integer keys.
namespace Rungs::EventKey {

inline constexpr int OnLanguageChange = 1;

}  // namespace Rungs::EventKey
