#pragma once

#include <chrono>
#include <string>

#include "base/core/log.h"

namespace Rungs::Brask::SaveGameSystem::Examples {

/// Does the work, and logs the label with the whole milliseconds that it really took.
template <class Work>
void LogTime(const std::string& label, Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    Log::Info(label + std::to_string(elapsed / std::chrono::milliseconds(1)));
}

inline std::string Numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

}  // namespace Rungs::Brask::SaveGameSystem::Examples
