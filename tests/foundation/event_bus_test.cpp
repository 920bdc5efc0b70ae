/*
 * Checks the event bus, which sends a value to the listeners registered under an integer, a string
 * or an event type. Spawned Ear components append their name and a mark to one shared string when
 * called, so that string shows who heard an event and in which order. Heard dispatches once, then
 * returns the string and empties it for the next step. The tests cover what makes two listeners
 * equal, changes during a dispatch, errors, and how long a registration lasts.
 */
#include "foundation/events/event_dispatcher_extension.h"
#include "tests/foundation/foundation_test.h"

namespace Rungs {
namespace {

struct Scored : EventParams {
    int points = 0;
};

// The trace is held by reference, so the fixture's string has to outlive the component. The four
// methods leave different marks: the plain name, a quote mark, the value or the points.
struct Ear : Component {
    Ear(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}
    void Hear() { trace += name; }
    void HearToo() { trace += name + "'"; }
    void HearValue(const std::any& value) { trace += name + std::to_string(std::any_cast<int>(value)); }
    void HearScore(const Scored& event) { trace += name + std::to_string(event.points); }

    std::string& trace;
    std::string name;
};

class EventBus : public FoundationTest {
protected:
    static EventDispatcher& Bus() { return EventDispatcher::Instance(); }
    Ear* NewEar(const char* name) { return Spawn<Ear>(trace, name).Get(); }

    // HearValue casts the value to int and would throw on the empty default, so tests that use it
    // pass a number.
    std::string Heard(auto key, const std::any& value = {}) {
        Bus().Dispatch(key, value);
        return std::exchange(trace, {});
    }

    std::string trace;
};

TEST_F(EventBus, AListenerIsItsObjectAndMethod) {
    Ear *a = NewEar("a"), *b = NewEar("b"), *c = NewEar("c");
    // Methods of one object hash alike.
    for (Ear* ear : {a, b, a}) Bus().AddListener(1, {ear, &Ear::Hear});
    Bus().AddListener(1, {a, &Ear::HearToo});
    Bus().AddListener(1, {a, &Ear::HearValue});
    Bus().AddListener("1", {a, &Ear::Hear});
    // Adding the first ear a second time changes nothing, and the string key "1" is separate from
    // the number 1.
    EXPECT_EQ(Heard(1, 7), "aba'a7");

    Bus().RemoveListener(1, {a, &Ear::Hear});
    Bus().RemoveListener(1, {a, &Ear::HearToo});
    Bus().AddListener(1, {c, &Ear::Hear});
    // The new listener takes the place freed last, that of the quote-marked method, and so comes
    // after "b" but before "a7". Order is therefore not simply the order of adding.
    EXPECT_EQ(Heard(1, 7), "bca7");
    EXPECT_EQ(Heard("1"), "a");
}

TEST_F(EventBus, AnInheritedMethodIsOneListenerWhicheverClassNamesTheObject) {
    struct Lobe : Ear {
        using Ear::Ear;
    };
    Lobe* derived = Spawn<Lobe>(trace, "a").Get();
    Ear* base = derived;
    Bus().AddListener(1, {base, &Ear::Hear});
    // The method is inherited, so both spellings name the same function on the same object. They
    // count as one listener, and either can remove what the other added.
    Bus().AddListener(1, {derived, &Lobe::Hear});
    EXPECT_EQ(Heard(1), "a");
    Bus().RemoveListener(1, {derived, &Lobe::Hear});
    EXPECT_EQ(Heard(1), "");
}

TEST_F(EventBus, AnExplicitHashCodeReplacesItsEntry) {
    IntEventObserver& registry = IntEventObserver::Instance();
    registry.AddListener(1, 99, {NewEar("a"), &Ear::HearValue});
    // The same key and hash code overwrite the first entry even though the object differs. The
    // dispatcher hears of it because both classes use the same table.
    registry.AddListener(1, 99, {NewEar("b"), &Ear::HearValue});
    EXPECT_EQ(Heard(1, 7), "b7");
    registry.RemoveByHashCode(1, 99);
    EXPECT_EQ(Heard(1, 7), "");
}

TEST_F(EventBus, ListenersOutliveTheDispatcherButNotTheirComponent) {
    Ear* gone = NewEar("gone");
    Bus().AddListener(1, {gone, &Ear::Hear});
    Bus().AddListener(1, {NewEar("stays"), &Ear::Hear});
    Destroy(gone);
    // Bus fetches the instance anew on each call, so the later dispatch goes through a new
    // dispatcher and still reaches the listener that was kept.
    Destroy(&Bus());
    RunFrames();
    EXPECT_EQ(Heard(1), "stays");
}

TEST_F(EventBus, AListenerMayChangeTheTableThatIsBeingDispatched) {
    Ear *a = NewEar("a"), *b = NewEar("b");
    Bus().AddListener(1, [&] {
        // The removed listener must not be called even though its turn was still to come, and the
        // one added in its place has to wait for the next dispatch.
        Bus().RemoveListener(1, {a, &Ear::Hear});
        Bus().AddListener(1, {b, &Ear::Hear});
        for (int i = 0; i < 100; ++i) Bus().AddListener(1, [] {});
    });
    Bus().AddListener(1, {a, &Ear::Hear});
    Bus().AddListener(1, {a, &Ear::HearToo});
    EXPECT_EQ(Heard(1), "a'");
    EXPECT_EQ(Heard(1), "ba'");

    // Removing the whole key from inside its first listener also silences the rest.
    Bus().AddListener(2, [] { Bus().RemoveListener(2); });
    Bus().AddListener(2, {a, &Ear::Hear});
    EXPECT_EQ(Heard(2), "");
}

TEST_F(EventBus, AnErrorEndsTheDispatchAndOnlyAnUnknownKeyIsReported) {
    const Callback<> failing = [] { throw Error("boom"); };
    Bus().AddListener(1, failing);
    Bus().AddListener(1, {NewEar("a"), &Ear::Hear});
    EXPECT_THROW(Bus().Dispatch(1), Error);
    // The error leaves Dispatch at the first listener, so the second is not reached.
    EXPECT_EQ(trace, "");

    Bus().AddListener(2, failing);
    Bus().RemoveListener(2, failing);
    // The key has no listeners left but is still known, so nothing is reported even though
    // reporting is on. Once the key itself is removed, only the dispatch with the flag set leaves
    // a message.
    Bus().Dispatch(2, 1, true);
    Bus().RemoveListener(2);
    Bus().Dispatch(2, 2, false);
    Bus().Dispatch(2, 3, true);
    EXPECT_EQ(log.Take(LogKind::Info, "[EventDispatcherInt] No dispatch to send: (key:2, action:3)"), 1);
    EXPECT_EQ(log.Take("No dispatch"), 0);
}

TEST_F(EventBus, AnEventTypeIsAKey) {
    Ear* a = NewEar("a");
    Bus().AddListener<Scored>({a, &Ear::HearScore});
    EventDispatcherExtension::RegisterListener<Scored>(*a, {a, &Ear::Hear}, false);
    Scored event;
    event.points = 5;
    Bus().Dispatch(event);
    // Without an argument a default event is sent, which is heard as "a0".
    Bus().Dispatch<Scored>();
    Bus().RemoveListener<Scored>({a, &Ear::HearScore});
    Bus().Dispatch(event);
    EXPECT_EQ(trace, "a5aa0aa");
}

TEST_F(EventBus, ListenerComponentsFollowTheirObject) {
    Ear *a = NewEar("a"), *host = NewEar("host");
    EventDispatcherExtension::RegisterListener(*host, 1, {a, &Ear::Hear}, true);
    EventDispatcherExtension::RegisterListener(*host, 1, {a, &Ear::HearToo}, false);
    host->Object().SetActive(false);
    // The flag ties the first registration to the host being active; the other keeps hearing until
    // the host is destroyed.
    EXPECT_EQ(Heard(1), "a'");
    host->Object().SetActive(true);
    EXPECT_EQ(Heard(1), "aa'");
    DestroyImmediate(&host->Object());
    EXPECT_EQ(Heard(1), "");

    // Left for the engine's end, when the dispatcher may be the first to go.
    EventDispatcherExtension::RegisterListener(*NewEar("last"), "key", {a, &Ear::Hear}, true);
}

}  // namespace
}  // namespace Rungs
