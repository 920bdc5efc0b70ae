/*
 * Builds the JSON samples that the file trials write, and times work in memory: encryption,
 * Base64, JSON and map look-ups. The Base64 and JSON trials prepare their input before the clock
 * starts. The map trials search for two fixed keys, then for keys built inside the timed loops,
 * then for keys built beforehand; comparing the last two shows what building the strings costs.
 */
#include "base/collections/ordered_map.h"
#include "demos/save/log_time.h"
#include "demos/save/test_save_game.h"
#include "engine/core/environment.h"
#include "save/json/json_kinds.h"
#include "save/security/aes_encrypt.h"

namespace Rungs::Brask::SaveGameSystem::Examples {
namespace {

constexpr int kMany = 10'000;

// Both prefixes get the same numbers appended, so the keys of one row differ from each other only
// at their end.
constexpr struct {
    const char* name;
    const char* prefix;
} kKeyLengths[] = {{"Ngắn", "a"}, {"Dài", "ancaskcnjksanjkfjsaknfjsankjcnkasjcnkjsankfas"}};

/// An object of `count` numbered members that all hold `value`.
SGJsonNode Repeated(const char* prefix, int count, const SGJsonNode& value) {
    // `const` fixes the handle and not the members, so `Set` can still fill the object.
    const SGJsonObject map;
    for (int number = 0; number < count; ++number) map.Set(Numbered(prefix, number), value);
    return map;
}

// The inner object is built once and set under each outer key, then written out in full for each.
// With 100 and 10, `key_0` to `key_99` each hold ten texts, 1,000 in all.
std::string NestedTexts(int outerCount, int innerCount) {
    return Repeated("key_", outerCount, Repeated("key_", innerCount, "hello các bạn nhé ahihihihi"))
        .ToString();
}

// `keyOf` is called inside both timed loops, so its cost is part of the result. The second loop
// asks for exactly the keys that the first one set, so no look-up misses.
void TimeInsertionsAndLookUps(const std::string& label, const auto& keyOf) {
    OrderedMap<std::string, int> map;
    LogTime("Set Key " + label, [&] {
        for (int i = 0; i < kMany; ++i) map.Set(keyOf(i), i);
    });
    LogTime("Get Key " + label, [&] {
        for (int i = 0; i < kMany; ++i) map.At(keyOf(i));
    });
}

}  // namespace

std::string TestSaveGame::GenerateSmallString() {
    return NestedTexts(100, 10);
}

std::string TestSaveGame::GenerateBigString() {
    return NestedTexts(1000, 100);
}

std::string TestSaveGame::GenerateHugeString() {
    return NestedTexts(1000, 1000);
}

// The plain loop, which only copies the text into a node, gives a baseline for the same number of
// encryptions.
void TestSaveGame::TestEncryptTypePerformance() {
    constexpr std::string_view kText = "hello các bạn nhé, dài chút nào";
    const SGJsonString holder("");
    LogTime("Plain: ", [&] {
        for (int i = 0; i < kMany; ++i) holder.SetValue(std::string(kText));
    });
    LogTime("AES: ", [&] {
        for (int i = 0; i < kMany; ++i) Security::SGAesEncrypt::EncryptString(kText, cipherPassword);
    });
}

void TestSaveGame::TestBase64Performance() {
    const std::string text = GenerateHugeString();
    LogTime("To Base 64: ", [&] { ToBase64(text); });
}

void TestSaveGame::TestJsonPerformance() {
    constexpr int kLevels = 120;
    constexpr int kPasses = 120;
    const SGJsonObject level{{"isCompleted", "1"}, {"starReached", "3"}};
    // The level is completed before `Repeated` uses it. It then has eight members, so 120 levels
    // make 960 values for each pass to write or parse.
    for (int data = 1; data <= 6; ++data) level.Set(Numbered("data_", data), "hello các bạn");
    const std::string text = Repeated("level_", kLevels, level).ToString();
    const SGJsonNode document = SGJson::Parse(text);
    LogTime("To Json: ", [&] {
        for (int pass = 0; pass < kPasses; ++pass) document.ToString();
    });
    LogTime("From Json: ", [&] {
        for (int pass = 0; pass < kPasses; ++pass) SGJson::Parse(text);
    });
}

// Hides one long and one short key among 3,000 others, then looks each up a million times in the
// same map. The long key goes in just before `linh_tinh_1000` and the short one just before
// `linh_tinh_2000`, which makes 3,002 entries.
void TestSaveGame::TestKeyDaiNgan() {
    constexpr int kLookUps = 1'000'000;
    constexpr const char* kLongKey = "a123456789123456789123456789";
    OrderedMap<std::string, int> map;
    for (int k = 0; k < 3000; ++k) {
        if (k == 1000) map.Add(kLongKey, 1000);
        if (k == 2000) map.Add("a", 999);
        // The values are of no interest, as only the keys are sought.
        map.Add(Numbered("linh_tinh_", k), Random().Range(0, kMany));
    }
    const auto timeLookUps = [&](const char* label, const char* key) {
        // Read afresh each time, so that the look-up cannot be lifted out of the loop.
        LogTime(label, [&] {
            const char* volatile sought = key;
            for (int i = 0; i < kLookUps; ++i) map.At(sought);
        });
    };
    timeLookUps("Key ngắn: ", "a");
    timeLookUps("Key dài: ", kLongKey);
}

void TestSaveGame::TestKeyDaiNgan2() {
    for (const auto& length : kKeyLengths) {
        TimeInsertionsAndLookUps(std::string(length.name) + ": ",
                                 [&](int i) { return Numbered(length.prefix, i); });
    }
}

// The keys are built ahead, and `keyOf` hands out views of them, so the timed loops build no key
// themselves. The views stay valid because `keys` is not changed while they are in use.
void TestSaveGame::TestKeyDaiNgan3() {
    for (const auto& length : kKeyLengths) {
        std::vector<std::string> keys;
        keys.reserve(kMany);
        for (int i = 0; i < kMany; ++i) keys.push_back(Numbered(length.prefix, i));
        TimeInsertionsAndLookUps(std::string(length.name) + " cached: ",
                                 [&](int i) { return std::string_view(keys[i]); });
    }
}

}  // namespace Rungs::Brask::SaveGameSystem::Examples
