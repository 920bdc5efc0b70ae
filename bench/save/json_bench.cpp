#include <malloc.h>

#include <nlohmann/json.hpp>

#include "bench/support/target.h"
#include "save/json/json_kinds.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

/// 100,000 keys in 10,000 objects, which is 3 MB.
std::string RecordsText() {
    const SGJsonObject record;
    for (int key = 0; key < 10; ++key) record.Set("B_" + std::to_string(key), "hello các bạn nhé");
    const SGJsonObject all;
    for (int index = 0; index < 10'000; ++index) all.Set("A_" + std::to_string(index), record);
    return all.ToString();
}

/// The ratio of the best times, from a tidy heap, over runs that take turns. Freeing a result is not timed.
double Ratio(const auto& subject, const auto& yardstick) {
    std::string scratch;
    const auto seconds = [&](const auto& work) {
        // A large request makes the allocator merge what the other side has freed.
        std::string(1 << 20, ' ').swap(scratch);
        std::optional<decltype(work())> result;
        return Bench::SecondsOnce([&] { result = work(); });
    };
    double best = 1e9;
    double bestYardstick = 1e9;
    for (int run = 0; run < 15; ++run) {
        best = std::min(best, seconds(subject));
        bestYardstick = std::min(bestYardstick, seconds(yardstick));
    }
    return best / bestYardstick;
}

void MeasureJson() {
    // Keeps freed memory in the process: asking the kernel for it again can cost more than the work itself.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    const std::string text = RecordsText();
    const SGJsonNode ours = SGJson::Parse(text);
    const nlohmann::json theirs = nlohmann::json::parse(text);
    Bench::Report("save.json_parse_vs_nlohmann",
                  Ratio([&] { return SGJson::Parse(text); }, [&] { return nlohmann::json::parse(text); }),
                  0.6);
    Bench::Report("save.json_print_vs_nlohmann",
                  Ratio([&] { return ours.ToString(); }, [&] { return theirs.dump(); }), 0.6);
}

const Bench::Measurement kJson(MeasureJson);

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
