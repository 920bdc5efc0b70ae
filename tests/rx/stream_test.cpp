/*
 * Drives a Subject and the variables built on it through subscribing, emitting and disposing, and
 * compares the order of calls with a text trace and the refusals with log counts. Each observer
 * appends a word to the trace and TakeTrace empties it, so a check sees just what happened since
 * the last one. An emission made by a worker on the fixture's stream waits for RunFrames, so
 * checks before and after a frame tell immediate delivery from posted delivery. The last test
 * covers groups of handles.
 */
#include "rx/handle/disposables.h"
#include "rx/stream/variable_rx.h"
#include "tests/rx/rx_test.h"

namespace Rungs::Brask::RxSystem {
namespace {

using namespace SubscribeExtension;

class Stream : public RxTest {
protected:
    Subject<int> stream;
};

// Emit(1) is still being delivered while the first observer makes its requests, so they queue. The
// 1 reaches "leaving" in spite of the exception, then 2 goes to the same observers. After that
// "joined" comes in and "leaving" goes out, so 3 is heard by "joined" alone, and 4 meets a
// disposed stream.
TEST_F(Stream, RequestsMadeDuringADeliveryRunAfterItInOrder) {
    DisposablePtr leaving;
    Subscribe(stream, [&](int value) {
        if (value != 1) return;
        stream.Emit(2);
        Subscribe(stream, NoteValue("joined"));
        Subscribe(stream, NoteValue("never"))->Dispose();
        leaving->Dispose();
        stream.Emit(3);
        stream.Dispose();
        stream.Emit(4);
        throw Error("boom");
    });
    leaving = Subscribe(stream, NoteValue("leaving"));
    stream.Emit(1);
    EXPECT_EQ(TakeTrace(), "leaving1 leaving2 joined3");
    EXPECT_EQ(log.Take(LogKind::Exception, "boom"), 1);
    EXPECT_EQ(log.Take("Cannot Emit because disposed"), 1);
}

TEST_F(Stream, DeliversOnTheMainThreadUnlessToldOtherwise) {
    // Given false, a Subject delivers on the thread that emits.
    Subject<int> anywhere(false);
    Subscribe(stream, NoteValue("main"));
    Subscribe(anywhere, NoteValue("worker"));
    OnWorker([&] {
        for (const int value : {1, 2}) {
            stream.Emit(value);
            anywhere.Emit(value);
        }
    });
    EXPECT_EQ(TakeTrace(), "worker1 worker2");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "main1 main2");
}

TEST_F(Stream, RefusesAnObserverTwiceAndEverythingOnceDisposed) {
    const auto observer = std::make_shared<ObserverAction<int>>(NoteValue("got"));
    const DisposablePtr handle = stream.Subscribe(observer);
    EXPECT_FALSE(stream.Subscribe(observer));
    EXPECT_EQ(log.Take("Cannot add an observer twice"), 1);
    stream.Emit(1);
    // Still waiting for a frame when the stream is disposed below, so the 2 is never delivered.
    OnWorker([&] { stream.Emit(2); });

    stream.Dispose();
    RunFrames();
    handle->Dispose();
    EXPECT_FALSE(SubscribeUntilDestroy(stream, NoteValue("late"), SceneObject::Create()));
    EXPECT_FALSE(WaitEmit(stream).IsFinished());
    EXPECT_EQ(log.Take("Cannot Emit because disposed"), 3);
    EXPECT_EQ(TakeTrace(), "got1");
}

TEST_F(Stream, MayBeDestroyedByItsObserverAndOutlivedByItsHandles) {
    auto owned = std::make_unique<Subject<>>();
    auto captured = std::make_shared<int>();
    // The stream dies in the middle of its own delivery, yet the later observer must still be
    // called, and both captures must be freed although the handles live on.
    const DisposablePtr handle = SubscribeOnce(*owned, [&owned, captured] { owned.reset(); });
    const DisposablePtr later = Subscribe(*owned, [captured, note = Note("still")] { note(); });
    owned->Emit();
    EXPECT_EQ(TakeTrace(), "still");
    EXPECT_EQ(captured.use_count(), 1);
    later->Dispose();
}

TEST_F(Stream, AOnceSubscriptionIsCalledOnceEvenIfAnEarlierObserverEmitsAgain) {
    // The 2 waits until 1 has reached everyone, so the once-observers get 1 and are gone before 2
    // arrives.
    Subscribe(stream, [&](int value) {
        if (value == 1) stream.Emit(2);
    });
    SubscribeOnce(stream, NoteValue("once"));
    SubscribeOnceUntilDestroy(stream, NoteValue("owned"), SceneObject::Create());
    const WaitToken<int> next = WaitEmit(stream);
    stream.Emit(1);
    stream.Emit(3);
    EXPECT_EQ(TakeTrace(), "once1 owned1");
    EXPECT_EQ(next.Result(), 1);
}

TEST_F(Stream, ASubscriptionEndsWithItsOwner) {
    for (const bool sceneLoadsFirst : {false, true}) {
        SCOPED_TRACE(sceneLoadsFirst);
        const Ref<Component> owner = Spawn<Component>();
        const std::weak_ptr handle = SubscribeUntilDestroy(stream, NoteValue("got"), owner);
        stream.Emit(1);
        const WaitToken<int> next = WaitEmitUntilDestroy(stream, owner);
        DestroyImmediate(owner);
        // Destruction alone does not cancel the token, the next emission does: with a scene load
        // in between, it stays unfinished instead.
        if (sceneLoadsFirst) LoadAnotherScene();
        stream.Emit(2);
        EXPECT_EQ(TakeTrace(), "got1");
        EXPECT_TRUE(handle.expired());
        EXPECT_EQ(next.IsCanceled(), !sceneLoadsFirst);
        EXPECT_EQ(next.IsUnfinished(), sceneLoadsFirst);

        EXPECT_FALSE(SubscribeUntilDestroy(stream, NoteValue("late"), owner));
        EXPECT_EQ(log.Take("Cannot subscribe with object null!"), 1);
    }
}

TEST_F(Stream, AVariableEmitsEveryAssignmentButNotItsFirstValue) {
    IntRx variable(5);
    variable.Subscribe(NoteValue("v"));
    variable.SubscribeOnce(NoteValue("once"));
    variable.SetValue(6);
    variable.SetValue(6);
    // The value changes at once, but the subscribers hear of it in the next frame.
    OnWorker([&] { variable.SetValue(7); });
    EXPECT_EQ(static_cast<int>(variable), 7);
    EXPECT_EQ(TakeTrace(), "v6 once6 v6");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "v7");
}

TEST_F(Stream, AVariableEmitsWhatWasAssignedEvenIfASubscriberChangesItsSource) {
    IntRx variable;
    int source = 1;
    // A SetValue that kept a reference to source would hand 2 to the second subscriber.
    variable.Subscribe([&](int) { ++source; });
    variable.Subscribe(NoteValue("v"));
    variable.SetValue(source);
    EXPECT_EQ(TakeTrace(), "v1");
}

TEST_F(Stream, AVariableIsStoredWithItsHolder) {
    struct Holder : Storable {
        void Fields(FieldList& fields) override { fields("lives", lives); }
        ByteRx lives;
    } saved, loaded;
    // Above 127, so a signed byte could not hold it.
    saved.lives.SetValue(200);
    FillFromJson(loaded, FieldsToJson(saved), "test");
    EXPECT_EQ(loaded.lives.Value(), 200);
}

TEST_F(Stream, AGroupDisposesEachHandleOnceAndKeepsThemAllAfterAFailure) {
    Disposables outer;
    const auto inner = DisposableExtension::AddTo(std::make_shared<Disposables>(), outer);
    const auto handle = DisposableExtension::AddTo(std::make_shared<DisposableAction>(Note("done")), *inner);
    EXPECT_FALSE(inner->Add(handle) || inner->Add(nullptr));
    int attempts = 0;
    outer.Add(std::make_shared<DisposableAction>([&] {
        if (++attempts == 1) throw Error("boom");
    }));

    EXPECT_THROW(outer.Dispose(), Error);
    // A failure keeps both entries, so the second Dispose reaches the throwing action again, while
    // "done" is not repeated.
    EXPECT_EQ(outer.Count(), 2);
    outer.Dispose();
    handle->Dispose();
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(TakeTrace(), "done");
    EXPECT_EQ(outer.Count() + inner->Count(), 0);
}

}  // namespace
}  // namespace Rungs::Brask::RxSystem
