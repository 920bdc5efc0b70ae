#pragma once

#include "engine/assets/template.h"
#include "engine/core/environment.h"
#include "platform/preference_store.h"
#include "rx/register.h"
#include "services/register.h"
#include "tests/services/scripted_sdks.h"
#include "tests/support/engine_test.h"

namespace Rungs {

/// An engine whose outside services are scripted. Each restart brings fresh ones.
class ServicesTest : public EngineTest {
protected:
    void Register(TypeRegistry& types) override {
        RegisterRx(types);
        RegisterServices(types);
        Sdks::Current() = {direct = std::make_shared<ScriptedDirectAds>(),
                           mediation = std::make_shared<ScriptedMediation>(),
                           analytics = std::make_shared<ScriptedAnalytics>(),
                           remote = std::make_shared<ScriptedRemoteConfig>()};
    }

    /// Those of the first scene, after their first frame.
    Ref<SceneObject> StartManagers() {
        const Ref<SceneObject> managers = Instantiate(Assets::Require<Template>("Services/Managers"));
        RunFrames();
        return managers;
    }

    /// Moves game time on in a single frame.
    void Skip(double seconds) {
        GetEngine().GetFrameClock().game += seconds;
        GetEngine().RunFrame();
    }

    /// Expects a call to arrive in `calls` after that much game time, and not before.
    void ExpectCallAfter(double seconds, Calls& calls, const std::string& call) {
        calls.clear();
        Skip(seconds - 0.125);
        EXPECT_EQ(calls, Calls()) << "before " << seconds;
        Skip(0.125);
        EXPECT_EQ(calls, Calls{call}) << "after " << seconds;
    }

    /// A callback that adds `name` to `heard`.
    Callback<> Note(std::string name) {
        return [this, name] { heard.push_back(name); };
    }
    Calls TakeHeard() { return std::exchange(heard, {}); }

    Calls heard;
    std::shared_ptr<ScriptedDirectAds> direct;
    std::shared_ptr<ScriptedMediation> mediation;
    std::shared_ptr<ScriptedAnalytics> analytics;
    std::shared_ptr<ScriptedRemoteConfig> remote;
};

}  // namespace Rungs
