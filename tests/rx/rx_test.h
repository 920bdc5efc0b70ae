#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "engine/assets/scenes.h"
#include "engine/essentials.h"
#include "rx/register.h"
#include "rx/runner/nork_rx.h"
#include "rx/stream/subscribe_extension.h"
#include "tests/support/engine_test.h"

namespace Rungs::Brask::RxSystem {

class RxTest : public EngineTest {
protected:
    void Register(TypeRegistry& types) override { RegisterRx(types); }

    static void OnWorker(const std::function<void()>& work) { std::thread(work).join(); }

    void LoadAnotherScene() {
        WriteAsset("Scenes/Other.json", R"({"children": []})");
        Scenes::LoadAsync("Other");
        RunFrames();
    }

    /// A callable of any arguments that adds `word` to the trace.
    auto Note(std::string word) {
        return [this, word](const auto&...) { trace += (trace.empty() ? "" : " ") + word; };
    }
    /// The same, followed by the number that it is called with.
    auto NoteValue(std::string word) {
        return [this, word](int value) { Note(word + std::to_string(value))(); };
    }
    std::string TakeTrace() { return std::exchange(trace, {}); }

private:
    std::string trace;
};

}  // namespace Rungs::Brask::RxSystem
