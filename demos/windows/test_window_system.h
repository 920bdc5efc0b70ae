#pragma once

#include "engine/core/component.h"

namespace Rungs::Brask::WindowSystem::Demo {

/// Logs in which frames it comes to life, and opens the window "Hello" on the key 1.
class TestWindowSystem final : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Rungs::Brask::WindowSystem::Demo
