#pragma once

#include "engine/stored/stored.h"

// A stored value as MessagePack: self-describing bytes that hold plain data and nothing else.
namespace Rungs {

/// Throws `InvalidOperationError` if a live reference is left in the value.
std::string ToBinary(const Stored& stored);
/// Throws `FormatError`.
Stored ParseBinary(std::string_view bytes);

}  // namespace Rungs
