#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace Rungs {

/// Text in a rectangle. The pointer passes through it unless "takesPointer" is set. Its stored fields, with
/// their defaults:
///
///     "text": "", "fontSize": 40, "minFontSize": null, "weight": "Regular", "alignment": "Center",
///     "wrap": true, "lineSpacing": 1, "markup": true, "shadowColor": "#00000000", "shadowOffset": [0, -4]
///
/// `TextFormat` says what they mean and `StyledText` lists the tags; a sprite tag names a picture in
/// Art/Icons.
class TextLabel final : public Graphic {
public:
    TextLabel() { SetTakesPointer(false); }

    /// As it was set, with any tags.
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// Turn it off for text from outside, in which a tag is just characters.
    bool HasMarkup() const { return markup; }
    void SetMarkup(bool value);

    const TextFormat& GetFormat() const { return format; }

    /// With no wrapping and no shrinking.
    float PreferredWidth() override;
    /// With no shrinking.
    float PreferredHeight() override;
    std::optional<ShownText> GetShownText() override;

    void Fields(FieldList& fields) override;
    void OnAfterLoad() override { content.reset(); }

private:
    struct Content {
        StyledText styled;
        ShapedText shaped;
    };

    /// Shaped on demand, so text that is replaced or never seen costs nothing.
    const Content& GetContent();
    void Reshape();
    void BuildMesh(Mesh& mesh, const MeshContext& context) override;
    bool BakesColor() const override { return true; }

    std::string text;
    TextFormat format;
    FontWeight weight = FontWeight::Regular;
    bool markup = true;
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -4};
    std::optional<Content> content;
};

}  // namespace Rungs
