#include <thread>

#include "bench/support/target.h"
#include "rx/register.h"
#include "rx/stream/subject.h"
#include "rx/stream/subscribe_extension.h"
#include "tests/support/test_engine.h"

namespace Rungs::Brask::RxSystem {
namespace {

constexpr int kObservers = 10;

void Measure() {
    // The game has other threads, and locks and shared pointers are cheaper in a process that never had one.
    std::thread([] {}).join();
    TestEngine engine;
    engine.Launch(&RegisterRx);

    Subject<int> stream;
    std::vector<std::function<void(const int&)>> functions;
    std::array<unsigned, kObservers> sums{};
    for (unsigned& sum : sums) {
        functions.emplace_back([&sum](int value) { sum += value; });
        SubscribeExtension::Subscribe(stream, functions.back());
    }

    const auto emit = [&] { stream.Emit(1); };
    const double loopSeconds = Bench::SecondsPerCall([&] {
        for (const auto& function : functions) function(1);
    });
    Bench::Report("rx.emit_vs_plain_loop", Bench::SecondsPerCall(emit) / loopSeconds, 3);
    Bench::Report("rx.emit_allocations", Bench::Allocations(emit), 0);
}

const Bench::Measurement kMeasurement(Measure);

}  // namespace
}  // namespace Rungs::Brask::RxSystem
