#pragma once

#include "base/core/ref.h"
#include "base/math/vector.h"
#include "fsm/graph/transition.h"

namespace Rungs::Brask::FsmSystem {

class FsmGraph;

enum class StateType { Normal, Any, Parallel };

/// A node of a graph, shared between the graph and whoever else holds it. The graph calls its callbacks and
/// logs what they throw. To be stored, a subclass must be registered.
class State : public Referable, public Storable {
public:
    static constexpr std::int64_t emptyId = -1;
    static constexpr std::int64_t undefinedId = 0;
    static constexpr std::string_view fn_id = "id", fn_name = "name", fn_position = "position";

    std::int64_t Id() const { return id; }
    const std::string& Name() const { return name; }
    /// The node's place in a drawing of the graph; it has no other effect.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value) { position = value; }

    virtual void OnStateEnter() {}
    virtual void OnStateExit() {}
    /// Once in the state's life, just before it is first entered.
    virtual void OnStateAwake() {}
    /// The four updates begin with the frame or fixed step after the one in which the state was entered.
    virtual void OnStateUpdate() {}
    virtual void OnStateLateUpdate() {}
    virtual void OnStateFixedUpdate() {}
    virtual void OnStateLateFixedUpdate() {}
    virtual void OnGraphPause() {}
    virtual void OnGraphResume() {}

    void Fields(FieldList& fields) override;

protected:
    State() = default;
    State(std::string name, Vec2 position) : name(std::move(name)), position(position) {}

    const Ref<FsmGraph>& Graph() const { return fsmGraph; }

private:
    friend class FsmGraph;

    std::int64_t id = undefinedId;
    std::string name;
    Vec2 position;
    bool isAwaken = false;
    /// Unused by any states, whose transitions lie in one table of the graph.
    TransitionTable dictTransitionByName;
    StateType stateType = StateType::Normal;
    Ref<FsmGraph> fsmGraph;
    std::int64_t onStateEnterFrameCount = 0;
    std::int64_t onStateEnterFixedFrameCount = 0;
};

using StatePtr = std::shared_ptr<State>;

/// Never entered: it owns transitions that fire from whichever state is current.
class AnyState : public State {
public:
    static constexpr std::string_view fn_canTransitionToSelf = "canTransitionToSelf";

    AnyState() = default;
    explicit AnyState(std::string name, Vec2 position = {}) : State(std::move(name), position) {}

    void Fields(FieldList& fields) override;

    /// When false, a trigger whose target is already current is ignored.
    bool canTransitionToSelf = true;
};

}  // namespace Rungs::Brask::FsmSystem
