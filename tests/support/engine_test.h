#pragma once

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "tests/support/log_watch.h"
#include "tests/support/test_engine.h"

namespace Rungs {

/// Gives each test a started engine, and fails it on a logged error that it did not take from `log`.
class EngineTest : public testing::Test, protected TestEngine {
protected:
    /// Adds the types and start-up hooks of the layers under test.
    virtual void Register(TypeRegistry& /*types*/) {}

    void Restart(std::string_view firstScene = {}) { Launch({this, &EngineTest::Register}, firstScene); }

    /// A `T` on a new object.
    template <class T, class... Args>
    Ref<T> Spawn(Args&&... arguments) {
        return SceneObject::Create("Spawned")->AddComponent<T>(std::forward<Args>(arguments)...);
    }

    void SetUp() override { Restart(); }
    void TearDown() override { Shutdown(); }

    LogWatch log;
};

}  // namespace Rungs
