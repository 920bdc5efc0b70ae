#pragma once

#include <vector>

#include "fsm/states/state_behaviour.h"

namespace Rungs::Brask::FsmSystem {

/// A state that forwards its callbacks to components, which it does not own. A behaviour added during a
/// callback waits for the next one; one that is removed gets no more.
class ComponentScriptState : public State {
public:
    static constexpr std::string_view fn_listBehaviour = "listBehaviour";

    ComponentScriptState() = default;
    explicit ComponentScriptState(std::string name, Vec2 position = {}) : State(std::move(name), position) {}

    /// Attaches and awakens the behaviour at once.
    void AddBehaviour(const Ref<StateBehaviour>& behaviour);
    void RemoveBehaviour(Ref<StateBehaviour> behaviour);
    void RemoveAllBehaviour();

    template <class T>
    Ref<T> GetBehaviour() const {
        const std::vector<Ref<T>> all = GetBehaviours<T>();
        return all.empty() ? Ref<T>() : all.front();
    }
    template <class T>
    std::vector<Ref<T>> GetBehaviours() const {
        std::vector<Ref<T>> found;
        for (const Ref<StateBehaviour>& behaviour : listBehaviour) {
            if (Ref<T> typed = behaviour.As<T>()) found.push_back(std::move(typed));
        }
        return found;
    }

    void OnStateAwake() override;
    void OnStateEnter() override { Forward(&StateBehaviour::OnStateEnter); }
    void OnStateExit() override { Forward(&StateBehaviour::OnStateExit); }
    void OnStateUpdate() override { Forward(&StateBehaviour::OnStateUpdate); }
    void OnStateLateUpdate() override { Forward(&StateBehaviour::OnStateLateUpdate); }
    void OnStateFixedUpdate() override { Forward(&StateBehaviour::OnStateFixedUpdate); }
    void OnStateLateFixedUpdate() override { Forward(&StateBehaviour::OnStateLateFixedUpdate); }
    void OnGraphPause() override { Forward(&StateBehaviour::OnGraphPause); }
    void OnGraphResume() override { Forward(&StateBehaviour::OnGraphResume); }

    void Fields(FieldList& fields) override;

    /// Behaviours that are merely listed here are attached when the state is first entered.
    std::vector<Ref<StateBehaviour>> listBehaviour;

private:
    void AttachListed();
    void Attach(StateBehaviour& behaviour);
    void ReportAttached(const StateBehaviour& behaviour) const;
    void Forward(void (StateBehaviour::*callback)());
    static void Awaken(const Ref<StateBehaviour>& behaviour);
    static void Detach(const Ref<StateBehaviour>& behaviour);

    /// Lent to each pass for its copy of the list, so that a pass allocates nothing.
    std::vector<Ref<StateBehaviour>> spareList;
};

}  // namespace Rungs::Brask::FsmSystem
