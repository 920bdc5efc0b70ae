#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Rungs {

/// Each target defines this. An exception that leaves it is a finding.
void Fuzz(std::string_view input);

inline void Require(bool holds, const char* claim) {
    if (holds) return;
    std::fprintf(stderr, "It does not hold that %s\n", claim);
    std::abort();
}

}  // namespace Rungs

// NOLINTNEXTLINE(misc-definitions-in-headers): a target is one source file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rungs::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
