#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/component.h"

namespace Rungs::Brask::FsmSystem {

class FsmGraph;

/// The one driver, made at start-up: it counts frames and fixed steps, and ticks the registered graphs before
/// any other component's hooks run. Main thread only.
class FsmCenter final : public Component {
public:
    /// The start-up hook.
    static void AutoInit();

    /// The graph is ticked in the chosen phases while `owner` is active and enabled, until either is
    /// destroyed. An owner that already has a graph in a phase keeps that one. During a pass, a registration
    /// waits for the next pass.
    static void RegisterFsmGraph(const Ref<Component>& owner, FsmGraph& fsmGraph, bool update,
                                 bool lateUpdate, bool fixedUpdate, bool lateFixedUpdate);
    static void UnRegisterFsmGraph(const Ref<Component>& owner);

    static std::int64_t FrameCount();
    static std::int64_t FixedFrameCount();

    int ExecutionOrder() const override { return std::numeric_limits<int>::min(); }
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;

private:
    static Routine TickAfterFixedSteps();

    bool firstUpdate = true;
    bool firstFixedUpdate = true;
};

}  // namespace Rungs::Brask::FsmSystem
