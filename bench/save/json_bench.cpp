#include <nlohmann/json.hpp>

#include "bench/support/target.h"
#include "save/json/json_kinds.h"

namespace Rungs::Brask::SaveGameSystem {
namespace {

constexpr std::size_t kTextBytes = 3'000'000;

/// Records of texts and numbers, as a save holds them.
std::string RecordsText() {
    const SGJsonObject entries;
    for (int key = 0; key < 10; ++key) {
        entries.Set("B_" + std::to_string(key),
                    key % 2 ? SGJsonObject{{"nType", 10}, {"val", "hello các bạn nhé"}}
                            : SGJsonObject{{"nType", 22}, {"val", key * 1500}});
    }
    const SGJsonObject record{{"cSeq", -1}, {"childs", entries}};
    const SGJsonObject all;
    const std::size_t count = kTextBytes / record.ToString().size();
    for (std::size_t index = 0; index < count; ++index) all.Set("A_" + std::to_string(index), record);
    return all.ToString();
}

void MeasureJson() {
    const auto seconds = [](const auto& make) { return Bench::SecondsPerCall([&] { Bench::Keep(make()); }); };
    const std::string text = RecordsText();
    const double ourParse = seconds([&] { return SGJson::Parse(text); });
    const double theirParse = seconds([&] { return nlohmann::json::parse(text); });
    Bench::Report("save-json-parse-3mb/nlohmann", ourParse / theirParse, 0.6);

    const SGJsonNode ours = SGJson::Parse(text);
    const nlohmann::json theirs = nlohmann::json::parse(text);
    const double ourPrint = seconds([&] { return ours.ToString(); });
    const double theirPrint = seconds([&] { return theirs.dump(); });
    Bench::Report("save-json-print-3mb/nlohmann", ourPrint / theirPrint, 0.6);
}

const Bench::Measurement kJson(MeasureJson);

}  // namespace
}  // namespace Rungs::Brask::SaveGameSystem
