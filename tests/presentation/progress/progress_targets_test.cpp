/*
 * Checks what each kind of progress view displays for a given bar value. Show builds one object
 * from JSON with a Progressor and the views to test, sets the value and then attaches the views.
 * Attaching updates a view at once, so the tests read the results without running a frame. Rows of
 * items, anchors, texts, images, animations and moving points are covered, together with how
 * unknown enum numbers are handled.
 */
#include "engine/essentials.h"
#include "presentation/progress/list_targets.h"
#include "presentation/progress/progressor.h"
#include "presentation/progress/register.h"
#include "presentation/progress/share_targets.h"
#include "presentation/progress/text_targets.h"
#include "tests/support/engine_test.h"

namespace Rungs::Brask::UI::ProgressSystem {
namespace {

class ProgressTargetsTest : public EngineTest {
protected:
    void Register(TypeRegistry& types) override { RegisterProgressSystem(types); }

    /// An object with a bar at `value`, which the views among `members` show.
    Ref<SceneObject> Show(float value, const std::string& members) {
        // `members` follows a comma and so must not be empty. It may hold components as well as
        // "children".
        const Ref<SceneObject> object =
            InstantiateJson(R"({"UiRect": {}, "Progressor": {}, )" + members + "}");
        const Ref<Progressor> bar = object->GetComponent<Progressor>();
        bar->SetValue(value);
        // Views are attached in the order GetComponents returns them, which matters when one view
        // moves an object that another one reads.
        for (const auto& view : object->GetComponents<ProgressTarget>()) bar->AddProgressTarget(view);
        return object;
    }
};

TEST_F(ProgressTargetsTest, RowsFillTheItemsWhollyPassedButAtLeastOne) {
    const std::string members = R"(
        "ProgressTargetSetActiveObject": {"listObject": ["a", "b", "c", "d", "e"]},
        "ProgressTargetImageChangeColor": {"listImage": ["a", "b", "c", "d", "e"]},
        "ProgressTargetImageChangeSprite": {"listImage": ["a", "b", "c", "d", "e"], "fillSprite": "Art/Icons/star"},
        "children": [{"name": "a", "UiRect": {}, "Image": {}}, {"name": "b", "UiRect": {}, "Image": {}},
                     {"name": "c", "UiRect": {}, "Image": {}}, {"name": "d", "UiRect": {}, "Image": {}},
                     {"name": "e", "UiRect": {}, "Image": {}}])";
    // With 5 items the count is progress * 5 cut to a whole number: 0.9 gives 4.5, so 4. Anything
    // above 0 fills at least one, as 0.1 does. 0.9999 still gives 4, but 0.9999995 is close enough
    // to full to count as 5, so a rounding error does not leave the last item empty.
    const struct {
        float progress;
        int filled;
    } cases[] = {{0, 0}, {0.1f, 1}, {0.4f, 2}, {0.9f, 4}, {0.9999f, 4}, {0.9999995f, 5}};
    for (const auto& [progress, filled] : cases) {
        const Ref<SceneObject> row = Show(progress, members);
        for (int i = 0; i < row->ChildCount(); ++i) {
            const Ref<Image> image = row->Child(i).GetComponent<Image>();
            EXPECT_EQ(row->Child(i).IsActive(), i < filled) << progress;
            // Full green marks the filled colour. No sprite is given for unfilled items, so theirs
            // must be empty.
            EXPECT_EQ(image->GetColor().g == 1, i < filled) << progress;
            EXPECT_EQ(static_cast<bool>(image->GetSprite()), i < filled) << progress;
        }
    }
}

TEST_F(ProgressTargetsTest, TheAnchorViewCoversItsShareFromTheChosenSide) {
    // `direction` is pasted in as JSON, so names carry their own quotes and the unknown 9 stays a
    // number. A quarter measured from the right or the top starts at 0.75.
    const struct {
        std::string direction;
        Vec2 min, max;
    } cases[] = {{"\"LeftToRight\"", {0, 0}, {0.25f, 1}},
                 {"\"RightToLeft\"", {0.75f, 0}, {1, 1}},
                 {"\"BottomToTop\"", {0, 0}, {1, 0.25f}},
                 {"\"TopToBottom\"", {0, 0.75f}, {1, 1}},
                 {"9", {0, 0}, {0, 0}}};
    for (const auto& [direction, min, max] : cases) {
        const UiRect& fill = *UiRect::Of(*Show(
            0.25f, R"("ProgressTargetChangeAnchor": {"fillRect": ".", "direction": )" + direction + "}"));
        EXPECT_EQ(fill.AnchorMin(), min) << direction;
        EXPECT_EQ(fill.AnchorMax(), max) << direction;
        // With no size beyond the anchors, the rectangle is exactly the share that they span.
        EXPECT_EQ(fill.SizeDelta(), Vec2(0)) << direction;
    }
    EXPECT_EQ(log.Take("Not code for direction: 9"), 1);
}

TEST_F(ProgressTargetsTest, TextViewsFormatTheChosenNumber) {
    // 0.456 is rounded, not cut: 45.6 becomes 46% and the inverse 54.4 becomes 54%. The maximum is
    // 1, times 3 for "of 3". An unknown variable is logged and falls back to the progress.
    const struct {
        std::string view;
        const char* text;
    } cases[] = {
        {R"("ProgressTargetText": {})", "46%"},
        {R"("ProgressTargetText": {"targetVariable": "InverseProgress"})", "54%"},
        {R"("ProgressTargetText": {"targetVariable": "MaxValue", "multiplier": 3, "textFormat": "of {0}"})",
         "of 3"},
        {R"("ProgressTargetText": {"targetVariable": 9})", "46%"},
        {R"("ProgressTargetTextValueAndMaxValueSimple": {"textFormat": "{0:0.0}/{1:0}"})", "0.5/1"}};
    for (const auto& [view, text] : cases) {
        EXPECT_EQ(Show(0.456f, R"("TextLabel": {}, )" + view)->GetComponent<TextLabel>()->Text(), text)
            << view;
    }
    EXPECT_EQ(log.Take("Not code for targetVariable: 9"), 1);
}

TEST_F(ProgressTargetsTest, TheOtherViewsFillMoveAndDriveAnAnimation) {
    // The graph has to exist before Show builds the AnimationPlayer that names it.
    WriteAsset("Gauge.json", R"({"floats": ["progress"]})");
    const Ref<SceneObject> bar = Show(0.25f, R"(
        "Image": {}, "ProgressTargetImage": {"targetProgress": "InverseProgress"},
        "AnimationPlayer": {"graph": "Gauge"}, "ProgressTargetAnimator": {},
        "ProgressTargetTwoAnchoredPosition": {"targetMove": "A", "anchoredPositionA": [4, 0, 0], "anchoredPositionB": [8, 0, 0]},
        "ProgressTargetTwoPoint": {"targetMove": "Mover", "pointA": "A", "pointB": "B"},
        "children": [{"name": "A", "UiRect": {}}, {"name": "B", "UiRect": {"x": 45}}, {"name": "Mover", "UiRect": {}}])");
    EXPECT_EQ(bar->GetComponent<Image>()->FillAmount(), 0.75f);
    EXPECT_EQ(bar->GetComponent<AnimationPlayer>()->GetFloat("progress"), 0.25f);
    // A quarter of the way from 4 to 8 is 5.
    EXPECT_EQ(UiRect::Of(*bar->Find("A"))->AnchoredPosition().x, 5);
    // A has already been moved to 5 by the view attached before this one, so the mover is at 5 +
    // 0.25 * (45 - 5) = 15. In the other order A would still be at 0 and the result 11.25.
    EXPECT_NEAR(UiRect::Of(*bar->Find("Mover"))->AnchoredPosition().x, 15, 1e-3);
}

}  // namespace
}  // namespace Rungs::Brask::UI::ProgressSystem
