/*
 * Exercises the lookup of windows by name through the static WindowManager: how names are folded,
 * how long a name stays bound to its window, and how a request can wait for a scene load. The
 * tests start from two window templates and an empty scene that SetUp writes as assets.
 * ChangeScene is the step that ends the windows of one scene, so what a test sees after it was
 * made or opened afresh.
 */
#include "presentation/window/window_manager.h"

#include "engine/assets/scenes.h"
#include "tests/presentation/window/window_fixture.h"

namespace Rungs::Brask::WindowSystem {
namespace {

class WindowManagerTest : public WindowTest {
protected:
    // The assets are written before the base SetUp, so that whatever it starts can already find
    // them.
    void SetUp() override {
        WriteAsset("Window/first prize.json", R"({"Window": {}})");
        WriteAsset("Window/second.json", R"({"Window": {}})");
        WriteAsset("Scenes/Next.json", R"({"children": []})");
        WindowTest::SetUp();
    }

    void ChangeScene() {
        Scenes::LoadAsync("Next");
        RunFrames();
    }
};

TEST_F(WindowManagerTest, NamesIgnoreCaseEvenInTurkish) {
    // Turkish lower-casing turns "I" into a dotless "ı", so a fold that followed the locale would
    // not take "FIRST PRIZE" to "first prize". Restart is what puts the new locale into effect.
    options.locale = "tr_TR";
    Restart();
    const Ref<Window> window = WindowManager::OpenWindow("FIRST PRIZE");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Object().Name(), "first prize");
    EXPECT_EQ(WindowManager::GetWindow("First Prize"), window);

    WindowManager::OpenWindowImmediate("second");
    EXPECT_EQ(WindowManager::CountWindowOpen(), 2);
    EXPECT_EQ(WindowManager::CountWindowOpen("SECOND"), 1);
    WindowManager::CloseWindow("Second");
    // A close request does not lower the count by name: straight after it the count is still 1.
    EXPECT_EQ(WindowManager::CountWindowOpen("SECOND"), 1);
}

TEST_F(WindowManagerTest, AWindowEndsWithItsSceneAndIsMadeAfresh) {
    WindowManager::PreLoadWindow("second");
    // Preloading leaves the window Closed, while one that GetWindow makes is still Null. That
    // difference shows at the end that the window is a new one.
    EXPECT_TRUE(WindowManager::GetWindow("second")->IsClosed());
    ChangeScene();
    // Closing a name without a window is just logged, with the name in lower case, and makes no
    // window as a side effect.
    WindowManager::CloseWindow("Second");
    EXPECT_EQ(log.Take(LogKind::Info, "Không tìm thấy Window: second"), 1);
    EXPECT_FALSE(WindowManager::IsHasWindowInstance("second"));
    EXPECT_EQ(WindowManager::GetWindow("second")->GetWindowState(), WindowState::Null);
}

TEST_F(WindowManagerTest, AMissingTemplateIsAnErrorThatNamesThePath) {
    EXPECT_FALSE(WindowManager::OpenWindow("Absent"));
    EXPECT_EQ(log.Take(LogKind::Error, "Window/absent"), 1);
}

TEST_F(WindowManagerTest, ASceneWindowKeepsItsNameForAsLongAsItLives) {
    const auto place = [] {
        return InstantiateJson(R"({"name": "Second", "Window": {}, "AddToWindowManagerRuntime": {}})")
            ->GetComponent<Window>();
    };
    const Ref<Window> first = place();
    // The second window of the same name is reported and does not displace the first.
    place();
    EXPECT_EQ(log.Take("Window này đã tồn tại"), 1);
    EXPECT_EQ(WindowManager::GetWindow("second"), first);

    DestroyImmediate(&first->Object());
    const Ref<Window> third = place();
    EXPECT_EQ(WindowManager::GetWindow("second"), third);
}

TEST_F(WindowManagerTest, ASceneWindowThatClosesOnCreationCanStillBeOpenedByName) {
    const Ref<SceneObject> rules = InstantiateJson(R"({"name": "Rules",
        "Window": {"firstAction": {"when": "Created", "actionType": "CloseImmediate"}},
        "AddToWindowManagerRuntime": {}})");
    EXPECT_FALSE(rules->IsActive());
    // No template of this name was written, so the window can be found only if it was registered
    // although its object went inactive on creation.
    WindowManager::OpenWindow("rules");
    EXPECT_TRUE(rules->IsActive());
}

TEST_F(WindowManagerTest, OnlyTheLatestRequestWaitsForASceneAndOnlyForOne) {
    WindowManager::OpenWindowImmediateWhenSceneLoaded("first prize", 0, true);
    // This replaces the request before it. The delay of 1 starts at the scene load, not here: the
    // two seconds that follow do not use it up.
    WindowManager::OpenWindowWhenSceneLoaded("second", 1, true);
    RunSeconds(2);
    // Game time stands still from here on, yet the window opens between 0.9 and 1.1 real seconds
    // after the load.
    Time::SetScale(0);
    ChangeScene();
    RunSeconds(0.9);
    EXPECT_EQ(WindowManager::CountWindowOpen(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(WindowManager::CountWindowOpen(), 1);
    EXPECT_TRUE(WindowManager::IsHasWindowInstance("second"));

    // A request serves one load, so the second scene opens nothing.
    ChangeScene();
    RunSeconds(2);
    EXPECT_EQ(WindowManager::CountWindowOpen(), 0);

    WindowManager::OpenWindowImmediateWhenSceneLoaded("first prize", 0, true);
    ChangeScene();
    EXPECT_EQ(WindowManager::CountWindowOpen(), 1);
}

}  // namespace
}  // namespace Rungs::Brask::WindowSystem
