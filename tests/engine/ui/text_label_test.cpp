/*
 * Checks how a text label draws, wraps, shrinks, reports and types out its text. Drawing is judged
 * from the rendered frame: Show puts one label on a fresh screen, and InkOf finds the area covered
 * by a given colour. The frame is 540 by 960 pixels, half the design size, so 20 units in the JSON
 * come out as 10 pixels. What a label claims to show is read from GetShownText instead.
 */
#include "engine/ui/text_label.h"

#include <gmock/gmock.h>

#include "engine/essentials.h"
#include "engine/tween/tweens.h"
#include "platform/renderer.h"
#include "tests/support/engine_test.h"

namespace Rungs {
namespace {

class TextLabelTest : public EngineTest {
protected:
    // Replaces the screen of an earlier call, so that its ink is not measured again. The fields
    // are the complete JSON object of the label, braces included.
    void Show(const std::string& fields) {
        Destroy(screen);
        screen = InstantiateJson(R"({"UiRect": {}, "Canvas": {}, "children": [
            {"UiRect": {"size": [600, 300]}, "TextLabel": )" +
                                 fields + "}]}");
        label = screen->GetComponentInChildren<TextLabel>();
        RunFrames(2);
    }

    /// The box around the pixels of exactly this colour, from the top left of the screen.
    Rect InkOf(Rgba color) {
        const Pixels frame = GetPlatform().GetRenderer().ReadPixels();
        // Starting inside out lets the first match set both corners. With no match the corners
        // stay crossed, and the tests read that as an empty box.
        Vec2 min(INFINITY), max(-INFINITY);
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (frame.At(x, y) != color) continue;
                min = Vec2(std::min<float>(min.x, x), std::min<float>(min.y, y));
                // The far corner lies one past the last pixel, so a single pixel has a width of 1.
                max = Vec2(std::max<float>(max.x, x + 1), std::max<float>(max.y, y + 1));
            }
        }
        return Rect::FromCorners(min, max);
    }

    static constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
    Ref<SceneObject> screen;
    Ref<TextLabel> label;
};

TEST_F(TextLabelTest, DrawsACapitalInTheMiddleOfItsBoxWithItsShadowBelow) {
    Show(
        R"({"text": "H", "fontSize": 200, "color": "#F00", "shadowColor": "#00F", "shadowOffset": [0, -20]})");
    const Rect letter = InkOf(kRed);
    EXPECT_NEAR(letter.Center().x, 270, 1.5);
    EXPECT_NEAR(letter.Center().y, 480, 1.5);
    EXPECT_NEAR(letter.height, 71, 1);
    // Only the lower edges are compared, because the letter covers much of its shadow. An offset
    // of -20 units points down, which is 10 pixels further in the frame.
    EXPECT_EQ(InkOf(kBlue).Max().y, letter.Max().y + 10);
}

TEST_F(TextLabelTest, ATagKeepsItsColourWhateverTheLabelsIs) {
    Show(R"({"text": "H<color=#0F0>H</color>", "fontSize": 200, "color": "#F00"})");
    label->SetColor({0, 0, 1, 1});
    RunFrames();
    // The new colour must replace the label's red and leave the tagged letter green.
    EXPECT_TRUE(InkOf(kRed).IsEmpty());
    EXPECT_FALSE(InkOf(kBlue).IsEmpty() || InkOf(kGreen).IsEmpty());
    EXPECT_LT(InkOf(kBlue).Max().x, InkOf(kGreen).x);
}

TEST_F(TextLabelTest, DrawsSpritesInLineAndReportsAMissingOneOnce) {
    WriteAsset("Art/Icons/block.svg",
               R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00ff00"/></svg>)");
    Show(
        R"({"text": "H<sprite=\"block\" index=0><sprite=\"lost\"><sprite=\"lost\">", "fontSize": 100, "color": "#F00"})");
    // The 8 by 8 picture is scaled to suit the font size, not drawn at its own size.
    EXPECT_NEAR(InkOf(kGreen).width, 55, 2);
    EXPECT_GT(InkOf(kGreen).x, InkOf(kRed).Max().x);
    // Two tags name the same absent sprite, but the log must hold one message for it.
    EXPECT_EQ(log.Take("Art/Icons/lost"), 1);
}

TEST_F(TextLabelTest, TellsWhatItShowsAndWhetherItFits) {
    // The label is 600 by 300. At size 200 the three words do not fit, but a smaller minimum size
    // lets the text shrink until they do. Without wrapping, 110 is already too wide. A character
    // the font lacks is counted and still belongs to the shown text.
    const struct {
        const char* fields;
        const char* text;
        bool clipped;
        int missingGlyphs;
    } cases[] = {
        {R"({"text": "<color=red>$5</color>"})", "$5", false, 0},
        {R"({"text": "<color=red>", "markup": false})", "<color=red>", false, 0},
        {R"({"text": "one two three", "fontSize": 200})", "one two three", true, 0},
        {R"({"text": "one two three", "fontSize": 200, "minFontSize": 50})", "one two three", false, 0},
        {R"({"text": "one two three", "fontSize": 110, "wrap": false})", "one two three", true, 0},
        {R"({"text": "ก"})", "ก", false, 1}};
    for (const auto& [fields, text, clipped, missingGlyphs] : cases) {
        Show(fields);
        const ShownText shown = *label->GetShownText();
        EXPECT_EQ(std::tie(shown.text, shown.clipped, shown.missingGlyphs),
                  std::make_tuple(text, clipped, missingGlyphs))
            << fields;
    }
}

TEST_F(TextLabelTest, ALayoutFollowsItsText) {
    const Ref<SceneObject> fitted = InstantiateJson(
        R"({"UiRect": {"width": 300}, "TextLabel": {"text": "one", "fontSize": 100}, "SizeFitter": {"height": true}})");
    RunFrames();
    // One line at size 100 is 125 high; the second word no longer fits in the width of 300, so the
    // height doubles.
    EXPECT_EQ(UiRect::Of(*fitted)->Size().y, 125);
    fitted->GetComponent<TextLabel>()->SetText("one two");
    RunFrames();
    EXPECT_EQ(UiRect::Of(*fitted)->Size().y, 250);
}

TEST_F(TextLabelTest, IsTypedAtAnEvenPace) {
    Show(R"({"text": "old"})");
    Tweens::Text(label, "ab<color=red>cdé</color>", 1);
    RunSeconds(0.65);
    // Only the five visible characters are paced, not the tags: 0.65 * 5 = 3.25, so three are out.
    EXPECT_EQ(label->GetShownText()->text, "abc");
    RunSeconds(0.35);
    // At the end the label holds the full source text, tags included.
    EXPECT_EQ(label->Text(), "ab<color=red>cdé</color>");
}

}  // namespace
}  // namespace Rungs
