/*
 * Collects measurements through static constructors, runs them in turn and prints one line per
 * target. It also replaces the global operator new, so that the allocation count and the timing
 * helpers work on the same heap calls.
 */
#include "bench/support/target.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// One counter per thread: it needs no locking, and other threads' allocations do not disturb the
// count.
thread_local std::size_t allocationCount = 0;

// A local static is built on first use, so a measurement in another source file can register
// during static initialization, whose order across files is unspecified.
std::vector<void (*)()>& Measurements() {
    static std::vector<void (*)()> all;
    return all;
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Rungs::Bench {

Measurement::Measurement(void (*measure)()) {
    Measurements().push_back(measure);
}

void Report(std::string_view name, double measured, double limit) {
    fmt::print("{} {:.4g} {:g} {}\n", name, measured, limit, measured <= limit ? "ok" : "over");
    std::fflush(stdout);
}

double SecondsOnce(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsPerCall(const std::function<void()>& call) {
    constexpr double kShortestBatchSeconds = 0.01;
    constexpr int kBatches = 9;
    long calls = 1;
    const auto batch = [&] {
        for (long i = 0; i < calls; ++i) call();
    };
    double best = SecondsOnce(batch);
    // Doubles the batch until it lasts 10 ms. A call of 1 µs stops at 16,384 calls, since 8,192
    // take only 8.2 ms.
    for (; best < kShortestBatchSeconds; best = SecondsOnce(batch)) calls *= 2;
    // Starts at 1 because the batch that ended the doubling already counts as the first of nine.
    for (int i = 1; i < kBatches; ++i) best = std::min(best, SecondsOnce(batch));
    return best / static_cast<double>(calls);
}

void Race::Add(const std::function<double()>& subject, const std::function<double()>& yardstick) {
    double subjectSeconds = 0, yardstickSeconds = 0;
    if (ratios.size() % 2 == 0) {
        subjectSeconds = subject();
        yardstickSeconds = yardstick();
    } else {
        yardstickSeconds = yardstick();
        subjectSeconds = subject();
    }
    ratios.push_back(subjectSeconds / yardstickSeconds);
}

double Race::Ratio() const {
    std::vector<double> sorted = ratios;
    std::ranges::sort(sorted);
    const std::size_t middle = sorted.size() / 2;
    // With an even count the two middle values are averaged: 0.5, 0.6, 0.7 and 0.9 give 0.65.
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

std::size_t Allocations(const std::function<void()>& call) {
    const std::size_t before = allocationCount;
    call();
    return allocationCount - before;
}

void RunAll() {
    for (const auto measure : Measurements()) measure();
}

}  // namespace Rungs::Bench
