#pragma once

#include "data/amount/amount.h"
#include "save/tree/node.h"

namespace Rungs::GameItemSystem {

/// The node's number in that representation; 0 for an undefined node.
Amount ReadAmount(const Brask::SaveGameSystem::SGNode& amountNode, AmountType type);
/// The node takes the type of the amount's representation.
void WriteAmount(const Brask::SaveGameSystem::SGNode& amountNode, const Amount& amount);

}  // namespace Rungs::GameItemSystem
