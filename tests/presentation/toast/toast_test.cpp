/*
 * Shows notices through the single, multiple and fly-up toasts and checks their order, place and
 * end from the windows and labels below the toast. The static calls work on the toast that
 * Instance returns, which comes from the template named in the settings or from the default one.
 * Time is advanced by hand, so the waits are tied to how long a notice lives.
 */
#include "engine/assets/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "presentation/toast/toast_setting.h"
#include "tests/presentation/window/window_fixture.h"

namespace Rungs::Brask::ToastSystem {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using WindowSystem::Window;

class ToastTest : public WindowSystem::WindowTest {
protected:
    static std::vector<Ref<Window>> NoticesOf(const Component& toast) {
        return toast.Object().GetComponentsInChildren<Window>();
    }
    static std::vector<std::string> TextsOf(const Component& toast) {
        std::vector<std::string> texts;
        for (const auto& label : toast.Object().GetComponentsInChildren<TextLabel>())
            texts.push_back(label->Text());
        return texts;
    }
    static bool IsCanvasActive(const Component& toast) { return toast.Object().Find("Canvas")->IsActive(); }
};

TEST_F(ToastTest, SingleNoticesTakeTurnsAcrossAChangeOfScene) {
    WriteAsset("Scenes/Next.json", R"({"children": [{"include": "Brask/Toast Default/Toast Single"}]})");
    for (const char* text : {"one", "two", "three"}) ToastSingle::Show(text);
    Scenes::LoadAsync("Next");
    for (const char* text : {"one", "two", "three"}) {
        RunSeconds(1);
        EXPECT_THAT(TextsOf(ToastSingle::Instance()), ElementsAre(text));
        RunSeconds(1.4);
    }
    EXPECT_THAT(TextsOf(ToastSingle::Instance()), IsEmpty());
    // The loaded scene holds a second Toast Single; it is turned away with one log entry, while
    // the queue of the first goes on.
    EXPECT_EQ(log.Take(LogKind::Info, "Chỉ được có 1 Toast Single Instance tồn tại ---> Xóa"), 1);
}

TEST_F(ToastTest, AQueuedNoticeThatClosesAtOnceIsShownOnlyOnce) {
    InstantiateJson(R"({"include": "Brask/Toast Default/Toast Single",
                        "overrides": {"Canvas/Notice": {"Window": {"windowAnim": null}}}})");
    Listen(The<Window>("Notice"));
    ToastSingle::Show("one");
    ToastSingle::Show(ToastSingle::Message{});
    RunSeconds(2.1);
    // The pattern allows two full rounds and no more, so the second notice must not be opened
    // again when it closes without an animation.
    EXPECT_THAT(Heard(), testing::MatchesRegex("(open opened close closed ?){2}"));
}

TEST_F(ToastTest, MultipleNoticesStackUpwardsAndLeaveNothingBehind) {
    Time::SetScale(0);
    for (const char* text : {"one", "two", "three"}) {
        ToastMultiple::Show(text);
        RunSeconds(0.1);
    }
    RunSeconds(0.25);
    const ToastMultiple& toast = ToastMultiple::Instance();
    const auto notices = NoticesOf(toast);
    ASSERT_THAT(TextsOf(toast), ElementsAre("one", "two", "three"));
    const UiRect& model = The("Notice");
    for (int i = 0; i < 3; ++i) {
        // The newest notice sits at the model's place and older ones lie higher, so the first of
        // three is up by 2 * (height + 20).
        EXPECT_FLOAT_EQ(RectOf(*notices[i]).AnchoredPosition().y,
                        model.AnchoredPosition().y + (2 - i) * (model.Size().y + 20));
    }

    // The notices started at 0, 0.1 and 0.2 seconds. At 3.45 the second is 3.35 old and gone,
    // while the third, 3.25 old, remains; at 3.65 that one has gone too.
    RunSeconds(2.9);
    EXPECT_THAT(TextsOf(toast), ElementsAre("three"));
    RunSeconds(0.2);
    EXPECT_FALSE(notices[2]);
    EXPECT_FALSE(IsCanvasActive(toast));
}

TEST_F(ToastTest, AFlyUpNoticeRisesEvenlyFromItsTarget) {
    Show(R"({"name": "Target", "UiRect": {"position": [120, -300]}})");
    ToastFlyUp::Show("one", The("Target"));
    ToastFlyUp::Show("two", The("Target"));
    const Ref<Window> notice = NoticesOf(ToastFlyUp::Instance()).at(0);
    // Half of the life, which is 2 seconds and the closing, has to bring half of the rise: 25 up
    // from -300 is -275.
    RunSeconds((2 + notice->CloseDuration()) / 2);
    EXPECT_NEAR(notice->GetTransform().Position().x, 120, 0.01);
    EXPECT_NEAR(notice->GetTransform().Position().y, -275, 0.5);

    RunSeconds(1.3);
    EXPECT_FALSE(notice);
    EXPECT_FALSE(IsCanvasActive(ToastFlyUp::Instance()));
}

TEST_F(ToastTest, APointKeepsItsPlaceBetweenCanvasesOfDifferentScale) {
    InstantiateJson(
        R"({"UiRect": {"size": 400, "x": 7, "scale": 0.01}, "Canvas": {"renderMode": "WorldSpace"},
                        "children": [{"name": "Target", "UiRect": {"anchor": "Right", "pivot": 0.5, "y": 50}}]})");
    // The target sits on the right edge of a canvas 400 wide, 200 from its centre. The canvas
    // offset of 7 and scale of 0.01 must not get into the result.
    const ToastFlyUp::Message message = ToastFlyUp::CreateMessage(The("Target"), false);
    EXPECT_THAT((std::vector{message.position.x, message.position.y}),
                ElementsAre(FloatNear(200, 0.1f), FloatNear(50, 0.1f)));
    EXPECT_EQ(message.backgroundColor, (Color{0, 0, 0, 0}));
}

TEST_F(ToastTest, TheSettingsTemplateComesBeforeTheDefaultOne) {
    WriteAsset("Mine.json",
               R"({"include": "Brask/Toast Default/Toast Single", "ToastSingle": {"defaultDuration": 7}})");
    WriteAsset("Brask/Toast Setting.json", R"({"$type": "ToastSetting", "toastSingle": "@Mine"})");
    // The settings name a template for the single toast alone, so Toast Multiple still comes from
    // its default asset. The fly-up default is emptied here, which leaves nothing usable to load.
    WriteAsset("Brask/Toast Default/Toast FlyUp.json", "{}");
    EXPECT_EQ(ToastSingle::CreateMessage(true).duration, 7);
    EXPECT_EQ(ToastMultiple::Instance().Object().Name(), "Toast Multiple");
    EXPECT_THROW(ToastFlyUp::Show("lost"), AssetError);
}

}  // namespace
}  // namespace Rungs::Brask::ToastSystem
