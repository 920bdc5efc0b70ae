#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/tween/animated_property.h"
#include "engine/tween/curve.h"

namespace Rungs {

/// One property of one object over time.
struct AnimationTrack {
    void Fields(FieldList& fields);

    /// Below the player's object; empty for that object itself.
    std::string path;
    AnimatedProperty property = AnimatedProperty::Alpha;
    /// Times are in seconds.
    Curve keys;
};

struct AnimationState {
    void Fields(FieldList& fields);
    /// The time of the last key, or one second for a state that is a single pose.
    float Length() const;

    std::string name;
    std::vector<AnimationTrack> tracks;
    bool loop = false;
    /// When set, this float parameter is the state's normalized time, and the clock is not used.
    std::string timeParameter;
};

/// Taken as soon as all the conditions that it has are met.
struct AnimationTransition {
    void Fields(FieldList& fields);

    /// Empty for any state.
    std::string from;
    std::string to;
    /// Taking the transition resets it.
    std::string trigger;
    /// The normalized time that the state must have reached.
    std::optional<float> exitTime;
    /// Seconds over which the last pose fades into the new state.
    float duration = 0;
};

/// Is in one of its states at a time, at first in the first.
struct AnimationLayer {
    void Fields(FieldList& fields);
    /// By its name, or by "layer.state". Null if there is none.
    const AnimationState* FindState(std::string_view stateName) const;

    std::string name = "Base";
    /// How far the layer overrides those before it.
    float weight = 1;
    std::vector<AnimationState> states;
    /// The first that can be taken wins.
    std::vector<AnimationTransition> transitions;
};

/// The states that an `AnimationPlayer` can be in and the ways between them. docs/animation.md has the
/// format.
class AnimationGraph final : public DataAsset {
public:
    void Fields(FieldList& fields) override;
    /// Throws `FormatError` for a layer without states and for a name that refers to nothing.
    void OnAfterLoad() override;

    /// Names of parameters. Floats start at 0.
    std::vector<std::string> floats, triggers;
    std::vector<AnimationLayer> layers;
};

}  // namespace Rungs
