#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/core/component.h"

namespace Rungs {

class AnimationRun;

/// Where a layer stands. During a transition this is the state being entered.
struct AnimationStateInfo {
    /// By the short name or the full path.
    bool IsName(std::string_view text) const { return text == name || text == fullPath; }

    std::string name;
    /// "layer.state".
    std::string fullPath;
    /// 1 at the end of the first play-through; it keeps growing after that.
    float normalizedTime = 0;
};

/// Poses its object and that object's descendants as an `AnimationGraph` says, once a frame while enabled.
/// A property that the current states leave alone goes back to the value it had when the player first ran.
///
/// An unknown state or parameter is a logged error, and an unknown layer throws `IndexError`. A player
/// without a graph has neither.
class AnimationPlayer final : public Component {
public:
    AnimationPlayer();
    ~AnimationPlayer() override;

    const Ref<AnimationGraph>& Graph() const { return graph; }
    /// Starts afresh.
    void SetGraph(Ref<AnimationGraph> value);
    float Speed() const { return speed; }
    /// At 0 the player holds its pose.
    void SetSpeed(float value) { speed = value; }

    /// Jumps into a state. The pose follows at the next update.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Advances by `seconds` times the speed, takes the transitions that are due and poses the objects.
    /// Works on an inactive object too.
    void Update(float seconds);
    /// `Play`, and pose at once.
    void Sample(std::string_view state, float normalizedTime, int layer = 0);

    AnimationStateInfo CurrentState(int layer = 0);
    bool IsInTransition(int layer = 0);
    float LayerWeight(int layer);
    /// Clamped to 0 to 1.
    void SetLayerWeight(int layer, float weight);

    float GetFloat(std::string_view name);
    void SetFloat(std::string_view name, float value);
    /// A trigger stays set until a transition takes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name);
    std::vector<std::string> TriggerNames() const {
        return graph ? graph->triggers : std::vector<std::string>();
    }

    void Fields(FieldList& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    AnimationRun& Run();
    void Step();
    void LogUnknown(std::string_view kind, std::string_view name) const;
    float* FindFloat(std::string_view name);
    bool* FindTrigger(std::string_view name);

    Ref<AnimationGraph> graph;
    float speed = 1;
    bool realTime = false;
    std::unique_ptr<AnimationRun> run;
};

}  // namespace Rungs
