#pragma once

#include "engine/core/component.h"

namespace Rungs::Brask::PoolSystem::Demo {

/// A blank component for trying pools out in a scene: it does nothing by itself.
class TestPoolSystem final : public Component {};

}  // namespace Rungs::Brask::PoolSystem::Demo
