#pragma once

#include "engine/core/scene_object.h"

namespace Rungs {

/// Lets a scene file say that an object outlives scene loads.
class KeptObject final : public Component {
public:
    void OnCreate() override { Object().KeepAcrossLoads(); }
};

}  // namespace Rungs
