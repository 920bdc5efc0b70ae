#pragma once

#include <cstdint>

namespace Rungs::Brask::SaveGameSystem {

/// The numbers are written into the records.
enum class NodeType {
    Undefined = 0,
    Object = 1,
    String = 10,
    Int = 20,
    Float = 21,
    Long = 22,
    Decimal = 23,
    Bool = 50,
    BigInteger = 80,
};

namespace Core::SGConstant {

/// The first automatic key is "0".
inline constexpr std::int64_t defaultChildKeySeq = -1;
/// The first node id is 101.
inline constexpr std::int64_t defaultNodeIdSeq = 100;
/// The id of a node that owns no record.
inline constexpr std::int64_t defaultNodeId = 0;

}  // namespace Core::SGConstant
}  // namespace Rungs::Brask::SaveGameSystem
