/*
 * Checks that the grey effects change the drawn pixels, the label colours and the button, and that
 * they give all of it back. ShowKey builds one scene around whichever effect a test passes in, and
 * ExpectLook reads the result for either state. The scene sprite has no button or label, so its
 * test compares pixels directly.
 */
#include "presentation/widgets/grey/gray_effect.h"
#include "presentation/widgets/grey/grey_effect.h"
#include "tests/presentation/widgets/widget_test.h"

namespace Rungs::Brask::UI {
namespace {

// The luminance weight of red gives 255 * 0.299, about 76, in all three channels.
constexpr Rgba kRed{255, 0, 0}, kGreyedRed{76, 76, 76};

class GreyTest : public WidgetTest {
protected:
    void SetUp() override {
        WriteAsset("red.svg",
                   R"(<svg width="100" height="100"><rect width="100" height="100" fill="#f00"/></svg>)");
        WriteAsset("Dull.json",
                   R"({"shader": "Shaders/Grey", "floats": [{"name": "_EffectAmount", "value": 1}]})");
        WidgetTest::SetUp();
    }

    /// A button that is red by its picture, beside an image that is red by its colour and a green label.
    Ref<SceneObject> ShowKey(const std::string& effect) {
        // effect becomes the last member of Key, so it takes no comma after it and has to close
        // its own braces.
        return Show(
            R"({"name": "Key", "UiRect": {}, "Image": {"sprite": "red"}, "Button": {"transition": "None"}, )" +
            effect + R"(},
            {"name": "Plain", "UiRect": {"x": 200}, "Image": {"color": "#f00"}},
            {"name": "Label", "UiRect": {}, "TextLabel": {"color": "#0f0"}})");
    }

    void ExpectLook(bool grey) {
        EXPECT_EQ(PixelAt({0, 0}), grey ? kGreyedRed : kRed);
        EXPECT_EQ(PixelAt({200, 0}), grey ? kGreyedRed : kRed);
        EXPECT_EQ(The<TextLabel>("Label").GetColor().ToHex(), grey ? "#000000FF" : "#00FF00FF");
        EXPECT_EQ(The<Button>("Key").IsInteractable(), !grey);
    }
};

TEST_F(GreyTest, SwappedMaterialsGreyThePixelsAndAreTakenBack) {
    for (const std::string kind :
         {R"("GrayEffectUIReplaceMaterial": {"grayMaterial": "Dull")",
          R"("GrayEffectUIReplaceMaterialWithShader": {"grayShader": "Shaders/Grey")"}) {
        SCOPED_TRACE(kind);
        // Plain is listed twice and SetGray(true) is repeated below; if either made the grey
        // material count as the original, SetGray(false) could not bring the red back.
        const auto screen = ShowKey(kind + R"(, "isGray": true, "updateOnStart": true, "button": ".",
                                            "listGraphic": [".", "Plain", "Plain"], "listText": ["Label"]})");
        ExpectLook(true);
        GrayEffectUI& effect = The<GrayEffectUI>("Key");
        effect.SetGray(true);
        effect.SetButtonInteractableWhenGray(true);
        EXPECT_TRUE(effect.GetButton()->IsInteractable());
        effect.SetGray(false);
        ExpectLook(false);
        // The screen goes at once, because the next round looks up the same names.
        DestroyImmediate(screen);
    }
}

TEST_F(GreyTest, AFloatGreysOnStartWithoutChangingTheStoredState) {
    ShowKey(R"("GreyEffect": {"shaderGrey": "Shaders/Grey", "updateOnStart": true, "button": ".",
                              "listImage": [".", "Plain"], "listText": ["Label"], "colorTextGrey": "#000"})");
    ExpectLook(true);
    EXPECT_FALSE(The<GreyEffect>("Key").IsGrey());
    // The stored state is already false, so SetIsGrey has to repaint even when the value does not
    // change.
    The<GreyEffect>("Key").SetIsGrey(false);
    ExpectLook(false);
}

TEST_F(GreyTest, SceneSpritesGreyByDegrees) {
    InstantiateJson(R"({"name": "Tile", "Camera": {}, "SceneSprite": {"sprite": "red"},
        "GreyEffectWorldSprite": {"shaderGrey": "Shaders/Grey", "valueNormal": 0.5, "listWorldSprite": ["."]}})");
    The<GreyEffectWorldSprite>("Tile").SetGrey(true);
    EXPECT_EQ(PixelAt({0, 0}), kGreyedRed);
    The<GreyEffectWorldSprite>("Tile").SetGrey(false);
    // valueNormal 0.5 leaves the sprite halfway to grey: (255 + 76) / 2 is about 166 for red, and
    // 76 / 2 = 38 for the others.
    EXPECT_EQ(PixelAt({0, 0}), (Rgba{166, 38, 38}));
}

}  // namespace
}  // namespace Rungs::Brask::UI
