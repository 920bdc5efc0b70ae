#pragma once

#include "rx/stream/observer.h"
#include "rx/stream/stream_core.h"

namespace Rungs::Brask::RxSystem {

/// A multicast stream: `Subject<>` without a value, `Subject<T>` with one. Copies are the same stream, and
/// its handles may outlive it. Usable from any thread.
///
/// Whatever an observer asks of the stream is done after the delivery, in the order asked. Another thread
/// that subscribes, unsubscribes or disposes waits for the delivery to end, unless it is itself inside a
/// delivery: its request then joins the queue too.
template <class... T>
class Subject : public ISubject<T...> {
public:
    Subject() : Subject(true) {}
    /// With false, emissions are delivered on the emitting thread, or by one that is already delivering.
    explicit Subject(bool onlyEmitOnMainThread) : core(std::make_shared<StreamCore>(onlyEmitOnMainThread)) {}
    Subject(const Subject&) = default;
    Subject& operator=(const Subject&) = default;

    bool OnlyEmitOnMainThread() const { return core->onlyEmitOnMainThread; }
    void SetOnlyEmitOnMainThread(bool value) { core->onlyEmitOnMainThread = value; }

    /// Calls every observer, logging what they throw. Off the main thread, and before the runner exists,
    /// that is left to the runner's next frame. A direct delivery does not copy `value`, so pass a copy of
    /// anything that an observer may change or destroy.
    void Emit(const T&... value) override {
        if (!core->MustPost()) {
            InternalEmit(core, value...);
        } else if (!core->RefusesAsDisposed()) {
            StreamCore::Post([stream = core, value...] { InternalEmit(stream, value...); });
        }
    }

    /// Logs an error and gives null for a disposed stream, and for an observer that is already there.
    DisposablePtr Subscribe(std::shared_ptr<Observer<T...>> observer) override {
        return core->Subscribe(std::move(observer));
    }
    /// Harmless for an observer that is not there.
    void UnSubscribe(std::shared_ptr<Observer<T...>> observer) { core->UnSubscribe(std::move(observer)); }

    /// Drops the observers for good: later emissions, even those already posted, only log an error.
    void Dispose() override { core->Dispose(); }

private:
    /// Takes its own share of the stream, since an observer may destroy the last `Subject`.
    static void InternalEmit(std::shared_ptr<StreamCore> stream, const T&... value) {
        const auto keepingValue = [&] { return [value...](void* observer) { Tell(observer, value...); }; };
        stream->Deliver([&](void* observer) { Tell(observer, value...); }, keepingValue);
    }

    static void Tell(void* observer, const T&... value) {
        static_cast<Observer<T...>*>(observer)->Emit(value...);
    }

    std::shared_ptr<StreamCore> core;
};

}  // namespace Rungs::Brask::RxSystem
