// A template file is an `AssetError`, or objects that can be copied, saved and run. The file may include
// itself, as "Fuzzed".
#include "engine/assets/template.h"
#include "tests/support/test_engine.h"
#include "tools/fuzz/fuzz_target.h"

void Rungs::Fuzz(std::string_view input) {
    static const LogSink quiet([](LogKind, std::string_view) {});
    static TestEngine engine;
    engine.WriteAsset("Fuzzed.json", input);
    engine.Launch();

    Ref<Template> loaded;
    try {
        loaded = Assets::Require<Template>("Fuzzed");
    } catch (const AssetError&) {
    }
    if (loaded) {
        ObjectToJson(*Instantiate(loaded));
        engine.RunFrames(2);
    }
    engine.Shutdown();
}
