#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_graph.h"

namespace Rungs {

/// One player's way through a graph: the state of each layer, the parameters and the objects being posed.
class AnimationRun {
public:
    struct Layer {
        void Enter(const AnimationState& next, float startTime, float fadeSeconds);

        const AnimationLayer& design;
        const AnimationState* state;
        float weight;
        double normalizedTime = 0;
        float fadeLength = 0, fadeLeft = 0;
        /// For each channel, the layer's last value, and the one that a transition fades from.
        std::vector<float> pose, fadeFrom;
    };

    AnimationRun() = default;
    /// `graph` must outlive the run. A track with nothing to animate under `root` is logged and left out.
    AnimationRun(const AnimationGraph& graph, SceneObject& root);

    /// Throws `IndexError`.
    Layer& LayerAt(int index);
    void Advance(float seconds);
    void Pose(bool evenIfUnchanged);

    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, bool, std::less<>> triggers;

private:
    /// A property of an object that at least one track animates.
    struct Channel {
        Ref<SceneObject> object;
        AnimatedProperty property;
        float rest = 0;
        std::optional<float> written;
        std::map<const AnimationState*, const Curve*> curves;
    };

    void Bind(const AnimationState& state, const AnimationTrack& track, SceneObject& root);
    const AnimationTransition* DueTransition(const Layer& layer) const;
    float Blend(std::size_t channelIndex);

    std::vector<Layer> layers;
    std::vector<Channel> channels;
};

}  // namespace Rungs
