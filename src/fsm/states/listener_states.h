/*
 * Turns the callbacks of a state into lists of listeners that can be filled from outside. A chain
 * of templates builds up from enter and exit to the full set, and a layer consists of its lists,
 * the methods that append to them, the overrides that invoke them and an extension of `Fields`.
 * The structs at the end choose how far up the chain to go and which list type to use. They pass
 * themselves as `Self`, which is how a chained call keeps the concrete type.
 */
#pragma once

#include "engine/stored/event_list.h"
#include "engine/stored/fields.h"
#include "fsm/graph/state.h"

// States that hand their callbacks to lists of listeners. Each layer adds callbacks to the one before it, and
// every `Register...` returns the state, so that calls can be chained.
namespace Rungs::Brask::FsmSystem {

/// `List` is a `CallbackList`, which only code fills, or an `EventList`, which is stored as well.
template <class Self, class List>
class ListenerState : public State {
public:
    ListenerState() = default;
    explicit ListenerState(std::string name, Vec2 position = {}) : State(std::move(name), position) {}

protected:
    // The match is exact: a list type other than `EventList<>` takes the `Add` path below and is
    // left out of the fields.
    static constexpr bool kStored = std::is_same_v<List, EventList<>>;

    // The branch is chosen at compile time because the two list types name their method
    // differently. The downcast holds only if `Self` is the class that derives from this layer, as
    // in `struct ActionState : WithEveryCallback<ActionState, ...>`. Naming a sibling there would
    // still compile, and the cast would then be undefined.
    Self& Append(List& list, Callback<> action) {
        if constexpr (kStored) {
            list.AddListener(std::move(action));
        } else {
            list.Add(std::move(action));
        }
        return static_cast<Self&>(*this);
    }

    // Does nothing for a `CallbackList`, so an `ActionState` passes on the same fields as a plain
    // `State`.
    static void Store(FieldList& fields, std::string_view name, List& list) {
        if constexpr (kStored) fields(name, list);
    }
};

template <class Self, class List>
class WithEnterAndExit : public ListenerState<Self, List> {
public:
    using ListenerState<Self, List>::ListenerState;

    // The base depends on the template parameters, so a bare `Append` would not be looked up in
    // it; `this->` puts the lookup off until the types are known. The same holds for `Store` in
    // `Fields`.
    Self& RegisterOnStateEnter(Callback<> action) { return this->Append(onStateEnter, std::move(action)); }
    Self& RegisterOnStateExit(Callback<> action) { return this->Append(onStateExit, std::move(action)); }

    void OnStateEnter() override { onStateEnter.Invoke(); }
    void OnStateExit() override { onStateExit.Invoke(); }

    void Fields(FieldList& fields) override {
        // The lower layers come first. An `EngineEventStateOneUpdate` therefore passes the fields
        // of `State`, then `onStateEnter`, `onStateExit` and `onStateUpdate`. A layer without this
        // call would drop the lists of those beneath it.
        ListenerState<Self, List>::Fields(fields);
        this->Store(fields, "onStateEnter", onStateEnter);
        this->Store(fields, "onStateExit", onStateExit);
    }

    List onStateEnter, onStateExit;
};

template <class Self, class List>
class WithUpdate : public WithEnterAndExit<Self, List> {
public:
    using WithEnterAndExit<Self, List>::WithEnterAndExit;

    Self& RegisterOnStateUpdate(Callback<> action) { return this->Append(onStateUpdate, std::move(action)); }

    void OnStateUpdate() override { onStateUpdate.Invoke(); }

    void Fields(FieldList& fields) override {
        WithEnterAndExit<Self, List>::Fields(fields);
        this->Store(fields, "onStateUpdate", onStateUpdate);
    }

    List onStateUpdate;
};

// States that stop at a lower layer keep the versions of these three callbacks that `State` has.
template <class Self, class List>
class WithEveryUpdate : public WithUpdate<Self, List> {
public:
    using WithUpdate<Self, List>::WithUpdate;

    Self& RegisterOnStateLateUpdate(Callback<> action) {
        return this->Append(onStateLateUpdate, std::move(action));
    }
    Self& RegisterOnStateFixedUpdate(Callback<> action) {
        return this->Append(onStateFixedUpdate, std::move(action));
    }
    Self& RegisterOnStateLateFixedUpdate(Callback<> action) {
        return this->Append(onStateLateFixedUpdate, std::move(action));
    }

    void OnStateLateUpdate() override { onStateLateUpdate.Invoke(); }
    void OnStateFixedUpdate() override { onStateFixedUpdate.Invoke(); }
    void OnStateLateFixedUpdate() override { onStateLateFixedUpdate.Invoke(); }

    void Fields(FieldList& fields) override {
        WithUpdate<Self, List>::Fields(fields);
        this->Store(fields, "onStateLateUpdate", onStateLateUpdate);
        this->Store(fields, "onStateFixedUpdate", onStateFixedUpdate);
        this->Store(fields, "onStateLateFixedUpdate", onStateLateFixedUpdate);
    }

    List onStateLateUpdate, onStateFixedUpdate, onStateLateFixedUpdate;
};

// The top of the chain, with nine lists in all: two, one and three from below, and three of its
// own.
template <class Self, class List>
class WithEveryCallback : public WithEveryUpdate<Self, List> {
public:
    using WithEveryUpdate<Self, List>::WithEveryUpdate;

    Self& RegisterOnStateAwake(Callback<> action) { return this->Append(onStateAwake, std::move(action)); }
    Self& RegisterOnGraphPause(Callback<> action) { return this->Append(onGraphPause, std::move(action)); }
    Self& RegisterOnGraphResume(Callback<> action) { return this->Append(onGraphResume, std::move(action)); }

    void OnStateAwake() override { onStateAwake.Invoke(); }
    void OnGraphPause() override { onGraphPause.Invoke(); }
    void OnGraphResume() override { onGraphResume.Invoke(); }

    void Fields(FieldList& fields) override {
        WithEveryUpdate<Self, List>::Fields(fields);
        this->Store(fields, "onStateAwake", onStateAwake);
        this->Store(fields, "onGraphPause", onGraphPause);
        this->Store(fields, "onGraphResume", onGraphResume);
    }

    List onStateAwake, onGraphPause, onGraphResume;
};

// Its listeners have to be registered again by code whenever the state is created, since the lists
// are not among its fields.
struct ActionState : WithEveryCallback<ActionState, CallbackList<>> {
    using WithEveryCallback::WithEveryCallback;
};

struct EngineEventState : WithEveryCallback<EngineEventState, EventList<>> {
    using WithEveryCallback::WithEveryCallback;
};

// Stores two lists, against three for `EngineEventStateOneUpdate` and six for
// `EngineEventStateMultiUpdate`.
struct EngineEventStateLite : WithEnterAndExit<EngineEventStateLite, EventList<>> {
    using WithEnterAndExit::WithEnterAndExit;
};

struct EngineEventStateOneUpdate : WithUpdate<EngineEventStateOneUpdate, EventList<>> {
    using WithUpdate::WithUpdate;
};

struct EngineEventStateMultiUpdate : WithEveryUpdate<EngineEventStateMultiUpdate, EventList<>> {
    using WithEveryUpdate::WithEveryUpdate;
};

}  // namespace Rungs::Brask::FsmSystem
